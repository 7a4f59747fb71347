// SPDX-License-Identifier: MIT
#include "arith/blocks.h"

#include <bit>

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

u64 PaddedLength(u64 count, u64 length, BlockPadding padding) {
  if (length == 1) return count;
  if (padding == BlockPadding::Textbook) return (count + length - 1) / length * length;
  return (count / length + 1) * length;
}

void PadBlock(std::span<std::uint8_t> block, std::size_t filled, BlockPadding padding) {
  std::size_t from = filled;
  if (padding == BlockPadding::Exact) block[from++] = 1;
  for (std::size_t i = from; i < block.size(); ++i) block[i] = 0;
}

std::size_t UnpaddedLength(std::span<const std::uint8_t> block, BlockPadding padding) {
  if (padding == BlockPadding::Textbook) return block.size();
  std::size_t end = block.size();
  while (end > 0 && block[end - 1] == 0) --end;
  if (end > 0 && block[end - 1] == 1) return end - 1;
  return block.size();
}

std::array<unsigned char, 256> ByteTable(std::int64_t exponent, std::int64_t modulus) {
  std::array<unsigned char, 256> table{};
  for (int code = 0; code < 256; ++code) {
    table[static_cast<std::size_t>(code)] = static_cast<unsigned char>(
        static_cast<std::uint64_t>(ModPow(code, exponent, modulus)) & 0xFF);
  }
  return table;
}

namespace {

// A hash of a 64-bit value whose high bits are well mixed (Fibonacci hashing).
std::uint64_t Mix(std::int64_t value) {
  return static_cast<std::uint64_t>(value) * 0x9E3779B97F4A7C15u;
}

}  // namespace

std::int64_t ValuePowers::OfLarge(std::int64_t value) {
  if (slots_.empty()) slots_.resize(64);
  const std::size_t mask = slots_.size() - 1;
  const int shift = 64 - std::countr_zero(slots_.size());
  for (std::size_t at = Mix(value) >> shift;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (!slot.used) break;
    if (slot.value == value) return slot.power;
  }
  const std::int64_t power = ModPow(value, exponent_, modulus_);
  if (used_ >= kRemembered) return power;
  if (2 * (used_ + 1) > slots_.size()) Grow();
  const std::size_t newMask = slots_.size() - 1;
  const int newShift = 64 - std::countr_zero(slots_.size());
  std::size_t at = Mix(value) >> newShift;
  while (slots_[at].used) at = (at + 1) & newMask;
  slots_[at] = {value, power, true};
  ++used_;
  return power;
}

void ValuePowers::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  const int shift = 64 - std::countr_zero(slots_.size());
  for (const Slot& slot : old) {
    if (!slot.used) continue;
    std::size_t at = Mix(slot.value) >> shift;
    while (slots_[at].used) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}
