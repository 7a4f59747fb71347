// SPDX-License-Identifier: MIT
#include "explain/numbers.h"

#include <bit>
#include <string>
#include <vector>

#include "arith/arith.h"
#include "explain/format.h"

namespace explain {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Products of more squares than this are not written out factor by factor.
constexpr int kMostFactorsWritten = 8;

// a^(2^k), written "51⁴" while 2^k is short and "51^(2¹¹)" beyond.
std::string PowerOfTwo(const std::string& base, int k) {
  if (k <= 10) return base + Superscript(u64{1} << k);
  return base + "^(2" + Superscript(static_cast<u64>(k)) + ")";
}

// "7 = 4 + 2 + 1", or the exponent in binary when that is long.
std::string ExponentLine(u64 e) {
  const int bits = std::bit_width(e);
  const int ones = std::popcount(e);
  if (ones == 1) return Unsigned(e) + " is a power of two: 2" + Superscript(bits - 1);
  if (ones <= kMostFactorsWritten && e < (u64{1} << 20)) {
    std::string line = Unsigned(e) + " =";
    for (int k = bits - 1; k >= 0; --k) {
      if ((e >> k) & 1) line += (line.back() == '=' ? " " : " + ") + Unsigned(u64{1} << k);
    }
    return line;
  }
  std::string binary;
  for (int k = bits - 1; k >= 0; --k) binary += ((e >> k) & 1) ? '1' : '0';
  return Unsigned(e) + " in binary: " + binary + " (" + std::to_string(bits) + " bits, " +
         std::to_string(ones) + " of them 1)";
}

struct Names {
  std::string source, target, exponent;
};

// The working of one value for an exponent of 2 or more and |modulus| >= 2;
// the result is ModPow's: ±(|v|^e mod |n|), negative for a negative v and odd e.
std::vector<std::string> PowerLines(std::int64_t value, u64 e, u64 m, const std::string& target,
                                    std::int64_t& result) {
  std::vector<std::string> lines;
  const u64 a = Magnitude(value) % m;
  const std::string aText = Unsigned(a), mText = Unsigned(m);
  lines.push_back(target + " = " + Operand(value) + Superscript(e) + " mod " + mText);
  std::string reduce = Unsigned(Magnitude(value)) + " mod " + mText + " = " + aText;
  if (value < 0) reduce += "; the sign of " + Signed(value) + " is dealt with at the end";
  lines.push_back(reduce);

  const int bits = std::bit_width(e);
  const int ones = std::popcount(e);
  const bool marks = ones > kMostFactorsWritten;
  std::vector<u64> squares;
  u64 square = a;
  for (int k = 0; k < bits; ++k) {
    if (k > 0) square = static_cast<u64>(static_cast<u128>(square) * square % m);
    squares.push_back(square);
    std::string line = PowerOfTwo(aText, k) + " = ";
    line += k == 0 ? aText : Unsigned(squares[k - 1]) + "² mod " + mText + " = " + Unsigned(square);
    if (marks && ((e >> k) & 1)) line += "  ×";
    lines.push_back(line);
  }

  // The product of the squares e needs, taken from the lowest as ModPow does.
  u64 product = 1;
  std::vector<std::string> running;
  std::string factors;
  bool first = true;
  for (int k = 0; k < bits; ++k) {
    if (((e >> k) & 1) == 0) continue;
    const u64 next = static_cast<u64>(static_cast<u128>(product) * squares[k] % m);
    if (!first) {
      running.push_back(Unsigned(product) + " · " + Unsigned(squares[k]) + " mod " + mText + " = " +
                        Unsigned(next));
    }
    factors = first ? Unsigned(squares[k]) : Unsigned(squares[k]) + " · " + factors;
    product = next;
    first = false;
  }
  const std::string power = aText + Superscript(e);
  if (marks) {
    lines.push_back(power + " = the " + std::to_string(ones) +
                    " squares marked ×, multiplied one at a time mod " + mText + " = " +
                    Unsigned(product));
  } else if (ones > 1) {
    lines.push_back(power + " = " + factors + " mod " + mText + " = " + Unsigned(product));
    if (ones > 2) {
      std::string steps = "  (";
      for (std::size_t i = 0; i < running.size(); ++i) steps += (i ? "; " : "") + running[i];
      lines.push_back(steps + ")");
    }
  }

  result = static_cast<std::int64_t>(product);
  if (value < 0) {
    if (e % 2 == 1) {
      result = -result;
      lines.push_back(Unsigned(e) + " is odd: the result takes the sign of " + Signed(value) +
                      ": " + Signed(result));
    } else {
      lines.push_back(Unsigned(e) + " is even: the result is positive");
    }
  }
  return lines;
}

}  // namespace

