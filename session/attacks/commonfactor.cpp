// SPDX-License-Identifier: MIT
// Common factor: batch GCD over the class list; a gcd of two moduli above 1 is a
// prime both share, and it breaks both keys.
#include "explain/attacks/commonfactor.h"

#include <stdexcept>

#include "arith/batchgcd.h"
#include "explain/format.h"
#include "session/attacks/common.h"
#include "text/ansi.h"

namespace session::attacks {

namespace {

using u64 = std::uint64_t;
using explain::Grouped;

// The most broken keys FoundKeys lists, one a line.
constexpr std::size_t kKeysListed = 200;

void Run(const AttackTexts&, const AttackClassList& list, const std::atomic<bool>* cancel,
         AttackRun& run) {
  if (list.keys.size() < 2) {
    throw std::runtime_error(
        "Common factor works on a class list of two keys or more: open one on the Exchange page "
        "(Alt+2, Open class list)");
  }
  const CommonFactorResult result = CommonFactorAttack(list.keys);
  if (cancel != nullptr && cancel->load()) {
    run.cancelled = true;
    return;
  }
  explain::Document document = explain::CommonFactor(result, list.names);
  std::string found;
  for (std::size_t i = 0; i < result.broken.size() && i < kKeysListed; ++i) {
    const BrokenKey& key = result.broken[i];
    found += (found.empty() ? "" : "\n") +
             Windows1252Bytes(explain::KeyName(list.names, key.index)) + ": n = " + Text(key.n) +
             " = " + Text(key.p) + " · " + Text(key.q) +
             (key.d ? ", d = " + Text(key.d) : std::string(", no d"));
  }
  if (result.broken.size() > kKeysListed) {
    found += "\n" + Windows1252Bytes("… and " + std::to_string(result.broken.size() - kKeysListed) +
                                     " more");
  }
  run.outcome.Set(names::kFoundKeys, found);
  if (result.broken.empty()) {
    return Explained(run,
                     "No two of the " + Grouped(list.keys.size()) +
                         " keys share a prime: the gcd of every modulus with the product of "
                         "the others is 1.",
                     std::move(document));
  }
  const BrokenKey& first = result.broken.front();
  run.outcome.Set(names::kFoundP, Text(first.p));
  run.outcome.Set(names::kFoundQ, Text(first.q));
  if (first.d) run.outcome.Set(names::kFoundD, Text(first.d));
  if (first.twoPrimes) {
    run.broken = KeyFor(first.n, first.e, first.p, first.q);
    run.brokenName = explain::KeyName(list.names, first.index);
  }
  Explained(run,
            Grouped(result.broken.size()) + " of " + Grouped(list.keys.size()) +
                (result.broken.size() == 1 ? " key is" : " keys are") +
                " broken: each shares a prime with another key. The first: " +
                explain::KeyName(list.names, first.index) + ".",
            std::move(document));
}

}  // namespace

const AttackDescriptor kCommonFactor{
    .kind = AttackKind::CommonFactor,
    .title = "Common factor",
    .summary =
        "Over the class list of the Exchange page: a gcd of two moduli above 1 is a prime "
        "both share, and it breaks both keys.",
    .inputs = {names::kClassList},
    .results = {names::kFoundP, names::kFoundQ, names::kFoundD, names::kFoundKeys},
    .run = Run,
    .readsClassList = true,
    .makeKeys = std::nullopt,
};

}  // namespace session::attacks
