// The byte rules of texts: memo line breaks, the display table, the byte
// cipher, and the texts of a failure box.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "arith/arith.h"
#include "arith/bytecipher.h"
#include "controls/ansi.h"
#include "controls/failuretext.h"
#include "controls/memotext.h"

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

TEST(ByteCipherTest, ModulusMustFitInAByte) {
  for (const std::int64_t n : {256, -256, 253, 0, 1, -1})
    EXPECT_NO_THROW(RequireByteModulus(n)) << n;
  for (const std::int64_t n : {257, -257, 3233, 2147483647})
    EXPECT_THROW(RequireByteModulus(n), ETextModulus) << n;
  try {
    RequireByteModulus(3233);
  } catch (const ETextModulus& failure) {
    EXPECT_STREQ(failure.what(),
                 "Modulus 3233 is too large for text: a cipher character holds values up to 255");
  }
}

TEST(ByteCipherTest, WorkedExamplesUnderTheFirstKey) {
  EXPECT_EQ(EncryptBytes("A", 3, 253), "x");
  EXPECT_EQ(EncryptBytes("x", 3, 253), "\n");  // kept as one byte
  EXPECT_EQ(EncryptBytes("\r\n", 3, 253), "\xAD\xF1");
  EXPECT_EQ(EncryptBytes("\xFD", 3, 253), "\0"s);  // 253 is n: it encrypts to 0, which stays
  EXPECT_EQ(DecryptLines("x", 147, 253), "A");
  EXPECT_EQ(DecryptLines("\xAD\xF1", 147, 253), "\r\n");
  // Exponent 0 makes every byte 1; an empty text needs no arithmetic at all.
  EXPECT_EQ(EncryptBytes("abc", 0, 253), "\x01\x01\x01");
  EXPECT_EQ(EncryptBytes("", 3, 0), "");
  EXPECT_EQ(DecryptLines("", 3, 0), "");
  EXPECT_THROW(EncryptBytes("a", 3, 0), EDivByZero);
}

// Any text of codes below n comes back, for every key of several moduli up to 256.
TEST(ByteCipherTest, TextsBelowTheModulusComeBack) {
  std::mt19937 random(1);
  const std::int64_t primes[][2] = {{23, 11}, {2, 127}, {3, 5}, {13, 19}, {17, 13}, {2, 2}};
  for (const auto& [p, q] : primes) {
    const std::int64_t n = p * q, phi = (p - 1) * (q - 1);
    for (std::int64_t e = 2; e < phi; ++e) {
      if (Gcd(phi, e) != 1) continue;
      std::int64_t l = 2;
      while (l * e % phi != 1) ++l;
      // Line breaks only as CR LF, the way a memo of lines holds them; no NUL.
      std::string text;
      for (int i = 0; i < 300; ++i) {
        const char c = static_cast<char>(1 + random() % (n - 1));
        if (c == '\r' || c == '\n') {
          text += "\r\n";
        } else {
          text += c;
        }
      }
      ASSERT_EQ(DecryptLines(EncryptBytes(text, e, n), l, n), text) << p << " " << q << " e=" << e;
    }
  }
}

// The plain text equals the memo's text after appending one character at a
// time through the memo rules, skipping CR, as a slow decryption would.
TEST(ByteCipherTest, DecryptionEqualsAppendingByteByByte) {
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
    ASSERT_EQ(DecryptLines(cipher, exponent, modulus), appended) << exponent << " " << modulus;
  }
}

TEST(FailureTextTest, FullStopAfterCharactersSortingAfterIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"Division by zero", "Division by zero."},
      {"'x' is not a valid integer value", "'x' is not a valid integer value."},
      {"List index out of bounds (-1)", "List index out of bounds (-1)"},
      {"Done.", "Done."},
      {"a-", "a-"},
      {"a/", "a/."},
      {"caf\xe9", "caf\xe9."},
      {"", ""},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(FailureMessage(message), shown);
}

TEST(FailureTextTest, LongTextsKeepTheirEndsInTheBox) {
  EXPECT_EQ(ShortForBox("'12' is not a valid integer value."),
            "'12' is not a valid integer value.");
  const std::string quoted = "'" + std::string(1000000, '9') + "' is not a valid integer value.";
  const std::string shown = ShortForBox(quoted);
  EXPECT_LE(shown.size(), kBoxTextLimit);
  EXPECT_EQ(shown.substr(0, 4), "'999");
  EXPECT_NE(shown.find("9 ... 9"), std::string::npos);
  EXPECT_TRUE(shown.ends_with("99' is not a valid integer value."))
      << shown.substr(shown.size() - 40);
}

TEST(FailureTextTest, TitleFromTheProgramFile) {
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/bin/rsa-demo", "rsa-demo"}, {"C:/Tools/RSA.EXE", "Rsa"},
      {"/opt/My.Demo.App", "My"},        {"RsaDemo", "Rsademo"},
      {"/home/u/.hidden", ""},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(ApplicationTitle(path), title) << path;
}

}  // namespace
