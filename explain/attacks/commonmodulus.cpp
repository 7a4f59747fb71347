// SPDX-License-Identifier: MIT
#include "explain/attacks/commonmodulus.h"

#include <tuple>

#include "arith/primes.h"
#include "explain/attacks/common.h"
#include "explain/euclid.h"
#include "explain/format.h"
#include "text/translate.h"

namespace explain {

using namespace attacks;
using u64 = std::uint64_t;
using i18n::Format;
using i18n::translate;

// Gives one sentence for each failure, filled from the numbers in the result. CommonModulus uses
// it at the three places where it can stop: before Bezout, at the inverse of c₂, and after the two
// powers. A failure without its own case falls through to the empty text at the end, which callers
// read as success.
std::string Reason(const CommonModulusResult& r) {
  using F = CommonModulusFailure;
  switch (r.failure) {
    case F::None:
      return {};
    case F::ModulusTooSmall:
      return ModulusTooSmallReason(r.n);
    // e₁ is looked at first, so when both exponents are 0 the sentence names e₁.
    case F::ExponentZero:
      return Format(translate("explain/attacks/commonmodulus",
                              "%1 = 0: every message raised to 0 is 1, so that cipher carries "
                              "nothing."),
                    r.e1 == 0 ? "e₁" : "e₂");
    case F::SameExponent:
      return Format(translate("explain/attacks/commonmodulus",
                              "e₁ = e₂ = %1: the second cipher of the same message is the first "
                              "again and tells nothing new."),
                    U(r.e1));
    // With both ciphers too large the sentence speaks of c₁; c₂ is named when c₁ is below n.
    case F::CipherNotBelowModulus:
      return r.c1 >= r.n ? CipherNotBelowReason("c₁", r.c1, r.n)
                         : CipherNotBelowReason("c₂", r.c2, r.n);
    case F::ZeroCipher:
      return translate("explain/attacks/commonmodulus",
                       "c₂ = 0 has no inverse modulo n. A cipher 0 comes only from a message "
                       "divisible by every prime of n: with two distinct primes, from m = 0.");
    // The factor is gcd(c₂, n), so n / factor leaves no remainder. With n = 55 and c₂ = 10 the
    // factor is 5 and the sentence ends in 55 = 5 · 11.
    case F::CipherSharesFactor:
      return Format(translate("explain/attacks/commonmodulus",
                              "c₂ = %1 shares the factor %2 with n = %3 (gcd(c₂, n) = %2), so it "
                              "has no inverse modulo n; but n = %2 · %4: Eve has factored n and "
                              "computes d as the owner did."),
                    U(r.c2), U(r.factor), U(r.n), U(r.n / r.factor));
    // With e₁ = 4, e₂ = 6, n = 55 and m = 9, the gcd is 2 and Eve gets 81 mod 55 = 26. That is no
    // square, so no whole root leads back to 9.
    case F::OnlyPowerFound:
      return Format(translate("explain/attacks/commonmodulus",
                              "gcd(e₁, e₂) = %1: Bezout reaches only %1, so Eve gets %2 mod n = "
                              "%3, not m. No whole m with %2 = %3 encrypts to c₁ and c₂, so %2 was "
                              "at least n and was reduced; taking a %4 modulo n is as hard as "
                              "breaking RSA."),
                    U(r.gcd), Pow("m", r.gcd), U(r.value), RootName(r.gcd));
    case F::NotTheSameMessage:
      return Format(translate("explain/attacks/commonmodulus",
                              "the result does not encrypt to both ciphers, so c₁ and c₂ are not "
                              "one message encrypted with e₁ = %1 and e₂ = %2 modulo n = %3."),
                    U(r.e1), U(r.e2), U(r.n));
  }
  return {};
}

// Writes the working in the order of the attack and leaves early at the step where the failure
// shows. The numbers come from the result; worked out again here are the Euclid lines and, for
// ciphers that do not match, the powers that show it.
Document CommonModulus(const CommonModulusResult& r) {
  using F = CommonModulusFailure;
  Document document;
  document.push_back(
      Heading(Format(translate("explain/attacks/commonmodulus",
                               "Common modulus: one n = %1, two exponents, one message"),
                     U(r.n))));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/commonmodulus",
                "The same message m was encrypted for two public keys that share the modulus n, "
                "with the exponents e₁ = %1 and e₂ = %2: c₁ = %3 mod n = %4 and c₂ = %5 mod n = "
                "%6. If a·e₁ + b·e₂ = 1, then %7 · %8 = %9 = m (mod n): Eve needs neither d nor "
                "the primes."),
      U(r.e1), U(r.e2), Power("m", "e₁"), U(r.c1), Power("m", "e₂"), U(r.c2), Power("c₁", "a"),
      Power("c₂", "b"), Power("m", "a·e₁ + b·e₂"))));
  // These failures concern the inputs themselves. They have to leave before the next step, which
  // divides both exponents by the gcd: with e₁ = e₂ = 0 that gcd would be 0.
  if (r.failure == F::ModulusTooSmall || r.failure == F::ExponentZero ||
      r.failure == F::SameExponent || r.failure == F::CipherNotBelowModulus) {
    return NotApplicable(std::move(document), Reason(r));
  }
  const u64 g = r.gcd;
  document.push_back(
      Heading(translate("explain/attacks/commonmodulus", "1. Bezout's coefficients a and b")));
  std::vector<std::string> lines;
  // e₂/g = 1 means that the gcd is e₂ itself. An inverse modulo 1 has no steps worth showing, so
  // the coefficients are stated: for e₁ = 15 and e₂ = 5, 0·15 + 1·5 = 5.
  if (r.e2 / g == 1) {
    lines.push_back(
        Format(translate("explain/attacks/commonmodulus", "e₂ = %1 divides e₁ = %2: a = 0, b = 1"),
               U(r.e2), U(r.e1)));
  } else {
    // The plus binds tighter than the conditional, so the space after the first sentence is added
    // only when that sentence is there, for a gcd above 1.
    document.push_back(Paragraph(
        (g == 1 ? std::string()
                : Format(translate("explain/attacks/commonmodulus",
                                   "gcd(e₁, e₂) = %1, so Eve works with e₁/%1 = %2 and e₂/%1 = "
                                   "%3."),
                         U(g), U(r.e1 / g), U(r.e2 / g)) +
                      " ") +
        Format(translate("explain/attacks/commonmodulus",
                         "a is the inverse of %1 modulo %2, found by extended Euclid; then b = "
                         "(%3 − a·e₁)/e₂."),
               U(r.e1 / g), U(r.e2 / g), U(g))));
    // For e₁ = 3 and e₂ = 7, a = 5 since 3·5 = 2·7 + 1, and b = (1 − 5·3)/7 = −2. The cast in the
    // next line expects a to be 0 or more, as an inverse modulo e₂/g is; a negative a would print
    // as a huge number.
    lines = InverseSteps(r.e1 / g, r.e2 / g, "a").lines;
    lines.push_back("b = (" + U(g) + " − " + U(static_cast<u64>(r.a)) + "·" + U(r.e1) + ")/" +
                    U(r.e2) + " = " + Signed(r.b));
  }
  // Both branches end in this check of the sum, 5·3 + (−2)·7 = 1 in the example. Operand writes b
  // because b stands after a plus sign and may be negative.
  lines.push_back("a·e₁ + b·e₂ = " + Signed(r.a) + "·" + U(r.e1) + " + " + Operand(r.b) + "·" +
                  U(r.e2) + " = " + U(g));
  document.push_back(Working(lines));
  if (g != 1) {
    document.push_back(Paragraph(Format(translate("explain/attacks/commonmodulus",
                                                  "gcd(e₁, e₂) = %1 is not 1: the best Bezout "
                                                  "gives is %1, so the ciphers combine into %2, "
                                                  "not m."),
                                        U(g), Pow("m", g))));
  }

  // A negative b needs c₂ inverted first. This adds a section, so the numbers of the later
  // headings depend on the same flag.
  if (r.inverted) {
    document.push_back(
        Heading(translate("explain/attacks/commonmodulus", "2. The negative power")));
    document.push_back(Paragraph(Format(
        translate("explain/attacks/commonmodulus",
                  "b = %1 is negative: %2 means %3, with %4 the inverse of c₂ modulo n, found by "
                  "extended Euclid:"),
        Signed(r.b), Power("c₂", "b"), Power("(" + Power("c₂", "−1") + ")", Signed(-r.b)),
        Power("c₂", "−1"))));
    // Without an inverse there is no second power, so the document ends here. Both failures are
    // handled in this branch alone: a result that carries one of them must have inverted set, or
    // the text would run on to the success lines.
    if (r.failure == F::ZeroCipher || r.failure == F::CipherSharesFactor) {
      if (r.failure == F::CipherSharesFactor) {
        // Euclid's steps are shown although they give no inverse, because they lead to the common
        // factor the warning speaks of. A cipher 0 gets the warning alone.
        document.push_back(Working(InverseSteps(r.c2, r.n, Power("c₂", "−1")).lines));
      }
      document.push_back(Warning(Reason(r)));
      return document;
    }
    document.push_back(Working(InverseSteps(r.c2, r.n, Power("c₂", "−1")).lines));
  }

  document.push_back(
      Heading(Format(translate("explain/attacks/commonmodulus", "%1. m from the two ciphers"),
                     r.inverted ? 3 : 2)));
  const std::string result = g == 1 ? "m" : Pow("m", g);
  // Continuing with e₁ = 3, e₂ = 7, n = 55 and m = 2: c₁ = 8 and c₂ = 18, whose inverse is 52.
  // Then 8^5 mod 55 = 43, 52^2 mod 55 = 9, and 43 · 9 mod 55 = 2 = m.
  std::vector<std::string> combine = {
      Power(U(r.c1), Signed(r.a)) + " mod " + U(r.n) + " = " + U(r.power1),
      (r.inverted ? Power(U(r.inverse), Signed(-r.b)) : Power(U(r.c2), Signed(r.b))) + " mod " +
          U(r.n) + " = " + U(r.power2),
      result + " = " + U(r.power1) + " · " + U(r.power2) + " mod " + U(r.n) + " = " + U(r.value)};
  // A gcd above 1 still gives m when m^g stayed below n, since the value is then a true power: for
  // g = 2 and n = 143, 81 = 9^2 gives m = 9.
  if (r.failure == F::None && g != 1) {
    combine.push_back(Format(translate("explain/attacks/commonmodulus", "%1 = %2, so m = %3"),
                             U(r.value), Pow(U(r.message), g), U(r.message)));
  }
  document.push_back(Working(combine));
  if (r.failure == F::OnlyPowerFound || r.failure == F::NotTheSameMessage) {
    if (r.failure == F::NotTheSameMessage) {
      // value = m^g, so value^(e_i/g) must give c_i back.
      std::vector<std::string> check;
      // g divides both exponents, so e / g is exact. Checking with the value instead of m also
      // works when no m was found.
      for (const auto& [e, c, name] :
           {std::tuple{r.e1, r.c1, "c₁"}, std::tuple{r.e2, r.c2, "c₂"}}) {
        const u64 back = PowMod(r.value, e / g, r.n);
        // Both sides are remainders below n, as ciphers at or above n have left earlier, so plain
        // equality decides between “=” and “≠”.
        check.push_back(
            Pow(U(r.value), e / g) + " mod " + U(r.n) + " = " + U(back) +
            (back == c ? std::string(" = ") + name : std::string(" ≠ ") + name + " = " + U(c)));
      }
      document.push_back(Working(check));
    }
    document.push_back(Warning(Reason(r)));
    return document;
  }
  // Only a result without a failure gets here. These lines print c₁ and c₂ as the powers of m
  // without computing them, so they rely on that result having been checked against both ciphers.
  document.push_back(
      Working({Pow(U(r.message), r.e1) + " mod " + U(r.n) + " = " + U(r.c1) + " = c₁",
               Pow(U(r.message), r.e2) + " mod " + U(r.n) + " = " + U(r.c2) + " = c₂"}));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/commonmodulus", "Both ciphers check: the message is m = %1."),
      U(r.message))));
  Closing(
      document, (r.inverted ? 4 : 3),
      translate(
          "explain/attacks/commonmodulus",
          "Two keys with one modulus, the same message encrypted with both, exponents with gcd(e₁, "
          "e₂) = 1, and a cipher to invert that shares no prime with n (if it does, that prime "
          "factors n)."),
      translate(
          "explain/attacks/commonmodulus",
          "Every key gets a modulus of its own: whoever holds one key pair (e, d) of a modulus can "
          "factor it, so a shared modulus is broken from inside as well. Random padding (OAEP) "
          "also makes the two encrypted numbers differ."));
  return document;
}

