// SPDX-License-Identifier: MIT
#include "controls/numberstext.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "arith/arith.h"
#include "controls/memotext.h"

namespace {

// Appends value in decimal.
void AppendDecimal(std::string& text, std::int64_t value) {
  // The longest value, -9223372036854775808, takes exactly 20 characters, and to_chars writes no
  // terminating NUL, so the conversion cannot run out of room and its error code needs no check.
  char buffer[20];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, result.ptr);
}

// A token as a message shows it: control characters as \xNN, so that nothing
// in it cuts or garbles the message.
std::string Shown(std::string_view token) {
  std::string shown;
  for (const char c : token) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", code);
      shown += escape;
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string Position(std::int64_t position) { return "Number " + std::to_string(position); }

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

// Each call adds only what still fits under kShownToken + 1 characters, so a token of any length
// costs bounded memory, however many pieces it comes in.
void NumbersReader::Keep(const char* from, const char* to) {
  // One character past what is shown tells that "..." must follow.
  const std::size_t room = kShownToken + 1 - std::min(kShownToken + 1, kept_.size());
  kept_.append(from, std::min(room, static_cast<std::size_t>(to - from)));
}

// The bad token is what kept_ holds followed by the range; a null `from` means that kept_ alone
// has it. The token is not yet in count_, hence the + 1: with two numbers counted, the message
// names Number 3.
void NumbersReader::Reject(const char* from, const char* to) const {
  std::string token = kept_;
  if (from != nullptr)
    token.append(from, std::min(static_cast<std::size_t>(to - from), kShownToken + 1));
  // Cut before Shown escapes anything, so the limit counts the token's own characters and no \xNN
  // is split.
  if (token.size() > kShownToken) token = token.substr(0, kShownToken) + "...";
  throw ENumbersText(Position(count_ + 1) + ", '" + Shown(token) + "', is not a decimal number");
}

std::vector<std::int64_t> ReadNumbers(std::string_view text) {
  NumbersReader reader;
  std::vector<std::int64_t> values;
  reader.Read(text, values);
  reader.Finish(values);
  return values;
}

// Gathers every bit above the lowest eight, so one test at the end serves the whole list: 256
// leaves bit 8 set, -1 the upper 56. An empty list passes.
bool AllBytes(std::span<const std::int64_t> values) {
  std::uint64_t outside = 0;
  for (const std::int64_t value : values)
    outside |= static_cast<std::uint64_t>(value) & ~std::uint64_t{0xFF};
  return outside == 0;
}

std::string ValuesAsBytes(std::span<const std::int64_t> values) {
  std::string bytes(values.size(), '\0');
  for (std::size_t i = 0; i < values.size(); ++i) {
    // As unsigned, a negative value becomes huge, so one comparison refuses both -1 and 256.
    if (static_cast<std::uint64_t>(values[i]) > 255) {
      throw ENumbersText(Position(static_cast<std::int64_t>(i) + 1) + ", " +
                         std::to_string(values[i]) + ", is not a byte (0 to 255)");
    }
    bytes[i] = static_cast<char>(values[i]);
  }
  return bytes;
}

std::string BytesAsNumbersText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 4);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i != 0) text += ' ';
    AppendDecimal(text, static_cast<unsigned char>(bytes[i]));
  }
  return text;
}

// Each byte value is encrypted and written out once, at its first use, and copied from decimals_
// afterwards. first_ outlives the call, so a text given in several pieces gets a blank between the
// pieces but none at the start.
void NumbersEncryptor::Append(std::string_view piece, std::string& text) {
  for (const char byte : piece) {
    const auto code = static_cast<unsigned char>(byte);
    Decimal& decimal = decimals_[code];
    if (decimal.size == 0) {
      const auto result = std::to_chars(
          decimal.digits.data(), decimal.digits.data() + decimal.digits.size(), values_.Of(code));
      decimal.size = static_cast<unsigned char>(result.ptr - decimal.digits.data());
    }
    if (!first_) text += ' ';
    first_ = false;
    text.append(decimal.digits.data(), decimal.size);
  }
}

void NumbersDecryptor::Read(std::string_view piece, std::string& bytes) {
  bytes.reserve(bytes.size() + piece.size() / 2 + 1);  // a number and a blank take 2 characters
  reader_.Read(piece, [&](std::int64_t value) { bytes += Plain(value); });
}

void NumbersDecryptor::Finish(std::string& bytes) {
  reader_.Finish([&](std::int64_t value) { bytes += Plain(value); });
}

char NumbersDecryptor::Plain(std::int64_t value) {
  const std::int64_t plain = powers_.Of(value);
  if (static_cast<std::uint64_t>(plain) > 255) {
    // Count() is used without + 1, unlike the index in ValuesAsBytes, so the reader must have
    // counted this value before handing it over.
    throw ENumbersText(Position(reader_.Count()) + ", " + std::to_string(value) + ", decrypts to " +
                       std::to_string(plain) + ", which is not a byte (0 to 255)");
  }
  return static_cast<char>(plain);
}

std::string EncryptToNumbersText(std::string_view text, std::int64_t exponent, std::int64_t modulus,
                                 std::size_t limit) {
  // Room for the longest numbers: a value is below |modulus|, or a byte for
  // exponents 0 and 1, with a sign and a blank; never much beyond the limit.
  constexpr std::size_t kPiece = std::size_t{64} << 10;
  // Modulus 3233 has 4 digits, giving 6 characters a number; modulus 15 has 2, but a byte may need
  // 3, giving 5.
  const std::size_t longest =
      std::max<std::size_t>(3, std::to_string(Magnitude(modulus)).size()) + 2;
  std::string numbers;
  const std::size_t room = text.size() * longest;
  numbers.reserve(limit < room ? limit + kPiece * longest : room);
  NumbersEncryptor encryptor(exponent, modulus);
  for (std::size_t at = 0; at < text.size(); at += kPiece) {
    encryptor.Append(text.substr(at, kPiece), numbers);
    // Tested once a piece: the text may pass the limit by one piece at most, which the reservation
    // covers, and a text of exactly limit characters is accepted.
    if (numbers.size() > limit) throw EOutOfResources(kMemoCapacityMessage);
  }
  return numbers;
}

std::string DecryptNumbersText(std::string_view numbers, std::int64_t exponent,
                               std::int64_t modulus) {
  NumbersDecryptor decryptor(exponent, modulus);
  std::string bytes;
  decryptor.Read(numbers, bytes);
  decryptor.Finish(bytes);
  return bytes;
}
