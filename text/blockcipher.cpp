// SPDX-License-Identifier: MIT
#include "text/blockcipher.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "arith/arith.h"
#include "arith/blocks.h"
#include "text/memotext.h"
#include "text/numbertext.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

std::string Symbols(u64 count) {
  return std::to_string(count) + (count == 1 ? " symbol" : " symbols");
}

// The form, after RequireBlockForm has passed it.
const BlockForm& Checked(const BlockForm& form, std::int64_t modulus) {
  // Returning the form lets a constructor check it inside its initializer list: alphabet_ is the
  // first member, so a bad form throws before base_, length_ and the powers are built from it.
  RequireBlockForm(form, modulus);
  return form;
}

bool IsBytesBySymbol(const BlockForm& form) {
  // The base is not tested: a block of one symbol has the symbol's value as its number in any
  // base.
  return form.alphabet.GetKind() == Alphabet::Kind::Bytes && form.length == 1;
}

// The longest a number of the cipher is in decimal, with a sign and a blank:
// below |modulus|, or a symbol value for exponents 0 and 1.
std::size_t LongestNumber(std::int64_t modulus) {
  // For n = 3713 this is 4 digits plus 2, so 6. The floor of 3 covers symbol values up to 255
  // under a small modulus.
  return std::max<std::size_t>(3, std::to_string(Magnitude(modulus)).size()) + 2;
}

constexpr std::size_t kPiece = std::size_t{64} << 10;

// Hands the text to take(piece) in pieces, failing with "Text exceeds memo
// capacity" as soon as the result grows past limit bytes.
template <typename Take>
void InPieces(std::string_view text, const std::string& result, std::size_t limit, Take take) {
  // The size is tested once per piece, so the result can pass the limit by what one piece adds
  // before the failure comes.
  for (std::size_t at = 0; at < text.size(); at += kPiece) {
    take(text.substr(at, kPiece));
    if (result.size() > limit) throw EOutOfResources(kMemoCapacityMessage);
  }
}

}  // namespace

BlockForm BAdic(Alphabet alphabet, std::int64_t length) {
  // Read before the return moves the alphabet away.
  const auto base = static_cast<std::int64_t>(alphabet.Size());
  return {std::move(alphabet), base, length};
}

std::int64_t LongestBlock(const BlockForm& form, std::int64_t modulus) {
  const u64 longest =
      LargestBlockLength(static_cast<u64>(form.base), form.alphabet.Size(), Magnitude(modulus));
  return static_cast<std::int64_t>(std::max<u64>(longest, 1));
}

void RequireBlockForm(const BlockForm& form, std::int64_t modulus) {
  const u64 symbols = form.alphabet.Size();
  const std::string& name = form.alphabet.Name();
  // Compared as signed numbers, so a negative base is refused here and the later cast to u64
  // cannot turn it into a huge one.
  if (form.base < static_cast<std::int64_t>(symbols)) {
    throw EBlockSetting("Base " + std::to_string(form.base) + " is too small for the alphabet " +
                        name + ": its " + std::to_string(symbols) + " symbols need a base of " +
                        std::to_string(symbols) + " or more");
  }
  if (form.length < 1) {
    throw EBlockSetting("Block length " + std::to_string(form.length) +
                        " is too small: a block holds 1 symbol or more");
  }
  // One symbol per block is accepted for any modulus, even one that symbol values exceed.
  if (form.length == 1) return;
  const auto base = static_cast<u64>(form.base);
  const u64 largest = LargestBlockLength(base, symbols, Magnitude(modulus));
  if (static_cast<u64>(form.length) <= largest) return;
  const std::string below = modulus < 0 ? "below |n|" : "below n";
  const std::string head = "Block length " + std::to_string(form.length) +
                           " is too large for n = " + std::to_string(modulus) + ": ";
  // Happens when |n| is no larger than the last symbol's value: with A–Z and n = 20, a block of
  // one Z is already 25.
  if (largest == 0) {
    throw EBlockSetting(head + "each block must be " + below +
                        ", and not even one symbol is (the alphabet " + name + " goes up to " +
                        std::to_string(symbols - 1) +
                        "); use block length 1, one number per symbol");
  }
  // Names the greatest block that fits and the next one that does not. For A–Z in base 26 these
  // are 25·26 + 25 = 675 for 2 symbols and 675·26 + 25 = 17575 for 3.
  throw EBlockSetting(head + "at most " + std::to_string(largest) + ", since each block must be " +
                      below + " (the greatest block of " + Symbols(largest) + " is " +
                      UnsignedDecimalText(GreatestBlock(base, symbols, largest)) + ", of " +
                      Symbols(largest + 1) + " " +
                      UnsignedDecimalText(GreatestBlock(base, symbols, largest + 1)) + ")");
}

