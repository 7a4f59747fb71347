// SPDX-License-Identifier: MIT
#include "text/cipher.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

#include "arith/arith.h"
#include "text/memotext.h"
#include "text/numbertext.h"
#include "text/translate.h"

namespace {

using u64 = std::uint64_t;

// The longest a number of the cipher is in decimal, with a sign and a blank:
// below |modulus|, or a symbol value for exponents 0 and 1.
std::size_t LongestNumber(std::int64_t modulus) {
  // Used only to reserve storage. For n = 3713 it gives 4 digits plus 2, so 6; the floor of 3
  // digits covers a symbol value of up to 255 when the modulus is shorter.
  return std::max<std::size_t>(3, std::to_string(Magnitude(modulus)).size()) + 2;
}

// Sets how often the limit is looked at: once for each 64 KiB of input.
constexpr std::size_t kPiece = std::size_t{64} << 10;

// Hands the text to take(piece) in pieces, failing with "Text exceeds memo
// capacity" as soon as the result grows past limit bytes.
template <typename Take>
void InPieces(std::string_view text, const std::string& result, std::size_t limit, Take take) {
  for (std::size_t at = 0; at < text.size(); at += kPiece) {
    take(text.substr(at, kPiece));
    // Tested after the piece is taken, so the result may stand above the limit by one piece's
    // output when this throws.
    if (result.size() > limit) throw EOutOfResources(MemoCapacityMessage());
  }
}

// The refusal of a block form for a modulus: the largest length it takes.
[[noreturn]] void RefuseLength(const BlockForm& form, std::int64_t modulus, u64 largest) {
  const u64 symbols = form.alphabet.Size();
  const auto base = static_cast<u64>(form.base);
  // Chooses between whole sentences instead of inserting "n" or "|n|", so that each can be
  // translated as it stands.
  const bool negative = modulus < 0;
  // No block fits at all: with A–Z and n = 20, a single Z is already 25. There is then no greatest
  // block to quote, so the message points to block length 1.
  if (largest == 0) {
    throw EBlockSetting(i18n::Format(
        negative ? i18n::translate("text/cipher",
                                   "Block length %1 is too large for n = %2: each block must be "
                                   "below |n|, and not even one symbol is (the alphabet %3 goes "
                                   "up to %4); use block length 1, one number per symbol")
                 : i18n::translate("text/cipher",
                                   "Block length %1 is too large for n = %2: each block must be "
                                   "below n, and not even one symbol is (the alphabet %3 goes up "
                                   "to %4); use block length 1, one number per symbol"),
        form.length, modulus, form.alphabet.Name(), symbols - 1));
  }
  // "the greatest block of 2 symbols is 675, of 3 symbols 17575"
  const std::string greatest = i18n::Format(
      i18n::translate("text/cipher", "the greatest block of %n symbol(s) is %1", nullptr, largest),
      UnsignedDecimalText(GreatestBlock(base, symbols, largest)));
  // (lupdate reads a count given as a name, not as a sum.)
  const u64 longer = largest + 1;
  // The first length that no longer fits. In the A–Z example it is 675·26 + 25 = 17575, where 675
  // = 25·26 + 25 is the greatest of 2 symbols.
  const std::string next =
      i18n::Format(i18n::translate("text/cipher", "of %n symbol(s) %1", nullptr, longer),
                   UnsignedDecimalText(GreatestBlock(base, symbols, longer)));
  throw EBlockSetting(i18n::Format(
      negative ? i18n::translate("text/cipher",
                                 "Block length %1 is too large for n = %2: at most %3, since each "
                                 "block must be below |n| (%4, %5)")
               : i18n::translate("text/cipher",
                                 "Block length %1 is too large for n = %2: at most %3, since each "
                                 "block must be below n (%4, %5)"),
      form.length, modulus, largest, greatest, next));
}

}  // namespace

