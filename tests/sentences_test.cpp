// SPDX-License-Identifier: MIT
// The sentences that several explanations share.
#include "explain/sentences.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "arith/arith.h"
#include "arith/keypairs.h"
#include "tests/contains.h"

namespace {

using namespace explain;

// These tests pin the wording and the numbers of the sentences that explain bad primes, missing
// keys, keys that fail to decrypt, a φ that differs from φ(n), and plain numbers too large for n.
// An empty text means there is nothing to say. Expected texts with raised exponents are compared
// after Superscripted has been applied. For the counts of messages that come back, the sentences
// are also read by Stated and checked against brute-force scans over small p and q.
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
  for (const auto& [value, text] : cases) EXPECT_EQ(Superscripted(NotPrime(value)), text) << value;
}

// The sentence depends on how φ fails: too small to leave an exponent (2 and 3), zero because a
// factor is 1, or negative because just one factor is below 1. Two negative inputs can still give
// a positive φ with keys.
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

// Without a key the text speaks of all keys of p and q; with one it can add how many messages that
// key brings back. The cases cover a repeated prime in n, where some messages are lost under every
// key, and no repeated prime, where φ decides whether every key must work.
TEST(SentencesTest, WhetherTheKeysDecrypt) {
  EXPECT_EQ(KeysFailing(23, 11, std::nullopt), "");
  EXPECT_EQ(KeysFailing(23, 11, KeyPair{7, 63}), "");
  EXPECT_EQ(KeysFailing(2, 3, std::nullopt), "");    // no keys
  EXPECT_EQ(KeysFailing(0, -10, std::nullopt), "");  // n = 0
  // 3, 6, 12, 15, 21, 24, 30, 33, 39 and 42 never come back (a scan, Python).
  EXPECT_EQ(Superscripted(KeysFailing(9, 5, std::nullopt)),
            "No key brings back every message: n = 45 = 3² · 5 has the repeated prime 3, and a "
            "multiple m of 3 that is not a multiple of 3² never comes back, since m^(e·d) holds "
            "more factors 3 than m, so their difference is no multiple of 3². 10 of the 45 "
            "messages never come back, whatever the key. How many of the others come back "
            "depends on the key.");
  // 7 · 23 − 1 = 160. Modulo 11 all 11 remainders come back, since 160 is a multiple of 10. Modulo
  // 9 only 0 and gcd(160, 6) = 2 others do, which makes 3 · 11 = 33 messages.
  EXPECT_TRUE(Contains(Superscripted(KeysFailing(9, 11, KeyPair{7, 23})),
                       "22 of the 99 messages never come back, whatever the key. 33 of the 99 "
                       "messages come back under this key (e = 7, d = 23)."));
  EXPECT_TRUE(Contains(Superscripted(KeysFailing(6, 6, std::nullopt)),
                       "has the repeated primes 2 and 3, and a multiple m of one of them, r, that "
                       "is not a multiple of its power in n never comes back"));
  EXPECT_EQ(KeysFailing(15, 7, std::nullopt),
            "Yet every key decrypts every number: n = 105 = 3 · 5 · 7 has no repeated prime, and "
            "φ = 84 is a multiple of lcm(2, 4, 6) = 12 (one less than each prime of n), so every "
            "e · d − 1 is one too.");
  EXPECT_EQ(KeysFailing(-1, -11, std::nullopt),
            "The keys do not all decrypt every number: a key does only when e · d − 1 is a "
            "multiple of 10 (one less than the prime n = 11), and φ = 24 is not one, so that is "
            "left to chance (each key's explanation says).");
  // −1 · −11: e = 5, d = 5 (25 = 24 + 1); 1 + gcd(24, 10) = 3 of the 11 come back.
  EXPECT_TRUE(Contains(Superscripted(KeysFailing(-1, -11, KeyPair{5, 5})),
                       "so that is left to chance. 3 of the 11 messages come back under this key "
                       "(e = 5, d = 5)."));
  // n = 253 is a product of two distinct primes, yet φ = (−24)(−12) = 288 is no multiple of 110,
  // so the keys are not bound to work.
  EXPECT_TRUE(Contains(Superscripted(KeysFailing(-23, -11, std::nullopt)), "lcm(10, 22) = 110"));
}

// p = q = 11: 37 of the 39 keys bring back 11 of the 121 messages, the other
// two (e = 31 and 71, where 11 divides e · d − 1) 111 (a scan, Python).
TEST(SentencesTest, EachKeyOfASquare) {
  // The messages prime to 121 form a cyclic group of 110, so a key brings back gcd(e · d − 1, 110)
  // of them, and 0 besides. As e · d − 1 is a multiple of 100, that is 10 + 1 or 110 + 1. For e =
  // 31, d = 71 and e · d − 1 = 2200, a multiple of 110.
  const KeyPairs pairs(11, 11);
  ASSERT_EQ(pairs.Count(), 39);
  int eleven = 0;
  std::vector<std::int64_t> others;
  for (std::int64_t row = 0; row < pairs.Count(); ++row) {
    const KeyPair key = pairs.At(row);
    const std::string text = KeysFailing(11, 11, key);
    // The leading ". " matters: without it, "11 of the 121" would also be found inside "111 of the
    // 121".
    if (Contains(text, ". 11 of the 121 messages come back under this key")) {
      ++eleven;
    } else if (Contains(text, ". 111 of the 121 messages come back under this key")) {
      others.push_back(key.e);
    }
  }
  EXPECT_EQ(eleven, 37);
  EXPECT_EQ(others, (std::vector<std::int64_t>{31, 71}));
}

