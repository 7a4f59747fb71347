// SPDX-License-Identifier: MIT
// The small exponent attack on textbook RSA: when m^e < n, encryption never
// reduces modulo n, so the exact e-th root of c is m.
// Returns the values an explanation shows, or why the attack does not apply
// (a failure that explain/attacks/smalle.h words).
#ifndef ARITH_ATTACKS_SMALLE_H
#define ARITH_ATTACKS_SMALLE_H

#include <cstdint>

class SeedStream;

// ---- Small exponent: m^e < n, so c = m^e without reduction ----

enum class SmallExponentFailure {
  None,
  ModulusTooSmall,        // n < 2
  ExponentZero,           // e = 0: every cipher is 1
  CipherNotBelowModulus,  // c >= n
  NotAPerfectPower,       // c is no e-th power: m^e >= n was reduced modulo n
};

struct SmallExponentResult {
  std::uint64_t n = 0, e = 0, c = 0;
  SmallExponentFailure failure = SmallExponentFailure::None;
  std::uint64_t root = 0;     // the e-th root of c rounded down
  std::uint64_t message = 0;  // m = root, when failure is None
};

// SmallExponentAttack(n, e, c): m = the exact e-th root of c, which is the
// message whenever m^e < n (for e = 3, m below the cube root of n); any
// e >= 1 (e = 1: c is m). A c that is no perfect power says m^e >= n.
SmallExponentResult SmallExponentAttack(std::uint64_t n, std::uint64_t e, std::uint64_t c);

// A key and a message for the attack to try: e = 3 with gcd(3, φ) = 1, and
// a message m with m^3 < n, so that c = m^3 mod n is m^3 itself.
struct SmallExponentKey {
  std::uint64_t p = 0, q = 0, n = 0, phi = 0;
  std::uint64_t e = 3, d = 0;  // d = 3^-1 mod φ
  std::uint64_t largest = 0;   // the largest m with m^3 < n
  std::uint64_t m = 0, c = 0;  // 2 <= m <= largest, c = m^3
};

// MakeSmallExponentKey(stream, digits): p and q of that many digits
// (DrawPrimes, drawn again until neither p − 1 nor q − 1 is divisible by 3),
// then m = 2 + Below(largest − 1). digits from 2 to 9.
SmallExponentKey MakeSmallExponentKey(SeedStream& stream, int digits);

#endif
