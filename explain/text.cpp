// SPDX-License-Identifier: MIT
#include "explain/text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "arith/arith.h"
#include "explain/format.h"

namespace explain {

using i18n::Format;
using i18n::translate;

namespace {

// The closing paragraph: a substitution cipher, with its highlighted example.
Block Substitution(const std::string& example) {
  // An empty example means that no row of the table could serve as one, so the lesson is given
  // without pointing to a highlight that is not there.
  if (example.empty()) {
    return Paragraph(translate(
        "explain/text",
        "Encrypting character by character is a substitution cipher: the same byte always gives "
        "the same cipher value, so letter frequencies show through and the text can be read "
        "without the key. That is why real RSA pads each message with random bytes (such as "
        "OAEP) and encrypts it as one large number, never a character at a time."));
  }
  return Paragraph(Format(
      translate("explain/text",
                "Encrypting character by character is a substitution cipher: the same byte always "
                "gives the same cipher value (highlighted: %1), so letter frequencies show through "
                "and the text can be read without the key. That is why real RSA pads each message "
                "with random bytes (such as OAEP) and encrypts it as one large number, never a "
                "character at a time."),
      example));
}

// "“l” (108) gives 52 each of the 2 times".
std::string Example(const std::string& from, const std::string& to, std::size_t times) {
  return Format(translate("explain/text", "%1 gives %2 each of the %3 times"), from, to, times);
}

// "b^{7} mod 253", "b^{−3} mod 253".
std::string PowerMod(const std::string& base, std::int64_t exponent, std::int64_t modulus) {
  return Power(base, Signed(exponent)) + " mod " + Signed(modulus);
}

}  // namespace

std::string Capitalised(std::string text) {
  // Only the ASCII letters a to z change, by the fixed distance of 32 (a is 97, A is 65). The
  // bytes of a UTF-8 letter such as é lie outside that range, so a translated text that starts
  // with one stays intact.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

bool DividesByZero(std::int64_t exponent, std::int64_t modulus) {
  // Exponents of −1, 0 and 1 need no squaring, so no remainder is taken and n = 0 does no harm
  // there. From 2 or −2 outward at least one squaring happens.
  return modulus == 0 && (exponent >= 2 || exponent <= -2);
}

Block ZeroModulus() {
  return Warning(translate("explain/text",
                           "n = 0: the first squaring takes a remainder by 0, so the command fails "
                           "with “Division by zero”."));
}

std::string ShownByte(unsigned char byte, const Glyph& glyph) {
  // A space would leave its table cell looking empty, so it is shown as the visible symbol ␠;
  // other bytes are left to the glyph function.
  return byte == ' ' ? "\u2420" : glyph(byte);
}

std::string QuotedByte(unsigned char byte, const Glyph& glyph) {
  return Format(translate("explain/text", "“%1” (%2)"), ShownByte(byte, glyph), byte);
}

// This describes a run that has already happened: the powers are read from the record, never
// computed here. Row i of the record must belong to byte i of the source. Three endings are
// possible: an empty source, a division by zero, or the full table with its warnings and closing
// lesson.
Document Text(std::string_view source, const CipherRecord& record, std::int64_t exponent,
              std::int64_t modulus, bool encrypting, const Glyph& glyph, CipherForm form) {
  const std::string b = encrypting ? "b" : "c";
  const std::string x = encrypting ? "e" : "d";
  const std::string power = PowerMod(b, exponent, modulus);
  const std::string sourceName = Control(encrypting ? kPlainText : kChiperText);
  const std::string targetName = Control(encrypting ? kChiperText : kPlainText);
  Document document;
  document.push_back(Heading(
      Format(encrypting ? translate("explain/text", "Encrypting the text byte by byte: c = %1")
                        : translate("explain/text", "Decrypting the text byte by byte: b = %1"),
             power)));
  // Emptiness is tested before n = 0, because with no bytes there is nothing to square and the
  // warning would be beside the point.
  if (source.empty()) {
    document.push_back(Paragraph(
        Format(encrypting ? translate("explain/text", "The %1 is empty: nothing to encrypt.")
                          : translate("explain/text", "The %1 is empty: nothing to decrypt."),
               sourceName)));
    return document;
  }
  if (DividesByZero(exponent, modulus)) {
    document.push_back(ZeroModulus());
    return document;
  }

  // The sign of n does not matter for the size of a remainder, so the limits below use |n|, held
  // unsigned. It can still be 0 here, with an exponent from −1 to 1, which is why later tests ask
  // for m != 0. A modulus of 256 is not yet wide: its largest remainder, 255, fits a character.
  const std::uint64_t m = Magnitude(modulus);
  // In the bytes form a value may not fit in its character.
  const bool wide = m > 256 && form == CipherForm::Bytes;
  // The value of each byte of the rows, as the command computed it.
  std::array<std::int64_t, 256> value{};
  const auto valueOf = [&](const RecordedBlock& row) {
    return encrypting ? row.cipher : row.plain;
  };

  std::string intro = Format(
      encrypting ? translate("explain/text",
                             "Each byte b (a number from 0 to 255) is one message: c = %1, and the "
                             "cipher character is the byte of that value.")
                 : translate("explain/text",
                             "Each byte c (a number from 0 to 255) is one message: b = %1, and the "
                             "plain character is the byte of that value."),
      power);
  if (exponent == 0) {
    intro += " " + Format(translate("explain/text", "With %1 = 0 every byte gives 1 (%2 = 1)."), x,
                          Power(b, "0"));
  } else if (exponent < 0) {
    // For example, −3 has remainder −1 when divided by 2 and is halved to −1, which again has
    // remainder −1 and is halved to 0. A remainder of 1 never appears, so the result keeps its
    // starting value 1.
    intro += " " + Format(translate("explain/text",
                                    "With %1 = %2 every byte gives 1: the program halves a "
                                    "negative exponent toward 0, and a remainder of −1 never "
                                    "multiplies the byte in."),
                          x, Signed(exponent));
  } else if (exponent == 1) {
    intro += " " + Format(translate("explain/text",
                                    "With %1 = 1 each byte stays as it is, not even reduced."),
                          x);
  }
  document.push_back(Paragraph(intro));

  // The smallest of the three limits keeps every later index inside both the source and the
  // recorded rows, even when the record is shorter than the text.
  const std::size_t shown = std::min({source.size(), kTextTableRows, record.first.size()});
  // The table looks values up by byte, not by row. A repeated byte overwrites its entry with the
  // same value, since the same byte, exponent and modulus give the same power.
  for (std::size_t i = 0; i < shown; ++i)
    value[static_cast<unsigned char>(source[i])] = valueOf(record.first[i]);
  std::array<int, 256> occurrences{};
  // Only the shown rows are counted, so a byte whose second occurrence lies below the end of the
  // table is not highlighted.
  for (std::size_t i = 0; i < shown; ++i) ++occurrences[static_cast<unsigned char>(source[i])];
  std::array<int, 256> group{};
  int groups = 0;
  Block table{.kind = Block::Kind::Table};
  table.header = {sourceName, b, power};
  // This condition and the next one are repeated where the rows are filled; they must change
  // together, or the cells no longer stand under their headings.
  if (wide) table.header.push_back(translate("explain/text", "low 8 bits"));
  if (form == CipherForm::Bytes || !encrypting) table.header.push_back(targetName);
  for (std::size_t i = 0; i < shown; ++i) {
    const auto byte = static_cast<unsigned char>(source[i]);
    // Groups are numbered from 1 in the order the repeated bytes first appear, and 0 means no
    // highlight. In “banana” the a gets group 1 and the n group 2, while the single b stays at 0.
    if (occurrences[byte] > 1 && group[byte] == 0) group[byte] = ++groups;
    const std::int64_t v = value[byte];
    // The value goes through unsigned so that the mask also has a plain meaning for negative
    // numbers: 300 keeps 44, and −3 keeps 253.
    const auto kept = static_cast<unsigned char>(static_cast<std::uint64_t>(v) & 0xFF);
    // Without the test for 0, every byte would count as being at or above a modulus of 0 and be
    // marked.
    const bool above = m != 0 && byte >= m;
    std::vector<Cell> row = {{ShownByte(byte, glyph), false, 0},
                             {std::to_string(byte), above, 0},
                             {Signed(v), form == CipherForm::Bytes && (v < 0 || v > 255), 0}};
    if (wide) row.push_back({std::to_string(kept), false, 0});
    if (form == CipherForm::Bytes || !encrypting) row.push_back({ShownByte(kept, glyph), false, 0});
    // The whole row takes the group of its byte, replacing the 0 each cell was built with, so
    // repeated rows stand out across all columns.
    for (Cell& cell : row) cell.group = group[byte];
    table.rows.push_back(std::move(row));
  }
  document.push_back(std::move(table));

  if (source.size() > shown) {
    document.push_back(Paragraph(
        Format(translate("explain/text", "The %1 has %2 bytes; the table shows the first %3."),
               sourceName, Grouped(source.size()), kTextTableRows)));
  }

  // Bytes at or above |n|, over the whole text.
  if (m != 0 && m < 256) {
    std::uint64_t count = 0;
    std::array<bool, 256> seen{};
    std::vector<std::string> characters;
    for (const char c : source) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < m) continue;
      ++count;
      // The warning counts every occurrence but names each byte once, and at most 16 of them. With
      // n = 100, “lol” (108, 111, 108) counts 3 bytes and lists two characters.
      if (!seen[byte] && characters.size() < 16) characters.push_back(QuotedByte(byte, glyph));
      seen[byte] = true;
    }
    if (count != 0) {
      const std::string nText = Unsigned(m);
      const std::string list = Listing(characters, translate("explain/text", "and"));
      // The two directions lose different things. When encrypting, 108 with n = 33 is treated as 9
      // and comes back as 9; when decrypting, 108 cannot be a remainder modulo 33, so no byte was
      // encrypted to it.
      document.push_back(Warning(Format(
          encrypting ? translate("explain/text",
                                 "%Ln byte(s) at or above n = %1 (marked): %2. Encryption sees "
                                 "only b mod %1, so they come back as b mod %1, not as themselves.",
                                 nullptr, count)
                     : translate("explain/text",
                                 "%Ln byte(s) at or above n = %1 (marked): %2. No plain byte "
                                 "encrypts to them modulo %1.",
                                 nullptr, count),
          nText, list)));
    }
  }

