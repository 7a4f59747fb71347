// ModPow's square-and-multiply, step by step, for whoever wants to watch it.
#ifndef ARITH_MODPOWSTEPS_H
#define ARITH_MODPOWSTEPS_H

#include <cstdint>
#include <string>

#include "arith/arith.h"

// ModPowWith(base, exponent, modulus, onStep): ModPow, calling onStep(r, b,
// result) once per bit of the exponent, lowest first: r is the bit (the
// remainder of the exponent's rest by 2: 1, 0 or -1), b the base squared so
// far, result the product so far.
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
    b = wrap::Mod(wrap::Mul(b, b), modulus);
    r = wrap::Mod(x, 2);
    x = wrap::Div(x, 2);
    if (r == 1) result = wrap::Mod(wrap::Mul(b, result), modulus);
    onStep(r, b, result);
  }
  return result;
}

// ModPowSteps(base, exponent, modulus): how ModPow reaches its result, a
// heading and one line per bit of the exponent. Fails as ModPow does.
std::string ModPowSteps(std::int64_t base, std::int64_t exponent, std::int64_t modulus);

#endif
