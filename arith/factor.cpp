// SPDX-License-Identifier: MIT
#include "arith/factor.h"

#include <algorithm>
#include <numeric>

#include "arith/primes.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

u64 MulMod(u64 a, u64 b, u64 m) { return static_cast<u64>(static_cast<u128>(a) * b % m); }

// The primes of n, with repeats, in any order.
void CollectPrimes(u64 n, std::vector<u64>& out) {
  if (n == 1) return;
  if (IsPrime(n)) {
    out.push_back(n);
    return;
  }
  const u64 factor = PollardRho(n).factor;
  CollectPrimes(factor, out);
  CollectPrimes(n / factor, out);
}

}  // namespace

std::vector<u64> PrimesBelow(u64 limit) {
  std::vector<u64> primes;
  if (limit <= 2) return primes;
  std::vector<bool> composite(limit, false);
  for (u64 i = 2; i < limit; ++i) {
    if (composite[i]) continue;
    primes.push_back(i);
    for (u64 j = i * i; j < limit; j += i) composite[j] = true;
  }
  return primes;
}

TrialDivisionResult TrialDivision(u64 n, u64 bound) {
  TrialDivisionResult result;
  result.rest = n;
  if (n <= 1) {
    result.complete = true;
    return result;
  }
  // The primes below 2^16 are sieved once; a larger bound sieves its own.
  static const std::vector<u64> kSmallPrimes = PrimesBelow(u64{1} << 16);
  const std::vector<u64> larger = bound > (u64{1} << 16) ? PrimesBelow(bound) : std::vector<u64>{};
  const std::vector<u64>& primes = larger.empty() ? kSmallPrimes : larger;
  for (const u64 prime : primes) {
    if (prime >= bound) break;
    for (;;) {
      if (static_cast<u128>(prime) * prime > result.rest) {
        result.complete = true;
        return result;
      }
      const bool divides = result.rest % prime == 0;
      result.steps.push_back({prime, result.rest, divides});
      if (!divides) break;
      result.primes.push_back(prime);
      result.rest /= prime;
    }
  }
  // Every prime below the bound was tried: a composite rest would have one.
  result.complete = static_cast<u128>(bound) * bound > result.rest;
  return result;
}

RhoResult PollardRho(u64 n) {
  RhoResult result;
  if (n % 2 == 0) {
    result.factor = 2;
    return result;
  }
  for (u64 c = 1;; ++c) {
    const auto f = [n, c, &result](u64 v) {
      ++result.steps;
      return static_cast<u64>((static_cast<u128>(MulMod(v, v, n)) + c) % n);
    };
    u64 y = 2, x = 2, ys = 2, g = 1, product = 1;
    constexpr u64 kBatch = 128;
    for (u64 r = 1; g == 1; r *= 2) {
      x = y;
      for (u64 i = 0; i < r; ++i) y = f(y);
      for (u64 k = 0; k < r && g == 1; k += kBatch) {
        ys = y;
        for (u64 i = 0; i < std::min(kBatch, r - k); ++i) {
          y = f(y);
          product = MulMod(product, x > y ? x - y : y - x, n);
        }
        g = std::gcd(product, n);
      }
    }
    if (g == n) {  // the batch overshot: step again one at a time
      do {
        ys = f(ys);
        g = std::gcd(x > ys ? x - ys : ys - x, n);
      } while (g == 1);
    }
    if (g != n) {
      result.factor = g;
      return result;
    }
  }
}

u64 Totient(const std::vector<PrimePower>& powers) {
  u64 totient = 1;
  for (const PrimePower& power : powers) {
    totient *= power.prime - 1;
    for (int k = 1; k < power.exponent; ++k) totient *= power.prime;
  }
  return totient;
}

std::vector<PrimePower> Factorize(u64 n) {
  std::vector<PrimePower> powers;
  if (n <= 1) return powers;
  TrialDivisionResult trial = TrialDivision(n, 1000);
  std::vector<u64> primes = std::move(trial.primes);
  if (trial.complete) {
    if (trial.rest != 1) primes.push_back(trial.rest);
  } else {
    CollectPrimes(trial.rest, primes);
  }
  std::sort(primes.begin(), primes.end());
  for (const u64 prime : primes) {
    if (!powers.empty() && powers.back().prime == prime) {
      ++powers.back().exponent;
    } else {
      powers.push_back({prime, 1});
    }
  }
  return powers;
}
