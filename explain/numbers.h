// SPDX-License-Identifier: MIT
// The number commands explained: each number raised to the exponent modulo n
// by square and multiply, as a student works it, built from the very steps
// the command computed (TracedModPow), with the program's own rules for the
// exponents 0 and 1, negative exponents, a zero or negative n and negative numbers.
#ifndef EXPLAIN_NUMBERS_H
#define EXPLAIN_NUMBERS_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "arith/arith.h"
#include "explain/document.h"

namespace explain {

// The four numbers of one side of the number block (Plain Number 1 … 4 or
// Chiper Number 1 … 4); none for a field that holds no valid number.
using NumberFields = std::array<std::optional<std::int64_t>, 4>;

// What a number command did with one field: it stopped before the field
// (NotComputed), the field's text is no valid number (NotANumber), the power
// of the field's value failed (PowerFailed, with the failure's message, such
// as "Division by zero"), or the power with its steps (PowerTrace).
struct NotComputed {
  friend bool operator==(const NotComputed&, const NotComputed&) = default;
};
struct NotANumber {
  friend bool operator==(const NotANumber&, const NotANumber&) = default;
};
struct PowerFailed {
  std::int64_t value = 0;
  std::string message{};
  friend bool operator==(const PowerFailed&, const PowerFailed&) = default;
};
using FieldPower = std::variant<NotComputed, NotANumber, PowerFailed, PowerTrace>;
using FieldPowers = std::array<FieldPower, 4>;

// Numbers(fields, exponent, modulus, encrypting): how Encript (the Plain
// Numbers, exponent e) or Decript (the Chiper Numbers, exponent d) computed
// each field's power modulo n, from what the command computed for it (each
// trace of this exponent and modulus): the value reduced, the exponent in
// powers of two, the table of squares (one per bit: up to 63), their
// product, and a line "Plain Number 1 = 6882 → Chiper Number 1 = 17" per
// trace, whose result is always the trace's value. Exponent 0 gives 1,
// exponent 1 the value unreduced, a negative exponent 1, |n| = 1 gives 0;
// modulus 0 fails with "Division by zero" for exponents of 2 or more and −2
// or less, and then no line gives a result.
Document Numbers(const FieldPowers& fields, std::int64_t exponent, std::int64_t modulus,
                 bool encrypting);

// PowerWorking(value, exponent, modulus, target): the lines of one power as
// Numbers writes them, "7 = 4 + 2 + 1" first, then "target = value⁷ mod n",
// the reduction, the squares and their product, for exponent >= 2 and
// modulus >= 2; the value may be negative, the result is ModPow's.
std::vector<std::string> PowerWorking(std::int64_t value, std::uint64_t exponent,
                                      std::uint64_t modulus, const std::string& target);

}  // namespace explain

#endif
