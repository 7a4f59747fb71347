// SPDX-License-Identifier: MIT
// The commands of rsa-demo's command line, read from its arguments by
// QCommandLineParser: keys, encrypt and decrypt, each with --help, and the
// program's --help and --version. QtCore only.
#ifndef CLI_COMMAND_H
#define CLI_COMMAND_H

#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>

// Arguments that name no command, or name one wrongly: the usage error.
class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class CommandKind { Text, Keys, Encrypt, Decrypt };

// What the arguments ask for.
struct Command {
  CommandKind kind = CommandKind::Text;
  QString text;  // Text: what to print (a help or the version)

  // keys: p and q, and the rows from `first` (from 1), `count` of them (-1: to the end).
  std::int64_t p = 0;
  std::int64_t q = 0;
  std::int64_t first = 1;
  std::int64_t count = -1;

  // encrypt, decrypt: the exponent, the modulus, the form of the cipher, and
  // the files (empty or "-": standard input, standard output).
  std::int64_t key = 0;
  std::int64_t modulus = 0;
  bool numbers = false;
  QString in;
  QString out;
};

// ParseCommand(arguments): the command of a command line whose first argument
// is the program. P and Q read as the fields p and q (FieldInteger32), E and N
// as the other fields (FieldInteger), --first and --count the same way but
// with --first >= 1 and --count >= 0. Fails with EUsage naming what is wrong:
// no command or an unknown one, an unknown option, a missing or extra
// argument, a number that does not read ("'12x' is not a valid integer
// value"). A negative P or Q follows "--".
Command ParseCommand(const QStringList& arguments);

#endif
