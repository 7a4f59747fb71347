// SPDX-License-Identifier: MIT
// The warnings beside the controls: each condition alone, and gone with its cause.
#include "explain/warnings.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/contains.h"

namespace {

using namespace explain;

// The window after Generate with the default primes and a key selected:
// nothing to warn about.
WindowState Settled() {
  WindowState state;
  state.p = 23;
  state.q = 11;
  state.n = 253;
  state.generated = Generated{23, 11, 253};
  state.key = KeyPair{7, 63};
  state.plainText = "Hello, world!\r\n";
  state.plainNumbers = {100, 252, -5, 0};
  return state;
}

// No plain bytes or numbers that a small n would warn about.
void Quiet(WindowState& state) {
  state.plainText.clear();
  state.plainNumbers = {};
}

TEST(WarningsTest, NoneWhenAllIsWell) {
  EXPECT_EQ(Warnings(Settled()), std::vector<ControlWarning>{});
}

struct Expected {
  Target target;
  const char* part;
};

struct WarningCase {
  const char* name;
  std::function<void(WindowState&)> change;
  std::vector<Expected> expected;  // in this order, and nothing else
};

TEST(WarningsTest, EachConditionAlone) {
  // clang-format off
  const WarningCase cases[] = {
      // The counts of messages that come back: a scan of every message (Python).
      {"p = 9", [](WindowState& s) { Quiet(s); s.p = 9; s.n = 99; s.generated = Generated{9, 11, 99}; s.key = KeyPair{7, 23}; },
       {{Target::P, "p = 9: 9 is not prime (9 = 3 · 3). RSA needs two primes. n = 99 = 3² · 11, so φ(n) = 60, while the key lists use (p − 1)(q − 1) = 80. No key brings back every message: n = 99 = 3² · 11 has the repeated prime 3, and a multiple m of 3 that is not a multiple of 3² never comes back, since m^(e·d) holds more factors 3 than m, so their difference is no multiple of 3². 22 of the 99 messages never come back, whatever the key. 33 of the 99 messages come back under this key (e = 7, d = 23)."}}},
      {"q = 15 with p = 7", [](WindowState& s) { Quiet(s); s.p = 7; s.q = 15; s.n = 105; s.generated = Generated{7, 15, 105}; s.key = KeyPair{5, 17}; },
       {{Target::Q, "q = 15: 15 is not prime (15 = 3 · 5). RSA needs two primes. n = 105 = 3 · 5 · 7, so φ(n) = 48, while the key lists use (p − 1)(q − 1) = 84. Yet every key decrypts every number: n = 105 = 3 · 5 · 7 has no repeated prime, and φ = 84 is a multiple of lcm(2, 4, 6) = 12"}}},
      {"q = 21 with p = 11", [](WindowState& s) { Quiet(s); s.p = 11; s.q = 21; s.n = 231; s.generated = Generated{11, 21, 231}; s.key = KeyPair{3, 67}; },
       {{Target::Q, "The keys do not all decrypt every number: a key does only when e · d − 1 is a multiple of lcm(2, 6, 10) = 30 (one less than each prime of n = 231 = 3 · 7 · 11), and φ = 200 is not one, so that is left to chance. 99 of the 231 messages come back under this key (e = 3, d = 67)."}}},
      {"p = q = 23", [](WindowState& s) { s.q = 23; s.n = 529; s.generated = Generated{23, 23, 529}; s.key = KeyPair{3, 323}; s.plainText.clear(); },
       {{Target::Q, "p = q = 23: n = p² = 529, whose φ is p(p − 1) = 506, not (p − 1)² = 484. RSA needs two different primes. No key brings back every message: n = 529 = 23² has the repeated prime 23, and a multiple m of 23 that is not a multiple of 23² never comes back, since m^(e·d) holds more factors 23 than m, so their difference is no multiple of 23². 22 of the 529 messages never come back, whatever the key. 23 of the 529 messages come back under this key (e = 3, d = 323)."}}},
      {"a key of other p and q", [](WindowState& s) { Quiet(s); s.p = 9; s.n = 253; },
       {{Target::P, "22 of the 99 messages never come back, whatever the key. How many of the others come back depends on the key."}, {Target::N, "n = 253 is not p · q = 99: press Generate."}, {Target::KeyList, "press Generate"}}},
      {"p = q = 9", [](WindowState& s) { Quiet(s); s.p = 9; s.q = 9; s.n = 81; s.generated = Generated{9, 9, 81}; },
       {{Target::P, "9 is not prime"}, {Target::Q, "9 is not prime"}, {Target::Q, "p = q = 9: n = p² = 81 is a square; RSA needs two different primes."}}},
      {"p = 2, q = 3", [](WindowState& s) { Quiet(s); s.p = 2; s.q = 3; s.n = 6; s.generated = Generated{2, 3, 6}; s.key.reset(); },
       {{Target::KeyList, "No keys: φ = (p − 1)(q − 1) = 1 · 2 = 2."}, {Target::KeyButtons, "No key is selected, and there is none to select: p = 2 and q = 3 give no keys."}}},
      {"p = 1", [](WindowState& s) { Quiet(s); s.p = 1; s.n = 11; s.generated = Generated{1, 11, 11}; s.key.reset(); },
       {{Target::P, "1 is not prime"}, {Target::P, "p = 1 makes p − 1 = 0, so φ = 0."}, {Target::KeyButtons, "there is none to select"}}},
      {"p = -23", [](WindowState& s) { s.p = -23; s.n = -253; s.generated = Generated{-23, 11, -253}; s.key.reset(); },
       {{Target::P, "p = −23: −23 is not prime: a prime is a whole number above 1."}, {Target::P, "p = −23 is below 1: p − 1 = −24 is negative, and so is φ = −240."}, {Target::KeyButtons, "none to select"}}},
      {"p = 0 with keys", [](WindowState& s) { s.p = 0; s.q = -10; s.n = 0; s.generated = Generated{0, -10, 0}; },
       {{Target::P, "0 is not prime"}, {Target::Q, "−10 is not prime"}, {Target::N, "n = 0: every Encript and Decript fails with “Division by zero”."}}},
      {"n = -1", [](WindowState& s) { Quiet(s); s.p = -1; s.q = 1; s.n = -1; s.generated = Generated{-1, 1, -1}; s.key.reset(); },
       {{Target::P, "not prime"}, {Target::Q, "1 is not prime"}, {Target::Q, "q = 1 makes q − 1 = 0"}, {Target::N, "every number modulo 1 is 0"}, {Target::KeyButtons, "none to select"}}},
      {"bytes at or above n", [](WindowState& s) { s.plainText = "ab\xfd\xfe\xff\xff"; },
       {{Target::PlainText, "4 bytes of the Plain Text are at or above n = 253 and do not come back: “\\xFD” (253), “\\xFE” (254) and “\\xFF” (255). Encryption sees only b mod 253."}}},
      {"a space at or above n", [](WindowState& s) { s.p = 5; s.q = 5; s.n = 25; s.generated = Generated{5, 5, 25}; s.plainText = "a b"; s.plainNumbers = {}; s.key.reset(); },
       {{Target::Q, "p = q = 5"}, {Target::KeyButtons, "No key is selected"}, {Target::PlainText, "3 bytes of the Plain Text are at or above n = 25 and do not come back: “a” (97), “\u2420” (32) and “b” (98)."}}},
      {"HELLO with n = 55", [](WindowState& s) { s.p = 5; s.q = 11; s.n = 55; s.generated = Generated{5, 11, 55}; s.plainText = "HELLO"; s.plainNumbers = {}; s.glyph = [](unsigned char b) { return std::string(1, static_cast<char>(b)); }; },
       {{Target::PlainText, "5 bytes of the Plain Text are at or above n = 55 and do not come back: “H” (72), “E” (69), “L” (76) and “O” (79)."}}},
      {"plain numbers", [](WindowState& s) { s.plainNumbers = {6882, 253, -253, -252}; },
       {{Target::PlainNumbers, "Plain Numbers 1 and 2 (6882, 253) are at least n = 253, so decrypting gives back their remainders modulo 253 (51, 0): RSA can only bring back numbers below n. Plain Number 3 = −253 is at or below −253: decrypting gives a number from −252 to 252, never that one."}}},
      {"plain numbers, p not prime", [](WindowState& s) { s.p = 9; s.n = 99; s.generated = Generated{9, 11, 99}; s.key.reset(); s.plainText.clear(); s.plainNumbers = {6882, 3, 4, -5}; },
       {{Target::P, "9 is not prime"}, {Target::KeyButtons, "No key is selected"}, {Target::PlainNumbers, "Plain Number 1 (6882) is larger than n = 99, so decrypting never gives it back: RSA can only bring back numbers below n."}}},
      {"no key selected", [](WindowState& s) { s.key.reset(); },
       {{Target::KeyButtons, "No key is selected: select a key under Public Keys."}}},
      {"before the first Generate", [](WindowState& s) { s.generated.reset(); s.n.reset(); s.key.reset(); },
       {{Target::KeyButtons, "No key is selected: press Generate, then select a key under Public Keys."}}},
      {"p changed", [](WindowState& s) { s.p = 29; },
       {{Target::N, "n = 253 is not p · q = 319: press Generate."}, {Target::KeyList, "The key lists belong to p = 23 and q = 11, not to the p and q shown: press Generate."}}},
      {"n typed", [](WindowState& s) { s.n = 254; },
       {{Target::N, "n = 254 is not p · q = 253: press Generate."}}},
      {"invalid texts", [](WindowState& s) { s.p.reset(); s.q = 9; s.n.reset(); s.plainNumbers = {std::nullopt, std::nullopt, std::nullopt, std::nullopt}; s.plainText = "\xff"; },
       {{Target::Q, "q = 9: 9 is not prime (9 = 3 · 3). RSA needs two primes. With this q the keys are not sure to decrypt every number."}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    WindowState state = Settled();
    c.change(state);
    const std::vector<ControlWarning> warnings = Warnings(state);
    ASSERT_EQ(warnings.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < warnings.size(); ++i) {
      EXPECT_EQ(warnings[i].target, c.expected[i].target) << c.name << ": " << warnings[i].text;
      EXPECT_TRUE(Contains(Superscripted(warnings[i].text), c.expected[i].part)) << c.name;
    }
  }
}

// The brief words an outside check looks for.
TEST(WarningsTest, NotPrimeInSoManyWords) {
  WindowState state = Settled();
  Quiet(state);
  state.q = 4;
  state.n = 92;
  state.generated = Generated{23, 4, 92};
  const std::vector<ControlWarning> warnings = Warnings(state);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(Contains(warnings[0].text, "4 is not prime (4 = 2 · 2)"));
}

}  // namespace