void RequireByteModulus(std::int64_t modulus) {
  // A modulus of 256 or -256 still passes, because values below 256 fit one character; 257 would
  // allow 256, which does not.
  if (modulus > 256 || modulus < -256) {
    throw ETextModulus(i18n::Format(
        i18n::translate("text/cipher",
                        "Modulus %1 is too large for text: a cipher character holds values up to "
                        "255"),
        modulus));
  }
}

BlockForm BAdic(Alphabet alphabet, std::int64_t length, BlockPadding padding) {
  // Taken before the return moves the alphabet out of the parameter.
  const auto base = static_cast<std::int64_t>(alphabet.Size());
  return {std::move(alphabet), base, length, padding};
}

std::int64_t LongestBlock(const BlockForm& form, std::int64_t modulus) {
  const u64 longest =
      LargestBlockLength(static_cast<u64>(form.base), form.alphabet.Size(), Magnitude(modulus));
  // The floor of 1 matches Check, which lets block length 1 through for any modulus.
  return static_cast<std::int64_t>(std::max<u64>(longest, 1));
}

// Tests in a fixed order: base, length, length against the modulus, then the limits of the
// character form. The form is taken by value and moved into the result together with its modulus,
// so encryptors and decryptors take both from one object and need not check them again.
CheckedBlockForm CheckedBlockForm::Check(BlockForm form, std::int64_t modulus,
                                         CipherWriting writing) {
  const u64 symbols = form.alphabet.Size();
  // A signed comparison, so a negative base stops here, before the casts to u64 below.
  if (form.base < static_cast<std::int64_t>(symbols)) {
    throw EBlockSetting(i18n::Format(
        i18n::translate("text/cipher",
                        "Base %1 is too small for the alphabet %2: its %3 symbols need a base of "
                        "%3 or more"),
        form.base, form.alphabet.Name(), symbols));
  }
  if (form.length < 1) {
    throw EBlockSetting(i18n::Format(
        i18n::translate("text/cipher",
                        "Block length %1 is too small: a block holds 1 symbol or more"),
        form.length));
  }
  // Worked out for length 1 as well, although that length is not held against it, because the
  // result stores the longest length.
  const u64 largest = LargestBlockLength(static_cast<u64>(form.base), symbols, Magnitude(modulus));
  if (form.length > 1 && static_cast<u64>(form.length) > largest)
    RefuseLength(form, modulus, largest);
  if (writing == CipherWriting::Characters) {
    // One character must stand for exactly one byte, which only a form of one byte per block
    // gives. The base is held to 256 too, although it does not affect a block of one symbol.
    if (form.alphabet.GetKind() != Alphabet::Kind::Bytes || form.length != 1 || form.base != 256) {
      throw EBlockSetting(i18n::translate(
          "text/cipher",
          "The bytes form writes one character per byte: blocks and alphabets need the numbers "
          "form"));
    }
    RequireByteModulus(modulus);
  }
  const auto longest = static_cast<std::int64_t>(std::max<u64>(largest, 1));
  return CheckedBlockForm(std::move(form), modulus, writing, longest);
}

// --- encrypting ------------------------------------------------------------

TextEncryptor::TextEncryptor(const CheckedBlockForm& form, std::int64_t exponent,
                             CipherRecord* record)
    : form_(form),
      exponent_(exponent),
      record_(record),
      power_(exponent, form.Modulus()),
      values_(exponent, form.Modulus()),
      block_(form.Length()) {}

// text is the number of symbols that come from the text, without padding. For longer blocks the
// values are copied from block_, so this must run before the next symbol overwrites it.
void TextEncryptor::Record(std::int64_t plain, std::int64_t cipher, std::size_t text) {
  RecordedBlock& row = record_->first.emplace_back();
  row.plain = plain;
  row.cipher = cipher;
  row.text = text;
  if (form_.Length() == 1) {
    row.values.push_back(static_cast<std::uint8_t>(plain));
  } else {
    row.values.assign(block_.begin(), block_.end());
  }
}

