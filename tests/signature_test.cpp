// SPDX-License-Identifier: MIT
// The signature rule against values computed independently in Python:
//   h = int(hashlib.sha256(message).hexdigest(), 16) % n;  s = pow(h, d, n)
// for small keys and the largest moduli, the forger's search against a
// Python loop over the same appended counters, and what Verify refuses.
#include "arith/signature.h"

#include <gtest/gtest.h>

#include <string>

#include "arith/arith.h"

namespace {

struct SignCase {
  std::uint64_t n, e, d;
  std::string message;
  std::uint64_t hash, signature;
};

// 4,611,685,975,477,714,963 = 2,147,483,647 · 2,147,483,629, the largest n of
// two distinct 32-bit primes; 4,611,686,014,132,420,609 = 2,147,483,647².
constexpr std::uint64_t kLargest = 4611685975477714963u;
constexpr std::uint64_t kSquare = 4611686014132420609u;

TEST(SignatureTest, SignAndVerifyTable) {
  const std::string bytes("\x00\xff\r\n", 4);
  // clang-format off
  const SignCase cases[] = {
      {253, 3, 147, "", 130, 136},
      {253, 3, 147, "abc", 249, 204},
      {253, 3, 147, "Hello, Bob!", 229, 114},
      {253, 3, 147, bytes, 18, 50},
      {3233, 17, 2753, "", 933, 2775},
      {3233, 17, 2753, "abc", 256, 1480},
      {3233, 17, 2753, "Hello, Bob!", 2276, 2913},
      {kLargest, 65537, 551823266033158481u, "", 294682787512041648u, 2959003812779358483u},
      {kLargest, 65537, 551823266033158481u, "abc", 2905982826241090849u, 3381536481228436516u},
      {kLargest, 65537, 551823266033158481u, "Hello, Bob!", 3469410460186236614u, 2177292228772221238u},
      {kLargest, 65537, 551823266033158481u, bytes, 1063968067205882521u, 3976042014671915368u},
      {kSquare, 65537, 3074363517762819413u, "abc", 4198420585452999306u, 2576699351665207898u},
  };
  // clang-format on
  for (const SignCase& c : cases) {
    SCOPED_TRACE("n = " + std::to_string(c.n) + ", message of " + std::to_string(c.message.size()) +
                 " bytes");
    EXPECT_EQ(ReducedHash(c.message, c.n), c.hash);
    EXPECT_EQ(Sign(c.message, c.d, c.n), c.signature);
    EXPECT_EQ(Verify(c.message, c.signature, c.e, c.n), (Verification{c.hash, c.hash, true, true}));
    // A changed message or signature does not verify.
    EXPECT_FALSE(Verify(c.message + ".", c.signature, c.e, c.n).valid);
    EXPECT_FALSE(Verify(c.message, (c.signature + 1) % c.n, c.e, c.n).valid);
  }
}

TEST(SignatureTest, DigestModuloEdges) {
  const Sha256::Digest abc = Sha256::Of("abc");
  EXPECT_EQ(DigestModulo(abc, 1), 0u);
  EXPECT_EQ(DigestModulo(abc, 18446744073709551557u), 11084944056211703577u);  // 2^64 - 59
  EXPECT_EQ(DigestModulo(Sha256::Of(""), 18446744073709551615u), 5399978728440340699u);
  EXPECT_THROW(DigestModulo(abc, 0), EDivByZero);
  EXPECT_THROW(Sign("abc", 3, 0), EDivByZero);
  EXPECT_THROW(Verify("abc", 1, 3, 0), EDivByZero);
}

TEST(SignatureTest, ASignatureAtOrAboveNIsNotValid) {
  // s + n has the power of s, yet it is no number modulo n.
  const Verification v = Verify("abc", 204 + 253, 3, 253);
  EXPECT_EQ(v, (Verification{249, 249, false, false}));
}

struct ForgeryCase {
  std::string message;
  std::uint64_t n, e, d;
  std::uint64_t found;  // the first k whose message + " #k" has the message's hash
};

TEST(SignatureTest, ForgerySearchFindsThePythonLoopsCounter) {
  const ForgeryCase cases[] = {
      {"Pay Bob 10 euros", 253, 3, 147, 99},
      {"Pay Bob 10 euros", 3233, 17, 2753, 164},
      {"", 253, 3, 147, 41},
  };
  for (const ForgeryCase& c : cases) {
    const std::uint64_t target = ReducedHash(c.message, c.n);
    const ForgeryResult result = SearchForgery(c.message, target, c.n);
    EXPECT_EQ(result, (ForgeryResult{c.found, c.found}));
    const std::string forged = c.message + ForgerySuffix(c.found);
    EXPECT_EQ(ReducedHash(forged, c.n), target);
    // The signature of the message fits the forged one.
    EXPECT_TRUE(Verify(forged, Sign(c.message, c.d, c.n), c.e, c.n).valid);
    // A bound below the counter stops without a find, after that many tries.
    EXPECT_EQ(SearchForgery(c.message, target, c.n, c.found - 1),
              (ForgeryResult{c.found - 1, std::nullopt}));
  }
  EXPECT_EQ(ForgerySuffix(1), " #1");
  EXPECT_EQ(ForgerySuffix(1000), " #1000");
  // The counter the search keeps as text carries past 9, 99 and 999: each
  // message's own hash is found at its own k (modulo 2^61 - 1 no two of them
  // share a hash).
  constexpr std::uint64_t kPrime = 2305843009213693951u;
  for (const std::uint64_t k : {1u, 9u, 10u, 11u, 99u, 100u, 101u, 999u, 1000u, 1001u, 1999u}) {
    const std::uint64_t target = ReducedHash("m" + ForgerySuffix(k), kPrime);
    const ForgeryResult result = SearchForgery("m", target, kPrime, k);
    EXPECT_EQ(result.found, std::optional<std::uint64_t>(k)) << k;
  }
}

}  // namespace
