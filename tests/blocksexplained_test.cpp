// SPDX-License-Identifier: MIT
// The pane's documents for the numbers form in blocks: the tables of blocks
// against values computed apart (Python for the worked examples, a plain
// reference for random texts), groups of equal blocks, the padding, the
// refusals and the lesson.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "arith/primes.h"
#include "explain/blocks.h"
#include "tests/contains.h"
#include "text/cipher.h"

namespace {

using namespace explain;
using Rows = std::vector<std::vector<Cell>>;

// A glyph that tests can read: the character for printable ASCII, else <code>.
std::string Show(unsigned char byte) {
  // Only codes 32 to 126 stand for themselves. The parameter is unsigned, so a byte such as 200
  // can't arrive as a negative number, and to_string writes its code in decimal: a line feed shows
  // as <10>, byte 200 as <200>.
  if (byte >= 32 && byte < 127) return std::string(1, static_cast<char>(byte));
  return "<" + std::to_string(byte) + ">";
}

// Finds the first table in the document and returns a pointer into it, or null when there is none.
// The pointer lives only as long as the document, so callers keep the document in a named variable
// instead of passing a temporary.
const Block* TableOf(const Document& document) {
  for (const Block& block : document) {
    if (block.kind == Block::Kind::Table) return &block;
  }
  return nullptr;
}

constexpr BlockPadding kExact = BlockPadding::Exact;
// The fields are the alphabet, the base, the symbols per block and the padding. In decimal pairs
// each symbol takes two digits of m, so H = 8 and E = 5 make 805.
const BlockForm kPairs{Alphabet::SpaceLetters(), kDecimalPairs, 2, kExact};
// The padding is left out here, so the form takes its default, the textbook one. Apart from that
// it equals kPairs, which lets the tests compare the two paddings on the same numbers.
const BlockForm kTextbookPairs{Alphabet::SpaceLetters(), kDecimalPairs, 2};

// What Encript shows: the text encrypted once in the form checked for n,
// explained from the encryption's record; a refused form or text explained
// by its message.
Document BlockEncryption(std::string_view text, const BlockForm& form, std::int64_t e,
                         std::int64_t n, const Glyph& glyph) {
  // Declared outside both try blocks, so that what the encryption wrote through the pointer is
  // still there for the explanation after an exception ends the encryption early.
  CipherRecord record;
  // The two levels separate two outcomes. The inner handler swallows a division by zero and lets
  // the explanation go on from the record, while a refused form or a refused text reaches the
  // outer handler and becomes a document that carries the message.
  try {
    const CheckedBlockForm checked = CheckedBlockForm::Check(form, n);
    try {
      // The -1 cast to size_t is the greatest value of that type, so the length limit never comes
      // into play here.
      EncryptToCipher(text, checked, e, static_cast<std::size_t>(-1), &record);
    } catch (const EDivByZero&) {
    }
    // The qualifier selects the function from explain. Ordinary lookup would stop at this helper,
    // which has the same name in the unnamed namespace.
    return explain::BlockEncryption(text, checked, e, record, glyph);
  } catch (const std::exception& refused) {
    // The first argument is true for encrypting and false in the decrypting helper. The length
    // comes from the form as given, because no checked form exists when the check itself has
    // thrown.
    return BlocksRefused(true, form.length, e, n, refused.what());
  }
}

// What Decript shows, the same way.
Document BlockDecryption(const std::vector<std::int64_t>& numbers, const BlockForm& form,
                         std::int64_t d, std::int64_t n, const Glyph& glyph) {
  CipherRecord record;
  try {
    const CheckedBlockForm checked = CheckedBlockForm::Check(form, n);
    // The numbers go in as text, the way the command reads them. A number that decrypts to no
    // block raises ENumbersText, which is swallowed here so that the table can still show that
    // number and mark it.
    try {
      DecryptCipher(NumbersText(numbers), checked, d, static_cast<std::size_t>(-1), &record);
    } catch (const ENumbersText&) {
    }
    return explain::BlockDecryption(checked, d, record, glyph);
  } catch (const EBlockSetting& refused) {
    // Only a refused form becomes a document here. Unlike in the encrypting helper, any other
    // exception leaves the function and fails the test that called it.
    return BlocksRefused(false, form.length, d, n, refused.what());
  }
}

// n = 3713 = 47 · 79, e = 7, d = 2563 = 7^-1 mod 46 · 78; the cipher values
// by Python's pow(m, 7, 3713).
TEST(BlocksExplainedTest, EncryptingHelloWorldInDecimalPairs) {
  // The spaces are placed so that both LL pairs start at an even offset and form whole blocks, 2
  // and 7. Both give 12·100 + 12 = 1212 and then 96, so their cells carry group 1 while the
  // unrepeated blocks carry group 0.
  const Document document = BlockEncryption("HELLO WORLD LL", kPairs, 7, 3713, Show);
  EXPECT_EQ(document.front().text,
            "Encrypting the text in blocks of 2 symbols: c = m^{7} mod 3713");
  const Block* table = TableOf(document);
  // An assertion, not an expectation: the test must stop here when there is no table, since the
  // next lines dereference the pointer.
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->header,
            (std::vector<std::string>{"block", "symbols", "values", "m", "m^{7} mod 3713"}));
  // clang-format off
  const Rows rows = {
      {{"1", false, 0}, {"HE", false, 0}, {"8, 5", false, 0}, {"805", false, 0}, {"1414", false, 0}},
      {{"2", false, 1}, {"LL", false, 1}, {"12, 12", false, 1}, {"1212", false, 1}, {"96", false, 1}},
      {{"3", false, 0}, {"O␠", false, 0}, {"15, 0", false, 0}, {"1500", false, 0}, {"2369", false, 0}},
      {{"4", false, 0}, {"WO", false, 0}, {"23, 15", false, 0}, {"2315", false, 0}, {"2157", false, 0}},
      {{"5", false, 0}, {"RL", false, 0}, {"18, 12", false, 0}, {"1812", false, 0}, {"480", false, 0}},
      {{"6", false, 0}, {"D␠", false, 0}, {"4, 0", false, 0}, {"400", false, 0}, {"2838", false, 0}},
      {{"7", false, 1}, {"LL", false, 1}, {"12, 12", false, 1}, {"1212", false, 1}, {"96", false, 1}},
      {{"8", false, 0}, {"padding", false, 0}, {"1, 0", false, 0}, {"100", false, 0}, {"3012", false, 0}},
  };
  // clang-format on
  EXPECT_EQ(table->rows, rows);
  const std::string text = PlainText(document);
  EXPECT_TRUE(Contains(text,
                       "Alphabet Space, A–Z: ␠ = 0, A = 1, …, Z = 26 (27 symbols). A block of 2 "
                       "symbols with values v₁, v₂ is the number m = v₁·100 + v₂, in base 100 "
                       "(decimal pairs: each symbol is two decimal digits of m). Each block must "
                       "be below n as a message is: the greatest, every symbol “Z”, is 2626, below "
                       "n = 3713; the longest blocks for this n have 2 symbols (3 symbols reach "
                       "262626)."));
  // The 14 values plus the 1 make 15, and one 0 rounds them up to 16, which is 8 blocks. The extra
  // block is needed even for a full text: one ending in “A␠” has the values 1, 0 at its end, and
  // without a marker of its own decrypting would take them for padding.
  EXPECT_TRUE(Contains(text,
                       "The text's 14 symbols fill 7 blocks exactly, so a whole block of padding "
                       "follows, block 8: 1, 0 (m = 100). Decrypting takes off the last block's "
                       "trailing 0s and then its 1, which gives back the text exactly, whatever "
                       "its length, also when it ends in “␠” (value 0)."));
  EXPECT_TRUE(
      Contains(text,
               "a repeated letter no longer gives a repeated cipher value of its own. Equal "
               "blocks still give equal cipher values (highlighted: block “LL” (m = "
               "1212) gives 96 each of the 2 times)"));
  EXPECT_TRUE(Contains(text, "Real RSA adds random padding"));
  EXPECT_TRUE(Lacks(text, "Warning"));
}

