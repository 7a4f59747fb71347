// SPDX-License-Identifier: MIT
// Fuzzes the RSA arithmetic on arbitrary 64-bit operands: the wrapping word
// operations, Gcd, ModPow, FindKeyPair and the key enumerator behind it.
//
// The input is read as seven little-endian 64-bit words (missing bytes are
// zero): a, b, m for the word operations, Gcd and ModPow; p, q, k for the key
// pairs; x as the untouched private exponent, a row, and a message.
//
// Every result is compared with a reference written here: the word operations
// and ModPow step by step in 128-bit arithmetic, the key pairs by their
// defining properties (std::gcd, exact 128-bit products) and, when phi is
// small, by listing every public exponent. Each input costs a bounded amount
// of work: no scan here grows with the operands except over small phi or over
// the gap between two neighbouring exponents.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <optional>
#include <vector>

#include "arith/arith.h"
#include "arith/keypairs.h"
#include "arith/primes.h"
#include "session/keyrowcache.h"
#include "tests/reference.h"

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;
using i128 = __int128;
using u128 = unsigned __int128;

constexpr i64 kSmallPhi = 5000;

struct Operands {
  i64 a, b, m, p, q, k, x;
};

Operands current;

#define CHECK(condition)                          \
  do {                                            \
    if (!(condition)) Fail(__LINE__, #condition); \
  } while (false)

[[noreturn]] void Fail(int line, const char* what) {
  const Operands& o = current;
  std::fprintf(stderr,
               "arith_fuzz.cpp:%d: check failed: %s\n"
               "  a=%lld b=%lld m=%lld p=%lld q=%lld k=%lld x=%lld\n",
               line, what, static_cast<long long>(o.a), static_cast<long long>(o.b),
               static_cast<long long>(o.m), static_cast<long long>(o.p),
               static_cast<long long>(o.q), static_cast<long long>(o.k),
               static_cast<long long>(o.x));
  std::abort();
}

// The low 64 bits of v, as a signed word.
i64 Low64(i128 v) { return static_cast<i64>(static_cast<u64>(static_cast<u128>(v))); }

u64 Magnitude(i64 v) { return v < 0 ? u64{0} - static_cast<u64>(v) : static_cast<u64>(v); }

// Runs f; an EDivByZero becomes an empty result (after checking its message).
template <typename F>
std::optional<i64> OrDivByZero(F f) {
  try {
    return f();
  } catch (const EDivByZero& failure) {
    CHECK(std::strcmp(failure.what(), "Division by zero") == 0);
    return std::nullopt;
  }
}

// --- word operations -------------------------------------------------------

void CheckWord(i64 a, i64 b) {
  CHECK(wrap::Add(a, b) == Low64(i128{a} + b));
  CHECK(wrap::Sub(a, b) == Low64(i128{a} - b));
  CHECK(wrap::Mul(a, b) == Low64(i128{a} * b));
  const std::optional<i64> quotient = OrDivByZero([&] { return wrap::Div(a, b); });
  const std::optional<i64> remainder = OrDivByZero([&] { return wrap::Mod(a, b); });
  if (b == 0) {
    CHECK(!quotient && !remainder);
    return;
  }
  // 128-bit division truncates too, and cannot overflow here.
  CHECK(quotient && *quotient == Low64(i128{a} / b));
  CHECK(remainder && *remainder == Low64(i128{a} % b));
}

// --- Gcd -------------------------------------------------------------------

i64 ReferenceGcd(i128 a, i128 b) {
  while (b != 0) {
    const i128 t = a % b;
    a = b;
    b = t;
  }
  return static_cast<i64>(a);  // every value met is an operand or a smaller remainder
}

void CheckGcd(i64 a, i64 b) {
  const i64 g = Gcd(a, b);
  CHECK(g == ReferenceGcd(a, b));
  CHECK(Magnitude(g) == std::gcd(Magnitude(a), Magnitude(b)));
}

// --- ModPow ----------------------------------------------------------------

// The same square-and-multiply, each product exact in 128 bits before its remainder.
std::optional<i64> ReferenceModPow(i64 base, i64 exponent, i64 modulus) {
  if (exponent == 0) return 1;
  i128 r = exponent % 2;
  i128 x = exponent / 2;
  i128 result = r == 1 ? base : 1;
  i128 b = base;
  while (x != 0) {
    if (modulus == 0) return std::nullopt;
    b = b * b % modulus;  // |b| < 2^63, so b*b fits, and % -1 is fine in 128 bits
    r = x % 2;
    x /= 2;
    if (r == 1) result = b * result % modulus;
  }
  return static_cast<i64>(result);
}

// base^exponent mod modulus, exactly.
u64 PowerMod(u64 base, u64 exponent, u64 modulus) {
  u64 result = 1 % modulus;
  base %= modulus;
  for (; exponent != 0; exponent >>= 1) {
    if (exponent & 1) result = static_cast<u64>(u128{result} * base % modulus);
    base = static_cast<u64>(u128{base} * base % modulus);
  }
  return result;
}

void CheckModPow(i64 base, i64 exponent, i64 modulus) {
  const std::optional<i64> got = OrDivByZero([&] { return ModPow(base, exponent, modulus); });
  CHECK(got == ReferenceModPow(base, exponent, modulus));

  // Non-negative operands of any size: the true power, reduced.
  const i64 plain_base = base & INT64_MAX;
  const i64 plain_modulus = 2 + (modulus & (INT64_MAX - 2));
  const i64 plain_exponent = std::max<i64>(2, exponent & INT64_MAX);
  CHECK(ModPow(plain_base, plain_exponent, plain_modulus) ==
        static_cast<i64>(PowerMod(static_cast<u64>(plain_base), static_cast<u64>(plain_exponent),
                                  static_cast<u64>(plain_modulus))));
}

// --- key pairs -------------------------------------------------------------

bool Coprime(i64 phi, i64 h) { return std::gcd(static_cast<u64>(phi), static_cast<u64>(h)) == 1; }

// A public exponent of phi with its private exponent.
void CheckPair(i64 phi, i64 e, i64 d) {
  CHECK(e >= 2 && e < phi);
  CHECK(Coprime(phi, e));
  CHECK(d >= 2 && d < phi);
  CHECK(u128(static_cast<u64>(e)) * static_cast<u64>(d) % static_cast<u64>(phi) == 1);
}

// Walks up to `steps` rows from `row` and returns the first pair. Every pair
// must have the properties and the gap to the previous exponent must hold no
// public exponent; the first and the last pair must equal At (PublicAt is
// the costly step, so not every row is looked up).
KeyPair CheckWalk(const KeyPairs& pairs, i64 row, int steps) {
  const i64 phi = pairs.Phi();
  KeyCursor cursor(pairs, row);
  KeyPair first, pair;
  for (int step = 0; step < steps && !cursor.AtEnd(); ++step, ++row, cursor.Next()) {
    CHECK(cursor.Row() == row);
    const KeyPair previous = pair;
    pair = cursor.Pair();
    CheckPair(phi, pair.e, pair.d);
    if (step == 0) {
      first = pair;
      CHECK(pair == pairs.At(row));
    } else {
      CHECK(pair.e > previous.e);
      for (i64 h = previous.e + 1; h < pair.e; ++h) CHECK(!Coprime(phi, h));
    }
  }
  if (row > 0) CHECK(pair == pairs.At(row - 1));
  CHECK(cursor.AtEnd() == (row >= pairs.Count()));
  return first;
}

void CheckKeyPairs(i64 p, i64 q, i64 k, i64 x) {
  const i64 modulus = Low64(u128(static_cast<u64>(p)) * static_cast<u64>(q));
  const i64 phi = Low64(u128(static_cast<u64>(p) - 1) * (static_cast<u64>(q) - 1));

  i64 n = 0, e = -1, d = x;
  FindKeyPair(n, e, d, p, q, k);
  CHECK(n == modulus);

  const KeyPairs pairs(p, q);
  CHECK(pairs.Modulus() == modulus);
  CHECK(pairs.Phi() == phi);
  const i64 count = pairs.Count();
  if (phi < 3) {
    CHECK(count == 0);
    CHECK(e == 0 && d == x);
    return;
  }
  CHECK(count >= 1 && count <= phi - 2);

  if (k >= 1 && k <= count) {
    CHECK(e == pairs.PublicAt(k - 1));
    CheckPair(phi, e, d);
  } else {
    CHECK(e == 0 && d == x);
  }

  // A k that is surely in range.
  const i64 row = static_cast<i64>(static_cast<u64>(k) % static_cast<u64>(count));
  FindKeyPair(n, e, d, p, q, row + 1);
  CHECK(n == modulus);
  CHECK((KeyPair{e, d} == CheckWalk(pairs, row, 6)));

  // The ends: the first exponent is the smallest coprime h >= 2, the last is
  // always phi - 1, the one before it the next coprime below.
  i64 first = 2;
  while (!Coprime(phi, first)) ++first;
  CHECK(pairs.PublicAt(0) == first);
  if (count >= 2) {
    i64 before_last = phi - 2;
    while (!Coprime(phi, before_last)) --before_last;
    CHECK(CheckWalk(pairs, count - 2, 2).e == before_last);  // also At(count - 1)
  }
  CHECK(pairs.PublicAt(count - 1) == phi - 1);
  CHECK(pairs.NextPublic(phi - 1) == 0);

  // NextPublic from any value.
  i64 next = 0;
  for (i128 h = std::max<i128>(i128{x} + 1, 2); h < phi; ++h) {
    if (Coprime(phi, static_cast<i64>(h))) {
      next = static_cast<i64>(h);
      break;
    }
  }
  CHECK(pairs.NextPublic(x) == next);

  const i64 wanted = static_cast<i64>(static_cast<u64>(x) % static_cast<u64>(count));
  KeyRowCache cache(pairs);
  const KeyPair at_wanted = pairs.At(wanted);
  CHECK(cache.Row(wanted) == at_wanted);
  if (wanted + 1 < count) {
    const i64 e_next = pairs.NextPublic(at_wanted.e);
    CHECK((cache.Row(wanted + 1) == KeyPair{e_next, pairs.PrivateOf(e_next)}));
  }
  if (wanted >= 1) CHECK(pairs.NextPublic(cache.Row(wanted - 1).e) == at_wanted.e);
  CHECK((cache.Row(count - 1) == KeyPair{phi - 1, phi - 1}));  // (phi - 1)^2 = 1
  CHECK(cache.Row(wanted) == at_wanted);

  // The reference computes (p - 1)(q - 1) without wrapping: only where that
  // product is phi itself, not a wrapped one that happens to be small.
  const bool unwrapped = (i128{p} - 1) * (i128{q} - 1) == phi;
  if (phi < kSmallPhi && unwrapped) {
    const std::vector<i64> exponents = reference::PublicExponents(p, q);
    CHECK(count == static_cast<i64>(exponents.size()));
    // Every row by the cursor; a few hundred of them spread out also by At.
    const i64 stride = 1 + count / 256;
    KeyCursor cursor(pairs);
    for (i64 r = 0; r < count; ++r, cursor.Next()) {
      CHECK(!cursor.AtEnd() && cursor.Row() == r);
      const KeyPair pair = cursor.Pair();
      CHECK(pair.e == exponents[static_cast<std::size_t>(r)]);
      CheckPair(phi, pair.e, pair.d);
      if (r % stride == 0) CHECK(pair == pairs.At(r));
    }
    CHECK(cursor.AtEnd());
  }

  // Textbook RSA with distinct primes of the window's 32-bit range:
  // decrypting an encrypted message gives it back.
  if (p != q && p > 1 && q > 1 && p <= INT32_MAX && q <= INT32_MAX &&
      IsPrime(static_cast<u64>(p)) && IsPrime(static_cast<u64>(q))) {
    const i64 message = static_cast<i64>(static_cast<u64>(x) % static_cast<u64>(modulus));
    const i64 cipher = ModPow(message, e, modulus);
    CHECK(cipher >= 0 && cipher < modulus);
    CHECK(cipher == static_cast<i64>(PowerMod(static_cast<u64>(message), static_cast<u64>(e),
                                              static_cast<u64>(modulus))));
    CHECK(ModPow(cipher, d, modulus) == message);
  }
}

i64 Word(const std::uint8_t*& data, std::size_t& size) {
  u64 word = 0;
  for (int i = 0; i < 8 && size > 0; ++i, ++data, --size) word |= u64{*data} << (8 * i);
  return static_cast<i64>(word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Operands& o = current;
  o.a = Word(data, size);
  o.b = Word(data, size);
  o.m = Word(data, size);
  o.p = Word(data, size);
  o.q = Word(data, size);
  o.k = Word(data, size);
  o.x = Word(data, size);

  CheckWord(o.a, o.b);
  CheckGcd(o.a, o.b);
  CheckGcd(o.p, o.q);
  CheckModPow(o.a, o.b, o.m);
  CheckKeyPairs(o.p, o.q, o.k, o.x);
  return 0;
}
