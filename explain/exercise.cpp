// SPDX-License-Identifier: MIT
#include "explain/exercise.h"

#include "arith/modular.h"
#include "arith/primes.h"
#include "explain/euclid.h"
#include "explain/format.h"
#include "explain/numbers.h"

namespace explain {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// The sentence adds the full stop, so reasons are passed without one. Superscripted turns the
// markup of Power into characters here, because a judgement is a finished text and not a document
// block.
Judgement Right(const std::string& why) {
  return {true,
          Superscripted(i18n::Format(i18n::translate("explain/exercise", "Right: %1."), why))};
}
// Takes its hint under the same terms as Right: no closing full stop, powers still in markup.
Judgement Wrong(const std::string& hint) {
  return {false,
          Superscripted(i18n::Format(i18n::translate("explain/exercise", "Wrong: %1."), hint))};
}

// a · b mod m for a value the student typed (any 64-bit pattern read as unsigned).
u64 ProductMod(u64 a, u64 b, u64 m) { return static_cast<u64>(static_cast<u128>(a) * b % m); }

// What the exercise's numbers give, computed once per judgement.
struct Worked {
  // The given numbers stand beside their solution: c2 is the c′ to decrypt, and s holds n, phi, d,
  // c (from m) and m2 (from c2).
  u64 p, q, e, m, c2;
  ExerciseSolution s;
  u64 lambda;
};

// The values are matched to the fields by position, so this list must keep the order of Worked.
Worked Work(const ExerciseNumbers& x) {
  return {x.p, x.q, x.e, x.m, x.c2, SolveExercise(x), Lcm(x.p - 1, x.q - 1)};
}

std::string PrimesProduct(const Worked& w) { return Unsigned(w.p) + " · " + Unsigned(w.q); }
std::string LessOnesProduct(const Worked& w) {
  return Unsigned(w.p - 1) + " · " + Unsigned(w.q - 1);
}

// The right value is tested first, then the known slips, then a general hint. For p = 11, q = 23,
// 253 is right, 220 is recognised as φ and 34 as p + q. The guard value > 0 keeps a negative
// number, huge once read as unsigned, from matching.
Judgement JudgeN(const Worked& w, std::int64_t value) {
  const auto v = static_cast<u64>(value);
  if (value > 0 && v == w.s.n)
    return Right("n = p · q = " + PrimesProduct(w) + " = " + Unsigned(v));
  if (value > 0 && v == w.s.phi) {
    return Wrong(i18n::Format(
        i18n::translate("explain/exercise", "that is (p − 1)(q − 1), which is φ; n = p · q = %1"),
        PrimesProduct(w)));
  }
  if (value > 0 && v == w.p + w.q) {
    return Wrong(i18n::Format(i18n::translate("explain/exercise", "that is p + q; n = p · q = %1"),
                              PrimesProduct(w)));
  }
  return Wrong(i18n::Format(i18n::translate("explain/exercise", "n = p · q = %1; multiply again"),
                            PrimesProduct(w)));
}

// For p = 11, q = 23, 220 is right, and four slips have hints of their own: 252 (n − 1), 253 (n),
// 219 (n − p − q) and 110 (λ). The right answer must be tested before λ, because the two are equal
// when p − 1 and q − 1 share no factor, as with p = 2.
Judgement JudgePhi(const Worked& w, std::int64_t value) {
  const auto v = static_cast<u64>(value);
  const std::string rule = "φ = (p − 1)(q − 1)";
  if (value > 0 && v == w.s.phi) {
    return Right(rule + " = " + LessOnesProduct(w) + " = " + Unsigned(v));
  }
  if (value > 0 && v == w.s.n - 1) {
    return Wrong(
        i18n::Format(i18n::translate("explain/exercise",
                                     "that is p · q − 1; %1, one less than each prime, multiplied"),
                     rule));
  }
  if (value > 0 && v == w.s.n) {
    return Wrong(
        i18n::Format(i18n::translate("explain/exercise", "that is p · q, which is n; %1"), rule));
  }
  if (value > 0 && v == w.s.n - w.p - w.q) {
    return Wrong(i18n::translate("explain/exercise",
                                 "that is p · q − p − q; (p − 1)(q − 1) = p · q − p − q + 1"));
  }
  if (value > 0 && v == w.lambda) {
    return Wrong(
        i18n::Format(i18n::translate("explain/exercise",
                                     "that is λ = lcm(p − 1, q − 1); this exercise asks for %1"),
                     rule));
  }
  return Wrong(i18n::Format(i18n::translate("explain/exercise", "%1 = %2; multiply again"), rule,
                            LessOnesProduct(w)));
}

// Accepts each value that works as an inverse, not just the listed d, and only then looks for
// slips. The examples below use p = 11, q = 23, e = 3, so φ = 220, λ = 110 and d = 147.
Judgement JudgeD(const Worked& w, std::int64_t value, const Visible& visible) {
  const u64 phi = w.s.phi, e = w.e, d = w.s.d;
  const std::string inverse =
      i18n::translate("explain/exercise", "d is the inverse of e modulo φ: e · d ≡ 1 (mod φ)");
  if (value <= 0) {
    // A negative coefficient from extended Euclid that wants φ added.
    const u64 magnitude = value < 0 ? static_cast<u64>(0) - static_cast<u64>(value) : 0;
    // Brings the negative value into 0 to φ − 1: −73 gives 220 − 73 = 147, and 3·147 = 441 = 2·220
    // + 1, so only the last step is missing. The outer % turns a multiple of φ into 0 instead of
    // φ.
    const u64 residue = (phi - magnitude % phi) % phi;
    if (value < 0 && ProductMod(e, residue, phi) == 1) {
      return Wrong(i18n::translate("explain/exercise",
                                   "d is negative; add φ to it until it is positive, as the last "
                                   "step of extended Euclid does"));
    }
    return Wrong(
        i18n::Format(i18n::translate("explain/exercise", "d is a positive number; %1"), inverse));
  }
  const auto v = static_cast<u64>(value);
  const std::string lambdaText =
      i18n::Format(i18n::translate("explain/exercise", "λ = lcm(p − 1, q − 1) = lcm(%1, %2) = %3"),
                   Unsigned(w.p - 1), Unsigned(w.q - 1), Unsigned(w.lambda));
  // The test is the congruence, not equality with d: 367 = 147 + 220 passes too, since 3·367 =
  // 1101 = 5·220 + 1.
  if (ProductMod(e, v, phi) == 1) {
    if (v == d) {
      // The worked product prints φ, so it is used only once φ is visible; otherwise the rule is
      // given in letters.
      return Right(visible[Index(Answer::Phi)]
                       ? Unsigned(e) + " · " + Unsigned(v) + " mod " + Unsigned(phi) + " = 1"
                       : "e · d ≡ 1 (mod φ)");
    }
    return Right(i18n::Format(
        i18n::translate("explain/exercise",
                        "e · d ≡ 1 (mod φ), though d is larger than it needs to be: the smallest "
                        "such d is %1"),
        Unsigned(d)));
  }
  // This must follow the test modulo φ: λ divides φ, so an inverse modulo φ passes here as well.
  // What is left is a value such as 37, where 3·37 = 111 = 110 + 1.
  if (ProductMod(e, v, w.lambda) == 1) {
    return Right(i18n::Format(
        i18n::translate("explain/exercise",
                        "e · d ≡ 1 modulo %1, which is the λ convention of some textbooks; such a "
                        "d decrypts every message too. This exercise’s d, the inverse modulo φ as "
                        "the key lists give it, is %2"),
        lambdaText, Unsigned(d)));
  }
  // Typing e is a slip only if it got past the tests above. For p = 3, q = 5, e = 3, φ is 8 and
  // 3·3 = 9 = 8 + 1, so e is its own inverse and has already been accepted.
  if (v == e) {
    return Wrong(
        i18n::Format(i18n::translate("explain/exercise", "that is e itself; %1"), inverse));
  }
  // For the example key this catches 169, since 3·169 = 507 = 2·253 + 1.
  if (ProductMod(e, v, w.s.n) == 1) {
    return Wrong(i18n::translate(
        "explain/exercise",
        "that is the inverse of e modulo n; d is the inverse modulo φ = (p − 1)(q − 1)"));
  }
  // Catches a d worked out correctly from the wrong φ = p · q − 1, the slip that JudgePhi names
  // too.
  if (ProductMod(e, v, w.s.n - 1) == 1) {
    return Wrong(i18n::translate(
        "explain/exercise",
        "that is the inverse of e modulo p · q − 1; d is the inverse modulo φ = (p − 1)(q − 1)"));
  }
  // With φ visible the hint can show the failed check, for 100: 3 · 100 mod 220 = 80. While φ is
  // hidden, the hint below stays in letters and points to φ as a possible cause.
  if (visible[Index(Answer::Phi)]) {
    return Wrong(i18n::Format(i18n::translate("explain/exercise", "%1 · %2 mod %3 = %4, not 1; %5"),
                              Unsigned(e), Unsigned(v), Unsigned(phi),
                              Unsigned(ProductMod(e, v, phi)), inverse));
  }
  return Wrong(i18n::Format(
      i18n::translate("explain/exercise", "e · d mod φ is not 1; %1. Check φ first"), inverse));
}

// The answer is `right` = base^exponent mod n; `other` is the power with the
// other exponent, the usual slip.
Judgement JudgePower(const Worked& w, std::int64_t value, bool encrypting, const Visible& visible) {
  const u64 n = w.s.n;
  // One function serves both directions: encrypting expects c from m and e, decrypting m2 from c2
  // and d. The names, the rule and the slips all follow the same flag.
  const u64 right = encrypting ? w.s.c : w.s.m2;
  const std::string base = encrypting ? "m" : "c′", result = encrypting ? "c" : "m′";
  const std::string exponent = encrypting ? "e" : "d", other = encrypting ? "d" : "e";
  const std::string rule = result + " = " + Power(base, exponent) + " mod n";
  const auto v = static_cast<u64>(value);
  // Zero is allowed here, unlike for n, φ and d, because a power modulo n can be 0.
  if (value >= 0 && v == right) return Right(rule + " = " + Unsigned(v));
  if (value < 0) {
    return Wrong(i18n::Format(
        i18n::translate("explain/exercise", "a result modulo n is from 0 to n − 1; %1"), rule));
  }
  // The power is right but not reduced: with m = 7, e = 3, n = 253 the answer 343 is 7 to the
  // third, and 343 − 253 = 90 is expected.
  if (v >= n && v % n == right) {
    return Wrong(i18n::translate("explain/exercise", "reduce it modulo n: the result is below n"));
  }
  // Computes the power with the other key's exponent. It is compared only after the right result,
  // because the two can agree: a base of 1 gives 1 with either exponent.
  const u64 withOther = PowMod(encrypting ? w.m : w.c2, encrypting ? w.s.d : w.e, n);
  if (v == withOther) {
    return Wrong(i18n::Format(
        encrypting ? i18n::translate("explain/exercise",
                                     "that is %1 mod n, with the private d; encrypting takes the "
                                     "public e: %2")
                   : i18n::translate("explain/exercise",
                                     "that is %1 mod n, with the public e; decrypting takes the "
                                     "private d: %2"),
        Power(base, other), rule));
  }
  // Multiplying instead of raising is looked for only when encrypting: m = 7 and e = 3 would give
  // 21.
  if (encrypting && v == ProductMod(w.m, w.e, n)) {
    return Wrong(i18n::Format(i18n::translate("explain/exercise",
                                              "that is m · e mod n; e is an exponent: %1, m "
                                              "multiplied by itself e times"),
                              rule));
  }
  // A wrong m′ may come from a wrong d, so the hint says so while d is not yet visible. Encrypting
  // needs no such advice, as e is given with the exercise.
  const bool checkD = !encrypting && !visible[Index(Answer::D)];
  // Both messages take the same arguments: %1 is the rule, %2 to %5 the base and its squares, %6
  // the exponent. A change to the list must fit both.
  return Wrong(i18n::Format(
      checkD ? i18n::translate("explain/exercise",
                               "%1; square and multiply: %2, %3, %4, %5, … each modulo n, then "
                               "multiply those whose exponents add up to %6. Check d first")
             : i18n::translate("explain/exercise",
                               "%1; square and multiply: %2, %3, %4, %5, … each modulo n, then "
                               "multiply those whose exponents add up to %6"),
      rule, base, Power(base, "2"), Power(base, "4"), Power(base, "8"), exponent));
}

}  // namespace

