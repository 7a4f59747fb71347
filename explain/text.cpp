// SPDX-License-Identifier: MIT
#include "explain/text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "arith/arith.h"
#include "explain/format.h"

namespace explain {

namespace {

// “l” (108)
std::string Named(unsigned char byte, const Glyph& glyph) {
  return "“" + ShownByte(byte, glyph) + "” (" + std::to_string(byte) + ")";
}

// The closing paragraph: a substitution cipher, with its highlighted example.
Block Substitution(const std::string& example) {
  return Paragraph(
      "Encrypting character by character is a substitution cipher: the same byte always gives "
      "the same cipher value" +
      (example.empty() ? "" : " (highlighted: " + example + ")") +
      ", so letter frequencies show through and the text can be read without the key. That is "
      "why real RSA pads each message with random bytes (such as OAEP) and encrypts it as one "
      "large number, never a character at a time.");
}

// "b^{7} mod 253", "b^{−3} mod 253".
std::string PowerMod(const std::string& base, std::int64_t exponent, std::int64_t modulus) {
  return Power(base, Signed(exponent)) + " mod " + Signed(modulus);
}

}  // namespace

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

bool DividesByZero(std::int64_t exponent, std::int64_t modulus) {
  return modulus == 0 && (exponent >= 2 || exponent <= -2);
}

Block ZeroModulus() {
  return Warning(
      "n = 0: the first squaring takes a remainder by 0, so the command fails with “Division "
      "by zero”.");
}

std::string ShownByte(unsigned char byte, const Glyph& glyph) {
  return byte == ' ' ? "\u2420" : glyph(byte);
}

Document Text(std::string_view source, const CipherRecord& record, std::int64_t exponent,
              std::int64_t modulus, bool encrypting, const Glyph& glyph, CipherForm form) {
  const std::string b = encrypting ? "b" : "c";
  const std::string x = encrypting ? "e" : "d";
  const std::string power = PowerMod(b, exponent, modulus);
  const char* sourceName = encrypting ? kPlainText : kChiperText;
  const char* targetName = encrypting ? kChiperText : kPlainText;
  Document document;
  document.push_back(Heading(std::string(encrypting ? "Encrypting" : "Decrypting") +
                             " the text byte by byte: " + (encrypting ? "c" : "b") + " = " +
                             power));
  if (source.empty()) {
    document.push_back(Paragraph("The " + std::string(sourceName) + " is empty: nothing to " +
                                 (encrypting ? "encrypt." : "decrypt.")));
    return document;
  }
  if (DividesByZero(exponent, modulus)) {
    document.push_back(ZeroModulus());
    return document;
  }

  const std::uint64_t m = Magnitude(modulus);
  // In the bytes form a value may not fit in its character.
  const bool wide = m > 256 && form == CipherForm::Bytes;
  // The value of each byte of the rows, as the command computed it.
  std::array<std::int64_t, 256> value{};
  const auto valueOf = [&](const RecordedBlock& row) {
    return encrypting ? row.cipher : row.plain;
  };

  std::string intro = "Each byte " + b +
                      " (a number from 0 to 255) is one message: " + (encrypting ? "c" : "b") +
                      " = " + power + ", and the " + (encrypting ? "cipher" : "plain") +
                      " character is the byte of that value.";
  if (exponent == 0) {
    intro += " With " + x + " = 0 every byte gives 1 (" + Power(b, "0") + " = 1).";
  } else if (exponent < 0) {
    intro += " With " + x + " = " + Signed(exponent) +
             " every byte gives 1: the program halves a negative exponent toward 0, and a "
             "remainder of −1 never multiplies the byte in.";
  } else if (exponent == 1) {
    intro += " With " + x + " = 1 each byte stays as it is, not even reduced.";
  }
  document.push_back(Paragraph(intro));

  const std::size_t shown = std::min({source.size(), kTextTableRows, record.first.size()});
  for (std::size_t i = 0; i < shown; ++i)
    value[static_cast<unsigned char>(source[i])] = valueOf(record.first[i]);
  std::array<int, 256> occurrences{};
  for (std::size_t i = 0; i < shown; ++i) ++occurrences[static_cast<unsigned char>(source[i])];
  std::array<int, 256> group{};
  int groups = 0;
  Block table{.kind = Block::Kind::Table};
  table.header = {sourceName, b, power};
  if (wide) table.header.push_back("low 8 bits");
  if (form == CipherForm::Bytes || !encrypting) table.header.push_back(targetName);
  for (std::size_t i = 0; i < shown; ++i) {
    const auto byte = static_cast<unsigned char>(source[i]);
    if (occurrences[byte] > 1 && group[byte] == 0) group[byte] = ++groups;
    const std::int64_t v = value[byte];
    const auto kept = static_cast<unsigned char>(static_cast<std::uint64_t>(v) & 0xFF);
    const bool above = m != 0 && byte >= m;
    std::vector<Cell> row = {{ShownByte(byte, glyph), false, 0},
                             {std::to_string(byte), above, 0},
                             {Signed(v), form == CipherForm::Bytes && (v < 0 || v > 255), 0}};
    if (wide) row.push_back({std::to_string(kept), false, 0});
    if (form == CipherForm::Bytes || !encrypting) row.push_back({ShownByte(kept, glyph), false, 0});
    for (Cell& cell : row) cell.group = group[byte];
    table.rows.push_back(std::move(row));
  }
  document.push_back(std::move(table));

  if (source.size() > shown) {
    document.push_back(Paragraph("The " + std::string(sourceName) + " has " +
                                 Grouped(source.size()) + " bytes; the table shows the first " +
                                 std::to_string(kTextTableRows) + "."));
  }

  // Bytes at or above |n|, over the whole text.
  if (m != 0 && m < 256) {
    std::size_t count = 0;
    std::array<bool, 256> seen{};
    std::vector<std::string> characters;
    for (const char c : source) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < m) continue;
      ++count;
      if (!seen[byte] && characters.size() < 16) characters.push_back(Named(byte, glyph));
      seen[byte] = true;
    }
    if (count != 0) {
      const std::string many = count == 1 ? " byte is" : " bytes are";
      const std::string nText = Unsigned(m);
      document.push_back(Warning(
          encrypting ? Grouped(count) + many + " at or above n = " + nText + " (marked): " +
                           Listing(characters, "and") + ". Encryption sees only b mod " + nText +
                           ", so they come back as b mod " + nText + ", not as themselves."
                     : Grouped(count) + many + " at or above n = " + nText +
                           " (marked): " + Listing(characters, "and") +
                           ". No plain byte encrypts to them modulo " + nText + "."));
    }
  }

  if (wide) {
    document.push_back(Warning(
        "n = " + Signed(modulus) +
        " is above 256: Encript and Decript under the memos refuse it, since a value can reach " +
        Unsigned(m - 1) +
        " and a character holds 0 … 255. The stored character keeps only the low 8 bits "
        "(value mod 256; marked values do not fit), so it cannot be decrypted."));
  }

  if (form == CipherForm::Numbers && encrypting) {
    document.push_back(Paragraph("In the numbers form the Chiper Text keeps each whole value " +
                                 Power(b, Signed(exponent)) +
                                 " mod n, so every byte below n decrypts back exactly."));
  }
  std::string example;
  for (std::size_t i = 0; i < shown && example.empty(); ++i) {
    const auto byte = static_cast<unsigned char>(source[i]);
    if (group[byte] == 1) {
      example = Named(byte, glyph) + " gives " + Signed(value[byte]) + " each of the " +
                std::to_string(occurrences[byte]) + " times";
    }
  }
  document.push_back(Substitution(example));
  return document;
}

