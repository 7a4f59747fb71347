// SPDX-License-Identifier: MIT
// Fuzzes the text rules that need no window: MemoLines, the display table
// (ShownChar, AnsiByte), the byte cipher (RequireByteModulus, EncryptBytes,
// DecryptBytes) and the plain memo's text of decrypted bytes (DecryptedLines).
//
// The input starts with a few parameters, read little-endian (missing bytes
// are zero), and the rest is the text, cut to 4 KiB:
//   byte 0       a pair of distinct primes p, q with p*q <= 256
//   bytes 1-2    a public exponent of that pair
//   bytes 3-10   a modulus word: as is for RequireByteModulus, folded into
//                -256..256 without 0 for the cipher of arbitrary bytes
//   bytes 11-12  an exponent for that cipher, folded into -1000..1000
//   bytes 13-16  a code point for AnsiByte
//
// MemoLines is compared with a normalisation by replacing, DecryptedLines with
// a memo that takes one decrypted character at a time through MemoLines, the
// cipher bytes with ModPow, and a text encrypted under a key pair must decrypt
// to itself.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "arith/arith.h"
#include "fuzzing/input.h"
#include "tests/cipherforms.h"
#include "tests/reference.h"
#include "text/ansi.h"
#include "text/cipher.h"
#include "text/memotext.h"

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

constexpr std::size_t kMaxText = 4096;
// The memo of single characters costs a MemoLines of the whole text per byte.
constexpr std::size_t kMaxSlowCipher = 512;

struct Parameters {
  i64 p = 0, q = 0, e = 0, d = 0;
  i64 raw_modulus = 0, modulus = 0, exponent = 0;
  char32_t c = 0;
  std::size_t text_size = 0;
};

Parameters current;

#define CHECK(condition)                          \
  do {                                            \
    if (!(condition)) Fail(__LINE__, #condition); \
  } while (false)

[[noreturn]] void Fail(int line, const char* what) {
  const Parameters& o = current;
  std::fprintf(stderr,
               "memo_fuzz.cpp:%d: check failed: %s\n"
               "  p=%lld q=%lld e=%lld d=%lld modulus word=%lld modulus=%lld exponent=%lld "
               "c=U+%04X text of %zu bytes\n",
               line, what, static_cast<long long>(o.p), static_cast<long long>(o.q),
               static_cast<long long>(o.e), static_cast<long long>(o.d),
               static_cast<long long>(o.raw_modulus), static_cast<long long>(o.modulus),
               static_cast<long long>(o.exponent), static_cast<unsigned>(o.c), o.text_size);
  std::abort();
}

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// --- MemoLines -------------------------------------------------------------

// Every non-overlapping `from`, left to right, replaced by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos;
       at = text.find(from, start)) {
    out += text.substr(start, at - start);
    out += to;
    start = at + from.size();
  }
  out += text.substr(start);
  return out;
}

// The same rule by replacing: the text up to its first NUL, each CR LF pair
// made one LF, each CR left made an LF, and every LF made CR LF.
std::string ReferenceLines(std::string_view text) {
  const auto nul = std::find(text.begin(), text.end(), '\0');
  std::string kept(text.begin(), nul);
  kept = ReplaceAll(kept, "\r\n", "\n");
  std::replace(kept.begin(), kept.end(), '\r', '\n');
  return ReplaceAll(kept, "\n", "\r\n");
}

std::string WithoutBreaks(std::string_view text) {
  std::string rest;
  std::copy_if(text.begin(), text.end(), std::back_inserter(rest),
               [](char c) { return !IsBreak(c); });
  return rest;
}

void CheckMemoLines(std::string_view text) {
  const std::string lines = MemoLines(text);
  CHECK(lines == ReferenceLines(text));
  CHECK(MemoLines(lines) == lines);
  CHECK(lines.find('\0') == std::string::npos);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == '\r') CHECK(i + 1 < lines.size() && lines[i + 1] == '\n');
    if (lines[i] == '\n') CHECK(i > 0 && lines[i - 1] == '\r');
  }
  CHECK(WithoutBreaks(lines) == WithoutBreaks(text.substr(0, text.find('\0'))));
}

// --- the display table -----------------------------------------------------

// The characters typed raw that read back as their own code.
bool ReadsAsItself(char32_t c) { return c < 0x20 || c == 0x7F || c == 0xA0 || c == 0xAD; }

void CheckTableOnce() {
  std::vector<bool> taken(0x10000);
  for (int byte = 0; byte < 256; ++byte) {
    const char16_t shown = ShownChar(static_cast<unsigned char>(byte));
    CHECK(!taken[shown]);
    taken[shown] = true;
  }
}

void CheckShownText(std::string_view text) {
  std::string back;
  for (const char byte : text) {
    const int read = AnsiByte(ShownChar(static_cast<unsigned char>(byte)));
    CHECK(read >= 0 && read <= 255);
    back += static_cast<char>(read);
  }
  CHECK(back == text);
}

