// SPDX-License-Identifier: MIT
#include "explain/attacks/wiener.h"

#include <cmath>
#include <numeric>

#include "arith/primes.h"
#include "explain/attacks/common.h"
#include "explain/euclid.h"
#include "explain/format.h"
#include "text/numbertext.h"
#include "text/translate.h"

namespace explain {

namespace {

using namespace attacks;
using u64 = std::uint64_t;
using u128 = unsigned __int128;
using i18n::Format;
using i18n::translate;

// n^(1/4)/3 to two decimals.
std::string QuarterRootThird(u64 n) { return Approx(std::pow(static_cast<double>(n), 0.25) / 3); }

std::string BoundText() { return Power("n", "1/4") + "/3"; }

// What testing a convergent gave, in a few words.
std::string Outcome(const WienerStep& step, u64 e) {
  using O = WienerStep::Outcome;
  switch (step.outcome) {
    case O::KZero:
      return translate("explain/attacks/wiener", "k = 0: no φ");
    case O::NotDivisible:
      return Format(translate("explain/attacks/wiener", "k does not divide e·d − 1 = %1"),
                    UnsignedDecimalText(static_cast<u128>(e) * step.d - 1));
    case O::PhiTooLarge:
      return Format(translate("explain/attacks/wiener", "φ = %1 is not below n"),
                    UnsignedDecimalText(step.phi));
    case O::NoSquareRoot:
      return step.negative
                 ? "φ = " + UnsignedDecimalText(step.phi) + ": (p + q)² − 4n < 0"
                 : Format(translate("explain/attacks/wiener",
                                    "φ = %1: (p + q)² − 4n = %2 is no square"),
                          UnsignedDecimalText(step.phi), UnsignedDecimalText(step.discriminant));
    case O::NotAFactorisation:
      return "φ = " + UnsignedDecimalText(step.phi) +
             ": p·q = " + UnsignedDecimalText(static_cast<u128>(step.p) * step.q) + " ≠ n";
    case O::Found:
      return Format(translate("explain/attacks/wiener", "φ = %1: p·q = n, found"),
                    UnsignedDecimalText(step.phi));
  }
  return {};
}

Block ConvergentTable(const WienerResult& r) {
  Block table{.kind = Block::Kind::Table};
  table.header = {"i", translate("explain/attacks/wiener", "quotient"), "k/d",
                  translate("explain/attacks/wiener", "test")};
  for (std::size_t i = 0; i < r.steps.size(); ++i) {
    const WienerStep& step = r.steps[i];
    table.rows.push_back(
        {{std::to_string(i)},
         {U(step.quotient)},
         {U(step.k) + "/" + U(step.d)},
         {Outcome(step, r.e), false, step.outcome == WienerStep::Outcome::Found ? 1 : 0}});
  }
  return table;
}

std::string Quotients(const WienerResult& r) {
  std::string text = "[";
  for (std::size_t i = 0; i < r.steps.size(); ++i) {
    text += (i == 0 ? "" : i == 1 ? "; " : ", ") + U(r.steps[i].quotient);
  }
  return text + (r.failure == WienerFailure::None ? ", …]" : "]");
}

}  // namespace

std::string Reason(const WienerResult& r) {
  switch (r.failure) {
    case WienerFailure::None:
      return {};
    case WienerFailure::ModulusTooSmall:
      return Format(translate("explain/attacks/wiener",
                              "n = %1: below 6 there is no product of two distinct primes to "
                              "factor."),
                    U(r.n));
    case WienerFailure::ExponentOutOfRange:
      return Format(translate("explain/attacks/wiener",
                              "e = %1 is not between 2 and n − 1 = %2, where the exponents of a "
                              "key lie."),
                    U(r.e), U(r.n - 1));
    case WienerFailure::NoConvergentFactorsN:
      return Format(translate("explain/attacks/wiener",
                              "none of the %1 convergents of e/n factors n = %2, so d is not below "
                              "%3 ≈ %4, or the primes of n are far apart in size, or (n, e) is no "
                              "RSA key."),
                    r.steps.size(), U(r.n), BoundText(), QuarterRootThird(r.n));
  }
  return {};
}

Document Wiener(const WienerResult& r) {
  Document document;
  document.push_back(Heading(
      Format(translate("explain/attacks/wiener",
                       "Wiener: a small private exponent, found from (n, e) = (%1, %2) alone"),
             U(r.n), U(r.e))));
  if (r.failure == WienerFailure::ModulusTooSmall ||
      r.failure == WienerFailure::ExponentOutOfRange) {
    return NotApplicable(std::move(document), Reason(r));
  }
  document.push_back(Paragraph(Format(
      translate("explain/attacks/wiener",
                "The key's owner has e·d = 1 + k·φ for some whole k, and φ = n − (p + q) + 1 is "
                "close to n. Dividing by d·n shows that e/n is very close to k/d. When d < %1 and "
                "q < p < 2q, it is so close (less than 1/(2%2) apart) that k/d is one of the "
                "convergents of the continued fraction of e/n (Legendre's theorem). Eve computes "
                "them one by one; for each she takes φ = (e·d − 1)/k, then p + q = n − φ + 1, and "
                "p and q as the roots of %3 − (p + q)·x + n = 0. The right convergent gives whole "
                "p and q with p·q = n."),
      BoundText(), Power("d", "2"), Power("x", "2"))));
  document.push_back(
      Heading(translate("explain/attacks/wiener", "1. The continued fraction of e/n")));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/wiener",
                "Euclid's divisions of e by n give the quotients %1; each convergent k/d follows "
                "from the two before it (k = quotient·k′ + k″, the same for d)."),
      Quotients(r))));
  document.push_back(Heading(translate("explain/attacks/wiener", "2. Each convergent tested")));
  document.push_back(ConvergentTable(r));
  if (r.failure == WienerFailure::NoConvergentFactorsN) {
    document.push_back(Warning(Reason(r)));
    document.push_back(Paragraph(translate(
        "explain/attacks/wiener",
        "The key resists this attack; that says nothing about the others. Break factors n "
        "directly.")));
    return document;
  }
  const WienerStep& found = r.steps.back();
  const u128 ed1 = static_cast<u128>(r.e) * found.d - 1;
  document.push_back(Heading(Format(translate("explain/attacks/wiener", "3. The convergent %1/%2"),
                                    U(found.k), U(found.d))));
  document.push_back(Working({
      "e·d − 1 = " + U(r.e) + "·" + U(found.d) + " − 1 = " + UnsignedDecimalText(ed1) + " = " +
          U(found.k) + "·" + UnsignedDecimalText(found.phi) +
          "  →  φ = " + UnsignedDecimalText(found.phi),
      "p + q = n − φ + 1 = " + U(r.n) + " − " + UnsignedDecimalText(found.phi) +
          " + 1 = " + U(found.sum),
      "p, q = (" + U(found.sum) + " ± √(" + Power(U(found.sum), "2") + " − 4·" + U(r.n) +
          "))/2 = (" + U(found.sum) + " ± √" + UnsignedDecimalText(found.discriminant) + ")/2 = (" +
          U(found.sum) + " ± " + U(found.root) + ")/2",
      "p = " + U(r.p) + ", q = " + U(r.q) + ":  " + U(r.p) + " · " + U(r.q) + " = " + U(r.n) +
          " = n",
      "d = " + U(r.d),
  }));
  document.push_back(
      Paragraph(Format(translate("explain/attacks/wiener",
                                 "Eve has the private key (n, d) = (%1, %2) and the primes of n."),
                       U(r.n), U(r.d))));
  document.push_back(Heading(Format(translate("explain/attacks/common", "%1. When it works"), 4)));
  const u64 bound = WienerBound(r.n);
  const bool balanced = r.p < 2 * r.q;
  const bool below = r.d <= bound;
  const char* here =
      below && balanced
          ? QT_TRANSLATE_NOOP("explain/attacks/wiener",
                              "Here d = %1 is below the bound and the primes are of similar size "
                              "(p < 2q).")
      : below ? QT_TRANSLATE_NOOP("explain/attacks/wiener",
                                  "Here d = %1 is below the bound and the primes are far apart (p "
                                  "> 2q): the conditions are sufficient, not necessary, and the "
                                  "convergents found d anyway.")
      : balanced
          ? QT_TRANSLATE_NOOP("explain/attacks/wiener",
                              "Here d = %1 is above the bound and the primes are of similar size "
                              "(p < 2q): the conditions are sufficient, not necessary, and the "
                              "convergents found d anyway.")
          : QT_TRANSLATE_NOOP("explain/attacks/wiener",
                              "Here d = %1 is above the bound and the primes are far apart (p > "
                              "2q): the conditions are sufficient, not necessary, and the "
                              "convergents found d anyway.");
  document.push_back(Paragraph(
      Format(translate("explain/attacks/wiener",
                       "Wiener's theorem guarantees it for d < %1 ≈ %2 (here every d up to %3) "
                       "with q < p < 2q."),
             BoundText(), QuarterRootThird(r.n), U(bound)) +
      " " + Format(translate("explain/attacks/wiener", here), U(r.d))));
  document.push_back(
      Heading(Format(translate("explain/attacks/common", "%1. What stops it in real RSA"), 5)));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/wiener",
                "Real keys take e = 65537 and d = %1 mod φ (or mod λ(n)), which is about as large "
                "as n, never small. A small d chosen to speed up decryption is unsafe: Boneh and "
                "Durfee extended the attack to d < %2. Fast decryption uses the Chinese remainder "
                "theorem with d mod (p − 1) and d mod (q − 1) instead."),
      Power("e", "−1"), Power("n", "0.292"))));
  return document;
}

