// SPDX-License-Identifier: MIT
#include "explain/numbers.h"

#include <bit>
#include <string>
#include <vector>

#include "explain/format.h"

namespace explain {

using i18n::Format;
using i18n::translate;

namespace {

using u64 = std::uint64_t;

// Products of more squares than this are not written out factor by factor.
constexpr int kMostFactorsWritten = 8;

// a^(2^k) with 2^k in decimal, "51^{4}", as an exponent of an exponent
// would not read; beyond 2^10 followed by 2^k as a power: "51^{2048} (2048 = 2^{11})".
std::string PowerOfTwo(const std::string& base, int k) {
  const std::string power = Power(base, Unsigned(u64{1} << k));
  if (k <= 10) return power;
  return power + " (" + Unsigned(u64{1} << k) + " = " + Power("2", std::to_string(k)) + ")";
}

// "7 = 4 + 2 + 1", or the exponent in binary when that is long.
std::string ExponentLine(u64 e) {
  const int bits = std::bit_width(e);
  const int ones = std::popcount(e);
  if (ones == 1) {
    return Format(translate("explain/numbers", "%1 is a power of two: %2"), Unsigned(e),
                  Power("2", std::to_string(bits - 1)));
  }
  if (ones <= kMostFactorsWritten && e < (u64{1} << 20)) {
    std::string line = Unsigned(e) + " =";
    for (int k = bits - 1; k >= 0; --k) {
      if ((e >> k) & 1) line += (line.back() == '=' ? " " : " + ") + Unsigned(u64{1} << k);
    }
    return line;
  }
  std::string binary;
  for (int k = bits - 1; k >= 0; --k) binary += ((e >> k) & 1) ? '1' : '0';
  return Format(translate("explain/numbers", "%1 in binary: %2 (%3 bits, %4 of them 1)"),
                Unsigned(e), binary, bits, ones);
}

// The working of one power for an exponent of 2 or more and |modulus| >= 2,
// as a student writes it, each number taken from the trace: the squares are
// the trace's (after the first, the value reduced), and each running product
// is the size of the trace's result, whose sign is the value's for an odd
// exponent. The trace's value is the result.
std::vector<std::string> PowerLines(const PowerTrace& trace, const std::string& target) {
  std::vector<std::string> lines;
  const std::int64_t value = trace.base;
  const u64 e = static_cast<u64>(trace.exponent), m = Magnitude(trace.modulus);
  const u64 a = Magnitude(value) % m;
  const std::string aText = Unsigned(a), mText = Unsigned(m);
  lines.push_back(target + " = " + Power(Operand(value), Unsigned(e)) + " mod " + mText);
  const std::string reduce = Unsigned(Magnitude(value)) + " mod " + mText + " = " + aText;
  lines.push_back(value < 0 ? Format(translate("explain/numbers",
                                               "%1; the sign of %2 is dealt with at the end"),
                                     reduce, Signed(value))
                            : reduce);

  const int ones = std::popcount(e);
  const bool marks = ones > kMostFactorsWritten;
  std::vector<u64> squares;
  for (std::size_t k = 0; k < trace.steps.size(); ++k) {
    squares.push_back(k == 0 ? a : static_cast<u64>(trace.steps[k].square));
    std::string line = PowerOfTwo(aText, static_cast<int>(k)) + " = ";
    line += k == 0 ? aText
                   : Power(Unsigned(squares[k - 1]), "2") + " mod " + mText + " = " +
                         Unsigned(squares[k]);
    if (marks && trace.steps[k].bit == 1) line += "  ×";
    lines.push_back(line);
  }

  // The product of the squares e needs, taken from the lowest as the program does.
  u64 product = 0;
  std::vector<std::string> running;
  std::string factors;
  bool first = true;
  for (std::size_t k = 0; k < trace.steps.size(); ++k) {
    if (trace.steps[k].bit != 1) continue;
    const u64 next = first ? squares[k] : Magnitude(trace.steps[k].result);
    if (!first) {
      running.push_back(Unsigned(product) + " · " + Unsigned(squares[k]) + " mod " + mText + " = " +
                        Unsigned(next));
    }
    factors = first ? Unsigned(squares[k]) : Unsigned(squares[k]) + " · " + factors;
    product = next;
    first = false;
  }
  const std::string power = Power(aText, Unsigned(e));
  if (marks) {
    // Every partial product, as a student computes them one after the other.
    lines.push_back(Format(translate("explain/numbers",
                                     "%1 mod %2 = the %3 squares marked ×, multiplied one at a "
                                     "time from the lowest:"),
                           power, mText, ones));
    for (const std::string& step : running) lines.push_back("  " + step);
    lines.push_back(power + " mod " + mText + " = " + Unsigned(product));
  } else if (ones > 1) {
    lines.push_back(power + " = " + factors + " mod " + mText + " = " + Unsigned(product));
    if (ones > 2) {
      std::string steps = "  (";
      for (std::size_t i = 0; i < running.size(); ++i) steps += (i ? "; " : "") + running[i];
      lines.push_back(steps + ")");
    }
  }

  if (value < 0) {
    if (e % 2 == 0) {
      lines.push_back(
          Format(translate("explain/numbers", "%1 is even: the result is positive"), Unsigned(e)));
    } else if (trace.value == 0) {
      lines.push_back(
          Format(translate("explain/numbers", "%1 is odd, but 0 has no sign: the result is 0"),
                 Unsigned(e)));
    } else {
      lines.push_back(
          Format(translate("explain/numbers", "%1 is odd: the result takes the sign of %2: %3"),
                 Unsigned(e), Signed(value), Signed(trace.value)));
    }
  }
  return lines;
}

}  // namespace

Document Numbers(const FieldPowers& fields, std::int64_t exponent, std::int64_t modulus,
                 bool encrypting) {
  const std::string x = encrypting ? "e" : "d";
  Document document;
  document.push_back(Heading(
      encrypting ? Format(translate("explain/numbers", "Encrypting the numbers: c = %1 mod n"),
                          Power("m", "e"))
                 : Format(translate("explain/numbers", "Decrypting the numbers: m = %1 mod n"),
                          Power("c", "d"))));
  document.push_back(Paragraph(
      encrypting ? translate("explain/numbers",
                             "Each Plain Number m becomes the Chiper Number c below it, with the "
                             "public exponent e of the selected key.")
                 : translate("explain/numbers",
                             "Each Chiper Number c becomes the Plain Number m above it, with the "
                             "private exponent d of the selected key.")));
  document.push_back(Working({x + " = " + Signed(exponent) + ", n = " + Signed(modulus)}));

  // One line per field: what it became, or why it did not.
  std::vector<std::string> summary;
  for (int i = 0; i < 4; ++i) {
    const std::string source = NumberName(encrypting, i);
    const FieldPower& field = fields[static_cast<std::size_t>(i)];
    if (const auto* trace = std::get_if<PowerTrace>(&field)) {
      summary.push_back(source + " = " + Signed(trace->base) + " → " + NumberName(!encrypting, i) +
                        " = " + Signed(trace->value));
    } else if (const auto* failed = std::get_if<PowerFailed>(&field)) {
      summary.push_back(Format(translate("explain/numbers", "%1 = %2: the power fails with “%3”"),
                               source, Signed(failed->value), failed->message));
    } else if (std::holds_alternative<NotANumber>(field)) {
      summary.push_back(Format(translate("explain/numbers", "%1: not a valid number"), source));
    } else {
      summary.push_back(Format(
          translate("explain/numbers", "%1: not computed, the command stopped before it"), source));
    }
  }

  const bool squares = exponent >= 2 || exponent <= -2;  // at least one squaring
  if (squares && modulus == 0) {
    document.push_back(
        Warning(translate("explain/numbers",
                          "n = 0: the first squaring takes a remainder by 0, so the command fails "
                          "with “Division by zero” and no number changes.")));
    document.push_back(Working(summary));
    return document;
  }

  if (exponent == 0 || exponent == 1 || exponent < 0 || Magnitude(modulus) == 1) {
    std::string why;
    if (exponent == 0) {
      why = Format(translate("explain/numbers",
                             "%1 = 0: every number to the power 0 is 1, and the program gives 1 "
                             "at once, for every n, even 0."),
                   x);
    } else if (exponent == 1) {
      why = Format(translate("explain/numbers",
                             "%1 = 1: every number to the power 1 is itself, and the program "
                             "gives it as it is, not even reduced modulo n."),
                   x);
    } else if (exponent < 0) {
      why = Format(translate("explain/numbers",
                             "%1 = %2 is negative: the program halves it toward 0 and squares the "
                             "number at each halving, but a remainder of −1 never multiplies the "
                             "square in, so every result is 1."),
                   x, Signed(exponent));
    } else {
      why =
          Format(translate("explain/numbers", "Every number modulo %1 is 0, so every result is 0."),
                 Signed(modulus));
    }
    document.push_back(Paragraph(why));
    document.push_back(Working(summary));
    return document;
  }

  const u64 e = static_cast<u64>(exponent);
  if (modulus < 0) {
    document.push_back(Paragraph(
        Format(translate("explain/numbers",
                         "n = %1 is negative: the program's remainders keep the sign of the number "
                         "divided, so a remainder by %1 is the one by %2."),
               Signed(modulus), Unsigned(Magnitude(modulus)))));
  }
  std::string method = Format(
      translate("explain/numbers",
                "Square and multiply, as by hand: reduce the number modulo n, write %1 as a sum of "
                "powers of two, square again and again (each square modulo n), and multiply the "
                "squares that %1 needs. The program does the same from the lowest bit up and "
                "reduces only when it multiplies, which gives the same result."),
      x);
  if (std::bit_width(e) > 16) {
    method +=
        " " + Format(translate("explain/numbers",
                               "For an exponent of %1 bits the table holds one square per bit."),
                     std::bit_width(e));
  }
  document.push_back(Paragraph(method));
  document.push_back(Working({ExponentLine(e)}));
  for (int i = 0; i < 4; ++i) {
    if (const auto* trace = std::get_if<PowerTrace>(&fields[static_cast<std::size_t>(i)])) {
      document.push_back(Working(PowerLines(*trace, NumberName(!encrypting, i))));
    }
  }
  document.push_back(Working(summary));
  return document;
}

std::vector<std::string> PowerWorking(std::int64_t value, std::uint64_t exponent,
                                      std::uint64_t modulus, const std::string& target) {
  std::vector<std::string> lines = {ExponentLine(exponent)};
  const PowerTrace trace =
      TracedModPow(value, static_cast<std::int64_t>(exponent), static_cast<std::int64_t>(modulus));
  for (std::string& line : PowerLines(trace, target)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace explain
