// SPDX-License-Identifier: MIT
// The common modulus attack: one n, two coprime exponents, the same message;
// Bezout's a·e1 + b·e2 = 1 combines the two ciphers into m.
// Returns the values an explanation shows, or why the attack does not apply
// (a failure that explain/attacks/commonmodulus.h words).
#ifndef ARITH_ATTACKS_COMMONMODULUS_H
#define ARITH_ATTACKS_COMMONMODULUS_H

#include <cstdint>

class SeedStream;

// ---- Common modulus: one n, two exponents, the same message ----

enum class CommonModulusFailure {
  None,
  ModulusTooSmall,        // n < 2
  ExponentZero,           // e1 or e2 is 0
  SameExponent,           // e1 = e2: the second cipher tells nothing new
  CipherNotBelowModulus,  // c1 or c2 >= n
  ZeroCipher,             // the cipher to invert is 0: it has no inverse
  CipherSharesFactor,     // the cipher to invert shares `factor` with n, which breaks n
  OnlyPowerFound,         // gcd(e1, e2) = g > 1: only m^g mod n, which is no g-th power below n
  NotTheSameMessage,      // the result does not encrypt to c1 and c2
};

struct CommonModulusResult {
  std::uint64_t n = 0, e1 = 0, e2 = 0, c1 = 0, c2 = 0;
  CommonModulusFailure failure = CommonModulusFailure::None;
  std::uint64_t gcd = 0;      // g = gcd(e1, e2)
  std::int64_t a = 0, b = 0;  // a·e1 + b·e2 = g, 0 <= a < e2/g, b <= 0 (or a = 0, b = 1)
  bool inverted = false;      // b < 0: c2 is inverted modulo n
  std::uint64_t inverse = 0;  // c2^-1 mod n, when inverted
  std::uint64_t factor = 0;   // CipherSharesFactor: gcd(c2, n)
  std::uint64_t power1 = 0;   // c1^a mod n
  std::uint64_t power2 = 0;   // c2^b mod n (the inverse raised to -b when b < 0)
  std::uint64_t value = 0;    // power1·power2 mod n = m^g mod n
  std::uint64_t message = 0;  // m (value, or its exact g-th root) when failure is None
};

// CommonModulusAttack(n, e1, e2, c1, c2): Bezout's a·e1 + b·e2 = g, then
// c1^a·c2^b = m^g (mod n), the negative power through the cipher's inverse
// modulo n; for g > 1 the exact g-th root when m^g < n. The result is checked
// against both ciphers. For n below 2^63 (every coefficient fits).
CommonModulusResult CommonModulusAttack(std::uint64_t n, std::uint64_t e1, std::uint64_t e2,
                                        std::uint64_t c1, std::uint64_t c2);

// One modulus with two public exponents and one message for the attack to
// try: e1 < e2 the first two primes from 3 up that do not divide φ (so
// coprime to φ and to each other), m in 2 .. n − 1 sharing no prime with n.
struct CommonModulusKeys {
  std::uint64_t p = 0, q = 0, n = 0, phi = 0;
  std::uint64_t e1 = 0, e2 = 0, d1 = 0, d2 = 0;
  std::uint64_t m = 0, c1 = 0, c2 = 0;
};

// MakeCommonModulusKeys(stream, digits): p and q of that many digits
// (DrawPrimes), e1 and e2 as above, then m = 2 + Below(n − 2), drawn again
// while it shares a prime with n. digits 2 to 9.
CommonModulusKeys MakeCommonModulusKeys(SeedStream& stream, int digits);

#endif
