// SPDX-License-Identifier: MIT
#include "explain/euclid.h"

#include <algorithm>

#include "arith/arith.h"
#include "arith/modular.h"
#include "explain/format.h"

namespace explain {

namespace {

// c·name with the coefficient 1 left out.
std::string Term(std::uint64_t magnitude, std::uint64_t name) {
  return magnitude == 1 ? Unsigned(name) : Unsigned(magnitude) + "\u00b7" + Unsigned(name);
}

// x·m + y·e, the positive term first: "63·7 − 2·220", "220 − 31·7".
std::string Combination(std::int64_t x, std::uint64_t m, std::int64_t y, std::uint64_t e) {
  const std::string mTerm = Term(Magnitude(x), m), eTerm = Term(Magnitude(y), e);
  // A term with coefficient 0 is left out, so x = 0 and y = 1 give e alone instead of a sum with
  // 0·m.
  if (x == 0) return (y < 0 ? "\u2212" : "") + eTerm;
  if (y == 0) return (x < 0 ? "\u2212" : "") + mTerm;
  if (y > 0) return eTerm + (x < 0 ? " \u2212 " : " + ") + mTerm;
  return mTerm + (x > 0 ? " \u2212 " : " + ") + eTerm;  // x > 0 here: the signs alternate
}

}  // namespace

InverseWorking InverseSteps(std::uint64_t e, std::uint64_t m, const std::string& name) {
  InverseWorking working;
  // Passing m first fixes which coefficient is which: in each step x belongs to m and y to e. For
  // e = 7, m = 220 the remainders are 3 = 220 − 31·7, 1 = 63·7 − 2·220 and 0.
  const std::vector<EuclidStep> all = ExtendedEuclid(m, e);
  // The divisions down to the gcd: all but the last (remainder 0), or the
  // last too when it is the only one (the smaller number divides the larger).
  std::vector<EuclidStep> steps = all;
  if (steps.size() > 1) steps.pop_back();
  const bool dividesAtOnce = !all.empty() && all.front().remainder == 0;
  // Three cases: with no division the larger number is the gcd; if the first remainder is 0 it is
  // that divisor, as 7 in 21 = 3·7 + 0; otherwise it is the last remainder kept.
  working.gcd =
      all.empty() ? std::max(e, m) : (dividesAtOnce ? all.front().divisor : steps.back().remainder);

  // A first pass finds the widest number of each column, so that the signs stand under one another
  // in the fixed-width lines.
  std::size_t wDividend = 0, wQuotient = 0, wDivisor = 0, wRemainder = 0;
  for (const EuclidStep& s : steps) {
    wDividend = std::max(wDividend, Unsigned(s.dividend).size());
    wQuotient = std::max(wQuotient, Unsigned(s.quotient).size());
    wDivisor = std::max(wDivisor, Unsigned(s.divisor).size());
    wRemainder = std::max(wRemainder, Unsigned(s.remainder).size());
  }
  for (const EuclidStep& s : steps) {
    std::string line = PadLeft(Unsigned(s.dividend), wDividend) + " = " +
                       PadLeft(Unsigned(s.quotient), wQuotient) + "\u00b7" +
                       PadRight(Unsigned(s.divisor), wDivisor) + " + " +
                       PadRight(Unsigned(s.remainder), wRemainder);
    if (s.remainder != 0) {
      const std::string direct = Unsigned(s.dividend) + " \u2212 " + Term(s.quotient, s.divisor);
      line += "   \u2192  " + PadLeft(Unsigned(s.remainder), wRemainder) + " = " + direct;
      const std::string combined = Combination(s.x, m, s.y, e);
      // In the first division the remainder already is a combination of m and e, so it is not
      // written twice: 3 = 220 − 31·7.
      if (combined != direct) line += " = " + combined;
    }
    working.lines.push_back(line);
  }

  // The inverse stays 0 on this way out, which tells the caller that there is none.
  if (working.gcd != 1) {
    working.lines.push_back(i18n::Format(
        i18n::translate("explain/euclid", "gcd(%1, %2) = %3, not 1: %1 has no inverse modulo %2."),
        Unsigned(e), Unsigned(m), Unsigned(working.gcd)));
    return working;
  }
  if (m == 1) {
    working.inverse = 1;
    working.lines.push_back(i18n::Format(
        i18n::translate("explain/euclid",
                        "Modulo 1 every number is 0, so every %1 is an inverse: %1 = 1."),
        name));
    return working;
  }
  // The coefficient of e in 1 = x·m + y·e: y itself when e is 1 or m divides e - 1 at once.
  std::int64_t y = 1;
  // A last row with remainder 1 carries the coefficient of e. With e = 1 the only row has
  // remainder 0, and y stays 1.
  if (!steps.empty() && steps.back().remainder == 1) y = steps.back().y;
  std::string dLine;
  if (y < 0) {
    // Adding m changes nothing modulo m and makes the result positive: for e = 3, m = 40 the row 1
    // = 40 − 13·3 gives y = −13 and d = 27, and 3·27 = 81 = 2·40 + 1.
    working.inverse = m - Magnitude(y);
    dLine =
        name + " = " + Signed(y) + " + " + Unsigned(m) + " = " + Unsigned(working.inverse) + ".";
  } else {
    working.inverse = static_cast<std::uint64_t>(y);
    dLine = name + " = " + Unsigned(working.inverse) + ".";
  }
  // Both factors can be close to 2^63, so their product needs 128 bits. The division for k leaves
  // no remainder, because the product is 1 modulo m.
  const unsigned __int128 product = static_cast<unsigned __int128>(e) * working.inverse;
  const unsigned __int128 k = (product - 1) / m;
  dLine += "  " + i18n::Format(i18n::translate("explain/euclid", "Check: %1·%2 = %3 = %4·%5 + 1"),
                               Unsigned(e), Unsigned(working.inverse),
                               Wide(static_cast<__int128>(product)), Wide(static_cast<__int128>(k)),
                               Unsigned(m));
  working.lines.push_back(dLine);
  return working;
}

}  // namespace explain
