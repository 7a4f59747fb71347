// SPDX-License-Identifier: MIT
// What Generate computed and what a key row means, against hand-checked values.
#include "explain/keys.h"

#include <gtest/gtest.h>

#include <random>

#include "arith/arith.h"
#include "arith/keypairs.h"
#include "arith/primes.h"
#include "explain/format.h"
#include "tests/contains.h"

namespace {

using namespace explain;

// Checks the explanations that Keys and KeyRow build, flattened to plain text by PlainText. One
// full text for each pins the wording and layout; tables of hand-checked inputs then look only for
// the parts that a special case adds or must leave out. Random inputs tie the prose back to the
// arithmetic: the count in words must equal KeyPairs::Count, and the messages listed as unchanged
// are read out of the text and put through ModPow.
std::string Text(const Document& document) { return PlainText(document); }

// The whole text is compared, so a change of wording or spacing fails here. The count follows the
// primes of φ: 220 · 1/2 = 110, 110 · 4/5 = 88, 88 · 10/11 = 80, and 80 − 1 = 79 without e = 1.
TEST(KeysTest, TheDefaultPrimes) {
  EXPECT_EQ(
      Text(Keys(23, 11, {})),
      "Generate: the keys of p = 23 and q = 11\n\n"
      "n = p · q = 23 · 11 = 253\n"
      "φ = (p − 1)(q − 1) = (23 − 1)(11 − 1) = 22 · 10 = 220\n"
      "220 = 2² · 5 · 11\n\n"
      "A public exponent e is a number from 2 to φ − 1 = 219 that shares no prime with φ = 220: "
      "every e divisible by 2, 5 or 11 is left out, because it shares that prime with φ and has no "
      "inverse modulo φ.\n\n"
      "Counting them: of the 220 numbers from 1 to 220, 110 are not divisible by 2 (1 in every 2); "
      "of those, 88 are not divisible by 5 (4 in every 5); of those, 80 are not divisible by 11 "
      "(10 in every 11). Leaving out e = 1, which changes nothing (m¹ = m), gives 79 keys.\n\n"
      "Each e has its private exponent d, the smallest d ≥ 2 with e · d ≡ 1 (mod φ). Select a key "
      "under Public Keys to see how d is found. n is public; p, q and φ stay secret, since whoever "
      "knows φ can compute every d.");
}

// The default Plain Numbers with the default primes: why they come back
// reduced, before anything else (6882 = 27 · 253 + 51, 3268 = 12 · 253 + 232,
// 7966 = 31 · 253 + 123, 6683 = 26 · 253 + 105).
TEST(KeysTest, PlainNumbersAtOrAboveNFirst) {
  const Document document = Keys(23, 11, {6882, 3268, 7966, 6683});
  // Stops the test before the indexing below could read past the end of a shorter document.
  ASSERT_GE(document.size(), 3u);
  EXPECT_EQ(document[1].text,
            "Plain Numbers 1 to 4 (6882, 3268, 7966, 6683) are larger than n = 253, so decrypting "
            "gives back their remainders modulo 253 (51, 232, 123, 105): RSA can only bring back "
            "numbers below n.");
  // The sentence comes between the heading and the calculation, so the working block moves to
  // index 2.
  EXPECT_EQ(document[2].kind, Block::Kind::Working);
  // Only the numbers at or above n, whichever they are; none: no sentence.
  EXPECT_EQ(Keys(23, 11, {5, 253, std::nullopt, 300})[1].text,
            "Plain Numbers 2 and 4 (253, 300) are at least n = 253, so decrypting gives back their "
            "remainders modulo 253 (0, 47): RSA can only bring back numbers below n.");
  // 252 = n − 1 is the largest number that comes back unreduced. It, a negative number and an
  // empty entry add no sentence, so the document equals the one without numbers.
  EXPECT_EQ(Keys(23, 11, {5, 252, -7000, std::nullopt}), Keys(23, 11, {}));
  // p and q that are not two distinct primes bring nothing back for sure.
  EXPECT_EQ(Keys(9, 11, {100, 1, 2, 3})[1].text,
            "Plain Number 1 (100) is larger than n = 99, so decrypting never gives it back: RSA "
            "can only bring back numbers below n.");
  EXPECT_EQ(Keys(2, 3, {6882, 1, 2, 3}), Keys(2, 3, {}));  // no keys: nothing to decrypt
}

// An input and the pieces of text it must produce. Each piece is searched for on its own, so their
// order in the text is not checked.
struct KeysCase {
  std::int32_t p, q;
  std::vector<const char*> parts;
};

// The rows cover the branches of the text: a prime φ (2 and 4 give 3), one key or several, φ of 2,
// 1, zero or below, and p and q that are not distinct primes. Two negative inputs still have keys,
// since (−24) · (−12) = 288 is positive. For 61 and 53 the count is 3120 · 1/2 · 2/3 · 4/5 · 12/13
// − 1 = 767.
TEST(KeysTest, PrimesOfPhiAndNoKeys) {
  // clang-format off
  const KeysCase cases[] = {
      {61, 53, {"3120 = 2⁴ · 3 · 5 · 13", "divisible by 2, 3, 5 or 13", "gives 767 keys."}},
      {3, 5, {"8 = 2³", "every e divisible by 2 is left out", "of the 8 numbers from 1 to 8, 4 are not divisible by 2 (1 in every 2). Leaving out e = 1, which changes nothing (m¹ = m), gives 3 keys."}},
      {2, 5, {"φ = (p − 1)(q − 1) = (2 − 1)(5 − 1) = 1 · 4 = 4", "gives 1 key."}},
      {2, 4, {"3 is prime", "every e divisible by 3 is left out", "gives 1 key."}},
      {9, 5, {"n = p · q = 9 · 5 = 45", "32 = 2⁵", "gives 15 keys.", "Warning: p and q are not two distinct primes: n = 45 = 3² · 5, so φ(n) = 24, while the key lists use (p − 1)(q − 1) = 32. No key brings back every message"}},
      {-23, -11, {"n = p · q = (−23) · (−11) = 253", "(−24) · (−12) = 288", "288 = 2⁵ · 3²"}},
      {2, 3, {"1 · 2 = 2", "No keys: φ = (p − 1)(q − 1) = 1 · 2 = 2. A public exponent e is a number from 2 to φ − 1 = 1 with an inverse modulo φ, and there is no such number."}},
      {2, 2, {"No keys: φ = (p − 1)(q − 1) = 1 · 1 = 1."}},
      {1, 11, {"p = 1 makes p − 1 = 0, so φ = 0.", "from 2 to φ − 1 = −1"}},
      {23, 1, {"q = 1 makes q − 1 = 0, so φ = 0."}},
      {-5, 11, {"n = p · q = (−5) · 11 = −55", "p = −5 is below 1: p − 1 = −6 is negative, and so is φ = −60."}},
      {11, 0, {"q = 0 is below 1: q − 1 = −1 is negative, and so is φ = −10."}},
      {2147483647, 2147483647, {"n = p · q = 2147483647 · 2147483647 = 4611686014132420609", "2147483646 · 2147483646 = 4611686009837453316", "4611686009837453316 = 2² · 3⁴ · 7² · 11² · 31² · 151² · 331²", "The lists show the first 2,147,483,647 of them: a list holds no more."}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::string text = Text(Keys(c.p, c.q, {}));
    for (const char* part : c.parts) EXPECT_TRUE(Contains(text, part)) << c.p << ", " << c.q;
  }
}

// The count in words ends in the count of the key lists.
TEST(KeysTest, CountIsTheListsCount) {
  std::mt19937_64 random(41);
  for (int i = 0; i < 300; ++i) {
    // The range −50 to 3949 brings in zero and negative values of φ, which have no keys.
    const auto p = static_cast<std::int32_t>(random() % 4000) - 50;
    // The last 100 rounds draw q up to 2147483646, so φ can reach about 8.5 · 10¹² and the count
    // may need more than 32 bits.
    const auto q = static_cast<std::int32_t>(i < 200 ? random() % 4000 : random() % 2147483647);
    const KeyPairs pairs(p, q);
    const std::string text = Text(Keys(p, q, {}));
    if (pairs.Count() == 0) {
      ASSERT_TRUE(Contains(text, "No keys")) << p << ", " << q;
      continue;
    }
    const std::string count = Grouped(static_cast<std::uint64_t>(pairs.Count()));
    // The words around the number are part of the search, so a count of 79 cannot match inside
    // 179, and a single key must be written in the singular.
    ASSERT_TRUE(Contains(text, "gives " + count + (pairs.Count() == 1 ? " key." : " keys.")))
        << p << ", " << q;
  }
}

// The d passed in equals the one Euclid finds, so no warning appears, and 63 is already below λ =
// 110, so there is no note on a smaller d. The nine unchanged messages pair the remainders 0, 1,
// 22 modulo 23 with 0, 1, 10 modulo 11: 45 is 22 modulo 23 and 1 modulo 11.
TEST(KeyRowTest, TheWorkedExample) {
  EXPECT_EQ(
      Text(KeyRow(23, 11, 7, 63)),
      "The key e = 7, d = 63\n\n"
      "d is the inverse of e = 7 modulo φ = 220: the number with 7 · d ≡ 1 (mod 220). Extended "
      "Euclid finds it: divide 220 by 7, then each divisor by its remainder until the remainder is "
      "1, and write each remainder as a combination of 220 and 7. In the last one, 1 = …, the "
      "coefficient of 7 is d (plus 220 when it is negative).\n\n"
      "220 = 31·7 + 3   →  3 = 220 − 31·7\n"
      "  7 =  2·3 + 1   →  1 = 7 − 2·3 = 63·7 − 2·220\n"
      "d = 63.  Check: 7·63 = 441 = 2·220 + 1\n\n"
      "Public key (n, e) = (253, 7): give it to everyone. Private key (n, d) = (253, 63): keep it "
      "secret.\n\n"
      "Messages this key leaves unchanged (mᵉ mod n = m): (1 + gcd(e − 1, p − 1)) · (1 + gcd(e − "
      "1, q − 1)) = (1 + gcd(6, 22)) · (1 + gcd(6, 10)) = 3 · 3 = 9: 0, 1, 22, 23, 45, 208, 230, "
      "231 "
      "and 252.\n\n"
      "Why: mᵉ ≡ m (mod n) holds exactly when it holds modulo p and modulo q. Modulo the prime p, "
      "either m ≡ 0 or m^(e − 1) ≡ 1. The numbers 1 … p − 1 are the powers gᵏ of one number g (a "
      "primitive root), and (gᵏ)^(e − 1) ≡ 1 exactly when p − 1 divides k · (e − 1), which holds "
      "for gcd(e − 1, p − 1) of the p − 1 values of k. So there are 1 + gcd(e − 1, p − 1) "
      "solutions modulo p, likewise modulo q, and each pair of them gives one m below n (Chinese "
      "remainder theorem).");
}

struct RowCase {
  std::int32_t p, q;
  // d is the value the list shows, not necessarily the right inverse: one case passes 64 where 63
  // is correct. Both need 64 bits, since φ can come close to 2⁶².
  std::int64_t e, d;
  std::vector<const char*> parts;
  // Text that must not appear, for notes that belong only to other cases.
  std::vector<const char*> absent;
};

// Fifteen unchanged messages are still listed in full, while 25 are too many. For 9 and 5 with e =
// 3 and d = 11, e · d − 1 = 32, so (1 + gcd(32, 6)) · (1 + gcd(32, 4)) = 3 · 5 = 15 of the 45
// messages come back; 6 is φ(9), not 9 − 1.
TEST(KeyRowTest, HandCheckedRows) {
  // clang-format off
  const RowCase cases[] = {
      {23, 11, 3, 147, {"220 = 73·3 + 1   →  1 = 220 − 73·3", "d = −73 + 220 = 147.  Check: 3·147 = 441 = 2·220 + 1", "λ = lcm(p − 1, q − 1) = lcm(22, 10) = 110 in place of φ = 220; they get the smaller d = 37 (= 147 mod 110)", "= 3 · 3 = 9: 0, 1, 22, 23, 45, 208, 230, 231 and 252."}, {"e = d"}},
      {23, 11, 21, 21, {"d = 21.  Check: 21·21 = 441 = 2·220 + 1", "Warning: e = d = 21: the private key equals the public key, so anyone who knows the public key (253, 21) can decrypt.", "= 3 · 11 = 33, too many to list; 0, 1 and n − 1 = 252 are always among them."}, {"λ ="}},
      {23, 11, 219, 219, {"d = −1 + 220 = 219.  Check: 219·219 = 47961 = 218·220 + 1", "Warning: e = d = 219", "they get the smaller d = 109 (= 219 mod 110)"}, {}},
      {61, 53, 17, 2753, {"d = −367 + 3120 = 2753.  Check: 17·2753 = 46801 = 15·3120 + 1", "Public key (n, e) = (3233, 17)", "Private key (n, d) = (3233, 2753)", "λ = lcm(p − 1, q − 1) = lcm(60, 52) = 780 in place of φ = 3120; they get the smaller d = 413 (= 2753 mod 780) for e = 17. Both decrypt every message", "= 5 · 5 = 25, too many to list"}, {}},
      {3, 5, 5, 5, {"= 3 · 5 = 15: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 and 14.", "Warning: Every message is unchanged: e − 1 = 4 is a multiple of both p − 1 and q − 1, so this key encrypts nothing."}, {}},
      {3, 5, 3, 3, {"= 3 · 3 = 9: 0, 1, 4, 5, 6, 9, 10, 11 and 14."}, {"encrypts nothing"}},
      {9, 5, 3, 11, {"d = 11.  Check: 3·11 = 33 = 1·32 + 1", "Warning: p and q are not two distinct primes, and this key brings back only 15 of the 45 messages: m = 3 encrypts to 27 and decrypts to 18, not 3."}, {"Messages this key leaves unchanged", "λ ="}},
      {15, 7, 5, 17, {"p and q are not two distinct primes, yet this key decrypts every number below 105: n has no repeated prime, and e · d − 1 = 84 is a multiple of one less than each of its primes."}, {"Warning"}},
      // The counts of messages that come back: a scan of every message (Python).
      {3, 3, 3, 3, {"brings back only 3 of the 9 messages: m = 3 encrypts to 0 and decrypts to 0, not 3."}, {}},
      {-23, -11, 5, 173, {"d = −115 + 288 = 173.", "brings back only 9 of the 253 messages: m = 2 encrypts to 32 and decrypts to 197, not 2."}, {}},
      {23, 11, 7, 64, {"Warning: The Private Keys list shows d = 64, not 63: press Generate."}, {}},
      {2, 3, 5, 5, {"No keys"}, {"Euclid"}},
      {23, 11, 5, 0, {"220 = 44·5 + 0", "Warning: 5 shares a prime with φ = 220: it is no public exponent, and no d exists."}, {"Public key"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::string text = Text(KeyRow(c.p, c.q, c.e, c.d));
    for (const char* part : c.parts)
      EXPECT_TRUE(Contains(text, part)) << c.p << " " << c.q << " " << c.e;
    // Catches a note shown in the wrong case: for e = d = 21 the text must not mention λ, because
    // 21 is already below 110.
    for (const char* part : c.absent)
      EXPECT_TRUE(Lacks(text, part)) << c.p << " " << c.q << " " << c.e;
  }
}

// For random rows of random distinct primes: the stated d is the list's d,
// and a listed message really is unchanged by e.
TEST(KeyRowTest, StatedValuesHoldForRandomRows) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 200; ++i) {
    // Small primes make complete lists of unchanged messages more likely, while the last 50 rounds
    // reach the 32-bit range.
    const auto bound = i < 150 ? 400u : 2147483647u;
    std::int32_t p = 0, q = 0;
    // p and q start equal, so the loop draws at least once. It redraws both until they are
    // distinct primes, as the list of unchanged messages appears only for such a pair.
    while (p == q || !IsPrime(static_cast<std::uint64_t>(p)) ||
           !IsPrime(static_cast<std::uint64_t>(q))) {
      p = static_cast<std::int32_t>(2 + random() % bound);
      q = static_cast<std::int32_t>(2 + random() % bound);
    }
    const KeyPairs pairs(p, q);
    // The primes 2 and 3 give φ = 2 and no keys; without this the remainder below would divide by
    // zero.
    if (pairs.Count() == 0) continue;
    const KeyPair pair =
        pairs.At(static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(pairs.Count())));
    const std::string text = Text(KeyRow(p, q, pair.e, pair.d));
    ASSERT_TRUE(Contains(
        text, "Private key (n, d) = (" + Signed(pairs.Modulus()) + ", " + Signed(pair.d) + ")"));
    ASSERT_TRUE(Lacks(text, "Warning: The Private Keys list"));
    // 0 and 1 are unchanged under every key, so a full list starts this way. The sentence for too
    // many messages has no colon before its 0 and is not matched.
    const std::size_t listed = text.find(": 0, 1, ");
    if (listed == std::string::npos) continue;  // too many to list
    // Skips the colon and the space, leaving at on the digit 0.
    std::size_t at = listed + 2;
    const std::size_t end = text.find('.', at);
    while (at < end) {
      // A number ends at a comma, at the "a" of "and", or at the full stop for the last one. The
      // min keeps the search inside the list when the next comma or "a" lies beyond it.
      const std::size_t stop = std::min(text.find_first_of(",a", at), end);
      const std::int64_t m = std::stoll(text.substr(at, stop - at));
      ASSERT_EQ(ModPow(m, pair.e, pairs.Modulus()), m) << p << " " << q << " " << pair.e;
      // After the last number the search starts at the full stop, so it lands beyond end or gives
      // npos, and either value ends the loop.
      at = text.find_first_of("0123456789", stop);
    }
  }
}

}  // namespace
