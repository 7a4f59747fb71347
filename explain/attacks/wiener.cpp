// SPDX-License-Identifier: MIT
#include "explain/attacks/wiener.h"

#include <cmath>
#include <numeric>

#include "arith/primes.h"
#include "explain/attacks/common.h"
#include "explain/euclid.h"
#include "explain/format.h"
#include "text/numbertext.h"

namespace explain {

namespace {

using namespace attacks;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

// n^(1/4)/3 to two decimals.
std::string QuarterRootThird(u64 n) { return Approx(std::pow(static_cast<double>(n), 0.25) / 3); }

std::string BoundText() { return Power("n", "1/4") + "/3"; }

// What testing a convergent gave, in a few words.
std::string Outcome(const WienerStep& step, u64 e) {
  using O = WienerStep::Outcome;
  switch (step.outcome) {
    case O::KZero:
      return "k = 0: no φ";
    case O::NotDivisible:
      return "k does not divide e·d − 1 = " +
             UnsignedDecimalText(static_cast<u128>(e) * step.d - 1);
    case O::PhiTooLarge:
      return "φ = " + UnsignedDecimalText(step.phi) + " is not below n";
    case O::NoSquareRoot:
      return step.negative ? "φ = " + UnsignedDecimalText(step.phi) + ": (p + q)² − 4n < 0"
                           : "φ = " + UnsignedDecimalText(step.phi) +
                                 ": (p + q)² − 4n = " + UnsignedDecimalText(step.discriminant) +
                                 " is no square";
    case O::NotAFactorisation:
      return "φ = " + UnsignedDecimalText(step.phi) +
             ": p·q = " + UnsignedDecimalText(static_cast<u128>(step.p) * step.q) + " ≠ n";
    case O::Found:
      return "φ = " + UnsignedDecimalText(step.phi) + ": p·q = n, found";
  }
  return {};
}

Block ConvergentTable(const WienerResult& r) {
  Block table{.kind = Block::Kind::Table};
  table.header = {"i", "quotient", "k/d", "test"};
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
      return "n = " + U(r.n) + ": below 6 there is no product of two distinct primes to factor.";
    case WienerFailure::ExponentOutOfRange:
      return "e = " + U(r.e) + " is not between 2 and n − 1 = " + U(r.n - 1) +
             ", where the exponents of a key lie.";
    case WienerFailure::NoConvergentFactorsN:
      return "none of the " + std::to_string(r.steps.size()) +
             " convergents of e/n factors n = " + U(r.n) + ", so d is not below " + BoundText() +
             " ≈ " + QuarterRootThird(r.n) +
             ", or the primes of n are far apart in size, or (n, e) is no RSA key.";
  }
  return {};
}

Document Wiener(const WienerResult& r) {
  Document document;
  document.push_back(Heading("Wiener: a small private exponent, found from (n, e) = (" + U(r.n) +
                             ", " + U(r.e) + ") alone"));
  if (r.failure == WienerFailure::ModulusTooSmall ||
      r.failure == WienerFailure::ExponentOutOfRange) {
    return NotApplicable(std::move(document), Reason(r));
  }
  document.push_back(Paragraph(
      "The key's owner has e·d = 1 + k·φ for some whole k, and φ = n − (p + q) + 1 is close to "
      "n. Dividing by d·n shows that e/n is very close to k/d. When d < " +
      BoundText() + " and q < p < 2q, it is so close (less than 1/(2" + Power("d", "2") +
      ") apart) that k/d is one of the convergents of the continued fraction of e/n "
      "(Legendre's theorem). Eve computes them one by one; for each she takes φ = (e·d − 1)/k, "
      "then p + q = n − φ + 1, and p and q as the roots of " +
      Power("x", "2") +
      " − (p + q)·x + n = 0. The right convergent gives whole p and q with p·q = n."));
  document.push_back(Heading("1. The continued fraction of e/n"));
  document.push_back(Paragraph(
      "Euclid's divisions of e by n give the quotients " + Quotients(r) +
      "; each convergent k/d follows from the two before it (k = quotient·k′ + k″, the same for "
      "d)."));
  document.push_back(Heading("2. Each convergent tested"));
  document.push_back(ConvergentTable(r));
  if (r.failure == WienerFailure::NoConvergentFactorsN) {
    document.push_back(Warning(Reason(r)));
    document.push_back(Paragraph(
        "The key resists this attack; that says nothing about the others. Break factors n "
        "directly."));
    return document;
  }
  const WienerStep& found = r.steps.back();
  const u128 ed1 = static_cast<u128>(r.e) * found.d - 1;
  document.push_back(Heading("3. The convergent " + U(found.k) + "/" + U(found.d)));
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
  document.push_back(Paragraph("Eve has the private key (n, d) = (" + U(r.n) + ", " + U(r.d) +
                               ") and the primes of n."));
  document.push_back(Heading("4. When it works"));
  const u64 bound = WienerBound(r.n);
  const bool balanced = r.p < 2 * r.q;
  document.push_back(Paragraph(
      "Wiener's theorem guarantees it for d < " + BoundText() + " ≈ " + QuarterRootThird(r.n) +
      " (here every d up to " + U(bound) + ") with q < p < 2q. Here d = " + U(r.d) +
      (r.d <= bound ? " is below the bound" : " is above the bound") + " and the primes are " +
      (balanced ? "of similar size (p < 2q)" : "far apart (p > 2q)") +
      (r.d <= bound && balanced ? "."
                                : ": the conditions are sufficient, not necessary, and the "
                                  "convergents found d anyway.")));
  document.push_back(Heading("5. What stops it in real RSA"));
  document.push_back(Paragraph(
      "Real keys take e = 65537 and d = " + Power("e", "−1") +
      " mod φ (or mod λ(n)), which is about as large as n, never small. A small d chosen to "
      "speed up decryption is unsafe: Boneh and Durfee extended the attack to d < " +
      Power("n", "0.292") +
      ". Fast decryption uses the Chinese remainder theorem with d mod (p − 1) and d mod (q − 1) "
      "instead."));
  return document;
}

std::string Reason(const WienerKey& key) {
  switch (key.failure) {
    case WienerKeyFailure::None:
      return {};
    case WienerKeyFailure::NotDistinctPrimes:
      return key.p == key.q && IsPrime(key.p)
                 ? "p = q = " + U(key.p) + ": the two primes must differ."
                 : "p = " + U(key.p) + " and q = " + U(key.q) + " are not two distinct primes (" +
                       (IsPrime(key.p) ? U(key.q) : U(key.p)) + " is not prime).";
    case WienerKeyFailure::ModulusTooLarge:
      return "p·q = " + UnsignedDecimalText(static_cast<u128>(key.p) * key.q) +
             " does not fit in 63 bits.";
    case WienerKeyFailure::ModulusTooSmall:
      return "n = " + U(key.n) + " is too small: " + BoundText() + " ≈ " + QuarterRootThird(key.n) +
             ", so no d of 2 or more lies below it (n must exceed 81·" + Power("2", "4") +
             " = 1296).";
    case WienerKeyFailure::NoCoprimeExponent:
      return "every d from 2 to " + U(key.bound) + " shares a factor with φ = " + U(key.phi) +
             ", so none has an inverse e.";
  }
  return {};
}

Document MadeWienerKey(const WienerKey& key) {
  Document document;
  document.push_back(
      Heading("A key for Wiener's attack from p = " + U(key.p) + " and q = " + U(key.q)));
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
  document.push_back(Paragraph("d must be below " + BoundText() + " ≈ " + QuarterRootThird(key.n) +
                               ", that is 81·" + Power("d", "4") + " < n: the largest such d is " +
                               U(key.bound) + " (81·" + Pow(U(key.bound), 4) + " = " +
                               UnsignedDecimalText(at) + " < n ≤ 81·" + Pow(U(key.bound + 1), 4) +
                               " = " + UnsignedDecimalText(above) + ")."));
  if (key.failure == WienerKeyFailure::ModulusTooSmall ||
      key.failure == WienerKeyFailure::NoCoprimeExponent) {
    return NotApplicable(std::move(document), Reason(key));
  }
  std::vector<std::string> lines;
  for (u64 d = key.bound; d > key.d; --d) {
    lines.push_back("gcd(" + U(d) + ", " + U(key.phi) + ") = " + U(std::gcd(d, key.phi)));
  }
  lines.push_back("gcd(" + U(key.d) + ", " + U(key.phi) + ") = 1  →  d = " + U(key.d));
  document.push_back(Paragraph(
      "d is the largest number up to " + U(key.bound) +
      " that shares no factor with φ (the largest, so that the attack has the most work to do), "
      "and e its inverse modulo φ:"));
  document.push_back(Working(lines));
  document.push_back(Working(InverseSteps(key.d, key.phi, "e").lines));
  document.push_back(Paragraph("The public key is (n, e) = (" + U(key.n) + ", " + U(key.e) +
                               "); the private exponent d = " + U(key.d) +
                               " is tiny beside n. Wiener's attack reads it from (n, e)."));
  if (!key.balanced) {
    document.push_back(
        Warning("The primes are far apart: the larger is not below twice the smaller. Wiener's "
                "guarantee assumes q < p < 2q, so the attack may or may not find d for this key."));
  }
  return document;
}

}  // namespace explain
