// SPDX-License-Identifier: MIT
// Blocks of symbols as numbers. A block of k symbol values v1 … vk, each
// below the alphabet's size s, in a base B >= s is the number
// v1·B^(k−1) + … + vk: its k digits in base B, the first the most
// significant. Here: the greatest block of a length (every value s − 1), the
// longest blocks that stay below a modulus, a block's number and its digits
// back, and the padding that completes the last block of a text.
//
// The padding (as in ISO/IEC 7816-4), for blocks of k >= 2 symbols: after the
// text's values one value 1, then values 0 until the count is a multiple of
// k; a text whose count already is one gets a whole block 1, 0, …, 0. Taking
// it off: the last block loses its trailing 0s and then its 1; a last block
// that does not end so is kept whole. Blocks of 1 symbol have no padding.
//
// Unsigned arithmetic, exact; no texts.
#ifndef ARITH_BLOCKS_H
#define ARITH_BLOCKS_H

#include <cstddef>
#include <cstdint>
#include <span>

// GreatestBlock(base, symbols, length): (s − 1)·(B^(k−1) + … + B + 1), the
// block of k symbols each the last one, exact below 2^128 − 1 and 2^128 − 1
// from there on (saturated); 0 for length 0. For 2 <= s <= B.
unsigned __int128 GreatestBlock(std::uint64_t base, std::uint64_t symbols, std::uint64_t length);

// LargestBlockLength(base, symbols, limit): the largest k whose greatest
// block is below limit; 0 when not even one symbol's s − 1 is. At most 64,
// since B >= 2. For 2 <= s <= B.
std::uint64_t LargestBlockLength(std::uint64_t base, std::uint64_t symbols, std::uint64_t limit);

// BlockRange(base, length): B^k, the count of numbers that k digits in base
// B write, exact below 2^128 − 1 and 2^128 − 1 from there on (saturated); 1
// for length 0.
unsigned __int128 BlockRange(std::uint64_t base, std::uint64_t length);

// BlockNumber(values, base): v1·B^(k−1) + … + vk by Horner's rule, with k the
// count of values; 0 for none. Exact when the block's greatest value fits in
// 64 bits (the caller checks GreatestBlock); beyond, it wraps modulo 2^64.
std::uint64_t BlockNumber(std::span<const std::uint8_t> values, std::uint64_t base);

// What keeps a number from being a block.
enum class BlockFault {
  None,
  TooLarge,   // the number is B^k or more: k digits do not hold it
  NotSymbol,  // one of its k digits is s or more
};

struct BlockSplit {
  BlockFault fault = BlockFault::None;
  std::uint64_t digit = 0;  // NotSymbol: the first digit (most significant first) that is s or more
  friend bool operator==(const BlockSplit&, const BlockSplit&) = default;
};

// SplitBlock(number, base, symbols, values): the k digits of number in base
// B, the most significant first, into the k = values.size() values; a fault
// when number >= B^k (TooLarge, which comes first) or a digit is s or more,
// values then unspecified. For 2 <= s <= B and s <= 256.
BlockSplit SplitBlock(std::uint64_t number, std::uint64_t base, std::uint64_t symbols,
                      std::span<std::uint8_t> values);

// PaddedLength(count, length): how many values count values become when
// padded into blocks of `length` >= 1: count itself for length 1, else the
// next multiple of length above count (a whole block more when count is a
// multiple already: 0 gives length).
std::uint64_t PaddedLength(std::uint64_t count, std::uint64_t length);

// PadBlock(block, filled): fills the last block, whose first `filled`
// values (fewer than its size, which is 2 or more) are the text's: a 1, then
// 0s to its end.
void PadBlock(std::span<std::uint8_t> block, std::size_t filled);

// UnpaddedLength(block): how many of the last block's values are the
// text's: those before its last value that is not 0 when that value is 1
// (0 for the block 1, 0, …, 0), else all of them (no such ending: the block
// is kept whole, all 0s included).
std::size_t UnpaddedLength(std::span<const std::uint8_t> block);

#endif
