// SPDX-License-Identifier: MIT
// Batch GCD and the common factor attack against the same batch GCD written
// with Python and gmpy2 (bench/batchgcd_gmpy2.py, one thread), side by side in
// one run: a million moduli of two random 31-bit primes, the attack on class
// lists of 100,000 and 1,000,000 such keys and on 100,000 keys that are all
// products of two of 448 primes (every prime in about 447 keys), and how long
// a million-key attack takes to stop once its cancel flag is set. Run it on
// two cores: taskset -c 0,1 build/bench/batchgcd_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "arith/batchgcd.h"
#include "arith/primes.h"

namespace {

using u64 = std::uint64_t;

// A random prime of 31 bits: the first prime from a random odd start on.
u64 RandomPrime(std::mt19937_64& random) {
  u64 n = (u64{1} << 30) + 2 * (random() % (u64{1} << 29)) + 1;
  while (!IsPrime(n)) n += 2;
  return n;
}

// count keys n = p·q of random 31-bit primes (some share one by chance).
std::vector<PublicKey> Ordinary(std::size_t count) {
  std::mt19937_64 random(2024);
  std::vector<PublicKey> keys(count);
  for (PublicKey& key : keys) key = {RandomPrime(random) * RandomPrime(random), 65537};
  return keys;
}

// count keys, each the product of a different pair of the fewest primes that have so
// many pairs (448 for 100,000), in random order.
std::vector<PublicKey> AllPairs(std::size_t count) {
  std::mt19937_64 random(448);
  std::size_t k = 2;
  while (k * (k - 1) / 2 < count) ++k;
  std::set<u64> pool;
  while (pool.size() < k) pool.insert(RandomPrime(random));
  const std::vector<u64> list(pool.begin(), pool.end());
  std::vector<PublicKey> keys;
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) keys.push_back({list[i] * list[j], 65537});
  }
  std::shuffle(keys.begin(), keys.end(), random);
  keys.resize(count);
  return keys;
}

std::vector<u64> Moduli(const std::vector<PublicKey>& keys) {
  std::vector<u64> moduli;
  for (const PublicKey& key : keys) moduli.push_back(key.n);
  return moduli;
}

std::size_t Shared(const std::vector<u64>& gcds) {
  std::size_t count = 0;
  for (const u64 g : gcds) count += g > 1;
  return count;
}

void BM_BatchGcd(benchmark::State& state) {
  const std::vector<u64> moduli = Moduli(Ordinary(static_cast<std::size_t>(state.range(0))));
  std::size_t shared = 0;
  for (auto _ : state) shared = Shared(BatchGcd(moduli).gcds);
  state.counters["sharing"] = static_cast<double>(shared);
}

// The gmpy2 batch GCD on the same moduli: its own CPU seconds, the process start and the
// reading of the file left out.
void BM_Gmpy2BatchGcd(benchmark::State& state) {
  const std::vector<u64> moduli = Moduli(Ordinary(static_cast<std::size_t>(state.range(0))));
  const std::string file = "/tmp/batchgcd_bench_moduli.txt";
  {
    std::ofstream out(file);
    for (const u64 n : moduli) out << n << '\n';
  }
  const std::size_t expected = Shared(BatchGcd(moduli).gcds);
  for (auto _ : state) {
    const std::string command = std::string("/usr/bin/python3 ") + BATCHGCD_GMPY2 + " " + file;
    FILE* pipe = popen(command.c_str(), "r");
    double seconds = 0;
    std::size_t shared = 0;
    if (pipe == nullptr || std::fscanf(pipe, "%lf %zu", &seconds, &shared) != 2) {
      state.SkipWithError("python3 with gmpy2 (python3-gmpy2) did not run");
    }
    if (pipe != nullptr) pclose(pipe);
    if (shared != expected) state.SkipWithError("gmpy2 and BatchGcd disagree");
    state.SetIterationTime(seconds);
  }
  std::remove(file.c_str());
}

void CommonFactor(benchmark::State& state, const std::vector<PublicKey>& keys) {
  std::size_t broken = 0;
  for (auto _ : state) broken = CommonFactorAttack(keys).broken.size();
  state.counters["broken"] = static_cast<double>(broken);
}

void BM_CommonFactor(benchmark::State& state) {
  CommonFactor(state, Ordinary(static_cast<std::size_t>(state.range(0))));
}

void BM_CommonFactorAllPairs(benchmark::State& state) {
  CommonFactor(state, AllPairs(static_cast<std::size_t>(state.range(0))));
}

// The time from setting the flag, state.range(0) ms into a million-key attack, to its return.
void BM_CancelLatency(benchmark::State& state) {
  static const std::vector<PublicKey> keys = Ordinary(1'000'000);
  for (auto _ : state) {
    std::atomic<bool> cancel{false};
    std::chrono::steady_clock::time_point set;
    std::thread setter([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
      set = std::chrono::steady_clock::now();
      cancel = true;
    });
    const CommonFactorResult result = CommonFactorAttack(keys, &cancel);
    const auto end = std::chrono::steady_clock::now();
    setter.join();
    if (!result.cancelled) state.SkipWithError("the attack ended before the flag was set");
    state.SetIterationTime(std::chrono::duration<double>(end - set).count());
  }
}

}  // namespace

BENCHMARK(BM_BatchGcd)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Gmpy2BatchGcd)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(BM_CommonFactor)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK(BM_CommonFactorAllPairs)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK(BM_CancelLatency)
    ->DenseRange(500, 4500, 1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

BENCHMARK_MAIN();
