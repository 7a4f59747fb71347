// SPDX-License-Identifier: MIT
// Fuzzes FieldInteger and FieldInteger32, the readings of a control's text as
// a field integer (decimals in 64 or in 32 bits, hexadecimals always a 32-bit
// pattern), against a second reading of the rule written here in a plainer way:
// strip the blanks, pick the form by its first characters, check the character
// classes, drop the leading zeros, bound the digit count and let the standard
// library convert. Both readings must agree on every text: the same value, or
// the same rejection with the same message. Accepted values must also survive
// the way back through DecimalText.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "text/numbertext.h"

namespace {

[[noreturn]] void Fail(const std::string& text, const std::string& what) {
  std::fprintf(stderr, "text (%zu bytes) '%s': %s\n", text.size(), text.c_str(), what.c_str());
  std::abort();
}

// The value of the text when decimals may take `digits_max` digits and lie in minimum .. maximum.
std::optional<std::int64_t> ExpectedValue(const std::string& text, std::size_t digits_max,
                                          std::int64_t minimum, std::int64_t maximum) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::nullopt;  // empty or only blanks
  const std::string body = text.substr(start);
  const std::string hex_digits = "0123456789abcdefABCDEF";
  const std::string decimal_digits = "0123456789";

  // No text starts with two of these prefixes, so their order does not matter.
  for (const std::string prefix : {"0x", "0X", "$", "x", "X"}) {
    if (body.rfind(prefix, 0) != 0) continue;
    std::string digits = body.substr(prefix.size());
    if (digits.empty() || digits.find_first_not_of(hex_digits) != std::string::npos) {
      return std::nullopt;
    }
    digits.erase(0, digits.find_first_not_of('0'));  // all zeros leaves ""
    if (digits.size() > 8) return std::nullopt;
    const unsigned long pattern = digits.empty() ? 0 : std::stoul(digits, nullptr, 16);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
  }

  std::string digits = body;
  const bool negative = digits[0] == '-';
  if (digits[0] == '-' || digits[0] == '+') digits.erase(0, 1);
  if (digits.empty() || digits.find_first_not_of(decimal_digits) != std::string::npos) {
    return std::nullopt;
  }
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.size() > digits_max) return std::nullopt;
  // At most 19 digits: below 2^64, so the magnitude is exact.
  const unsigned long long magnitude = digits.empty() ? 0 : std::stoull(digits);
  const __int128 value = negative ? -static_cast<__int128>(magnitude) : magnitude;
  if (value < minimum || value > maximum) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

// Checks one reading against its expected value, and the way back through DecimalText.
template <typename Read>
void Check(const std::string& text, Read read, const std::optional<std::int64_t>& expected) {
  std::int64_t value = 0;
  try {
    value = read(text);
  } catch (const EConvertError& failure) {
    if (expected) Fail(text, "rejected, expected " + std::to_string(*expected));
    // what() is a C string: a text with a NUL byte can only be compared up to it.
    const std::string message = "'" + text + "' is not a valid integer value";
    if (std::strcmp(failure.what(), message.c_str()) != 0) {
      Fail(text, std::string("wrong message: ") + failure.what());
    }
    return;
  }
  if (!expected) Fail(text, "accepted as " + std::to_string(value) + ", expected a rejection");
  if (value != *expected) {
    Fail(text, "read as " + std::to_string(value) + ", expected " + std::to_string(*expected));
  }

  const std::string decimal = DecimalText(value);
  if (decimal != std::to_string(value)) Fail(text, "DecimalText gave " + decimal);
  try {
    if (read(decimal) != value) Fail(text, "DecimalText " + decimal + " reads back differently");
  } catch (const EConvertError&) {
    Fail(text, "DecimalText " + decimal + " is rejected");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Check(text, FieldInteger, ExpectedValue(text, 19, INT64_MIN, INT64_MAX));
  Check(text, FieldInteger32, ExpectedValue(text, 10, INT32_MIN, INT32_MAX));
  return 0;
}
