// SPDX-License-Identifier: MIT
// The block settings of the numbers form as its controls read, shared by
// the commands that cut a text into blocks. Plain C++, no Qt.
#ifndef SESSION_BLOCKTEXTS_H
#define SESSION_BLOCKTEXTS_H

#include <cstdint>
#include <string>

#include "text/cipher.h"

namespace session {

// How the numbers form cuts a text into blocks, as its controls read: the
// alphabet's name or symbols (bytes), the block length, the base, b-adic
// (the alphabet's size) or decimal pairs, and the padding of the last block
// (textbook unless exact is chosen). Bytes in blocks of 1 is the numbers
// form of one number per byte.
struct BlockTexts {
  std::string alphabet = "Bytes";
  std::int64_t length = 1;
  bool decimalPairs = false;
  bool exactPadding = false;
  friend bool operator==(const BlockTexts&, const BlockTexts&) = default;
};

// BlockFormOf(texts): the block form the texts name. Fails with
// EBlockSetting for an alphabet that is none.
BlockForm BlockFormOf(const BlockTexts& texts);

// BlockTextsOf(form): the texts that name a form of a preset alphabet and a
// base b-adic or of decimal pairs (the alphabet's name as the controls show
// it, UTF-8).
BlockTexts BlockTextsOf(const BlockForm& form);

}  // namespace session

#endif
