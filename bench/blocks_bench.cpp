// SPDX-License-Identifier: MIT
// The numbers form in blocks: 4 MiB of random bytes encrypted and decrypted
// in blocks of 1 byte and of 7 (the longest for the alphabet Bytes below the
// largest modulus of the window, n = 4,611,686,014,132,420,609 = p² with
// p = 2^31 − 1), and the powers of the blocks by Montgomery multiplication
// against ModPow.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "arith/arith.h"
#include "arith/montgomery.h"
#include "text/cipher.h"
#include "text/numberstext.h"

namespace {

constexpr std::size_t kText = std::size_t{4} << 20;
constexpr std::int64_t kModulus = 4611686014132420609;
// n = p² has λ(n) = p(p − 1); e is coprime to it and d = e^−1 mod λ(n)
// (Python: pow(e, -1, p * (p - 1))), so that every block not divisible by p
// comes back. Both exponents are 61 bits long, as a key of the list is.
constexpr std::int64_t kE = 1234567890123456793;
constexpr std::int64_t kD = 1423791642708037915;

const std::string& RandomText() {
  static const std::string text = [] {
    std::mt19937 random(1);
    std::string bytes(kText, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
  }();
  return text;
}

// Exact padding, so that every text of random bytes comes back as it was.
CheckedBlockForm Form(const benchmark::State& state) {
  return CheckedBlockForm::Check(BAdic(Alphabet::Bytes(), state.range(0), BlockPadding::Exact),
                                 kModulus);
}

void BM_Encrypt(benchmark::State& state) {
  const CheckedBlockForm form = Form(state);
  for (auto _ : state) benchmark::DoNotOptimize(EncryptToCipher(RandomText(), form, kE));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kText));
}

void BM_Decrypt(benchmark::State& state) {
  const CheckedBlockForm form = Form(state);
  const std::string numbers = EncryptToCipher(RandomText(), form, kE);
  if (DecryptCipher(numbers, form, kD) != RandomText()) {
    state.SkipWithError("the text did not come back");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(DecryptCipher(numbers, form, kD));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kText));
  state.counters["numbers MiB"] = static_cast<double>(numbers.size()) / (1 << 20);
}

CheckedBlockForm Form7() {
  return CheckedBlockForm::Check(BAdic(Alphabet::Bytes(), 7, BlockPadding::Exact), kModulus);
}

// The powers alone, for the blocks of 7 bytes of the text: range(0) = 1 by
// Montgomery multiplication (FixedModPow), 0 by ModPow.
void BM_BlockPowers(benchmark::State& state) {
  // Exponent 1 keeps each block as it is: the numbers are the blocks.
  const std::vector<std::int64_t> blocks = ReadNumbers(EncryptToCipher(RandomText(), Form7(), 1));
  const FixedModPow power(kE, kModulus);
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const std::int64_t m : blocks)
      sum += state.range(0) ? power.Of(m) : ModPow(m, kE, kModulus);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * blocks.size()));
}

}  // namespace

BENCHMARK(BM_Encrypt)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decrypt)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockPowers)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
