// SPDX-License-Identifier: MIT
#include "arith/attacks.h"

#include <gmpxx.h>

#include <algorithm>
#include <numeric>
#include <thread>

#include "arith/primes.h"
#include "arith/roots.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

std::string Decimal(const mpz_class& value) { return value.get_str(10); }

mpz_class Big(u64 value) {
  static_assert(sizeof(unsigned long) == sizeof(u64), "GMP takes 64-bit unsigned long");
  return mpz_class(static_cast<unsigned long>(value));
}

// Montgomery multiplication modulo an odd n below 2^63 (then T + m·n never
// exceeds 2^128): the dictionary's millions of powers without a 128-bit division.
class Montgomery {
 public:
  explicit Montgomery(u64 n) : n_(n) {
    u64 inverse = n;  // n·n = 1 (mod 8); each step doubles the correct bits
    for (int i = 0; i < 5; ++i) inverse *= 2 - n * inverse;
    negInverse_ = 0 - inverse;
    const u64 r1 = static_cast<u64>((u128{1} << 64) % n);
    r2_ = MulMod(r1, r1, n);
  }
  // Pow for several bases at once: the independent squarings overlap in the processor.
  template <std::size_t kCount>
  std::array<u64, kCount> Pow(const std::array<u64, kCount>& a, u64 e) const {
    std::array<u64, kCount> base, result;
    for (std::size_t i = 0; i < kCount; ++i) {
      base[i] = Reduce(static_cast<u128>(a[i] % n_) * r2_);
      result[i] = Reduce(r2_);
    }
    for (; e != 0; e >>= 1) {
      if (e & 1) {
        for (std::size_t i = 0; i < kCount; ++i)
          result[i] = Reduce(static_cast<u128>(result[i]) * base[i]);
      }
      for (std::size_t i = 0; i < kCount; ++i)
        base[i] = Reduce(static_cast<u128>(base[i]) * base[i]);
    }
    for (std::size_t i = 0; i < kCount; ++i) result[i] = Reduce(result[i]);
    return result;
  }

 private:
  u64 Reduce(u128 t) const {
    const u64 m = static_cast<u64>(t) * negInverse_;
    const u64 r = static_cast<u64>((t + static_cast<u128>(m) * n_) >> 64);
    return r >= n_ ? r - n_ : r;
  }
  u64 n_, negInverse_ = 0, r2_ = 0;
};

// From this many blocks on, the dictionary is computed on two threads.
constexpr u64 kDictionaryParallelFrom = 65536;

}  // namespace

SmallExponentResult SmallExponentAttack(u64 n, u64 e, u64 c) {
  SmallExponentResult result{.n = n, .e = e, .c = c};
  using F = SmallExponentFailure;
  if (n < 2) {
    result.failure = F::ModulusTooSmall;
  } else if (e == 0) {
    result.failure = F::ExponentZero;
  } else if (c >= n) {
    result.failure = F::CipherNotBelowModulus;
  } else {
    // Every c below 2^64 has the same root for every e >= 64: 0 or 1.
    const IntegerRootResult root = IntegerRoot(c, static_cast<unsigned>(std::min<u64>(e, 64)));
    result.root = root.root;
    if (root.exact) {
      result.message = root.root;
    } else {
      result.failure = F::NotAPerfectPower;
    }
  }
  return result;
}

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

