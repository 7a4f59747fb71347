// The key enumerator: its rows are FindKeyPair's rows, from any starting row.
#include "arith/keypairs.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "arith/arith.h"
#include "arith/primes.h"

namespace {

using u128 = unsigned __int128;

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
  EXPECT_EQ(DistinctPrimeFactors(2147483646ull * 2147483646ull),
            (std::vector<std::uint64_t>{2, 3, 7, 11, 31, 151, 331}));
  // Two 32-bit primes: found by rho, not by trial division.
  EXPECT_EQ(DistinctPrimeFactors(4294967291ull * 4294967279ull),
            (std::vector<std::uint64_t>{4294967279ull, 4294967291ull}));
  EXPECT_EQ(DistinctPrimeFactors(9223372036854775783ull),
            std::vector<std::uint64_t>{9223372036854775783ull});
  EXPECT_EQ(InverseMod(3, 220), 147u);
  EXPECT_EQ(InverseMod(4, 220), 0u);
}

TEST(KeyPairsTest, CountIsTheNumberOfExponents) {
  for (std::int64_t p = -30; p <= 60; ++p) {
    for (const std::int64_t q : {-7, 0, 2, 3, 11, 23, 40}) {
      const KeyPairs pairs(p, q);
      const std::int64_t phi = (p - 1) * (q - 1);
      std::int64_t expected = 0;
      for (std::int64_t h = 2; h < phi; ++h) expected += std::gcd(h, phi) == 1;
      ASSERT_EQ(pairs.Count(), expected) << p << ", " << q;
    }
  }
}

// Rows by walking from row 0 equal FindKeyPair's row k, for many small inputs.
TEST(KeyPairsTest, WalkingFromTheStartGivesFindKeyPairRows) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 300; ++i) {
    const std::int64_t p = static_cast<std::int64_t>(random() % 3000) - 100;
    const std::int64_t q = static_cast<std::int64_t>(random() % 300) - 10;
    const KeyPairs pairs(p, q);
    std::int64_t k = 1;
    for (KeyCursor cursor(pairs); !cursor.AtEnd(); cursor.Next(), ++k) {
      if (random() % 16 != 0 && k > 3) continue;  // a sample of rows keeps it quick
      std::int64_t n = 0, e = 0, d = 0;
      FindKeyPair(n, e, d, p, q, k);
      ASSERT_EQ(cursor.Pair(), (KeyPair{e, d})) << p << ", " << q << ", row " << k;
    }
    ASSERT_EQ(k - 1, pairs.Count());
  }
}

// For the largest p and q of the window, rows reached by seeking equal rows
// reached by walking, and each row is a true key pair with no exponent skipped.
TEST(KeyPairsTest, SeekingAndWalkingAgreeForLargeInputs) {
  std::mt19937_64 random(5);
  for (int i = 0; i < 60; ++i) {
    const std::int64_t p = 2 + static_cast<std::int64_t>(random() % 2147483646);
    const std::int64_t q = 2 + static_cast<std::int64_t>(random() % 2147483646);
    const KeyPairs pairs(p, q);
    const std::int64_t phi = pairs.Phi();
    if (pairs.Count() == 0) continue;
    const std::int64_t start =
        static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(pairs.Count()));
    KeyCursor cursor(pairs, start);
    std::int64_t previous = start == 0 ? 1 : pairs.PublicAt(start - 1);
    for (int step = 0; step < 40 && !cursor.AtEnd(); ++step, cursor.Next()) {
      const KeyPair pair = cursor.Pair();
      ASSERT_EQ(pairs.At(cursor.Row()), pair);
      for (std::int64_t h = previous + 1; h < pair.e; ++h) ASSERT_NE(std::gcd(h, phi), 1);
      ASSERT_EQ(std::gcd(pair.e, phi), 1);
      ASSERT_GE(pair.d, 2);
      ASSERT_LT(pair.d, phi);
      ASSERT_EQ(static_cast<u128>(pair.e) * static_cast<u128>(pair.d) % static_cast<u128>(phi), 1u);
      std::int64_t n = 0, e = 0, d = 0;
      FindKeyPair(n, e, d, p, q, cursor.Row() + 1);
      ASSERT_EQ((KeyPair{e, d}), pair);
      previous = pair.e;
    }
  }
}

TEST(KeyPairsTest, LastRowIsPhiMinusOne) {
  const KeyPairs pairs(2147483647, 2147483647);
  const std::int64_t last = pairs.Count() - 1;
  EXPECT_EQ(pairs.PublicAt(last), pairs.Phi() - 1);
  EXPECT_EQ(pairs.PrivateOf(pairs.Phi() - 1), pairs.Phi() - 1);
  EXPECT_EQ(pairs.NextPublic(pairs.Phi() - 1), 0);
  KeyCursor cursor(pairs, last);
  cursor.Next();
  EXPECT_TRUE(cursor.AtEnd());
}

TEST(KeyRowCacheTest, AnyOrderOfReadsGivesTheRows) {
  KeyRowCache cache(KeyPairs(1009, 1013));
  const KeyPairs& pairs = cache.Pairs();
  ASSERT_EQ(pairs.Count(), 253439);
  std::mt19937_64 random(9);
  for (int i = 0; i < 2000; ++i) {
    // Mostly near the last read, now and then far away, as a scrolling view reads.
    static std::int64_t row = 0;
    row = random() % 8 == 0 ? static_cast<std::int64_t>(random() % 253439)
                            : std::clamp<std::int64_t>(
                                  row + static_cast<std::int64_t>(random() % 61) - 30, 0, 253438);
    ASSERT_EQ(cache.Row(row), pairs.At(row)) << row;
  }
}

}  // namespace