Document Numbers(const NumberFields& values, std::int64_t exponent, std::int64_t modulus,
                 bool encrypting) {
  const Names names = encrypting ? Names{"H", "ch", "e"} : Names{"ch", "H", "d"};
  Document document;
  document.push_back(Heading(encrypting ? "Encrypting the numbers: ch = H^e mod n"
                                        : "Decrypting the numbers: H = ch^d mod n"));
  document.push_back(
      Working({names.exponent + " = " + Signed(exponent) + ", n = " + Signed(modulus)}));

  const bool squares = exponent >= 2 || exponent <= -2;  // ModPow squares at least once
  if (squares && modulus == 0) {
    document.push_back(
        Warning("n = 0: the first squaring takes a remainder by 0, so the "
                "command fails with “Division by zero” and no number changes."));
    return document;
  }

  // A result for each value, the same as ModPow's; the lines that explain it.
  std::vector<std::string> summary;
  const auto label = [&](int i, const std::string& side) { return side + std::to_string(i + 1); };
  const auto sum = [&](int i, std::int64_t value, std::int64_t result) {
    summary.push_back(label(i, names.source) + " = " + Signed(value) + " → " +
                      label(i, names.target) + " = " + Signed(result));
  };
  const auto invalid = [&](int i) {
    summary.push_back(label(i, names.source) + ": not a valid number");
  };
  const std::string x = names.exponent;

  if (exponent == 0 || exponent == 1 || exponent < 0 || Magnitude(modulus) == 1) {
    std::string why;
    if (exponent == 0) {
      why = x + " = 0: ModPow gives 1 at once, for every number and every n, even 0.";
    } else if (exponent == 1) {
      why = x + " = 1: ModPow gives each number as it is, not even reduced modulo n.";
    } else if (exponent < 0) {
      why = x + " = " + Signed(exponent) +
            " is negative: ModPow halves it toward 0 and squares the number at each halving, "
            "but a remainder of −1 never multiplies the square in, so every result is 1.";
    } else {
      why = "Every number modulo " + Signed(modulus) + " is 0, so every result is 0.";
    }
    document.push_back(Paragraph(why));
    for (int i = 0; i < 4; ++i) {
      if (!values[i]) {
        invalid(i);
        continue;
      }
      const std::int64_t v = *values[i];
      sum(i, v, exponent == 1 ? v : (exponent == 0 || exponent < 0 ? 1 : 0));
    }
    document.push_back(Working(summary));
    return document;
  }

  const u64 e = static_cast<u64>(exponent), m = Magnitude(modulus);
  if (modulus < 0) {
    document.push_back(Paragraph("n = " + Signed(modulus) +
                                 " is negative: ModPow's remainders keep the sign of the number "
                                 "divided, so a remainder by " +
                                 Signed(modulus) + " is the one by " + Unsigned(m) + "."));
  }
  std::string method =
      "Square and multiply, as by hand: reduce the number modulo n, write " + x +
      " as a sum of powers of two, square again and again (each square modulo n), and multiply "
      "the squares that " +
      x +
      " needs. ModPow does the same from the lowest bit up and reduces only when it multiplies, "
      "which gives the same result.";
  if (std::bit_width(e) > 16) {
    method += " For an exponent of " + std::to_string(std::bit_width(e)) +
              " bits the table holds one square per bit.";
  }
  document.push_back(Paragraph(method));
  document.push_back(Working({ExponentLine(e)}));
  for (int i = 0; i < 4; ++i) {
    if (!values[i]) {
      invalid(i);
      continue;
    }
    std::int64_t result = 0;
    document.push_back(Working(PowerLines(*values[i], e, m, label(i, names.target), result)));
    sum(i, *values[i], result);
  }
  document.push_back(Working(summary));
  return document;
}

std::vector<std::string> PowerWorking(std::int64_t value, std::uint64_t exponent,
                                      std::uint64_t modulus, const std::string& target) {
  std::vector<std::string> lines = {ExponentLine(exponent)};
  std::int64_t result = 0;
  for (std::string& line : PowerLines(value, exponent, modulus, target, result)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace explain
