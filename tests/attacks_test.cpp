// SPDX-License-Identifier: MIT
// The explanations of the attacks: each step's numbers (checked with Python 3:
// pow, sympy.mod_inverse, sympy.integer_nthroot), what stops the attack in
// real RSA, and for each attack a case where it does not apply, with its reason.
#include <gtest/gtest.h>

#include "arith/primes.h"
#include "explain/attacks/broadcast.h"
#include "explain/attacks/commonfactor.h"
#include "explain/attacks/commonmodulus.h"
#include "explain/attacks/dictionary.h"
#include "explain/attacks/malleability.h"
#include "explain/attacks/smalle.h"
#include "explain/attacks/wiener.h"
#include "tests/contains.h"

namespace {

using namespace explain;
using u64 = std::uint64_t;

constexpr u64 kN = u64{2147483647} * 2147483629;

struct Expected {
  std::string text;
  std::vector<std::string> parts;
  std::vector<std::string> absent = {};
};

void Check(const Expected& expected) {
  for (const std::string& part : expected.parts) EXPECT_TRUE(Contains(expected.text, part));
  for (const std::string& part : expected.absent) EXPECT_TRUE(Lacks(expected.text, part));
}

TEST(SmallExponentExplainedTest, Table) {
  const Expected cases[] = {
      {PlainText(SmallExponent(SmallExponentAttack(3233, 3, 1000))),
       {"Small exponent: Eve knows the public key (n, e) = (3233, 3) and the cipher c = 1000",
        "1. The cube root of c\n\n10³ = 1000 = c",
        "c is a perfect cube: m = 10. Check: 10³ mod 3233 = 1000 = c.",
        "Exactly when m³ < n: here for the messages m from 0 to 14 (14³ = 2744 < 3233 ≤ 15³ = "
        "3375).",
        "3. What stops it in real RSA", "OAEP", "e = 65537"},
       {"Warning"}},
      {PlainText(SmallExponent(SmallExponentAttack(3233, 3, 142))),  // 15³ mod 3233
       {"5³ = 125 < 142 < 6³ = 216",
        "c = 142 is not m³ for any whole m, so m³ was at least n = 3233 and was reduced modulo "
        "n: m is above 14"},
       {"perfect cube"}},
      {PlainText(SmallExponent(SmallExponentAttack(kN, 3, 4611680653431851000))),
       {"1664510³ = 4611680653431851000 = c", "m = 1664510",
        "from 0 to 1664510 (1664510³ = 4611680653431851000 < 4611685975477714963 ≤ 1664511³ = "
        "4611688965217464831)"}},
      {PlainText(SmallExponent(SmallExponentAttack(kN, 65537, 2))),
       {"1. The 65537th root of c", "1⁶⁵⁵³⁷ = 1 < 2 < 2⁶⁵⁵³⁷\n"}},
      {PlainText(SmallExponent(SmallExponentAttack(3233, 1, 77))),
       {"e = 1 leaves every message as it is (m¹ mod n = m), so the cipher is the message: m = "
        "77."}},
      {PlainText(SmallExponent(SmallExponentAttack(3233, 0, 1))),
       {"Warning: e = 0: every message encrypts to m⁰ = 1"},
       {"1. The"}},
      {PlainText(SmallExponent(SmallExponentAttack(3233, 3, 5000))),
       {"Warning: c = 5000 is not below n = 3233"}},
      {PlainText(SmallExponent(SmallExponentAttack(1, 3, 0))),
       {"Warning: n = 1: a modulus below 2 leaves no message to read."}},
  };
  for (const Expected& c : cases) Check(c);
  EXPECT_EQ(Reason(SmallExponentAttack(3233, 3, 1000)), "");
  EXPECT_EQ(Superscripted(Reason(SmallExponentAttack(3233, 3, 142))),
            "c = 142 is not m³ for any whole m (its cube root lies between 5 and 6), so m³ was at "
            "least n = 3233 and was reduced modulo n.");
}

TEST(BroadcastExplainedTest, TheChineseRemainderWorking) {
  // m = 1000 to 53·61, 47·59 and 31·37.
  const std::string text =
      PlainText(Broadcast(BroadcastAttack({{{3233, 770}, {2773, 740}, {1147, 667}}})));
  Check({text,
         {"receiver | n | c = m³ mod n\n1 | 3233 | 770\n2 | 2773 | 740\n3 | 1147 | 667",
          "gcd(n₁, n₂) = gcd(3233, 2773) = 1\ngcd(n₁, n₃) = gcd(3233, 1147) = 1\n"
          "gcd(n₂, n₃) = gcd(2773, 1147) = 1",
          "N = 3233 · 2773 · 1147 = 10282980023",
          "N₁ = 2773 · 1147 = 3180631,  N₁ mod 3233 = 2592,  y₁ = 2592⁻¹ mod 3233 = 2194",
          "c₁·N₁·y₁ = 770 · 3180631 · 2194 = 5373294398780",
          "N₂ = 3233 · 1147 = 3708251,  N₂ mod 2773 = 750,  y₂ = 750⁻¹ mod 2773 = 1527",
          "N₃ = 3233 · 2773 = 8965109,  N₃ mod 1147 = 157,  y₃ = 157⁻¹ mod 1147 = 884",
          "c₃·N₃·y₃ = 667 · 8965109 · 884 = 5286079289452",
          "C = 14849623153212 mod 10282980023 = 1000000000",
          "1000³ = 1000000000 = C\n1000³ mod 3233 = 770 = c₁\n1000³ mod 2773 = 740 = c₂\n"
          "1000³ mod 1147 = 667 = c₃",
          "C is a perfect cube: the message is m = 1000.", "5. What stops it in real RSA",
          "65,537 receivers"},
         {"Warning"}});
}

TEST(BroadcastExplainedTest, WhereItDoesNotApply) {
  const Expected cases[] = {
      {PlainText(Broadcast(BroadcastAttack({{{3233, 5}, {4087, 6}, {1147, 7}}}))),
       {"gcd(n₁, n₂) = gcd(3233, 4087) = 61\n\nWarning: gcd(3233, 4087) = 61: receivers 1 and 2 "
        "share the factor 61, so the Chinese remainder theorem cannot join their ciphers, but "
        "that factor breaks both keys: 3233 = 61 · 53 and 4087 = 61 · 67.",
        "a shared prime is worse than the broadcast itself"},
       {"gcd(n₁, n₃)", "2. The Chinese"}},
      {PlainText(Broadcast(BroadcastAttack({{{3233, 5}, {2773, 6}, {2773, 6}}}))),
       {"Warning: receivers 2 and 3 have the same modulus n = 2773: their ciphers give one "
        "congruence, not two"}},
      {PlainText(Broadcast(BroadcastAttack({{{3233, 5}, {2773, 6}, {9699, 7}}}))),
       {"Warning: receivers 1 and 3: 3233 divides 9699 (9699 = 3233 · 3)"},
       {"worse than the broadcast"}},
      {PlainText(Broadcast(BroadcastAttack({{{3233, 5}, {2773, 6}, {1147, 7}}}))),
       {"C = 124342612224 mod 10282980023 = 946851948", "981 < ∛C < 982",
        "Warning: C = 946851948 is no cube (its cube root lies between 981 and 982), so the "
        "three ciphers are not one message encrypted with e = 3 for these moduli."},
       {"perfect cube"}},
      {PlainText(Broadcast(BroadcastAttack({{{3233, 5}, {2773, 2773}, {1147, 7}}}))),
       {"Warning: receiver 2: c = 2773 is not below its n = 2773"},
       {"1. The moduli"}},
      {PlainText(Broadcast(BroadcastAttack({{{0, 0}, {2773, 5}, {1147, 7}}}))),
       {"Warning: receiver 1: n = 0 is below 2"}},
  };
  for (const Expected& c : cases) Check(c);
}

TEST(CommonModulusExplainedTest, Table) {
  const Expected cases[] = {
      // m = 65 under e₁ = 17, e₂ = 11 modulo 3233: 2811⁻¹ = 2306.
      {PlainText(CommonModulus(CommonModulusAttack(3233, 17, 11, 2790, 2811))),
       {"c₁ = m^(e₁) mod n = 2790 and c₂ = m^(e₂) mod n = 2811",
        "a = 2.  Check: 17·2 = 34 = 3·11 + 1\nb = (1 − 2·17)/11 = −3\n"
        "a·e₁ + b·e₂ = 2·17 + (−3)·11 = 1",
        "b = −3 is negative: c₂ᵇ means (c₂⁻¹)³",
        "c₂⁻¹ = −927 + 3233 = 2306.  Check: 2811·2306 = 6482166 = 2005·3233 + 1",
        "2790² mod 3233 = 2269\n2306³ mod 3233 = 285\nm = 2269 · 285 mod 3233 = 65",
        "65¹⁷ mod 3233 = 2790 = c₁\n65¹¹ mod 3233 = 2811 = c₂",
        "Both ciphers check: the message is m = 65.", "5. What stops it in real RSA",
        "whoever holds one key pair (e, d) of a modulus can factor it"}},
      // m = 3 under e₁ = 77, e₂ = 119 (gcd 7): m⁷ = 2187 < n.
      {PlainText(CommonModulus(CommonModulusAttack(3233, 77, 119, 1943, 1383))),
       {"gcd(e₁, e₂) = 7, so Eve works with e₁/7 = 11 and e₂/7 = 17.", "b = (7 − 14·77)/119 = −9",
        "a·e₁ + b·e₂ = 14·77 + (−9)·119 = 7",
        "1943¹⁴ mod 3233 = 1315\n3053⁹ mod 3233 = 41\nm⁷ = 1315 · 41 mod 3233 = 2187\n"
        "2187 = 3⁷, so m = 3",
        "the message is m = 3."}},
      // m = 100: m⁷ mod 3233 = 2872, no seventh power.
      {PlainText(CommonModulus(CommonModulusAttack(3233, 77, 119, 309, 36))),
       {"m⁷ = 3065 · 2908 mod 3233 = 2872",
        "Warning: gcd(e₁, e₂) = 7: Bezout reaches only 7, so Eve gets m⁷ mod n = 2872, not m."},
       {"the message is"}},
      // m = 61 shares the prime 61 with n.
      {PlainText(CommonModulus(CommonModulusAttack(3233, 17, 11, 610, 2257))),
       {"gcd(2257, 3233) = 61, not 1: 2257 has no inverse modulo 3233.",
        "Warning: c₂ = 2257 shares the factor 61 with n = 3233 (gcd(c₂, n) = 61), so it has no "
        "inverse modulo n; but n = 61 · 53: Eve has factored n"},
       {"3. m from"}},
      // Two messages, 65 and 66.
      {PlainText(CommonModulus(CommonModulusAttack(3233, 17, 11, 2790, 1712))),
       {"m = 2269 · 2908 mod 3233 = 2932",
        "2932¹⁷ mod 3233 = 2180 ≠ c₁ = 2790\n2932¹¹ mod 3233 = 859 ≠ c₂ = 1712",
        "Warning: the result does not encrypt to both ciphers"}},
      {PlainText(CommonModulus(CommonModulusAttack(3233, 17, 1, 2790, 65))),
       {"e₂ = 1 divides e₁ = 17: a = 0, b = 1", "2. m from the two ciphers"},
       {"negative"}},
      {PlainText(CommonModulus(CommonModulusAttack(3233, 17, 11, 0, 0))),
       {"Warning: c₂ = 0 has no inverse modulo n."}},
      {PlainText(CommonModulus(CommonModulusAttack(3233, 17, 17, 2790, 2790))),
       {"Warning: e₁ = e₂ = 17: the second cipher of the same message is the first again"},
       {"1. Bezout"}},
  };
  for (const Expected& c : cases) Check(c);
}

TEST(WienerExplainedTest, TheClassicExample) {
  const std::string text = PlainText(Wiener(WienerAttack(90581, 17993)));
  Check({text,
         {"Wiener: a small private exponent, found from (n, e) = (90581, 17993) alone",
          "the quotients [0; 5, …]",
          "i | quotient | k/d | test\n0 | 0 | 0/1 | k = 0: no φ\n"
          "1 | 5 | 1/5 | φ = 89964: p·q = n, found",
          "e·d − 1 = 17993·5 − 1 = 89964 = 1·89964  →  φ = 89964\n"
          "p + q = n − φ + 1 = 90581 − 89964 + 1 = 618\n"
          "p, q = (618 ± √(618² − 4·90581))/2 = (618 ± √19600)/2 = (618 ± 140)/2\n"
          "p = 379, q = 239:  379 · 239 = 90581 = n\nd = 5",
          "Eve has the private key (n, d) = (90581, 5)",
          "d < n^(1/4)/3 ≈ 5.78 (here every d up to 5)",
          "d = 5 is below the bound and the primes are of similar size (p < 2q).",
          "Boneh and Durfee extended the attack to d < n^(0.292)"},
         {"Warning"}});
}

TEST(WienerExplainedTest, TheLargestModulusAndWhereItDoesNotApply) {
  const WienerKey key = MakeWienerKey(2147483647, 2147483629);
  const Expected cases[] = {
      {PlainText(Wiener(WienerAttack(key.n, key.e))),
       {"quotients [0; 1, 2, 1, 6, 9, 4, 2, 1, 4, …]",
        "2 | 2 | 2/3 | φ = 5125107403843721119 is not below n",
        "4 | 6 | 20/27 | k does not divide e·d − 1 = 92251933269186980150",
        "9 | 4 | 11443/15445 | φ = 4611685971182747688: p·q = n, found",
        "(4294967276 ± √324)/2 = (4294967276 ± 18)/2", "d = 15445"}},
      {PlainText(Wiener(WienerAttack(3233, 17))),
       {"1 | 190 | 1/190 | φ = 3229: (p + q)² − 4n < 0",
        "Warning: none of the 5 convergents of e/n factors n = 3233, so d is not below "
        "n^(1/4)/3 ≈ 2.51, or the primes of n are far apart in size, or (n, e) is no RSA key."},
       {"3. The convergent"}},
      {PlainText(Wiener(WienerAttack(3233, 3233))),
       {"Warning: e = 3233 is not between 2 and n − 1 = 3232"},
       {"1. The continued fraction"}},
  };
  for (const Expected& c : cases) Check(c);
  // The command line prints this reason and exits with 1.
  EXPECT_EQ(Reason(WienerAttack(5, 2)),
            "n = 5: below 6 there is no product of two distinct primes to factor.");
  EXPECT_EQ(Reason(WienerAttack(90581, 17993)), "");
}

TEST(WienerKeyExplainedTest, Table) {
  const Expected cases[] = {
      {PlainText(MadeWienerKey(MakeWienerKey(2147483647, 2147483629))),
       {"n = p · q = 2147483647 · 2147483629 = 4611685975477714963\n"
        "φ = (p − 1)(q − 1) = 2147483646 · 2147483628 = 4611685971182747688",
        "d must be below n^(1/4)/3 ≈ 15446.98, that is 81·d⁴ < n: the largest such d is 15446 "
        "(81·15446⁴ = 4610511831938539536 < n ≤ 81·15447⁴ = 4611705917032334961).",
        "gcd(15446, 4611685971182747688) = 2\ngcd(15445, 4611685971182747688) = 1  →  d = 15445",
        "e = −1194947701953600275 + 4611685971182747688 = 3416738269229147413.",
        "The public key is (n, e) = (4611685975477714963, 3416738269229147413); the private "
        "exponent d = 15445"},
       {"Warning"}},
      {PlainText(MadeWienerKey(MakeWienerKey(23, 11))),
       {"the largest such d is 1 (81·1⁴ = 81 < n ≤ 81·2⁴ = 1296).",
        "Warning: n = 253 is too small: n^(1/4)/3 ≈ 1.33, so no d of 2 or more lies below it"}},
      {PlainText(MadeWienerKey(MakeWienerKey(47, 59))),
       {"Warning: every d from 2 to 2 shares a factor with φ = 2668"}},
      {PlainText(MadeWienerKey(MakeWienerKey(3, 1000003))),
       {"gcd(13, 2000004) = 1  →  d = 13", "e = 307693.",
        "Warning: The primes are far apart: the larger is not below twice the smaller."}},
      {PlainText(MadeWienerKey(MakeWienerKey(9, 11))),
       {"Warning: p = 9 and q = 11 are not two distinct primes (9 is not prime)."}},
      {PlainText(MadeWienerKey(MakeWienerKey(11, 11))),
       {"Warning: p = q = 11: the two primes must differ."}},
  };
  for (const Expected& c : cases) Check(c);
}

TEST(DictionaryExplainedTest, BytesAndBlocks) {
  const std::vector<u64> hiThere = {73, 150, 131, 139, 26, 85, 229, 85, 300};
  const SymbolName letter = [](u64 v) { return std::string(1, static_cast<char>(v)); };
  const std::vector<u64> pairs = {1414, 1295, 0, 5000};
  const SymbolName spaceAZ = [](u64 v) {
    return v == 0 ? std::string("␣") : std::string(1, static_cast<char>('A' + v - 1));
  };
  const std::vector<u64> colliding = {0, 32, 1};
  const Expected cases[] = {
      {PlainText(Dictionary(DictionaryAttack(253, 3, {}, hiThere), hiThere, letter)),
       {"Here each block is one byte, so there are only 256 possible messages: 0 … 255.",
        "block | cipher = blockᵉ mod n\n", "… 248 more | …",
        "cipher | block\n73 | 72 (H)\n150 | 105 (i)\n131 | 32 ( )\n139 | 116 (t)\n",
        "85 | 101 (e)\n229 | 114 (r)\n85 | 101 (e)\n300 | none*",
        "Of the 8 different cipher values, Eve read 7 at once. 1 value is the cipher of no block",
        "4. What stops it in real RSA", "OAEP"}},
      {PlainText(Dictionary(DictionaryAttack(3713, 7, {27, 100, 2}, pairs), pairs, spaceAZ)),
       {"each block is 2 symbols of an alphabet of 27 (values 0 … 26) written in base 100",
        "27² = 729 possible blocks, the largest 2626.", "1 (␣, A) | 1\n",
        "1414 | 805 (H, E)\n1295 | 1900 (S, ␣)\n0 | 0 (␣, ␣)\n5000 | none*"}},
      {PlainText(Dictionary(DictionaryAttack(253, 5, {}, colliding), colliding)),
       {"0 | 0 or 253*\n32 | 2, 94, 117, 140, 186 or 255*\n1 | 1, 47, 70, 93, 185 or 254*",
        "Eve read 0 at once. 3 values come from several blocks",
        "Blocks at or above n = 253 are taken modulo n",
        "e gives different blocks below n the same cipher (2 values), so (n, e) is no working "
        "key pair."}},
      {PlainText(Dictionary(DictionaryAttack(kN, 3, {256, 256, 4}, {}), {})),
       {"Warning: 256⁴ = 4,294,967,296 blocks are too many to tabulate here (at most 16,777,216 "
        "= 2²⁴)."},
       {"1. Eve's table"}},
      {PlainText(Dictionary(DictionaryAttack(253, 3, {27, 10, 2}, {}), {})),
       {"Warning: the base 10 is smaller than the alphabet's 27 symbols"}},
  };
  for (const Expected& c : cases) Check(c);
  // More intercepted values than the reading shows.
  const std::vector<u64> many(100, 73);
  EXPECT_TRUE(
      Contains(PlainText(Dictionary(DictionaryAttack(253, 3, {}, many), many)), "… 36 more | …"));
}

TEST(CommonFactorExplainedTest, AClass) {
  // Alice 53·61, Bob 61·67, Carol and Dave 47·59, key 5 53·59, a modulus 0.
  const std::vector<PublicKey> keys = {{3233, 17}, {4087, 17}, {2773, 17},
                                       {2773, 17}, {3127, 3},  {0, 3}};
  const std::string text =
      PlainText(CommonFactor(CommonFactorAttack(keys), {"Alice", "Bob", "Carol", "Dave"}));
  Check({text,
         {"Common factor: 6 public keys tested together",
          "Comparing every pair of the 5 moduli takes 10 gcds",
          "Warning: Left out, with a modulus below 2: key 6.",
          "5 moduli, 3 levels of products above them; P has 59 bits", "5 keys are broken.",
          // (P / 4087) mod 4087 = 2379 (Python).
          "Bob: n = 4087, (P mod n²)/n = 2379, g = gcd(4087, 2379) = 61\n"
          "  gcd(4087, 3233) = 61, with the modulus of Alice\n"
          "  61 divides the modulus of Alice\n  67 occurs in no other modulus\n"
          "  n = 61 · 67, φ(n) = 3960, d = 17⁻¹ mod 3960 = 233",
          "Carol: n = 2773, (P mod n²)/n = 0, g = gcd(2773, 0) = 2773\n"
          "  47 divides the modulus of Dave\n"
          "  gcd(2773, 3127) = 59, with the modulus of key 5\n"
          "  59 divides the modulus of Dave and key 5\n  the same n: Dave\n"
          "  n = 47 · 59, φ(n) = 2668, d = 17⁻¹ mod 2668 = 157",
          "key 5: n = 3127", "d = 3⁻¹ mod 3016 = 2011", "10³⁰⁵ primes of 1024 bits"}});
}

TEST(CommonFactorExplainedTest, NothingSharedAndUnsplitKeys) {
  const Expected cases[] = {
      {PlainText(CommonFactor(CommonFactorAttack({{3233, 17}, {1147, 5}}), {"A", "B"})),
       {"Comparing every pair of the 2 moduli takes 1 gcd;",
        "gᵢ = 1 for every key: no two moduli share a prime, and the common factor attack breaks "
        "nothing here."}},
      {PlainText(CommonFactor(
           CommonFactorAttack({{3233, 17}, {3233, 17}, {7, 3}, {21, 5}, {1147, 5}}), {})),
       {"Warning: key 1 and key 2 have the same modulus n = 3233: each of them knows p and q",
        "Warning: key 3: n = 7 divides the modulus of key 4, and it is prime itself",
        "key 4: n = 21",
        "  3 occurs in no other modulus\n  gcd(21, 7) = 7, with the modulus of key 3"},
       {"key 2 and key 1"}},
  };
  for (const Expected& c : cases) Check(c);
  EXPECT_EQ(KeyName({"Ann", ""}, 0), "Ann");
  EXPECT_EQ(KeyName({"Ann", ""}, 1), "key 2");
  EXPECT_EQ(KeyName({}, 41), "key 42");
}

TEST(MalleabilityExplainedTest, Table) {
  const Expected cases[] = {
      {PlainText(Malleability(MalleabilityAttack(3233, 17, 2753, 2790, 2))),
       {"2¹⁷ mod 3233 = 1752\nc′ = 2790 · 1752 mod 3233 = 3017",
        "2. The owner decrypts c′ with d = 2753\n\n3017²⁷⁵³ mod 3233 = 130",
        "That is t·m = 2 · 65 = 130 itself, since t·m is below n.",
        "2⁻¹ mod 3233 = 1617  (2 · 1617 mod 3233 = 1)\nm = 130 · 1617 mod 3233 = 65",
        "Check: 65¹⁷ mod 3233 = 2790 = c.", "5. What stops it in real RSA", "OAEP"}},
      {PlainText(Malleability(MalleabilityAttack(3233, 17, 2753, 2698, 2))),  // m = 2000
       {"t·m = 2 · 2000 = 4000 is at least n, so the owner reads t·m − 1·n = 767",
        "m = 767 · 1617 mod 3233 = 2000"}},
      {PlainText(Malleability(MalleabilityAttack(3233, 17, 2754, 2790, 2))),
       {"Warning: (n, e, d) is no working key pair: the owner's decryption of c′ gives 1017, "
        "not t·m mod n = 604."},
       {"3. Eve divides"}},
      {PlainText(Malleability(MalleabilityAttack(3233, 17, 2753, 2790, 61))),
       {"Warning: t = 61 shares the factor 61 with n = 3233, so t has no inverse modulo n; but "
        "n = 61 · 53"},
       {"1. Eve's"}},
      {PlainText(Malleability(MalleabilityAttack(3233, 17, 2753, 2790, 3234))),
       {"Warning: t = 3234 leaves 1 modulo n: c′ = c, and Eve learns nothing new."}},
  };
  for (const Expected& c : cases) Check(c);
}

// Every failure of every attack has a reason to show, and only failures have one.
TEST(ReasonTest, OnlyFailuresHaveOne) {
  EXPECT_NE(Reason(BroadcastAttack({{{3233, 5}, {2773, 6}, {1147, 7}}})), "");
  EXPECT_EQ(Reason(BroadcastAttack({{{3233, 770}, {2773, 740}, {1147, 667}}})), "");
  EXPECT_NE(Reason(CommonModulusAttack(1, 3, 5, 0, 0)), "");
  EXPECT_EQ(Reason(CommonModulusAttack(3233, 17, 11, 2790, 2811)), "");
  EXPECT_NE(Reason(DictionaryAttack(1, 3, {}, {})), "");
  EXPECT_EQ(Reason(DictionaryAttack(253, 3, {}, {})), "");
  EXPECT_NE(Reason(MalleabilityAttack(1, 3, 3, 0, 2)), "");
  EXPECT_EQ(Reason(MalleabilityAttack(3233, 17, 2753, 2790, 2)), "");
  EXPECT_NE(Reason(MakeWienerKey(23, 11)), "");
  EXPECT_EQ(Reason(MakeWienerKey(1009, 1013)), "");
}

}  // namespace
