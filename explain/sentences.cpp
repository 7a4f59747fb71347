// SPDX-License-Identifier: MIT
#include "explain/sentences.h"

#include <algorithm>

#include "arith/arith.h"
#include "arith/factor.h"
#include "arith/modular.h"
#include "arith/primes.h"
#include "explain/format.h"

namespace explain {

using i18n::Format;
using i18n::translate;

namespace {

// "3 · 3", or "2¹⁰" when written out it would take more than six factors.
std::string Product(const std::vector<PrimePower>& powers) {
  // Counts prime factors with their repetitions, so 12 = 2² · 3 counts 3. 64 is still written out
  // as six twos; 128 goes to Factored.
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

// An empty result means that value is prime. The cases must stay in this order: negative numbers,
// 0 and 1 are dealt with before the casts to unsigned, which would turn −7 into a huge number. For
// 12 the text ends in "(12 = 2 · 2 · 3)".
std::string NotPrime(std::int64_t value) {
  const std::string v = Signed(value);
  if (value < 0) {
    return Format(
        translate("explain/sentences", "%1 is not prime: a prime is a whole number above 1"), v);
  }
  if (value <= 1) {
    return Format(translate("explain/sentences",
                            "%1 is not prime: a prime has exactly two divisors, 1 and itself"),
                  v);
  }
  if (IsPrime(static_cast<std::uint64_t>(value))) return {};
  return Format(translate("explain/sentences", "%1 is not prime (%1 = %2)"), v,
                Product(Factorize(static_cast<std::uint64_t>(value))));
}

std::string NoKeys(std::int32_t p, std::int32_t q) {
  // Widened to 64 bits before subtracting, since the smallest 32-bit p minus 1 would overflow; the
  // product of two such values still fits.
  const std::int64_t a = std::int64_t{p} - 1, b = std::int64_t{q} - 1, phi = a * b;
  // φ = 3 is the least that allows a key: e = 2 is its own inverse, as 2 · 2 = 4 = 1 modulo 3.
  // Only φ is judged, so p = q = −1 with φ = (−2) · (−2) = 4 passes too.
  if (phi >= 3) return {};
  std::string text =
      Format(translate("explain/sentences", "No keys: φ = (p − 1)(q − 1) = %1 · %2 = %3."),
             Operand(a), Operand(b), Signed(phi));
  if (phi == 0) {
    // When p and q are both 1, p is the one named. A φ of 1 or 2, as for p = 2 and q = 3, gets
    // neither extra sentence, only the closing one.
    const bool first = a == 0;
    text += " " + Format(translate("explain/sentences", "%1 = %2 makes %1 − 1 = 0, so φ = 0."),
                         first ? "p" : "q", Signed(first ? p : q));
  } else if (phi < 0) {
    // A negative φ means that exactly one factor is negative, so if it is not a it is b. For p = 0
    // and q = 5 the sentence names p, −1 and φ = −4.
    const bool first = a < 0;
    text +=
        " " + Format(translate("explain/sentences",
                               "%1 = %2 is below 1: %1 − 1 = %3 is negative, and so is φ = %4."),
                     first ? "p" : "q", Signed(first ? p : q), Signed(first ? a : b), Signed(phi));
  }
  return text + " " +
         Format(translate("explain/sentences",
                          "A public exponent e is a number from 2 to φ − 1 = %1 with an inverse "
                          "modulo φ, and there is no such number."),
                Signed(phi - 1));
}

// Equal primes are refused because the key formula fails for them: 3 · 3 = 9 has φ(9) = 6, not 2 ·
// 2 = 4. The tests above 1 come first so that no negative number is cast for IsPrime.
bool DistinctPrimes(std::int64_t p, std::int64_t q) {
  return p != q && p > 1 && q > 1 && IsPrime(static_cast<std::uint64_t>(p)) &&
         IsPrime(static_cast<std::uint64_t>(q));
}

namespace {

// "n = 99 = 3² · 11", the factorisation left out for a prime n.
std::string ModulusFactored(std::uint64_t magnitude, const std::vector<PrimePower>& powers) {
  // powers must not be empty, so magnitude has to be at least 2; both callers return earlier for
  // less. The exponent test catches a number such as 4 = 2², which has one entry but is not prime.
  std::string nText = "n = " + Unsigned(magnitude);
  if (powers.size() > 1 || powers.front().exponent > 1) nText += " = " + Factored(powers);
  return nText;
}

}  // namespace

// Returns an empty text when p and q are distinct primes, where both formulas agree, and when n is
// 0, 1 or −1. For p = 9 and q = 11, n = 99 has φ(n) = 60, while (p − 1)(q − 1) = 80.
std::string TruePhi(std::int32_t p, std::int32_t q) {
  const std::uint64_t magnitude = Magnitude(std::int64_t{p} * q);
  if (DistinctPrimes(p, q) || magnitude < 2) return {};
  const std::vector<PrimePower> powers = Factorize(magnitude);
  return Format(translate("explain/sentences",
                          "%1, so φ(n) = %2, while the key lists use (p − 1)(q − 1) = %3"),
                ModulusFactored(magnitude, powers), Unsigned(Totient(powers)),
                Signed((std::int64_t{p} - 1) * (std::int64_t{q} - 1)));
}

// Returns nothing for distinct primes or where no keys exist. Otherwise the factors of |n| decide:
// with a repeated prime no key brings back every message; without one, either all keys do or it
// depends on the key. A usable key adds the exact count of messages it brings back, except where
// all keys work.
std::string KeysFailing(std::int32_t p, std::int32_t q, std::optional<KeyPair> key) {
  if (DistinctPrimes(p, q)) return {};
  const std::int64_t n = std::int64_t{p} * q;
  const std::int64_t phi = (std::int64_t{p} - 1) * (std::int64_t{q} - 1);
  const std::uint64_t magnitude = Magnitude(n);
  if (phi < 3 || magnitude < 2) return {};
  const std::vector<PrimePower> powers = Factorize(magnitude);
  const std::string nText = ModulusFactored(magnitude, powers);
  std::string count;
  if (key && key->e >= 1 && key->d >= 1) {
    count = Format(translate("explain/sentences",
                             "%1 of the %2 messages come back under this key (e = %3, d = %4)."),
                   Grouped(RoundTripCount(magnitude, static_cast<std::uint64_t>(key->e),
                                          static_cast<std::uint64_t>(key->d))),
                   Grouped(magnitude), Signed(key->e), Signed(key->d));
  }

  std::vector<std::string> repeated;
  std::uint64_t most = 1;  // the messages some key can bring back: besides 0 only units modulo r^k
  for (const PrimePower& power : powers) {
    if (power.exponent > 1) repeated.push_back(Unsigned(power.prime));
    // Takes the product over the prime powers of n. For 99 = 3² · 11 the part 9 allows 0 and its 6
    // units, the part 11 all 11 remainders, so at most 7 · 11 = 77 messages come back and 22 never
    // do.
    most *= power.exponent > 1 ? 1 + Totient({power}) : power.prime;
  }
  if (!repeated.empty()) {
    std::string text;
    if (repeated.size() == 1) {
      // The search always finds a power here, since repeated holds exactly one prime.
      const std::string power = Factored({*std::find_if(
          powers.begin(), powers.end(), [](const PrimePower& p) { return p.exponent > 1; })});
      text = Format(translate("explain/sentences",
                              "No key brings back every message: %1 has the repeated prime %2, and "
                              "a multiple m of %2 that is not a multiple of %3 never comes back, "
                              "since %4 holds more factors %2 than m, so their difference is no "
                              "multiple of %3."),
                    nText, repeated.front(), power, Power("m", "e·d"));
    } else {
      text = Format(translate("explain/sentences",
                              "No key brings back every message: %1 has the repeated primes %2, "
                              "and a multiple m of one of them, r, that is not a multiple of its "
                              "power in n never comes back, since %3 holds more factors r than m, "
                              "so their difference is no multiple of its power in n."),
                    nText, Listing(repeated, translate("explain/sentences", "and")),
                    Power("m", "e·d"));
    }
    text += " " + Format(translate("explain/sentences",
                                   "%1 of the %2 messages never come back, whatever the key."),
                         Grouped(magnitude - most), Grouped(magnitude));
    return text + " " +
           (count.empty() ? translate("explain/sentences",
                                      "How many of the others come back depends on the key.")
                          : count);
  }
  // No repeated prime: m^(e·d) = m for every m exactly when r − 1 divides
  // e·d − 1 for each prime r of n; e·d − 1 is a multiple of φ.
  std::vector<std::string> less;
  // For p = 15 and q = 2, n = 30 = 2 · 3 · 5 gives lambda = lcm(1, 2, 4) = 4, and φ = 14 is no
  // multiple of it. The key e = 3, d = 5 has e · d − 1 = 14 and fails for some messages; e = d =
  // 13 has 168 = 42 · 4 and works for all.
  std::uint64_t lambda = 1;
  for (const PrimePower& power : powers) {
    less.push_back(Unsigned(power.prime - 1));
    lambda = Lcm(lambda, power.prime - 1);
  }
  std::string lambdaText = less.front();
  if (less.size() > 1) {
    std::string arguments = less.front();
    for (std::size_t i = 1; i < less.size(); ++i) arguments += ", " + less[i];
    lambdaText =
        Format(translate("explain/sentences", "lcm(%1) = %2"), arguments, Unsigned(lambda));
  }
  // A single prime arises only when p and q are both negative, as for −1 and −7: n = 7 and φ =
  // (−2) · (−8) = 16.
  const bool several = less.size() > 1;
  if (static_cast<std::uint64_t>(phi) % lambda == 0) {
    return Format(several ? translate("explain/sentences",
                                      "Yet every key decrypts every number: %1 has no repeated "
                                      "prime, and φ = %2 is a multiple of %3 (one less than each "
                                      "prime of n), so every e · d − 1 is one too.")
                          : translate("explain/sentences",
                                      "Yet every key decrypts every number: %1 has no repeated "
                                      "prime, and φ = %2 is a multiple of %3 (one less than the "
                                      "prime n), so every e · d − 1 is one too."),
                  nText, Signed(phi), lambdaText);
  }
  // Without a usable key there is no count, so this wording points to the explanation of each key
  // instead.
  if (count.empty()) {
    return Format(several ? translate("explain/sentences",
                                      "The keys do not all decrypt every number: a key does only "
                                      "when e · d − 1 is a multiple of %1 (one less than each "
                                      "prime of %2), and φ = %3 is not one, so that is left to "
                                      "chance (each key's explanation says).")
                          : translate("explain/sentences",
                                      "The keys do not all decrypt every number: a key does only "
                                      "when e · d − 1 is a multiple of %1 (one less than the "
                                      "prime %2), and φ = %3 is not one, so that is left to "
                                      "chance (each key's explanation says)."),
                  lambdaText, nText, Signed(phi));
  }
  return Format(several ? translate("explain/sentences",
                                    "The keys do not all decrypt every number: a key does only "
                                    "when e · d − 1 is a multiple of %1 (one less than each prime "
                                    "of %2), and φ = %3 is not one, so that is left to chance.")
                        : translate("explain/sentences",
                                    "The keys do not all decrypt every number: a key does only "
                                    "when e · d − 1 is a multiple of %1 (one less than the prime "
                                    "%2), and φ = %3 is not one, so that is left to chance."),
                lambdaText, nText, Signed(phi)) +
         " " + count;
}

// m is the modulus and must not be 0, as it divides below. The result is empty when no number
// reaches m. With m = 33 and the numbers 40, 5 and 33, the first and third are named, with the
// remainders 7 and 0.
std::string PlainNumbersAbove(std::uint64_t m, const NumberFields& numbers, bool keysWork) {
  std::vector<int> above;
  std::vector<std::string> values, remainders;
  bool equal = false;
  for (int i = 0; i < 4; ++i) {
    const auto& v = numbers[static_cast<std::size_t>(i)];
    // The test for negative values has to precede the cast, or −1 would pass as larger than any m.
    if (!v || *v < 0 || static_cast<std::uint64_t>(*v) < m) continue;
    above.push_back(i + 1);
    values.push_back(Signed(*v));
    remainders.push_back(Unsigned(static_cast<std::uint64_t>(*v) % m));
    equal = equal || static_cast<std::uint64_t>(*v) == m;
  }
  if (above.empty()) return {};
  std::string names;
  if (above.size() == 1) {
    // above holds positions counted from 1, while NumberName is given the index from 0.
    names = NumberName(true, above.front() - 1);
  } else if (above.size() >= 3 &&
             above.back() - above.front() + 1 == static_cast<int>(above.size())) {
    // The positions rise without repeats, so last − first + 1 equals their count only when none is
    // missing: 2, 3, 4 becomes a range, 1, 2, 4 a list.
    names = Format(translate("explain/sentences", "Plain Numbers %1 to %2"), above.front(),
                   above.back());
  } else {
    std::vector<std::string> indices;
    for (const int i : above) indices.push_back(std::to_string(i));
    names = Format(translate("explain/sentences", "Plain Numbers %1"),
                   Listing(indices, translate("explain/sentences", "and")));
  }
  const auto joined = [](const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
  };
  // The sentence for one number or several (their count), at least n or
  // above it, and whether decrypting gives back the remainders.
  const std::uint64_t count = above.size();
  std::string text;
  // One number equal to n is enough to make "larger than n" untrue for the group, hence the
  // wording "at least n".
  if (equal) {
    text = keysWork ? translate("explain/sentences",
                                "%1 (%2) at least n = %3, so decrypting gives back the "
                                "remainder(s) modulo %3 (%4): RSA can only bring back numbers "
                                "below n.",
                                nullptr, count)
                    : translate("explain/sentences",
                                "%1 (%2) at least n = %3, so decrypting never gives it (them) "
                                "back: RSA can only bring back numbers below n.",
                                nullptr, count);
  } else {
    text = keysWork ? translate("explain/sentences",
                                "%1 (%2) larger than n = %3, so decrypting gives back the "
                                "remainder(s) modulo %3 (%4): RSA can only bring back numbers "
                                "below n.",
                                nullptr, count)
                    : translate("explain/sentences",
                                "%1 (%2) larger than n = %3, so decrypting never gives it (them) "
                                "back: RSA can only bring back numbers below n.",
                                nullptr, count);
  }
  return Format(text, names, joined(values), Unsigned(m), joined(remainders));
}

}  // namespace explain