// Computes and writes out a value's cipher number once; later uses copy the digits. A finished
// entry has at least one digit, so size 0 can mean that it is not filled yet.
void TextEncryptor::Fill(Decimal& decimal, unsigned char value) {
  const auto result = std::to_chars(
      decimal.digits.data(), decimal.digits.data() + decimal.digits.size(), values_.Of(value));
  decimal.size = static_cast<unsigned char>(result.ptr - decimal.digits.data());
}

template <typename ValueOf>
void TextEncryptor::AppendValues(std::string_view piece, std::string& cipher, ValueOf valueOf) {
  // Through a buffer, which takes whole digit arrays without a check of room for each.
  constexpr std::size_t kBuffer = 8192;
  constexpr std::size_t kNumber = sizeof(Decimal::digits) + 1;  // with its blank
  char buffer[kBuffer];
  std::size_t used = 0;
  // A local copy for the loop, stored back into first_ at the end so that the next piece starts
  // with a blank.
  bool first = first_;
  for (const char byte : piece) {
    const unsigned char value = valueOf(static_cast<unsigned char>(byte));
    Decimal& decimal = decimals_[value];
    if (decimal.size == 0) Fill(decimal, value);
    // Empties the buffer while there is still room for a blank and a whole digit array, not just
    // for the digits in use.
    if (used > kBuffer - kNumber) {
      cipher.append(buffer, used);
      used = 0;
    }
    if (!first) buffer[used++] = ' ';
    first = false;
    // Copies the full array, a fixed size, but used grows only by the real digits; the next number
    // or the final append ignores the surplus. For a number of 3 digits, 3 bytes count.
    std::memcpy(buffer + used, decimal.digits.data(), sizeof(Decimal::digits));
    used += decimal.size;
  }
  cipher.append(buffer, used);
  first_ = first;
}

void TextEncryptor::Append(std::string_view piece, std::string& text) {
  // Leaves before a table is built for nothing.
  if (piece.empty()) return;
  const Alphabet& alphabet = form_.Symbols();
  const bool bytes = alphabet.GetKind() == Alphabet::Kind::Bytes;
  // Each byte is a symbol of Bytes, so only other alphabets can refuse one. The check covers the
  // whole piece before anything is counted, recorded or written.
  if (!bytes) alphabet.Check(piece, position_);
  position_ += piece.size();
  if (form_.Length() == 1) {
    const auto value = [&](char byte) {
      const auto code = static_cast<unsigned char>(byte);
      return bytes ? std::size_t{code} : static_cast<std::size_t>(alphabet.Value(code));
    };
    // Recording has its own loop, which ends after kRecordedBlocks rows, so the loops that write
    // stay free of it. count still takes in the whole piece, as with one symbol per block the two
    // are equal.
    if (record_) {
      record_->count += piece.size();
      for (std::size_t i = 0; i < piece.size() && record_->first.size() < kRecordedBlocks; ++i) {
        const std::size_t v = value(piece[i]);
        Record(static_cast<std::int64_t>(v), values_.Of(static_cast<unsigned char>(v)), 1);
      }
    }
    if (form_.Writing() == CipherWriting::Characters) {
      // Built at the first piece that needs it and kept for the rest of the text.
      if (!characters_) characters_ = ByteTable(exponent_, form_.Modulus());
      const std::size_t at = text.size();
      text.resize(at + piece.size());
      // Indexes with the raw byte, not with a symbol value: Check allows this writing only with
      // the alphabet Bytes, where the two are the same.
      for (std::size_t i = 0; i < piece.size(); ++i)
        text[at + i] = static_cast<char>((*characters_)[static_cast<unsigned char>(piece[i])]);
      return;
    }
    // Two calls, so that the loop for Bytes does no lookup in the alphabet.
    if (bytes) {
      AppendValues(piece, text, [](unsigned char code) { return code; });
    } else {
      AppendValues(piece, text, [&alphabet](unsigned char code) {
        return static_cast<unsigned char>(alphabet.Value(code));
      });
    }
    return;
  }
  const std::size_t length = form_.Length();
  for (const char byte : piece) {
    // A block may begin in one piece and end in another; block_ and filled_ carry it over.
    block_[filled_++] = static_cast<std::uint8_t>(alphabet.Value(static_cast<unsigned char>(byte)));
    if (filled_ == length) {
      // Write comes before the reset because recording copies block_. The second argument says
      // that all the symbols are the text's own.
      Write(BlockNumber(block_, form_.Base()), length, text);
      filled_ = 0;
    }
  }
}

