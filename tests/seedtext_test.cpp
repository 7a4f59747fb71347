// SPDX-License-Identifier: MIT
// The one form of a seed text. The expected forms come from Python's
// unicodedata (tests/seedstream_reference.py --normalise SEED), an
// independent implementation of the rules in text/seedtext.h.
#include "text/seedtext.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/process.h"

namespace {

TEST(SeedTextTest, SameLookingSeedsHaveOneForm) {
  const struct {
    const char* seed;
    const char* normal;
  } cases[] = {
      // "Zoë Müller" with ë and ü decomposed (e + U+0308), as some systems paste it.
      {"Zoe\xCC\x88 Mu\xCC\x88ller", "Zo\xC3\xAB M\xC3\xBCller"},
      {" 7B / Zo\xC3\xAB  M\xC3\xBCller\t", "7b/Zo\xC3\xAB M\xC3\xBCller"},
      {"7b/\tZo\xC3\xAB\r\nM\xC3\xBCller ", "7b/Zo\xC3\xAB M\xC3\xBCller"},
      {"STRASSE/x", "strasse/x"},
      {"Stra\xC3\x9F"
       "e/x",
       "strasse/x"},                               // full case folding: ß is ss
      {"\xC7\x85/\xC7\x84", "\xC7\x86/\xC7\x84"},  // Dž: only the code is folded
      {"\xC4\xB0/a", "i\xCC\x87/a"},               // İ folds to i and a combining dot
      {"\xCE\xA3\xCE\x91\xCE\xA3/x", "\xCF\x83\xCE\xB1\xCF\x83/x"},  // ΣΑΣ: σασ
      {"2024/7B/Anna", "2024/7b/Anna"},  // the code is all before the last '/'
      {"AC/DC", "ac/DC"},
      {"/Zo\xC3\xAB", "Zo\xC3\xAB"},    // no code: the name alone
      {"Anna\xC2\xA0Lee", "Anna Lee"},  // a no-break space is a blank
      {"  \xC2\xA0 ", ""},
      // What is in its one form already keeps its bytes, and so its numbers.
      {"Alice", "Alice"},
      {"Zo\xC3\xAB", "Zo\xC3\xAB"},
      {"class 2024/Bob", "class 2024/Bob"},
      {"5b/Alice", "5b/Alice"},
      {"5B/Alice", "5b/Alice"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormalisedSeed(c.seed), c.normal) << c.seed;
  }
}

TEST(SeedTextTest, TheWindowsPartsGiveTheSeedOfTheCommandLine) {
  EXPECT_EQ(SeedOf("7B ", " Zoe\xCC\x88  M\xC3\xBCller"),
            NormalisedSeed("7b/Zo\xC3\xAB M\xC3\xBCller"));
  EXPECT_EQ(SeedOf("", "Alice"), "Alice");
  EXPECT_EQ(SeedOf(" \t", "Alice"), "Alice");  // a blank code is none
  EXPECT_EQ(NormalisedClassCode(" 7 B\xC3\x84 "), "7 b\xC3\xA4");
  EXPECT_EQ(NormalisedName(" Zoe\xCC\x88\t M\xC3\xBCller "), "Zo\xC3\xAB M\xC3\xBCller");
  EXPECT_EQ(SqueezedBlanks("  a \t\n b  "), "a b");
}

// Seeds put together at random from pieces that normalising changes (or
// must not): Python's unicodedata gives every one the same form, a form
// is its own form, and it has no blank at either end of the name or code.
TEST(SeedTextTest, RandomSeedsAgreeWithThePythonReference) {
  const char* const pieces[] = {"a",
                                "Z",
                                "\xC3\x9F" /* ß */,
                                "e\xCC\x81" /* e + acute */,
                                "\xCC\x81",
                                " ",
                                "\t",
                                "\r\n",
                                "\xC2\xA0",
                                "/",
                                "/",
                                "\xC4\xB0" /* İ */,
                                "\xCE\xA3" /* Σ */,
                                "\xC7\x85" /* ǅ */,
                                "\xC3\xA9" /* é */,
                                "7B",
                                "\xE2\x84\xAB" /* Å, the angstrom */};
  std::mt19937 random(2026);
  std::vector<std::string> seeds;
  for (int i = 0; i < 400; ++i) {
    std::string seed;
    const int length = static_cast<int>(random() % 9);
    for (int j = 0; j < length; ++j) seed += pieces[random() % std::size(pieces)];
    seeds.push_back(seed);
  }
  std::vector<std::string> arguments{SEEDSTREAM_REFERENCE, "--normalise"};
  arguments.insert(arguments.end(), seeds.begin(), seeds.end());
  const process::Result python = process::Run("python3", arguments);
  ASSERT_EQ(python.status, 0) << python.err;
  std::istringstream lines(python.out);
  for (const std::string& seed : seeds) {
    std::string expected;
    ASSERT_TRUE(std::getline(lines, expected)) << seed;
    const std::string normal = NormalisedSeed(seed);
    EXPECT_EQ(normal, expected) << seed;
    EXPECT_EQ(NormalisedSeed(normal), normal) << seed;
    const std::string name = normal.substr(normal.rfind('/') + 1);
    EXPECT_FALSE(name.starts_with(' ') || name.ends_with(' ') ||
                 name.find("  ") != std::string::npos)
        << seed;
  }
}

TEST(SeedTextTest, ASeedThatIsNotUtf8KeepsItsBytes) {
  // Only the blanks and the code's ASCII letters change.
  EXPECT_EQ(NormalisedSeed(" AB\xFF /  x\xFE  y "), "ab\xFF/x\xFE y");
  EXPECT_EQ(NormalisedSeed("\xC3"), "\xC3");
}

}  // namespace
