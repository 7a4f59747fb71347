// SPDX-License-Identifier: MIT
// Listing every key pair: the enumerator against one FindKeyPair-style scan per row.
#include <benchmark/benchmark.h>

#include <vector>

#include "arith/keypairs.h"
#include "tests/reference.h"

namespace {

// One scan from 2 per row, as a caller without the enumerator lists the keys.
std::int64_t ListByScanning(std::int64_t p, std::int64_t q) {
  std::int64_t rows = 0;
  while (const auto pair = reference::KeyPairAt(p, q, rows + 1)) {
    benchmark::DoNotOptimize(*pair);
    ++rows;
  }
  return rows;
}

std::int64_t ListByEnumerator(std::int64_t p, std::int64_t q) {
  const KeyPairs pairs(p, q);
  std::int64_t rows = 0;
  for (KeyCursor cursor(pairs); !cursor.AtEnd(); cursor.Next()) {
    benchmark::DoNotOptimize(cursor.Pair());
    ++rows;
  }
  return rows;
}

// Every row in batches of 4096, as the command line lists them.
std::int64_t ListByStream(std::int64_t p, std::int64_t q) {
  const KeyPairs pairs(p, q);
  KeyStream stream(pairs);
  std::vector<KeyPair> rows(4096);
  std::int64_t count = 0;
  while (const std::size_t taken = stream.Take(rows)) {
    benchmark::DoNotOptimize(rows.data());
    count += static_cast<std::int64_t>(taken);
  }
  return count;
}

// Lists every row of p and q (the benchmark's two arguments) with `List`.
template <std::int64_t (*List)(std::int64_t, std::int64_t)>
void BM_List(benchmark::State& state) {
  const std::int64_t p = state.range(0), q = state.range(1);
  std::int64_t rows = 0;
  for (auto _ : state) rows = List(p, q);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}

// The first 10^7 rows of a list whose phi is above 2^32 (exact 128-bit products).
void BM_StreamWide(benchmark::State& state) {
  const KeyPairs pairs(2147483647, 2147483629);
  std::vector<KeyPair> rows(4096);
  constexpr std::int64_t kRows = 10000000;
  for (auto _ : state) {
    KeyStream stream(pairs);
    for (std::int64_t count = 0; count < kRows;) {
      count += static_cast<std::int64_t>(stream.Take(rows));
      benchmark::DoNotOptimize(rows.data());
    }
  }
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(kRows), benchmark::Counter::kIsIterationInvariantRate);
}

// Seeking one row far down a list of about 4.6e18 rows, as a view does when
// the user drags the scroll bar.
void BM_SeekLargeList(benchmark::State& state) {
  const KeyPairs pairs(2147483647, 2147483629);
  std::int64_t row = 0;
  for (auto _ : state) {
    row = (row + 982451653) % pairs.Count();
    benchmark::DoNotOptimize(pairs.At(row));
  }
}

}  // namespace

BENCHMARK(BM_List<ListByEnumerator>)
    ->Name("BM_Enumerator")
    ->Args({101, 103})
    ->Args({1009, 1013})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_List<ListByStream>)
    ->Name("BM_Stream")
    ->Args({101, 103})
    ->Args({1009, 1013})
    ->Args({46349, 3001})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamWide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_List<ListByScanning>)
    ->Name("BM_ScanPerRow")
    ->Args({101, 103})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeekLargeList)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
