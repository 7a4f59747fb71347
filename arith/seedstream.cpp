// SPDX-License-Identifier: MIT
#include "arith/seedstream.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

#include "arith/primes.h"
#include "text/translate.h"

namespace {

using u64 = std::uint64_t;

// The primes an exercise's e is drawn from, before those dividing φ are left out.
constexpr std::array<u64, 24> kExponentPrimes = {3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                                 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};

}  // namespace

SeedStream::SeedStream(std::string_view seed) { seeded_.Update(seed); }

u64 SeedStream::NextWord() {
  if (next_ == 4) {
    std::array<char, 8> counter;
    for (int i = 0; i < 8; ++i) counter[i] = static_cast<char>(block_ >> (56 - 8 * i));
    Sha256 hasher = seeded_;
    hasher.Update(std::string_view(counter.data(), counter.size()));
    words_ = hasher.Finish();
    ++block_;
    next_ = 0;
  }
  u64 word = 0;
  for (int j = 0; j < 8; ++j) word = word << 8 | words_[8 * next_ + j];
  ++next_;
  return word;
}

u64 SeedStream::Below(u64 bound) {
  if (bound == 0) throw std::invalid_argument("a draw below 0");
  // 2^64 mod bound, computed as (2^64 - bound) mod bound in 64 bits.
  const u64 excess = (0 - bound) % bound;
  for (;;) {
    const u64 word = NextWord();
    // Accept the words below 2^64 - excess, a multiple of bound.
    if (excess == 0 || word < 0 - excess) return word % bound;
  }
}

u64 DrawPrime(SeedStream& stream, int digits) {
  if (digits < kLeastPrimeDigits || digits > kMostPrimeDigits) {
    throw std::invalid_argument(i18n::Format(
        i18n::translate("arith/seedstream", "the digits of a prime are from 2 to 9, not %1"),
        digits));
  }
  u64 least = 1;
  for (int i = 1; i < digits; ++i) least *= 10;
  for (;;) {
    const u64 x = least + stream.Below(9 * least);
    if (IsPrime(x)) return x;
  }
}

PrimePair DrawPrimes(SeedStream& stream, int digits) {
  PrimePair pair;
  pair.p = DrawPrime(stream, digits);
  do {
    pair.q = DrawPrime(stream, digits);
  } while (pair.q == pair.p);
  return pair;
}

namespace {

// Inverse(e, phi): the d of the key lists, the smallest d >= 2 with e · d ≡ 1 (mod φ).
u64 Inverse(u64 e, u64 phi) {
  const u64 d = InverseMod(e, phi);
  return d < 2 ? d + phi : d;  // e ≡ 1 (mod φ): d = 1 is no key
}

// Fixed points of x -> x^e mod pq (x^e ≡ x): (1 + gcd(e − 1, p − 1))(1 + gcd(e − 1, q − 1)).
u64 FixedPoints(u64 e, u64 p, u64 q) {
  return (1 + std::gcd(e - 1, p - 1)) * (1 + std::gcd(e - 1, q - 1));
}

// A message for the exercise: 2 + Below(n − 2), drawn again while e leaves it
// unchanged, unless e leaves every number unchanged.
u64 DrawMessage(SeedStream& stream, u64 n, u64 e, bool allFixed) {
  for (;;) {
    const u64 x = 2 + stream.Below(n - 2);
    if (allFixed || PowMod(x, e, n) != x) return x;
  }
}

}  // namespace

ExerciseNumbers DrawExerciseFor(SeedStream& stream, u64 p, u64 q) {
  if (p == q || p >= (u64{1} << 32) || q >= (u64{1} << 32) || !IsPrime(p) || !IsPrime(q)) {
    throw std::invalid_argument(
        i18n::translate("arith/seedstream", "an exercise needs two distinct primes below 2^32"));
  }
  const u64 phi = (p - 1) * (q - 1);
  const u64 n = p * q;
  // A good e is not its own inverse and moves some number: x^e ≢ x for some x.
  const auto good = [&](u64 e) { return Inverse(e, phi) != e && FixedPoints(e, p, q) < n; };
  std::vector<u64> candidates;
  bool someGood = false;
  for (const u64 r : kExponentPrimes) {
    if (r <= phi - 1 && phi % r != 0) {
      candidates.push_back(r);
      someGood = someGood || good(r);
    }
  }
  if (candidates.empty()) {
    throw std::invalid_argument(i18n::Format(
        i18n::translate("arith/seedstream",
                        "φ = %1 leaves no public exponent among the primes from 3 to 97"),
        phi));
  }
  ExerciseNumbers numbers;
  numbers.p = p;
  numbers.q = q;
  do {
    numbers.e = candidates[stream.Below(candidates.size())];
  } while (someGood && !good(numbers.e));
  const bool allFixed = FixedPoints(numbers.e, p, q) >= n;
  numbers.m = DrawMessage(stream, n, numbers.e, allFixed);
  numbers.c2 = DrawMessage(stream, n, numbers.e, allFixed);
  return numbers;
}

bool KeepsHandRules(const ExerciseNumbers& numbers, int digits) {
  const ExerciseSolution s = SolveExercise(numbers);
  if (digits <= kMostHandDigits && s.n >= kHandModulusLimit) return false;
  return numbers.e != s.d && s.c != numbers.m && s.m2 != numbers.c2;
}

ExerciseNumbers DrawExercise(SeedStream& stream, int digits) {
  for (;;) {
    const PrimePair pair = DrawPrimes(stream, digits);
    if (digits <= kMostHandDigits && pair.p * pair.q >= kHandModulusLimit) continue;
    const ExerciseNumbers numbers = DrawExerciseFor(stream, pair.p, pair.q);
    if (KeepsHandRules(numbers, digits)) return numbers;
  }
}

ExerciseSolution SolveExercise(const ExerciseNumbers& numbers) {
  ExerciseSolution solution;
  solution.n = numbers.p * numbers.q;
  solution.phi = (numbers.p - 1) * (numbers.q - 1);
  solution.d = Inverse(numbers.e, solution.phi);
  solution.c = PowMod(numbers.m, numbers.e, solution.n);
  solution.m2 = PowMod(numbers.c2, solution.d, solution.n);
  return solution;
}

std::string StudentSeed(std::string_view classSeed, std::string_view name) {
  if (classSeed.empty()) return std::string(name);
  std::string seed(classSeed);
  seed += '/';
  seed += name;
  return seed;
}

std::string RandomSeedText() {
  std::random_device device;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t word = device();
    for (int shift = 28; shift >= 0; shift -= 4) text += kDigits[(word >> shift) & 15];
  }
  return text;
}
