// SPDX-License-Identifier: MIT
// The numbers drawn from a seed text. The pinned cases come from an
// independent implementation of the definition in arith/seedstream.h with
// Python's hashlib and trial division (tests/seedstream_reference.py): they
// must never change, so that a teacher can regenerate a student's numbers
// with any later version. Their seeds are in their one form
// (text/seedtext.h), as the reference takes every seed. Then the properties
// for many seeds.
#include "arith/seedstream.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "arith/primes.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

TEST(SeedStreamTest, TheStreamsFirstWords) {
  // hashlib.sha256(b"Alice" + i.to_bytes(8, "big")), read in 8-byte big-endian words.
  SeedStream stream("Alice");
  const std::vector<u64> expected = {0x087482b0ca7055cf, 0xec7d157f911498ff, 0xb5e9ad4c658ecad5,
                                     0x5f29cb39383dc936, 0x901878b5a9db1d35, 0x5243029285d6ef1c};
  for (const u64 word : expected) EXPECT_EQ(stream.NextWord(), word);
}

TEST(SeedStreamTest, BelowRejectsTheWordsThatWouldBias) {
  // Below 2^63 + 1 rejects the words from 2^63 + 1 on (2^64 mod b = 2^63 - 1):
  // the first five draws on "reject" use ten words.
  SeedStream stream("reject");
  const u64 bound = (u64{1} << 63) + 1;
  const std::vector<u64> expected = {1254169325790768202u, 5419946318215277016u,
                                     6776027783042256785u, 9001801522573959431u,
                                     2877461975210814411u};
  for (const u64 value : expected) EXPECT_EQ(stream.Below(bound), value);
  SeedStream same("reject");
  for (int i = 0; i < 10; ++i) same.NextWord();
  EXPECT_EQ(same.NextWord(), stream.NextWord());
  EXPECT_EQ(stream.Below(1), 0u);
  EXPECT_THROW(stream.Below(0), std::invalid_argument);
}

struct PinnedCase {
  const char* seed;
  int digits;
  ExerciseNumbers numbers;    // p, q, e, m, c′
  ExerciseSolution solution;  // n, φ, d, c, m′
};

TEST(SeedStreamTest, PinnedExercises) {
  // seedstream_reference.py DIGITS SEED: p q n phi e d m c c2 m2
  // clang-format off
  const PinnedCase cases[] = {
      {"Alice", 3, {191, 443, 61, 30717, 71246}, {84613, 83980, 24781, 66455, 58273}},
      {"Zo\xc3\xab", 3, {107, 151, 71, 9079, 15137}, {16157, 15900, 4031, 14968, 4518}},
      // Drawn again: the first primes, 761 and 401 (of "5B/Alice"), and 787
      // and 359, give n >= 100000.
      {"5b/Alice", 3, {113, 857, 23, 20008, 27157}, {96841, 95872, 83367, 87187, 45450}},
      {"", 3, {149, 397, 29, 5584, 55222}, {59153, 58608, 2021, 48531, 42503}},
      {"", 2, {43, 71, 17, 1926, 7}, {3053, 2940, 173, 1302, 2101}},
      {"Alice", 2, {11, 71, 13, 322, 493}, {781, 700, 377, 357, 686}},
      {"Bob", 2, {61, 11, 11, 340, 44}, {671, 600, 491, 307, 616}},
      {"Alice", 5, {35543, 28979, 83, 36931658, 594080616}, {1030000597, 1029936076, 868620787, 591544342, 140506372}},
      {"Alice", 9, {196260521, 636231901, 19, 35298903556010821u, 45368022151099985u},
       {124867204367080421u, 124867203534588000u, 13143916161535579u, 16533480209870504u, 59706752153448688u}},
      {"class 2024/Bob", 9, {486562229, 801652937, 11, 247977730492189882u, 298826048143769756u},
       {390054039911116573u, 390054038622901408u, 141837832226509603u, 177456140086647987u, 106021318712065631u}},
  };
  // clang-format on
  // The primes of a random seed are drawn without the rules of hand work.
  SeedStream first("");
  EXPECT_EQ(DrawPrimes(first, 3), (PrimePair{787, 359}));
  for (const PinnedCase& c : cases) {
    SCOPED_TRACE(std::string("seed '") + c.seed + "', " + std::to_string(c.digits) + " digits");
    SeedStream primes(c.seed);
    if (c.numbers.p * c.numbers.q >= kHandModulusLimit || c.digits > kMostHandDigits) {
      EXPECT_EQ(DrawPrimes(primes, c.digits), (PrimePair{c.numbers.p, c.numbers.q}));
    }
    SeedStream stream(c.seed);
    const ExerciseNumbers numbers = DrawExercise(stream, c.digits);
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_EQ(SolveExercise(numbers), c.solution);
  }
}

TEST(SeedStreamTest, StudentSeeds) {
  EXPECT_EQ(StudentSeed("5B", "Alice"), "5B/Alice");
  EXPECT_EQ(StudentSeed("", "Alice"), "Alice");
  EXPECT_EQ(StudentSeed("5B", ""), "5B/");
}

// x^k mod n by k multiplications: another way than PowMod's squarings.
u64 SlowPower(u64 x, u64 k, u64 n) {
  u64 result = 1 % n;
  for (u64 i = 0; i < k; ++i) result = static_cast<u64>(static_cast<u128>(result) * x % n);
  return result;
}

