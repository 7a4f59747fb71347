// SPDX-License-Identifier: MIT
// What the explanations of the attacks share: the words for roots and
// powers, the reasons several attacks give alike (a modulus below 2, a
// cipher not below n), the one-warning document of an attack that does not
// apply, the two closing sections, and how a key of a list is named.
#ifndef EXPLAIN_ATTACKS_COMMON_H
#define EXPLAIN_ATTACKS_COMMON_H

#include <cstdint>
#include <string>
#include <vector>

#include "explain/document.h"

namespace explain {

// KeyName(names, index): names[index] (Shortened) when there is one and it
// is not empty, else "key index + 1" (in the language chosen).
std::string KeyName(const std::vector<std::string>& names, std::size_t index);

namespace attacks {

// Approx(value): a positive real to two decimals, as the language writes it
// in prose: "1.33", "15446.33" (German "1,33").
std::string Approx(double value);
// U(value): the number in decimal.
std::string U(std::uint64_t value);
// Pow(base, exponent): "m^{3}" and the like.
std::string Pow(const std::string& base, std::uint64_t exponent);
// The names below are in the language chosen, each a noun phrase of its own.
// RootName(k): "square root", "cube root", "5th root", "21st root".
std::string RootName(std::uint64_t k);
// PowerName(k): "square", "cube", "5th power".
std::string PowerName(std::uint64_t k);
// Gcd(a, b): "gcd(a, b)" as the language writes it (German "ggT(a, b)").
std::string Gcd(const std::string& a, const std::string& b);
// PowerValue(base, exponent): "5^{3} = 125", the value left out where it exceeds 128 bits.
std::string PowerValue(std::uint64_t base, std::uint64_t exponent);
// NotApplicable(document, reason): the document closed by the reason as a warning.
Document NotApplicable(Document document, const std::string& reason);
// ModulusTooSmallReason(n): why a modulus below 2 ends an attack.
std::string ModulusTooSmallReason(std::uint64_t n);
// CipherNotBelowReason(name, c, n): why a "cipher" at or above n is none.
std::string CipherNotBelowReason(const std::string& name, std::uint64_t c, std::uint64_t n);
// Closing(document, step, when, stops): the sections "step. When it works" and
// "step + 1. What stops it in real RSA".
void Closing(Document& document, int step, const std::string& when, const std::string& stops);

}  // namespace attacks

}  // namespace explain

#endif
