// SPDX-License-Identifier: MIT
#include "cli/command.h"

#include <initializer_list>

#include "arith/seedstream.h"
#include "text/failuretext.h"
#include "text/numbertext.h"
#include "text/translate.h"

namespace {

std::string ProgramHelp() {
  return i18n::translate(
      "cli/command",
      "Usage: rsa-demo [options] COMMAND\n"
      "Textbook RSA on small numbers. Without arguments, rsa-demo opens its window;\n"
      "with a command, it works on the command line:\n"
      "  keys P Q [--first K] [--count N]\n"
      "      the key pairs of p and q as CSV: e,d\n"
      "  encrypt --key E --modulus N [--numbers [--block K] [--alphabet A] [--base B]\n"
      "          [--padding textbook|exact]] [IN [OUT]]\n"
      "  decrypt --key D --modulus N [--numbers [--block K] [--alphabet A] [--base B]\n"
      "          [--padding textbook|exact]] [IN [OUT]]\n"
      "      each byte b of IN to b^E mod N (standard input and output when IN and\n"
      "      OUT are left out or \"-\"), or each block of K symbols with --block\n"
      "  sign --key D --modulus N [IN]\n"
      "  verify --key E --modulus N --signature S [IN]\n"
      "      the signature h^D mod N of IN (h: its SHA-256 hash mod N), and its check\n"
      "  primes --digits D [--seed TEXT]\n"
      "      two distinct primes of D digits, from a seed as on the Exercise page\n"
      "  break --modulus N [--key E] [C ...]\n"
      "      n factored into p and q, phi and d, and the numbers C decrypted\n"
      "  attack common-factor FILE\n"
      "      the keys of a class list (name,n,e) that share a prime, broken\n"
      "  attack wiener --modulus N --key E\n"
      "      a small d found from the public key alone\n"
      "  genkey [--bits B] [--exponent E] [--out FILE]; pubkey [IN [OUT]]\n"
      "      an RSA key of real size as PKCS#8 PEM, and its public key\n"
      "  encrypt --pubkey FILE / decrypt --privkey FILE [--padding none|pkcs1|oaep]\n"
      "  sign --privkey FILE / verify --pubkey FILE --signature SIG [--padding pkcs1|pss]\n"
      "      raw bytes with real keys and padding, as openssl pkeyutl and dgst\n"
      "  worksheet --names FILE [--digits D] [--seed TEXT] [--output OUT.pdf]\n"
      "            [--key KEY.pdf] [--answers KEY.csv] [--page-size a4|letter]\n"
      "      worksheets for a class as a PDF, the answer key as another\n"
      "  class host [--name NAME] [--port P] [--code CODE] [--eve]\n"
      "  class join URL --code CODE --name NAME [--modulus N --key E] [--eve]\n"
      "      a class on the local network, hosted without a window, or joined by a\n"
      "      scripted member (JSON lines in and out)\n"
      "Exit status: 0 on success, 1 when the data or a file fails, 2 on a usage error.\n"
      "'rsa-demo COMMAND --help' tells more about each command.\n"
      "\n"
      "Options:\n"
      "  -h, --help     Displays help on commandline options.\n"
      "  -v, --version  Displays version information.\n"
      "\n"
      "Arguments:\n"
      "  command        keys, encrypt, decrypt, sign, verify, primes, break, attack,\n"
      "                 worksheet or class.\n");
}

std::string KeysHelp() {
  return i18n::translate(
      "cli/command",
      "Usage: rsa-demo [options] keys P Q\n"
      "Lists the key pairs of p and q as CSV on standard output: a header line e,d,\n"
      "then one line per key pair, in the order of the public exponents e, each\n"
      "with its private exponent d. It streams: any row is written at once and a\n"
      "list of a billion rows takes no memory.\n"
      "\n"
      "Options:\n"
      "  -h, --help   Displays help on commandline options.\n"
      "  --first <K>  Start at row K (from 1; default 1). Past the end: only the\n"
      "               header.\n"
      "  --count <N>  Write N rows at most (default: to the end).\n"
      "\n"
      "Arguments:\n"
      "  keys         List key pairs.\n"
      "  P            The prime p, as the window's field reads it (a negative one\n"
      "               after \"--\").\n"
      "  Q            The prime q.\n");
}

// The options and arguments that encrypt and decrypt share.
std::string CipherOptionsHelp() {
  return i18n::translate(
      "cli/command",
      "  --modulus <N>   The modulus N.\n"
      "  --numbers       The cipher in the numbers form.\n"
      "  --block <K>     Blocks of K symbols, each one number (numbers form only;\n"
      "                  default 1).\n"
      "  --alphabet <A>  The symbols of the blocks: Bytes (the default: every byte,\n"
      "                  its code), A-Z (A = 0 ... Z = 25), \"Space, A-Z\" (space = 0,\n"
      "                  A = 1 ... Z = 26), or the symbols typed, in their order.\n"
      "  --base <B>      The base of a block's number: the alphabet's size (b-adic,\n"
      "                  the default) or 100 (decimal pairs: each symbol two decimal\n"
      "                  digits).\n"
      "  --padding <P>   The padding of the last block with --block K >= 2: textbook\n"
      "                  (the default: a shorter last block filled with the symbol\n"
      "                  of value 0) or exact (1, then 0s, taken off again).\n"
      "\n"
      "Arguments:\n");
}

std::string CipherFilesHelp() {
  return i18n::translate(
      "cli/command",
      "  IN              The file to read (default or \"-\": standard input).\n"
      "  OUT             The file to write (default or \"-\": standard output): a\n"
      "                  regular file is replaced whole or not at all and keeps its\n"
      "                  permissions; a device or FIFO is written directly.\n");
}

std::string BlocksHelp() {
  return i18n::translate(
      "cli/command",
      "Blocks (--block, --alphabet, --base, with --numbers): k symbols with values\n"
      "v1 ... vk make the number v1*B^(k-1) + ... + vk, encrypted as one; each block\n"
      "must be below N. With k >= 2 a shorter last block is padded. Textbook (the\n"
      "default): filled with the alphabet's symbol of value 0 (A of A-Z, the space\n"
      "of \"Space, A-Z\"), which decrypting gives back; a text that fills its blocks\n"
      "adds nothing. Exact (--padding exact): after the text's symbols one of value\n"
      "1, then 0s up to k symbols (a whole block 1, 0, ..., 0 when the text fills\n"
      "its blocks), which decrypting takes off again.\n");
}

// The help of encrypt or decrypt.
std::string CipherHelp(bool encrypt) {
  std::string help =
      encrypt
          ? i18n::translate("cli/command",
                            "Usage: rsa-demo [options] encrypt [IN [OUT]]\n"
                            "Encrypts the bytes of IN to OUT: each byte b becomes b^E mod N.\n"
                            "Bytes form (default): one byte per byte, the low 8 bits of the\n"
                            "value, so |N| must be 256 at most. Numbers form (--numbers): the\n"
                            "values in decimal, separated by blanks, a line feed at the end.\n")
          : i18n::translate("cli/command",
                            "Usage: rsa-demo [options] decrypt [IN [OUT]]\n"
                            "Decrypts IN to the bytes of OUT: each cipher byte, or each number\n"
                            "with --numbers (separated by any white space), c becomes c^D mod N.\n"
                            "Bytes form: the low 8 bits, |N| 256 at most. Numbers form: each\n"
                            "number must decrypt to a byte, 0 to 255, or to a block.\n");
  help += BlocksHelp();
  help += encrypt ? i18n::translate("cli/command",
                                    "\nOptions:\n"
                                    "  -h, --help      Displays help on commandline options.\n"
                                    "  --key <E>       The public exponent E.\n")
                  : i18n::translate("cli/command",
                                    "\nOptions:\n"
                                    "  -h, --help      Displays help on commandline options.\n"
                                    "  --key <D>       The private exponent D.\n");
  help += CipherOptionsHelp();
  help += encrypt ? i18n::translate("cli/command", "  encrypt         Encrypt.\n")
                  : i18n::translate("cli/command", "  decrypt         Decrypt.\n");
  return help + CipherFilesHelp();
}

std::string HashRule() {
  return i18n::translate(
      "cli/command",
      "The hash rule: h is the SHA-256 digest of IN's bytes, exactly as they are,\n"
      "read as one big-endian number of 256 bits and reduced modulo N; the\n"
      "signature is s = h^D mod N, and it verifies under (N, E) when s < N and\n"
      "s^E mod N = h. Textbook RSA: the hash is cut to the size of n, so anyone\n"
      "can find another message with the same h, and with it the same signature.\n");
}

// The help of sign or verify.
std::string SignatureHelp(bool sign) {
  std::string help =
      sign ? i18n::translate("cli/command",
                             "Usage: rsa-demo [options] sign [IN]\n"
                             "Signs the bytes of IN with the private key (N, D) and prints the\n"
                             "signature s in decimal.\n")
           : i18n::translate(
                 "cli/command",
                 "Usage: rsa-demo [options] verify [IN]\n"
                 "Verifies the signature S of the bytes of IN under the public key (N, E):\n"
                 "prints \"valid\" and exits with 0 when it holds; otherwise exits with 1 and\n"
                 "names the two numbers compared, s^E mod N and h, on standard error.\n");
  help += HashRule();
  help += sign ? i18n::translate(
                     "cli/command",
                     "\nOptions:\n"
                     "  -h, --help        Displays help on commandline options.\n"
                     "  --key <D>         The private exponent D.\n"
                     "  --modulus <N>     The modulus N (1 or more).\n"
                     "\nArguments:\n"
                     "  sign              Sign.\n"
                     "  IN                The file to sign (default or \"-\": standard input).\n")
               : i18n::translate(
                     "cli/command",
                     "\nOptions:\n"
                     "  -h, --help        Displays help on commandline options.\n"
                     "  --key <E>         The public exponent E.\n"
                     "  --modulus <N>     The modulus N (1 or more).\n"
                     "  --signature <S>   The signature s.\n"
                     "\nArguments:\n"
                     "  verify            Verify.\n"
                     "  IN                The signed file (default or \"-\": standard input).\n");
  return help;
}

std::string PrimesHelp() {
  return i18n::translate(
      "cli/command",
      "Usage: rsa-demo [options] primes --digits D [--seed TEXT]\n"
      "Prints two distinct primes p and q of D decimal digits: \"P Q\", a blank\n"
      "between, and a line feed. With --seed, the same two on every machine: those\n"
      "the Exercise page gives for the name TEXT (the class code and name as\n"
      "CODE/NAME, the seed of 'rsa-demo worksheet --seed CODE' for NAME), drawn\n"
      "from a counter-mode stream over SHA-256 of TEXT in its one form, as the\n"
      "window and the worksheets take it: Unicode NFC, blanks trimmed and runs of\n"
      "blanks made one, the code (before the last '/') case-folded. With 2 or 3\n"
      "digits p and q are drawn again until p * q < 100000, as for an exercise by\n"
      "hand. Without --seed, random primes.\n"
      "\n"
      "Options:\n"
      "  -h, --help     Displays help on commandline options.\n"
      "  --digits <D>   The decimal digits of p and q, 2 to 9.\n"
      "  --seed <TEXT>  The seed text.\n"
      "\n"
      "Arguments:\n"
      "  primes         Draw two primes.\n");
}

std::string BreakHelp() {
  return i18n::translate(
      "cli/command",
      "Usage: rsa-demo [options] break --modulus N [--key E] [C ...]\n"
      "Breaks the public key (N, E) as an eavesdropper would: factors |N| into two\n"
      "distinct primes and prints the lines\n"
      "  p: P      the smaller prime\n"
      "  q: Q      the larger\n"
      "  phi: F    (p - 1)(q - 1)\n"
      "  d: D      E's inverse modulo phi (with --key)\n"
      "  plain: M  each cipher number C decrypted, M = C^D mod N, blank separated\n"
      "            (with --key and cipher numbers)\n"
      "Exits with 1 and the reason when N is no product of two distinct primes\n"
      "(a prime, a prime power, three primes or more), or when E has no inverse\n"
      "modulo phi (then after the lines p, q and phi).\n"
      "\n"
      "Options:\n"
      "  -h, --help     Displays help on commandline options.\n"
      "  --modulus <N>  The modulus N.\n"
      "  --key <E>      The public exponent E.\n"
      "\n"
      "Arguments:\n"
      "  break          Break the key.\n"
      "  C              Cipher numbers to decrypt (negative ones after \"--\").\n");
}

std::string AttackHelp() {
  return i18n::translate(
      "cli/command",
      "Usage: rsa-demo [options] attack common-factor FILE\n"
      "       rsa-demo [options] attack wiener --modulus N --key E\n"
      "common-factor: reads the class list FILE (\"-\": standard input), a CSV file\n"
      "of public keys name,n,e as the window's Exchange page reads it, finds by\n"
      "batch GCD every key whose modulus shares a prime with another's, and prints\n"
      "CSV: a header name,p,q,d, then one line per broken key (d empty when e has\n"
      "no inverse). Rows that do not read are named on standard error with their\n"
      "line number and left out.\n"
      "wiener: Wiener's attack on a small private exponent: the continued fraction\n"
      "of E/N gives d when d < n^(1/4)/3 and q < p < 2q; prints the lines d: D,\n"
      "p: P and q: Q, or exits with 1 and the reason when it does not apply.\n"
      "\n"
      "Options:\n"
      "  -h, --help     Displays help on commandline options.\n"
      "  --modulus <N>  The modulus N (wiener).\n"
      "  --key <E>      The public exponent E (wiener).\n"
      "\n"
      "Arguments:\n"
      "  attack         Attack keys.\n"
      "  ATTACK         common-factor or wiener.\n"
      "  FILE           The class list (common-factor).\n");
}

[[noreturn]] void Usage(const std::string& message) { throw EUsage(message); }

// The value of a number argument by a field's rule, or a usage error with the
// field's message, cut and escaped for a terminal (a number of a million digits
// is quoted by its ends, as the window's box quotes it).
template <typename Read>
std::int64_t Number(const std::string& text, Read read) {
  try {
    return read(text);
  } catch (const EConvertError& failure) {
    Usage(Escaped(ShortForBox(failure.what()), UserBytesEscape()));
  }
}

std::int64_t Field(const std::string& text) { return Number(text, FieldInteger); }
std::int64_t Field32(const std::string& text) { return Number(text, FieldInteger32); }

// A text to print, ending in a line feed.
Command Text(std::string text) {
  Command command;
  command.kind = CommandKind::Text;
  command.text = std::move(text);
  if (command.text.empty() || command.text.back() != '\n') command.text += '\n';
  return command;
}

const Option kHelp{{"h", "help", "help-all"}, ""};

// The words after the program, read against the options, or the help when it is asked for.
struct Read {
  Arguments arguments;
  bool help;
};
Read Parse(const std::vector<std::string>& arguments, std::vector<Option> options) {
  options.push_back(kHelp);
  const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
  Arguments read(words, options);
  const bool help = read.IsSet("help");
  return {std::move(read), help};
}

// The positional arguments after the command (and `words` more), at most `most` of them.
std::vector<std::string> After(const Arguments& arguments, std::size_t words, std::size_t most) {
  const std::vector<std::string>& positional = arguments.Positional();
  if (positional.size() > words + most) {
    Usage(i18n::Format(i18n::translate("cli/command", "Unexpected argument '%1'"),
                       ForTerminal(positional[words + most])));
  }
  return {positional.begin() + static_cast<std::ptrdiff_t>(words), positional.end()};
}

// The usage error of a command without an option it needs.
[[noreturn]] void Missing(const std::string& command, const std::string& option) {
  Usage(i18n::Format(i18n::translate("cli/command", "%1 needs --%2"), command, option));
}

// The value of a number option that the command needs.
std::int64_t Needed(const Arguments& arguments, const std::string& command,
                    const std::string& option) {
  const std::optional<std::string> value = arguments.Value(option);
  if (!value) Missing(command, option);
  return Field(*value);
}

std::optional<std::int64_t> Optional(const Arguments& arguments, const std::string& option) {
  const std::optional<std::string> value = arguments.Value(option);
  if (!value) return std::nullopt;
  return Field(*value);
}

Command ParseProgram(const std::vector<std::string>& arguments) {
  auto [read, help] = Parse(arguments, {{{"v", "version"}, ""}});
  if (help) return Text(ProgramHelp());
  if (read.IsSet("version")) {
    After(read, 0, 0);  // --version takes nothing after it
    return Text("rsa-demo " RSA_DEMO_VERSION "\n");
  }
  if (read.Positional().empty()) Usage(i18n::translate("cli/command", "No command given"));
  Usage(i18n::Format(i18n::translate("cli/command", "Unknown command '%1'"),
                     ForTerminal(read.Positional().front())));
}

Command ParseKeys(const std::vector<std::string>& arguments) {
  auto [read, help] = Parse(arguments, {{{"first"}, "K"}, {{"count"}, "N"}});
  if (help) return Text(KeysHelp());
  if (read.Positional().size() < 3) Usage(i18n::translate("cli/command", "keys needs P and Q"));
  const std::vector<std::string> pq = After(read, 1, 2);
  Command command;
  command.kind = CommandKind::Keys;
  command.p = Field32(pq[0]);
  command.q = Field32(pq[1]);
  if (const auto first = Optional(read, "first")) {
    command.first = *first;
    if (command.first < 1) Usage(i18n::translate("cli/command", "--first must be 1 or more"));
  }
  if (const auto count = Optional(read, "count")) {
    command.count = *count;
    if (command.count < 0) Usage(i18n::translate("cli/command", "--count must be 0 or more"));
  }
  return command;
}

Command ParseCipher(const std::vector<std::string>& arguments, CommandKind kind) {
  const bool encrypt = kind == CommandKind::Encrypt;
  auto [read, help] = Parse(arguments, {{{"key"}, encrypt ? "E" : "D"},
                                        {{"modulus"}, "N"},
                                        {{"numbers"}, ""},
                                        {{"block"}, "K"},
                                        {{"alphabet"}, "A"},
                                        {{"base"}, "B"},
                                        {{"padding"}, "P"}});
  if (help) return Text(CipherHelp(encrypt));
  const std::string name = encrypt ? "encrypt" : "decrypt";
  if (!read.IsSet("key")) Missing(name, "key");
  if (!read.IsSet("modulus")) Missing(name, "modulus");
  const std::vector<std::string> files = After(read, 1, 2);
  Command command;
  command.kind = kind;
  command.key = Needed(read, name, "key");
  command.modulus = Needed(read, name, "modulus");
  command.numbers = read.IsSet("numbers");
  command.block = Optional(read, "block");
  command.alphabet = read.Value("alphabet");
  command.base = Optional(read, "base");
  if (const auto padding = read.Value("padding")) {
    if (*padding != "textbook" && *padding != "exact")
      Usage(i18n::Format(i18n::translate("cli/command", "--padding is textbook or exact, not '%1'"),
                         *padding));
    command.exactPadding = *padding == "exact";
  }
  if ((command.block || command.alphabet || command.base) && !command.numbers) {
    Usage(i18n::translate(
        "cli/command", "--block, --alphabet and --base are for the numbers form: add --numbers"));
  }
  if (read.IsSet("padding") && !command.numbers)
    Usage(i18n::translate("cli/command",
                          "--padding is for the numbers form in blocks: add --numbers"));
  if (!files.empty()) command.in = files[0];
  if (files.size() > 1) command.out = files[1];
  return command;
}

Command ParseSignature(const std::vector<std::string>& arguments, CommandKind kind) {
  const bool sign = kind == CommandKind::Sign;
  std::vector<Option> options = {{{"key"}, sign ? "D" : "E"}, {{"modulus"}, "N"}};
  if (!sign) options.push_back({{"signature"}, "S"});
  auto [read, help] = Parse(arguments, options);
  if (help) return Text(SignatureHelp(sign));
  const std::string name = sign ? "sign" : "verify";
  Command command;
  command.kind = kind;
  command.key = Needed(read, name, "key");
  command.modulus = Needed(read, name, "modulus");
  if (!sign) command.signature = Needed(read, name, "signature");
  const std::vector<std::string> files = After(read, 1, 1);
  if (!files.empty()) command.in = files[0];
  return command;
}

Command ParsePrimes(const std::vector<std::string>& arguments) {
  auto [read, help] = Parse(arguments, {{{"digits"}, "D"}, {{"seed"}, "TEXT"}});
  if (help) return Text(PrimesHelp());
  After(read, 1, 0);
  const std::optional<std::string> digits = read.Value("digits");
  if (!digits) Missing("primes", "digits");
  Command command;
  command.kind = CommandKind::Primes;
  std::int64_t value = 0;
  try {
    value = FieldInteger(*digits);
  } catch (const EConvertError&) {
    value = -1;
  }
  if (value < kLeastPrimeDigits || value > kMostPrimeDigits) {
    Usage(i18n::Format(
        i18n::translate("cli/command", "--digits takes a number from %1 to %2, not '%3'"),
        kLeastPrimeDigits, kMostPrimeDigits, ForTerminal(*digits)));
  }
  command.digits = static_cast<int>(value);
  command.seed = read.Value("seed");
  return command;
}

Command ParseBreak(const std::vector<std::string>& arguments) {
  auto [read, help] = Parse(arguments, {{{"modulus"}, "N"}, {{"key"}, "E"}});
  if (help) return Text(BreakHelp());
  Command command;
  command.kind = CommandKind::Break;
  command.modulus = Needed(read, "break", "modulus");
  command.key = Optional(read, "key");
  for (const std::string& cipher : After(read, 1, read.Positional().size())) {
    command.ciphers.push_back(Field(cipher));
  }
  if (!command.ciphers.empty() && !command.key) {
    Usage(i18n::translate("cli/command", "break needs --key to decrypt the cipher numbers"));
  }
  return command;
}

Command ParseAttack(const std::vector<std::string>& arguments) {
  auto [read, help] = Parse(arguments, {{{"modulus"}, "N"}, {{"key"}, "E"}});
  if (help) return Text(AttackHelp());
  const std::vector<std::string>& positional = read.Positional();
  if (positional.size() < 2)
    Usage(i18n::translate("cli/command", "attack needs common-factor FILE or wiener"));
  Command command;
  if (positional[1] == "common-factor") {
    if (read.IsSet("modulus") || read.IsSet("key")) {
      Usage(i18n::translate(
          "cli/command",
          "attack common-factor takes no --modulus or --key: the keys come from FILE"));
    }
    if (positional.size() < 3)
      Usage(i18n::translate("cli/command", "attack common-factor needs FILE"));
    command.kind = CommandKind::CommonFactor;
    command.in = After(read, 2, 1).front();
  } else if (positional[1] == "wiener") {
    After(read, 2, 0);
    command.kind = CommandKind::Wiener;
    command.modulus = Needed(read, "attack wiener", "modulus");
    command.key = Needed(read, "attack wiener", "key");
  } else {
    Usage(
        i18n::Format(i18n::translate("cli/command", "Unknown attack '%1': common-factor or wiener"),
                     ForTerminal(positional[1])));
  }
  return command;
}

}  // namespace

const std::vector<std::string>& CommandNames() {
  static const std::vector<std::string> names = {"keys",   "encrypt", "decrypt", "sign",
                                                 "verify", "primes",  "break",   "attack",
                                                 "genkey", "pubkey"};
  return names;
}

Command ParseCommand(const std::vector<std::string>& arguments) {
  const std::string name = arguments.size() > 1 ? arguments[1] : std::string();
  if (name == "keys") return ParseKeys(arguments);
  if (name == "encrypt") return ParseCipher(arguments, CommandKind::Encrypt);
  if (name == "decrypt") return ParseCipher(arguments, CommandKind::Decrypt);
  if (name == "sign") return ParseSignature(arguments, CommandKind::Sign);
  if (name == "verify") return ParseSignature(arguments, CommandKind::Verify);
  if (name == "primes") return ParsePrimes(arguments);
  if (name == "break") return ParseBreak(arguments);
  if (name == "attack") return ParseAttack(arguments);
  return ParseProgram(arguments);
}
