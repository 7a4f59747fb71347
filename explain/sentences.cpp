// SPDX-License-Identifier: MIT
#include "explain/sentences.h"

#include <algorithm>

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

bool DistinctPrimes(std::int64_t p, std::int64_t q) {
  return p != q && p > 1 && q > 1 && IsPrime(static_cast<std::uint64_t>(p)) &&
         IsPrime(static_cast<std::uint64_t>(q));
}

std::string TruePhi(std::int32_t p, std::int32_t q) {
  const std::uint64_t magnitude = Magnitude(std::int64_t{p} * q);
  if (DistinctPrimes(p, q) || magnitude < 2) return {};
  const std::vector<PrimePower> powers = Factorize(magnitude);
  std::string nText = "n = " + Unsigned(magnitude);
  if (powers.size() > 1 || powers.front().exponent > 1) nText += " = " + Factored(powers);
  return nText + ", so φ(n) = " + Unsigned(Totient(powers)) +
         ", while the key lists use (p − 1)(q − 1) = " +
         Signed((std::int64_t{p} - 1) * (std::int64_t{q} - 1));
}

std::string KeysFailing(std::int32_t p, std::int32_t q, std::optional<KeyPair> key) {
  if (DistinctPrimes(p, q)) return {};
  const std::int64_t n = std::int64_t{p} * q;
  const std::int64_t phi = (std::int64_t{p} - 1) * (std::int64_t{q} - 1);
  const std::uint64_t magnitude = Magnitude(n);
  if (phi < 3 || magnitude < 2) return {};
  const std::vector<PrimePower> powers = Factorize(magnitude);
  std::string nText = "n = " + Unsigned(magnitude);
  if (powers.size() > 1 || powers.front().exponent > 1) nText += " = " + Factored(powers);
  std::string count;
  if (key && key->e >= 1 && key->d >= 1) {
    count = Grouped(RoundTripCount(magnitude, static_cast<std::uint64_t>(key->e),
                                   static_cast<std::uint64_t>(key->d))) +
            " of the " + Grouped(magnitude) +
            " messages come back under this key (e = " + Signed(key->e) +
            ", d = " + Signed(key->d) + ").";
  }

  std::vector<std::string> repeated;
  std::uint64_t most = 1;  // the messages some key can bring back: besides 0 only units modulo r^k
  for (const PrimePower& power : powers) {
    if (power.exponent > 1) repeated.push_back(Unsigned(power.prime));
    most *= power.exponent > 1 ? 1 + Totient({power}) : power.prime;
  }
  if (!repeated.empty()) {
    const bool one = repeated.size() == 1;
    const std::string r = one ? repeated.front() : "r";
    const std::string power =
        one ? Factored({*std::find_if(powers.begin(), powers.end(),
                                      [](const PrimePower& p) { return p.exponent > 1; })})
            : "its power in n";
    std::string text = "No key brings back every message: " + nText + " has the repeated prime" +
                       (one ? " " : "s ") + Listing(repeated, "and") + ", and a multiple m of " +
                       (one ? r : "one of them, r,") + " that is not a multiple of " + power +
                       " never comes back, since " + Power("m", "e·d") + " holds more factors " +
                       r + " than m, so their difference is no multiple of " + power + ". " +
                       Grouped(magnitude - most) + " of the " + Grouped(magnitude) +
                       " messages never come back, whatever the key. ";
    return text + (count.empty() ? "How many of the others come back depends on the key." : count);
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
         lambdaText + " (" + each + "), and φ = " + Signed(phi) + " is not one, so that is " +
         (count.empty() ? "left to chance (each key's explanation says)."
                        : "left to chance. " + count);
}

std::string PlainNumbersAbove(std::uint64_t m, const NumberFields& numbers, bool keysWork) {
  std::vector<int> above;
  std::vector<std::string> values, remainders;
  bool equal = false;
  for (int i = 0; i < 4; ++i) {
    const auto& v = numbers[static_cast<std::size_t>(i)];
    if (!v || *v < 0 || static_cast<std::uint64_t>(*v) < m) continue;
    above.push_back(i + 1);
    values.push_back(Signed(*v));
    remainders.push_back(Unsigned(static_cast<std::uint64_t>(*v) % m));
    equal = equal || static_cast<std::uint64_t>(*v) == m;
  }
  if (above.empty()) return {};
  const bool one = above.size() == 1;
  std::string names;
  if (one) {
    names = "Plain Number " + std::to_string(above.front());
  } else if (above.size() >= 3 &&
             above.back() - above.front() + 1 == static_cast<int>(above.size())) {
    names =
        "Plain Numbers " + std::to_string(above.front()) + " to " + std::to_string(above.back());
  } else {
    std::vector<std::string> indices;
    for (const int i : above) indices.push_back(std::to_string(i));
    names = "Plain Numbers " + Listing(indices, "and");
  }
  const auto joined = [](const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
  };
  const std::string nText = Unsigned(m);
  std::string text = names + " (" + joined(values) + ") " + (one ? "is " : "are ") +
                     (equal ? "at least" : "larger than") + " n = " + nText + ", so decrypting ";
  text += keysWork ? std::string("gives back ") + (one ? "its remainder" : "their remainders") +
                         " modulo " + nText + " (" + joined(remainders) + ")"
                   : std::string("never gives ") + (one ? "it" : "them") + " back";
  return text + ": RSA can only bring back numbers below n.";
}

}  // namespace explain
