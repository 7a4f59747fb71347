// SPDX-License-Identifier: MIT
// The rows a key list shows: any order of reads gives the enumerator's rows.
#include "session/keyrowcache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

TEST(KeyRowCacheTest, AnyOrderOfReadsGivesTheRows) {
  KeyRowCache cache(KeyPairs(1009, 1013));
  const KeyPairs& pairs = cache.Pairs();
  ASSERT_EQ(pairs.Count(), 253439);
  std::mt19937_64 random(9);
  for (int i = 0; i < 2000; ++i) {
    // Mostly near the last read, now and then far away, as a scrolling view reads.
    static std::int64_t row = 0;
    row = random() % 8 == 0 ? static_cast<std::int64_t>(random() % 253439)
                            : std::clamp<std::int64_t>(
                                  row + static_cast<std::int64_t>(random() % 61) - 30, 0, 253438);
    ASSERT_EQ(cache.Row(row), pairs.At(row)) << row;
  }
}

}  // namespace
