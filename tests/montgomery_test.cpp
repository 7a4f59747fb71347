// SPDX-License-Identifier: MIT
// Modular powers by Montgomery multiplication against Python's pow and
// against ModPow, whose results FixedModPow must give for every operand.
#include "arith/montgomery.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "arith/arith.h"

namespace {

using u64 = std::uint64_t;

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct PowCase {
  u64 base, exponent, modulus, power;
};

TEST(MontgomeryTest, PowersAgreeWithPython) {
  // clang-format off
  const PowCase cases[] = {
      {5, 3, 7, 6},
      {0, 0, 3, 1},
      {0, 5, 3, 0},
      {2, 1, 3, 2},
      {123456789, 65537, 4611686014132420609, 2578168740122431352},
      {4611686014132420608, (u64{1} << 62) + 1, 4611686014132420609, 4611686014132420608},
      {3, 4611686014132420607, 4611686014132420609, 795073147769716660},
      {2, 1000000000000000000, 9223372036854775807, 2},
      {1234567, 9223372036854775807, 9223372036854775783, 7239496600232236511},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(Montgomery(c.modulus).Pow(c.base, c.exponent), c.power)
        << c.base << "^" << c.exponent << " mod " << c.modulus;
  }
}

// Every value, exponent and modulus: the fast path where it applies, ModPow elsewhere.
TEST(MontgomeryTest, FixedModPowIsModPow) {
  std::mt19937_64 random(3);
  const std::int64_t moduli[] = {3233,
                                 3713,
                                 -3233,
                                 253,
                                 256,
                                 2,
                                 1,
                                 -1,
                                 3,
                                 kMax,
                                 kMin,
                                 kMax - 24,
                                 4611686014132420609,
                                 -4611686014132420609};
  const std::int64_t exponents[] = {0, 1, 2, 3, 17, -3, 65537, kMax, kMin, 2753};
  for (const std::int64_t modulus : moduli) {
    for (const std::int64_t exponent : exponents) {
      const FixedModPow power(exponent, modulus);
      const u64 m = Magnitude(modulus);
      for (int i = 0; i < 200; ++i) {
        // Values below |n| mostly, and some anywhere (negative, at or above |n|).
        const auto value = static_cast<std::int64_t>(i < 150 ? random() % m : random());
        ASSERT_EQ(power.Of(value), ModPow(value, exponent, modulus))
            << value << "^" << exponent << " mod " << modulus;
      }
      ASSERT_EQ(power.Of(0), ModPow(0, exponent, modulus));
      ASSERT_EQ(power.Of(static_cast<std::int64_t>(m - 1)),
                ModPow(static_cast<std::int64_t>(m - 1), exponent, modulus));
    }
  }
  EXPECT_THROW(FixedModPow(2, 0).Of(5), EDivByZero);
}

}  // namespace
