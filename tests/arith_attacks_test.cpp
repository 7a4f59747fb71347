// SPDX-License-Identifier: MIT
// The attacks that need no factoring, on keys made for them: the small
// exponent, the broadcast, the common modulus, the dictionary and
// malleability, each also where it does not apply. Expected values from
// Python 3 (pow, sympy.integer_nthroot, sympy.mod_inverse).
#include <gtest/gtest.h>

#include <atomic>
#include <numeric>

#include "arith/attacks/broadcast.h"
#include "arith/attacks/commonmodulus.h"
#include "arith/attacks/dictionary.h"
#include "arith/attacks/malleability.h"
#include "arith/attacks/smalle.h"
#include "arith/primes.h"

namespace {

using u64 = std::uint64_t;

// The window's largest modulus of two distinct primes.
constexpr u64 kP = 2147483647, kQ = 2147483629, kN = kP * kQ;  // 4611685975477714963

TEST(SmallExponentTest, Table) {
  using F = SmallExponentFailure;
  struct Case {
    u64 n, e, c;
    F failure;
    u64 root;
  };
  const Case cases[] = {
      {3233, 3, 1000, F::None, 10},                        // 10³ < 3233
      {3233, 3, 2744, F::None, 14},                        // 14³, the largest cube below n
      {3233, 3, 142, F::NotAPerfectPower, 5},              // 15³ = 3375 reduced to 142
      {kN, 3, 4611680653431851000, F::None, 1664510},      // 1664510³ < n ≤ 1664511³
      {kN, 3, 2989739749868, F::NotAPerfectPower, 14406},  // 1664511³ mod n
      {kN, 2, 152399025, F::None, 12345},
      {kN, 65537, 1, F::None, 1},
      {kN, 65537, 2, F::NotAPerfectPower, 1},
      {3233, 1, 77, F::None, 77},  // e = 1: c is m
      {1, 3, 0, F::ModulusTooSmall, 0},
      {3233, 0, 1, F::ExponentZero, 0},
      {3233, 3, 3233, F::CipherNotBelowModulus, 0},
  };
  for (const Case& c : cases) {
    const SmallExponentResult result = SmallExponentAttack(c.n, c.e, c.c);
    EXPECT_EQ(result.failure, c.failure) << c.n << " " << c.e << " " << c.c;
    EXPECT_EQ(result.root, c.root) << c.n << " " << c.e << " " << c.c;
    EXPECT_EQ(result.message, c.failure == F::None ? c.root : 0) << c.c;
  }
}

TEST(BroadcastTest, TheChineseRemainderPieces) {
  // m = 1000 to 3233 = 53·61, 2773 = 47·59 and 1147 = 31·37 with e = 3.
  const BroadcastResult result = BroadcastAttack({{{3233, 770}, {2773, 740}, {1147, 667}}});
  EXPECT_EQ(result.failure, BroadcastFailure::None);
  EXPECT_EQ(result.message, 1000u);
  EXPECT_EQ(result.product, "10282980023");
  EXPECT_EQ(result.cofactors, (std::array<std::string, 3>{"3180631", "3708251", "8965109"}));
  EXPECT_EQ(result.residues, (std::array<u64, 3>{2592, 750, 157}));
  EXPECT_EQ(result.inverses, (std::array<u64, 3>{2194, 1527, 884}));
  EXPECT_EQ(result.terms,
            (std::array<std::string, 3>{"5373294398780", "4190249464980", "5286079289452"}));
  EXPECT_EQ(result.sum, "14849623153212");
  EXPECT_EQ(result.combined, "1000000000");
}

TEST(BroadcastTest, TheLargestModuli) {
  // Primes below 2^31 (sympy.prevprime); m = n₃ − 2, just below the smallest modulus.
  const u64 n1 = kN, n2 = u64{2147483587} * 2147483579, n3 = u64{2147483563} * 2147483549;
  const u64 m = n3 - 2;
  const BroadcastResult result =
      BroadcastAttack({{{n1, PowMod(m, 3, n1)}, {n2, PowMod(m, 3, n2)}, {n3, PowMod(m, 3, n3)}}});
  EXPECT_EQ(result.failure, BroadcastFailure::None);
  EXPECT_EQ(result.message, m);
  EXPECT_EQ(result.product, "98079699360994458463449574431304277015588525938982026813");
  EXPECT_EQ(result.combined, "98079689404516339863336577253487827543915156270903989125");
  EXPECT_EQ(result.inverses,
            (std::array<u64, 3>{1935616099222820478, 143046304153410847, 2533023371331175971}));
}

TEST(BroadcastTest, WhereItDoesNotApply) {
  using F = BroadcastFailure;
  struct Case {
    std::array<BroadcastCipher, 3> keys;
    F failure;
    int first, second;
    u64 factor;
  };
  const Case cases[] = {
      {{{{3233, 5}, {4087, 6}, {1147, 7}}}, F::SharedFactor, 0, 1, 61},  // 53·61 and 61·67
      {{{{3233, 5}, {2773, 6}, {2773, 6}}}, F::SameModulus, 1, 2, 2773},
      {{{{3233, 5}, {2773, 6}, {3233 * 3, 7}}}, F::SharedFactor, 0, 2, 3233},  // one divides
      {{{{3233, 5}, {2773, 6}, {1147, 7}}}, F::NotACube, -1, -1, 0},           // three messages
      {{{{3233, 5}, {1, 0}, {1147, 7}}}, F::ModulusTooSmall, 1, -1, 0},
      {{{{3233, 5}, {2773, 6}, {1147, 1147}}}, F::CipherNotBelowModulus, 2, -1, 0},
  };
  for (const Case& c : cases) {
    const BroadcastResult result = BroadcastAttack(c.keys);
    EXPECT_EQ(result.failure, c.failure) << c.keys[0].c;
    EXPECT_EQ(result.first, c.first);
    EXPECT_EQ(result.second, c.second);
    EXPECT_EQ(result.factor, c.factor);
  }
  // C of 5, 6, 7: between 981³ and 982³ (Python).
  const BroadcastResult threeMessages = BroadcastAttack({{{3233, 5}, {2773, 6}, {1147, 7}}});
  EXPECT_EQ(threeMessages.combined, "946851948");
  EXPECT_EQ(threeMessages.root, 981u);
}

TEST(CommonModulusTest, Table) {
  using F = CommonModulusFailure;
  struct Case {
    u64 n, e1, e2, c1, c2;
    F failure;
    u64 gcd;
    std::int64_t a, b;
    u64 value, message, factor;
  };
  // n = 3233 = 53·61, φ = 3120; the ciphers are pow(m, e, 3233) in Python.
  const Case cases[] = {
      {3233, 17, 11, 2790, 2811, F::None, 1, 2, -3, 65, 65, 0},                // m = 65
      {3233, 77, 119, 1943, 1383, F::None, 7, 14, -9, 2187, 3, 0},             // m = 3, m⁷ < n
      {3233, 77, 119, 309, 36, F::OnlyPowerFound, 7, 14, -9, 2872, 0, 0},      // m = 100
      {3233, 17, 11, 610, 2257, F::CipherSharesFactor, 1, 2, -3, 0, 0, 61},    // m = 61
      {3233, 17, 11, 2790, 1712, F::NotTheSameMessage, 1, 2, -3, 2932, 0, 0},  // 65, 66
      {3233, 11, 17, 2811, 2790, F::None, 1, 14, -9, 65, 65, 0},               // the other order
      {3233, 17, 1, 2790, 65, F::None, 1, 0, 1, 65, 65, 0},  // e₂ = 1 divides e₁
      {3233, 17, 11, 0, 0, F::ZeroCipher, 1, 2, -3, 0, 0, 0},
      {3233, 17, 17, 2790, 2790, F::SameExponent, 0, 0, 0, 0, 0, 0},
      {3233, 0, 11, 1, 2811, F::ExponentZero, 0, 0, 0, 0, 0, 0},
      {3233, 17, 11, 3233, 2811, F::CipherNotBelowModulus, 0, 0, 0, 0, 0, 0},
      {1, 17, 11, 0, 0, F::ModulusTooSmall, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const CommonModulusResult r = CommonModulusAttack(c.n, c.e1, c.e2, c.c1, c.c2);
    EXPECT_EQ(r.failure, c.failure) << c.e1 << " " << c.e2 << " " << c.c1 << " " << c.c2;
    EXPECT_EQ(r.gcd, c.gcd) << c.c1;
    EXPECT_EQ(r.a, c.a) << c.c1;
    EXPECT_EQ(r.b, c.b) << c.c1;
    EXPECT_EQ(r.value, c.value) << c.c1;
    EXPECT_EQ(r.message, c.message) << c.c1;
    EXPECT_EQ(r.factor, c.factor) << c.c1;
    if (r.gcd != 0) {
      EXPECT_EQ(r.a * std::int64_t(c.e1) + r.b * std::int64_t(c.e2), std::int64_t(r.gcd));
    }
  }
}

TEST(CommonModulusTest, TheLargestModulus) {
  // e = 65537 and e = 17 are both keys of the largest n; any m comes back.
  for (const u64 m : {u64{2}, u64{123456789012345678}, kN - 1}) {
    const CommonModulusResult r =
        CommonModulusAttack(kN, 65537, 17, PowMod(m, 65537, kN), PowMod(m, 17, kN));
    EXPECT_EQ(r.failure, CommonModulusFailure::None) << m;
    EXPECT_EQ(r.message, m);
    EXPECT_TRUE(r.inverted);
    EXPECT_EQ(MulMod(r.inverse, PowMod(m, 17, kN), kN), 1u);
  }
}

TEST(DictionaryTest, BytesUnderTheDefaultKey) {
  // "Hi there" byte by byte under (n, e) = (253, 3), and 300, which no byte gives.
  const std::vector<u64> ciphers = {73, 150, 131, 139, 26, 85, 229, 85, 300};
  const DictionaryResult r = DictionaryAttack(253, 3, {}, ciphers);
  EXPECT_EQ(r.failure, DictionaryFailure::None);
  EXPECT_EQ(r.count, 256u);
  EXPECT_EQ(r.largestBlock, 255u);
  const std::string text = "Hi there";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const DictionaryValue* value = FindValue(r, ciphers[i]);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->count, 1u);
    EXPECT_EQ(value->blocks, std::vector<u64>{static_cast<u64>(text[i])});
  }
  EXPECT_EQ(FindValue(r, 300)->count, 0u);
  EXPECT_EQ(FindValue(r, 301), nullptr);  // not intercepted
  EXPECT_EQ(r.values.size(), 8u);         // 85 twice
  EXPECT_EQ(r.unread, 1u);
  EXPECT_EQ(r.ambiguous, 0u);
  ASSERT_EQ(r.sample.size(), kDictionaryShown);
  EXPECT_EQ(r.sample[7], (std::array<u64, 2>{7, 90}));  // 7³ = 343 = 253 + 90
}

