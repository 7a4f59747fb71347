// SPDX-License-Identifier: MIT
// Extended Euclid, lcm, the Chinese remainder theorem, roots of unity, and the
// messages a key leaves unchanged or fails to bring back, against brute force.
#include "arith/modular.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "arith/arith.h"
#include "arith/primes.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

TEST(ExtendedEuclidTest, TheWorkedExample) {
  // 220 = 31·7 + 3, 7 = 2·3 + 1, 3 = 3·1 + 0; each remainder as x·220 + y·7.
  const std::vector<EuclidStep> steps = {
      {220, 31, 7, 3, 1, -31}, {7, 2, 3, 1, -2, 63}, {3, 3, 1, 0, 7, -220}};
  EXPECT_EQ(ExtendedEuclid(220, 7), steps);
  // The larger operand is divided first, the coefficients keep their operands.
  const std::vector<EuclidStep> swapped = {
      {220, 31, 7, 3, -31, 1}, {7, 2, 3, 1, 63, -2}, {3, 3, 1, 0, -220, 7}};
  EXPECT_EQ(ExtendedEuclid(7, 220), swapped);
  EXPECT_EQ(ExtendedEuclid(220, 0), std::vector<EuclidStep>{});
  EXPECT_EQ(ExtendedEuclid(0, 7), std::vector<EuclidStep>{});
  EXPECT_EQ(ExtendedEuclid(220, 5), (std::vector<EuclidStep>{{220, 44, 5, 0, 1, -44}}));
}

// Each step is a true division, each remainder the stated combination, and
// the last nonzero remainder the gcd, for operands up to 2^63 - 1.
TEST(ExtendedEuclidTest, EveryStepChecks) {
  std::mt19937_64 random(21);
  for (int i = 0; i < 5000; ++i) {
    const u64 a = (random() >> 1) >> (random() % 63), b = (random() >> 1) >> (random() % 63);
    const std::vector<EuclidStep> steps = ExtendedEuclid(a, b);
    if (a == 0 || b == 0) {
      ASSERT_TRUE(steps.empty());
      continue;
    }
    ASSERT_FALSE(steps.empty());
    u64 gcd = std::min(a, b);
    for (const EuclidStep& s : steps) {
      ASSERT_EQ(static_cast<u128>(s.quotient) * s.divisor + s.remainder, s.dividend);
      ASSERT_LT(s.remainder, s.divisor);
      ASSERT_EQ(static_cast<__int128>(s.x) * a + static_cast<__int128>(s.y) * b,
                static_cast<__int128>(s.remainder));
      if (s.remainder != 0) gcd = s.remainder;
    }
    ASSERT_EQ(steps.back().remainder, 0u);
    ASSERT_EQ(gcd, std::gcd(a, b)) << a << ", " << b;
  }
}

TEST(LcmTest, SmallAndLarge) {
  EXPECT_EQ(Lcm(22, 10), 110u);
  EXPECT_EQ(Lcm(60, 52), 780u);
  EXPECT_EQ(Lcm(0, 5), 0u);
  EXPECT_EQ(Lcm(2147483646, 2147483628), 256204776176819316u);
}

TEST(CrtTest, TheOneNumberWithBothRemainders) {
  EXPECT_EQ(Crt(1, 23, 0, 11), 231u);
  EXPECT_EQ(Crt(22, 23, 10, 11), 252u);
  EXPECT_EQ(Crt(5, 7, 0, 1), 5u);
  std::mt19937_64 random(22);
  for (int i = 0; i < 2000; ++i) {
    const u64 m1 = 1 + random() % 4294967295ull, m2 = 1 + random() % 4294967295ull;
    if (std::gcd(m1, m2) != 1) continue;
    const u64 r1 = random() % m1, r2 = random() % m2;
    const u64 x = Crt(r1, m1, r2, m2);
    ASSERT_LT(static_cast<u128>(x), static_cast<u128>(m1) * m2);
    ASSERT_EQ(x % m1, r1);
    ASSERT_EQ(x % m2, r2);
  }
}

TEST(PrimitiveRootTest, SmallestGenerator) {
  // clang-format off
  const std::pair<u64, u64> cases[] = {{2, 1}, {3, 2}, {7, 3}, {11, 2}, {23, 5}, {41, 6}, {2147483647, 7}};
  // clang-format on
  for (const auto& [p, g] : cases) EXPECT_EQ(PrimitiveRoot(p), g) << p;
}

