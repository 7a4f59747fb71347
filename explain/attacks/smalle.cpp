// SPDX-License-Identifier: MIT
#include "explain/attacks/smalle.h"

#include <algorithm>

#include "arith/roots.h"
#include "explain/attacks/common.h"

namespace explain {

namespace {

using namespace attacks;
using u64 = std::uint64_t;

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
      return "e = 0: every message encrypts to " + Pow("m", 0) +
             " = 1, so the cipher carries nothing: the message is lost, not hidden.";
    case F::CipherNotBelowModulus:
      return CipherNotBelowReason("c", r.c, r.n);
    case F::NotAPerfectPower:
      return "c = " + U(r.c) + " is not " + Pow("m", r.e) + " for any whole m (its " +
             RootName(r.e) + " lies between " + U(r.root) + " and " + U(r.root + 1) + "), so " +
             Pow("m", r.e) + " was at least n = " + U(r.n) + " and was reduced modulo n.";
  }
  return {};
}

Document SmallExponent(const SmallExponentResult& r) {
  using F = SmallExponentFailure;
  Document document;
  document.push_back(Heading("Small exponent: Eve knows the public key (n, e) = (" + U(r.n) + ", " +
                             U(r.e) + ") and the cipher c = " + U(r.c)));
  if (r.failure == F::ModulusTooSmall || r.failure == F::ExponentZero ||
      r.failure == F::CipherNotBelowModulus) {
    return NotApplicable(std::move(document), Reason(r));
  }
  if (r.e == 1) {
    document.push_back(Paragraph("e = 1 leaves every message as it is (" + Pow("m", 1) +
                                 " mod n = m), so the cipher is the message: m = " + U(r.c) + "."));
    return document;
  }
  const std::string me = Pow("m", r.e);
  const u64 largest = LargestReadable(r.n, r.e);
  document.push_back(Paragraph("Encryption computes " + me + " mod n. When " + me +
                               " is smaller than n, the reduction modulo n never happens: c is " +
                               me + " itself, an ordinary whole number, and its ordinary " +
                               RootName(r.e) +
                               " is m. Eve needs no private key and no factoring."));
  document.push_back(Heading("1. The " + RootName(r.e) + " of c"));
  if (r.failure == F::None) {
    document.push_back(Working({Pow(U(r.root), r.e) + " = " + U(r.c) + " = c"}));
    document.push_back(Paragraph(
        "c is a perfect " + PowerName(r.e) + ": m = " + U(r.message) +
        ". Check: " + Pow(U(r.message), r.e) + " mod " + U(r.n) + " = " + U(r.c) +
        " = c. A working key pair gives every message below n a cipher of its own, so this "
        "is the message."));
  } else {
    document.push_back(
        Working({PowerValue(r.root, r.e) + " < " + U(r.c) + " < " + PowerValue(r.root + 1, r.e)}));
    document.push_back(Paragraph(
        "c = " + U(r.c) + " is not " + me + " for any whole m, so " + me +
        " was at least n = " + U(r.n) + " and was reduced modulo n: m is above " + U(largest) +
        ", and the root tells Eve nothing. She could still try the roots of c + n, c + 2n, … "
        "while " +
        me + " is only a few times n, but a message near n in size needs about " +
        Pow("n", r.e - 1) + " tries."));
  }
  Closing(
      document, 2,
      "Exactly when " + me + " < n: here for the messages m from 0 to " + U(largest) + " (" +
          PowerValue(largest, r.e) + " < " + U(r.n) + " ≤ " + PowerValue(largest + 1, r.e) +
          "). With e = 3 every message below the cube root of n is read, whatever the primes.",
      "Real RSA pads every message with random bytes (PKCS #1 v1.5 or OAEP) to almost the length "
      "of n before encrypting, so the number encrypted is never small and its power is far above "
      "n. The usual exponent is e = 65537, and even with e = 3 padding defeats this attack.");
  return document;
}

Document MadeSmallExponentKey(const SmallExponentKey& key) {
  Document document;
  document.push_back(Heading("A key and a message for the small exponent attack, from p = " +
                             U(key.p) + " and q = " + U(key.q)));
  document.push_back(
      Working({"n = p · q = " + U(key.p) + " · " + U(key.q) + " = " + U(key.n),
               "φ = (p − 1)(q − 1) = " + U(key.p - 1) + " · " + U(key.q - 1) + " = " + U(key.phi),
               "e = 3, gcd(3, φ) = 1 (neither p − 1 nor q − 1 is a multiple of 3), d = " +
                   Power("3", "−1") + " mod φ = " + U(key.d)}));
  document.push_back(Paragraph("The message m = " + U(key.m) + " is at most " + U(key.largest) +
                               ", the largest m with " + Pow("m", 3) + " < n (" +
                               PowerValue(key.largest, 3) + " < " + U(key.n) + " ≤ " +
                               PowerValue(key.largest + 1, 3) + "), so c = " + Pow("m", 3) +
                               " mod n = " + PowerValue(key.m, 3) +
                               ": the encryption never reduced modulo n. Run attack reads m from "
                               "n, e and c alone."));
  return document;
}

}  // namespace explain
