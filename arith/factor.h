// SPDX-License-Identifier: MIT
// Factoring with its work counted, so that a caller can show how a number
// was split: trial division by the primes in order, then Pollard's rho.
// Unsigned 64-bit values, exact (128-bit intermediate products).
#ifndef ARITH_FACTOR_H
#define ARITH_FACTOR_H

#include <cstdint>
#include <vector>

// A prime and how often it divides a number.
struct PrimePower {
  std::uint64_t prime = 0;
  int exponent = 0;
  friend bool operator==(const PrimePower&, const PrimePower&) = default;
};

// PrimePowers(primes): ascending primes with repeats as prime powers.
std::vector<PrimePower> PrimePowers(const std::vector<std::uint64_t>& primes);

// Factorize(n): the prime powers of n, ascending; none for n <= 1.
std::vector<PrimePower> Factorize(std::uint64_t n);

// Totient(powers): Euler's φ of the number with these prime powers: the
// product of r^(k-1)·(r - 1); 1 for none (n = 1).
std::uint64_t Totient(const std::vector<PrimePower>& powers);

// PrimesBelow(limit): the primes below limit, ascending (a sieve: for limits
// up to a few million); none for limit <= 2.
std::vector<std::uint64_t> PrimesBelow(std::uint64_t limit);

// One trial division: dividend ÷ divisor, and whether it left no remainder.
struct TrialStep {
  std::uint64_t divisor = 0;
  std::uint64_t dividend = 0;
  bool divides = false;
  friend bool operator==(const TrialStep&, const TrialStep&) = default;
};

struct TrialDivisionResult {
  std::vector<TrialStep> steps;       // every division, in order
  std::vector<std::uint64_t> primes;  // the primes that divided, ascending, with repeats
  std::uint64_t rest = 0;             // n divided by all of them
  // rest is 1 or a prime: the next prime's square exceeds it. Otherwise the
  // primes ran out and rest has no prime factor below the bound.
  bool complete = false;
};

// TrialDivision(n, bound): divides n by the primes 2, 3, 5, ... below bound
// in order, each as often as it divides, and stops before a prime whose
// square exceeds what is left. n <= 1 takes no step and is complete.
TrialDivisionResult TrialDivision(std::uint64_t n, std::uint64_t bound);

#endif
