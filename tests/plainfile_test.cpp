// SPDX-License-Identifier: MIT
// The plain memo's files: UTF-8 or Windows-1252 in, the memo's bytes out, and back.
#include "text/plainfile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// The UTF-8 and Windows-1252 bytes come from Python: "Zoë".encode() is
// 5a6fc3ab, "Zoë".encode("cp1252") is 5a6feb, "€" is e282ac and 0x80.
struct ReadCase {
  std::string file;
  std::string text;
  PlainEncoding encoding;
};

// clang-format off
const ReadCase kReadCases[] = {
    {"", "", PlainEncoding::Utf8},
    {"plain ASCII\r\nline\n", "plain ASCII\r\nline\n", PlainEncoding::Utf8},
    {"Zo\xC3\xAB", "Zo\xEB", PlainEncoding::Utf8},
    {"\xEF\xBB\xBFZo\xC3\xAB\n", "Zo\xEB\n", PlainEncoding::Utf8WithBom},
    {"\xEF\xBB\xBF", "", PlainEncoding::Utf8WithBom},
    {"\xE2\x82\xAC 5, \xC5\xB8, \xC2\x81, \xC2\xA0", "\x80 5, \x9F, \x81, \xA0", PlainEncoding::Utf8},
    {"caf\xE9", "caf\xE9", PlainEncoding::Windows1252},              // no UTF-8: a lone E9
    {"Zo\xC3", "Zo\xC3", PlainEncoding::Windows1252},                // cut short at the end
    {"\xC0\xAF", "\xC0\xAF", PlainEncoding::Windows1252},            // overlong "/"
    {"\xED\xA0\x80", "\xED\xA0\x80", PlainEncoding::Windows1252},    // a surrogate
    {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80", PlainEncoding::Windows1252},  // past U+10FFFF
    {"\xE4\xB8\xAD caf\xE9", "\xE4\xB8\xAD caf\xE9", PlainEncoding::Windows1252},  // not UTF-8 after all
    {"\xEF\xBB\xBF" "caf\xE9", "\xEF\xBB\xBF" "caf\xE9", PlainEncoding::Windows1252},
};
// clang-format on

TEST(PlainFileTest, Utf8ReadsAsWindows1252BytesAndAnythingElseAsItIs) {
  for (const auto& c : kReadCases) {
    const PlainFile file = ReadPlainFile(c.file);
    EXPECT_EQ(file.text, c.text) << c.file;
    EXPECT_EQ(file.encoding, c.encoding) << c.file;
  }
}

// Refusals: the line of the first character without a byte (U+4E2D is 中,
// e4b8ad; U+1F600 is f09f9880), and the position of the first NUL, from 1.
TEST(PlainFileTest, RefusalsNameTheCharacterAndLineOrTheNulByte) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xE4\xB8\xAD", "line 1 holds U+4E2D, a character without a Windows-1252 byte"},
      {"a\nb\r\nc\rd \xE4\xB8\xAD\n\xF0\x9F\x98\x80", "line 4 holds U+4E2D, "},
      {"Zo\xC3\xAB\n\n\xF0\x9F\x98\x80", "line 3 holds U+1F600, "},
      {"\xC2\x80", "line 1 holds U+0080, "},
      {"\xE2\x90\x80",
       "line 1 holds U+2400, "},  // the display's symbol of NUL is no byte in a file
      {"ab\0cd"s,
       "byte 3 is NUL (0x00), where the plain memo's text would end; open the file in "
       "the cipher memo, which keeps every byte"},
      {"\0"s, "byte 1 is NUL (0x00)"},
      {"caf\xE9\0\xE4\xB8\xAD"s, "byte 5 is NUL (0x00)"},
  };
  for (const auto& [file, message] : cases) {
    try {
      ReadPlainFile(file);
      ADD_FAILURE() << "read: " << file;
    } catch (const EPlainFile& failure) {
      EXPECT_TRUE(std::string(failure.what()).starts_with(message)) << failure.what();
    }
  }
  try {
    ReadPlainFile("\xE4\xB8\xAD");
  } catch (const EPlainFile& failure) {
    EXPECT_STREQ(failure.what(),
                 "line 1 holds U+4E2D, a character without a Windows-1252 byte, which the plain "
                 "memo cannot hold; open the file in the cipher memo, which keeps every byte");
  }
}

TEST(PlainFileTest, SavingWritesUtf8OrTheBytes) {
  EXPECT_EQ(PlainFileBytes("Zo\xEB\r\n", PlainEncoding::Utf8), "Zo\xC3\xAB\r\n");
  EXPECT_EQ(PlainFileBytes("Zo\xEB", PlainEncoding::Utf8WithBom), "\xEF\xBB\xBFZo\xC3\xAB");
  EXPECT_EQ(PlainFileBytes("Zo\xEB", PlainEncoding::Windows1252), "Zo\xEB");
  EXPECT_EQ(PlainFileBytes("\x80\x81\x9F\xA0\xFF", PlainEncoding::Utf8),
            "\xE2\x82\xAC\xC2\x81\xC5\xB8\xC2\xA0\xC3\xBF");
  EXPECT_EQ(PlainFileBytes("", PlainEncoding::Utf8), "");
  // Every byte but NUL, which the memo never holds, reads back with its encoding.
  std::string every;
  for (int byte = 1; byte < 256; ++byte) every += static_cast<char>(byte);
  for (const PlainEncoding encoding : {PlainEncoding::Utf8, PlainEncoding::Utf8WithBom}) {
    const PlainFile back = ReadPlainFile(PlainFileBytes(every, encoding));
    EXPECT_EQ(back.text, every);
    EXPECT_EQ(back.encoding, encoding);
  }
}

}  // namespace
