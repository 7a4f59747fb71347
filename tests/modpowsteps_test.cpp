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

TEST(ModPowStepsTest, ExplainsTheFirstKeyOnAPlainNumber) {
  EXPECT_EQ(ModPowSteps(TracedModPow(6882, 3, 253)),
            "6882³ mod 253 = 79, square and multiply from the lowest bit:\n"
            "bit 1: start with result = 6882\n"
            "b = b² mod 253 = 71, bit 1: result = b · result mod 253 = 79");
  EXPECT_EQ(ModPowSteps(TracedModPow(5, 0, 0)), "5⁰ mod 0 = 1\nexponent 0: the result is 1");
  // A negative base and exponent: remainders −1 and 0 never multiply the square in.
  EXPECT_EQ(ModPowSteps(TracedModPow(-5, -2, 7)),
            "(−5)⁻² mod 7 = 1, square and multiply from the lowest bit:\n"
            "bit 0: start with result = 1\n"
            "b = b² mod 7 = 4, bit −1: result stays");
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
    const std::string heading = " mod " + explain::Signed(modulus) + " = " +
                                explain::Signed(ModPow(base, exponent, modulus)) + ",";
    ASSERT_NE(steps.find(heading), std::string::npos) << steps;
    ASSERT_LT(steps.find(heading), steps.find('\n')) << steps;
    ASSERT_EQ(std::count(steps.begin(), steps.end(), '\n'), std::bit_width(Magnitude(exponent)));
  }
}

}  // namespace
