// SPDX-License-Identifier: MIT
// Encrypting and decrypting a text one byte at a time.
#include "arith/bytecipher.h"

#include <gtest/gtest.h>

#include <random>

#include "arith/arith.h"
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

}  // namespace
