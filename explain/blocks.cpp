// SPDX-License-Identifier: MIT
#include "explain/blocks.h"

#include <algorithm>
#include <map>
#include <string>

#include "arith/arith.h"
#include "arith/blocks.h"
#include "explain/format.h"

namespace explain {

namespace {

using u64 = std::uint64_t;

// A symbol as the tables show it: the window's glyph, a space as ␠.
std::string SymbolText(unsigned char byte, const Glyph& glyph) {
  return byte == ' ' ? "\u2420" : glyph(byte);
}

// “L” (12)
std::string NamedSymbol(const Alphabet& alphabet, std::size_t value, const Glyph& glyph) {
  return "“" + SymbolText(alphabet.Symbol(value), glyph) + "” (" + std::to_string(value) + ")";
}

std::string Subscript(u64 value) {
  static const char* const kDigits[] = {"\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
                                        "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
  std::string text;
  for (const char digit : Unsigned(value)) text += kDigits[digit - '0'];
  return text;
}

std::string Symbols(u64 count) {
  return std::to_string(count) + (count == 1 ? " symbol" : " symbols");
}

// "c^{7} mod 3713"
std::string PowerMod(const std::string& base, std::int64_t exponent, std::int64_t modulus) {
  return Power(base, Signed(exponent)) + " mod " + Signed(modulus);
}

// "␠ = 0, A = 1, …, Z = 26"
std::string AlphabetValues(const Alphabet& alphabet, const Glyph& glyph) {
  if (alphabet.GetKind() == Alphabet::Kind::Bytes) {
    return "each byte is a symbol whose value is its code, 0 to 255";
  }
  const std::size_t size = alphabet.Size();
  const auto item = [&](std::size_t value) {
    return SymbolText(alphabet.Symbol(value), glyph) + " = " + std::to_string(value);
  };
  if (size > 6) return item(0) + ", " + item(1) + ", …, " + item(size - 1);
  std::string line;
  for (std::size_t value = 0; value < size; ++value) line += (value == 0 ? "" : ", ") + item(value);
  return line;
}

// "v₁, v₂", "v₁, v₂, v₃", "v₁ … v₇"
std::string ValueNames(u64 length) {
  if (length > 3) return "v" + Subscript(1) + " … v" + Subscript(length);
  std::string names;
  for (u64 i = 1; i <= length; ++i) names += (i == 1 ? "v" : ", v") + Subscript(i);
  return names;
}

// "m = v₁·100 + v₂", "m = v₁·26^{3} + v₂·26^{2} + … + v₄"
std::string Formula(u64 base, u64 length) {
  const std::string b = Unsigned(base);
  const auto term = [&](u64 i) {
    const u64 power = length - i;
    std::string text = "v" + Subscript(i);
    if (power == 1) text += "·" + b;
    if (power > 1) text += "·" + Power(b, Unsigned(power));
    return text;
  };
  std::string formula = "m = " + term(1);
  if (length <= 3) {
    for (u64 i = 2; i <= length; ++i) formula += " + " + term(i);
  } else {
    formula += " + " + term(2) + " + … + " + term(length);
  }
  return formula;
}

std::string InBase(const BlockForm& form) {
  const std::string base = "in base " + Signed(form.base);
  if (static_cast<std::size_t>(form.base) == form.alphabet.Size()) {
    return base + ", the alphabet's size (b-adic)";
  }
  if (form.base == kDecimalPairs) {
    return base + " (decimal pairs: each symbol is two decimal digits of m)";
  }
  return base;
}

// What ModPow does with an exponent of 1 or less, for the paragraph that introduces it.
std::string ExponentNote(const std::string& x, std::int64_t exponent) {
  if (exponent <= 0)
    return " With " + x + " = " + Signed(exponent) + " ModPow gives 1 for every block.";
  if (exponent == 1) return " With " + x + " = 1 ModPow keeps each block as it is.";
  return "";
}

// One block of a text: its k values, the padding included.
struct PlainBlock {
  std::vector<std::uint8_t> values;
  std::size_t text = 0;  // how many of the values are the text's
  u64 m = 0;
};

std::size_t BlockCount(std::size_t symbols, std::size_t length) {
  return static_cast<std::size_t>(PaddedLength(symbols, length) / length);
}

// Block `index` (from 0) of the text; the last one padded for k >= 2.
PlainBlock BlockOf(std::string_view text, const BlockForm& form, std::size_t index) {
  const auto length = static_cast<std::size_t>(form.length);
  const std::size_t from = index * length;
  PlainBlock block;
  block.text = std::min(length, text.size() - from);
  block.values = form.alphabet.Values(text.substr(from, block.text));
  if (block.text < length) {
    block.values.resize(length);
    PadBlock(block.values, block.text);
  }
  block.m = BlockNumber(block.values, static_cast<u64>(form.base));
  return block;
}

std::string ValuesText(const std::vector<std::uint8_t>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(values[i]);
  }
  return text;
}

// The text's symbols of a block, and "padding" where it has some.
std::string SymbolsText(const Alphabet& alphabet, const std::vector<std::uint8_t>& values,
                        std::size_t text, const Glyph& glyph) {
  std::string symbols;
  for (std::size_t i = 0; i < text; ++i) symbols += SymbolText(alphabet.Symbol(values[i]), glyph);
  if (text < values.size()) symbols += symbols.empty() ? "padding" : " + padding";
  return symbols;
}

// Groups above 0 for the keys that occur more than once, in order of their first row.
template <typename Key>
std::vector<int> Groups(const std::vector<Key>& keys) {
  std::map<Key, int> count, group;
  for (const Key& key : keys) ++count[key];
  std::vector<int> groups;
  int groupCount = 0;
  for (const Key& key : keys) {
    int& g = group[key];
    if (count[key] > 1 && g == 0) g = ++groupCount;
    groups.push_back(g);
  }
  return groups;
}

Block Lesson(std::int64_t length, const std::string& example) {
  const std::string highlighted = example.empty() ? "" : " (highlighted: " + example + ")";
  if (length == 1) {
    return Paragraph(
        "With one symbol per block, encrypting is a substitution cipher: the same symbol always "
        "gives the same cipher value" +
        highlighted +
        ", so letter frequencies show through. Blocks of several symbols hide single letters, "
        "though equal blocks still give equal values; real RSA adds random padding to each "
        "message (such as OAEP), so that equal messages encrypt to different values too.");
  }
  return Paragraph(
      "With blocks of " + Symbols(static_cast<u64>(length)) +
      ", a cipher value stands for a whole block, not for one letter: a repeated letter no "
      "longer gives a repeated cipher value of its own. Equal blocks still give equal cipher "
      "values" +
      highlighted +
      ": textbook RSA is deterministic, a substitution of whole blocks. Real RSA adds random "
      "padding to each message (such as OAEP), so that equal messages encrypt to different "
      "values too.");
}

// The block rule: the alphabet, the formula and the base, and for k >= 2 why k fits n.
Block BlockRule(const BlockForm& form, std::int64_t modulus, const Glyph& glyph) {
  const auto base = static_cast<u64>(form.base);
  const auto length = static_cast<u64>(form.length);
  const u64 symbols = form.alphabet.Size();
  std::string rule = "Alphabet " + form.alphabet.Name() + ": " +
                     AlphabetValues(form.alphabet, glyph) + " (" + Symbols(symbols) + "). ";
  if (length == 1) {
    rule += "Each symbol is one block: m = v" + Subscript(1) + ", its value.";
    return Paragraph(rule);
  }
  const u64 longest = LargestBlockLength(base, symbols, Magnitude(modulus));
  const std::string last = "“" + SymbolText(form.alphabet.Symbol(symbols - 1), glyph) + "”";
  rule += "A block of " + Symbols(length) + " with values " + ValueNames(length) +
          " is the number " + Formula(base, length) + ", " + InBase(form) +
          ". Each block must be below n as a message is: the greatest, every symbol " + last +
          ", is " + Wide(static_cast<__int128>(GreatestBlock(base, symbols, length))) + ", below " +
          (modulus < 0 ? "|n| = " + Unsigned(Magnitude(modulus)) : "n = " + Signed(modulus)) +
          "; the longest blocks for this n have " + Symbols(longest) + " (" + Symbols(longest + 1) +
          " reach " + Wide(static_cast<__int128>(GreatestBlock(base, symbols, longest + 1))) + ").";
  return Paragraph(rule);
}

// What the last block's padding is, for k >= 2.
Block Padding(std::string_view text, const BlockForm& form, const Glyph& glyph) {
  const auto length = static_cast<std::size_t>(form.length);
  const std::size_t blocks = BlockCount(text.size(), length);
  const PlainBlock last = BlockOf(text, form, blocks - 1);
  const std::string values = ValuesText(last.values) + " (m = " + Unsigned(last.m) + ")";
  std::string padding;
  if (text.empty()) {
    padding = "The text is empty, so its only block is padding: " + values + ".";
  } else if (last.text == 0) {
    padding = "The text's " + Symbols(text.size()) + " fill " + std::to_string(blocks - 1) +
              (blocks == 2 ? " block" : " blocks") +
              " exactly, so a whole block of padding follows, block " + Grouped(blocks) + ": " +
              values + ".";
  } else {
    padding = "The text's " + Symbols(text.size()) + " leave " + Symbols(last.text) +
              " for block " + Grouped(blocks) +
              ", the last; a symbol of value 1 follows them, then 0s up to " + Symbols(length) +
              ": " + values + ".";
  }
  padding +=
      " Decrypting takes off the last block's trailing 0s and then its 1, which gives back "
      "the text exactly, whatever its length, also when it ends in “" +
      SymbolText(form.alphabet.Symbol(0), glyph) + "” (value 0).";
  return Paragraph(padding);
}

}  // namespace

Document BlockEncryption(std::string_view text, const BlockForm& form, std::int64_t exponent,
                         std::int64_t modulus, const Glyph& glyph) {
  const std::string power = PowerMod("m", exponent, modulus);
  Document document;
  document.push_back(Heading("Encrypting the text in blocks of " +
                             Symbols(static_cast<u64>(std::max<std::int64_t>(form.length, 0))) +
                             ": c = " + power));
  try {
    RequireBlockForm(form, modulus);
    form.alphabet.Check(text);
  } catch (const std::exception& refused) {
    document.push_back(Warning(std::string(refused.what()) + "."));
    return document;
  }
  const auto length = static_cast<std::size_t>(form.length);
  if (text.empty() && length == 1) {
    document.push_back(Paragraph("The text is empty: nothing to encrypt."));
    return document;
  }
  if (DividesByZero(exponent, modulus)) {
    document.push_back(ZeroModulus());
    return document;
  }
  document.push_back(BlockRule(form, modulus, glyph));
  document.push_back(Paragraph("Each block m is one message: c = " + power +
                               ", written as a decimal number." + ExponentNote("e", exponent)));

  const u64 m = Magnitude(modulus);
  const std::size_t blocks = BlockCount(text.size(), length);
  const std::size_t shown = std::min(blocks, kBlockTableRows);
  std::vector<PlainBlock> rows;
  std::vector<u64> numbers;
  for (std::size_t i = 0; i < shown; ++i) {
    rows.push_back(BlockOf(text, form, i));
    numbers.push_back(rows.back().m);
  }
  const std::vector<int> groups = Groups(numbers);
  Block table{.kind = Block::Kind::Table};
  table.header = {"block", "symbols", "values", "m", power};
  std::string example;
  for (std::size_t i = 0; i < shown; ++i) {
    const PlainBlock& row = rows[i];
    const std::int64_t cipher = ModPow(static_cast<std::int64_t>(row.m), exponent, modulus);
    const std::string symbols = SymbolsText(form.alphabet, row.values, row.text, glyph);
    const int group = groups[i];
    table.rows.push_back({{Grouped(i + 1), false, group},
                          {symbols, false, group},
                          {ValuesText(row.values), false, group},
                          {Unsigned(row.m), m != 0 && row.m >= m, group},
                          {Signed(cipher), false, group}});
    if (group == 1 && example.empty()) {
      const auto count = std::count(numbers.begin(), numbers.end(), row.m);
      example = (length == 1 ? NamedSymbol(form.alphabet, row.m, glyph)
                             : "block “" + symbols + "” (m = " + Unsigned(row.m) + ")") +
                " gives " + Signed(cipher) + " each of the " + std::to_string(count) + " times";
    }
  }
  document.push_back(std::move(table));
  if (blocks > shown) {
    document.push_back(Paragraph("The text has " + Grouped(text.size()) + " symbols in " +
                                 Grouped(blocks) + " blocks; the table shows the first " +
                                 std::to_string(kBlockTableRows) + "."));
  }

  if (length >= 2) {
    document.push_back(Padding(text, form, glyph));
  } else if (m != 0 && m < form.alphabet.Size()) {
    // Symbols at or above |n|, over the whole text: they do not come back.
    std::size_t count = 0;
    std::vector<bool> seen(form.alphabet.Size());
    std::vector<std::string> named;
    for (const char c : text) {
      const auto value =
          static_cast<std::size_t>(form.alphabet.Value(static_cast<unsigned char>(c)));
      if (value < m) continue;
      ++count;
      if (!seen[value] && named.size() < 16)
        named.push_back(NamedSymbol(form.alphabet, value, glyph));
      seen[value] = true;
    }
    if (count != 0) {
      const std::string nText = Unsigned(m);
      document.push_back(Warning(Grouped(count) + (count == 1 ? " symbol is" : " symbols are") +
                                 " at or above n = " + nText + " (marked): " +
                                 Listing(named, "and") + ". Encryption sees only m mod " + nText +
                                 ", so they come back as m mod " + nText + ", not as themselves."));
    }
  }
  document.push_back(Lesson(form.length, example));
  return document;
}

Document BlockDecryption(const std::vector<std::int64_t>& numbers, const BlockForm& form,
                         std::int64_t exponent, std::int64_t modulus, const Glyph& glyph) {
  const std::string power = PowerMod("c", exponent, modulus);
  Document document;
  document.push_back(Heading("Decrypting the numbers in blocks of " +
                             Symbols(static_cast<u64>(std::max<std::int64_t>(form.length, 0))) +
                             ": m = " + power));
  try {
    RequireBlockForm(form, modulus);
  } catch (const EBlockSetting& refused) {
    document.push_back(Warning(std::string(refused.what()) + "."));
    return document;
  }
  if (numbers.empty()) {
    document.push_back(Paragraph("There are no numbers: nothing to decrypt."));
    return document;
  }
  if (DividesByZero(exponent, modulus)) {
    document.push_back(ZeroModulus());
    return document;
  }
  const auto length = static_cast<std::size_t>(form.length);
  const auto base = static_cast<u64>(form.base);
  const u64 symbols = form.alphabet.Size();
  document.push_back(BlockRule(form, modulus, glyph));
  document.push_back(
      Paragraph("Each number c is one block: m = " + power +
                (length == 1 ? std::string(", the value of one symbol.")
                             : ", whose " + std::to_string(length) + " digits in base " +
                                   Signed(form.base) + " are the values of its symbols.") +
                ExponentNote("d", exponent)));

  // The block of one number, when m is one.
  const auto blockOf = [&](std::int64_t c, std::int64_t& plain, std::vector<std::uint8_t>& values) {
    plain = ModPow(c, exponent, modulus);
    values.assign(length, 0);
    return plain >= 0 &&
           SplitBlock(static_cast<u64>(plain), base, symbols, values).fault == BlockFault::None;
  };

  const std::size_t shown = std::min(numbers.size(), kBlockTableRows);
  const std::vector<std::int64_t> rowsShown(numbers.begin(),
                                            numbers.begin() + static_cast<long>(shown));
  const std::vector<int> groups = Groups(rowsShown);
  Block table{.kind = Block::Kind::Table};
  table.header = {"number", "c", power, "values", "symbols"};
  std::string example;
  for (std::size_t i = 0; i < shown; ++i) {
    const std::int64_t c = numbers[i];
    std::int64_t plain = 0;
    std::vector<std::uint8_t> values;
    const bool block = blockOf(c, plain, values);
    const bool last = i + 1 == numbers.size() && length >= 2;
    const std::string symbolsText =
        block ? SymbolsText(form.alphabet, values, last ? UnpaddedLength(values) : length, glyph)
              : "not a block";
    const int group = groups[i];
    table.rows.push_back({{Grouped(i + 1), false, group},
                          {Signed(c), false, group},
                          {Signed(plain), !block, group},
                          {block ? ValuesText(values) : "–", !block, group},
                          {symbolsText, !block, group}});
    if (group == 1 && example.empty() && block && !last) {
      example = Signed(c) + " gives " +
                (length == 1 ? NamedSymbol(form.alphabet, values[0], glyph)
                             : "block “" + symbolsText + "” (m = " + Signed(plain) + ")") +
                " each of the " +
                std::to_string(std::count(rowsShown.begin(), rowsShown.end(), c)) + " times";
    }
  }
  document.push_back(std::move(table));
  if (numbers.size() > shown) {
    document.push_back(Paragraph("The cipher has " + Grouped(numbers.size()) +
                                 " numbers; the table shows the first " +
                                 std::to_string(kBlockTableRows) + "."));
  }

  if (length >= 2) {
    std::int64_t plain = 0;
    std::vector<std::uint8_t> values;
    if (blockOf(numbers.back(), plain, values)) {
      const std::size_t kept = UnpaddedLength(values);
      std::string padding = "The last number, " + Signed(numbers.back()) +
                            ", gives m = " + Signed(plain) + ": " + ValuesText(values) + ". ";
      if (kept == length) {
        padding +=
            "It does not end in a 1 followed only by 0s, so it carries no padding (the "
            "cipher was padded otherwise, or not at all) and is kept whole.";
      } else {
        values.resize(kept);  // the text's symbols
        padding += "Its padding, the 1 and the 0s after it, is taken off, leaving " +
                   (kept == 0 ? std::string("nothing: the whole block is padding.")
                              : "“" + SymbolsText(form.alphabet, values, kept, glyph) + "”.");
      }
      document.push_back(Paragraph(padding));
    }
  }
  try {
    DecryptBlocksText(NumbersText(numbers), form, exponent, modulus);
  } catch (const ENumbersText& failure) {
    document.push_back(Warning(std::string(failure.what()) + ": the command refuses the cipher."));
  }
  document.push_back(Lesson(form.length, example));
  return document;
}

}  // namespace explain
