// SPDX-License-Identifier: MIT
// The 64-bit arithmetic, Gcd, ModPow and FindKeyPair against their worked examples.
#include "arith/arith.h"
#include "arith/keypairs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

#include "tests/reference.h"

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(WrapTest, ProductsAndSumsWrap) {
  EXPECT_EQ(wrap::Add(kMax, 1), kMin);
  EXPECT_EQ(wrap::Sub(kMin, 1), kMax);
  EXPECT_EQ(wrap::Mul(kMax, 2), -2);
  EXPECT_EQ(wrap::Mul(std::int64_t{1} << 32, std::int64_t{1} << 32), 0);
  EXPECT_EQ(wrap::Mul(kMin, -1), kMin);
}

TEST(WrapTest, DivisionTruncatesAndRemainderFollowsDividend) {
  EXPECT_EQ(wrap::Div(-7, 2), -3);
  EXPECT_EQ(wrap::Mod(-7, 2), -1);
  EXPECT_EQ(wrap::Mod(7, -2), 1);
  EXPECT_EQ(wrap::Div(kMin, -1), kMin);
  EXPECT_EQ(wrap::Mod(kMin, -1), 0);
  EXPECT_EQ(wrap::Mod(kMin, kMin), 0);
}

TEST(WrapTest, ZeroDivisorFailsWithItsMessage) {
  EXPECT_THROW(wrap::Div(1, 0), EDivByZero);
  try {
    wrap::Mod(1, 0);
    FAIL();
  } catch (const std::exception& failure) {
    EXPECT_STREQ(failure.what(), "Division by zero");
  }
}

struct GcdCase {
  std::int64_t a, b, gcd;
};

TEST(GcdTest, EuclidWithTruncatingRemainder) {
  const GcdCase cases[] = {
      {0, 5, 5},          {5, 0, 5},        {220, 219, 1},   {220, 2, 2},    {0, 0, 0},
      {-12, 8, -4},       {12, -8, 4},      {-12, -8, -4},   {kMin, -1, -1}, {kMin, 0, kMin},
      {kMin, kMin, kMin}, {kMax, kMin, -1}, {1071, 462, 21},
  };
  for (const auto& c : cases) EXPECT_EQ(Gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

struct ModPowCase {
  std::int64_t base, exponent, modulus, result;
};

TEST(ModPowTest, WorkedExamples) {
  const ModPowCase cases[] = {
      {65, 3, 253, 120},
      {120, 147, 253, 65},
      {13, 3, 253, 173},
      {10, 3, 253, 241},
      {6882, 3, 253, 79},
      {79, 147, 253, 51},
      {0, 0, 1, 1},
      {5, 0, 0, 1},
      {7, 1, 10, 7},
      {3, -3, 7, 1},
      {300, 1, 253, 300},
      {5, 1, 0, 5},
      {-5, 3, 7, -6},
      {5, -1, 0, 1},
      {2, 10, 1000, 24},
      {6882, 0, 253, 1},
      // Products are exact, never wrapped: (2^32)^2 = 2^64 = 2 * (2^63 - 1) + 2.
      {std::int64_t{1} << 32, 2, kMax, 2},
      {kMin, 2, kMax, 1},  // 2^126 mod (2^63 - 1) = 2^0
      {-3, 3, kMin, -27},
      // The largest modulus of the window, 2147483647 * 2147483629, both ways.
      {12345678901234, 5, 4611685975477714963, 803344463741954045},
      {803344463741954045, 2767011582709648613, 4611685975477714963, 12345678901234},
      {kMin, 3, -1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ModPow(c.base, c.exponent, c.modulus), c.result)
        << c.base << "^" << c.exponent << " mod " << c.modulus;
  }
}

TEST(ModPowTest, ModulusZeroFailsOnceAnySquaringRuns) {
  for (const std::int64_t exponent : {2, 3, 147, -2, -3, -8388608}) {
    EXPECT_THROW(ModPow(5, exponent, 0), EDivByZero) << exponent;
  }
  EXPECT_THROW(ModPow(5, kMin, 0), EDivByZero);
  EXPECT_THROW(ModPow(5, kMax, 0), EDivByZero);
}

TEST(ModPowTest, AgreesWithExactPowerForAnyPositiveOperands) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) {
    const int bits = 2 + static_cast<int>(random() % 62);  // small and huge moduli alike
    const std::int64_t modulus = 2 + static_cast<std::int64_t>(random() >> (64 - bits));
    const std::int64_t base = static_cast<std::int64_t>(random() >> 1);
    const std::int64_t exponent = 2 + static_cast<std::int64_t>(random() >> 2);
    unsigned __int128 expected = 1, b = static_cast<unsigned __int128>(base) % modulus;
    for (std::int64_t x = exponent; x != 0; x >>= 1, b = b * b % modulus) {
      if (x & 1) expected = expected * b % modulus;
    }
    ASSERT_EQ(ModPow(base, exponent, modulus), static_cast<std::int64_t>(expected));
  }
}

