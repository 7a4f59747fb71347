// SPDX-License-Identifier: MIT
#include "session/exercise.h"

#include <numeric>
#include <stdexcept>

#include "arith/primes.h"
#include "text/classlist.h"
#include "text/numbertext.h"
#include "text/seedtext.h"
#include "text/translate.h"

namespace session {

namespace {

// Builds an RSA exercise from given numbers or a seed, judges typed answers and lets out the
// hidden values. The constructor checks the numbers and solves them once; ForStudent and ForPrimes
// draw numbers from a seed and pass through it too. Check and RevealAll move the state of each
// answer, and VisibleAnswers turns those states into the mask that Check, Shown and Explanation
// work from. The free functions at the end derive a class's release code and write the answer
// key's rows.
bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

void RequireExercise(const ExerciseNumbers& x) {
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 32;
  // The limits are tested before the product is formed: two factors below 2^32 give an n that
  // still fits 64 bits.
  if (x.p == x.q || x.p >= kLimit || x.q >= kLimit || !IsPrime(x.p) || !IsPrime(x.q)) {
    throw std::invalid_argument(
        i18n::translate("session/exercise", "an exercise needs two distinct primes below 2^32"));
  }
  const std::uint64_t n = x.p * x.q, phi = (x.p - 1) * (x.q - 1);
  // For p = 3 and q = 11, φ is 20: e = 3 passes, while e = 5 shares the factor 5 and would have no
  // inverse d.
  if (x.e < 2 || x.e >= phi || std::gcd(x.e, phi) != 1) {
    throw std::invalid_argument(i18n::translate(
        "session/exercise", "an exercise's e is from 2 to φ − 1 and shares no factor with φ"));
  }
  if (x.m >= n || x.c2 >= n) {
    throw std::invalid_argument(
        i18n::translate("session/exercise", "an exercise's m and c′ are below n"));
  }
}

}  // namespace

Exercise::Exercise(const ExerciseNumbers& numbers) : numbers_(numbers) {
  RequireExercise(numbers);
  solution_ = SolveExercise(numbers);
}

Exercise Exercise::ForStudent(std::string_view classSeed, std::string_view name, int digits) {
  SeedStream stream(SeedOf(classSeed, name));
  return Exercise(DrawExercise(stream, digits));
}

Exercise Exercise::ForPrimes(std::string_view seed, std::uint64_t p, std::uint64_t q) {
  SeedStream stream(seed);
  return Exercise(DrawExerciseFor(stream, p, q));
}

CheckResult Exercise::Check(Answer answer, std::string_view text) {
  if (Blank(text)) return {};
  std::int64_t value = 0;
  try {
    value = FieldInteger(text);
  } catch (const EConvertError& failure) {
    return {CheckResult::Kind::Unreadable, std::string(failure.what()) + "."};
  }
  // The mask is taken before the states change, so the judgement rests on what was visible before
  // this try.
  const explain::Judgement judgement = explain::Judge(numbers_, answer, value, VisibleAnswers());
  const std::size_t i = explain::Index(answer);
  // A revealed answer stays Revealed even when typed correctly afterwards. Only an answer still
  // Open gets the first-try mark, so wrong and then right counts as right later.
  if (judgement.right && states_[i] != AnswerState::Revealed) {
    if (states_[i] == AnswerState::Open) rightFirstTry_[i] = true;
    states_[i] = AnswerState::Right;
  } else if (!judgement.right && states_[i] == AnswerState::Open) {
    states_[i] = AnswerState::Wrong;
  }
  return {judgement.right ? CheckResult::Kind::Right : CheckResult::Kind::Wrong, judgement.text};
}

void Exercise::RevealAll() {
  for (AnswerState& state : states_) {
    if (state != AnswerState::Right) state = AnswerState::Revealed;
  }
}

std::optional<std::uint64_t> Exercise::Shown(Answer answer) const {
  if (!VisibleAnswers()[explain::Index(answer)]) return std::nullopt;
  switch (answer) {
    case Answer::N:
      return solution_.n;
    case Answer::Phi:
      return solution_.phi;
    case Answer::D:
      return solution_.d;
    case Answer::Cipher:
      return solution_.c;
    case Answer::Plain:
      return solution_.m2;
  }
  return std::nullopt;
}

Score Exercise::GetScore() const {
  Score score;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i] == AnswerState::Revealed) ++score.revealed;
    // Open and Wrong answers raise no counter, so the three counts can add up to less than the
    // total.
    if (states_[i] == AnswerState::Right)
      ++(rightFirstTry_[i] ? score.rightFirstTry : score.rightLater);
  }
  return score;
}

std::string Exercise::ScoreLine() const {
  const Score score = GetScore();
  return explain::ScoreLine(score.rightFirstTry, score.rightLater, score.revealed, score.total);
}

explain::Document Exercise::Explanation() const {
  return explain::ExerciseAnswers(numbers_, VisibleAnswers());
}

explain::Visible Exercise::VisibleAnswers() const {
  explain::Visible visible{};
  for (std::size_t i = 0; i < states_.size(); ++i) {
    visible[i] = states_[i] == AnswerState::Right || states_[i] == AnswerState::Revealed;
  }
  return visible;
}

std::string ReleaseCode(std::string_view classCode) {
  const std::string code = NormalisedClassCode(classCode);
  if (code.empty()) return {};
  // The code is recomputed each time, so changing this prefix, the symbols or the number of draws
  // would stop codes already handed out from matching.
  SeedStream stream("release\n" + code);
  std::string release;
  for (int i = 0; i < 6; ++i) release += kReleaseSymbols[stream.Below(kReleaseSymbols.size())];
  return release;
}

bool IsReleaseCode(std::string_view classCode, std::string_view typed) {
  std::string read;
  for (const char c : typed) {
    if (c == ' ' || c == '-' || c == '\t') continue;
    // Typed "ac3-d4e" is read as "AC3D4E".
    read += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const std::string release = ReleaseCode(classCode);
  // Without the empty test, blank input would match the empty code of a missing class code.
  return !release.empty() && read == release;
}

std::string AnswerKeyHeader() { return "name,p,q,n,phi,e,d,m,c,c2,m2"; }

std::string AnswerKeyLine(std::string_view name, const ExerciseNumbers& numbers) {
  const ExerciseSolution s = SolveExercise(numbers);
  std::string line = CsvField(name);
  // This order must follow the columns of AnswerKeyHeader, ten numbers after the name.
  for (const std::uint64_t value :
       {numbers.p, numbers.q, s.n, s.phi, numbers.e, s.d, numbers.m, s.c, numbers.c2, s.m2}) {
    line += ',' + std::to_string(value);
  }
  return line;
}

}  // namespace session
