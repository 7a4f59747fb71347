// SPDX-License-Identifier: MIT
#include "arith/montgomery.h"

#include <bit>

#include "arith/arith.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

}  // namespace

Montgomery::Montgomery(u64 modulus) : m_(modulus) {
  // Newton's iteration doubles the correct low bits of m^−1 mod 2^64 each
  // step, from the 3 that m itself gives for odd m (m·m = 1 mod 8).
  u64 inverse = modulus;
  for (int i = 0; i < 5; ++i) inverse *= 2 - modulus * inverse;
  inverse_ = 0 - inverse;
  const u64 r = static_cast<u64>((u128{1} << 64) % modulus);
  r2_ = static_cast<u64>(static_cast<u128>(r) * r % modulus);
}

u64 Montgomery::Reduce(u128 t) const {
  // t + q·m is a multiple of 2^64 below m·2^64 + 2^64·m < 2^128 (m < 2^63),
  // and the quotient is below 2m.
  const u64 q = static_cast<u64>(t) * inverse_;
  const u64 reduced = static_cast<u64>((t + static_cast<u128>(q) * m_) >> 64);
  return reduced >= m_ ? reduced - m_ : reduced;
}

u64 Montgomery::Pow(u64 base, u64 exponent) const {
  const u64 one = Reduce(r2_);  // 2^64 mod m, the Montgomery form of 1
  if (exponent == 0) return Reduce(one);
  const u64 b = Multiply(base, r2_);
  u64 result = b;
  for (int bit = std::bit_width(exponent) - 2; bit >= 0; --bit) {
    result = Multiply(result, result);
    if ((exponent >> bit) & 1) result = Multiply(result, b);
  }
  return Reduce(result);
}

FixedModPow::FixedModPow(std::int64_t exponent, std::int64_t modulus)
    : exponent_(exponent),
      modulus_(modulus),
      magnitude_(Magnitude(modulus)),
      fast_(exponent >= 2 && magnitude_ % 2 == 1 && magnitude_ >= 3 && magnitude_ < (u64{1} << 63)),
      montgomery_(fast_ ? magnitude_ : 3) {}

std::int64_t FixedModPow::Of(std::int64_t value) const {
  if (fast_ && value >= 0 && static_cast<u64>(value) < magnitude_) {
    return static_cast<std::int64_t>(
        montgomery_.Pow(static_cast<u64>(value), static_cast<u64>(exponent_)));
  }
  return ModPow(value, exponent_, modulus_);
}
