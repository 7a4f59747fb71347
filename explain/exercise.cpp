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

Judgement Right(const std::string& why) { return {true, Superscripted("Right: " + why + ".")}; }
Judgement Wrong(const std::string& hint) { return {false, Superscripted("Wrong: " + hint + ".")}; }

// a · b mod m for a value the student typed (any 64-bit pattern read as unsigned).
u64 ProductMod(u64 a, u64 b, u64 m) { return static_cast<u64>(static_cast<u128>(a) * b % m); }

// What the exercise's numbers give, computed once per judgement.
struct Worked {
  u64 p, q, e, m, c2;
  ExerciseSolution s;
  u64 lambda;
};

Worked Work(const ExerciseNumbers& x) {
  return {x.p, x.q, x.e, x.m, x.c2, SolveExercise(x), Lcm(x.p - 1, x.q - 1)};
}

std::string PrimesProduct(const Worked& w) { return Unsigned(w.p) + " · " + Unsigned(w.q); }
std::string LessOnesProduct(const Worked& w) {
  return Unsigned(w.p - 1) + " · " + Unsigned(w.q - 1);
}

Judgement JudgeN(const Worked& w, std::int64_t value) {
  const auto v = static_cast<u64>(value);
  if (value > 0 && v == w.s.n)
    return Right("n = p · q = " + PrimesProduct(w) + " = " + Unsigned(v));
  if (value > 0 && v == w.s.phi) {
    return Wrong("that is (p − 1)(q − 1), which is φ; n = p · q = " + PrimesProduct(w));
  }
  if (value > 0 && v == w.p + w.q) return Wrong("that is p + q; n = p · q = " + PrimesProduct(w));
  return Wrong("n = p · q = " + PrimesProduct(w) + "; multiply again");
}

Judgement JudgePhi(const Worked& w, std::int64_t value) {
  const auto v = static_cast<u64>(value);
  const std::string rule = "φ = (p − 1)(q − 1)";
  if (value > 0 && v == w.s.phi) {
    return Right(rule + " = " + LessOnesProduct(w) + " = " + Unsigned(v));
  }
  if (value > 0 && v == w.s.n - 1) {
    return Wrong("that is p · q − 1; " + rule + ", one less than each prime, multiplied");
  }
  if (value > 0 && v == w.s.n) return Wrong("that is p · q, which is n; " + rule);
  if (value > 0 && v == w.s.n - w.p - w.q) {
    return Wrong("that is p · q − p − q; (p − 1)(q − 1) = p · q − p − q + 1");
  }
  if (value > 0 && v == w.lambda) {
    return Wrong("that is λ = lcm(p − 1, q − 1); this exercise asks for " + rule);
  }
  return Wrong(rule + " = " + LessOnesProduct(w) + "; multiply again");
}

Judgement JudgeD(const Worked& w, std::int64_t value, const Visible& visible) {
  const u64 phi = w.s.phi, e = w.e, d = w.s.d;
  const std::string inverse = "d is the inverse of e modulo φ: e · d ≡ 1 (mod φ)";
  if (value <= 0) {
    // A negative coefficient from extended Euclid that wants φ added.
    const u64 magnitude = value < 0 ? static_cast<u64>(0) - static_cast<u64>(value) : 0;
    const u64 residue = (phi - magnitude % phi) % phi;
    if (value < 0 && ProductMod(e, residue, phi) == 1) {
      return Wrong(
          "d is negative; add φ to it until it is positive, as the last step of extended Euclid "
          "does");
    }
    return Wrong("d is a positive number; " + inverse);
  }
  const auto v = static_cast<u64>(value);
  const std::string lambdaText = "λ = lcm(p − 1, q − 1) = lcm(" + Unsigned(w.p - 1) + ", " +
                                 Unsigned(w.q - 1) + ") = " + Unsigned(w.lambda);
  if (ProductMod(e, v, phi) == 1) {
    if (v == d) {
      return Right(visible[Index(Answer::Phi)]
                       ? Unsigned(e) + " · " + Unsigned(v) + " mod " + Unsigned(phi) + " = 1"
                       : "e · d ≡ 1 (mod φ)");
    }
    return Right(
        "e · d ≡ 1 (mod φ), though d is larger than it needs to be: the smallest such d "
        "is " +
        Unsigned(d));
  }
  if (ProductMod(e, v, w.lambda) == 1) {
    return Right("e · d ≡ 1 modulo " + lambdaText +
                 ", which is the λ convention of some textbooks; such a d decrypts every message "
                 "too. This exercise’s d, the inverse modulo φ as the key lists give it, is " +
                 Unsigned(d));
  }
  if (v == e) return Wrong("that is e itself; " + inverse);
  if (ProductMod(e, v, w.s.n) == 1) {
    return Wrong("that is the inverse of e modulo n; d is the inverse modulo φ = (p − 1)(q − 1)");
  }
  if (ProductMod(e, v, w.s.n - 1) == 1) {
    return Wrong(
        "that is the inverse of e modulo p · q − 1; d is the inverse modulo φ = (p − 1)(q − 1)");
  }
  if (visible[Index(Answer::Phi)]) {
    return Wrong(Unsigned(e) + " · " + Unsigned(v) + " mod " + Unsigned(phi) + " = " +
                 Unsigned(ProductMod(e, v, phi)) + ", not 1; " + inverse);
  }
  return Wrong("e · d mod φ is not 1; " + inverse + ". Check φ first");
}

