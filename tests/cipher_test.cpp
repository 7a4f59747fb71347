// SPDX-License-Identifier: MIT
// The cipher in both forms, as the window and the command line use it: the
// bytes form (one character per cipher value) and the numbers form (each
// whole cipher value in decimal).
#include "text/cipher.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "arith/arith.h"
#include "arith/keypairs.h"
#include "tests/cipherforms.h"
#include "tests/failure.h"
#include "tests/reference.h"
#include "text/memotext.h"

namespace {

using namespace std::string_literals;
using Values = std::vector<std::int64_t>;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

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
  EXPECT_EQ(DecryptBytes("x", 147, 253), "A");
  EXPECT_EQ(DecryptBytes("\xAD\xF1", 147, 253), "\r\n");
  EXPECT_EQ(DecryptBytes("\n", 147, 253), "x");
  // Exponent 0 makes every byte 1; an empty text needs no arithmetic at all.
  EXPECT_EQ(EncryptBytes("abc", 0, 253), "\x01\x01\x01");
  EXPECT_EQ(EncryptBytes("", 3, 0), "");
  EXPECT_EQ(DecryptBytes("", 3, 0), "");
  EXPECT_THROW(EncryptBytes("a", 3, 0), EDivByZero);
}

// Any bytes below n come back exactly, NUL, CR and LF included, for every
// key of several moduli up to 256.
TEST(ByteCipherTest, BytesBelowTheModulusComeBack) {
  std::mt19937 random(1);
  const std::int64_t primes[][2] = {{23, 11}, {2, 127}, {3, 5}, {13, 19}, {17, 13}, {2, 2}};
  for (const auto& [p, q] : primes) {
    const std::int64_t n = p * q;
    for (const KeyPair& key : reference::KeyList(p, q)) {
      std::string text;
      for (int i = 0; i < 300; ++i) text += static_cast<char>(random() % n);
      ASSERT_EQ(DecryptBytes(EncryptBytes(text, key.e, n), key.d, n), text)
          << p << " " << q << " e=" << key.e;
    }
  }
}

// The whole cipher values of a modulus of any size, in the numbers form.

struct ValuesCase {
  std::string text;
  std::int64_t exponent, modulus;
  Values values;
};

TEST(NumbersCipherTest, EachByteGivesItsWholeCipherValue) {
  // clang-format off
  const ValuesCase cases[] = {
      {"A", 3, 253, {120}},
      {"A", 17, 3233, {2790}},                        // 65^17 mod 3233: the textbook example
      {"\x00\x01\xFF"s, 17, 3233, {0, 1, 865}},
      {"AA", 5, 4611686014132420609, {1160290625, 1160290625}},  // 65^5, below n
      {"\x02", 62, kMax, {std::int64_t{1} << 62}},    // below n = 2^63 - 1, exactly
      {"ab", 0, 0, {1, 1}},                           // exponent 0 gives 1 without the modulus
      {"\xC8", 1, 0, {200}},                          // exponent 1 gives the base unreduced
      {"\x07", 2, -5, {4}},                           // the sign of the product, not of n
      {"", 3, 0, {}},                                 // no arithmetic at all
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNumbers(EncryptToNumbersText(c.text, c.exponent, c.modulus)), c.values)
        << testing::PrintToString(c.text) << " " << c.exponent << " " << c.modulus;
  }
  EXPECT_THROW(EncryptToNumbersText("a", 3, 0), EDivByZero);
}

// For every byte and several keys and moduli, up to the largest p and q,
// values are ModPow's and decrypt back under the private key.
TEST(NumbersCipherTest, ValuesAreModPowAndDecryptBack) {
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  const std::int64_t primes[][2] = {{61, 53}, {257, 263}, {65537, 65539}, {2147483647, 2147483629}};
  for (const auto& [p, q] : primes) {
    const KeyPairs pairs(p, q);
    for (const std::int64_t row : {std::int64_t{0}, pairs.Count() / 2, pairs.Count() - 1}) {
      const KeyPair key = pairs.At(row);
      const std::string numbers = EncryptToNumbersText(all + all, key.e, pairs.Modulus());
      const Values values = ReadNumbers(numbers);
      ASSERT_EQ(values.size(), 512u);
      for (int code = 0; code < 512; ++code) {
        ASSERT_EQ(values[code], ModPow(code % 256, key.e, pairs.Modulus())) << p << " " << code;
      }
      ASSERT_EQ(DecryptNumbersText(numbers, key.d, pairs.Modulus()), all + all) << p << " " << q;
    }
  }
}

