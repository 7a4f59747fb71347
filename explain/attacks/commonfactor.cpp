// SPDX-License-Identifier: MIT
#include "explain/attacks/commonfactor.h"

#include <numeric>

#include "arith/primes.h"
#include "explain/format.h"
#include "text/numbertext.h"

namespace explain {

namespace {

using namespace attacks;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

std::string Names(const std::vector<std::string>& names, const KeyList& list) {
  std::vector<std::string> items;
  for (const std::size_t j : list.first) items.push_back(KeyName(names, j));
  if (list.count > list.first.size()) {
    items.push_back(Grouped(list.count - list.first.size()) + " more");
  }
  return Listing(items, "and");
}

}  // namespace

Document CommonFactor(const CommonFactorResult& r, const std::vector<std::string>& names) {
  Document document;
  document.push_back(Heading("Common factor: " + Grouped(r.keys) +
                             (r.keys == 1 ? " public key" : " public keys") + " tested together"));
  const u64 valid = r.keys - r.invalid.size();
  const u128 pairs = static_cast<u128>(valid) * (valid == 0 ? 0 : valid - 1) / 2;
  document.push_back(Paragraph(
      "Two keys whose moduli share a prime p are both broken by one gcd: gcd(n₁, n₂) = p, found "
      "by Euclid in a moment, and then q = n/p, φ and d follow. Comparing every pair of the " +
      Grouped(valid) + " moduli takes " + UnsignedDecimalText(pairs) +
      (pairs == 1 ? " gcd" : " gcds") +
      "; batch GCD does it in one sweep. A product tree multiplies the moduli in pairs up to "
      "P = n₁·n₂·…; a remainder tree takes P modulo the square of every node on the way down, "
      "ending with P mod " +
      Power("nᵢ", "2") + " for each modulus. Then (P mod " + Power("nᵢ", "2") +
      ")/nᵢ is the product of all the other moduli, modulo nᵢ, and gᵢ = gcd(nᵢ, (P mod " +
      Power("nᵢ", "2") + ")/nᵢ) is the gcd of nᵢ with all of them at once."));
  if (!r.invalid.empty()) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < r.invalid.size() && i < kKeysListed; ++i) {
      items.push_back(KeyName(names, r.invalid[i]));
    }
    if (r.invalid.size() > kKeysListed)
      items.push_back(Grouped(r.invalid.size() - kKeysListed) + " more");
    document.push_back(Warning("Left out, with a modulus below 2: " + Listing(items, "and") + "."));
  }
  if (valid == 0) return document;
  document.push_back(Heading("1. The trees"));
  document.push_back(
      Working({Grouped(valid) + " moduli, " + std::to_string(r.batch.levels) +
               (r.batch.levels == 1 ? " level" : " levels") + " of products above them; P has " +
               Grouped(r.batch.productBits) + " bits"}));

  document.push_back(Heading("2. The keys that share a prime"));
  if (r.broken.empty()) {
    document.push_back(Paragraph(
        "gᵢ = 1 for every key" + std::string(r.unsplit.empty() ? "" : " but those below") +
        ": no two moduli share a prime, and the common factor attack breaks nothing here."));
  } else {
    document.push_back(Paragraph(
        Grouped(r.broken.size()) + (r.broken.size() == 1 ? " key is" : " keys are") +
        " broken. For each, the gcd with a key that shares its prime, its primes, φ and, from its "
        "public exponent, d:"));
  }
  for (std::size_t i = 0; i < r.broken.size() && i < kCommonFactorShown; ++i) {
    const BrokenKey& key = r.broken[i];
    std::vector<std::string> lines;
    lines.push_back(KeyName(names, key.index) + ": n = " + U(key.n) + ", (P mod " +
                    Power("n", "2") + ")/n = " + U(r.batch.residues[key.index]) + ", g = gcd(" +
                    U(key.n) + ", " + U(r.batch.residues[key.index]) + ") = " + U(key.gcd));
    for (const SharedPrime& prime : key.primes) {
      if (prime.keys.count == 0) {
        lines.push_back("  " + U(prime.prime) + " occurs in no other modulus");
        continue;
      }
      if (prime.witnessModulus != 0) {
        lines.push_back("  gcd(" + U(key.n) + ", " + U(prime.witnessModulus) +
                        ") = " + U(std::gcd(key.n, prime.witnessModulus)) +
                        ", with the modulus of " + KeyName(names, prime.witness));
      }
      lines.push_back("  " + U(prime.prime) + " divides the modulus of " +
                      Names(names, prime.keys));
    }
    if (key.sameModulus.count > 0) {
      lines.push_back("  the same n: " + Names(names, key.sameModulus));
    }
    lines.push_back("  n = " + U(key.p) + " · " + U(key.q) +
                    (key.twoPrimes ? "" : " (not two primes: n has more prime factors)") +
                    ", φ(n) = " + U(key.phi) +
                    (key.e == 0   ? ""
                     : key.d == 0 ? ", e = " + U(key.e) + " shares a factor with φ: no d"
                                  : ", d = " + Power(U(key.e), "−1") + " mod " + U(key.phi) +
                                        " = " + U(key.d)));
    document.push_back(Working(lines));
  }
  if (r.broken.size() > kCommonFactorShown) {
    document.push_back(
        Paragraph("… and " + Grouped(r.broken.size() - kCommonFactorShown) + " more broken keys."));
  }
  for (const UnsplitKey& key : r.unsplit) {
    if (key.kind == UnsplitKey::Kind::SameModulus) {
      // One warning for a group of the same n, at its first key.
      if (!key.others.first.empty() && key.others.first.front() < key.index) continue;
      document.push_back(Warning(
          KeyName(names, key.index) + " and " + Names(names, key.others) +
          " have the same modulus n = " + U(key.n) +
          ": each of them knows p and q and can read the others' messages, but the gcd gives Eve "
          "no prime."));
    } else {
      document.push_back(Warning(
          KeyName(names, key.index) + ": n = " + U(key.n) + " divides the modulus of " +
          Names(names, key.others) + (IsPrime(key.n) ? ", and it is prime itself" : "") +
          ": no gcd splits it, and it is no product of two distinct primes that only its owner "
          "knows."));
    }
  }
  Closing(
      document, 3,
      "Whenever two keys share a prime, which happens when primes come from a poor random "
      "generator. In 2012 two research teams (Lenstra et al.; Heninger et al.) broke tens of "
      "thousands of RSA keys collected from the Internet this way: devices that made their keys "
      "with too little randomness right after starting up had produced keys that shared primes.",
      "Primes drawn afresh for every key from a good random generator: there are about " +
          Power("10", "305") +
          " primes of 1024 bits, so two keys of 2048 bits share one with negligible probability.");
  return document;
}

}  // namespace explain