  if (wide) {
    // Remainders reach |n| − 1, so n = 3233 allows values up to 3232. A value of 2276 would be
    // stored as 228, its remainder modulo 256, and the multiples of 256 taken off cannot be
    // recovered from the character.
    document.push_back(Warning(Format(
        translate("explain/text",
                  "n = %1 is above 256: Encript and Decript under the memos refuse it, since a "
                  "value can reach %2 and a character holds 0 … 255. The stored character keeps "
                  "only the low 8 bits (value mod 256; marked values do not fit), so it cannot be "
                  "decrypted."),
        Signed(modulus), Unsigned(m - 1))));
  }

  if (form == CipherForm::Numbers && encrypting) {
    document.push_back(Paragraph(Format(
        translate("explain/text",
                  "In the numbers form the %1 keeps each whole value %2 mod n, so every byte below "
                  "n decrypts back exactly."),
        Control(kChiperText), Power(b, Signed(exponent)))));
  }
  std::string example;
  // The search ends at the first byte of group 1, so the sentence quotes the first highlighted
  // value of the table. If nothing repeats, the example stays empty and Substitution leaves it
  // out.
  for (std::size_t i = 0; i < shown && example.empty(); ++i) {
    const auto byte = static_cast<unsigned char>(source[i]);
    if (group[byte] == 1) {
      example = Example(QuotedByte(byte, glyph), Signed(value[byte]),
                        static_cast<std::size_t>(occurrences[byte]));
    }
  }
  document.push_back(Substitution(example));
  return document;
}

