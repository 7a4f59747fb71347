// SPDX-License-Identifier: MIT
// What Generate computed and what a selected key row means, as blocks of the
// explanation pane: n and φ, which exponents are keys and how many, how d
// follows from e, and what the key does to particular messages.
#ifndef EXPLAIN_KEYS_H
#define EXPLAIN_KEYS_H

#include <cstdint>

#include "explain/document.h"
#include "explain/numbers.h"

namespace explain {

// Keys(p, q, plainNumbers): first, when Plain Numbers (as the fields read
// them, none for a field that is no number) are at or above n, one sentence
// on what comes back of them (PlainNumbersAbove); then n = p · q,
// φ = (p − 1)(q − 1) and its primes, for p and q that are not two distinct
// primes the true φ(n) and which messages the keys bring back, which e are
// left out and why, and the number of keys counted in words; for φ < 3 (p or
// q of 1, a negative φ, φ of 1 or 2) why there are none.
Document Keys(std::int32_t p, std::int32_t q, const NumberFields& plainNumbers);

// KeyRow(p, q, e, d): for the row (e, d) of the lists Generate made from p
// and q: d by extended Euclid with its check, the public and private key,
// the λ convention where it gives a smaller d, the messages e leaves
// unchanged (for distinct primes p, q), a warning for e = d, and when p and
// q are not distinct primes whether the key brings every message back (how
// many of the n do come back, and one that does not). A d that is not the
// inverse of e gets a warning; no keys (φ < 3) says so.
Document KeyRow(std::int32_t p, std::int32_t q, std::int64_t e, std::int64_t d);

}  // namespace explain

#endif
