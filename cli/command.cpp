// SPDX-License-Identifier: MIT
#include "cli/command.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include "text/failuretext.h"
#include "text/numbertext.h"

namespace {

const QString kCommandsHelp = QStringLiteral(
    "Textbook RSA on small numbers. Without arguments, rsa-demo opens its window;\n"
    "with a command, it works on the command line:\n"
    "  keys P Q [--first K] [--count N]\n"
    "      the key pairs of p and q as CSV: e,d\n"
    "  encrypt --key E --modulus N [--numbers] [IN [OUT]]\n"
    "  decrypt --key D --modulus N [--numbers] [IN [OUT]]\n"
    "      each byte b of IN to b^E mod N (standard input and output when IN and\n"
    "      OUT are left out or \"-\")\n"
    "Exit status: 0 on success, 1 when the data or a file fails, 2 on a usage error.\n"
    "'rsa-demo COMMAND --help' tells more about each command.");

[[noreturn]] void Usage(const QString& message) { throw EUsage(message.toStdString()); }

// Parses the arguments or fails with the parser's message, which for a
// negative number (read as options) tells how to give one.
void Parse(QCommandLineParser& parser, const QStringList& arguments) {
  if (parser.parse(arguments)) return;
  QString message = parser.errorText();
  for (const QString& argument : arguments) {
    if (argument.size() > 1 && argument[0] == '-' && argument[1].isDigit()) {
      message += QStringLiteral(" (A negative number goes after \"--\".)");
      break;
    }
  }
  Usage(message);
}

// The value of a number argument by a field's rule, or a usage error with the
// field's message, cut and escaped for a terminal (a number of a million digits
// is quoted by its ends, as the window's box quotes it).
template <typename Read>
std::int64_t Number(const QString& text, Read read) {
  try {
    return read(text.toStdString());
  } catch (const EConvertError& failure) {
    Usage(QString::fromStdString(ForTerminal(failure.what())));
  }
}

std::int64_t Field(const QString& text) { return Number(text, FieldInteger); }
std::int64_t Field32(const QString& text) { return Number(text, FieldInteger32); }

// A text to print, ending in a line feed.
Command Text(const QString& text) {
  Command command;
  command.kind = CommandKind::Text;
  command.text = text.endsWith('\n') ? text : text + '\n';
  return command;
}

// The program's own options: --help and --version, and the command.
Command ParseProgram(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(kCommandsHelp);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument("command", "keys, encrypt or decrypt.", "COMMAND");
  Parse(parser, arguments);
  if (parser.isSet(help) || parser.isSet("help-all")) return Text(parser.helpText());
  if (parser.isSet(version)) {
    return Text(QStringLiteral("rsa-demo %1\n").arg(QStringLiteral(RSA_DEMO_VERSION)));
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) Usage("No command given");
  Usage(QStringLiteral("Unknown command '%1'").arg(positional.first()));
}

Command ParseKeys(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Lists the key pairs of p and q as CSV on standard output: a header line e,d,\n"
      "then one line per key pair, in the order of the public exponents e, each\n"
      "with its private exponent d. It streams: any row is written at once and a\n"
      "list of a billion rows takes no memory.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption first(
      "first", "Start at row K (from 1; default 1). Past the end: only the header.", "K");
  const QCommandLineOption count("count", "Write N rows at most (default: to the end).", "N");
  parser.addOption(first);
  parser.addOption(count);
  parser.addPositionalArgument("keys", "List key pairs.", "keys");
  parser.addPositionalArgument(
      "P", "The prime p, as the window's field reads it (a negative one after \"--\").");
  parser.addPositionalArgument("Q", "The prime q.");
  Parse(parser, arguments);
  if (parser.isSet(help) || parser.isSet("help-all")) return Text(parser.helpText());

  const QStringList positional = parser.positionalArguments();
  if (positional.size() < 3) Usage("keys needs P and Q");
  if (positional.size() > 3) Usage(QStringLiteral("Unexpected argument '%1'").arg(positional[3]));
  Command command;
  command.kind = CommandKind::Keys;
  command.p = Field32(positional[1]);
  command.q = Field32(positional[2]);
  if (parser.isSet(first)) {
    command.first = Field(parser.value(first));
    if (command.first < 1) Usage("--first must be 1 or more");
  }
  if (parser.isSet(count)) {
    command.count = Field(parser.value(count));
    if (command.count < 0) Usage("--count must be 0 or more");
  }
  return command;
}

Command ParseCipher(const QStringList& arguments, CommandKind kind) {
  const bool encrypt = kind == CommandKind::Encrypt;
  QCommandLineParser parser;
  parser.setApplicationDescription(
      encrypt ? "Encrypts the bytes of IN to OUT: each byte b becomes b^E mod N.\n"
                "Bytes form (default): one byte per byte, the low 8 bits of the\n"
                "value, so |N| must be 256 at most. Numbers form (--numbers): the\n"
                "values in decimal, separated by blanks, a line feed at the end."
              : "Decrypts IN to the bytes of OUT: each cipher byte, or each number\n"
                "with --numbers (separated by any white space), c becomes c^D mod N.\n"
                "Bytes form: the low 8 bits, |N| 256 at most. Numbers form: each\n"
                "number must decrypt to a byte, 0 to 255.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption key(
      "key", encrypt ? "The public exponent E." : "The private exponent D.", encrypt ? "E" : "D");
  const QCommandLineOption modulus("modulus", "The modulus N.", "N");
  const QCommandLineOption numbers("numbers", "The cipher in the numbers form.");
  parser.addOption(key);
  parser.addOption(modulus);
  parser.addOption(numbers);
  const QString name = encrypt ? "encrypt" : "decrypt";
  parser.addPositionalArgument(name, encrypt ? "Encrypt." : "Decrypt.", name);
  parser.addPositionalArgument("IN", "The file to read (default or \"-\": standard input).", "[IN");
  parser.addPositionalArgument(
      "OUT",
      "The file to write (default or \"-\": standard output): a regular file is replaced "
      "whole or not at all and keeps its permissions; a device or FIFO is written directly.",
      "[OUT]]");
  Parse(parser, arguments);
  if (parser.isSet(help) || parser.isSet("help-all")) return Text(parser.helpText());

  if (!parser.isSet(key)) Usage(QStringLiteral("%1 needs --key").arg(name));
  if (!parser.isSet(modulus)) Usage(QStringLiteral("%1 needs --modulus").arg(name));
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 3) Usage(QStringLiteral("Unexpected argument '%1'").arg(positional[3]));
  Command command;
  command.kind = kind;
  command.key = Field(parser.value(key));
  command.modulus = Field(parser.value(modulus));
  command.numbers = parser.isSet(numbers);
  if (positional.size() > 1) command.in = positional[1];
  if (positional.size() > 2) command.out = positional[2];
  return command;
}

}  // namespace

Command ParseCommand(const QStringList& arguments) {
  const QString name = arguments.size() > 1 ? arguments[1] : QString();
  if (name == "keys") return ParseKeys(arguments);
  if (name == "encrypt") return ParseCipher(arguments, CommandKind::Encrypt);
  if (name == "decrypt") return ParseCipher(arguments, CommandKind::Decrypt);
  return ParseProgram(arguments);
}
