// Fuzzes FieldInteger, the reading of a control's text as a field integer,
// against a second reading of the same rule written here in a plainer way:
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

#include "controls/numbertext.h"

namespace {

[[noreturn]] void Fail(const std::string& text, const std::string& what) {
  std::fprintf(stderr, "text (%zu bytes) '%s': %s\n", text.size(), text.c_str(), what.c_str());
  std::abort();
}

std::optional<std::int32_t> ExpectedValue(const std::string& text) {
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
  if (digits.size() > 10) return std::nullopt;
  long long value = digits.empty() ? 0 : std::stoll(digits);
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = ExpectedValue(text);

  std::int32_t value = 0;
  try {
    value = FieldInteger(text);
  } catch (const EConvertError& failure) {
    if (expected) Fail(text, "rejected, expected " + std::to_string(*expected));
    // what() is a C string: a text with a NUL byte can only be compared up to it.
    const std::string message = "'" + text + "' is not a valid integer value";
    if (std::strcmp(failure.what(), message.c_str()) != 0) {
      Fail(text, std::string("wrong message: ") + failure.what());
    }
    return 0;
  }
  if (!expected) Fail(text, "accepted as " + std::to_string(value) + ", expected a rejection");
  if (value != *expected) {
    Fail(text, "read as " + std::to_string(value) + ", expected " + std::to_string(*expected));
  }

  const std::string decimal = DecimalText(value);
  if (decimal != std::to_string(value)) Fail(text, "DecimalText gave " + decimal);
  try {
    if (FieldInteger(decimal) != value)
      Fail(text, "DecimalText " + decimal + " reads back differently");
  } catch (const EConvertError&) {
    Fail(text, "DecimalText " + decimal + " is rejected");
  }
  return 0;
}
