// SPDX-License-Identifier: MIT
#include "text/seedtext.h"

#include <unicase.h>
#include <uninorm.h>
#include <unistr.h>

#include <cstdlib>
#include <memory>

namespace {

// The length of the blank at the start of text (0: none).
std::size_t BlankAt(std::string_view text) {
  if (text.empty()) return 0;
  const char c = text.front();
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return 1;
  if (text.starts_with("\xC2\xA0")) return 2;  // U+00A0 NO-BREAK SPACE
  return 0;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

const std::uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

// IsUtf8(text): text is UTF-8 (libunistring would replace what is not).
bool IsUtf8(std::string_view text) { return u8_check(Bytes(text), text.size()) == nullptr; }

// What libunistring returns, freed with free().
struct Freed {
  void operator()(std::uint8_t* text) const { std::free(text); }
};

// Nfc(text): text in Unicode NFC; a text that is not UTF-8 as it is.
std::string Nfc(std::string_view text) {
  if (IsAscii(text) || !IsUtf8(text)) return std::string(text);  // ASCII is its own NFC
  std::size_t length = 0;
  const std::unique_ptr<std::uint8_t, Freed> normal(
      u8_normalize(UNINORM_NFC, Bytes(text), text.size(), nullptr, &length));
  if (!normal) return std::string(text);
  return std::string(reinterpret_cast<const char*>(normal.get()), length);
}

// Folded(text): text case-folded and then in NFC; a text that is not UTF-8
// with only its ASCII letters made lower case.
std::string Folded(std::string_view text) {
  std::string ascii(text);
  for (char& c : ascii) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (IsAscii(text) || !IsUtf8(text)) return ascii;
  std::size_t length = 0;
  const std::unique_ptr<std::uint8_t, Freed> folded(
      u8_casefold(Bytes(text), text.size(), nullptr, UNINORM_NFC, nullptr, &length));
  if (!folded) return ascii;
  return std::string(reinterpret_cast<const char*>(folded.get()), length);
}

}  // namespace

std::string SqueezedBlanks(std::string_view text) {
  std::string squeezed;
  bool blank = false;  // a blank run since the last other character
  while (!text.empty()) {
    if (const std::size_t length = BlankAt(text)) {
      blank = true;
      text.remove_prefix(length);
      continue;
    }
    if (blank && !squeezed.empty()) squeezed += ' ';
    blank = false;
    squeezed += text.front();
    text.remove_prefix(1);
  }
  return squeezed;
}

std::string NormalisedSeed(std::string_view seed) {
  const std::string normal = Nfc(seed);
  const std::size_t slash = normal.rfind('/');
  if (slash == std::string::npos) return SqueezedBlanks(normal);
  const std::string code = NormalisedClassCode(std::string_view(normal).substr(0, slash));
  const std::string name = SqueezedBlanks(std::string_view(normal).substr(slash + 1));
  return code.empty() ? name : code + '/' + name;
}

std::string NormalisedName(std::string_view name) { return SqueezedBlanks(Nfc(name)); }

std::string NormalisedClassCode(std::string_view code) { return Folded(SqueezedBlanks(Nfc(code))); }

std::string SeedOf(std::string_view classCode, std::string_view name) {
  if (classCode.empty()) return NormalisedSeed(name);
  std::string seed(classCode);
  seed += '/';
  seed += name;
  return NormalisedSeed(seed);
}
