// SPDX-License-Identifier: MIT
// The text commands explained: a table of the first bytes with their values
// raised to the exponent modulo n, the bytes at or above n, equal bytes
// giving equal values, and what that means for encrypting byte by byte.
#ifndef EXPLAIN_TEXT_H
#define EXPLAIN_TEXT_H

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "explain/document.h"
#include "text/cipher.h"

namespace explain {

// How the window shows a byte, as UTF-8.
using Glyph = std::function<std::string(unsigned char)>;

// ShownByte(byte, glyph): the byte as the tables and lists of bytes show it:
// its glyph, and a space as the visible mark ␠ (U+2420).
std::string ShownByte(unsigned char byte, const Glyph& glyph);

// QuotedByte(byte, glyph): the byte quoted with its value, as the explanations name
// it in a sentence: “l” (108).
std::string QuotedByte(unsigned char byte, const Glyph& glyph);

// Capitalised(text): the text with its first letter, if ASCII, a capital: "The Chiper Text".
std::string Capitalised(std::string text);

// How the cipher text holds the values: one byte each (their low 8 bits), or
// each whole value as a decimal number.
enum class CipherForm { Bytes, Numbers };

// DividesByZero(exponent, modulus): whether ModPow's first squaring takes a
// remainder by n = 0 (an exponent of 2 or more, or -2 or less), so that a
// command fails.
bool DividesByZero(std::int64_t exponent, std::int64_t modulus);

// ZeroModulus(): the warning that says so.
Block ZeroModulus();

// The most bytes the table shows.
inline constexpr std::size_t kTextTableRows = 64;

// Text(source, record, exponent, modulus, encrypting, glyph): how Encript
// (source = the Plain Text's bytes, exponent e) or Decript (source = the
// Chiper Text's bytes, exponent d) maps each byte b to ModPow(b, exponent,
// modulus), as the command recorded it (record: one byte a block, its first
// rows; encrypting each row's plain is b and its cipher the value,
// decrypting the other way round). A table of the first 64 bytes: the character (ShownByte), b, the
// full value and the character stored (its low 8 bits; for |n| > 256 a column of the kept byte, and
// the values that do not fit are marked); bytes at or above |n| are marked; the cells of a byte
// value that occurs more than once among the rows share a group above 0. An empty source, or n = 0
// with an exponent that squares, gives no table. In the numbers form encrypting keeps each whole
// value, and no value is marked for not fitting a character (decrypting numbers:
// NumbersDecryption).
Document Text(std::string_view source, const CipherRecord& record, std::int64_t exponent,
              std::int64_t modulus, bool encrypting, const Glyph& glyph,
              CipherForm form = CipherForm::Bytes);

// How a reading names the texts it reads: the cipher and the plain text in a
// sentence ("the Chiper Text", "the Plain Text"), and the plain column's
// title. The Keys page's names (the default) are its controls' (Control);
// any other names are the Exchange page's memos ("the Cipher", "the
// Message"), whose sentences are texts of their own in every language.
struct CipherNames {
  std::string cipher = "the Chiper Text";
  std::string plain = "the Plain Text";
  std::string column = "Plain Text";
};

inline const CipherNames kExchangeNames{"the Cipher", "the Message", "Message"};

// NumbersDecryption(record, exponent, modulus, glyph, names): how Decript
// mapped each number c of a cipher in the numbers form (one byte a block) to
// ModPow(c, exponent, modulus), as the decryption recorded it: a table of the
// first 64 numbers, their values and plain characters, a value that is not a
// byte marked (where the decryption stopped), equal numbers grouped; n = 0
// with an exponent that squares says why it fails. The texts are named as
// names says.
Document NumbersDecryption(const CipherRecord& record, std::int64_t exponent, std::int64_t modulus,
                           const Glyph& glyph, const CipherNames& names = {});

}  // namespace explain

#endif
