// SPDX-License-Identifier: MIT
#include "arith/attacks/commonmodulus.h"

#include <algorithm>
#include <numeric>

#include "arith/primes.h"
#include "arith/roots.h"
#include "arith/seedstream.h"

using u64 = std::uint64_t;
using u128 = unsigned __int128;

CommonModulusResult CommonModulusAttack(u64 n, u64 e1, u64 e2, u64 c1, u64 c2) {
  CommonModulusResult result{.n = n, .e1 = e1, .e2 = e2, .c1 = c1, .c2 = c2};
  using F = CommonModulusFailure;
  if (n < 2) {
    result.failure = F::ModulusTooSmall;
    return result;
  }
  if (e1 == 0 || e2 == 0) {
    result.failure = F::ExponentZero;
    return result;
  }
  if (e1 == e2) {
    result.failure = F::SameExponent;
    return result;
  }
  if (c1 >= n || c2 >= n) {
    result.failure = F::CipherNotBelowModulus;
    return result;
  }
  // a = (e1/g)^-1 mod (e2/g), b = (g − a·e1)/e2 <= 0; a = 0, b = 1 when e2 = g.
  const u64 g = std::gcd(e1, e2);
  result.gcd = g;
  const u64 a = e2 / g == 1 ? 0 : InverseMod(e1 / g, e2 / g);
  const u128 product = static_cast<u128>(a) * e1;
  result.a = static_cast<std::int64_t>(a);
  result.b = product >= g ? -static_cast<std::int64_t>((product - g) / e2)
                          : static_cast<std::int64_t>((g - product) / e2);
  result.power1 = PowMod(c1, a, n);
  if (result.b < 0) {
    result.inverted = true;
    if (c2 == 0) {
      result.failure = F::ZeroCipher;
      return result;
    }
    const u64 shared = std::gcd(c2, n);
    if (shared != 1) {
      result.factor = shared;
      result.failure = F::CipherSharesFactor;
      return result;
    }
    result.inverse = InverseMod(c2, n);
    result.power2 = PowMod(result.inverse, static_cast<u64>(-result.b), n);
  } else {
    result.power2 = PowMod(c2, static_cast<u64>(result.b), n);
  }
  result.value = MulMod(result.power1, result.power2, n);
  const auto encrypts = [&](u64 m, u64 power) {
    // m^(e_i / power) = c_i for both ciphers: m is the message (power 1) or m^g (power g).
    return PowMod(m, e1 / power, n) == c1 && PowMod(m, e2 / power, n) == c2;
  };
  if (g == 1) {
    if (encrypts(result.value, 1)) {
      result.message = result.value;
    } else {
      result.failure = F::NotTheSameMessage;
    }
    return result;
  }
  if (!encrypts(result.value, g)) {
    result.failure = F::NotTheSameMessage;
    return result;
  }
  const IntegerRootResult root =
      IntegerRoot(result.value, static_cast<unsigned>(std::min<u64>(g, 64)));
  if (root.exact && encrypts(root.root, 1)) {
    result.message = root.root;
  } else {
    result.failure = F::OnlyPowerFound;
  }
  return result;
}

CommonModulusKeys MakeCommonModulusKeys(SeedStream& stream, int digits) {
  CommonModulusKeys made;
  const PrimePair primes = DrawPrimes(stream, digits);
  made.p = primes.p;
  made.q = primes.q;
  made.n = made.p * made.q;
  made.phi = (made.p - 1) * (made.q - 1);
  u64 r = 3;
  const auto next = [&] {
    while (!IsPrime(r) || made.phi % r == 0) ++r;
    return r++;
  };
  made.e1 = next();
  made.e2 = next();
  made.d1 = InverseMod(made.e1, made.phi);
  made.d2 = InverseMod(made.e2, made.phi);
  do made.m = 2 + stream.Below(made.n - 2);
  while (std::gcd(made.m, made.n) != 1);
  made.c1 = PowMod(made.m, made.e1, made.n);
  made.c2 = PowMod(made.m, made.e2, made.n);
  return made;
}
