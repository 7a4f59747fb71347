// SPDX-License-Identifier: MIT
// The class's keys as a roster fills them (added, replaced, removed) and as a
// file gives them, names given twice, and why keys share primes: the chance
// that a class's random primes repeat (figures from Python's fractions, the
// counts of primes of each length from gmpy2.is_prime).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arith/seedstream.h"
#include "explain/document.h"
#include "session/classlist.h"
#include "tests/contains.h"

namespace {

using session::ClassRoster;
using session::Membership;

std::string Explained(const session::Outcome& outcome) {
  return outcome.explanation ? explain::PlainText(outcome.explanation()) : "";
}

std::string Warned(const ClassRoster& roster) {
  std::string said;
  for (const std::string& warning : roster.Warnings()) said += warning + "\n";
  return said;
}

TEST(ClassRosterTest, TheChanceThatRandomPrimesRepeat) {
  const std::uint64_t counts[] = {0, 4, 21, 143, 1061, 8363, 68906, 586081};
  for (int digits = 0; digits < 8; ++digits) {
    EXPECT_EQ(session::PrimesOfDigits(digits), counts[digits]) << digits;
  }
  EXPECT_EQ(session::PrimesOfDigits(9), 45086079u);  // π(10⁹) − π(10⁸)
  EXPECT_EQ(session::PrimesOfDigits(11), 0u);
  const struct {
    std::uint64_t primes;
    std::size_t keys;
    double chance;
    const char* text;
  } cases[] = {
      {143, 30, 0.9999994230776795, "99.999942%"},
      {143, 10, 0.7337647813901859, "73%"},
      {143, 3, 0.08168374602357203, "8.2%"},
      {143, 2, 0.027873534915788437, "2.8%"},
      {1061, 30, 0.8121362522428784, "81%"},
      {68906, 30, 0.02494284180531607, "2.5%"},
      {45086079, 30, 3.859211626980016e-05, "0.0039%"},
      {143, 1, 0, "0%"},
      {143, 0, 0, "0%"},
      {21, 30, 1, "100%"},  // 60 draws among 21 primes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.primes) + " primes, " + std::to_string(c.keys) + " keys");
    EXPECT_NEAR(session::RepeatChance(c.primes, c.keys), c.chance, 1e-12 + c.chance * 1e-9);
    EXPECT_EQ(session::PercentText(c.chance), c.text);
  }
  EXPECT_EQ(session::PercentText(1 - 1e-12), "more than 99.9999999%");
}

// A roster fills the list key by key: one key a name, the shared primes found again.
TEST(ClassRosterTest, ARosterAddsReplacesAndRemoves) {
  ClassRoster roster;
  EXPECT_EQ(roster.Put("Alice", 3233, 17), Membership::Added);
  EXPECT_EQ(roster.Put("Bob", 2021, 5), Membership::Added);
  const std::uint64_t version = roster.Version();
  EXPECT_EQ(roster.Put("Alice", 3233, 17), Membership::Same);
  EXPECT_EQ(roster.Version(), version);
  EXPECT_TRUE(roster.List().shared.empty());
  // Bob's new key shares 61 with Alice's (3233 = 53 · 61, 3599 = 59 · 61).
  EXPECT_EQ(roster.Put("Bob", 3599, 7), Membership::Replaced);
  EXPECT_NE(roster.Version(), version);
  EXPECT_EQ(roster.Keys(), (std::vector<ClassKey>{{0, "Alice", 3233, 17}, {0, "Bob", 3599, 7}}));
  EXPECT_EQ(roster.List().shared, (std::vector<SharedFactor>{{0, 1, 61}}));
  EXPECT_EQ(roster.List().sharing, 2u);
  EXPECT_TRUE(Contains(Warned(roster), "Alice and Bob share the prime 61"));
  EXPECT_TRUE(roster.Remove("Alice"));
  EXPECT_FALSE(roster.Remove("Alice"));
  EXPECT_TRUE(roster.List().shared.empty());
  EXPECT_EQ(roster.Keys(), (std::vector<ClassKey>{{0, "Bob", 3599, 7}}));
}

// The same key appended twice is one key, not two that "have the same modulus".
TEST(ClassRosterTest, ANameGivenTwiceIsOneKey) {
  ClassRoster roster;
  const session::Outcome outcome =
      roster.Take("name,n,e\nAlice,3233,17\nBob,2021,5\nAlice,3233,17\nBob,4087,5\n", "c.csv");
  EXPECT_FALSE(outcome.failure);
  EXPECT_TRUE(outcome.showPane);
  EXPECT_EQ(roster.Keys(), (std::vector<ClassKey>{{4, "Alice", 3233, 17}, {5, "Bob", 4087, 5}}));
  const std::string explained = Explained(outcome);
  EXPECT_TRUE(Contains(explained, "Line 4: Alice’s key again, as on line 2 (listed once)."));
  EXPECT_TRUE(Contains(explained, "Line 5: a new key for Bob replaces the one on line 3."));
  EXPECT_TRUE(Lacks(explained, "same modulus"));
  EXPECT_TRUE(Contains(Warned(roster), "Line 5: a new key for Bob replaces the one on line 3."));
  // 4087 = 61 · 67 shares 61 with Alice's 3233 = 53 · 61.
  EXPECT_TRUE(Contains(explained, "Alice and Bob share the prime 61"));
}

// A class of 30 students with primes of 3 digits drawn from their names (as
// the Exercise page draws them): their keys share primes by the draw itself,
// and the pane says so with the chance, not a poor random generator.
TEST(ClassRosterTest, AClassOfThirtySharesPrimesByTheDraw) {
  std::string file = "name,n,e\n";
  std::vector<ClassKey> keys;
  for (int i = 1; i <= 30; ++i) {
    const std::string name = "Student " + std::to_string(i);
    SeedStream stream("7b/" + name);
    const ExerciseNumbers numbers = DrawExercise(stream, 3);
    const auto n = static_cast<std::int64_t>(numbers.p * numbers.q);
    file += name + "," + std::to_string(n) + "," + std::to_string(numbers.e) + "\n";
    keys.push_back({0, name, n, static_cast<std::int64_t>(numbers.e)});
  }
  ClassRoster roster;
  const session::Outcome outcome = roster.Take(file, "7b.csv");
  // The keys that share a factor, counted pair by pair.
  std::vector<bool> sharing(keys.size());
  for (const SharedFactor& pair : SharedFactors(keys)) {
    sharing[pair.first] = sharing[pair.second] = true;
  }
  const auto count = static_cast<std::size_t>(std::count(sharing.begin(), sharing.end(), true));
  ASSERT_GT(count, 0u);
  EXPECT_EQ(roster.List().sharing, count);
  ASSERT_TRUE(roster.Repeat());
  EXPECT_EQ(roster.Repeat()->digits, 3);
  EXPECT_EQ(roster.Repeat()->keys, 30u);
  const std::string explained = Explained(outcome);
  EXPECT_TRUE(Contains(explained,
                       "There are only 143 primes of 3 digits, and the 30 keys of this "
                       "list whose moduli have 5 or 6 digits (the length of a product of two such "
                       "primes) drew 60 of them"));
  EXPECT_TRUE(Contains(explained,
                       "some prime is drawn twice with probability 99.999942% (the "
                       "birthday paradox: 60 draws among 143)"));
  EXPECT_TRUE(
      Contains(explained, "This is what the Common factor attack on the Attacks page finds"));
  EXPECT_TRUE(Lacks(explained, "when two students type the same p"));
  EXPECT_TRUE(Contains(Warned(roster), "a shared prime comes with probability 99.999942%"));

  // Two keys of 9-digit primes that share one, 100000007 · 100000037 and
  // 100000007 · 100000039: a chance too small to blame.
  const std::string explainedNine =
      Explained(roster.Take("A,10000004400000259,3\nB,10000004600000273,3\n", "nine.csv"));
  ASSERT_TRUE(roster.Repeat());
  EXPECT_EQ(roster.Repeat()->digits, 9);
  EXPECT_TRUE(Contains(explainedNine, "probability 0.0000089%"));
  EXPECT_TRUE(Contains(explainedNine, "so a shared prime by chance is unlikely here"));
  EXPECT_TRUE(Lacks(Warned(roster), "comes with probability"));
}

TEST(ClassRosterTest, LongNamesAreShortenedInTexts) {
  EXPECT_EQ(session::ShortName("Alice"), "Alice");
  EXPECT_EQ(session::ShortName(std::string(40, 'x')), std::string(40, 'x'));
  EXPECT_EQ(session::ShortName(std::string(300000, 'x')),
            std::string(40, 'x') + "… (300,000 characters)");
  // Cut between characters: 41 times ë (two bytes each).
  std::string umlauts;
  for (int i = 0; i < 41; ++i) umlauts += "\xC3\xAB";
  EXPECT_EQ(session::ShortName(umlauts), umlauts.substr(0, 80) + "… (41 characters)");
}

}  // namespace
