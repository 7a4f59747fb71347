// SPDX-License-Identifier: MIT
// The numbers form in blocks: textbook encodings, round trips of every length
// for each alphabet, base and several block lengths and keys against a plain
// reference, the alphabet Bytes with k = 1 against the numbers form, pieces
// against whole texts, and each refusal with its message.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "arith/keypairs.h"
#include "arith/primes.h"
#include "tests/cipherforms.h"
#include "tests/failure.h"
#include "text/cipher.h"
#include "text/memotext.h"

namespace {

using namespace std::string_literals;
using u64 = std::uint64_t;
using Values = std::vector<std::int64_t>;

// The cipher values by the rule, written out plainly: each byte's position in
// the alphabet's symbols; for k >= 2 exact padding: a 1 and 0s up to a
// multiple of k, textbook: 0s up to a multiple of k; each k values v1 .. vk
// summed as vi * B^(k-i) in 128 bits, and PowMod (primes.h) of each block.
Values ReferenceCipher(const std::string& text, const std::string& symbols, u64 base, std::size_t k,
                       std::int64_t exponent, std::int64_t modulus, BlockPadding padding) {
  std::vector<u64> values;
  for (const char c : text) values.push_back(symbols.find(c));
  if (k >= 2) {
    if (padding == BlockPadding::Exact) values.push_back(1);
    while (values.size() % k != 0) values.push_back(0);
  }
  Values cipher;
  for (std::size_t at = 0; at < values.size(); at += k) {
    unsigned __int128 block = 0;
    for (std::size_t i = 0; i < k; ++i) {
      unsigned __int128 term = values[at + i];
      for (std::size_t j = i + 1; j < k; ++j) term *= base;
      block += term;
    }
    cipher.push_back(static_cast<std::int64_t>(
        PowMod(static_cast<u64>(block), static_cast<u64>(exponent), static_cast<u64>(modulus))));
  }
  return cipher;
}

struct TextbookCase {
  BlockForm form;
  std::string text;
  std::int64_t e, d, n;
  std::string numbers;
};

constexpr BlockPadding kExact = BlockPadding::Exact;
constexpr BlockPadding kTextbook = BlockPadding::Textbook;

// Textbook padding, the default, as the books print their answers; expected
// values from Python, with d = pow(e, -1, (p - 1) * (q - 1)):
//   def enc(text, symbols, base, k, e, n):
//       v = [symbols.index(c) for c in text]
//       v += [0] * (-len(v) % k)
//       blocks = [sum(v[i + j] * base ** (k - 1 - j) for j in range(k))
//                 for i in range(0, len(v), k)]
//       return [pow(m, e, n) for m in blocks]
TEST(BlockCipherTest, TextbookPaddingAsTheBooksPrintIt) {
  const BlockForm pairs{Alphabet::SpaceLetters(), kDecimalPairs, 2};
  const TextbookCase cases[] = {
      // Stinson: n = 31313 = 173 · 181, e = 4913, d = 6497; 24 letters fill 8 blocks of 3:
      // LAK = 11·676 + 0·26 + 10 = 7446, …, and nothing is added.
      {BAdic(Alphabet::Letters(), 3), "LAKEWOBEGONISMOSTLYPOORS", 4913, 6497, 31313,
       "6340 8309 14010 8936 27358 25023 16481 25809"},
      // One letter more: the ninth block X, A, A = 23·676 = 15548 is filled with A (value 0).
      {BAdic(Alphabet::Letters(), 3), "LAKEWOBEGONISMOSTLYPOORSXAA", 4913, 6497, 31313,
       "6340 8309 14010 8936 27358 25023 16481 25809 26187"},
      // Blocks of two letters: HE = 7·26 + 4 = 186, …, 10 letters fill 5 blocks.
      {BAdic(Alphabet::Letters(), 2), "HELLOWORLD", 17, 2753, 3233, "601 826 3084 2421 49"},
      {BAdic(Alphabet::Letters(), 2), "HELLOWORLDXA", 17, 2753, 3233, "601 826 3084 2421 49 222"},
      // Space = 0, A = 1 … Z = 26 as decimal pairs: HE = 0805, …, the last D filled with the
      // space, 0400.
      {pairs, "HELLO WORLD ", 7, 2563, 3713, "1414 96 2369 2157 480 2838"},
      {BAdic(Alphabet::SpaceLetters(), 2), "HELLO WORLD ", 7, 2563, 3713,
       "540 2500 417 3270 1051 2186"},
      {BAdic(Alphabet::Letters(), 3), "ATTACKATDAWN", 11, 11251, 17947, "16630 7304 11359 8183"},
      {pairs, "", 7, 2563, 3713, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EncryptToBlocksText(c.text, c.form, c.e, c.n), c.numbers);
    EXPECT_EQ(DecryptBlocksText(c.numbers, c.form, c.d, c.n), c.text);
  }
  // A text that leaves its last block short gets the zero symbol back.
  EXPECT_EQ(
      DecryptBlocksText(EncryptToBlocksText("HELLO WORLD", pairs, 7, 3713), pairs, 2563, 3713),
      "HELLO WORLD ");
  EXPECT_EQ(
      EncryptToBlocksText("LAKEWOBEGONISMOSTLYPOORSX", BAdic(Alphabet::Letters(), 3), 4913, 31313),
      "6340 8309 14010 8936 27358 25023 16481 25809 26187");
}

// Exact padding, the choice: expected values from Python as above, with
// v += [1] and then [0] up to a multiple of k.
TEST(BlockCipherTest, ExactPaddingEncodings) {
  const TextbookCase cases[] = {
      // A = 0 … Z = 25 in base 26, two letters a block: HE = 7·26 + 4 = 186, …, then padding 1, 0
      // = 26.
      {BAdic(Alphabet::Letters(), 2, kExact), "HELLOWORLD", 17, 2753, 3233,
       "601 826 3084 2421 49 1519"},
      // Space = 0, A = 1 … Z = 26 as decimal pairs: HE = 0805, …, D and padding = 0401.
      {{Alphabet::SpaceLetters(), kDecimalPairs, 2, kExact},
       "HELLO WORLD",
       7,
       2563,
       3713,
       "1414 96 2369 2157 480 2330"},
      {BAdic(Alphabet::SpaceLetters(), 2, kExact), "HELLO WORLD", 7, 2563, 3713,
       "540 2500 417 3270 1051 2531"},
      // Three letters a block: ATT = 0·676 + 19·26 + 19 = 513, …, a whole block 1, 0, 0 = 676.
      {BAdic(Alphabet::Letters(), 3, kExact), "ATTACKATDAWN", 11, 11251, 17947,
       "16630 7304 11359 8183 11609"},
      {{Alphabet::SpaceLetters(), kDecimalPairs, 2, kExact}, "", 7, 2563, 3713, "3012"},
      // Ends in the zero symbol, space: AB = 0102, then ␠ and the padding 1 = 0001.
      {{Alphabet::SpaceLetters(), kDecimalPairs, 2, kExact}, "AB ", 7, 2563, 3713, "576 1"},
      {BAdic(Alphabet::Bytes(), 2, kExact), "Hi!", 5, 2577059021, 4295229443,
       "2900787563 3352642507"},
      {BAdic(Alphabet::Bytes(), 2, kExact), "", 5, 2577059021, 4295229443, "4228119811"},
      {BAdic(Alphabet::Bytes(), 1, kExact), "A", 17, 2753, 3233, "2790"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EncryptToBlocksText(c.text, c.form, c.e, c.n), c.numbers);
    EXPECT_EQ(DecryptBlocksText(c.numbers, c.form, c.d, c.n), c.text);
  }
}

// Every length from 0 to 3k + 1, for each alphabet and base, block lengths 1,
// 2, 3 and the longest, and two keys of moduli from 3233 to near 2^62;
// random symbols, and the same texts ending in the symbols of value 0 and 1.
TEST(BlockCipherTest, EveryLengthRoundTripsAsTheReferenceEncrypts) {
  std::mt19937_64 random(7);
  const Alphabet alphabets[] = {Alphabet::Bytes(), Alphabet::Letters(), Alphabet::SpaceLetters(),
                                Alphabet::Custom("01"), Alphabet::Custom("\r\n\0\xFF \x01"s)};
  const std::int64_t primes[][2] = {{61, 53}, {47, 79}, {65537, 65539}, {2147483647, 2147483629}};
  for (const auto& [p, q] : primes) {
    const KeyPairs pairs(p, q);
    const std::int64_t n = pairs.Modulus();
    for (const std::int64_t row : {std::int64_t{0}, pairs.Count() / 3}) {
      const KeyPair key = pairs.At(row);
      for (const Alphabet& alphabet : alphabets) {
        const auto size = static_cast<std::int64_t>(alphabet.Size());
        std::vector<std::int64_t> bases = {size, size + 7};
        if (size <= kDecimalPairs) bases.push_back(kDecimalPairs);
        for (const std::int64_t base : bases) {
          const std::int64_t longest = LongestBlock({alphabet, base, 1}, n);
          for (std::int64_t k : {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, longest}) {
            if (k > longest || (k == 1 && size > n)) continue;  // refused, or symbols past n
            for (const BlockPadding padding : {kTextbook, kExact}) {
              const BlockForm form{alphabet, base, k, padding};
              const auto symbols = alphabet.Symbols();
              for (std::int64_t length = 0; length <= 3 * k + 1; ++length) {
                std::string text;
                for (std::int64_t i = 0; i < length; ++i)
                  text += symbols[random() % symbols.size()];
                for (const std::string& variant :
                     {text, text + symbols.substr(0, 1), text + symbols.substr(1, 1)}) {
                  SCOPED_TRACE(testing::Message()
                               << alphabet.Name() << " base " << base << " k " << k << " n " << n
                               << " e " << key.e << " text " << testing::PrintToString(variant));
                  const std::string numbers = EncryptToBlocksText(variant, form, key.e, n);
                  ASSERT_EQ(ReadNumbers(numbers),
                            ReferenceCipher(variant, symbols, static_cast<u64>(base),
                                            static_cast<std::size_t>(k), key.e, n, padding));
                  // Textbook: the filling comes back as symbols of value 0.
                  std::string back = variant;
                  if (padding == kTextbook) back.append((k - variant.size() % k) % k, symbols[0]);
                  ASSERT_EQ(DecryptBlocksText(numbers, form, key.d, n), back);
                }
              }
            }
          }
        }
      }
    }
  }
}

// Bytes with k = 1 is today's numbers form exactly: the same numbers, the
// same bytes back, the same failures, whole and in pieces.
TEST(BlockCipherTest, BytesBySymbolIsTheNumbersForm) {
  std::mt19937_64 random(11);
  std::string text(200000, '\0');  // more than one piece of 64 KiB
  for (char& c : text) c = static_cast<char>(random());
  const BlockForm bytes = BAdic(Alphabet::Bytes(), 1);
  const std::int64_t keys[][3] = {{17, 2753, 3233},
                                  {3, 147, 253},
                                  {5, 5, -3233},
                                  {0, 0, 0},
                                  {1, 1, 0},
                                  {7, 7, 1},
                                  {65537, 65537, 4611686014132420609}};
  for (const auto& [e, d, n] : keys) {
    SCOPED_TRACE(testing::Message() << e << " " << d << " " << n);
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{1}, std::size_t{1000}, text.size()}) {
      const std::string_view plain(text.data(), length);
      const std::string numbers = EncryptToNumbersText(plain, e, n);
      ASSERT_EQ(EncryptToBlocksText(plain, bytes, e, n), numbers);
      // The streaming encryptor with the general form's path, in random pieces.
      BlockEncryptor encryptor(bytes, e, n);
      std::string streamed;
      for (std::size_t at = 0; at < length;) {
        const std::size_t size = std::min<std::size_t>(length - at, random() % 5000);
        encryptor.Append(plain.substr(at, size), streamed);
        at += size;
      }
      encryptor.Finish(streamed);
      ASSERT_EQ(streamed, numbers);
      const auto expected = [&] { return DecryptNumbersText(numbers, d, n); };
      const auto decrypted = [&] { return DecryptBlocksText(numbers, bytes, d, n); };
      ASSERT_EQ(FailureOf<ENumbersText>(decrypted), FailureOf<ENumbersText>(expected));
      if (!FailureOf<ENumbersText>(expected)) {
        ASSERT_EQ(decrypted(), expected());
      }
    }
  }
  // The same failures for numbers that are not bytes, or not numbers.
  for (const char* numbers : {"300", "1 2 -1", "5 12a", "256"}) {
    EXPECT_EQ(FailureOf<ENumbersText>([&] { DecryptBlocksText(numbers, bytes, 1, 3233); }),
              FailureOf<ENumbersText>([&] { DecryptNumbersText(numbers, 1, 3233); }))
        << numbers;
    BlockDecryptor decryptor(bytes, 1, 3233);
    std::string out;
    EXPECT_EQ(FailureOf<ENumbersText>([&] {
                decryptor.Read(numbers, out);
                decryptor.Finish(out);
              }),
              FailureOf<ENumbersText>([&] { DecryptNumbersText(numbers, 1, 3233); }))
        << numbers;
  }
  EXPECT_EQ(FailureOf<ENumbersText>([&] { DecryptBlocksText("3 300", bytes, 3, 3233); }),
            "Number 2, 300, decrypts to 1217, which is not a byte (0 to 255)");  // 300^3 mod 3233
}