TEST(BlocksExplainedTest, TheLastBlockShowsItsPadding) {
  // A–Z in base 26, three letters a block: the last block "N" + 1, 0 (Python: 13·676 + 26 = 8814).
  const std::string text = PlainText(
      BlockEncryption("ATTACKATDAWN", BAdic(Alphabet::Letters(), 3, kExact), 11, 17947, Show));
  EXPECT_TRUE(Contains(text, "m = v₁·26² + v₂·26 + v₃, in base 26, the alphabet's size (b-adic)"));
  // The thirteenth letter starts a fifth block that is part text and part padding: X = 23, then 1
  // and 0, so m = 23·676 + 1·26 + 0 = 15574.
  const std::string shorter = PlainText(
      BlockEncryption("ATTACKATDAWNX", BAdic(Alphabet::Letters(), 3, kExact), 11, 17947, Show));
  EXPECT_TRUE(Contains(shorter, "5 | X + padding | 23, 1, 0 | 15574 |"));
  EXPECT_TRUE(Contains(shorter,
                       "The text's 13 symbols leave 1 symbol for block 5, the last; a symbol of "
                       "value 1 follows them, then 0s up to 3 symbols: 23, 1, 0 (m = 15574)."));
  // Exact padding gives even an empty text one block: the 1, then a 0 to fill the pair, so m =
  // 100.
  const std::string empty = PlainText(BlockEncryption("", kPairs, 7, 3713, Show));
  EXPECT_TRUE(Contains(empty, "1 | padding | 1, 0 | 100 | 3012"));
  EXPECT_TRUE(Contains(empty, "The text is empty, so its only block is padding: 1, 0 (m = 100)."));
  // The same empty text under the default padding has no values to fill up, so there is no block
  // at all.
  EXPECT_TRUE(Contains(PlainText(BlockEncryption("", BAdic(Alphabet::Letters(), 1), 7, 3713, Show)),
                       "The text is empty: nothing to encrypt."));
  // Long blocks: the formula's middle left out.
  EXPECT_TRUE(Contains(PlainText(BlockEncryption("AB", BAdic(Alphabet::Bytes(), 7), 65537,
                                                 4611686014132420609, Show)),
                       "m = v₁·256⁶ + v₂·256⁵ + … + v₇, in base 256"));
}

