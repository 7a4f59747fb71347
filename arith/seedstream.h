// SPDX-License-Identifier: MIT
// Numbers drawn from a seed text, the same on every machine and in every
// version, so that a teacher can regenerate any student's primes and exercise.
//
// The stream: the seed text's bytes S, exactly as given (no trimming, no
// change of case; UTF-8 for a text typed in the window), and block i for
// i = 0, 1, 2, ... is SHA-256(S ‖ i), with i written as 8 bytes big-endian.
// Each block gives four 64-bit words, its bytes 0-7, 8-15, 16-23 and 24-31,
// each read big-endian; the stream is the words of block 0, then of block 1, ...
//
// The draws, each taking the next words of the stream:
//  - Below(b), for b >= 1: the next word w that is below 2^64 - (2^64 mod b)
//    (the words at or above are skipped), then w mod b: uniform on 0 .. b - 1;
//  - a prime of D digits (2 <= D <= 9): x = 10^(D-1) + Below(9 · 10^(D-1)),
//    again until x is prime;
//  - the primes p and q of D digits: p first, then q, again until q != p;
//  - an exercise's e: the primes r with 3 <= r <= min(97, φ - 1) that do not
//    divide φ = (p - 1)(q - 1), ascending, and e = the one at Below(count),
//    drawn again while e = d (its own inverse) or e leaves every number
//    unchanged (x^e ≡ x for all x), when one of them does neither;
//  - its message m = 2 + Below(n - 2), then its cipher c′ = 2 + Below(n - 2),
//    both in 2 .. n - 1, n = p · q, each drawn again while x^e ≡ x (mod n)
//    (m = c, or c′ = m′) unless e leaves every number unchanged.
// An exercise drawn from a seed (DrawExercise) keeps the rules of hand work:
// p and q are drawn again (both) while D <= 3 and n >= 100000, so that every
// product of the work, two numbers below n, is below 10^10 and fits a
// calculator; then e, m and c′; the whole exercise again, from where the
// stream stands, if e = d, c = m or m′ = c′ all the same (for no p and q of
// 2 or 3 digits). A student's exercise is DrawExercise on the stream of her
// seed text (text/seedtext.h): its p and q are DrawPrimes's when D > 3.
// The random primes draw the same way (DrawPrimes) from a random seed text.
#ifndef ARITH_SEEDSTREAM_H
#define ARITH_SEEDSTREAM_H

#include <cstdint>
#include <string>
#include <string_view>

#include "arith/sha256.h"

class SeedStream {
 public:
  explicit SeedStream(std::string_view seed);

  // NextWord(): the next word of the stream.
  std::uint64_t NextWord();
  // Below(bound): uniform on 0 .. bound - 1 by rejection, no modulo bias;
  // bound 0 fails with std::invalid_argument.
  std::uint64_t Below(std::uint64_t bound);

 private:
  Sha256 seeded_;  // the seed's bytes hashed, ready for a block's counter
  std::uint64_t block_ = 0;
  Sha256::Digest words_{};
  int next_ = 4;  // the next word of words_; 4: a new block is needed
};

// The fewest and most decimal digits of the drawn primes.
inline constexpr int kLeastPrimeDigits = 2;
inline constexpr int kMostPrimeDigits = 9;

// DrawPrime(stream, digits): a prime of that many decimal digits, uniform
// among them; digits outside 2 .. 9 fail with std::invalid_argument.
std::uint64_t DrawPrime(SeedStream& stream, int digits);

struct PrimePair {
  std::uint64_t p = 0;
  std::uint64_t q = 0;
  friend bool operator==(const PrimePair&, const PrimePair&) = default;
};

// DrawPrimes(stream, digits): two distinct primes of that many digits, p
// drawn first; fails as DrawPrime does.
PrimePair DrawPrimes(SeedStream& stream, int digits);

// What a student is given: the primes, a public exponent and two numbers below n.
struct ExerciseNumbers {
  std::uint64_t p = 0;
  std::uint64_t q = 0;
  std::uint64_t e = 0;
  std::uint64_t m = 0;   // to encrypt: c = m^e mod n
  std::uint64_t c2 = 0;  // c′, to decrypt: m′ = c′^d mod n
  friend bool operator==(const ExerciseNumbers&, const ExerciseNumbers&) = default;
};

// DrawExerciseFor(stream, p, q): e, m and c′ for given p and q, which must be
// distinct primes below 2^32 with a prime from 3 to 97 that is below φ and
// does not divide it (all but p, q = 2, 3); otherwise std::invalid_argument.
ExerciseNumbers DrawExerciseFor(SeedStream& stream, std::uint64_t p, std::uint64_t q);

// The largest digits of the primes meant for hand work, and the bound on n there.
inline constexpr int kMostHandDigits = 3;
inline constexpr std::uint64_t kHandModulusLimit = 100000;

// KeepsHandRules(numbers, digits): e ≠ d, c ≠ m, m′ ≠ c′, and n < 100000
// when digits <= 3.
bool KeepsHandRules(const ExerciseNumbers& numbers, int digits);

// DrawExercise(stream, digits): DrawPrimes, then DrawExerciseFor on them,
// again until the exercise keeps the rules of hand work (above); fails as
// DrawPrime does.
ExerciseNumbers DrawExercise(SeedStream& stream, int digits);

// The answers to an exercise: what the student computes from its numbers.
struct ExerciseSolution {
  std::uint64_t n = 0;    // p · q
  std::uint64_t phi = 0;  // (p − 1)(q − 1)
  std::uint64_t d = 0;   // the smallest d >= 2 with e · d ≡ 1 (mod φ), as the key lists give it
  std::uint64_t c = 0;   // m^e mod n
  std::uint64_t m2 = 0;  // m′ = c′^d mod n
  friend bool operator==(const ExerciseSolution&, const ExerciseSolution&) = default;
};

// SolveExercise(numbers): the answers, for numbers as DrawExerciseFor gives them
// (distinct primes below 2^32, e coprime to φ).
ExerciseSolution SolveExercise(const ExerciseNumbers& numbers);

// StudentSeed(classSeed, name): "classSeed/name", or the name alone when the
// class seed is empty (none given).
std::string StudentSeed(std::string_view classSeed, std::string_view name);

// RandomSeedText(): 32 hexadecimal digits from std::random_device, for the
// primes drawn without a seed.
std::string RandomSeedText();

#endif
