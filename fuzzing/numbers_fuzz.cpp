// SPDX-License-Identifier: MIT
// Fuzzes the numbers form of a cipher (text/numberstext.h, text/cipher.h): the reader of
// a numbers text against a plain reader written here (split at white space,
// check each token's characters, convert with the standard library), whole
// and cut into three pieces; writing values and reading them back; and bytes
// through encryption to numbers and back under a key of a modulus above 255.
//
// The input starts with a few parameters (missing bytes are zero), and the
// rest is the text, cut to 4 KiB:
//   bytes 0-1   where to cut the text into pieces (folded into its length)
//   bytes 2-3   the second cut
//   byte 4      a pair of distinct primes p, q with p*q > 255, and bytes 5-6 a key row of it
// The text also serves as the values to write (8 bytes each) and the bytes to encrypt.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arith/keypairs.h"
#include "fuzzing/input.h"
#include "tests/cipherforms.h"
#include "text/cipher.h"

namespace {

using Values = std::vector<std::int64_t>;

constexpr std::size_t kMaxText = 4096;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "numbers_fuzz: %s, text of %zu bytes\n", what, text.size());
  std::abort();
}

// --- the plain reader --------------------------------------------------------

struct Reading {
  Values values;
  std::optional<std::string> failure;
};

// The value of a token, when it is an optional sign and digits in the 64-bit range.
std::optional<std::int64_t> TokenValue(const std::string& token) {
  std::string digits = token;
  const bool negative = !digits.empty() && digits[0] == '-';
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() > 19) return std::nullopt;
  const __int128 magnitude = digits.empty() ? 0 : std::stoull(digits);
  const __int128 value = negative ? -magnitude : magnitude;
  if (value < INT64_MIN || value > INT64_MAX) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

Reading PlainRead(const std::string& text) {
  Reading reading;
  const char* const spaces = " \t\r\n\v\f";  // as IsNumbersSpace
  std::size_t at = text.find_first_not_of(spaces);
  while (at != std::string::npos) {
    const std::size_t end = std::min(text.find_first_of(spaces, at), text.size());
    const std::string token = text.substr(at, end - at);
    const auto value = TokenValue(token);
    if (!value) {
      // The message's wording is the table tests' business; here, which number failed.
      reading.failure = "Number " + std::to_string(reading.values.size() + 1) + ", ";
      reading.values.clear();
      return reading;
    }
    reading.values.push_back(*value);
    at = text.find_first_not_of(spaces, end);
  }
  return reading;
}

// --- the checks ------------------------------------------------------------

// The start of a failure message that names the number: "Number 3, ".
std::string Position(const std::string& message) {
  return message.substr(0, message.find(", ") + 2);
}

Reading ReadInPieces(std::string_view text, std::size_t first, std::size_t second) {
  Reading reading;
  NumbersReader reader;
  try {
    reader.Read(text.substr(0, first), reading.values);
    reader.Read(text.substr(first, second - first), reading.values);
    reader.Read(text.substr(second), reading.values);
    reader.Finish(reading.values);
  } catch (const ENumbersText& failure) {
    reading.failure = Position(failure.what());
    reading.values.clear();
  }
  return reading;
}

void CheckReading(const std::string& text, std::size_t first, std::size_t second) {
  const Reading expected = PlainRead(text);
  Reading whole;
  try {
    whole.values = ReadNumbers(text);
  } catch (const ENumbersText& failure) {
    whole.failure = Position(failure.what());
  }
  if (whole.failure != expected.failure) Fail("the failure differs from the plain reader's", text);
  if (whole.values != expected.values) Fail("the values differ from the plain reader's", text);
  const Reading pieces = ReadInPieces(text, first, second);
  if (pieces.failure != expected.failure || pieces.values != expected.values) {
    Fail("reading in pieces differs from reading whole", text);
  }
  if (!expected.failure) {
    if (AllBytes(expected.values) !=
        std::all_of(expected.values.begin(), expected.values.end(),
                    [](std::int64_t v) { return v >= 0 && v <= 255; })) {
      Fail("AllBytes is wrong", text);
    }
  }
}

void CheckWriting(std::string_view bytes) {
  Values values;
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    values.push_back(static_cast<std::int64_t>(word >> (word % 64)));  // lengths of every size
    if (word % 3 == 0) values.back() = -values.back();
  }
  const std::string text = NumbersText(values);
  if (ReadNumbers(text) != values) Fail("written values do not read back", text);
  if (text.find("  ") != std::string::npos ||
      (!text.empty() && (text.front() == ' ' || text.back() == ' '))) {
    Fail("numbers are not separated by single blanks", text);
  }
}

struct PrimePair {
  std::int64_t p, q;
};
// clang-format off
const PrimePair kPairs[] = {{17, 19}, {61, 53}, {2, 131}, {257, 263}, {65537, 65539}, {46337, 46349}, {2147483647, 2147483629}};
// clang-format on

void CheckCipher(std::string_view bytes, std::uint8_t pair_choice, std::uint64_t row_choice) {
  const PrimePair pair = kPairs[pair_choice % std::size(kPairs)];
  const KeyPairs pairs(pair.p, pair.q);
  const KeyPair key =
      pairs.At(static_cast<std::int64_t>(row_choice % static_cast<std::uint64_t>(pairs.Count())));
  const std::string numbers = EncryptToNumbersText(bytes, key.e, pairs.Modulus());
  const std::vector<std::int64_t> values = ReadNumbers(numbers);
  bool powers = values.size() == bytes.size();
  for (std::size_t i = 0; powers && i < values.size(); ++i) {
    powers = values[i] == ModPow(static_cast<unsigned char>(bytes[i]), key.e, pairs.Modulus());
  }
  if (!powers) Fail("the numbers are not the cipher values", bytes);
  if (DecryptNumbersText(numbers, key.d, pairs.Modulus()) != bytes) {
    Fail("bytes do not come back through the numbers form", bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint64_t first_cut = ReadParameter(data, size, 2);
  const std::uint64_t second_cut = ReadParameter(data, size, 2);
  const auto pair_choice = static_cast<std::uint8_t>(ReadParameter(data, size, 1));
  const std::uint64_t row_choice = ReadParameter(data, size, 2);
  const std::string text(reinterpret_cast<const char*>(data), std::min(size, kMaxText));

  const std::size_t first = first_cut % (text.size() + 1);
  const std::size_t second = first + second_cut % (text.size() - first + 1);
  CheckReading(text, first, second);
  CheckWriting(text);
  CheckCipher(text, pair_choice, row_choice);
  return 0;
}
