// SPDX-License-Identifier: MIT
#include "explain/attacks/common.h"

#include <cstdio>

#include "arith/roots.h"
#include "explain/format.h"
#include "text/numbertext.h"
#include "text/translate.h"

namespace explain {

// Makes the small pieces of text that the explanations are put together from. Words are looked up
// at each call, so they follow the language in use at that moment and must not be kept across a
// change of it. RootName() and PowerName() both take their ending from Ordinal(), and PowerValue()
// builds on Pow(), which in turn uses U(). NotApplicable() and Closing() work on whole documents
// instead and add the last blocks. An index past the end of the names is allowed in KeyName() and
// gives the number, counted from 1.
std::string KeyName(const std::vector<std::string>& names, std::size_t index) {
  if (index < names.size() && !names[index].empty()) return Shortened(names[index]);
  return i18n::Format(i18n::translate("explain/attacks/common", "key %1"), index + 1);
}

namespace attacks {

using u64 = std::uint64_t;
using u128 = unsigned __int128;
using i18n::Format;
using i18n::translate;

namespace {

// The English ordinal suffix of k: "st", "nd", "rd" or "th" as 1, 2, 3 or 0.
int Ordinal(u64 k) {
  // The last two digits come first, as 11, 12 and 13 take "th" in spite of their last digit: 21
  // gives 1, but 11 and 111 give 0. Last digits from 4 to 9 give 0 as well.
  const u64 last = k % 10, tens = k % 100;
  return tens >= 11 && tens <= 13 ? 0 : last <= 3 ? static_cast<int>(last) : 0;
}

}  // namespace

std::string Approx(double value) {
  char buffer[48];
  // The buffer holds 47 characters and the end mark, enough for 44 digits before the point;
  // snprintf() cuts off anything longer.
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return i18n::Decimal(buffer);
}

std::string U(u64 value) { return Unsigned(value); }

std::string Pow(const std::string& base, u64 exponent) { return Power(base, U(exponent)); }

std::string RootName(u64 k) {
  if (k == 2) return translate("explain/attacks/common", "square root");
  if (k == 3) return translate("explain/attacks/common", "cube root");
  switch (Ordinal(k)) {
    case 1:
      return Format(translate("explain/attacks/common", "%1st root"), U(k));
    case 2:
      return Format(translate("explain/attacks/common", "%1nd root"), U(k));
    case 3:
      return Format(translate("explain/attacks/common", "%1rd root"), U(k));
    default:
      return Format(translate("explain/attacks/common", "%1th root"), U(k));
  }
}

std::string PowerName(u64 k) {
  if (k == 2) return translate("explain/attacks/common", "square");
  if (k == 3) return translate("explain/attacks/common", "cube");
  switch (Ordinal(k)) {
    case 1:
      return Format(translate("explain/attacks/common", "%1st power"), U(k));
    case 2:
      return Format(translate("explain/attacks/common", "%1nd power"), U(k));
    case 3:
      return Format(translate("explain/attacks/common", "%1rd power"), U(k));
    default:
      return Format(translate("explain/attacks/common", "%1th power"), U(k));
  }
}

std::string Gcd(const std::string& a, const std::string& b) {
  return Format(translate("explain/attacks/common", "gcd(%1, %2)"), a, b);
}

Document NotApplicable(Document document, const std::string& reason) {
  document.push_back(Warning(reason));
  return document;
}

std::string PowerValue(u64 base, u64 exponent) {
  const std::string power = Pow(U(base), exponent);
  // Bases 0 and 1 have a value at any exponent, even one past the limit below. An exponent of 0
  // gives 1, for base 0 too.
  if (base <= 1) return power + " = " + U(exponent == 0 ? 1 : base);
  // From base 2 on, an exponent of 128 or more exceeds 128 bits, so the first test also keeps the
  // cast to unsigned exact. PowerFits() decides the rest: 3^80 still fits, 3^81 does not.
  if (exponent > 127 || !PowerFits(base, static_cast<unsigned>(exponent), ~u128{0})) return power;
  u128 value = 1;
  // Runs at most 127 times, and no product wraps, since the whole power is known to fit.
  for (u64 i = 0; i < exponent; ++i) value *= base;
  return power + " = " + UnsignedDecimalText(value);
}

std::string ModulusTooSmallReason(u64 n) {
  return Format(
      translate("explain/attacks/common", "n = %1: a modulus below 2 leaves no message to read."),
      U(n));
}
std::string CipherNotBelowReason(const std::string& name, u64 c, u64 n) {
  return Format(translate("explain/attacks/common",
                          "%1 = %2 is not below n = %3: no encryption modulo n gives it, so it is "
                          "no cipher of this key."),
                name, U(c), U(n));
}

// Takes two section numbers, step and step + 1: a caller that passes 4 gets the headings 4 and 5.
void Closing(Document& document, int step, const std::string& when, const std::string& stops) {
  document.push_back(
      Heading(Format(translate("explain/attacks/common", "%1. When it works"), step)));
  document.push_back(Paragraph(when));
  document.push_back(Heading(
      Format(translate("explain/attacks/common", "%1. What stops it in real RSA"), step + 1)));
  document.push_back(Paragraph(stops));
}

}  // namespace attacks

}  // namespace explain