// Pieces of any size give what the whole text gives, a block or a number cut
// between two pieces included.
TEST(BlockCipherTest, PiecesGiveWhatTheWholeTextGives) {
  std::mt19937_64 random(13);
  const KeyPairs pairs(65537, 65539);
  const KeyPair key = pairs.At(1000);
  const BlockForm forms[] = {BAdic(Alphabet::Letters(), 4),
                             {Alphabet::SpaceLetters(), 100, 2, kExact},
                             BAdic(Alphabet::Bytes(), 3, kExact),
                             BAdic(Alphabet::Custom("ACGT"), 15)};
  for (const BlockForm& form : forms) {
    for (int round = 0; round < 20; ++round) {
      std::string text;
      const std::size_t length = random() % 300;
      for (std::size_t i = 0; i < length; ++i) {
        text += form.alphabet.Symbols()[random() % form.alphabet.Size()];
      }
      const std::string numbers = EncryptToBlocksText(text, form, key.e, pairs.Modulus());
      BlockEncryptor encryptor(form, key.e, pairs.Modulus());
      std::string streamed;
      for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = std::min<std::size_t>(text.size() - at, random() % 9);
        encryptor.Append(std::string_view(text).substr(at, size), streamed);
        at += size;
      }
      encryptor.Finish(streamed);
      ASSERT_EQ(streamed, numbers);

      BlockDecryptor decryptor(form, key.d, pairs.Modulus());
      std::string bytes;
      for (std::size_t at = 0; at < numbers.size();) {
        const std::size_t size = std::min<std::size_t>(numbers.size() - at, random() % 9);
        decryptor.Read(std::string_view(numbers).substr(at, size), bytes);
        at += size;
      }
      decryptor.Finish(bytes);
      std::string back = text;
      if (form.padding == kTextbook)
        back.append((form.length - text.size() % form.length) % form.length,
                    form.alphabet.Symbols()[0]);
      ASSERT_EQ(bytes, back);
    }
  }
}

