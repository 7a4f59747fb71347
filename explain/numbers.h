// SPDX-License-Identifier: MIT
// The number commands explained: each number raised to the exponent modulo n
// by square and multiply, as a student works it, with ModPow's own rules for
// the exponents 0 and 1, negative exponents, a zero or negative n and negative numbers.
#ifndef EXPLAIN_NUMBERS_H
#define EXPLAIN_NUMBERS_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "explain/document.h"

namespace explain {

// The four numbers of one side of the number block (H1..H4 or ch1..ch4);
// none for a field that holds no valid number.
using NumberFields = std::array<std::optional<std::int64_t>, 4>;

// Numbers(values, exponent, modulus, encrypting): how Encript (values H1..H4,
// exponent e) or Decript (values ch1..ch4, exponent d) computes
// ModPow(value, exponent, modulus) for each value: the value reduced, the
// exponent in powers of two, the table of squares (one per bit: up to 63),
// their product, and a line "H1 = 6882 → ch1 = 17" per value whose result is
// always ModPow's. Exponent 0 gives 1, exponent 1 the value unreduced, a
// negative exponent 1; modulus 0 fails with "Division by zero" for exponents
// of 2 or more and −2 or less, and then no line gives a result.
Document Numbers(const NumberFields& values, std::int64_t exponent, std::int64_t modulus,
                 bool encrypting);

// PowerWorking(value, exponent, modulus, target): the lines of one power as
// Numbers writes them, "7 = 4 + 2 + 1" first, then "target = value⁷ mod n",
// the reduction, the squares and their product, for exponent >= 2 and
// modulus >= 2; the value may be negative, the result is ModPow's.
std::vector<std::string> PowerWorking(std::int64_t value, std::uint64_t exponent,
                                      std::uint64_t modulus, const std::string& target);

}  // namespace explain

#endif