// --- encrypting ------------------------------------------------------------

BlockEncryptor::BlockEncryptor(const BlockForm& form, std::int64_t exponent, std::int64_t modulus)
    : alphabet_(Checked(form, modulus).alphabet),
      base_(static_cast<u64>(form.base)),
      length_(static_cast<std::size_t>(form.length)),
      power_(exponent, modulus),
      symbols_(exponent, modulus),
      block_(length_) {}

void BlockEncryptor::Append(std::string_view piece, std::string& text) {
  // The whole piece is checked before any state changes, so the loops below can use Value without
  // meeting its -1.
  alphabet_.Check(piece, position_);
  position_ += piece.size();
  if (length_ == 1) {
    if (alphabet_.GetKind() == Alphabet::Kind::Bytes) {
      // In the alphabet Bytes a byte is its own value, so the piece goes on without translation.
      symbols_.Append(piece, text);
      return;
    }
    // A member rather than a local, so its storage is reused from piece to piece.
    values_.resize(piece.size());
    for (std::size_t i = 0; i < piece.size(); ++i) {
      values_[i] = static_cast<char>(alphabet_.Value(static_cast<unsigned char>(piece[i])));
    }
    symbols_.Append(values_, text);
    return;
  }
  for (const char byte : piece) {
    block_[filled_++] =
        static_cast<std::uint8_t>(alphabet_.Value(static_cast<unsigned char>(byte)));
    if (filled_ == length_) {
      // With Space, A–Z in base 100 and k = 2, "HI" has the values 8 and 9 and becomes the block
      // 809.
      Write(BlockNumber(block_, base_), text);
      filled_ = 0;
    }
  }
}

void BlockEncryptor::Finish(std::string& text) {
  if (length_ == 1) return;
  // Append empties a full block at once, so filled_ is below length_ here and the 1 of the padding
  // has room. With filled_ at 0 the padding makes a block of its own. filled_ is not reset, hence
  // one text per encryptor.
  PadBlock(block_, filled_);
  Write(BlockNumber(block_, base_), text);
}

void BlockEncryptor::Write(u64 block, std::string& text) {
  // Twenty characters hold any std::int64_t: a sign and 19 digits. The cast of block keeps its
  // value because RequireBlockForm has bounded the greatest block below |modulus|.
  char digits[20];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, power_.Of(static_cast<std::int64_t>(block)))
          .ptr;
  if (!first_) text += ' ';
  first_ = false;
  text.append(digits, end);
}

// --- decrypting ------------------------------------------------------------

BlockDecryptor::BlockDecryptor(const BlockForm& form, std::int64_t exponent, std::int64_t modulus)
    : alphabet_(Checked(form, modulus).alphabet),
      base_(static_cast<u64>(form.base)),
      length_(static_cast<std::size_t>(form.length)),
      power_(exponent, modulus),
      symbol_powers_(exponent, modulus),
      block_(length_),
      waiting_(length_) {}

void BlockDecryptor::Read(std::string_view piece, std::string& bytes) {
  bytes.reserve(bytes.size() + piece.size() / 2 + length_);
  reader_.Read(piece, [&](std::int64_t number) { Take(number, bytes); });
}

void BlockDecryptor::Finish(std::string& bytes) {
  // A number at the very end has no blank after it to show that it is complete, so the reader
  // hands it over only now. It must go through Take before the waiting block is unpadded, or the
  // wrong block would count as the last.
  reader_.Finish([&](std::int64_t number) { Take(number, bytes); });
  if (any_) {
    // Values 5, 1, 0 keep one symbol, the 5; a block 1, 0, 0 keeps none.
    const std::size_t kept = UnpaddedLength(waiting_);
    for (std::size_t i = 0; i < kept; ++i)
      bytes += static_cast<char>(alphabet_.Symbol(waiting_[i]));
    any_ = false;
  }
}