TEST(DictionaryTest, CollidingBlocks) {
  // Blocks 253 … 255 are taken modulo 253: 0 and 253 both give 0.
  const DictionaryResult wrapped = DictionaryAttack(253, 3, {}, {0});
  EXPECT_EQ(wrapped.values[0].blocks, (std::vector<u64>{0, 253}));
  EXPECT_EQ(wrapped.ambiguous, 1u);
  EXPECT_FALSE(wrapped.values[0].differentResidues);
  EXPECT_EQ(wrapped.collisions, 0u);
  // e = 5 shares 5 with φ = 220: six bytes give 2⁵ = 32 (Python).
  const DictionaryResult invalid = DictionaryAttack(253, 5, {}, {32});
  EXPECT_EQ(invalid.values[0].blocks, (std::vector<u64>{2, 94, 117, 140, 186, 255}));
  EXPECT_EQ(invalid.values[0].count, 6u);
  EXPECT_TRUE(invalid.values[0].differentResidues);
  EXPECT_EQ(invalid.collisions, 1u);
  // Split over two threads (65,536 blocks of two bytes modulo 253): 2 and 94 fall in the
  // first half, 2 + 253k in both; the residues still differ.
  const DictionaryResult halves = DictionaryAttack(253, 5, {256, 256, 2}, {32});
  EXPECT_TRUE(halves.values[0].differentResidues);
  EXPECT_EQ(halves.values[0].blocks.front(), 2u);
  EXPECT_EQ(halves.values[0].count, 1296u);  // Python: sum(pow(b, 5, 253) == 32 for b < 65536)
}

