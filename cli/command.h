// SPDX-License-Identifier: MIT
// The commands of rsa-demo's command line, read from its arguments: keys,
// encrypt and decrypt (with blocks), sign and verify, primes, break and the
// attacks, each with --help, and the program's --help and --version. No Qt.
#ifndef CLI_COMMAND_H
#define CLI_COMMAND_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"

enum class CommandKind {
  Text,
  Keys,
  Encrypt,
  Decrypt,
  Sign,
  Verify,
  Primes,
  Break,
  CommonFactor,
  Wiener,
};

// What the arguments ask for.
struct Command {
  CommandKind kind = CommandKind::Text;
  std::string text;  // Text: what to print (a help or the version)

  // keys: p and q, and the rows from `first` (from 1), `count` of them (-1: to the end).
  std::int64_t p = 0;
  std::int64_t q = 0;
  std::int64_t first = 1;
  std::int64_t count = -1;

  // encrypt, decrypt, sign, verify, break, attack wiener: the exponent (break:
  // when given), the modulus; encrypt and decrypt: the form of the cipher and
  // the blocks of the numbers form as given (none: one number per byte);
  // verify: the signature. The files: empty or "-" for standard input and
  // output; attack common-factor: the class list in `in`.
  std::optional<std::int64_t> key;
  std::int64_t modulus = 0;
  bool numbers = false;
  std::optional<std::int64_t> block;
  std::optional<std::string> alphabet;
  std::optional<std::int64_t> base;
  bool exactPadding = false;  // --padding exact (else textbook)
  std::int64_t signature = 0;
  std::string in;
  std::string out;

  // primes: the digits of p and q, and the seed text (none: random primes).
  int digits = 0;
  std::optional<std::string> seed;

  // break: the cipher numbers to decrypt.
  std::vector<std::int64_t> ciphers;
};

// ParseCommand(arguments): the command of a command line whose first argument
// is the program. P and Q read as the fields p and q (FieldInteger32); the
// other numbers as the other fields (FieldInteger), --first >= 1, --count >= 0,
// --digits from 2 to 9. Fails with EUsage naming what is wrong: no command or
// an unknown one, an unknown option, a missing or extra argument, a number
// that does not read ("'12x' is not a valid integer value"), block options
// without --numbers. A negative number follows "--".
Command ParseCommand(const std::vector<std::string>& arguments);

// CommandNames(): the commands that have a help of their own, as the first
// argument names them ("attack" for both attacks).
const std::vector<std::string>& CommandNames();

#endif
