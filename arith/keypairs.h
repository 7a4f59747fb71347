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

#include <cstdint>
#include <vector>

struct KeyPair {
  std::int64_t e = 0;  // public exponent
  std::int64_t d = 0;  // private exponent
  friend bool operator==(const KeyPair&, const KeyPair&) = default;
};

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
  // NextPublic(h): the smallest public exponent above h, 0 when none is left.
  std::int64_t NextPublic(std::int64_t h) const;
  // PrivateOf(e): the smallest l >= 2 with l*e = 1 (mod phi), for a public exponent e.
  std::int64_t PrivateOf(std::int64_t e) const;
  KeyPair At(std::int64_t row) const;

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

#endif
