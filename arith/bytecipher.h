// SPDX-License-Identifier: MIT
// Encrypting and decrypting a text one byte at a time: each byte's code is one
// block, raised to the exponent modulo n, and the low 8 bits of the result are
// one character again.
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

// A modulus whose cipher values do not fit in one character.
class ETextModulus : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// RequireByteModulus(n): fails unless every value modulo n fits in a byte (|n| <= 256).
void RequireByteModulus(std::int64_t modulus);

// ByteTable(exponent, modulus): the low 8 bits of ModPow(b, exponent, modulus)
// for every code b from 0 to 255. Fails as ModPow does.
std::array<unsigned char, 256> ByteTable(std::int64_t exponent, std::int64_t modulus);

// EncryptBytes: one cipher byte for each byte of the text, every code kept.
// An empty text gives an empty cipher without any arithmetic.
std::string EncryptBytes(std::string_view text, std::int64_t exponent, std::int64_t modulus);

// DecryptBytes: one plain byte for each cipher byte, every code kept; the
// inverse map of EncryptBytes under the private exponent. An empty cipher
// gives an empty text without any arithmetic.
std::string DecryptBytes(std::string_view cipher, std::int64_t exponent, std::int64_t modulus);

// The same maps on the whole cipher values, for a modulus of any size.

// A cipher value that decrypts to no byte: the value at Index() (from 0) of a
// list decrypts to Plain(), outside 0 .. 255.
class ENotByte : public std::runtime_error {
 public:
  ENotByte(std::size_t index, std::int64_t value, std::int64_t plain);
  std::size_t Index() const { return index_; }
  std::int64_t Value() const { return value_; }
  std::int64_t Plain() const { return plain_; }

 private:
  std::size_t index_;
  std::int64_t value_;
  std::int64_t plain_;
};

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

// EncryptValues(text, exponent, modulus): the whole cipher value
// ModPow(b, exponent, modulus) of each byte b, one ModPow per distinct byte;
// an empty text gives none without any arithmetic. Fails as ModPow does.
std::vector<std::int64_t> EncryptValues(std::string_view text, std::int64_t exponent,
                                        std::int64_t modulus);

// DecryptValues(values, exponent, modulus): the byte ModPow(c, exponent,
// modulus) of each value c, one ModPow per distinct value; none gives an
// empty text without any arithmetic. Fails with ENotByte at the first value
// that decrypts outside 0 .. 255, and as ModPow does.
std::string DecryptValues(std::span<const std::int64_t> values, std::int64_t exponent,
                          std::int64_t modulus);

#endif
