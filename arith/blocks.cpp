// SPDX-License-Identifier: MIT
#include "arith/blocks.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr u128 kSaturated = ~u128{0};

// a·b + c, or kSaturated when that reaches 2^128 − 1.
u128 SaturatedMulAdd(u128 a, u64 b, u64 c) {
  if (b != 0 && a > (kSaturated - c) / b) return kSaturated;
  return a * b + c;
}

}  // namespace

u128 GreatestBlock(u64 base, u64 symbols, u64 length) {
  u128 greatest = 0;
  for (u64 i = 0; i < length && greatest != kSaturated; ++i) {
    greatest = SaturatedMulAdd(greatest, base, symbols - 1);
  }
  return greatest;
}

u64 LargestBlockLength(u64 base, u64 symbols, u64 limit) {
  // A block of one more symbol is at least twice the last plus one (B >= 2,
  // s >= 2), so the loop ends within 64 steps; greatest is below 2^64 before
  // each product, so the product stays below 2^128.
  u64 length = 0;
  for (u128 greatest = symbols - 1; greatest < limit; ++length) {
    greatest = greatest * base + (symbols - 1);
  }
  return length;
}

u128 BlockRange(u64 base, u64 length) {
  u128 range = 1;
  for (u64 i = 0; i < length && range != kSaturated; ++i) range = SaturatedMulAdd(range, base, 0);
  return range;
}

u64 BlockNumber(std::span<const std::uint8_t> values, u64 base) {
  u64 number = 0;
  for (const std::uint8_t value : values) number = number * base + value;
  return number;
}

BlockSplit SplitBlock(u64 number, u64 base, u64 symbols, std::span<std::uint8_t> values) {
  BlockSplit split;
  for (std::size_t i = values.size(); i-- > 0;) {
    const u64 digit = number % base;
    number /= base;
    // From the least significant digit up: the last one found is the first.
    if (digit >= symbols) split = {BlockFault::NotSymbol, digit};
    values[i] = static_cast<std::uint8_t>(digit);
  }
  if (number != 0) return {BlockFault::TooLarge, 0};
  return split;
}

u64 PaddedLength(u64 count, u64 length) {
  if (length == 1) return count;
  return (count / length + 1) * length;
}

void PadBlock(std::span<std::uint8_t> block, std::size_t filled) {
  block[filled] = 1;
  for (std::size_t i = filled + 1; i < block.size(); ++i) block[i] = 0;
}

std::size_t UnpaddedLength(std::span<const std::uint8_t> block) {
  std::size_t end = block.size();
  while (end > 0 && block[end - 1] == 0) --end;
  if (end > 0 && block[end - 1] == 1) return end - 1;
  return block.size();
}
