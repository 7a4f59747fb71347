// SPDX-License-Identifier: MIT
// Factor n: Eve factors n (trial division, then Pollard's rho), computes φ and d
// as the owner did, and reads the cipher values.
#include "arith/factor.h"

#include <limits>
#include <numeric>
#include <stdexcept>

#include "arith/arith.h"
#include "arith/primes.h"
#include "explain/attacks/factor.h"
#include "explain/format.h"
#include "session/attacks/common.h"
#include "session/blocktexts.h"
#include "text/cipher.h"
#include "text/numberstext.h"
#include "text/numbertext.h"
#include "text/translate.h"

namespace session::attacks {

namespace {

using u64 = std::uint64_t;
using i18n::Format;
using i18n::translate;

void Run(const AttackTexts& texts, const AttackClassList&, const std::atomic<bool>*,
         AttackRun& run) {
  const u64 n = Number("n", texts.n);
  const u64 e = Number("e", texts.e);
  std::optional<std::vector<std::int64_t>> ciphers;
  try {
    ciphers = ReadNumbers(texts.ciphers);
  } catch (const std::exception&) {
  }
  WindowNumbers(n, e);
  const auto sn = static_cast<std::int64_t>(n), se = static_cast<std::int64_t>(e);
  // The cipher read in its block form (one byte a number when it has none,
  // or when the form does not fit this n).
  std::optional<CheckedBlockForm> form;
  try {
    if (n >= 2) form = CheckedBlockForm::Check(BlockFormOf(texts.blocks), sn);
  } catch (const EBlockSetting&) {
  }
  if (form && form->OneBytePerBlock()) form.reset();
  explain::Document document = explain::Attack(
      sn, se,
      {"", translate("session/attacks/factor", "published for anyone who writes to them"),
       translate("session/attacks/factor", "the cipher numbers"), ciphers, form});

  std::string verdict;
  const std::vector<PrimePower> powers = Factorize(n);
  const u64 phi = Totient(powers);
  if (n < 2) {
    verdict = Format(
        translate("session/attacks/factor", "n = %1 is below 2: there is nothing to factor."),
        Text(n));
  } else if (powers.size() == 1 && powers[0].exponent == 1) {
    verdict = Format(translate("session/attacks/factor",
                               "n = %1 is prime: φ(n) = n − 1 without factoring anything."),
                     Text(n));
  } else {
    verdict = "n = " + Text(n) + " = " + explain::Factored(powers) + ", φ(n) = " + Text(phi);
  }
  if (powers.size() == 2 && powers[0].exponent == 1 && powers[1].exponent == 1) {
    run.outcome.Set(names::kFoundP, Text(powers[0].prime));
    run.outcome.Set(names::kFoundQ, Text(powers[1].prime));
    run.broken = KeyFor(n, e, powers[0].prime, powers[1].prime);
  }
  if (n >= 2 && e >= 2 && phi >= 2 && std::gcd(e, phi) == 1) {
    const u64 d = InverseMod(e % phi, phi);
    run.outcome.Set(names::kFoundD, Text(d));
    if (ciphers && !ciphers->empty()) {
      // As the pane's table reads them: the window's ModPow.
      // And as text, as Dictionary shows it: each value a byte, "?" for one
      // that is none; in blocks, the symbols of each block, up to a number
      // that is no block.
      std::string plain, text;
      for (const std::int64_t c : *ciphers) {
        const std::int64_t m = ModPow(c, static_cast<std::int64_t>(d), sn);
        plain += (plain.empty() ? "" : " ") + DecimalText(m);
        text += m >= 0 && m <= 255 ? static_cast<char>(m) : '?';
      }
      if (form) text = ReadCipherValues(*ciphers, *form, static_cast<std::int64_t>(d)).plain;
      run.outcome.Set(names::kFoundMessage, plain);
      run.outcome.Set(names::kFoundText, text);
      verdict = Format(translate("session/attacks/factor", "%1, d = %2: the cipher numbers read."),
                       verdict, Text(d));
    } else {
      verdict += ", d = " + Text(d) + ".";
    }
  } else if (n >= 2 && phi >= 2) {
    verdict = Format(
        e < 2 ? translate("session/attacks/factor", "%1: e = %2 has no private exponent to find.")
              : translate("session/attacks/factor",
                          "%1: e = %2 shares a factor with φ(n), so no d exists."),
        verdict, Text(e));
  } else {
    verdict += ".";
  }
  Explained(run, verdict, std::move(document));
}

}  // namespace

const AttackDescriptor kFactorN{
    .kind = AttackKind::FactorN,
    .title = QT_TRANSLATE_NOOP("session/attacks", "Factor n"),
    .summary = QT_TRANSLATE_NOOP("session/attacks",
                                 "Eve factors n (trial division, then Pollard's rho), computes φ "
                                 "and d as the owner did, and reads the cipher values."),
    .inputs = {names::kN, names::kE, names::kCiphers, names::kAlphabet, names::kBlockLength,
               names::kBase},
    .results = {names::kFoundP, names::kFoundQ, names::kFoundD, names::kFoundMessage,
                names::kFoundText},
    .messageCaption = QT_TRANSLATE_NOOP("session/attacks", "Plain values:"),
    .run = Run,
};

}  // namespace session::attacks
