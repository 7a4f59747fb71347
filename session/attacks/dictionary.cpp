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

namespace session::attacks {

namespace {

using u64 = std::uint64_t;
using explain::Grouped;

void Run(const AttackTexts& texts, const AttackClassList&, const std::atomic<bool>* cancel,
         AttackRun& run) {
  const u64 n = Number("n", texts.n);
  const u64 e = Number("e", texts.e);
  const std::vector<u64> ciphers = Numbers("Cipher values", texts.ciphers);
  const Alphabet alphabet = Alphabet::Named(texts.blocks.alphabet);
  if (texts.blocks.length < 1) throw EBlockSetting("A block holds 1 symbol or more");
  const BlockSpace space{alphabet.Size(), texts.blocks.decimalPairs ? 100 : alphabet.Size(),
                         static_cast<u64>(texts.blocks.length)};
  if (space.base < space.symbols) {
    throw EBlockSetting("Decimal pairs take at most 100 symbols; " + alphabet.Name() + " has " +
                        std::to_string(alphabet.Size()));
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
  Explained(
      run,
      "Read " + Grouped(read) + " of " + Grouped(values) +
          (values == 1 ? " distinct cipher value" : " distinct cipher values") + " from " +
          Grouped(static_cast<u64>(result.count)) +  // at most 2^24 once it ran
          " blocks encrypted with the public key alone" +
          (result.unread + result.ambiguous > 0 ? " (? where none or several blocks fit)." : "."),
      std::move(document));
}

}  // namespace

const AttackDescriptor kDictionary{
    .kind = AttackKind::Dictionary,
    .title = "Dictionary",
    .summary =
        "With the public key alone, Eve encrypts every possible block and looks each "
        "cipher value up: no factoring at all.",
    .inputs = {names::kN, names::kE, names::kCiphers, names::kAlphabet, names::kBlockLength,
               names::kBase},
    .results = {names::kFoundMessage},
    .messageCaption = "Message read:",
    .run = Run,
};

}  // namespace session::attacks
