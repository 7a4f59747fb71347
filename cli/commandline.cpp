// SPDX-License-Identifier: MIT
#include "cli/commandline.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/files.h"
#include "cli/keylist.h"
#include "cli/numbercommands.h"
#include "cli/realkeys.h"
#include "text/cipher.h"
#include "text/failuretext.h"
#include "text/fileio.h"
#include "text/numberstext.h"
#include "text/translate.h"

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

void PrintWarning(const std::string& message) {
  PrintError(i18n::Format(i18n::translate("cli/commandline", "warning: %1"), message));
}

void RunKeys(const Command& command) {
  for (const std::string& warning : KeyListWarnings(command.p, command.q)) PrintWarning(warning);
  Output out({});
  WriteKeyList(command.p, command.q, command.first, command.count,
               [&out](std::string_view piece) { out.Write(piece); });
  out.Commit();
}

// Every piece of the input through map(piece, mapped), then finish(mapped), to
// the output; a failure of the data is named after the input, escaped as
// `escape` says.
template <typename Map, typename Finish>
void Stream(const Command& command, Escape escape, Map map, Finish finish) {
  Input in(command.in);
  if (IsStandardStream(command.out) || IsSameFile(command.out, STDOUT_FILENO)) {
    in.RefuseAsOutput();
  }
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
    throw EInputData(in.Name() + ": " + Escaped(failure.what(), escape));
  } catch (const ENotInAlphabet& failure) {
    throw EInputData(in.Name() + ": " + Escaped(failure.what(), escape));
  }
  out.Write(mapped);
  out.Commit();
}

bool HasBlocks(const Command& command) { return command.block || command.alphabet || command.base; }

// A failure of the blocks' setting, its alphabet's symbols shown as UTF-8.
class EBlocks : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The form the options name, checked once: the bytes form (a modulus too
// large for it refused with a pointer to the numbers form), or the numbers
// form in the blocks that --block, --alphabet, --base and --padding name
// (Bytes, a block of one symbol and the alphabet's size as the base unless
// given).
CheckedBlockForm Form(const Command& command) {
  if (!command.numbers) {
    try {
      return CheckedBlockForm::Bytes(command.modulus, CipherWriting::Characters);
    } catch (const ETextModulus& failure) {
      throw ETextModulus(i18n::Format(
          i18n::translate("cli/commandline",
                          "%1. Use --numbers to encrypt and decrypt with this modulus"),
          failure.what()));
    }
  }
  try {
    BlockForm form;
    form.alphabet = Alphabet::Named(command.alphabet.value_or("Bytes"));
    form.base = command.base.value_or(static_cast<std::int64_t>(form.alphabet.Size()));
    form.length = command.block.value_or(1);
    form.padding = command.exactPadding ? BlockPadding::Exact : BlockPadding::Textbook;
    return CheckedBlockForm::Check(form, command.modulus);
  } catch (const EBlockSetting& failure) {
    throw EBlocks(Escaped(failure.what(), Escape::ControlsAndInvalid));
  }
}

// Every form through the one cipher: the messages naming alphabets in UTF-8
// with blocks; the numbers form ends in a line feed once anything is
// written (with blocks, an empty text's padding block too).
void RunCipher(const Command& command) {
  const CheckedBlockForm form = Form(command);
  const Escape escape = HasBlocks(command) ? Escape::ControlsAndInvalid : UserBytesEscape();
  const bool lines = form.Writing() == CipherWriting::Numbers;
  if (command.kind == CommandKind::Encrypt) {
    TextEncryptor encryptor(form, *command.key);
    bool any = false;
    Stream(
        command, escape,
        [&](std::string_view piece, std::string& mapped) {
          encryptor.Append(piece, mapped);
          any = any || !mapped.empty();
        },
        [&](std::string& mapped) {
          encryptor.Finish(mapped);
          if (lines && (any || !mapped.empty())) mapped += '\n';
        });
    return;
  }
  TextDecryptor decryptor(form, *command.key);
  Stream(
      command, escape,
      [&](std::string_view piece, std::string& mapped) { decryptor.Read(piece, mapped); },
      [&](std::string& mapped) { decryptor.Finish(mapped); });
}

void Run(const Command& command) {
  switch (command.kind) {
    case CommandKind::Text:
      PrintOut(command.text);
      break;
    case CommandKind::Keys:
      RunKeys(command);
      break;
    case CommandKind::Encrypt:
    case CommandKind::Decrypt:
      RunCipher(command);
      break;
    case CommandKind::Sign:
      RunSign(command);
      break;
    case CommandKind::Verify:
      RunVerify(command);
      break;
    case CommandKind::Primes:
      RunPrimes(command);
      break;
    case CommandKind::Break:
      RunBreak(command);
      break;
    case CommandKind::CommonFactor:
      RunCommonFactor(command, [](const std::string& warning) { PrintWarning(warning); });
      break;
    case CommandKind::Wiener:
      RunWiener(command);
      break;
  }
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv, argv + argc);
  // Keys of real size (genkey, pubkey, --pubkey, --privkey) have commands of their own.
  if (const std::optional<int> status = RealKeyCommand(arguments)) return *status;
  Command command;
  try {
    command = ParseCommand(arguments);
  } catch (const EUsage& usage) {
    const std::string name = arguments.size() > 1 ? arguments[1] : std::string();
    const std::vector<std::string>& known = CommandNames();
    const bool named = std::find(known.begin(), known.end(), name) != known.end();
    PrintError(usage.what());
    std::fprintf(stderr, "%s\n", TryHelp(named ? name : "").c_str());
    return 2;
  }
  // A file being written when Ctrl+C or a kill ends the program goes with it.
  RemoveTemporariesOnSignals();
  try {
    Run(command);
  } catch (const std::exception& failure) {
    PrintError(failure.what());
    return 1;
  }
  return 0;
}
