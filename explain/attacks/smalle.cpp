// SPDX-License-Identifier: MIT
#include "explain/attacks/smalle.h"

#include <algorithm>

#include "arith/roots.h"
#include "explain/attacks/common.h"
#include "text/translate.h"

namespace explain {

namespace {

using namespace attacks;
using u64 = std::uint64_t;
using i18n::Format;
using i18n::translate;

// The largest m with m^e < n (m^e <= n − 1).
u64 LargestReadable(u64 n, u64 e) {
  return IntegerRoot(n - 1, static_cast<unsigned>(std::min<u64>(e, 64))).root;
}

}  // namespace

std::string Reason(const SmallExponentResult& r) {
  using F = SmallExponentFailure;
  switch (r.failure) {
    case F::None:
      return {};
    case F::ModulusTooSmall:
      return ModulusTooSmallReason(r.n);
    case F::ExponentZero:
      return Format(translate("explain/attacks/smalle",
                              "e = 0: every message encrypts to %1 = 1, so the cipher carries "
                              "nothing: the message is lost, not hidden."),
                    Pow("m", 0));
    case F::CipherNotBelowModulus:
      return CipherNotBelowReason("c", r.c, r.n);
    case F::NotAPerfectPower:
      return Format(translate("explain/attacks/smalle",
                              "c = %1 is not %2 for any whole m (its %3 lies between %4 and %5), "
                              "so %2 was at least n = %6 and was reduced modulo n."),
                    U(r.c), Pow("m", r.e), RootName(r.e), U(r.root), U(r.root + 1), U(r.n));
  }
  return {};
}

Document SmallExponent(const SmallExponentResult& r) {
  using F = SmallExponentFailure;
  Document document;
  document.push_back(Heading(Format(translate("explain/attacks/smalle",
                                              "Small exponent: Eve knows the public key (n, e) = "
                                              "(%1, %2) and the cipher c = %3"),
                                    U(r.n), U(r.e), U(r.c))));
  if (r.failure == F::ModulusTooSmall || r.failure == F::ExponentZero ||
      r.failure == F::CipherNotBelowModulus) {
    return NotApplicable(std::move(document), Reason(r));
  }
  if (r.e == 1) {
    document.push_back(Paragraph(Format(translate("explain/attacks/smalle",
                                                  "e = 1 leaves every message as it is (%1 mod n "
                                                  "= m), so the cipher is the message: m = %2."),
                                        Pow("m", 1), U(r.c))));
    return document;
  }
  const std::string me = Pow("m", r.e);
  const u64 largest = LargestReadable(r.n, r.e);
  document.push_back(Paragraph(Format(
      translate("explain/attacks/smalle",
                "Encryption computes %1 mod n. When %1 is smaller than n, the reduction modulo n "
                "never happens: c is %1 itself, an ordinary whole number, and its ordinary %2 is "
                "m. Eve needs no private key and no factoring."),
      me, RootName(r.e))));
  document.push_back(
      Heading(Format(translate("explain/attacks/smalle", "1. The %1 of c"), RootName(r.e))));
  if (r.failure == F::None) {
    document.push_back(Working({Pow(U(r.root), r.e) + " = " + U(r.c) + " = c"}));
    document.push_back(Paragraph(Format(
        translate("explain/attacks/smalle",
                  "c is a perfect %1: m = %2. Check: %3 mod %4 = %5 = c. A working key pair gives "
                  "every message below n a cipher of its own, so this is the message."),
        PowerName(r.e), U(r.message), Pow(U(r.message), r.e), U(r.n), U(r.c))));
  } else {
    document.push_back(
        Working({PowerValue(r.root, r.e) + " < " + U(r.c) + " < " + PowerValue(r.root + 1, r.e)}));
    document.push_back(Paragraph(Format(
        translate("explain/attacks/smalle",
                  "c = %1 is not %2 for any whole m, so %2 was at least n = %3 and was reduced "
                  "modulo n: m is above %4, and the root tells Eve nothing. She could still try "
                  "the roots of c + n, c + 2n, … while %2 is only a few times n, but a message "
                  "near n in size needs about %5 tries."),
        U(r.c), me, U(r.n), U(largest), Pow("n", r.e - 1))));
  }
  Closing(
      document, 2,
      Format(translate("explain/attacks/smalle",
                       "Exactly when %1 < n: here for the messages m from 0 to %2 (%3 < %4 ≤ %5). "
                       "With e = 3 every message below the cube root of n is read, whatever the "
                       "primes."),
             me, U(largest), PowerValue(largest, r.e), U(r.n), PowerValue(largest + 1, r.e)),
      translate(
          "explain/attacks/smalle",
          "Real RSA pads every message with random bytes (PKCS #1 v1.5 or OAEP) to almost the "
          "length "
          "of n before encrypting, so the number encrypted is never small and its power is far "
          "above "
          "n. The usual exponent is e = 65537, and even with e = 3 padding defeats this attack."));
  return document;
}

Document MadeSmallExponentKey(const SmallExponentKey& key) {
  Document document;
  document.push_back(Heading(
      Format(translate("explain/attacks/smalle",
                       "A key and a message for the small exponent attack, from p = %1 and q = %2"),
             U(key.p), U(key.q))));
  document.push_back(
      Working({"n = p · q = " + U(key.p) + " · " + U(key.q) + " = " + U(key.n),
               "φ = (p − 1)(q − 1) = " + U(key.p - 1) + " · " + U(key.q - 1) + " = " + U(key.phi),
               Format(translate("explain/attacks/smalle",
                                "e = 3, gcd(3, φ) = 1 (neither p − 1 nor q − 1 is a multiple of "
                                "3), d = %1 mod φ = %2"),
                      Power("3", "−1"), U(key.d))}));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/smalle",
                "The message m = %1 is at most %2, the largest m with %3 < n (%4 < %5 ≤ %6), so c "
                "= %3 mod n = %7: the encryption never reduced modulo n. Run attack reads m from "
                "n, e and c alone."),
      U(key.m), U(key.largest), Pow("m", 3), PowerValue(key.largest, 3), U(key.n),
      PowerValue(key.largest + 1, 3), PowerValue(key.m, 3))));
  return document;
}

}  // namespace explain
