// SPDX-License-Identifier: MIT
#include "text/numbertext.h"

#include <charconv>
#include <limits>

#include "text/translate.h"

namespace {

// Converts between integers and the texts of number fields. FieldInteger32 and FieldInteger differ
// only in the range they hand to ReadFieldInteger, which applies it to the decimal form alone.
// That function looks for a hexadecimal prefix before it looks for a sign, and each failure goes
// through Reject with the text as given, leading blanks included. The way back, from value to
// text, is plain decimal.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void Reject(std::string_view text) {
  throw EConvertError(
      i18n::Format(i18n::translate("text/numbertext", "'%1' is not a valid integer value"), text));
}

// Reads a field integer whose decimal form lies in minimum .. maximum.
std::int64_t ReadFieldInteger(std::string_view text, std::int64_t minimum, std::int64_t maximum) {
  std::string_view rest = text;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

  std::size_t prefix = 0;
  // No sign has been taken yet, so "-$10" goes on to the decimal branch and fails at its "$".
  if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
    prefix = 1;
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    prefix = 2;
  }
  if (prefix != 0) {
    rest.remove_prefix(prefix);
    if (rest.empty()) Reject(text);
    std::uint32_t pattern = 0;
    int significant = 0;
    for (const char c : rest) {
      const int digit = HexDigit(c);
      if (digit < 0) Reject(text);
      // Leading zeros do not count: $00000000FF has two significant digits and is read as 255,
      // while $100000000 has nine and fails.
      if (significant > 0 || digit != 0) ++significant;
      if (significant > 8) Reject(text);
      pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
    }
    // The top bit becomes the sign, so $80000000 gives -2147483648.
    return static_cast<std::int32_t>(pattern);
  }

  bool negative = false;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    negative = rest[0] == '-';
    rest.remove_prefix(1);
  }
  if (rest.empty()) Reject(text);
  // The magnitude in unsigned arithmetic, which holds |minimum| too.
  const std::uint64_t limit = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(minimum)
                                       : static_cast<std::uint64_t>(maximum);
  std::uint64_t magnitude = 0;
  for (const char c : rest) {
    if (!IsDigit(c)) Reject(text);
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, so magnitude cannot wrap. With the limit 2147483647 and magnitude
    // 214748364, the digit 7 passes, since (limit - 7) / 10 is 214748364, but 8 gives 214748363
    // and fails.
    if (magnitude > (limit - digit) / 10) Reject(text);
    magnitude = magnitude * 10 + digit;
  }
  return static_cast<std::int64_t>(negative ? std::uint64_t{0} - magnitude : magnitude);
}

}  // namespace

std::int32_t FieldInteger32(std::string_view text) {
  // The cast loses nothing, as the decimal range and the hexadecimal pattern both fit in 32 bits.
  return static_cast<std::int32_t>(ReadFieldInteger(text, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
}

std::int64_t FieldInteger(std::string_view text) {
  return ReadFieldInteger(text, std::numeric_limits<std::int64_t>::min(),
                          std::numeric_limits<std::int64_t>::max());
}

std::string DecimalText(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string UnsignedDecimalText(unsigned __int128 value) {
  char digits[40];  // 2^128 has 39 digits
  char* first = digits + sizeof digits;
  // The digits come lowest first and fill the buffer from its end; the body runs once even for 0,
  // which gives "0".
  do {
    *--first = static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  return std::string(first, digits + sizeof digits);
}
