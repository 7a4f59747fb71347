// SPDX-License-Identifier: MIT
#include "arith/attacks/broadcast.h"

#include <gmpxx.h>

#include <algorithm>
#include <numeric>

#include "arith/primes.h"
#include "arith/roots.h"
#include "arith/seedstream.h"

namespace {

using u64 = std::uint64_t;

std::string Decimal(const mpz_class& value) { return value.get_str(10); }

mpz_class Big(u64 value) {
  static_assert(sizeof(unsigned long) == sizeof(u64), "GMP takes 64-bit unsigned long");
  return mpz_class(static_cast<unsigned long>(value));
}

}  // namespace

BroadcastResult BroadcastAttack(const std::array<BroadcastCipher, 3>& keys) {
  BroadcastResult result{.keys = keys};
  using F = BroadcastFailure;
  for (int i = 0; i < 3; ++i) {
    if (keys[i].n < 2 || keys[i].c >= keys[i].n) {
      result.failure = keys[i].n < 2 ? F::ModulusTooSmall : F::CipherNotBelowModulus;
      result.first = i;
      return result;
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      const u64 g = std::gcd(keys[i].n, keys[j].n);
      if (g == 1) continue;
      result.failure = keys[i].n == keys[j].n ? F::SameModulus : F::SharedFactor;
      result.first = i;
      result.second = j;
      result.factor = g;
      return result;
    }
  }
  const mpz_class product = Big(keys[0].n) * Big(keys[1].n) * Big(keys[2].n);
  mpz_class sum = 0;
  for (int i = 0; i < 3; ++i) {
    const u64 other1 = keys[(i + 1) % 3].n, other2 = keys[(i + 2) % 3].n;
    const mpz_class cofactor = Big(other1) * Big(other2);
    result.cofactors[i] = Decimal(cofactor);
    result.residues[i] = MulMod(other1 % keys[i].n, other2 % keys[i].n, keys[i].n);
    result.inverses[i] = InverseMod(result.residues[i], keys[i].n);
    const mpz_class term = Big(keys[i].c) * cofactor * Big(result.inverses[i]);
    result.terms[i] = Decimal(term);
    sum += term;
  }
  const mpz_class combined = sum % product;
  result.product = Decimal(product);
  result.sum = Decimal(sum);
  result.combined = Decimal(combined);
  const BigRootResult root = BigIntegerRoot(result.combined, 3);
  result.root = std::stoull(root.root);  // C < 2^192, so its cube root is below 2^64
  if (root.exact) {
    result.message = result.root;
  } else {
    result.failure = F::NotACube;
  }
  return result;
}

BroadcastKeys MakeBroadcastKeys(SeedStream& stream, int digits) {
  BroadcastKeys made;
  std::vector<u64> used;
  const auto fresh = [&](u64 prime) {
    return (prime - 1) % 3 != 0 && std::find(used.begin(), used.end(), prime) == used.end();
  };
  for (std::size_t i = 0; i < 3; ++i) {
    PrimePair primes;
    do primes = DrawPrimes(stream, digits);
    while (!fresh(primes.p) || !fresh(primes.q));
    used.push_back(primes.p);
    used.push_back(primes.q);
    made.p[i] = primes.p;
    made.q[i] = primes.q;
    made.keys[i].n = primes.p * primes.q;
    made.d[i] = InverseMod(3, (primes.p - 1) * (primes.q - 1));
  }
  const u64 smallest = std::min({made.keys[0].n, made.keys[1].n, made.keys[2].n});
  made.m = 2 + stream.Below(smallest - 2);
  for (BroadcastCipher& key : made.keys) key.c = PowMod(made.m, 3, key.n);
  return made;
}
