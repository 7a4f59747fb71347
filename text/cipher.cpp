// SPDX-License-Identifier: MIT
#include "text/cipher.h"

#include <algorithm>
#include <charconv>

#include "arith/arith.h"
#include "text/memotext.h"

void RequireByteModulus(std::int64_t modulus) {
  if (modulus > 256 || modulus < -256) {
    throw ETextModulus("Modulus " + std::to_string(modulus) +
                       " is too large for text: a cipher character holds values up to 255");
  }
}

namespace {

// Every byte of the text through the table of the exponent and modulus.
std::string MapBytes(std::string_view text, std::int64_t exponent, std::int64_t modulus) {
  if (text.empty()) return {};
  const auto table = ByteTable(exponent, modulus);
  std::string mapped(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    mapped[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
  }
  return mapped;
}

}  // namespace

std::string EncryptBytes(std::string_view text, std::int64_t exponent, std::int64_t modulus) {
  return MapBytes(text, exponent, modulus);
}

std::string DecryptBytes(std::string_view cipher, std::int64_t exponent, std::int64_t modulus) {
  return MapBytes(cipher, exponent, modulus);
}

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
    throw ENumbersText("Number " + std::to_string(reader_.Count()) + ", " + std::to_string(value) + ", decrypts to " +
                       std::to_string(plain) + ", which is not a byte (0 to 255)");
  }
  return static_cast<char>(plain);
}

std::string EncryptToNumbersText(std::string_view text, std::int64_t exponent, std::int64_t modulus,
                                 std::size_t limit) {
  // Room for the longest numbers: a value is below |modulus|, or a byte for
  // exponents 0 and 1, with a sign and a blank; never much beyond the limit.
  constexpr std::size_t kPiece = std::size_t{64} << 10;
  const std::size_t longest =
      std::max<std::size_t>(3, std::to_string(Magnitude(modulus)).size()) + 2;
  std::string numbers;
  const std::size_t room = text.size() * longest;
  numbers.reserve(limit < room ? limit + kPiece * longest : room);
  NumbersEncryptor encryptor(exponent, modulus);
  for (std::size_t at = 0; at < text.size(); at += kPiece) {
    encryptor.Append(text.substr(at, kPiece), numbers);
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
