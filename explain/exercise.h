// SPDX-License-Identifier: MIT
// An exercise's texts: the verdict on a student's answer with a hint aimed at
// the likely slip, the working of the answers that may be shown, and the
// score line. Each function is told which answers the student may see (checked
// right or revealed) and names no other answer's value, not even in a hint.
#ifndef EXPLAIN_EXERCISE_H
#define EXPLAIN_EXERCISE_H

#include <array>
#include <cstdint>
#include <string>

#include "arith/seedstream.h"
#include "explain/document.h"

namespace explain {

// The five answers of an exercise, in the order a student works them.
enum class Answer { N, Phi, D, Cipher, Plain };
inline constexpr std::array<Answer, 5> kAnswers = {Answer::N, Answer::Phi, Answer::D,
                                                   Answer::Cipher, Answer::Plain};

// Which answers the student may see, indexed by Answer.
using Visible = std::array<bool, 5>;

constexpr std::size_t Index(Answer answer) { return static_cast<std::size_t>(answer); }

// AnswerName(answer): "n", "φ", "d", "the cipher c", "the plain m′".
std::string AnswerName(Answer answer);

struct Judgement {
  bool right = false;
  std::string text;  // "Right: …" or "Wrong: …", plain text with superscript characters
  friend bool operator==(const Judgement&, const Judgement&) = default;
};

// Judge(numbers, answer, value, visible): whether value is the answer, and
// the verdict. Right: n = p·q; φ = (p − 1)(q − 1); d with e·d ≡ 1 modulo φ,
// or modulo λ = lcm(p − 1, q − 1) with a note on the λ convention, either
// with a note when it is larger than needed; c = m^e mod n; m′ = c′^d mod n.
// Wrong, with a hint: for n, (p − 1)(q − 1) or p + q; for φ, p·q − 1, p·q,
// p·q − p − q or λ; for d, a negative d (add φ), e itself, the inverse
// modulo n or p·q − 1, else "e · d mod φ = r, not 1" with φ's value only
// when φ is visible; for c and m′, a value not reduced modulo n, the other
// exponent (m^d, c′^e), m·e for c. For numbers as DrawExerciseFor gives them.
Judgement Judge(const ExerciseNumbers& numbers, Answer answer, std::int64_t value,
                const Visible& visible);

// ExerciseAnswers(numbers, visible): the given numbers, then each visible
// answer with its working: n and φ as products, d by extended Euclid (with
// the λ convention's d), c and m′ by square and multiply. A working that
// would show an answer not visible (φ in d's, n in the powers', d in m′'s)
// gives way to the answer alone.
Document ExerciseAnswers(const ExerciseNumbers& numbers, const Visible& visible);

// ScoreLine(firstTry, later, revealed, total): "Right at the first try: 3 of
// 5 · right later: 1 · revealed: 1".
std::string ScoreLine(int firstTry, int later, int revealed, int total);

}  // namespace explain

#endif
