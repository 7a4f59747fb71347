// SPDX-License-Identifier: MIT
// Batch GCD and the common factor attack, against gcds of every pair and a
// class list built with known shared primes, repeated moduli and junk.
#include "arith/batchgcd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include "arith/primes.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// gcd(n_i, product of the other moduli > 1), by one modular product per pair.
std::vector<u64> PairwiseGcds(const std::vector<u64>& moduli) {
  std::vector<u64> gcds(moduli.size(), 0);
  for (std::size_t i = 0; i < moduli.size(); ++i) {
    if (moduli[i] <= 1) continue;
    u64 product = 1 % moduli[i];
    for (std::size_t j = 0; j < moduli.size(); ++j) {
      if (j != i && moduli[j] > 1) product = MulMod(product, moduli[j] % moduli[i], moduli[i]);
    }
    gcds[i] = std::gcd(moduli[i], product);
  }
  return gcds;
}

// Distinct random primes of 31 bits.
class Primes {
 public:
  explicit Primes(u64 seed) : random_(seed) {}
  u64 Next() {
    for (;;) {
      const u64 candidate = (random_() >> 33) | (u64{1} << 30) | 1;
      if (IsPrime(candidate) && used_.insert(candidate).second) return candidate;
    }
  }

 private:
  std::mt19937_64 random_;
  std::set<u64> used_;
};

TEST(BatchGcdTest, AgreesWithEveryPair) {
  std::mt19937_64 random(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<u64> moduli(1 + random() % 12);
    for (u64& n : moduli) {
      // Small numbers share factors often; 0, 1, primes and repeats come up too.
      n = random() % 5 == 0 ? random() % 4 : random() % 2000;
    }
    if (moduli.size() > 2) moduli[1] = moduli[0];
    EXPECT_EQ(BatchGcd(moduli).gcds, PairwiseGcds(moduli)) << "round " << round;
  }
  EXPECT_TRUE(BatchGcd({}).gcds.empty());
  EXPECT_EQ(BatchGcd({3233}).gcds, std::vector<u64>{1});
}

TEST(BatchGcdTest, TheResidueIsTheProductOfTheOthers) {
  const std::vector<u64> moduli = {3233, 4087, 2773, 0, 1147};
  const BatchGcdResult r = BatchGcd(moduli);
  // (P / n) mod n for P = 3233·4087·2773·1147 = 42026539354001 (Python); 0 for the left-out 0.
  EXPECT_EQ(r.residues, (std::vector<u64>{2196, 2196, 1085, 0, 486}));
  EXPECT_EQ(r.gcds, (std::vector<u64>{61, 61, 1, 0, 1}));
  EXPECT_EQ(r.levels, 2u);  // 4 → 2 → 1
  // P has 46 bits.
  EXPECT_EQ(r.productBits, 46u);
}

// (P / n) mod n by one modular product per other modulus > 1.
u64 ProductOfOthers(const std::vector<u64>& moduli, std::size_t i) {
  u64 product = 1 % moduli[i];
  for (std::size_t j = 0; j < moduli.size(); ++j) {
    if (j != i && moduli[j] > 1) product = MulMod(product, moduli[j] % moduli[i], moduli[i]);
  }
  return product;
}

// The residues are exact for moduli of any size: moduli of 63 and 64 bits (the
// 128-bit levels at their limit), small moduli over many levels, repeats, 0 and 1,
// one and two moduli, lists across blocks; checked at every index of short lists
// and at a spread of indices of long ones.
TEST(BatchGcdTest, ResiduesAreExactForModuliOfAnySize) {
  std::mt19937_64 random(29);
  const auto draw = [&](std::size_t count, u64 low, u64 span) {
    std::vector<u64> moduli(count);
    for (u64& n : moduli) n = low + random() % span;
    return moduli;
  };
  const u64 top = ~u64{0};
  std::vector<std::vector<u64>> lists = {
      {top},
      {top, top - 2},
      {(u64{1} << 63) + 1, (u64{1} << 63) + 1},
      draw(5, top - 1000, 1000),
      draw(40000, top - (u64{1} << 40), u64{1} << 40),  // 64 bits, three blocks
      draw(20000, (u64{1} << 62) + 1, u64{1} << 62),    // 63 bits
      draw(30000, 2, 1000),                             // a few bits, many levels
  };
  std::vector<u64>& repeats = lists[4];
  for (std::size_t i = 0; i < 100; ++i) repeats[random() % repeats.size()] = repeats[i];
  lists[5][7] = 0;
  lists[5][16384] = 1;
  for (const std::vector<u64>& moduli : lists) {
    const BatchGcdResult r = BatchGcd(moduli);
    const std::size_t step = moduli.size() < 100 ? 1 : moduli.size() / 97;
    for (std::size_t i = 0; i < moduli.size(); i += step) {
      const u64 expected = moduli[i] > 1 ? ProductOfOthers(moduli, i) : 0;
      ASSERT_EQ(r.residues[i], expected) << moduli.size() << " moduli, at " << i;
      ASSERT_EQ(r.gcds[i], moduli[i] > 1 ? std::gcd(moduli[i], expected) : 0) << i;
    }
  }
}

