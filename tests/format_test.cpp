// SPDX-License-Identifier: MIT
// How the explanations write numbers.
#include "explain/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "explain/document.h"

namespace {

using namespace explain;

// Compares the number and text formatters with exact expected strings, from signed and 128-bit
// integers through factor lists and quoted texts to rounded magnitudes and durations. Factored
// writes its exponents in the form Power gives, and Superscripted turns that form into raised
// digits, so the tests pass results through it where they expect readable powers. The extremes
// matter most: the smallest 64-bit integer, whose negation doesn't fit its type, and a product
// that needs 128 bits.
TEST(FormatTest, ExactDecimalsWithATrueMinus) {
  EXPECT_EQ(Signed(0), "0");
  EXPECT_EQ(Signed(-5), "\u22125");
  EXPECT_EQ(Signed(std::numeric_limits<std::int64_t>::min()), "\u22129223372036854775808");
  EXPECT_EQ(Unsigned(18446744073709551615ull), "18446744073709551615");
  EXPECT_EQ(Wide(static_cast<__int128>(4611686014132420609) * 4611686014132420609),
            "21267647892944572736998860269687930881");
  EXPECT_EQ(Operand(-24), "(\u221224)");
  EXPECT_EQ(Operand(10), "10");
}

TEST(FormatTest, CountsFactorsListsAndNames) {
  // Four digits stay ungrouped; the commas start at five.
  EXPECT_EQ(Grouped(9999), "9999");
  EXPECT_EQ(Grouped(65536), "65,536");
  EXPECT_EQ(Grouped(2147483647), "2,147,483,647");
  EXPECT_EQ(Factored({{2, 2}, {5, 1}, {11, 1}}), Power("2", "2") + " · 5 · 11");
  EXPECT_EQ(Superscripted(Factored({{2, 10}, {3, 1}})), "2¹⁰ · 3");
  // No factors at all is the empty product, written 1.
  EXPECT_EQ(Factored({}), "1");
  EXPECT_EQ(Listing({}, "or"), "");
  EXPECT_EQ(Listing({"2"}, "or"), "2");
  EXPECT_EQ(Listing({"2", "5"}, "or"), "2 or 5");
  EXPECT_EQ(Listing({"2", "5", "11"}, "or"), "2, 5 or 11");
  EXPECT_EQ(PadLeft("7", 3), "  7");
  EXPECT_EQ(PadRight("7", 3), "7  ");
  // Padding never cuts: a text wider than the field comes back whole.
  EXPECT_EQ(PadLeft("1234", 3), "1234");
  // The index counts from 0, the shown name from 1.
  EXPECT_EQ(NumberName(true, 0), "Plain Number 1");
  EXPECT_EQ(NumberName(false, 3), "Chiper Number 4");  // the window's own spelling
}

// A quoted text keeps its first characters whole and says its length.
TEST(FormatTest, ShortensLongQuotedTextsSayingTheirLength) {
  const std::string e = "\u00eb";  // two bytes in UTF-8
  const struct {
    std::string text;
    std::string shortened;
  } cases[] = {
      {"", ""},
      {"Zo\u00eb M\u00fcller", "Zo\u00eb M\u00fcller"},
      {std::string(60, 'x'), std::string(60, 'x')},
      {std::string(61, 'x'), std::string(60, 'x') + "\u2026 (61 characters)"},
      {std::string(1000000, 'x'), std::string(60, 'x') + "\u2026 (1,000,000 characters)"},
      // 61 characters of two bytes each: cut after the 60th character, not the 60th byte.
      {[&] {
         std::string t;
         for (int i = 0; i < 61; ++i) t += e;
         return t;
       }(),
       [&] {
         std::string t;
         for (int i = 0; i < 60; ++i) t += e;
         return t + "\u2026 (61 characters)";
       }()},
      // A byte that is not UTF-8 counts as one character.
      {std::string(59, 'x') + "\xff\xfe", std::string(59, 'x') + "\xff\u2026 (61 characters)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Shortened(c.text), c.shortened) << c.text.substr(0, 70);
  // The second argument replaces the limit of 60 characters that the cases above rely on.
  EXPECT_EQ(Shortened("abcdef", 3), "abc\u2026 (6 characters)");
}

// Both texts describe the same value, 10 to the power log10.
struct MagnitudeCase {
  double log10;
  const char* scientific;
  const char* duration;  // of that many seconds
};

// 10^308.5 is beyond the range of a double, so the result has to come from the logarithm itself.
// The last two cases round upwards into another digit: 99.6 becomes 100, and 9.96 · 10⁶ carries
// into the exponent as 1 · 10⁷, while its duration still reads 115 days.
TEST(FormatTest, PowersOfTenAndDurations) {
  // clang-format off
  const MagnitudeCase cases[] = {
      {-9, "0.0", "less than 0.1 µs"},
      {-6.5, "0.0", "0.3 µs"},
      {-3, "0.0", "1.0 ms"},
      {std::log10(21.0), "21", "21 s"},
      {std::log10(90.0), "90", "1.5 minutes"},
      {std::log10(31557600.0 * 2), "6.3 · 10⁷", "2.0 years"},
      {std::log10(253.0) / 2, "16", "16 s"},
      {9.33, "2.1 · 10⁹", "68 years"},
      {308.5, "3.2 · 10³⁰⁸", "1 · 10³⁰¹ years"},
      {1.0 + std::log10(9.96), "100", "1.7 minutes"},
      {6 + std::log10(9.96), "1 · 10⁷", "115 days"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(Superscripted(Scientific(c.log10)), c.scientific) << c.log10;
    EXPECT_EQ(Superscripted(Duration(c.log10)), c.duration) << c.log10;
  }
}

}  // namespace
