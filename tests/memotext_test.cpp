// SPDX-License-Identifier: MIT
// The line rules of a memo.
#include "text/memotext.h"

#include <gtest/gtest.h>

#include <random>

#include "arith/arith.h"
#include "tests/cipherforms.h"
#include "text/cipher.h"

namespace {

using namespace std::string_literals;

TEST(MemoLinesTest, LineBreaksBecomeCrLfAndTheTextEndsAtNul) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"a\r\nb", "a\r\nb"},
      {"a\rb\nc", "a\r\nb\r\nc"},
      {"\n\r", "\r\n\r\n"},  // LF CR is two breaks
      {"\r\r\n\n", "\r\n\r\n\r\n"},
      {"ab\0cd"s, "ab"},
      {"a\r\0\nb"s, "a\r\n"},
      {"\0"s, ""},
      {"\xff\x80\t", "\xff\x80\t"},
  };
  for (const auto& [text, kept] : cases) {
    EXPECT_EQ(MemoLines(text), kept) << testing::PrintToString(text);
    EXPECT_EQ(MemoLines(MemoLines(text)), MemoLines(text));
  }
}

TEST(DecryptedLinesTest, CrAndNulAddNothingAndLfAddsCrLf) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"abc", "abc"},
      {"a\r\nb", "a\r\nb"},
      {"a\nb", "a\r\nb"},
      {"a\rb", "ab"},
      {"\n\r\n", "\r\n\r\n"},
      {"a\0b"s, "ab"},  // the NUL ends the text, and b is appended to it
      {"\0\0\n"s, "\r\n"},
      {"\x12\r\nx", "\x12\r\nx"},
  };
  for (const auto& [bytes, lines] : cases) {
    EXPECT_EQ(DecryptedLines(bytes), lines) << testing::PrintToString(bytes);
  }
}

// The plain memo's text of the decrypted bytes equals the memo's text after
// appending one character at a time through the memo rules, skipping CR, as a
// slow decryption would.
TEST(DecryptedLinesTest, EqualsAppendingDecryptedBytesOneByOne) {
  std::mt19937 random(2);
  for (int i = 0; i < 200; ++i) {
    std::string cipher;
    for (int j = 0; j < 64; ++j) cipher += static_cast<char>(random() % 256);
    const std::int64_t exponent = static_cast<std::int64_t>(random() % 400) - 50;
    const std::int64_t modulus = static_cast<std::int64_t>(random() % 513) - 256;
    if (modulus == 0) continue;
    std::string appended;
    for (const char c : cipher) {
      const auto m = static_cast<char>(
          static_cast<std::uint64_t>(ModPow(static_cast<unsigned char>(c), exponent, modulus)) &
          0xFF);
      if (m != '\r') appended = MemoLines(appended + m);
    }
    ASSERT_EQ(DecryptedLines(DecryptBytes(cipher, exponent, modulus)), appended)
        << exponent << " " << modulus;
  }
}

}  // namespace
