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
  // The visible sign keeps a space from looking like an empty cell or an empty pair of quotes;
  // every other byte goes to the window's glyph function.
  return byte == ' ' ? "\u2420" : glyph(byte);
}

// “L” (12)
std::string NamedSymbol(const Alphabet& alphabet, std::size_t value, const Glyph& glyph) {
  return i18n::Format(i18n::translate("explain/blocks", "“%1” (%2)"),
                      SymbolText(alphabet.Symbol(value), glyph), value);
}

// Spells a number in subscript digits, so 12 becomes "₁₂". The table is indexed by digit - '0', so
// Unsigned must give nothing but the characters 0 to 9: a sign or a group separator would index
// outside it.
std::string Subscript(u64 value) {
  static const char* const kDigits[] = {"\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
                                        "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
  std::string text;
  for (const char digit : Unsigned(value)) text += kDigits[digit - '0'];
  return text;
}

// The count goes in as the translator's number, which lets each language choose its own singular
// or plural. The result is a finished phrase that other sentences take as one argument.
std::string Symbols(u64 count) {
  return i18n::translate("explain/blocks", "%n symbol(s)", nullptr, count);
}

// "c^{7} mod 3713"
std::string PowerMod(const std::string& base, std::int64_t exponent, std::int64_t modulus) {
  return Power(base, Signed(exponent)) + " mod " + Signed(modulus);
}

// "␠ = 0, A = 1, …, Z = 26"
std::string AlphabetValues(const Alphabet& alphabet, const Glyph& glyph) {
  if (alphabet.GetKind() == Alphabet::Kind::Bytes) {
    return i18n::translate("explain/blocks",
                           "each byte is a symbol whose value is its code, 0 to 255");
  }
  const std::size_t size = alphabet.Size();
  const auto item = [&](std::size_t value) {
    return SymbolText(alphabet.Symbol(value), glyph) + " = " + std::to_string(value);
  };
  // Up to six symbols are listed in full. From seven on only the first two and the last are shown,
  // so 27 symbols give "␠ = 0, A = 1, …, Z = 26". This branch also guarantees that items 0, 1 and
  // size - 1 exist.
  if (size > 6) return item(0) + ", " + item(1) + ", …, " + item(size - 1);
  std::string line;
  for (std::size_t value = 0; value < size; ++value) line += (value == 0 ? "" : ", ") + item(value);
  return line;
}

// The alphabet's name in the current language: "Space, A–Z" translated;
// "Bytes", "A–Z" and a custom alphabet's symbols as they are.
std::string AlphabetName(const Alphabet& alphabet) {
  return alphabet.GetKind() == Alphabet::Kind::SpaceLetters
             ? i18n::translate("explain/blocks", "Space, A–Z", "the alphabet of space and letters")
             : alphabet.Name();
}

// "v₁, v₂", "v₁, v₂, v₃", "v₁ … v₇"
std::string ValueNames(u64 length) {
  // Up to three names are written out; from four on only the first and last remain. Formula
  // switches to its shortened form at the same length, so the two agree within one sentence.
  if (length > 3) return "v" + Subscript(1) + " … v" + Subscript(length);
  std::string names;
  for (u64 i = 1; i <= length; ++i) names += (i == 1 ? "v" : ", v") + Subscript(i);
  return names;
}

// "m = v₁·100 + v₂", "m = v₁·26^{3} + v₂·26^{2} + … + v₄"
std::string Formula(u64 base, u64 length) {
  const std::string b = Unsigned(base);
  // The first symbol is the most significant: v with index i is multiplied by the base to the
  // power length - i. With base 100 and length 2, term(1) is "v₁·100" and term(2) is "v₂". The
  // index must stay within 1 to length, because the unsigned subtraction would wrap round.
  const auto term = [&](u64 i) {
    const u64 power = length - i;
    std::string text = "v" + Subscript(i);
    if (power == 1) text += "·" + b;
    if (power > 1) text += "·" + Power(b, Unsigned(power));
    return text;
  };
  std::string formula = "m = " + term(1);
  // With length 1 the loop adds nothing and the formula is just "m = v₁". From length 4 on, the
  // middle terms give way to an ellipsis between the second term and the last.
  if (length <= 3) {
    for (u64 i = 2; i <= length; ++i) formula += " + " + term(i);
  } else {
    formula += " + " + term(2) + " + … + " + term(length);
  }
  return formula;
}

std::string InBase(const BlockForm& form) {
  const std::string base = Signed(form.base);
  // The alphabet's size is tested first, so an alphabet with exactly kDecimalPairs symbols is
  // described as b-adic and not as decimal pairs. A base that matches neither gets the plain
  // wording at the end.
  if (static_cast<std::size_t>(form.base) == form.alphabet.Size()) {
    return i18n::Format(
        i18n::translate("explain/blocks", "in base %1, the alphabet's size (b-adic)"), base);
  }
  if (form.base == kDecimalPairs) {
    return i18n::Format(
        i18n::translate("explain/blocks",
                        "in base %1 (decimal pairs: each symbol is two decimal digits of m)"),
        base);
  }
  return i18n::Format(i18n::translate("explain/blocks", "in base %1"), base);
}

// What ModPow does with an exponent of 1 or less, for the paragraph that introduces it.
std::string ExponentNote(const std::string& x, std::int64_t exponent) {
  // The note brings its own leading space, or is empty for exponents of 2 and more, so callers
  // append it straight after a finished sentence.
  if (exponent <= 0) {
    return " " + i18n::Format(i18n::translate("explain/blocks",
                                              "With %1 = %2 ModPow gives 1 for every block."),
                              x, Signed(exponent));
  }
  if (exponent == 1) {
    return " " + i18n::Format(i18n::translate("explain/blocks",
                                              "With %1 = 1 ModPow keeps each block as it is."),
                              x);
  }
  return "";
}

// Writes symbol values as decimal numbers, such as "8, 5". std::to_string is what makes them
// numbers: appending a uint8_t itself would add the character with that code.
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
  // The parameter text counts the leading values that came from the text and must not exceed
  // values.size(); what follows them is padding. In the alphabet of space and letters, values 8, 0
  // with text 1 give "H + padding", and with text 0 just "padding".
  std::string symbols;
  for (std::size_t i = 0; i < text; ++i) symbols += SymbolText(alphabet.Symbol(values[i]), glyph);
  if (text < values.size()) {
    symbols += (symbols.empty() ? "" : " + ") + i18n::translate("explain/blocks", "padding");
  }
  return symbols;
}