void TextEncryptor::Finish(std::string& text) {
  const std::size_t length = form_.Length();
  // Blocks of one symbol are written at once and have no padding.
  if (length == 1) return;
  const bool written = record_ && (record_->count != 0);
  // With k = 3 and 6 symbols, Exact writes a third block that is only padding, while other
  // paddings write nothing more. A block begun but not full is padded in either case.
  if (filled_ != 0 || form_.Padding() == BlockPadding::Exact) {
    // Kept aside because filled_ is zeroed before the record needs the count of the text's own
    // symbols.
    const std::size_t filled = filled_;
    PadBlock(block_, filled_, form_.Padding());
    Write(BlockNumber(block_, form_.Base()), filled, text);
    filled_ = 0;
    if (record_) record_->last = RecordedBlock{lastPlain_, lastCipher_, block_, filled, true};
  } else if (written) {
    // No padding was needed, so the last full block is the last one. block_ still holds its
    // symbols, since nothing has been put in after it.
    record_->last = RecordedBlock{lastPlain_, lastCipher_, block_, length, true};
  }
}

void TextEncryptor::Write(u64 block, std::size_t text, std::string& cipher) {
  const auto plain = static_cast<std::int64_t>(block);
  // Counted before the power is taken, so a block whose power fails is in the count but has no
  // row.
  if (record_) ++record_->count;
  const std::int64_t value = power_.Of(plain);
  if (record_) {
    if (record_->first.size() < kRecordedBlocks) Record(plain, value, text);
    // Kept for each block, not just the recorded rows, because Finish needs the last pair however
    // long the text is.
    lastPlain_ = plain;
    lastCipher_ = value;
  }
  // Enough for any std::int64_t, a sign and 19 digits.
  char digits[20];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  if (!first_) cipher += ' ';
  first_ = false;
  cipher.append(digits, end);
}

// --- decrypting ------------------------------------------------------------

TextDecryptor::TextDecryptor(const CheckedBlockForm& form, std::int64_t exponent,
                             CipherRecord* record)
    : form_(form),
      exponent_(exponent),
      record_(record),
      power_(exponent, form.Modulus()),
      symbolPowers_(exponent, form.Modulus()),
      symbols_(form.Symbols().Size()),
      bytesAlphabet_(form.Symbols().GetKind() == Alphabet::Kind::Bytes),
      block_(form.Length()),
      waiting_(form.Length()) {}

// The short way for one symbol per block. It writes good symbols itself and leaves recording and
// refusals to Take, which looks the power up again and then records or throws.
inline void TextDecryptor::TakeSymbol(std::int64_t number, std::string& bytes) {
  const std::int64_t plain = symbolPowers_.Of(number);
  // A negative plain becomes very large in the cast, so this one comparison catches it as well.
  if (record_ != nullptr || static_cast<u64>(plain) >= symbols_) [[unlikely]] {
    Take(number, bytes);  // recorded, or refused: the whole way
    return;
  }
  bytes +=
      static_cast<char>(bytesAlphabet_ ? static_cast<unsigned char>(plain)
                                       : form_.Symbols().Symbol(static_cast<std::size_t>(plain)));
}

template <typename Body>
void TextDecryptor::Recording(Body&& body) {
  try {
    body();
  } catch (const ENumbersText& failure) {
    if (record_) record_->refused = failure.what();
    throw;
  }
}

