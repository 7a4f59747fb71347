// SPDX-License-Identifier: MIT
#include "arith/primes.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// With the first twelve primes as bases, Miller-Rabin gives no wrong answer for any n below 2^64.
// IsPrime divides by them first, so a base that reaches PowMod is not a multiple of n.
constexpr std::array<u64, 12> kWitnesses = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};

// Splits n by rho until the parts are prime and appends them in the order found, so PrimeFactors
// has to sort. n must be at least 1: 0 would recurse without end.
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

// The product of two 64-bit values fits in 128 bits, and the remainder is below m, so the cast
// back loses nothing.
u64 MulMod(u64 a, u64 b, u64 m) { return static_cast<u64>(static_cast<u128>(a) * b % m); }

u64 PowMod(u64 a, u64 e, u64 m) {
  u64 result = 1 % m;
  a %= m;
  // Square and multiply from the lowest bit of e: e = 13 (binary 1101) multiplies in a, a^4 and
  // a^8.
  while (e != 0) {
    if (e & 1) result = MulMod(result, a, m);
    a = MulMod(a, a, m);
    e >>= 1;
  }
  return result;
}

RhoResult PollardRho(u64 n) {
  RhoResult result;
  if (n % 2 == 0) {
    result.factor = 2;
    return result;
  }
  // Another c gives another sequence, needed when the last one met its cycle modulo all of n at
  // once.
  for (u64 c = 1;; ++c) {
    const auto f = [n, c, &result](u64 v) {
      ++result.steps;
      // Added in 128 bits, since a residue near 2^64 plus c could wrap.
      return static_cast<u64>((static_cast<u128>(MulMod(v, v, n)) + c) % n);
    };
    u64 y = 2, x = 2, ys = 2, g = 1, product = 1;
    constexpr u64 kBatch = 128;
    // x stays put while y moves ahead: r steps without a comparison, then up to r compared ones,
    // with r = 1, 2, 4, ...
    for (u64 r = 1; g == 1; r *= 2) {
      x = y;
      for (u64 i = 0; i < r; ++i) y = f(y);
      for (u64 k = 0; k < r && g == 1; k += kBatch) {
        // Marks the start of the batch, so that it can be replayed from here if g jumps to n.
        ys = y;
        for (u64 i = 0; i < std::min(kBatch, r - k); ++i) {
          y = f(y);
          // A factor shared with n stays in the product, so one gcd serves up to 128 differences.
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

bool IsPrime(u64 n) {
  if (n < 2) return false;
  for (const u64 p : kWitnesses) {
    if (n % p == 0) return n == p;
  }
  // Writes n - 1 as d * 2^s with d odd: 41 gives d = 5, s = 3.
  u64 d = n - 1;
  int s = 0;
  while ((d & 1) == 0) {
    d >>= 1;
    ++s;
  }
  for (const u64 a : kWitnesses) {
    u64 x = PowMod(a, d, n);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int i = 1; i < s && composite; ++i) {
      x = MulMod(x, x, n);
      composite = x != n - 1;
    }
    if (composite) return false;
  }
  return true;
}

std::vector<u64> PrimeFactors(u64 n) {
  std::vector<u64> primes;
  if (n <= 1) return primes;
  // The small primes by trial division, what is left by rho.
  for (u64 p = 2; p < 1000 && p * p <= n; p += (p == 2 ? 1 : 2)) {
    // A composite p finds nothing, its primes being divided out already. 60 gives 2, 2, 3 and
    // leaves 5 to CollectPrimes.
    for (; n % p == 0; n /= p) primes.push_back(p);
  }
  CollectPrimes(n, primes);
  std::sort(primes.begin(), primes.end());
  return primes;
}

std::vector<u64> DistinctPrimeFactors(u64 n) {
  std::vector<u64> primes = PrimeFactors(n);
  primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
  return primes;
}

u64 InverseMod(u64 a, u64 m) {
  // Invariants: r0 = s0*a (mod m), r1 = s1*a (mod m); |s| never exceeds m.
  __int128 r0 = m, r1 = a % m, s0 = 0, s1 = 1;
  while (r1 != 0) {
    const __int128 quotient = r0 / r1;
    const __int128 r2 = r0 - quotient * r1;
    const __int128 s2 = s0 - quotient * s1;
    r0 = r1;
    r1 = r2;
    s0 = s1;
    s1 = s2;
  }
  // r0 is now gcd(a, m). For a = 3, m = 10 the loop ends with s0 = -3, which becomes 7, and 3 * 7
  // = 21.
  if (r0 != 1) return 0;
  if (s0 < 0) s0 += m;
  return static_cast<u64>(s0);
}
