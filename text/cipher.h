// SPDX-License-Identifier: MIT
// The cipher of the text commands and the command line, in its two forms:
// the bytes form, where each byte's code is one block raised to the exponent
// modulo n and the low 8 bits of the result are one character again, and the
// numbers form, where each whole cipher value is written in decimal
// (numberstext.h), for a modulus of any size. Plain C++, no Qt.
#ifndef TEXT_CIPHER_H
#define TEXT_CIPHER_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "arith/bytecipher.h"
#include "text/numberstext.h"

// A modulus whose cipher values do not fit in one character.
class ETextModulus : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// RequireByteModulus(n): fails unless every value modulo n fits in a byte (|n| <= 256).
void RequireByteModulus(std::int64_t modulus);

// EncryptBytes: one cipher byte for each byte of the text, every code kept.
// An empty text gives an empty cipher without any arithmetic.
std::string EncryptBytes(std::string_view text, std::int64_t exponent, std::int64_t modulus);

// DecryptBytes: one plain byte for each cipher byte, every code kept; the
// inverse map of EncryptBytes under the private exponent. An empty cipher
// gives an empty text without any arithmetic.
std::string DecryptBytes(std::string_view cipher, std::int64_t exponent, std::int64_t modulus);

// Writes the numbers form of the encryption of bytes handed over in pieces:
// ModPow(b, exponent, modulus) of each byte b, one ModPow per distinct byte.
class NumbersEncryptor {
 public:
  NumbersEncryptor(std::int64_t exponent, std::int64_t modulus) : values_(exponent, modulus) {}
  // Append(piece, text): appends the piece's numbers to the text, a blank
  // before each but the very first. Fails as ModPow does.
  void Append(std::string_view piece, std::string& text);

 private:
  struct Decimal {
    std::array<char, 20> digits;
    unsigned char size = 0;  // 0: not yet computed
  };
  ByteValues values_;
  std::array<Decimal, 256> decimals_{};
  bool first_ = true;
};

// Reads the numbers form handed over in pieces and decrypts it to bytes:
// ModPow(c, exponent, modulus) of each number c, one ModPow per distinct number.
class NumbersDecryptor {
 public:
  NumbersDecryptor(std::int64_t exponent, std::int64_t modulus) : powers_(exponent, modulus) {}
  // Read(piece, bytes) and Finish(bytes): append the bytes of the numbers
  // read (see NumbersReader). Fail as NumbersReader does, with ENumbersText
  // "Number 3, 300, decrypts to 1234, which is not a byte (0 to 255)" at the
  // first number that decrypts outside 0 .. 255, and as ModPow does.
  void Read(std::string_view piece, std::string& bytes);
  void Finish(std::string& bytes);

 private:
  // The byte of one number, the reader's last.
  char Plain(std::int64_t value);

  NumbersReader reader_;
  ValuePowers powers_;
};

// EncryptToNumbersText(text, exponent, modulus, limit): the numbers form of
// the text's encryption; an empty text gives "" without any arithmetic. Fails
// with "Text exceeds memo capacity" as soon as it grows past `limit` bytes,
// before the rest is built, and as ModPow does.
std::string EncryptToNumbersText(std::string_view text, std::int64_t exponent, std::int64_t modulus,
                                 std::size_t limit = static_cast<std::size_t>(-1));

// DecryptNumbersText(numbers, exponent, modulus): the bytes a whole numbers
// text decrypts to; fails as NumbersDecryptor does.
std::string DecryptNumbersText(std::string_view numbers, std::int64_t exponent,
                               std::int64_t modulus);

#endif