void CheckAnsiByte(char32_t c) {
  const int byte = AnsiByte(c);
  if (ReadsAsItself(c)) {
    CHECK(byte == static_cast<int>(c));
  } else if (byte != -1) {
    CHECK(byte >= 0 && byte <= 255);
    CHECK(ShownChar(static_cast<unsigned char>(byte)) == c);
  }
}

// --- the byte cipher -------------------------------------------------------

struct PrimePair {
  i64 p, q;
};

std::vector<PrimePair> MakePairs() {
  std::vector<i64> primes;
  for (i64 v = 2; v <= 128; ++v) {
    bool prime = true;
    for (i64 f = 2; f * f <= v; ++f) prime = prime && v % f != 0;
    if (prime) primes.push_back(v);
  }
  std::vector<PrimePair> pairs;
  for (const i64 p : primes) {
    for (const i64 q : primes) {
      if (p < q && p * q <= 256) pairs.push_back({p, q});
    }
  }
  return pairs;
}

// The low 8 bits of the cipher value of one byte.
char CipherByte(char byte, i64 exponent, i64 modulus) {
  const i64 value = ModPow(static_cast<unsigned char>(byte), exponent, modulus);
  return static_cast<char>(static_cast<u64>(value) & 0xFF);
}

void CheckModulusRule(i64 modulus) {
  bool refused = false;
  try {
    RequireByteModulus(modulus);
  } catch (const ETextModulus&) {
    refused = true;
  }
  CHECK(refused == (modulus > 256 || modulus < -256));
}

// A text under a key pair of distinct primes: its codes below n, no NUL, and
// its CR and LF only as CR LF pairs, which decrypting gives back as they were.
void CheckRoundTrip(std::uint8_t pair_choice, u64 exponent_choice, std::string_view bytes) {
  static const std::vector<PrimePair> pairs = MakePairs();
  Parameters& o = current;
  const PrimePair pair = pairs[pair_choice % pairs.size()];
  o.p = pair.p;
  o.q = pair.q;
  const i64 n = pair.p * pair.q;
  const std::vector<KeyPair> keys = reference::KeyList(pair.p, pair.q);
  if (keys.empty()) return;  // 2 * 3
  const KeyPair key = keys[exponent_choice % keys.size()];
  o.e = key.e;
  o.d = key.d;
  CHECK(o.d != 0);

  std::string text;
  for (const char byte : bytes) {
    const char code = static_cast<char>(static_cast<unsigned char>(byte) % n);
    if (code == '\0') continue;
    if (IsBreak(code)) {
      text += "\r\n";
    } else {
      text += code;
    }
  }
  const std::string cipher = EncryptBytes(text, o.e, n);
  CHECK(cipher.size() == text.size());
  CHECK(DecryptBytes(cipher, o.d, n) == text);
  CHECK(DecryptedLines(DecryptBytes(cipher, o.d, n)) == text);
}

// Arbitrary bytes under an arbitrary exponent and modulus that fits a byte.
void CheckCipher(std::string_view bytes, i64 exponent, i64 modulus) {
  const std::string cipher = EncryptBytes(bytes, exponent, modulus);
  CHECK(cipher.size() == bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    CHECK(cipher[i] == CipherByte(bytes[i], exponent, modulus));
  }

  // A memo given the decrypted characters one at a time, CR left out.
  const std::string_view short_cipher = bytes.substr(0, kMaxSlowCipher);
  std::string memo;
  for (const char byte : short_cipher) {
    const char plain = CipherByte(byte, exponent, modulus);
    if (plain != '\r') memo = MemoLines(memo + plain);
  }
  CHECK(DecryptedLines(DecryptBytes(short_cipher, exponent, modulus)) == memo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool table_checked = (CheckTableOnce(), true);
  (void)table_checked;

  Parameters& o = current;
  o = Parameters{};
  const auto pair_choice = static_cast<std::uint8_t>(ReadParameter(data, size, 1));
  const u64 exponent_choice = ReadParameter(data, size, 2);
  o.raw_modulus = static_cast<i64>(ReadParameter(data, size, 8));
  const i64 folded = static_cast<i64>(static_cast<u64>(o.raw_modulus) % 512);  // 0..511
  o.modulus = folded < 256 ? folded - 256 : folded - 255;                      // -256..-1, 1..256
  o.exponent = static_cast<i64>(ReadParameter(data, size, 2) % 2001) - 1000;
  o.c = static_cast<char32_t>(ReadParameter(data, size, 4));
  const std::string_view text(reinterpret_cast<const char*>(data), std::min(size, kMaxText));
  o.text_size = text.size();

  CheckMemoLines(text);
  CheckShownText(text);
  CheckAnsiByte(o.c);
  CheckAnsiByte(o.c & 0xFFFF);
  CheckModulusRule(o.raw_modulus);
  CheckModulusRule(static_cast<std::int16_t>(o.raw_modulus));
  CheckModulusRule(o.modulus);
  CheckRoundTrip(pair_choice, exponent_choice, text);
  CheckCipher(text, o.exponent, o.modulus);
  return 0;
}