// A cipher made by hand or printed in a book may be padded otherwise or not
// at all: a last block that does not end in a 1 and 0s is kept whole.
// Exponent 1 keeps each number as its block.
TEST(BlockCipherTest, ALastBlockWithoutPaddingIsKeptWhole) {
  const BlockForm pairs{Alphabet::SpaceLetters(), kDecimalPairs, 2, kExact};
  const std::pair<std::string, std::string> cases[] = {
      {"805 1212", "HELL"},  // 12, 12: no padding
      {"805 401", "HED"},    // 4, 1: the 1 is padding
      {"805 100", "HE"},     // 1, 0: a block of padding
      {"805 0", "HE  "},     // 0, 0: no 1, kept whole
      {"805 400", "HED "},   // 4, 0: no 1 before the 0
      {"805 101", "HEA"},    // 1, 1: the last 1 is padding
      {"805\n\t1212  ", "HELL"}, {"", ""}, {"100", ""},
  };
  for (const auto& [numbers, text] : cases) {
    EXPECT_EQ(DecryptBlocksText(numbers, pairs, 1, 3713), text) << numbers;
  }
  EXPECT_EQ(DecryptBlocksText("0 1 1 0", BAdic(Alphabet::Custom("01"), 1), 1, 3713), "0110");
}

