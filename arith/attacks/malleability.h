// SPDX-License-Identifier: MIT
// Malleability: c·t^e mod n decrypts to t·m, so Eve changes a cipher she
// cannot read and divides what the owner reads by t.
// Returns the values an explanation shows, or why the attack does not apply
// (a failure that explain/attacks/malleability.h words).
#ifndef ARITH_ATTACKS_MALLEABILITY_H
#define ARITH_ATTACKS_MALLEABILITY_H

#include <cstdint>

// ---- Malleability: c·t^e decrypts to t·m ----

enum class MalleabilityFailure {
  None,
  ModulusTooSmall,        // n < 2
  CipherNotBelowModulus,  // c >= n
  TrivialFactor,          // t mod n is 0 or 1: nothing to learn
  FactorSharesPrime,      // gcd(t, n) = `factor` > 1: t has no inverse, and the factor breaks n
  KeyDoesNotDecrypt,      // the owner's d does not give back t·m: no valid key pair
};

struct MalleabilityResult {
  std::uint64_t n = 0, e = 0, d = 0, c = 0, t = 0;
  MalleabilityFailure failure = MalleabilityFailure::None;
  std::uint64_t factor = 0;      // FactorSharesPrime: gcd(t, n)
  std::uint64_t multiplier = 0;  // t^e mod n
  std::uint64_t forged = 0;      // c' = c·t^e mod n
  std::uint64_t message = 0;     // m = c^d mod n, what the owner reads from c
  std::uint64_t ownerReads = 0;  // c'^d mod n = t·m mod n
  bool wraps = false;            // t·m >= n: the owner reads t·m − k·n, not t·m
  std::uint64_t tInverse = 0;    // t^-1 mod n
  std::uint64_t recovered = 0;   // ownerReads·t^-1 mod n = m
};

// MalleabilityAttack(n, e, d, c, t): Eve turns c into c' = c·t^e mod n; the
// owner, decrypting c' with d, gives her t·m mod n, and she divides by t
// (multiplies by t^-1 mod n). d plays the owner; t = 2 is the classic. A key
// pair that does not undo itself on c or c' is reported, not hidden.
MalleabilityResult MalleabilityAttack(std::uint64_t n, std::uint64_t e, std::uint64_t d,
                                      std::uint64_t c, std::uint64_t t = 2);

#endif