Document NumbersDecryption(const CipherRecord& record, std::int64_t exponent, std::int64_t modulus,
                           const Glyph& glyph, const CipherNames& names) {
  const std::string power = PowerMod("c", exponent, modulus);
  Document document;
  document.push_back(Heading("Decrypting the numbers: b = " + power));
  if (record.count == 0 && record.refused.empty()) {
    document.push_back(
        Paragraph(Capitalised(names.cipher) + " holds no numbers: nothing to decrypt."));
    return document;
  }
  if (DividesByZero(exponent, modulus)) {
    document.push_back(ZeroModulus());
    return document;
  }
  document.push_back(Paragraph("Each number c of " + names.cipher +
                               " is one message: b = " + power + ", and b is the byte of " +
                               names.plain + "; it must be 0 … 255."));
  const std::size_t shown = std::min(record.first.size(), kTextTableRows);
  std::vector<std::int64_t> seen;
  for (std::size_t i = 0; i < shown; ++i) seen.push_back(record.first[i].cipher);
  const auto occurrences = [&](std::int64_t c) { return std::count(seen.begin(), seen.end(), c); };
  std::vector<std::int64_t> grouped;  // the repeated values, in order of their first row
  Block table{.kind = Block::Kind::Table};
  table.header = {"c", power, names.column};
  std::string example;
  for (std::size_t i = 0; i < shown; ++i) {
    const std::int64_t c = record.first[i].cipher;
    const std::int64_t b = record.first[i].plain;
    const bool byte = record.first[i].block;
    int group = 0;
    if (occurrences(c) > 1) {
      auto at = std::find(grouped.begin(), grouped.end(), c);
      if (at == grouped.end()) at = grouped.insert(grouped.end(), c);
      group = static_cast<int>(at - grouped.begin()) + 1;
      if (group == 1 && example.empty() && byte) {
        example = Signed(c) + " gives " + Named(static_cast<unsigned char>(b), glyph) +
                  " each of the " + std::to_string(occurrences(c)) + " times";
      }
    }
    table.rows.push_back(
        {{Signed(c), false, group},
         {Signed(b), !byte, group},
         {byte ? ShownByte(static_cast<unsigned char>(b), glyph) : "not a byte", !byte, group}});
  }
  document.push_back(std::move(table));
  if (record.count > shown) {
    document.push_back(Paragraph(Capitalised(names.cipher) + " has " + Grouped(record.count) +
                                 " numbers; the table shows the first " +
                                 std::to_string(kTextTableRows) + "."));
  }
  if (!record.refused.empty()) {
    document.push_back(
        Warning(record.refused + ": the reading of " + names.cipher + " stops there."));
  }
  document.push_back(Substitution(example));
  return document;
}

}  // namespace explain
