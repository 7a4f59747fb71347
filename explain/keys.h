// SPDX-License-Identifier: MIT
// What Generate computed and what a selected key row means, as blocks of the
// explanation pane: n and φ, which exponents are keys and how many, how d
// follows from e, and what the key does to particular messages.
#ifndef EXPLAIN_KEYS_H
#define EXPLAIN_KEYS_H

#include <cstdint>

#include "explain/document.h"

namespace explain {

// Keys(p, q): n = p · q, φ = (p − 1)(q − 1) and its primes, which e are
// left out and why, and the number of keys counted in words; for φ < 3
// (p or q of 1, a negative φ, φ of 1 or 2) why there are none.
Document Keys(std::int32_t p, std::int32_t q);

// KeyRow(p, q, e, d): for the row (e, d) of the lists Generate made from p
// and q: d by extended Euclid with its check, the public and private key,
// the λ convention where it gives a smaller d, the messages e leaves
// unchanged (for distinct primes p, q), a warning for e = d, and whether the
// key brings every message back when p and q are not distinct primes. A d
// that is not the inverse of e gets a warning; no keys (φ < 3) says so.
Document KeyRow(std::int32_t p, std::int32_t q, std::int64_t e, std::int64_t d);

}  // namespace explain

#endif
