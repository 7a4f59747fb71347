// SPDX-License-Identifier: MIT
// The numbers form in blocks: the text's bytes are symbols of an alphabet
// (text/alphabet.h), k symbols with values v1 … vk make one block, the number
// m = v1·B^(k−1) + … + vk in the base B, and each block is encrypted as one
// number, c = m^e mod n, written in decimal as the numbers form writes it
// (numberstext.h). With k >= 2 the last block is padded (arith/blocks.h):
// after the text's symbols one of value 1, then 0s up to k symbols, a whole
// block 1, 0, …, 0 when the text fills its blocks exactly; decrypting takes
// it off again, so that every text comes back exactly. With k = 1 each symbol
// is one block and there is no padding: the alphabet Bytes with k = 1 is the
// numbers form of text/cipher.h exactly. Plain C++, no Qt.
#ifndef TEXT_BLOCKCIPHER_H
#define TEXT_BLOCKCIPHER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arith/bytecipher.h"
#include "arith/montgomery.h"
#include "text/alphabet.h"
#include "text/cipher.h"
#include "text/numberstext.h"

// The base of decimal pairs: each symbol two decimal digits of the block.
inline constexpr std::int64_t kDecimalPairs = 100;

// How a text becomes blocks: the alphabet, the base B of the block numbers
// (the alphabet's size for b-adic blocks, kDecimalPairs for decimal pairs, or
// any base at least the alphabet's size) and the block length k.
struct BlockForm {
  Alphabet alphabet = Alphabet::Bytes();
  std::int64_t base = 256;
  std::int64_t length = 1;
};

// BAdic(alphabet, length): blocks in base the alphabet's size.
BlockForm BAdic(Alphabet alphabet, std::int64_t length);

// LongestBlock(form, modulus): the largest block length for the modulus: the
// largest k whose greatest block (every symbol the alphabet's last) is below
// |modulus|, and 1 when not even a single symbol is (one symbol per block
// takes any modulus, as the numbers form does). For a base at least the
// alphabet's size.
std::int64_t LongestBlock(const BlockForm& form, std::int64_t modulus);

// RequireBlockForm(form, modulus): fails with EBlockSetting when the base is
// below the alphabet's size ("Base 100 is too small for the alphabet Bytes:
// its 256 symbols need a base of 256 or more"), the length is below 1, or the
// length is above LongestBlock ("Block length 3 is too large for n = 3713: at
// most 2, since each block must be below n (the greatest block of 2 symbols
// is 2626, of 3 symbols 262626)").
void RequireBlockForm(const BlockForm& form, std::int64_t modulus);

// Encrypts a text handed over in pieces to the numbers form in blocks.
class BlockEncryptor {
 public:
  // Fails as RequireBlockForm does.
  BlockEncryptor(const BlockForm& form, std::int64_t exponent, std::int64_t modulus);
  // Append(piece, text): appends the numbers of the blocks that the piece
  // completes, a blank before each but the very first; the symbols of a block
  // not yet complete wait for the next piece or Finish. Fails with
  // ENotInAlphabet at the piece's first byte outside the alphabet (its
  // position counted over the whole text) before writing anything of the
  // piece, and as ModPow does.
  void Append(std::string_view piece, std::string& text);
  // Finish(text): appends the last block, padded, for k >= 2 (for an empty
  // text too: one block 1, 0, …, 0); nothing for k = 1. It ends the text:
  // another text takes a new encryptor.
  void Finish(std::string& text);

 private:
  void Write(std::uint64_t block, std::string& text);

  Alphabet alphabet_;
  std::uint64_t base_;
  std::size_t length_;
  FixedModPow power_;
  NumbersEncryptor symbols_;  // for k = 1: one number per symbol value
  std::string values_;        // the piece's symbol values, for k = 1
  std::vector<std::uint8_t> block_;
  std::size_t filled_ = 0;
  std::uint64_t position_ = 1;  // of the next byte, from 1
  bool first_ = true;
};

// Decrypts the numbers form in blocks, handed over in pieces, to bytes.
class BlockDecryptor {
 public:
  // Fails as RequireBlockForm does.
  BlockDecryptor(const BlockForm& form, std::int64_t exponent, std::int64_t modulus);
  // Read(piece, bytes): appends the symbols of the numbers read (see
  // NumbersReader), each number's m = c^d mod n split into its k symbols; for
  // k >= 2 the latest block waits, since the last one loses its padding.
  // Fails as NumbersReader does, with ENumbersText at the first number whose
  // m is no block: for k = 1 "Number 3, 300, decrypts to 1234, which is not
  // a byte (0 to 255)" (Bytes) or "…, which is not a symbol of the alphabet
  // A–Z (0 to 25)"; for k >= 2 "Number 4, 1234, decrypts to 2727, which is
  // not a block of the alphabet Space, A–Z (its digit 27 in base 100 is no
  // symbol)", "(blocks of 2 symbols in base 27 are below 729)" or "(a block
  // is 0 or more)"; and as ModPow does.
  void Read(std::string_view piece, std::string& bytes);
  // Finish(bytes): the number the text ends with, then the last block
  // without its padding: its trailing 0s and the 1 before them; a last block
  // that does not end so is kept whole. Fails as Read does. The decryptor
  // starts a new text after it.
  void Finish(std::string& bytes);

 private:
  void Take(std::int64_t number, std::string& bytes);
  [[noreturn]] void Refuse(std::int64_t number, std::int64_t plain, const std::string& why) const;

  Alphabet alphabet_;
  std::uint64_t base_;
  std::size_t length_;
  FixedModPow power_;
  ValuePowers symbol_powers_;  // for k = 1: each distinct number's power once
  NumbersReader reader_;
  std::vector<std::uint8_t> block_;
  std::vector<std::uint8_t> waiting_;  // the latest block, for k >= 2
  bool any_ = false;                   // whether a block waits
};

// EncryptToBlocksText(text, form, exponent, modulus, limit): the numbers form
// in blocks of the whole text, or fails as BlockEncryptor does (a byte
// outside the alphabet before any arithmetic), and with "Text exceeds memo
// capacity" as soon as it grows past `limit` bytes. Bytes with k = 1 is
// EncryptToNumbersText.
std::string EncryptToBlocksText(std::string_view text, const BlockForm& form, std::int64_t exponent,
                                std::int64_t modulus,
                                std::size_t limit = static_cast<std::size_t>(-1));

// DecryptBlocksText(numbers, form, exponent, modulus, limit): the bytes a
// whole numbers text in blocks decrypts to; fails as BlockDecryptor does, and
// with "Text exceeds memo capacity" as soon as they grow past `limit` bytes
// (k symbols a number: up to k/2 bytes per character of the numbers). Bytes
// with k = 1 is DecryptNumbersText, never longer than the numbers.
std::string DecryptBlocksText(std::string_view numbers, const BlockForm& form,
                              std::int64_t exponent, std::int64_t modulus,
                              std::size_t limit = static_cast<std::size_t>(-1));

#endif
