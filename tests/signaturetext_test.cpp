// SPDX-License-Identifier: MIT
// The exchange explained: every number these documents state comes from an
// independent computation in Python (hashlib.sha256, pow), and every verdict
// from the rule: valid when s < n and s^e mod n = h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explain/attacks/forgery.h"
#include "explain/signature.h"
#include "tests/contains.h"

namespace {

using explain::Document;
using explain::PlainText;

const explain::Glyph kGlyph = [](unsigned char byte) { return std::string(1, char(byte)); };

constexpr std::int64_t kLargest = 4611685975477714963;  // 2,147,483,647 · 2,147,483,629

TEST(SignatureTextTest, SignShowsTheHashItsReductionAndThePower) {
  const Document document = explain::Sign("Hello, Bob!", "Alice", 3233, 2753);
  ASSERT_GE(document.size(), 7u);
  EXPECT_EQ(document[0].text, "Signing with Alice’s private key: s = h^{d} mod n");
  const std::vector<std::string> hash = {
      "SHA-256 of the message’s 11 bytes:", "  2558308eb3f6e132ab8ea8e38267d741",
      "  ad28d99e5144e5767f4833517caa8d7f", "h = that number mod n = 2276"};
  EXPECT_EQ(document[2].lines, hash);
  EXPECT_EQ(explain::Superscripted(document[4].lines.at(1)), "s = 2276²⁷⁵³ mod 3233");
  const std::string text = PlainText(document);
  EXPECT_TRUE(Contains(text, "2276²⁷⁵³ = 2699 · 3045 · 259 · 1123 · 2276 mod 3233 = 2913\n"));
  EXPECT_TRUE(Contains(
      text, "int('2558308eb3f6e132ab8ea8e38267d741ad28d99e5144e5767f4833517caa8d7f', 16) % 3233"));
  EXPECT_TRUE(Contains(text, "s = 2913\n"));
  EXPECT_TRUE(Contains(text,
                       "made with the private exponent d, which only Alice has, and checked "
                       "with the public exponent e"));
  EXPECT_TRUE(Contains(text, "about one message in n has the same reduced hash"));
  EXPECT_TRUE(Contains(text, "finds one after n = 3233 tries on average"));
}

TEST(SignatureTextTest, SignAtTheLargestModulus) {
  const std::string text =
      PlainText(explain::Sign("Hello, Bob!", "", kLargest, 551823266033158481));
  EXPECT_TRUE(Contains(text, "Signing with my private key"));
  EXPECT_TRUE(Contains(text, "h = that number mod n = 3469410460186236614"));
  EXPECT_TRUE(Contains(text, "mod 4611685975477714963 = 2177292228772221238\n"));
  EXPECT_TRUE(Contains(text, "s = 2177292228772221238\n"));
  EXPECT_TRUE(Contains(text, "after n = 4,611,685,975,477,714,963 tries on average"));
}

TEST(SignatureTextTest, NothingToSignOrCheck) {
  EXPECT_TRUE(Contains(PlainText(explain::Sign("x", "", 0, 3)), "n = 0 is no modulus"));
  EXPECT_TRUE(Contains(PlainText(explain::Sign("x", "", 253, -3)), "d = −3 is negative"));
  EXPECT_TRUE(Contains(PlainText(explain::Verify("x", "", -253, 3, 1)), "n = −253 is no modulus"));
  EXPECT_TRUE(Contains(PlainText(explain::Verify("x", "", 253, 3, -1)), "s = −1 is negative"));
}

struct VerdictCase {
  Verification verification;
  std::uint64_t s, n;
  const char* text;
};

TEST(SignatureTextTest, Verdicts) {
  const VerdictCase cases[] = {
      {{2276, 2276, true, true}, 2913, 3233, "Valid signature: sᵉ mod n = 2276 = h"},
      {{2326, 2276, true, false},
       2913,
       3233,
       "Not a valid signature: sᵉ mod n = 2276, but h = 2326"},
      {{2276, 2276, false, false},
       6146,
       3233,
       "Not a valid signature: s = 6146 is not below n = 3233"},
  };
  for (const VerdictCase& c : cases) {
    EXPECT_EQ(explain::SignatureVerdict(c.verification, c.s, c.n), c.text);
  }
}

TEST(SignatureTextTest, VerifyComparesAndJudges) {
  const std::string valid = PlainText(explain::Verify("Hello, Bob!", "Alice", 3233, 17, 2913));
  EXPECT_TRUE(Contains(valid, "Verifying Alice’s signature: sᵉ mod n = h?"));
  EXPECT_TRUE(Contains(valid, "2913¹⁷ = 2943 · 2913 mod 3233 = 2276\n"));
  EXPECT_TRUE(Contains(valid, "v = sᵉ mod n = 2276\nh = 2276\nv = h"));
  EXPECT_TRUE(Contains(valid, "Valid signature: sᵉ mod n = 2276 = h. Without d"));

  // "Hello, Bob?" hashes to 2326 modulo 3233.
  const std::string changed = PlainText(explain::Verify("Hello, Bob?", "", 3233, 17, 2913));
  EXPECT_TRUE(Contains(changed, "Verifying their signature"));
  EXPECT_TRUE(Contains(changed, "v = sᵉ mod n = 2276\nh = 2326\nv ≠ h"));
  EXPECT_TRUE(Contains(changed, "Warning: Not a valid signature: sᵉ mod n = 2276, but h = 2326."));
  EXPECT_TRUE(Contains(changed, "The message changed after it was signed"));

  const std::string above = PlainText(explain::Verify("Hello, Bob!", "", 3233, 17, 2913 + 3233));
  EXPECT_TRUE(Contains(above, "Not a valid signature: s = 6146 is not below n = 3233."));
}

TEST(SignatureTextTest, ForgeryFindsAMessageTheSignatureFits) {
  // Python: s = 2201 signs "Pay Bob 10 euros" under (3233, 2753); the first
  // " #k" with the same hash modulo 3233 (280) is k = 164.
  const std::string text = PlainText(explain::Forgery("Pay Bob 10 euros", 3233, 17, 2201));
  EXPECT_TRUE(Contains(text, "whose hash modulo n is sᵉ mod n = 280."));
  EXPECT_TRUE(Contains(text,
                       "a search takes n = 3233 tries on average, and within 3n tries it "
                       "succeeds more than 95% of the time"));
  EXPECT_TRUE(Contains(text,
                       "Try 164: the message with “ #164” appended\n"
                       "SHA-256: 08340412c02e279fa423490fece5fdc27eeac208d5d038917b584756035f8fc2\n"
                       "h′ = that number mod n = 280\n"
                       "v = sᵉ mod n = 280 = h′"));
  EXPECT_TRUE(Contains(text,
                       "Valid signature: sᵉ mod n = 280 = h for the forged message, found "
                       "after 164 tries"));
  EXPECT_TRUE(Lacks(text, "does not fit the message itself"));
}

TEST(SignatureTextTest, ForgeryThatRunsOutOfTries) {
  const std::string bounded = PlainText(explain::Forgery("Pay Bob 10 euros", 3233, 17, 2201, 100));
  EXPECT_TRUE(Contains(bounded,
                       "After 100 tries no message hit. For n = 3233 a search takes n "
                       "tries on average, about 3233."));
  const std::string large = PlainText(explain::Forgery("x", kLargest, 65537, 5, 10));
  EXPECT_TRUE(Contains(large, "This s does not fit the message itself"));
  EXPECT_TRUE(Contains(large, "about 4.6 · 10¹⁸."));
  EXPECT_TRUE(Contains(PlainText(explain::Forgery("x", 3233, 17, 3233)), "nothing to forge"));
}

TEST(SignatureTextTest, EncryptForThemAndDecryptMine) {
  CipherRecord sent;
  EncryptToCipher("HiH", CheckedBlockForm::Bytes(3233), 17, static_cast<std::size_t>(-1), &sent);
  const Document encrypt = explain::EncryptForThem("HiH", sent, "Bob", 3233, 17, kGlyph);
  const std::string text = PlainText(encrypt);
  EXPECT_TRUE(Contains(text, "Encrypting for Bob: c = bᵉ mod n with Bob’s public key"));
  EXPECT_TRUE(Contains(text, "Anyone may encrypt for Bob"));
  EXPECT_TRUE(Contains(text, "Only Bob can decrypt, with the private exponent d"));
  // Square and multiply for the two distinct bytes: pow(72, 17, 3233) = 3000, pow(105, 17, 3233) =
  // 3179.
  EXPECT_TRUE(Contains(text, "72¹⁷ = 2197 · 72 mod 3233 = 3000\n"));
  EXPECT_TRUE(Contains(text, "105¹⁷ = 2863 · 105 mod 3233 = 3179\n"));
  EXPECT_TRUE(Contains(text, "H | 72 | 3000"));

  CipherRecord read;
  DecryptCipher("2726 1313 2726", CheckedBlockForm::Bytes(3233), 2753, static_cast<std::size_t>(-1),
                &read);
  const std::string decrypt = PlainText(explain::DecryptMine(read, "", 3233, 2753, kGlyph));
  EXPECT_TRUE(Contains(decrypt, "Decrypting with my private key: b = cᵈ mod n"));
  EXPECT_TRUE(Contains(decrypt, "d stays on this computer"));
  // pow(2726, 2753, 3233) = 76, pow(1313, 2753, 3233) = 101.
  EXPECT_TRUE(Contains(decrypt, "mod 3233 = 76\n  ("));
  EXPECT_TRUE(Contains(decrypt, "mod 3233 = 101\n  ("));
  // The table names the Exchange page's memos, not the Keys page's.
  EXPECT_TRUE(Contains(decrypt, "Each number c of the Cipher is one message"));
  EXPECT_TRUE(Contains(decrypt, "b is the byte of the Message"));
  EXPECT_TRUE(Lacks(decrypt, "Chiper Text"));
}

TEST(SignatureTextTest, SharedPrimes) {
  EXPECT_EQ(explain::SharedPrime("Alice", 3233, "Bob", 3599),
            "Alice and Bob share the prime 61: gcd(3233, 3599) = 61 splits both moduli at once, "
            "3233 = 61 · 53 and 3599 = 61 · 59, so anyone can compute both private keys, however "
            "large the primes.");
  EXPECT_EQ(explain::SharedPrime("Alice", 3233, "Bob", 3233),
            "Alice and Bob have the same modulus n = 3233: each one’s p and q are the other’s, so "
            "each can compute the other’s private key.");
  EXPECT_EQ(explain::SharedPrime("A", 105, "B", 385),
            "A and B share the factor 35: gcd(105, 385) = 35 splits both moduli at once, 105 = 35 "
            "· 3 and 385 = 35 · 11.");
  EXPECT_EQ(explain::SharedPrime("A", 3233, "B", 253), "");
  EXPECT_EQ(explain::SharedPrime("A", 1, "B", 253), "");
}

}  // namespace
