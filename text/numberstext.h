// SPDX-License-Identifier: MIT
// The numbers form of a cipher: each whole cipher value in decimal, separated
// by blanks, for a modulus of any size. Writing it, reading it back (from one
// text or from pieces of a file) and converting it to and from bytes. Plain
// C++, no Qt.
#ifndef TEXT_NUMBERSTEXT_H
#define TEXT_NUMBERSTEXT_H

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A numbers text that cannot be read, or a number that is not what is asked for.
class ENumbersText : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// IsNumbersSpace(c): white space separates numbers: blank, tab, CR, LF,
// vertical tab and form feed; nothing else does.
constexpr bool IsNumbersSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// NumbersText(values): each value in decimal, single blanks between them,
// nothing before the first or after the last; no values give "".
std::string NumbersText(std::span<const std::int64_t> values);

// Reads a numbers text handed over in pieces of any size, as a file is read.
// The numbers are the tokens between white space (IsNumbersSpace); each must be
// an optional sign and decimal digits, leading zeros allowed, in the signed
// 64-bit range. A token cut by the end of a piece goes on in the next one.
class NumbersReader {
 public:
  // Read(piece, values): appends the numbers that end within the piece; one
  // at its very end waits for the next piece or Finish. Fails with
  // ENumbersText "Number 3, '12a', is not a decimal number" (positions from
  // 1 over the whole text) at the first bad token; a token longer than
  // kShownToken characters is named by its beginning and "...".
  void Read(std::string_view piece, std::vector<std::int64_t>& values) {
    Read(piece, [&values](std::int64_t value) { values.push_back(value); });
  }
  // Read(piece, onNumber): the same, calling onNumber(value) for each number
  // instead, after Count() has counted it.
  template <typename OnNumber>
  void Read(std::string_view piece, OnNumber&& onNumber);
  // Finish(values), Finish(onNumber): the end of the text; the number it ends
  // with, if any, or fails as Read does. The reader starts a new text after it.
  void Finish(std::vector<std::int64_t>& values) {
    Finish([&values](std::int64_t value) { values.push_back(value); });
  }
  template <typename OnNumber>
  void Finish(OnNumber&& onNumber);
  // The numbers read so far.
  std::int64_t Count() const { return count_; }

  static constexpr std::size_t kShownToken = 40;

 private:
  static constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 63;  // of INT64_MIN

  // Fails naming the token: its kept beginning and from .. to of this piece.
  [[noreturn]] void Reject(const char* from, const char* to) const;
  void Keep(const char* from, const char* to);
  std::int64_t Value() const {
    return static_cast<std::int64_t>(negative_ ? 0 - magnitude_ : magnitude_);
  }

  bool in_token_ = false;
  bool negative_ = false;
  bool digits_ = false;
  bool bad_ = false;  // a character that is no digit, or a value past the range
  std::uint64_t magnitude_ = 0;
  std::string kept_;  // the beginning of a token cut by the end of a piece
  std::int64_t count_ = 0;
};

template <typename OnNumber>
void NumbersReader::Read(std::string_view piece, OnNumber&& onNumber) {
  const char* at = piece.data();
  const char* const end = at + piece.size();
  const char* start = at;  // where the token's part in this piece begins
  while (at != end) {
    if (!in_token_) {
      while (at != end && IsNumbersSpace(*at)) ++at;
      if (at == end) break;
      start = at;
      in_token_ = true;
      digits_ = false;
      bad_ = false;
      magnitude_ = 0;
      negative_ = *at == '-';
      if (*at == '-' || *at == '+') ++at;
    }
    if (!bad_) {
      const std::uint64_t limit = negative_ ? kMaxMagnitude : kMaxMagnitude - 1;
      for (; at != end; ++at) {
        const auto digit = static_cast<std::uint64_t>(static_cast<unsigned char>(*at) - '0');
        if (digit >= 10 || magnitude_ > (limit - digit) / 10) {
          bad_ = !IsNumbersSpace(*at);
          break;
        }
        magnitude_ = magnitude_ * 10 + digit;
        digits_ = true;
      }
    }
    if (bad_) {
      while (at != end && !IsNumbersSpace(*at)) ++at;
    }
    if (at == end) break;  // the token may go on in the next piece
    if (bad_ || !digits_) Reject(start, at);
    ++count_;
    in_token_ = false;
    kept_.clear();
    ++at;
    onNumber(Value());
  }
  if (in_token_) Keep(start, end);
}

template <typename OnNumber>
void NumbersReader::Finish(OnNumber&& onNumber) {
  if (in_token_) {
    if (bad_ || !digits_) Reject(nullptr, nullptr);
    ++count_;
    in_token_ = false;
    onNumber(Value());
  }
  in_token_ = false;
  kept_.clear();
  count_ = 0;
}

// ReadNumbers(text): the numbers of a whole text, as NumbersReader reads them;
// an empty or blank text gives none.
std::vector<std::int64_t> ReadNumbers(std::string_view text);

// AllBytes(values): whether every value is 0 .. 255, so that the values fit
// the bytes form without loss; true for none.
bool AllBytes(std::span<const std::int64_t> values);

// ValuesAsBytes(values): one byte per value; fails with ENumbersText
// "Number 3, 300, is not a byte (0 to 255)" at the first value outside 0 .. 255.
std::string ValuesAsBytes(std::span<const std::int64_t> values);

// BytesAsNumbersText(bytes): the code of each byte (0 .. 255) as a numbers text.
std::string BytesAsNumbersText(std::string_view bytes);

#endif