TEST(DictionaryTest, BlocksOfSymbols) {
  // Decimal pairs over 27 symbols (space, A–Z) under (3713, 7): 729 blocks, the
  // largest 2626; "HE" = 805 and "S " = 1900 (pow(805, 7, 3713) = 1414, pow(1900, 7, 3713) = 1295).
  const DictionaryResult r = DictionaryAttack(3713, 7, {27, 100, 2}, {1414, 1295});
  EXPECT_EQ(r.failure, DictionaryFailure::None);
  EXPECT_EQ(r.count, 729u);
  EXPECT_EQ(r.largestBlock, 2626u);
  EXPECT_EQ(FindValue(r, 1414)->blocks, std::vector<u64>{805});
  EXPECT_EQ(FindValue(r, 1295)->blocks, std::vector<u64>{1900});
  EXPECT_EQ(BlockDigits(805, {27, 100, 2}), (std::vector<u64>{8, 5}));
  EXPECT_EQ(BlockDigits(7, {27, 100, 3}), (std::vector<u64>{0, 0, 7}));
}

TEST(DictionaryTest, TwoBytesAtTheLargestModulus) {
  // 65,536 blocks, on two threads: pow(0x4869, 65537, n) and pow(0x6c6f, 65537, n)
  // in Python ("Hi" in the first half, "lo" in the second); 5 is no cipher of a block.
  const DictionaryResult r =
      DictionaryAttack(kN, 65537, {256, 256, 2}, {3023489051812900454, 760814284123355412, 5});
  EXPECT_EQ(r.failure, DictionaryFailure::None);
  EXPECT_EQ(r.count, 65536u);
  EXPECT_EQ(FindValue(r, 3023489051812900454)->blocks, std::vector<u64>{0x4869});
  EXPECT_EQ(FindValue(r, 760814284123355412)->blocks, std::vector<u64>{0x6c6f});
  EXPECT_EQ(FindValue(r, 5)->count, 0u);
  // An even modulus takes the path without Montgomery multiplication.
  const DictionaryResult even =
      DictionaryAttack(kN + 1, 3, {256, 256, 2}, {6369690780153});  // pow(0x4869, 3, n + 1)
  EXPECT_EQ(even.values[0].blocks, std::vector<u64>{0x4869});
}

