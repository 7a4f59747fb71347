// SPDX-License-Identifier: MIT
// Modular powers for an odd modulus by Montgomery multiplication: each
// product modulo m costs two 64-bit multiplications and a shift instead of a
// 128-bit division, for encrypting and decrypting many distinct numbers at
// one modulus; and ModPow at a fixed exponent and modulus that uses it
// wherever it gives ModPow's result. Exact.
#ifndef ARITH_MONTGOMERY_H
#define ARITH_MONTGOMERY_H

#include <cstdint>

class Montgomery {
 public:
  // Montgomery(modulus): for an odd modulus m with 3 <= m < 2^63.
  explicit Montgomery(std::uint64_t modulus);

  // Pow(base, exponent): base^exponent mod m, for base < m; exponent 0 gives 1.
  std::uint64_t Pow(std::uint64_t base, std::uint64_t exponent) const;

  std::uint64_t Modulus() const { return m_; }

 private:
  // t·2^−64 mod m for t < m·2^64.
  std::uint64_t Reduce(unsigned __int128 t) const;
  std::uint64_t Multiply(std::uint64_t a, std::uint64_t b) const {
    return Reduce(static_cast<unsigned __int128>(a) * b);
  }

  std::uint64_t m_;
  std::uint64_t inverse_;  // −m^−1 mod 2^64
  std::uint64_t r2_;       // 2^128 mod m
};

// ModPow(value, exponent, modulus) for one exponent and modulus and many
// values: by Montgomery multiplication for an exponent of 2 or more, an odd
// |modulus| of 3 or more and a value in 0 .. |modulus| − 1 (where ModPow
// gives value^exponent mod |modulus|), by ModPow itself for the rest.
class FixedModPow {
 public:
  FixedModPow(std::int64_t exponent, std::int64_t modulus);
  // Of(value): ModPow(value, exponent, modulus); fails as ModPow does.
  std::int64_t Of(std::int64_t value) const;

 private:
  std::int64_t exponent_;
  std::int64_t modulus_;
  std::uint64_t magnitude_;
  bool fast_;
  Montgomery montgomery_;
};

#endif