// One symbol per block is accepted although Z = 25 is not below 20; the values that are too large
// get a warning instead of a refusal. X = 23 leaves 3 mod 20 and 3³ = 27 gives 7, the same as for
// D = 3, so the cipher can't tell the two apart. Only the m cell is marked.
TEST(BlocksExplainedTest, SymbolsAtOrAboveNWithOneSymbolABlock) {
  // A–Z with n = 20: X, Y, Z (23, 24, 25) are not below n; Python: 23³ mod 20 = 7, 24³ = 4, 25³
  // = 5.
  const Document document = BlockEncryption("XYZH", BAdic(Alphabet::Letters(), 1), 3, 20, Show);
  const Block* table = TableOf(document);
  ASSERT_NE(table, nullptr);
  // clang-format off
  const Rows rows = {
      {{"1", false, 0}, {"X", false, 0}, {"23", false, 0}, {"23", true, 0}, {"7", false, 0}},
      {{"2", false, 0}, {"Y", false, 0}, {"24", false, 0}, {"24", true, 0}, {"4", false, 0}},
      {{"3", false, 0}, {"Z", false, 0}, {"25", false, 0}, {"25", true, 0}, {"5", false, 0}},
      {{"4", false, 0}, {"H", false, 0}, {"7", false, 0}, {"7", false, 0}, {"3", false, 0}},
  };
  // clang-format on
  EXPECT_EQ(table->rows, rows);
  const std::string text = PlainText(document);
  EXPECT_TRUE(Contains(text,
                       "Warning: 3 symbols are at or above n = 20 (marked): “X” (23), “Y” (24) "
                       "and “Z” (25). Encryption sees only m mod 20"));
  EXPECT_TRUE(Contains(text, "Each symbol is one block: m = v₁, its value."));
  EXPECT_TRUE(Contains(text, "With one symbol per block, encrypting is a substitution cipher"));
}

