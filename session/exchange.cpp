// SPDX-License-Identifier: MIT
#include "session/exchange.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

#include "arith/arith.h"
#include "arith/batchgcd.h"
#include "arith/factor.h"
#include "arith/primes.h"
#include "arith/signature.h"
#include "explain/attack.h"
#include "explain/blocks.h"
#include "explain/format.h"
#include "explain/signature.h"
#include "explain/text.h"
#include "session/session.h"
#include "text/ansi.h"
#include "text/cipher.h"
#include "text/fileio.h"
#include "text/memotext.h"
#include "text/numbertext.h"
#include "text/plainfile.h"

namespace session {

namespace {

using u64 = std::uint64_t;
using explain::Signed;
using explain::Unsigned;

constexpr const char* kNoKeyMessage =
    "No key of mine is selected: press Generate on the Keys page (Alt+1) and select a key under "
    "Public Keys";
constexpr const char* kNoNameMessage =
    "Type my name under My key first: a key line without a name does not read as a key";
// A class list larger than a memo is no class list.
constexpr std::size_t kClassListCapacity = kMemoCapacity;

// Utf8(bytes): a field's bytes (Windows-1252) in UTF-8, as the explanations write.
std::string Utf8(std::string_view bytes) { return PlainFileBytes(bytes, PlainEncoding::Utf8); }

// Bytes(utf8): a UTF-8 text as a field's bytes.
std::string Bytes(std::string_view utf8) { return Windows1252Bytes(utf8); }

// Field(what, text): the text's value by the fields' rule; fails naming the field.
std::int64_t Field(const char* what, const std::string& text) {
  try {
    return FieldInteger(text);
  } catch (const EConvertError& failure) {
    throw EConvertError(std::string(what) + ": " + failure.what());
  }
}

std::optional<std::int64_t> ValueOf(std::string_view text) {
  try {
    return FieldInteger(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

// The owner of a key in a sentence: "Alice", or "them" without a name.
std::string Whose(const std::string& name) { return name.empty() ? "their" : name + "’s"; }
std::string Who(const std::string& name) { return name.empty() ? "them" : name; }

// Quoted(name): a name quoted in a failure, as bytes.
std::string Quoted(std::string_view utf8) { return "'" + Bytes(utf8) + "'"; }

// --- what a key is worth ------------------------------------------------------------

// TwoPrimes(powers): p < q when the prime powers are two distinct primes.
std::optional<std::pair<u64, u64>> TwoPrimes(const std::vector<PrimePower>& powers) {
  if (powers.size() != 2 || powers[0].exponent != 1 || powers[1].exponent != 1) return {};
  return std::pair{powers[0].prime, powers[1].prime};
}

// ModulusWarnings(n, e): what is wrong with n as the modulus of someone's key
// (e, if it reads, tells whether the bytes at or above n can come back).
std::vector<std::string> ModulusWarnings(std::int64_t n, std::optional<std::int64_t> e) {
  if (n < 2) {
    return {"n = " + Signed(n) +
            " is below 2: an RSA modulus is the product of two distinct primes, 6 or more."};
  }
  std::vector<std::string> warnings;
  const u64 m = static_cast<u64>(n);
  const std::vector<PrimePower> powers = Factorize(m);
  if (powers.size() == 1 && powers[0].exponent == 1) {
    warnings.push_back("n = " + Unsigned(m) +
                       " is prime, not a product of two primes: anyone computes φ(n) = n − 1, "
                       "and d from it, without factoring anything.");
  } else if (!TwoPrimes(powers)) {
    std::string text = "n = " + Unsigned(m) + " = " + explain::Factored(powers) +
                       " is not the product of two distinct primes, as an RSA modulus is";
    for (const PrimePower& power : powers) {
      if (power.exponent < 2) continue;
      // r^(e·d) is a multiple of r² for e·d >= 2, while r is not.
      text += ": it holds the prime " + Unsigned(power.prime) + " more than once, so the message " +
              Unsigned(power.prime) + " never comes back, whatever e ≥ 2 and d";
      break;
    }
    warnings.push_back(text + ".");
  }
  // Every exponent but 1 gives numbers below n (1 leaves each byte as it is).
  if (m <= 255 && e != 1) {
    warnings.push_back(
        "n = " + Unsigned(m) + " is below 256: " +
        (m == 255 ? std::string("the byte 255 is") : "the bytes " + Unsigned(m) + " to 255 are") +
        " at or above n, and each cipher number is below n, so they cannot come back.");
  }
  return warnings;
}

// ExponentWarnings(n, e): what is wrong with e as the public exponent of n.
std::vector<std::string> ExponentWarnings(std::int64_t n, std::int64_t e) {
  if (e == 1) return {"e = 1: each byte is its own cipher number, so the cipher hides nothing."};
  // Exponents below 1 give 1 (but for n = 0 those below -1 fail, and n has its own warning).
  if (e < 1) {
    if (n == 0 && e < -1) return {};
    return {"e = " + Signed(e) +
            " is below 2: every byte encrypts to 1, so the cipher carries nothing."};
  }
  if (n < 2) return {};
  std::vector<std::string> warnings;
  const u64 m = static_cast<u64>(n), exponent = static_cast<u64>(e);
  const std::vector<PrimePower> powers = Factorize(m);
  const bool twoPrimes = TwoPrimes(powers).has_value();
  const u64 g = std::gcd(exponent, m);
  if (g == m) {
    warnings.push_back("e = " + Signed(e) + " is a multiple of n = " + Unsigned(m) + ".");
  } else if (g > 1) {
    std::string text = "e = " + Signed(e) + " shares the factor " + Unsigned(g) +
                       " with n: gcd(e, n) = " + Unsigned(g) + " splits n = " + Unsigned(g) +
                       " · " + Unsigned(m / g) + " for anyone";
    if (twoPrimes) {
      text += std::gcd(exponent, Totient(powers)) == 1
                  ? ", who then computes φ and d from the two primes"
                  : ", who then computes φ from the two primes";
    }
    warnings.push_back(text + ".");
  }
  // A prime r of gcd(e, φ(n)) makes x -> x^e fold the units modulo a prime power of n.
  const u64 phi = Totient(powers);
  if (const u64 common = std::gcd(exponent, phi); common > 1) {
    warnings.push_back("e = " + Signed(e) + " shares the factor " + Unsigned(common) + " with " +
                       (twoPrimes ? "φ = (p − 1)(q − 1) = " : "φ(n) = ") + Unsigned(phi) +
                       ": no d undoes it, and some different messages get the same cipher "
                       "number.");
  }
  return warnings;
}

std::vector<std::string> KeyWarnings(std::int64_t n, std::int64_t e) {
  std::vector<std::string> warnings = ModulusWarnings(n, e);
  for (std::string& warning : ExponentWarnings(n, e)) warnings.push_back(std::move(warning));
  return warnings;
}

// WithWarnings(document, warnings): the warnings right after the document's heading.
explain::Document WithWarnings(explain::Document document,
                               const std::vector<std::string>& warnings) {
  const auto at = document.begin() + (document.empty() ? 0 : 1);
  std::vector<explain::Block> blocks;
  for (const std::string& warning : warnings) blocks.push_back(explain::Warning(warning));
  document.insert(at, blocks.begin(), blocks.end());
  return document;
}

// TheirKey(name, n, e, from): their key explained as it was taken (a long name shortened).
explain::Document TheirKey(const std::string& fullName, std::int64_t n, std::int64_t e,
                           const std::string& from) {
  const std::string name = explain::Shortened(fullName);
  explain::Document document{
      explain::Heading(
          "Their public key: " + (name.empty() ? std::string("(n, e)") : name + "’s (n, e)") +
          " = (" + Signed(n) + ", " + Signed(e) + ")"),
      explain::Paragraph(from)};
  document.push_back(explain::Paragraph(
      "With this key anyone may encrypt for " + Who(name) + " (Encrypt for them), and only " +
      Whose(name) +
      " private exponent d decrypts. Verify checks a signature made with that d. Eve has this "
      "key too: Break their key shows what she does with it."));
  return WithWarnings(std::move(document), KeyWarnings(n, e));
}

// TheirKeyWrites(name, n, e): their key into the three fields.
std::vector<Write> TheirKeyWrites(std::string_view nameUtf8, std::int64_t n, std::int64_t e) {
  return {SetText{"TheirName", Bytes(nameUtf8), {}}, SetText{"TheirModulus", DecimalText(n), {}},
          SetText{"TheirExponent", DecimalText(e), {}}};
}

// --- the class list ----------------------------------------------------------------------

// FindShared(keys): the keys whose moduli share a factor with another's (batch
// GCD), and for the first of them the first key they share it with.
void FindShared(ClassKeyList& keys) {
  const std::vector<ClassKey>& list = keys.list.keys;
  std::vector<u64> moduli;
  moduli.reserve(list.size());
  for (const ClassKey& key : list) moduli.push_back(Magnitude(key.n));
  if (moduli.size() < 2) return;
  const std::vector<u64> gcds = BatchGcd(moduli).gcds;
  std::vector<std::size_t> flagged;
  for (std::size_t i = 0; i < gcds.size(); ++i) {
    if (gcds[i] > 1) flagged.push_back(i);
  }
  keys.sharing = flagged.size();
  // A flagged modulus shares a factor with at least one other flagged modulus.
  for (std::size_t a = 0; a < flagged.size() && keys.shared.size() < kSharedPairsShown; ++a) {
    for (const std::size_t b : flagged) {
      if (b == flagged[a]) continue;
      const u64 g = std::gcd(moduli[flagged[a]], moduli[b]);
      if (g < 2) continue;
      const SharedFactor pair{std::min(flagged[a], b), std::max(flagged[a], b), g};
      if (std::find(keys.shared.begin(), keys.shared.end(), pair) == keys.shared.end()) {
        keys.shared.push_back(pair);
      }
      break;
    }
  }
}

// SharedText(keys, pair): the warning for one pair of keys that share a factor.
std::string SharedText(const std::vector<ClassKey>& keys, const SharedFactor& pair) {
  const ClassKey &a = keys[pair.first], &b = keys[pair.second];
  return explain::SharedPrime(a.name, Magnitude(a.n), b.name, Magnitude(b.n));
}

// Named(shared): how many keys the pairs name.
std::size_t Named(const std::vector<SharedFactor>& shared) {
  std::vector<std::size_t> keys;
  for (const SharedFactor& pair : shared) {
    for (const std::size_t key : {pair.first, pair.second}) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
  }
  return keys.size();
}

// More(shown, all, one, many): "… and 3 more rows" when not all were named; empty when all were.
std::string More(std::size_t shown, std::size_t all, const char* one, const char* many) {
  if (all <= shown) return "";
  return "… and " + std::to_string(all - shown) + " more " + (all - shown == 1 ? one : many);
}

constexpr const char* kSharingKey = "key shares a factor with another key";
constexpr const char* kSharingKeys = "keys share a factor with another key";

// RowsFailure(keys): the rows that did not read, as the failure box names them.
std::string RowsFailure(const ClassKeyList& keys) {
  const std::vector<ClassListError>& errors = keys.list.errors;
  const std::size_t read = keys.list.keys.size();
  std::string text =
      read == 0 ? "No key in " + Quoted(keys.file) + ":"
                : std::to_string(errors.size()) + (errors.size() == 1 ? " row" : " rows") + " of " +
                      Quoted(keys.file) + (errors.size() == 1 ? " does" : " do") +
                      " not read and " + (errors.size() == 1 ? "is" : "are") + " left out; the " +
                      std::to_string(read) + (read == 1 ? " key" : " keys") + " that read " +
                      (read == 1 ? "is" : "are") + " listed:";
  for (std::size_t i = 0; i < errors.size() && i < kRowErrorsShown; ++i) {
    text += "\n" + Bytes(errors[i].Text());
  }
  const std::string more = More(kRowErrorsShown, errors.size(), "row", "rows");
  return more.empty() ? text : text + "\n" + Bytes(more);
}

// What the pane says of a class list: a summary, kept small for any list.
struct ClassListSummary {
  std::string file;
  std::size_t keys = 0;
  std::vector<std::string> errors;  // the first kRowErrorsShown
  std::size_t errorCount = 0;
  std::vector<std::string> shared;  // the first kSharedPairsShown pairs
  std::size_t named = 0;            // the keys they name
  std::size_t sharing = 0;
};

explain::Document ClassListDocument(const ClassListSummary& summary) {
  explain::Document document{explain::Heading("The class’s keys: " + summary.file)};
  document.push_back(explain::Paragraph(
      std::to_string(summary.keys) + (summary.keys == 1 ? " key" : " keys") +
      " read. Choose a row (a click, or the arrow keys) to make its key theirs: then Encrypt for "
      "them, Verify their signature, or Break their key as Eve."));
  if (summary.errorCount > 0) {
    std::vector<std::string> lines = summary.errors;
    if (const std::string more = More(lines.size(), summary.errorCount, "row", "rows");
        !more.empty()) {
      lines.push_back(more);
    }
    document.push_back(explain::Warning(
        std::to_string(summary.errorCount) +
        (summary.errorCount == 1 ? " row does not read and is left out; a key line is name,n,e."
                                 : " rows do not read and are left out; a key line is name,n,e.")));
    document.push_back(explain::Working(lines));
  }
  if (summary.sharing > 0) {
    document.push_back(explain::Heading("Keys that share a prime"));
    document.push_back(explain::Paragraph(
        std::to_string(summary.sharing) +
        " keys of the list share a factor with another key (batch GCD over all the moduli). "
        "Euclid's algorithm takes a number of steps that grows only with the digits of two "
        "moduli, so their gcd is quick however large the primes are, and a gcd above 1 is a "
        "factor both share: Eve gets it without factoring anything. It "
        "happens when primes come from a poor random generator, or when two students type the "
        "same p."));
    for (const std::string& shared : summary.shared) document.push_back(explain::Warning(shared));
    if (const std::string more = More(summary.named, summary.sharing, kSharingKey, kSharingKeys);
        !more.empty()) {
      document.push_back(explain::Paragraph(more + "."));
    }
  }
  return document;
}

// --- files ------------------------------------------------------------------------------

// ReadFileBytes(path, shown): the bytes of a regular file of at most
// kClassListCapacity bytes; fails naming the file and the reason.
std::string ReadFileBytes(const std::string& path, std::string_view shown) {
  std::string bytes;
  try {
    FileReader file(path, Opening::NoWait);
    char buffer[1 << 16];
    while (const std::size_t read = file.Read(buffer, sizeof buffer)) {
      bytes.append(buffer, read);
      if (bytes.size() > kClassListCapacity) {
        throw EFileSystem("more than " + std::to_string(kClassListCapacity) +
                          " bytes, more than a class list holds");
      }
    }
  } catch (const EFileSystem& failure) {
    throw EFileSystem("Cannot open " + Quoted(shown) + ": " + failure.what());
  }
  return bytes;
}

// --- my key -------------------------------------------------------------------------------

const OwnKey& Mine(const OwnKey* mine) {
  if (!mine) throw std::runtime_error(kNoKeyMessage);
  return *mine;
}

// MyLine(myName, mine): my key line in UTF-8; fails without a key or a name.
std::string MyLine(std::string_view myName, const OwnKey* mine) {
  const OwnKey& key = Mine(mine);
  const KeyLineReading reading = ReadKeyLine(KeyLine(Utf8(myName), key.n, key.e));
  if (!reading.key) {
    throw std::runtime_error(myName.empty()
                                 ? std::string(kNoNameMessage)
                                 : "My name does not make a key line: " + Bytes(reading.error));
  }
  return KeyLine(Utf8(myName), key.n, key.e);
}

// EveOffers(key, name): the paragraph that offers the primes on the Keys page.
explain::Block EveOffers(const FactoredKey& key) {
  const u64 phi = static_cast<u64>(key.p - 1) * static_cast<u64>(key.q - 1);
  const bool listed =
      key.e >= 2 && static_cast<u64>(key.e) < phi && std::gcd(static_cast<u64>(key.e), phi) == 1;
  return explain::Paragraph(
      "Open on Keys page (beside Break their key) puts p = " + Signed(key.p) +
      " and q = " + Signed(key.q) + " there and generates" +
      (listed ? ", with e = " + Signed(key.e) + " selected: its row shows the d that Eve found."
              : ": e = " + Signed(key.e) +
                    " is not among its Public Keys, the exponents from 2 to φ − 1 = " +
                    Unsigned(phi - 1) + " that share no factor with φ = " + Unsigned(phi) + "."));
}

}  // namespace

// --- their key ------------------------------------------------------------------------------

std::optional<Outcome> Exchange::KeyLinePasted(std::string_view text) const {
  const KeyLineReading reading = ReadKeyLine(text);
  if (!reading.key) return std::nullopt;
  const ClassKey& key = *reading.key;
  Outcome outcome;
  outcome.writes = TheirKeyWrites(key.name, key.n, key.e);
  outcome.explanation = [key] {
    return TheirKey(key.name, key.n, key.e,
                    "From the key line " + explain::Shortened(KeyLine(key.name, key.n, key.e)) +
                        ", pasted: a key line holds a name and the public key (n, e), never d.");
  };
  return outcome;
}

Outcome Exchange::ChooseClassKey(std::size_t row) const {
  Outcome outcome;
  if (row >= classKeys_.list.keys.size()) return outcome;
  const ClassKey key = classKeys_.list.keys[row];
  outcome.writes = TheirKeyWrites(key.name, key.n, key.e);
  outcome.explanation = [key, file = classKeys_.file] {
    return TheirKey(key.name, key.n, key.e,
                    "From line " + std::to_string(key.line) + " of the class list " + file + ".");
  };
  return outcome;
}

Outcome Exchange::OpenClassList(const std::string& path, std::string_view shown) {
  Outcome outcome;
  std::string bytes;
  try {
    bytes = ReadFileBytes(path, shown);
  } catch (const EFileSystem& failure) {
    outcome.failure = failure.what();
    return outcome;
  }
  return TakeClassList(bytes, shown);
}

Outcome Exchange::TakeClassList(std::string_view bytes, std::string_view shown) {
  ClassKeyList keys;
  keys.file = std::string(shown);
  keys.list = ReadClassList(bytes);
  FindShared(keys);
  classKeys_ = std::move(keys);
  ++version_;

  Outcome outcome;
  const ClassList& list = classKeys_.list;
  if (!list.errors.empty()) {
    outcome.failure = RowsFailure(classKeys_);
  } else if (list.keys.empty()) {
    outcome.failure = Quoted(classKeys_.file) +
                      " holds no key: a class list has a line name,n,e "
                      "for each key";
  }
  ClassListSummary summary{classKeys_.file,          list.keys.size(),  {}, list.errors.size(), {},
                           Named(classKeys_.shared), classKeys_.sharing};
  for (std::size_t i = 0; i < list.errors.size() && i < kRowErrorsShown; ++i) {
    summary.errors.push_back(explain::Shortened(list.errors[i].Text(), kErrorLineCharacters));
  }
  for (const SharedFactor& pair : classKeys_.shared) {
    summary.shared.push_back(SharedText(list.keys, pair));
  }
  outcome.explanation = [summary = std::move(summary)] { return ClassListDocument(summary); };
  outcome.showPane = classKeys_.sharing > 0;
  return outcome;
}

// --- my key -------------------------------------------------------------------------------

std::string MyKeyLine(std::string_view myName, const OwnKey* mine) {
  return mine ? KeyLine(myName, mine->n, mine->e) : std::string();
}

KeyLineCopy Exchange::CopyMyKey(std::string_view myName, const OwnKey* mine) const {
  KeyLineCopy copy;
  Guarded(copy.outcome, [&] { copy.line = MyLine(myName, mine); });
  if (copy.outcome.failure) return copy;
  copy.outcome.explanation = [line = copy.line] {
    return explain::Document{
        explain::Heading("My key line, copied"), explain::Working({line}),
        explain::Paragraph(
            "Paste it into Their public key in another window (into any of the three fields, "
            "Ctrl+V): the name, n and e are filled at once. The line holds only the public key "
            "(n, e); d never leaves this window.")};
  };
  return copy;
}

Outcome Exchange::SaveMyKey(const std::string& path, std::string_view shown,
                            std::string_view myName, const OwnKey* mine) const {
  Outcome outcome;
  std::string line;
  Guarded(outcome, [&] {
    line = MyLine(myName, mine);
    const OwnKey& key = *mine;
    try {
      AppendToFile(path, [&](std::string_view end) {
        return KeyLineToAppend(end, Utf8(myName), key.n, key.e);
      });
    } catch (const EFileSystem& failure) {
      throw EFileSystem("Cannot append to " + Quoted(shown) + ": " + failure.what());
    }
  });
  if (outcome.failure) return outcome;
  outcome.explanation = [line, file = std::string(shown)] {
    return explain::Document{
        explain::Heading("My key line, appended to " + file), explain::Working({line}),
        explain::Paragraph("When every student appends a line to the same file, Open class list "
                           "shows the whole class’s keys. d is never part of a key line: it stays "
                           "on this computer, in the Keys page’s row.")};
  };
  return outcome;
}

// --- the commands -------------------------------------------------------------------------------

Outcome Exchange::EncryptForThem(const ExchangeTexts& texts) {
  Outcome outcome;
  std::optional<std::int64_t> n, e;
  std::optional<BlockForm> form;
  Guarded(outcome, [&] {
    n = Field("Their n", texts.theirN);
    e = Field("Their e", texts.theirE);
    form = BlockFormOf(texts.blocks);
    std::string cipher = form ? EncryptToBlocksText(texts.message, *form, *e, *n, kMemoCapacity)
                              : EncryptToNumbersText(texts.message, *e, *n, kMemoCapacity);
    cipherWritten_ = SentCipher{Utf8(texts.theirName), *n, *e, cipher};
    outcome.Set("Cipher", std::move(cipher));
  });
  if (!n || !e) return outcome;
  // Blocks that could not be cut are explained by the failure alone.
  const BlockTexts& blocks = texts.blocks;
  if (outcome.failure &&
      (form || blocks.alphabet != "Bytes" || blocks.length != 1 || blocks.decimalPairs)) {
    return outcome;
  }
  if (form) {
    outcome.explanation = [message = std::string(texts.message), form = *form, n = *n, e = *e] {
      return WithWarnings(explain::BlockEncryption(message, form, e, n, ShownUtf8),
                          KeyWarnings(n, e));
    };
    return outcome;
  }
  outcome.explanation = [message = std::string(texts.message), name = Utf8(texts.theirName), n = *n,
                         e = *e] {
    return WithWarnings(explain::EncryptForThem(message, name, n, e, ShownUtf8), KeyWarnings(n, e));
  };
  return outcome;
}

Outcome Exchange::DecryptMine(const ExchangeTexts& texts, const OwnKey* mine) const {
  Outcome outcome;
  Guarded(outcome, [&] {
    const OwnKey& key = Mine(mine);
    const std::optional<BlockForm> form = BlockFormOf(texts.blocks);
    const std::string bytes =
        form ? DecryptBlocksText(texts.cipher, *form, key.d, key.n, kMemoCapacity)
             : DecryptNumbersText(texts.cipher, key.d, key.n);
    std::string message = DecryptedLines(bytes);
    if (message.size() > kMemoCapacity) throw EOutOfResources(kMemoCapacityMessage);
    outcome.Set("Message", std::move(message));
    if (form) {
      outcome.explanation = [values = ReadNumbers(texts.cipher), form = *form, n = key.n,
                             d = key.d] {
        return explain::BlockDecryption(values, form, d, n, ShownUtf8);
      };
      return;
    }
    outcome.explanation = [values = ReadNumbers(texts.cipher), name = Utf8(texts.myName), n = key.n,
                           d = key.d] {
      return explain::DecryptMine(values, name, n, d, ShownUtf8);
    };
  });
  return outcome;
}

Outcome Exchange::Sign(const ExchangeTexts& texts, const OwnKey* mine) {
  Outcome outcome;
  Guarded(outcome, [&] {
    const OwnKey& key = Mine(mine);
    if (key.n < 1 || key.d < 0) {
      throw std::runtime_error("My key (n = " + DecimalText(key.n) + ", d = " + DecimalText(key.d) +
                               ") cannot sign: a signature is a number modulo n >= 1");
    }
    const u64 s = ::Sign(texts.message, static_cast<u64>(key.d), static_cast<u64>(key.n));
    signed_ = SignedMessage{std::string(texts.message), key.n, key.e, static_cast<std::int64_t>(s),
                            Utf8(texts.myName)};
    outcome.Set("Signature", std::to_string(s));
    outcome.Set("Verdict", "");
    outcome.explanation = [message = std::string(texts.message), name = Utf8(texts.myName),
                           n = key.n, d = key.d] { return explain::Sign(message, name, n, d); };
  });
  return outcome;
}

Outcome Exchange::Verify(const ExchangeTexts& texts) {
  Outcome outcome;
  Guarded(outcome, [&] {
    const std::int64_t n = Field("Their n", texts.theirN);
    const std::int64_t e = Field("Their e", texts.theirE);
    const std::int64_t s = Field("Signature", texts.signature);
    if (n < 1) {
      throw std::runtime_error("Their n = " + DecimalText(n) +
                               " is no modulus: a signature is checked modulo n >= 1");
    }
    if (e < 0) {
      throw std::runtime_error("Their e = " + DecimalText(e) +
                               " is negative: no signature is checked with it");
    }
    const bool valid = s >= 0 && ::Verify(texts.message, static_cast<u64>(s), static_cast<u64>(e),
                                          static_cast<u64>(n))
                                     .valid;
    if (valid) signed_ = SignedMessage{std::string(texts.message), n, e, s, Utf8(texts.theirName)};
    const std::string verdict =
        s < 0 ? "Not a valid signature: s = " + Signed(s) +
                    " is negative, and a signature is a number from 0 to n − 1"
              : explain::SignatureVerdict(::Verify(texts.message, static_cast<u64>(s),
                                                   static_cast<u64>(e), static_cast<u64>(n)),
                                          static_cast<u64>(s), static_cast<u64>(n));
    outcome.Set("Verdict", verdict);
    outcome.explanation = [message = std::string(texts.message), name = Utf8(texts.theirName), n, e,
                           s] {
      return WithWarnings(explain::Verify(message, name, n, e, s), KeyWarnings(n, e));
    };
  });
  return outcome;
}

Outcome Exchange::BreakTheirs(const ExchangeTexts& texts) {
  Outcome outcome;
  broken_.reset();
  Guarded(outcome, [&] {
    const std::int64_t n = Field("Their n", texts.theirN);
    const std::int64_t e = Field("Their e", texts.theirE);
    // What Eve intercepted: the Cipher's numbers.
    std::optional<std::vector<std::int64_t>> cipher;
    try {
      cipher = ReadNumbers(texts.cipher);
    } catch (const std::exception&) {
    }
    if (const auto primes = TwoPrimes(Factorize(Magnitude(n)));
        primes && n > 0 && primes->second <= std::numeric_limits<std::int32_t>::max()) {
      broken_ = FactoredKey{n, e, static_cast<std::int32_t>(primes->first),
                            static_cast<std::int32_t>(primes->second)};
    }
    outcome.explanation = [name = Utf8(texts.theirName), n, e, cipher, broken = broken_] {
      explain::Document document =
          explain::Attack(n, e, {name, "from the class list or a key line", "the Cipher", cipher});
      if (broken) document.push_back(EveOffers(*broken));
      return document;
    };
    outcome.showPane = true;
  });
  return outcome;
}

// --- warnings ---------------------------------------------------------------------------------

std::vector<ExchangeWarning> Exchange::Warnings(const ExchangeTexts& texts,
                                                const OwnKey* mine) const {
  std::vector<ExchangeWarning> warnings;
  const auto add = [&](const char* control, std::string text) {
    warnings.push_back({control, std::move(text)});
  };
  // A field with a separator that is no number: is it a key line?
  const auto keyLine = [&](const char* control, const std::string& text) {
    if (text.find_first_of(",;\t") == std::string::npos) return;
    const KeyLineReading reading = ReadKeyLine(Utf8(text));
    const std::string quoted = "“" + Utf8(text.substr(0, 60)) + (text.size() > 60 ? "…”" : "”");
    add(control, reading.key
                     ? quoted +
                           " is a key line: paste it (Ctrl+V) into any of the three "
                           "fields to fill them all."
                     : quoted + " is no number, nor a key line name,n,e: " + reading.error + ".");
  };
  const std::optional<std::int64_t> n = ValueOf(texts.theirN);
  const std::optional<std::int64_t> e = ValueOf(texts.theirE);
  if (n) {
    for (std::string& text : ModulusWarnings(*n, e)) add("TheirModulus", std::move(text));
  } else {
    keyLine("TheirModulus", texts.theirN);
  }
  if (n && e) {
    for (std::string& text : ExponentWarnings(*n, *e)) add("TheirExponent", std::move(text));
  } else if (!e) {
    keyLine("TheirExponent", texts.theirE);
  }

  const ClassList& list = classKeys_.list;
  for (const SharedFactor& pair : classKeys_.shared) {
    add("ClassKeys", SharedText(list.keys, pair));
  }
  if (const std::string more =
          More(Named(classKeys_.shared), classKeys_.sharing, kSharingKey, kSharingKeys);
      !more.empty()) {
    add("ClassKeys", more + ".");
  }
  for (std::size_t i = 0; i < list.errors.size() && i < kRowErrorsShown; ++i) {
    add("ClassKeys", list.errors[i].Text() + " (left out).");
  }

  if (!mine) {
    for (const char* control : {"DecryptMine", "Sign"}) {
      add(control,
          "No key of mine is selected: decrypting and signing use my d. Select a key under "
          "Public Keys on the Keys page (Alt+1).");
    }
  }
  if (const std::optional<std::int64_t> s = ValueOf(texts.signature); s && n && *n >= 1) {
    if (*s < 0) {
      add("Signature",
          "s = " + Signed(*s) + " is negative: a signature is a number from 0 to n − 1.");
    } else if (static_cast<u64>(*s) >= static_cast<u64>(*n)) {
      add("Signature", "s = " + Signed(*s) + " is not below their n = " + Signed(*n) +
                           ": a signature is a number modulo n, so Verify calls it not valid.");
    }
  }
  return warnings;
}

}  // namespace session
