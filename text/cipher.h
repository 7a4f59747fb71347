// SPDX-License-Identifier: MIT
// The one cipher of every text command: the Keys page, the Exchange page,
// Eve's readings and the command line. A text's bytes are symbols of an
// alphabet (text/alphabet.h); k symbols with values v1 … vk make one block,
// the number m = v1·B^(k−1) + … + vk in the base B, and each block is
// encrypted as one number, c = m^e mod n. The cipher values are written as
// decimal numbers separated by blanks (the numbers form, numberstext.h), or,
// for one byte a block and |n| <= 256, as one character each (the bytes
// form: the low 8 bits of the value). With k >= 2 the last block is padded
// (arith/blocks.h): textbook (filled with symbols of value 0, which come back
// as symbols) or exact (1, then 0s, taken off again). The alphabet Bytes in
// blocks of 1 is one number per byte.
//
// A block form is checked against the modulus once, into a CheckedBlockForm;
// every step after takes that value and checks nothing again. What a command
// computed for its first blocks is recorded (CipherRecord), so that its
// explanation shows the very numbers it wrote. Plain C++, no Qt.
#ifndef TEXT_CIPHER_H
#define TEXT_CIPHER_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "arith/blocks.h"
#include "arith/montgomery.h"
#include "text/alphabet.h"
#include "text/numberstext.h"

// A modulus whose cipher values do not fit in one character.
class ETextModulus : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number of a cipher that decrypts to no symbol or block of its form.
class ENotDecrypted : public ENumbersText {
 public:
  using ENumbersText::ENumbersText;
};

// RequireByteModulus(n): fails unless every value modulo n fits in a byte (|n| <= 256).
void RequireByteModulus(std::int64_t modulus);

// The base of decimal pairs: each symbol two decimal digits of the block.
inline constexpr std::int64_t kDecimalPairs = 100;

// How the cipher values are written: one character each (the bytes form,
// one byte a block and |n| <= 256) or decimal numbers (the numbers form).
enum class CipherWriting { Characters, Numbers };

// How a text becomes blocks: the alphabet, the base B of the block numbers
// (the alphabet's size for b-adic blocks, kDecimalPairs for decimal pairs, or
// any base at least the alphabet's size), the block length k and the
// padding of the last block (k >= 2).
struct BlockForm {
  Alphabet alphabet = Alphabet::Bytes();
  std::int64_t base = 256;
  std::int64_t length = 1;
  BlockPadding padding = BlockPadding::Textbook;
};

// BAdic(alphabet, length, padding): blocks in base the alphabet's size.
BlockForm BAdic(Alphabet alphabet, std::int64_t length,
                BlockPadding padding = BlockPadding::Textbook);

// LongestBlock(form, modulus): the largest block length for the modulus: the
// largest k whose greatest block (every symbol the alphabet's last) is below
// |modulus|, and 1 when not even a single symbol is (one symbol per block
// takes any modulus, as the numbers form does). For a base at least the
// alphabet's size.
std::int64_t LongestBlock(const BlockForm& form, std::int64_t modulus);

// A block form that fits its modulus and writing; only Check makes one.
class CheckedBlockForm {
 public:
  // Check(form, modulus, writing): fails with EBlockSetting when the base is
  // below the alphabet's size ("Base 100 is too small for the alphabet Bytes:
  // its 256 symbols need a base of 256 or more"), the length is below 1, or
  // the length is above LongestBlock ("Block length 3 is too large for n =
  // 3713: at most 2, since each block must be below n (the greatest block of
  // 2 symbols is 2626, of 3 symbols 262626)"); for Characters, with
  // EBlockSetting unless the form is Bytes in blocks of 1 in base 256, and
  // as RequireByteModulus does.
  static CheckedBlockForm Check(BlockForm form, std::int64_t modulus,
                                CipherWriting writing = CipherWriting::Numbers);
  // Bytes(modulus, writing): one byte a block, which numbers take at any
  // modulus; Characters fail as RequireByteModulus does.
  static CheckedBlockForm Bytes(std::int64_t modulus,
                                CipherWriting writing = CipherWriting::Numbers) {
    return Check(BlockForm{}, modulus, writing);
  }