void TextDecryptor::Read(std::string_view piece, std::string& bytes) {
  if (form_.Writing() == CipherWriting::Characters) {
    // An empty piece returns before the table is built.
    if (piece.empty()) return;
    if (!characters_) characters_ = ByteTable(exponent_, form_.Modulus());
    if (record_) {
      record_->count += piece.size();
      // Only the first kRecordedBlocks rows are kept, while count has already taken in the whole
      // piece.
      for (std::size_t i = 0; i < piece.size() && record_->first.size() < kRecordedBlocks; ++i) {
        const auto code = static_cast<unsigned char>(piece[i]);
        Record(code, ModPow(code, exponent_, form_.Modulus()), true);
      }
    }
    // Grows the string once and then fills it in place; what earlier pieces gave stays in front.
    const std::size_t at = bytes.size();
    bytes.resize(at + piece.size());
    for (std::size_t i = 0; i < piece.size(); ++i)
      bytes[at + i] = static_cast<char>((*characters_)[static_cast<unsigned char>(piece[i])]);
    return;
  }
  // A number and its blank take two characters or more, so half the piece covers one byte per
  // number. Longer blocks may give more, and the string then grows as usual.
  bytes.reserve(bytes.size() + piece.size() / 2 + form_.Length());
  if (form_.Length() == 1) {
    Recording(
        [&] { reader_.Read(piece, [&](std::int64_t number) { TakeSymbol(number, bytes); }); });
    return;
  }
  Recording([&] { reader_.Read(piece, [&](std::int64_t number) { Take(number, bytes); }); });
}

// Takes numbers already parsed, so reader_ sees none of them. count_ is raised before Take, which
// makes the first number 1 in a refusal.
void TextDecryptor::Read(const std::vector<std::int64_t>& values, std::string& bytes) {
  Recording([&] {
    for (const std::int64_t number : values) {
      ++count_;
      Take(number, bytes);
    }
  });
}

void TextDecryptor::Finish(std::string& bytes) {
  // Only the numbers form can end in the middle of a number; characters do not pass through the
  // reader. The last number has to reach Take before the waiting block is unpadded below.
  if (form_.Writing() == CipherWriting::Numbers) {
    Recording([&] { reader_.Finish([&](std::int64_t number) { Take(number, bytes); }); });
  }
  count_ = 0;
  // Only blocks of two or more symbols wait, so characters and single symbols are finished here.
  if (!any_) return;
  // kept counts the symbols that belong to the text, by the rule of the form's padding; the rest
  // of the block is dropped.
  const std::size_t kept = UnpaddedLength(waiting_, form_.Padding());
  for (std::size_t i = 0; i < kept; ++i)
    bytes += static_cast<char>(form_.Symbols().Symbol(waiting_[i]));
  if (record_) {
    record_->last = RecordedBlock{lastPlain_, lastCipher_, waiting_, kept, true};
    // When every block has a row, the last row is this block. Record gave it the full block
    // length, so its text is cut to kept here. With more blocks than rows, the last row belongs to
    // an earlier block and stays.
    if (record_->count <= kRecordedBlocks) record_->first.back().text = kept;
  }
  // Nothing waits any more, so a new text can begin without the old block being written in front
  // of it.
  any_ = false;
}

void TextDecryptor::Record(std::int64_t number, std::int64_t plain, bool block) {
  RecordedBlock& row = record_->first.emplace_back();
  row.plain = plain;
  row.cipher = number;
  row.block = block;
  // A number that is no block keeps its plain and cipher but gets no values, because block_ then
  // holds no valid symbols.
  if (!block) return;
  if (form_.Length() == 1) {
    row.values.push_back(static_cast<std::uint8_t>(plain));
  } else {
    row.values.assign(block_.begin(), block_.end());
  }
  // Counts the full block for now; whether it is the last, with padding to take off, is known only
  // in Finish.
  row.text = row.values.size();
}

