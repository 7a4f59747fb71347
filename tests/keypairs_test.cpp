// SPDX-License-Identifier: MIT
// The key enumerator: its rows are FindKeyPair's rows, from any starting row.
#include "arith/keypairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "arith/arith.h"
#include "tests/reference.h"

namespace {

using u128 = unsigned __int128;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(KeyPairsTest, CountIsTheNumberOfExponents) {
  for (std::int64_t p = -30; p <= 60; ++p) {
    for (const std::int64_t q : {-7, 0, 2, 3, 11, 23, 40}) {
      const KeyPairs pairs(p, q);
      const auto expected = static_cast<std::int64_t>(reference::PublicExponents(p, q).size());
      ASSERT_EQ(pairs.Count(), expected) << p << ", " << q;
    }
  }
}

// The row of any value is the count of exponents below it: every h from 0 to
// phi + 1 against a scan of the exponents, for small p and q; and at the
// largest p = q, the rows of the last exponents.
TEST(KeyPairsTest, RowFromCountsTheExponentsBelow) {
  for (const auto& [p, q] :
       {std::pair{23, 11}, {3, 5}, {3, 3}, {4, 9}, {2, 3}, {61, 53}, {-3, 5}}) {
    const KeyPairs pairs(p, q);
    const std::vector<std::int64_t> exponents = reference::PublicExponents(p, q);
    for (std::int64_t h = -2; h <= std::max<std::int64_t>(pairs.Phi(), 0) + 1; ++h) {
      const auto below =
          std::lower_bound(exponents.begin(), exponents.end(), h) - exponents.begin();
      ASSERT_EQ(pairs.RowFrom(h), below) << p << ", " << q << ", h = " << h;
    }
  }
  const KeyPairs largest(46349, 46349);
  EXPECT_EQ(largest.RowFrom(largest.Phi() - 1), largest.Count() - 1);
  EXPECT_EQ(largest.RowFrom(largest.Phi() - 2), largest.Count() - 1);  // phi - 2 is even
  EXPECT_EQ(largest.RowFrom(largest.Phi()), largest.Count());
  EXPECT_EQ(largest.PublicAt(largest.RowFrom(1000001)), largest.NextPublic(1000000));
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

// The rows of a stream, taken in batches of the given size.
std::vector<KeyPair> Drain(KeyStream stream, std::size_t batch, std::size_t most = SIZE_MAX) {
  std::vector<KeyPair> rows;
  std::vector<KeyPair> taken(batch);
  while (rows.size() < most) {
    const std::size_t count = stream.Take(taken);
    if (count == 0) break;
    EXPECT_LE(count, batch);
    rows.insert(rows.end(), taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(count));
  }
  EXPECT_TRUE(rows.size() == most || stream.AtEnd());
  return rows;
}

// The stream lists the reference's rows for every small p and q (odd and even
// phi, phi < 3, negative and wrapped inputs), from any row and in any batch size.
TEST(KeyStreamTest, RowsAreTheReferenceRows) {
  for (std::int64_t p = -12; p <= 70; ++p) {
    for (const std::int64_t q : {-5, 0, 1, 2, 3, 4, 11, 23, 38}) {
      const std::vector<KeyPair> expected = reference::KeyList(p, q);
      const KeyPairs pairs(p, q);
      for (const std::size_t batch : {1, 2, 7, 4096}) {
        ASSERT_EQ(Drain(KeyStream(pairs), batch), expected) << p << ", " << q << " by " << batch;
      }
      for (std::size_t row = 0; row <= expected.size() + 1; row += 1 + row / 3) {
        const std::vector<KeyPair> rest(expected.begin() + std::min(row, expected.size()),
                                        expected.end());
        ASSERT_EQ(Drain(KeyStream(pairs, static_cast<std::int64_t>(row)), 5), rest)
            << p << ", " << q << " from row " << row;
      }
    }
  }
}

// By exponent range: exactly the rows whose e lies in low .. high, for any bounds.
TEST(KeyStreamTest, RangeOfExponentsGivesTheRowsInIt) {
  for (const auto& [p, q] : {std::pair{61, 53}, {2, 97}, {3, 5}, {101, 3}}) {
    const std::vector<KeyPair> all = reference::KeyList(p, q);
    const KeyPairs pairs(p, q);
    const std::int64_t phi = pairs.Phi();
    for (std::int64_t low = -2; low <= phi + 1; low += 1 + low / 7 + (low < 0 ? 0 : low % 3)) {
      for (const std::int64_t high :
           {low - 1, low, low + 1, low + 9, phi - 2, phi - 1, phi, kMax}) {
        std::vector<KeyPair> expected;
        for (const KeyPair& row : all) {
          if (row.e >= low && row.e <= high) expected.push_back(row);
        }
        ASSERT_EQ(Drain(KeyStream(pairs, low, high), 3), expected)
            << p << ", " << q << ": " << low << " .. " << high;
      }
    }
  }
}

// For phi above 2^32 (exact 128-bit products) and below (64-bit ones), runs
// of rows anywhere in large lists equal KeyCursor's, the last row included.
TEST(KeyStreamTest, LargeListsAgreeWithTheCursor) {
  std::mt19937_64 random(11);
  const std::int64_t inputs[][2] = {{46349, 46349},           {65537, 65539},
                                    {65521, 65537},           {2147483647, 2147483629},
                                    {2147483647, 2147483647}, {-2147483648LL, -2147483648LL},
                                    {3, 2147483647}};
  for (const auto& [p, q] : inputs) {
    const KeyPairs pairs(p, q);
    std::vector<std::int64_t> starts = {0, pairs.Count() - 5000, pairs.Count() - 1};
    for (int i = 0; i < 4; ++i) {
      starts.push_back(
          static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(pairs.Count())));
    }
    for (const std::int64_t start : starts) {
      const std::vector<KeyPair> rows = Drain(KeyStream(pairs, start), 1000, 5000);
      KeyCursor cursor(pairs, start);
      for (const KeyPair& row : rows) {
        ASSERT_EQ(row, cursor.Pair()) << p << ", " << q << " row " << cursor.Row();
        cursor.Next();
      }
      ASSERT_EQ(static_cast<std::int64_t>(rows.size()),
                std::min<std::int64_t>(5000, pairs.Count() - start));
    }
  }
}

}  // namespace