TEST(NumbersCipherTest, ValueThatDecryptsOutsideAByteFailsWithItsPosition) {
  // clang-format off
  const struct {
    Values values;
    std::int64_t exponent, modulus;
    const char* message;
  } cases[] = {
      {{2790, 1, 256}, 2753, 3233, "Number 3, 256, decrypts to 1480, which is not a byte (0 to 255)"},  // no byte encrypts to 256
      {{2790, 1, 3232}, 2753, 3233, "Number 3, 3232, decrypts to 3232, which is not a byte (0 to 255)"},  // -1 decrypts to -1 = 3232
      {{0, 256}, 1, 0, "Number 2, 256, decrypts to 256, which is not a byte (0 to 255)"},  // unreduced, one past a byte
      {{-1}, 1, 1000, "Number 1, -1, decrypts to -1, which is not a byte (0 to 255)"},
      {{kMin}, 1, 0, "Number 1, -9223372036854775808, decrypts to -9223372036854775808, which is not a byte (0 to 255)"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(FailureOf<ENumbersText>(
                  [&] { DecryptNumbersText(NumbersText(c.values), c.exponent, c.modulus); }),
              c.message);
  }
  EXPECT_EQ(DecryptNumbersText("", 3, 0), "");
  EXPECT_THROW(DecryptNumbersText("2", 3, 0), EDivByZero);
  // Exponent 0 maps every value to 1, however many distinct values there are.
  std::mt19937_64 random(9);
  Values values;
  for (std::size_t i = 0; i < ValuePowers::kRemembered + 5000; ++i) {
    values.push_back(static_cast<std::int64_t>(random()));
  }
  EXPECT_EQ(DecryptNumbersText(NumbersText(values), 0, 7), std::string(values.size(), '\x01'));
}

TEST(NumbersCipherTest, WorkedExamples) {
  EXPECT_EQ(EncryptToNumbersText("A", 17, 3233), "2790");
  EXPECT_EQ(EncryptToNumbersText("AA\0"s, 17, 3233), "2790 2790 0");
  EXPECT_EQ(EncryptToNumbersText("", 17, 0), "");
  EXPECT_THROW(EncryptToNumbersText("a", 17, 0), EDivByZero);
  EXPECT_EQ(DecryptNumbersText("2790\n2790\t0\r\n", 2753, 3233), "AA\0"s);
  EXPECT_EQ(DecryptNumbersText(" ", 2753, 0), "");
  EXPECT_EQ(FailureOf<ENumbersText>([] { DecryptNumbersText("2790 1 256 2790", 2753, 3233); }),
            "Number 3, 256, decrypts to 1480, which is not a byte (0 to 255)");
  EXPECT_EQ(FailureOf<ENumbersText>([] { DecryptNumbersText("2790 x", 2753, 3233); }),
            "Number 2, 'x', is not a decimal number");
}

// Any bytes encrypt to numbers and come back, in pieces of any size, for
// keys of small and of the largest moduli.
TEST(NumbersCipherTest, BytesComeBackThroughTheNumbersForm) {
  std::mt19937 random(4);
  std::string text;
  for (int i = 0; i < 3000; ++i) text += static_cast<char>(random());
  const std::int64_t primes[][2] = {{23, 11}, {61, 53}, {2147483647, 2147483629}};
  for (const auto& [p, q] : primes) {
    const KeyPairs pairs(p, q);
    const KeyPair key = pairs.At(pairs.Count() / 3);
    const std::int64_t n = pairs.Modulus();
    const std::string plain = n < 256 ? std::string(text.size(), 'x') : text;  // bytes below n
    const std::string numbers = EncryptToNumbersText(plain, key.e, n);
    EXPECT_EQ(DecryptNumbersText(numbers, key.d, n), plain);

    NumbersEncryptor encryptor(key.e, n);
    NumbersDecryptor decryptor(key.d, n);
    std::string pieces, back;
    for (std::size_t at = 0, size = 0; at < plain.size(); at += size) {
      size = 1 + random() % 700;
      encryptor.Append(std::string_view(plain).substr(at, size), pieces);
    }
    EXPECT_EQ(pieces, numbers);
    for (std::size_t at = 0, size = 0; at < pieces.size(); at += size) {
      size = 1 + random() % 90;
      decryptor.Read(std::string_view(pieces).substr(at, size), back);
    }
    decryptor.Finish(back);
    EXPECT_TRUE(back == plain) << p << " " << q;
  }
}

TEST(NumbersCipherTest, FailuresInPiecesNameThePositionInTheWholeText) {
  NumbersDecryptor decryptor(2753, 3233);
  std::string bytes;
  decryptor.Read("2790 2790 ", bytes);
  decryptor.Read("27", bytes);
  EXPECT_EQ(FailureOf<ENumbersText>([&] { decryptor.Read("90 1 3232 1", bytes); }),
            "Number 5, 3232, decrypts to 3232, which is not a byte (0 to 255)");
  EXPECT_EQ(bytes, "AAA\x01");  // what came before the failing number
}

// A limit refuses a numbers text that would grow past it, before building it whole.
TEST(NumbersCipherTest, ALimitRefusesATextTooLongForIt) {
  const std::string text(100000, 'a');  // "2790 " and the like: 5 bytes a letter at n = 3233
  const std::string whole = EncryptToNumbersText(text, 17, 3233);
  EXPECT_EQ(EncryptToNumbersText(text, 17, 3233, whole.size()), whole);
  EXPECT_THROW(EncryptToNumbersText(text, 17, 3233, whole.size() - 1), EOutOfResources);
  EXPECT_EQ(EncryptToNumbersText("", 17, 0, 0), "");
}

}  // namespace
