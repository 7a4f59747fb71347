// SPDX-License-Identifier: MIT
#include "arith/keypairs.h"

#include <algorithm>
#include <limits>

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

std::int64_t KeyPairs::RowFrom(std::int64_t h) const {
  if (h <= 2) return 0;
  if (h >= phi_) return count_;
  return CoprimeUpTo(h - 1) - 1;  // the exponents 2 .. h - 1 (1 is coprime, and no exponent)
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

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// The inverse of an odd a modulo 2^64, by Newton's iteration (each step doubles the exact bits).
u64 InverseModWord(u64 a) {
  u64 x = a;  // right in 3 bits: a*a = 1 (mod 8) for odd a
  for (int i = 0; i < 5; ++i) x *= 2 - a * x;
  return x;
}

// (a * b) mod m for m below 2^32 and a, b below m, by Barrett's reduction:
// the quotient from the product with floor((2^64 - 1) / m) is at most 2 short.
struct SmallProduct {
  u64 m;
  u64 reciprocal;
  explicit SmallProduct(u64 modulus)
      : m(modulus), reciprocal(std::numeric_limits<u64>::max() / modulus) {}
  u64 operator()(u64 a, u64 b) const {
    const u64 x = a * b;
    const u64 quotient = static_cast<u64>((static_cast<u128>(x) * reciprocal) >> 64);
    u64 r = x - quotient * m;
    if (r >= m) r -= m;
    if (r >= m) r -= m;
    return r;
  }
};

// (a * b) mod m exactly, for any m >= 1 and a, b below m.
struct WideProduct {
  u64 m;
  u64 operator()(u64 a, u64 b) const { return MulMod(a, b, m); }
};

}  // namespace

void KeyStream::FindOddPrimes(const KeyPairs& pairs) {
  phi_ = static_cast<u64>(pairs.Phi());
  for (const u64 prime : pairs.PrimesOfPhi()) {
    if (prime == 2) {
      step_ = 2;
    } else {
      odd_primes_.push_back({InverseModWord(prime), std::numeric_limits<u64>::max() / prime});
    }
  }
}

KeyStream::KeyStream(const KeyPairs& pairs, std::int64_t row) {
  FindOddPrimes(pairs);
  if (row < 0) row = 0;
  if (row >= pairs.Count()) return;  // next_ 1 is past high_ 0
  high_ = phi_ - 1;
  next_ = static_cast<u64>(pairs.PublicAt(row));
}

KeyStream::KeyStream(const KeyPairs& pairs, std::int64_t low, std::int64_t high) {
  FindOddPrimes(pairs);
  if (pairs.Count() == 0) return;
  low = std::max<std::int64_t>(low, 2);
  high = std::min(high, pairs.Phi() - 1);
  if (low > high) return;
  high_ = static_cast<u64>(high);
  next_ = PublicFrom(static_cast<u64>(low));
}

bool KeyStream::IsPublic(u64 h) const {
  // An odd prime divides h exactly when h times its inverse modulo 2^64 is at
  // most (2^64 - 1) / prime (the multiples map onto 0 .. limit).
  for (const OddPrime& prime : odd_primes_) {
    if (h * prime.inverse <= prime.limit) return false;
  }
  return true;
}

u64 KeyStream::PublicFrom(u64 h) const {
  if (step_ == 2 && h % 2 == 0) ++h;
  while (h <= high_ && !IsPublic(h)) h += step_;
  return h <= high_ ? h : high_ + 1;
}

std::size_t KeyStream::Take(std::span<KeyPair> rows) {
  std::size_t taken = 0;
  for (; taken < rows.size() && !AtEnd(); ++taken) {
    rows[taken].e = static_cast<std::int64_t>(next_);
    next_ = PublicFrom(next_ + step_);
  }
  if (taken == 0) return 0;
  const std::span<KeyPair> batch = rows.first(taken);
  if (phi_ < (u64{1} << 32)) {
    FillPrivate(batch, SmallProduct(phi_));
  } else {
    FillPrivate(batch, WideProduct{phi_});
  }
  return taken;
}

template <typename Product>
void KeyStream::FillPrivate(std::span<KeyPair> rows, Product product) const {
  // d holds the running product e_0 * ... * e_i first; then, from the end,
  // the inverse of the running product of row i gives d_i = inverse * product
  // of row i - 1, and times e_i the inverse of the product of row i - 1.
  u64 running = static_cast<u64>(rows[0].e);
  rows[0].d = static_cast<std::int64_t>(running);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    running = product(running, static_cast<u64>(rows[i].e));
    rows[i].d = static_cast<std::int64_t>(running);
  }
  u64 inverse = InverseMod(running, phi_);
  for (std::size_t i = rows.size() - 1; i > 0; --i) {
    const u64 e = static_cast<u64>(rows[i].e);
    rows[i].d = static_cast<std::int64_t>(product(inverse, static_cast<u64>(rows[i - 1].d)));
    inverse = product(inverse, e);
  }
  rows[0].d = static_cast<std::int64_t>(inverse);
}

void FindKeyPair(std::int64_t& n, std::int64_t& e, std::int64_t& d, std::int64_t p, std::int64_t q,
                 std::int64_t k) {
  e = 0;
  const KeyPairs pairs(p, q);
  n = pairs.Modulus();
  if (k >= 1 && k <= pairs.Count()) {
    e = pairs.PublicAt(k - 1);
    d = pairs.PrivateOf(e);
  }
}
