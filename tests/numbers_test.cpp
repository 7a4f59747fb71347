// SPDX-License-Identifier: MIT
// Square and multiply for the number commands: the worked example, the
// program's own rules, and the stated results against ModPow.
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

// What a command computes for each field on its own: the trace, or why there is none.
FieldPowers Computed(const NumberFields& values, std::int64_t exponent, std::int64_t modulus) {
  FieldPowers fields;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!values[i]) {
      fields[i] = NotANumber{};
      continue;
    }
    try {
      fields[i] = TracedModPow(*values[i], exponent, modulus);
    } catch (const EDivByZero& failure) {
      fields[i] = PowerFailed{*values[i], failure.what()};
    }
  }
  return fields;
}

std::vector<std::string> Shown(const std::vector<std::string>& lines) {
  std::vector<std::string> shown;
  for (const std::string& line : lines) shown.push_back(Superscripted(line));
  return shown;
}

TEST(NumbersTest, TheWorkedExample) {
  const Document document =
      Numbers(Computed({6882, 3268, std::nullopt, -6882}, 7, 253), 7, 253, true);
  ASSERT_GE(document.size(), 6u);
  EXPECT_EQ(document[0].text, "Encrypting the numbers: c = " + Power("m", "e") + " mod n");
  EXPECT_EQ(document[1].text,
            "Each Plain Number m becomes the Chiper Number c below it, with the public exponent e "
            "of the selected key.");
  EXPECT_EQ(document[2].lines, std::vector<std::string>{"e = 7, n = 253"});
  EXPECT_EQ(document[4].lines, std::vector<std::string>{"7 = 4 + 2 + 1"});
  // 6882 mod 253 = 51, 51² mod 253 = 71, 71² mod 253 = 234, 51 · 71 mod 253 = 79,
  // 79 · 234 mod 253 = 17 (bc).
  const std::vector<std::string> first = {"Chiper Number 1 = 6882⁷ mod 253",
                                          "6882 mod 253 = 51",
                                          "51¹ = 51",
                                          "51² = 51² mod 253 = 71",
                                          "51⁴ = 71² mod 253 = 234",
                                          "51⁷ = 234 · 71 · 51 mod 253 = 17",
                                          "  (51 · 71 mod 253 = 79; 79 · 234 mod 253 = 17)"};
  EXPECT_EQ(Shown(document[5].lines), first);
  const std::vector<std::string> negative = {
      "Chiper Number 4 = (−6882)⁷ mod 253",
      "6882 mod 253 = 51; the sign of −6882 is dealt with at the end",
      "51¹ = 51",
      "51² = 51² mod 253 = 71",
      "51⁴ = 71² mod 253 = 234",
      "51⁷ = 234 · 71 · 51 mod 253 = 17",
      "  (51 · 71 mod 253 = 79; 79 · 234 mod 253 = 17)",
      "7 is odd: the result takes the sign of −6882: −17"};
  EXPECT_EQ(Shown(document[7].lines), negative);
  const std::vector<std::string> summary = {"Plain Number 1 = 6882 → Chiper Number 1 = 17",
                                            "Plain Number 2 = 3268 → Chiper Number 2 = 243",
                                            "Plain Number 3: not a valid number",
                                            "Plain Number 4 = −6882 → Chiper Number 4 = −17"};
  EXPECT_EQ(document.back().lines, summary);
}

// The working is the trace's: each number in it comes from the steps given.
TEST(NumbersTest, TheWorkingIsTheTraces) {
  PowerTrace trace = TracedModPow(6882, 7, 253);
  trace.steps[2] = {1, 100, 5};  // not ModPow's: the text must show these
  trace.value = 5;
  const std::string text =
      PlainText(Numbers({trace, NotComputed{}, NotComputed{}, NotComputed{}}, 7, 253, true));
  EXPECT_TRUE(Contains(text, "51⁴ = 71² mod 253 = 100"));
  EXPECT_TRUE(Contains(text, "79 · 100 mod 253 = 5"));
  EXPECT_TRUE(Contains(text, "Plain Number 1 = 6882 → Chiper Number 1 = 5"));
  EXPECT_TRUE(Contains(text, "Plain Number 2: not computed, the command stopped before it"));
}

