// SPDX-License-Identifier: MIT
#include "arith/signature.h"

#include "arith/arith.h"
#include "arith/primes.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

void RequireModulus(u64 n) {
  if (n == 0) throw EDivByZero();
}

}  // namespace

u64 DigestModulo(const Sha256::Digest& digest, u64 n) {
  RequireModulus(n);
  // Horner's rule on the four big-endian 64-bit words: r < n < 2^64, so
  // r·2^64 + word stays below 2^128.
  u64 r = 0;
  for (std::size_t i = 0; i < digest.size(); i += 8) {
    u64 word = 0;
    for (std::size_t j = 0; j < 8; ++j) word = word << 8 | digest[i + j];
    r = static_cast<u64>(((static_cast<u128>(r) << 64) | word) % n);
  }
  return r;
}

u64 ReducedHash(std::string_view message, u64 n) {
  RequireModulus(n);
  return DigestModulo(Sha256::Of(message), n);
}

u64 SignHash(u64 h, u64 d, u64 n) {
  RequireModulus(n);
  return PowMod(h, d, n);
}

u64 Sign(std::string_view message, u64 d, u64 n) { return SignHash(ReducedHash(message, n), d, n); }

Verification VerifyHash(u64 h, u64 s, u64 e, u64 n) {
  RequireModulus(n);
  Verification verification;
  verification.hash = h;
  verification.power = PowMod(s, e, n);
  verification.inRange = s < n;
  verification.valid = verification.inRange && verification.power == h;
  return verification;
}

Verification Verify(std::string_view message, u64 s, u64 e, u64 n) {
  return VerifyHash(ReducedHash(message, n), s, e, n);
}

std::string ForgerySuffix(u64 k) { return " #" + std::to_string(k); }

ForgeryResult SearchForgery(std::string_view message, u64 target, u64 n, u64 maxTries,
                            const std::atomic<bool>* stop) {
  RequireModulus(n);
  Sha256 prefix;
  prefix.Update(message);
  ForgeryResult result;
  // The decimal counter is kept as text and incremented in place.
  std::string suffix = " #0";
  for (u64 k = 1; k <= maxTries; ++k) {
    if (stop && k % 4096 == 0 && stop->load(std::memory_order_relaxed)) {
      result.stopped = true;
      return result;
    }
    std::size_t i = suffix.size();
    while (suffix[--i] == '9') suffix[i] = '0';
    if (suffix[i] == '#') {
      suffix.insert(i + 1, 1, '1');
    } else {
      ++suffix[i];
    }
    Sha256 hasher = prefix;
    hasher.Update(suffix);
    result.tries = k;
    if (DigestModulo(hasher.Finish(), n) == target) {
      result.found = k;
      return result;
    }
  }
  return result;
}
