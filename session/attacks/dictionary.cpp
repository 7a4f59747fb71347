// SPDX-License-Identifier: MIT
// Dictionary: with the public key alone Eve encrypts every possible block and
// looks each intercepted cipher value up.
#include "arith/attacks/dictionary.h"

#include "explain/attacks/dictionary.h"
#include "explain/format.h"
#include "session/attacks/common.h"
#include "text/alphabet.h"
#include "text/ansi.h"
#include "text/cipher.h"
#include "text/translate.h"

namespace session::attacks {

namespace {

using u64 = std::uint64_t;
using explain::Grouped;
using i18n::Format;
using i18n::translate;

void Run(const AttackTexts& texts, const AttackClassList&, const std::atomic<bool>* cancel,
         AttackRun& run) {
  const u64 n = Number("n", texts.n);
  const u64 e = Number("e", texts.e);
  const std::vector<u64> ciphers =
      Numbers(translate("session/attacks/dictionary", "Cipher values").c_str(), texts.ciphers);
  const Alphabet alphabet = Alphabet::Named(texts.blocks.alphabet);
  if (texts.blocks.length < 1) {
    throw EBlockSetting(translate("session/attacks/dictionary", "A block holds 1 symbol or more"));
  }
  const BlockSpace space{alphabet.Size(), texts.blocks.decimalPairs ? 100 : alphabet.Size(),
                         static_cast<u64>(texts.blocks.length)};
  if (space.base < space.symbols) {
    throw EBlockSetting(Format(translate("session/attacks/dictionary",
                                         "Decimal pairs take at most 100 symbols; %1 has %2"),
                               alphabet.Name(), alphabet.Size()));
  }
  const DictionaryResult result = DictionaryAttack(n, e, space, ciphers, cancel);
  if (result.stopped) {
    run.cancelled = true;
    return;
  }
  const auto symbol = [alphabet](u64 value) {
    return value < alphabet.Size() ? ShownUtf8(alphabet.Symbol(value)) : "#" + Text(value);
  };
  explain::Document document = explain::Dictionary(result, ciphers, symbol);
  const std::string reason = explain::Reason(result);
  if (!reason.empty()) return Explained(run, reason, std::move(document));

  // What the cipher reads: each value's block as its symbols, "?" for a value no block or several
  // give.
  std::string reading;
  for (const u64 c : ciphers) {
    const DictionaryValue* value = FindValue(result, c);
    if (!value || value->count != 1) {
      reading.append(space.length, '?');
      continue;
    }
    for (const u64 digit : BlockDigits(value->blocks.front(), space)) {
      reading += digit < alphabet.Size() ? static_cast<char>(alphabet.Symbol(digit)) : '?';
    }
  }
  run.outcome.Set(names::kFoundMessage, reading);
  const std::size_t values = result.values.size();
  const u64 read = values - result.unread - result.ambiguous;
  const u64 blocks = static_cast<u64>(result.count);  // at most 2^24 once it ran
  Explained(run,
            Format(result.unread + result.ambiguous > 0
                       ? translate("session/attacks/dictionary",
                                   "Read %1 of %Ln distinct cipher value(s) from %2 blocks "
                                   "encrypted with the public key alone (? where none or several "
                                   "blocks fit).",
                                   nullptr, values)
                       : translate("session/attacks/dictionary",
                                   "Read %1 of %Ln distinct cipher value(s) from %2 blocks "
                                   "encrypted with the public key alone.",
                                   nullptr, values),
                   Grouped(read), Grouped(blocks)),
            std::move(document));
}

}  // namespace

const AttackDescriptor kDictionary{
    .kind = AttackKind::Dictionary,
    .title = QT_TRANSLATE_NOOP("session/attacks", "Dictionary"),
    .summary = QT_TRANSLATE_NOOP("session/attacks",
                                 "With the public key alone, Eve encrypts every possible block "
                                 "and looks each cipher value up: no factoring at all."),
    .inputs = {names::kN, names::kE, names::kCiphers, names::kAlphabet, names::kBlockLength,
               names::kBase},
    .results = {names::kFoundMessage},
    .messageCaption = QT_TRANSLATE_NOOP("session/attacks", "Message read:"),
    .run = Run,
};

}  // namespace session::attacks
