// SPDX-License-Identifier: MIT
// Blocks of symbols as numbers. A block of k symbol values v1 … vk, each
// below the alphabet's size s, in a base B >= s is the number
// v1·B^(k−1) + … + vk: its k digits in base B, the first the most
// significant. Here: the greatest block of a length (every value s − 1), the
// longest blocks that stay below a modulus, a block's number and its digits
// back, and the padding that completes the last block of a text.
//
// Two paddings complete the last block of k >= 2 symbols. Textbook (the
// default): a text that fills its blocks adds nothing, and a shorter last
// block is filled with values 0, which decrypting gives back as symbols.
// Exact (as in ISO/IEC 7816-4): after the text's values one value 1, then
// values 0 until the count is a multiple of k; a text whose count already is
// one gets a whole block 1, 0, …, 0. Taking it off: the last block loses its
// trailing 0s and then its 1; a last block that does not end so is kept
// whole. Blocks of 1 symbol have no padding.
//
// Also the cipher values of byte codes, each power computed once (the bytes
// and numbers forms of one number per byte).
//
// Unsigned arithmetic, exact; no texts.
#ifndef ARITH_BLOCKS_H
#define ARITH_BLOCKS_H

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "arith/arith.h"

// How the last block of a text is completed.
enum class BlockPadding {
  Textbook,  // filled with values 0, nothing for a text that fills its blocks
  Exact,     // a 1, then 0s; a whole block 1, 0, …, 0 for a text that fills its blocks
};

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

// PaddedLength(count, length, padding): how many values count values become
// when padded into blocks of `length` >= 1: count itself for length 1;
// Textbook: the next multiple of length at or above count (0 gives 0);
// Exact: the next multiple above count (a whole block more when count is a
// multiple already: 0 gives length).
std::uint64_t PaddedLength(std::uint64_t count, std::uint64_t length, BlockPadding padding);

// PadBlock(block, filled, padding): fills the last block, whose first
// `filled` values (fewer than its size, which is 2 or more) are the text's:
// Textbook 0s to its end; Exact a 1, then 0s.
void PadBlock(std::span<std::uint8_t> block, std::size_t filled, BlockPadding padding);

// UnpaddedLength(block, padding): how many of the last block's values are
// the text's. Textbook: all of them (the filling 0s are symbols the text
// gets back). Exact: those before its last value that is not 0 when that
// value is 1 (0 for the block 1, 0, …, 0), else all of them (no such ending:
// the block is kept whole, all 0s included).
std::size_t UnpaddedLength(std::span<const std::uint8_t> block, BlockPadding padding);

// ByteTable(exponent, modulus): the low 8 bits of ModPow(b, exponent, modulus)
// for every code b from 0 to 255. Fails as ModPow does.
std::array<unsigned char, 256> ByteTable(std::int64_t exponent, std::int64_t modulus);

// The cipher value ModPow(code, exponent, modulus) of each byte code, each
// computed on its first use only. Of fails as ModPow does.
class ByteValues {
 public:
  ByteValues(std::int64_t exponent, std::int64_t modulus)
      : exponent_(exponent), modulus_(modulus) {}

  std::int64_t Of(unsigned char code) {
    if (!known_[code]) {
      values_[code] = ModPow(code, exponent_, modulus_);
      known_[code] = true;
    }
    return values_[code];
  }

 private:
  std::int64_t exponent_;
  std::int64_t modulus_;
  std::array<std::int64_t, 256> values_{};
  std::bitset<256> known_;
};

// What each cipher value decrypts to, ModPow(value, exponent, modulus), each
// distinct value computed once: values 0 .. 255 in a table, the others in a
// hash table of up to kRemembered values (past that, computed on each use, so
// that memory stays bounded). Of fails as ModPow does.
class ValuePowers {
 public:
  ValuePowers(std::int64_t exponent, std::int64_t modulus)
      : exponent_(exponent), modulus_(modulus) {}

  std::int64_t Of(std::int64_t value) {
    if (static_cast<std::uint64_t>(value) < 256) {
      const auto code = static_cast<std::size_t>(value);
      if (!known_[code]) {
        small_[code] = ModPow(value, exponent_, modulus_);
        known_[code] = true;
      }
      return small_[code];
    }
    return OfLarge(value);
  }

  static constexpr std::size_t kRemembered = std::size_t{1} << 16;

 private:
  struct Slot {
    std::int64_t value = 0;
    std::int64_t power = 0;
    bool used = false;
  };
  std::int64_t OfLarge(std::int64_t value);
  void Grow();

  std::int64_t exponent_;
  std::int64_t modulus_;
  std::array<std::int64_t, 256> small_{};
  std::bitset<256> known_;
  std::vector<Slot> slots_;  // open addressing, a power of two long, at most half used
  std::size_t used_ = 0;
};

#endif