// Groups above 0 for the keys that occur more than once, in order of their first row.
template <typename Key>
std::vector<int> Groups(const std::vector<Key>& keys) {
  // The keys are counted in a first pass because a row can only get its number once it is known
  // whether its key comes again. Keys 5, 7, 5, 9, 7 give 1, 2, 1, 0, 2. The result has one entry
  // per key, so callers index it by table row.
  std::map<Key, int> count, group;
  for (const Key& key : keys) ++count[key];
  std::vector<int> groups;
  int groupCount = 0;
  for (const Key& key : keys) {
    // A reference, so that the number given at a key's first row stays in the map for its later
    // rows. A new key starts at 0, which also serves as the mark for "not repeated".
    int& g = group[key];
    if (count[key] > 1 && g == 0) g = ++groupCount;
    groups.push_back(g);
  }
  return groups;
}

// "“L” (12) gives 1234 each of the 3 times": a symbol or block and its
// cipher value, or a cipher value and the symbol or block it gives.
std::string Example(const std::string& from, const std::string& to, std::size_t count) {
  return i18n::Format(i18n::translate("explain/blocks", "%1 gives %2 each of the %3 times"), from,
                      to, count);
}

// block “HE” (m = 805)
std::string NamedBlock(const std::string& symbols, std::int64_t m) {
  return i18n::Format(i18n::translate("explain/blocks", "block “%1” (m = %2)"), symbols, Signed(m));
}

