// SPDX-License-Identifier: MIT
// Encrypting and decrypting a text one byte at a time.
#include "arith/bytecipher.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "arith/arith.h"
#include "arith/keypairs.h"
#include "tests/reference.h"

namespace {

using namespace std::string_literals;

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

// The whole cipher values of a modulus of any size.

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct ValuesCase {
  std::string text;
  std::int64_t exponent, modulus;
  std::vector<std::int64_t> values;
};

TEST(ByteValuesTest, EachByteGivesItsWholeCipherValue) {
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
    EXPECT_EQ(EncryptValues(c.text, c.exponent, c.modulus), c.values)
        << testing::PrintToString(c.text) << " " << c.exponent << " " << c.modulus;
  }
  EXPECT_THROW(EncryptValues("a", 3, 0), EDivByZero);
}

// For every byte and several keys and moduli, up to the largest p and q,
// values are ModPow's and decrypt back under the private key.
TEST(ByteValuesTest, ValuesAreModPowAndDecryptBack) {
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  const std::int64_t primes[][2] = {{61, 53}, {257, 263}, {65537, 65539}, {2147483647, 2147483629}};
  for (const auto& [p, q] : primes) {
    const KeyPairs pairs(p, q);
    for (const std::int64_t row : {std::int64_t{0}, pairs.Count() / 2, pairs.Count() - 1}) {
      const KeyPair key = pairs.At(row);
      const std::vector<std::int64_t> values = EncryptValues(all + all, key.e, pairs.Modulus());
      ASSERT_EQ(values.size(), 512u);
      for (int code = 0; code < 512; ++code) {
        ASSERT_EQ(values[code], ModPow(code % 256, key.e, pairs.Modulus())) << p << " " << code;
      }
      ASSERT_EQ(DecryptValues(values, key.d, pairs.Modulus()), all + all) << p << " " << q;
    }
  }
}

TEST(ByteValuesTest, ValueThatDecryptsOutsideAByteFailsWithItsIndex) {
  // clang-format off
  const struct {
    std::vector<std::int64_t> values;
    std::int64_t exponent, modulus;
    std::size_t index;
    std::int64_t value, plain;
  } cases[] = {
      {{2790, 1, 256}, 2753, 3233, 2, 256, 1480},    // no byte encrypts to 256 under this key
      {{2790, 1, 3232}, 2753, 3233, 2, 3232, 3232},  // -1 decrypts to -1 = 3232
      {{0, 256}, 1, 0, 1, 256, 256},                 // unreduced, one past a byte
      {{-1}, 1, 1000, 0, -1, -1},                    // negative
      {{kMin}, 1, 0, 0, kMin, kMin},
  };
  // clang-format on
  for (const auto& c : cases) {
    try {
      DecryptValues(c.values, c.exponent, c.modulus);
      ADD_FAILURE() << c.value;
    } catch (const ENotByte& failure) {
      EXPECT_EQ(failure.Index(), c.index);
      EXPECT_EQ(failure.Value(), c.value);
      EXPECT_EQ(failure.Plain(), c.plain);
    }
  }
  try {
    DecryptValues(std::vector<std::int64_t>{1, 3232}, 2753, 3233);
    FAIL();
  } catch (const ENotByte& failure) {
    EXPECT_STREQ(failure.what(),
                 "Cipher value 3232 at index 1 decrypts to 3232, which is not a byte (0 to 255)");
  }
  EXPECT_EQ(DecryptValues({}, 3, 0), "");
  EXPECT_THROW(DecryptValues(std::vector<std::int64_t>{2}, 3, 0), EDivByZero);
}

// Many distinct values, past what the powers remember: each still decrypts by ModPow.
TEST(ByteValuesTest, ManyDistinctValuesAllDecrypt) {
  ValuePowers powers(3, 1000003);
  std::mt19937_64 random(9);
  std::vector<std::int64_t> values;
  for (std::size_t i = 0; i < ValuePowers::kRemembered + 5000; ++i) {
    values.push_back(static_cast<std::int64_t>(random()));
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::int64_t value : values) {
      ASSERT_EQ(powers.Of(value), ModPow(value, 3, 1000003)) << value;
    }
  }
  // Exponent 0 maps every value to 1: a cipher of any values decrypts to bytes 1.
  EXPECT_EQ(DecryptValues(values, 0, 7), std::string(values.size(), '\x01'));
}

}  // namespace
