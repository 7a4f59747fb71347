// SPDX-License-Identifier: MIT
#include "cli/numbercommands.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "arith/attacks/wiener.h"
#include "arith/batchgcd.h"
#include "arith/factor.h"
#include "arith/primes.h"
#include "arith/seedstream.h"
#include "arith/signature.h"
#include "cli/files.h"
#include "text/classlist.h"
#include "text/failuretext.h"
#include "text/seedtext.h"
#include "text/translate.h"

namespace {

using u64 = std::uint64_t;

std::string U(u64 value) { return std::to_string(value); }

// |value|, exact for the most negative value too.
u64 Magnitude(std::int64_t value) {
  return value < 0 ? u64{0} - static_cast<u64>(value) : static_cast<u64>(value);
}

// value modulo m >= 1, from 0 to m - 1, for negative values too.
u64 Modulo(std::int64_t value, u64 m) {
  const u64 rest = Magnitude(value) % m;
  return value < 0 && rest != 0 ? m - rest : rest;
}

// The reduced hash of the bytes of command.in modulo n >= 1, read in pieces.
u64 HashOfInput(const Command& command, u64 n) {
  Input in(command.in);
  Sha256 hasher;
  std::vector<char> piece(std::size_t{1} << 20);
  while (const std::size_t size = in.Read(piece.data(), piece.size())) {
    hasher.Update(std::string_view(piece.data(), size));
  }
  return DigestModulo(hasher.Finish(), n);
}

// "2^3 * 5", the prime powers as a product.
std::string Product(const std::vector<PrimePower>& powers) {
  std::string text;
  for (const PrimePower& power : powers) {
    text += (text.empty() ? "" : " * ") + U(power.prime);
    if (power.exponent > 1) text += "^" + std::to_string(power.exponent);
  }
  return text;
}

// The two distinct primes of m, p < q, or EResult with why there are none.
std::pair<u64, u64> TwoPrimes(std::int64_t n, u64 m) {
  if (m < 2) {
    throw EResult(
        i18n::Format(i18n::translate("cli/numbercommands",
                                     "n = %1 has no prime factors: there is no key to break"),
                     n));
  }
  const std::vector<PrimePower> powers = Factorize(m);
  if (powers.size() == 1 && powers.front().exponent == 1) {
    throw EResult(i18n::Format(i18n::translate("cli/numbercommands",
                                               "n = %1 is prime, no product of two primes: "
                                               "phi = %2 and d follow without factoring"),
                               n, m - 1));
  }
  if (powers.size() != 2 || powers[0].exponent != 1 || powers[1].exponent != 1) {
    throw EResult(
        i18n::Format(i18n::translate("cli/numbercommands",
                                     "n = %1 = %2 is not the product of two distinct primes"),
                     n, Product(powers)));
  }
  return {powers[0].prime, powers[1].prime};
}

}  // namespace

void RunSign(const Command& command) {
  const std::int64_t n = command.modulus, d = command.key.value_or(0);
  if (n < 1 || d < 0) {
    throw EResult(
        i18n::Format(i18n::translate("cli/numbercommands",
                                     "The key (n = %1, d = %2) cannot sign: a signature is a "
                                     "number modulo n >= 1 and d is 0 or more"),
                     n, d));
  }
  const u64 h = HashOfInput(command, static_cast<u64>(n));
  PrintOut(U(SignHash(h, static_cast<u64>(d), static_cast<u64>(n))) + "\n");
}

void RunVerify(const Command& command) {
  const std::int64_t n = command.modulus, e = command.key.value_or(0), s = command.signature;
  if (n < 1) {
    throw EResult(
        i18n::Format(i18n::translate("cli/numbercommands",
                                     "n = %1 is no modulus: a signature is checked modulo n >= 1"),
                     n));
  }
  if (e < 0) {
    throw EResult(
        i18n::Format(i18n::translate("cli/numbercommands",
                                     "e = %1 is negative: no signature is checked with it"),
                     e));
  }
  const u64 h = HashOfInput(command, static_cast<u64>(n));
  if (s < 0) {
    throw EResult(
        i18n::Format(i18n::translate("cli/numbercommands",
                                     "not valid: s = %1 is negative, and a signature is a "
                                     "number from 0 to n - 1 (the message's h = %2)"),
                     s, h));
  }
  const Verification verification =
      VerifyHash(h, static_cast<u64>(s), static_cast<u64>(e), static_cast<u64>(n));
  if (!verification.inRange) {
    throw EResult(
        i18n::Format(i18n::translate("cli/numbercommands",
                                     "not valid: s = %1 is not below n = %2, and a signature "
                                     "is a number from 0 to n - 1 (s^e mod n = %3, "
                                     "h = %4)"),
                     s, n, verification.power, h));
  }
  if (!verification.valid) {
    throw EResult(
        i18n::Format(i18n::translate("cli/numbercommands",
                                     "not valid: s^e mod n = %1, but the message's hash is h = %2"),
                     verification.power, h));
  }
  PrintOut("valid\n");
}

void RunPrimes(const Command& command) {
  // A seed's primes are its exercise's, which keep the rules of hand work.
  PrimePair primes;
  if (command.seed) {
    SeedStream stream(NormalisedSeed(*command.seed));
    const ExerciseNumbers exercise = DrawExercise(stream, command.digits);
    primes = {exercise.p, exercise.q};
  } else {
    SeedStream stream(RandomSeedText());
    primes = DrawPrimes(stream, command.digits);
  }
  PrintOut(U(primes.p) + " " + U(primes.q) + "\n");
}