struct RuleCase {
  std::int64_t exponent, modulus;
  bool encrypting;
  std::vector<const char*> parts;
};

TEST(NumbersTest, TheProgramsOwnRules) {
  // clang-format off
  const RuleCase cases[] = {
      {0, 0, true, {"e = 0: every number to the power 0 is 1, and the program gives 1 at once, for every n, even 0.", "Plain Number 1 = 6882 → Chiper Number 1 = 1"}},
      {1, 253, true, {"e = 1: every number to the power 1 is itself, and the program gives it as it is, not even reduced modulo n.", "Plain Number 1 = 6882 → Chiper Number 1 = 6882", "Plain Number 2 = −300 → Chiper Number 2 = −300"}},
      {-7, 253, false, {"d = −7 is negative", "every result is 1", "Chiper Number 1 = 6882 → Plain Number 1 = 1"}},
      {-1, 0, false, {"d = −1 is negative", "Chiper Number 2 = −300 → Plain Number 2 = 1"}},
      {7, 0, true, {"Warning: n = 0: the first squaring takes a remainder by 0, so the command fails with “Division by zero” and no number changes.", "Plain Number 1 = 6882: the power fails with “Division by zero”"}},
      {-2, 0, true, {"Division by zero"}},
      {7, -1, true, {"Every number modulo −1 is 0, so every result is 0.", "Plain Number 2 = −300 → Chiper Number 2 = 0"}},
      {7, -253, true, {"n = −253 is negative: the program's remainders keep the sign of the number divided, so a remainder by −253 is the one by 253.", "Plain Number 1 = 6882 → Chiper Number 1 = 17", "Plain Number 2 = −300 → Chiper Number 2 = −"}},
      {8, 253, false, {"8 is a power of two: 2³", "51⁸ = 234² mod 253 = 108", "8 is even: the result is positive", "Chiper Number 1 = 6882 → Plain Number 1 = 108"}},
      {7, 253, true, {"7 is odd, but 0 has no sign: the result is 0", "Plain Number 4 = −253 → Chiper Number 4 = 0"}},
      {4611686014132420609, 4611686014132420609, true, {"4611686014132420609 in binary: 11111111111111111111111111111100000000000000000000000000000001 (62 bits, 31 of them 1)", "For an exponent of 62 bits the table holds one square per bit.", "6882²³⁰⁵⁸⁴³⁰⁰⁹²¹³⁶⁹³⁹⁵² (2305843009213693952 = 2⁶¹) = ", "mod 4611686014132420609 = the 31 squares marked ×, multiplied one at a time from the lowest:"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const NumberFields values = {6882, -300, 1, c.exponent == 7 && c.modulus == 253 ? -253 : 0};
    const std::string text = PlainText(
        Numbers(Computed(values, c.exponent, c.modulus), c.exponent, c.modulus, c.encrypting));
    for (const char* part : c.parts)
      EXPECT_TRUE(Contains(text, part)) << c.exponent << " " << c.modulus;
  }
  // A failing command states no result.
  EXPECT_TRUE(Lacks(PlainText(Numbers(Computed({6882, 1, 2, 3}, 7, 0), 7, 0, true)), "→"));
}

// More than eight squares: every partial product on a line of its own, the
// values from Python's pow (6882 mod 253 = 51, 511 = 2⁹ − 1 takes all nine squares).
TEST(NumbersTest, EveryPartialProductOfManySquares) {
  const std::string text = PlainText(Numbers(
      Computed({6882, std::nullopt, std::nullopt, std::nullopt}, 511, 253), 511, 253, true));
  EXPECT_TRUE(Contains(text,
                       "51⁵¹¹ mod 253 = the 9 squares marked ×, multiplied one at a time from the "
                       "lowest:\n"
                       "  51 · 71 mod 253 = 79\n  79 · 234 mod 253 = 17\n  17 · 108 mod 253 = 65\n"
                       "  65 · 26 mod 253 = 172\n  172 · 170 mod 253 = 145\n"
                       "  145 · 58 mod 253 = 61\n  61 · 75 mod 253 = 21\n  21 · 59 mod 253 = 227\n"
                       "51⁵¹¹ mod 253 = 227"))
      << text;
}

// Checks each "A · B² · C mod M = R" a working states (the factors being
// numbers or their squares), by 128-bit arithmetic; how many it checked.
int CheckProducts(const std::string& line) {
  int checked = 0;
  std::size_t from = 0;
  while (from < line.size()) {
    std::size_t to = line.find("; ", from);
    if (to == std::string::npos) to = line.size();
    std::string piece = line.substr(from, to - from);
    from = to + 2;
    const std::size_t mod = piece.find(" mod ");
    if (mod == std::string::npos) continue;
    const std::size_t equals = piece.rfind("= ", mod);
    std::size_t start = equals == std::string::npos ? 0 : equals + 2;
    while (start < mod && (piece[start] == ' ' || piece[start] == '(')) ++start;
    std::string left = piece.substr(start, mod - start);
    std::string right = piece.substr(mod + 5);
    if (right.back() == ')') right.pop_back();
    const std::size_t is = right.find(" = ");
    if (is == std::string::npos) continue;
    const auto number = [](const std::string& text, unsigned __int128& value) {
      if (text.empty() || text.size() > 19) return false;
      value = 0;
      for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
      }
      return true;
    };
    unsigned __int128 m = 0, r = 0;
    if (!number(right.substr(0, is), m) || !number(right.substr(is + 3), r) || m == 0) continue;
    unsigned __int128 product = 1 % m;
    bool numeric = true;
    for (std::size_t at = 0; at <= left.size() && numeric;) {
      std::size_t end = left.find(" · ", at);
      if (end == std::string::npos) end = left.size();
      std::string factor = left.substr(at, end - at);
      at = end + std::string(" · ").size();
      const bool squared = factor.size() > 2 && factor.compare(factor.size() - 2, 2, "²") == 0;
      if (squared) factor.resize(factor.size() - 2);
      unsigned __int128 value = 0;
      numeric = number(factor, value);
      value %= m;
      product = product * value % m;
      if (squared) product = product * value % m;
    }
    if (!numeric) continue;
    EXPECT_EQ(static_cast<std::uint64_t>(product), static_cast<std::uint64_t>(r)) << piece;
    ++checked;
  }
  return checked;
}

// Every reduction, square and product a working states is true, for values,
// exponents and moduli of any sign and size.
TEST(NumbersTest, EveryStatedProductHolds) {
  std::mt19937_64 random(52);
  int checked = 0;
  for (int i = 0; i < 400; ++i) {
    const auto pick = [&] {
      return static_cast<std::int64_t>(random() >> (random() % 64)) * (random() % 3 ? 1 : -1);
    };
    const std::int64_t exponent = pick(), modulus = pick();
    NumberFields values;
    for (auto& value : values) value = pick();
    for (const Block& block :
         Numbers(Computed(values, exponent, modulus), exponent, modulus, true)) {
      for (const std::string& line : block.lines) checked += CheckProducts(Superscripted(line));
    }
  }
  EXPECT_GT(checked, 5000);
}

// No code names in what a learner reads.
TEST(NumbersTest, TheWindowsNamesOnly) {
  for (const bool encrypting : {true, false}) {
    for (const std::int64_t exponent : {7, 1, 0, -3}) {
      const std::string text = PlainText(
          Numbers(Computed({6882, std::nullopt, -5, 1}, exponent, 253), exponent, 253, encrypting));
      for (const char* code : {"H1", "H4", "ch1", "ch4", "ModPow", "^e", "^d"}) {
        EXPECT_TRUE(Lacks(text, code)) << exponent;
      }
    }
  }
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
    const std::string text =
        PlainText(Numbers(Computed(values, exponent, modulus), exponent, modulus, encrypting)) +
        "\n";
    for (int k = 0; k < 4; ++k) {
      std::int64_t expected = 0;
      try {
        expected = ModPow(*values[k], exponent, modulus);
      } catch (const EDivByZero&) {
        ASSERT_TRUE(Contains(text, "Division by zero"));
        ASSERT_TRUE(Lacks(text, "→"));
        break;
      }
      ASSERT_TRUE(Contains(text, NumberName(encrypting, k) + " = " + Signed(*values[k]) + " → " +
                                     NumberName(!encrypting, k) + " = " + Signed(expected) + "\n"))
          << *values[k] << "^" << exponent << " mod " << modulus;
    }
  }
}

}  // namespace
