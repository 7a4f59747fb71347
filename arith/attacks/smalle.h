// SPDX-License-Identifier: MIT
// The small exponent attack on textbook RSA: when m^e < n, encryption never
// reduces modulo n, so the exact e-th root of c is m.
// Returns the values an explanation shows, or why the attack does not apply
// (a failure that explain/attacks/smalle.h words).
#ifndef ARITH_ATTACKS_SMALLE_H
#define ARITH_ATTACKS_SMALLE_H

#include <cstdint>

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

#endif
