// SPDX-License-Identifier: MIT
// The display table: one visible character per byte, and back.
#include "text/ansi.h"

#include <gtest/gtest.h>

#include <set>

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

}  // namespace