TEST(SeedStreamTest, EveryDrawKeepsItsRulesForManySeeds) {
  for (int digits = kLeastPrimeDigits; digits <= kMostPrimeDigits; ++digits) {
    u64 least = 1;
    for (int i = 1; i < digits; ++i) least *= 10;
    std::set<u64> seen;
    for (int i = 0; i < 300; ++i) {
      const std::string seed = "student " + std::to_string(i);
      SCOPED_TRACE(seed + ", " + std::to_string(digits) + " digits");
      SeedStream stream(seed);
      const ExerciseNumbers x = DrawExercise(stream, digits);
      for (const u64 prime : {x.p, x.q}) {
        EXPECT_TRUE(IsPrime(prime));
        EXPECT_GE(prime, least);
        EXPECT_LT(prime, 10 * least);
        seen.insert(prime);
      }
      ASSERT_NE(x.p, x.q);
      const ExerciseSolution s = SolveExercise(x);
      EXPECT_EQ(s.n, x.p * x.q);
      EXPECT_EQ(s.phi, (x.p - 1) * (x.q - 1));
      EXPECT_TRUE(IsPrime(x.e) && x.e >= 3 && x.e <= 97 && x.e < s.phi && s.phi % x.e != 0);
      EXPECT_GE(x.m, 2u);
      EXPECT_LT(x.m, s.n);
      EXPECT_GE(x.c2, 2u);
      EXPECT_LT(x.c2, s.n);
      EXPECT_GE(s.d, 2u);
      EXPECT_LT(s.d, s.phi);
      EXPECT_EQ(static_cast<u128>(x.e) * s.d % s.phi, 1u);
      EXPECT_EQ(s.c, SlowPower(x.m, x.e, s.n));
      // m′ = c′^d exactly when m′^e = c′: encrypting is one-to-one.
      EXPECT_EQ(SlowPower(s.m2, x.e, s.n), x.c2);
      // The rules of hand work: no key its own inverse, no message its own
      // cipher, and at 2 and 3 digits every product of two numbers below n
      // (a square or a multiply of the work) below 10^10.
      EXPECT_NE(x.e, s.d);
      EXPECT_NE(s.c, x.m);
      EXPECT_NE(s.m2, x.c2);
      if (digits <= kMostHandDigits) {
        EXPECT_LT(static_cast<u128>(s.n - 1) * (s.n - 1), 10000000000u);
      }
      EXPECT_TRUE(KeepsHandRules(x, digits));
    }
    // The 600 draws spread over the primes of that many digits: all 21 of 2
    // digits, not a few favourites among the 143 of 3 digits (of which 141
    // can make an n below 100000 with another), nor of 4 digits or more.
    EXPECT_GE(seen.size(), digits == 2 ? 21u : digits == 3 ? 100u : 140u);
  }
}

TEST(SeedStreamTest, TypedPrimesGetNoSelfInverseKeyNorFixedMessage) {
  // Modulo φ = 120 most exponents are their own inverse (11 · 11 = 121), and
  // x^e ≡ x for many x: such draws are drawn again. With 11 and 31, e = 31
  // leaves every x unchanged (λ = 30 divides e − 1).
  for (int i = 0; i < 400; ++i) {
    SeedStream stream("typed " + std::to_string(i));
    const ExerciseNumbers x =
        i % 2 ? DrawExerciseFor(stream, 11, 13) : DrawExerciseFor(stream, 11, 31);
    const ExerciseSolution s = SolveExercise(x);
    EXPECT_NE(x.e, s.d) << i;
    EXPECT_NE(s.c, x.m) << i;
    EXPECT_NE(s.m2, x.c2) << i;
  }
  // φ = 12: 5, 7 and 11 are all their own inverse, so e = d stays; the messages still move.
  SeedStream stream("x");
  const ExerciseNumbers x = DrawExerciseFor(stream, 3, 7);
  EXPECT_EQ(x.e, SolveExercise(x).d);
  EXPECT_NE(SolveExercise(x).c, x.m);
}

TEST(SeedStreamTest, WhatCannotBeDrawn) {
  SeedStream stream("x");
  EXPECT_THROW(DrawPrime(stream, 1), std::invalid_argument);
  EXPECT_THROW(DrawPrime(stream, 10), std::invalid_argument);
  EXPECT_THROW(DrawPrimes(stream, 0), std::invalid_argument);
  EXPECT_THROW(DrawExerciseFor(stream, 2, 3), std::invalid_argument);  // φ = 2: no e
  EXPECT_THROW(DrawExerciseFor(stream, 7, 7), std::invalid_argument);
  EXPECT_THROW(DrawExerciseFor(stream, 9, 11), std::invalid_argument);
  EXPECT_THROW(DrawExerciseFor(stream, 4294967311u, 11), std::invalid_argument);
  // The smallest that works: p, q = 2, 5, φ = 4, e = 3, n = 10.
  const ExerciseNumbers small = DrawExerciseFor(stream, 2, 5);
  EXPECT_EQ(small.e, 3u);
  EXPECT_EQ(SolveExercise(small).d, 3u);
  // Typed primes may be the largest 32-bit ones.
  const ExerciseNumbers large = DrawExerciseFor(stream, 2147483647, 2147483629);
  EXPECT_EQ(static_cast<u128>(large.e) * SolveExercise(large).d % SolveExercise(large).phi, 1u);
}

TEST(SeedStreamTest, RandomSeedTexts) {
  const std::string a = RandomSeedText(), b = RandomSeedText();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a, b);
}

}  // namespace
