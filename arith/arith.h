// SPDX-License-Identifier: MIT
// The RSA arithmetic of the demo: free functions on signed 64-bit integers.
//
// Every value is a signed 64-bit integer with the arithmetic of a wrapping
// machine word: sums and products wrap modulo 2^64, division truncates toward
// zero, the remainder takes the sign of the dividend, and a zero divisor fails
// with EDivByZero ("Division by zero"). None of this is undefined behaviour in
// C++: the helpers below do the wrapping with unsigned arithmetic.
//
// Nothing here keeps state or knows about the window.
#ifndef ARITH_ARITH_H
#define ARITH_ARITH_H

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "text/translate.h"

// A division or remainder by zero.
class EDivByZero : public std::runtime_error {
 public:
  EDivByZero() : std::runtime_error(i18n::translate("arith/arith", "Division by zero")) {}
};

namespace wrap {

// a + b, a - b and a * b modulo 2^64.
constexpr std::int64_t Add(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t Sub(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t Mul(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// a div b, truncating toward zero; INT64_MIN div -1 wraps to INT64_MIN.
std::int64_t Div(std::int64_t a, std::int64_t b);

// a mod b with the sign of a; INT64_MIN mod -1 is 0.
std::int64_t Mod(std::int64_t a, std::int64_t b);

}  // namespace wrap

// Magnitude(v): |v| as an unsigned value, exact for the most negative v too.
constexpr std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Gcd(a, b): Euclid with the truncating remainder; Gcd(a, 0) = a, and a
// negative operand can give a negative result (Gcd(-12, 8) = -4).
std::int64_t Gcd(std::int64_t a, std::int64_t b);

// ProductMod(a, b, m): (a * b) mod m from the exact product, never wrapped;
// the remainder takes the sign of the product, and m = 0 fails with EDivByZero.
std::int64_t ProductMod(std::int64_t a, std::int64_t b, std::int64_t m);

// ModPow(base, exponent, modulus): right-to-left square-and-multiply, each
// product taken modulo the modulus exactly, so the result is the true modular
// power for every 64-bit operand. Exponent 0 gives 1 without looking at the
// modulus; exponent 1 gives the base unreduced; a negative exponent gives 1
// after the squarings; modulus 0 fails for exponents of 2 or more and -2 or less.
std::int64_t ModPow(std::int64_t base, std::int64_t exponent, std::int64_t modulus);

// ModPowWith(base, exponent, modulus, onStep): ModPow, calling onStep(r, b,
// result) once per bit of the exponent, lowest first: r is the bit (the
// remainder of the exponent's rest by 2: 1, 0 or -1), b the base squared so
// far, result the product so far. For whoever wants to watch the steps.
template <typename OnStep>
std::int64_t ModPowWith(std::int64_t base, std::int64_t exponent, std::int64_t modulus,
                        OnStep&& onStep) {
  if (exponent == 0) return 1;
  std::int64_t r = wrap::Mod(exponent, 2);
  std::int64_t x = wrap::Div(exponent, 2);
  std::int64_t result = r == 1 ? base : 1;
  std::int64_t b = base;
  onStep(r, b, result);
  while (x != 0) {
    b = ProductMod(b, b, modulus);
    r = wrap::Mod(x, 2);
    x = wrap::Div(x, 2);
    if (r == 1) result = ProductMod(b, result, modulus);
    onStep(r, b, result);
  }
  return result;
}

// One step of ModPow's square and multiply, as ModPowWith reports it: the
// bit of the exponent (1, 0 or -1), the base squared so far, the product so far.
struct PowerStep {
  std::int64_t bit = 0;
  std::int64_t square = 0;
  std::int64_t result = 0;
  friend bool operator==(const PowerStep&, const PowerStep&) = default;
};

// A modular power with the steps that computed it.
struct PowerTrace {
  std::int64_t base = 0;
  std::int64_t exponent = 0;
  std::int64_t modulus = 0;
  std::int64_t value = 0;        // ModPow(base, exponent, modulus)
  std::vector<PowerStep> steps;  // one per bit of the exponent, lowest first; none for exponent 0
  friend bool operator==(const PowerTrace&, const PowerTrace&) = default;
};

// TracedModPow(base, exponent, modulus): ModPow's value with its steps, from
// one computation; fails exactly as ModPow does (EDivByZero for modulus 0 once
// a squaring runs), so a caller can show the steps of the very result it writes.
PowerTrace TracedModPow(std::int64_t base, std::int64_t exponent, std::int64_t modulus);

#endif
