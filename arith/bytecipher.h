// SPDX-License-Identifier: MIT
// Encrypting and decrypting a text one byte at a time: each byte's code is one
// block, raised to the exponent modulo n, and the low 8 bits of the result are
// one character again.
#ifndef ARITH_BYTECIPHER_H
#define ARITH_BYTECIPHER_H

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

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

#endif
