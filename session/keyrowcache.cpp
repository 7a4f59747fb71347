// SPDX-License-Identifier: MIT
#include "session/keyrowcache.h"

#include <algorithm>

KeyPair KeyRowCache::Row(std::int64_t row) {
  const auto cached = static_cast<std::int64_t>(rows_.size());
  if (row >= first_ && row < first_ + cached) return rows_[static_cast<std::size_t>(row - first_)];
  // Keep a few rows above the one asked for, since views scroll both ways.
  first_ = std::max<std::int64_t>(0, row - kBlock / 4);
  rows_.clear();
  for (KeyCursor cursor(pairs_, first_); !cursor.AtEnd() && cursor.Row() < first_ + kBlock;
       cursor.Next()) {
    rows_.push_back(cursor.Pair());
  }
  return rows_[static_cast<std::size_t>(row - first_)];
}
