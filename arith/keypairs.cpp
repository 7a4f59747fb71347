// SPDX-License-Identifier: MIT
#include "arith/keypairs.h"

#include <algorithm>

#include "arith/arith.h"
#include "arith/primes.h"

KeyPairs::KeyPairs(std::int64_t p, std::int64_t q)
    : n_(wrap::Mul(p, q)), phi_(wrap::Mul(wrap::Sub(p, 1), wrap::Sub(q, 1))) {
  if (phi_ < 3) return;
  primes_ = DistinctPrimeFactors(static_cast<std::uint64_t>(phi_));
  std::int64_t totient = phi_;
  for (const std::uint64_t prime : primes_) {
    const auto p64 = static_cast<std::int64_t>(prime);
    totient = totient / p64 * (p64 - 1);
  }
  count_ = totient - 1;  // h = 1 is coprime but no exponent
}

bool KeyPairs::IsPublic(std::int64_t h) const {
  for (const std::uint64_t prime : primes_) {
    if (static_cast<std::uint64_t>(h) % prime == 0) return false;
  }
  return true;
}

std::int64_t KeyPairs::CoprimeUpTo(std::int64_t x, std::size_t first) const {
  // Legendre: the count not divisible by primes first.. is the count not
  // divisible by primes first+1.., less the multiples of primes[first] among those.
  if (first == primes_.size() || static_cast<std::uint64_t>(x) < primes_[first]) return x;
  const auto prime = static_cast<std::int64_t>(primes_[first]);
  return CoprimeUpTo(x, first + 1) - CoprimeUpTo(x / prime, first + 1);
}

std::int64_t KeyPairs::PublicAt(std::int64_t row) const {
  // The exponent of row r is the smallest x with r + 2 coprimes in 1 .. x
  // (h = 1 counts, and is not an exponent).
  const std::int64_t wanted = row + 2;
  std::int64_t low = 2, high = phi_ - 1;
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    if (CoprimeUpTo(middle) >= wanted) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

std::int64_t KeyPairs::NextPublic(std::int64_t h) const {
  if (h >= phi_ - 1) return 0;
  for (std::int64_t candidate = std::max<std::int64_t>(h, 1) + 1; candidate < phi_; ++candidate) {
    if (IsPublic(candidate)) return candidate;
  }
  return 0;
}

std::int64_t KeyPairs::PrivateOf(std::int64_t e) const {
  return static_cast<std::int64_t>(
      InverseMod(static_cast<std::uint64_t>(e), static_cast<std::uint64_t>(phi_)));
}

KeyPair KeyPairs::At(std::int64_t row) const {
  const std::int64_t e = PublicAt(row);
  return {e, PrivateOf(e)};
}

KeyCursor::KeyCursor(const KeyPairs& pairs, std::int64_t row) : pairs_(&pairs), row_(row) {
  if (!AtEnd()) e_ = pairs.PublicAt(row);
}

void KeyCursor::Next() {
  ++row_;
  e_ = AtEnd() ? 0 : pairs_->NextPublic(e_);
}
