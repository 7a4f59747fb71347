// SPDX-License-Identifier: MIT
// Random on the key page: two primes drawn from a seed text into p and q,
// then Generate, as one command.
#include <stdexcept>

#include "arith/seedstream.h"
#include "session/session.h"
#include "text/numbertext.h"

namespace session {

Outcome Session::RandomPrimes(const RandomPrimesTexts& texts) {
  PrimePair primes;
  try {
    SeedStream stream(texts.seed);
    primes = DrawPrimes(stream, texts.digits);
  } catch (const std::invalid_argument&) {
    Outcome refused;
    refused.failure = "Random takes primes of " + std::to_string(kLeastPrimeDigits) + " to " +
                      std::to_string(kMostPrimeDigits) + " digits, not " +
                      std::to_string(texts.digits);
    return refused;
  }
  const std::string p = DecimalText(static_cast<std::int64_t>(primes.p));
  const std::string q = DecimalText(static_cast<std::int64_t>(primes.q));
  Outcome outcome = Generate({p, q, texts.plainNumbers});
  outcome.writes.insert(outcome.writes.begin(), {SetText{"p", p, {}}, SetText{"q", q, {}}});
  return outcome;
}

}  // namespace session
