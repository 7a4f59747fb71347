// SPDX-License-Identifier: MIT
// Håstad's broadcast attack: one message sent with e = 3 to three keys of
// pairwise coprime moduli; the Chinese remainder theorem gives m^3 exactly, its
// cube root m. Numbers above 64 bits are decimal strings.
// Returns the values an explanation shows, or why the attack does not apply
// (a failure that explain/attacks/broadcast.h words).
#ifndef ARITH_ATTACKS_BROADCAST_H
#define ARITH_ATTACKS_BROADCAST_H

#include <array>
#include <cstdint>
#include <string>

class SeedStream;

// ---- Broadcast: one message, e = 3, three moduli ----

inline constexpr std::uint64_t kBroadcastExponent = 3;

struct BroadcastCipher {
  std::uint64_t n = 0;  // a receiver's modulus, her public exponent being 3
  std::uint64_t c = 0;  // m^3 mod n
};

enum class BroadcastFailure {
  None,
  ModulusTooSmall,        // key `first` has n < 2
  CipherNotBelowModulus,  // key `first` has c >= n
  SameModulus,            // keys `first` and `second` have the same n
  SharedFactor,           // keys `first` and `second` share `factor`, which breaks both
  NotACube,               // C is no cube: not one message, or not e = 3
};

struct BroadcastResult {
  std::array<BroadcastCipher, 3> keys{};
  BroadcastFailure failure = BroadcastFailure::None;
  int first = -1, second = -1;  // the keys concerned (0 .. 2), first < second
  std::uint64_t factor = 0;     // SharedFactor: gcd of their moduli
  // The Chinese remainder theorem, C = Σ c_i·N_i·y_i mod N (decimal strings):
  std::string product{};                    // N = n1·n2·n3
  std::array<std::string, 3> cofactors{};   // N_i = N / n_i
  std::array<std::uint64_t, 3> residues{};  // N_i mod n_i
  std::array<std::uint64_t, 3> inverses{};  // y_i = N_i^-1 mod n_i
  std::array<std::string, 3> terms{};       // c_i·N_i·y_i
  std::string sum{};                        // Σ terms
  std::string combined{};                   // C = sum mod N: m^3 when m is below every n_i
  std::uint64_t root = 0;                   // the cube root of C rounded down (C < 2^192)
  std::uint64_t message = 0;                // m = root when failure is None
};

// BroadcastAttack(keys): Håstad's attack on three ciphers of one message
// under e = 3: moduli checked pairwise (a shared prime ends it, naming the
// prime; equal moduli too), C by the Chinese remainder theorem below
// n1·n2·n3, then m the exact cube root of C. A C that is no cube means the
// ciphers are not of one message (or not under e = 3).
BroadcastResult BroadcastAttack(const std::array<BroadcastCipher, 3>& keys);

// Three keys and one message for the attack to try: each key e = 3 with
// gcd(3, φ) = 1, six distinct primes (so the moduli are pairwise coprime),
// and m below every modulus; the ciphers m^3 mod n_i.
struct BroadcastKeys {
  std::array<std::uint64_t, 3> p{}, q{}, d{};  // d_i = 3^-1 mod φ_i
  std::array<BroadcastCipher, 3> keys{};
  std::uint64_t m = 0;
};

// MakeBroadcastKeys(stream, digits): three pairs of primes of that many
// digits (DrawPrimes each, drawn again while a prime p has 3 | p − 1 or
// repeats an earlier one), then m = 2 + Below(smallest n − 2). digits 2 to 9.
BroadcastKeys MakeBroadcastKeys(SeedStream& stream, int digits);

#endif
