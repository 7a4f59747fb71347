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
  std::string text = "Counting them: ";
  std::uint64_t left = phi;
  for (std::size_t i = 0; i < powers.size(); ++i) {
    const std::uint64_t r = powers[i].prime;
    left = left / r * (r - 1);
    text += i == 0 ? "of the " + Grouped(phi) + " numbers from 1 to " + Grouped(phi) + ", "
                   : "; of those, ";
    text += Grouped(left) + " are not divisible by " + Unsigned(r) + " (" + Unsigned(r - 1) +
            " in every " + Unsigned(r) + ")";
  }
  text += ". Leaving out e = 1, which changes nothing (" + Power("m", "1") + " = m), gives " +
          Grouped(keys) + (keys == 1 ? " key." : " keys.");
  return text;
}

}  // namespace

Document Keys(std::int32_t p, std::int32_t q, const NumberFields& plainNumbers) {
  Document document;
  document.push_back(Heading("Generate: the keys of p = " + Signed(p) + " and q = " + Signed(q)));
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
                      ? Signed(phi) + " is prime"
                      : Signed(phi) + " = " + Factored(powers));
  document.push_back(Working(lines));
  if (const std::string truePhi = TruePhi(p, q); !truePhi.empty()) {
    document.push_back(Warning("p and q are not two distinct primes: " + truePhi + ". " +
                               KeysFailing(p, q, std::nullopt)));
  }

  std::vector<std::string> primes;
  for (const PrimePower& power : powers) primes.push_back(Unsigned(power.prime));
  document.push_back(Paragraph(
      "A public exponent e is a number from 2 to φ − 1 = " + Signed(phi - 1) +
      " that shares no prime with φ = " + Signed(phi) + ": every e divisible by " +
      Listing(primes, "or") + " is left out, because it shares that prime with φ and has no " +
      "inverse modulo φ."));
  document.push_back(
      Paragraph(CountInWords(static_cast<std::uint64_t>(phi), powers, pairs.Count())));
  if (pairs.Count() > kListCapacity) {
    document.push_back(Paragraph("The lists show the first " + Grouped(kListCapacity) +
                                 " of them: a list holds no more."));
  }
  document.push_back(Paragraph(
      "Each e has its private exponent d, the smallest d ≥ 2 with e · d ≡ 1 (mod φ). Select a "
      "key under Public Keys to see how d is found. n is public; p, q and φ stay secret, since "
      "whoever knows φ can compute every d."));
  return document;
}

