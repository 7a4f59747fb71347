// SPDX-License-Identifier: MIT
// Exact integer roots: the largest r with r^k <= x, and whether r^k = x,
// for 128-bit values and, through GMP, for values of any size written in
// decimal (the callers need no GMP).
#ifndef ARITH_ROOTS_H
#define ARITH_ROOTS_H

#include <cstdint>
#include <string>

struct IntegerRootResult {
  std::uint64_t root = 0;  // the largest r with r^k <= x
  bool exact = false;      // r^k = x
  friend bool operator==(const IntegerRootResult&, const IntegerRootResult&) = default;
};

// IntegerRoot(x, k): the k-th root of x rounded down, exactly (no floating
// point in the answer), for k >= 2, or k = 1 with x below 2^64; 0 and 1 are
// their own roots for every k; k = 0 gives {0, false}.
IntegerRootResult IntegerRoot(unsigned __int128 x, unsigned k);

struct BigRootResult {
  std::string root{};  // decimal digits, no leading zeros
  bool exact = false;
  friend bool operator==(const BigRootResult&, const BigRootResult&) = default;
};

// BigIntegerRoot(decimal, k): IntegerRoot for a number of any length given
// in decimal digits (GMP's mpz_root), k >= 1. Throws std::invalid_argument
// for an empty text, a character other than a digit, or k = 0.
BigRootResult BigIntegerRoot(const std::string& decimal, unsigned k);

// PowerFits(base, k, limit): base^k <= limit, computed without overflow
// (k = 0: 1 <= limit).
bool PowerFits(std::uint64_t base, unsigned k, unsigned __int128 limit);

#endif