// The stop flag ends the scan: set before, nothing is read; left clear, all is.
TEST(DictionaryTest, StopsOnTheFlag) {
  std::atomic<bool> stop{true};
  const DictionaryResult stopped = DictionaryAttack(3233, 17, {256, 256, 3}, {3000}, &stop);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.values.at(0).count, 0u);
  stop = false;
  const DictionaryResult read = DictionaryAttack(3233, 17, {256, 256, 1}, {3000}, &stop);
  EXPECT_FALSE(read.stopped);
  EXPECT_EQ(read.values.at(0).blocks, std::vector<std::uint64_t>{72});
}

TEST(DictionaryTest, WhereItDoesNotApply) {
  using F = DictionaryFailure;
  struct Case {
    u64 n;
    BlockSpace space;
    F failure;
  };
  const Case cases[] = {
      {1, {}, F::ModulusTooSmall},
      {253, {0, 256, 1}, F::NoSymbols},
      {253, {256, 256, 0}, F::NoSymbols},
      {253, {27, 10, 2}, F::BaseBelowSymbols},
      {kN, {256, 256, 4}, F::TooManyBlocks},
      {kN, {4097, 4097, 2}, F::TooManyBlocks},  // 16,785,409 > 2^24
      {kN, {2, ~u64{0}, 3}, F::BlocksTooLarge},
      {kN, {1, 1, 1000000}, F::None},  // one symbol: the one block 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DictionaryAttack(c.n, 3, c.space, {}).failure, c.failure)
        << c.space.symbols << " " << c.space.base << " " << c.space.length;
  }
  EXPECT_EQ(DictionaryAttack(kN, 3, {256, 256, 4}, {}).count, u64{1} << 32);
  EXPECT_EQ(DictionaryAttack(kN, 3, {~u64{0}, ~u64{0}, 100}, {}).count, ~(unsigned __int128){0});
}