// The two halves on two threads give what every pair gives.
TEST(BatchGcdTest, ALargeListInTwoHalves) {
  Primes primes(11);
  std::vector<u64> moduli;
  for (int i = 0; i < 5000; ++i) moduli.push_back(primes.Next() * primes.Next());
  const u64 shared = primes.Next();
  moduli[17] = shared * primes.Next();
  moduli[4990] = shared * primes.Next();  // one in each half
  moduli[2600] = moduli[2601];
  const BatchGcdResult r = BatchGcd(moduli);
  for (std::size_t i = 0; i < moduli.size(); ++i) {
    const u64 expected = i == 17 || i == 4990 ? shared : i == 2600 || i == 2601 ? moduli[i] : 1;
    ASSERT_EQ(r.gcds[i], expected) << i;
  }
}

// Blocks of the tree: shared primes within a block, across blocks and at their edges,
// a repeated modulus across blocks, and a last block shorter than the others.
TEST(BatchGcdTest, ALongListInBlocks) {
  Primes primes(19);
  std::vector<u64> moduli;
  for (int i = 0; i < 40001; ++i) moduli.push_back(primes.Next() * primes.Next());
  const u64 a = primes.Next(), b = primes.Next(), c = primes.Next();
  const std::map<std::size_t, u64> shares = {{5, a},     {16383, a}, {16384, b},
                                             {16385, b}, {32767, c}, {40000, c}};
  for (const auto& [i, prime] : shares) moduli[i] = prime * primes.Next();
  moduli[39000] = moduli[100];
  const BatchGcdResult r = BatchGcd(moduli);
  EXPECT_EQ(r.levels, 16u);  // 40,001 moduli: 2^15 < 40,001 <= 2^16
  for (std::size_t i = 0; i < moduli.size(); ++i) {
    const auto shared = shares.find(i);
    const u64 expected = shared != shares.end()   ? shared->second
                         : i == 100 || i == 39000 ? moduli[i]
                                                  : 1;
    ASSERT_EQ(r.gcds[i], expected) << i;
  }
  // The product's bits: each modulus has 61 or 62 bits, P their product.
  std::size_t low = 0, high = 0;
  for (const u64 n : moduli) {
    low += static_cast<std::size_t>(std::bit_width(n)) - 1;
    high += static_cast<std::size_t>(std::bit_width(n));
  }
  EXPECT_GT(r.productBits, low);
  EXPECT_LE(r.productBits, high);
}

// A flag set before or during a run stops it: a result marked cancelled, nothing else.
TEST(BatchGcdTest, CancelStopsTheRun) {
  std::vector<u64> moduli;
  std::vector<PublicKey> keys;
  std::mt19937_64 random(23);
  for (int i = 0; i < 400000; ++i) moduli.push_back((random() >> 2) | 1);
  for (const u64 n : moduli) keys.push_back({n, 3});
  std::atomic<bool> cancel{true};
  const BatchGcdResult before = BatchGcd(moduli, &cancel);
  EXPECT_TRUE(before.cancelled);
  EXPECT_TRUE(before.gcds.empty());
  const CommonFactorResult attack = CommonFactorAttack(keys, &cancel);
  EXPECT_TRUE(attack.cancelled);
  EXPECT_EQ(attack.keys, 0u);
  EXPECT_TRUE(attack.broken.empty());

  cancel = false;
  std::thread setter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    cancel = true;
  });
  const CommonFactorResult during = CommonFactorAttack(keys, &cancel);
  setter.join();
  EXPECT_TRUE(during.cancelled);
  EXPECT_TRUE(during.batch.gcds.empty());
  // Unset, the same flag lets a run finish.
  cancel = false;
  EXPECT_FALSE(BatchGcd({3233, 4087}, &cancel).cancelled);
}

