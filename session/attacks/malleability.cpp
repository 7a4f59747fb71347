// SPDX-License-Identifier: MIT
// Malleability: c·tᵉ mod n decrypts to t·m, and Eve divides by t.
#include "arith/attacks/malleability.h"

#include "explain/attacks/malleability.h"
#include "explain/format.h"
#include "session/attacks/common.h"

namespace session::attacks {

namespace {

using u64 = std::uint64_t;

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
            "The owner decrypts c′ = " + Text(result.forged) + " to " + Text(result.ownerReads) +
                "; divided by t: m = " + Text(result.recovered) + ".",
            explain::Malleability(result));
}

}  // namespace

const AttackDescriptor kMalleability{
    .kind = AttackKind::Malleability,
    .title = "Malleability",
    .summary =
        "Eve multiplies c by tᵉ mod n; the owner's decryption gives t·m, and she divides "
        "by t.",
    .inputs = {names::kN, names::kE, names::kC, names::kD, names::kT},
    .results = {names::kFoundCipher, names::kOwnerReads, names::kFoundMessage},
    .messageCaption = "m = (owner reads)·t⁻¹:",
    .run = Run,
};

}  // namespace session::attacks