CommonModulusResult CommonModulusAttack(u64 n, u64 e1, u64 e2, u64 c1, u64 c2) {
  CommonModulusResult result{.n = n, .e1 = e1, .e2 = e2, .c1 = c1, .c2 = c2};
  using F = CommonModulusFailure;
  if (n < 2) {
    result.failure = F::ModulusTooSmall;
    return result;
  }
  if (e1 == 0 || e2 == 0) {
    result.failure = F::ExponentZero;
    return result;
  }
  if (e1 == e2) {
    result.failure = F::SameExponent;
    return result;
  }
  if (c1 >= n || c2 >= n) {
    result.failure = F::CipherNotBelowModulus;
    return result;
  }
  // a = (e1/g)^-1 mod (e2/g), b = (g − a·e1)/e2 <= 0; a = 0, b = 1 when e2 = g.
  const u64 g = std::gcd(e1, e2);
  result.gcd = g;
  const u64 a = e2 / g == 1 ? 0 : InverseMod(e1 / g, e2 / g);
  const u128 product = static_cast<u128>(a) * e1;
  result.a = static_cast<std::int64_t>(a);
  result.b = product >= g ? -static_cast<std::int64_t>((product - g) / e2)
                          : static_cast<std::int64_t>((g - product) / e2);
  result.power1 = PowMod(c1, a, n);
  if (result.b < 0) {
    result.inverted = true;
    if (c2 == 0) {
      result.failure = F::ZeroCipher;
      return result;
    }
    const u64 shared = std::gcd(c2, n);
    if (shared != 1) {
      result.factor = shared;
      result.failure = F::CipherSharesFactor;
      return result;
    }
    result.inverse = InverseMod(c2, n);
    result.power2 = PowMod(result.inverse, static_cast<u64>(-result.b), n);
  } else {
    result.power2 = PowMod(c2, static_cast<u64>(result.b), n);
  }
  result.value = MulMod(result.power1, result.power2, n);
  const auto encrypts = [&](u64 m, u64 power) {
    // m^(e_i / power) = c_i for both ciphers: m is the message (power 1) or m^g (power g).
    return PowMod(m, e1 / power, n) == c1 && PowMod(m, e2 / power, n) == c2;
  };
  if (g == 1) {
    if (encrypts(result.value, 1)) {
      result.message = result.value;
    } else {
      result.failure = F::NotTheSameMessage;
    }
    return result;
  }
  if (!encrypts(result.value, g)) {
    result.failure = F::NotTheSameMessage;
    return result;
  }
  const IntegerRootResult root =
      IntegerRoot(result.value, static_cast<unsigned>(std::min<u64>(g, 64)));
  if (root.exact && encrypts(root.root, 1)) {
    result.message = root.root;
  } else {
    result.failure = F::OnlyPowerFound;
  }
  return result;
}

std::vector<u64> BlockDigits(u64 block, const BlockSpace& space) {
  std::vector<u64> digits(space.length, 0);
  if (space.base < 2) return digits;
  for (u64 i = space.length; i-- > 0 && block != 0;) {
    digits[i] = block % space.base;
    block /= space.base;
  }
  return digits;
}

const DictionaryValue* FindValue(const DictionaryResult& result, u64 cipher) {
  const auto at =
      std::lower_bound(result.values.begin(), result.values.end(), cipher,
                       [](const DictionaryValue& value, u64 c) { return value.cipher < c; });
  return at != result.values.end() && at->cipher == cipher ? &*at : nullptr;
}

