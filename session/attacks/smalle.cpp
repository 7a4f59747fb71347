// SPDX-License-Identifier: MIT
// Small e: e = 3 and m³ < n, so c = m³ and the integer cube root of c is m.
#include "arith/attacks/smalle.h"

#include "arith/seedstream.h"
#include "explain/attacks/smalle.h"
#include "explain/format.h"
#include "session/attacks/common.h"
#include "text/translate.h"

namespace session::attacks {

namespace {

using u64 = std::uint64_t;
using i18n::Format;
using i18n::translate;

// Reads the three inputs as numbers, lets the arithmetic layer do the attack, and only writes the
// results into run. The class list and the atomic flag stay unnamed because n, e and c are all
// this attack works from.
void Run(const AttackTexts& texts, const AttackClassList&, const std::atomic<bool>*,
         AttackRun& run) {
  // With n = 2491 = 47 · 53, m = 12 gives c = 1728 < n, whose cube root is 12. m = 14 gives 2744,
  // reduced to 253, which is no cube.
  const SmallExponentResult result =
      SmallExponentAttack(Number("n", texts.n), Number("e", texts.e), Number("c", texts.c));
  if (result.failure == SmallExponentFailure::None) {
    run.outcome.Set(names::kFoundMessage, Text(result.message));
  }
  // The arguments are evaluated before the call, so the text with m is built on failure too and
  // handed over beside the reason.
  Concluded(
      run, explain::Reason(result),
      Format(translate("session/attacks/smalle", "m = %1: the root of c."), Text(result.message)),
      explain::SmallExponent(result));
}

// MakeKeys(seed): MakeSmallExponentKey on the seed's stream, into n, e and c.
Outcome MakeKeys(const std::string& seed) {
  SeedStream stream(seed);
  const SmallExponentKey key = MakeSmallExponentKey(stream, kMadeDigits);
  Outcome outcome;
  outcome.Set(names::kN, Text(key.n));
  outcome.Set(names::kE, Text(key.e));
  outcome.Set(names::kC, Text(key.c));
  outcome.Set(names::kVerdict,
              translate("session/attacks/smalle",
                        "A key with e = 3 and a message with m³ < n: Run attack reads m."));
  // key is captured by copy because the explanation is called after this function has returned.
  outcome.explanation = [key] { return explain::MadeSmallExponentKey(key); };
  return outcome;
}

}  // namespace

const AttackDescriptor kSmallExponent{
    .kind = AttackKind::SmallExponent,
    .title = QT_TRANSLATE_NOOP("session/attacks", "Small e"),
    .summary = QT_TRANSLATE_NOOP("session/attacks",
                                 "e = 3 and m³ < n: the cipher was never reduced modulo n, so its "
                                 "ordinary cube root is m."),
    .inputs = {names::kN, names::kE, names::kC},
    .results = {names::kFoundMessage},
    .run = Run,
    .makeKeys = {{QT_TRANSLATE_NOOP("session/attacks", "&Make keys for this attack"),
                  QT_TRANSLATE_NOOP("session/attacks",
                                    "Draw two primes of four digits and make a key with e = 3 and "
                                    "a message m with m³ < n, into n, e and c."),
                  MakeKeys}},
};

}  // namespace session::attacks
