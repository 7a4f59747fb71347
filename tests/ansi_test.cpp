// SPDX-License-Identifier: MIT
// The display table: one visible character per byte, and back.
#include "text/ansi.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(AnsiTest, EveryByteHasItsOwnVisibleCharacterAndReadsBack) {
  std::set<char16_t> shown;
  for (int byte = 0; byte < 256; ++byte) {
    const char16_t c = ShownChar(static_cast<unsigned char>(byte));
    EXPECT_TRUE(shown.insert(c).second) << byte;
    EXPECT_EQ(AnsiByte(c), byte);
    // Nothing that a text view shows as blank or as a break, but the space itself.
    if (byte != ' ') {
      EXPECT_FALSE(c < 0x21 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x2028 || c == 0x2029)
          << byte;
    }
  }
  EXPECT_EQ(ShownChar('A'), u'A');
  EXPECT_EQ(ShownChar(0x80), u'€');
  EXPECT_EQ(ShownChar(0xE9), u'é');
  EXPECT_EQ(ShownChar(0x0A), u'\u240A');
  EXPECT_EQ(ShownChar(0x00), u'\u2400');
}

TEST(AnsiTest, TypedCharactersReadAsTheirBytesOrQuestionMark) {
  EXPECT_EQ(AnsiByte(U'\t'), 9);
  EXPECT_EQ(AnsiByte(U'\u00A0'), 0xA0);
  EXPECT_EQ(AnsiByte(U'\u00AD'), 0xAD);
  EXPECT_EQ(AnsiByte(U'\u20AC'), 0x80);
  EXPECT_EQ(AnsiByte(U'\u0081'), -1);
  EXPECT_EQ(AnsiByte(U'\u0663'), -1);      // ARABIC-INDIC DIGIT THREE
  EXPECT_EQ(AnsiByte(U'\U0001F600'), -1);  // beyond the 16-bit plane
}

// The code page as files use it: the characters come from Python's cp1252
// codec (bytes([b]).decode("cp1252")); the five bytes that it leaves
// unassigned are the C1 controls of their code, so that all 256 come back.
TEST(AnsiTest, Windows1252IsOneCharacterPerByteAndBack) {
  const std::pair<unsigned char, char32_t> cases[] = {
      {0x41, U'A'},      {0x80, U'\u20AC'}, {0x81, U'\u0081'}, {0x8A, U'\u0160'},
      {0x9D, U'\u009D'}, {0x9F, U'\u0178'}, {0xA0, U'\u00A0'}, {0xAD, U'\u00AD'},
      {0xEB, U'\u00EB'}, {0xFF, U'\u00FF'}, {0x00, U'\0'},     {0x0A, U'\n'},
  };
  for (const auto& [byte, c] : cases) EXPECT_EQ(Windows1252Char(byte), c) << int{byte};
  int withByte = 0;
  for (char32_t c = 0; c < 0x30000; ++c) {
    const int byte = Windows1252Byte(c);
    if (byte < 0) continue;
    ++withByte;
    EXPECT_EQ(Windows1252Char(static_cast<unsigned char>(byte)), c);
  }
  EXPECT_EQ(withByte, 256);
  // Unlike AnsiByte, the display's symbols are characters of their own here.
  for (const char32_t c : {U'\u0080', U'\u2400', U'\u240A', U'\u2010', U'\u4E2D', U'\U0001F600'}) {
    EXPECT_EQ(Windows1252Byte(c), -1) << static_cast<unsigned>(c);
  }
}

// The UTF-8 that messages use decodes to the shown character, and a byte
// shows as itself exactly where the window does not put a symbol for it.
TEST(AnsiTest, ShownCharactersInUtf8) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto code = static_cast<unsigned char>(byte);
    const std::string utf8 = ShownUtf8(code);
    const auto unit = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    char32_t decoded = 0;
    if (utf8.size() == 1) decoded = unit(0);
    if (utf8.size() == 2) decoded = (unit(0) & 0x1Fu) << 6 | (unit(1) & 0x3Fu);
    if (utf8.size() == 3) {
      decoded = (unit(0) & 0x0Fu) << 12 | (unit(1) & 0x3Fu) << 6 | (unit(2) & 0x3Fu);
    }
    EXPECT_EQ(decoded, ShownChar(code)) << byte;
    // The symbols that stand for a byte: control pictures, ⍽ and ‐.
    const char16_t c = ShownChar(code);
    const bool symbol = (c >= 0x2400 && c <= 0x2426) || c == 0x237D || c == 0x2010;
    EXPECT_EQ(ShowsItself(code), !symbol) << byte;
  }
  EXPECT_EQ(ShownUtf8('A'), "A");
  EXPECT_EQ(ShownUtf8(0xE9), "é");
  EXPECT_EQ(ShownUtf8(0x80), "€");
  EXPECT_EQ(ShownUtf8(0x0D), "␍");
  EXPECT_FALSE(ShowsItself(0x81));  // unassigned: ␢
  EXPECT_FALSE(ShowsItself(0xA0));
  EXPECT_TRUE(ShowsItself(' '));
}

}  // namespace
