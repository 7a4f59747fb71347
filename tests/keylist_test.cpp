// SPDX-License-Identifier: MIT
// The key list as CSV: its decimal numbers and its rows, whole and in parts.
#include "cli/keylist.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <random>
#include <string>

#include "arith/keypairs.h"
#include "tests/reference.h"

namespace {

// Checks the CSV writer against independent results: std::to_chars and std::to_string for single
// numbers, and the reference or a walking KeyCursor for whole lists. Csv joins the pieces that
// WriteKeyList hands to its callback, so one string comparison covers the header, the row order
// and the seams between pieces. Rows are numbered from 1 for WriteKeyList and from 0 for
// KeyCursor.
std::string Decimal(std::uint64_t value) {
  char buffer[kDecimalRoom];
  return std::string(buffer, WriteDecimal(buffer, value));
}

TEST(WriteDecimalTest, EqualsToCharsAtEveryLength) {
  std::mt19937_64 random(2);
  // 10¹⁹ is the last power of ten that fits in 64 bits; the next product wraps to a smaller value,
  // so power > last ends the loop.
  for (std::uint64_t power = 1, last = 0; power > last; last = power, power *= 10) {
    for (const std::uint64_t value :
         {power - 1, power, power + 1, power * 9 / 10 + random() % power}) {
      char expected[24];
      const auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
      ASSERT_EQ(Decimal(value), std::string(expected, end)) << value;
    }
  }
  EXPECT_EQ(Decimal(0), "0");
  EXPECT_EQ(Decimal(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  for (int i = 0; i < 100000; ++i) {
    // The random shift spreads the values over all bit lengths; unshifted ones would nearly all
    // have 19 or 20 digits.
    const std::uint64_t value = random() >> (random() % 64);
    ASSERT_EQ(Decimal(value), std::to_string(value));
  }
}

// The list as the reference computes it, as CSV.
std::string ReferenceCsv(std::int64_t p, std::int64_t q, std::size_t first, std::size_t count) {
  std::string csv = "e,d\n";
  const auto rows = reference::KeyList(p, q);
  // Comparing the distance from the first row with count avoids a sum that would overflow when
  // count is SIZE_MAX. first must be at least 1, or first - 1 wraps.
  for (std::size_t i = first - 1; i < rows.size() && i - (first - 1) < count; ++i) {
    csv += std::to_string(rows[i].e) + "," + std::to_string(rows[i].d) + "\n";
  }
  return csv;
}

std::string Csv(std::int64_t p, std::int64_t q, std::int64_t first, std::int64_t count) {
  std::string csv;
  WriteKeyList(p, q, first, count, [&csv](std::string_view piece) { csv += piece; });
  return csv;
}

TEST(WriteKeyListTest, HeaderThenTheRowsAsked) {
  // clang-format off
  const struct {
    // 23 and 11 have 79 rows, so the cases start on the last row, just past it and far past it.
    std::int64_t p, q, first, count;
  } cases[] = {
      {23, 11, 1, -1}, {23, 11, 1, 3}, {23, 11, 79, -1}, {23, 11, 79, 5}, {23, 11, 80, -1},
      {23, 11, 5, 0}, {61, 53, 700, 100}, {2, 3, -1, -1}, {1, 1, 1, -1}, {-7, 11, 1, -1},
      {23, 11, 9223372036854775807, 9223372036854775807}, {23, 11, 3, 9223372036854775807},
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto first = static_cast<std::size_t>(std::max<std::int64_t>(c.first, 1));
    const auto count = c.count < 0 ? SIZE_MAX : static_cast<std::size_t>(c.count);
    ASSERT_EQ(Csv(c.p, c.q, c.first, c.count), ReferenceCsv(c.p, c.q, first, count))
        << c.p << " " << c.q << " from " << c.first << ", " << c.count;
  }
  EXPECT_EQ(Csv(23, 11, 1, 2), "e,d\n3,147\n7,63\n");
}

// Lists long enough to be computed in parts on other threads come out whole
// and in order, up to the last row.
TEST(WriteKeyListTest, PartsJoinInOrder) {
  const KeyPairs pairs(46349, 46349);
  for (const std::int64_t first : {std::int64_t{1}, pairs.Count() - 300000}) {
    const std::string csv = Csv(46349, 46349, first, 300001);
    std::string expected = "e,d\n";
    // Rows first - 1 to first + 299999, counted from 0, are 300001 rows; the second start makes
    // the last one the list's end.
    for (KeyCursor cursor(pairs, first - 1); !cursor.AtEnd() && cursor.Row() < first + 300000;
         cursor.Next()) {
      expected += std::to_string(cursor.Pair().e) + "," + std::to_string(cursor.Pair().d) + "\n";
    }
    ASSERT_TRUE(csv == expected) << "from " << first;
  }
}

}  // namespace
