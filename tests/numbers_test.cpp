// SPDX-License-Identifier: MIT
// Square and multiply for the number commands: the worked example, ModPow's
// own rules, and the stated results against ModPow.
#include "explain/numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "arith/arith.h"
#include "explain/format.h"
#include "tests/contains.h"

namespace {

using namespace explain;

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(NumbersTest, TheWorkedExample) {
  const Document document = Numbers({6882, 3268, std::nullopt, -6882}, 7, 253, true);
  ASSERT_GE(document.size(), 5u);
  EXPECT_EQ(document[0].text, "Encrypting the numbers: ch = H^e mod n");
  EXPECT_EQ(document[1].lines, std::vector<std::string>{"e = 7, n = 253"});
  EXPECT_EQ(document[3].lines, std::vector<std::string>{"7 = 4 + 2 + 1"});
  const std::vector<std::string> first = {"ch1 = 6882⁷ mod 253",
                                          "6882 mod 253 = 51",
                                          "51¹ = 51",
                                          "51² = 51² mod 253 = 71",
                                          "51⁴ = 71² mod 253 = 234",
                                          "51⁷ = 234 · 71 · 51 mod 253 = 17",
                                          "  (51 · 71 mod 253 = 79; 79 · 234 mod 253 = 17)"};
  EXPECT_EQ(document[4].lines, first);
  const std::vector<std::string> negative = {
      "ch4 = (−6882)⁷ mod 253",
      "6882 mod 253 = 51; the sign of −6882 is dealt with at the end",
      "51¹ = 51",
      "51² = 51² mod 253 = 71",
      "51⁴ = 71² mod 253 = 234",
      "51⁷ = 234 · 71 · 51 mod 253 = 17",
      "  (51 · 71 mod 253 = 79; 79 · 234 mod 253 = 17)",
      "7 is odd: the result takes the sign of −6882: −17"};
  EXPECT_EQ(document[6].lines, negative);
  const std::vector<std::string> summary = {"H1 = 6882 → ch1 = 17", "H2 = 3268 → ch2 = 243",
                                            "H3: not a valid number", "H4 = −6882 → ch4 = −17"};
  EXPECT_EQ(document.back().lines, summary);
}

struct RuleCase {
  std::int64_t exponent, modulus;
  bool encrypting;
  std::vector<const char*> parts;
};

TEST(NumbersTest, ModPowsOwnRules) {
  // clang-format off
  const RuleCase cases[] = {
      {0, 0, true, {"e = 0: ModPow gives 1 at once, for every number and every n, even 0.", "H1 = 6882 → ch1 = 1"}},
      {1, 253, true, {"e = 1: ModPow gives each number as it is, not even reduced modulo n.", "H1 = 6882 → ch1 = 6882", "H2 = −300 → ch2 = −300"}},
      {-7, 253, false, {"d = −7 is negative", "every result is 1", "ch1 = 6882 → H1 = 1"}},
      {-1, 0, false, {"d = −1 is negative", "ch2 = −300 → H2 = 1"}},
      {7, 0, true, {"Warning: n = 0: the first squaring takes a remainder by 0, so the command fails with “Division by zero” and no number changes."}},
      {-2, 0, true, {"Division by zero"}},
      {7, -1, true, {"Every number modulo −1 is 0, so every result is 0.", "H2 = −300 → ch2 = 0"}},
      {7, -253, true, {"n = −253 is negative: ModPow's remainders keep the sign of the number divided, so a remainder by −253 is the one by 253.", "H1 = 6882 → ch1 = 17", "H2 = −300 → ch2 = −"}},
      {8, 253, false, {"8 is a power of two: 2³", "51⁸ = 234² mod 253 = 108", "8 is even: the result is positive", "ch1 = 6882 → H1 = 108"}},
      {4611686014132420609, 4611686014132420609, true, {"4611686014132420609 in binary: 11111111111111111111111111111100000000000000000000000000000001 (62 bits, 31 of them 1)", "For an exponent of 62 bits the table holds one square per bit.", "6882^(2⁶¹) = ", "= the 31 squares marked ×, multiplied one at a time mod 4611686014132420609 = "}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::string text =
        PlainText(Numbers({6882, -300, 1, 0}, c.exponent, c.modulus, c.encrypting));
    for (const char* part : c.parts)
      EXPECT_TRUE(Contains(text, part)) << c.exponent << " " << c.modulus;
  }
  // A failing command states no result.
  EXPECT_TRUE(Lacks(PlainText(Numbers({6882, 1, 2, 3}, 7, 0, true)), "→"));
}

// The result line of every value is ModPow's, or the command fails as ModPow does.
TEST(NumbersTest, StatedResultsAreModPows) {
  std::mt19937_64 random(51);
  const auto pick = [&](int kind) -> std::int64_t {
    switch (kind) {
      case 0:
        return static_cast<std::int64_t>(random() % 600) - 300;
      case 1:
        return static_cast<std::int64_t>(random());
      case 2:
        return static_cast<std::int64_t>(random() >> (random() % 64)) * (random() % 2 ? 1 : -1);
      default: {
        const std::int64_t edges[] = {kMin, kMin + 1,           kMax, -2, -1, 0, 1, 2, 255,
                                      256,  4611686014132420609};
        return edges[random() % std::size(edges)];
      }
    }
  };
  for (int i = 0; i < 1500; ++i) {
    const std::int64_t exponent = pick(static_cast<int>(random() % 4));
    const std::int64_t modulus = pick(static_cast<int>(random() % 4));
    const bool encrypting = random() % 2 == 0;
    NumberFields values;
    for (auto& value : values) value = pick(static_cast<int>(random() % 4));
    const std::string text = PlainText(Numbers(values, exponent, modulus, encrypting)) + "\n";
    for (int k = 0; k < 4; ++k) {
      std::int64_t expected = 0;
      try {
        expected = ModPow(*values[k], exponent, modulus);
      } catch (const EDivByZero&) {
        ASSERT_TRUE(Contains(text, "Division by zero"));
        ASSERT_TRUE(Lacks(text, "→"));
        break;
      }
      const std::string source = (encrypting ? "H" : "ch") + std::to_string(k + 1);
      const std::string target = (encrypting ? "ch" : "H") + std::to_string(k + 1);
      ASSERT_TRUE(Contains(text, source + " = " + Signed(*values[k]) + " → " + target + " = " +
                                     Signed(expected) + "\n"))
          << *values[k] << "^" << exponent << " mod " << modulus;
    }
  }
}

}  // namespace
