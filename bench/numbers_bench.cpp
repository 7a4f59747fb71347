// SPDX-License-Identifier: MIT
// The numbers form of a cipher: 1 MiB of text encrypted to numbers, read
// back and decrypted, and its parts, for a small and the largest modulus.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "arith/keypairs.h"
#include "text/cipher.h"
#include "text/numberstext.h"

namespace {

constexpr std::size_t kText = std::size_t{1} << 20;

std::string RandomText() {
  std::mt19937 random(1);
  std::string text(kText, '\0');
  for (char& c : text) c = static_cast<char>(random());
  return text;
}

// A key whose cipher values are as long as the modulus (rows at simple
// fractions of the list can have e = 1 modulo lcm(p - 1, q - 1) and encrypt
// each byte to itself).
KeyPair SomeKey(const KeyPairs& pairs) {
  return pairs.At(pairs.Count() / 7 + 12345 % pairs.Count());
}

void BM_RoundTrip(benchmark::State& state) {
  const KeyPairs pairs(state.range(0), state.range(1));
  const KeyPair key = SomeKey(pairs);
  const std::string text = RandomText();
  for (auto _ : state) {
    const std::string numbers = EncryptToNumbersText(text, key.e, pairs.Modulus());
    const std::string back = DecryptNumbersText(numbers, key.d, pairs.Modulus());
    if (back != text) state.SkipWithError("the text did not come back");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kText));
}

void BM_Encrypt(benchmark::State& state) {
  const KeyPairs pairs(state.range(0), state.range(1));
  const KeyPair key = SomeKey(pairs);
  const std::string text = RandomText();
  for (auto _ : state) benchmark::DoNotOptimize(EncryptToNumbersText(text, key.e, pairs.Modulus()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kText));
}

void BM_Read(benchmark::State& state) {
  const KeyPairs pairs(state.range(0), state.range(1));
  const std::string numbers = EncryptToNumbersText(RandomText(), SomeKey(pairs).e, pairs.Modulus());
  for (auto _ : state) benchmark::DoNotOptimize(ReadNumbers(numbers));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * numbers.size()));
  state.counters["text MiB"] = static_cast<double>(numbers.size()) / (1 << 20);
}

void BM_Decrypt(benchmark::State& state) {
  const KeyPairs pairs(state.range(0), state.range(1));
  const KeyPair key = SomeKey(pairs);
  const std::string numbers = EncryptToNumbersText(RandomText(), key.e, pairs.Modulus());
  for (auto _ : state)
    benchmark::DoNotOptimize(DecryptNumbersText(numbers, key.d, pairs.Modulus()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kText));
}

}  // namespace

// p = 61, q = 53: n = 3233; p = 2147483647, q = 2147483629: n near 2^62.
BENCHMARK(BM_RoundTrip)
    ->Args({61, 53})
    ->Args({2147483647, 2147483629})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encrypt)
    ->Args({61, 53})
    ->Args({2147483647, 2147483629})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Args({61, 53})->Args({2147483647, 2147483629})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decrypt)
    ->Args({61, 53})
    ->Args({2147483647, 2147483629})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
