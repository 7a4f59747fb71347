// SPDX-License-Identifier: MIT
#include "text/numberstext.h"

#include <algorithm>
#include <charconv>

#include "arith/arith.h"
#include "text/failuretext.h"
#include "text/memotext.h"
#include "text/translate.h"

namespace {

// Appends value in decimal.
void AppendDecimal(std::string& text, std::int64_t value) {
  // The longest value, -9223372036854775808, takes exactly 20 characters. to_chars writes no NUL,
  // so the end comes from result.ptr.
  char buffer[20];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, result.ptr);
}

}  // namespace

std::string NumbersText(std::span<const std::int64_t> values) {
  std::string text;
  text.reserve(values.size() * 4);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i != 0) text += ' ';
    AppendDecimal(text, values[i]);
  }
  return text;
}

void NumbersReader::Keep(const char* from, const char* to) {
  // One character past what is shown tells that "..." must follow.
  const std::size_t room = kShownToken + 1 - std::min(kShownToken + 1, kept_.size());
  kept_.append(from, std::min(room, static_cast<std::size_t>(to - from)));
}

void NumbersReader::Reject(const char* from, const char* to) const {
  std::string token = kept_;
  // Finish passes null pointers, as the token's beginning is then in kept_ alone.
  if (from != nullptr)
    token.append(from, std::min(static_cast<std::size_t>(to - from), kShownToken + 1));
  if (token.size() > kShownToken) token = token.substr(0, kShownToken) + "...";
  throw ENumbersText(
      i18n::Format(i18n::translate("text/numberstext", "Number %1, '%2', is not a decimal number"),
                   count_ + 1, Escaped(token, Escape::Controls)));
}

std::vector<std::int64_t> ReadNumbers(std::string_view text) {
  NumbersReader reader;
  std::vector<std::int64_t> values;
  reader.Read(text, values);
  // Read holds back a number that touches the end of the text, so without Finish the 2 of "1 2"
  // would be lost.
  reader.Finish(values);
  return values;
}

bool AllBytes(std::span<const std::int64_t> values) {
  // Collects the bits above the low eight of all values and tests them once; a negative value has
  // its top bit set and so counts as outside.
  std::uint64_t outside = 0;
  for (const std::int64_t value : values)
    outside |= static_cast<std::uint64_t>(value) & ~std::uint64_t{0xFF};
  return outside == 0;
}

std::string ValuesAsBytes(std::span<const std::int64_t> values) {
  std::string bytes(values.size(), '\0');
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The cast turns a negative value into a huge one (-1 into 2^64 - 1), so one comparison checks
    // both ends.
    if (static_cast<std::uint64_t>(values[i]) > 255) {
      throw ENumbersText(i18n::Format(
          i18n::translate("text/numberstext", "Number %1, %2, is not a byte (0 to 255)"), i + 1,
          values[i]));
    }
    bytes[i] = static_cast<char>(values[i]);
  }
  return bytes;
}

std::string BytesAsNumbersText(std::string_view bytes) {
  std::string text;
  // A byte takes at most three digits and a blank.
  text.reserve(bytes.size() * 4);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i != 0) text += ' ';
    // Where char is signed, byte 0xFF would otherwise be written as -1, not 255.
    AppendDecimal(text, static_cast<unsigned char>(bytes[i]));
  }
  return text;
}
