// SPDX-License-Identifier: MIT
// Signing a 4 MiB message (its SHA-256 digest, reduced modulo n, raised to d)
// against hashing it alone, which shows what the power adds; the forger's
// tries per second; and drawing a student's exercise from a seed text.
#include <benchmark/benchmark.h>

#include <string>

#include "arith/seedstream.h"
#include "arith/sha256.h"
#include "arith/signature.h"

namespace {

constexpr std::uint64_t kLargest = 4611685975477714963u;  // 2,147,483,647 · 2,147,483,629
constexpr std::uint64_t kLargestD = 551823266033158481u;  // the inverse of 65537

const std::string& Message() {
  static const std::string message = [] {
    std::string text(std::size_t{4} << 20, '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
      text[i] = static_cast<char>("Pay Bob 10 euros. "[i % 18]);
    return text;
  }();
  return message;
}

void BM_HashOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Sha256::Of(Message()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Message().size()));
}
BENCHMARK(BM_HashOnly)->Unit(benchmark::kMillisecond);

void BM_Sign4MiB(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Sign(Message(), kLargestD, kLargest));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Message().size()));
}
BENCHMARK(BM_Sign4MiB)->Unit(benchmark::kMillisecond);

void BM_Verify4MiB(benchmark::State& state) {
  const std::uint64_t s = Sign(Message(), kLargestD, kLargest);
  for (auto _ : state) benchmark::DoNotOptimize(Verify(Message(), s, 65537, kLargest));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Message().size()));
}
BENCHMARK(BM_Verify4MiB)->Unit(benchmark::kMillisecond);

// A search that never hits (target n: no hash modulo n is n): each try is one message hashed.
void BM_ForgeryTries(benchmark::State& state) {
  constexpr std::uint64_t kTries = 100000;
  for (auto _ : state)
    benchmark::DoNotOptimize(SearchForgery(Message(), kLargest, kLargest, kTries));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kTries));
}
BENCHMARK(BM_ForgeryTries)->Unit(benchmark::kMillisecond);

void BM_StudentExercise(benchmark::State& state) {
  const int digits = static_cast<int>(state.range(0));
  int student = 0;
  for (auto _ : state) {
    SeedStream stream(StudentSeed("5B", "student " + std::to_string(student++)));
    benchmark::DoNotOptimize(SolveExercise(DrawExercise(stream, digits)));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StudentExercise)->Arg(3)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
