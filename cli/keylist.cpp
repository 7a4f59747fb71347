// SPDX-License-Identifier: MIT
#include "cli/keylist.h"

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "arith/keypairs.h"
#include "arith/primes.h"
#include "text/translate.h"

namespace {

constexpr std::int64_t kChunkRows = std::int64_t{1} << 17;  // about 2.5 MiB of text
constexpr std::size_t kBatch = 4096;                        // rows per Take
constexpr std::size_t kLongestRow = 20 + 1 + 20 + 1 + 8;    // and WriteDecimal's scratch

using u64 = std::uint64_t;

constexpr u64 kPowers[20] = {1u,
                             10u,
                             100u,
                             1000u,
                             10000u,
                             100000u,
                             1000000u,
                             10000000u,
                             100000000u,
                             1000000000u,
                             10000000000u,
                             100000000000u,
                             1000000000000u,
                             10000000000000u,
                             100000000000000u,
                             1000000000000000u,
                             10000000000000000u,
                             100000000000000000u,
                             1000000000000000000u,
                             10000000000000000000u};

// The number of decimal digits of value, 1 for 0.
int Digits(u64 value) {
  value |= 1;  // the same count, and a bit width of at least 1
  const int guess = (std::bit_width(value) * 1233) >> 12;  // floor(log10(2^width))
  return guess + (value >= kPowers[guess]);
}

// The eight decimal digits of x < 10^8, leading zeros included, as ASCII in
// the bytes of a word, first digit in the lowest byte: the halves, quarters
// and digits are split in lanes of one word at once (x / 100 = x * 10486 >>
// 20 for x < 10^4, x / 10 = x * 103 >> 10 for x < 100).
u64 EightDigits(u64 x) {
  const u64 halves = x / 10000 | (x % 10000) << 32;
  const u64 high = (halves * 10486) >> 20 & 0x0000007F0000007Fu;
  const u64 quarters = (halves - 100 * high) << 16 | high;
  const u64 tens = (quarters * 103) >> 10 & 0x000F000F000F000Fu;
  const u64 digits = (quarters - 10 * tens) << 8 | tens;
  return digits + 0x3030303030303030u;
}

// At most eight digits of x < 10^8, no leading zeros.
char* WriteShort(char* at, u64 x) {
  const int digits = Digits(x);
  const u64 word = EightDigits(x) >> (8 * (8 - digits));
  std::memcpy(at, &word, 8);
  return at + digits;
}

// Exactly eight digits of x < 10^8.
char* WriteEight(char* at, u64 x) {
  const u64 word = EightDigits(x);
  std::memcpy(at, &word, 8);
  return at + 8;
}

}  // namespace

char* WriteDecimal(char* at, std::uint64_t value) {
  constexpr u64 k8 = 100000000u;
  if (value < k8) return WriteShort(at, value);
  const u64 high = value / k8;
  if (high < 100) {  // below 10^10, as every exponent of a phi below 2^32
    // Two bytes from the first digit: the digits, or for one digit the digit and scratch.
    const char digits[3] = {static_cast<char>('0' + high / 10), static_cast<char>('0' + high % 10),
                            '\0'};
    const bool one = high < 10;
    std::memcpy(at, digits + one, 2);
    return WriteEight(at + 2 - one, value % k8);
  }
  if (high < k8) return WriteEight(WriteShort(at, high), value % k8);
  return WriteEight(WriteEight(WriteShort(at, high / k8), high % k8), value % k8);
}