TEST(BlocksExplainedTest, RefusalsShowTheCommandsMessage) {
  // Three pairs reach 262626, far above 3713, while two reach 2626, which is why the message
  // allows at most 2.
  EXPECT_TRUE(Contains(
      PlainText(BlockEncryption("HELLO", {Alphabet::SpaceLetters(), 100, 3}, 7, 3713, Show)),
      "Warning: Block length 3 is too large for n = 3713: at most 2"));
  // Positions count from 1 and include the space: five letters, the space, then w as the seventh.
  // The form passes its check here, and it is the text that is refused.
  EXPECT_TRUE(Contains(PlainText(BlockEncryption("HELLO world", kPairs, 7, 3713, Show)),
                       "Warning: 'w' at position 7 is not in the alphabet Space, A–Z."));
  // A base must have a digit for each symbol of the alphabet, and Bytes has 256 symbols against
  // base 100.
  EXPECT_TRUE(Contains(PlainText(BlockDecryption({1}, {Alphabet::Bytes(), 100, 1}, 7, 3713, Show)),
                       "Warning: Base 100 is too small for the alphabet Bytes"));
  // With n = 0 the pane must still explain where the arithmetic stops.
  EXPECT_TRUE(Contains(PlainText(BlockEncryption("AB", BAdic(Alphabet::Letters(), 1), 3, 0, Show)),
                       "n = 0: the first squaring takes a remainder by 0"));
  EXPECT_TRUE(Lacks(PlainText(BlockEncryption("HELLO", kPairs, 7, 3713, Show)), "Warning"));
  // The size check goes by the absolute value of n, so -3713 admits the same blocks as 3713.
  EXPECT_TRUE(Contains(PlainText(BlockEncryption("HELLO", kPairs, 7, -3713, Show)),
                       "is 2626, below |n| = 3713;"));
}

TEST(BlocksExplainedTest, DecryptingTakesThePaddingOff) {
  // The cipher of "HELLO WORLD LL" above, under d = 2563.
  const std::vector<std::int64_t> numbers = {1414, 96, 2369, 2157, 480, 2838, 96, 3012};
  // The way back through the table: the columns now run from the cipher value through m to the
  // symbols, and d undoes e block by block, so 96 gives 1212 and then 12, 12.
  const Document document = BlockDecryption(numbers, kPairs, 2563, 3713, Show);
  EXPECT_EQ(document.front().text,
            "Decrypting the numbers in blocks of 2 symbols: m = c^{2563} mod 3713");
  const Block* table = TableOf(document);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->header,
            (std::vector<std::string>{"number", "c", "c^{2563} mod 3713", "values", "symbols"}));
  // Asserted before rows 1 and 7 are indexed, because a shorter table would be read past its end.
  ASSERT_EQ(table->rows.size(), 8u);
  EXPECT_EQ(table->rows[1], (std::vector<Cell>{{"2", false, 1},
                                               {"96", false, 1},
                                               {"1212", false, 1},
                                               {"12, 12", false, 1},
                                               {"LL", false, 1}}));
  EXPECT_EQ(table->rows[7], (std::vector<Cell>{{"8", false, 0},
                                               {"3012", false, 0},
                                               {"100", false, 0},
                                               {"1, 0", false, 0},
                                               {"padding", false, 0}}));
  const std::string text = PlainText(document);
  EXPECT_TRUE(Contains(text,
                       "The last number, 3012, gives m = 100: 1, 0. Its padding, the 1 and the 0s "
                       "after it, is taken off, leaving nothing: the whole block is padding."));
  EXPECT_TRUE(Contains(text, "(highlighted: 96 gives block “LL” (m = 1212) each of the 2 times)"));
  EXPECT_TRUE(Lacks(text, "Warning"));

  // Exponent 1: each number is its block. "HED": the last block 4, 1 loses its 1.
  EXPECT_TRUE(Contains(PlainText(BlockDecryption({805, 401}, kPairs, 1, 3713, Show)),
                       "The last number, 401, gives m = 401: 4, 1. Its padding, the 1 and the 0s "
                       "after it, is taken off, leaving “D”."));
  // Removal of the padding skips the trailing 0s and then needs a 1. Here the last value is 12,
  // neither of the two, so nothing can be taken off and the pane says so.
  EXPECT_TRUE(Contains(PlainText(BlockDecryption({805, 1212}, kPairs, 1, 3713, Show)),
                       "The last number, 1212, gives m = 1212: 12, 12. It does not end in a 1 "
                       "followed only by 0s, so it carries no padding"));
}

TEST(BlocksExplainedTest, ANumberThatIsNoBlockIsMarked) {
  // 2727 is below n = 3713 and so a valid number, but in base 100 its digits are 27, 27 and the
  // alphabet ends at Z = 26. Exponent 1 leaves the numbers as they are, which lets the test choose
  // m directly. The marks start at the m cell, since the cipher value itself is not at fault.
  const Document document = BlockDecryption({805, 2727, 401}, kPairs, 1, 3713, Show);
  const Block* table = TableOf(document);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows[1], (std::vector<Cell>{{"2", false, 0},
                                               {"2727", false, 0},
                                               {"2727", true, 0},
                                               {"–", true, 0},
                                               {"not a block", true, 0}}));
  EXPECT_TRUE(Contains(PlainText(document),
                       "Warning: Number 2, 2727, decrypts to 2727, which is not a block of the "
                       "alphabet Space, A–Z (its digit 27 in base 100 is no symbol): the command "
                       "refuses the cipher."));
  EXPECT_TRUE(Contains(PlainText(BlockDecryption({}, kPairs, 1, 3713, Show)),
                       "There are no numbers: nothing to decrypt."));
}

