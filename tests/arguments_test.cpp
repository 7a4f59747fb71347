// SPDX-License-Identifier: MIT
// The words of a command line read against a command's options.
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

const std::vector<Option> kOptions = {
    {{"h", "help"}, ""}, {{"v"}, ""}, {{"key"}, "E"}, {{"numbers"}, ""}, {{"k"}, "K"}};

struct ReadCase {
  Words words;
  Words positional;
  std::optional<std::string> key;  // the value of --key
  bool help, v, numbers;
};

TEST(ArgumentsTest, OptionsValuesAndPositionalWords) {
  // clang-format off
  const ReadCase cases[] = {
      {{"encrypt", "in", "out"}, {"encrypt", "in", "out"}, std::nullopt, false, false, false},
      {{"--key", "17", "x", "--numbers"}, {"x"}, "17", false, false, true},
      {{"--key", "-3"}, {}, "-3", false, false, false},                 // a value may begin with "-"
      {{"--key="}, {}, "", false, false, false},                       // an empty value
      {{"-hv", "-"}, {"-"}, std::nullopt, true, true, false},         // one-letter switches together; "-" is a word
      {{"--", "-7", "--key"}, {"-7", "--key"}, std::nullopt, false, false, false},
      {{"a", "--", "--", "b"}, {"a", "--", "b"}, std::nullopt, false, false, false},
  };
  // clang-format on
  for (const ReadCase& c : cases) {
    const Arguments read(c.words, kOptions);
    EXPECT_EQ(read.Positional(), c.positional);
    EXPECT_EQ(read.Value("key"), c.key);
    EXPECT_EQ(read.IsSet("help"), c.help);
    EXPECT_EQ(read.IsSet("h"), c.help);
    EXPECT_EQ(read.IsSet("v"), c.v);
    EXPECT_EQ(read.IsSet("numbers"), c.numbers);
  }
  // A one-letter option with a value takes the rest of its word, or the next word.
  EXPECT_EQ(Arguments({"-vk5"}, kOptions).Value("k"), "5");
  EXPECT_EQ(Arguments({"-k", "5"}, kOptions).Value("k"), "5");
}

TEST(ArgumentsTest, UsageErrors) {
  const std::pair<Words, const char*> cases[] = {
      {{"--bogus"}, "Unknown option 'bogus'."},
      {{"--bogus", "-xy"}, "Unknown options: bogus, x, y."},
      {{"-12"}, "Unknown options: 1, 2. (A negative number goes after \"--\".)"},
      {{"--key"}, "Missing value after '--key'."},
      {{"-k"}, "Missing value after '-k'."},
      {{"--numbers=yes"}, "Unexpected value after '--numbers'."},
      {{"--bogus", "--key"}, "Unknown option 'bogus'."},  // an unknown option is said first
      {{"--key=17", "--key", "-3"}, "Option '--key' given twice. (A negative number goes after \"--\".)"},
      {{"-vv"}, "Option '-v' given twice."},
      {{"--\x1B[31m"}, "Unknown option '\\x1B[31m'."},  // never a raw control byte to the terminal
  };
  for (const auto& [words, message] : cases) {
    try {
      Arguments(words, kOptions);
      ADD_FAILURE() << message;
    } catch (const EUsage& usage) {
      EXPECT_STREQ(usage.what(), message);
    }
  }
}

}  // namespace
