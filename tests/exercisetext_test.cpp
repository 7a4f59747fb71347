// SPDX-License-Identifier: MIT
// The verdicts on an exercise's answers, right and each typical slip, and the
// working of the visible answers. The exercise p = 23, q = 11, e = 7, m = 42,
// c′ = 17 has, by Python: n = 253, φ = 220, λ = 110, d = 63, c = 15, m′ = 51;
// the slips m^d mod n = 14, m·e mod n = 41, c′^e mod n = 250, inverse of 7
// modulo 253 = 217, and d + λ = 173 is an inverse modulo λ only.
#include <gtest/gtest.h>

#include "explain/exercise.h"
#include "tests/contains.h"

namespace {

using explain::Answer;
using explain::Judge;
using explain::Visible;

const ExerciseNumbers kSmall{23, 11, 7, 42, 17};
// The five flags stand for N, Phi, D, Cipher and Plain in that order; kPhi and kD each show one
// answer, so that a verdict may use its value.
constexpr Visible kNone{};
constexpr Visible kPhi{false, true, false, false, false};
constexpr Visible kD{false, false, true, false, false};

struct JudgeCase {
  Answer answer;
  // Signed and 64 bits wide, because the cases run from −220 up to 2⁶³ − 1.
  std::int64_t value;
  // The same wrong d = 62 gets two texts: with φ visible the verdict works out 7 · 62 = 434 = 220
  // + 214, and with φ hidden it says only that the product is not 1 and sends the student to check
  // φ first.
  Visible visible;
  bool right;
  const char* text;
};

// Several values are one step from the right one: 283 = 63 + 220, −157 = 63 − 220, 268 = 15 + 253
// and 304 = 51 + 253. Adding φ to −5 gives 215, which is no inverse, so it gets the general
// verdict on sign. For d = 2⁶³ − 1 the product with e would overflow 64 bits; the remainder must
// come out as if it did not: 2⁶³ − 1 ≡ 7 (mod 220), and 7 · 7 = 49.
TEST(ExerciseTextTest, RightAndEachSlip) {
  // clang-format off
  const JudgeCase cases[] = {
      {Answer::N, 253, kNone, true, "Right: n = p · q = 23 · 11 = 253."},
      {Answer::N, 220, kNone, false, "Wrong: that is (p − 1)(q − 1), which is φ; n = p · q = 23 · 11."},
      {Answer::N, 34, kNone, false, "Wrong: that is p + q; n = p · q = 23 · 11."},
      {Answer::N, 254, kNone, false, "Wrong: n = p · q = 23 · 11; multiply again."},
      {Answer::Phi, 220, kNone, true, "Right: φ = (p − 1)(q − 1) = 22 · 10 = 220."},
      {Answer::Phi, 252, kNone, false, "Wrong: that is p · q − 1; φ = (p − 1)(q − 1), one less than each prime, multiplied."},
      {Answer::Phi, 253, kNone, false, "Wrong: that is p · q, which is n; φ = (p − 1)(q − 1)."},
      {Answer::Phi, 219, kNone, false, "Wrong: that is p · q − p − q; (p − 1)(q − 1) = p · q − p − q + 1."},
      {Answer::Phi, 110, kNone, false, "Wrong: that is λ = lcm(p − 1, q − 1); this exercise asks for φ = (p − 1)(q − 1)."},
      {Answer::Phi, -220, kNone, false, "Wrong: φ = (p − 1)(q − 1) = 22 · 10; multiply again."},
      {Answer::D, 63, kNone, true, "Right: e · d ≡ 1 (mod φ)."},
      {Answer::D, 63, kPhi, true, "Right: 7 · 63 mod 220 = 1."},
      {Answer::D, 283, kNone, true, "Right: e · d ≡ 1 (mod φ), though d is larger than it needs to be: the smallest such d is 63."},
      {Answer::D, 173, kNone, true, "Right: e · d ≡ 1 modulo λ = lcm(p − 1, q − 1) = lcm(22, 10) = 110, which is the λ convention of some textbooks; such a d decrypts every message too. This exercise’s d, the inverse modulo φ as the key lists give it, is 63."},
      {Answer::D, -157, kNone, false, "Wrong: d is negative; add φ to it until it is positive, as the last step of extended Euclid does."},
      {Answer::D, -5, kNone, false, "Wrong: d is a positive number; d is the inverse of e modulo φ: e · d ≡ 1 (mod φ)."},
      {Answer::D, 0, kNone, false, "Wrong: d is a positive number; d is the inverse of e modulo φ: e · d ≡ 1 (mod φ)."},
      {Answer::D, 7, kNone, false, "Wrong: that is e itself; d is the inverse of e modulo φ: e · d ≡ 1 (mod φ)."},
      {Answer::D, 217, kNone, false, "Wrong: that is the inverse of e modulo n; d is the inverse modulo φ = (p − 1)(q − 1)."},
      {Answer::D, 62, kPhi, false, "Wrong: 7 · 62 mod 220 = 214, not 1; d is the inverse of e modulo φ: e · d ≡ 1 (mod φ)."},
      {Answer::D, 62, kNone, false, "Wrong: e · d mod φ is not 1; d is the inverse of e modulo φ: e · d ≡ 1 (mod φ). Check φ first."},
      {Answer::D, 9223372036854775807, kPhi, false, "Wrong: 7 · 9223372036854775807 mod 220 = 49, not 1; d is the inverse of e modulo φ: e · d ≡ 1 (mod φ)."},
      {Answer::Cipher, 15, kNone, true, "Right: c = mᵉ mod n = 15."},
      {Answer::Cipher, 268, kNone, false, "Wrong: reduce it modulo n: the result is below n."},
      {Answer::Cipher, 14, kNone, false, "Wrong: that is mᵈ mod n, with the private d; encrypting takes the public e: c = mᵉ mod n."},
      {Answer::Cipher, 41, kNone, false, "Wrong: that is m · e mod n; e is an exponent: c = mᵉ mod n, m multiplied by itself e times."},
      {Answer::Cipher, 16, kNone, false, "Wrong: c = mᵉ mod n; square and multiply: m, m², m⁴, m⁸, … each modulo n, then multiply those whose exponents add up to e."},
      {Answer::Cipher, -15, kNone, false, "Wrong: a result modulo n is from 0 to n − 1; c = mᵉ mod n."},
      {Answer::Plain, 51, kNone, true, "Right: m′ = c′ᵈ mod n = 51."},
      {Answer::Plain, 250, kNone, false, "Wrong: that is c′ᵉ mod n, with the public e; decrypting takes the private d: m′ = c′ᵈ mod n."},
      {Answer::Plain, 304, kNone, false, "Wrong: reduce it modulo n: the result is below n."},
      {Answer::Plain, 50, kNone, false, "Wrong: m′ = c′ᵈ mod n; square and multiply: c′, c′², c′⁴, c′⁸, … each modulo n, then multiply those whose exponents add up to d. Check d first."},
      {Answer::Plain, 50, kD, false, "Wrong: m′ = c′ᵈ mod n; square and multiply: c′, c′², c′⁴, c′⁸, … each modulo n, then multiply those whose exponents add up to d."},
  };
  // clang-format on
  for (const JudgeCase& c : cases) {
    // The cases share one EXPECT line, so a failure needs the answer and the value to tell which
    // row it came from.
    SCOPED_TRACE(explain::AnswerName(c.answer) + " = " + std::to_string(c.value));
    // The flag and the whole text must both match. The outer parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    EXPECT_EQ(Judge(kSmall, c.answer, c.value, c.visible), (explain::Judgement{c.right, c.text}));
  }
  // The inverse modulo p·q − 1: 61 has none modulo 23·11 − 1 = 252 = 7·36, so
  // the exercise 191, 443, 61: pow(61, -1, 84612) = 16645.
  EXPECT_EQ(Judge({191, 443, 61, 30717, 71246}, Answer::D, 16645, kNone).text,
            "Wrong: that is the inverse of e modulo p · q − 1; d is the inverse modulo φ = (p − "
            "1)(q − 1).");
}

TEST(ExerciseTextTest, TheWorkingOfTheVisibleAnswers) {
  const Visible all{true, true, true, true, true};
  const std::string text = explain::PlainText(explain::ExerciseAnswers(kSmall, all));
  EXPECT_TRUE(Contains(text, "The exercise: p = 23, q = 11, e = 7, m = 42, c′ = 17\n"));
  EXPECT_TRUE(Contains(text, "n = p · q = 23 · 11 = 253\n"));
  EXPECT_TRUE(Contains(text, "φ = (p − 1)(q − 1) = (23 − 1)(11 − 1) = 22 · 10 = 220\n"));
  // This is the first step of extended Euclid. The next, 7 = 2 · 3 + 1, gives 1 = 7 − 2 · (220 −
  // 31 · 7) = 63 · 7 − 2 · 220, so d = 63 comes out positive and needs no φ added.
  EXPECT_TRUE(Contains(text, "220 = 31·7 + 3   →  3 = 220 − 31·7\n"));
  EXPECT_TRUE(Contains(text, "d = 63.  Check: 7·63 = 441 = 2·220 + 1\n"));
  EXPECT_TRUE(Contains(text, "c = 42⁷ mod 253\n"));
  EXPECT_TRUE(Contains(text, "mod 253 = 15\n"));
  EXPECT_TRUE(Contains(text, "m′ = 17⁶³ mod 253\n"));
  EXPECT_TRUE(Lacks(text, "λ"));  // 63 < λ = 110: both conventions give 63
  // The working of m′ must be the last thing in the text; a closing parenthesis after it is
  // accepted too.
  EXPECT_TRUE(text.ends_with("mod 253 = 51)") || text.ends_with("mod 253 = 51")) << text;

  // e = 3: d = 147 modulo φ, 147 mod 110 = 37 in the λ convention; pow(17, 147, 253) = 107.
  const std::string lambda = explain::PlainText(explain::ExerciseAnswers({23, 11, 3, 42, 17}, all));
  // Here Euclid ends after one step: 220 = 73 · 3 + 1, so 3 has the factor −73, and adding φ makes
  // it positive. This is the case in which the sign has to be mended.
  EXPECT_TRUE(Contains(lambda, "d = −73 + 220 = 147."));
  // 37 is an inverse modulo λ, as 3 · 37 = 111 = 110 + 1. The note appears because 147 is above λ,
  // unlike the 63 before.
  EXPECT_TRUE(Contains(lambda,
                       "With λ = lcm(p − 1, q − 1) = 110 in place of φ, as some textbooks "
                       "take it, d = 147 mod 110 = 37, which decrypts every message too."));
}

TEST(ExerciseTextTest, AWorkingWaitsForTheAnswersItUses) {
  const std::string none = explain::PlainText(explain::ExerciseAnswers(kSmall, kNone));
  EXPECT_TRUE(Contains(none, "No answer is shown yet: check yours, or reveal them."));
  // None of these digit strings occurs in the given numbers 23, 11, 7, 42 and 17, so finding one
  // would mean that an answer shows.
  for (const char* hidden : {"253", "220", "63", "15", "51"}) EXPECT_TRUE(Lacks(none, hidden));

  // The reverse situation: d, c and m′ may show, but n and φ, which their workings are built on,
  // may not.
  const Visible dcm{false, false, true, true, true};
  const std::string text = explain::PlainText(explain::ExerciseAnswers(kSmall, dcm));
  // The full working would print 220 in its first division and again in the check 7 · 63 = 2 · 220
  // + 1, so d stands there without it.
  EXPECT_TRUE(
      Contains(text, "d = 63  (its working uses φ, which shows once checked right or revealed)"));
  EXPECT_TRUE(Contains(text, "c = 15  (its working uses n, which shows once"));
  // The note names both n and d although d is visible here: the hidden n alone is enough to hold
  // the working back.
  EXPECT_TRUE(Contains(text, "m′ = 51  (its working uses n and d, which show once"));
  // The last two checks look at the whole text, so n and φ may not slip out through any of the
  // three answers that do show.
  EXPECT_TRUE(Lacks(text, "253"));
  EXPECT_TRUE(Lacks(text, "220"));
}

TEST(ExerciseTextTest, ScoreLine) {
  // The arguments are right at the first try, right later, revealed, and the total: 3 + 1 + 1 = 5.
  EXPECT_EQ(explain::ScoreLine(3, 1, 1, 5),
            "Right at the first try: 3 of 5 · right later: 1 · revealed: 1");
}

}  // namespace
