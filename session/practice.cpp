// SPDX-License-Identifier: MIT
#include "session/practice.h"

#include <stdexcept>

#include "explain/format.h"
#include "explain/sentences.h"
#include "text/numbertext.h"

namespace session {

namespace {

namespace names = exercise_controls;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsBlankText(std::string_view text) {
  for (const char c : text) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

// A prime the student typed, as the key page reads p and q; fails with the
// reason, naming the field.
std::int32_t TypedPrime(const char* field, const std::string& text) {
  std::int32_t value = 0;
  try {
    value = FieldInteger32(text);
  } catch (const EConvertError& failure) {
    throw std::invalid_argument(std::string(field) + ": " + failure.what() + ".");
  }
  if (const std::string reason = explain::NotPrime(value); !reason.empty()) {
    throw std::invalid_argument(std::string(field) + ": " + reason + ".");
  }
  return value;
}

// How an answer is called when it is revealed: "n", "φ", "d", "c", "m′".
const char* ShortName(Answer answer) {
  static constexpr const char* kShort[] = {"n", "φ", "d", "c", "m′"};
  return kShort[explain::Index(answer)];
}

// Quoted(text): “text”, as a name shows in the status (a long one shortened).
std::string Quoted(const std::string& text) { return "“" + explain::Shortened(text) + "”"; }

}  // namespace

std::string TrimmedName(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

Outcome Practice::Start(const ExerciseTexts& texts) {
  exercise_.reset();
  const std::string name = TrimmedName(texts.name), code = TrimmedName(texts.classSeed);
  const bool pBlank = IsBlankText(texts.p), qBlank = IsBlankText(texts.q);
  try {
    if (pBlank && qBlank) {
      if (name.empty()) {
        status_ = names::kStartStatus;
      } else {
        exercise_ = Exercise::ForStudent(code, name, texts.digits);
        status_ = "Your numbers for " + Quoted(name) +
                  (code.empty() ? "" : " in class " + Quoted(code)) + ", primes of " +
                  std::to_string(texts.digits) + " digits, as on your worksheet.";
      }
    } else if (pBlank || qBlank) {
      status_ = std::string("Type ") + (pBlank ? "p" : "q") + " as well, or clear " +
                (pBlank ? "q" : "p") + " to take the primes from your name.";
    } else {
      const std::int32_t p = TypedPrime("p", texts.p), q = TypedPrime("q", texts.q);
      if (p == q) {
        throw std::invalid_argument("p and q are both " + std::to_string(p) +
                                    ": RSA needs two distinct primes.");
      }
      try {
        exercise_ = Exercise::ForPrimes(StudentSeed(code, name), static_cast<std::uint64_t>(p),
                                        static_cast<std::uint64_t>(q));
      } catch (const std::invalid_argument& failure) {
        throw std::invalid_argument(std::string(failure.what()) + ": take larger primes.");
      }
      status_ = "Your numbers for p = " + std::to_string(p) + " and q = " + std::to_string(q) +
                (name.empty() ? "." : ", e, m and c′ drawn from " + Quoted(name) + ".");
    }
  } catch (const std::invalid_argument& failure) {
    exercise_.reset();
    status_ = failure.what();
  }

  Outcome outcome;
  if (exercise_) {
    const ExerciseNumbers& given = exercise_->Given();
    const std::uint64_t values[] = {given.p, given.q, given.e, given.m, given.c2};
    static constexpr const char* kSymbols[] = {"p", "q", "e", "m", "c′"};
    for (std::size_t i = 0; i < 5; ++i) {
      outcome.writes.push_back(SetText{
          names::kGiven[i], std::string(kSymbols[i]) + " = " + explain::Unsigned(values[i]), {}});
    }
  } else {
    for (std::size_t i = 0; i < 5; ++i)
      outcome.writes.push_back(SetText{names::kGiven[i], names::kNoneGiven[i], {}});
  }
  for (const char* verdict : names::kVerdicts) outcome.writes.push_back(SetText{verdict, "", {}});
  outcome.writes.push_back(SetText{names::kStatus, status_, {}});
  WriteScore(outcome);
  return Explained(std::move(outcome));
}

Outcome Practice::Check(const std::array<std::string, 5>& answers) {
  Outcome outcome;
  if (!exercise_) {
    outcome.failure = kNoExerciseMessage;
    return outcome;
  }
  for (const Answer answer : explain::kAnswers) {
    const std::size_t i = explain::Index(answer);
    const CheckResult result = exercise_->Check(answer, answers[i]);
    // An empty field keeps what its label said.
    if (result.kind != CheckResult::Kind::Empty)
      outcome.writes.push_back(SetText{names::kVerdicts[i], result.verdict, {}});
  }
  WriteScore(outcome);
  return Explained(std::move(outcome));
}

Outcome Practice::Reveal() {
  Outcome outcome;
  if (!exercise_) {
    outcome.failure = kNoExerciseMessage;
    return outcome;
  }
  exercise_->RevealAll();
  for (const Answer answer : explain::kAnswers) {
    if (exercise_->State(answer) != AnswerState::Revealed) continue;
    outcome.writes.push_back(SetText{names::kVerdicts[explain::Index(answer)],
                                     std::string("Revealed: ") + ShortName(answer) + " = " +
                                         explain::Unsigned(*exercise_->Shown(answer)) +
                                         "; its working is in the explanation.",
                                     {}});
  }
  WriteScore(outcome);
  outcome.showPane = true;
  return Explained(std::move(outcome));
}

Outcome Practice::Explained(Outcome outcome) const {
  if (exercise_) {
    outcome.explanation = [exercise = *exercise_] { return exercise.Explanation(); };
  } else {
    outcome.explanation = [status = status_] {
      return explain::Document{explain::Heading("Exercise"), explain::Paragraph(status)};
    };
  }
  return outcome;
}

void Practice::WriteScore(Outcome& outcome) const {
  outcome.writes.push_back(SetText{names::kScore, exercise_ ? exercise_->ScoreLine() : "", {}});
}

}  // namespace session