  const BlockForm& Form() const { return form_; }
  const Alphabet& Symbols() const { return form_.alphabet; }
  std::uint64_t Base() const { return static_cast<std::uint64_t>(form_.base); }
  std::size_t Length() const { return static_cast<std::size_t>(form_.length); }
  BlockPadding Padding() const { return form_.padding; }
  std::int64_t Modulus() const { return modulus_; }
  CipherWriting Writing() const { return writing_; }
  // The longest block length this modulus takes (LongestBlock).
  std::int64_t Longest() const { return longest_; }
  // Whether each byte is one block of its code (Bytes, k = 1).
  bool OneBytePerBlock() const {
    return form_.alphabet.GetKind() == Alphabet::Kind::Bytes && form_.length == 1;
  }

 private:
  CheckedBlockForm(BlockForm form, std::int64_t modulus, CipherWriting writing,
                   std::int64_t longest)
      : form_(std::move(form)), modulus_(modulus), writing_(writing), longest_(longest) {}

  BlockForm form_;
  std::int64_t modulus_;
  CipherWriting writing_;
  std::int64_t longest_;
};

// The most blocks a record keeps.
inline constexpr std::size_t kRecordedBlocks = 64;

// One block as a command computed it.
struct RecordedBlock {
  std::int64_t plain = 0;            // m, the block's number (decrypting: ModPow(c, d, n))
  std::int64_t cipher = 0;           // c, the value written (for characters: before its low 8 bits)
  std::vector<std::uint8_t> values;  // the k symbol values of m, padding included; none
                                     // when m is no block
  std::size_t text = 0;              // how many of the values are the text's, the rest padding
  bool block = true;                 // decrypting: whether m is a block of the form
};

// What one encryption or decryption computed, for its explanation.
struct CipherRecord {
  std::vector<RecordedBlock> first;   // its first kRecordedBlocks blocks
  std::uint64_t count = 0;            // the blocks (decrypting: numbers) it took in all
  std::optional<RecordedBlock> last;  // k >= 2: the text's last block, padding included
  std::string refused;  // decrypting: why it stopped (ENumbersText's message); empty if not
};

// Encrypts a text handed over in pieces.
class TextEncryptor {
 public:
  // record: where the first blocks are recorded, or none.
  TextEncryptor(const CheckedBlockForm& form, std::int64_t exponent,
                CipherRecord* record = nullptr);
  // Append(piece, text): appends the cipher of the blocks the piece completes
  // (numbers: a blank before each but the very first); the symbols of a block
  // not yet complete wait for the next piece or Finish. Fails with
  // ENotInAlphabet at the piece's first byte outside the alphabet (its
  // position counted over the whole text) before writing anything of the
  // piece, and as ModPow does. An empty piece needs no arithmetic.
  void Append(std::string_view piece, std::string& text);
  // Finish(text): appends the last block, padded, for k >= 2: textbook only
  // when the text leaves it short (nothing for an empty text), exact always
  // (one block 1, 0, …, 0 for an empty text). It ends the text.
  void Finish(std::string& text);

 private:
  struct Decimal {
    std::array<char, 20> digits;
    unsigned char size = 0;  // 0: not yet computed
  };
  void Write(std::uint64_t block, std::size_t text, std::string& cipher);
  // Fill(decimal, value): the decimal of the value's power, on its first use.
  void Fill(Decimal& decimal, unsigned char value);
  // AppendValues(piece, cipher, valueOf): the numbers of one symbol a block.
  template <typename ValueOf>
  void AppendValues(std::string_view piece, std::string& cipher, ValueOf valueOf);
  void Record(std::int64_t plain, std::int64_t cipher, std::size_t text);

  CheckedBlockForm form_;
  std::int64_t exponent_;
  CipherRecord* record_;
  FixedModPow power_;
  ByteValues values_;  // for k = 1: each symbol value's power once
  std::array<Decimal, 256> decimals_{};
  std::optional<std::array<unsigned char, 256>> characters_;
  std::vector<std::uint8_t> block_;
  std::size_t filled_ = 0;
  std::int64_t lastPlain_ = 0, lastCipher_ = 0;
  std::uint64_t position_ = 1;  // of the next byte, from 1
  bool first_ = true;
};

