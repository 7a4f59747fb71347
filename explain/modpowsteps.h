// SPDX-License-Identifier: MIT
// ModPow's square-and-multiply, step by step, for whoever wants to watch it.
#ifndef EXPLAIN_MODPOWSTEPS_H
#define EXPLAIN_MODPOWSTEPS_H

#include <cstdint>
#include <string>

#include "arith/arith.h"

// ModPowSteps(base, exponent, modulus): how ModPow reaches its result, a
// heading and one line per bit of the exponent. Fails as ModPow does.
std::string ModPowSteps(std::int64_t base, std::int64_t exponent, std::int64_t modulus);

#endif
