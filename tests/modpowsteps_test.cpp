// SPDX-License-Identifier: MIT
// The square-and-multiply explanation of ModPow.
#include "explain/modpowsteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "arith/arith.h"

namespace {

TEST(ModPowStepsTest, ExplainsTheFirstKeyOnAPlainNumber) {
  EXPECT_EQ(ModPowSteps(6882, 3, 253),
            "6882^3 mod 253 = 79, square and multiply from the lowest bit:\n"
            "bit 1: start with result = 6882\n"
            "b = b\u00b2 mod 253 = 71, bit 1: result = b \u00b7 result mod 253 = 79");
  EXPECT_EQ(ModPowSteps(5, 0, 0), "5^0 mod 0 = 1\nexponent 0: the result is 1");
  EXPECT_THROW(ModPowSteps(5, 2, 0), EDivByZero);
}

// The heading names ModPow's own result, with one line per bit of the exponent.
TEST(ModPowStepsTest, OneLinePerBitAndModPowsResult) {
  std::mt19937_64 random(4);
  for (int i = 0; i < 500; ++i) {
    const auto base = static_cast<std::int64_t>(random() % 4000000000) - 2000000000;
    const auto exponent = static_cast<std::int64_t>(random() % 4000000000) - 2000000000;
    const auto modulus = static_cast<std::int64_t>(random() % 4000000000) - 2000000000;
    if (modulus == 0 || exponent == 0) continue;
    const std::string steps = ModPowSteps(base, exponent, modulus);
    const std::string heading = std::to_string(base) + "^" + std::to_string(exponent) + " mod " +
                                std::to_string(modulus) + " = " +
                                std::to_string(ModPow(base, exponent, modulus)) + ",";
    ASSERT_EQ(steps.rfind(heading, 0), 0u) << steps;
    int bits = 0;
    for (std::uint64_t x = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent)
                                        : static_cast<std::uint64_t>(exponent);
         x != 0; x >>= 1)
      ++bits;
    ASSERT_EQ(std::count(steps.begin(), steps.end(), '\n'), bits);
  }
}

}  // namespace
