// SPDX-License-Identifier: MIT
#include "arith/attacks/dictionary.h"

#include <algorithm>
#include <thread>

#include "arith/primes.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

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
                                  const std::vector<u64>& ciphers, const std::atomic<bool>* stop) {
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
    // Looked at every kStopEvery blocks (a multiple of kLanes).
    constexpr u64 kStopEvery = 1024;
    const auto stopped = [&](u64 index) {
      return stop != nullptr && (index - from) % kStopEvery == 0 &&
             stop->load(std::memory_order_relaxed);
    };
    u64 index = from;
    if (montgomery) {
      for (; index + kLanes <= to; index += kLanes) {
        if (stopped(index)) return;
        std::array<u64, kLanes> blocks;
        for (u64& b : blocks) b = next();
        const std::array<u64, kLanes> encrypted = reducer.Pow(blocks, e);
        for (std::size_t i = 0; i < kLanes; ++i) look(blocks[i], encrypted[i]);
      }
    }
    for (; index < to; ++index) {
      if (stopped(index)) return;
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
  if (stop != nullptr && stop->load()) {
    result.stopped = true;
    return result;
  }
  for (const DictionaryValue& value : result.values) {
    result.unread += value.count == 0;
    result.ambiguous += value.count > 1;
    result.collisions += value.differentResidues;
  }
  return result;
}
