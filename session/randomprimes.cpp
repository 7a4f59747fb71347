// SPDX-License-Identifier: MIT
// Random on the key page: two primes drawn from a seed text into p and q,
// then Generate, as one command.
#include <stdexcept>

#include "arith/seedstream.h"
#include "session/session.h"
#include "text/numbertext.h"
#include "text/translate.h"

namespace session {

Outcome Session::RandomPrimes(const RandomPrimesTexts& texts) {
  PrimePair primes;
  try {
    SeedStream stream(texts.seed);
    primes = DrawPrimes(stream, texts.digits);
  } catch (const std::invalid_argument&) {
    Outcome refused;
    refused.failure = i18n::Format(
        i18n::translate("session/randomprimes", "Random takes primes of %1 to %2 digits, not %3"),
        kLeastPrimeDigits, kMostPrimeDigits, texts.digits);
    return refused;
  }
  const std::string p = DecimalText(static_cast<std::int64_t>(primes.p));
  const std::string q = DecimalText(static_cast<std::int64_t>(primes.q));
  Outcome outcome = Generate({p, q, texts.plainNumbers});
  outcome.writes.insert(outcome.writes.begin(), {SetText{"p", p, {}}, SetText{"q", q, {}}});
  return outcome;
}

}  // namespace session
