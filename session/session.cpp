// SPDX-License-Identifier: MIT
#include "session/session.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "arith/arith.h"
#include "arith/keypairs.h"
#include "explain/attacks/factor.h"
#include "explain/blocks.h"
#include "explain/format.h"
#include "explain/keys.h"
#include "explain/modpowsteps.h"
#include "explain/numbers.h"
#include "explain/text.h"
#include "session/keyrowcache.h"
#include "text/alphabet.h"
#include "text/ansi.h"
#include "text/cipher.h"
#include "text/failuretext.h"
#include "text/memotext.h"
#include "text/numbertext.h"
#include "text/translate.h"

namespace session {

namespace {

constexpr const char* kPlainNumbers[] = {"H1", "H2", "H3", "H4"};
constexpr const char* kCipherNumbers[] = {"ch1", "ch2", "ch3", "ch4"};

// The exponent of the selected key row: the public list's item, or the private
// list's at the same row; fails as reading a list without a selected row does.
std::int64_t Exponent(const KeyRowTexts& key, bool publicKey) {
  if (key.row < 0) throw std::runtime_error(ListIndexMessage(key.row));
  return FieldInteger(publicKey ? key.publicKey : key.privateKey);
}

// The value of a text by the fields' rule; none when it is not a number.
std::optional<std::int64_t> ValueOf(const std::string& text) {
  try {
    return FieldInteger(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

explain::NumberFields ValuesOf(const std::array<std::string, 4>& texts) {
  explain::NumberFields values;
  for (std::size_t i = 0; i < texts.size(); ++i) values[i] = ValueOf(texts[i]);
  return values;
}

// An explanation that could not be made, because the command could not read
// what it needed; the failure box has said why. pattern: "… stopped: %1.",
// marked in context session/session.
Explanation Stopped(const char* pattern, std::string message) {
  return [pattern, message = std::move(message)] {
    return explain::Document{
        explain::Paragraph(i18n::Format(i18n::translate("session/session", pattern), message))};
  };
}

// CipherBytes(numbers): the bytes form of a numbers text, one byte per
// number; fails at its first token that is not a decimal number or its first
// number outside 0 .. 255, saying that it keeps its form. A blank text gives "".
std::string CipherBytes(std::string_view numbers) {
  try {
    return ValuesAsBytes(ReadNumbers(numbers));
  } catch (const ENumbersText& failure) {
    throw ENumbersText(i18n::Format(
        i18n::translate("session/session", "%1: the cipher text stays in the numbers form"),
        failure.what()));
  }
}

// CapitalsOffer(source, alphabet): for a text with lowercase letters that
// an alphabet of capitals refuses, the offer to convert them; none otherwise.
std::optional<Offer> CapitalsOffer(std::string_view source, const Alphabet& alphabet) {
  const auto kind = alphabet.GetKind();
  if (kind != Alphabet::Kind::Letters && kind != Alphabet::Kind::SpaceLetters) return std::nullopt;
  std::string capitals(source);
  bool lower = false;
  for (char& c : capitals) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
      lower = true;
    }
  }
  if (!lower) return std::nullopt;
  return Offer{Offer::Kind::Capitals,
               i18n::Format(i18n::translate("session/session",
                                            "The alphabet %1 has capitals only: convert the "
                                            "lowercase letters of the %2 to capitals and encrypt "
                                            "again?"),
                            alphabet.Name(), explain::Control(explain::kPlainText)),
               i18n::translate("session/session", "Convert to Capitals"),
               std::move(capitals),
               {}};
}

// "Block 2, A–Z, b-adic, textbook padding"
std::string Setting(const BlockTexts& blocks) {
  const std::string digits = blocks.decimalPairs
                                 ? i18n::translate("session/session", "decimal pairs")
                                 : i18n::translate("session/session", "b-adic");
  if (blocks.length == 1) {
    return i18n::Format(i18n::translate("session/session", "Block %1, %2, %3"), blocks.length,
                        blocks.alphabet, digits);
  }
  return i18n::Format(
      blocks.exactPadding
          ? i18n::translate("session/session", "Block %1, %2, %3, exact padding")
          : i18n::translate("session/session", "Block %1, %2, %3, textbook padding"),
      blocks.length, blocks.alphabet, digits);
}

// Whether a reading in the alphabet Bytes looks like text: printable bytes and line breaks.
bool LooksLikeText(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t') return false;
    if (byte == 0x7F) return false;
  }
  return true;
}

// Same(form, texts): whether the texts name the form (its alphabet, base and length).
bool Same(const BlockForm& form, const BlockTexts& texts) {
  try {
    const BlockForm named = BlockFormOf(texts);
    return named.alphabet == form.alphabet && named.base == form.base &&
           named.length == form.length;
  } catch (const EBlockSetting&) {
    return false;
  }
}

// The most numbers a guess of the blocks reads, and the most guesses named.
constexpr std::size_t kGuessedNumbers = 256;
constexpr std::size_t kGuessesNamed = 4;

// BlocksOffer(numbers, exponent, modulus, tried): the preset block forms
// (A–Z, Space, A–Z, Bytes; b-adic and decimal pairs; every length the
// modulus takes) other than the one tried in which the first numbers of the
// cipher decrypt cleanly (Bytes: to printable text), with exact padding
// where the last block ends in it; the offer to use the first. None when
// the numbers do not read as numbers.
std::optional<Offer> BlocksOffer(std::string_view numbers, std::int64_t exponent,
                                 std::int64_t modulus, const BlockTexts& tried) {
  std::vector<std::int64_t> values;
  try {
    values = ReadNumbers(numbers);
  } catch (const ENumbersText&) {
    return std::nullopt;
  }
  if (values.empty()) return std::nullopt;
  const std::int64_t last = values.back();
  const bool cut = values.size() > kGuessedNumbers;
  if (cut) values.resize(kGuessedNumbers);
  std::vector<BlockTexts> reading;
  for (const Alphabet& alphabet :
       {Alphabet::Letters(), Alphabet::SpaceLetters(), Alphabet::Bytes()}) {
    for (const bool pairs : {false, true}) {
      BlockTexts texts{alphabet.Name(), 1, pairs, false};
      BlockForm form = BlockFormOf(texts);
      if (form.base < static_cast<std::int64_t>(alphabet.Size())) continue;
      const std::int64_t longest = LongestBlock(form, modulus);
      for (std::int64_t length = 1; length <= longest && reading.size() < kGuessesNamed; ++length) {
        texts.length = form.length = length;
        texts.exactPadding = false;
        form.padding = BlockPadding::Textbook;
        if (texts == BlockTexts{} || Same(form, tried)) continue;
        try {
          const CheckedBlockForm checked = CheckedBlockForm::Check(form, modulus);
          const CipherReading read = ReadCipherValues(values, checked, exponent);
          if (!read.refused.empty()) continue;
          if (alphabet.GetKind() == Alphabet::Kind::Bytes && !LooksLikeText(read.plain)) continue;
          if (length >= 2) {
            const CipherReading end = ReadCipherValues({last}, checked, exponent);
            if (!end.refused.empty()) continue;
            std::vector<std::uint8_t> block =
                end.record.last ? end.record.last->values : std::vector<std::uint8_t>{};
            texts.exactPadding =
                !block.empty() && UnpaddedLength(block, BlockPadding::Exact) < block.size();
          }
        } catch (const std::exception&) {
          continue;
        }
        reading.push_back(texts);
      }
    }
  }
  Offer offer{Offer::Kind::Blocks, "", "", "", {}};
  if (reading.empty()) {
    offer.question = i18n::translate(
        "session/session",
        "Did the sender use blocks? No preset form (A–Z, Space, A–Z or Bytes, b-adic or decimal "
        "pairs, any block length this n takes) reads these numbers cleanly either: check the "
        "key.");
    return offer;
  }
  std::vector<std::string> named;
  for (const BlockTexts& texts : reading) named.push_back(Setting(texts));
  // The settings hold commas: "; " between them, and the conjunction before the last.
  const std::string conjunction = i18n::translate("session/session", " or ");
  std::string list;
  for (std::size_t i = 0; i < named.size(); ++i)
    list += (i == 0 ? "" : i + 1 == named.size() ? conjunction : "; ") + named[i];
  offer.question = i18n::Format(
      cut ? i18n::translate("session/session",
                            "Did the sender use blocks? The first %1 numbers read cleanly as %2.")
          : i18n::translate("session/session",
                            "Did the sender use blocks? The numbers read cleanly as %2."),
      kGuessedNumbers, list);
  offer.button = i18n::Format(i18n::translate("session/session", "Use %1"), named.front());
  offer.blocks = reading.front();
  return offer;
}

// MemoText(text): the text, refused as a memo refuses it when it is past the capacity.
std::string MemoText(std::string text) {
  if (text.size() > kMemoCapacity) throw EOutOfResources(MemoCapacityMessage());
  return text;
}

}  // namespace

Session::Session() = default;
Session::~Session() = default;

Outcome Session::Generate(const GenerateTexts& texts) {
  Outcome outcome;
  outcome.Add(ClearKeyLists{});
  generated_.reset();
  rows_.reset();
  key_.reset();
  Guarded(outcome, [&] {
    const std::int32_t p = FieldInteger32(texts.p);
    const std::int32_t q = FieldInteger32(texts.q);
    // The rows are computed when shown or read, so any count lists at once.
    rows_ = std::make_shared<KeyRowCache>(KeyPairs(p, q));
    generated_ = explain::Generated{p, q, rows_->Pairs().Modulus()};
    outcome.Set("n", DecimalText(rows_->Pairs().Modulus()));
    outcome.Add(FillKeyLists{rows_});
  });
  if (generated_) {
    outcome.explanation = [keys = *generated_, plain = ValuesOf(texts.plainNumbers)] {
      return explain::Keys(keys.p, keys.q, plain);
    };
  } else {
    outcome.explanation = [] {
      return explain::Document{explain::Paragraph(
          i18n::translate("session/session",
                          "Generate needs p and q as whole numbers: see the message, mend the "
                          "field and press Generate again."))};
    };
  }
  return outcome;
}

Outcome Session::KeyRow(const KeyRowTexts& key) {
  Outcome outcome;
  key_.reset();
  if (key.row < 0 || !generated_) return outcome;
  const auto publicKey = ValueOf(key.publicKey);
  const auto privateKey = ValueOf(key.privateKey);
  // A row that does not read as a number has nothing to explain.
  if (!publicKey || !privateKey) return outcome;
  key_ = OwnKey{generated_->n, *publicKey, *privateKey, generated_->p, generated_->q};
  outcome.explanation = [keys = *generated_, e = *publicKey, d = *privateKey] {
    return explain::KeyRow(keys.p, keys.q, e, d);
  };
  return outcome;
}

Outcome Session::EncryptNumbers(const NumberTexts& texts) { return TransformNumbers(texts, true); }

Outcome Session::DecryptNumbers(const NumberTexts& texts) { return TransformNumbers(texts, false); }

Outcome Session::TransformNumbers(const NumberTexts& texts, bool encrypting) {
  Outcome outcome;
  std::optional<std::int64_t> exponent, modulus;
  // What the command did with each field, for the pane: each power computed
  // once, its value written and its steps shown with it.
  explain::FieldPowers fields;
  Guarded(outcome, [&] {
    exponent = Exponent(texts.key, encrypting);
    modulus = FieldInteger(texts.n);
    for (std::size_t i = 0; i < texts.sources.size(); ++i) {
      fields[i] = explain::NotANumber{};
      const std::int64_t value = FieldInteger(texts.sources[i]);
      fields[i] = explain::PowerFailed{value, EDivByZero().what()};
      const PowerTrace trace = TracedModPow(value, *exponent, *modulus);
      fields[i] = trace;
      const char* target = encrypting ? kCipherNumbers[i] : kPlainNumbers[i];
      std::string written = DecimalText(trace.value);
      if (encrypting) cipherOrigins_[i] = CipherOrigin{*modulus, *exponent, written};
      outcome.Set(target, std::move(written), explain::ModPowSteps(trace));
    }
  });
  if (!exponent || !modulus) {
    outcome.explanation = Stopped(
        encrypting ? QT_TRANSLATE_NOOP("session/session", "Encrypting the numbers stopped: %1.")
                   : QT_TRANSLATE_NOOP("session/session", "Decrypting the numbers stopped: %1."),
        outcome.failure.value_or(""));
  } else {
    outcome.explanation = [fields = std::move(fields), e = *exponent, n = *modulus, encrypting] {
      return explain::Numbers(fields, e, n, encrypting);
    };
  }
  return outcome;
}

Outcome Session::EncryptText(const TextTexts& texts) { return TransformText(texts, true); }

Outcome Session::DecryptText(const TextTexts& texts) { return TransformText(texts, false); }

Outcome Session::TransformText(const TextTexts& texts, bool encrypting) {
  Outcome outcome;
  std::optional<std::int64_t> exponent, modulus;
  std::optional<CheckedBlockForm> form;
  CipherRecord record;
  const CipherWriting writing =
      texts.numbersForm ? CipherWriting::Numbers : CipherWriting::Characters;
  Guarded(outcome, [&] {
    exponent = Exponent(texts.key, encrypting);
    modulus = FieldInteger(texts.n);
    try {
      // The one check of the form: every step after takes it as it is.
      form = CheckedBlockForm::Check(texts.numbersForm ? BlockFormOf(texts.blocks) : BlockForm{},
                                     *modulus, writing);
    } catch (const ETextModulus& failure) {
      if (encrypting)
        outcome.offer =
            Offer{Offer::Kind::SwitchToNumbers,
                  i18n::translate("session/session",
                                  "The numbers form writes each cipher value whole, so it takes "
                                  "any modulus."),
                  i18n::translate("session/session", "Switch to Numbers"),
                  {},
                  {}};
      // The refusal with the way to use this modulus.
      throw ETextModulus(i18n::Format(
          i18n::translate("session/session",
                          "%1. Check Numbers beside %2 to encrypt and decrypt with this modulus"),
          failure.what(), explain::Control(explain::kChiperText)));
    }
    std::string target;
    try {
      target = encrypting ? EncryptToCipher(texts.source, *form, *exponent, kMemoCapacity, &record)
                          : MemoText(DecryptedLines(DecryptCipher(texts.source, *form, *exponent,
                                                                  kMemoCapacity, &record)));
    } catch (const ENotInAlphabet&) {
      outcome.offer = CapitalsOffer(texts.source, form->Symbols());
      throw;
    } catch (const ENotDecrypted&) {
      // A number that decrypts to no symbol: did the sender use blocks?
      outcome.offer = BlocksOffer(texts.source, *exponent, *modulus, texts.blocks);
      throw;
    }
    outcome.Set(encrypting ? "Memo2" : "Memo1", std::move(target));
  });
  // What the command read, explained; when it could not read it, why it stopped.
  if (!exponent || !modulus) {
    outcome.explanation = Stopped(
        encrypting ? QT_TRANSLATE_NOOP("session/session", "Encrypting the text stopped: %1.")
                   : QT_TRANSLATE_NOOP("session/session", "Decrypting the text stopped: %1."),
        outcome.failure.value_or(""));
    return outcome;
  }
  const explain::Glyph glyph = ShownUtf8;
  const auto cipherForm =
      texts.numbersForm ? explain::CipherForm::Numbers : explain::CipherForm::Bytes;
  const bool blocks =
      form ? !form->OneBytePerBlock() : texts.numbersForm && !(texts.blocks == BlockTexts{});
  if (blocks && (!form || (encrypting && record.count == 0 && outcome.failure && *modulus != 0))) {
    // The form or the text was refused before any arithmetic.
    outcome.explanation = [encrypting, length = texts.blocks.length, e = *exponent, n = *modulus,
                           message = outcome.failure.value_or("")] {
      return explain::BlocksRefused(encrypting, length, e, n, message);
    };
  } else if (blocks && encrypting) {
    outcome.explanation = [source = std::string(texts.source), form = *form, e = *exponent,
                           record = std::move(record), glyph] {
      return explain::BlockEncryption(source, form, e, record, glyph);
    };
  } else if (blocks) {
    outcome.explanation = [form = *form, d = *exponent, record = std::move(record), glyph] {
      return explain::BlockDecryption(form, d, record, glyph);
    };
  } else if (!texts.numbersForm || encrypting) {
    // Refused by the modulus, the bytes form still shows what each byte would give.
    if (!form) record = RecordByteMap(texts.source, *exponent, *modulus, encrypting);
    outcome.explanation = [source = std::string(texts.source), record = std::move(record),
                           e = *exponent, n = *modulus, encrypting, glyph, cipherForm] {
      return explain::Text(source, record, e, n, encrypting, glyph, cipherForm);
    };
  } else {
    outcome.explanation = [record = std::move(record), d = *exponent, n = *modulus, glyph] {
      return explain::NumbersDecryption(record, d, n, glyph);
    };
  }
  return outcome;
}

Outcome Session::SwitchCipherForm(bool numbers, std::string_view cipher) {
  Outcome outcome;
  Guarded(outcome, [&] {
    outcome.Set("Memo2", MemoText(numbers ? BytesAsNumbersText(cipher) : CipherBytes(cipher)));
  });
  // Refused: the check box goes back to the form the cipher text still has.
  if (outcome.failure) outcome.Add(SetCipherForm{!numbers});
  return outcome;
}

Outcome Session::Break(const BreakTexts& texts) {
  Outcome outcome;
  Guarded(outcome, [&] {
    // Eve takes only what is public: n from its field and the selected public exponent.
    const std::int64_t modulus = FieldInteger(texts.n);
    std::optional<std::int64_t> publicKey, listed;
    if (texts.key.row >= 0) {
      publicKey = Exponent(texts.key, true);
      listed = Exponent(texts.key, false);
    }
    outcome.explanation = [modulus, publicKey, listed, intercepted = ValuesOf(texts.cipherNumbers),
                           writtenWith = CipherKey(texts.cipherNumbers)] {
      return explain::Attack(modulus, publicKey, listed, intercepted, writtenWith);
    };
    outcome.showPane = true;
  });
  return outcome;
}

std::optional<explain::PublicKey> Session::CipherKey(
    const std::array<std::string, 4>& cipherNumbers) const {
  // Known only when one key wrote all four and none has been changed since.
  std::optional<explain::PublicKey> key;
  for (std::size_t i = 0; i < cipherNumbers.size(); ++i) {
    const std::optional<CipherOrigin>& origin = cipherOrigins_[i];
    if (!origin || origin->text != cipherNumbers[i]) return std::nullopt;
    const explain::PublicKey written{origin->n, origin->e};
    if (key && *key != written) return std::nullopt;
    key = written;
  }
  return key;
}

}  // namespace session
