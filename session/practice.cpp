// SPDX-License-Identifier: MIT
#include "session/practice.h"

#include <stdexcept>

#include "explain/format.h"
#include "explain/sentences.h"
#include "text/numbertext.h"
#include "text/seedtext.h"
#include "text/translate.h"

namespace session {

namespace {

namespace names = exercise_controls;

// Runs the practice page: Start picks an exercise from a name or from two typed primes, and Check,
// Reveal and Release then work on it. Each command returns an Outcome whose writes fill the page's
// labels, and nearly all pass through Explained, which attaches the text for the pane. The members
// exercise_, classCode_ and released_ together decide whether Reveal is locked. Start has to
// succeed first, since Check and Reveal fail without an exercise.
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
  // An empty reason means the value is prime; otherwise the reason becomes the message, with the
  // field's name in front.
  if (const std::string reason = explain::NotPrime(value); !reason.empty()) {
    throw std::invalid_argument(std::string(field) + ": " + reason + ".");
  }
  return value;
}

// How an answer is called when it is revealed: "n", "φ", "d", "c", "m′".
const char* ShortName(Answer answer) {
  // Indexed by explain::Index, so the entries must keep the order of the Answer values.
  static constexpr const char* kShort[] = {"n", "φ", "d", "c", "m′"};
  return kShort[explain::Index(answer)];
}

// Quoted(text): “text”, as a name shows in the status (a long one shortened).
std::string Quoted(const std::string& text) {
  return i18n::Format(i18n::translate("session/practice", "“%1”"), explain::Shortened(text));
}

}  // namespace

// Strips spaces, tabs and line ends from both ends only; blanks inside the name stay, and a text
// of nothing but blanks gives an empty name.
std::string TrimmedName(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

Outcome Practice::Start(const ExerciseTexts& texts) {
  // The old exercise goes first, so the paths below that set only a status leave none behind.
  // Clearing the class code also keeps an earlier class's lock from carrying over.
  exercise_.reset();
  classCode_.clear();
  // As the seed takes them: a name that looks the same is the same name.
  name_ = NormalisedName(texts.name);
  const std::string& name = name_;
  const std::string code = NormalisedClassCode(texts.classSeed);
  // Both fields blank means primes drawn from the name, one blank asks for the other, and none
  // blank means the typed primes are used.
  const bool pBlank = IsBlankText(texts.p), qBlank = IsBlankText(texts.q);
  try {
    if (pBlank && qBlank) {
      if (name.empty()) {
        status_ = i18n::translate("session/practice", names::kStartStatus);
      } else {
        exercise_ = Exercise::ForStudent(code, name, texts.digits);
        // Stored only after the draw succeeded; if ForStudent throws, the code stays empty. The
        // branch for typed primes never sets it, so Reveal is not locked there even when a class
        // code was typed.
        classCode_ = code;
        status_ = code.empty()
                      ? i18n::Format(i18n::translate("session/practice",
                                                     "Your numbers for %1, primes of %2 digits: "
                                                     "your worksheet's, if it shows this name and "
                                                     "digits."),
                                     Quoted(name), texts.digits)
                      : i18n::Format(i18n::translate("session/practice",
                                                     "Your numbers for %1 in class %2, primes of "
                                                     "%3 digits: your worksheet's, if it shows "
                                                     "this name, class code and digits."),
                                     Quoted(name), Quoted(code), texts.digits);
      }
    } else if (pBlank || qBlank) {
      // With p blank and q = 7 this says to type p as well, or to clear q.
      status_ = i18n::Format(i18n::translate("session/practice",
                                             "Type %1 as well, or clear %2 to take the primes "
                                             "from your name."),
                             pBlank ? "p" : "q", pBlank ? "q" : "p");
    } else {
      // p is read before q, so when both are bad only p's reason is shown.
      const std::int32_t p = TypedPrime("p", texts.p), q = TypedPrime("q", texts.q);
      if (p == q) {
        throw std::invalid_argument(
            i18n::Format(i18n::translate("session/practice",
                                         "p and q are both %1: RSA needs two distinct primes."),
                         p));
      }
      try {
        // The same class code, name and primes give the same seed text, and so the same e, m and
        // c′. The casts lose nothing, since both values are primes and therefore positive.
        exercise_ = Exercise::ForPrimes(SeedOf(code, name), static_cast<std::uint64_t>(p),
                                        static_cast<std::uint64_t>(q));
      } catch (const std::invalid_argument& failure) {
        // Thrown from inside the handler, this reaches the outer catch below, which turns it into
        // the status text.
        throw std::invalid_argument(i18n::Format(
            i18n::translate("session/practice", "%1: take larger primes."), failure.what()));
      }
      status_ = name.empty()
                    ? i18n::Format(i18n::translate("session/practice",
                                                   "Your numbers for p = %1 and q = %2."),
                                   p, q)
                    : i18n::Format(i18n::translate("session/practice",
                                                   "Your numbers for p = %1 and q = %2, e, m and "
                                                   "c′ drawn from %3."),
                                   p, q, Quoted(name));
    }
  } catch (const std::invalid_argument& failure) {
    // Bad input ends as the page's status, not as the outcome's failure, so the labels are still
    // written below.
    exercise_.reset();
    status_ = failure.what();
  }

  Outcome outcome;
  if (exercise_) {
    const ExerciseNumbers& given = exercise_->Given();
    const std::uint64_t values[] = {given.p, given.q, given.e, given.m, given.c2};
    static constexpr const char* kSymbols[] = {"p", "q", "e", "m", "c′"};
    // The values, their symbols and the kGiven labels are matched by position; reordering one
    // means reordering all three.
    for (std::size_t i = 0; i < 5; ++i) {
      outcome.writes.push_back(SetText{
          names::kGiven[i], std::string(kSymbols[i]) + " = " + explain::Unsigned(values[i]), {}});
    }
  } else {
    for (std::size_t i = 0; i < 5; ++i)
      outcome.writes.push_back(SetText{names::kGiven[i], names::kNoneGiven[i], {}});
  }
  // Check leaves a label alone when its field is empty, so verdicts of the previous exercise would
  // linger if they were not emptied here.
  for (const char* verdict : names::kVerdicts) outcome.writes.push_back(SetText{verdict, "", {}});
  outcome.writes.push_back(SetText{names::kStatus, status_, {}});
  outcome.Set(names::kReleaseStatus, ReleaseStatus());
  WriteScore(outcome);
  return Explained(std::move(outcome));
}

Outcome Practice::Check(const std::array<std::string, 5>& answers) {
  Outcome outcome;
  if (!exercise_) {
    outcome.failure = i18n::translate("session/practice", kNoExerciseMessage);
    return outcome;
  }
  // Answers are judged one after another, and one found right already counts as visible for those
  // judged later in the same run.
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
    outcome.failure = i18n::translate("session/practice", kNoExerciseMessage);
    return outcome;
  }
  // The lock is tested before RevealAll, because a revealed state cannot be taken back.
  if (RevealLocked()) {
    outcome.failure = i18n::Format(
        i18n::translate("session/practice",
                        "Reveal is locked for the worksheets of class %1 until your teacher gives "
                        "the release code: type it beside Reveal"),
        Quoted(classCode_));
    return outcome;
  }
  exercise_->RevealAll();
  for (const Answer answer : explain::kAnswers) {
    // Answers that were already right keep their own verdict. A Revealed state makes Shown return
    // a value, which the dereference below relies on.
    if (exercise_->State(answer) != AnswerState::Revealed) continue;
    outcome.writes.push_back(SetText{
        names::kVerdicts[explain::Index(answer)],
        i18n::Format(i18n::translate("session/practice",
                                     "Revealed: %1 = %2; its working is in the explanation."),
                     ShortName(answer), explain::Unsigned(*exercise_->Shown(answer))),
        {}});
  }
  WriteScore(outcome);
  outcome.showPane = true;
  return Explained(std::move(outcome));
}

