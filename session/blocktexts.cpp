// SPDX-License-Identifier: MIT
#include "session/blocktexts.h"

namespace session {

BlockForm BlockFormOf(const BlockTexts& texts) {
  const Alphabet alphabet = Alphabet::Named(texts.alphabet);
  const auto size = static_cast<std::int64_t>(alphabet.Size());
  return BlockForm{alphabet, texts.decimalPairs ? kDecimalPairs : size, texts.length,
                   texts.exactPadding ? BlockPadding::Exact : BlockPadding::Textbook};
}

BlockTexts BlockTextsOf(const BlockForm& form) {
  return {form.alphabet.Name(), form.length,
          form.base == kDecimalPairs && form.alphabet.Size() != 100,
          form.padding == BlockPadding::Exact};
}

}  // namespace session