TEST(BlocksExplainedTest, LongTextsShowTheirFirstBlocks) {
  const std::string text(100, 'Q');
  const Document document =
      BlockEncryption(text, BAdic(Alphabet::Letters(), 2, kExact), 17, 3233, Show);
  // The table stops at kBlockTableRows, though the text has 50 full blocks and one of padding.
  EXPECT_EQ(TableOf(document)->rows.size(), kBlockTableRows);
  const std::string plain = PlainText(document);
  EXPECT_TRUE(
      Contains(plain, "The text has 100 symbols in 51 blocks; the table shows the first 32."));
  // Python: pow(26, 17, 3233) = 1519 for the padding block 1, 0 = 26.
  EXPECT_TRUE(Contains(plain,
                       "The text's 100 symbols fill 50 blocks exactly, so a whole block of padding "
                       "follows, block 51: 1, 0 (m = 26)."));
  // Each 7 is a proper block under exponent 1, with the values 0, 7, so only the cut of the table
  // is tested and no warning about bad numbers is involved.
  std::vector<std::int64_t> numbers(40, 7);
  EXPECT_TRUE(
      Contains(PlainText(BlockDecryption(numbers, BAdic(Alphabet::Letters(), 2), 1, 3233, Show)),
               "The cipher has 40 numbers; the table shows the first 32."));
}

// Textbook padding, the default: Stinson's text fills its blocks and adds
// nothing; a short last block is filled with the zero symbol, which the pane
// names, and decrypting keeps it. Python: pow(m, 4913, 31313) of
// 23·676 = 15548 is 26187; pow(400, 7, 3713) = 2838.
TEST(BlocksExplainedTest, TextbookPaddingFillsWithTheZeroSymbol) {
  const BlockForm letters = BAdic(Alphabet::Letters(), 3);
  const std::string full =
      PlainText(BlockEncryption("LAKEWOBEGONISMOSTLYPOORS", letters, 4913, 31313, Show));
  // The last block is all text: 14·676 + 17·26 + 18 = 9924.
  EXPECT_TRUE(Contains(full, "8 | ORS | 14, 17, 18 | 9924 | 25809"));
  EXPECT_TRUE(Contains(full,
                       "The text's 24 symbols fill 8 blocks exactly, so textbook padding adds "
                       "nothing."));
  EXPECT_TRUE(Lacks(full, "| 9 |"));
  // The twenty-fifth letter stands alone in block 9, which is filled with two 0s and no 1, giving
  // m = 23·676 = 15548.
  const std::string shorter =
      PlainText(BlockEncryption("LAKEWOBEGONISMOSTLYPOORSX", letters, 4913, 31313, Show));
  EXPECT_TRUE(Contains(shorter, "9 | X + padding | 23, 0, 0 | 15548 | 26187"));
  EXPECT_TRUE(Contains(shorter,
                       "The text's 25 symbols leave 1 symbol for block 9, the last; textbook "
                       "padding fills it with 2 × “A” (value 0): 23, 0, 0 (m = 15548). "
                       "Decrypting gives them back as part of the text"));
  EXPECT_TRUE(Contains(PlainText(BlockEncryption("", kTextbookPairs, 7, 3713, Show)),
                       "The text is empty: nothing to encrypt."));
  // The 400 splits into 4, 0. Nothing tells a filled zero symbol from a space that the sender
  // typed, so the D comes back with its space and the pane only says that it may be filling.
  const std::string back =
      PlainText(BlockDecryption({480, 2838}, kTextbookPairs, 2563, 3713, Show));
  EXPECT_TRUE(Contains(back, "2 | 2838 | 400 | 4, 0 | D␠"));
  EXPECT_TRUE(Contains(back,
                       "The last number, 2838, gives m = 400: 4, 0. Textbook padding is part of "
                       "the text: the whole block is kept, its 1 × “␠” (value 0) at the end may "
                       "be the sender's filling."));
}