// The closing paragraph on what equal blocks reveal. One symbol per block is a letter
// substitution; every other length gets the wording for whole blocks. The example may be empty,
// when the table shows no repeated block.
Block Lesson(std::int64_t length, const std::string& example) {
  // The leading space belongs to the highlight, since %1 stands directly after a word in both
  // sentences. Without an example it disappears and leaves no gap or empty brackets.
  const std::string highlighted =
      example.empty()
          ? ""
          : " " + i18n::Format(i18n::translate("explain/blocks", "(highlighted: %1)"), example);
  if (length == 1) {
    return Paragraph(
        i18n::Format(i18n::translate("explain/blocks",
                                     "With one symbol per block, encrypting is a substitution "
                                     "cipher: the same symbol always gives the same cipher "
                                     "value%1, so letter frequencies show through."),
                     highlighted) +
        " " +
        i18n::translate("explain/blocks",
                        "Blocks of several symbols hide single letters, though equal blocks still "
                        "give equal values; real RSA adds random padding to each message (such as "
                        "OAEP), so that equal messages encrypt to different values too."));
  }
  return Paragraph(
      i18n::Format(i18n::translate("explain/blocks",
                                   "With blocks of %1, a cipher value stands for a whole block, "
                                   "not for one letter: a repeated letter no longer gives a "
                                   "repeated cipher value of its own."),
                   Symbols(static_cast<u64>(length))) +
      " " +
      i18n::Format(i18n::translate("explain/blocks",
                                   "Equal blocks still give equal cipher values%1: textbook RSA is "
                                   "deterministic, a substitution of whole blocks."),
                   highlighted) +
      " " +
      i18n::translate("explain/blocks",
                      "Real RSA adds random padding to each message (such as OAEP), so that equal "
                      "messages encrypt to different values too."));
}

// The block rule: the alphabet, the formula and the base, and for k >= 2 why k fits n.
Block BlockRule(const CheckedBlockForm& checked, const Glyph& glyph) {
  const BlockForm& form = checked.Form();
  const std::int64_t modulus = checked.Modulus();
  const auto base = static_cast<u64>(form.base);
  const auto length = static_cast<u64>(form.length);
  const u64 symbols = form.alphabet.Size();
  const std::string alphabet = i18n::Format(
      i18n::translate("explain/blocks", "Alphabet %1: %2 (%3)."), AlphabetName(form.alphabet),
      AlphabetValues(form.alphabet, glyph), Symbols(symbols));
  // With one symbol the base plays no part, as m is the symbol's value itself. No claim that it
  // lies below n is made here: BlockEncryption looks for values at or above n separately.
  if (length == 1) {
    return Paragraph(alphabet + " " +
                     i18n::Format(i18n::translate("explain/blocks",
                                                  "Each symbol is one block: m = %1, its value."),
                                  "v" + Subscript(1)));
  }
  // The sentence shows both that this length fits and that one symbol beyond the longest does not.
  // With 27 symbols in base 100 and n = 3713, the greatest block of two is 26·100 + 26 = 2626,
  // below n, while three reach 262626; so the longest has two. A negative modulus is compared and
  // shown by its magnitude.
  const auto longest = static_cast<u64>(checked.Longest());
  const std::string last = i18n::Format(i18n::translate("explain/blocks", "“%1”"),
                                        SymbolText(form.alphabet.Symbol(symbols - 1), glyph));
  return Paragraph(
      alphabet + " " +
      i18n::Format(
          i18n::translate("explain/blocks", "A block of %1 with values %2 is the number %3, %4."),
          Symbols(length), ValueNames(length), Formula(base, length), InBase(form)) +
      " " +
      i18n::Format(
          i18n::translate("explain/blocks",
                          "Each block must be below n as a message is: the greatest, every symbol "
                          "%1, is %2, below %3; the longest blocks for this n have %4 (%5 reach "
                          "%6)."),
          last, Wide(static_cast<__int128>(GreatestBlock(base, symbols, length))),
          modulus < 0 ? "|n| = " + Unsigned(Magnitude(modulus)) : "n = " + Signed(modulus),
          Symbols(longest), Symbols(longest + 1),
          Wide(static_cast<__int128>(GreatestBlock(base, symbols, longest + 1)))));
}

