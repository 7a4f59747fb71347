// SPDX-License-Identifier: MIT
// The attacks on textbook RSA at the window's largest moduli, and the common
// factor attack over class lists of 10,000 and 100,000 keys: random
// semiprimes of two random 31-bit primes, a few sharing a prime on purpose
// (and, with this many keys, some by chance), against comparing every pair.
#include <benchmark/benchmark.h>

#include <numeric>
#include <random>

#include "arith/attacks/broadcast.h"
#include "arith/attacks/commonmodulus.h"
#include "arith/attacks/dictionary.h"
#include "arith/attacks/malleability.h"
#include "arith/attacks/smalle.h"
#include "arith/attacks/wiener.h"
#include "arith/batchgcd.h"
#include "arith/primes.h"
#include "explain/attacks/broadcast.h"
#include "explain/attacks/commonfactor.h"
#include "explain/attacks/commonmodulus.h"
#include "explain/attacks/dictionary.h"
#include "explain/attacks/malleability.h"
#include "explain/attacks/smalle.h"
#include "explain/attacks/wiener.h"

namespace {

using u64 = std::uint64_t;

constexpr u64 kP = 2147483647, kQ = 2147483629, kN = kP * kQ;
constexpr u64 kPhi = (kP - 1) * (kQ - 1);

// A class list: count keys n = p·q of random 31-bit primes, every 1000th sharing a prime
// with the key before it.
std::vector<PublicKey> ClassList(std::size_t count) {
  std::mt19937_64 random(2024);
  const auto prime = [&] {
    for (;;) {
      const u64 candidate = (random() >> 33) | (u64{1} << 30) | 1;
      if (IsPrime(candidate)) return candidate;
    }
  };
  std::vector<PublicKey> keys;
  keys.reserve(count);
  u64 last = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const u64 p = i % 1000 == 999 ? last : prime();
    last = prime();
    keys.push_back({p * last, 65537});
  }
  return keys;
}

void BM_CommonFactor(benchmark::State& state) {
  const std::vector<PublicKey> keys = ClassList(static_cast<std::size_t>(state.range(0)));
  std::size_t broken = 0;
  for (auto _ : state) {
    const CommonFactorResult result = CommonFactorAttack(keys);
    broken = result.broken.size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["broken"] = static_cast<double>(broken);
  state.counters["keys/s"] = benchmark::Counter(static_cast<double>(keys.size()),
                                                benchmark::Counter::kIsIterationInvariantRate);
}

// The pane's document for the 100,000 keys, the attack included.
void BM_CommonFactorExplained(benchmark::State& state) {
  const std::vector<PublicKey> keys = ClassList(100000);
  for (auto _ : state) {
    benchmark::DoNotOptimize(explain::CommonFactor(CommonFactorAttack(keys), {}));
  }
}

// The plain alternative: gcd(n_i, n_j) for every pair of the first state.range(0) keys.
void BM_EveryPair(benchmark::State& state) {
  const std::vector<PublicKey> keys = ClassList(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::size_t shared = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      for (std::size_t j = i + 1; j < keys.size(); ++j)
        shared += std::gcd(keys[i].n, keys[j].n) > 1;
    }
    benchmark::DoNotOptimize(shared);
  }
  state.counters["pairs/s"] = benchmark::Counter(
      static_cast<double>(keys.size()) * static_cast<double>(keys.size() - 1) / 2,
      benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SmallExponent(benchmark::State& state) {
  const u64 c = PowMod(1664510, 3, kN);  // the largest m with m³ < n
  for (auto _ : state)
    benchmark::DoNotOptimize(explain::SmallExponent(SmallExponentAttack(kN, 3, c)));
}

void BM_Broadcast(benchmark::State& state) {
  const u64 n2 = u64{2147483587} * 2147483579, n3 = u64{2147483563} * 2147483549, m = n3 - 2;
  const std::array<BroadcastCipher, 3> keys = {
      {{kN, PowMod(m, 3, kN)}, {n2, PowMod(m, 3, n2)}, {n3, PowMod(m, 3, n3)}}};
  for (auto _ : state) benchmark::DoNotOptimize(explain::Broadcast(BroadcastAttack(keys)));
}

void BM_CommonModulus(benchmark::State& state) {
  const u64 m = kN - 2;
  const u64 c1 = PowMod(m, 65537, kN), c2 = PowMod(m, 17, kN);
  for (auto _ : state) {
    benchmark::DoNotOptimize(explain::CommonModulus(CommonModulusAttack(kN, 65537, 17, c1, c2)));
  }
}

void BM_Wiener(benchmark::State& state) {
  const WienerKey key = MakeWienerKey(kP, kQ);
  for (auto _ : state) benchmark::DoNotOptimize(explain::Wiener(WienerAttack(key.n, key.e)));
}

// No convergent works: e = 65537 has d as large as φ; every convergent is tried.
void BM_WienerNotFound(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(explain::Wiener(WienerAttack(kN, 65537)));
}

void BM_MakeWienerKey(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(explain::MadeWienerKey(MakeWienerKey(kP, kQ)));
}

// The dictionary of state.range(0) bytes per block under e = state.range(1) (2: the
// largest exponent below φ), reading a cipher of 1,000 blocks.
void BM_Dictionary(benchmark::State& state) {
  const u64 length = static_cast<u64>(state.range(0));
  const u64 e = state.range(1) == 2 ? kPhi - 1 : static_cast<u64>(state.range(1));
  std::vector<u64> ciphers;
  for (u64 i = 0; i < 1000; ++i)
    ciphers.push_back(PowMod(i * 7919 % (u64{1} << (8 * length)), e, kN));
  const BlockSpace space{256, 256, length};
  for (auto _ : state) {
    benchmark::DoNotOptimize(explain::Dictionary(DictionaryAttack(kN, e, space, ciphers), ciphers));
  }
  state.counters["blocks/s"] = benchmark::Counter(static_cast<double>(u64{1} << (8 * length)),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Malleability(benchmark::State& state) {
  const u64 d = InverseMod(65537, kPhi);
  const u64 c = PowMod(123456789012345678, 65537, kN);
  for (auto _ : state) {
    benchmark::DoNotOptimize(explain::Malleability(MalleabilityAttack(kN, 65537, d, c, 2)));
  }
}

}  // namespace

BENCHMARK(BM_CommonFactor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CommonFactorExplained)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EveryPair)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallExponent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Broadcast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommonModulus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Wiener)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WienerNotFound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeWienerKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dictionary)
    ->Args({1, 65537})
    ->Args({1, 2})
    ->Args({3, 65537})
    ->Args({3, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Malleability)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
