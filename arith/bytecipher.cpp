// SPDX-License-Identifier: MIT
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
