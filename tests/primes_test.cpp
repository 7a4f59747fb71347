// SPDX-License-Identifier: MIT
// Primality, factoring and inverses on unsigned 64-bit values.
#include "arith/primes.h"

#include <gtest/gtest.h>

namespace {

using u64 = std::uint64_t;

// Checks primality, factoring, modular inverses and rho splitting on values up to nearly 2^64. The
// first test compares with fixed results; the two rho tests check what a split must satisfy, since
// either factor may come out. The sweep leans on IsPrime to skip primes, which have no split.
TEST(PrimesTest, FactorsAndPrimality) {
  EXPECT_FALSE(IsPrime(0));
  EXPECT_FALSE(IsPrime(1));
  EXPECT_TRUE(IsPrime(2));
  EXPECT_FALSE(IsPrime(561));         // Carmichael
  EXPECT_FALSE(IsPrime(3215031751));  // strong pseudoprime to 2, 3, 5 and 7
  EXPECT_TRUE(IsPrime(2147483647));
  EXPECT_TRUE(IsPrime(18446744073709551557u));  // the largest 64-bit prime
  EXPECT_EQ(DistinctPrimeFactors(1), std::vector<std::uint64_t>{});
  EXPECT_EQ(DistinctPrimeFactors(220), (std::vector<std::uint64_t>{2, 5, 11}));
  // The square is just under 2^62; its repeated primes must each be listed once.
  EXPECT_EQ(DistinctPrimeFactors(2147483646ull * 2147483646ull),
            (std::vector<std::uint64_t>{2, 3, 7, 11, 31, 151, 331}));
  // Two 32-bit primes: found by rho, not by trial division.
  EXPECT_EQ(DistinctPrimeFactors(4294967291ull * 4294967279ull),
            (std::vector<std::uint64_t>{4294967279ull, 4294967291ull}));
  EXPECT_EQ(DistinctPrimeFactors(9223372036854775783ull),
            std::vector<std::uint64_t>{9223372036854775783ull});
  // 3 * 147 = 441 = 2 * 220 + 1.
  EXPECT_EQ(InverseMod(3, 220), 147u);
  // 4 and 220 share the factor 4, so no inverse exists and 0 says so.
  EXPECT_EQ(InverseMod(4, 220), 0u);
}

TEST(PollardRhoTest, SplitsEveryCompositeBelowTwentyThousand) {
  for (u64 n = 4; n < 20000; ++n) {
    if (IsPrime(n)) continue;
    const RhoResult result = PollardRho(n);
    ASSERT_GT(result.factor, 1u) << n;
    ASSERT_LT(result.factor, n) << n;
    ASSERT_EQ(n % result.factor, 0u) << n;
    // Even n must split without a step, odd composites, squares such as 9 included, with at least
    // one.
    ASSERT_EQ(result.steps == 0, n % 2 == 0) << n;
  }
}

TEST(PollardRhoTest, SplitsTheLargestModuliOfTheWindow) {
  for (const u64 n : {2147483647ull * 2147483629ull, 2147483647ull * 2147483647ull,
                      4294967291ull * 4294967279ull}) {
    const RhoResult result = PollardRho(n);
    EXPECT_TRUE(result.factor == 2147483647 || result.factor == 2147483629 ||
                result.factor == 4294967291ull || result.factor == 4294967279ull)
        << static_cast<unsigned long long>(n) << ": "
        << static_cast<unsigned long long>(result.factor);
    // The list above mixes the primes of three moduli; this ties the factor to its own n.
    EXPECT_EQ(n % result.factor, 0u);
    EXPECT_GT(result.steps, 0u);
  }
}

}  // namespace
