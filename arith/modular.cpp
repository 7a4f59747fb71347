// SPDX-License-Identifier: MIT
#include "arith/modular.h"

#include <algorithm>
#include <numeric>

#include "arith/factor.h"
#include "arith/primes.h"

using u64 = std::uint64_t;
using u128 = unsigned __int128;

std::vector<EuclidStep> ExtendedEuclid(u64 a, u64 b) {
  std::vector<EuclidStep> steps;
  // r = x·a + y·b for the two remainders in hand; the larger operand first.
  __int128 r0 = a, x0 = 1, y0 = 0;
  __int128 r1 = b, x1 = 0, y1 = 1;
  if (b > a) {
    std::swap(r0, r1);
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  if (r1 == 0) return steps;
  while (r1 != 0) {
    const __int128 quotient = r0 / r1;
    const __int128 r2 = r0 - quotient * r1;
    const __int128 x2 = x0 - quotient * x1;
    const __int128 y2 = y0 - quotient * y1;
    steps.push_back({static_cast<u64>(r0), static_cast<u64>(quotient), static_cast<u64>(r1),
                     static_cast<u64>(r2), static_cast<std::int64_t>(x2),
                     static_cast<std::int64_t>(y2)});
    r0 = r1;
    x0 = x1;
    y0 = y1;
    r1 = r2;
    x1 = x2;
    y1 = y2;
  }
  return steps;
}

u64 Lcm(u64 a, u64 b) {
  if (a == 0 || b == 0) return 0;
  return a / std::gcd(a, b) * b;
}

u64 Crt(u64 r1, u64 m1, u64 r2, u64 m2) {
  // x = r1 + m1·t with m1·t = r2 - r1 (mod m2): t = (r2 - r1)·m1^-1 (mod m2).
  r1 %= m1;
  r2 %= m2;
  if (m2 == 1) return r1;
  const u64 inverse = InverseMod(m1 % m2, m2);
  const u64 r1m = r1 % m2;
  const u64 difference = r2 >= r1m ? r2 - r1m : r2 + (m2 - r1m);
  return r1 + m1 * MulMod(difference, inverse, m2);
}

u64 PrimitiveRoot(u64 p) {
  if (p == 2) return 1;
  const std::vector<u64> primes = DistinctPrimeFactors(p - 1);
  for (u64 g = 2;; ++g) {
    const bool generates = std::all_of(primes.begin(), primes.end(),
                                       [&](u64 f) { return PowMod(g, (p - 1) / f, p) != 1; });
    if (generates) return g;
  }
}

std::vector<u64> RootsOfUnity(u64 k, u64 p) {
  const u64 count = std::gcd(k, p - 1);  // gcd(0, p - 1) = p - 1
  // The roots form the subgroup of order count: the powers of g^((p-1)/count).
  const u64 h = PowMod(PrimitiveRoot(p), (p - 1) / count, p);
  std::vector<u64> roots;
  roots.reserve(count);
  u64 x = 1;
  for (u64 i = 0; i < count; ++i) {
    roots.push_back(x);
    x = MulMod(x, h, p);
  }
  std::sort(roots.begin(), roots.end());
  return roots;
}

u64 FixedPointCount(u64 e, u64 p, u64 q) {
  return (1 + std::gcd(e - 1, p - 1)) * (1 + std::gcd(e - 1, q - 1));
}

std::vector<u64> FixedPoints(u64 e, u64 p, u64 q) {
  const auto residues = [e](u64 prime) {
    std::vector<u64> r = RootsOfUnity(e - 1, prime);
    r.insert(r.begin(), 0);
    return r;
  };
  const std::vector<u64> modP = residues(p), modQ = residues(q);
  std::vector<u64> points;
  points.reserve(modP.size() * modQ.size());
  for (const u64 a : modP) {
    for (const u64 b : modQ) points.push_back(Crt(a, p, b, q));
  }
  std::sort(points.begin(), points.end());
  return points;
}

std::optional<u64> RoundTripFailure(u64 n, u64 e, u64 d) {
  const u128 exponent = static_cast<u128>(e) * d;
  if (exponent == 1) return std::nullopt;
  const std::vector<PrimePower> powers = Factorize(n);
  for (const PrimePower& power : powers) {
    if (power.exponent > 1) return power.prime;  // r^(e·d) is divisible by r², r is not
  }
  for (const PrimePower& power : powers) {
    if ((exponent - 1) % (power.prime - 1) != 0) return PrimitiveRoot(power.prime);
  }
  return std::nullopt;
}

namespace {

// gcd(a, m) for a 128-bit a and m >= 1; m itself for a = 0.
u64 GcdWide(u128 a, u64 m) { return std::gcd(static_cast<u64>(a % m), m); }

// The units x modulo r^k with x^a = 1 (a = 0: every unit).
u64 UnitRoots(u128 a, u64 r, int k) {
  u64 lower = 1;  // r^(k-1)
  for (int i = 1; i < k; ++i) lower *= r;
  if (r != 2) return GcdWide(a, lower * (r - 1));
  if (k == 1) return 1;
  if (k == 2) return GcdWide(a, 2);
  return GcdWide(a, 2) * GcdWide(a, lower / 2);  // lower / 2 = 2^(k-2)
}

}  // namespace

u64 RoundTripCount(u64 n, u64 e, u64 d) {
  const u128 exponent = static_cast<u128>(e) * d;
  if (exponent == 1) return n;
  u64 count = 1;
  for (const PrimePower& power : Factorize(n)) {
    count *= 1 + UnitRoots(exponent - 1, power.prime, power.exponent);
  }
  return count;
}
