// SPDX-License-Identifier: MIT
#include "explain/attacks/common.h"

#include <cstdio>

#include "arith/roots.h"
#include "explain/format.h"
#include "text/numbertext.h"

namespace explain {

std::string KeyName(const std::vector<std::string>& names, std::size_t index) {
  if (index < names.size() && !names[index].empty()) return Shortened(names[index]);
  return "key " + std::to_string(index + 1);
}

namespace attacks {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

std::string Approx(double value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

std::string U(u64 value) { return Unsigned(value); }

std::string Pow(const std::string& base, u64 exponent) { return Power(base, U(exponent)); }

std::string RootName(u64 k) {
  if (k == 2) return "square root";
  if (k == 3) return "cube root";
  const u64 last = k % 10, tens = k % 100;
  const char* suffix = tens >= 11 && tens <= 13 ? "th"
                       : last == 1              ? "st"
                       : last == 2              ? "nd"
                       : last == 3              ? "rd"
                                                : "th";
  return U(k) + suffix + " root";
}

std::string PowerName(u64 k) {
  if (k == 2) return "square";
  if (k == 3) return "cube";
  const std::string root = RootName(k);
  return root.substr(0, root.size() - 4) + "power";
}

Document NotApplicable(Document document, const std::string& reason) {
  document.push_back(Warning(reason));
  return document;
}

std::string PowerValue(u64 base, u64 exponent) {
  const std::string power = Pow(U(base), exponent);
  if (base <= 1) return power + " = " + U(exponent == 0 ? 1 : base);
  if (exponent > 127 || !PowerFits(base, static_cast<unsigned>(exponent), ~u128{0})) return power;
  u128 value = 1;
  for (u64 i = 0; i < exponent; ++i) value *= base;
  return power + " = " + UnsignedDecimalText(value);
}

std::string ModulusTooSmallReason(u64 n) {
  return "n = " + U(n) + ": a modulus below 2 leaves no message to read.";
}
std::string CipherNotBelowReason(const std::string& name, u64 c, u64 n) {
  return name + " = " + U(c) + " is not below n = " + U(n) +
         ": no encryption modulo n gives it, so it is no cipher of this key.";
}

void Closing(Document& document, int step, const std::string& when, const std::string& stops) {
  document.push_back(Heading(std::to_string(step) + ". When it works"));
  document.push_back(Paragraph(when));
  document.push_back(Heading(std::to_string(step + 1) + ". What stops it in real RSA"));
  document.push_back(Paragraph(stops));
}

}  // namespace attacks

}  // namespace explain
