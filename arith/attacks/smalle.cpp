// SPDX-License-Identifier: MIT
#include "arith/attacks/smalle.h"

#include <algorithm>

#include "arith/roots.h"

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
