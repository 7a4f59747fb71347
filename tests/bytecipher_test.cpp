// SPDX-License-Identifier: MIT
// The cipher values of bytes and of any values, each computed once.
#include "arith/bytecipher.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "arith/arith.h"

namespace {

// Many distinct values, past what the powers remember: each still decrypts by ModPow.
TEST(ByteValuesTest, ManyDistinctValuesAllDecrypt) {
  ValuePowers powers(3, 1000003);
  std::mt19937_64 random(9);
  std::vector<std::int64_t> values;
  for (std::size_t i = 0; i < ValuePowers::kRemembered + 5000; ++i) {
    values.push_back(static_cast<std::int64_t>(random()));
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::int64_t value : values) {
      ASSERT_EQ(powers.Of(value), ModPow(value, 3, 1000003)) << value;
    }
  }
}

}  // namespace
