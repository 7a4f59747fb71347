// SPDX-License-Identifier: MIT
// Forgery by reduced hash: messages searched until one has the signature's hash
// modulo n; the signature fits it too.
#include "explain/attacks/forgery.h"

#include <stdexcept>

#include "arith/primes.h"
#include "arith/signature.h"
#include "explain/format.h"
#include "session/attacks/common.h"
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
  const u64 s = Number("s", texts.signature);
  if (n < 1) {
    throw std::runtime_error(translate("session/attacks/forgery",
                                       "n = 0 is no modulus: a signature is a number modulo n"));
  }
  if (s >= n) {
    throw std::runtime_error(Format(translate("session/attacks/forgery",
                                              "s = %1 is not below n = %2: a signature is a "
                                              "number from 0 to n - 1"),
                                    Text(s), Text(n)));
  }
  WindowNumbers(n, e);
  const ForgeryResult search =
      SearchForgery(texts.message, PowMod(s, e, n), n, kForgeryTries, cancel);
  if (search.stopped) {
    run.cancelled = true;
    return;
  }
  explain::Document document =
      explain::Forgery(texts.message, static_cast<std::int64_t>(n), static_cast<std::int64_t>(e),
                       static_cast<std::int64_t>(s), search);
  if (!search.found) {
    return Explained(run,
                     Format(translate("session/attacks/forgery",
                                      "No message of %1 tries has the signature's hash modulo n = "
                                      "%2; a search takes n tries on average."),
                            Grouped(search.tries), Grouped(n)),
                     std::move(document));
  }
  const std::string forged = texts.message + ForgerySuffix(*search.found);
  run.outcome.Set(names::kForged, forged);
  Explained(run,
            Format(translate("session/attacks/forgery",
                             "s verifies the message with “%1” appended, found after %Ln try(s).",
                             nullptr, search.tries),
                   ForgerySuffix(*search.found)),
            std::move(document));
}

}  // namespace

const AttackDescriptor kForgery{
    .kind = AttackKind::Forgery,
    .title = QT_TRANSLATE_NOOP("session/attacks", "Forgery by reduced hash"),
    .summary = QT_TRANSLATE_NOOP("session/attacks",
                                 "With a signature s: Eve takes the signed message, or types the "
                                 "message she wants signed, and appends “ #1”, “ #2”, … until one "
                                 "has the hash modulo n that sᵉ mod n gives; s fits it too."),
    .inputs = {names::kN, names::kE, names::kMessage, names::kSignature},
    .results = {names::kForged},
    .run = Run,
    .fill = AttackDescriptor::Fill::SignedMessage,
};

}  // namespace session::attacks
