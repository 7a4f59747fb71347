// SPDX-License-Identifier: MIT
// The teacher's roster warnings, on keys worked out by hand: 3233 = 53 · 61
// and 3599 = 59 · 61 share 61; 221 = 13 · 17 is below 256; for 253 = 11 · 23,
// φ = 220 and 21 · 21 = 441 = 2 · 220 + 1, so e = d = 21.
#include "classroom/roster.h"

#include <gtest/gtest.h>

using namespace classroom;

namespace {

// The test gives RosterWarnings a small class and compares the whole list it returns, so the
// wording, the number and the order of the warnings are all fixed. Keyed builds a student whose
// modulus and exponent are decimal strings, as KeyValue reads them. The last checks pin the range
// KeyValue accepts.
Member Keyed(const std::string& name, const std::string& n, const std::string& e) {
  return Member{name, Role::Student, WireKey{n, e}, true};
}

TEST(RosterTest, WarningsAsKeysArrive) {
  const std::vector<Member> members{
      Keyed("Alice", "3233", "17"),
      Member{"Eve", Role::Eve, std::nullopt, true},
      Keyed("Bob", "3599", "5"),
      Keyed("Carol", "221", "5"),
      Keyed("Dave", "253", "21"),
      Keyed("Frank", "3233", "7"),
      Keyed("Grace", "123456789012345678901234567890", "65537"),  // too large to look at here
  };
  // The number opening each warning is the member's position in the list above. Eve has no key and
  // gets no warning but still takes position 1, so Bob is 2. A pair is reported once from each
  // side, and an equal modulus replaces the shared-prime warning: Alice and Frank both have 3233
  // and are told only that.
  const std::vector<RosterWarning> expected{
      {0,
       "Shares the prime 61 with Bob's modulus: one gcd breaks both keys (the common-factor attack "
       "finds it)."},
      {0,
       "Has the same modulus as Frank: each knows its primes, so each can work out the other's "
       "private key."},
      {2,
       "Shares the prime 61 with Alice's modulus: one gcd breaks both keys (the common-factor "
       "attack finds it)."},
      {2,
       "Shares the prime 61 with Frank's modulus: one gcd breaks both keys (the common-factor "
       "attack finds it)."},
      {3, "n = 221 is below 256: the bytes 221 to 255 do not come back after encryption."},
      {4, "n = 253 is below 256: the bytes 253 to 255 do not come back after encryption."},
      {4, "e = d = 21: the private exponent is the public one, so anyone decrypts."},
      {5,
       "Has the same modulus as Alice: each knows its primes, so each can work out the other's "
       "private key."},
      {5,
       "Shares the prime 61 with Bob's modulus: one gcd breaks both keys (the common-factor attack "
       "finds it)."},
  };
  EXPECT_EQ(RosterWarnings(members), expected);
  // The largest value read is 2^63 − 1; one more gives no value, as does a sign.
  EXPECT_EQ(KeyValue("9223372036854775807"), 9223372036854775807u);
  EXPECT_EQ(KeyValue("9223372036854775808"), std::nullopt);
  EXPECT_EQ(KeyValue("-5"), std::nullopt);
}

}  // namespace
