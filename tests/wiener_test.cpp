// SPDX-License-Identifier: MIT
// Wiener's attack and the maker of its keys, against a Python 3 reference
// (the continued fraction by Fraction-free Euclid, sympy.integer_nthroot,
// sympy.mod_inverse) and the classic example n = 90581, e = 17993.
#include "arith/attacks/wiener.h"

#include <gtest/gtest.h>

#include <numeric>

#include "arith/primes.h"

namespace {

using u64 = std::uint64_t;
using Outcome = WienerStep::Outcome;

TEST(WienerTest, TheClassicExample) {
  const WienerResult r = WienerAttack(90581, 17993);
  ASSERT_EQ(r.failure, WienerFailure::None);
  EXPECT_EQ(r.d, 5u);
  EXPECT_EQ(r.p, 379u);
  EXPECT_EQ(r.q, 239u);
  EXPECT_EQ(r.phi, 89964u);
  ASSERT_EQ(r.steps.size(), 2u);
  EXPECT_EQ(r.steps[0].outcome, Outcome::KZero);  // the convergent 0/1
  const WienerStep& found = r.steps[1];
  EXPECT_EQ(found.quotient, 5u);
  EXPECT_EQ(found.k, 1u);
  EXPECT_EQ(found.d, 5u);
  EXPECT_EQ(found.phi, 89964u);
  EXPECT_EQ(found.sum, 618u);
  EXPECT_EQ(found.discriminant, 19600u);  // 618² − 4·90581 = 140²
  EXPECT_EQ(found.root, 140u);
  EXPECT_EQ(found.outcome, Outcome::Found);
}

// Every test of a convergent, where the attack does not apply: e = 17 has d = 2753 modulo 3120.
TEST(WienerTest, EachConvergentWhenNoneWorks) {
  const WienerResult r = WienerAttack(3233, 17);
  EXPECT_EQ(r.failure, WienerFailure::NoConvergentFactorsN);
  struct Expected {
    u64 quotient, k, d;
    Outcome outcome;
  };
  const Expected expected[] = {{0, 0, 1, Outcome::KZero},
                               {190, 1, 190, Outcome::NoSquareRoot},  // φ = 3229, (p+q)² < 4n
                               {5, 5, 951, Outcome::NotDivisible},
                               {1, 6, 1141, Outcome::NotDivisible},
                               {2, 17, 3233, Outcome::NotDivisible}};
  ASSERT_EQ(r.steps.size(), std::size(expected));
  for (std::size_t i = 0; i < r.steps.size(); ++i) {
    EXPECT_EQ(r.steps[i].quotient, expected[i].quotient) << i;
    EXPECT_EQ(r.steps[i].k, expected[i].k) << i;
    EXPECT_EQ(r.steps[i].d, expected[i].d) << i;
    EXPECT_EQ(r.steps[i].outcome, expected[i].outcome) << i;
  }
  EXPECT_TRUE(r.steps[1].negative);
  EXPECT_EQ(r.steps[1].phi, 3229u);
}

TEST(WienerTest, WhereItDoesNotApply) {
  EXPECT_EQ(WienerAttack(5, 3).failure, WienerFailure::ModulusTooSmall);
  EXPECT_EQ(WienerAttack(3233, 1).failure, WienerFailure::ExponentOutOfRange);
  EXPECT_EQ(WienerAttack(3233, 3233).failure, WienerFailure::ExponentOutOfRange);
  EXPECT_EQ(WienerAttack(3233, 65537).failure, WienerFailure::ExponentOutOfRange);
  // A prime modulus has no two primes to find.
  EXPECT_EQ(WienerAttack(1000003, 65537).failure, WienerFailure::NoConvergentFactorsN);
}

TEST(WienerBoundTest, TheLargestDBelowTheFourthRootOverThree) {
  // 81·d⁴ < n: 1296 = 81·2⁴ has bound 1, 1297 bound 2; 6562 > 81·3⁴ = 6561.
  const std::pair<u64, u64> cases[] = {{0, 0},          {81, 0},    {82, 1},
                                       {1296, 1},       {1297, 2},  {6561, 2},
                                       {6562, 3},       {90581, 5}, {4611685975477714963, 15446},
                                       {~u64{0}, 21845}};
  for (const auto& [n, bound] : cases) EXPECT_EQ(WienerBound(n), bound) << n;
}

TEST(MakeWienerKeyTest, KeysTheAttackBreaks) {
  struct Case {
    u64 p, q, bound, d, e;
  };
  // Python: the largest d <= bound with gcd(d, φ) = 1, e = mod_inverse(d, φ).
  const Case cases[] = {
      {2147483647, 2147483629, 15446, 15445, 3416738269229147413},
      {1009, 1013, 10, 5, 816077},
      {101, 113, 3, 3, 7467},
      {65521, 65519, 85, 83, 2223949307},
  };
  for (const Case& c : cases) {
    const WienerKey key = MakeWienerKey(c.p, c.q);
    ASSERT_EQ(key.failure, WienerKeyFailure::None) << c.p;
    EXPECT_EQ(key.n, c.p * c.q);
    EXPECT_EQ(key.bound, c.bound) << c.p;
    EXPECT_EQ(key.d, c.d) << c.p;
    EXPECT_EQ(key.e, c.e) << c.p;
    EXPECT_TRUE(key.balanced);
    const WienerResult attack = WienerAttack(key.n, key.e);
    EXPECT_EQ(attack.failure, WienerFailure::None) << c.p;
    EXPECT_EQ(attack.d, key.d) << c.p;
    EXPECT_EQ(std::min(attack.p, attack.q), std::min(c.p, c.q));
  }
}

// For many pairs of balanced primes the made key falls to the attack.
TEST(MakeWienerKeyTest, EveryBalancedKeyFalls) {
  u64 p = 100003;
  for (int i = 0; i < 200; ++i) {
    u64 q = p + 2;
    while (!IsPrime(q)) q += 2;
    const WienerKey key = MakeWienerKey(q, p);
    ASSERT_EQ(key.failure, WienerKeyFailure::None) << p;
    EXPECT_EQ(std::gcd(key.d, key.phi), 1u);
    EXPECT_EQ(static_cast<unsigned __int128>(key.e) * key.d % key.phi, 1u);
    EXPECT_LT(81 * static_cast<unsigned __int128>(key.d) * key.d * key.d * key.d, key.n);
    const WienerResult attack = WienerAttack(key.n, key.e);
    EXPECT_EQ(attack.failure, WienerFailure::None) << p << " " << q;
    EXPECT_EQ(attack.d, key.d) << p << " " << q;
    p = q + (q % 7) * 1000;  // spread the primes out
    while (!IsPrime(p)) p += 2;
  }
}

TEST(MakeWienerKeyTest, WhereNoKeyIsMade) {
  using F = WienerKeyFailure;
  EXPECT_EQ(MakeWienerKey(23, 11).failure, F::ModulusTooSmall);  // n = 253: bound 1
  EXPECT_EQ(MakeWienerKey(23, 11).bound, 1u);
  EXPECT_EQ(MakeWienerKey(47, 59).failure, F::NoCoprimeExponent);  // bound 2, φ even
  EXPECT_EQ(MakeWienerKey(11, 11).failure, F::NotDistinctPrimes);
  EXPECT_EQ(MakeWienerKey(9, 11).failure, F::NotDistinctPrimes);
  EXPECT_EQ(MakeWienerKey(4294967291, 4294967279).failure, F::ModulusTooLarge);
  // Primes far apart: the key is made, and says so; the attack misses it (Python).
  const WienerKey unbalanced = MakeWienerKey(3, 1000003);
  EXPECT_EQ(unbalanced.failure, F::None);
  EXPECT_FALSE(unbalanced.balanced);
  EXPECT_EQ(unbalanced.d, 13u);
  EXPECT_EQ(unbalanced.e, 307693u);
  EXPECT_EQ(WienerAttack(unbalanced.n, unbalanced.e).failure, WienerFailure::NoConvergentFactorsN);
}

}  // namespace