// For random texts of every alphabet and several forms, each row of the
// table is the block by the rule (values, m by powers of B, c by PowMod of
// primes.h), and rows share a group exactly when their m is equal and repeats.
TEST(BlocksExplainedTest, EveryRowIsTheBlockByTheRule) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937_64 random(17);
  // The forms cover both paddings, lengths from 2 to 5, and a base of 30 that is larger than its
  // alphabet of 26 and so neither decimal pairs nor b-adic.
  const BlockForm forms[] = {kPairs,
                             kTextbookPairs,
                             BAdic(Alphabet::Letters(), 3),
                             BAdic(Alphabet::Bytes(), 2, kExact),
                             BAdic(Alphabet::Custom("ab"), 5),
                             {Alphabet::Letters(), 30, 2, kExact}};
  // Larger than the greatest block of each form, the largest being two bytes at 65535, so no form
  // is refused for this n.
  const std::int64_t n = 4295229443;  // 65537 · 65539
  for (const BlockForm& form : forms) {
    for (int round = 0; round < 30; ++round) {
      std::string text;
      // Lengths run from 0 to 79, so empty texts occur, and 79 symbols in pairs make 40 blocks,
      // more than the table shows.
      const std::size_t length = random() % 80;
      const std::string& symbols = form.alphabet.Symbols();
      // Few distinct symbols, so that equal blocks occur.
      for (std::size_t i = 0; i < length; ++i) text += symbols[random() % 2];
      const Document document = BlockEncryption(text, form, 65537, n, Show);
      // Textbook padding gives an empty text no block and so no rows to compare. An empty text
      // with exact padding goes on, as it still has its padding block.
      if (text.empty() && form.padding == BlockPadding::Textbook) continue;  // no blocks
      const Block* table = TableOf(document);
      ASSERT_NE(table, nullptr);
      const auto k = static_cast<std::size_t>(form.length);
      std::vector<std::uint64_t> values;
      // A symbol's value is its position in the alphabet's string. These values are the reference,
      // built without the code under test.
      for (const char c : text) values.push_back(symbols.find(c));
      // The 1 must come before the 0s. With pairs, the values 0, 1 become 0, 1, 1, 0, while
      // textbook padding leaves them alone.
      if (form.padding == kExact) values.push_back(1);
      while (values.size() % k != 0) values.push_back(0);
      ASSERT_EQ(table->rows.size(), std::min(values.size() / k, kBlockTableRows));
      std::map<std::string, int> groupOf;
      std::map<int, std::string> blockOf;
      std::map<std::string, int> count;
      // Column 3 holds m. The count covers only the rows shown, so a block is expected to have a
      // group only when it repeats within the table.
      for (const auto& row : table->rows) ++count[row[3].text];
      for (std::size_t i = 0; i < table->rows.size(); ++i) {
        const auto& row = table->rows[i];
        std::uint64_t m = 0;
        std::string shown;
        for (std::size_t j = 0; j < k; ++j) {
          // Builds one term, the value times base to the power k - 1 - j, by multiplying once for
          // each symbol that follows in the block. With k = 3 the first value is multiplied twice
          // and the last not at all.
          std::uint64_t term = values[i * k + j];
          for (std::size_t power = j + 1; power < k; ++power)
            term *= static_cast<std::uint64_t>(form.base);
          m += term;
          shown += (j == 0 ? "" : ", ") + std::to_string(values[i * k + j]);
        }
        ASSERT_EQ(row[2].text, shown);
        ASSERT_EQ(row[3].text, std::to_string(m));
        ASSERT_EQ(row[4].text, std::to_string(PowMod(m, 65537, static_cast<std::uint64_t>(n))));
        // A group above 0 must appear exactly when the same m stands in more than one row.
        ASSERT_EQ(row[0].group > 0, count[row[3].text] > 1);
        if (row[0].group > 0) {
          // emplace keeps an entry that is already there, so the iterator gives the group first
          // seen for this m, and a later row with another group fails.
          const auto [at, fresh] = groupOf.emplace(row[3].text, row[0].group);
          ASSERT_EQ(at->second, row[0].group);  // one m, one group
          // The opposite direction is needed too: the first map alone would accept two different
          // blocks that share one group number.
          const auto [back, first] = blockOf.emplace(row[0].group, row[3].text);
          ASSERT_EQ(back->second, row[3].text);  // one group, one m
        }
      }
    }
  }
}

}  // namespace
