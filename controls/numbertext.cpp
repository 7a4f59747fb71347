/*
 * Turns the text of an integer field into a 32-bit value, and a 64-bit value into decimal text.
 * Digits after a hexadecimal prefix give a bit pattern, others a signed decimal value. Text that
 * fits neither form throws EConvertError, quoting the whole input with its leading blanks.
 */
#include "controls/numbertext.h"

#include <charconv>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void Reject(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace

std::int32_t FieldInteger(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

  std::size_t prefix = 0;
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
      // Leading zeros do not count towards the eight digits that fill 32 bits: $0000000001 is 1,
      // but $100000000 is refused.
      if (significant > 0 || digit != 0) ++significant;
      if (significant > 8) Reject(text);
      pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
    }
    // The top bit becomes the sign, so $FFFFFFFF gives -1.
    return static_cast<std::int32_t>(pattern);
  }

  bool negative = false;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    negative = rest[0] == '-';
    rest.remove_prefix(1);
  }
  if (rest.empty()) Reject(text);
  std::int64_t magnitude = 0;
  for (const char c : rest) {
    if (!IsDigit(c)) Reject(text);
    magnitude = magnitude * 10 + (c - '0');
    // Tested at each digit, so magnitude cannot overflow however long the text. 2147483648 passes
    // here for the sake of -2147483648; without the minus it is refused below.
    if (magnitude > std::int64_t{1} << 31) Reject(text);
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) Reject(text);
  return static_cast<std::int32_t>(value);
}

std::string DecimalText(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
