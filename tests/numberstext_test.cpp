// SPDX-License-Identifier: MIT
// The numbers form of a cipher: writing, reading (whole and in pieces), and
// the conversions to and from bytes.
#include "text/numberstext.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/failure.h"

namespace {

using namespace std::string_literals;
using Values = std::vector<std::int64_t>;

// The magnitude of kMin is one more than kMax, so 9223372036854775808 reads only with a minus
// sign; the table tests both sides of each limit.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Both reader tests run over these cases: a null message marks a text that must read, any other a
// text that must fail.
struct ReadCase {
  // A std::string rather than a C string, so that the case ending in a NUL keeps that byte.
  std::string text;
  Values values;        // when it reads
  const char* message;  // when it fails
};

// clang-format off
const ReadCase kReadCases[] = {
    {"", {}, nullptr},
    {" \t\r\n", {}, nullptr},
    {"120 10 173", {120, 10, 173}, nullptr},
    {"\t1\r\n2\n\n 3 ", {1, 2, 3}, nullptr},
    {"-5 +7 007 -0", {-5, 7, 7, 0}, nullptr},
    {"9223372036854775807 -9223372036854775808", {kMax, kMin}, nullptr},
    {"00000000000000000000000000000000000000000042", {42}, nullptr},
    {"1 2 12a", {}, "Number 3, '12a', is not a decimal number"},
    {"9223372036854775808", {}, "Number 1, '9223372036854775808', is not a decimal number"},
    {"-9223372036854775809", {}, "Number 1, '-9223372036854775809', is not a decimal number"},
    {"18446744073709551616", {}, "Number 1, '18446744073709551616', is not a decimal number"},
    {"1 - 2", {}, "Number 2, '-', is not a decimal number"},
    {"1 +", {}, "Number 2, '+', is not a decimal number"},
    {"+-1", {}, "Number 1, '+-1', is not a decimal number"},
    {"1,2", {}, "Number 1, '1,2', is not a decimal number"},
    {"$FF", {}, "Number 1, '$FF', is not a decimal number"},  // no hexadecimal forms here
    {"0x1F", {}, "Number 1, '0x1F', is not a decimal number"},
    {"4.2", {}, "Number 1, '4.2', is not a decimal number"},
    {"1\v2\f3 \t\r\n4", {1, 2, 3, 4}, nullptr},  // any white space separates
    {"1\a2", {}, "Number 1, '1\\x072', is not a decimal number"},  // a control that is no space does not
    {"7 8\0"s, {}, "Number 2, '8\\x00', is not a decimal number"},
    {"\xD9\xA3", {}, "Number 1, '\xD9\xA3', is not a decimal number"},
    {"5 " + std::string(50, '9'), {}, "Number 2, '9999999999999999999999999999999999999999...', is not a decimal number"},
};
// clang-format on

TEST(NumbersReaderTest, TokensBetweenWhiteSpaceAreDecimalNumbers) {
  for (const auto& c : kReadCases) {
    const auto text = testing::PrintToString(c.text);
    if (c.message == nullptr) {
      EXPECT_EQ(ReadNumbers(c.text), c.values) << text;
    } else {
      // The values of a failing case are not looked at, only the message, which must match in
      // full.
      EXPECT_EQ(FailureOf<ENumbersText>([&] { ReadNumbers(c.text); }), c.message) << text;
    }
  }
}

// Cut into pieces anywhere, a text reads as it does whole, with the same positions and messages.
TEST(NumbersReaderTest, PiecesReadAsTheWholeText) {
  for (const auto& c : kReadCases) {
    // Both ends are included, so the first piece may be empty or the whole text.
    for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
      // The middle piece may be empty too. With "1 2 12a", cut 5 and second 5 give "1 2 1", "" and
      // "2a", and the failure must still name number 3 as '12a'.
      for (std::size_t second = cut; second <= c.text.size(); second += 3) {
        // A fresh reader for each split, since an unfinished token and the count carry over from
        // one Read to the next.
        NumbersReader reader;
        Values values;
        const auto read = [&] {
          reader.Read(std::string_view(c.text).substr(0, cut), values);
          reader.Read(std::string_view(c.text).substr(cut, second - cut), values);
          reader.Read(std::string_view(c.text).substr(second), values);
          // A last number with no white space after it, such as the 173 of "120 10 173", reaches
          // values only here.
          reader.Finish(values);
        };
        const auto where = testing::PrintToString(c.text) + " cut at " + std::to_string(cut) +
                           " and " + std::to_string(second);
        if (c.message == nullptr) {
          read();
          EXPECT_EQ(values, c.values) << where;
        } else {
          // The failure may come from any of the three Reads or from Finish, depending on where
          // the cuts fall.
          EXPECT_EQ(FailureOf<ENumbersText>(read), c.message) << where;
        }
      }
    }
  }
}

