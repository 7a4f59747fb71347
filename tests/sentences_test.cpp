// SPDX-License-Identifier: MIT
// The sentences that several explanations share.
#include "explain/sentences.h"

#include <gtest/gtest.h>

#include "tests/contains.h"

namespace {

using namespace explain;

TEST(SentencesTest, NotPrime) {
  // clang-format off
  const std::pair<std::int64_t, const char*> cases[] = {
      {9, "9 is not prime (9 = 3 · 3)"},
      {4, "4 is not prime (4 = 2 · 2)"},
      {220, "220 is not prime (220 = 2 · 2 · 5 · 11)"},
      {1024, "1024 is not prime (1024 = 2¹⁰)"},
      {2147483646, "2147483646 is not prime (2147483646 = 2 · 3² · 7 · 11 · 31 · 151 · 331)"},
      {1, "1 is not prime: a prime has exactly two divisors, 1 and itself"},
      {0, "0 is not prime: a prime has exactly two divisors, 1 and itself"},
      {-23, "−23 is not prime: a prime is a whole number above 1"},
      {2, ""},
      {2147483647, ""},
  };
  // clang-format on
  for (const auto& [value, text] : cases) EXPECT_EQ(NotPrime(value), text) << value;
}

TEST(SentencesTest, NoKeysNamesItsCause) {
  EXPECT_EQ(NoKeys(23, 11), "");
  EXPECT_EQ(NoKeys(-5, -3), "");  // (−6)(−4) = 24: keys, if odd ones
  EXPECT_EQ(NoKeys(2, 3),
            "No keys: φ = (p − 1)(q − 1) = 1 · 2 = 2. A public exponent e is a number from 2 to "
            "φ − 1 = 1 with an inverse modulo φ, and there is no such number.");
  EXPECT_TRUE(Contains(NoKeys(11, 1), "q = 1 makes q − 1 = 0, so φ = 0."));
  EXPECT_TRUE(Contains(NoKeys(23, -11),
                       "q = −11 is below 1: q − 1 = −12 is negative, and so is φ = −264."));
  EXPECT_TRUE(Contains(NoKeys(0, 0), "φ = (p − 1)(q − 1) = (−1) · (−1) = 1."));
}

TEST(SentencesTest, WhetherTheKeysDecrypt) {
  EXPECT_EQ(KeysFailing(23, 11), "");
  EXPECT_EQ(KeysFailing(2, 3), "");    // no keys
  EXPECT_EQ(KeysFailing(0, -10), "");  // n = 0
  EXPECT_EQ(KeysFailing(9, 5),
            "The keys do not decrypt every number: 3 never comes back, because 3^(e·d) and n = 45 "
            "= 3² · 5 are both multiples of 3² = 9, so the remainder is one too, and 3 is not.");
  EXPECT_EQ(KeysFailing(15, 7),
            "Yet every key decrypts every number: n = 105 = 3 · 5 · 7 has no repeated prime, and "
            "φ = 84 is a multiple of lcm(2, 4, 6) = 12 (one less than each prime of n), so every "
            "e · d − 1 is one too.");
  EXPECT_EQ(KeysFailing(-1, -11),
            "The keys do not all decrypt every number: a key does only when e · d − 1 is a "
            "multiple of 10 (one less than the prime n = 11), and φ = 24 is not one, so that is "
            "left to chance (each key's explanation says).");
  EXPECT_TRUE(Contains(KeysFailing(-23, -11), "lcm(10, 22) = 110"));
}

}  // namespace
