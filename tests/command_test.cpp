// SPDX-License-Identifier: MIT
// Reading the command line's arguments into a command, and the usage errors.
#include "cli/command.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

Words Arguments(std::initializer_list<const char*> words) {
  Words arguments{"rsa-demo"};
  arguments.insert(arguments.end(), words.begin(), words.end());
  return arguments;
}

std::string Joined(const Words& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The usage error of a command line, or none.
std::optional<std::string> UsageError(const Words& arguments) {
  try {
    ParseCommand(arguments);
  } catch (const EUsage& usage) {
    return usage.what();
  }
  return std::nullopt;
}

// A command line and a text: a part of its help, or its usage error.
struct TextCase {
  std::initializer_list<const char*> words;
  const char* text;
};

struct KeysCase {
  std::initializer_list<const char*> words;
  std::int64_t p, q, first, count;
};

TEST(CommandTest, KeysReadsPAndQAsTheFieldsAndTheRowsToWrite) {
  // clang-format off
  const KeysCase cases[] = {
      {{"keys", "23", "11"}, 23, 11, 1, -1},
      {{"keys", "46349", "46349", "--first", "1073975801"}, 46349, 46349, 1073975801, -1},
      {{"keys", "--count", "0", "61", "53"}, 61, 53, 1, 0},
      {{"keys", "$FF", "x0B", "--first=2", "--count=+3"}, 255, 11, 2, 3},
      {{"keys", "--first", "9223372036854775807", "--", "2147483647", "-2147483648"}, 2147483647, -2147483648LL, 9223372036854775807LL, -1},
      {{"keys", "$FFFFFFFF", "11"}, -1, 11, 1, -1},                  // a 32-bit pattern, as in the field
      {{"keys", "--", "-7", "11"}, -7, 11, 1, -1},                   // a negative p after "--"
      {{"keys", "  5", "7"}, 5, 7, 1, -1},                           // leading blanks, as in the field
  };
  // clang-format on
  for (const auto& c : cases) {
    const Words arguments = Arguments(c.words);
    const Command command = ParseCommand(arguments);
    const auto where = Joined(arguments);
    EXPECT_EQ(command.kind, CommandKind::Keys) << where;
    EXPECT_EQ(command.p, c.p) << where;
    EXPECT_EQ(command.q, c.q) << where;
    EXPECT_EQ(command.first, c.first) << where;
    EXPECT_EQ(command.count, c.count) << where;
  }
}

struct CipherCase {
  std::initializer_list<const char*> words;
  CommandKind kind;
  std::int64_t key, modulus;
  bool numbers;
  const char *in, *out;
};

TEST(CommandTest, EncryptAndDecryptReadKeyModulusFormAndFiles) {
  // clang-format off
  const CipherCase cases[] = {
      {{"encrypt", "--key", "17", "--modulus", "3233"}, CommandKind::Encrypt, 17, 3233, false, "", ""},
      {{"decrypt", "--numbers", "--key=2753", "--modulus=3233", "in.txt"}, CommandKind::Decrypt, 2753, 3233, true, "in.txt", ""},
      {{"encrypt", "a b", "--key", "$11", "c", "--modulus", "0xCA1"}, CommandKind::Encrypt, 17, 3233, false, "a b", "c"},
      {{"encrypt", "--key", "-3", "--modulus", "-253", "-", "-"}, CommandKind::Encrypt, -3, -253, false, "-", "-"},
      {{"decrypt", "--key", "4611686014132420609", "--modulus", "9223372036854775807"}, CommandKind::Decrypt, 4611686014132420609LL, 9223372036854775807LL, false, "", ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    const Words arguments = Arguments(c.words);
    const Command command = ParseCommand(arguments);
    const auto where = Joined(arguments);
    EXPECT_EQ(command.kind, c.kind) << where;
    EXPECT_EQ(command.key, c.key) << where;
    EXPECT_EQ(command.modulus, c.modulus) << where;
    EXPECT_EQ(command.numbers, c.numbers) << where;
    EXPECT_EQ(command.in, c.in) << where;
    EXPECT_EQ(command.out, c.out) << where;
  }
}

TEST(CommandTest, NumberCommandsReadTheirFields) {
  Command c = ParseCommand(
      Arguments({"verify", "x.txt", "--signature=$10", "--key", "17", "--modulus", "3233"}));
  EXPECT_EQ(c.kind, CommandKind::Verify);
  EXPECT_EQ(c.key, 17);
  EXPECT_EQ(c.modulus, 3233);
  EXPECT_EQ(c.signature, 16);
  EXPECT_EQ(c.in, "x.txt");
  c = ParseCommand(Arguments({"primes", "--digits", "9", "--seed", " 5B/Anna "}));
  EXPECT_EQ(c.kind, CommandKind::Primes);
  EXPECT_EQ(c.digits, 9);
  EXPECT_EQ(c.seed, " 5B/Anna ");  // as typed: the seed's bytes exactly
  EXPECT_EQ(ParseCommand(Arguments({"primes", "--digits", "2"})).seed, std::nullopt);
  c = ParseCommand(Arguments({"break", "--modulus", "3233", "--key", "17", "1", "--", "-2"}));
  EXPECT_EQ(c.kind, CommandKind::Break);
  EXPECT_EQ(c.ciphers, (std::vector<std::int64_t>{1, -2}));
  EXPECT_EQ(ParseCommand(Arguments({"break", "--modulus", "3233"})).key, std::nullopt);
  c = ParseCommand(Arguments({"attack", "common-factor", "-"}));
  EXPECT_EQ(c.kind, CommandKind::CommonFactor);
  EXPECT_EQ(c.in, "-");
  c = ParseCommand(Arguments({"encrypt", "--numbers", "--key", "17", "--modulus", "3713",
                              "--alphabet", "Space, A-Z", "--block", "2", "--base", "100"}));
  EXPECT_EQ(c.alphabet, "Space, A-Z");
  EXPECT_EQ(c.block, 2);
  EXPECT_EQ(c.base, 100);
  EXPECT_EQ(ParseCommand(Arguments({"decrypt", "--numbers", "--key", "1", "--modulus", "3"})).block,
            std::nullopt);
}

TEST(CommandTest, HelpAndVersionAreTextsToPrint) {
  // clang-format off
  const TextCase cases[] = {
      {{"--help"}, "keys P Q"},
      {{"-h"}, "keys P Q"},
      {{"--version"}, "rsa-demo 1.0\n"},
      {{"-v"}, "rsa-demo 1.0\n"},
      {{"keys", "--help"}, "--first <K>"},
      {{"keys", "1", "--help"}, "--first <K>"},  // help wins over what is missing
      {{"encrypt", "--help"}, "--modulus <N>"},
      {{"decrypt", "-h"}, "The private exponent D."},
      {{"encrypt", "--help"}, "--block <K>"},
      {{"sign", "--help"}, "SHA-256"},
      {{"primes", "--help"}, "--digits <D>"},
      {{"break", "-h"}, "phi: F"},
      {{"attack", "wiener", "--help"}, "name,p,q,d"},
  };
  // clang-format on
  for (const auto& [words, part] : cases) {
    const Words arguments = Arguments(words);
    const Command command = ParseCommand(arguments);
    EXPECT_EQ(command.kind, CommandKind::Text) << Joined(arguments);
    EXPECT_TRUE(command.text.find(part) != std::string::npos) << Joined(arguments) << "\n"
                                                              << command.text;
    EXPECT_TRUE(command.text.ends_with('\n')) << Joined(arguments);
  }
}

TEST(CommandTest, UsageErrorsNameWhatIsWrong) {
  // clang-format off
  const TextCase cases[] = {
      {{"bogus"}, "Unknown command 'bogus'"},
      {{"--bogus"}, "Unknown option 'bogus'."},
      {{"Keys", "1", "2"}, "Unknown command 'Keys'"},
      {{"keys", "23"}, "keys needs P and Q"},
      {{"keys", "23", "11", "5"}, "Unexpected argument '5'"},
      {{"keys", "12x", "11"}, "'12x' is not a valid integer value"},
      {{"keys", "2147483648", "11"}, "'2147483648' is not a valid integer value"},  // p and q: 32 bits
      {{"keys", "23", "4.2"}, "'4.2' is not a valid integer value"},
      {{"keys", "-7", "11"}, "Unknown option '7'. (A negative number goes after \"--\".)"},
      {{"keys", "23", "11", "--first", "0"}, "--first must be 1 or more"},
      {{"keys", "23", "11", "--first", "-5"}, "--first must be 1 or more"},
      {{"keys", "23", "11", "--count", "-1"}, "--count must be 0 or more"},
      {{"keys", "23", "11", "--count", "many"}, "'many' is not a valid integer value"},
      {{"keys", "23", "11", "--first"}, "Missing value after '--first'."},
      {{"keys", "23", "11", "--numbers"}, "Unknown option 'numbers'."},
      {{"encrypt", "--modulus", "3233"}, "encrypt needs --key"},
      {{"decrypt", "--key", "3"}, "decrypt needs --modulus"},
      {{"encrypt", "--key", "3", "--modulus", "12x"}, "'12x' is not a valid integer value"},
      {{"encrypt", "--key", "9223372036854775808", "--modulus", "3"}, "'9223372036854775808' is not a valid integer value"},
      {{"encrypt", "--key", "3", "--modulus", "253", "a", "b", "c"}, "Unexpected argument 'c'"},
      {{"encrypt", "--key", "3", "--modulus", "253", "--first", "2"}, "Unknown option 'first'."},
      {{"attack", "common-factor", "a.csv", "--key", "3"}, "attack common-factor takes no --modulus or --key: the keys come from FILE"},
      {{"attack", "common-factor", "a.csv", "b.csv"}, "Unexpected argument 'b.csv'"},
      {{"attack", "wiener", "--key", "3", "--modulus", "3233", "x"}, "Unexpected argument 'x'"},
      {{"decrypt", "--key", "3", "--modulus", "253", "--alphabet", "A-Z"}, "--block, --alphabet and --base are for the numbers form: add --numbers"},
      {{"encrypt", "--numbers", "--key", "3", "--modulus", "253", "--block", "two"}, "'two' is not a valid integer value"},
  };
  // clang-format on
  for (const auto& [words, message] : cases) {
    const Words arguments = Arguments(words);
    EXPECT_EQ(UsageError(arguments), message) << Joined(arguments);
  }
  EXPECT_EQ(UsageError(Words{"rsa-demo"}), "No command given");
}

}  // namespace
