// SPDX-License-Identifier: MIT
// The conversion of a control's text to a field integer, and back to decimal text.
#include "text/numbertext.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();

struct Case {
  const char* text;
  std::optional<std::int64_t> wide;    // FieldInteger, none: refused
  std::optional<std::int32_t> narrow;  // FieldInteger32, none: refused
};

// clang-format off
const Case kCases[] = {
    {"  42", 42, 42},
    {"+12", 12, 12},
    {"007", 7, 7},
    {"$FF", 255, 255},
    {"x10", 16, 16},
    {"0X1f", 31, 31},
    {"-7", -7, -7},
    {"0", 0, 0},
    {"-0", 0, 0},
    {"2147483647", 2147483647, 2147483647},
    {"-2147483648", -2147483648LL, kMin32},
    {"000000000002147483647", 2147483647, 2147483647},
    // The hexadecimal forms read a 32-bit pattern in both.
    {"$FFFFFFFF", -1, -1},
    {"$80000000", -2147483648LL, kMin32},
    {"$000000000001", 1, 1},
    {"0x7fffffff", 2147483647, 2147483647},
    {"XaBc", 0xabc, 0xabc},
    {"$0", 0, 0},
    {"0x0", 0, 0},
    {"$100000000", std::nullopt, std::nullopt},
    // Decimal numbers past 32 bits: what the window writes for large p and q.
    {"2147483648", 2147483648LL, std::nullopt},
    {"-2147483649", -2147483649LL, std::nullopt},
    {"2148229801", 2148229801LL, std::nullopt},
    {"4611686014132420609", 4611686014132420609LL, std::nullopt},
    {"9223372036854775807", kMax64, std::nullopt},
    {"-9223372036854775808", kMin64, std::nullopt},
    {"+0009223372036854775807", kMax64, std::nullopt},
    {"9223372036854775808", std::nullopt, std::nullopt},
    {"-9223372036854775809", std::nullopt, std::nullopt},
    {"99999999999999999999", std::nullopt, std::nullopt},
    {"18446744073709551616", std::nullopt, std::nullopt},  // 2^64 must not wrap to 0
    // Everything else fails in both.
    {"12 ", std::nullopt, std::nullopt},
    {"\t1", std::nullopt, std::nullopt},
    {"4.2", std::nullopt, std::nullopt},
    {"1e3", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {"-$10", std::nullopt, std::nullopt},
    {"$", std::nullopt, std::nullopt},
    {"0x", std::nullopt, std::nullopt},
    {"x", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"   ", std::nullopt, std::nullopt},
    {"+-1", std::nullopt, std::nullopt},
    {"1 2", std::nullopt, std::nullopt},
    {"0x-1", std::nullopt, std::nullopt},
    {"$G", std::nullopt, std::nullopt},
    {"00x10", std::nullopt, std::nullopt},
    {"\xd9\xa3", std::nullopt, std::nullopt},
    {"\xef\xbc\x91", std::nullopt, std::nullopt},  // a full-width digit one
};
// clang-format on

// Runs a conversion; a refusal must name the whole text in its message.
template <typename Convert>
auto Read(Convert convert, const char* text) -> std::optional<decltype(convert(text))> {
  try {
    return convert(text);
  } catch (const EConvertError& failure) {
    EXPECT_EQ(failure.what(), "'" + std::string(text) + "' is not a valid integer value");
    return std::nullopt;
  }
}

TEST(FieldIntegerTest, ReadsDecimalsInSixtyFourBitsAndHexadecimalsAsPatterns) {
  for (const Case& c : kCases) EXPECT_EQ(Read(FieldInteger, c.text), c.wide) << c.text;
}

TEST(FieldIntegerTest, ThirtyTwoBitRuleForPAndQ) {
  for (const Case& c : kCases) EXPECT_EQ(Read(FieldInteger32, c.text), c.narrow) << c.text;
}

TEST(DecimalTextTest, WritesSignedSixtyFourBitValues) {
  EXPECT_EQ(DecimalText(0), "0");
  EXPECT_EQ(DecimalText(253), "253");
  EXPECT_EQ(DecimalText(-6), "-6");
  EXPECT_EQ(DecimalText(kMin64), "-9223372036854775808");
  EXPECT_EQ(DecimalText(kMax64), "9223372036854775807");
  // Every value written reads back.
  for (const std::int64_t value : {kMin64, kMax64, std::int64_t{-1}, std::int64_t{2148229801}})
    EXPECT_EQ(FieldInteger(DecimalText(value)), value);
}

TEST(DecimalTextTest, WritesUnsignedHundredTwentyEightBitValues) {
  EXPECT_EQ(UnsignedDecimalText(0), "0");
  EXPECT_EQ(UnsignedDecimalText(std::uint64_t{18446744073709551615u}), "18446744073709551615");
  // 2^128 − 1, from Python: str(2**128 - 1).
  EXPECT_EQ(UnsignedDecimalText(~static_cast<unsigned __int128>(0)),
            "340282366920938463463374607431768211455");
}

}  // namespace
