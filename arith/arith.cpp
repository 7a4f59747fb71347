// SPDX-License-Identifier: MIT
#include "arith/arith.h"

#include <limits>

namespace wrap {

std::int64_t Div(std::int64_t a, std::int64_t b) {
  if (b == 0) throw EDivByZero();
  if (b == -1) return Sub(0, a);  // the one quotient that leaves the range
  return a / b;
}

std::int64_t Mod(std::int64_t a, std::int64_t b) {
  if (b == 0) throw EDivByZero();
  if (b == -1) return 0;
  return a % b;
}

}  // namespace wrap

std::int64_t Gcd(std::int64_t a, std::int64_t b) {
  while (b != 0) {
    const std::int64_t t = wrap::Mod(a, b);
    a = b;
    b = t;
  }
  return a;
}

std::int64_t ProductMod(std::int64_t a, std::int64_t b, std::int64_t m) {
  if (m == 0) throw EDivByZero();
  // |a*b| <= 2^126, so neither the product nor its remainder by -1 leaves the range.
  return static_cast<std::int64_t>(static_cast<__int128>(a) * b % m);
}

std::int64_t ModPow(std::int64_t base, std::int64_t exponent, std::int64_t modulus) {
  return ModPowWith(base, exponent, modulus, [](std::int64_t, std::int64_t, std::int64_t) {});
}

PowerTrace TracedModPow(std::int64_t base, std::int64_t exponent, std::int64_t modulus) {
  PowerTrace trace{.base = base, .exponent = exponent, .modulus = modulus, .value = 0, .steps = {}};
  trace.value = ModPowWith(base, exponent, modulus,
                           [&](std::int64_t bit, std::int64_t square, std::int64_t result) {
                             trace.steps.push_back({bit, square, result});
                           });
  return trace;
}
