// SPDX-License-Identifier: MIT
#include "explain/attacks/broadcast.h"

#include <algorithm>
#include <numeric>

#include "arith/primes.h"
#include "explain/attacks/common.h"
#include "explain/format.h"
#include "text/translate.h"

namespace explain {

namespace {

using namespace attacks;
using u64 = std::uint64_t;
using i18n::Format;
using i18n::translate;

// The subscript of receiver i (from 0): "₁", "₂", "₃".
std::string Subscript(int i) {
  // The table has an entry for each of the three receivers, so i must be 0, 1 or 2.
  static const char* const kSubscripts[] = {"₁", "₂", "₃"};
  return kSubscripts[i];
}

}  // namespace

// Each case reads just the fields that its failure needs: first for one receiver, first and second
// for a pair, factor for a shared divisor, root and combined for the last step. The switch has no
// default, so a compiler can warn when a new failure is added without a sentence; the return after
// it covers a value outside the list.
std::string Reason(const BroadcastResult& r) {
  using F = BroadcastFailure;
  // r.first and r.second index r.keys from 0, while the reader counts receivers from 1. Use these
  // two in texts and the fields for access.
  const int first = r.first + 1, second = r.second + 1;
  switch (r.failure) {
    case F::None:
      return {};
    case F::ModulusTooSmall:
      return Format(translate("explain/attacks/broadcast",
                              "receiver %1: n = %2 is below 2, no modulus for a message."),
                    first, U(r.keys[r.first].n));
    case F::CipherNotBelowModulus:
      return Format(translate("explain/attacks/broadcast",
                              "receiver %1: c = %2 is not below its n = %3, so no encryption "
                              "modulo n gives it."),
                    first, U(r.keys[r.first].c), U(r.keys[r.first].n));
    case F::SameModulus:
      return Format(translate("explain/attacks/broadcast",
                              "receivers %1 and %2 have the same modulus n = %3: their ciphers "
                              "give one congruence, not two, and the attack needs three different "
                              "moduli."),
                    first, second, U(r.keys[r.first].n));
    case F::SharedFactor: {
      const u64 a = r.keys[r.first].n, b = r.keys[r.second].n, f = r.factor;
      // When the gcd equals one of the moduli, that modulus divides the other and is not split
      // itself: 15 and 105 have the gcd 15, and 105 = 15 · 7. Otherwise the gcd is a proper
      // divisor of both and splits both: 15 and 21 have the gcd 3, so 15 = 3 · 5 and 21 = 3 · 7.
      // Equal moduli have their own case above.
      if (f == a || f == b) {
        const u64 small = std::min(a, b), large = std::max(a, b);
        return Format(translate("explain/attacks/broadcast",
                                "receivers %1 and %2: %3 divides %4 (%4 = %3 · %5), so the moduli "
                                "are not coprime and the Chinese remainder theorem cannot join "
                                "them; they are no moduli of distinct primes either."),
                      first, second, U(small), U(large), U(large / small));
      }
      return Format(translate("explain/attacks/broadcast",
                              "%1 = %2: receivers %3 and %4 share the factor %2, so the Chinese "
                              "remainder theorem cannot join their ciphers, but that factor breaks "
                              "both keys: %5 = %2 · %6 and %7 = %2 · %8."),
                    Gcd(U(a), U(b)), U(f), first, second, U(a), U(a / f), U(b), U(b / f));
    }
    case F::NotACube:
      // root is the cube root rounded down, so C lies strictly between two neighbouring cubes: C =
      // 30 has root 3, as 27 < 30 < 64.
      return Format(translate("explain/attacks/broadcast",
                              "C = %1 is no cube (its cube root lies between %2 and %3), so the "
                              "three ciphers are not one message encrypted with e = 3 for these "
                              "moduli."),
                    r.combined, U(r.root), U(r.root + 1));
  }
  return {};
}

// Builds the document in the order of the attack and returns at the step where the result failed,
// with Reason() as the closing warning. The table of the intercepted numbers comes before the
// first exit, so every outcome shows it. The order also guards the data: cofactors, inverses and
// terms are read once the failures of the moduli are ruled out, and message once C is known to be
// a cube.
Document Broadcast(const BroadcastResult& r) {
  using F = BroadcastFailure;
  Document document;
  document.push_back(Heading(
      translate("explain/attacks/broadcast", "Broadcast: one message, e = 3, three receivers")));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/broadcast",
                "Alice sends the same message m to three receivers, each with the public exponent "
                "3 and a modulus of their own; Eve intercepts the three ciphers c = %1 mod n. She "
                "needs no private key: the Chinese remainder theorem joins the three congruences "
                "into one number C below n₁·n₂·n₃ that leaves the remainders c₁, c₂ and c₃. Since "
                "m is below every modulus, %1 is below n₁·n₂·n₃ too, so C is %1 exactly, and its "
                "ordinary cube root is m."),
      Pow("m", 3))));
  Block table{.kind = Block::Kind::Table};
  const std::string receiver = translate("explain/attacks/broadcast", "receiver");
  table.header = {receiver, "n", "c = " + Pow("m", 3) + " mod n"};
  for (int i = 0; i < 3; ++i) {
    table.rows.push_back({{std::to_string(i + 1)}, {U(r.keys[i].n)}, {U(r.keys[i].c)}});
  }
  document.push_back(std::move(table));
  if (r.failure == F::ModulusTooSmall || r.failure == F::CipherNotBelowModulus) {
    return NotApplicable(std::move(document), Reason(r));
  }
  document.push_back(
      Heading(translate("explain/attacks/broadcast", "1. The moduli share no prime")));
  std::vector<std::string> gcds;
  // Goes through the pairs (1, 2), (1, 3), (2, 3) and stops after the pair that failed, so that
  // its gcd is the last line before the warning. With first = 0 and second = 2 the list has (1, 2)
  // and (1, 3). When no pair failed, first must match no index here, or the list would end early.
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      const u64 g = std::gcd(r.keys[i].n, r.keys[j].n);
      gcds.push_back(Gcd("n" + Subscript(i), "n" + Subscript(j)) + " = " +
                     Gcd(U(r.keys[i].n), U(r.keys[j].n)) + " = " + U(g));
      if (i == r.first && j == r.second) break;
    }
    // The break above leaves the inner loop alone; this one ends the outer loop, so no pair after
    // the failed one is listed.
    if (i == r.first) break;
  }
  document.push_back(Working(gcds));
  if (r.failure == F::SameModulus || r.failure == F::SharedFactor) {
    document.push_back(Warning(Reason(r)));
    // The further paragraph speaks of both primes of each modulus, so it is left out when the
    // factor equals one of the moduli: the cofactor would be 1 and that modulus would stay
    // unsplit.
    if (r.failure == F::SharedFactor && r.factor != r.keys[r.first].n &&
        r.factor != r.keys[r.second].n) {
      document.push_back(Paragraph(translate(
          "explain/attacks/broadcast",
          "With both primes of each modulus Eve computes φ and d as the owners did (see Common "
          "factor): a shared prime is worse than the broadcast itself.")));
    }
    return document;
  }

  document.push_back(
      Heading(translate("explain/attacks/broadcast", "2. The Chinese remainder theorem")));
  document.push_back(Paragraph(
      translate("explain/attacks/broadcast",
                "With N = n₁·n₂·n₃, Nᵢ = N / nᵢ and yᵢ the inverse of Nᵢ modulo nᵢ, the number "
                "C = c₁·N₁·y₁ + c₂·N₂·y₂ + c₃·N₃·y₃ mod N leaves the remainder cᵢ modulo each nᵢ: "
                "the term cᵢ·Nᵢ·yᵢ leaves cᵢ modulo nᵢ (Nᵢ·yᵢ leaves 1) and 0 modulo the other two "
                "moduli (Nᵢ is a multiple of them). C is the only such number below N.")));
  std::vector<std::string> lines;
  // product, cofactors, terms, sum and combined are joined as text without U(), since products of
  // two or three 64-bit moduli can exceed 64 bits.
  lines.push_back("N = " + U(r.keys[0].n) + " · " + U(r.keys[1].n) + " · " + U(r.keys[2].n) +
                  " = " + r.product);
  for (int i = 0; i < 3; ++i) {
    // j and k are the other two receivers, in cyclic order. For i = 1 they are 2 and 0, and min
    // and max below put them back in order, so the line reads n₁ · n₃.
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const std::string I = Subscript(i);
    // The inverse is written for the remainder of Nᵢ modulo nᵢ, not for Nᵢ: both have the same
    // inverse modulo nᵢ, and the smaller number is easier to check by hand.
    lines.push_back("N" + I + " = " + U(r.keys[std::min(j, k)].n) + " · " +
                    U(r.keys[std::max(j, k)].n) + " = " + r.cofactors[i] + ",  N" + I + " mod " +
                    U(r.keys[i].n) + " = " + U(r.residues[i]) + ",  y" + I + " = " +
                    Power(U(r.residues[i]), "−1") + " mod " + U(r.keys[i].n) + " = " +
                    U(r.inverses[i]));
    lines.push_back("c" + I + "·N" + I + "·y" + I + " = " + U(r.keys[i].c) + " · " +
                    r.cofactors[i] + " · " + U(r.inverses[i]) + " = " + r.terms[i]);
  }
  // With the moduli 3, 5, 7 and m = 2 the ciphers are 2, 3, 1. The cofactors 35, 21, 15 leave 2,
  // 1, 1, with the inverses 2, 1, 1, so the terms are 140, 63 and 15. Their sum 218 mod 105 is 8,
  // which is 2 cubed.
  lines.push_back("C = " + r.sum + " mod " + r.product + " = " + r.combined);
  document.push_back(Working(lines));

  document.push_back(Heading(translate("explain/attacks/broadcast", "3. The cube root")));
  if (r.failure == F::NotACube) {
    document.push_back(Working({U(r.root) + " < ∛C < " + U(r.root + 1)}));
    document.push_back(Warning(Reason(r)));
    return document;
  }
  std::vector<std::string> root = {Pow(U(r.message), 3) + " = " + r.combined + " = C"};
  // PowMod() works out each remainder afresh from the message instead of repeating the stored
  // cipher, so the reader can compare the lines with the table at the top. For m = 2 and the
  // moduli 3, 5, 7 they give 2, 3 and 1.
  for (int i = 0; i < 3; ++i) {
    root.push_back(Pow(U(r.message), 3) + " mod " + U(r.keys[i].n) + " = " +
                   U(PowMod(r.message, 3, r.keys[i].n)) + " = c" + Subscript(i));
  }
  document.push_back(Working(root));
  document.push_back(Paragraph(
      Format(translate("explain/attacks/broadcast", "C is a perfect cube: the message is m = %1."),
             U(r.message))));
  // The step is 4 because the headings above are numbered 1 to 3 in their texts; a section added
  // before this one has to raise it.
  Closing(
      document, 4,
      Format(translate("explain/attacks/broadcast",
                       "The same message, unpadded, encrypted with e = 3 for three receivers whose "
                       "moduli share no prime. Then %1 < n₁·n₂·n₃ always holds, so the cube root "
                       "is exact. With an exponent e, Eve needs e receivers of the same message."),
             Pow("m", 3)),
      translate(
          "explain/attacks/broadcast",
          "Random padding (OAEP) turns the message into a different number for each receiver, so "
          "the "
          "three congruences no longer describe one cube. With the usual e = 65537 Eve would need "
          "65,537 receivers of one unpadded message."));
  return document;
}