TEST(BlockCipherTest, FormsRefusedWithTheirReason) {
  const std::int64_t largest = 4611686014132420609;
  const std::tuple<BlockForm, std::int64_t, std::string> cases[] = {
      {{Alphabet::Bytes(), kDecimalPairs, 1},
       3233,
       "Base 100 is too small for the alphabet Bytes: its 256 symbols need a base of 256 or more"},
      {{Alphabet::SpaceLetters(), 26, 2},
       3713,
       "Base 26 is too small for the alphabet Space, A–Z: its 27 symbols need a base of 27 or "
       "more"},
      {{Alphabet::Letters(), -5, 1},
       3233,
       "Base -5 is too small for the alphabet A–Z: its 26 symbols need a base of 26 or more"},
      {BAdic(Alphabet::Letters(), 0), 3233,
       "Block length 0 is too small: a block holds 1 symbol or more"},
      {BAdic(Alphabet::Letters(), -1), 3233,
       "Block length -1 is too small: a block holds 1 symbol or more"},
      {{Alphabet::SpaceLetters(), kDecimalPairs, 3},
       3713,
       "Block length 3 is too large for n = 3713: at most 2, since each block must be below n "
       "(the greatest block of 2 symbols is 2626, of 3 symbols 262626)"},
      {{Alphabet::SpaceLetters(), kDecimalPairs, 2},
       2626,
       "Block length 2 is too large for n = 2626: at most 1, since each block must be below n "
       "(the greatest block of 1 symbol is 26, of 2 symbols 2626)"},
      {BAdic(Alphabet::Bytes(), 8), largest,
       "Block length 8 is too large for n = 4611686014132420609: at most 7, since each block "
       "must be below n (the greatest block of 7 symbols is 72057594037927935, of 8 symbols "
       "18446744073709551615)"},
      {BAdic(Alphabet::Bytes(), 1000), -largest,
       "Block length 1000 is too large for n = -4611686014132420609: at most 7, since each "
       "block must be below |n| (the greatest block of 7 symbols is 72057594037927935, of 8 "
       "symbols 18446744073709551615)"},
      // 2^62 + 1 is above n = (2^31 - 1)^2.
      {{Alphabet::Custom("01"), std::int64_t{1} << 62, 3},
       largest,
       "Block length 3 is too large for n = 4611686014132420609: at most 1, since each block "
       "must be below n (the greatest block of 1 symbol is 1, of 2 symbols 4611686018427387905)"},
      {BAdic(Alphabet::Letters(), 2), 20,
       "Block length 2 is too large for n = 20: each block must be below n, and not even one "
       "symbol is (the alphabet A–Z goes up to 25); use block length 1, one number per symbol"},
      {BAdic(Alphabet::Letters(), 2), 0,
       "Block length 2 is too large for n = 0: each block must be below n, and not even one "
       "symbol is (the alphabet A–Z goes up to 25); use block length 1, one number per symbol"},
  };
  for (const auto& [form, n, message] : cases) {
    EXPECT_EQ(FailureOf<EBlockSetting>([&] { RequireBlockForm(form, n); }), message);
    EXPECT_EQ(FailureOf<EBlockSetting>([&] { EncryptToBlocksText("", form, 3, n); }), message);
    EXPECT_EQ(FailureOf<EBlockSetting>([&] { DecryptBlocksText("", form, 3, n); }), message);
    EXPECT_EQ(FailureOf<EBlockSetting>([&] { BlockEncryptor(form, 3, n); }), message);
    EXPECT_EQ(FailureOf<EBlockSetting>([&] { BlockDecryptor(form, 3, n); }), message);
  }
  // Block length 1 takes any modulus, as the numbers form does; the longest is at least 1.
  EXPECT_NO_THROW(RequireBlockForm(BAdic(Alphabet::Letters(), 1), 0));
  EXPECT_EQ(LongestBlock(BAdic(Alphabet::Letters(), 1), 20), 1);
  EXPECT_EQ(LongestBlock({Alphabet::SpaceLetters(), kDecimalPairs, 1}, 3713), 2);
  EXPECT_EQ(LongestBlock(BAdic(Alphabet::Custom("01"), 1), -largest), 61);  // 2^61 < n < 2^62
}

