// SPDX-License-Identifier: MIT
#include "arith/attacks/malleability.h"

#include <numeric>

#include "arith/primes.h"

using u64 = std::uint64_t;
using u128 = unsigned __int128;

MalleabilityResult MalleabilityAttack(u64 n, u64 e, u64 d, u64 c, u64 t) {
  MalleabilityResult result{.n = n, .e = e, .d = d, .c = c, .t = t};
  using F = MalleabilityFailure;
  if (n < 2) {
    result.failure = F::ModulusTooSmall;
    return result;
  }
  if (c >= n) {
    result.failure = F::CipherNotBelowModulus;
    return result;
  }
  if (t % n <= 1) {
    result.failure = F::TrivialFactor;
    return result;
  }
  const u64 shared = std::gcd(t, n);
  if (shared != 1) {
    result.factor = shared;
    result.failure = F::FactorSharesPrime;
    return result;
  }
  result.multiplier = PowMod(t, e, n);
  result.forged = MulMod(c, result.multiplier, n);
  result.message = PowMod(c, d, n);
  result.ownerReads = PowMod(result.forged, d, n);
  result.wraps = static_cast<u128>(t) * result.message >= n;
  result.tInverse = InverseMod(t % n, n);
  result.recovered = MulMod(result.ownerReads, result.tInverse, n);
  if (result.ownerReads != MulMod(t % n, result.message, n)) {
    result.failure = F::KeyDoesNotDecrypt;
  }
  return result;
}
