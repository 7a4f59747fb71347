// SPDX-License-Identifier: MIT
#include "text/alphabet.h"

#include <algorithm>

#include "text/ansi.h"
#include "text/translate.h"

namespace {

// The most symbols a custom alphabet's name shows.
constexpr std::size_t kNamedSymbols = 32;

std::string Letters() {
  std::string letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters += c;
  return letters;
}

// The text in ASCII lower case, other bytes kept.
std::string Lower(std::string_view text) {
  // Only A to Z change, so the bytes of a Windows-1252 or UTF-8 dash come through intact for the
  // comparisons in Named.
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

std::string ShownByte(unsigned char byte) {
  if (ShowsItself(byte)) return "'" + ShownUtf8(byte) + "'";
  return i18n::Format(i18n::translate("text/alphabet", "byte %1"), byte);
}

// Builds the inverse of the symbol list: `values_` maps a byte to its position in `symbols_`, or
// to -1 when it is absent. With "AB", 'A' gives 0 and 'B' gives 1. A repeated symbol would
// silently keep its last position, which is why Custom refuses repeats before it gets here.
Alphabet::Alphabet(Kind kind, std::string symbols, std::string name)
    : kind_(kind), symbols_(std::move(symbols)), name_(std::move(name)) {
  values_.fill(-1);
  for (std::size_t i = 0; i < symbols_.size(); ++i) {
    // The index goes through unsigned char because a plain char may be negative for bytes from
    // 0x80 up.
    values_[static_cast<unsigned char>(symbols_[i])] = static_cast<std::int16_t>(i);
  }
}

Alphabet Alphabet::Bytes() {
  std::string all(256, '\0');
  for (std::size_t code = 0; code < 256; ++code) all[code] = static_cast<char>(code);
  return Alphabet(Kind::Bytes, std::move(all), "Bytes");
}

Alphabet Alphabet::Letters() { return Alphabet(Kind::Letters, ::Letters(), "A\u2013Z"); }

// The space comes first and so takes value 0, which moves A to 1 and Z to 26.
Alphabet Alphabet::SpaceLetters() {
  return Alphabet(Kind::SpaceLetters, " " + ::Letters(), "Space, A\u2013Z");
}

// The quoted name is built before the checks because both error messages show it.
Alphabet Alphabet::Custom(std::string_view symbols) {
  std::string name = "\u201C";
  for (std::size_t i = 0; i < std::min(symbols.size(), kNamedSymbols); ++i) {
    name += ShownUtf8(static_cast<unsigned char>(symbols[i]));
  }
  if (symbols.size() > kNamedSymbols) name += "\u2026";
  name += "\u201D";
  std::array<std::size_t, 256> first{};  // the position of each byte's first time, from 1
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    const auto byte = static_cast<unsigned char>(symbols[i]);
    // Zero means not seen yet, hence positions from 1: "ABA" is refused with symbols 1 and 3.
    if (first[byte] != 0) {
      throw EBlockSetting(i18n::Format(
          i18n::translate("text/alphabet", "The alphabet %1 names %2 twice (symbols %3 and %4)"),
          name, ShownByte(byte), first[byte], i + 1));
    }
    first[byte] = i + 1;
  }
  if (symbols.size() < 2) {
    throw EBlockSetting(i18n::Format(
        i18n::translate("text/alphabet",
                        "The alphabet %1 has %n symbol(s): an alphabet needs 2 or more", nullptr,
                        symbols.size()),
        name));
  }
  return Alphabet(Kind::Custom, std::string(symbols), std::move(name));
}

// Matching ignores case, but Custom gets the text as typed. Thus "a-z" selects the capitals A–Z,
// while "abc" is a custom alphabet of small letters.
Alphabet Alphabet::Named(std::string_view text) {
  const std::string lower = Lower(text);
  // "a–z" with the en dash in Windows-1252 and in UTF-8, and with a hyphen.
  for (const char* dash : {"-", "\x96", "\u2013"}) {
    if (lower == std::string("a") + dash + "z") return Letters();
    if (lower == std::string("space-a") + dash + "z" ||
        lower == std::string("space, a") + dash + "z")
      return SpaceLetters();
  }
  if (lower == "bytes") return Bytes();
  return Custom(text);
}

// Throws on both paths; Values depends on that, since a -1 let through would become 255.
void Alphabet::Refuse(unsigned char byte, std::uint64_t position) const {
  if (ShowsItself(byte)) {
    throw ENotInAlphabet(i18n::Format(
        i18n::translate("text/alphabet", "%1 at position %2 is not in the alphabet %3"),
        ShownByte(byte), position, name_));
  }
  throw ENotInAlphabet(i18n::Format(
      i18n::translate("text/alphabet", "Byte %1 at position %2 is not in the alphabet %3"), byte,
      position, name_));
}

// `first` is the position reported for `text[0]`: with `first` 101, a bad third byte is reported
// at 103.
std::vector<std::uint8_t> Alphabet::Values(std::string_view text, std::uint64_t first) const {
  std::vector<std::uint8_t> values(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int value = values_[static_cast<unsigned char>(text[i])];
    if (value < 0) Refuse(static_cast<unsigned char>(text[i]), first + i);
    values[i] = static_cast<std::uint8_t>(value);
  }
  return values;
}

void Alphabet::Check(std::string_view text, std::uint64_t first) const {
  // Every byte has a value in this alphabet, so the scan could not fail.
  if (kind_ == Kind::Bytes) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (values_[static_cast<unsigned char>(text[i])] < 0) {
      Refuse(static_cast<unsigned char>(text[i]), first + i);
    }
  }
}
