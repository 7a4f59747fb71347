// SPDX-License-Identifier: MIT
// The dictionary attack explained (arith/attacks/dictionary.h): the block space,
// the first rows of Eve's table, the intercepted values read in their order,
// and the values no block or several blocks give.
#ifndef EXPLAIN_ATTACKS_DICTIONARY_H
#define EXPLAIN_ATTACKS_DICTIONARY_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "arith/attacks/dictionary.h"
#include "explain/document.h"

namespace explain {

// How the window names a block's symbol value ("H" for 72); empty: the value itself.
using SymbolName = std::function<std::string(std::uint64_t)>;

// The most intercepted values the reading shows.
inline constexpr std::size_t kDictionaryRows = 64;

// Dictionary(result, ciphers, symbol): the block space, the first rows of
// Eve's table, the first 64 intercepted values read in their order (symbols
// named by symbol when given), and the values no block or several blocks give.
Document Dictionary(const DictionaryResult& result, const std::vector<std::uint64_t>& ciphers,
                    const SymbolName& symbol = {});

// Reason(result): why the attack did not apply, one sentence; empty when it did.
std::string Reason(const DictionaryResult& result);

}  // namespace explain

#endif
