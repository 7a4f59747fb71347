// SPDX-License-Identifier: MIT
// The Exercise page's model: the exercise in progress, made from what the
// student types (her name, the class code and the digits of the primes, or
// primes of her own), and the commands that check her answers and reveal
// them, each giving an Outcome for the page's labels and the pane. Plain C++,
// no Qt.
//
// Nothing here writes an answer that is not right yet or revealed: the
// verdicts, the score and the explanation come from session::Exercise, which
// keeps them hidden until then.
#ifndef SESSION_PRACTICE_H
#define SESSION_PRACTICE_H

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "session/exercise.h"
#include "session/outcome.h"

namespace session {

// The object names of the Exercise page's controls that the commands write
// (labels, UTF-8), and of those the page reads.
namespace exercise_controls {
inline constexpr const char* kGiven[] = {"GivenP", "GivenQ", "GivenE", "GivenM", "GivenC2"};
// Indexed by explain::Index(answer): the answer fields and their verdict labels.
inline constexpr const char* kAnswers[] = {"AnswerN", "AnswerPhi", "AnswerD", "AnswerCipher",
                                           "AnswerPlain"};
inline constexpr const char* kVerdicts[] = {"AnswerNVerdict", "AnswerPhiVerdict", "AnswerDVerdict",
                                            "AnswerCipherVerdict", "AnswerPlainVerdict"};
inline constexpr const char* kScore = "ExerciseScore";
inline constexpr const char* kStatus = "ExerciseStatus";
inline constexpr const char* kReleaseStatus = "ReleaseStatus";  // beside the release code
// What the labels say while there is no exercise.
inline constexpr const char* kNoneGiven[] = {"p = –", "q = –", "e = –", "m = –", "c′ = –"};
// kStartStatus, kNoExerciseMessage and kLockedStatus are marked in context
// session/practice: shown with i18n::translate("session/practice", text).
inline constexpr const char* kStartStatus = QT_TRANSLATE_NOOP(
    "session/practice",
    "Type your name for the numbers of your worksheet, or your own primes p and q.");
}  // namespace exercise_controls

// TrimmedName(text): the text without blanks (spaces, tabs, CR, LF) at
// either end, as a names file's line is taken (its seed then takes the name
// in its one form, text/seedtext.h); "" for blanks only.
std::string TrimmedName(std::string_view text);

// What the Exercise page reads when a student starts: UTF-8 texts as typed.
struct ExerciseTexts {
  std::string name;       // StudentName
  std::string classSeed;  // ClassSeed: the class code of the worksheets, if any
  int digits = 3;         // ExerciseDigits
  std::string p, q;       // ExerciseP, ExerciseQ: both blank, the primes come from the name
};

class Practice {
 public:
  // Start(texts): a new exercise in place of the one in progress (its
  // checks and score go). With p and q blank and a name: the worksheet's
  // exercise, Exercise::ForStudent(class code, name, digits), name and code
  // in their one form (text/seedtext.h: "7B" is "7b"), and so shown in the
  // status. With p and q typed: two distinct primes as the key page reads
  // them (32-bit field integers), with e, m and c′ drawn from the seed of the
  // name and code. Otherwise no exercise, and the status label says
  // what to type; never a failure, since it runs as the student types. The
  // given numbers, empty verdicts and score, and the explanation.
  Outcome Start(const ExerciseTexts& texts);
  // Check(answers): each answer text that is not blank checked (indexed by
  // explain::Index), its verdict in its label, the score, the explanation.
  // Without an exercise: a failure that says what to type.
  Outcome Check(const std::array<std::string, 5>& answers);
  // Reveal(): every answer not right yet revealed, in its label and in the
  // pane with its working (the pane opens). Without an exercise, or while
  // RevealLocked(): a failure that says why, and nothing is shown.
  Outcome Reveal();
  // Release(typed): the release code typed for the class of the exercise in
  // progress; the right one (IsReleaseCode) unlocks Reveal for every
  // exercise of that class from then on. The release status label says
  // whether it did; blanks only: what to type. Never a failure.
  Outcome Release(std::string_view typed);
  // RevealLocked(): the exercise in progress is a worksheet's of a class
  // (a name and a class code, no primes of one's own) whose release code
  // has not been typed. Practice without a class code is never locked.
  bool RevealLocked() const;

  // TheseKeys: what UseTheseKeys takes to the Keys page and the Exchange page.
  struct Keys {
    std::uint64_t p = 0, q = 0, e = 0;
  };
  // UseTheseKeys(): the exercise's p, q and e, and its student's name
  // offered to the Exchange page's My name (TakeOfferedName); none without
  // an exercise.
  std::optional<Keys> UseTheseKeys();
  // TakeOfferedName(): the name UseTheseKeys offered (UTF-8, as the seed
  // takes it), once; none when nothing is offered or it was taken.
  std::optional<std::string> TakeOfferedName();

  // The exercise in progress; none before a name or primes are typed.
  const std::optional<Exercise>& Current() const { return exercise_; }

 private:
  // Explained(outcome): the outcome with the explanation of the exercise as it stands.
  Outcome Explained(Outcome outcome) const;
  void WriteScore(Outcome& outcome) const;

  // ReleaseStatus(): what the release status label says for the exercise in progress.
  std::string ReleaseStatus() const;

  std::optional<Exercise> exercise_;
  std::string status_;              // why there is no exercise, or whose it is
  std::string name_;                // the student's name as the seed takes it; "" for none
  std::string classCode_;           // the class of a worksheet's exercise; "" for practice
  std::set<std::string> released_;  // the classes whose release code was typed
  std::optional<std::string> offeredName_;
};

// The failure of Check and Reveal without an exercise.
inline constexpr const char* kNoExerciseMessage = QT_TRANSLATE_NOOP(
    "session/practice", "There is no exercise yet: type your name, or your own primes p and q");
// What the release status says of a class exercise before its code is typed.
inline constexpr const char* kLockedStatus = QT_TRANSLATE_NOOP(
    "session/practice",
    "Reveal is locked for a class's worksheet: your teacher gives the release code from the "
    "answer key when the answers may be shown. Check works as ever.");

}  // namespace session

#endif
