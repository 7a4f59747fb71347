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

namespace session::attacks {

namespace {

using u64 = std::uint64_t;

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
      sn, se, {"", "published for anyone who writes to them", "the cipher numbers", ciphers, form});

  std::string verdict;
  const std::vector<PrimePower> powers = Factorize(n);
  const u64 phi = Totient(powers);
  if (n < 2) {
    verdict = "n = " + Text(n) + " is below 2: there is nothing to factor.";
  } else if (powers.size() == 1 && powers[0].exponent == 1) {
    verdict = "n = " + Text(n) + " is prime: φ(n) = n − 1 without factoring anything.";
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
    verdict += ", d = " + Text(d);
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
      verdict += ": the cipher numbers read";
    }
  } else if (n >= 2 && phi >= 2) {
    verdict += e < 2 ? ": e = " + Text(e) + " has no private exponent to find"
                     : ": e = " + Text(e) + " shares a factor with φ(n), so no d exists";
  }
  Explained(run, verdict + ".", std::move(document));
}

}  // namespace

const AttackDescriptor kFactorN{
    .kind = AttackKind::FactorN,
    .title = "Factor n",
    .summary =
        "Eve factors n (trial division, then Pollard's rho), computes φ and d as the "
        "owner did, and reads the cipher values.",
    .inputs = {names::kN, names::kE, names::kCiphers, names::kAlphabet, names::kBlockLength,
               names::kBase},
    .results = {names::kFoundP, names::kFoundQ, names::kFoundD, names::kFoundMessage,
                names::kFoundText},
    .messageCaption = "Plain values:",
    .run = Run,
};

}  // namespace session::attacks
