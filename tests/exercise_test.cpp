// SPDX-License-Identifier: MIT
// An exercise in progress: the checks, the score, Reveal, that no hidden
// answer shows anywhere, and the worksheet's answer key against the
// independent Python implementation of the seeded draws
// (tests/seedstream_reference.py).
#include "session/exercise.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "arith/primes.h"
#include "tests/contains.h"

namespace {

using session::Answer;
using session::AnswerState;
using session::CheckResult;
using session::Exercise;
using session::Score;
using Kind = CheckResult::Kind;

// p = 23, q = 11, e = 7, m = 42, c′ = 17: n = 253, φ = 220, d = 63, c = 15, m′ = 51 (Python).
Exercise Small() { return Exercise(ExerciseNumbers{23, 11, 7, 42, 17}); }

// The checks build on one another: N comes right at its first try, Phi only after a wrong one, and
// the other three stay open until Reveal, which makes the last score 1 + 1 + 3 = 5. Moving or
// dropping one check changes the scores expected after it.
TEST(ExerciseTest, ChecksScoreAndReveal) {
  Exercise exercise = Small();
  EXPECT_EQ(exercise.Check(Answer::N, "   "), CheckResult{});
  EXPECT_EQ(exercise.Check(Answer::N, "25x"),
            (CheckResult{Kind::Unreadable, "'25x' is not a valid integer value."}));
  EXPECT_EQ(exercise.State(Answer::N), AnswerState::Open);  // neither counts as a try
  // Two inputs were already refused for N, yet this one still scores as right at the first try;
  // the leading space is accepted as well.
  EXPECT_EQ(exercise.Check(Answer::N, " 253").kind, Kind::Right);
  // 252 = 23 · 11 − 1 uses up the first try at Phi, so the 220 that follows can only count as
  // right later.
  EXPECT_EQ(exercise.Check(Answer::Phi, "252").kind, Kind::Wrong);
  EXPECT_EQ(exercise.State(Answer::Phi), AnswerState::Wrong);
  EXPECT_FALSE(exercise.Shown(Answer::Phi));
  EXPECT_EQ(exercise.Check(Answer::Phi, "$DC").kind, Kind::Right);  // 0xDC = 220
  EXPECT_EQ(exercise.Shown(Answer::Phi), 220u);
  // A right answer stays right when checked wrong later.
  EXPECT_EQ(exercise.Check(Answer::N, "254").kind, Kind::Wrong);
  EXPECT_EQ(exercise.State(Answer::N), AnswerState::Right);
  // The order is right at the first try, right later, revealed, and the number of answers.
  EXPECT_EQ(exercise.GetScore(), (Score{1, 1, 0, 5}));
  EXPECT_EQ(exercise.ScoreLine(), "Right at the first try: 1 of 5 · right later: 1 · revealed: 0");

  // Reveal fills in only the answers that are not right yet: N and Phi keep their state, and D,
  // Cipher and Plain make up the 3 in the score below.
  exercise.RevealAll();
  EXPECT_EQ(exercise.State(Answer::N), AnswerState::Right);
  EXPECT_EQ(exercise.State(Answer::D), AnswerState::Revealed);
  EXPECT_EQ(exercise.Shown(Answer::D), 63u);
  EXPECT_EQ(exercise.Shown(Answer::Cipher), 15u);
  EXPECT_EQ(exercise.Shown(Answer::Plain), 51u);
  // Right after Reveal says so, and counts as revealed.
  EXPECT_EQ(exercise.Check(Answer::D, "63").kind, Kind::Right);
  EXPECT_EQ(exercise.State(Answer::D), AnswerState::Revealed);
  EXPECT_EQ(exercise.GetScore(), (Score{1, 1, 3, 5}));
}

TEST(ExerciseTest, TheLambdaInverseIsRight) {
  Exercise exercise = Small();
  // Modulo φ the product is 1211 = 5 · 220 + 111, so 173 is no inverse there; it is 63 + 110, one
  // λ above the key's d.
  const CheckResult result = exercise.Check(Answer::D, "173");  // 7 · 173 = 11 · 110 + 1
  EXPECT_EQ(result.kind, Kind::Right);
  EXPECT_TRUE(Contains(result.verdict, "λ convention"));
  EXPECT_EQ(exercise.GetScore(), (Score{1, 0, 0, 5}));
  EXPECT_EQ(exercise.Shown(Answer::D), 63u);  // the d of φ, as the key lists give it
}

TEST(ExerciseTest, RefusesNumbersThatMakeNoExercise) {
  // The first seven rows each differ from Small() in one number: q equal to p, p = 21 = 3 · 7, e =
  // 5 dividing φ = 220, e = 1, e = 221 above φ although coprime to it, then m and c′ equal to n =
  // 253, where 252 is the highest residue. In the last row p = 2³² + 15 no longer fits in 32 bits.
  const ExerciseNumbers bad[] = {
      {23, 23, 7, 42, 17},   {21, 11, 7, 42, 17},  {23, 11, 5, 42, 17},  {23, 11, 1, 42, 17},
      {23, 11, 221, 42, 17}, {23, 11, 7, 253, 17}, {23, 11, 7, 42, 253}, {4294967311u, 11, 7, 4, 5},
  };
  for (const ExerciseNumbers& numbers : bad) {
    EXPECT_THROW(Exercise{numbers}, std::invalid_argument) << numbers.p << " " << numbers.e;
  }
  EXPECT_THROW(Exercise::ForStudent("", "Alice", 10), std::invalid_argument);
  // With p = 2 and q = 3, φ = 1 · 2 = 2, which leaves no e above 1 and below φ.
  EXPECT_THROW(Exercise::ForPrimes("x", 2, 3), std::invalid_argument);
  EXPECT_EQ(Exercise::ForPrimes("x", 23, 11).Given().p, 23u);
}

// The whole numbers written in a text, as decimal tokens.
std::set<std::uint64_t> NumbersIn(const std::string& text) {
  // Digits are taken in whole runs, so "n = 23 · 11 = 253" gives 11, 23 and 253, and a hidden 53
  // is not found inside 253. Signs are dropped, and superscript digits, being multi-byte
  // characters, are passed over.
  std::set<std::uint64_t> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    // 19 digits always fit in 64 bits, while 20 may not; a longer run is skipped, as std::stoull
    // would throw on overflow.
    if (j - i <= 19) numbers.insert(std::stoull(text.substr(i, j - i)));
    i = j;
  }
  return numbers;
}