TEST(BlockCipherTest, ASymbolOutsideTheAlphabetRefusesTheText) {
  const BlockForm letters = BAdic(Alphabet::Letters(), 2);
  EXPECT_EQ(
      FailureOf<ENotInAlphabet>([&] { EncryptToBlocksText("HELLO WORLD", letters, 17, 3233); }),
      "' ' at position 6 is not in the alphabet A–Z");
  EXPECT_EQ(FailureOf<ENotInAlphabet>(
                [&] { EncryptToBlocksText("Hi", BAdic(Alphabet::Letters(), 1), 17, 3233); }),
            "'i' at position 2 is not in the alphabet A–Z");
  // Streaming: the position counts over the pieces, and nothing of the piece is written.
  BlockEncryptor encryptor(letters, 17, 3233);
  std::string numbers;
  encryptor.Append("HELL", numbers);
  EXPECT_EQ(numbers, "601 826");
  EXPECT_EQ(FailureOf<ENotInAlphabet>([&] { encryptor.Append("OW\nORLD", numbers); }),
            "Byte 10 at position 7 is not in the alphabet A–Z");
  EXPECT_EQ(numbers, "601 826");
}

// Exponent 1 keeps each number as it is, so that the block is the number.
TEST(BlockCipherTest, ANumberThatIsNoBlockRefusesTheCipher) {
  const BlockForm pairs{Alphabet::SpaceLetters(), kDecimalPairs, 2};
  const std::tuple<std::string, BlockForm, std::int64_t, std::int64_t, std::string> cases[] = {
      {"805 2727", pairs, 1, 3713,
       "Number 2, 2727, decrypts to 2727, which is not a block of the alphabet Space, A–Z (its "
       "digit 27 in base 100 is no symbol)"},
      {"805 1299", pairs, 1, 3713,
       "Number 2, 1299, decrypts to 1299, which is not a block of the alphabet Space, A–Z (its "
       "digit 99 in base 100 is no symbol)"},
      {"805 -5", pairs, 1, 3713,
       "Number 2, -5, decrypts to -5, which is not a block of the alphabet Space, A–Z (a block "
       "is 0 or more)"},
      {"729", BAdic(Alphabet::SpaceLetters(), 2), 1, 3713,
       "Number 1, 729, decrypts to 729, which is not a block of the alphabet Space, A–Z (blocks "
       "of 2 symbols in base 27 are below 729)"},
      {"1 26", BAdic(Alphabet::Letters(), 1), 1, 3233,
       "Number 2, 26, decrypts to 26, which is not a symbol of the alphabet A–Z (0 to 25)"},
      {"1 -1", BAdic(Alphabet::Custom("01"), 1), 1, 3233,
       "Number 2, -1, decrypts to -1, which is not a symbol of the alphabet “01” (0 to 1)"},
      // 1414 is "HE" under e = 7; the wrong exponent 5 gives 1414^5 mod 3713 = 2387 (Python).
      {"1414", pairs, 5, 3713,
       "Number 1, 1414, decrypts to 2387, which is not a block of the alphabet Space, A–Z (its "
       "digit 87 in base 100 is no symbol)"},
      {"805 12x", pairs, 1, 3713, "Number 2, '12x', is not a decimal number"},
  };
  for (const auto& [numbers, form, d, n, message] : cases) {
    EXPECT_EQ(FailureOf<ENumbersText>([&] { DecryptBlocksText(numbers, form, d, n); }), message)
        << numbers;
  }
}

