// SPDX-License-Identifier: MIT
#include "explain/attacks/commonfactor.h"

#include <numeric>

#include "arith/primes.h"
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

// More(count): "12 more", the rest of a list cut short.
std::string More(u64 count) {
  return Format(translate("explain/attacks/commonfactor", "%1 more"), Grouped(count));
}

std::string And() { return translate("explain/attacks/commonfactor", "and"); }

// list.first holds the beginning of a list and list.count its full length, so a long list ends
// with the number left over: 3 indexes of 15 give three names and "12 more".
std::string Names(const std::vector<std::string>& names, const KeyList& list) {
  std::vector<std::string> items;
  for (const std::size_t j : list.first) items.push_back(KeyName(names, j));
  // The test also keeps the unsigned subtraction below from wrapping.
  if (list.count > list.first.size()) {
    items.push_back(More(list.count - list.first.size()));
  }
  return Listing(items, And());
}

}  // namespace

// Goes from the whole to the single key: the method and its cost, the keys left out, the size of
// the trees, then the broken keys one by one and the keys that a gcd cannot split. Indexes in the
// result are positions in the caller's full list, left-out keys included, so they can be passed to
// KeyName() unchanged. The closing sections come whether or not a key was broken, but not when no
// modulus was valid.
Document CommonFactor(const CommonFactorResult& r, const std::vector<std::string>& names) {
  Document document;
  document.push_back(
      Heading(translate("explain/attacks/commonfactor",
                        "Common factor: %Ln public key(s) tested together", nullptr, r.keys)));
  const u64 valid = r.keys - r.invalid.size();
  // The count is widened before it is multiplied, as the product of two 64-bit numbers may need
  // 128 bits. One of two neighbouring numbers is even, so the division is exact: 5 moduli give 5 ·
  // 4 / 2 = 10 pairs, and 0 or 1 modulus gives none.
  const u128 pairs = static_cast<u128>(valid) * (valid == 0 ? 0 : valid - 1) / 2;
  // The form for one comparison or several; the count itself is %2 (it may exceed 64 bits).
  const u64 form = pairs == 1 ? 1 : 2;
  document.push_back(Paragraph(Format(
      translate("explain/attacks/commonfactor",
                "Two keys whose moduli share a prime p are both broken by one gcd: gcd(n₁, n₂) = "
                "p, found by Euclid in a moment, and then q = n/p, φ and d follow. Comparing every "
                "pair of the %1 moduli takes %2 gcd(s); batch GCD does it in one sweep. A product "
                "tree multiplies the moduli in pairs up to P = n₁·n₂·…; a remainder tree takes P "
                "modulo the square of every node on the way down, ending with P mod %3 for each "
                "modulus. Then (P mod %3)/nᵢ is the product of all the other moduli, modulo nᵢ, "
                "and gᵢ = gcd(nᵢ, (P mod %3)/nᵢ) is the gcd of nᵢ with all of them at once.",
                nullptr, form),
      Grouped(valid), UnsignedDecimalText(pairs), Power("nᵢ", "2"))));
  // At most kKeysListed keys are named and the others counted, so a long list of unusable keys
  // stays one short sentence.
  if (!r.invalid.empty()) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < r.invalid.size() && i < kKeysListed; ++i) {
      items.push_back(KeyName(names, r.invalid[i]));
    }
    if (r.invalid.size() > kKeysListed) items.push_back(More(r.invalid.size() - kKeysListed));
    document.push_back(Warning(
        Format(translate("explain/attacks/commonfactor", "Left out, with a modulus below 2: %1."),
               Listing(items, And()))));
  }
  // Without a valid modulus there is no tree to describe, so the document ends after the
  // introduction and the warning above.
  if (valid == 0) return document;
  document.push_back(Heading(translate("explain/attacks/commonfactor", "1. The trees")));
  const u64 levels = r.batch.levels;
  document.push_back(Working({Format(
      translate("explain/attacks/commonfactor",
                "%1 moduli, %n level(s) of products above them; P has %2 bits", nullptr, levels),
      Grouped(valid), Grouped(r.batch.productBits))}));

  document.push_back(
      Heading(translate("explain/attacks/commonfactor", "2. The keys that share a prime")));
  if (r.broken.empty()) {
    // A key that is not broken can still have a gcd above 1, when it shares its whole modulus. The
    // second text makes that exception, so that it agrees with the warnings further down.
    document.push_back(Paragraph(
        r.unsplit.empty()
            ? translate("explain/attacks/commonfactor",
                        "gᵢ = 1 for every key: no two moduli share a prime, and the common factor "
                        "attack breaks nothing here.")
            : translate("explain/attacks/commonfactor",
                        "gᵢ = 1 for every key but those below: no two moduli share a prime, and "
                        "the common factor attack breaks nothing here.")));
  } else {
    document.push_back(Paragraph(translate(
        "explain/attacks/commonfactor",
        "%Ln key(s) broken. For each, the gcd with a key that shares its prime, its primes, φ "
        "and, from its public exponent, d:",
        nullptr, r.broken.size())));
  }
  // Working out a key takes several lines, so this loop stops at kCommonFactorShown; the rest is
  // given as a number after it.
  for (std::size_t i = 0; i < r.broken.size() && i < kCommonFactorShown; ++i) {
    const BrokenKey& key = r.broken[i];
    std::vector<std::string> lines;
    // For the moduli 15, 21 and 143, P is 45045. For n = 15, P mod 225 is 45, 45 / 15 = 3, and
    // gcd(15, 3) = 3 splits n into 3 · 5. residues is read by the key's index in the full list, so
    // it needs an entry at that position.
    lines.push_back(KeyName(names, key.index) + ": n = " + U(key.n) + ", (P mod " +
                    Power("n", "2") + ")/n = " + U(r.batch.residues[key.index]) +
                    ", g = " + Gcd(U(key.n), U(r.batch.residues[key.index])) + " = " + U(key.gcd));
    // The gcd above can be n itself when both primes are shared: with 15, 21 and 35 the other
    // moduli leave 0 modulo 15, and gcd(15, 0) = 15. The lines for the single primes then show the
    // split, through a gcd with one other modulus, such as gcd(15, 21) = 3.
    for (const SharedPrime& prime : key.primes) {
      if (prime.keys.count == 0) {
        lines.push_back("  " + Format(translate("explain/attacks/commonfactor",
                                                "%1 occurs in no other modulus"),
                                      U(prime.prime)));
        continue;
      }
      // A witness modulus of 0 stands for none, which cannot be mistaken for a key, as moduli
      // below 2 are left out. Without one, the line with the keys that the prime divides is still
      // written.
      if (prime.witnessModulus != 0) {
        lines.push_back(
            "  " +
            Format(translate("explain/attacks/commonfactor", "%1 = %2, with the modulus of %3"),
                   Gcd(U(key.n), U(prime.witnessModulus)), U(std::gcd(key.n, prime.witnessModulus)),
                   KeyName(names, prime.witness)));
      }
      lines.push_back(
          "  " + Format(translate("explain/attacks/commonfactor", "%1 divides the modulus of %2"),
                        U(prime.prime), Names(names, prime.keys)));
    }
    if (key.sameModulus.count > 0) {
      lines.push_back("  " + Format(translate("explain/attacks/commonfactor", "the same n: %1"),
                                    Names(names, key.sameModulus)));
    }
    // With e = 0 nothing is said of d. An inverse modulo φ is not 0 for φ above 1, so d = 0 can
    // mark that there is none: for n = 15, φ is 8, and e = 3 gives d = 3, while e = 6 shares the
    // factor 2 with φ and gives no d.
    lines.push_back("  n = " + U(key.p) + " · " + U(key.q) +
                    (key.twoPrimes ? ""
                                   : translate("explain/attacks/commonfactor",
                                               " (not two primes: n has more prime factors)")) +
                    ", φ(n) = " + U(key.phi) +
                    (key.e == 0   ? ""
                     : key.d == 0 ? Format(translate("explain/attacks/commonfactor",
                                                     ", e = %1 shares a factor with φ: no d"),
                                           U(key.e))
                                  : ", d = " + Power(U(key.e), "−1") + " mod " + U(key.phi) +
                                        " = " + U(key.d)));
    document.push_back(Working(lines));
  }
  // With 25 broken keys and 20 shown, this line counts the other 5.
  if (r.broken.size() > kCommonFactorShown) {
    document.push_back(
        Paragraph(Format(translate("explain/attacks/commonfactor", "… and %1 more broken keys."),
                         Grouped(r.broken.size() - kCommonFactorShown))));
  }
  for (const UnsplitKey& key : r.unsplit) {
    // For a group at the indexes 2, 5 and 9, key 2 has 5 as the first of its others and gives the
    // warning; keys 5 and 9 have 2 there and are passed over. This needs the indexes in
    // others.first in rising order.
    if (key.kind == UnsplitKey::Kind::SameModulus) {
      // One warning for a group of the same n, at its first key.
      if (!key.others.first.empty() && key.others.first.front() < key.index) continue;
      document.push_back(Warning(
          Format(translate("explain/attacks/commonfactor",
                           "%1 and %2 have the same modulus n = %3: each of them knows p and q and "
                           "can read the others' messages, but the gcd gives Eve no prime."),
                 KeyName(names, key.index), Names(names, key.others), U(key.n))));
    } else {
      // Here n divides a larger modulus, so their gcd is n again and shows no factor of it:
      // gcd(15, 105) = 15. The primality test picks the wording, since a prime n, such as 7 beside
      // 35, has nothing to split.
      document.push_back(Warning(Format(
          IsPrime(key.n)
              ? translate("explain/attacks/commonfactor",
                          "%1: n = %2 divides the modulus of %3, and it is prime itself: no gcd "
                          "splits it, and it is no product of two distinct primes that only its "
                          "owner knows.")
              : translate("explain/attacks/commonfactor",
                          "%1: n = %2 divides the modulus of %3: no gcd splits it, and it is no "
                          "product of two distinct primes that only its owner knows."),
          KeyName(names, key.index), U(key.n), Names(names, key.others))));
    }
  }
  // Step 3 follows the two numbered headings above; the warnings for unsplit keys belong to
  // section 2 and take no number.
  Closing(
      document, 3,
      translate(
          "explain/attacks/commonfactor",
          "Whenever two keys share a prime, which happens when primes come from a poor random "
          "generator. In 2012 two research teams (Lenstra et al.; Heninger et al.) broke tens of "
          "thousands of RSA keys collected from the Internet this way: devices that made their "
          "keys "
          "with too little randomness right after starting up had produced keys that shared "
          "primes."),
      Format(translate("explain/attacks/commonfactor",
                       "Primes drawn afresh for every key from a good random generator: there are "
                       "about %1 primes of 1024 bits, so two keys of 2048 bits share one with "
                       "negligible probability."),
             Power("10", "305")));
  return document;
}

}  // namespace explain
