// SPDX-License-Identifier: MIT
// Number theory on unsigned 64-bit values, exact (128-bit intermediate
// products): what listing the key pairs of large p and q needs.
#ifndef ARITH_PRIMES_H
#define ARITH_PRIMES_H

#include <cstdint>
#include <vector>

// MulMod(a, b, m), PowMod(a, e, m): a*b and a^e modulo m >= 1, exactly
// (PowMod(a, 0, 1) = 0).
std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m);
std::uint64_t PowMod(std::uint64_t a, std::uint64_t e, std::uint64_t m);

// IsPrime(n): deterministic Miller-Rabin for every 64-bit n; 0 and 1 are not prime.
bool IsPrime(std::uint64_t n);

struct RhoResult {
  std::uint64_t factor = 0;  // a divisor of n other than 1 and n
  std::uint64_t steps = 0;   // how often x -> x² + c (mod n) was computed
};

// PollardRho(n): a factor of the composite n (Pollard's rho with Brent's
// cycle finding, trying c = 1, 2, ... until a factor other than n turns up).
// An even n gives 2 in no steps. n must be composite (a prime never ends).
RhoResult PollardRho(std::uint64_t n);

// PrimeFactors(n): the primes dividing n, ascending, each as often as it
// divides; none for n <= 1. DistinctPrimeFactors(n): each prime once.
std::vector<std::uint64_t> PrimeFactors(std::uint64_t n);
std::vector<std::uint64_t> DistinctPrimeFactors(std::uint64_t n);

// InverseMod(a, m): the x in 1 .. m-1 with a*x = 1 (mod m), for m >= 2 and
// Gcd(a, m) = 1 (extended Euclid, never a wrapping product); 0 when there is none.
std::uint64_t InverseMod(std::uint64_t a, std::uint64_t m);

#endif