void TextDecryptor::Take(std::int64_t number, std::string& bytes) {
  const Alphabet& alphabet = form_.Symbols();
  const u64 symbols = alphabet.Size();
  // Raised before the power, so the count includes a number that is then refused.
  if (record_) ++record_->count;
  if (form_.Length() == 1) {
    const std::int64_t plain = symbolPowers_.Of(number);
    const bool symbol = static_cast<u64>(plain) < symbols;
    // Recorded before the refusal below, so the row of the number that stops the text is there
    // too, marked as no symbol.
    if (record_ && record_->first.size() < kRecordedBlocks) Record(number, plain, symbol);
    if (!symbol) {
      Refuse(number, plain,
             alphabet.GetKind() == Alphabet::Kind::Bytes
                 ? i18n::translate("text/cipher", "a byte (0 to 255)")
                 : i18n::Format(
                       i18n::translate("text/cipher", "a symbol of the alphabet %1 (0 to %2)"),
                       alphabet.Name(), symbols - 1));
    }
    bytes += static_cast<char>(alphabet.Symbol(static_cast<std::size_t>(plain)));
    return;
  }
  const u64 base = form_.Base();
  const std::int64_t plain = power_.Of(number);
  // SplitBlock puts the symbols into block_. A negative result is not split, and its empty split
  // keeps the default reason below.
  const BlockSplit split =
      plain < 0 ? BlockSplit{} : SplitBlock(static_cast<u64>(plain), base, symbols, block_);
  const bool block = plain >= 0 && split.fault == BlockFault::None;
  // Has to come before the swap, since Record copies block_, and before the refusal, so that the
  // refused number is recorded.
  if (record_) {
    if (record_->first.size() < kRecordedBlocks) Record(number, plain, block);
    lastPlain_ = plain;
    lastCipher_ = number;
  }
  if (!block) {
    std::string why = i18n::translate("text/cipher", "a block is 0 or more");
    // Too large means that plain needs more than k digits: with 2 symbols in base 27, blocks are
    // below 27·27 = 729.
    if (split.fault == BlockFault::TooLarge) {
      why = i18n::Format(
          i18n::translate("text/cipher", "blocks of %n symbol(s) in base %1 are below %2", nullptr,
                          form_.Length()),
          base, UnsignedDecimalText(BlockRange(base, form_.Length())));
    } else if (split.fault == BlockFault::NotSymbol) {
      // With Space, A–Z in base 100, 2727 has the digits 27 and 27, but the last symbol is 26.
      why = i18n::Format(i18n::translate("text/cipher", "its digit %1 in base %2 is no symbol"),
                         split.digit, base);
    }
    Refuse(number, plain,
           i18n::Format(i18n::translate("text/cipher", "a block of the alphabet %1 (%2)"),
                        alphabet.Name(), why));
  }
  // Another good block has come, so the waiting one is not the last and goes out whole. Output
  // therefore runs one block behind the input.
  if (any_) {
    for (const std::uint8_t value : waiting_) bytes += static_cast<char>(alphabet.Symbol(value));
  }
  // Exchanges the buffers without copying; the next split overwrites what is now in block_.
  std::swap(waiting_, block_);
  any_ = true;
}

void TextDecryptor::Refuse(std::int64_t number, std::int64_t plain, const std::string& what) {
  // Numbers given as values are counted in count_, those read from text by the reader. Finish sets
  // count_ back to 0 so that the choice holds for the next text.
  const std::int64_t position = count_ != 0 ? count_ : reader_.Count();
  throw ENotDecrypted(
      i18n::Format(i18n::translate("text/cipher", "Number %1, %2, decrypts to %3, which is not %4"),
                   position, number, plain, what));
}

// --- whole texts -----------------------------------------------------------