void RunBreak(const Command& command) {
  const u64 m = Magnitude(command.modulus);
  const auto [p, q] = TwoPrimes(command.modulus, m);
  const u64 phi = (p - 1) * (q - 1);
  Output out({});
  out.Write("p: " + U(p) + "\nq: " + U(q) + "\nphi: " + U(phi) + "\n");
  if (command.key) {
    const std::int64_t e = *command.key;
    const u64 reduced = Modulo(e, phi);
    const u64 d = InverseMod(reduced, phi);
    if (d == 0) {
      throw EResult(i18n::Format(
          i18n::translate("cli/numbercommands",
                          "e = %1 has no inverse modulo phi = %2 (their gcd is %3): there is no d"),
          e, phi, std::gcd(reduced, phi)));
    }
    out.Write("d: " + U(d) + "\n");
    if (!command.ciphers.empty()) {
      std::string plain = "plain:";
      for (const std::int64_t c : command.ciphers) plain += " " + U(PowMod(Modulo(c, m), d, m));
      out.Write(plain + "\n");
    }
  }
  out.Commit();
}

void RunCommonFactor(const Command& command, const std::function<void(const std::string&)>& warn) {
  Input in(command.in);
  const std::string file = in.Name();
  const ClassList list = ReadClassList(in.All());
  for (const ClassListError& error : list.errors) {
    warn(i18n::Format(i18n::translate("cli/numbercommands", "%1: %2 (left out)"), file,
                      Escaped(error.Text(), Escape::ControlsAndInvalid)));
  }
  std::vector<PublicKey> keys;
  keys.reserve(list.keys.size());
  for (const ClassKey& key : list.keys) {
    keys.push_back({Magnitude(key.n), key.e > 0 ? static_cast<u64>(key.e) : 0});
  }
  const CommonFactorResult result = CommonFactorAttack(keys);
  // A note about a key: the pattern with %1 the file, %2 the key's line, %3
  // its name, %4 its n and %5 the factors given, as "'file': line 4, Anna: n =
  // 3233 is no modulus".
  const auto note = [&](const std::string& pattern, std::size_t index,
                        const std::string& factors = {}) {
    const ClassKey& key = list.keys[index];
    return i18n::Format(pattern, file, key.line, Escaped(key.name, Escape::ControlsAndInvalid),
                        key.n, factors);
  };
  for (const std::size_t index : result.invalid) {
    warn(note(
        i18n::translate("cli/numbercommands", "%1: line %2, %3: n = %4 is no modulus (left out)"),
        index));
  }
  for (const UnsplitKey& key : result.unsplit) {
    warn(note(key.kind == UnsplitKey::Kind::SameModulus
                  ? i18n::translate("cli/numbercommands",
                                    "%1: line %2, %3: n = %4 occurs again in the list "
                                    "and shares no prime with another modulus: no gcd splits it")
                  : i18n::translate("cli/numbercommands",
                                    "%1: line %2, %3: n = %4 is prime or divides another "
                                    "modulus: no gcd splits it"),
              key.index));
  }
  std::string csv = "name,p,q,d\n";
  for (const BrokenKey& key : result.broken) {
    if (!key.twoPrimes) {
      // Its "p" and "q" would not both be primes: named instead of listed.
      warn(note(i18n::translate("cli/numbercommands",
                                "%1: line %2, %3: n = %4 = %5 is not a product of two primes "
                                "(left out)"),
                key.index, Product(Factorize(key.n))));
      continue;
    }
    csv += CsvField(list.keys[key.index].name) + "," + U(key.p) + "," + U(key.q) + "," +
           (key.d != 0 ? U(key.d) : "") + "\n";
  }
  PrintOut(csv);
}

void RunWiener(const Command& command) {
  const std::int64_t n = command.modulus, e = command.key.value_or(0);
  const WienerResult result =
      WienerAttack(n < 0 ? 0 : static_cast<u64>(n), e < 0 ? 0 : static_cast<u64>(e));
  switch (result.failure) {
    case WienerFailure::None:
      break;
    case WienerFailure::ModulusTooSmall:
      throw EResult(i18n::Format(
          i18n::translate("cli/numbercommands",
                          "n = %1 is below 6: no product of two distinct primes to factor"),
          n));
    case WienerFailure::ExponentOutOfRange:
      throw EResult(
          i18n::Format(i18n::translate("cli/numbercommands",
                                       "e = %1 is not between 2 and n - 1 = %2, where the "
                                       "exponents of a key lie"),
                       e, result.n - 1));
    case WienerFailure::NoConvergentFactorsN: {
      const std::uint64_t convergents = result.steps.size();
      throw EResult(i18n::Format(
          i18n::translate("cli/numbercommands",
                          "none of the %n convergents of e/n factors n = %1: d is above "
                          "n^(1/4)/3 (above %2 here), or the primes of n are far apart in size, "
                          "or (n, e) is no RSA key",
                          nullptr, convergents),
          n, WienerBound(result.n)));
    }
  }
  PrintOut("d: " + U(result.d) + "\np: " + U(std::min(result.p, result.q)) +
           "\nq: " + U(std::max(result.p, result.q)) + "\n");
}
