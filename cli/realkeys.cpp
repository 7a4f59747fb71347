// SPDX-License-Identifier: MIT
#include "cli/realkeys.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "arith/padding.h"
#include "arith/realkey.h"
#include "cli/arguments.h"
#include "cli/files.h"
#include "text/failuretext.h"
#include "text/keyfile.h"
#include "text/translate.h"

namespace {

std::string GenkeyHelp() {
  return i18n::translate(
      "cli/realkeys",
      "Usage: rsa-demo genkey [--bits B] [--exponent E] [--out FILE]\n"
      "Makes an RSA key of B bits (512, 1024, 2048, 3072 or 4096; default 2048)\n"
      "from two random primes of B/2 bits each (the system's random source, Miller-\n"
      "Rabin with the rounds FIPS 186-5 gives), e = E (odd, default 65537), and\n"
      "d = e^-1 mod lcm(p - 1, q - 1), and writes it as a PKCS#8 PEM private key\n"
      "(mode 0600), as 'openssl genpkey' does. A key made by a teaching tool is for\n"
      "learning: this one is not constant-time and guards against no side channel.\n"
      "\n"
      "Options:\n"
      "  -h, --help        Displays this help.\n"
      "  --bits <B>        The size of n in bits.\n"
      "  --exponent <E>    The public exponent, in decimal.\n"
      "  --out <FILE>      The file (default: standard output).\n");
}

std::string PubkeyHelp() {
  return i18n::translate(
      "cli/realkeys",
      "Usage: rsa-demo pubkey [IN [OUT]]\n"
      "Writes the public key of a PEM key (PKCS#8 or PKCS#1 private key, or a public\n"
      "key) as SubjectPublicKeyInfo PEM, as 'openssl pkey -pubout' does.\n");
}

std::string RealCipherHelp() {
  return i18n::translate(
      "cli/realkeys",
      "Usage: rsa-demo encrypt --pubkey FILE [--padding none|pkcs1|oaep] [IN [OUT]]\n"
      "       rsa-demo decrypt --privkey FILE [--padding none|pkcs1|oaep] [IN [OUT]]\n"
      "Encrypts the bytes of IN with a PEM public key into one block of k bytes (k:\n"
      "the size of n), or decrypts such a block, as 'openssl pkeyutl' does:\n"
      "  oaep   OAEP with SHA-256 and MGF1-SHA-256, the empty label (the default);\n"
      "         IN takes at most k - 66 bytes\n"
      "  pkcs1  PKCS#1 v1.5 (00 02 PS 00 M); at most k - 11 bytes\n"
      "  none   textbook RSA: IN as one number below n, at most k bytes\n"
      "A block whose padding does not check says \"the padding is wrong\" and nothing\n"
      "more: a program that said which check failed would help an attacker.\n");
}

std::string RealSignatureHelp() {
  return i18n::translate(
      "cli/realkeys",
      "Usage: rsa-demo sign --privkey FILE [--padding pkcs1|pss] [IN [OUT]]\n"
      "       rsa-demo verify --pubkey FILE [--padding pkcs1|pss] --signature FILE [IN]\n"
      "Signs the SHA-256 digest of IN, or verifies a signature of it, as\n"
      "'openssl dgst -sha256 -sign' and '-verify' do:\n"
      "  pss    PSS with MGF1-SHA-256 and a salt of 32 bytes (the default)\n"
      "  pkcs1  PKCS#1 v1.5\n"
      "verify prints 'valid' and exits 0, or 'not valid' and exits 1.\n");
}

class EUsageHere : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Usage(const std::string& message) { throw EUsageHere(message); }

std::string ForTerminalHere(const std::string& text) {
  return Escaped(text, Escape::ControlsAndInvalid);
}

KeyFile ReadKey(const std::string& path, bool needPrivate) {
  Input in(path);
  const std::string text = in.All();
  try {
    KeyFile key = ReadKeyFile(text);
    if (needPrivate && !key.priv)
      throw EKeyFile(i18n::translate("cli/realkeys", "a public key: this needs a private key"));
    return key;
  } catch (const EKeyFile& wrong) {
    throw std::runtime_error(in.Name() + ": " + wrong.what());
  }
}

std::string ToString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

void WriteTo(const std::string& path, const std::string& bytes, bool keepPrivate = false) {
  Output out(path);
  if (keepPrivate) out.KeepPrivate();
  out.Write(bytes);
  out.Commit();
}

enum class Padding { None, Pkcs1, Oaep, Pss };

Padding PaddingOf(const Arguments& read, bool signature) {
  const std::string value = read.Value("padding").value_or(signature ? "pss" : "oaep");
  if (signature) {
    if (value == "pss") return Padding::Pss;
    if (value == "pkcs1") return Padding::Pkcs1;
    Usage(i18n::Format(
        i18n::translate("cli/realkeys", "--padding takes pss or pkcs1 for signatures, not '%1'"),
        ForTerminalHere(value)));
  }
  if (value == "oaep") return Padding::Oaep;
  if (value == "pkcs1") return Padding::Pkcs1;
  if (value == "none") return Padding::None;
  Usage(
      i18n::Format(i18n::translate("cli/realkeys", "--padding takes oaep, pkcs1 or none, not '%1'"),
                   ForTerminalHere(value)));
}

std::vector<std::string> Files(const Arguments& read, std::size_t most) {
  const std::vector<std::string>& positional = read.Positional();
  if (positional.size() > 1 + most) {
    Usage(i18n::Format(i18n::translate("cli/realkeys", "Unexpected argument '%1'"),
                       ForTerminalHere(positional[1 + most])));
  }
  return {positional.begin() + 1, positional.end()};
}

int Genkey(const Arguments& read) {
  Files(read, 0);
  std::size_t bits = 2048;
  if (const auto value = read.Value("bits")) {
    const auto chosen = std::find_if(std::begin(kRealBits), std::end(kRealBits),
                                     [&](std::size_t b) { return std::to_string(b) == *value; });
    if (chosen == std::end(kRealBits))
      Usage(i18n::Format(
          i18n::translate("cli/realkeys", "--bits takes 512, 1024, 2048, 3072 or 4096, not '%1'"),
          ForTerminalHere(*value)));
    bits = *chosen;
  }
  Bytes e{0x01, 0x00, 0x01};
  if (const auto value = read.Value("exponent")) {
    try {
      e = FromDecimal(*value);
    } catch (const ERealKey&) {
      Usage(i18n::Format(
          i18n::translate("cli/realkeys", "--exponent takes an odd decimal number, not '%1'"),
          ForTerminalHere(*value)));
    }
  }
  RealPrivateKey key;
  try {
    key = GenerateRealKey(bits, e);
  } catch (const ERealKey& wrong) {
    Usage(std::string("--exponent: ") + wrong.what());
  }
  WriteTo(read.Value("out").value_or("-"), PrivateKeyPem(key), true);
  return 0;
}

int Pubkey(const Arguments& read) {
  const std::vector<std::string> files = Files(read, 2);
  const KeyFile key = ReadKey(files.empty() ? "-" : files[0], false);
  WriteTo(files.size() > 1 ? files[1] : "-", PublicKeyPem(key.pub));
  return 0;
}

int Cipher(const Arguments& read, bool encrypt) {
  const std::vector<std::string> files = Files(read, 2);
  const char* keyOption = encrypt ? "pubkey" : "privkey";
  if (!read.Value(keyOption))
    Usage(i18n::Format(i18n::translate("cli/realkeys", "%1 with real keys needs --%2"),
                       encrypt ? "encrypt" : "decrypt", keyOption));
  const Padding padding = PaddingOf(read, false);
  const KeyFile key = ReadKey(*read.Value(keyOption), !encrypt);
  Input in(files.empty() ? "-" : files[0]);
  const Bytes data = AsBytes(in.All());
  const std::size_t k = key.pub.Size();
  Bytes result;
  if (encrypt) {
    Bytes em;
    if (padding == Padding::Oaep) em = OaepEncode(data, k).em;
    if (padding == Padding::Pkcs1) em = Pkcs1Encode(data, k).em;
    if (padding == Padding::None) {
      if (data.size() > k)
        throw ETooLong(i18n::Format(
            i18n::translate("cli/realkeys", "the message has %1 bytes; this key takes at most %2"),
            data.size(), k));
      em = data;
    }
    try {
      result = RsaPublic(key.pub, em);
    } catch (const ERealKey&) {
      throw std::runtime_error(i18n::Format(
          i18n::translate("cli/realkeys", "%1: as a number it is not below n"), in.Name()));
    }
  } else {
    if (data.size() != k) {
      throw std::runtime_error(i18n::Format(
          i18n::translate("cli/realkeys", "%1: a cipher of this key has %2 bytes, not %3"),
          in.Name(), k, data.size()));
    }
    Bytes em;
    try {
      em = RsaPrivateCrt(*key.priv, data);
    } catch (const ERealKey&) {
      throw std::runtime_error(i18n::Format(
          i18n::translate("cli/realkeys", "%1: the cipher is not below n"), in.Name()));
    }
    if (padding == Padding::Oaep) result = OaepDecode(em).message;
    if (padding == Padding::Pkcs1) result = Pkcs1Decode(em);
    if (padding == Padding::None) result = em;
  }
  WriteTo(files.size() > 1 ? files[1] : "-", ToString(result));
  return 0;
}

int Signature(const Arguments& read, bool sign) {
  const std::vector<std::string> files = Files(read, sign ? 2 : 1);
  const char* keyOption = sign ? "privkey" : "pubkey";
  if (!read.Value(keyOption))
    Usage(i18n::Format(i18n::translate("cli/realkeys", "%1 with real keys needs --%2"),
                       sign ? "sign" : "verify", keyOption));
  if (!sign && !read.Value("signature")) {
    Usage(i18n::translate("cli/realkeys", "verify with real keys needs --signature FILE"));
  }
  const Padding padding = PaddingOf(read, true);
  const KeyFile key = ReadKey(*read.Value(keyOption), sign);
  Input in(files.empty() ? "-" : files[0]);
  const Bytes message = AsBytes(in.All());
  const std::size_t k = key.pub.Size();
  const std::size_t emBits = key.pub.Bits() - 1;
  if (sign) {
    const Bytes em = padding == Padding::Pss ? Fixed(PssEncode(message, emBits).em, k)
                                             : Pkcs1SignatureEncode(message, k).em;
    WriteTo(files.size() > 1 ? files[1] : "-", ToString(RsaPrivateCrt(*key.priv, em)));
    return 0;
  }
  Input signatureFile(*read.Value("signature"));
  const Bytes signature = AsBytes(signatureFile.All());
  const bool valid = VerifySignature(key.pub, message, signature, padding == Padding::Pss);
  std::fputs(valid ? "valid\n" : "not valid\n", stdout);
  return valid ? 0 : 1;
}

bool Names(const std::vector<std::string>& words, const char* option) {
  const std::string name = std::string("--") + option;
  return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
    return word == name || word.rfind(name + "=", 0) == 0;
  });
}

}  // namespace

