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
#include "text/cipher.h"

namespace explain {

// The most blocks the tables show.
inline constexpr std::size_t kBlockTableRows = 32;

// BlockEncryption(text, form, exponent, record, glyph): how Encript turned
// the plain bytes into blocks and each block m into c = ModPow(m, exponent,
// modulus), as the encryption recorded it: the alphabet and the block rule,
// a table of the first 32 blocks (block number, symbols with a space shown
// as ␠, their values, m and c; blocks whose m occurs more than once among
// the rows share a group above 0; an m at or above |n|, possible with k = 1
// only, marked), the padding of the last block (k >= 2: what the textbook
// filling or the exact padding added, for an empty text too), and the
// lesson. An empty text with nothing written, or n = 0 with an exponent that
// squares, gives no table.
Document BlockEncryption(std::string_view text, const CheckedBlockForm& form, std::int64_t exponent,
                         const CipherRecord& record, const Glyph& glyph);

// BlockDecryption(form, exponent, record, glyph, names): how Decript turned
// each number c into m = ModPow(c, exponent, modulus) and m into k symbols,
// as the decryption recorded it: a table of the first 32 numbers (c, m, the
// values and the symbols; an m that is no block marked; equal numbers
// grouped), what the last block's padding is and whether it is taken off, a
// warning with the decryption's message where it stopped, and the lesson.
// names: the cipher it reads, named where it is someone's (none: the Keys
// page's, "the cipher").
Document BlockDecryption(const CheckedBlockForm& form, std::int64_t exponent,
                         const CipherRecord& record, const Glyph& glyph,
                         const CipherNames* names = nullptr);

// BlocksRefused(encrypting, length, exponent, modulus, message): the
// explanation of a block command that its form or text refused: the heading
// and a warning with the command's message.
Document BlocksRefused(bool encrypting, std::int64_t length, std::int64_t exponent,
                       std::int64_t modulus, const std::string& message);

// Reading(values, form, exponent, glyph, names): someone else's cipher
// values read with an exponent in a checked form, decrypted once
// (ReadCipherValues) and explained from that record: as NumbersDecryption
// does for one byte a block, as BlockDecryption does for other forms, the
// texts named as names says.
Document Reading(const std::vector<std::int64_t>& values, const CheckedBlockForm& form,
                 std::int64_t exponent, const Glyph& glyph, const CipherNames& names);

}  // namespace explain

#endif
