// SPDX-License-Identifier: MIT
#include "arith/factor.h"

#include <algorithm>
#include <numeric>

#include "arith/primes.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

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

u64 Totient(const std::vector<PrimePower>& powers) {
  u64 totient = 1;
  for (const PrimePower& power : powers) {
    totient *= power.prime - 1;
    for (int k = 1; k < power.exponent; ++k) totient *= power.prime;
  }
  return totient;
}

std::vector<PrimePower> PrimePowers(const std::vector<u64>& primes) {
  std::vector<PrimePower> powers;
  for (const u64 prime : primes) {
    if (!powers.empty() && powers.back().prime == prime) {
      ++powers.back().exponent;
    } else {
      powers.push_back({prime, 1});
    }
  }
  return powers;
}

std::vector<PrimePower> Factorize(u64 n) { return PrimePowers(PrimeFactors(n)); }
