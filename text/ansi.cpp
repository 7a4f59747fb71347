// SPDX-License-Identifier: MIT
#include "text/ansi.h"

#include <array>
#include <cstdint>

namespace {

// Windows-1252 from 0x80 to 0x9F; 0 where the code page assigns nothing.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Runs at compile time. The 256 results are all different, which MakeInverse needs: if two bytes
// shared a character, only the later one could be read back.
constexpr std::array<char16_t, 256> MakeShown() {
  std::array<char16_t, 256> shown{};
  char16_t unassigned = 0x2422;
  for (int byte = 0; byte < 256; ++byte) {
    char16_t c = static_cast<char16_t>(byte);
    if (byte < 0x20) {
      c = static_cast<char16_t>(0x2400 + byte);
    } else if (byte == 0x7F) {
      c = 0x2421;
    } else if (byte >= 0x80 && byte < 0xA0) {
      c = kWindows1252High[static_cast<std::size_t>(byte - 0x80)];
      // Hands out the next symbol in byte order: 0x81 gets U+2422, 0x8D U+2423, and 0x9D, the
      // fifth, U+2426. ShowsItself tests for exactly this range.
      if (c == 0) c = unassigned++;
    } else if (byte == 0xA0) {
      c = 0x237D;
    } else if (byte == 0xAD) {
      c = 0x2010;
    }
    shown[static_cast<std::size_t>(byte)] = c;
  }
  return shown;
}

constexpr std::array<char16_t, 256> kShown = MakeShown();

// The byte each character of the table stands for, -1 for the others.
constexpr std::array<std::int16_t, 0x10000> MakeInverse() {
  std::array<std::int16_t, 0x10000> inverse{};
  // -1 marks a character that shows no byte; 0 could not, being a byte itself.
  inverse.fill(-1);
  for (int byte = 0; byte < 256; ++byte) {
    inverse[kShown[static_cast<std::size_t>(byte)]] = static_cast<std::int16_t>(byte);
  }
  return inverse;
}

constexpr std::array<std::int16_t, 0x10000> kInverse = MakeInverse();

}  // namespace

char16_t ShownChar(unsigned char byte) { return kShown[byte]; }

std::string ShownUtf8(unsigned char byte) {
  const char16_t c = kShown[byte];
  std::string utf8;
  // Three bytes are enough, since each entry is one char16_t outside the surrogates. Byte 0x80
  // shows as U+20AC, written E2 82 AC.
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 += static_cast<char>(0xC0 | (c >> 6));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    utf8 += static_cast<char>(0xE0 | (c >> 12));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  return utf8;
}

bool ShowsItself(unsigned char byte) {
  const char16_t c = kShown[byte];
  return byte >= 0x20 && byte != 0x7F && byte != 0xA0 && byte != 0xAD &&
         !(c >= 0x2422 && c <= 0x2426);
}

char16_t RealChar(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F || byte == 0xA0 || byte == 0xAD ? byte : kShown[byte];
}

int AnsiByte(char32_t c) {
  // Raw characters that the table shows as symbols still read as their bytes.
  if (c < 0x20 || c == 0x7F || c == 0xA0 || c == 0xAD) return static_cast<int>(c);
  // Everything else inverts the table.
  return c < 0x10000 ? kInverse[c] : -1;
}

char32_t Windows1252Char(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char16_t c = kWindows1252High[static_cast<std::size_t>(byte - 0x80)];
  return c == 0 ? byte : c;
}

int Windows1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  // Searches through Windows1252Char, so U+0081 finds byte 0x81, while U+0080 finds nothing
  // because byte 0x80 is U+20AC.
  for (int byte = 0x80; byte < 0xA0; ++byte) {
    if (Windows1252Char(static_cast<unsigned char>(byte)) == c) return byte;
  }
  return -1;
}

std::string Windows1252Bytes(std::string_view utf8) {
  std::string bytes;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // A stray continuation byte (0x80 to 0xBF) gets length 2 here too; the test of the lead below
    // refuses it.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Keeps the lead's payload bits: mask 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // Leads 0xC0 and 0xC1 could only start overlong forms. The size test keeps the loop inside the
    // text.
    bool valid = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4 && i + length <= utf8.size());
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = c << 6 | (next & 0x3F);
    }
    const int byte = valid ? Windows1252Byte(c) : -1;
    bytes += byte < 0 ? '?' : static_cast<char>(byte);
    // A bad sequence gives up only its first byte, so C3 41 becomes "?A" and the A survives.
    i += valid ? length : 1;
  }
  return bytes;
}
