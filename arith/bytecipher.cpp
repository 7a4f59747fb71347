#include "arith/bytecipher.h"

#include "arith/arith.h"

void RequireByteModulus(std::int64_t modulus) {
  if (modulus > 256 || modulus < -256) {
    throw ETextModulus("Modulus " + std::to_string(modulus) +
                       " is too large for text: a cipher character holds values up to 255");
  }
}

std::array<unsigned char, 256> ByteTable(std::int64_t exponent, std::int64_t modulus) {
  std::array<unsigned char, 256> table{};
  for (int code = 0; code < 256; ++code) {
    table[static_cast<std::size_t>(code)] = static_cast<unsigned char>(
        static_cast<std::uint64_t>(ModPow(code, exponent, modulus)) & 0xFF);
  }
  return table;
}

std::string EncryptBytes(std::string_view text, std::int64_t exponent, std::int64_t modulus) {
  if (text.empty()) return {};
  const auto table = ByteTable(exponent, modulus);
  std::string cipher(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    cipher[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
  }
  return cipher;
}

std::string DecryptLines(std::string_view cipher, std::int64_t exponent, std::int64_t modulus) {
  if (cipher.empty()) return {};
  const auto table = ByteTable(exponent, modulus);
  std::string text;
  text.reserve(cipher.size() + cipher.size() / 16);
  for (const char c : cipher) {
    const unsigned char plain = table[static_cast<unsigned char>(c)];
    if (plain == '\0' || plain == '\r') continue;
    if (plain == '\n') {
      text += "\r\n";
    } else {
      text += static_cast<char>(plain);
    }
  }
  return text;
}
