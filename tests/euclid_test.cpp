// SPDX-License-Identifier: MIT
// The inverse of e modulo φ by extended Euclid, written out line by line.
#include "explain/euclid.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "arith/primes.h"
#include "explain/format.h"

namespace {

using namespace explain;
using Lines = std::vector<std::string>;

struct EuclidCase {
  std::uint64_t e, m;
  Lines lines;
  std::uint64_t gcd, inverse;
};

TEST(InverseStepsTest, HandCheckedWorkings) {
  // clang-format off
  const EuclidCase cases[] = {
      {7, 220, {"220 = 31·7 + 3   →  3 = 220 − 31·7",
                "  7 =  2·3 + 1   →  1 = 7 − 2·3 = 63·7 − 2·220",
                "d = 63.  Check: 7·63 = 441 = 2·220 + 1"}, 1, 63},
      {3, 220, {"220 = 73·3 + 1   →  1 = 220 − 73·3",
                "d = −73 + 220 = 147.  Check: 3·147 = 441 = 2·220 + 1"}, 1, 147},
      {21, 220, {"220 = 10·21 + 10   →  10 = 220 − 10·21",
                 " 21 =  2·10 + 1    →   1 = 21 − 2·10 = 21·21 − 2·220",
                 "d = 21.  Check: 21·21 = 441 = 2·220 + 1"}, 1, 21},
      {219, 220, {"220 = 1·219 + 1   →  1 = 220 − 219",
                  "d = −1 + 220 = 219.  Check: 219·219 = 47961 = 218·220 + 1"}, 1, 219},
      {17, 3120, {"3120 = 183·17 + 9   →  9 = 3120 − 183·17",
                  "  17 =   1·9  + 8   →  8 = 17 − 9 = 184·17 − 3120",
                  "   9 =   1·8  + 1   →  1 = 9 − 8 = 2·3120 − 367·17",
                  "d = −367 + 3120 = 2753.  Check: 17·2753 = 46801 = 15·3120 + 1"}, 1, 2753},
      {5, 220, {"220 = 44·5 + 0",
                "gcd(5, 220) = 5, not 1: 5 has no inverse modulo 220."}, 5, 0},
      {6, 220, {"220 = 36·6 + 4   →  4 = 220 − 36·6",
                "  6 =  1·4 + 2   →  2 = 6 − 4 = 37·6 − 220",
                "gcd(6, 220) = 2, not 1: 6 has no inverse modulo 220."}, 2, 0},
      {221, 220, {"221 = 1·220 + 1   →  1 = 221 − 220",
                  "d = 1.  Check: 221·1 = 221 = 1·220 + 1"}, 1, 1},
      {1, 220, {"220 = 220·1 + 0",
                "d = 1.  Check: 1·1 = 1 = 0·220 + 1"}, 1, 1},
      {7, 1, {"7 = 7·1 + 0",
              "Modulo 1 every number is 0, so every d is an inverse: d = 1."}, 1, 1},
  };
  // clang-format on
  for (const auto& c : cases) {
    const InverseWorking working = InverseSteps(c.e, c.m);
    EXPECT_EQ(working.lines, c.lines) << c.e << " mod " << c.m;
    EXPECT_EQ(working.gcd, c.gcd) << c.e << " mod " << c.m;
    EXPECT_EQ(working.inverse, c.inverse) << c.e << " mod " << c.m;
  }
}

// The stated d is InverseMod's, and the check line states e·d = k·m + 1 with
// the exact k, for operands up to 2^63 - 1.
TEST(InverseStepsTest, StatesInverseModsInverse) {
  std::mt19937_64 random(31);
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t m = 2 + ((random() >> 1) >> (random() % 62)) % ((1ull << 63) - 3);
    const std::uint64_t e = 1 + (random() >> 1) % (m - 1);
    const InverseWorking working = InverseSteps(e, m);
    ASSERT_EQ(working.gcd, std::gcd(e, m)) << e << " " << m;
    ASSERT_EQ(working.inverse, InverseMod(e, m)) << e << " " << m;
    if (working.gcd != 1) continue;
    const unsigned __int128 product = static_cast<unsigned __int128>(e) * working.inverse;
    const std::string check = "Check: " + Unsigned(e) + "·" + Unsigned(working.inverse) + " = " +
                              Wide(static_cast<__int128>(product)) + " = " +
                              Wide(static_cast<__int128>((product - 1) / m)) + "·" + Unsigned(m) +
                              " + 1";
    ASSERT_NE(working.lines.back().find(check), std::string::npos) << working.lines.back();
    ASSERT_EQ(product % m, 1u);
  }
}

}  // namespace
