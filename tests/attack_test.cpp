// SPDX-License-Identifier: MIT
// Break: Eve factors n, finds d and reads the numbers, for every kind of n.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "arith/arith.h"
#include "arith/factor.h"
#include "arith/keypairs.h"
#include "arith/primes.h"
#include "explain/attacks/factor.h"
#include "explain/format.h"
#include "tests/contains.h"

namespace {

using namespace explain;

// A clock that ticks 1 µs per reading, so that every time in the text is fixed.
Clock Ticking() {
  return [now = std::int64_t{0}]() mutable { return now += 1000; };
}

// Break with Chiper Numbers of no known key (typed by hand).
std::string Break(std::int64_t n, std::int64_t e, std::optional<std::int64_t> listedD,
                  const NumberFields& ciphers) {
  return PlainText(Attack(n, e, listedD, ciphers, std::nullopt, Ticking()));
}

TEST(AttackTest, TheDefaultModulus) {
  const PublicKey key{253, 7};
  const Document document = Attack(253, 7, 63, {17, std::nullopt, 243, -17}, key, Ticking());
  EXPECT_EQ(document, Attack(253, 7, 63, {17, std::nullopt, 243, -17}, key, Ticking()));
  const std::string text = PlainText(document);
  for (const char* part : {
           "Break: Eve knows only the public key (n, e) = (253, 7)",
           "253 ÷ 2, 3, 5, 7 no; 11 yes → 253 = 11 · 23\n23: 11² = 121 > 23, so 23 is prime",
           "5 trial divisions: less than 0.1 µs at this computer's rate (section 4).",
           "n = 253 = 11 · 23",
           "φ = (p − 1)(q − 1) = (11 − 1)(23 − 1) = 10 · 22 = 220",
           "220 = 31·7 + 3   →  3 = 220 − 31·7\n"
           "  7 =  2·3 + 1   →  1 = 7 − 2·3 = 63·7 − 2·220\n"
           "d = 63.  Check: 7·63 = 441 = 2·220 + 1",
           "This is the d of the Private Keys list: Eve has the private key (n, d) = (253, 63).",
           "Encript wrote the Chiper Numbers with this very key, so they are its ciphers.",
           "Chiper Number 1 = 17 → 17⁶³ mod 253 = 51\n"
           "Chiper Number 2: no valid number\n"
           "Chiper Number 3 = 243 → 243⁶³ mod 253 = 232\n"
           "Chiper Number 4 = −17 → (−17)⁶³ mod 253 = −51",
           "The owner of the private key reads the same numbers.",
           "This computer did about 2 · 10¹¹ divisions per second (measured just now on 200,000 "
           "divisions of 253); each time below is the count divided by that rate.",
           // The five divisions written out, by 2, 3, 5, 7 and 11, the count of section 1 too.
           "digits of n | trial divisions | what they count | time\n3 (this n) | 5 | the divisions "
           "written out in section 1 | less than 0.1 µs",
           // About x / ln x primes up to x = 10^308.5: 4.5 · 10³⁰⁵, at 2 · 10¹¹ a second
           // 7.1 · 10²⁸⁶ years (Python).
           "617 (RSA-2048) | about 4.5 · 10³⁰⁵ | the primes up to √n, for a smaller prime near √n "
           "| "
           "7.1 · 10²⁸⁶ years",
       }) {
    EXPECT_TRUE(Contains(text, part));
  }
  EXPECT_TRUE(Lacks(text, "p = 23"));  // Eve never sees p and q
  EXPECT_TRUE(Lacks(text, "Pollard's rho:"));
}

// The window's largest moduli: rho splits them, and Eve reads what was encrypted.
TEST(AttackTest, TheLargestModuli) {
  struct Largest {
    std::int32_t p, q;
    std::vector<const char*> parts;
  };
  // clang-format off
  const Largest cases[] = {
      // √n = 2147483637.9, and 2147483637 / ln 2147483637 = 9.99 · 10⁷ (Python).
      {2147483647, 2147483629, {"4611685975477714963 ÷ 2, 3, 5, 7, 11, …, 65521 no\n\n6542 trial divisions", "trial division by every prime up to its square root would take about 1 · 10⁸ trials in all.", "Pollard's rho: 4611685975477714963 = 2147483629 · 2147483647 after ", "φ = (p − 1)(q − 1) = (2147483629 − 1)(2147483647 − 1) = 2147483628 · 2147483646 = 4611685971182747688", "This is the d of the Private Keys list", "The owner of the private key reads the same numbers.", "19 (this n) | about 1 · 10⁸ |"}},
      {2147483647, 2147483647, {"Pollard's rho: 4611686014132420609 = 2147483647 · 2147483647 after ", "n = 4611686014132420609 = 2147483647²", "is not the product of two distinct primes, so Eve uses the true φ(n)", "2147483647² → 2147483647 · 2147483646 = 4611686011984936962\nφ(n) = 4611686011984936962\n", "The Private Keys list shows d = ", ", a different number", "(the listed d gives "}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const KeyPairs pairs(c.p, c.q);
    const std::int64_t n = pairs.Modulus(), e = 65537, listed = pairs.PrivateOf(e);
    const std::int64_t messages[] = {6882, 123456789, n - 2, 2};
    NumberFields ciphers;
    for (int i = 0; i < 4; ++i) ciphers[i] = ModPow(messages[i], e, n);
    const std::string text = PlainText(Attack(n, e, listed, ciphers, PublicKey{n, e}, Ticking()));
    for (const char* part : c.parts) EXPECT_TRUE(Contains(text, part)) << c.p << " " << c.q;
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(Contains(text, "mod " + Signed(n) + " = " + Signed(messages[i])))
          << c.p << " " << c.q << ": message " << messages[i];
    }
  }
}

struct OddCase {
  std::int64_t n, e;
  std::vector<const char*> parts;
  std::vector<const char*> absent;
};

TEST(AttackTest, OddModuliAndExponents) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // clang-format off
  const OddCase cases[] = {
      {0, 7, {"n = 0: every encryption fails with “Division by zero”, so there is no cipher to read."}, {"1. Eve factors n"}},
      {1, 7, {"n = 1: every number modulo 1 is 0, so every cipher number is 0: the message is lost, not hidden."}, {"1. Eve factors n"}},
      {-1, 7, {"n = −1: every number modulo 1 is 0"}, {"1. Eve factors n"}},
      {253, 0, {"e = 0: every message encrypts to 1 (m⁰ = 1), so every cipher number is 1 and carries nothing"}, {"1. Eve factors n"}},
      {0, 0, {"e = 0: every message encrypts to 1"}, {"Division by zero"}},
      {253, -3, {"e = −3: every message encrypts to 1 (the program halves a negative exponent toward 0, and a remainder of −1 never multiplies the number in)"}, {"1. Eve factors n"}},
      {253, 1, {"e = 1: the program gives every message as it is, not even reduced, so a cipher of this key is the message itself.", "Chiper Number 1 = 17 → the message 17", "Chiper Number 2: no valid number"}, {"1. Eve factors n"}},
      // 3⁷ = 2187 = 168 · 13 + 3.
      {13, 7, {"13 ÷ 2, 3 no\n13: 5² = 25 > 13, so 13 is prime", "n = 13 is prime\n", "n = 13 is prime: φ(n) = n − 1", "φ = 13 − 1 = 12", "d = −5 + 12 = 7.  Check: 7·7 = 49 = 4·12 + 1", "Chiper Number 1 = 17 is at or above n = 13: it cannot be a cipher of this key, which gives numbers from −12 to 12 only", "Chiper Number 3 = 3 → 3⁷ mod 13 = 3"}, {"n = 13 = 13", "17⁷"}},
      {2, 3, {"2: 2² = 4 > 2, so 2 is prime", "φ = 2 − 1 = 1", "Modulo 1 every number is 0, so every d is an inverse: d = 1.", "Chiper Number 1 = 17 is at or above n = 2"}, {"17¹"}},
      {-253, 7, {"n = −253 is negative: the program's remainders keep the sign of the number divided, so working modulo −253 is working modulo 253. Eve factors 253.", "253 ÷ 2, 3, 5, 7 no; 11 yes", "Chiper Number 1 = 17 → 17⁶³ mod −253 = 51"}, {}},
      {253, 5, {"220 = 44·5 + 0\ngcd(5, 220) = 5, not 1: 5 has no inverse modulo 220.", "Warning: e = 5 shares the factor 5 with φ(n) = 220: no d undoes it for every message", "the listed d = 9 does not decrypt every number either.", "4. Why real RSA is safe"}, {"3. Eve reads"}},
      {45, 5, {"45 ÷ 2 no; 3 yes, twice → 45 = 3² · 5\n5: 3² = 9 > 5, so 5 is prime", "n = 45 = 3² · 5 is not the product of two distinct primes", "3² → 3 · 2 = 6\n5 → 4\nφ(n) = 6 · 4 = 24", "d = 5."}, {}},
      {105, 5, {"n = 105 = 3 · 5 · 7 is not the product of two distinct primes", "φ(n) = 2 · 4 · 6 = 48", "d = −19 + 48 = 29."}, {}},
      {kMin, 3, {"9223372036854775808 ÷ 2 yes, 62 times → 9223372036854775808 = 2⁶² · 2", "n = 9223372036854775808 = 2⁶³", "2⁶³ → 4611686018427387904 · 1 = 4611686018427387904\nφ(n) = 4611686018427387904", "62 trial divisions"}, {}},
      // √n = 3037000499.98; 3037000499 / ln 3037000499 = 1.39 · 10⁸ (Python).
      {9223372036854775783, 65537, {"No prime below 65,536 divides 9223372036854775783, and trial division by every prime up to its square root would take about 1.4 · 10⁸ trials in all.", "Miller–Rabin", "9223372036854775783 is prime.", "n = 9223372036854775783 is prime: φ(n) = n − 1"}, {"Pollard's rho:"}},
      {60, 7, {"60 ÷ 2 yes, twice → 60 = 2² · 15\n15 ÷ 2 no; 3 yes → 15 = 3 · 5\n5: 3² = 9 > 5, so 5 is prime", "4 trial divisions"}, {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::string text = Break(c.n, c.e, 9, {17, std::nullopt, 3, 4});
    for (const char* part : c.parts) EXPECT_TRUE(Contains(text, part)) << c.n << ", " << c.e;
    for (const char* part : c.absent) EXPECT_TRUE(Lacks(text, part)) << c.n << ", " << c.e;
  }
}

// With no key row selected Eve still factors n and finds φ, and stops there.
TEST(AttackTest, WithoutAPublicExponentEveStopsAtPhi) {
  const std::string text = PlainText(
      Attack(253, std::nullopt, std::nullopt, {17, std::nullopt, 3, 4}, std::nullopt, Ticking()));
  EXPECT_TRUE(Contains(text, "Break: Eve knows only the modulus n = 253"));
  EXPECT_TRUE(Contains(text, "253 ÷ 2, 3, 5, 7 no; 11 yes"));
  EXPECT_TRUE(Contains(text, "= 10 · 22 = 220"));
  EXPECT_TRUE(Contains(text, "select a key under Public Keys and press Break again"));
  EXPECT_TRUE(Lacks(text, "3. Eve reads"));
}

// For random n and e: the d Eve states is the inverse of e modulo the true
// φ(|n|), and each number she reads is ModPow's with that d.
TEST(AttackTest, StatedValuesHoldForRandomModuli) {
  std::mt19937_64 random(61);
  for (int i = 0; i < 120; ++i) {
    const auto n = static_cast<std::int64_t>(random() >> (random() % 60)) * (i % 5 == 0 ? -1 : 1);
    const auto e = static_cast<std::int64_t>(2 + random() % 100000);
    const std::int64_t c = static_cast<std::int64_t>(random() % 1000000);
    const std::string text = PlainText(Attack(n, e, std::nullopt, {c, c + 1, -c, 0}, std::nullopt));
    const std::uint64_t m =
        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (m < 2) continue;
    std::uint64_t phi = 1;
    for (const PrimePower& power : Factorize(m)) {
      phi *= power.prime - 1;
      for (int k = 1; k < power.exponent; ++k) phi *= power.prime;
    }
    const std::uint64_t d = phi == 1 ? 1 : InverseMod(static_cast<std::uint64_t>(e), phi);
    if (d == 0) {
      ASSERT_TRUE(Contains(text, "Warning: e = " + Signed(e) + " shares the factor"))
          << n << " " << e;
      continue;
    }
    ASSERT_TRUE(
        Contains(text, "Eve has the private key (n, d) = (" + Signed(n) + ", " + Unsigned(d) + ")"))
        << n << " " << e;
    for (const std::int64_t cipher : {c, c + 1, -c, std::int64_t{0}}) {
      if (Magnitude(cipher) >= m) {
        ASSERT_TRUE(
            Contains(text, Signed(cipher) + " is at or " + (cipher < 0 ? "below" : "above")))
            << n << " " << e;
        continue;
      }
      ASSERT_TRUE(Contains(text, Superscripted(Power(Operand(cipher), Unsigned(d))) + " mod " +
                                     Signed(n) + " = " +
                                     Signed(ModPow(cipher, static_cast<std::int64_t>(d), n))))
          << n << " " << e;
    }
  }
}

// The smaller prime of a composite n is at most √n; the larger may be above it
// (55 = 5 · 11, 11 > √55 ≈ 7.4), and the text never says otherwise.
TEST(AttackTest, ASmallerFactorAtMostTheRoot) {
  const std::string text = Break(55, 3, 27, {17, 4, 9, 1});
  EXPECT_TRUE(Contains(text, "n = 55 = 5 · 11"));
  EXPECT_TRUE(Contains(text,
                       "Trial division tries the primes up to √n: a composite n always has a "
                       "prime factor of at most √n, since two factors both above √n would "
                       "multiply to more than n (the larger factor may well be above √n: 55 = 5 · "
                       "11)."));
  EXPECT_TRUE(Lacks(text, "never above √n"));
  // The rule as stated, for every composite n up to 100,000.
  for (std::uint64_t n = 4; n <= 100000; ++n) {
    const std::vector<PrimePower> powers = Factorize(n);
    if (powers.size() == 1 && powers.front().exponent == 1) continue;
    ASSERT_LE(powers.front().prime * powers.front().prime, n) << n;
  }
}

struct TrialCountCase {
  std::int64_t n;
  std::vector<const char*> parts;
};

// Trials are counted as trial division makes them, by primes: for this n
// the divisions written out (55: by 2, 3 and 5) or, where trial division
// stopped, the primes up to √ of what was left (counted below 2^20), and the
// estimate x / ln x for the larger rows (Python: math.isqrt, a sieve, x / math.log(x)).
TEST(AttackTest, TrialsCountedByPrimes) {
  // clang-format off
  const TrialCountCase cases[] = {
      {55, {"2 (this n) | 3 | the divisions written out in section 1 | ", "30 | about 2.9 · 10¹³ | ", "50 | about 1.7 · 10²³ | ", "100 | about 8.7 · 10⁴⁷ | ", "155 (RSA-512) | about 1.8 · 10⁷⁵ | ", "309 (RSA-1024) | about 8.9 · 10¹⁵¹ | "}},
      // √999999999989 = 999999.99..., and there are 78,498 primes below 10⁶.
      {999999999989, {"12 (this n) | 78,498 | "}},
      // 65537 · 65539: both primes above 65,536; π(65537) = 6,543.
      {4295229443, {"No prime below 65,536 divides 4295229443, and trial division by every prime up to its square root would take 6543 trials in all.", "4295229443 = 65537 · 65539"}},
      // A prime just below 2⁴⁰, √ = 1048575.99: counted, π(1048575) = 82,025.
      {1099511627689, {"13 (this n) | 82,025 | ", "would take 82,025 trials in all"}},
      // 2⁴⁰ + 15 is prime: √ = 1048576.000007, estimated: 1048576 / ln 1048576 = 75,639.
      {1099511627791, {"13 (this n) | about 75,639 | ", "would take about 75,639 trials in all"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::string text = Break(c.n, 3, std::nullopt, {});
    for (const char* part : c.parts) EXPECT_TRUE(Contains(text, part)) << c.n;
    EXPECT_TRUE(Lacks(text, "about √n)")) << c.n;
  }
}

struct StaleCase {
  const char* name;
  std::int64_t n, e;
  std::optional<PublicKey> writer;
  NumberFields ciphers;
  std::vector<const char*> parts;
  std::vector<const char*> absent;
};

// Which key wrote the Chiper Numbers: this one, another, or none known.
TEST(AttackTest, StaleCipherNumbers) {
  // 6882, 3268, 7966 and 6683 encrypted with (253, 7) give 17, 243, 150, 239
  // (Python's pow); (55, 3) is the first key of 5 and 11, with d = 27.
  // clang-format off
  const StaleCase cases[] = {
      {"another modulus", 55, 3, PublicKey{253, 7}, {17, 243, 150, 239},
       {"Warning: The Chiper Numbers were encrypted with another key, (n, e) = (253, 7), not with the key Eve breaks here, (55, 3): they are no ciphers of this key", "3. Eve reads the intercepted numbers"},
       {"Chiper Number 1 =", "The owner of the private key reads the same numbers", "17²⁷"}},
      {"another exponent", 253, 3, PublicKey{253, 7}, {17, 243, 150, 239},
       {"encrypted with another key, (n, e) = (253, 7)"}, {"Chiper Number 1 ="}},
      {"e = 1 of another key", 253, 1, PublicKey{253, 7}, {17, 243, 150, 239},
       {"encrypted with another key"}, {"the message 17"}},
      // 7, 12, 0 and 54 cubed modulo 55: 13, 23, 0, 54.
      {"this key", 55, 3, PublicKey{55, 3}, {13, 23, 0, 54},
       {"Encript wrote the Chiper Numbers with this very key, so they are its ciphers.", "Chiper Number 1 = 13 → 13²⁷ mod 55 = 7", "Chiper Number 2 = 23 → 23²⁷ mod 55 = 12", "The owner of the private key reads the same numbers."},
       {"another key", "cannot be"}},
      {"typed by hand", 55, 3, std::nullopt, {17, 243, -150, std::nullopt},
       {"Which key wrote the Chiper Numbers is not known", "Chiper Number 1 = 17 → 17²⁷ mod 55 = 8", "Chiper Number 2 = 243 is at or above n = 55: it cannot be a cipher of this key, which gives numbers from −54 to 54 only", "Chiper Number 3 = −150 is at or below −55: it cannot be a cipher of this key", "Chiper Number 4: no valid number", "The owner of the private key reads the same numbers."},
       {"243²⁷", "150²⁷"}},
      {"all out of range", 55, 3, std::nullopt, {55, 243, 150, 239},
       {"Chiper Number 1 = 55 is at or above n = 55"}, {"mod 55 =", "The owner of the private key reads"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::string text = PlainText(Attack(c.n, c.e, 27, c.ciphers, c.writer, Ticking()));
    for (const char* part : c.parts) EXPECT_TRUE(Contains(text, part)) << c.name;
    for (const char* part : c.absent) EXPECT_TRUE(Lacks(text, part)) << c.name;
  }
}

// What a learner reads names the window's controls, never the code's.
TEST(AttackTest, TheWindowsNamesOnly) {
  for (const std::int64_t e : {7, 1, 0, -3, 5}) {
    for (const std::int64_t n : {253, 0, 1, -253, 45}) {
      const std::string text = Break(n, e, 63, {17, std::nullopt, 300, -17});
      for (const char* code : {"ch1", "ch2", "H1", "ModPow", "Memo"}) {
        EXPECT_TRUE(Lacks(text, code)) << n << " " << e;
      }
    }
  }
}

}  // namespace
