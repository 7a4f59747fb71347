// SPDX-License-Identifier: MIT
#include "explain/attacks/malleability.h"

#include "arith/primes.h"
#include "explain/attacks/common.h"
#include "explain/format.h"
#include "text/numbertext.h"

namespace explain {

namespace {

using namespace attacks;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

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
      return "t = " + U(r.t) + " leaves " + U(r.t % r.n) + " modulo n: " +
             (r.t % r.n == 0 ? "c′ = 0, which decrypts to 0 and tells nothing."
                             : "c′ = c, and Eve learns nothing new.");
    case F::FactorSharesPrime:
      return "t = " + U(r.t) + " shares the factor " + U(r.factor) + " with n = " + U(r.n) +
             ", so t has no inverse modulo n; but n = " + U(r.factor) + " · " + U(r.n / r.factor) +
             ": Eve has factored n and computes d as the owner did.";
    case F::KeyDoesNotDecrypt:
      return "(n, e, d) is no working key pair: the owner's decryption of c′ gives " +
             U(r.ownerReads) + ", not t·m mod n = " + U(MulMod(r.t % r.n, r.message, r.n)) + ".";
  }
  return {};
}

Document Malleability(const MalleabilityResult& r) {
  using F = MalleabilityFailure;
  Document document;
  document.push_back(Heading("Malleability: Eve changes a cipher she cannot read"));
  document.push_back(Paragraph(
      "RSA is multiplicative: " + Power("(m·t)", "e") + " = " + Power("m", "e") + " · " +
      Power("t", "e") + " (mod n). From the cipher c = " + Power("m", "e") +
      " mod n Eve makes c′ = c · " + Power("t", "e") +
      " mod n, the cipher of t·m, without knowing m. If the owner decrypts c′ for her (a server "
      "that answers with what it decrypted, or a recipient who shows the odd-looking result), "
      "Eve divides by t and has m."));
  if (r.failure != F::None && r.failure != F::KeyDoesNotDecrypt) {
    return NotApplicable(std::move(document), Reason(r));
  }
  document.push_back(Heading("1. Eve's changed cipher"));
  document.push_back(Working(
      {Pow(U(r.t), r.e) + " mod " + U(r.n) + " = " + U(r.multiplier),
       "c′ = " + U(r.c) + " · " + U(r.multiplier) + " mod " + U(r.n) + " = " + U(r.forged)}));
  document.push_back(Heading("2. The owner decrypts c′ with d = " + U(r.d)));
  document.push_back(Working({Pow(U(r.forged), r.d) + " mod " + U(r.n) + " = " + U(r.ownerReads)}));
  if (r.failure == F::KeyDoesNotDecrypt) return NotApplicable(std::move(document), Reason(r));
  const u128 product = static_cast<u128>(r.t) * r.message;
  document.push_back(Paragraph(
      r.wraps ? "That is t·m mod n: t·m = " + U(r.t) + " · " + U(r.message) + " = " +
                    UnsignedDecimalText(product) + " is at least n, so the owner reads t·m − " +
                    UnsignedDecimalText(product / r.n) + "·n = " + U(r.ownerReads) +
                    ", which does not look like a multiple of m at all."
              : "That is t·m = " + U(r.t) + " · " + U(r.message) + " = " + U(r.ownerReads) +
                    " itself, since t·m is below n."));
  document.push_back(Heading("3. Eve divides by t"));
  std::vector<std::string> lines;
  lines.push_back(Power(U(r.t), "−1") + " mod " + U(r.n) + " = " + U(r.tInverse) + "  (" + U(r.t) +
                  " · " + U(r.tInverse) + " mod " + U(r.n) + " = 1)");
  lines.push_back("m = " + U(r.ownerReads) + " · " + U(r.tInverse) + " mod " + U(r.n) + " = " +
                  U(r.recovered));
  document.push_back(Working(lines));
  document.push_back(
      Paragraph("The message is m = " + U(r.recovered) +
                ", and the owner never decrypted c itself. Check: " + Pow(U(r.recovered), r.e) +
                " mod " + U(r.n) + " = " + U(PowMod(r.recovered, r.e, r.n)) + " = c."));
  Closing(
      document, 4,
      "For any t that shares no prime with n (if it does, gcd(t, n) factors n), whenever the "
      "owner decrypts a cipher of Eve's choosing and lets her see the result.",
      "Padding with structure and randomness (OAEP): c′ decrypts to a number whose padding does "
      "not check, so the owner rejects it and shows nothing. Signatures need the same care, "
      "since unpadded RSA signatures multiply too.");
  return document;
}

}  // namespace explain
