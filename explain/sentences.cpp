// SPDX-License-Identifier: MIT
#include "explain/sentences.h"

#include "arith/arith.h"
#include "arith/factor.h"
#include "arith/modular.h"
#include "arith/primes.h"
#include "explain/format.h"

namespace explain {

namespace {

// "3 · 3", or "2¹⁰" when written out it would take more than six factors.
std::string Product(const std::vector<PrimePower>& powers) {
  int count = 0;
  for (const PrimePower& power : powers) count += power.exponent;
  if (count > 6) return Factored(powers);
  std::string text;
  for (const PrimePower& power : powers) {
    for (int i = 0; i < power.exponent; ++i) {
      if (!text.empty()) text += " \u00b7 ";
      text += Unsigned(power.prime);
    }
  }
  return text;
}

}  // namespace

std::string NotPrime(std::int64_t value) {
  const std::string v = Signed(value);
  if (value < 0) return v + " is not prime: a prime is a whole number above 1";
  if (value <= 1) {
    return v + " is not prime: a prime has exactly two divisors, 1 and itself";
  }
  if (IsPrime(static_cast<std::uint64_t>(value))) return {};
  return v + " is not prime (" + v + " = " + Product(Factorize(static_cast<std::uint64_t>(value))) +
         ")";
}

std::string NoKeys(std::int32_t p, std::int32_t q) {
  const std::int64_t a = std::int64_t{p} - 1, b = std::int64_t{q} - 1, phi = a * b;
  if (phi >= 3) return {};
  std::string why;
  const auto name = [&](bool first) {
    return std::string(first ? "p" : "q") + " = " + Signed(first ? p : q);
  };
  if (phi == 0) {
    why = (a == 0 ? name(true) : name(false)) + " makes " + (a == 0 ? "p" : "q") +
          " − 1 = 0, so φ = 0. ";
  } else if (phi < 0) {
    const bool first = a < 0;
    why = name(first) + " is below 1: " + (first ? "p" : "q") + " − 1 = " + Signed(first ? a : b) +
          " is negative, and so is φ = " + Signed(phi) + ". ";
  } else {
    why = "";
  }
  return "No keys: φ = (p − 1)(q − 1) = " + Operand(a) + " · " + Operand(b) + " = " + Signed(phi) +
         ". " + why + "A public exponent e is a number from 2 to φ − 1 = " + Signed(phi - 1) +
         " with an inverse modulo φ, and there is no such number.";
}

std::string KeysFailing(std::int32_t p, std::int32_t q) {
  const bool distinctPrimes = p != q && p > 1 && q > 1 && IsPrime(static_cast<std::uint64_t>(p)) &&
                              IsPrime(static_cast<std::uint64_t>(q));
  if (distinctPrimes) return {};
  const std::int64_t n = std::int64_t{p} * q;
  const std::int64_t phi = (std::int64_t{p} - 1) * (std::int64_t{q} - 1);
  const std::uint64_t magnitude = Magnitude(n);
  if (phi < 3 || magnitude < 2) return {};
  const std::vector<PrimePower> powers = Factorize(magnitude);
  std::string nText = "n = " + Unsigned(magnitude);
  if (powers.size() > 1 || powers.front().exponent > 1) nText += " = " + Factored(powers);
  for (const PrimePower& power : powers) {
    if (power.exponent < 2) continue;
    const std::string r = Unsigned(power.prime);
    const std::string square = Unsigned(power.prime * power.prime);
    return "The keys do not decrypt every number: " + r + " never comes back, because " + r +
           "^(e·d) and " + nText + " are both multiples of " + r + "² = " + square +
           ", so the remainder is one too, and " + r + " is not.";
  }
  // No repeated prime: m^(e·d) = m for every m exactly when r − 1 divides
  // e·d − 1 for each prime r of n; e·d − 1 is a multiple of φ.
  std::vector<std::string> less;
  std::uint64_t lambda = 1;
  for (const PrimePower& power : powers) {
    less.push_back(Unsigned(power.prime - 1));
    lambda = Lcm(lambda, power.prime - 1);
  }
  std::string lambdaText = less.front();
  if (less.size() > 1) {
    lambdaText = "lcm(" + less.front();
    for (std::size_t i = 1; i < less.size(); ++i) lambdaText += ", " + less[i];
    lambdaText += ") = " + Unsigned(lambda);
  }
  const std::string each =
      less.size() > 1 ? "one less than each prime of " + nText : "one less than the prime " + nText;
  if (static_cast<std::uint64_t>(phi) % lambda == 0) {
    return "Yet every key decrypts every number: " + nText +
           " has no repeated prime, and φ = " + Signed(phi) + " is a multiple of " + lambdaText +
           " (one less than " + (less.size() > 1 ? "each prime of n" : "the prime n") +
           "), so every e · d − 1 is one too.";
  }
  return "The keys do not all decrypt every number: a key does only when e · d − 1 is a "
         "multiple of " +
         lambdaText + " (" + each + "), and φ = " + Signed(phi) +
         " is not one, so that is left to chance (each key's explanation says).";
}

}  // namespace explain
