// SPDX-License-Identifier: MIT
#include "arith/bytecipher.h"

#include <bit>

#include "arith/arith.h"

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
