// SPDX-License-Identifier: MIT
#include "arith/attacks/wiener.h"

#include <numeric>

#include "arith/primes.h"
#include "arith/roots.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Tests the convergent k/d of e/n, filling the step's values as far as they go.
void Test(u64 n, u64 e, WienerStep& step) {
  using Outcome = WienerStep::Outcome;
  if (step.k == 0) {
    step.outcome = Outcome::KZero;
    return;
  }
  const u128 ed1 = static_cast<u128>(e) * step.d - 1;  // e·d >= 1: e >= 2, d >= 1
  if (ed1 % step.k != 0) {
    step.outcome = Outcome::NotDivisible;
    return;
  }
  step.phi = ed1 / step.k;
  if (step.phi >= n) {
    step.outcome = Outcome::PhiTooLarge;
    return;
  }
  step.sum = n - static_cast<u64>(step.phi) + 1;               // 2 .. n
  const u128 square = static_cast<u128>(step.sum) * step.sum;  // below 2^126
  const u128 fourN = static_cast<u128>(n) * 4;
  step.negative = square < fourN;
  if (step.negative) {
    step.outcome = Outcome::NoSquareRoot;
    return;
  }
  step.discriminant = square - fourN;
  const IntegerRootResult root = IntegerRoot(step.discriminant, 2);
  step.root = root.root;
  if (!root.exact) {
    step.outcome = Outcome::NoSquareRoot;
    return;
  }
  // root <= sum, since the discriminant is at most sum².
  step.p = static_cast<u64>((static_cast<u128>(step.sum) + step.root) / 2);
  step.q = (step.sum - step.root) / 2;
  const bool even = (step.sum - step.root) % 2 == 0;
  step.outcome =
      even && static_cast<u128>(step.p) * step.q == n ? Outcome::Found : Outcome::NotAFactorisation;
}

}  // namespace

WienerResult WienerAttack(u64 n, u64 e) {
  WienerResult result{.n = n, .e = e};
  if (n < 6) {
    result.failure = WienerFailure::ModulusTooSmall;
    return result;
  }
  if (e < 2 || e >= n) {
    result.failure = WienerFailure::ExponentOutOfRange;
    return result;
  }
  // The convergents h_i/k_i of e/n: h_i = a_i·h_(i−1) + h_(i−2), the same for k;
  // each is at most e (numerators) or n (denominators), so they fit.
  u64 numerator = e, denominator = n;
  u64 h1 = 1, h2 = 0, k1 = 0, k2 = 1;  // h_(−1), h_(−2), k_(−1), k_(−2)
  while (denominator != 0) {
    const u64 a = numerator / denominator;
    const u64 rest = numerator % denominator;
    numerator = denominator;
    denominator = rest;
    const u64 h = static_cast<u64>(static_cast<u128>(a) * h1 + h2);
    const u64 k = static_cast<u64>(static_cast<u128>(a) * k1 + k2);
    h2 = h1;
    h1 = h;
    k2 = k1;
    k1 = k;
    WienerStep step{.quotient = a, .k = h, .d = k};
    Test(n, e, step);
    result.steps.push_back(step);
    if (step.outcome == WienerStep::Outcome::Found) {
      result.p = step.p;
      result.q = step.q;
      result.phi = (step.p - 1) * (step.q - 1);
      // The convergent's d satisfies e·d = 1 + k·φ; reduced modulo φ in case d > φ.
      result.d = step.d % result.phi;
      return result;
    }
  }
  result.failure = WienerFailure::NoConvergentFactorsN;
  return result;
}

u64 WienerBound(u64 n) {
  // The largest d with 81·d^4 < n, i.e. d^4 <= (n − 1)/81.
  if (n <= 81) return 0;
  return IntegerRoot((n - 1) / 81, 4).root;
}

WienerKey MakeWienerKey(u64 p, u64 q) {
  WienerKey key{.p = p, .q = q};
  if (p == q || !IsPrime(p) || !IsPrime(q)) {
    key.failure = WienerKeyFailure::NotDistinctPrimes;
    return key;
  }
  const u128 n = static_cast<u128>(p) * q;
  if (n >> 63 != 0) {
    key.failure = WienerKeyFailure::ModulusTooLarge;
    return key;
  }
  key.n = static_cast<u64>(n);
  key.phi = (p - 1) * (q - 1);
  key.bound = WienerBound(key.n);
  const u64 small = p < q ? p : q, large = p < q ? q : p;
  key.balanced = large < 2 * small;
  if (key.bound < 2) {
    key.failure = WienerKeyFailure::ModulusTooSmall;
    return key;
  }
  for (u64 d = key.bound; d >= 2; --d) {
    if (std::gcd(d, key.phi) == 1) {
      key.d = d;
      key.e = InverseMod(d, key.phi);
      return key;
    }
  }
  key.failure = WienerKeyFailure::NoCoprimeExponent;
  return key;
}