namespace {

// A piece of the list's text, grown without zero-filling.
class Text {
 public:
  // Room(size): at least size free bytes at End().
  char* Room(std::size_t size) {
    if (capacity_ - size_ < size) {
      const std::size_t capacity = std::max(2 * capacity_, size_ + size);
      auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
      std::copy(bytes_.get(), bytes_.get() + size_, bytes.get());
      bytes_ = std::move(bytes);
      capacity_ = capacity;
    }
    return bytes_.get() + size_;
  }
  void SetEnd(const char* end) { size_ = static_cast<std::size_t>(end - bytes_.get()); }
  void Clear() { size_ = 0; }
  std::string_view View() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// The lines of the rows whose public exponents lie in low .. high, in place of the text's.
void FillRows(Text& text, const KeyPairs& pairs, std::int64_t low, std::int64_t high) {
  KeyStream stream(pairs, low, high);
  text.Clear();
  std::array<KeyPair, kBatch> rows;
  while (const std::size_t taken = stream.Take(rows)) {
    char* at = text.Room(taken * kLongestRow);
    for (std::size_t i = 0; i < taken; ++i) {
      at = WriteDecimal(at, static_cast<u64>(rows[i].e));
      *at++ = ',';
      at = WriteDecimal(at, static_cast<u64>(rows[i].d));
      *at++ = '\n';
    }
    text.SetEnd(at);
  }
}

// Computes the parts of a list on worker threads, each part into a text of
// its own that is used again, and hands them over in order.
class Parts {
 public:
  // The part i of parts: the rows with exponents low + i * width .. (at most high).
  Parts(const KeyPairs& pairs, std::int64_t low, std::int64_t high, std::int64_t parts)
      : pairs_(pairs), low_(low), high_(high), parts_(parts), width_((high - low) / parts + 1) {
    for (int w = 0; w < kWorkers; ++w) workers_.emplace_back([this, w] { Work(w); });
  }
  ~Parts() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  // Each part in order to write; a failure of a worker is thrown here.
  void WriteAll(const std::function<void(std::string_view)>& write) {
    for (std::int64_t i = 0; i < parts_; ++i) {
      Slot& slot = SlotOf(i);
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return slot.full || failure_; });
        if (failure_) std::rethrow_exception(failure_);
      }
      write(slot.text.View());
      {
        const std::lock_guard lock(mutex_);
        slot.full = false;
      }
      changed_.notify_all();
    }
  }

 private:
  static constexpr int kWorkers = 2;  // one per core; the writer mostly waits
  struct Slot {
    Text text;
    bool full = false;
  };
  // Worker w computes parts w, w + kWorkers, ..., alternating between two slots.
  Slot& SlotOf(std::int64_t part) {
    return slots_[static_cast<std::size_t>(part % (2 * kWorkers))];
  }

  void Work(int w) {
    for (std::int64_t i = w; i < parts_; i += kWorkers) {
      Slot& slot = SlotOf(i);
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !slot.full || stop_; });
        if (stop_) return;
      }
      try {
        const std::int64_t from = low_ + i * width_;
        FillRows(slot.text, pairs_, from, std::min(high_, from + width_ - 1));
      } catch (...) {
        const std::lock_guard lock(mutex_);
        failure_ = std::current_exception();
        changed_.notify_all();
        return;
      }
      {
        const std::lock_guard lock(mutex_);
        slot.full = true;
      }
      changed_.notify_all();
    }
  }

  const KeyPairs& pairs_;
  const std::int64_t low_, high_, parts_, width_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::array<Slot, 2 * kWorkers> slots_;
  bool stop_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> workers_;  // last: they start once the rest is there
};

}  // namespace

void WriteKeyList(std::int64_t p, std::int64_t q, std::int64_t first, std::int64_t count,
                  const std::function<void(std::string_view)>& write) {
  write("e,d\n");
  const KeyPairs pairs(p, q);
  const std::int64_t start = first - 1;
  std::int64_t rows = start < pairs.Count() ? pairs.Count() - start : 0;
  if (count >= 0) rows = std::min(rows, count);
  if (rows == 0) return;

  // The rows lie between two exponents; parts of that range, of about
  // kChunkRows rows each, are computed on other threads and written in order.
  const std::int64_t low = pairs.PublicAt(start);
  const std::int64_t high = pairs.PublicAt(start + rows - 1);
  const std::int64_t parts = (rows + kChunkRows - 1) / kChunkRows;
  if (parts == 1) {
    Text text;
    FillRows(text, pairs, low, high);
    write(text.View());
    return;
  }
  Parts(pairs, low, high, parts).WriteAll(write);
}

namespace {

// "9 is not prime (9 = 3 * 3)", or "1 is not prime" below 2; none for a prime.
std::string NotPrime(std::int64_t value) {
  if (value >= 2 && IsPrime(static_cast<std::uint64_t>(value))) return {};
  if (value < 4) return i18n::Format(i18n::translate("cli/keylist", "%1 is not prime"), value);
  std::string factors;
  for (const std::uint64_t factor : PrimeFactors(static_cast<std::uint64_t>(value))) {
    factors += (factors.empty() ? "" : " * ") + std::to_string(factor);
  }
  return i18n::Format(i18n::translate("cli/keylist", "%1 is not prime (%1 = %2)"), value, factors);
}

}  // namespace

std::vector<std::string> KeyListWarnings(std::int64_t p, std::int64_t q) {
  std::vector<std::string> warnings;
  for (const std::string& text :
       {NotPrime(p), p == q ? std::string() : NotPrime(q),
        p == q ? i18n::Format(i18n::translate("cli/keylist", "p = q = %1"), p) : std::string()}) {
    if (!text.empty()) {
      warnings.push_back(
          i18n::Format(i18n::translate("cli/keylist", "%1; RSA needs two distinct primes"), text));
    }
  }
  return warnings;
}
