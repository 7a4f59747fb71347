// SPDX-License-Identifier: MIT
#include "session/blocktexts.h"

namespace session {

std::optional<BlockForm> BlockFormOf(const BlockTexts& texts) {
  const Alphabet alphabet = Alphabet::Named(texts.alphabet);
  const std::int64_t size = static_cast<std::int64_t>(alphabet.Size());
  if (alphabet.GetKind() == Alphabet::Kind::Bytes && texts.length == 1 && !texts.decimalPairs)
    return std::nullopt;
  return BlockForm{alphabet, texts.decimalPairs ? kDecimalPairs : size, texts.length};
}

}  // namespace session
