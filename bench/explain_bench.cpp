// SPDX-License-Identifier: MIT
// The explanations at the largest values the window shows: Break on the
// largest moduli (trial division, Pollard's rho, the rate measurement), a key
// row with its fixed points, and the numbers at a 62-bit exponent.
#include <benchmark/benchmark.h>

#include "arith/keypairs.h"
#include "explain/attacks/factor.h"
#include "explain/keys.h"
#include "explain/numbers.h"

namespace {

void BM_Attack(benchmark::State& state) {
  const auto p = static_cast<std::int32_t>(state.range(0));
  const auto q = static_cast<std::int32_t>(state.range(1));
  const KeyPairs pairs(p, q);
  const std::int64_t e = 65537, d = pairs.PrivateOf(e);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        explain::Attack(pairs.Modulus(), e, d, {17, 4242, 6882, 1}, std::nullopt));
  }
}

void BM_KeyRow(benchmark::State& state) {
  const KeyPairs pairs(2147483647, 2147483629);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        explain::KeyRow(2147483647, 2147483629, 65537, pairs.PrivateOf(65537)));
  }
}

// The four powers as a number command computes them, and their explanation.
void BM_Numbers(benchmark::State& state) {
  const std::int64_t n = 4611685975477714963, e = 4611685971182747687;
  for (auto _ : state) {
    explain::FieldPowers fields;
    const std::int64_t values[] = {6882, n - 1, -n + 1, 2};
    for (std::size_t i = 0; i < 4; ++i) fields[i] = TracedModPow(values[i], e, n);
    benchmark::DoNotOptimize(explain::Numbers(fields, e, n, true));
  }
}

}  // namespace

BENCHMARK(BM_Attack)
    ->Args({2147483647, 2147483629})
    ->Args({2147483647, 2147483647})
    ->Args({23, 11})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Numbers)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
