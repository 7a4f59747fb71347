// SPDX-License-Identifier: MIT
// Factoring with counted work: the sieve, trial division step by step, Pollard's rho.
#include "arith/factor.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "arith/primes.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Checks factoring against hand-written tables, brute-force counts and random numbers from fixed
// seeds, so a failure comes back the same on each run. Factorize's powers are compared, multiplied
// back and fed to Totient; the sieve's limits are checked on their own. TrialDivision is tested
// for its exact steps, then for where it stops, then for the identities its result must satisfy on
// arbitrary input.
struct FactorCase {
  u64 n;
  std::vector<PrimePower> powers;
};

// 0 and 1 both give an empty list. Equal primes must be merged across factors: 2147483646 has 2 ·
// 3² and 2147483628 has 2² · 3², so their product lists 2³ and 3⁴ once each.
TEST(FactorizeTest, PrimePowersOfHandCheckedNumbers) {
  // clang-format off
  const FactorCase cases[] = {
      {0, {}},
      {1, {}},
      {2, {{2, 1}}},
      {9, {{3, 2}}},
      {220, {{2, 2}, {5, 1}, {11, 1}}},
      {3120, {{2, 4}, {3, 1}, {5, 1}, {13, 1}}},
      {u64{1} << 63, {{2, 63}}},
      {2147483647ull * 2147483647ull, {{2147483647, 2}}},
      {2147483647ull * 2147483629ull, {{2147483629, 1}, {2147483647, 1}}},
      {4294967291ull * 4294967279ull, {{4294967279ull, 1}, {4294967291ull, 1}}},
      {2147483646ull * 2147483628ull, {{2, 3}, {3, 4}, {7, 1}, {11, 1}, {31, 1}, {151, 1}, {331, 1}, {59652323, 1}}},
      {18446744073709551557ull, {{18446744073709551557ull, 1}}},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(Factorize(c.n), c.powers) << static_cast<unsigned long long>(c.n);
}

// The powers multiply back to n, ascending, each a prime.
TEST(FactorizeTest, PowersMultiplyBackToN) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 2000; ++i) {
    // The shift by 0 to 63 bits gives the first thousand numbers widely different lengths, 0
    // included; unshifted values would nearly all be close to 64 bits long.
    const u64 n = i < 1000 ? random() >> (random() % 64) : random();
    // 128 bits, so that a product too large for 64 bits can't wrap round and match n by chance.
    u128 product = 1;
    u64 previous = 0;
    for (const PrimePower& power : Factorize(n)) {
      ASSERT_TRUE(IsPrime(power.prime)) << n;
      // Strictly greater, so a prime listed twice fails as well as one out of order.
      ASSERT_GT(power.prime, previous) << n;
      previous = power.prime;
      for (int k = 0; k < power.exponent; ++k) product *= power.prime;
    }
    // An empty list leaves the product at 1, which is what 0 and 1 must give.
    ASSERT_EQ(product, n <= 1 ? 1 : n) << n;
  }
}

TEST(TotientTest, CountsTheNumbersCoprimeToN) {
  for (u64 n = 1; n < 2000; ++n) {
    u64 coprime = 0;
    // k runs up to n itself so that n = 1 counts 1; for larger n, gcd(n, n) = n adds nothing.
    for (u64 k = 1; k <= n; ++k) coprime += std::gcd(k, n) == 1;
    ASSERT_EQ(Totient(Factorize(n)), coprime) << n;
  }
  // Too large to count, so the formulas serve: 2⁶³ gives 2⁶², p² gives p(p - 1), and pq gives (p -
  // 1)(q - 1).
  EXPECT_EQ(Totient(Factorize(u64{1} << 63)), u64{1} << 62);
  EXPECT_EQ(Totient(Factorize(2147483647ull * 2147483647ull)), 2147483647ull * 2147483646ull);
  EXPECT_EQ(Totient(Factorize(2147483647ull * 2147483629ull)), 2147483646ull * 2147483628ull);
}

TEST(PrimesBelowTest, SievesThePrimesBelowTheLimit) {
  // The limit itself is excluded: below 2 there is nothing, and below 3 only 2.
  EXPECT_EQ(PrimesBelow(2), std::vector<u64>{});
  EXPECT_EQ(PrimesBelow(3), std::vector<u64>{2});
  EXPECT_EQ(PrimesBelow(30), (std::vector<u64>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29}));
  const std::vector<u64> primes = PrimesBelow(65536);
  EXPECT_EQ(primes.size(), 6542u);
  EXPECT_EQ(primes.back(), 65521u);
}