TEST(CommonFactorTest, TheCsvOfASmallClass) {
  // Alice 53·61, Bob 61·67, Carol and Dave 47·59 twice, Erin 53·59, Fay 31·37 alone,
  // and a modulus 0; d by sympy.mod_inverse(e, φ).
  const std::vector<PublicKey> keys = {{3233, 17}, {4087, 17}, {2773, 17}, {2773, 17},
                                       {3127, 3},  {1147, 5},  {0, 3}};
  const CommonFactorResult r = CommonFactorAttack(keys);
  EXPECT_EQ(r.keys, 7u);
  EXPECT_EQ(r.invalid, std::vector<std::size_t>{6});
  struct Row {
    std::size_t index;
    u64 p, q, phi, d;
  };
  const Row rows[] = {{0, 53, 61, 3120, 2753},
                      {1, 61, 67, 3960, 233},
                      {2, 47, 59, 2668, 157},
                      {3, 47, 59, 2668, 157},
                      {4, 53, 59, 3016, 2011}};
  ASSERT_EQ(r.broken.size(), std::size(rows));
  for (std::size_t i = 0; i < r.broken.size(); ++i) {
    const BrokenKey& key = r.broken[i];
    EXPECT_EQ(key.index, rows[i].index);
    EXPECT_EQ(key.p, rows[i].p) << i;
    EXPECT_EQ(key.q, rows[i].q) << i;
    EXPECT_EQ(key.phi, rows[i].phi) << i;
    EXPECT_EQ(key.d, rows[i].d) << i;
    EXPECT_TRUE(key.twoPrimes);
  }
  // Carol's 47 is in Dave's modulus only, her 59 in Dave's and Erin's.
  const BrokenKey& carol = r.broken[2];
  ASSERT_EQ(carol.primes.size(), 2u);
  EXPECT_EQ(carol.primes[0].keys, (KeyList{{3}, 1}));
  EXPECT_EQ(carol.primes[1].keys, (KeyList{{3, 4}, 2}));
  EXPECT_EQ(carol.primes[1].witness, 4u);  // Dave's n is Carol's own
  EXPECT_EQ(carol.primes[1].witnessModulus, 3127u);
  EXPECT_EQ(carol.primes[0].witnessModulus, 0u);
  EXPECT_EQ(carol.sameModulus, (KeyList{{3}, 1}));
  // Bob's 67 is his alone.
  EXPECT_EQ(r.broken[1].primes[1].keys.count, 0u);
  EXPECT_TRUE(r.unsplit.empty());
}

