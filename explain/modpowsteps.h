// SPDX-License-Identifier: MIT
// The square-and-multiply steps of one modular power, as the tooltip of the
// number a command wrote.
#ifndef EXPLAIN_MODPOWSTEPS_H
#define EXPLAIN_MODPOWSTEPS_H

#include <string>

#include "arith/arith.h"

namespace explain {

// ModPowSteps(trace): how the power reached its value, from the steps that
// computed it (TracedModPow): a heading "6882³ mod 253 = 79, …" and one line
// per bit of the exponent, lowest first, with the numbers of its square and
// of its partial product ("b = 6882² mod 253 = 71, bit 1: result = 71 · 6882
// mod 253 = 79"); exponent 0 says the result is 1 at once. Plain text with
// superscript characters, as Superscripted writes it.
std::string ModPowSteps(const PowerTrace& trace);

}  // namespace explain

#endif
