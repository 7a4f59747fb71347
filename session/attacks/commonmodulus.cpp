// SPDX-License-Identifier: MIT
// Common modulus: one n, two coprime exponents, the same message; Bezout's
// coefficients combine the two ciphers into m.
#include "arith/attacks/commonmodulus.h"

#include "explain/attacks/commonmodulus.h"
#include "explain/format.h"
#include "session/attacks/common.h"

namespace session::attacks {

namespace {

using u64 = std::uint64_t;

void Run(const AttackTexts& texts, const AttackClassList&, const std::atomic<bool>*,
         AttackRun& run) {
  const CommonModulusResult result =
      CommonModulusAttack(Number("n", texts.n), Number("e1", texts.e1), Number("e2", texts.e2),
                          Number("c1", texts.c1), Number("c2", texts.c2));
  if (result.failure == CommonModulusFailure::None) {
    run.outcome.Set(names::kFoundMessage, Text(result.message));
  }
  Concluded(run, explain::Reason(result),
            "m = " + Text(result.message) + " from " +
                explain::Power("c₁", explain::Signed(result.a)) + " · " +
                explain::Power("c₂", explain::Signed(result.b)) + " mod n.",
            explain::CommonModulus(result));
}

}  // namespace

const AttackDescriptor kCommonModulus{
    .kind = AttackKind::CommonModulus,
    .title = "Common modulus",
    .summary =
        "One n, two exponents that share no factor, the same message: Bezout's "
        "coefficients combine the two ciphers into m.",
    .inputs = {names::kN, names::kE1, names::kE2, names::kC1, names::kC2},
    .results = {names::kFoundMessage},
    .run = Run,
};

}  // namespace session::attacks