// A generated class with known sharing: one shared prime, both primes shared,
// repeated moduli with and without a shared prime, junk moduli.
TEST(CommonFactorTest, AGeneratedClass) {
  Primes primes(3);
  std::vector<PublicKey> keys;
  for (int i = 0; i < 60; ++i) keys.push_back({primes.Next() * primes.Next(), 65537});
  const u64 a = primes.Next(), b = primes.Next(), c = primes.Next(), r1 = primes.Next();
  keys[3].n = a * primes.Next();  // 3 and 17 share a
  keys[17].n = a * primes.Next();
  keys[5].n = b * c;  // 5 shares b with 20 and c with 30: g = n
  keys[20].n = b * primes.Next();
  keys[30].n = c * primes.Next();
  keys[8].n = keys[9].n;            // the same n, no prime elsewhere
  keys[10].n = r1 * primes.Next();  // the same n twice, and r1 also in 12
  keys[11].n = keys[10].n;
  keys[12].n = r1 * primes.Next();
  keys[13].n = 0;
  keys[14].n = 1;
  const u64 s1 = primes.Next(), s2 = primes.Next();
  keys[15].n = 2 * s1;  // even moduli share 2
  keys[16].n = 2 * s2;
  const u64 lonePrime = primes.Next();
  keys[18].n = lonePrime;  // a prime modulus inside another
  keys[19].n = lonePrime * primes.Next();
  keys[21].e = 0;                                       // no exponent: no d
  keys[21].n = keys[19].n / lonePrime * primes.Next();  // shares 19's other prime

  const CommonFactorResult r = CommonFactorAttack(keys);
  EXPECT_EQ(r.invalid, (std::vector<std::size_t>{13, 14}));
  std::map<std::size_t, const BrokenKey*> broken;
  for (const BrokenKey& key : r.broken) broken[key.index] = &key;
  std::set<std::size_t> expected = {3, 17, 5, 20, 30, 10, 11, 12, 15, 16, 19, 21};
  std::set<std::size_t> found;
  for (const auto& [index, key] : broken) found.insert(index);
  EXPECT_EQ(found, expected);
  for (const auto& [index, key] : broken) {
    EXPECT_EQ(key->p * key->q, keys[index].n) << index;
    EXPECT_LE(key->p, key->q) << index;
    EXPECT_TRUE(key->twoPrimes) << index;
    // Every listed sharer's modulus holds the prime, and they are all counted.
    for (const SharedPrime& prime : key->primes) {
      std::size_t count = 0;
      for (std::size_t j = 0; j < keys.size(); ++j) {
        count += j != index && keys[j].n > 1 && keys[j].n % prime.prime == 0;
      }
      EXPECT_EQ(prime.keys.count, count) << index << " " << prime.prime;
      for (const std::size_t j : prime.keys.first) EXPECT_EQ(keys[j].n % prime.prime, 0u);
    }
    if (keys[index].e != 0) {
      EXPECT_EQ(static_cast<u128>(key->d) * keys[index].e % key->phi, 1u) << index;
    } else {
      EXPECT_EQ(key->d, 0u);
    }
  }
  EXPECT_EQ(broken[5]->gcd, keys[5].n);  // both primes shared
  EXPECT_EQ(broken[10]->sameModulus, (KeyList{{11}, 1}));
  EXPECT_EQ(broken[15]->p, 2u);
  ASSERT_EQ(r.unsplit.size(), 3u);
  EXPECT_EQ(r.unsplit[0].index, 8u);
  EXPECT_EQ(r.unsplit[0].kind, UnsplitKey::Kind::SameModulus);
  EXPECT_EQ(r.unsplit[0].others, (KeyList{{9}, 1}));
  EXPECT_EQ(r.unsplit[1].index, 9u);
  EXPECT_EQ(r.unsplit[2].index, 18u);
  EXPECT_EQ(r.unsplit[2].kind, UnsplitKey::Kind::DividesAnother);
  EXPECT_EQ(r.unsplit[2].others, (KeyList{{19}, 1}));
}

// Lists of small junk (0, 1, primes, prime powers, even numbers, repeats): every key the
// gcds flag is split into two factors > 1 or reported unsplit, and no other key is.
TEST(CommonFactorTest, JunkModuli) {
  std::mt19937_64 random(13);
  for (int round = 0; round < 300; ++round) {
    std::vector<PublicKey> keys(1 + random() % 15);
    for (PublicKey& key : keys)
      key = {random() % 3 == 0 ? random() % 40 : random() % 5000, random() % 50};
    if (keys.size() > 3) keys[2] = keys[0];
    std::vector<u64> moduli;
    for (const PublicKey& key : keys) moduli.push_back(key.n);
    const std::vector<u64> gcds = PairwiseGcds(moduli);
    const CommonFactorResult r = CommonFactorAttack(keys);
    std::set<std::size_t> reported;
    for (const BrokenKey& key : r.broken) {
      EXPECT_GT(key.p, 1u);
      EXPECT_LE(key.p, key.q);
      EXPECT_EQ(key.p * key.q, key.n);
      if (key.d != 0) {
        EXPECT_EQ(key.d * (key.e % key.phi) % key.phi, 1u);
      }
      reported.insert(key.index);
    }
    for (const UnsplitKey& key : r.unsplit) reported.insert(key.index);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(reported.count(i) == 1, gcds[i] > 1) << "round " << round << " key " << i;
    }
  }
}

// A chain p₁p₂, p₂p₃, …: every key but the ends shares both primes, g = n, and few pairs
// share anything, so the batch GCDs within halves of the list split them.
TEST(CommonFactorTest, AChainOfSharedPrimes) {
  Primes primes(17);
  std::vector<u64> chain;
  for (int i = 0; i < 1501; ++i) chain.push_back(primes.Next());
  std::vector<PublicKey> keys;
  for (int i = 0; i < 1500; ++i) keys.push_back({chain[i] * chain[i + 1], 3});
  const CommonFactorResult r = CommonFactorAttack(keys);
  ASSERT_EQ(r.broken.size(), keys.size());
  for (const BrokenKey& key : r.broken) {
    const bool end = key.index == 0 || key.index == 1499;  // one prime of these is alone
    if (!end) {
      EXPECT_EQ(key.gcd, key.n) << key.index;
    }
    EXPECT_EQ(key.p, std::min(chain[key.index], chain[key.index + 1]));
    const std::size_t neighbours = end ? 1 : 2;
    EXPECT_EQ(key.primes[0].keys.count + key.primes[1].keys.count, neighbours) << key.index;
  }
}