// The answer is `right` = base^exponent mod n; `other` is the power with the
// other exponent, the usual slip.
Judgement JudgePower(const Worked& w, std::int64_t value, bool encrypting, const Visible& visible) {
  const u64 n = w.s.n;
  const u64 right = encrypting ? w.s.c : w.s.m2;
  const std::string base = encrypting ? "m" : "c′", result = encrypting ? "c" : "m′";
  const std::string exponent = encrypting ? "e" : "d", other = encrypting ? "d" : "e";
  const std::string rule = result + " = " + Power(base, exponent) + " mod n";
  const auto v = static_cast<u64>(value);
  if (value >= 0 && v == right) return Right(rule + " = " + Unsigned(v));
  if (value < 0) return Wrong("a result modulo n is from 0 to n − 1; " + rule);
  if (v >= n && v % n == right) return Wrong("reduce it modulo n: the result is below n");
  const u64 withOther = PowMod(encrypting ? w.m : w.c2, encrypting ? w.s.d : w.e, n);
  if (v == withOther) {
    return Wrong("that is " + Power(base, other) + " mod n, with the " +
                 (encrypting ? "private d; encrypting takes the public e: "
                             : "public e; decrypting takes the private d: ") +
                 rule);
  }
  if (encrypting && v == ProductMod(w.m, w.e, n)) {
    return Wrong("that is m · e mod n; e is an exponent: " + rule +
                 ", m multiplied by itself e times");
  }
  std::string hint = rule + "; square and multiply: " + base + ", " + Power(base, "2") + ", " +
                     Power(base, "4") + ", " + Power(base, "8") +
                     ", … each modulo n, then multiply those whose exponents add up to " + exponent;
  if (!encrypting && !visible[Index(Answer::D)]) hint += ". Check d first";
  return Wrong(hint);
}

}  // namespace

std::string AnswerName(Answer answer) {
  switch (answer) {
    case Answer::N:
      return "n";
    case Answer::Phi:
      return "φ";
    case Answer::D:
      return "d";
    case Answer::Cipher:
      return "the cipher c";
    case Answer::Plain:
      return "the plain m′";
  }
  return "";
}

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

Document ExerciseAnswers(const ExerciseNumbers& numbers, const Visible& visible) {
  const Worked w = Work(numbers);
  const auto shows = [&](Answer a) { return visible[Index(a)]; };
  Document document;
  document.push_back(Heading("The exercise: p = " + Unsigned(w.p) + ", q = " + Unsigned(w.q) +
                             ", e = " + Unsigned(w.e) + ", m = " + Unsigned(w.m) +
                             ", c′ = " + Unsigned(w.c2)));
  bool any = false;
  for (const Answer a : kAnswers) any = any || shows(a);
  if (!any) {
    document.push_back(Paragraph("No answer is shown yet: check yours, or reveal them."));
    return document;
  }
  const auto waits = [](const std::string& answer, const std::string& on) {
    const bool two = on.find(" and ") != std::string::npos;
    return Working({answer + "  (its working uses " + on + ", which " + (two ? "show" : "shows") +
                    " once checked right or revealed)"});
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
    if (shows(Answer::Phi)) {
      document.push_back(Paragraph("d is the inverse of e = " + Unsigned(w.e) +
                                   " modulo φ = " + Unsigned(w.s.phi) + ", by extended Euclid:"));
      document.push_back(Working(InverseSteps(w.e, w.s.phi).lines));
      const u64 dLambda = w.s.d % w.lambda;
      if (dLambda >= 2 && dLambda < w.s.d) {
        document.push_back(
            Paragraph("With λ = lcm(p − 1, q − 1) = " + Unsigned(w.lambda) +
                      " in place of φ, as some textbooks take it, d = " + Unsigned(w.s.d) +
                      " mod " + Unsigned(w.lambda) + " = " + Unsigned(dLambda) +
                      ", which decrypts every message "
                      "too."));
      }
    } else {
      document.push_back(waits("d = " + Unsigned(w.s.d), "φ"));
    }
  }
  if (shows(Answer::Cipher)) {
    if (shows(Answer::N)) {
      document.push_back(Paragraph("c = " + Power("m", "e") + " mod n by square and multiply:"));
      document.push_back(Working(PowerWorking(static_cast<std::int64_t>(w.m), w.e, w.s.n, "c")));
    } else {
      document.push_back(waits("c = " + Unsigned(w.s.c), "n"));
    }
  }
  if (shows(Answer::Plain)) {
    if (shows(Answer::N) && shows(Answer::D)) {
      document.push_back(Paragraph("m′ = " + Power("c′", "d") + " mod n by square and multiply:"));
      document.push_back(
          Working(PowerWorking(static_cast<std::int64_t>(w.c2), w.s.d, w.s.n, "m′")));
    } else {
      document.push_back(waits("m′ = " + Unsigned(w.s.m2), shows(Answer::N) ? "d" : "n and d"));
    }
  }
  return document;
}

std::string ScoreLine(int firstTry, int later, int revealed, int total) {
  return "Right at the first try: " + std::to_string(firstTry) + " of " + std::to_string(total) +
         " · right later: " + std::to_string(later) + " · revealed: " + std::to_string(revealed);
}

}  // namespace explain
