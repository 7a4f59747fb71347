// SPDX-License-Identifier: MIT
// Blocks of symbols as numbers: the greatest block and the longest blocks
// below a limit, a block's number and its digits, and the padding.
#include "arith/blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <tuple>
#include <vector>

#include "arith/arith.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;
using Values = std::vector<std::uint8_t>;

constexpr u64 kMax64 = std::numeric_limits<u64>::max();
constexpr u128 kSaturated = ~u128{0};

struct LengthCase {
  u64 base, symbols, limit;
  u64 longest;
  u64 greatest, next;  // the greatest blocks of `longest` and of one more symbol
  u64 nextHigh = 0;    // the high 64 bits of `next`
};

// Expected values from Python: the largest k with (s-1)*(B^(k-1) + ... + 1) < limit.
TEST(BlockLengthTest, LongestBlocksBelowALimit) {
  // clang-format off
  const LengthCase cases[] = {
      {26, 26, 3233, 2, 675, 17575},                                  // A-Z, b-adic
      {100, 27, 3713, 2, 2626, 262626},                               // Space, A-Z in decimal pairs
      {100, 27, 2626, 1, 26, 2626},                                   // 2626 is not below 2626
      {100, 27, 2627, 2, 2626, 262626},
      {27, 27, 729, 2, 728, 19682},                                   // B^k = n: still below
      {256, 256, 4611686014132420609, 7, 72057594037927935, kMax64},  // the largest n of the window
      {256, 256, u64{1} << 63, 7, 72057594037927935, kMax64},
      {2, 2, kMax64, 63, (u64{1} << 63) - 1, kMax64},                 // the most symbols a block has
      {10, 10, 10000000000000000000u, 19, 9999999999999999999u, 7766279631452241919u, 5},
      {26, 26, 25, 0, 0, 25},                                         // not even Z is below 25
      {26, 26, 26, 1, 25, 675},
      {u64{1} << 63, 2, kMax64, 2, (u64{1} << 63) + 1, (u64{1} << 63) + 1, u64{1} << 62},
      {255, 200, kMax64, 8, 14006860496908524544u, 11527820485730297031u, 193},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " " << c.symbols << " " << c.limit);
    EXPECT_EQ(LargestBlockLength(c.base, c.symbols, c.limit), c.longest);
    EXPECT_TRUE(GreatestBlock(c.base, c.symbols, c.longest) == c.greatest);
    EXPECT_TRUE(GreatestBlock(c.base, c.symbols, c.longest + 1) ==
                ((u128{c.nextHigh} << 64) | c.next));
  }
}

TEST(BlockLengthTest, GreatestBlockAndRangeSaturateAt128Bits) {
  EXPECT_TRUE(GreatestBlock(26, 26, 0) == 0);
  EXPECT_TRUE(GreatestBlock(u64{1} << 63, u64{1} << 63, 3) == kSaturated);
  // 10^38 - 1 = 99999999999999999999999999999999999999 (Python).
  const u128 tenTo19 = 10000000000000000000u;
  EXPECT_TRUE(GreatestBlock(10, 10, 38) == tenTo19 * tenTo19 - 1);
  EXPECT_TRUE(GreatestBlock(10, 10, 39) == kSaturated);  // 10^39 - 1 > 2^128
  EXPECT_TRUE(BlockRange(256, 0) == 1);
  EXPECT_TRUE(BlockRange(100, 2) == 10000);
  EXPECT_TRUE(BlockRange(256, 15) == u128{1} << 120);
  EXPECT_TRUE(BlockRange(256, 16) == kSaturated);  // 2^128
  EXPECT_TRUE(BlockRange(u64{1} << 63, 3) == kSaturated);
}

TEST(BlockNumberTest, DigitsInBaseBMostSignificantFirst) {
  EXPECT_EQ(BlockNumber(Values{8, 5}, 100), 805u);      // "HE" in Space, A-Z, decimal pairs
  EXPECT_EQ(BlockNumber(Values{7, 4}, 26), 186u);       // "HE" in A-Z, b-adic
  EXPECT_EQ(BlockNumber(Values{0, 19, 19}, 26), 513u);  // "ATT": 19*26 + 19
  EXPECT_EQ(BlockNumber(Values{}, 26), 0u);
  EXPECT_EQ(BlockNumber(Values(7, 255), 256), (u64{1} << 56) - 1);
  EXPECT_EQ(BlockNumber(Values(63, 1), 2), kMax64 >> 1);
}

struct SplitCase {
  u64 number, base, symbols;
  std::size_t length;
  BlockSplit split;
  Values values;  // when the split has no fault
};

TEST(BlockNumberTest, SplitFindsTheDigitsOrTheFault) {
  // clang-format off
  const SplitCase cases[] = {
      {805, 100, 27, 2, {}, {8, 5}},
      {401, 100, 27, 2, {}, {4, 1}},
      {5, 100, 27, 2, {}, {0, 5}},                           // leading zero digits
      {2626, 100, 27, 2, {}, {26, 26}},
      {2727, 100, 27, 2, {BlockFault::NotSymbol, 27}, {}},
      {2699, 100, 27, 2, {BlockFault::NotSymbol, 99}, {}},
      {9927, 100, 27, 2, {BlockFault::NotSymbol, 99}, {}},  // the most significant first
      {10000, 100, 27, 2, {BlockFault::TooLarge, 0}, {}},
      {676, 26, 26, 2, {BlockFault::TooLarge, 0}, {}},
      {675, 26, 26, 2, {}, {25, 25}},
      {300, 300, 256, 1, {BlockFault::TooLarge, 0}, {}},
      {299, 300, 256, 1, {BlockFault::NotSymbol, 299}, {}},  // a digit beyond a byte is named whole
      {kMax64, 256, 256, 8, {}, {255, 255, 255, 255, 255, 255, 255, 255}},
  };
  // clang-format on
  for (const auto& c : cases) {
    Values values(c.length);
    EXPECT_EQ(SplitBlock(c.number, c.base, c.symbols, values), c.split) << c.number;
    if (c.split.fault == BlockFault::None) {
      EXPECT_EQ(values, c.values) << c.number;
    }
  }
}