TEST(MalleabilityTest, Table) {
  using F = MalleabilityFailure;
  struct Case {
    u64 n, e, d, c, t;
    F failure;
    u64 multiplier, forged, ownerReads, message;
    bool wraps;
  };
  // (3233, 17, 2753), Python's pow; 65 → 2790, 2000 → 2698, 3232 → 3232.
  const Case cases[] = {
      {3233, 17, 2753, 2790, 2, F::None, 1752, 3017, 130, 65, false},
      {3233, 17, 2753, 2698, 2, F::None, 1752, 250, 767, 2000, true},  // 4000 ≥ n
      {3233, 17, 2753, 2790, 3, F::None, 1211, 205, 195, 65, false},
      {3233, 17, 2753, 3232, 2, F::None, 1752, 1481, 3231, 3232, true},
      {3233, 17, 2754, 2790, 2, F::KeyDoesNotDecrypt, 1752, 3017, 1017, 302, false},
      {3233, 17, 2753, 2790, 61, F::FactorSharesPrime, 0, 0, 0, 0, false},
      {3233, 17, 2753, 2790, 1, F::TrivialFactor, 0, 0, 0, 0, false},
      {3233, 17, 2753, 2790, 3234, F::TrivialFactor, 0, 0, 0, 0, false},
      {3233, 17, 2753, 3233, 2, F::CipherNotBelowModulus, 0, 0, 0, 0, false},
      {1, 17, 2753, 0, 2, F::ModulusTooSmall, 0, 0, 0, 0, false},
      // m = 123456789012345678 at the largest n, d = 65537^-1 mod φ.
      {kN, 65537, 551823266033158481, 1771154712232066869, 2, F::None, PowMod(2, 65537, kN),
       1685442631054568604, 246913578024691356, 123456789012345678, false},
  };
  for (const Case& c : cases) {
    const MalleabilityResult r = MalleabilityAttack(c.n, c.e, c.d, c.c, c.t);
    EXPECT_EQ(r.failure, c.failure) << c.c << " " << c.t;
    EXPECT_EQ(r.multiplier, c.multiplier) << c.c << " " << c.t;
    EXPECT_EQ(r.forged, c.forged) << c.c << " " << c.t;
    EXPECT_EQ(r.ownerReads, c.ownerReads) << c.c << " " << c.t;
    EXPECT_EQ(r.message, c.message) << c.c << " " << c.t;
    EXPECT_EQ(r.wraps, c.wraps) << c.c << " " << c.t;
    if (c.failure == F::None) {
      EXPECT_EQ(r.recovered, c.message);
    }
  }
  EXPECT_EQ(MalleabilityAttack(3233, 17, 2753, 2790, 61).factor, 61u);
}

}  // namespace
