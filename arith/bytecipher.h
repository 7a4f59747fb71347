// SPDX-License-Identifier: MIT
// The cipher values of a text's bytes, each byte's code one block raised to
// the exponent modulo n: as a table of the low 8 bits (the bytes form), and
// each distinct value's whole power computed once (the numbers form). The
// cipher itself, in both forms, is text/cipher.h.
#ifndef ARITH_BYTECIPHER_H
#define ARITH_BYTECIPHER_H

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "arith/arith.h"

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