// The traced power: ModPow's value and exceptions, with one step per bit.
TEST(TracedModPowTest, TheStepsOfAWorkedExample) {
  // 7 = 111 in binary; 6882² mod 253 = 71, 71² mod 253 = 234; 71 · 6882 mod 253 = 79,
  // 234 · 79 mod 253 = 17 (bc).
  const PowerTrace trace = TracedModPow(6882, 7, 253);
  EXPECT_EQ(trace.value, 17);
  EXPECT_EQ(trace.steps, (std::vector<PowerStep>{{1, 6882, 6882}, {1, 71, 79}, {1, 234, 17}}));
  // A negative exponent: remainders -1 and 0, nothing multiplied in.
  EXPECT_EQ(TracedModPow(3, -4, 7).steps,
            (std::vector<PowerStep>{{0, 3, 1}, {0, 2, 1}, {-1, 4, 1}}));
  EXPECT_EQ(TracedModPow(5, 0, 0), (PowerTrace{5, 0, 0, 1, {}}));
  EXPECT_EQ(TracedModPow(5, 1, 0), (PowerTrace{5, 1, 0, 5, {{1, 5, 5}}}));
  EXPECT_THROW(TracedModPow(5, 2, 0), EDivByZero);
  EXPECT_THROW(TracedModPow(5, -2, 0), EDivByZero);
}

TEST(TracedModPowTest, ValueAndFailureAreModPows) {
  std::mt19937_64 random(8);
  for (int i = 0; i < 3000; ++i) {
    const auto pick = [&]() -> std::int64_t {
      switch (random() % 3) {
        case 0:
          return static_cast<std::int64_t>(random() % 9) - 4;
        case 1:
          return static_cast<std::int64_t>(random());
        default:
          return static_cast<std::int64_t>(random() >> (random() % 64));
      }
    };
    const std::int64_t base = pick(), exponent = pick(), modulus = pick();
    std::optional<std::int64_t> expected;
    try {
      expected = ModPow(base, exponent, modulus);
    } catch (const EDivByZero&) {
    }
    if (!expected) {
      ASSERT_THROW(TracedModPow(base, exponent, modulus), EDivByZero);
      continue;
    }
    const PowerTrace trace = TracedModPow(base, exponent, modulus);
    ASSERT_EQ(trace.value, *expected) << base << "^" << exponent << " mod " << modulus;
    ASSERT_EQ(trace.steps.size(), static_cast<std::size_t>(std::bit_width(Magnitude(exponent))));
    if (!trace.steps.empty()) {
      ASSERT_EQ(trace.steps.back().result, trace.value);
    }
  }
}

struct KeyPairCase {
  std::int64_t p, q, k, n, e, d;  // d = -99: left untouched
};

