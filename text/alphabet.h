// SPDX-License-Identifier: MIT
// The alphabets of the block form: which bytes of a text are symbols and
// the value of each, from 0 up. Three presets and any alphabet typed in:
//   Bytes       every byte, its value its code (256 symbols)
//   A–Z         A = 0, B = 1, …, Z = 25
//   Space, A–Z  space = 0, A = 1, …, Z = 26
//   custom      the distinct bytes of a text, the first 0, the next 1, …
// Plain C++, no Qt; names and messages are UTF-8.
#ifndef TEXT_ALPHABET_H
#define TEXT_ALPHABET_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// An alphabet, base or block length that cannot be used.
class EBlockSetting : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A byte of a plain text that is not a symbol of the alphabet.
class ENotInAlphabet : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Alphabet {
 public:
  enum class Kind { Bytes, Letters, SpaceLetters, Custom };

  // Bytes(), Letters() (A–Z), SpaceLetters() (Space, A–Z): the presets.
  static Alphabet Bytes();
  static Alphabet Letters();
  static Alphabet SpaceLetters();
  // Custom(symbols): the bytes of symbols in order, the first of value 0.
  // Fails with EBlockSetting "The alphabet “ABA” names 'A' twice (symbols 1
  // and 3)" or "The alphabet “A” has 1 symbol: an alphabet needs 2 or more".
  static Alphabet Custom(std::string_view symbols);
  // Named(text): the preset that text names: "bytes", "A-Z", "space-A-Z" in
  // any case, also "A–Z" and "Space, A–Z" with an en dash (Windows-1252 0x96
  // or UTF-8); any other text is Custom(text) and fails as it does.
  static Alphabet Named(std::string_view text);

  Kind GetKind() const { return kind_; }
  // The count of symbols s, 2 to 256.
  std::size_t Size() const { return symbols_.size(); }
  // Value(byte): the byte's symbol value, -1 when it is no symbol.
  int Value(unsigned char byte) const { return values_[byte]; }
  // Symbol(value): the byte of the symbol of a value below Size().
  unsigned char Symbol(std::size_t value) const {
    return static_cast<unsigned char>(symbols_[value]);
  }
  // The symbols' bytes in order of their values.
  const std::string& Symbols() const { return symbols_; }
  // Name(): "Bytes", "A–Z", "Space, A–Z", or a custom alphabet's symbols in
  // quotes as the window shows them, the first 32 and "…" after them: “ACGT”.
  const std::string& Name() const { return name_; }

  // Values(text, first): the symbol value of each byte of the text. Fails
  // with ENotInAlphabet "'a' at position 5 is not in the alphabet A–Z", the
  // position from 1 counted from `first` for the text's first byte; a byte
  // that does not show as itself is named by its code: "Byte 13 at position 6".
  std::vector<std::uint8_t> Values(std::string_view text, std::uint64_t first = 1) const;
  // Check(text, first): fails as Values does, without keeping the values.
  void Check(std::string_view text, std::uint64_t first = 1) const;

  friend bool operator==(const Alphabet& a, const Alphabet& b) {
    return a.kind_ == b.kind_ && a.symbols_ == b.symbols_;
  }

 private:
  Alphabet(Kind kind, std::string symbols, std::string name);
  [[noreturn]] void Refuse(unsigned char byte, std::uint64_t position) const;

  Kind kind_;
  std::string symbols_;
  std::string name_;
  std::array<std::int16_t, 256> values_{};
};

// ShownByte(byte): a byte as a message names it: 'a' for one that shows as
// itself (UTF-8), else "byte 13".
std::string ShownByte(unsigned char byte);

#endif
