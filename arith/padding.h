// SPDX-License-Identifier: MIT
// The paddings of real RSA (RFC 8017), each step recorded so that the pane
// can show the bytes: for encryption EME-PKCS1-v1_5 (00 02 PS 00 M) and
// EME-OAEP with SHA-256 and MGF1-SHA-256 and the empty label; for signatures
// EMSA-PKCS1-v1_5 with SHA-256 and EMSA-PSS with SHA-256, MGF1-SHA-256 and a
// salt of 32 bytes. Decoding fails with EPadding "the padding is wrong" and
// nothing else, whichever check failed: a program that says which would hand
// an attacker an oracle (Bleichenbacher's, Manger's). Plain C++ (nettle's
// SHA-256), no Qt.
#ifndef ARITH_PADDING_H
#define ARITH_PADDING_H

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "arith/realkey.h"
#include "text/translate.h"

class EPadding : public std::runtime_error {
 public:
  EPadding() : std::runtime_error(i18n::translate("arith/padding", "the padding is wrong")) {}
};

// A message too long for the key and padding; the message names the largest length.
class ETooLong : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kHashSize = 32;  // SHA-256
inline constexpr std::size_t kSaltSize = 32;

// Mgf1(seed, length): MGF1 with SHA-256 (RFC 8017 B.2.1).
Bytes Mgf1(const Bytes& seed, std::size_t length);
// Sha256Of(bytes): the digest as bytes.
Bytes Sha256Of(const Bytes& bytes);

// Largest messages: k − 11 for PKCS#1 v1.5, k − 2·32 − 2 for OAEP, k for none.
std::size_t LargestPkcs1Message(std::size_t k);
std::size_t LargestOaepMessage(std::size_t k);

// PKCS#1 v1.5 encryption block: EM = 00 02 PS 00 M, PS at least 8 random non-zero bytes.
struct Pkcs1Block {
  Bytes ps, message, em;
};
// Pkcs1Encode(message, k, random): the block; random gives the bytes of PS
// (the system's random source when empty; a test gives its own). Fails with
// ETooLong "the message has 300 bytes; this key and padding take at most 245".
Pkcs1Block Pkcs1Encode(const Bytes& message, std::size_t k, const Bytes& random = {});
// Pkcs1Decode(em): M, or EPadding.
Bytes Pkcs1Decode(const Bytes& em);

// OAEP (RFC 8017 7.1.1): DB = lHash ‖ PS ‖ 01 ‖ M; maskedDB = DB ⊕ MGF1(seed);
// maskedSeed = seed ⊕ MGF1(maskedDB); EM = 00 ‖ maskedSeed ‖ maskedDB.
struct OaepBlock {
  Bytes lHash, ps, message, db, seed, dbMask, maskedDb, seedMask, maskedSeed, em;
};
// OaepEncode(message, k, seed): seed of 32 bytes (random when empty). Fails with ETooLong.
OaepBlock OaepEncode(const Bytes& message, std::size_t k, const Bytes& seed = {});
// OaepDecode(em): the steps back, or EPadding, every check done before the answer.
OaepBlock OaepDecode(const Bytes& em);

// EMSA-PKCS1-v1_5 with SHA-256: EM = 00 01 FF…FF 00 ‖ DigestInfo ‖ H.
struct Pkcs1Signature {
  Bytes hash, digestInfo, em;
};
Pkcs1Signature Pkcs1SignatureEncode(const Bytes& message, std::size_t k);

// EMSA-PSS (RFC 8017 9.1.1): M′ = 00×8 ‖ mHash ‖ salt; H = Hash(M′);
// DB = PS ‖ 01 ‖ salt; maskedDB = DB ⊕ MGF1(H); EM = maskedDB ‖ H ‖ BC,
// emBits = bits of n − 1, the leftmost bits of maskedDB cleared.
struct PssBlock {
  Bytes mHash, salt, mPrime, h, db, dbMask, maskedDb, em;
};
// PssEncode(message, emBits, salt): salt of 32 bytes (random when empty).
PssBlock PssEncode(const Bytes& message, std::size_t emBits, const Bytes& salt = {});
// PssVerify(message, em, emBits): whether EM is a PSS encoding of the message (RFC 8017 9.1.2).
bool PssVerify(const Bytes& message, const Bytes& em, std::size_t emBits);

// VerifySignature(key, message, signature, pss): whether the signature, k
// bytes below n, verifies for the message: s^e mod n is its PSS encoding
// (EM of ⌈emBits/8⌉ bytes, emBits = bits of n − 1, after a zero byte when
// that is one byte fewer than k) or its PKCS#1 v1.5 encoding. False for a
// signature of another length or not below n.
bool VerifySignature(const RealPublicKey& key, const Bytes& message, const Bytes& signature,
                     bool pss);

// AsBytes(text): a text's bytes.
Bytes AsBytes(std::string_view text);

#endif
