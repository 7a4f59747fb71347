// SPDX-License-Identifier: MIT
// The rows a key list shows, computed on demand and kept for a while.
#ifndef SESSION_KEYROWCACHE_H
#define SESSION_KEYROWCACHE_H

#include <cstdint>
#include <vector>

#include "arith/keypairs.h"

// A window of recently read rows, for views that ask for the same and
// neighbouring rows again and again while painting and scrolling.
class KeyRowCache {
 public:
  explicit KeyRowCache(KeyPairs pairs) : pairs_(std::move(pairs)) {}

  const KeyPairs& Pairs() const { return pairs_; }
  // Row(row): the pair of row 0 .. Count()-1.
  KeyPair Row(std::int64_t row);

 private:
  static constexpr std::int64_t kBlock = 256;
  KeyPairs pairs_;
  std::int64_t first_ = 0;
  std::vector<KeyPair> rows_;
};

#endif
