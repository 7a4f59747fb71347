// SPDX-License-Identifier: MIT
// Textbook RSA signatures on small moduli: the signature of a message is
// s = h^d mod n, where h is the message's reduced hash: the SHA-256 digest of
// its bytes read as one big-endian number of 256 bits, reduced modulo n. A
// signature s verifies under (n, e) when s < n and s^e mod n = h. Unsigned
// 64-bit values, exact (128-bit intermediate products); the window's signed
// fields are converted by the caller.
#ifndef ARITH_SIGNATURE_H
#define ARITH_SIGNATURE_H

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arith/sha256.h"

// DigestModulo(digest, n): the digest as a big-endian number, modulo n,
// exactly (0 for n = 1); n = 0 fails with EDivByZero.
std::uint64_t DigestModulo(const Sha256::Digest& digest, std::uint64_t n);

// ReducedHash(message, n): DigestModulo(SHA-256 of the message's bytes, n);
// the empty message has a hash too. n = 0 fails with EDivByZero.
std::uint64_t ReducedHash(std::string_view message, std::uint64_t n);

// SignHash(h, d, n): h^d mod n, the signature of a message whose reduced hash
// is h, for n >= 1 (d = 0 gives 1 mod n). n = 0 fails with EDivByZero.
std::uint64_t SignHash(std::uint64_t h, std::uint64_t d, std::uint64_t n);

// Sign(message, d, n): SignHash(ReducedHash(message, n), d, n).
std::uint64_t Sign(std::string_view message, std::uint64_t d, std::uint64_t n);

// What a verification compared.
struct Verification {
  std::uint64_t hash = 0;   // h, the reduced hash of the message
  std::uint64_t power = 0;  // s^e mod n
  bool inRange = false;     // s < n: a signature is a number modulo n
  bool valid = false;       // inRange and power == hash
  friend bool operator==(const Verification&, const Verification&) = default;
};

// VerifyHash(h, s, e, n) and Verify(message, s, e, n): s^e mod n against the
// reduced hash h; a signature at or above n is not valid even when its power
// matches (s and s + n have the same power). n = 0 fails with EDivByZero.
Verification VerifyHash(std::uint64_t h, std::uint64_t s, std::uint64_t e, std::uint64_t n);
Verification Verify(std::string_view message, std::uint64_t s, std::uint64_t e, std::uint64_t n);

// The forger's search: the message with " #1", " #2", ... appended (the
// decimal counter after a blank and "#") until the reduced hash of one of them
// is the target. Each try hashes only the appended bytes after the message's
// hashed once, so a try costs the same for a message of any length.
inline constexpr std::uint64_t kForgeryTries = 1000000;

// ForgerySuffix(k): " #k", what try k appends to the message.
std::string ForgerySuffix(std::uint64_t k);

struct ForgeryResult {
  std::uint64_t tries = 0;             // how many messages were hashed
  std::optional<std::uint64_t> found;  // the k whose message hashes to the target
  bool stopped = false;                // the stop flag ended it before maxTries
  friend bool operator==(const ForgeryResult&, const ForgeryResult&) = default;
};

// SearchForgery(message, target, n, maxTries): tries k = 1 .. maxTries in order
// and stops at the first message + ForgerySuffix(k) whose reduced hash modulo
// n is the target (then tries = k), or after maxTries tries without one.
// Each try hits with a chance of 1/n (the digest modulo n is as good as
// uniform: for n < 2^64 each value's chance differs from 1/n by less than
// n/2^256 relative), so a search takes n tries on average. n = 0 fails with EDivByZero.
// A stop flag, when given, is looked at every 4,096 tries: set, the search ends (stopped).
ForgeryResult SearchForgery(std::string_view message, std::uint64_t target, std::uint64_t n,
                            std::uint64_t maxTries = kForgeryTries,
                            const std::atomic<bool>* stop = nullptr);

#endif