Document KeyRow(std::int32_t p, std::int32_t q, std::int64_t e, std::int64_t d) {
  Document document;
  document.push_back(Heading("The key e = " + Signed(e) + ", d = " + Signed(d)));
  const std::int64_t n = std::int64_t{p} * q;
  const std::int64_t phi = (std::int64_t{p} - 1) * (std::int64_t{q} - 1);
  if (phi < 3) {
    document.push_back(Paragraph(NoKeys(p, q)));
    return document;
  }
  if (e < 1) {
    document.push_back(Paragraph(Signed(e) + " is no public exponent of φ = " + Signed(phi) +
                                 ": a public exponent is at least 2."));
    return document;
  }
  const auto uPhi = static_cast<std::uint64_t>(phi), uE = static_cast<std::uint64_t>(e);
  document.push_back(Paragraph(
      "d is the inverse of e = " + Signed(e) + " modulo φ = " + Signed(phi) + ": the number with " +
      Signed(e) + " · d ≡ 1 (mod " + Signed(phi) + "). Extended Euclid finds it: divide " +
      Signed(phi) + " by " + Signed(e) +
      ", then each divisor by its remainder until the remainder is 1, and write each "
      "remainder as a combination of " +
      Signed(phi) + " and " + Signed(e) + ". In the last one, 1 = …, the coefficient of " +
      Signed(e) + " is d (plus " + Signed(phi) + " when it is negative)."));
  const InverseWorking working = InverseSteps(uE, uPhi);
  document.push_back(Working(working.lines));
  if (working.gcd != 1) {
    document.push_back(Warning(Signed(e) + " shares a prime with φ = " + Signed(phi) +
                               ": it is no public exponent, and no d exists."));
    return document;
  }
  if (d != static_cast<std::int64_t>(working.inverse)) {
    document.push_back(Warning("The Private Keys list shows d = " + Signed(d) + ", not " +
                               Unsigned(working.inverse) + ": press Generate."));
  }
  const std::string dText = Unsigned(working.inverse);
  document.push_back(Paragraph("Public key (n, e) = (" + Signed(n) + ", " + Signed(e) +
                               "): give it to everyone. Private key (n, d) = (" + Signed(n) + ", " +
                               dText + "): keep it secret."));
  if (e == static_cast<std::int64_t>(working.inverse)) {
    document.push_back(Warning("e = d = " + Signed(e) +
                               ": the private key equals the public key, so anyone who knows "
                               "the public key (" +
                               Signed(n) + ", " + Signed(e) + ") can decrypt."));
  }

  if (!DistinctPrimes(p, q)) {
    const std::uint64_t magnitude = Magnitude(n);
    if (magnitude >= 2) {
      if (const auto m = RoundTripFailure(magnitude, uE, working.inverse)) {
        const std::int64_t message = static_cast<std::int64_t>(*m);
        const std::int64_t cipher = ModPow(message, e, n);
        const std::int64_t back = ModPow(cipher, static_cast<std::int64_t>(working.inverse), n);
        document.push_back(
            Warning("p and q are not two distinct primes, and this key brings back only " +
                    Grouped(RoundTripCount(magnitude, uE, working.inverse)) + " of the " +
                    Grouped(magnitude) + " messages: m = " + Signed(message) + " encrypts to " +
                    Signed(cipher) + " and decrypts to " + Signed(back) + ", not " +
                    Signed(message) + "."));
      } else {
        document.push_back(Paragraph(
            "p and q are not two distinct primes, yet this key decrypts every number below " +
            Unsigned(magnitude) + ": n has no repeated prime, and e · d − 1 = " +
            Wide(static_cast<__int128>(static_cast<unsigned __int128>(uE) * working.inverse) - 1) +
            " is a multiple of one less than each of its primes."));
      }
    }
    return document;
  }

  // p and q are distinct primes from here on.
  const auto up = static_cast<std::uint64_t>(p), uq = static_cast<std::uint64_t>(q);
  const std::uint64_t lambda = Lcm(up - 1, uq - 1);
  const std::uint64_t dLambda = working.inverse % lambda;
  if (dLambda >= 2 && dLambda < working.inverse) {
    document.push_back(Paragraph(
        "Some textbooks take λ = lcm(p − 1, q − 1) = lcm(" + Unsigned(up - 1) + ", " +
        Unsigned(uq - 1) + ") = " + Unsigned(lambda) + " in place of φ = " + Signed(phi) +
        "; they get the smaller d = " + Unsigned(dLambda) + " (= " + dText + " mod " +
        Unsigned(lambda) + ") for e = " + Signed(e) + ". Both decrypt every message, since " +
        "e · d − 1 is a multiple of λ either way; this program lists the d of φ."));
  }

  const std::uint64_t gp = std::gcd(uE - 1, up - 1), gq = std::gcd(uE - 1, uq - 1);
  const std::uint64_t count = FixedPointCount(uE, up, uq);
  std::string fixed = "Messages this key leaves unchanged (" + Power("m", "e") +
                      " mod n = m): (1 + gcd(e − 1, p − 1)) · "
                      "(1 + gcd(e − 1, q − 1)) = (1 + gcd(" +
                      Unsigned(uE - 1) + ", " + Unsigned(up - 1) + ")) · (1 + gcd(" +
                      Unsigned(uE - 1) + ", " + Unsigned(uq - 1) + ")) = " + Unsigned(1 + gp) +
                      " · " + Unsigned(1 + gq) + " = " + Grouped(count);
  if (count <= kMostFixedPointsListed) {
    std::vector<std::string> points;
    for (const std::uint64_t m : FixedPoints(uE, up, uq)) points.push_back(Unsigned(m));
    fixed += ": " + Listing(points, "and") + ".";
  } else {
    fixed += ", too many to list; 0, 1 and n − 1 = " + Signed(n - 1) + " are always among them.";
  }
  document.push_back(Paragraph(fixed));
  if (count == static_cast<std::uint64_t>(n)) {
    document.push_back(Warning("Every message is unchanged: e − 1 = " + Unsigned(uE - 1) +
                               " is a multiple of both p − 1 and q − 1, so this key encrypts "
                               "nothing."));
  }
  document.push_back(Paragraph(
      "Why: " + Power("m", "e") +
      " ≡ m (mod n) holds exactly when it holds modulo p and modulo q. Modulo the prime p, "
      "either m ≡ 0 or " +
      Power("m", "e − 1") + " ≡ 1. The numbers 1 … p − 1 are the powers " + Power("g", "k") +
      " of one number g (a primitive root), and " + Power("(" + Power("g", "k") + ")", "e − 1") +
      " ≡ 1 exactly when p − 1 divides k · (e − 1), which holds for gcd(e − 1, p − 1) of the "
      "p − 1 values of k. So there are 1 + gcd(e − 1, p − 1) solutions modulo p, likewise "
      "modulo q, and each pair of them gives one m below n (Chinese remainder theorem)."));
  return document;
}

}  // namespace explain
