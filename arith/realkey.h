// SPDX-License-Identifier: MIT
// RSA keys of real size (512 to 4096 bits): generation from the operating
// system's random source, the raw operations m^e mod n and c^d mod n (with
// d alone, and by the Chinese remainder theorem), as RFC 8017 names them.
// Numbers are unsigned and big-endian bytes (Bytes); GMP works inside and
// shows in no header. A teaching implementation: it is not constant-time,
// so it does not protect against an attacker who measures its timing.
#ifndef ARITH_REALKEY_H
#define ARITH_REALKEY_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The key sizes the Real keys page offers, in bits.
inline constexpr std::size_t kRealBits[] = {512, 1024, 2048, 3072, 4096};

// A public key (n, e).
struct RealPublicKey {
  Bytes n, e;
  // Bits(): the size of n in bits; Size(): in bytes (k of RFC 8017).
  std::size_t Bits() const;
  std::size_t Size() const { return (Bits() + 7) / 8; }
  friend bool operator==(const RealPublicKey&, const RealPublicKey&) = default;
};

// A private key with its primes and the CRT values: dP = d mod (p − 1),
// dQ = d mod (q − 1), qInv = q⁻¹ mod p. d = e⁻¹ mod λ(n), λ(n) = lcm(p − 1, q − 1)
// (FIPS 186-5; a d taken modulo φ(n) = (p − 1)(q − 1) works as well).
struct RealPrivateKey {
  RealPublicKey pub;
  Bytes d, p, q, dP, dQ, qInv;
  friend bool operator==(const RealPrivateKey&, const RealPrivateKey&) = default;
};

// Generation stopped by its flag.
class ECancelled : public std::runtime_error {
 public:
  ECancelled() : std::runtime_error("cancelled") {}
};

// A key that does not hold together, an exponent that does not fit, a value
// that is not below n; the message says which.
class ERealKey : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// MillerRabinRounds(bits): the rounds of Miller–Rabin each prime of a key of
// that size passes: FIPS 186-5 (Table B.1) gives 5 for 2048 bits and 4 for
// 3072 and 4096; for the smaller sizes, which FIPS 186-5 no longer allows,
// 8 for 512 and 7 for 1024.
int MillerRabinRounds(std::size_t bits);

// How a generation went, for the page to show.
struct GenerationReport {
  std::size_t candidates = 0;   // odd numbers drawn for p and q together
  std::size_t millerRabin = 0;  // of them, those that reached Miller–Rabin
  int rounds = 0;               // the rounds each prime passed
  double milliseconds = 0;
};

// GenerateRealKey(bits, e, cancel, report): two primes of bits/2 each, drawn
// from getrandom() as FIPS 186-5 A.1.3 draws them (p, q ≥ √2·2^(bits/2 − 1), so
// that n has exactly `bits` bits; gcd(p − 1, e) = gcd(q − 1, e) = 1; |p − q| >
// 2^(bits/2 − 100)), each passing MillerRabinRounds(bits) rounds with random
// bases after trial division by the primes below 2^14. e odd, 3 ≤ e < 2^256
// (ERealKey otherwise); bits even, 512 to 16384. Stops with ECancelled soon
// after cancel is set.
RealPrivateKey GenerateRealKey(std::size_t bits, const Bytes& e,
                               const std::atomic<bool>* cancel = nullptr,
                               GenerationReport* report = nullptr);

// CheckRealKey(key): fails with ERealKey naming the first thing that does not
// hold: p · q = n, p and q probable primes, e · d ≡ 1 modulo λ(n), the CRT values.
void CheckRealKey(const RealPrivateKey& key);
// CompleteRealKey(n, e, d, p, q): a private key with its CRT values worked out.
RealPrivateKey CompleteRealKey(const Bytes& n, const Bytes& e, const Bytes& d, const Bytes& p,
                               const Bytes& q);

// RsaPublic(key, m): m^e mod n, as k bytes; fails with ERealKey when m ≥ n.
Bytes RsaPublic(const RealPublicKey& key, const Bytes& m);
// RsaPrivate(key, c): c^d mod n with d alone, as k bytes; fails when c ≥ n.
Bytes RsaPrivate(const RealPrivateKey& key, const Bytes& c);
// RsaPrivateCrt(key, c): the same by the CRT values: m1 = c^dP mod p,
// m2 = c^dQ mod q, h = qInv·(m1 − m2) mod p, m = m2 + h·q (RFC 8017 5.1.2).
Bytes RsaPrivateCrt(const RealPrivateKey& key, const Bytes& c);

// Phi(key), Lambda(key): φ(n) = (p − 1)(q − 1) and λ(n) = lcm(p − 1, q − 1).
Bytes Phi(const RealPrivateKey& key);
Bytes Lambda(const RealPrivateKey& key);

// MultiplyMod(a, b, n): a · b mod n as as many bytes as n has.
Bytes MultiplyMod(const Bytes& a, const Bytes& b, const Bytes& n);

// RandomBytes(count): bytes from getrandom(); fails with std::runtime_error
// naming the system's reason.
Bytes RandomBytes(std::size_t count);

// Numbers as people read them: Decimal(bytes), Hexadecimal(bytes) (lower
// case, no prefix, "0" for zero), BitLength(bytes).
std::string Decimal(const Bytes& number);
std::string Hexadecimal(const Bytes& number);
std::size_t BitLength(const Bytes& number);
// FromDecimal(text), FromHexadecimal(text): the bytes of a number (none
// leading); fail with ERealKey for a text that is no such number.
Bytes FromDecimal(const std::string& text);
Bytes FromHexadecimal(const std::string& text);
// Fixed(number, size): the number as exactly `size` bytes, zeros in front
// (I2OSP); fails with ERealKey when it needs more.
Bytes Fixed(const Bytes& number, std::size_t size);
// Minimal(number): without leading zero bytes.
Bytes Minimal(Bytes number);

#endif
