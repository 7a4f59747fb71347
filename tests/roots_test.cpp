// SPDX-License-Identifier: MIT
// Exact integer roots, 128-bit and of any size, against Python's
// sympy.integer_nthroot and against powers taken the other way round.
#include "arith/roots.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// These tests hold three functions to exact answers: IntegerRoot on 128-bit numbers,
// BigIntegerRoot on decimal strings, and PowerFits, which says whether a power stays within a
// limit. Each root result pairs the root rounded down with a flag that is true when its power
// gives the number back. Fixed tables cover the edges, and a seeded random run builds powers by
// multiplication and takes their roots again.
constexpr u128 kMax128 = ~u128{0};

// The edges lie one apart: 2^64 − 1 has the 63rd root 2, but its 64th root is 1 because 2^64 is
// just too large. The 0th root is {0, false}, not an exception.
TEST(IntegerRootTest, Table) {
  struct Case {
    u128 x;
    unsigned k;
    IntegerRootResult expected;
  };
  // sympy.integer_nthroot(x, k)
  const Case cases[] = {
      {0, 3, {0, true}},
      {1, 3, {1, true}},
      {8, 3, {2, true}},
      {9, 2, {3, true}},
      {10, 2, {3, false}},
      {~u64{0}, 2, {4294967295, false}},
      {kMax128, 2, {18446744073709551615u, false}},
      {u128{1} << 126, 2, {u64{1} << 63, true}},
      {kMax128, 3, {6981463658331, false}},
      {~u64{0}, 64, {1, false}},
      {~u64{0}, 63, {2, false}},
      {~u64{0}, 1000, {1, false}},
      {4611680653431851000, 3, {1664510, true}},  // 1664510³
      {5, 1, {5, true}},
      {5, 0, {0, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntegerRoot(c.x, c.k), c.expected)
        << static_cast<u64>(c.x >> 64) << ":" << static_cast<u64>(c.x) << " k=" << c.k;
  }
}

// r^k is exact and r^k − 1 has the root r − 1, for random r and k.
TEST(IntegerRootTest, PowersAndTheirNeighbours) {
  std::mt19937_64 random(5);
  for (int i = 0; i < 20000; ++i) {
    const unsigned k = 2 + static_cast<unsigned>(random() % 10);
    // Keeps r^k inside 128 bits: r stays below 2^bits and bits · k is at most 127. For k = 10,
    // bits = 12, so r is at most 4095 and the power is below 2^120.
    const unsigned bits = 127 / k;
    const u64 r = 2 + (random() >> (64 - bits)) % ((u64{1} << bits) - 2);
    u128 power = 1;
    for (unsigned j = 0; j < k; ++j) power *= r;
    EXPECT_EQ(IntegerRoot(power, k), (IntegerRootResult{r, true})) << r << "^" << k;
    EXPECT_EQ(IntegerRoot(power - 1, k), (IntegerRootResult{r - 1, false})) << r << "^" << k;
  }
}

TEST(BigIntegerRootTest, AnyLength) {
  EXPECT_EQ(BigIntegerRoot("1000000000000000000000000000000", 3),
            (BigRootResult{"10000000000", true}));
  EXPECT_EQ(BigIntegerRoot("1000000000000000000000000000001", 3),
            (BigRootResult{"10000000000", false}));
  // sympy.integer_nthroot of the broadcast's C at the largest moduli: 4611685623290405085³.
  EXPECT_EQ(BigIntegerRoot("98079689404516339863336577253487827543915156270903989125", 3),
            (BigRootResult{"4611685623290405085", true}));
  EXPECT_EQ(BigIntegerRoot("0", 5), (BigRootResult{"0", true}));
  EXPECT_EQ(BigIntegerRoot("7", 1), (BigRootResult{"7", true}));
  EXPECT_THROW(BigIntegerRoot("", 3), std::invalid_argument);
  EXPECT_THROW(BigIntegerRoot("12a", 3), std::invalid_argument);
  EXPECT_THROW(BigIntegerRoot("-8", 3), std::invalid_argument);
  // Unlike IntegerRoot, which answers {0, false} for k = 0, the string version throws.
  EXPECT_THROW(BigIntegerRoot("8", 0), std::invalid_argument);
}

TEST(PowerFitsTest, AtTheLimit) {
  EXPECT_TRUE(PowerFits(2, 127, kMax128));
  EXPECT_FALSE(PowerFits(2, 128, kMax128));
  EXPECT_TRUE(PowerFits(10, 3, 1000));
  EXPECT_FALSE(PowerFits(10, 3, 999));
  // 0^0 counts as 1 here, so it fits the limit 1.
  EXPECT_TRUE(PowerFits(0, 0, 1));
  EXPECT_FALSE(PowerFits(5, 0, 0));
  EXPECT_TRUE(PowerFits(1, 1000000, 1));
}

}  // namespace