// Lays out the fields as they were made; only p − 1 and q − 1 are computed here. For p = 5 and q =
// 11, φ = 40, the primes 3 and 7 do not divide it, and d₁ = 27, d₂ = 23.
Document MadeCommonModulusKeys(const CommonModulusKeys& made) {
  Document document;
  document.push_back(Heading(Format(translate("explain/attacks/commonmodulus",
                                              "One modulus, two exponents and one message for "
                                              "the common modulus attack, from p = %1 and q = %2"),
                                    U(made.p), U(made.q))));
  document.push_back(Working(
      {"n = p · q = " + U(made.p) + " · " + U(made.q) + " = " + U(made.n),
       "φ = (p − 1)(q − 1) = " + U(made.p - 1) + " · " + U(made.q - 1) + " = " + U(made.phi),
       "e₁ = " + U(made.e1) + ", d₁ = " + Power(U(made.e1), "−1") + " mod φ = " + U(made.d1),
       "e₂ = " + U(made.e2) + ", d₂ = " + Power(U(made.e2), "−1") + " mod φ = " + U(made.d2),
       "c₁ = " + Pow(U(made.m), made.e1) + " mod n = " + U(made.c1),
       "c₂ = " + Pow(U(made.m), made.e2) + " mod n = " + U(made.c2)}));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/commonmodulus",
                "e₁ and e₂ are the first two primes from 3 up that do not divide φ: each has an "
                "inverse modulo φ, and as two different primes gcd(e₁, e₂) = 1. The one message m "
                "= %1, which shares no prime with n, was encrypted with both keys. Run attack "
                "reads it from n, e₁, e₂, c₁ and c₂, without d."),
      U(made.m))));
  return document;
}

}  // namespace explain