// The count stated before " of the N messages" + tail, if the text states one.
std::optional<std::int64_t> Stated(const std::string& text, const std::string& tail) {
  // Searches for the tail first and then backwards, so an earlier " of the " in the text is not
  // taken. In "10 of the 45 messages never come back" the tail starts after 45, the search back
  // stops before "of", and the digits to its left give 10.
  const std::size_t end = text.find(tail);
  if (end == std::string::npos) return std::nullopt;
  const std::size_t of = text.rfind(" of the ", end);
  std::size_t start = of;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
  return std::stoll(text.substr(start, of - start));
}

// The counts the sentences state, against a scan of every message for every
// p and q up to 24 that are not two distinct primes, and for every key of each.
TEST(SentencesTest, CountsAgreeWithAScan) {
  for (std::int32_t p = 2; p <= 24; ++p) {
    // Starting q at p skips the mirrored pairs, which have the same n and φ.
    for (std::int32_t q = p; q <= 24; ++q) {
      const KeyPairs pairs(p, q);
      // Leaves out pairs without keys, such as 2 and 2, and pairs whose keys all work without
      // remark.
      if (pairs.Count() == 0 || KeysFailing(p, q, std::nullopt).empty()) continue;
      const std::int64_t n = pairs.Modulus();
      const auto comesBack = [&](std::int64_t m, std::int64_t e, std::int64_t d) {
        return ModPow(ModPow(m, e, n), d, n) == m;
      };
      if (const auto never = Stated(KeysFailing(p, q, std::nullopt), " messages never come back")) {
        // Never back: under no e·d from 2 to n + 1, which covers every key (see RoundTripCount).
        std::int64_t count = 0;
        for (std::int64_t m = 0; m < n; ++m) {
          bool ever = false;
          // At each test power is m^ed modulo n, so the comparison must come before the
          // multiplication. There are only n remainders, so if the powers return to m at all they
          // do so by exponent n + 1. For n = 45 and m = 3 they run 9, 27, 36, 18, 9 and never
          // reach 3.
          for (std::int64_t power = m * m % n, ed = 2; ed <= n + 1 && !ever; ++ed) {
            ever = power == m;
            power = power * m % n;
          }
          count += !ever;
        }
        ASSERT_EQ(*never, count) << p << " " << q;
      }
      for (std::int64_t row = 0; row < pairs.Count(); ++row) {
        const KeyPair key = pairs.At(row);
        const auto back = Stated(KeysFailing(p, q, key), " messages come back under this key");
        // A text without a count leaves nothing to compare, as for 15 and 7, where the general
        // sentence says every key decrypts every number.
        if (!back) continue;
        std::int64_t count = 0;
        for (std::int64_t m = 0; m < n; ++m) count += comesBack(m, key.e, key.d);
        ASSERT_EQ(*back, count) << p << " " << q << " " << key.e;
      }
    }
  }
}

// φ(n) follows from the true factors of n, whatever p and q were: 15 · 7 gives 2 · 4 · 6 = 48, not
// 14 · 6 = 84. The text is empty when both values agree, as for 23 and 11, and also for n = 1 and
// n = 0.
TEST(SentencesTest, TruePhi) {
  // clang-format off
  const struct {
    std::int32_t p, q;
    const char* text;
  } cases[] = {
      {9, 11, "n = 99 = 3² · 11, so φ(n) = 60, while the key lists use (p − 1)(q − 1) = 80"},
      {11, 11, "n = 121 = 11², so φ(n) = 110, while the key lists use (p − 1)(q − 1) = 100"},
      {15, 7, "n = 105 = 3 · 5 · 7, so φ(n) = 48, while the key lists use (p − 1)(q − 1) = 84"},
      {-23, -11, "n = 253 = 11 · 23, so φ(n) = 220, while the key lists use (p − 1)(q − 1) = 288"},
      {1, 13, "n = 13, so φ(n) = 12, while the key lists use (p − 1)(q − 1) = 0"},
      {23, 11, ""},
      {1, 1, ""},
      {0, 7, ""},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(Superscripted(TruePhi(c.p, c.q)), c.text) << c.p << " " << c.q;
}

// Numbers equal to n count too, which changes the wording from "larger than" to "at least". Three
// or more neighbouring positions are written as a range, others are listed one by one; empty
// fields and negative numbers are passed over.
TEST(SentencesTest, PlainNumbersAtOrAboveN) {
  // clang-format off
  const struct {
    NumberFields numbers;
    // When false, the sentence must not promise remainders, because decrypting need not give even
    // those back.
    bool keysWork;
    const char* text;
  } cases[] = {
      {{6882, 3268, 7966, 6683}, true, "Plain Numbers 1 to 4 (6882, 3268, 7966, 6683) are larger than n = 253, so decrypting gives back their remainders modulo 253 (51, 232, 123, 105): RSA can only bring back numbers below n."},
      {{1, 3268, 7966, 6683}, true, "Plain Numbers 2 to 4 (3268, 7966, 6683) are larger than n = 253"},
      {{6882, 3268, 1, 6683}, true, "Plain Numbers 1, 2 and 4 (6882, 3268, 6683) are larger than n = 253"},
      {{1, 2, 253, std::nullopt}, true, "Plain Number 3 (253) is at least n = 253, so decrypting gives back its remainder modulo 253 (0): RSA can only bring back numbers below n."},
      {{6882, 300, 1, 2}, false, "Plain Numbers 1 and 2 (6882, 300) are larger than n = 253, so decrypting never gives them back: RSA can only bring back numbers below n."},
      {{1, 252, -6882, std::nullopt}, true, ""},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_TRUE(Contains(PlainNumbersAbove(253, c.numbers, c.keysWork), c.text));
  // A search for an empty text succeeds in any string, so the empty answer needs this exact
  // comparison.
  EXPECT_EQ(PlainNumbersAbove(253, {1, 252, -6882, std::nullopt}, true), "");
}

}  // namespace
