// SPDX-License-Identifier: MIT
#include "explain/attacks/malleability.h"

#include "arith/primes.h"
#include "explain/attacks/common.h"
#include "explain/format.h"
#include "text/numbertext.h"
#include "text/translate.h"

namespace explain {

namespace {

using namespace attacks;
using u64 = std::uint64_t;
using u128 = unsigned __int128;
using i18n::Format;
using i18n::translate;

}  // namespace

std::string Reason(const MalleabilityResult& r) {
  using F = MalleabilityFailure;
  switch (r.failure) {
    case F::None:
      return {};
    case F::ModulusTooSmall:
      return ModulusTooSmallReason(r.n);
    case F::CipherNotBelowModulus:
      return CipherNotBelowReason("c", r.c, r.n);
    case F::TrivialFactor:
      return Format(
          r.t % r.n == 0
              ? translate("explain/attacks/malleability",
                          "t = %1 leaves %2 modulo n: c′ = 0, which decrypts to 0 and "
                          "tells nothing.")
              : translate("explain/attacks/malleability",
                          "t = %1 leaves %2 modulo n: c′ = c, and Eve learns nothing new."),
          U(r.t), U(r.t % r.n));
    case F::FactorSharesPrime:
      return Format(translate("explain/attacks/malleability",
                              "t = %1 shares the factor %2 with n = %3, so t has no inverse "
                              "modulo n; but n = %2 · %4: Eve has factored n and computes d as "
                              "the owner did."),
                    U(r.t), U(r.factor), U(r.n), U(r.n / r.factor));
    case F::KeyDoesNotDecrypt:
      return Format(translate("explain/attacks/malleability",
                              "(n, e, d) is no working key pair: the owner's decryption of c′ "
                              "gives %1, not t·m mod n = %2."),
                    U(r.ownerReads), U(MulMod(r.t % r.n, r.message, r.n)));
  }
  return {};
}

Document Malleability(const MalleabilityResult& r) {
  using F = MalleabilityFailure;
  Document document;
  document.push_back(Heading(translate("explain/attacks/malleability",
                                       "Malleability: Eve changes a cipher she cannot read")));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/malleability",
                "RSA is multiplicative: %1 = %2 · %3 (mod n). From the cipher c = %2 mod n Eve "
                "makes c′ = c · %3 mod n, the cipher of t·m, without knowing m. If the owner "
                "decrypts c′ for her (a server that answers with what it decrypted, or a "
                "recipient who shows the odd-looking result), Eve divides by t and has m."),
      Power("(m·t)", "e"), Power("m", "e"), Power("t", "e"))));
  if (r.failure != F::None && r.failure != F::KeyDoesNotDecrypt) {
    return NotApplicable(std::move(document), Reason(r));
  }
  document.push_back(Heading(translate("explain/attacks/malleability", "1. Eve's changed cipher")));
  document.push_back(Working(
      {Pow(U(r.t), r.e) + " mod " + U(r.n) + " = " + U(r.multiplier),
       "c′ = " + U(r.c) + " · " + U(r.multiplier) + " mod " + U(r.n) + " = " + U(r.forged)}));
  document.push_back(Heading(Format(
      translate("explain/attacks/malleability", "2. The owner decrypts c′ with d = %1"), U(r.d))));
  document.push_back(Working({Pow(U(r.forged), r.d) + " mod " + U(r.n) + " = " + U(r.ownerReads)}));
  if (r.failure == F::KeyDoesNotDecrypt) return NotApplicable(std::move(document), Reason(r));
  const u128 product = static_cast<u128>(r.t) * r.message;
  document.push_back(Paragraph(
      r.wraps ? Format(translate("explain/attacks/malleability",
                                 "That is t·m mod n: t·m = %1 · %2 = %3 is at least n, so the "
                                 "owner reads t·m − %4·n = %5, which does not look like a "
                                 "multiple of m at all."),
                       U(r.t), U(r.message), UnsignedDecimalText(product),
                       UnsignedDecimalText(product / r.n), U(r.ownerReads))
              : Format(translate("explain/attacks/malleability",
                                 "That is t·m = %1 · %2 = %3 itself, since t·m is below n."),
                       U(r.t), U(r.message), U(r.ownerReads))));
  document.push_back(Heading(translate("explain/attacks/malleability", "3. Eve divides by t")));
  std::vector<std::string> lines;
  lines.push_back(Power(U(r.t), "−1") + " mod " + U(r.n) + " = " + U(r.tInverse) + "  (" + U(r.t) +
                  " · " + U(r.tInverse) + " mod " + U(r.n) + " = 1)");
  lines.push_back("m = " + U(r.ownerReads) + " · " + U(r.tInverse) + " mod " + U(r.n) + " = " +
                  U(r.recovered));
  document.push_back(Working(lines));
  document.push_back(Paragraph(Format(
      translate("explain/attacks/malleability",
                "The message is m = %1, and the owner never decrypted c itself. Check: %2 mod %3 "
                "= %4 = c."),
      U(r.recovered), Pow(U(r.recovered), r.e), U(r.n), U(PowMod(r.recovered, r.e, r.n)))));
  Closing(
      document, 4,
      translate(
          "explain/attacks/malleability",
          "For any t that shares no prime with n (if it does, gcd(t, n) factors n), whenever the "
          "owner decrypts a cipher of Eve's choosing and lets her see the result."),
      translate(
          "explain/attacks/malleability",
          "Padding with structure and randomness (OAEP): c′ decrypts to a number whose padding "
          "does "
          "not check, so the owner rejects it and shows nothing. Signatures need the same care, "
          "since unpadded RSA signatures multiply too."));
  return document;
}

}  // namespace explain