// No verdict, score line or explanation names the value of an answer that
// is neither right nor revealed, except the student's own typed number.
TEST(ExerciseTest, NoHiddenAnswerShowsBeforeItsTime) {
  // The fixed seed, with % in place of a library distribution, repeats the same sequence of checks
  // on each run, so a failure can be reproduced.
  std::mt19937_64 random(20240607);
  for (int student = 0; student < 60; ++student) {
    Exercise exercise = Exercise::ForStudent("leak test", std::to_string(student), 4);
    const ExerciseNumbers& x = exercise.Given();
    const ExerciseSolution s = SolveExercise(x);
    // The order must be that of explain::Index, which picks the hidden value from this array
    // below.
    const std::uint64_t answers[] = {s.n, s.phi, s.d, s.c, s.m2};
    // Every slip the checker knows, and some numbers of no meaning.
    const std::uint64_t lambda = std::lcm(x.p - 1, x.q - 1);
    // For the numbers of Small() the slips would be 252, 219, 110, 34, 63, 173, −157, 7, 268, 14,
    // 250 and 41, the values whose verdicts tests/exercisetext_test.cpp spells out.
    std::vector<std::int64_t> typed = {std::int64_t(s.n - 1),
                                       std::int64_t(s.n - x.p - x.q),
                                       std::int64_t(lambda),
                                       std::int64_t(x.p + x.q),
                                       std::int64_t(s.d % lambda),
                                       std::int64_t(s.d + lambda),
                                       std::int64_t(s.d) - std::int64_t(s.phi),
                                       std::int64_t(x.e),
                                       std::int64_t(s.c + s.n),
                                       std::int64_t(PowMod(x.m, s.d, s.n)),
                                       std::int64_t(PowMod(x.c2, x.e, s.n)),
                                       std::int64_t(MulMod(x.m, x.e, s.n)),
                                       12345,
                                       -1,
                                       0};
    // With the right values in the list, some answers come right along the way, and a right value
    // also lands on the wrong question, such as φ typed for n.
    for (const std::uint64_t a : answers) typed.push_back(static_cast<std::int64_t>(a));
    for (int step = 0; step < 40; ++step) {
      const Answer answer = explain::kAnswers[random() % 5];
      const std::int64_t value = typed[random() % typed.size()];
      const std::string verdict = exercise.Check(answer, std::to_string(value)).verdict;
      const std::string shown =
          verdict + "\n" + exercise.ScoreLine() + "\n" + explain::PlainText(exercise.Explanation());
      const std::set<std::uint64_t> numbers = NumbersIn(shown);
      for (const Answer a : explain::kAnswers) {
        const std::uint64_t hidden = answers[explain::Index(a)];
        // Nothing is revealed in this test, so Right is the only state in which a value may show.
        // It is read after the check, since that check may just have made the answer right.
        const bool visible = exercise.State(a) == AnswerState::Right;
        EXPECT_EQ(exercise.Shown(a).has_value(), visible);
        // A verdict may repeat what was typed, so that number proves no leak. A negative value
        // becomes a huge unsigned one here and matches no answer.
        if (visible || hidden == static_cast<std::uint64_t>(value)) continue;
        EXPECT_FALSE(numbers.contains(hidden))
            << explain::AnswerName(a) << " = " << hidden << " shows after checking "
            << explain::AnswerName(answer) << " = " << value << ":\n"
            << shown;
      }
    }
  }
}

TEST(ExerciseTest, TheAnswerKey) {
  EXPECT_EQ(session::AnswerKeyHeader(), "name,p,q,n,phi,e,d,m,c,c2,m2");
  // seedstream_reference.py 3 'Alice' '5B/Alice' '5B/Smith, John' 'Zoë'
  struct Row {
    const char* classSeed;
    const char* name;
    const char* line;
  };
  // The first row can be followed by hand: 191 · 443 = 84613, 190 · 442 = 83980, and 61 · 24781 =
  // 18 · 83980 + 1. Alice appears with and without a class seed and gets other numbers each time.
  // A name with a comma is quoted, so that it stays one column, and Zoë is written as UTF-8 bytes.
  const Row rows[] = {
      {"", "Alice", "Alice,191,443,84613,83980,61,24781,30717,66455,71246,58273"},
      {"5B", "Alice", "Alice,113,857,96841,95872,23,83367,20008,87187,27157,45450"},
      {"5B", "Smith, John", "\"Smith, John\",449,127,57023,56448,61,49045,44122,7222,15296,55437"},
      {"", "Zo\xC3\xAB", "Zo\xC3\xAB,107,151,16157,15900,71,4031,9079,14968,15137,4518"},
  };
  for (const Row& row : rows) {
    // The line is built from the name and the given numbers alone, so n, φ, d, c and m′ have to be
    // worked out again from them.
    const Exercise exercise = Exercise::ForStudent(row.classSeed, row.name, 3);
    EXPECT_EQ(session::AnswerKeyLine(row.name, exercise.Given()), row.line);
  }
}

}  // namespace
