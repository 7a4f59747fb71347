// SPDX-License-Identifier: MIT
#include "session/session.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "arith/arith.h"
#include "arith/keypairs.h"
#include "explain/attacks/factor.h"
#include "explain/blocks.h"
#include "explain/keys.h"
#include "explain/modpowsteps.h"
#include "explain/numbers.h"
#include "explain/text.h"
#include "session/keyrowcache.h"
#include "text/alphabet.h"
#include "text/ansi.h"
#include "text/blockcipher.h"
#include "text/cipher.h"
#include "text/failuretext.h"
#include "text/memotext.h"
#include "text/numbertext.h"

namespace session {

namespace {

// What the bytes form's refusal of a large modulus adds: the way to use it.
constexpr const char* kNumbersFormHint =
    ". Check Numbers beside Chiper Text to encrypt and decrypt with this modulus";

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
// what it needed; the failure box has said why.
Explanation Stopped(std::string what, std::string message) {
  return [what = std::move(what), message = std::move(message)] {
    return explain::Document{explain::Paragraph(what + " stopped: " + message + ".")};
  };
}

// CipherBytes(numbers): the bytes form of a numbers text, one byte per
// number; fails at its first token that is not a decimal number or its first
// number outside 0 .. 255, saying that it keeps its form. A blank text gives "".
std::string CipherBytes(std::string_view numbers) {
  try {
    return ValuesAsBytes(ReadNumbers(numbers));
  } catch (const ENumbersText& failure) {
    throw ENumbersText(std::string(failure.what()) + ": the cipher text stays in the numbers form");
  }
}

// MemoText(text): the text, refused as a memo refuses it when it is past the capacity.
std::string MemoText(std::string text) {
  if (text.size() > kMemoCapacity) throw EOutOfResources(kMemoCapacityMessage);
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
          "Generate needs p and q as whole numbers: see the message, mend the field and press "
          "Generate again.")};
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
  const std::string what = encrypting ? "Encrypting the numbers" : "Decrypting the numbers";
  if (!exponent || !modulus) {
    outcome.explanation = Stopped(what, outcome.failure.value_or(""));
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
  std::optional<BlockForm> blocks;
  Guarded(outcome, [&] {
    exponent = Exponent(texts.key, encrypting);
    modulus = FieldInteger(texts.n);
    if (!texts.numbersForm) {
      try {
        RequireByteModulus(*modulus);
      } catch (const ETextModulus& failure) {
        throw ETextModulus(failure.what() + std::string(kNumbersFormHint));
      }
    } else {
      blocks = BlockFormOf(texts.blocks);
    }
    std::string target;
    if (blocks) {
      target = encrypting
                   ? EncryptToBlocksText(texts.source, *blocks, *exponent, *modulus, kMemoCapacity)
                   : MemoText(DecryptedLines(DecryptBlocksText(texts.source, *blocks, *exponent,
                                                               *modulus, kMemoCapacity)));
    } else if (encrypting) {
      target = texts.numbersForm
                   ? EncryptToNumbersText(texts.source, *exponent, *modulus, kMemoCapacity)
                   : EncryptBytes(texts.source, *exponent, *modulus);
    } else {
      target = MemoText(DecryptedLines(texts.numbersForm
                                           ? DecryptNumbersText(texts.source, *exponent, *modulus)
                                           : DecryptBytes(texts.source, *exponent, *modulus)));
    }
    outcome.Set(encrypting ? "Memo2" : "Memo1", std::move(target));
  });
  // What the command read, explained; when it could not read it, why it stopped.
  const std::string what = encrypting ? "Encrypting the text" : "Decrypting the text";
  if (!exponent || !modulus) {
    outcome.explanation = Stopped(what, outcome.failure.value_or(""));
    return outcome;
  }
  const explain::Glyph glyph = ShownUtf8;
  const auto form = texts.numbersForm ? explain::CipherForm::Numbers : explain::CipherForm::Bytes;
  try {
    if (texts.numbersForm) blocks = BlockFormOf(texts.blocks);
    if (blocks && encrypting) {
      outcome.explanation = [source = std::string(texts.source), form = *blocks, e = *exponent,
                             n = *modulus,
                             glyph] { return explain::BlockEncryption(source, form, e, n, glyph); };
    } else if (blocks) {
      outcome.explanation = [values = ReadNumbers(texts.source), form = *blocks, e = *exponent,
                             n = *modulus,
                             glyph] { return explain::BlockDecryption(values, form, e, n, glyph); };
    } else if (!texts.numbersForm || encrypting) {
      outcome.explanation = [source = std::string(texts.source), e = *exponent, n = *modulus,
                             encrypting, glyph,
                             form] { return explain::Text(source, e, n, encrypting, glyph, form); };
    } else {
      outcome.explanation = [values = ReadNumbers(texts.source), e = *exponent, n = *modulus,
                             glyph] { return explain::NumbersDecryption(values, e, n, glyph); };
    }
  } catch (const std::exception& failure) {
    outcome.explanation = Stopped(what, failure.what());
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