// Decrypts a cipher handed over in pieces to bytes.
class TextDecryptor {
 public:
  TextDecryptor(const CheckedBlockForm& form, std::int64_t exponent,
                CipherRecord* record = nullptr);
  // Read(piece, bytes): appends the symbols of the piece's cipher values:
  // for characters each byte's; for numbers each number read (see
  // NumbersReader), its m = c^d mod n split into its k symbols; for k >= 2
  // the latest block waits, since the last one may lose its padding. Fails
  // as NumbersReader does, with ENumbersText at the first number whose m is
  // no block: for k = 1 "Number 3, 300, decrypts to 1234, which is not a
  // byte (0 to 255)" (Bytes) or "…, which is not a symbol of the alphabet
  // A–Z (0 to 25)"; for k >= 2 "Number 4, 1234, decrypts to 2727, which is
  // not a block of the alphabet Space, A–Z (its digit 27 in base 100 is no
  // symbol)", "(blocks of 2 symbols in base 27 are below 729)" or "(a block
  // is 0 or more)"; and as ModPow does. The record keeps the message.
  void Read(std::string_view piece, std::string& bytes);
  // Read(values, bytes): the same for numbers already read.
  void Read(const std::vector<std::int64_t>& values, std::string& bytes);
  // Finish(bytes): the number the text ends with, then the last block: all
  // of it (textbook), or without its padding (exact: its trailing 0s and the
  // 1 before them; a last block that does not end so is kept whole). Fails
  // as Read does. The decryptor starts a new text after it.
  void Finish(std::string& bytes);

 private:
  void Take(std::int64_t number, std::string& bytes);
  // TakeSymbol(number, bytes): Take for one symbol a block, quick where nothing is recorded.
  void TakeSymbol(std::int64_t number, std::string& bytes);
  void Record(std::int64_t number, std::int64_t plain, bool block);
  [[noreturn]] void Refuse(std::int64_t number, std::int64_t plain, const std::string& why);
  template <typename Body>
  void Recording(Body&& body);

  CheckedBlockForm form_;
  std::int64_t exponent_;
  CipherRecord* record_;
  FixedModPow power_;
  ValuePowers symbolPowers_;  // for k = 1: each distinct number's power once
  std::uint64_t symbols_;     // the alphabet's size
  bool bytesAlphabet_;        // whether it is Bytes, each value its own byte
  std::optional<std::array<unsigned char, 256>> characters_;
  NumbersReader reader_;
  std::vector<std::uint8_t> block_;
  std::vector<std::uint8_t> waiting_;  // the latest block, for k >= 2
  std::int64_t lastPlain_ = 0, lastCipher_ = 0;
  std::int64_t count_ = 0;  // numbers taken
  bool any_ = false;        // whether a block waits
};

// EncryptToCipher(text, form, exponent, limit, record): the cipher of a whole
// text, or fails as TextEncryptor does (a byte outside the alphabet before
// any arithmetic), and with "Text exceeds memo capacity" as soon as it grows
// past `limit` bytes. An empty text needs no arithmetic.
std::string EncryptToCipher(std::string_view text, const CheckedBlockForm& form,
                            std::int64_t exponent, std::size_t limit = static_cast<std::size_t>(-1),
                            CipherRecord* record = nullptr);

// DecryptCipher(cipher, form, exponent, limit, record): the bytes a whole
// cipher decrypts to; fails as TextDecryptor does, and with "Text exceeds
// memo capacity" as soon as they grow past `limit` bytes (k symbols a
// number: up to k/2 bytes per character of the numbers). One byte a block is
// never longer than its cipher.
std::string DecryptCipher(std::string_view cipher, const CheckedBlockForm& form,
                          std::int64_t exponent, std::size_t limit = static_cast<std::size_t>(-1),
                          CipherRecord* record = nullptr);

// RecordByteMap(source, exponent, modulus, encrypting): the record of the
// bytes form's map of the source's first kRecordedBlocks bytes at any
// modulus, also one the bytes form refuses, for explaining what each byte
// would give (encrypting: plain the byte, cipher its value; decrypting the
// other way round); count is the source's size. Empty when ModPow fails.
CipherRecord RecordByteMap(std::string_view source, std::int64_t exponent, std::int64_t modulus,
                           bool encrypting);

// What a reading of cipher values gave: the bytes up to where it stopped,
// what it computed, and why it stopped (empty when it read them all).
struct CipherReading {
  std::string plain;
  CipherRecord record;
  std::string refused;
};

// ReadCipherValues(values, form, exponent): the cipher values read in the
// checked form (numbers) with the exponent, as DecryptCipher reads their
// text, never failing for a value that is no block (the reading stops there
// and says why); fails as ModPow does.
CipherReading ReadCipherValues(const std::vector<std::int64_t>& values,
                               const CheckedBlockForm& form, std::int64_t exponent);

#endif
