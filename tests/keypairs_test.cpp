// SPDX-License-Identifier: MIT
// The key enumerator: its rows are FindKeyPair's rows, from any starting row.
#include "arith/keypairs.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "arith/arith.h"
#include "tests/reference.h"

namespace {

using u128 = unsigned __int128;

TEST(KeyPairsTest, CountIsTheNumberOfExponents) {
  for (std::int64_t p = -30; p <= 60; ++p) {
    for (const std::int64_t q : {-7, 0, 2, 3, 11, 23, 40}) {
      const KeyPairs pairs(p, q);
      const auto expected = static_cast<std::int64_t>(reference::PublicExponents(p, q).size());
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

}  // namespace