// “A” (value 0), the symbol the textbook filling uses.
std::string FillingSymbol(const Alphabet& alphabet, const Glyph& glyph) {
  return i18n::Format(i18n::translate("explain/blocks", "“%1” (value 0)"),
                      SymbolText(alphabet.Symbol(0), glyph));
}

// What the last block's padding is, for k >= 2, from the recorded last block.
Block Padding(std::size_t symbols, const CheckedBlockForm& form, const CipherRecord& record,
              const Glyph& glyph) {
  // Reads the padding off the recorded last block instead of padding the text again, so the record
  // must come from the same text and form. Here symbols is the length of the whole text, while
  // last.text is how many of them lie in the last block.
  const std::size_t length = form.Length();
  const Alphabet& alphabet = form.Symbols();
  const u64 blocks = record.count;
  // This test has to come before the last block is dereferenced below. Only a text that made no
  // blocks at all ends here.
  if (!record.last) {
    return Paragraph(i18n::translate(
        "explain/blocks",
        "The text is empty, so there are no blocks: textbook padding adds nothing."));
  }
  const RecordedBlock& last = *record.last;
  const std::string values = ValuesText(last.values) + " (m = " + Signed(last.plain) + ")";
  std::string padding;
  if (form.Padding() == BlockPadding::Textbook) {
    if (last.text == length) {
      padding = i18n::Format(i18n::translate("explain/blocks",
                                             "The text's %1 fill %Ln block(s) exactly, so "
                                             "textbook padding adds nothing.",
                                             nullptr, blocks),
                             Symbols(symbols));
    } else {
      // At least 1 here, since a full last block was handled above. "HEY" in blocks of two leaves
      // Y for block 2, so filled is 1 and the block's values are 25, 0 in the alphabet of space
      // and letters.
      const std::size_t filled = length - last.text;
      padding = i18n::Format(
          i18n::translate("explain/blocks",
                          "The text's %1 leave %2 for block %3, the last; textbook padding fills "
                          "it with %n × %4: %5. Decrypting gives them back as part of the text: "
                          "the reader sees where the message ends.",
                          nullptr, filled),
          Symbols(symbols), Symbols(last.text), Grouped(blocks), FillingSymbol(alphabet, glyph),
          values);
    }
    // Textbook padding returns here because the sentence at the end, on taking the padding off,
    // holds only for the padding with a 1 and 0s.
    return Paragraph(padding);
  }
  // An empty text must be told apart before the next case, which also has last.text at 0 and would
  // say that the text fills 0 blocks exactly.
  if (symbols == 0) {
    padding = i18n::Format(
        i18n::translate("explain/blocks", "The text is empty, so its only block is padding: %1."),
        values);
  } else if (last.text == 0) {
    // The last block is all padding, so the text fills the ones before it. Four symbols in blocks
    // of two make three blocks: filled is 2, and block 3 holds 1, 0.
    const u64 filled = blocks - 1;
    padding = i18n::Format(i18n::translate("explain/blocks",
                                           "The text's %1 fill %Ln block(s) exactly, so a whole "
                                           "block of padding follows, block %2: %3.",
                                           nullptr, filled),
                           Symbols(symbols), Grouped(blocks), values);
  } else {
    // Between 1 and length - 1 symbols of the text are in the last block. With blocks of four,
    // "HE" gives 8, 5, 1, 0; with blocks of two, "HEY" ends in 25, 1, where the 1 just fits and no
    // 0s follow.
    padding = i18n::Format(
        i18n::translate("explain/blocks",
                        "The text's %1 leave %2 for block %3, the last; a symbol of value 1 "
                        "follows them, then 0s up to %4: %5."),
        Symbols(symbols), Symbols(last.text), Grouped(blocks), Symbols(length), values);
  }
  return Paragraph(
      padding + " " +
      i18n::Format(i18n::translate("explain/blocks",
                                   "Decrypting takes off the last block's trailing 0s and then its "
                                   "1, which gives back the text exactly, whatever its length, "
                                   "also when it ends in %1."),
                   FillingSymbol(alphabet, glyph)));
}

