// SPDX-License-Identifier: MIT
// The byte table of the text commands: values, marks, groups, and what they mean.
#include "explain/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "arith/arith.h"
#include "tests/contains.h"

namespace {

using namespace explain;

// A glyph that tests can read: the character for printable ASCII, else <code>.
std::string Show(unsigned char byte) {
  if (byte >= 32 && byte < 127) return std::string(1, static_cast<char>(byte));
  return "<" + std::to_string(byte) + ">";
}

std::vector<std::string> Shown(const std::vector<std::string>& texts) {
  std::vector<std::string> shown;
  for (const std::string& text : texts) shown.push_back(Superscripted(text));
  return shown;
}

// What a text command shows: the text mapped once (the bytes form where n
// takes it, else what each byte would give), explained from its record.
Document Text(std::string_view source, std::int64_t e, std::int64_t n, bool encrypting,
              const Glyph& glyph, CipherForm form = CipherForm::Bytes) {
  CipherRecord record;
  try {
    if (form == CipherForm::Numbers) {
      EncryptToCipher(source, CheckedBlockForm::Bytes(n), e, static_cast<std::size_t>(-1), &record);
    } else if (Magnitude(n) <= 256) {
      const CheckedBlockForm bytes = CheckedBlockForm::Bytes(n, CipherWriting::Characters);
      if (encrypting) {
        EncryptToCipher(source, bytes, e, static_cast<std::size_t>(-1), &record);
      } else {
        DecryptCipher(source, bytes, e, static_cast<std::size_t>(-1), &record);
      }
    } else {
      record = RecordByteMap(source, e, n, encrypting);
    }
  } catch (const EDivByZero&) {
  }
  return explain::Text(source, record, e, n, encrypting, glyph, form);
}

// What Decript shows for the numbers form: the numbers decrypted once.
Document NumbersDecryption(const std::vector<std::int64_t>& values, std::int64_t d, std::int64_t n,
                           const Glyph& glyph) {
  CipherRecord record;
  try {
    DecryptCipher(NumbersText(values), CheckedBlockForm::Bytes(n), d, static_cast<std::size_t>(-1),
                  &record);
  } catch (const std::exception&) {
  }
  return explain::NumbersDecryption(record, d, n, glyph);
}

const Block& TableOf(const Document& document) {
  for (const Block& block : document) {
    if (block.kind == Block::Kind::Table) return block;
  }
  throw std::logic_error("no table");
}

TEST(TextTest, EncryptingHelloByteByByte) {
  const Document document = Text("Hello", 7, 253, true, Show);
  EXPECT_EQ(Superscripted(document.front().text),
            "Encrypting the text byte by byte: c = b⁷ mod 253");
  const Block& table = TableOf(document);
  EXPECT_EQ(Shown(table.header),
            (std::vector<std::string>{"Plain Text", "b", "b⁷ mod 253", "Chiper Text"}));
  // clang-format off
  const std::vector<std::vector<Cell>> rows = {
      {{"H", false, 0}, {"72", false, 0}, {"140", false, 0}, {"<140>", false, 0}},
      {{"e", false, 0}, {"101", false, 0}, {"73", false, 0}, {"I", false, 0}},
      {{"l", false, 1}, {"108", false, 1}, {"202", false, 1}, {"<202>", false, 1}},
      {{"l", false, 1}, {"108", false, 1}, {"202", false, 1}, {"<202>", false, 1}},
      {{"o", false, 0}, {"111", false, 0}, {"199", false, 0}, {"<199>", false, 0}},
  };
  // clang-format on
  EXPECT_EQ(table.rows, rows);
  const std::string text = PlainText(document);
  EXPECT_TRUE(Contains(text,
                       "Encrypting character by character is a substitution cipher: the same "
                       "byte always gives the same cipher value (highlighted: “l” (108) "
                       "gives 202 each of the 2 times)"));
  EXPECT_TRUE(Contains(text, "real RSA pads each message"));
  EXPECT_TRUE(Lacks(text, "Warning"));
}

// Every value in the table is ModPow's, every character is the glyph of its
// low 8 bits, and equal bytes share a group that no other byte has.
TEST(TextTest, ValuesAreModPowsAndGroupsFollowEqualBytes) {
  std::string all;
  for (int i = 0; i < 64; ++i) all += static_cast<char>((i * 37) % 23 + 233);  // 233 .. 255
  for (const std::int64_t modulus : {253, 256, 55, -253, 3233, 2}) {
    for (const std::int64_t exponent : {7, 63, 2, 1, 0, -3}) {
      const Document document = Text(all, exponent, modulus, exponent != 63, Show);
      const Block& table = TableOf(document);
      ASSERT_EQ(table.rows.size(), 64u);
      std::map<int, std::string> groupByte;
      for (std::size_t i = 0; i < 64; ++i) {
        const auto byte = static_cast<unsigned char>(all[i]);
        const auto& row = table.rows[i];
        const std::int64_t value = ModPow(byte, exponent, modulus);
        ASSERT_EQ(row[1].text, std::to_string(byte));
        ASSERT_EQ(row[2].text, std::to_string(value));
        ASSERT_EQ(row.back().text, Show(static_cast<unsigned char>(value & 0xFF)));
        ASSERT_EQ(row[1].marked, std::int64_t{byte} >= (modulus < 0 ? -modulus : modulus));
        ASSERT_EQ(row[2].marked, value > 255);
        const int count = static_cast<int>(std::count(all.begin(), all.end(), all[i]));
        ASSERT_EQ(row[0].group > 0, count > 1);
        if (row[0].group > 0) {
          auto [at, fresh] = groupByte.emplace(row[0].group, row[1].text);
          ASSERT_EQ(at->second, row[1].text);  // one group, one byte value
        }
        for (const Cell& cell : row) ASSERT_EQ(cell.group, row[0].group);
      }
    }
  }
}

TEST(TextTest, BytesAtOrAboveN) {
  const Document document = Text("HELLO", 7, 55, true, Show);
  const Block& table = TableOf(document);
  for (const auto& row : table.rows) EXPECT_TRUE(row[1].marked);
  EXPECT_TRUE(Contains(PlainText(document),
                       "Warning: 5 bytes are at or above n = 55 (marked): “H” (72), “E” (69), “L” "
                       "(76) and “O” (79). Encryption sees only b mod 55, so they come back as b "
                       "mod 55, not as themselves."));
  // The whole text counts, not only the rows shown.
  const std::string tail = std::string(70, 'a') + "\xfd\xfe\xff";
  EXPECT_TRUE(Contains(PlainText(Text(tail, 7, 253, true, Show)),
                       "3 bytes are at or above n = 253 (marked): “<253>” (253), “<254>” (254) "
                       "and “<255>” (255)."));
  EXPECT_TRUE(Contains(PlainText(Text("HELLO", 7, 55, false, Show)),
                       "No plain byte encrypts to them modulo 55."));
}

TEST(TextTest, LongTextsWideModuliAndNothingToDo) {
  const std::string long_text(1000, 'x');
  const Document document = Text(long_text, 7, 253, true, Show);
  EXPECT_EQ(TableOf(document).rows.size(), 64u);
  EXPECT_TRUE(Contains(PlainText(document),
                       "The Plain Text has 1000 bytes; the table shows the first 64."));
  EXPECT_TRUE(Lacks(PlainText(Text("x", 7, 253, true, Show)), "The Plain Text has"));

  const Document wide = Text("Hello", 17, 3233, true, Show);
  const Block& table = TableOf(wide);
  EXPECT_EQ(Shown(table.header), (std::vector<std::string>{"Plain Text", "b", "b¹⁷ mod 3233",
                                                           "low 8 bits", "Chiper Text"}));
  // 72^17 mod 3233 = 3000, kept as 3000 mod 256 = 184.
  EXPECT_EQ(table.rows[0], (std::vector<Cell>{{"H"}, {"72"}, {"3000", true}, {"184"}, {"<184>"}}));
  EXPECT_TRUE(
      Contains(PlainText(wide),
               "Warning: n = 3233 is above 256: Encript and Decript under the memos refuse it"));
  EXPECT_TRUE(Contains(PlainText(wide), "keeps only the low 8 bits"));

  EXPECT_TRUE(Contains(PlainText(Text("", 7, 253, true, Show)),
                       "The Plain Text is empty: nothing to encrypt."));
  EXPECT_TRUE(Contains(PlainText(Text("", 7, 0, false, Show)),
                       "The Chiper Text is empty: nothing to decrypt."));
  const std::string zero = PlainText(Text("abc", 7, 0, true, Show));
  EXPECT_TRUE(Contains(zero, "Division by zero"));
  EXPECT_TRUE(Lacks(zero, " | "));
  EXPECT_TRUE(Contains(PlainText(Text("abc", 1, 0, true, Show)),
                       "With e = 1 each byte stays as it is, not even reduced."));
  EXPECT_TRUE(Contains(PlainText(Text("abc", 0, 253, true, Show)),
                       "With e = 0 every byte gives 1 (b⁰ = 1)."));
  EXPECT_TRUE(
      Contains(PlainText(Text("abc", -3, 253, false, Show)), "With d = −3 every byte gives 1"));
}

// In the numbers form the cipher is the whole value: nothing is cut to 8 bits.
TEST(TextTest, EncryptingToNumbersKeepsWholeValues) {
  const Document document = Text("AAB", 17, 3233, true, Show, CipherForm::Numbers);
  const Block& table = TableOf(document);
  EXPECT_EQ(Shown(table.header), (std::vector<std::string>{"Plain Text", "b", "b¹⁷ mod 3233"}));
  // clang-format off
  const std::vector<std::vector<Cell>> rows = {
      {{"A", false, 1}, {"65", false, 1}, {"2790", false, 1}},
      {{"A", false, 1}, {"65", false, 1}, {"2790", false, 1}},
      {{"B", false, 0}, {"66", false, 0}, {"524", false, 0}},
  };
  // clang-format on
  EXPECT_EQ(table.rows, rows);
  const std::string text = PlainText(document);
  EXPECT_TRUE(Contains(text, "every byte below n decrypts back exactly"));
  EXPECT_TRUE(Lacks(text, "low 8 bits"));
  EXPECT_TRUE(Contains(text, "“A” (65) gives 2790 each of the 2 times"));
}

TEST(TextTest, DecryptingNumbersMarksValuesThatAreNoBytes) {
  const Document document = NumbersDecryption({2790, 2790, 9999}, 2753, 3233, Show);
  EXPECT_EQ(Superscripted(document.front().text), "Decrypting the numbers: b = c²⁷⁵³ mod 3233");
  // clang-format off
  const std::vector<std::vector<Cell>> rows = {
      {{"2790", false, 1}, {"65", false, 1}, {"A", false, 1}},
      {{"2790", false, 1}, {"65", false, 1}, {"A", false, 1}},
      {{"9999", false, 0}, {"3153", true, 0}, {"not a byte", true, 0}},
  };
  // clang-format on
  EXPECT_EQ(TableOf(document).rows, rows);
  EXPECT_TRUE(Contains(PlainText(document), "2790 gives “A” (65) each of the 2 times"));
  EXPECT_TRUE(Contains(PlainText(NumbersDecryption({}, 2753, 3233, Show)), "nothing to decrypt"));
  EXPECT_TRUE(Contains(PlainText(NumbersDecryption({5}, 3, 0, Show)), "Division by zero"));
}

// A space is shown as ␠ wherever a byte is shown on its own, and no code name is said.
TEST(TextTest, ASpaceShowsAsAMark) {
  // 32⁷ mod 253 = 142 and 197⁷ mod 253 = 32 (Python's pow): a space in either column.
  const Document encrypting = Text("a \xc5", 7, 253, true, Show);
  EXPECT_EQ(TableOf(encrypting).rows[1][0].text, "\u2420");
  EXPECT_EQ(TableOf(encrypting).rows[1][3].text, "<142>");
  EXPECT_EQ(TableOf(encrypting).rows[2][3].text, "\u2420");
  const Document decrypting = Text("\x8e", 63, 253, false, Show);
  EXPECT_EQ(TableOf(decrypting).rows[0][3].text, "\u2420");
  const Document numbers = NumbersDecryption({142}, 63, 253, Show);
  EXPECT_EQ(TableOf(numbers).rows[0][2].text, "\u2420");
  EXPECT_TRUE(Contains(PlainText(Text(" !", 3, 31, true, Show)),
                       "2 bytes are at or above n = 31 (marked): “\u2420” (32) and “!” (33)."));
  for (const std::int64_t exponent : {7, 1, 0, -3}) {
    for (const bool encrypting : {true, false}) {
      const std::string text = PlainText(Text("Hello", exponent, 253, encrypting, Show)) +
                               PlainText(NumbersDecryption({5, 5}, exponent, 253, Show));
      for (const char* code : {"ModPow", "Memo1", "Memo2", "^e", "^d"}) {
        EXPECT_TRUE(Lacks(text, code)) << exponent;
      }
    }
  }
}

}  // namespace