TEST(TrialDivisionTest, WritesEveryDivisionInOrder) {
  const TrialDivisionResult result = TrialDivision(253, 65536);
  // Each step holds the divisor, the number it was tried on and whether it divided; failed trials
  // are listed too and leave the dividend as it was.
  const std::vector<TrialStep> steps = {
      {2, 253, false}, {3, 253, false}, {5, 253, false}, {7, 253, false}, {11, 253, true}};
  EXPECT_EQ(result.steps, steps);
  EXPECT_EQ(result.primes, std::vector<u64>{11});
  EXPECT_EQ(result.rest, 23u);  // 11² > 23: prime, no further trial
  EXPECT_TRUE(result.complete);

  // A prime that divides twice is tried again on the quotient, and once more.
  const TrialDivisionResult sixty = TrialDivision(60, 65536);
  const std::vector<TrialStep> sixtySteps = {
      {2, 60, true}, {2, 30, true}, {2, 15, false}, {3, 15, true}};
  EXPECT_EQ(sixty.steps, sixtySteps);
  EXPECT_EQ(sixty.primes, (std::vector<u64>{2, 2, 3}));
  // After 3 divides 15 the rest is 5, and 3² > 5 ends the work without a second trial of 3.
  EXPECT_EQ(sixty.rest, 5u);
  EXPECT_TRUE(sixty.complete);
}

// Here steps is only the number of divisions. complete is false when the primes below bound run
// out while the rest could still be composite.
struct TrialCase {
  u64 n, bound;
  std::size_t steps;
  std::vector<u64> primes;
  u64 rest;
  bool complete;
};

// A successful division costs an extra trial of the same prime: 3 · 4294967311 takes 6543 steps,
// the 6542 primes below 65536 plus the second trial of 3. 2⁶³ stops after 62 divisions, as 2² > 2.
TEST(TrialDivisionTest, StopsAtTheSquareRootOrTheBound) {
  // clang-format off
  const TrialCase cases[] = {
      {0, 65536, 0, {}, 0, true},
      {1, 65536, 0, {}, 1, true},
      {2, 65536, 0, {}, 2, true},                             // 2² > 2 at once
      {13, 65536, 2, {}, 13, true},                           // 2, 3; then 5² > 13
      {u64{1} << 63, 65536, 62, std::vector<u64>(62, 2), 2, true},
      {9991, 100, 25, {97}, 103, true},                       // 97 · 103: 97² > 103 after dividing
      {10403, 100, 25, {}, 10403, false},                     // 101 · 103: the primes below 100 run out
      {10403, 102, 26, {101}, 103, true},
      {2147483647ull * 2147483629ull, 65536, 6542, {}, 2147483647ull * 2147483629ull, false},
      {4294967311ull * 3, 65536, 6543, {3}, 4294967311ull, false},  // a prime above 2^32: beyond the bound
  };
  // clang-format on
  for (const auto& c : cases) {
    const TrialDivisionResult result = TrialDivision(c.n, c.bound);
    EXPECT_EQ(result.steps.size(), c.steps) << static_cast<unsigned long long>(c.n);
    EXPECT_EQ(result.primes, c.primes) << static_cast<unsigned long long>(c.n);
    EXPECT_EQ(result.rest, c.rest) << static_cast<unsigned long long>(c.n);
    EXPECT_EQ(result.complete, c.complete) << static_cast<unsigned long long>(c.n);
  }
}

// Every step is a true division, and the primes and the rest multiply back to n.
TEST(TrialDivisionTest, StepsAreTrueAndMultiplyBack) {
  std::mt19937_64 random(12);
  for (int i = 0; i < 300; ++i) {
    const u64 n = random() >> (random() % 64);
    const TrialDivisionResult result = TrialDivision(n, 1000);
    // Starting from the rest makes the identity hold for incomplete results too, and for n = 0,
    // whose rest is 0.
    u128 product = result.rest;
    for (const u64 prime : result.primes) product *= prime;
    ASSERT_EQ(product, n);
    for (const TrialStep& step : result.steps)
      ASSERT_EQ(step.dividend % step.divisor == 0, step.divides);
    // With a bound of 1000 many numbers stay unfinished, and their rest may be composite, so
    // primality is asked only of complete results.
    if (result.complete) {
      ASSERT_TRUE(result.rest <= 1 || IsPrime(result.rest)) << n;
    }
  }
}

}  // namespace
