// SPDX-License-Identifier: MIT
// Common modulus: one n, two coprime exponents, the same message; Bezout's
// coefficients combine the two ciphers into m.
#include "arith/attacks/commonmodulus.h"

#include "arith/seedstream.h"
#include "explain/attacks/commonmodulus.h"
#include "explain/format.h"
#include "session/attacks/common.h"
#include "text/translate.h"

namespace session::attacks {

namespace {

using u64 = std::uint64_t;
using i18n::Format;
using i18n::translate;

void Run(const AttackTexts& texts, const AttackClassList&, const std::atomic<bool>*,
         AttackRun& run) {
  const CommonModulusResult result =
      CommonModulusAttack(Number("n", texts.n), Number("e1", texts.e1), Number("e2", texts.e2),
                          Number("c1", texts.c1), Number("c2", texts.c2));
  if (result.failure == CommonModulusFailure::None) {
    run.outcome.Set(names::kFoundMessage, Text(result.message));
  }
  Concluded(run, explain::Reason(result),
            Format(translate("session/attacks/commonmodulus", "m = %1 from %2 · %3 mod n."),
                   Text(result.message), explain::Power("c₁", explain::Signed(result.a)),
                   explain::Power("c₂", explain::Signed(result.b))),
            explain::CommonModulus(result));
}

// MakeKeys(seed): MakeCommonModulusKeys on the seed's stream, into n, e₁, e₂, c₁ and c₂.
Outcome MakeKeys(const std::string& seed) {
  SeedStream stream(seed);
  const CommonModulusKeys made = MakeCommonModulusKeys(stream, kMadeDigits);
  Outcome outcome;
  outcome.Set(names::kN, Text(made.n));
  outcome.Set(names::kE1, Text(made.e1));
  outcome.Set(names::kE2, Text(made.e2));
  outcome.Set(names::kC1, Text(made.c1));
  outcome.Set(names::kC2, Text(made.c2));
  outcome.Set(names::kVerdict,
              translate("session/attacks/commonmodulus",
                        "One n, two exponents, one message encrypted with both: Run attack reads "
                        "it."));
  outcome.explanation = [made] { return explain::MadeCommonModulusKeys(made); };
  return outcome;
}

}  // namespace

const AttackDescriptor kCommonModulus{
    .kind = AttackKind::CommonModulus,
    .title = QT_TRANSLATE_NOOP("session/attacks", "Common modulus"),
    .summary = QT_TRANSLATE_NOOP("session/attacks",
                                 "One n, two exponents that share no factor, the same message: "
                                 "Bezout's coefficients combine the two ciphers into m."),
    .inputs = {names::kN, names::kE1, names::kE2, names::kC1, names::kC2},
    .results = {names::kFoundMessage},
    .run = Run,
    .makeKeys = {{QT_TRANSLATE_NOOP("session/attacks", "&Make keys for this attack"),
                  QT_TRANSLATE_NOOP("session/attacks",
                                    "Draw two primes of four digits, one n with two exponents "
                                    "that share no factor, and one message encrypted with both: "
                                    "into n, e₁, e₂, c₁, c₂."),
                  MakeKeys}},
};

}  // namespace session::attacks