Outcome Practice::Release(std::string_view typed) {
  Outcome outcome;
  // The class code is tested first, since typed primes and a missing class code have nothing to
  // release.
  const bool right = !classCode_.empty() && IsReleaseCode(classCode_, typed);
  if (right) released_.insert(classCode_);
  std::string status = ReleaseStatus();
  // A wrong code is reported only while the lock holds; after a release, further typing does not
  // lock the class again.
  if (!right && RevealLocked() && !IsBlankText(typed)) {
    status = i18n::Format(i18n::translate("session/practice",
                                          "“%1” is not the release code of class %2: six letters "
                                          "and digits from the answer key."),
                          typed, Quoted(classCode_));
  }
  outcome.Set(names::kReleaseStatus, status);
  return outcome;
}

bool Practice::RevealLocked() const {
  // Start does not clear released_, so a class once released stays unlocked for later exercises
  // with the same code.
  return exercise_ && !classCode_.empty() && !released_.contains(classCode_);
}

std::optional<Practice::Keys> Practice::UseTheseKeys() {
  if (!exercise_) return std::nullopt;
  const ExerciseNumbers& given = exercise_->Given();
  // The name is set aside for TakeOfferedName, which hands it out once.
  if (!name_.empty()) offeredName_ = name_;
  return Keys{given.p, given.q, given.e};
}

std::optional<std::string> Practice::TakeOfferedName() {
  std::optional<std::string> name = std::move(offeredName_);
  // Moving from an optional leaves it engaged, so without this reset the next call would return a
  // leftover string instead of none.
  offeredName_.reset();
  return name;
}

std::string Practice::ReleaseStatus() const {
  if (!exercise_ || classCode_.empty()) return "";
  return RevealLocked()
             ? i18n::translate("session/practice", kLockedStatus)
             : i18n::Format(i18n::translate("session/practice",
                                            "Released: Reveal shows the answers of class %1."),
                            Quoted(classCode_));
}

Outcome Practice::Explained(Outcome outcome) const {
  if (exercise_) {
    // The lambda holds copies, so an explanation computed later shows the state as this command
    // left it, whatever Check or Start do in between.
    outcome.explanation = [exercise = *exercise_, locked = RevealLocked(), code = classCode_] {
      explain::Document document = exercise.Explanation();
      if (locked) {
        document.push_back(explain::Paragraph(i18n::Format(
            i18n::translate("session/practice",
                            "Reveal is locked for the worksheets of class %1 until your teacher "
                            "gives the release code; Check works as ever."),
            Quoted(code))));
      }
      return document;
    };
  } else {
    // Without an exercise the pane repeats the status, which tells why there is none or what to
    // type.
    outcome.explanation = [status = status_] {
      return explain::Document{explain::Heading(i18n::translate("session/practice", "Exercise")),
                               explain::Paragraph(status)};
    };
  }
  return outcome;
}

void Practice::WriteScore(Outcome& outcome) const {
  // An empty text clears the score left by an earlier exercise.
  outcome.writes.push_back(SetText{names::kScore, exercise_ ? exercise_->ScoreLine() : "", {}});
}

}  // namespace session