// A token far longer than a piece is named by its beginning; the count goes
// on over pieces and starts again after Finish.
TEST(NumbersReaderTest, PositionsCountOverPiecesAndLongTokensAreCut) {
  NumbersReader reader;
  Values values;
  reader.Read("1 2 3", values);
  reader.Read("4 5 ", values);  // "34" is one number
  EXPECT_EQ(values, (Values{1, 2, 34, 5}));
  EXPECT_EQ(reader.Count(), 4);
  // One token of 10008 zeros and a 6 builds up from here; its value is 6, so leading zeros must
  // not count as overflow.
  reader.Read("00000", values);
  for (int i = 0; i < 1000; ++i) reader.Read("0000000000", values);
  reader.Read("0006 7", values);
  // The 7 is still pending, because nothing has ended it yet.
  EXPECT_EQ(values, (Values{1, 2, 34, 5, 6}));
  reader.Finish(values);
  EXPECT_EQ(values, (Values{1, 2, 34, 5, 6, 7}));
  EXPECT_EQ(reader.Count(), 0);

  // Only the vector is cleared; the reader is used again, and its count restarted at Finish, so 8
  // is number 1 and the long token number 2.
  values.clear();
  reader.Read("8 ", values);
  // These 1000 digits pass 64 bits early on, yet no Read may throw here: the token is judged when
  // the blank after "x" ends it, and the message quotes its first 40 characters.
  for (int i = 0; i < 100; ++i) reader.Read("1234567890", values);
  EXPECT_EQ(FailureOf<ENumbersText>([&] { reader.Read("x 1", values); }),
            "Number 2, '1234567890123456789012345678901234567890...', is not a decimal number");
}

TEST(NumbersTextTest, WritesSingleBlanksAndReadsBack) {
  // clang-format off
  const std::pair<Values, std::string> cases[] = {
      {{}, ""},
      {{0}, "0"},
      {{120, 10, 173}, "120 10 173"},
      {{kMin, -1, kMax}, "-9223372036854775808 -1 9223372036854775807"},
  };
  // clang-format on
  for (const auto& [values, text] : cases) {
    EXPECT_EQ(NumbersText(values), text);
    // The empty list is written as an empty text, which reads back as no numbers.
    EXPECT_EQ(ReadNumbers(text), values) << text;
  }
}

TEST(NumbersTextTest, BytesFormHoldsNumbersFrom0To255Only) {
  // The byte FF must give 255, not -1, even where char is signed.
  EXPECT_EQ(BytesAsNumbersText("A\0\xFF\r"s), "65 0 255 13");
  EXPECT_EQ(BytesAsNumbersText(""), "");
  EXPECT_TRUE(AllBytes(Values{0, 255, 13}));
  EXPECT_TRUE(AllBytes(Values{}));
  // 256 and 2^32 have a low byte of 0, and 2^32 + 5 one of 5, so a check made after narrowing
  // would wrongly accept them.
  for (const std::int64_t outside : {std::int64_t{256}, std::int64_t{-1}, kMin, kMax,
                                     std::int64_t{1} << 32, (std::int64_t{1} << 32) + 5}) {
    EXPECT_FALSE(AllBytes(Values{1, outside, 2})) << outside;
  }
  EXPECT_EQ(ValuesAsBytes(ReadNumbers("65 0 255 13")), "A\0\xFF\r"s);
  // The position counts from 1, so 300, at index 2, is number 3.
  EXPECT_EQ(FailureOf<ENumbersText>([] {
              ValuesAsBytes(Values{65, 66, 300});
            }),
            "Number 3, 300, is not a byte (0 to 255)");
  EXPECT_EQ(FailureOf<ENumbersText>([] { ValuesAsBytes(Values{-1}); }),
            "Number 1, -1, is not a byte (0 to 255)");
}

}  // namespace