// Every modulus a product of two of a few primes: each prime is in many keys, so
// every g is n and halves of the list hold both primes of almost every key; the
// factors found split them all.
TEST(CommonFactorTest, EveryPairOfAFewPrimes) {
  Primes primes(29);
  std::vector<u64> pool;
  for (int i = 0; i < 72; ++i) pool.push_back(primes.Next());
  std::vector<std::array<u64, 2>> pairs;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    for (std::size_t j = i + 1; j < pool.size(); ++j) {
      pairs.push_back({std::min(pool[i], pool[j]), std::max(pool[i], pool[j])});
    }
  }
  std::shuffle(pairs.begin(), pairs.end(), std::mt19937_64(31));
  std::vector<PublicKey> keys;
  for (const auto& [p, q] : pairs) keys.push_back({p * q, 65537});
  keys.push_back(keys[7]);  // and one modulus twice
  const CommonFactorResult r = CommonFactorAttack(keys);
  EXPECT_TRUE(r.unsplit.empty());
  ASSERT_EQ(r.broken.size(), keys.size());
  for (const BrokenKey& key : r.broken) {
    const std::array<u64, 2>& pair = pairs[key.index == pairs.size() ? 7 : key.index];
    EXPECT_EQ(key.gcd, key.n);
    EXPECT_EQ(key.p, pair[0]) << key.index;
    EXPECT_EQ(key.q, pair[1]) << key.index;
    EXPECT_TRUE(key.twoPrimes);
    // Each prime is in 71 pairs, and in the copy when the repeated pair holds it.
    for (const SharedPrime& prime : key.primes) {
      EXPECT_EQ(prime.keys.count, 70u + (keys[7].n % prime.prime == 0)) << key.index;
    }
    EXPECT_EQ(static_cast<u128>(key.d) * 65537 % key.phi, 1u);
  }
}

// Moduli of a chain repeated many times and a prime modulus inside them: each copy
// reported with the rest of its class, whatever the list's length.
TEST(CommonFactorTest, RepeatedModuliSharingNothingElse) {
  Primes primes(37);
  std::vector<PublicKey> keys;
  for (int i = 0; i < 1500; ++i) {
    const u64 n = primes.Next() * primes.Next();
    keys.push_back({n, 3});
    keys.push_back({n, 5});  // each modulus twice, no prime shared elsewhere
  }
  const CommonFactorResult r = CommonFactorAttack(keys);
  EXPECT_TRUE(r.broken.empty());
  ASSERT_EQ(r.unsplit.size(), keys.size());
  for (const UnsplitKey& key : r.unsplit) {
    EXPECT_EQ(key.kind, UnsplitKey::Kind::SameModulus) << key.index;
    EXPECT_EQ(key.others, (KeyList{{key.index ^ 1}, 1})) << key.index;
  }
}

// Many keys with one prime: the lists stay short and the counts right.
TEST(CommonFactorTest, APrimeInEveryKey) {
  Primes primes(9);
  const u64 shared = primes.Next();
  std::vector<PublicKey> keys;
  for (int i = 0; i < 3000; ++i) keys.push_back({shared * primes.Next(), 65537});
  for (int i = 0; i < 20; ++i) keys.push_back({keys[0].n, 65537});  // 21 times the same n
  const CommonFactorResult r = CommonFactorAttack(keys);
  ASSERT_EQ(r.broken.size(), keys.size());
  EXPECT_EQ(r.broken[0].primes[0].prime, std::min(shared, keys[0].n / shared));
  const SharedPrime& common = r.broken[5].primes[shared < keys[5].n / shared ? 0 : 1];
  EXPECT_EQ(common.keys.count, keys.size() - 1);
  EXPECT_EQ(common.keys.first.size(), kKeysListed);
  EXPECT_EQ(r.broken[0].sameModulus.count, 20u);
}

}  // namespace
