// SPDX-License-Identifier: MIT
// An exercise in progress: the numbers a student is given (p, q, e, m, c′),
// the five answers the student works out (n, φ, d, c = m^e mod n and
// m′ = c′^d mod n), the checks of what the student types, the score, and
// Reveal. Plain C++, no Qt.
//
// An answer's value leaves an Exercise only once the answer is checked right
// or revealed: Shown gives nothing before, the verdicts of wrong answers and
// the explanation name no answer that is still hidden, and there is no other
// way to read one. The worksheet's answer key, which shows them all on
// purpose, is a free function apart from the class.
#ifndef SESSION_EXERCISE_H
#define SESSION_EXERCISE_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arith/seedstream.h"
#include "explain/document.h"
#include "explain/exercise.h"

namespace session {

using explain::Answer;

// How far an answer has come.
enum class AnswerState {
  Open,      // not checked, or only with texts that do not read as a number
  Wrong,     // checked, and not right yet
  Right,     // checked right, at the first try or later
  Revealed,  // shown by Reveal before it was right
};

// What a check of one answer gives.
struct CheckResult {
  enum class Kind { Empty, Unreadable, Right, Wrong };
  Kind kind = Kind::Empty;
  // For the answer's verdict label: "Right: …" or "Wrong: …" with a hint,
  // the field's message for a text that does not read, empty for an empty one.
  std::string verdict;
  friend bool operator==(const CheckResult&, const CheckResult&) = default;
};

struct Score {
  int rightFirstTry = 0;  // right at the first check that read as a number
  int rightLater = 0;
  int revealed = 0;
  int total = 5;
  friend bool operator==(const Score&, const Score&) = default;
};

class Exercise {
 public:
  // Exercise(numbers): for numbers as DrawExerciseFor gives them. Others (p
  // and q not two distinct primes below 2^32, e not from 2 to φ − 1 or
  // sharing a factor with φ, m or c′ not below n) fail with std::invalid_argument.
  explicit Exercise(const ExerciseNumbers& numbers);

  // ForStudent(classSeed, name, digits): the student's exercise, DrawExercise
  // on the stream of SeedOf(classSeed, name) (text/seedtext.h: NFC, blanks
  // squeezed, the code case-folded; an empty class seed: the name alone), as
  // the worksheets give it. Fails as DrawPrime does.
  static Exercise ForStudent(std::string_view classSeed, std::string_view name, int digits);
  // ForPrimes(seed, p, q): p and q typed in, e, m and c′ drawn from the seed
  // text's stream (DrawExerciseFor), the seed as given (SeedOf it first).
  // Fails as DrawExerciseFor does.
  static Exercise ForPrimes(std::string_view seed, std::uint64_t p, std::uint64_t q);

  // Given(): p, q, e, m and c′, shown from the start.
  const ExerciseNumbers& Given() const { return numbers_; }

  // Check(answer, text): the text read as the window's 64-bit fields read it
  // (FieldInteger). Blanks only: Empty, and nothing changes. A text that does
  // not read: Unreadable with the field's message, and it counts as no try.
  // Otherwise Right or Wrong with its verdict (explain::Judge); an answer
  // checked right stays right (a later wrong check gets its verdict, and
  // changes neither the state nor the score).
  CheckResult Check(Answer answer, std::string_view text);

  // RevealAll(): every answer that is not right yet becomes Revealed.
  void RevealAll();

  AnswerState State(Answer answer) const { return states_[explain::Index(answer)]; }
  // Shown(answer): the answer's value once it is right or revealed; none before.
  std::optional<std::uint64_t> Shown(Answer answer) const;
  Score GetScore() const;
  // ScoreLine(): "Right at the first try: 3 of 5 · right later: 1 · revealed: 1".
  std::string ScoreLine() const;
  // Explanation(): the given numbers and the working of each answer that may
  // be shown (explain::ExerciseAnswers).
  explain::Document Explanation() const;

 private:
  explain::Visible VisibleAnswers() const;

  ExerciseNumbers numbers_;
  ExerciseSolution solution_;  // every answer; read through Shown only
  std::array<AnswerState, 5> states_{};
  std::array<bool, 5> rightFirstTry_{};
};

// The release code of a class: six symbols of kReleaseSymbols that the
// teacher reads on the answer key and gives the class to unlock Reveal for
// its exercises. Drawn from the seed stream of "release", a line feed and
// the class code as NormalisedClassCode gives it (a student's seed never
// holds a line feed), symbol by symbol at Below(23); so nothing needs to
// be stored, and "7B" and "7b" have one code. No class code: "".
inline constexpr std::string_view kReleaseSymbols = "ACDEFHJKMNPRTUVWXY34679";  // no look-alikes
std::string ReleaseCode(std::string_view classCode);
// IsReleaseCode(classCode, typed): the typed text is the class's release
// code, read without blanks or hyphens and in either case; never for no class code.
bool IsReleaseCode(std::string_view classCode, std::string_view typed);

// The worksheet's answer key: AnswerKeyHeader() is "name,p,q,n,phi,e,d,m,c,c2,m2";
// AnswerKeyLine(name, numbers) the row of one student, the name as CsvField
// writes it (c = m^e mod n, m2 = c2^d mod n, d as the key lists give it); no line end.
std::string AnswerKeyHeader();
std::string AnswerKeyLine(std::string_view name, const ExerciseNumbers& numbers);

}  // namespace session

#endif