TEST(BlockCipherTest, TextsPastTheLimitFailWithMemoCapacity) {
  const BlockForm letters = BAdic(Alphabet::Letters(), 2, kExact);
  // 1000 Z: 500 blocks "675" and the padding block "26", 2002 characters with the blanks.
  const std::string text(1000, 'Z');
  EXPECT_EQ(EncryptToBlocksText(text, letters, 1, 3233, 2002).size(), 2002u);
  EXPECT_EQ(FailureOf<EOutOfResources>([&] { EncryptToBlocksText(text, letters, 1, 3233, 2001); }),
            kMemoCapacityMessage);
  // A short number can give a long text: "1" is the last block 0, …, 0, 1 of 62 symbols,
  // 61 of them text.
  const BlockForm bits = BAdic(Alphabet::Custom("01"), 62, kExact);
  EXPECT_EQ(DecryptBlocksText("1", bits, 1, std::int64_t{1} << 62, 61), std::string(61, '0'));
  EXPECT_EQ(FailureOf<EOutOfResources>(
                [&] { DecryptBlocksText("1", bits, 1, std::int64_t{1} << 62, 60); }),
            kMemoCapacityMessage);
}

// The record the pane explains is what the cipher wrote: for every form and
// padding, its first blocks are the numbers written, their values those of
// the text (and the padding), and decrypting records the same blocks back.
TEST(BlockCipherTest, TheRecordIsWhatTheCipherWrote) {
  std::mt19937_64 random(19);
  const KeyPairs pairs(65537, 65539);
  const KeyPair key = pairs.At(77);
  const std::int64_t n = pairs.Modulus();
  const BlockForm forms[] = {BAdic(Alphabet::Bytes(), 1),
                             BAdic(Alphabet::Letters(), 1),
                             BAdic(Alphabet::Letters(), 3),
                             BAdic(Alphabet::Letters(), 3, kExact),
                             {Alphabet::SpaceLetters(), kDecimalPairs, 2},
                             BAdic(Alphabet::Bytes(), 2, kExact)};
  for (const BlockForm& form : forms) {
    const CheckedBlockForm checked = CheckedBlockForm::Check(form, n);
    for (const std::size_t length : {0, 1, 5, 6, 200}) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i)
        text += form.alphabet.Symbols()[random() % form.alphabet.Size()];
      SCOPED_TRACE(testing::Message()
                   << form.alphabet.Name() << " k " << form.length << " " << length);
      CipherRecord sent;
      const std::string numbers = EncryptToCipher(text, checked, key.e, kNoLimit, &sent);
      const Values written = ReadNumbers(numbers);
      ASSERT_EQ(sent.count, written.size());
      ASSERT_EQ(sent.first.size(), std::min(written.size(), kRecordedBlocks));
      const auto k = static_cast<std::size_t>(form.length);
      for (std::size_t i = 0; i < sent.first.size(); ++i) {
        const RecordedBlock& row = sent.first[i];
        ASSERT_EQ(row.cipher, written[i]);
        ASSERT_EQ(row.values.size(), k);
        for (std::size_t j = 0; j < row.text; ++j)
          ASSERT_EQ(row.values[j],
                    form.alphabet.Value(static_cast<unsigned char>(text[i * k + j])));
      }
      CipherRecord read;
      DecryptCipher(numbers, checked, key.d, kNoLimit, &read);
      ASSERT_EQ(read.count, sent.count);
      for (std::size_t i = 0; i < read.first.size(); ++i) {
        ASSERT_EQ(read.first[i].cipher, sent.first[i].cipher);
        ASSERT_EQ(read.first[i].plain, sent.first[i].plain);
        ASSERT_EQ(read.first[i].values, sent.first[i].values);
      }
      if (k >= 2 && sent.last) {
        ASSERT_TRUE(read.last);
        ASSERT_EQ(read.last->values, sent.last->values);
        ASSERT_EQ(read.last->text, form.padding == kExact ? sent.last->text : k);
      }
    }
  }
}

// The bytes form writes one character a value: only one byte a block, and
// only where every value fits a character.
TEST(BlockCipherTest, CharactersTakeOneByteABlockBelow257) {
  EXPECT_EQ(FailureOf<EBlockSetting>([] {
              CheckedBlockForm::Check(BAdic(Alphabet::Letters(), 1), 253,
                                      CipherWriting::Characters);
            }),
            "The bytes form writes one character per byte: blocks and alphabets need the numbers "
            "form");
  EXPECT_EQ(
      FailureOf<ETextModulus>([] { CheckedBlockForm::Bytes(3233, CipherWriting::Characters); }),
      "Modulus 3233 is too large for text: a cipher character holds values up to 255");
  const CheckedBlockForm bytes = CheckedBlockForm::Bytes(253, CipherWriting::Characters);
  EXPECT_TRUE(bytes.OneBytePerBlock());
  EXPECT_EQ(EncryptToCipher("A", bytes, 3), "x");  // 65^3 mod 253 = 120
  EXPECT_EQ(DecryptCipher("x", bytes, 147), "A");
  EXPECT_EQ(CheckedBlockForm::Check({Alphabet::SpaceLetters(), kDecimalPairs, 1}, 3713).Longest(),
            2);
}

}  // namespace