// Whose cipher a decryption reads: the Keys page's, the Exchange page's, or
// one that its names say (an interception).
enum class Reader { Keys, Exchange, Named };

// No names means the Keys page. Otherwise the cipher's name alone decides, so names that share it
// with kExchangeNames count as the Exchange page whatever their other fields hold.
Reader ReaderOf(const CipherNames* names) {
  if (names == nullptr) return Reader::Keys;
  return names->cipher == kExchangeNames.cipher ? Reader::Exchange : Reader::Named;
}

// The length can come unchecked from BlocksRefused, so it is raised to at least 0 before the cast:
// -1 would otherwise turn into 18446744073709551615 symbols.
std::string BlocksHeading(bool encrypting, std::int64_t length, const std::string& power) {
  return i18n::Format(
      encrypting
          ? i18n::translate("explain/blocks", "Encrypting the text in blocks of %1: c = %2")
          : i18n::translate("explain/blocks", "Decrypting the numbers in blocks of %1: m = %2"),
      Symbols(static_cast<u64>(std::max<std::int64_t>(length, 0))), power);
}

}  // namespace

// Takes the raw numbers because a refused form never becomes a CheckedBlockForm. The message must
// come without its full stop, which is added here.
Document BlocksRefused(bool encrypting, std::int64_t length, std::int64_t exponent,
                       std::int64_t modulus, const std::string& message) {
  return {Heading(BlocksHeading(encrypting, length,
                                PowerMod(encrypting ? "m" : "c", exponent, modulus))),
          Warning(message + ".")};
}

