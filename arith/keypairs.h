// SPDX-License-Identifier: MIT
// Listing the key pairs of p and q fast, at any row.
//
// The public exponents of phi = (p-1)*(q-1) are the h in 2 .. phi-1 that share
// no prime with phi. Knowing those primes makes every question about the list
// cheap: how many rows there are (Euler's totient of phi, less one for h = 1),
// the exponent of any row (count the coprimes up to x by inclusion-exclusion
// and search for x), the next exponent after a given one (test a few
// divisibilities per candidate), and each private exponent (extended Euclid).
#ifndef ARITH_KEYPAIRS_H
#define ARITH_KEYPAIRS_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct KeyPair {
  std::int64_t e = 0;  // public exponent
  std::int64_t d = 0;  // private exponent
  friend bool operator==(const KeyPair&, const KeyPair&) = default;
};

// FindKeyPair: n := p*q; the k-th public exponent e (k from 1) among the h in
// 2 .. phi-1 with Gcd(phi, h) = 1, phi = (p-1)*(q-1) (both wrapped), and its
// private exponent d, the smallest l >= 2 with l*e = 1 (mod phi). When there is
// no k-th exponent (phi < 3, k < 1 or k too large) e is 0 and d is untouched.
void FindKeyPair(std::int64_t& n, std::int64_t& e, std::int64_t& d, std::int64_t p, std::int64_t q,
                 std::int64_t k);

// The key pairs of p and q, in order of their public exponents. Immutable.
class KeyPairs {
 public:
  KeyPairs(std::int64_t p, std::int64_t q);

  std::int64_t Modulus() const { return n_; }  // p*q, wrapped
  std::int64_t Phi() const { return phi_; }    // (p-1)*(q-1), wrapped
  std::int64_t Count() const { return count_; }

  // PublicAt(row): the public exponent of row 0 .. Count()-1, found by
  // counting, in time that does not grow with the row.
  std::int64_t PublicAt(std::int64_t row) const;
  // RowFrom(h): the row of the smallest public exponent h or above, Count()
  // when none is left; by counting, in time that does not grow with h.
  std::int64_t RowFrom(std::int64_t h) const;
  // NextPublic(h): the smallest public exponent above h, 0 when none is left.
  std::int64_t NextPublic(std::int64_t h) const;
  // PrivateOf(e): the smallest l >= 2 with l*e = 1 (mod phi), for a public exponent e.
  std::int64_t PrivateOf(std::int64_t e) const;
  KeyPair At(std::int64_t row) const;
  // The distinct primes of phi, ascending; none when phi < 3.
  const std::vector<std::uint64_t>& PrimesOfPhi() const { return primes_; }

 private:
  bool IsPublic(std::int64_t h) const;
  // The count of 1 .. x that share no prime with phi, from the prime `first` on.
  std::int64_t CoprimeUpTo(std::int64_t x, std::size_t first = 0) const;

  std::int64_t n_ = 0;
  std::int64_t phi_ = 0;
  std::int64_t count_ = 0;
  std::vector<std::uint64_t> primes_;  // of phi, ascending; empty when phi < 3
};

// Walks the rows in order from any row; each step costs a few divisibility
// tests per skipped candidate and one extended Euclid.
class KeyCursor {
 public:
  explicit KeyCursor(const KeyPairs& pairs, std::int64_t row = 0);

  bool AtEnd() const { return row_ >= pairs_->Count(); }
  std::int64_t Row() const { return row_; }
  KeyPair Pair() const { return {e_, pairs_->PrivateOf(e_)}; }
  void Next();

 private:
  const KeyPairs* pairs_;
  std::int64_t row_;
  std::int64_t e_ = 0;
};

// Walks the rows in order, many at a time, for listing whole lists fast: the
// next exponent by one multiplication per odd prime of phi and candidate
// (odd candidates only when phi is even), and the private exponents of a
// batch by one extended Euclid and three modular products per row
// (Montgomery's trick: invert the product of the batch, then peel off one
// exponent at a time), in 64-bit arithmetic when phi < 2^32 and exact
// 128-bit arithmetic otherwise. Its rows are KeyCursor's.
class KeyStream {
 public:
  // KeyStream(pairs, row): the rows from row on; none past the end.
  explicit KeyStream(const KeyPairs& pairs, std::int64_t row = 0);
  // KeyStream(pairs, low, high): the rows whose public exponent lies in low
  // .. high (any values; none when no exponent does), so that parts of a list
  // can be walked apart without counting the rows before them.
  KeyStream(const KeyPairs& pairs, std::int64_t low, std::int64_t high);

  bool AtEnd() const { return next_ > high_; }
  // Take(rows): fills rows from the front with the next rows, as many as fit
  // and are left, and moves past them; returns how many (0 at the end).
  std::size_t Take(std::span<KeyPair> rows);

 private:
  struct OddPrime {
    std::uint64_t inverse;  // of the prime modulo 2^64
    std::uint64_t limit;    // (2^64 - 1) / prime
  };
  void FindOddPrimes(const KeyPairs& pairs);
  bool IsPublic(std::uint64_t h) const;
  // The smallest public exponent from h on, or one past high_ when none is left.
  std::uint64_t PublicFrom(std::uint64_t h) const;
  template <typename Product>
  void FillPrivate(std::span<KeyPair> rows, Product product) const;

  std::uint64_t phi_ = 0;
  std::uint64_t high_ = 0;  // the last exponent to walk
  std::uint64_t next_ = 1;  // the exponent of the next row; past high_ at the end
  std::uint64_t step_ = 1;  // 2 when phi is even: the odd candidates only
  std::vector<OddPrime> odd_primes_;
};

#endif
