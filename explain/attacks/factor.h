// SPDX-License-Identifier: MIT
// Break: the eavesdropper Eve, who knows only the public key (n, e) and the
// intercepted cipher numbers, factors n, computes φ and d as the key owner
// did, reads the message, and learns why a real modulus stops her.
#ifndef EXPLAIN_ATTACKS_FACTOR_H
#define EXPLAIN_ATTACKS_FACTOR_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "explain/document.h"
#include "explain/numbers.h"
#include "text/cipher.h"

namespace explain {

// A clock in nanoseconds; the attack reads it around each timed phase, in a
// fixed order, so that a clock that ticks evenly gives the same text every time.
using Clock = std::function<std::int64_t()>;

// SteadyNanoseconds(): std::chrono::steady_clock, in nanoseconds.
std::int64_t SteadyNanoseconds();

// The primes below this are tried by trial division before Pollard's rho.
inline constexpr std::uint64_t kTrialDivisionBound = 65536;
// The divisions timed to measure how fast this computer divides.
inline constexpr std::uint64_t kRateDivisions = 200000;

// A public key (n, e): the one Encript used for the Chiper Numbers.
struct PublicKey {
  std::int64_t n = 0;
  std::int64_t e = 0;
  friend bool operator==(const PublicKey&, const PublicKey&) = default;
};

// Attack(n, publicExponent, listedD, cipherNumbers, writtenWith, clock): Eve's
// work on any n and e (no Generate needed): trial division of |n| by the
// primes below 65,536 written out, Pollard's rho with its steps and time for
// what is left, φ(n) from the factors (the true φ(n) for a prime, a prime
// power or more than two primes), d by extended Euclid, compared with listedD
// (the Private Keys list's d, if a row is selected), Chiper Number 1 … 4
// decrypted with ModPow (a missing one said so), and a table of the trial
// divisions (the primes up to √n: counted up to 2^20, else about
// √n / ln √n) and time a modulus of up to 617 digits would need at the rate
// measured here. writtenWith is the key Encript wrote the Chiper Numbers
// with, none when not known (typed, or never written): numbers of another
// key than (n, e) are said to be so and not read; a number outside
// −|n| … |n| is never read as a cipher (e >= 2). Without a public exponent (no
// key row selected) it stops after φ(n). n = 0, |n| = 1, e <= 1 say why
// there is nothing to break; e sharing a prime with φ(n) says that no d
// exists. Takes well under a second for every 64-bit n.
Document Attack(std::int64_t n, std::optional<std::int64_t> publicExponent,
                std::optional<std::int64_t> listedD, const NumberFields& cipherNumbers,
                std::optional<PublicKey> writtenWith, const Clock& clock = SteadyNanoseconds);

// Whose key Eve breaks and what she intercepted, when it is someone's key
// (not the Keys page's row) and a cipher of any length (not Chiper Number 1 … 4).
// keyFrom and cipher are in the language chosen and go into sentences as they
// are; the German sentences take cipher as a name ("„Geheimtext“") or an
// object ("den Geheimtext").
struct Interception {
  std::string owner;    // whose key, UTF-8: "Alice"; empty: "them"
  std::string keyFrom;  // how everyone has the key: "from the class list or a key line"
  std::string cipher;   // what she intercepted: "the Cipher"
  // Its numbers, read in section 3 with her d; none when it does not read as numbers.
  std::optional<std::vector<std::int64_t>> numbers;
  // The block form they were written in, checked for n; none: one byte a number.
  std::optional<CheckedBlockForm> form{};
};

// Attack(n, e, interception, clock): the same work on someone's key: Eve's
// knowledge and what she can do with the private key told of its owner, and
// section 3 reading the whole intercepted cipher (a table of the first numbers).
Document Attack(std::int64_t n, std::int64_t e, const Interception& interception,
                const Clock& clock = SteadyNanoseconds);

}  // namespace explain

#endif
