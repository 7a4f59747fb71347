// SPDX-License-Identifier: MIT
// The alphabets of the block form: presets, names, custom alphabets, and the
// bytes of a text as symbol values.
#include "text/alphabet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/failure.h"

namespace {

using namespace std::string_literals;
using Values = std::vector<std::uint8_t>;

TEST(AlphabetTest, PresetsNumberTheirSymbolsFromZero) {
  const Alphabet bytes = Alphabet::Bytes();
  EXPECT_EQ(bytes.Size(), 256u);
  EXPECT_EQ(bytes.Name(), "Bytes");
  // Codes run as int because an unsigned char counter would wrap at 255 and never end the loop.
  // Checking both directions shows that value and byte are the same number throughout.
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(bytes.Value(static_cast<unsigned char>(code)), code);
    EXPECT_EQ(bytes.Symbol(static_cast<std::size_t>(code)), code);
  }

  const Alphabet letters = Alphabet::Letters();
  EXPECT_EQ(letters.Size(), 26u);
  EXPECT_EQ(letters.Name(), "A–Z");
  EXPECT_EQ(letters.Value('A'), 0);
  EXPECT_EQ(letters.Value('Z'), 25);
  // A single lookup answers -1 for a byte outside the alphabet, where Values and Check throw
  // ENotInAlphabet. Case is not folded, so 'a' is as foreign as a space.
  EXPECT_EQ(letters.Value('a'), -1);
  EXPECT_EQ(letters.Value(' '), -1);
  EXPECT_EQ(letters.Symbols(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");

  const Alphabet spaced = Alphabet::SpaceLetters();
  EXPECT_EQ(spaced.Size(), 27u);
  EXPECT_EQ(spaced.Name(), "Space, A–Z");
  EXPECT_EQ(spaced.Value(' '), 0);
  EXPECT_EQ(spaced.Value('A'), 1);
  EXPECT_EQ(spaced.Value('Z'), 26);
  EXPECT_EQ(spaced.Symbol(0), ' ');
  // The space takes 0 and pushes each letter one above its A–Z value: H is 7 there and 8 here.
  EXPECT_EQ(spaced.Values("HELLO WORLD"), (Values{8, 5, 12, 12, 15, 0, 23, 15, 18, 12, 4}));
}

TEST(AlphabetTest, CustomAlphabetsKeepTheOrderTyped) {
  const Alphabet dna = Alphabet::Custom("ACGT");
  EXPECT_EQ(dna.GetKind(), Alphabet::Kind::Custom);
  EXPECT_EQ(dna.Size(), 4u);
  EXPECT_EQ(dna.Name(), "“ACGT”");
  // A value is the symbol's place as typed, from 0: A 0, C 1, G 2, T 3.
  EXPECT_EQ(dna.Values("GATTACA"), (Values{2, 0, 3, 3, 0, 1, 0}));
  // Any bytes, NUL, CR and the top ones included; shown as the window shows them.
  const Alphabet odd = Alphabet::Custom("\r\0\xFF\xE9 "s);
  // The s suffix gives the string its full length; a plain literal converted to a string would end
  // at the NUL.
  EXPECT_EQ(odd.Values("\xE9\r\0 "s), (Values{3, 0, 1, 4}));
  EXPECT_EQ(odd.Name(), "“␍␀ÿé ”");
  // A long alphabet's name shows its first 32 symbols.
  std::string many;
  // Codes 33 to 72 are 40 different one-byte characters, so the duplicate check passes and
  // substr(0, 32) cuts between whole symbols, after '@' (64).
  for (int code = 33; code < 33 + 40; ++code) many += static_cast<char>(code);
  EXPECT_EQ(Alphabet::Custom(many).Name(), "“" + many.substr(0, 32) + "…”");
}

TEST(AlphabetTest, CustomAlphabetsRefusedWithTheirReason) {
  // Messages count symbols from 1 although values count from 0: the two A's of ABCA have indexes 0
  // and 3 and are reported as 1 and 4.
  const std::pair<std::string, std::string> cases[] = {
      {"ABCA", "The alphabet “ABCA” names 'A' twice (symbols 1 and 4)"},
      {"AB\n\nC", "The alphabet “AB␊␊C” names byte 10 twice (symbols 3 and 4)"},
      {"A", "The alphabet “A” has 1 symbol: an alphabet needs 2 or more"},
      {"", "The alphabet “” has 0 symbols: an alphabet needs 2 or more"},
  };
  for (const auto& [symbols, message] : cases) {
    EXPECT_EQ(FailureOf<EBlockSetting>([&] { Alphabet::Custom(symbols); }), message);
  }
}

TEST(AlphabetTest, NamesChooseAPresetInAnyCase) {
  const std::pair<std::string, Alphabet> cases[] = {
      {"bytes", Alphabet::Bytes()},
      {"BYTES", Alphabet::Bytes()},
      {"A-Z", Alphabet::Letters()},
      {"a-z", Alphabet::Letters()},
      {"A\x96Z", Alphabet::Letters()},    // the en dash in Windows-1252
      {"A\u2013Z", Alphabet::Letters()},  // and in UTF-8
      {"space-A-Z", Alphabet::SpaceLetters()},
      {"Space-a-z", Alphabet::SpaceLetters()},
      {"Space, A\u2013Z", Alphabet::SpaceLetters()},
      {"space, a\x96z", Alphabet::SpaceLetters()},
      {"space, a-z", Alphabet::SpaceLetters()},
      {"AZ", Alphabet::Custom("AZ")},  // anything else is typed in
      {"byte", Alphabet::Custom("byte")},
      {" A-Z", Alphabet::Custom(" A-Z")},
  };
  for (const auto& [name, alphabet] : cases) EXPECT_EQ(Alphabet::Named(name), alphabet) << name;
  // A preset's name must match whole: with the extra '!' this is a custom alphabet of six
  // different symbols, not the 256 bytes.
  EXPECT_EQ(Alphabet::Named("Bytes!").Size(), 6u);
  // A name that falls through to a custom alphabet meets the same duplicate check, so Named can
  // throw EBlockSetting.
  EXPECT_EQ(FailureOf<EBlockSetting>([] { Alphabet::Named("aa-z"); }),
            "The alphabet “aa-z” names 'a' twice (symbols 1 and 2)");
}

TEST(AlphabetTest, ABytePastTheAlphabetIsNamedWithItsPosition) {
  const Alphabet letters = Alphabet::Letters();
  // Only the first refused byte is reported, counted from 1: the third case holds both é and É,
  // and é is named. Bytes with no visible character appear by number, but the plain space is
  // quoted.
  const std::pair<std::string, std::string> cases[] = {
      {"HELLo", "'o' at position 5 is not in the alphabet A–Z"},
      {"HELLO WORLD", "' ' at position 6 is not in the alphabet A–Z"},
      {"AB\r\nC", "Byte 13 at position 3 is not in the alphabet A–Z"},
      {"\xE9T\xC9", "'é' at position 1 is not in the alphabet A–Z"},
      {"A\x81", "Byte 129 at position 2 is not in the alphabet A–Z"},  // unassigned in Windows-1252
      {"A\xA0", "Byte 160 at position 2 is not in the alphabet A–Z"},  // no-break space
      {"A\x80", "'€' at position 2 is not in the alphabet A–Z"},
  };
  for (const auto& [text, message] : cases) {
    // Values and Check must refuse with the same message, whichever a caller uses.
    EXPECT_EQ(FailureOf<ENotInAlphabet>([&] { letters.Values(text); }), message) << text;
    EXPECT_EQ(FailureOf<ENotInAlphabet>([&] { letters.Check(text); }), message) << text;
  }
  // Positions count from the first byte of the whole text.
  EXPECT_EQ(FailureOf<ENotInAlphabet>([&] { letters.Check("ABc", 1001); }),
            "'c' at position 1003 is not in the alphabet A–Z");
  // Without a second argument the count starts at 1, so the space at index 4 is position 5.
  EXPECT_EQ(FailureOf<ENotInAlphabet>([] { Alphabet::Custom("01").Check("0110 1"); }),
            "' ' at position 5 is not in the alphabet “01”");
  EXPECT_NO_THROW(Alphabet::Bytes().Check("\0\xFF"s));
}

}  // namespace