std::string Reason(const WienerKey& key) {
  switch (key.failure) {
    case WienerKeyFailure::None:
      return {};
    case WienerKeyFailure::NotDistinctPrimes:
      return key.p == key.q && IsPrime(key.p)
                 ? Format(translate("explain/attacks/wiener",
                                    "p = q = %1: the two primes must differ."),
                          U(key.p))
                 : Format(translate("explain/attacks/wiener",
                                    "p = %1 and q = %2 are not two distinct primes (%3 is not "
                                    "prime)."),
                          U(key.p), U(key.q), IsPrime(key.p) ? U(key.q) : U(key.p));
    case WienerKeyFailure::ModulusTooLarge:
      return Format(translate("explain/attacks/wiener", "p·q = %1 does not fit in 63 bits."),
                    UnsignedDecimalText(static_cast<u128>(key.p) * key.q));
    case WienerKeyFailure::ModulusTooSmall:
      return Format(translate("explain/attacks/wiener",
                              "n = %1 is too small: %2 ≈ %3, so no d of 2 or more lies below it (n "
                              "must exceed 81·%4 = 1296)."),
                    U(key.n), BoundText(), QuarterRootThird(key.n), Power("2", "4"));
    case WienerKeyFailure::NoCoprimeExponent:
      return Format(translate("explain/attacks/wiener",
                              "every d from 2 to %1 shares a factor with φ = %2, so none has an "
                              "inverse e."),
                    U(key.bound), U(key.phi));
  }
  return {};
}