// The letters n, φ and d are the same in each language; only the two names with words in them are
// translated. The empty string after the switch is for a value that is none of the five.
std::string AnswerName(Answer answer) {
  switch (answer) {
    case Answer::N:
      return "n";
    case Answer::Phi:
      return "φ";
    case Answer::D:
      return "d";
    case Answer::Cipher:
      return i18n::translate("explain/exercise", "the cipher c");
    case Answer::Plain:
      return i18n::translate("explain/exercise", "the plain m′");
  }
  return "";
}

// Solves the exercise anew on each call and keeps nothing between calls. visible goes only to the
// judges of d and of the two powers, whose texts depend on what is already shown. A value outside
// the five answers gets a default Judgement.
Judgement Judge(const ExerciseNumbers& numbers, Answer answer, std::int64_t value,
                const Visible& visible) {
  const Worked w = Work(numbers);
  switch (answer) {
    case Answer::N:
      return JudgeN(w, value);
    case Answer::Phi:
      return JudgePhi(w, value);
    case Answer::D:
      return JudgeD(w, value, visible);
    case Answer::Cipher:
      return JudgePower(w, value, true, visible);
    case Answer::Plain:
      return JudgePower(w, value, false, visible);
  }
  return {};
}

// Each visible answer is shown, but its full working only when the other answers that the working
// prints are visible too. Otherwise the result stands alone with a note on what it waits for, so
// that one answer does not give away another.
Document ExerciseAnswers(const ExerciseNumbers& numbers, const Visible& visible) {
  const Worked w = Work(numbers);
  const auto shows = [&](Answer a) { return visible[Index(a)]; };
  Document document;
  document.push_back(Heading(i18n::Format(
      i18n::translate("explain/exercise", "The exercise: p = %1, q = %2, e = %3, m = %4, c′ = %5"),
      Unsigned(w.p), Unsigned(w.q), Unsigned(w.e), Unsigned(w.m), Unsigned(w.c2))));
  bool any = false;
  for (const Answer a : kAnswers) any = any || shows(a);
  // With nothing visible the document ends after the heading and this note.
  if (!any) {
    document.push_back(Paragraph(i18n::translate(
        "explain/exercise", "No answer is shown yet: check yours, or reveal them.")));
    return document;
  }
  // The answer alone, with what its working waits for: one answer ("φ"), or none for n and d.
  const auto waits = [](const std::string& answer, const char* on) {
    return Working({on == nullptr
                        ? i18n::Format(i18n::translate("explain/exercise",
                                                       "%1  (its working uses n and d, which show "
                                                       "once checked right or revealed)"),
                                       answer)
                        : i18n::Format(i18n::translate("explain/exercise",
                                                       "%1  (its working uses %2, which shows "
                                                       "once checked right or revealed)"),
                                       answer, on)});
  };
  if (shows(Answer::N)) {
    document.push_back(Working({"n = p · q = " + PrimesProduct(w) + " = " + Unsigned(w.s.n)}));
  }
  if (shows(Answer::Phi)) {
    document.push_back(
        Working({"φ = (p − 1)(q − 1) = (" + Unsigned(w.p) + " − 1)(" + Unsigned(w.q) +
                 " − 1) = " + LessOnesProduct(w) + " = " + Unsigned(w.s.phi)}));
  }
  if (shows(Answer::D)) {
    // The Euclid lines start from φ, so they would show it.
    if (shows(Answer::Phi)) {
      document.push_back(Paragraph(i18n::Format(
          i18n::translate("explain/exercise",
                          "d is the inverse of e = %1 modulo φ = %2, by extended Euclid:"),
          Unsigned(w.e), Unsigned(w.s.phi))));
      document.push_back(Working(InverseSteps(w.e, w.s.phi).lines));
      // The smaller d modulo λ is mentioned only if it differs from d and is at least 2. For p =
      // 11, q = 23, e = 3 it is 147 mod 110 = 37; for e = 7, d = 63 is already below 110 and the
      // paragraph is left out.
      const u64 dLambda = w.s.d % w.lambda;
      if (dLambda >= 2 && dLambda < w.s.d) {
        document.push_back(Paragraph(i18n::Format(
            i18n::translate("explain/exercise",
                            "With λ = lcm(p − 1, q − 1) = %1 in place of φ, as some textbooks take "
                            "it, d = %2 mod %1 = %3, which decrypts every message too."),
            Unsigned(w.lambda), Unsigned(w.s.d), Unsigned(dLambda))));
      }
    } else {
      document.push_back(waits("d = " + Unsigned(w.s.d), "φ"));
    }
  }
  if (shows(Answer::Cipher)) {
    // m and e stand in the heading, so n is the only answer this working depends on.
    if (shows(Answer::N)) {
      document.push_back(Paragraph(
          i18n::Format(i18n::translate("explain/exercise", "c = %1 mod n by square and multiply:"),
                       Power("m", "e"))));
      // The cast is there because PowerWorking gets its base as a signed 64-bit number, while
      // Worked holds unsigned ones.
      document.push_back(Working(PowerWorking(static_cast<std::int64_t>(w.m), w.e, w.s.n, "c")));
    } else {
      document.push_back(waits("c = " + Unsigned(w.s.c), "n"));
    }
  }
  if (shows(Answer::Plain)) {
    // This working has d as its exponent and n as its modulus, so both must be visible.
    if (shows(Answer::N) && shows(Answer::D)) {
      document.push_back(Paragraph(
          i18n::Format(i18n::translate("explain/exercise", "m′ = %1 mod n by square and multiply:"),
                       Power("c′", "d"))));
      document.push_back(
          Working(PowerWorking(static_cast<std::int64_t>(w.c2), w.s.d, w.s.n, "m′")));
    } else {
      // The note names d alone when n is already visible; while n is hidden it names both.
      document.push_back(waits("m′ = " + Unsigned(w.s.m2), shows(Answer::N) ? "d" : nullptr));
    }
  }
  return document;
}

// The arguments of Format follow the placeholders, not the parameters: total is %2 and comes
// before later and revealed.
std::string ScoreLine(int firstTry, int later, int revealed, int total) {
  return i18n::Format(
      i18n::translate("explain/exercise",
                      "Right at the first try: %1 of %2 · right later: %3 · revealed: %4"),
      firstTry, total, later, revealed);
}

}  // namespace explain
