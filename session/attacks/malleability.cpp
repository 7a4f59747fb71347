// SPDX-License-Identifier: MIT
// Malleability: c·tᵉ mod n decrypts to t·m, and Eve divides by t.
#include "arith/attacks/malleability.h"

#include "explain/attacks/malleability.h"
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
  const MalleabilityResult result =
      MalleabilityAttack(Number("n", texts.n), Number("e", texts.e), Number("d", texts.d),
                         Number("c", texts.c), Number("t", texts.t));
  using F = MalleabilityFailure;
  if (result.failure == F::None || result.failure == F::KeyDoesNotDecrypt) {
    run.outcome.Set(names::kFoundCipher, Text(result.forged));
  }
  if (result.failure == F::None) {
    run.outcome.Set(names::kOwnerReads, Text(result.ownerReads));
    run.outcome.Set(names::kFoundMessage, Text(result.recovered));
  }
  Concluded(run, explain::Reason(result),
            Format(translate("session/attacks/malleability",
                             "The owner decrypts c′ = %1 to %2; divided by t: m = %3."),
                   Text(result.forged), Text(result.ownerReads), Text(result.recovered)),
            explain::Malleability(result));
}

}  // namespace

const AttackDescriptor kMalleability{
    .kind = AttackKind::Malleability,
    .title = QT_TRANSLATE_NOOP("session/attacks", "Malleability"),
    .summary = QT_TRANSLATE_NOOP("session/attacks",
                                 "Eve multiplies c by tᵉ mod n; the owner's decryption gives t·m, "
                                 "and she divides by t."),
    .inputs = {names::kN, names::kE, names::kC, names::kD, names::kT},
    .results = {names::kFoundCipher, names::kOwnerReads, names::kFoundMessage},
    .messageCaption = QT_TRANSLATE_NOOP("session/attacks", "m = (owner reads)·t⁻¹:"),
    .run = Run,
};

}  // namespace session::attacks
