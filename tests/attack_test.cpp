// SPDX-License-Identifier: MIT
// Break: Eve factors n, finds d and reads the numbers, for every kind of n.
#include "explain/attack.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "arith/arith.h"
#include "arith/factor.h"
#include "arith/keypairs.h"
#include "arith/primes.h"
#include "explain/format.h"
#include "tests/contains.h"

namespace {

using namespace explain;

// A clock that ticks 1 µs per reading, so that every time in the text is fixed.
Clock Ticking() {
  return [now = std::int64_t{0}]() mutable { return now += 1000; };
}

std::string Break(std::int64_t n, std::int64_t e, std::optional<std::int64_t> listedD,
                  const NumberFields& ciphers) {
  return PlainText(Attack(n, e, listedD, ciphers, Ticking()));
}

TEST(AttackTest, TheDefaultModulus) {
  const Document document = Attack(253, 7, 63, {17, std::nullopt, 243, -17}, Ticking());
  EXPECT_EQ(document, Attack(253, 7, 63, {17, std::nullopt, 243, -17}, Ticking()));
  const std::string text = PlainText(document);
  for (const char* part : {
           "Break: Eve knows only the public key (n, e) = (253, 7)",
           "253 ÷ 2, 3, 5, 7 no; 11 yes → 253 = 11 · 23\n23: 11² = 121 > 23, so 23 is prime",
           "5 trials (1.0 µs).",
           "n = 253 = 11 · 23",
           "φ = (p − 1)(q − 1) = (11 − 1)(23 − 1) = 10 · 22 = 220",
           "220 = 31·7 + 3   →  3 = 220 − 31·7\n"
           "  7 =  2·3 + 1   →  1 = 7 − 2·3 = 63·7 − 2·220\n"
           "d = 63.  Check: 7·63 = 441 = 2·220 + 1",
           "This is the d of the private key list: Eve has the private key (n, d) = (253, 63).",
           "ch1 = 17 → 17⁶³ mod 253 = 51\n"
           "ch2: no valid number\n"
           "ch3 = 243 → 243⁶³ mod 253 = 232\n"
           "ch4 = −17 → (−17)⁶³ mod 253 = −51",
           "The owner of the private key reads the same numbers.",
           "This computer did about 2 · 10¹¹ divisions per second (measured just now on 200,000 "
           "divisions of 253).",
           "digits of n | trial divisions (about √n) | time\n3 (this n) | 16 | less than 0.1 µs",
           "617 (RSA-2048) | 3.2 · 10³⁰⁸ | 5 · 10²⁸⁹ years",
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
      {2147483647, 2147483629, {"4611685975477714963 ÷ 2, 3, 5, 7, 11, …, 65521 no\n\n6542 trials", "Pollard's rho: 4611685975477714963 = 2147483629 · 2147483647 after ", "φ = (p − 1)(q − 1) = (2147483629 − 1)(2147483647 − 1) = 2147483628 · 2147483646 = 4611685971182747688", "This is the d of the private key list", "The owner of the private key reads the same numbers.", "19 (this n) | 2.1 · 10⁹ |"}},
      {2147483647, 2147483647, {"Pollard's rho: 4611686014132420609 = 2147483647 · 2147483647 after ", "n = 4611686014132420609 = 2147483647²", "is not the product of two distinct primes, so Eve uses the true φ(n)", "2147483647² → 2147483647 · 2147483646 = 4611686011984936962\nφ(n) = 4611686011984936962\n", "The private key list shows d = ", ", a different number", "(the listed d gives "}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const KeyPairs pairs(c.p, c.q);
    const std::int64_t n = pairs.Modulus(), e = 65537, listed = pairs.PrivateOf(e);
    const std::int64_t messages[] = {6882, 123456789, n - 2, 2};
    NumberFields ciphers;
    for (int i = 0; i < 4; ++i) ciphers[i] = ModPow(messages[i], e, n);
    const std::string text = Break(n, e, listed, ciphers);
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
      {253, 0, {"e = 0: ModPow gives 1 for every message, so every cipher number is 1 and carries nothing"}, {"1. Eve factors n"}},
      {0, 0, {"e = 0: ModPow gives 1 for every message"}, {"Division by zero"}},
      {253, -3, {"e = −3: ModPow gives 1 for every message (a negative exponent never multiplies the number in)"}, {"1. Eve factors n"}},
      {253, 1, {"e = 1: ModPow gives every message as it is, so the cipher numbers are the message itself:", "ch1 = 17 → the message 17", "ch2: no valid number"}, {"1. Eve factors n"}},
      {13, 7, {"13 ÷ 2, 3 no\n13: 5² = 25 > 13, so 13 is prime", "n = 13 is prime\n", "n = 13 is prime: φ(n) = n − 1", "φ = 13 − 1 = 12", "d = −5 + 12 = 7.  Check: 7·7 = 49 = 4·12 + 1", "ch1 = 17 → 17⁷ mod 13 = 4"}, {"n = 13 = 13"}},
      {2, 3, {"2: 2² = 4 > 2, so 2 is prime", "φ = 2 − 1 = 1", "Modulo 1 every number is 0, so every d is an inverse: d = 1.", "ch1 = 17 → 17¹ mod 2 = 17"}, {}},
      {-253, 7, {"n = −253 is negative: ModPow's remainders keep the sign of the number divided, so working modulo −253 is working modulo 253. Eve factors 253.", "253 ÷ 2, 3, 5, 7 no; 11 yes", "ch1 = 17 → 17⁶³ mod −253 = 51"}, {}},
      {253, 5, {"220 = 44·5 + 0\ngcd(5, 220) = 5, not 1: 5 has no inverse modulo 220.", "Warning: e = 5 shares the factor 5 with φ(n) = 220: no d undoes it for every message", "the listed d = 9 does not decrypt every number either.", "4. Why real RSA is safe"}, {"3. Eve reads"}},
      {45, 5, {"45 ÷ 2 no; 3 yes, twice → 45 = 3² · 5\n5: 3² = 9 > 5, so 5 is prime", "n = 45 = 3² · 5 is not the product of two distinct primes", "3² → 3 · 2 = 6\n5 → 4\nφ(n) = 6 · 4 = 24", "d = 5."}, {}},
      {105, 5, {"n = 105 = 3 · 5 · 7 is not the product of two distinct primes", "φ(n) = 2 · 4 · 6 = 48", "d = −19 + 48 = 29."}, {}},
      {kMin, 3, {"9223372036854775808 ÷ 2 yes, 62 times → 9223372036854775808 = 2⁶² · 2", "n = 9223372036854775808 = 2⁶³", "2⁶³ → 4611686018427387904 · 1 = 4611686018427387904\nφ(n) = 4611686018427387904", "62 trials"}, {}},
      {9223372036854775783, 65537, {"No prime below 65,536 divides 9223372036854775783", "Miller–Rabin", "9223372036854775783 is prime.", "n = 9223372036854775783 is prime: φ(n) = n − 1"}, {"Pollard's rho:"}},
      {60, 7, {"60 ÷ 2 yes, twice → 60 = 2² · 15\n15 ÷ 2 no; 3 yes → 15 = 3 · 5\n5: 3² = 9 > 5, so 5 is prime", "4 trials"}, {}},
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
  const std::string text =
      PlainText(Attack(253, std::nullopt, std::nullopt, {17, std::nullopt, 3, 4}, Ticking()));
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
    const std::string text = PlainText(Attack(n, e, std::nullopt, {c, c + 1, -c, 0}));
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
      ASSERT_TRUE(Contains(text, Operand(cipher) + Superscript(d) + " mod " + Signed(n) + " = " +
                                     Signed(ModPow(cipher, static_cast<std::int64_t>(d), n))))
          << n << " " << e;
    }
  }
}

}  // namespace