TEST(FindKeyPairTest, WorkedExamples) {
  const KeyPairCase cases[] = {
      {23, 11, 1, 253, 3, 147},
      {23, 11, 2, 253, 7, 63},
      {23, 11, 3, 253, 9, 49},
      {23, 11, 4, 253, 13, 17},
      {23, 11, 5, 253, 17, 13},
      {23, 11, 78, 253, 217, 73},
      {23, 11, 79, 253, 219, 219},
      {23, 11, 80, 253, 0, -99},
      {11, 23, 1, 253, 3, 147},
      {11, 23, 79, 253, 219, 219},
      {3, 5, 1, 15, 3, 3},
      {3, 5, 3, 15, 7, 7},
      {3, 5, 4, 15, 0, -99},
      {3, 3, 1, 9, 3, 3},
      {3, 3, 2, 9, 0, -99},
      {4, 9, 1, 36, 5, 5},
      // No exponents when phi < 3.
      {2, 3, 1, 6, 0, -99},
      {1, 7, 1, 7, 0, -99},
      {0, 5, 1, 0, 0, -99},
      {-3, 5, 1, -15, 0, -99},
      {-3, 1073741800, 1, -3221225400, 0, -99},
      // No k-th exponent for k < 1, nor past the last, however large k is.
      {23, 11, 0, 253, 0, -99},
      {23, 11, -1, 253, 0, -99},
      {23, 11, 4294967297, 253, 0, -99},
      // Large phi: every row has its exponent and its inverse.
      {46349, 46349, 1, 2148229801, 3, 1432091403},
      {2147483647, 2147483647, 1, 4611686014132420609, 5, 3689348807869962653},
      {2147483647, 2147483647, 2, 4611686014132420609, 13, 1418980310719216405},
  };
  for (const auto& c : cases) {
    std::int64_t n = -1, e = -1, d = -99;
    FindKeyPair(n, e, d, c.p, c.q, c.k);
    EXPECT_EQ(n, c.n) << c.p << ", " << c.q << ", " << c.k;
    EXPECT_EQ(e, c.e) << c.p << ", " << c.q << ", " << c.k;
    EXPECT_EQ(d, c.d) << c.p << ", " << c.q << ", " << c.k;
  }
}

TEST(FindKeyPairTest, AgreesWithPlainDefinitionForSmallInputs) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 400; ++i) {
    const std::int64_t p = static_cast<std::int64_t>(random() % 140) - 40;
    const std::int64_t q = static_cast<std::int64_t>(random() % 140) - 40;
    const std::int64_t phi = (p - 1) * (q - 1);
    std::vector<std::int64_t> ks = {-1, 0, 1, 2, 3};
    for (int j = 0; j < 6; ++j)
      ks.push_back(1 + static_cast<std::int64_t>(random() % (phi > 0 ? phi : 1)));
    for (const std::int64_t k : ks) {
      const std::optional<KeyPair> expected = reference::KeyPairAt(p, q, k);
      std::int64_t n = 0, e = 0, d = -99;
      FindKeyPair(n, e, d, p, q, k);
      ASSERT_EQ(n, p * q);
      ASSERT_EQ(e, expected ? expected->e : 0) << p << ", " << q << ", " << k;
      ASSERT_EQ(d, expected ? expected->d : -99) << p << ", " << q << ", " << k;
    }
  }
}

TEST(FindKeyPairTest, ExtremeInputsWrapWithoutFailing) {
  for (const std::int64_t p : {kMin, kMin + 1, kMax, std::int64_t{-1}, std::int64_t{3037000500}}) {
    for (const std::int64_t q : {kMin, kMax, std::int64_t{2}, std::int64_t{3037000500}}) {
      std::int64_t n = 0, e = 0, d = -99;
      FindKeyPair(n, e, d, p, q, 1);
      EXPECT_EQ(n, wrap::Mul(p, q));
      const std::int64_t phi = wrap::Mul(wrap::Sub(p, 1), wrap::Sub(q, 1));
      if (phi < 3) {
        EXPECT_EQ(e, 0);
        EXPECT_EQ(d, -99);
      } else {
        EXPECT_EQ(std::gcd(phi, e), 1);
        EXPECT_EQ(static_cast<unsigned __int128>(e) * static_cast<unsigned __int128>(d) %
                      static_cast<unsigned __int128>(phi),
                  1u);
      }
    }
  }
}

}  // namespace