Document MadeWienerKey(const WienerKey& key) {
  Document document;
  document.push_back(Heading(Format(
      translate("explain/attacks/wiener", "A key for Wiener's attack from p = %1 and q = %2"),
      U(key.p), U(key.q))));
  if (key.failure == WienerKeyFailure::NotDistinctPrimes ||
      key.failure == WienerKeyFailure::ModulusTooLarge) {
    return NotApplicable(std::move(document), Reason(key));
  }
  document.push_back(Working(
      {"n = p · q = " + U(key.p) + " · " + U(key.q) + " = " + U(key.n),
       "φ = (p − 1)(q − 1) = " + U(key.p - 1) + " · " + U(key.q - 1) + " = " + U(key.phi)}));
  const u128 at = static_cast<u128>(81) * key.bound * key.bound * key.bound * key.bound;
  const u128 above =
      static_cast<u128>(81) * (key.bound + 1) * (key.bound + 1) * (key.bound + 1) * (key.bound + 1);
  document.push_back(Paragraph(Format(
      translate("explain/attacks/wiener",
                "d must be below %1 ≈ %2, that is 81·%3 < n: the largest such d is %4 (81·%5 = %6 "
                "< n ≤ 81·%7 = %8)."),
      BoundText(), QuarterRootThird(key.n), Power("d", "4"), U(key.bound), Pow(U(key.bound), 4),
      UnsignedDecimalText(at), Pow(U(key.bound + 1), 4), UnsignedDecimalText(above))));
  if (key.failure == WienerKeyFailure::ModulusTooSmall ||
      key.failure == WienerKeyFailure::NoCoprimeExponent) {
    return NotApplicable(std::move(document), Reason(key));
  }
  std::vector<std::string> lines;
  for (u64 d = key.bound; d > key.d; --d) {
    lines.push_back(Gcd(U(d), U(key.phi)) + " = " + U(std::gcd(d, key.phi)));
  }
  lines.push_back(Gcd(U(key.d), U(key.phi)) + " = 1  →  d = " + U(key.d));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/wiener",
                "d is the largest number up to %1 that shares no factor with φ (the largest, so "
                "that the attack has the most work to do), and e its inverse modulo φ:"),
      U(key.bound))));
  document.push_back(Working(lines));
  document.push_back(Working(InverseSteps(key.d, key.phi, "e").lines));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/wiener",
                "The public key is (n, e) = (%1, %2); the private exponent d = %3 is tiny beside "
                "n. Wiener's attack reads it from (n, e)."),
      U(key.n), U(key.e), U(key.d))));
  if (!key.balanced) {
    document.push_back(Warning(translate(
        "explain/attacks/wiener",
        "The primes are far apart: the larger is not below twice the smaller. Wiener's guarantee "
        "assumes q < p < 2q, so the attack may or may not find d for this key.")));
  }
  return document;
}

}  // namespace explain
