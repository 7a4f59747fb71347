// SPDX-License-Identifier: MIT
// The Exercise page's commands and Random on the key page, as outcomes: what
// they write, in which labels, and what they refuse.
#include "session/practice.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "arith/primes.h"
#include "explain/document.h"
#include "session/session.h"

namespace {

using session::Outcome;
using session::Practice;
using session::SetText;

// The text an outcome writes into a control; "(none)" when it writes none.
std::string Written(const Outcome& outcome, const std::string& control) {
  std::string text = "(none)";
  for (const session::Write& write : outcome.writes) {
    if (const auto* set = std::get_if<SetText>(&write); set && set->control == control)
      text = set->text;
  }
  return text;
}

TEST(PracticeTest, StartsFromTheNameOrFromPrimes) {
  Practice practice;
  // "7b/Anna", 4 digits (tests/seedstream_reference.py): 7057 1297, e 37, m 4019356, c′ 3217798.
  Outcome outcome = practice.Start({"\tAnna ", " 7b", 4, "", " "});
  ASSERT_TRUE(practice.Current());
  EXPECT_EQ(practice.Current()->Given(), (ExerciseNumbers{7057, 1297, 37, 4019356, 3217798}));
  EXPECT_EQ(Written(outcome, "GivenC2"), "c′ = 3217798");
  EXPECT_EQ(Written(outcome, "AnswerNVerdict"), "");
  EXPECT_EQ(Written(outcome, "ExerciseScore"),
            "Right at the first try: 0 of 5 · right later: 0 · revealed: 0");
  EXPECT_EQ(Written(outcome, "ExerciseStatus"),
            "Your numbers for “Anna” in class “7b”, primes of 4 digits: your worksheet's, if it "
            "shows this name, class code and digits.");
  EXPECT_FALSE(outcome.failure);

  outcome = practice.Start({"Anna", "", 3, "$17", "11"});  // 0x17 = 23
  ASSERT_TRUE(practice.Current());
  EXPECT_EQ(practice.Current()->Given().p, 23u);
  EXPECT_EQ(Written(outcome, "ExerciseStatus"),
            "Your numbers for p = 23 and q = 11, e, m and c′ drawn from “Anna”.");
}

TEST(PracticeTest, SaysWhatIsMissingWithoutAFailure) {
  const struct {
    session::ExerciseTexts texts;
    std::string status;
  } cases[] = {
      {{" ", "7b", 3, "", ""},
       "Type your name for the numbers of your worksheet, or your own primes p and q."},
      {{"Anna", "", 3, "", "11"}, "Type p as well, or clear q to take the primes from your name."},
      {{"", "", 3, "1", "11"},
       "p: 1 is not prime: a prime has exactly two divisors, 1 and itself."},
      {{"", "", 3, "23", "12x"}, "q: '12x' is not a valid integer value."},
      {{"", "", 3, "-23", "11"}, "p: −23 is not prime: a prime is a whole number above 1."},
      {{"", "", 3, "2147483648", "11"}, "p: '2147483648' is not a valid integer value."},
      {{"", "", 3, "23", "23"}, "p and q are both 23: RSA needs two distinct primes."},
      {{"", "", 3, "2", "3"},
       "φ = 2 leaves no public exponent among the primes from 3 to 97: take larger primes."},
      {{"Anna", "", 10, "", ""}, "the digits of a prime are from 2 to 9, not 10"},
  };
  for (const auto& c : cases) {
    Practice practice;
    const Outcome outcome = practice.Start(c.texts);
    EXPECT_FALSE(practice.Current());
    EXPECT_FALSE(outcome.failure);
    EXPECT_EQ(Written(outcome, "ExerciseStatus"), c.status);
    EXPECT_EQ(Written(outcome, "GivenP"), "p = –");
    EXPECT_EQ(Written(outcome, "ExerciseScore"), "");
  }
}

TEST(PracticeTest, ChecksAndRevealsThroughTheLabels) {
  Practice practice;
  EXPECT_EQ(practice.Check({"253"}).failure, std::string(session::kNoExerciseMessage));
  EXPECT_EQ(practice.Reveal().failure, std::string(session::kNoExerciseMessage));
  practice.Start({"Aub", "", 3, "23", "11"});  // e 7, d 63, m 24, c 139, c′ 117, m′ 233 (Python)
  Outcome outcome = practice.Check({"253", "", "62", " ", "x"});
  EXPECT_EQ(Written(outcome, "AnswerNVerdict").rfind("Right: ", 0), 0u);
  EXPECT_EQ(Written(outcome, "AnswerPhiVerdict"), "(none)");  // an empty answer keeps its label
  EXPECT_EQ(Written(outcome, "AnswerDVerdict").rfind("Wrong: ", 0), 0u);
  EXPECT_EQ(Written(outcome, "AnswerPlainVerdict"), "'x' is not a valid integer value.");
  EXPECT_FALSE(outcome.showPane);
  outcome = practice.Reveal();
  EXPECT_TRUE(outcome.showPane);
  EXPECT_EQ(Written(outcome, "AnswerNVerdict"), "(none)");  // right before: it stays so
  EXPECT_EQ(Written(outcome, "AnswerCipherVerdict"),
            "Revealed: c = 139; its working is in the explanation.");
  EXPECT_EQ(Written(outcome, "ExerciseScore"),
            "Right at the first try: 1 of 5 · right later: 0 · revealed: 4");
}

TEST(PracticeTest, ANameThatLooksTheSameGivesTheSameExercise) {
  // "Zoë Müller" with ë decomposed (e + U+0308), "7B" for "7b", blanks doubled or at either end.
  Practice typed, pasted;
  typed.Start({"Zo\xC3\xAB M\xC3\xBCller", "7b", 3, "", ""});
  const Outcome outcome = pasted.Start({" Zoe\xCC\x88  M\xC3\xBCller", "7B ", 3, "", ""});
  ASSERT_TRUE(typed.Current() && pasted.Current());
  // seedstream_reference.py 3 '7b/Zoë Müller': 101 619, e 59, m 9392, c′ 36611.
  EXPECT_EQ(pasted.Current()->Given(), (ExerciseNumbers{101, 619, 59, 9392, 36611}));
  EXPECT_EQ(typed.Current()->Given(), pasted.Current()->Given());
  EXPECT_EQ(Written(outcome, "ExerciseStatus")
                .rfind("Your numbers for “Zo\xC3\xAB M\xC3\xBCller” in class “7b”", 0),
            0u);
  // So do one's own primes: e, m and c′ from the same seed.
  typed.Start({"Zo\xC3\xAB", "7b", 3, "23", "11"});
  pasted.Start({"Zoe\xCC\x88", "7B", 3, "23", "11"});
  EXPECT_EQ(typed.Current()->Given(), pasted.Current()->Given());
}

TEST(PracticeTest, RevealOfAClassExerciseWaitsForTheReleaseCode) {
  Practice practice;
  practice.Start({"Anna", "7B", 3, "", ""});
  EXPECT_TRUE(practice.RevealLocked());
  EXPECT_EQ(Written(practice.Start({"Anna", "7B", 3, "", ""}), "ReleaseStatus"),
            session::kLockedStatus);
  // Reveal refuses and shows nothing; Check works as ever.
  Outcome outcome = practice.Reveal();
  ASSERT_TRUE(outcome.failure);
  EXPECT_NE(outcome.failure->find("release code"), std::string::npos);
  EXPECT_TRUE(outcome.writes.empty());
  EXPECT_FALSE(outcome.showPane);
  const Outcome checked = practice.Check({"1"});
  EXPECT_EQ(Written(checked, "AnswerNVerdict").rfind("Wrong: ", 0), 0u);
  EXPECT_NE(
      explain::PlainText(checked.explanation())
          .find("Reveal is locked for the worksheets of class “7b” until your teacher gives the "
                "release code"),
      std::string::npos);
  // A wrong code says so; the release code of "7b" (Python: SHA-256 stream of
  // "release\n7b", six draws below 23 from the symbols) unlocks it, in either case.
  EXPECT_EQ(session::ReleaseCode("7B"), "U9JJW7");
  EXPECT_EQ(session::ReleaseCode(" 7b "), "U9JJW7");
  EXPECT_EQ(session::ReleaseCode("class 2024"), "PKTCJA");
  EXPECT_EQ(session::ReleaseCode(""), "");
  EXPECT_FALSE(session::IsReleaseCode("", ""));
  EXPECT_EQ(Written(practice.Release("U9JJW8"), "ReleaseStatus"),
            "“U9JJW8” is not the release code of class “7b”: six letters and digits from the "
            "answer key.");
  EXPECT_TRUE(practice.RevealLocked());
  EXPECT_EQ(Written(practice.Release("u9j-jw7"), "ReleaseStatus"),
            "Released: Reveal shows the answers of class “7b”.");
  EXPECT_FALSE(practice.RevealLocked());
  const Outcome revealed = practice.Reveal();
  EXPECT_FALSE(revealed.failure);
  EXPECT_EQ(explain::PlainText(revealed.explanation()).find("locked"), std::string::npos);
  // Released for the class: another student's exercise of it too; another class is locked.
  practice.Start({"Ben", "7b", 3, "", ""});
  EXPECT_FALSE(practice.RevealLocked());
  practice.Start({"Ben", "5b", 3, "", ""});
  EXPECT_TRUE(practice.RevealLocked());
  // Practice without a class code, or with primes of one's own, keeps Reveal.
  practice.Start({"Ben", "", 3, "", ""});
  EXPECT_FALSE(practice.RevealLocked());
  EXPECT_EQ(Written(practice.Start({"Ben", "", 3, "", ""}), "ReleaseStatus"), "");
  practice.Start({"Ben", "5b", 3, "23", "11"});
  EXPECT_FALSE(practice.RevealLocked());
  EXPECT_FALSE(practice.Reveal().failure);
}

TEST(PracticeTest, UseTheseKeysOffersTheNameOnce) {
  Practice practice;
  EXPECT_FALSE(practice.UseTheseKeys());
  EXPECT_FALSE(practice.TakeOfferedName());
  practice.Start({" Zoe\xCC\x88 ", "", 3, "23", "11"});
  const auto keys = practice.UseTheseKeys();
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys->p, 23u);
  EXPECT_EQ(keys->q, 11u);
  EXPECT_EQ(keys->e, practice.Current()->Given().e);
  EXPECT_EQ(practice.TakeOfferedName(), "Zo\xC3\xAB");
  EXPECT_FALSE(practice.TakeOfferedName());
  // Primes without a name offer no name.
  practice.Start({"", "", 3, "23", "11"});
  EXPECT_TRUE(practice.UseTheseKeys());
  EXPECT_FALSE(practice.TakeOfferedName());
}

