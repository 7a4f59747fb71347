// SPDX-License-Identifier: MIT
// The number texts of the window's controls. Plain C++, no Qt.
#ifndef TEXT_NUMBERTEXT_H
#define TEXT_NUMBERTEXT_H

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A text that is not an integer.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// FieldInteger32(text): leading blanks (code 32 only), then either a decimal
// number with an optional sign in the 32-bit range, or, without a sign, "$",
// "x", "X", "0x" or "0X" and at most eight significant hexadecimal digits read
// as a 32-bit pattern ($FFFFFFFF is -1); nothing may follow. Anything else,
// the empty text included, fails with "'text' is not a valid integer value".
// The rule for p and q, so that p*q and (p-1)*(q-1) fit in 64 bits.
std::int32_t FieldInteger32(std::string_view text);

// FieldInteger(text): the same rule, but a decimal number may take the whole
// signed 64-bit range, so that every number the window writes (a modulus or a
// key of 19 digits) reads back. The hexadecimal forms stay 32-bit patterns.
std::int64_t FieldInteger(std::string_view text);

// DecimalText(value): "-" for negative values, no leading zeros, no grouping.
std::string DecimalText(std::int64_t value);
// UnsignedDecimalText(value): every digit of an unsigned 128-bit value.
std::string UnsignedDecimalText(unsigned __int128 value);

#endif
