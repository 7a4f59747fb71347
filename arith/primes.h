// SPDX-License-Identifier: MIT
// Number theory on unsigned 64-bit values, exact (128-bit intermediate
// products): what listing the key pairs of large p and q needs.
#ifndef ARITH_PRIMES_H
#define ARITH_PRIMES_H

#include <cstdint>
#include <vector>

// IsPrime(n): deterministic Miller-Rabin for every 64-bit n; 0 and 1 are not prime.
bool IsPrime(std::uint64_t n);

// DistinctPrimeFactors(n): the primes dividing n, ascending; none for n <= 1.
std::vector<std::uint64_t> DistinctPrimeFactors(std::uint64_t n);

// InverseMod(a, m): the x in 1 .. m-1 with a*x = 1 (mod m), for m >= 2 and
// Gcd(a, m) = 1 (extended Euclid, never a wrapping product); 0 when there is none.
std::uint64_t InverseMod(std::uint64_t a, std::uint64_t m);

#endif