std::string EncryptToCipher(std::string_view text, const CheckedBlockForm& form,
                            std::int64_t exponent, std::size_t limit, CipherRecord* record) {
  // An empty text has no blocks in these cases. Exact with two or more symbols must go on, because
  // even an empty text gets its padding block there.
  if (text.empty() && (form.Length() == 1 || form.Padding() == BlockPadding::Textbook)) return {};
  form.Symbols().Check(text);  // before any arithmetic
  std::string cipher;
  // In the character form each byte gives one character, so the text's size is exact.
  std::size_t room = text.size();
  if (form.Writing() == CipherWriting::Numbers) {
    // Blocks after padding, times the longest number. For n = 3713 and 3 blocks that is 3 · 6 = 18
    // bytes.
    room = PaddedLength(text.size(), form.Length(), form.Padding()) / form.Length() *
           LongestNumber(form.Modulus());
  }
  // When the limit is the smaller, leaves room for one piece of numbers above it, as the excess is
  // noticed only after a piece.
  cipher.reserve(limit < room ? limit + kPiece * LongestNumber(form.Modulus()) : room);
  TextEncryptor encryptor(form, exponent, record);
  InPieces(text, cipher, limit, [&](std::string_view piece) { encryptor.Append(piece, cipher); });
  encryptor.Finish(cipher);
  // Needed after InPieces because Finish may add one more block.
  if (cipher.size() > limit) throw EOutOfResources(MemoCapacityMessage());
  return cipher;
}

std::string DecryptCipher(std::string_view cipher, const CheckedBlockForm& form,
                          std::int64_t exponent, std::size_t limit, CipherRecord* record) {
  TextDecryptor decryptor(form, exponent, record);
  std::string bytes;
  // One character or number gives one byte at most, so the limit is not tested in this case.
  if (form.Length() == 1) {
    // Never longer than the cipher: no limit to watch.
    decryptor.Read(cipher, bytes);
  } else {
    // Each number gives k symbols: a short numbers text can give a long one.
    InPieces(cipher, bytes, limit, [&](std::string_view piece) { decryptor.Read(piece, bytes); });
  }
  decryptor.Finish(bytes);
  // Finish releases the waiting block after the last piece has been tested.
  if (form.Length() != 1 && bytes.size() > limit) throw EOutOfResources(MemoCapacityMessage());
  return bytes;
}

CipherRecord RecordByteMap(std::string_view source, std::int64_t exponent, std::int64_t modulus,
                           bool encrypting) {
  CipherRecord record;
  try {
    // Encrypts only the bytes that get rows and drops the resulting text; only the record is
    // wanted.
    EncryptToCipher(source.substr(0, kRecordedBlocks), CheckedBlockForm::Bytes(modulus), exponent,
                    static_cast<std::size_t>(-1), &record);
  } catch (const EDivByZero&) {
    // Without a modulus to divide by there is nothing to show, so the record is empty and its
    // count stays at its starting value.
    return {};
  }
  if (!encrypting) {
    // The source was treated as plain above, but when decrypting it is the cipher, so the two
    // columns change places. The exponent is the one the caller gave, used the same way in both
    // directions.
    for (RecordedBlock& row : record.first) std::swap(row.plain, row.cipher);
  }
  // Replaces the count of the short run with that of the whole source.
  record.count = source.size();
  return record;
}

CipherReading ReadCipherValues(const std::vector<std::int64_t>& values,
                               const CheckedBlockForm& form, std::int64_t exponent) {
  // The values are numbers, so a form for characters is checked again without that writing;
  // alphabet, base, length and modulus stay as they were.
  const CheckedBlockForm numbers = form.Writing() == CipherWriting::Numbers
                                       ? form
                                       : CheckedBlockForm::Check(form.Form(), form.Modulus());
  CipherReading reading;
  TextDecryptor decryptor(numbers, exponent, &reading.record);
  // A refusal becomes part of the result instead of an exception. reading.plain keeps the bytes
  // written before it, but a block still waiting is lost, as Finish is not reached. Other
  // exceptions go on to the caller.
  try {
    decryptor.Read(values, reading.plain);
    decryptor.Finish(reading.plain);
  } catch (const ENumbersText& failure) {
    reading.refused = failure.what();
  }
  return reading;
}
