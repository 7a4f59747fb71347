// SPDX-License-Identifier: MIT
#include "explain/attacks/forgery.h"

#include <cmath>

#include "arith/primes.h"
#include "arith/sha256.h"
#include "explain/format.h"
#include "explain/signature.h"
#include "text/translate.h"

namespace explain {

using u64 = std::uint64_t;
using i18n::Format;
using i18n::translate;

Document Forgery(std::string_view message, std::int64_t n, std::int64_t e, std::int64_t s,
                 u64 maxTries) {
  ForgeryResult search;
  if (n >= 1 && e >= 0 && s >= 0 && static_cast<u64>(s) < static_cast<u64>(n)) {
    search = SearchForgery(message,
                           PowMod(static_cast<u64>(s), static_cast<u64>(e), static_cast<u64>(n)),
                           static_cast<u64>(n), maxTries);
  }
  return Forgery(message, n, e, s, search);
}

Document Forgery(std::string_view message, std::int64_t n, std::int64_t e, std::int64_t s,
                 const ForgeryResult& search) {
  Document document;
  document.push_back(Heading(translate("explain/attacks/forgery",
                                       "Forgery: another message with the same hash modulo n")));
  document.push_back(Working({"n = " + Signed(n) + ", e = " + Signed(e) + ", s = " + Signed(s)}));
  if (n < 1 || e < 0 || s < 0 || static_cast<u64>(s) >= static_cast<u64>(n)) {
    document.push_back(Paragraph(translate(
        "explain/attacks/forgery",
        "Eve needs a signature s from 0 to n − 1 and a public key with n ≥ 1 and e ≥ 0; with "
        "these numbers there is nothing to forge.")));
    return document;
  }
  const u64 modulus = static_cast<u64>(n), exponent = static_cast<u64>(e),
            signature = static_cast<u64>(s);
  const u64 target = PowMod(signature, exponent, modulus);
  const u64 h = ReducedHash(message, modulus);
  document.push_back(Paragraph(Format(
      translate("explain/attacks/forgery",
                "Eve has the message, its signature s and the public key (n, e), but not d. She "
                "needs no d: s fits every message whose hash modulo n is %1 mod n = %2. So she "
                "appends “ #1”, “ #2”, … to the message and hashes each one until one hits. Each "
                "try hits with a chance of 1 in n, since the digest modulo n is as good as evenly "
                "spread, so a search takes n = %3 tries on average, and within 3n tries it "
                "succeeds more than 95% of the time."),
      Power("s", "e"), Unsigned(target), Grouped(modulus))));
  if (target != h) {
    document.push_back(Warning(Format(translate("explain/attacks/forgery",
                                                "This s does not fit the message itself (%1 mod n "
                                                "= %2, h = %3); Eve searches for a message that "
                                                "it fits."),
                                      Power("s", "e"), Unsigned(target), Unsigned(h))));
  }
  const ForgeryResult& result = search;
  if (!result.found) {
    document.push_back(Paragraph(Format(
        translate("explain/attacks/forgery",
                  "After %1 tries no message hit. For n = %2 a search takes n tries on average, "
                  "about %3."),
        Grouped(result.tries), Grouped(modulus),
        Scientific(std::log10(static_cast<double>(modulus))))));
    return document;
  }
  const std::string suffix = ForgerySuffix(*result.found);
  const std::string forged = std::string(message) + suffix;
  const Sha256::Digest digest = Sha256::Of(forged);
  const Verification check = ::Verify(forged, signature, exponent, modulus);
  document.push_back(Working(
      {Format(translate("explain/attacks/forgery", "Try %1: the message with “%2” appended"),
              Grouped(*result.found), suffix),
       "SHA-256: " + HexDigits(digest),
       Format(translate("explain/attacks/forgery", "h′ = that number mod n = %1"),
              Unsigned(check.hash)),
       "v = " + Power("s", "e") + " mod n = " + Unsigned(check.power) + " = h′"}));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/forgery",
                "%1 for the forged message, found after %Ln try(s) (n = %2 on average). Real "
                "signatures use a modulus of 2048 bits or more and sign the whole digest, padded "
                "(RSA-PSS or PKCS #1 v1.5): finding another message with the same SHA-256 digest "
                "would take about %3 tries.",
                nullptr, result.tries),
      SignatureVerdict(check, signature, modulus), Grouped(modulus), Power("2", "256"))));
  return document;
}

}  // namespace explain