void BlockDecryptor::Take(std::int64_t number, std::string& bytes) {
  const u64 symbols = alphabet_.Size();
  if (length_ == 1) {
    const std::int64_t plain = symbol_powers_.Of(number);
    // The cast turns a negative result into a very large number, so one comparison refuses both
    // ends.
    if (static_cast<u64>(plain) >= symbols) {
      Refuse(number, plain,
             alphabet_.GetKind() == Alphabet::Kind::Bytes
                 ? "a byte (0 to 255)"
                 : "a symbol of the alphabet " + alphabet_.Name() + " (0 to " +
                       std::to_string(symbols - 1) + ")");
    }
    bytes += static_cast<char>(alphabet_.Symbol(static_cast<std::size_t>(plain)));
    return;
  }
  const std::int64_t plain = power_.Of(number);
  // A negative result is not split. Its empty split leaves the message below at the default
  // reason.
  const BlockSplit split =
      plain < 0 ? BlockSplit{} : SplitBlock(static_cast<u64>(plain), base_, symbols, block_);
  if (plain < 0 || split.fault != BlockFault::None) {
    std::string why = "a block is 0 or more";
    if (split.fault == BlockFault::TooLarge) {
      why = "blocks of " + Symbols(length_) + " in base " + std::to_string(base_) + " are below " +
            UnsignedDecimalText(BlockRange(base_, length_));
    } else if (split.fault == BlockFault::NotSymbol) {
      // For Space, A–Z in base 100 with k = 2, 2727 splits into 27 and 27, and the alphabet ends
      // at 26.
      why = "its digit " + std::to_string(split.digit) + " in base " + std::to_string(base_) +
            " is no symbol";
    }
    Refuse(number, plain, "a block of the alphabet " + alphabet_.Name() + " (" + why + ")");
  }
  // A further good block proves that the waiting one was not the last, so it is written whole,
  // without looking for padding.
  if (any_) {
    for (const std::uint8_t value : waiting_) bytes += static_cast<char>(alphabet_.Symbol(value));
  }
  // Swaps the two buffers instead of copying; the old symbols left in block_ are overwritten by
  // the next split.
  std::swap(waiting_, block_);
  any_ = true;
}

void BlockDecryptor::Refuse(std::int64_t number, std::int64_t plain,
                            const std::string& what) const {
  throw ENumbersText("Number " + std::to_string(reader_.Count()) + ", " + std::to_string(number) +
                     ", decrypts to " + std::to_string(plain) + ", which is not " + what);
}

// --- whole texts -----------------------------------------------------------

std::string EncryptToBlocksText(std::string_view text, const BlockForm& form, std::int64_t exponent,
                                std::int64_t modulus, std::size_t limit) {
  // Checks the form first, so a bad form is reported before a bad byte of the text.
  if (IsBytesBySymbol(Checked(form, modulus))) {
    return EncryptToNumbersText(text, exponent, modulus, limit);
  }
  form.alphabet.Check(text);  // before any arithmetic
  const std::size_t longest = LongestNumber(modulus);
  // Number of blocks times the longest number. With k = 2, a text of 4 symbols is padded to 6 and
  // takes 3 blocks.
  const std::size_t room = PaddedLength(text.size(), static_cast<u64>(form.length)) /
                           static_cast<std::size_t>(form.length) * longest;
  std::string numbers;
  // Under a limit, reserves the limit plus the most that one piece can add, since InPieces notices
  // the excess only after the piece.
  numbers.reserve(limit < room ? limit + kPiece * longest : room);
  BlockEncryptor encryptor(form, exponent, modulus);
  InPieces(text, numbers, limit, [&](std::string_view piece) { encryptor.Append(piece, numbers); });
  encryptor.Finish(numbers);
  // Finish writes after the last test in InPieces, so the size is tested once more.
  if (numbers.size() > limit) throw EOutOfResources(kMemoCapacityMessage);
  return numbers;
}

std::string DecryptBlocksText(std::string_view numbers, const BlockForm& form,
                              std::int64_t exponent, std::int64_t modulus, std::size_t limit) {
  if (IsBytesBySymbol(Checked(form, modulus))) {
    return DecryptNumbersText(numbers, exponent, modulus);  // never longer than the numbers
  }
  // Each number gives k symbols: a short numbers text can give a long one.
  BlockDecryptor decryptor(form, exponent, modulus);
  std::string bytes;
  InPieces(numbers, bytes, limit, [&](std::string_view piece) { decryptor.Read(piece, bytes); });
  decryptor.Finish(bytes);
  // Covers the blocks that Finish releases after the last piece.
  if (bytes.size() > limit) throw EOutOfResources(kMemoCapacityMessage);
  return bytes;
}
