// SPDX-License-Identifier: MIT
// Malleability explained (arith/attacks/malleability.h): t^e, the changed cipher,
// the owner's decryption, and Eve's division by t.
#ifndef EXPLAIN_ATTACKS_MALLEABILITY_H
#define EXPLAIN_ATTACKS_MALLEABILITY_H

#include <cstdint>
#include <string>

#include "arith/attacks/malleability.h"
#include "explain/document.h"

namespace explain {

// Malleability(result): t^e, the changed cipher, the owner's decryption, and
// Eve's division by t.
Document Malleability(const MalleabilityResult& result);

// Reason(result): why the attack did not apply, one sentence; empty when it did.
std::string Reason(const MalleabilityResult& result);

}  // namespace explain

#endif
