// SPDX-License-Identifier: MIT
// The block settings of the numbers form as its controls read, shared by
// the commands that cut a text into blocks. Plain C++, no Qt.
#ifndef SESSION_BLOCKTEXTS_H
#define SESSION_BLOCKTEXTS_H

#include <cstdint>
#include <string>

namespace session {

// How the numbers form cuts a text into blocks, as its controls read: the
// alphabet's name or symbols (bytes), the block length and the base, b-adic
// (the alphabet's size) or decimal pairs. Bytes in blocks of 1 is the numbers
// form of one number per byte.
struct BlockTexts {
  std::string alphabet = "Bytes";
  std::int64_t length = 1;
  bool decimalPairs = false;
};

}  // namespace session

#endif
