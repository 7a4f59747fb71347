// SPDX-License-Identifier: MIT
// The square-and-multiply steps of a power, as the tooltip of a number shows them.
#include "explain/modpowsteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "arith/arith.h"
#include "explain/format.h"

namespace {

using explain::ModPowSteps;

// Checks the text ModPowSteps makes from the trace of TracedModPow, first against worked examples
// and then by reading random traces back. The text is a heading with the result, then one line for
// each bit of the exponent from the lowest up. The random tests compare the heading with ModPow
// and recompute each stated square and product in 128 bits, so they depend on the exact separators
// between the numbers.
TEST(ModPowStepsTest, ExplainsTheFirstKeyOnAPlainNumber) {
  // The base enters unreduced. 6882 is 51 modulo 253, so its square leaves 2601 − 10 · 253 = 71,
  // and 71 · 51 = 3621 = 14 · 253 + 79.
  EXPECT_EQ(ModPowSteps(TracedModPow(6882, 3, 253)),
            "6882³ mod 253 = 79, square and multiply from the lowest bit:\n"
            "bit 1: start with result = 6882\n"
            "b = 6882² mod 253 = 71, bit 1: result = 71 · 6882 mod 253 = 79");
  // With exponent 0 nothing is divided, so even modulus 0 has a result.
  EXPECT_EQ(ModPowSteps(TracedModPow(5, 0, 0)), "5⁰ mod 0 = 1\nexponent 0: the result is 1");
  // A negative base and exponent: remainders −1 and 0 never multiply the square in.
  EXPECT_EQ(ModPowSteps(TracedModPow(-5, -2, 7)),
            "(−5)⁻² mod 7 = 1, square and multiply from the lowest bit:\n"
            "bit 0: start with result = 1\n"
            "b = (−5)² mod 7 = 4, bit −1: result stays");
}

// The heading names the trace's own value, with one line per bit of the exponent.
TEST(ModPowStepsTest, OneLinePerBitAndTheTracesValue) {
  std::mt19937_64 random(4);
  for (int i = 0; i < 500; ++i) {
    const auto base = static_cast<std::int64_t>(random() % 4000000000) - 2000000000;
    const auto exponent = static_cast<std::int64_t>(random() % 4000000000) - 2000000000;
    const auto modulus = static_cast<std::int64_t>(random() % 4000000000) - 2000000000;
    if (modulus == 0 || exponent == 0) continue;
    const std::string steps = ModPowSteps(TracedModPow(base, exponent, modulus));
    // The closing comma keeps a result of 79 from matching the start of 791.
    const std::string heading = " mod " + explain::Signed(modulus) + " = " +
                                explain::Signed(ModPow(base, exponent, modulus)) + ",";
    ASSERT_NE(steps.find(heading), std::string::npos) << steps;
    ASSERT_LT(steps.find(heading), steps.find('\n')) << steps;
    // No newline follows the last line, so the newlines equal the bit lines: two for exponent 3 or
    // −2.
    ASSERT_EQ(std::count(steps.begin(), steps.end(), '\n'), std::bit_width(Magnitude(exponent)));
  }
}

// Every square and partial product the steps state holds (remainders with
// the sign of the number divided, as the program takes them), by 128-bit arithmetic.
TEST(ModPowStepsTest, EveryStatedProductHolds) {
  std::mt19937_64 random(5);
  // Reads a number at the given position and moves past it, with any parentheses around it. The
  // minus sign is U+2212, three bytes in UTF-8.
  const auto number = [](const std::string& text, std::size_t& at) {
    while (at < text.size() && text[at] == '(') ++at;
    bool negative = text.compare(at, 3, "\u2212") == 0;
    if (negative) at += 3;
    __int128 value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
      value = value * 10 + (text[at++] - '0');
    while (at < text.size() && text[at] == ')') ++at;
    return negative ? -value : value;
  };
  int checked = 0;
  for (int i = 0; i < 300; ++i) {
    const auto pick = [&] {
      return static_cast<std::int64_t>(random() >> (random() % 64)) * (random() % 3 ? 1 : -1);
    };
    const std::int64_t base = pick(), exponent = pick(), modulus = pick();
    if (modulus == 0 || exponent == 0) continue;
    const std::string steps = ModPowSteps(TracedModPow(base, exponent, modulus));
    for (std::size_t at = steps.find("b = "); at != std::string::npos;
         at = steps.find("b = ", at + 1)) {
      std::size_t p = at + 4;
      const __int128 b = number(steps, p);  // then "² mod "
      p += std::string("\u00b2 mod ").size();
      const __int128 m = number(steps, p);
      p += 3;  // " = "
      const __int128 square = number(steps, p);
      // Each factor is at most 2⁶³ in size, so the product fits in 128 bits; the remainders are
      // narrowed because gtest cannot print __int128.
      EXPECT_EQ(static_cast<std::int64_t>(b * b % m), static_cast<std::int64_t>(square)) << steps;
      ++checked;
      const std::size_t product = steps.find("result = ", p);
      // A match after the line's end belongs to a later bit; this bit left the result as it was.
      if (product == std::string::npos || product > steps.find('\n', p)) continue;
      p = product + 9;
      const __int128 x = number(steps, p);
      p += std::string(" \u00b7 ").size();
      const __int128 y = number(steps, p);
      p += 5;  // " mod "
      if (number(steps, p) != m) ADD_FAILURE() << steps;
      p += 3;
      EXPECT_EQ(static_cast<std::int64_t>(x * y % m), static_cast<std::int64_t>(number(steps, p)))
          << steps;
      ++checked;
    }
  }
  // Fails if the searches stop matching the text, when the loop would otherwise pass without
  // checking anything.
  EXPECT_GT(checked, 5000);
}

}  // namespace
