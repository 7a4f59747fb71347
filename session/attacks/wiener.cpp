// SPDX-License-Identifier: MIT
// Small d (Wiener): a convergent of the continued fraction of e/n is k/d; and a
// maker of keys with such a d to try it on.
#include "arith/attacks/wiener.h"

#include "arith/primes.h"
#include "arith/seedstream.h"
#include "explain/attacks/wiener.h"
#include "explain/format.h"
#include "session/attacks/common.h"
#include "text/ansi.h"
#include "text/translate.h"

namespace session::attacks {

namespace {

using u64 = std::uint64_t;
using i18n::Format;
using i18n::translate;

void Run(const AttackTexts& texts, const AttackClassList&, const std::atomic<bool>*,
         AttackRun& run) {
  const u64 n = Number("n", texts.n);
  const WienerResult result = WienerAttack(n, Number("e", texts.e));
  if (result.failure == WienerFailure::None) {
    run.outcome.Set(names::kFoundP, Text(result.p));
    run.outcome.Set(names::kFoundQ, Text(result.q));
    run.outcome.Set(names::kFoundD, Text(result.d));
    run.broken = KeyFor(n, result.e, result.p, result.q);
  }
  const std::string reason = explain::Reason(result);
  Explained(run,
            result.failure == WienerFailure::None
                ? Format(translate("session/attacks/wiener",
                                   "d = %1 from the convergent k/d = %2/%3 of e/n: n = %4 · %5."),
                         Text(result.d), Text(result.steps.back().k), Text(result.steps.back().d),
                         Text(result.q), Text(result.p))
                : reason,
            explain::Wiener(result));
}

// MakeKeys(seed): two primes of four digits drawn from the seed text
// (DrawPrimes, drawn again until the larger is below twice the smaller), d
// the largest below n^(1/4)/3 that shares no factor with φ, e its inverse;
// n and e written into the page's inputs, the made key explained.
Outcome MakeKeys(const std::string& seed) {
  Outcome outcome;
  SeedStream stream(seed);
  WienerKey key;
  // Wiener's bound holds for q < p < 2q: drawn again until the pair is balanced.
  do {
    const PrimePair primes = DrawPrimes(stream, kMadeDigits);
    key = MakeWienerKey(primes.p, primes.q);
  } while (key.failure == WienerKeyFailure::None && !key.balanced);
  const std::string reason = explain::Reason(key);
  if (!reason.empty()) {
    outcome.failure = Windows1252Bytes(explain::Superscripted(reason));
    return outcome;
  }
  outcome.Set(names::kN, Text(key.n));
  outcome.Set(names::kE, Text(key.e));
  outcome.Set(names::kVerdict,
              translate("session/attacks/wiener",
                        "A key with d below n^(1/4)/3: Run attack finds d from n and e."));
  outcome.explanation = [key] { return explain::MadeWienerKey(key); };
  return outcome;
}

}  // namespace

const AttackDescriptor kSmallD{
    .kind = AttackKind::SmallD,
    .title = QT_TRANSLATE_NOOP("session/attacks", "Small d (Wiener)"),
    .summary = QT_TRANSLATE_NOOP("session/attacks",
                                 "d < n^(1/4)/3 and q < p < 2q: k/d is a convergent of the "
                                 "continued fraction of e/n. Make a key with a small d to try it "
                                 "on."),
    .inputs = {names::kN, names::kE},
    .results = {names::kFoundP, names::kFoundQ, names::kFoundD},
    .run = Run,
    .makeKeys = {{QT_TRANSLATE_NOOP("session/attacks", "&Make a key with small d"),
                  QT_TRANSLATE_NOOP("session/attacks",
                                    "Draw two primes of four digits and make a key whose d is "
                                    "below n^(1/4)/3, into n and e: the key to try Wiener's "
                                    "attack on."),
                  MakeKeys}},
};

}  // namespace session::attacks
