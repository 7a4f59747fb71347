// SPDX-License-Identifier: MIT
#include "arith/attacks/smalle.h"

#include <algorithm>

#include "arith/primes.h"
#include "arith/roots.h"
#include "arith/seedstream.h"

using u64 = std::uint64_t;

SmallExponentResult SmallExponentAttack(u64 n, u64 e, u64 c) {
  SmallExponentResult result{.n = n, .e = e, .c = c};
  using F = SmallExponentFailure;
  if (n < 2) {
    result.failure = F::ModulusTooSmall;
  } else if (e == 0) {
    result.failure = F::ExponentZero;
  } else if (c >= n) {
    result.failure = F::CipherNotBelowModulus;
  } else {
    // Every c below 2^64 has the same root for every e >= 64: 0 or 1.
    const IntegerRootResult root = IntegerRoot(c, static_cast<unsigned>(std::min<u64>(e, 64)));
    result.root = root.root;
    if (root.exact) {
      result.message = root.root;
    } else {
      result.failure = F::NotAPerfectPower;
    }
  }
  return result;
}

SmallExponentKey MakeSmallExponentKey(SeedStream& stream, int digits) {
  SmallExponentKey key;
  do {
    const PrimePair primes = DrawPrimes(stream, digits);
    key.p = primes.p;
    key.q = primes.q;
  } while ((key.p - 1) % 3 == 0 || (key.q - 1) % 3 == 0);
  key.n = key.p * key.q;
  key.phi = (key.p - 1) * (key.q - 1);
  key.d = InverseMod(3, key.phi);
  key.largest = IntegerRoot(key.n - 1, 3).root;
  key.m = 2 + stream.Below(key.largest - 1);
  key.c = key.m * key.m * key.m;
  return key;
}
