// SPDX-License-Identifier: MIT
// The small exponent attack explained (arith/attacks/smalle.h): the e-th root of c,
// its check, the largest m the attack reads for this n and e, and why it does
// not apply when it does not.
#ifndef EXPLAIN_ATTACKS_SMALLE_H
#define EXPLAIN_ATTACKS_SMALLE_H

#include <cstdint>
#include <string>

#include "arith/attacks/smalle.h"
#include "explain/document.h"

namespace explain {

// SmallExponent(result): the e-th root of c, its check, and the largest m
// that the attack reads for this n and e.
Document SmallExponent(const SmallExponentResult& result);

// Reason(result): why the attack did not apply, one sentence with its
// numbers (powers in the markup of explain/document.h); empty when it did.
std::string Reason(const SmallExponentResult& result);

// MadeSmallExponentKey(key): how the key and the message for the attack
// were made: n, φ, e = 3 with d, and why c is m³ itself.
Document MadeSmallExponentKey(const SmallExponentKey& key);

}  // namespace explain

#endif
