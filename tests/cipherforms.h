// SPDX-License-Identifier: MIT
// The one cipher (text/cipher.h) called as the tests of its forms call it:
// the bytes form, one number per byte, and a block form each checked for
// its modulus right there.
#ifndef TESTS_CIPHERFORMS_H
#define TESTS_CIPHERFORMS_H

#include <cstdint>
#include <string>
#include <string_view>

#include "text/cipher.h"

// Thin adapters that let a test pass a plain modulus and exponent. Each call builds a
// CheckedBlockForm from the modulus n, then hands it on with the exponent, either to a one-shot
// cipher function or to the base class of a streaming type. No state is kept between calls. The
// limit below is the largest size_t, so no text length can exceed it.
inline constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

// Both directions must name the same CipherWriting, or DecryptBytes would read a different
// notation from the one written here.
inline std::string EncryptBytes(std::string_view text, std::int64_t e, std::int64_t n) {
  return EncryptToCipher(text, CheckedBlockForm::Bytes(n, CipherWriting::Characters), e);
}
inline std::string DecryptBytes(std::string_view cipher, std::int64_t d, std::int64_t n) {
  return DecryptCipher(cipher, CheckedBlockForm::Bytes(n, CipherWriting::Characters), d);
}
inline std::string EncryptToNumbersText(std::string_view text, std::int64_t e, std::int64_t n,
                                        std::size_t limit = kNoLimit) {
  return EncryptToCipher(text, CheckedBlockForm::Bytes(n), e, limit);
}
inline std::string DecryptNumbersText(std::string_view numbers, std::int64_t d, std::int64_t n) {
  return DecryptCipher(numbers, CheckedBlockForm::Bytes(n), d);
}
// Here e comes before n, though the form is checked against n first; both are std::int64_t, so
// swapped arguments still compile.
inline std::string EncryptToBlocksText(std::string_view text, const BlockForm& form, std::int64_t e,
                                       std::int64_t n, std::size_t limit = kNoLimit) {
  return EncryptToCipher(text, CheckedBlockForm::Check(form, n), e, limit);
}
inline std::string DecryptBlocksText(std::string_view numbers, const BlockForm& form,
                                     std::int64_t d, std::int64_t n, std::size_t limit = kNoLimit) {
  return DecryptCipher(numbers, CheckedBlockForm::Check(form, n), d, limit);
}
// The checked form is discarded: only the outcome of the check matters.
inline void RequireBlockForm(const BlockForm& form, std::int64_t n) {
  (void)CheckedBlockForm::Check(form, n);
}

struct BlockEncryptor : TextEncryptor {
  BlockEncryptor(const BlockForm& form, std::int64_t e, std::int64_t n)
      : TextEncryptor(CheckedBlockForm::Check(form, n), e) {}
};
// Adds a constructor and no state, so everything else is TextDecryptor's own behaviour.
struct BlockDecryptor : TextDecryptor {
  BlockDecryptor(const BlockForm& form, std::int64_t d, std::int64_t n)
      : TextDecryptor(CheckedBlockForm::Check(form, n), d) {}
};
struct NumbersEncryptor : TextEncryptor {
  NumbersEncryptor(std::int64_t e, std::int64_t n) : TextEncryptor(CheckedBlockForm::Bytes(n), e) {}
};
struct NumbersDecryptor : TextDecryptor {
  NumbersDecryptor(std::int64_t d, std::int64_t n) : TextDecryptor(CheckedBlockForm::Bytes(n), d) {}
};

#endif
