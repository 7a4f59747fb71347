// SPDX-License-Identifier: MIT
#include "explain/keys.h"

#include <numeric>

#include "arith/arith.h"
#include "arith/factor.h"
#include "arith/keypairs.h"
#include "arith/modular.h"
#include "arith/primes.h"
#include "explain/euclid.h"
#include "explain/format.h"
#include "explain/sentences.h"

namespace explain {

using i18n::Format;
using i18n::translate;

namespace {

// The most rows a key list holds.
constexpr std::int64_t kListCapacity = 2147483647;
// Fixed points are listed up to this many.
constexpr std::uint64_t kMostFixedPointsListed = 20;

// "n = p · q = 23 · 11 = 253" and "φ = (p − 1)(q − 1) = (23 − 1)(11 − 1) = 22 · 10 = 220".
std::vector<std::string> ModulusLines(std::int32_t p, std::int32_t q) {
  const std::int64_t n = std::int64_t{p} * q;
  const std::int64_t a = std::int64_t{p} - 1, b = std::int64_t{q} - 1;
  return {"n = p · q = " + Operand(p) + " · " + Operand(q) + " = " + Signed(n),
          "φ = (p − 1)(q − 1) = (" + Signed(p) + " − 1)(" + Signed(q) + " − 1) = " + Operand(a) +
              " · " + Operand(b) + " = " + Signed(a * b)};
}

// How many of 1 .. φ share no prime with φ, one prime at a time, in words.
std::string CountInWords(std::uint64_t phi, const std::vector<PrimePower>& powers,
                         std::int64_t keys) {
  std::string text;
  std::uint64_t left = phi;
  for (std::size_t i = 0; i < powers.size(); ++i) {
    const std::uint64_t r = powers[i].prime;
    left = left / r * (r - 1);
    text += i == 0 ? Format(translate("explain/keys",
                                      "Counting them: of the %1 numbers from 1 to %1, %2 are not "
                                      "divisible by %3 (%4 in every %3)"),
                            Grouped(phi), Grouped(left), Unsigned(r), Unsigned(r - 1))
                   : Format(translate("explain/keys",
                                      "; of those, %1 are not divisible by %2 (%3 in every %2)"),
                            Grouped(left), Unsigned(r), Unsigned(r - 1));
  }
  const auto count = static_cast<std::uint64_t>(keys);
  return text + ". " +
         Format(translate("explain/keys",
                          "Leaving out e = 1, which changes nothing (%1 = m), gives %Ln key(s).",
                          nullptr, count),
                Power("m", "1"));
}

}  // namespace

Document Keys(std::int32_t p, std::int32_t q, const NumberFields& plainNumbers) {
  Document document;
  document.push_back(Heading(Format(
      translate("explain/keys", "Generate: the keys of p = %1 and q = %2"), Signed(p), Signed(q))));
  std::vector<std::string> lines = ModulusLines(p, q);
  const KeyPairs pairs(p, q);
  const std::int64_t phi = pairs.Phi();
  if (phi < 3) {
    document.push_back(Working(lines));
    document.push_back(Paragraph(NoKeys(p, q)));
    return document;
  }
  const std::uint64_t magnitude = Magnitude(pairs.Modulus());
  if (magnitude >= 2) {
    const std::string above = PlainNumbersAbove(magnitude, plainNumbers, DistinctPrimes(p, q));
    if (!above.empty()) document.push_back(Paragraph(above));
  }
  const std::vector<PrimePower> powers = Factorize(static_cast<std::uint64_t>(phi));
  lines.push_back(powers.size() == 1 && powers.front().exponent == 1
                      ? Format(translate("explain/keys", "%1 is prime"), Signed(phi))
                      : Signed(phi) + " = " + Factored(powers));
  document.push_back(Working(lines));
  if (const std::string truePhi = TruePhi(p, q); !truePhi.empty()) {
    document.push_back(Warning(
        Format(translate("explain/keys", "p and q are not two distinct primes: %1."), truePhi) +
        " " + KeysFailing(p, q, std::nullopt)));
  }

  std::vector<std::string> primes;
  for (const PrimePower& power : powers) primes.push_back(Unsigned(power.prime));
  document.push_back(Paragraph(Format(
      translate("explain/keys",
                "A public exponent e is a number from 2 to φ − 1 = %1 that shares no prime with "
                "φ = %2: every e divisible by %3 is left out, because it shares that prime with φ "
                "and has no inverse modulo φ."),
      Signed(phi - 1), Signed(phi), Listing(primes, translate("explain/keys", "or")))));
  document.push_back(
      Paragraph(CountInWords(static_cast<std::uint64_t>(phi), powers, pairs.Count())));
  if (pairs.Count() > kListCapacity) {
    document.push_back(Paragraph(Format(
        translate("explain/keys", "The lists show the first %1 of them: a list holds no more."),
        Grouped(kListCapacity))));
  }
  document.push_back(Paragraph(Format(
      translate("explain/keys",
                "Each e has its private exponent d, the smallest d ≥ 2 with e · d ≡ 1 (mod φ). "
                "Select a key under %1 to see how d is found. n is public; p, q and φ stay secret, "
                "since whoever knows φ can compute every d."),
      Control(kPublicKeys))));
  return document;
}

Document KeyRow(std::int32_t p, std::int32_t q, std::int64_t e, std::int64_t d) {
  Document document;
  document.push_back(
      Heading(Format(translate("explain/keys", "The key e = %1, d = %2"), Signed(e), Signed(d))));
  const std::int64_t n = std::int64_t{p} * q;
  const std::int64_t phi = (std::int64_t{p} - 1) * (std::int64_t{q} - 1);
  if (phi < 3) {
    document.push_back(Paragraph(NoKeys(p, q)));
    return document;
  }
  if (e < 1) {
    document.push_back(Paragraph(
        Format(translate("explain/keys",
                         "%1 is no public exponent of φ = %2: a public exponent is at least 2."),
               Signed(e), Signed(phi))));
    return document;
  }
  const auto uPhi = static_cast<std::uint64_t>(phi), uE = static_cast<std::uint64_t>(e);
  document.push_back(Paragraph(Format(
      translate("explain/keys",
                "d is the inverse of e = %1 modulo φ = %2: the number with %1 · d ≡ 1 (mod %2). "
                "Extended Euclid finds it: divide %2 by %1, then each divisor by its remainder "
                "until the remainder is 1, and write each remainder as a combination of %2 and "
                "%1. In the last one, 1 = …, the coefficient of %1 is d (plus %2 when it is "
                "negative)."),
      Signed(e), Signed(phi))));
  const InverseWorking working = InverseSteps(uE, uPhi);
  document.push_back(Working(working.lines));
  if (working.gcd != 1) {
    document.push_back(Warning(Format(
        translate("explain/keys",
                  "%1 shares a prime with φ = %2: it is no public exponent, and no d exists."),
        Signed(e), Signed(phi))));
    return document;
  }
  if (d != static_cast<std::int64_t>(working.inverse)) {
    document.push_back(Warning(
        Format(translate("explain/keys", "The %1 list shows d = %2, not %3: press Generate."),
               Control(kPrivateKeys), Signed(d), Unsigned(working.inverse))));
  }
  const std::string dText = Unsigned(working.inverse);
  document.push_back(Paragraph(Format(
      translate("explain/keys",
                "Public key (n, e) = (%1, %2): give it to everyone. Private key (n, d) = (%1, %3): "
                "keep it secret."),
      Signed(n), Signed(e), dText)));
  if (e == static_cast<std::int64_t>(working.inverse)) {
    document.push_back(Warning(Format(
        translate("explain/keys",
                  "e = d = %1: the private key equals the public key, so anyone who knows the "
                  "public key (%2, %1) can decrypt."),
        Signed(e), Signed(n))));
  }

  if (!DistinctPrimes(p, q)) {
    const std::uint64_t magnitude = Magnitude(n);
    if (magnitude >= 2) {
      if (const auto m = RoundTripFailure(magnitude, uE, working.inverse)) {
        const std::int64_t message = static_cast<std::int64_t>(*m);
        const std::int64_t cipher = ModPow(message, e, n);
        const std::int64_t back = ModPow(cipher, static_cast<std::int64_t>(working.inverse), n);
        document.push_back(Warning(Format(
            translate("explain/keys",
                      "p and q are not two distinct primes, and this key brings back only %1 of "
                      "the %2 messages: m = %3 encrypts to %4 and decrypts to %5, not %3."),
            Grouped(RoundTripCount(magnitude, uE, working.inverse)), Grouped(magnitude),
            Signed(message), Signed(cipher), Signed(back))));
      } else {
        document.push_back(Paragraph(Format(
            translate("explain/keys",
                      "p and q are not two distinct primes, yet this key decrypts every number "
                      "below %1: n has no repeated prime, and e · d − 1 = %2 is a multiple of one "
                      "less than each of its primes."),
            Unsigned(magnitude),
            Wide(static_cast<__int128>(static_cast<unsigned __int128>(uE) * working.inverse) -
                 1))));
      }
    }
    return document;
  }

  // p and q are distinct primes from here on.
  const auto up = static_cast<std::uint64_t>(p), uq = static_cast<std::uint64_t>(q);
  const std::uint64_t lambda = Lcm(up - 1, uq - 1);
  const std::uint64_t dLambda = working.inverse % lambda;
  if (dLambda >= 2 && dLambda < working.inverse) {
    document.push_back(Paragraph(Format(
        translate("explain/keys",
                  "Some textbooks take λ = lcm(p − 1, q − 1) = lcm(%1, %2) = %3 in place of φ = "
                  "%4; they get the smaller d = %5 (= %6 mod %3) for e = %7. Both decrypt every "
                  "message, since e · d − 1 is a multiple of λ either way; this program lists the "
                  "d of φ."),
        Unsigned(up - 1), Unsigned(uq - 1), Unsigned(lambda), Signed(phi), Unsigned(dLambda), dText,
        Signed(e))));
  }

  const std::uint64_t gp = std::gcd(uE - 1, up - 1), gq = std::gcd(uE - 1, uq - 1);
  const std::uint64_t count = FixedPointCount(uE, up, uq);
  std::string fixed;
  if (count <= kMostFixedPointsListed) {
    std::vector<std::string> points;
    for (const std::uint64_t m : FixedPoints(uE, up, uq)) points.push_back(Unsigned(m));
    fixed =
        translate("explain/keys",
                  "Messages this key leaves unchanged (%1 mod n = m): (1 + gcd(e − 1, p − 1)) · "
                  "(1 + gcd(e − 1, q − 1)) = (1 + gcd(%2, %3)) · (1 + gcd(%2, %4)) = %5 · %6 = "
                  "%7: %8.");
    fixed = Format(fixed, Power("m", "e"), Unsigned(uE - 1), Unsigned(up - 1), Unsigned(uq - 1),
                   Unsigned(1 + gp), Unsigned(1 + gq), Grouped(count),
                   Listing(points, translate("explain/keys", "and")));
  } else {
    fixed =
        translate("explain/keys",
                  "Messages this key leaves unchanged (%1 mod n = m): (1 + gcd(e − 1, p − 1)) · "
                  "(1 + gcd(e − 1, q − 1)) = (1 + gcd(%2, %3)) · (1 + gcd(%2, %4)) = %5 · %6 = "
                  "%7, too many to list; 0, 1 and n − 1 = %8 are always among them.");
    fixed = Format(fixed, Power("m", "e"), Unsigned(uE - 1), Unsigned(up - 1), Unsigned(uq - 1),
                   Unsigned(1 + gp), Unsigned(1 + gq), Grouped(count), Signed(n - 1));
  }
  document.push_back(Paragraph(fixed));
  if (count == static_cast<std::uint64_t>(n)) {
    document.push_back(Warning(Format(
        translate("explain/keys",
                  "Every message is unchanged: e − 1 = %1 is a multiple of both p − 1 and q − 1, "
                  "so this key encrypts nothing."),
        Unsigned(uE - 1))));
  }
  document.push_back(Paragraph(Format(
      translate("explain/keys",
                "Why: %1 ≡ m (mod n) holds exactly when it holds modulo p and modulo q. Modulo the "
                "prime p, either m ≡ 0 or %2 ≡ 1. The numbers 1 … p − 1 are the powers %3 of one "
                "number g (a primitive root), and %4 ≡ 1 exactly when p − 1 divides k · (e − 1), "
                "which holds for gcd(e − 1, p − 1) of the p − 1 values of k. So there are 1 + "
                "gcd(e − 1, p − 1) solutions modulo p, likewise modulo q, and each pair of them "
                "gives one m below n (Chinese remainder theorem)."),
      Power("m", "e"), Power("m", "e − 1"), Power("g", "k"),
      Power("(" + Power("g", "k") + ")", "e − 1"))));
  return document;
}

}  // namespace explain