// Blocks and cipher values are read from the record, not computed again. The text itself serves
// only for its length and for the search for symbols that n is too small for, so text, form,
// exponent and record must belong together.
Document BlockEncryption(std::string_view text, const CheckedBlockForm& form, std::int64_t exponent,
                         const CipherRecord& record, const Glyph& glyph) {
  const std::int64_t modulus = form.Modulus();
  const std::string power = PowerMod("m", exponent, modulus);
  Document document;
  document.push_back(Heading(BlocksHeading(true, form.Form().length, power)));
  const std::size_t length = form.Length();
  const Alphabet& alphabet = form.Symbols();
  // An empty text ends here only when nothing is added to it. With the other padding it still
  // makes one block, which is shown in the table and explained by Padding.
  if (record.count == 0 && (length == 1 || form.Padding() == BlockPadding::Textbook)) {
    document.push_back(
        Paragraph(i18n::translate("explain/blocks", "The text is empty: nothing to encrypt.")));
    return document;
  }
  // This comes before the rule and the table, as c cannot be worked out when the power would
  // divide by zero.
  if (DividesByZero(exponent, modulus)) {
    document.push_back(ZeroModulus());
    return document;
  }
  document.push_back(BlockRule(form, glyph));
  document.push_back(Paragraph(
      i18n::Format(
          i18n::translate("explain/blocks",
                          "Each block m is one message: c = %1, written as a decimal number."),
          power) +
      ExponentNote("e", exponent)));

  // The size of n without its sign. Both uses below test for 0 first, because every value is at or
  // above 0 and would be marked.
  const u64 m = Magnitude(modulus);
  // Limited by the rows recorded as well as by the table's own maximum; record.count still gives
  // the number of blocks in the whole text.
  const std::size_t shown = std::min<std::size_t>(record.first.size(), kBlockTableRows);
  std::vector<std::int64_t> numbers;
  for (std::size_t i = 0; i < shown; ++i) numbers.push_back(record.first[i].plain);
  // Only the rows shown are compared. A block that is repeated further down the text is not
  // highlighted, and the count in the example covers the table alone.
  const std::vector<int> groups = Groups(numbers);
  Block table{.kind = Block::Kind::Table};
  table.header = {i18n::translate("explain/blocks", "block"),
                  i18n::translate("explain/blocks", "symbols"),
                  i18n::translate("explain/blocks", "values"), "m", power};
  std::string example;
  for (std::size_t i = 0; i < shown; ++i) {
    const RecordedBlock& row = record.first[i];
    const std::string symbols = SymbolsText(alphabet, row.values, row.text, glyph);
    const int group = groups[i];
    // Each cell has its text, whether it is marked, and its group. Only the m column is marked,
    // where m is not below n and so cannot come back from decryption.
    table.rows.push_back({{Grouped(i + 1), false, group},
                          {symbols, false, group},
                          {ValuesText(row.values), false, group},
                          {Signed(row.plain), m != 0 && Magnitude(row.plain) >= m, group},
                          {Signed(row.cipher), false, group}});
    // Group 1 is the first block that repeats, and the empty test keeps its first row as the only
    // example. With one symbol per block, m is that symbol's value, so it can be looked up in the
    // alphabet directly.
    if (group == 1 && example.empty()) {
      const auto count = std::count(numbers.begin(), numbers.end(), row.plain);
      example =
          Example(length == 1 ? NamedSymbol(alphabet, static_cast<std::size_t>(row.plain), glyph)
                              : NamedBlock(symbols, row.plain),
                  Signed(row.cipher), static_cast<std::size_t>(count));
    }
  }
  document.push_back(std::move(table));
  if (record.count > shown) {
    document.push_back(Paragraph(
        i18n::Format(i18n::translate("explain/blocks",
                                     "The text has %1 symbols in %2 blocks; the table shows the "
                                     "first %3."),
                     Grouped(text.size()), Grouped(record.count), kBlockTableRows)));
  }

  // Padding matters only for blocks of two or more. The search for symbols that are too large is
  // left to single symbols, since a longer form has its greatest block below n.
  if (length >= 2) {
    document.push_back(Padding(text.size(), form, record, glyph));
  } else if (m != 0 && m < alphabet.Size()) {
    // Symbols at or above |n|, over the whole text: they do not come back.
    std::size_t count = 0;
    std::vector<bool> seen(alphabet.Size());
    std::vector<std::string> named;
    for (const char c : text) {
      // Going through unsigned char keeps bytes above 127 from turning negative. The value indexes
      // seen, which has one place per symbol, so the text must consist of the alphabet's symbols.
      const auto value = static_cast<std::size_t>(alphabet.Value(static_cast<unsigned char>(c)));
      if (value < m) continue;
      ++count;
      // Every occurrence is counted, but each symbol is named once and at most 16 are named. With
      // n = 20, "XXY" counts 3 and names X (24) and Y (25); X would come back as 24 mod 20 = 4,
      // which is D.
      if (!seen[value] && named.size() < 16) named.push_back(NamedSymbol(alphabet, value, glyph));
      seen[value] = true;
    }
    if (count != 0) {
      const std::string nText = Unsigned(m);
      document.push_back(Warning(i18n::Format(
          i18n::translate("explain/blocks",
                          "%Ln symbol(s) at or above n = %1 (marked): %2. Encryption sees only m "
                          "mod %1, so they come back as m mod %1, not as themselves.",
                          nullptr, count),
          nText, Listing(named, i18n::translate("explain/blocks", "and")))));
    }
  }
  document.push_back(Lesson(form.Form().length, example));
  return document;
}

