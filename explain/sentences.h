// SPDX-License-Identifier: MIT
// Sentences that more than one explanation says: why a number is not prime,
// why p and q give no keys, how many messages the keys of p and q bring back,
// the true φ(n) of p and q that are not two distinct primes, and what comes
// back of Plain Numbers at or above n.
#ifndef EXPLAIN_SENTENCES_H
#define EXPLAIN_SENTENCES_H

#include <cstdint>
#include <optional>
#include <string>

#include "arith/keypairs.h"
#include "explain/numbers.h"

namespace explain {

// NotPrime(v): "9 is not prime (9 = 3 · 3)", or the reason for v <= 1; empty for a prime.
std::string NotPrime(std::int64_t value);

// NoKeys(p, q): why (p − 1)(q − 1) < 3 leaves no public exponent, naming the
// p or q that causes it; empty when there are keys.
std::string NoKeys(std::int32_t p, std::int32_t q);

// DistinctPrimes(p, q): whether p and q are two different primes.
bool DistinctPrimes(std::int64_t p, std::int64_t q);

// TruePhi(p, q): for p and q that are not two distinct primes and |p·q| >= 2:
// "n = 99 = 3² · 11, so φ(n) = 60, while the key lists use (p − 1)(q − 1) =
// 80"; empty otherwise.
std::string TruePhi(std::int32_t p, std::int32_t q);

// KeysFailing(p, q, key): for keys from p and q that are not two distinct
// primes (and φ >= 3, |p·q| >= 2): which of the n = |p·q| messages come back.
// With a repeated prime r in n, no key brings back every message, and how
// many never come back under any key (the multiples of r that are not
// multiples of its power in n); without one, the condition on e · d − 1.
// With the selected key (e, d >= 1) it adds how many of the n messages come
// back under that key, counted exactly (RoundTripCount). Empty when p and q
// are distinct primes or there are no keys.
std::string KeysFailing(std::int32_t p, std::int32_t q, std::optional<KeyPair> key);

// PlainNumbersAbove(m, numbers, keysWork): for a modulus m >= 2, the Plain
// Numbers at or above m in one sentence: "Plain Numbers 1 to 4 (6882, 3268,
// 7966, 6683) are larger than n = 253, so decrypting gives back their
// remainders modulo 253 (51, 232, 123, 105): RSA can only bring back numbers
// below n." When the keys do not bring back every message (keysWork false),
// it says that decrypting never gives them back. Empty when none is at or above m.
std::string PlainNumbersAbove(std::uint64_t m, const NumberFields& numbers, bool keysWork);

}  // namespace explain

#endif