TEST(RootsOfUnityTest, GcdManyRootsOfOne) {
  EXPECT_EQ(RootsOfUnity(6, 23), (std::vector<u64>{1, 22}));
  EXPECT_EQ(RootsOfUnity(20, 11), (std::vector<u64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(RootsOfUnity(0, 5), (std::vector<u64>{1, 2, 3, 4}));
  EXPECT_EQ(RootsOfUnity(3, 2), std::vector<u64>{1});
  for (const u64 p : {101ull, 2147483647ull, 4294967291ull}) {
    for (const u64 k : {2ull, 3ull, 5ull, 6ull, 7ull, 16ull}) {
      const std::vector<u64> roots = RootsOfUnity(k, p);
      ASSERT_EQ(roots.size(), std::gcd(k, p - 1));
      for (const u64 x : roots) {
        ASSERT_EQ(ModPow(static_cast<std::int64_t>(x), static_cast<std::int64_t>(k),
                         static_cast<std::int64_t>(p)),
                  1);
      }
    }
  }
}

// The list and its count against a scan of 0 .. n - 1 for small distinct primes.
TEST(FixedPointsTest, AgreeWithAScan) {
  const std::vector<u64> primes = {2, 3, 5, 7, 11, 13, 23, 29, 31, 37};
  for (const u64 p : primes) {
    for (const u64 q : primes) {
      if (p == q) continue;
      const u64 n = p * q;
      for (u64 e = 1; e < 2 * n; e += 1 + e / 7) {
        std::vector<u64> scan;
        for (u64 m = 0; m < n; ++m) {
          if (ModPow(static_cast<std::int64_t>(m), static_cast<std::int64_t>(e),
                     static_cast<std::int64_t>(n)) == static_cast<std::int64_t>(m)) {
            scan.push_back(m);
          }
        }
        ASSERT_EQ(FixedPointCount(e, p, q), scan.size()) << p << " " << q << " " << e;
        ASSERT_EQ(FixedPoints(e, p, q), scan) << p << " " << q << " " << e;
      }
    }
  }
}

TEST(FixedPointsTest, LargePrimesWithoutAScan) {
  const u64 p = 2147483647, q = 2147483629, n = p * q;
  EXPECT_EQ(FixedPointCount(65537, p, q), 15u);
  const std::vector<u64> points = FixedPoints(65537, p, q);
  ASSERT_EQ(points.size(), 15u);
  EXPECT_EQ(points.front(), 0u);
  EXPECT_EQ(points[1], 1u);
  EXPECT_EQ(points.back(), n - 1);
  for (const u64 m : points) {
    EXPECT_EQ(ModPow(static_cast<std::int64_t>(m), 65537, static_cast<std::int64_t>(n)),
              static_cast<std::int64_t>(m));
  }
  EXPECT_TRUE(std::is_sorted(points.begin(), points.end()));
}

// A witness fails, and there is one exactly when a scan finds a failure.
TEST(RoundTripFailureTest, AgreesWithAScan) {
  for (u64 n = 1; n < 120; ++n) {
    for (u64 e = 1; e < 14; ++e) {
      for (u64 d = 1; d < 14; ++d) {
        const auto sn = static_cast<std::int64_t>(n);
        const auto back = [&](u64 m) {
          return ModPow(ModPow(static_cast<std::int64_t>(m), static_cast<std::int64_t>(e), sn),
                        static_cast<std::int64_t>(d), sn);
        };
        bool fails = false;
        for (u64 m = 0; m < n && !fails; ++m) fails = back(m) != static_cast<std::int64_t>(m);
        const auto witness = RoundTripFailure(n, e, d);
        ASSERT_EQ(witness.has_value(), fails) << n << " " << e << " " << d;
        if (witness) {
          ASSERT_LT(*witness, n);
          ASSERT_NE(back(*witness), static_cast<std::int64_t>(*witness))
              << n << " " << e << " " << d;
        }
      }
    }
  }
  EXPECT_EQ(RoundTripFailure(45, 3, 11), std::optional<u64>{3});  // 45 = 3² · 5
  EXPECT_EQ(RoundTripFailure(105, 5, 17), std::nullopt);  // 3 · 5 · 7, and 2, 4, 6 divide 84
  EXPECT_EQ(RoundTripFailure(2147483647ull * 2147483647ull, 65537, 3),
            std::optional<u64>{2147483647});
}

TEST(RoundTripCountTest, WorkedExamples) {
  // 99 = 3² · 11 with e = 7, d = 23 (the inverse modulo (9 − 1)(11 − 1) = 80):
  // e·d − 1 = 160; (1 + gcd(160, 6)) · (1 + gcd(160, 10)) = 3 · 11.
  EXPECT_EQ(RoundTripCount(99, 7, 23), 33u);
  // 121 = 11²: e·d − 1 is a multiple of 100, so 1 + gcd(e·d − 1, 110) is 11, or
  // 111 for the two keys where 11 divides it too (e = 31 and 71; Python's pow).
  EXPECT_EQ(RoundTripCount(121, 3, 67), 11u);
  EXPECT_EQ(RoundTripCount(121, 31, 71), 111u);
  EXPECT_EQ(RoundTripCount(253, 7, 63), 253u);  // distinct primes: every message
  EXPECT_EQ(RoundTripCount(1, 7, 3), 1u);       // only 0, and it comes back
  EXPECT_EQ(RoundTripCount(4096, 1, 1), 4096u);
  EXPECT_EQ(RoundTripCount(2147483647ull * 2147483647ull, 65537, 3), 1u + 2);
  // 2⁶³: the units give gcd(e·d − 1, 2) · gcd(e·d − 1, 2⁶¹), and 0 comes back.
  EXPECT_EQ(RoundTripCount(9223372036854775808ull, 5, 13), 1u + 2 * 64);
  // 2⁶⁴ − 1 = 3 · 5 · 17 · 257 · 641 · 65537 · 6700417, e = d = 2⁶⁴ − 1: e·d − 1 =
  // 2⁶⁵ · (2⁶³ − 1) does not fit in 64 bits; 1 + gcd(e·d − 1, r − 1) for each
  // prime r (Python's gcd on the exact numbers).
  EXPECT_EQ(
      RoundTripCount(18446744073709551615ull, 18446744073709551615ull, 18446744073709551615ull),
      u64{3} * 5 * 17 * 257 * 129 * 65537 * 129);
}

// Every n up to 1000 against a scan of every message for every product E = e·d up
// to n + 1: every key of n behaves as one of these, since for E >= 2 whether
// m^E = m depends only on E − 1 modulo the length of m's cycle of powers, and
// those lengths all divide one number of at most n. Then random n and keys with
// large e and d, each message encrypted and decrypted as the window does.
TEST(RoundTripCountTest, AgreesWithAScan) {
  for (std::uint32_t n = 1; n <= 1000; ++n) {
    std::vector<u64> scan(n + 2, 0);  // scan[E]: the m with m^E = m (mod n)
    for (std::uint32_t m = 0; m < n; ++m) {
      std::uint32_t power = m % n;
      for (std::uint32_t exponent = 1; exponent <= n + 1; ++exponent) {
        if (power == m) ++scan[exponent];
        power = power * m % n;
      }
    }
    for (std::uint32_t exponent = 1; exponent <= n + 1; ++exponent) {
      ASSERT_EQ(RoundTripCount(n, exponent, 1), scan[exponent]) << n << " " << exponent;
    }
  }
  std::mt19937_64 random(24);
  for (int i = 0; i < 300; ++i) {
    const u64 n = 1 + random() % 4000;
    const u64 e = 1 + (random() >> (2 + random() % 62)), d = 1 + (random() >> (2 + random() % 62));
    const auto sn = static_cast<std::int64_t>(n);
    u64 count = 0;
    for (u64 m = 0; m < n; ++m) {
      const auto sm = static_cast<std::int64_t>(m);
      const std::int64_t cipher = ModPow(sm, static_cast<std::int64_t>(e), sn);
      count += ModPow(cipher, static_cast<std::int64_t>(d), sn) == sm;
    }
    ASSERT_EQ(RoundTripCount(n, e, d), count) << n << " " << e << " " << d;
  }
}

}  // namespace