TEST(RandomPrimesTest, WritesPAndQThenGenerates) {
  session::Session session;
  const Outcome outcome = session.RandomPrimes({4, "seed", {"1", "2", "3", "4"}});
  ASSERT_FALSE(outcome.failure);
  ASSERT_GE(outcome.writes.size(), 4u);
  const auto& p = std::get<SetText>(outcome.writes[0]);
  const auto& q = std::get<SetText>(outcome.writes[1]);
  EXPECT_EQ(p.control, "p");
  EXPECT_EQ(q.control, "q");
  const std::uint64_t pValue = std::stoull(p.text), qValue = std::stoull(q.text);
  EXPECT_NE(pValue, qValue);
  for (const std::uint64_t prime : {pValue, qValue}) {
    EXPECT_TRUE(IsPrime(prime));
    EXPECT_EQ(std::to_string(prime).size(), 4u);
  }
  // The same seed, the same primes: those of the seed's stream.
  SeedStream stream("seed");
  EXPECT_EQ(DrawPrimes(stream, 4), (PrimePair{pValue, qValue}));
  EXPECT_EQ(Written(outcome, "n"), std::to_string(pValue * qValue));
  ASSERT_TRUE(session.Generated());
  EXPECT_EQ(session.Generated()->n, static_cast<std::int64_t>(pValue * qValue));

  const Outcome refused = session.RandomPrimes({10, "seed", {}});
  EXPECT_EQ(refused.failure, std::string("Random takes primes of 2 to 9 digits, not 10"));
  EXPECT_TRUE(refused.writes.empty());
}

}  // namespace
