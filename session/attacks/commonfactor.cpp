// SPDX-License-Identifier: MIT
// Common factor: batch GCD over the class list; a gcd of two moduli above 1 is a
// prime both share, and it breaks both keys.
#include "explain/attacks/commonfactor.h"

#include <stdexcept>

#include "arith/batchgcd.h"
#include "arith/factor.h"
#include "explain/format.h"
#include "session/attacks/common.h"
#include "text/translate.h"

namespace session::attacks {

namespace {

using u64 = std::uint64_t;
using explain::Grouped;
using i18n::Format;
using i18n::translate;

void Run(const AttackTexts&, const AttackClassList& list, const std::atomic<bool>* cancel,
         AttackRun& run) {
  if (list.keys.size() < 2) {
    throw std::runtime_error(
        translate("session/attacks/commonfactor",
                  "Common factor works on a class list of two keys or more: open one on the "
                  "Exchange page (Alt+2, Open class list)"));
  }
  const CommonFactorResult result = CommonFactorAttack(list.keys, cancel);
  if (result.cancelled || (cancel != nullptr && cancel->load())) {
    run.cancelled = true;
    return;
  }
  explain::Document document = explain::CommonFactor(result, list.names);
  run.brokenKeys.reserve(result.broken.size());
  for (const BrokenKey& key : result.broken) {
    BrokenKeyRow row{.name = explain::KeyName(list.names, key.index),
                     .n = key.n,
                     .e = key.e,
                     .p = key.p,
                     .q = key.q,
                     .twoPrimes = key.twoPrimes,
                     .d = key.d};
    if (!key.twoPrimes) row.factors = explain::Superscripted(explain::Factored(Factorize(key.n)));
    run.brokenKeys.push_back(std::move(row));
  }
  if (result.broken.empty()) {
    return Explained(run,
                     Format(translate("session/attacks/commonfactor",
                                      "No two of the %1 keys share a prime: the gcd of every "
                                      "modulus with the product of the others is 1."),
                            Grouped(list.keys.size())),
                     std::move(document));
  }
  const BrokenKey& first = result.broken.front();
  if (first.twoPrimes) {
    run.outcome.Set(names::kFoundP, Text(first.p));
    run.outcome.Set(names::kFoundQ, Text(first.q));
    run.broken = KeyFor(first.n, first.e, first.p, first.q);
    run.brokenName = explain::KeyName(list.names, first.index);
  }
  if (first.d) run.outcome.Set(names::kFoundD, Text(first.d));
  Explained(run,
            Format(translate("session/attacks/commonfactor",
                             "%Ln of %1 key(s) broken: each shares a prime with another key. The "
                             "first: %2 (its p, q and d are shown); choose a row of Broken keys "
                             "for another.",
                             nullptr, result.broken.size()),
                   Grouped(list.keys.size()), explain::KeyName(list.names, first.index)),
            std::move(document));
}

}  // namespace

const AttackDescriptor kCommonFactor{
    .kind = AttackKind::CommonFactor,
    .title = QT_TRANSLATE_NOOP("session/attacks", "Common factor"),
    .summary = QT_TRANSLATE_NOOP("session/attacks",
                                 "Over the class list of the Exchange page: a gcd of two moduli "
                                 "above 1 is a prime both share, and it breaks both keys."),
    .inputs = {names::kClassList},
    .results = {names::kFoundP, names::kFoundQ, names::kFoundD, names::kFoundKeys},
    .run = Run,
    .readsClassList = true,
    .fill = AttackDescriptor::Fill::Nothing,
    .makeKeys = std::nullopt,
};

}  // namespace session::attacks