// The counterpart of Text for cipher numbers. These can be any 64-bit value, so repeats are found
// by searching lists of the shown numbers, not through arrays indexed by byte. The results again
// come from the record.
Document NumbersDecryption(const CipherRecord& record, std::int64_t exponent, std::int64_t modulus,
                           const Glyph& glyph, const CipherNames& names) {
  const std::string power = PowerMod("c", exponent, modulus);
  // The Keys page's memos by their names; the Exchange page's in the sentences themselves.
  const std::string cipher = Control(kChiperText), plain = Control(kPlainText);
  // Any cipher name other than the default selects the Exchange sentences, which have the word
  // Cipher written into them instead of taking the name as an argument.
  const bool exchange = names.cipher != CipherNames{}.cipher;
  // The plain column's titles on the Exchange page and in Eve's reading of it.
  static constexpr const char* kColumns[] = {QT_TRANSLATE_NOOP("explain/text", "Message"),
                                             QT_TRANSLATE_NOOP("explain/text", "message")};
  // The array is there for the translation tools: the column title reaches translate as a
  // variable, which they cannot read, so its possible texts must be listed as literals. A new
  // title needs an entry too. The cast only keeps the compiler from reporting an unused variable.
  static_cast<void>(kColumns);
  Document document;
  document.push_back(
      Heading(Format(translate("explain/text", "Decrypting the numbers: b = %1"), power)));
  // A record with no numbers but a refusal goes on, so that the warning after the table can say
  // what stopped the reading.
  if (record.count == 0 && record.refused.empty()) {
    document.push_back(Paragraph(
        exchange ? translate("explain/text", "The Cipher holds no numbers: nothing to decrypt.")
                 : Format(translate("explain/text", "The %1 holds no numbers: nothing to decrypt."),
                          cipher)));
    return document;
  }
  if (DividesByZero(exponent, modulus)) {
    document.push_back(ZeroModulus());
    return document;
  }
  document.push_back(Paragraph(
      exchange
          ? Format(translate("explain/text",
                             "Each number c of the Cipher is one message: b = %1, and b is the "
                             "byte of the Message; it must be 0 … 255."),
                   power)
          : Format(translate("explain/text",
                             "Each number c of the %2 is one message: b = %1, and b is the byte "
                             "of the %3; it must be 0 … 255."),
                   power, cipher, plain)));
  const std::size_t shown = std::min(record.first.size(), kTextTableRows);
  std::vector<std::int64_t> seen;
  for (std::size_t i = 0; i < shown; ++i) seen.push_back(record.first[i].cipher);
  // Each call scans all shown numbers, so the work grows with the square of the rows;
  // kTextTableRows keeps that small.
  const auto occurrences = [&](std::int64_t c) { return std::count(seen.begin(), seen.end(), c); };
  std::vector<std::int64_t> grouped;  // the repeated values, in order of their first row
  Block table{.kind = Block::Kind::Table};
  table.header = {"c", power, exchange ? translate("explain/text", names.column.c_str()) : plain};
  std::string example;
  for (std::size_t i = 0; i < shown; ++i) {
    const std::int64_t c = record.first[i].cipher;
    const std::int64_t b = record.first[i].plain;
    const bool byte = record.first[i].block;
    int group = 0;
    if (occurrences(c) > 1) {
      auto at = std::find(grouped.begin(), grouped.end(), c);
      // The iterator returned by insert must be kept, because growing the vector can make the old
      // one invalid. Its position plus 1 is the group: 52, 7, 52, 7 gives 52 group 1 and 7 group
      // 2.
      if (at == grouped.end()) at = grouped.insert(grouped.end(), c);
      group = static_cast<int>(at - grouped.begin()) + 1;
      // The example quotes a character, so it needs a result that is a byte. If the first repeated
      // number decrypts to something else, the rows are still highlighted but the lesson has no
      // example.
      if (group == 1 && example.empty() && byte) {
        example = Example(Signed(c), QuotedByte(static_cast<unsigned char>(b), glyph),
                          static_cast<std::size_t>(occurrences(c)));
      }
    }
    // When the result is no byte, both its number and the words in the last column are marked. The
    // conversion to a character happens only for a byte, so a larger result is never shown cut
    // down to 8 bits.
    table.rows.push_back({{Signed(c), false, group},
                          {Signed(b), !byte, group},
                          {byte ? ShownByte(static_cast<unsigned char>(b), glyph)
                                : translate("explain/text", "not a byte"),
                           !byte, group}});
  }
  document.push_back(std::move(table));
  if (record.count > shown) {
    document.push_back(Paragraph(
        exchange ? Format(translate("explain/text",
                                    "The Cipher has %1 numbers; the table shows the first %2."),
                          Grouped(record.count), kTextTableRows)
                 : Format(translate("explain/text",
                                    "The %1 has %2 numbers; the table shows the first %3."),
                          cipher, Grouped(record.count), kTextTableRows)));
  }
  // This comes after the table because the rows above hold numbers read before the refusal.
  if (!record.refused.empty()) {
    document.push_back(Warning(
        exchange ? Format(translate("explain/text", "%1: the reading of the Cipher stops there."),
                          record.refused)
                 : Format(translate("explain/text", "%1: the reading of the %2 stops there."),
                          record.refused, cipher)));
  }
  document.push_back(Substitution(example));
  return document;
}

}  // namespace explain
