// SPDX-License-Identifier: MIT
#include "session/exchange.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

#include "arith/arith.h"
#include "arith/factor.h"
#include "arith/primes.h"
#include "arith/signature.h"
#include "explain/attacks/factor.h"
#include "explain/blocks.h"
#include "explain/format.h"
#include "explain/signature.h"
#include "explain/text.h"
#include "session/session.h"
#include "text/ansi.h"
#include "text/cipher.h"
#include "text/memotext.h"
#include "text/numbertext.h"
#include "text/plainfile.h"
#include "text/translate.h"

namespace session {

namespace {

using u64 = std::uint64_t;
using explain::Signed;
using explain::Unsigned;

std::string NoKeyMessage() {
  return i18n::Format(i18n::translate("session/exchange",
                                      "No key of mine is selected: press Generate on the Keys page "
                                      "(Alt+1) and select a key under %1"),
                      explain::Control(explain::kPublicKeys));
}

// Utf8(bytes): a field's bytes (Windows-1252) in UTF-8, as the explanations write.
std::string Utf8(std::string_view bytes) { return PlainFileBytes(bytes, PlainEncoding::Utf8); }

// ShownName(bytes): a name field's bytes as the texts quote it (ShortName, UTF-8).
std::string ShownName(std::string_view bytes) { return ShortName(Utf8(bytes)); }

// Bytes(utf8): a UTF-8 text as a field's bytes.
std::string Bytes(std::string_view utf8) { return Windows1252Bytes(utf8); }

// Field(what, text): the text's value by the fields' rule; fails naming the
// field (what: marked in context session/exchange).
std::int64_t Field(const char* what, const std::string& text) {
  try {
    return FieldInteger(text);
  } catch (const EConvertError& failure) {
    throw EConvertError(i18n::translate("session/exchange", what) + ": " + failure.what());
  }
}

constexpr const char* kTheirN = QT_TRANSLATE_NOOP("session/exchange", "Their n");
constexpr const char* kTheirE = QT_TRANSLATE_NOOP("session/exchange", "Their e");

std::optional<std::int64_t> ValueOf(std::string_view text) {
  try {
    return FieldInteger(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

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
    return {i18n::Format(i18n::translate("session/exchange",
                                         "n = %1 is below 2: an RSA modulus is the product of two "
                                         "distinct primes, 6 or more."),
                         Signed(n))};
  }
  std::vector<std::string> warnings;
  const u64 m = static_cast<u64>(n);
  const std::vector<PrimePower> powers = Factorize(m);
  if (powers.size() == 1 && powers[0].exponent == 1) {
    warnings.push_back(i18n::Format(
        i18n::translate("session/exchange",
                        "n = %1 is prime, not a product of two primes: anyone computes φ(n) = n − "
                        "1, and d from it, without factoring anything."),
        Unsigned(m)));
  } else if (!TwoPrimes(powers)) {
    std::string text = i18n::Format(
        i18n::translate("session/exchange",
                        "n = %1 = %2 is not the product of two distinct primes, as an RSA modulus "
                        "is."),
        Unsigned(m), explain::Factored(powers));
    for (const PrimePower& power : powers) {
      if (power.exponent < 2) continue;
      // r^(e·d) is a multiple of r² for e·d >= 2, while r is not.
      text = i18n::Format(
          i18n::translate("session/exchange",
                          "n = %1 = %2 is not the product of two distinct primes, as an RSA "
                          "modulus is: it holds the prime %3 more than once, so the message %3 "
                          "never comes back, whatever e ≥ 2 and d."),
          Unsigned(m), explain::Factored(powers), Unsigned(power.prime));
      break;
    }
    warnings.push_back(text);
  }
  // Every exponent but 1 gives numbers below n (1 leaves each byte as it is).
  if (m <= 255 && e != 1) {
    warnings.push_back(
        m == 255 ? i18n::translate("session/exchange",
                                   "n = 255 is below 256: the byte 255 is at or above n, and each "
                                   "cipher number is below n, so they cannot come back.")
                 : i18n::Format(i18n::translate("session/exchange",
                                                "n = %1 is below 256: the bytes %1 to 255 are at "
                                                "or above n, and each cipher number is below n, so "
                                                "they cannot come back."),
                                Unsigned(m)));
  }
  return warnings;
}

// ExponentWarnings(n, e): what is wrong with e as the public exponent of n.
std::vector<std::string> ExponentWarnings(std::int64_t n, std::int64_t e) {
  if (e == 1) {
    return {
        i18n::translate("session/exchange",
                        "e = 1: each byte is its own cipher number, so the cipher hides nothing.")};
  }
  // Exponents below 1 give 1 (but for n = 0 those below -1 fail, and n has its own warning).
  if (e < 1) {
    if (n == 0 && e < -1) return {};
    return {i18n::Format(i18n::translate("session/exchange",
                                         "e = %1 is below 2: every byte encrypts to 1, so the "
                                         "cipher carries nothing."),
                         Signed(e))};
  }
  if (n < 2) return {};
  std::vector<std::string> warnings;
  const u64 m = static_cast<u64>(n), exponent = static_cast<u64>(e);
  const std::vector<PrimePower> powers = Factorize(m);
  const bool twoPrimes = TwoPrimes(powers).has_value();
  const u64 g = std::gcd(exponent, m);
  if (g == m) {
    warnings.push_back(
        i18n::Format(i18n::translate("session/exchange", "e = %1 is a multiple of n = %2."),
                     Signed(e), Unsigned(m)));
  } else if (g > 1) {
    const char* pattern = QT_TRANSLATE_NOOP(
        "session/exchange",
        "e = %1 shares the factor %2 with n: gcd(e, n) = %2 splits n = %2 · %3 for anyone.");
    if (twoPrimes) {
      pattern = std::gcd(exponent, Totient(powers)) == 1
                    ? QT_TRANSLATE_NOOP("session/exchange",
                                        "e = %1 shares the factor %2 with n: gcd(e, n) = %2 splits "
                                        "n = %2 · %3 for anyone, who then computes φ and d from "
                                        "the two primes.")
                    : QT_TRANSLATE_NOOP("session/exchange",
                                        "e = %1 shares the factor %2 with n: gcd(e, n) = %2 splits "
                                        "n = %2 · %3 for anyone, who then computes φ from the two "
                                        "primes.");
    }
    warnings.push_back(i18n::Format(i18n::translate("session/exchange", pattern), Signed(e),
                                    Unsigned(g), Unsigned(m / g)));
  }
  // A prime r of gcd(e, φ(n)) makes x -> x^e fold the units modulo a prime power of n.
  const u64 phi = Totient(powers);
  if (const u64 common = std::gcd(exponent, phi); common > 1) {
    warnings.push_back(i18n::Format(
        twoPrimes
            ? i18n::translate("session/exchange",
                              "e = %1 shares the factor %2 with φ = (p − 1)(q − 1) = %3: no d "
                              "undoes it, and some different messages get the same cipher "
                              "number.")
            : i18n::translate("session/exchange",
                              "e = %1 shares the factor %2 with φ(n) = %3: no d undoes it, "
                              "and some different messages get the same cipher number."),
        Signed(e), Unsigned(common), Unsigned(phi)));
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
          name.empty() ? i18n::Format(i18n::translate("session/exchange",
                                                      "Their public key: (n, e) = (%1, %2)"),
                                      Signed(n), Signed(e))
                       : i18n::Format(i18n::translate("session/exchange",
                                                      "Their public key: %1’s (n, e) = (%2, %3)"),
                                      name, Signed(n), Signed(e))),
      explain::Paragraph(from)};
  document.push_back(explain::Paragraph(
      name.empty()
          ? i18n::translate("session/exchange",
                            "With this key anyone may encrypt for them (Encrypt for them), and "
                            "only their private exponent d decrypts. Verify checks a signature "
                            "made with that d. Eve has this key too: Break their key shows what "
                            "she does with it.")
          : i18n::Format(i18n::translate("session/exchange",
                                         "With this key anyone may encrypt for %1 (Encrypt for "
                                         "them), and only %1’s private exponent d decrypts. Verify "
                                         "checks a signature made with that d. Eve has this key "
                                         "too: Break their key shows what she does with it."),
                         name)));
  return WithWarnings(std::move(document), KeyWarnings(n, e));
}

// TheirKeyWrites(name, n, e): their key into the three fields.
std::vector<Write> TheirKeyWrites(std::string_view nameUtf8, std::int64_t n, std::int64_t e) {
  return {SetText{"TheirName", Bytes(nameUtf8), {}}, SetText{"TheirModulus", DecimalText(n), {}},
          SetText{"TheirExponent", DecimalText(e), {}}};
}

// --- my key -------------------------------------------------------------------------------

const OwnKey& Mine(const OwnKey* mine) {
  if (!mine) throw std::runtime_error(NoKeyMessage());
  return *mine;
}

// MyLine(myName, mine): my key line in UTF-8; fails without a key or a name.
std::string MyLine(std::string_view myName, const OwnKey* mine) {
  const OwnKey& key = Mine(mine);
  const KeyLineReading reading = ReadKeyLine(KeyLine(Utf8(myName), key.n, key.e));
  if (!reading.key) {
    throw std::runtime_error(
        myName.empty()
            ? i18n::translate("session/exchange",
                              "Type my name under My key first: a key line without a name does "
                              "not read as a key")
            : i18n::Format(
                  i18n::translate("session/exchange", "My name does not make a key line: %1"),
                  Bytes(reading.error)));
  }
  return KeyLine(Utf8(myName), key.n, key.e);
}

// EveOffers(key, name): the paragraph that offers the primes on the Keys page.
explain::Block EveOffers(const FactoredKey& key) {
  const u64 phi = static_cast<u64>(key.p - 1) * static_cast<u64>(key.q - 1);
  const bool listed =
      key.e >= 2 && static_cast<u64>(key.e) < phi && std::gcd(static_cast<u64>(key.e), phi) == 1;
  if (listed) {
    return explain::Paragraph(i18n::Format(
        i18n::translate("session/exchange",
                        "Open on Keys page (beside Break their key) puts p = %1 and q = %2 there "
                        "and generates, with e = %3 selected: its row shows the d that Eve found."),
        Signed(key.p), Signed(key.q), Signed(key.e)));
  }
  return explain::Paragraph(i18n::Format(
      i18n::translate("session/exchange",
                      "Open on Keys page (beside Break their key) puts p = %1 and q = %2 there and "
                      "generates: e = %3 is not among its %4, the exponents from 2 to φ − 1 = %5 "
                      "that share no factor with φ = %6."),
      Signed(key.p), Signed(key.q), Signed(key.e), explain::Control(explain::kPublicKeys),
      Unsigned(phi - 1), Unsigned(phi)));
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
    return TheirKey(ShortName(key.name), key.n, key.e,
                    i18n::Format(i18n::translate("session/exchange",
                                                 "From the key line %1, pasted: a key line holds a "
                                                 "name and the public key (n, e), never d."),
                                 KeyLine(ShortName(key.name), key.n, key.e)));
  };
  return outcome;
}

Outcome Exchange::ChooseClassKey(std::size_t row) const {
  Outcome outcome;
  if (row >= classList_.Keys().size()) return outcome;
  const ClassKey key = classList_.Keys()[row];
  outcome.writes = TheirKeyWrites(key.name, key.n, key.e);
  outcome.explanation = [key, file = ShortName(classList_.List().file)] {
    return TheirKey(
        ShortName(key.name), key.n, key.e,
        i18n::Format(i18n::translate("session/exchange", "From line %1 of the class list %2."),
                     key.line, file));
  };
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
  copy.outcome.explanation = [line = KeyLine(ShownName(myName), mine->n, mine->e)] {
    return explain::Document{
        explain::Heading(i18n::translate("session/exchange", "My key line, copied")),
        explain::Working({line}),
        explain::Paragraph(i18n::translate(
            "session/exchange",
            "Paste it into Their public key in another window (into any of the three fields, "
            "Ctrl+V): the name, n and e are filled at once. The line holds only the public key "
            "(n, e); d never leaves this window."))};
  };
  return copy;
}

Outcome Exchange::SaveMyKey(const std::string& path, std::string_view shown,
                            std::string_view myName, const OwnKey* mine) const {
  Outcome outcome;
  Guarded(outcome, [&] { MyLine(myName, mine); });
  if (outcome.failure) return outcome;
  return classList_.Append(path, shown, Utf8(myName), mine->n, mine->e);
}

// --- the commands -------------------------------------------------------------------------------

Outcome Exchange::EncryptForThem(const ExchangeTexts& texts) {
  Outcome outcome;
  std::optional<std::int64_t> n, e;
  std::optional<CheckedBlockForm> form;
  CipherRecord record;
  Guarded(outcome, [&] {
    n = Field(kTheirN, texts.theirN);
    e = Field(kTheirE, texts.theirE);
    form = CheckedBlockForm::Check(BlockFormOf(texts.blocks), *n);
    std::string cipher = EncryptToCipher(texts.message, *form, *e, kMemoCapacity, &record);
    cipherWritten_ = SentCipher{ShownName(texts.theirName), *n, *e, cipher, form->Form()};
    outcome.Set("Cipher", std::move(cipher));
  });
  if (!n || !e) return outcome;
  // Blocks that could not be cut are explained by the failure alone.
  if (outcome.failure && (!form || !form->OneBytePerBlock())) return outcome;
  if (!form->OneBytePerBlock()) {
    outcome.explanation = [message = std::string(texts.message), form = *form, e = *e,
                           record = std::move(record)] {
      return WithWarnings(explain::BlockEncryption(message, form, e, record, ShownUtf8),
                          KeyWarnings(form.Modulus(), e));
    };
    return outcome;
  }
  outcome.explanation = [message = std::string(texts.message), name = ShownName(texts.theirName),
                         n = *n, e = *e, record = std::move(record)] {
    return WithWarnings(explain::EncryptForThem(message, record, name, n, e, ShownUtf8),
                        KeyWarnings(n, e));
  };
  return outcome;
}

Outcome Exchange::DecryptMine(const ExchangeTexts& texts, const OwnKey* mine) const {
  Outcome outcome;
  Guarded(outcome, [&] {
    const OwnKey& key = Mine(mine);
    const CheckedBlockForm form = CheckedBlockForm::Check(BlockFormOf(texts.blocks), key.n);
    CipherRecord record;
    const std::string bytes = DecryptCipher(texts.cipher, form, key.d, kMemoCapacity, &record);
    std::string message = DecryptedLines(bytes);
    if (message.size() > kMemoCapacity) throw EOutOfResources(MemoCapacityMessage());
    outcome.Set("Message", std::move(message));
    if (!form.OneBytePerBlock()) {
      outcome.explanation = [form, d = key.d, record = std::move(record)] {
        return explain::BlockDecryption(form, d, record, ShownUtf8, &explain::kExchangeNames);
      };
      return;
    }
    outcome.explanation = [record = std::move(record), name = ShownName(texts.myName), n = key.n,
                           d = key.d] {
      return explain::DecryptMine(record, name, n, d, ShownUtf8);
    };
  });
  return outcome;
}

Outcome Exchange::Sign(const ExchangeTexts& texts, const OwnKey* mine) {
  Outcome outcome;
  Guarded(outcome, [&] {
    const OwnKey& key = Mine(mine);
    if (key.n < 1 || key.d < 0) {
      throw std::runtime_error(i18n::Format(
          i18n::translate("session/exchange",
                          "My key (n = %1, d = %2) cannot sign: a signature is a number modulo n "
                          ">= 1"),
          DecimalText(key.n), DecimalText(key.d)));
    }
    const u64 s = ::Sign(texts.message, static_cast<u64>(key.d), static_cast<u64>(key.n));
    signed_ = SignedMessage{std::string(texts.message), key.n, key.e, static_cast<std::int64_t>(s),
                            ShownName(texts.myName)};
    outcome.Set("Signature", std::to_string(s));
    outcome.Set("Verdict", "");
    outcome.explanation = [message = std::string(texts.message), name = ShownName(texts.myName),
                           n = key.n, d = key.d] { return explain::Sign(message, name, n, d); };
  });
  return outcome;
}

Outcome Exchange::Verify(const ExchangeTexts& texts) {
  Outcome outcome;
  Guarded(outcome, [&] {
    const std::int64_t n = Field(kTheirN, texts.theirN);
    const std::int64_t e = Field(kTheirE, texts.theirE);
    const std::int64_t s =
        Field(QT_TRANSLATE_NOOP("session/exchange", "Signature"), texts.signature);
    if (n < 1) {
      throw std::runtime_error(i18n::Format(
          i18n::translate("session/exchange",
                          "Their n = %1 is no modulus: a signature is checked modulo n >= 1"),
          DecimalText(n)));
    }
    if (e < 0) {
      throw std::runtime_error(
          i18n::Format(i18n::translate("session/exchange",
                                       "Their e = %1 is negative: no signature is checked with it"),
                       DecimalText(e)));
    }
    const bool valid = s >= 0 && ::Verify(texts.message, static_cast<u64>(s), static_cast<u64>(e),
                                          static_cast<u64>(n))
                                     .valid;
    if (valid)
      signed_ = SignedMessage{std::string(texts.message), n, e, s, ShownName(texts.theirName)};
    const std::string verdict =
        s < 0 ? i18n::Format(i18n::translate("session/exchange",
                                             "Not a valid signature: s = %1 is negative, and a "
                                             "signature is a number from 0 to n − 1"),
                             Signed(s))
              : explain::SignatureVerdict(::Verify(texts.message, static_cast<u64>(s),
                                                   static_cast<u64>(e), static_cast<u64>(n)),
                                          static_cast<u64>(s), static_cast<u64>(n));
    outcome.Set("Verdict", verdict);
    outcome.explanation = [message = std::string(texts.message), name = ShownName(texts.theirName),
                           n, e, s] {
      return WithWarnings(explain::Verify(message, name, n, e, s), KeyWarnings(n, e));
    };
  });
  return outcome;
}

Outcome Exchange::BreakTheirs(const ExchangeTexts& texts) {
  Outcome outcome;
  broken_.reset();
  Guarded(outcome, [&] {
    const std::int64_t n = Field(kTheirN, texts.theirN);
    const std::int64_t e = Field(kTheirE, texts.theirE);
    // What Eve intercepted: the Cipher's numbers, in the blocks they were
    // written in (the page's block row for a cipher pasted or changed).
    std::optional<std::vector<std::int64_t>> cipher;
    try {
      cipher = ReadNumbers(texts.cipher);
    } catch (const std::exception&) {
    }
    std::optional<CheckedBlockForm> form;
    try {
      const bool sent = cipherWritten_ && cipherWritten_->text == texts.cipher &&
                        cipherWritten_->n == n && cipherWritten_->e == e;
      form = CheckedBlockForm::Check(sent ? cipherWritten_->form : BlockFormOf(texts.blocks), n);
    } catch (const EBlockSetting&) {
    }
    if (const auto primes = TwoPrimes(Factorize(Magnitude(n)));
        primes && n > 0 && primes->second <= std::numeric_limits<std::int32_t>::max()) {
      broken_ = FactoredKey{n, e, static_cast<std::int32_t>(primes->first),
                            static_cast<std::int32_t>(primes->second)};
    }
    outcome.explanation = [name = ShownName(texts.theirName), n, e, cipher, form,
                           broken = broken_] {
      explain::Document document = explain::Attack(
          n, e,
          {name, i18n::translate("session/exchange", "from the class list or a key line"),
           i18n::translate("session/exchange", "the Cipher"), cipher, form});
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
    const std::string quoted =
        i18n::Format(i18n::translate("session/exchange", "“%1”"),
                     Utf8(text.substr(0, 60)) + (text.size() > 60 ? "…" : ""));
    add(control,
        reading.key
            ? i18n::Format(i18n::translate("session/exchange",
                                           "%1 is a key line: paste it (Ctrl+V) into any of the "
                                           "three fields to fill them all."),
                           quoted)
            : i18n::Format(i18n::translate("session/exchange",
                                           "%1 is no number, nor a key line name,n,e: %2."),
                           quoted, reading.error));
  };
  // A name field at its length: what was pasted beyond it was cut off.
  for (const auto& [control, name] :
       {std::pair{"TheirName", &texts.theirName}, std::pair{"MyName", &texts.myName}}) {
    if (name->size() >= kNameCharacters) {
      add(control, i18n::Format(i18n::translate("session/exchange",
                                                "A name holds at most %1 characters, and this one "
                                                "has that many: a longer text is cut there."),
                                explain::Grouped(kNameCharacters)));
    }
  }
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

  for (std::string& text : classList_.Warnings()) add("ClassKeys", std::move(text));

  if (!mine) {
    for (const char* control : {"DecryptMine", "Sign"}) {
      add(control, i18n::Format(i18n::translate("session/exchange",
                                                "No key of mine is selected: decrypting and "
                                                "signing use my d. Select a key under %1 on the "
                                                "Keys page (Alt+1)."),
                                explain::Control(explain::kPublicKeys)));
    }
  }
  if (const std::optional<std::int64_t> s = ValueOf(texts.signature); s && n && *n >= 1) {
    if (*s < 0) {
      add("Signature",
          i18n::Format(
              i18n::translate("session/exchange",
                              "s = %1 is negative: a signature is a number from 0 to n − 1."),
              Signed(*s)));
    } else if (static_cast<u64>(*s) >= static_cast<u64>(*n)) {
      add("Signature", i18n::Format(i18n::translate("session/exchange",
                                                    "s = %1 is not below their n = %2: a signature "
                                                    "is a number modulo n, so Verify calls it not "
                                                    "valid."),
                                    Signed(*s), Signed(*n)));
    }
  }
  return warnings;
}

}  // namespace session
