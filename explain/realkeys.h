// SPDX-License-Identifier: MIT
// The explanations of keys of real size: how the key was made, each step of
// a padding with its real bytes (PKCS#1 v1.5's 00 02 PS 00 M, OAEP's masks,
// PSS's M′, H and DB), and the lessons that set real RSA apart from the
// textbook. Long values are folded (their first and last digits and their
// size) unless shown whole.
#ifndef EXPLAIN_REALKEYS_H
#define EXPLAIN_REALKEYS_H

#include <string>
#include <vector>

#include "arith/padding.h"
#include "arith/realkey.h"
#include "explain/document.h"

namespace explain {

// Folded(number, hex, whole): "9ec3e4fe…7b2c01 (2048 bits, 617 digits)", or
// every digit when whole (or when it has at most 40 digits).
std::string Folded(const Bytes& number, bool hex, bool whole);
// FoldedBytes(bytes, whole): hexadecimal bytes in pairs, "00 02 8f 3a … 00 48 65"
// with the count, folded past 24 bytes unless whole.
std::string FoldedBytes(const Bytes& bytes, bool whole);

// RealKeyMade(key, report, hex, whole): p, q, n, φ and λ, e, d and the CRT
// values with their sizes; how the primes were drawn and tested; why d is
// taken modulo λ.
Document RealKeyMade(const RealPrivateKey& key, const GenerationReport& report, bool hex,
                     bool whole);

// The encryption of a message: the block field by field, the number it is,
// the power, the cipher.
Document RealEncryptedNone(const RealPublicKey& key, const Bytes& message, const Bytes& cipher,
                           bool whole);
Document RealEncryptedPkcs1(const RealPublicKey& key, const Pkcs1Block& block, const Bytes& cipher,
                            bool whole);
Document RealEncryptedOaep(const RealPublicKey& key, const OaepBlock& block, const Bytes& cipher,
                           bool whole);
// The decryption: the power back, then each check of the padding, or that
// it is wrong and why no more is said.
Document RealDecryptedOaep(const OaepBlock& block, bool whole);
Document RealDecryptedPkcs1(const Bytes& em, const Bytes& message, bool whole);
Document RealPaddingWrong(const std::string& padding);
// Signatures: EMSA-PKCS1-v1_5 and PSS laid out, and s = EM^d mod n.
Document RealSignedPkcs1(const Pkcs1Signature& signature, const Bytes& s, bool whole);
Document RealSignedPss(const PssBlock& block, std::size_t emBits, const Bytes& s, bool whole);
Document RealVerified(bool valid, const std::string& padding);

// The lessons, each done on the key on screen.
// Twice(none1, none2, oaep1, oaep2): the same message encrypted twice.
Document LessonTwice(const Bytes& none1, const Bytes& none2, const Bytes& oaep1, const Bytes& oaep2,
                     bool whole);
// Doubled(c, c2, m2Textbook, oaepRefused): c · 2^e decrypts to 2m without padding, and OAEP refuses
// it.
Document LessonDoubled(const Bytes& c, const Bytes& doubled, const Bytes& m, const Bytes& twiceM,
                       bool oaepRefused, bool whole);
// Forgery(tries, found, pssTries): with s = h^d of a hash reduced to `bits`
// bits a changed message is found; with PSS none.
Document LessonForgery(unsigned bits, std::size_t tries, const std::string& original,
                       const std::string& forged, bool pssHeld);
// Crt(withD, withCrt, runs): the times of decryption by d alone and by the CRT values.
Document LessonCrt(double withD, double withCrt, int runs, std::size_t bits);

// One rung of Eve's ladder: a modulus of `bits` bits factored in `seconds`.
struct Rung {
  unsigned bits = 0;
  double seconds = 0;
};
// EveLadder(rungs, bits): the times measured here, fitted (they double every
// 4 bits, as Pollard's rho needs about √p steps) and carried on to `bits`,
// beside the record (RSA-250, 829 bits, about 2,700 core-years with the
// number field sieve) and that sieve's growth carried on to `bits`.
Document EveLadder(const std::vector<Rung>& rungs, std::size_t bits);

}  // namespace explain

#endif
