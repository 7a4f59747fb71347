// SPDX-License-Identifier: MIT
// Håstad's broadcast attack explained (arith/attacks/broadcast.h): the pairwise
// gcds of the moduli, the Chinese remainder theorem term by term, the cube root.
#ifndef EXPLAIN_ATTACKS_BROADCAST_H
#define EXPLAIN_ATTACKS_BROADCAST_H

#include <cstdint>
#include <string>

#include "arith/attacks/broadcast.h"
#include "explain/document.h"

namespace explain {

// Broadcast(result): the pairwise gcds of the moduli, the Chinese remainder
// theorem term by term, and the cube root.
Document Broadcast(const BroadcastResult& result);

// Reason(result): why the attack did not apply, one sentence; empty when it did.
std::string Reason(const BroadcastResult& result);

// MadeBroadcastKeys(keys): how the three keys and the message were made:
// six distinct primes, e = 3 a key of each, m below every modulus.
Document MadeBroadcastKeys(const BroadcastKeys& keys);

}  // namespace explain

#endif