DictionaryResult DictionaryAttack(u64 n, u64 e, const BlockSpace& space,
                                  const std::vector<u64>& ciphers) {
  DictionaryResult result{.n = n, .e = e, .space = space};
  using F = DictionaryFailure;
  const u64 s = space.symbols, k = space.length, base = space.base;
  if (n < 2) {
    result.failure = F::ModulusTooSmall;
    return result;
  }
  if (s == 0 || k == 0) {
    result.failure = F::NoSymbols;
    return result;
  }
  if (base < s) {
    result.failure = F::BaseBelowSymbols;
    return result;
  }
  // s^k, saturated (one symbol gives one block, 0, for any length).
  const u128 kSaturated = ~u128{0};
  u128 count = 1;
  for (u64 i = 0; i < k && s > 1 && count != kSaturated; ++i) {
    count = count > kSaturated / s ? kSaturated : count * s;
  }
  result.count = count;
  if (count > kDictionaryLimit) {
    result.failure = F::TooManyBlocks;
    return result;
  }
  // The weights B^(k−i) and the largest block; k <= 24 here unless s = 1 (all digits 0).
  std::vector<u64> weights;
  if (s > 1) {
    u128 weight = 1, largest = 0;
    for (u64 i = 0; i < k; ++i) {
      largest += static_cast<u128>(s - 1) * weight;
      if (largest > ~u64{0}) {
        result.failure = F::BlocksTooLarge;
        return result;
      }
      weights.insert(weights.begin(), static_cast<u64>(weight));
      weight *= base;  // at most 2^64 · 2^64 after the check above
    }
    result.largestBlock = static_cast<u64>(largest);
  }

  std::vector<u64> targets = ciphers;
  std::sort(targets.begin(), targets.end());
  targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
  result.values.resize(targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) result.values[i].cipher = targets[i];

  // The blocks with indices from .. to − 1 in ascending order, each encrypted
  // and looked up; the odometer's last symbol counts up and carries.
  const bool montgomery = n % 2 == 1 && n < (u64{1} << 63);
  const Montgomery reducer(montgomery ? n : 1);
  const auto scan = [&](u64 from, u64 to, std::vector<DictionaryValue>& values,
                        std::vector<std::array<u64, 2>>* sample) {
    const auto look = [&](u64 block, u64 cipher) {
      if (sample != nullptr && sample->size() < kDictionaryShown)
        sample->push_back({block, cipher});
      const auto at = std::lower_bound(targets.begin(), targets.end(), cipher);
      if (at != targets.end() && *at == cipher) {
        DictionaryValue& value = values[static_cast<std::size_t>(at - targets.begin())];
        if (value.count > 0 && block % n != value.blocks.front() % n) {
          value.differentResidues = true;
        }
        if (value.blocks.size() < kDictionaryShown) value.blocks.push_back(block);
        ++value.count;
      }
    };
    std::vector<u64> digits(weights.size(), 0);
    u64 block = 0;
    for (std::size_t i = digits.size(), rest = from; i-- > 0; rest /= s) {
      digits[i] = rest % s;
      block += digits[i] * weights[i];
    }
    const auto next = [&] {
      const u64 current = block;
      for (std::size_t i = digits.size(); i-- > 0;) {
        block += weights[i];
        if (++digits[i] < s) break;
        block -= s * weights[i];
        digits[i] = 0;
      }
      return current;
    };
    constexpr std::size_t kLanes = 8;
    u64 index = from;
    if (montgomery) {
      for (; index + kLanes <= to; index += kLanes) {
        std::array<u64, kLanes> blocks;
        for (u64& b : blocks) b = next();
        const std::array<u64, kLanes> encrypted = reducer.Pow(blocks, e);
        for (std::size_t i = 0; i < kLanes; ++i) look(blocks[i], encrypted[i]);
      }
    }
    for (; index < to; ++index) {
      const u64 b = next();
      look(b, PowMod(b, e, n));
    }
  };
  // A large space in two halves on two threads; the second's blocks follow the first's.
  const auto total = static_cast<u64>(count);
  if (total < kDictionaryParallelFrom) {
    scan(0, total, result.values, &result.sample);
  } else {
    std::vector<DictionaryValue> upper = result.values;
    std::thread worker([&] { scan(total / 2, total, upper, nullptr); });
    scan(0, total / 2, result.values, &result.sample);
    worker.join();
    for (std::size_t i = 0; i < upper.size(); ++i) {
      DictionaryValue& value = result.values[i];
      if (value.count > 0 && upper[i].count > 0 &&
          value.blocks.front() % n != upper[i].blocks.front() % n) {
        value.differentResidues = true;
      }
      value.differentResidues = value.differentResidues || upper[i].differentResidues;
      for (const u64 block : upper[i].blocks) {
        if (value.blocks.size() < kDictionaryShown) value.blocks.push_back(block);
      }
      value.count += upper[i].count;
    }
  }
  for (const DictionaryValue& value : result.values) {
    result.unread += value.count == 0;
    result.ambiguous += value.count > 1;
    result.collisions += value.differentResidues;
  }
  return result;
}

MalleabilityResult MalleabilityAttack(u64 n, u64 e, u64 d, u64 c, u64 t) {
  MalleabilityResult result{.n = n, .e = e, .d = d, .c = c, .t = t};
  using F = MalleabilityFailure;
  if (n < 2) {
    result.failure = F::ModulusTooSmall;
    return result;
  }
  if (c >= n) {
    result.failure = F::CipherNotBelowModulus;
    return result;
  }
  if (t % n <= 1) {
    result.failure = F::TrivialFactor;
    return result;
  }
  const u64 shared = std::gcd(t, n);
  if (shared != 1) {
    result.factor = shared;
    result.failure = F::FactorSharesPrime;
    return result;
  }
  result.multiplier = PowMod(t, e, n);
  result.forged = MulMod(c, result.multiplier, n);
  result.message = PowMod(c, d, n);
  result.ownerReads = PowMod(result.forged, d, n);
  result.wraps = static_cast<u128>(t) * result.message >= n;
  result.tInverse = InverseMod(t % n, n);
  result.recovered = MulMod(result.ownerReads, result.tInverse, n);
  if (result.ownerReads != MulMod(t % n, result.message, n)) {
    result.failure = F::KeyDoesNotDecrypt;
  }
  return result;
}
