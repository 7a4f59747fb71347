// SPDX-License-Identifier: MIT
#include "cli/commandline.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/files.h"
#include "cli/keylist.h"
#include "text/cipher.h"
#include "text/failuretext.h"
#include "text/numberstext.h"

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;

// A numbers text that fails, named after the input it comes from.
class EInputData : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void PrintError(const std::string& message) {
  std::fprintf(stderr, "rsa-demo: %s\n", message.c_str());
}

void RunKeys(const Command& command) {
  for (const std::string& warning : KeyListWarnings(command.p, command.q)) {
    std::fprintf(stderr, "rsa-demo: warning: %s\n", warning.c_str());
  }
  Output out({});
  WriteKeyList(command.p, command.q, command.first, command.count,
               [&out](std::string_view piece) { out.Write(piece); });
  out.Commit();
}

// Every piece of the input through map(piece, mapped), then finish(mapped), to
// the output; a failure of the data is named after the input.
template <typename Map, typename Finish>
void Stream(const Command& command, Map map, Finish finish) {
  Input in(command.in);
  Output out(command.out);
  std::vector<char> piece(kPiece);
  std::string mapped;
  try {
    while (const std::size_t size = in.Read(piece.data(), piece.size())) {
      mapped.clear();
      map(std::string_view(piece.data(), size), mapped);
      out.Write(mapped);
    }
    mapped.clear();
    finish(mapped);
  } catch (const ENumbersText& failure) {
    // A token of the input may hold any byte: each outside printable ASCII is escaped.
    throw EInputData(in.Name().toStdString() + ": " +
                     Escaped(failure.what(), Escape::ControlsAndHigh));
  }
  out.Write(mapped);
  out.Commit();
}

// The bytes form: each byte to the low 8 bits of its power (decrypting is the
// same map under the private exponent); an empty input needs no arithmetic.
// A modulus too large for it is refused with a pointer to the numbers form.
void RunBytes(const Command& command) {
  try {
    RequireByteModulus(command.modulus);
  } catch (const ETextModulus& failure) {
    throw ETextModulus(failure.what() +
                       std::string(". Use --numbers to encrypt and decrypt with this modulus"));
  }
  Stream(
      command,
      [&](std::string_view piece, std::string& mapped) {
        mapped = EncryptBytes(piece, command.key, command.modulus);
      },
      [](std::string&) {});
}

void RunEncryptNumbers(const Command& command) {
  NumbersEncryptor encryptor(command.key, command.modulus);
  bool any = false;
  Stream(
      command,
      [&](std::string_view piece, std::string& mapped) {
        encryptor.Append(piece, mapped);
        any = true;
      },
      [&](std::string& mapped) {
        if (any) mapped += '\n';
      });
}

void RunDecryptNumbers(const Command& command) {
  NumbersDecryptor decryptor(command.key, command.modulus);
  Stream(
      command, [&](std::string_view piece, std::string& mapped) { decryptor.Read(piece, mapped); },
      [&](std::string& mapped) { decryptor.Finish(mapped); });
}

void Run(const Command& command) {
  switch (command.kind) {
    case CommandKind::Text: {
      Output out({});
      out.Write(command.text.toStdString());
      out.Commit();
      break;
    }
    case CommandKind::Keys:
      RunKeys(command);
      break;
    case CommandKind::Encrypt:
      command.numbers ? RunEncryptNumbers(command) : RunBytes(command);
      break;
    case CommandKind::Decrypt:
      command.numbers ? RunDecryptNumbers(command) : RunBytes(command);
      break;
  }
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
  const QCoreApplication application(argc, argv);
  Command command;
  try {
    command = ParseCommand(QCoreApplication::arguments());
  } catch (const EUsage& usage) {
    const QStringList arguments = QCoreApplication::arguments();
    const QString name = arguments.size() > 1 ? arguments[1] : QString();
    const bool known = name == "keys" || name == "encrypt" || name == "decrypt";
    PrintError(usage.what());
    std::fprintf(stderr, "Try 'rsa-demo %s--help' for more information.\n",
                 known ? (name + ' ').toStdString().c_str() : "");
    return 2;
  }
  try {
    Run(command);
  } catch (const std::exception& failure) {
    PrintError(failure.what());
    return 1;
  }
  return 0;
}
