// SPDX-License-Identifier: MIT
// The numbers form in blocks explained: the alphabet's symbol values, how k
// symbols make one block number m in base B, the first blocks with their
// cipher values c = m^e mod n (equal blocks grouped), the padding of the last
// block, and the lesson: in blocks a repeated letter no longer gives a
// repeated cipher value of its own, but equal blocks still do, which real
// RSA's random padding prevents.
#ifndef EXPLAIN_BLOCKS_H
#define EXPLAIN_BLOCKS_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "explain/document.h"
#include "explain/text.h"
#include "text/blockcipher.h"

namespace explain {

// The most blocks the tables show.
inline constexpr std::size_t kBlockTableRows = 32;

// BlockEncryption(text, form, exponent, modulus, glyph): how Encript turns
// the plain bytes into blocks and each block m into c = ModPow(m, exponent,
// modulus): the alphabet and the block rule, a table of the first 32 blocks
// (block number, symbols with a space shown as ␠, their values, m and c;
// blocks whose m occurs more than once among the rows share a group above 0;
// an m at or above |n|, possible with k = 1 only, marked), the padding of
// the last block (k >= 2; for an empty text too), and the lesson. A refused
// form or a byte outside the alphabet gives a warning with the command's
// message instead of the table; an empty text with k = 1, or n = 0 with an
// exponent that squares, gives no table.
Document BlockEncryption(std::string_view text, const BlockForm& form, std::int64_t exponent,
                         std::int64_t modulus, const Glyph& glyph);

// BlockDecryption(numbers, form, exponent, modulus, glyph): how Decript turns
// each number c into m = ModPow(c, exponent, modulus) and m into k symbols: a
// table of the first 32 numbers (c, m, the values and the symbols; an m that
// is no block marked; equal numbers grouped), what the last block's padding
// is and that it is taken off, a warning with the command's message when a
// number is no block, and the lesson. A refused form gives its warning only.
Document BlockDecryption(const std::vector<std::int64_t>& numbers, const BlockForm& form,
                         std::int64_t exponent, std::int64_t modulus, const Glyph& glyph);

}  // namespace explain

#endif
