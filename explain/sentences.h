// SPDX-License-Identifier: MIT
// Sentences that more than one explanation says: why a number is not prime,
// why p and q give no keys, whether the keys of p and q bring every message back.
#ifndef EXPLAIN_SENTENCES_H
#define EXPLAIN_SENTENCES_H

#include <cstdint>
#include <string>

namespace explain {

// NotPrime(v): "9 is not prime (9 = 3 · 3)", or the reason for v <= 1; empty for a prime.
std::string NotPrime(std::int64_t value);

// NoKeys(p, q): why (p − 1)(q − 1) < 3 leaves no public exponent, naming the
// p or q that causes it; empty when there are keys.
std::string NoKeys(std::int32_t p, std::int32_t q);

// KeysFailing(p, q): for keys from p and q that are not two distinct primes
// (and φ >= 3, |p·q| >= 2): whether they bring every message below n back:
// a message that never comes back when n has a repeated prime, the condition
// on e · d − 1 otherwise. Empty when p and q are distinct primes.
std::string KeysFailing(std::int32_t p, std::int32_t q);

}  // namespace explain

#endif