TEST(BlockNumberTest, SplitUndoesTheNumber) {
  std::mt19937_64 random(5);
  for (int i = 0; i < 2000; ++i) {
    const u64 symbols = 2 + random() % 255;
    const u64 base = symbols + random() % 50;
    // The longest block below 2^64.
    const u64 length = LargestBlockLength(base, symbols, kMax64);
    Values values(1 + random() % length);
    for (auto& value : values) value = static_cast<std::uint8_t>(random() % symbols);
    Values back(values.size());
    const u64 number = BlockNumber(values, base);
    ASSERT_EQ(SplitBlock(number, base, symbols, back), BlockSplit{});
    ASSERT_EQ(back, values);
  }
}

constexpr BlockPadding kExact = BlockPadding::Exact;
constexpr BlockPadding kTextbook = BlockPadding::Textbook;

TEST(PaddingTest, ExactIsOneThenZerosUpToAWholeBlock) {
  EXPECT_EQ(PaddedLength(0, 1, kExact), 0u);
  EXPECT_EQ(PaddedLength(5, 1, kExact), 5u);  // no padding for single symbols
  EXPECT_EQ(PaddedLength(0, 2, kExact), 2u);  // an empty text is one block of padding
  EXPECT_EQ(PaddedLength(1, 2, kExact), 2u);
  EXPECT_EQ(PaddedLength(2, 2, kExact), 4u);  // a whole block more
  EXPECT_EQ(PaddedLength(11, 2, kExact), 12u);
  EXPECT_EQ(PaddedLength(12, 3, kExact), 15u);
  EXPECT_EQ(PaddedLength(13, 7, kExact), 14u);

  Values block{4, 9, 9};
  PadBlock(block, 1, kExact);
  EXPECT_EQ(block, (Values{4, 1, 0}));
  PadBlock(block, 0, kExact);
  EXPECT_EQ(block, (Values{1, 0, 0}));
  PadBlock(block, 2, kExact);
  EXPECT_EQ(block, (Values{1, 0, 1}));
}

// Textbook padding: a text that fills its blocks adds nothing, a shorter
// last block is filled with 0s, and decrypting keeps every value.
TEST(PaddingTest, TextbookFillsOnlyAShortLastBlockWithZeros) {
  const std::tuple<u64, u64, u64> lengths[] = {{0, 1, 0},   {5, 1, 5},   {0, 2, 0},   {1, 2, 2},
                                               {2, 2, 2},   {11, 2, 12}, {12, 3, 12}, {24, 3, 24},
                                               {13, 7, 14}, {14, 7, 14}};
  for (const auto& [count, length, padded] : lengths)
    EXPECT_EQ(PaddedLength(count, length, kTextbook), padded) << count << " " << length;

  Values block{4, 9, 9};
  PadBlock(block, 1, kTextbook);
  EXPECT_EQ(block, (Values{4, 0, 0}));
  PadBlock(block, 0, kTextbook);
  EXPECT_EQ(block, (Values{0, 0, 0}));
  for (const Values& last : {Values{4, 0, 0}, Values{1, 0}, Values{0, 0}, Values{7, 2, 1, 0}})
    EXPECT_EQ(UnpaddedLength(last, kTextbook), last.size());
}

TEST(PaddingTest, TakingExactOffKeepsABlockWithoutIt) {
  const std::pair<Values, std::size_t> cases[] = {
      {{1, 0}, 0},    {{4, 1}, 1},       {{1, 0, 0}, 0},    {{5, 1, 0}, 1}, {{0, 1}, 1},
      {{1, 1}, 1},    {{0, 0, 1}, 2},    {{4, 0}, 2},       {{0, 0}, 2},    {{4, 5}, 2},
      {{2, 0, 0}, 3}, {{7, 1, 0, 0}, 1}, {{7, 2, 1, 0}, 2},
  };
  for (const auto& [block, kept] : cases) {
    EXPECT_EQ(UnpaddedLength(block, kExact), kept) << testing::PrintToString(block);
  }
  // Every padded last block gives back what it was padded from.
  for (std::size_t length = 2; length <= 5; ++length) {
    for (std::size_t filled = 0; filled < length; ++filled) {
      for (const std::uint8_t last : {0, 1, 2}) {
        Values block(length, last);
        PadBlock(block, filled, kExact);
        EXPECT_EQ(UnpaddedLength(block, kExact), filled) << length << " " << filled;
      }
    }
  }
}

// Many distinct values, past what the powers remember: each still decrypts by ModPow.
TEST(ByteValuesTest, ManyDistinctValuesAllDecrypt) {
  ValuePowers powers(3, 1000003);
  std::mt19937_64 random(9);
  std::vector<std::int64_t> values;
  for (std::size_t i = 0; i < ValuePowers::kRemembered + 5000; ++i) {
    values.push_back(static_cast<std::int64_t>(random()));
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::int64_t value : values) {
      ASSERT_EQ(powers.Of(value), ModPow(value, 3, 1000003)) << value;
    }
  }
}

}  // namespace
