// SPDX-License-Identifier: MIT
// The words of a command line read against the options a command takes, by
// the rules of GNU-style programs: "--name VALUE" or "--name=VALUE" for an
// option with a value, "-abc" for the one-letter switches a, b and c, "--"
// before words that begin with "-" but are no option (a negative number),
// and "-" alone as a word of its own (standard input or output). Any other
// word, wherever it stands, is a positional argument.
#ifndef CLI_ARGUMENTS_H
#define CLI_ARGUMENTS_H

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/failuretext.h"

// Arguments that name no command, or name one wrongly: the usage error.
class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An option: its names ("h", "help"; one letter is a short name) and the name
// of its value in the help ("K"), empty for a switch.
struct Option {
  std::vector<std::string> names;
  std::string value;
};

// The words after the program, read against the options.
class Arguments {
 public:
  // Arguments(words, options): reads the words (the program's name not among
  // them). Fails with EUsage: "Unknown option 'x'." (or "Unknown options: a,
  // b." for several; control bytes of the names escaped, \x1B),
  // "Missing value after '--first'.", "Unexpected value after '--numbers'.",
  // "Option '--key' given twice." (an option is given once); a word such as
  // "-7" among them adds "(A negative number goes after "--".)".
  Arguments(const std::vector<std::string>& words, const std::vector<Option>& options);

  // IsSet(name): whether the option of that name was given.
  bool IsSet(std::string_view name) const;
  // Value(name): the value given to the option of that name, none when it
  // was not given.
  std::optional<std::string> Value(std::string_view name) const;
  // Positional(): the words that are no option, in their order.
  const std::vector<std::string>& Positional() const { return positional_; }

 private:
  // The index of the option of that name, none for an unknown name.
  std::optional<std::size_t> Find(std::string_view name) const;

  std::vector<Option> options_;
  std::vector<std::vector<std::string>> values_;  // per option, in the order given
  std::vector<bool> set_;
  std::vector<std::string> positional_;
};

// UserBytesEscape(): how a message that may quote the user's bytes escapes
// those above ASCII: as their codes ("\xC3\xA9") in English, whose messages
// are ASCII; where they are valid UTF-8 kept in a language whose messages have
// letters beyond ASCII (German "entschlüsselt"). Control bytes always escaped.
Escape UserBytesEscape();

// TryHelp(command): the line after a usage error that points to the help of
// the command ("Try 'rsa-demo keys --help' for more information."), or to the
// program's for an empty command.
std::string TryHelp(const std::string& command);

#endif
