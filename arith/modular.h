// SPDX-License-Identifier: MIT
// Modular arithmetic on unsigned 64-bit values, exact (128-bit intermediate
// products): extended Euclid with every step kept, lcm, the Chinese remainder
// theorem, roots of unity modulo a prime, and what they tell about RSA keys
// (the messages a key leaves unchanged, the messages a key pair fails to bring back).
#ifndef ARITH_MODULAR_H
#define ARITH_MODULAR_H

#include <cstdint>
#include <optional>
#include <vector>

// One division of extended Euclid: dividend = quotient·divisor + remainder,
// and remainder = x·a + y·b for the a and b that Euclid started from.
struct EuclidStep {
  std::uint64_t dividend = 0;
  std::uint64_t quotient = 0;
  std::uint64_t divisor = 0;
  std::uint64_t remainder = 0;
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const EuclidStep&, const EuclidStep&) = default;
};

// ExtendedEuclid(a, b): the divisions of Euclid's algorithm on a and b, the
// larger one divided first, down to remainder 0 (the remainder before it is
// gcd(a, b)); none when a or b is 0. For a, b below 2^63, so that every
// coefficient fits.
std::vector<EuclidStep> ExtendedEuclid(std::uint64_t a, std::uint64_t b);

// Lcm(a, b): the least common multiple; 0 when a or b is 0. The caller makes
// sure it fits in 64 bits (it does when a·b does).
std::uint64_t Lcm(std::uint64_t a, std::uint64_t b);

// Crt(r1, m1, r2, m2): the x in 0 .. m1·m2 - 1 with x = r1 (mod m1) and
// x = r2 (mod m2), for coprime m1, m2 >= 1 whose product fits in 64 bits.
std::uint64_t Crt(std::uint64_t r1, std::uint64_t m1, std::uint64_t r2, std::uint64_t m2);

// PrimitiveRoot(p): the smallest g whose powers give every number 1 .. p - 1
// modulo the prime p (1 for p = 2).
std::uint64_t PrimitiveRoot(std::uint64_t p);

// RootsOfUnity(k, p): the x in 1 .. p - 1 with x^k = 1 (mod p), ascending,
// for a prime p: gcd(k, p - 1) of them (all p - 1 for k = 0). The caller
// makes sure that count is small enough to list.
std::vector<std::uint64_t> RootsOfUnity(std::uint64_t k, std::uint64_t p);

// FixedPointCount(e, p, q): how many m in 0 .. p·q - 1 have m^e = m (mod p·q),
// for distinct primes p, q with p·q below 2^64 and e >= 1:
// (1 + gcd(e - 1, p - 1)) · (1 + gcd(e - 1, q - 1)).
std::uint64_t FixedPointCount(std::uint64_t e, std::uint64_t p, std::uint64_t q);

// FixedPoints(e, p, q): those m, ascending, joined by the Chinese remainder
// theorem from the m = 0 or m^(e-1) = 1 modulo p and modulo q (never a scan
// of 0 .. n - 1). The caller checks FixedPointCount first.
std::vector<std::uint64_t> FixedPoints(std::uint64_t e, std::uint64_t p, std::uint64_t q);

// RoundTripFailure(n, e, d): a message m in 0 .. n - 1 with (m^e)^d != m
// (mod n), or none when every message comes back, for n >= 1 and e, d >= 1.
// Every m comes back exactly when n has no repeated prime and r - 1 divides
// e·d - 1 for each prime r of n (or e·d = 1). The witness is the smallest
// prime r whose square divides n, else a primitive root of the smallest prime
// r where r - 1 does not divide e·d - 1.
std::optional<std::uint64_t> RoundTripFailure(std::uint64_t n, std::uint64_t e, std::uint64_t d);

// RoundTripCount(n, e, d): how many messages m in 0 .. n - 1 come back,
// (m^e)^d = m (mod n), for n >= 1 and e, d >= 1 (n for e·d = 1, 1 for n = 1).
// The product over the prime powers r^k of n of 1 + the units x modulo r^k
// with x^(e·d - 1) = 1: besides them only 0 comes back modulo r^k (a multiple
// x of r but not of r^k has more factors r in x^(e·d) than in x). Those units
// number gcd(e·d - 1, φ(r^k)) for an odd r, whose units are a cyclic group;
// for 2^k with k >= 3 the units are C2 × C(2^(k-2)), giving
// gcd(e·d - 1, 2) · gcd(e·d - 1, 2^(k-2)).
std::uint64_t RoundTripCount(std::uint64_t n, std::uint64_t e, std::uint64_t d);

#endif