std::optional<int> RealKeyCommand(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) return std::nullopt;
  const std::string& name = arguments[1];
  const bool real =
      name == "genkey" || name == "pubkey" ||
      ((name == "encrypt" || name == "decrypt" || name == "sign" || name == "verify") &&
       (Names(arguments, "pubkey") || Names(arguments, "privkey")));
  if (!real) return std::nullopt;
  const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
  try {
    const Option help{{"h", "help"}, ""};
    std::vector<Option> options{help};
    if (name == "genkey")
      options.insert(options.end(), {{{"bits"}, "B"}, {{"exponent"}, "E"}, {{"out"}, "FILE"}});
    if (name != "genkey" && name != "pubkey")
      options.insert(options.end(),
                     {{{"pubkey"}, "FILE"}, {{"privkey"}, "FILE"}, {{"padding"}, "P"}});
    if (name == "verify") options.push_back({{"signature"}, "FILE"});
    const Arguments read(words, options);
    if (read.IsSet("help")) {
      const std::string text = name == "genkey"                         ? GenkeyHelp()
                               : name == "pubkey"                       ? PubkeyHelp()
                               : name == "encrypt" || name == "decrypt" ? RealCipherHelp()
                                                                        : RealSignatureHelp();
      std::fputs(text.c_str(), stdout);
      return 0;
    }
    if (name == "genkey") return Genkey(read);
    if (name == "pubkey") return Pubkey(read);
    if (name == "encrypt" || name == "decrypt") return Cipher(read, name == "encrypt");
    return Signature(read, name == "sign");
  } catch (const EUsage& usage) {
    std::fprintf(stderr, "rsa-demo: %s\n%s\n", usage.what(), TryHelp(name).c_str());
    return 2;
  } catch (const EUsageHere& usage) {
    std::fprintf(stderr, "rsa-demo: %s\n%s\n", usage.what(), TryHelp(name).c_str());
    return 2;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "rsa-demo: %s\n", ForTerminalHere(failure.what()).c_str());
    return 1;
  }
}
