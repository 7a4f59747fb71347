// SPDX-License-Identifier: MIT
// The block settings of the numbers form as its controls read, shared by
// the commands that cut a text into blocks. Plain C++, no Qt.
#ifndef SESSION_BLOCKTEXTS_H
#define SESSION_BLOCKTEXTS_H

#include <cstdint>
#include <optional>
#include <string>

#include "text/blockcipher.h"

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

// BlockFormOf(texts): the block form the texts name, or none for one number
// per byte (Bytes, length 1, b-adic), which stays the numbers form of the
// cipher exactly. Fails with EBlockSetting for an alphabet that is none.
std::optional<BlockForm> BlockFormOf(const BlockTexts& texts);

}  // namespace session

#endif