// Lays out finished keys and tests nothing itself: that the primes are distinct, that m is below
// each modulus and that 3 has an inverse must hold in what the caller passes. A prime such as 7
// would not do, since 7 − 1 = 6 shares the factor 3 with e and leaves no d.
Document MadeBroadcastKeys(const BroadcastKeys& made) {
  Document document;
  document.push_back(
      Heading(translate("explain/attacks/broadcast",
                        "Three keys with e = 3 and one message for the broadcast attack")));
  Block table{.kind = Block::Kind::Table};
  table.header = {translate("explain/attacks/broadcast", "receiver"),
                  "p",
                  "q",
                  "n = p · q",
                  "d = " + Power("3", "−1") + " mod φ",
                  "c = " + Power("m", "3") + " mod n"};
  for (std::size_t i = 0; i < 3; ++i) {
    table.rows.push_back({{std::to_string(i + 1)},
                          {U(made.p[i])},
                          {U(made.q[i])},
                          {U(made.keys[i].n)},
                          {U(made.d[i])},
                          {U(made.keys[i].c)}});
  }
  document.push_back(std::move(table));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/broadcast",
                "The six primes are distinct, so no two moduli share a prime: they are pairwise "
                "coprime, as the Chinese remainder theorem needs. No p − 1 or q − 1 is a multiple "
                "of 3, so e = 3 is a key of each. The one message m = %1 is below every modulus, "
                "sent to all three. Run attack reads it from the three moduli and ciphers alone."),
      U(made.m))));
  return document;
}

}  // namespace explain