// Explains numbers already decrypted into the record. The pointer names is null for the Keys
// page's own cipher and otherwise says whose cipher is read, which changes the wording but not the
// table.
Document BlockDecryption(const CheckedBlockForm& form, std::int64_t exponent,
                         const CipherRecord& record, const Glyph& glyph, const CipherNames* names) {
  const std::int64_t modulus = form.Modulus();
  const std::string power = PowerMod("c", exponent, modulus);
  Document document;
  document.push_back(Heading(BlocksHeading(false, form.Form().length, power)));
  // A cipher refused at its very first number also has a count of 0. It must go on to the end,
  // where the reason is given, and not be reported as having no numbers.
  if (record.count == 0 && record.refused.empty()) {
    document.push_back(
        Paragraph(i18n::translate("explain/blocks", "There are no numbers: nothing to decrypt.")));
    return document;
  }
  if (DividesByZero(exponent, modulus)) {
    document.push_back(ZeroModulus());
    return document;
  }
  const std::size_t length = form.Length();
  const Alphabet& alphabet = form.Symbols();
  document.push_back(BlockRule(form, glyph));
  // Each number c (of the cipher named) is one block, of one symbol or several.
  const Reader reader = ReaderOf(names);
  // The whole sentence is chosen for each case, not put together from pieces, so that it can be
  // translated. All variants share one numbering: %1 the power, %2 the base, %3 the cipher's name,
  // %4 the block length.
  const std::string each =
      length == 1
          ? (reader == Reader::Keys
                 ? i18n::translate("explain/blocks",
                                   "Each number c is one block: m = %1, the value of one symbol.")
             : reader == Reader::Exchange
                 ? i18n::translate("explain/blocks",
                                   "Each number c of the Cipher is one block: m = %1, the value of "
                                   "one symbol.")
                 : i18n::translate("explain/blocks",
                                   "Each number c of %3 is one block: m = %1, the value of one "
                                   "symbol."))
      : reader == Reader::Keys
          ? i18n::translate("explain/blocks",
                            "Each number c is one block: m = %1, whose %4 digits in base %2 are "
                            "the values of its symbols.")
      : reader == Reader::Exchange
          ? i18n::translate("explain/blocks",
                            "Each number c of the Cipher is one block: m = %1, whose %4 digits in "
                            "base %2 are the values of its symbols.")
          : i18n::translate("explain/blocks",
                            "Each number c of %3 is one block: m = %1, whose %4 digits in base %2 "
                            "are the values of its symbols.");
  // One call serves all the variants. The name is empty only when names is null, and the sentences
  // chosen then have no %3.
  document.push_back(Paragraph(i18n::Format(each, power, Unsigned(form.Base()),
                                            names ? names->cipher : std::string(), length) +
                               ExponentNote("d", exponent)));

  const std::size_t shown = std::min<std::size_t>(record.first.size(), kBlockTableRows);
  std::vector<std::int64_t> rowsShown;
  // Rows are grouped by c here, where encryption groups them by m: the reader of a cipher sees
  // repeated numbers first.
  for (std::size_t i = 0; i < shown; ++i) rowsShown.push_back(record.first[i].cipher);
  const std::vector<int> groups = Groups(rowsShown);
  Block table{.kind = Block::Kind::Table};
  table.header = {i18n::translate("explain/blocks", "number"), "c", power,
                  i18n::translate("explain/blocks", "values"),
                  i18n::translate("explain/blocks", "symbols")};
  std::string example;
  for (std::size_t i = 0; i < shown; ++i) {
    const RecordedBlock& row = record.first[i];
    const bool block = row.block;
    // Compared with the full count, not with the rows shown, so no row counts as the last when the
    // table is cut short. The last block is kept out of the example because it can hold padding.
    const bool last = record.last && i + 1 == record.count && length >= 2;
    // When m is not a block, its values are left unread: the row shows a dash and "not a block",
    // and the cells from m onwards are marked.
    const std::string symbolsText = block ? SymbolsText(alphabet, row.values, row.text, glyph)
                                          : i18n::translate("explain/blocks", "not a block");
    const int group = groups[i];
    table.rows.push_back({{Grouped(i + 1), false, group},
                          {Signed(row.cipher), false, group},
                          {Signed(row.plain), !block, group},
                          {block ? ValuesText(row.values) : "–", !block, group},
                          {symbolsText, !block, group}});
    if (group == 1 && example.empty() && block && !last) {
      example = Example(
          Signed(row.cipher),
          length == 1 ? NamedSymbol(alphabet, row.values[0], glyph)
                      : NamedBlock(symbolsText, row.plain),
          static_cast<std::size_t>(std::count(rowsShown.begin(), rowsShown.end(), row.cipher)));
    }
  }
  document.push_back(std::move(table));
  if (record.count > shown) {
    document.push_back(Paragraph(i18n::Format(
        reader == Reader::Keys
            ? i18n::translate("explain/blocks",
                              "The cipher has %1 numbers; the table shows the first %2.")
        : reader == Reader::Exchange
            ? i18n::translate("explain/blocks",
                              "The Cipher has %1 numbers; the table shows the first %2.")
            : i18n::translate("explain/blocks", "%3 has %1 numbers; the table shows the first %2."),
        Grouped(record.count), kBlockTableRows, names ? Capitalised(names->cipher) : "")));
  }

  if (length >= 2 && record.last) {
    const RecordedBlock& last = *record.last;
    std::string padding =
        i18n::Format(i18n::translate("explain/blocks", "The last number, %1, gives m = %2: %3."),
                     Signed(last.cipher), Signed(last.plain), ValuesText(last.values)) +
        " ";
    if (form.Padding() == BlockPadding::Textbook) {
      // Counts the 0s at the end of the block, 1 for the values 25, 0. The test against length
      // comes first, so a block of 0s alone stops there and does not index before its start. A 0
      // is also a real symbol's value, hence only "may be" filling in the text.
      std::size_t zeros = 0;
      while (zeros < length && last.values[length - 1 - zeros] == 0) ++zeros;
      padding += zeros == 0
                     ? i18n::translate("explain/blocks",
                                       "Textbook padding is part of the text: the whole block is "
                                       "kept.")
                     : i18n::Format(i18n::translate("explain/blocks",
                                                    "Textbook padding is part of the text: the "
                                                    "whole block is kept, its %1 × %2 at the end "
                                                    "may be the sender's filling."),
                                    zeros, FillingSymbol(alphabet, glyph));
    } else if (last.text == length) {
      // A text count equal to the length means that no padding was recognised in the block, so
      // nothing is taken off.
      padding += i18n::translate("explain/blocks",
                                 "It does not end in a 1 followed only by 0s, so it carries no "
                                 "padding (the cipher was padded otherwise, or not at all) and is "
                                 "kept whole.");
    } else if (last.text == 0) {
      padding += i18n::translate("explain/blocks",
                                 "Its padding, the 1 and the 0s after it, is taken off, leaving "
                                 "nothing: the whole block is padding.");
    } else {
      // Only the text's own values are copied. SymbolsText then finds as many symbols as values
      // and does not add "padding" to the quoted text: 25, 1 with one text symbol leaves "Y".
      std::vector<std::uint8_t> kept(last.values.begin(),
                                     last.values.begin() + static_cast<long>(last.text));
      padding += i18n::Format(i18n::translate("explain/blocks",
                                              "Its padding, the 1 and the 0s after it, is taken "
                                              "off, leaving “%1”."),
                              SymbolsText(alphabet, kept, last.text, glyph));
    }
    document.push_back(Paragraph(padding));
  }
  // Stands after the table, so the numbers read before the refusal are still shown.
  if (!record.refused.empty()) {
    document.push_back(Warning(i18n::Format(
        i18n::translate("explain/blocks", "%1: the command refuses the cipher."), record.refused)));
  }
  document.push_back(Lesson(form.Form().length, example));
  return document;
}

// Decrypts the values once and hands the record to the explanation that suits the form. Since
// names is a reference, BlockDecryption gets a pointer that is not null and never uses the Keys
// page's wording here.
Document Reading(const std::vector<std::int64_t>& values, const CheckedBlockForm& form,
                 std::int64_t exponent, const Glyph& glyph, const CipherNames& names) {
  const CipherReading reading = ReadCipherValues(values, form, exponent);
  // Forms with one byte per block have an explanation of their own, which needs only the modulus
  // and not the block form.
  if (form.OneBytePerBlock())
    return NumbersDecryption(reading.record, exponent, form.Modulus(), glyph, names);
  return BlockDecryption(form, exponent, reading.record, glyph, &names);
}

}  // namespace explain
