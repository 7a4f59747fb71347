// SPDX-License-Identifier: MIT
#include "arith/padding.h"

#include <algorithm>

#include "arith/sha256.h"

namespace {

// The DER of DigestInfo for SHA-256, before the 32 bytes of the hash (RFC 8017 9.2, note 1).
const Bytes kSha256DigestInfo = {0x30, 0x31, 0x30, 0x0d, 0x06, 0x09, 0x60, 0x86, 0x48, 0x01,
                                 0x65, 0x03, 0x04, 0x02, 0x01, 0x05, 0x00, 0x04, 0x20};

// The result takes its length from a, and b must be at least as long, since only a.size() bounds
// the loop.
Bytes Xor(const Bytes& a, const Bytes& b) {
  Bytes out(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) out[i] = a[i] ^ b[i];
  return out;
}

// The parts are passed by address, so each must be a named object that outlives the call; that is
// why even single bytes such as zero and one are locals in the callers.
Bytes Concat(std::initializer_list<const Bytes*> parts) {
  Bytes out;
  for (const Bytes* part : parts) out.insert(out.end(), part->begin(), part->end());
  return out;
}

[[noreturn]] void TooLong(std::size_t size, std::size_t largest) {
  throw ETooLong(i18n::Format(
      i18n::translate("arith/padding",
                      "the message has %1 bytes; this key and padding take at most %2"),
      size, largest));
}

}  // namespace

Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes Sha256Of(const Bytes& bytes) {
  const Sha256::Digest digest =
      Sha256::Of(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return Bytes(digest.begin(), digest.end());
}

Bytes Mgf1(const Bytes& seed, std::size_t length) {
  Bytes mask;
  // Each block hashes a fresh copy of the seed followed by the counter as four big-endian bytes,
  // so the second one ends in 00 00 00 01.
  for (std::uint32_t counter = 0; mask.size() < length; ++counter) {
    Bytes block = seed;
    for (int shift = 24; shift >= 0; shift -= 8)
      block.push_back(static_cast<std::uint8_t>(counter >> shift));
    const Bytes digest = Sha256Of(block);
    mask.insert(mask.end(), digest.begin(), digest.end());
  }
  // Whole digests usually overshoot: for 223 bytes, seven digests give 224 and the last byte is
  // dropped.
  mask.resize(length);
  return mask;
}

// The 11 bytes are 00 02, eight bytes of PS and the 00 after it; a smaller k gives 0 instead of
// wrapping around. For k = 256 the limit is 245.
std::size_t LargestPkcs1Message(std::size_t k) { return k >= 11 ? k - 11 : 0; }
std::size_t LargestOaepMessage(std::size_t k) {
  // The two hash lengths are the masked seed and lHash, the 2 is the leading 00 and the 01 before
  // the message: k = 256 leaves 190.
  return k >= 2 * kHashSize + 2 ? k - 2 * kHashSize - 2 : 0;
}

Pkcs1Block Pkcs1Encode(const Bytes& message, std::size_t k, const Bytes& random) {
  if (message.size() > LargestPkcs1Message(k)) TooLong(message.size(), LargestPkcs1Message(k));
  Pkcs1Block block;
  block.message = message;
  // PS fills whatever the message and the three fixed bytes leave: k = 256 with 100 bytes of
  // message gives 153.
  const std::size_t psSize = k - 3 - message.size();
  block.ps = random;
  // Zeros are dropped because Pkcs1Decode ends PS at the first one, so further draws may be needed
  // to fill the gap. Only bytes drawn here are filtered; those passed in random must be non-zero
  // already.
  while (block.ps.size() < psSize) {
    for (const std::uint8_t byte : RandomBytes(psSize)) {
      if (byte != 0 && block.ps.size() < psSize) block.ps.push_back(byte);
    }
  }
  block.ps.resize(psSize);
  const Bytes head{0x00, 0x02}, zero{0x00};
  block.em = Concat({&head, &block.ps, &zero, &message});
  return block;
}

Bytes Pkcs1Decode(const Bytes& em) {
  // Every byte looked at, the answer given once at the end.
  if (em.size() < 11) throw EPadding();
  // Stays 0 only when the block starts with 00 02; later checks OR their failures in.
  unsigned bad = em[0] | (em[1] ^ 0x02);
  std::size_t separator = 0;
  unsigned found = 0;
  for (std::size_t i = 2; i < em.size(); ++i) {
    const unsigned zero = em[i] == 0 ? 1u : 0u;
    // Is 1 only at the first zero, while found is still 0, so zeros inside the message don't move
    // the separator.
    const unsigned first = zero & (found ^ 1u);
    separator = first ? i : separator;
    found |= zero;
  }
  bad |= found ^ 1u;
  // PS starts at index 2, so eight bytes of it put the separator at index 10 or later.
  bad |= separator < 10 ? 1u : 0u;  // PS of at least 8 bytes
  if (bad != 0) throw EPadding();
  return Bytes(em.begin() + static_cast<std::ptrdiff_t>(separator + 1), em.end());
}

OaepBlock OaepEncode(const Bytes& message, std::size_t k, const Bytes& seed) {
  if (message.size() > LargestOaepMessage(k)) TooLong(message.size(), LargestOaepMessage(k));
  OaepBlock block;
  block.message = message;
  block.lHash = Sha256Of({});
  // PS may be empty; with k = 256 and 100 bytes of message it is 90 zeros, which makes DB k - 33 =
  // 223 bytes, the length of dbMask.
  block.ps.assign(k - message.size() - 2 * kHashSize - 2, 0);
  const Bytes one{0x01};
  block.db = Concat({&block.lHash, &block.ps, &one, &message});
  block.seed = seed.empty() ? RandomBytes(kHashSize) : seed;
  block.dbMask = Mgf1(block.seed, k - kHashSize - 1);
  block.maskedDb = Xor(block.db, block.dbMask);
  // The seed's mask comes from the masked DB, not from DB, because that is what OaepDecode has in
  // hand: it recovers the seed first and DB from it.
  block.seedMask = Mgf1(block.maskedDb, kHashSize);
  block.maskedSeed = Xor(block.seed, block.seedMask);
  const Bytes zero{0x00};
  // The leading zero keeps the block, read as a number, below any modulus of exactly k bytes.
  block.em = Concat({&zero, &block.maskedSeed, &block.maskedDb});
  return block;
}

OaepBlock OaepDecode(const Bytes& em) {
  const std::size_t k = em.size();
  if (k < 2 * kHashSize + 2) throw EPadding();
  OaepBlock block;
  block.em = em;
  block.lHash = Sha256Of({});
  block.maskedSeed.assign(em.begin() + 1, em.begin() + 1 + kHashSize);
  block.maskedDb.assign(em.begin() + 1 + kHashSize, em.end());
  block.seedMask = Mgf1(block.maskedDb, kHashSize);
  block.seed = Xor(block.maskedSeed, block.seedMask);
  block.dbMask = Mgf1(block.seed, k - kHashSize - 1);
  block.db = Xor(block.maskedDb, block.dbMask);
  // Y = 0, lHash′ = lHash, then 00…00 01: every check made, one answer.
  unsigned bad = em[0];
  for (std::size_t i = 0; i < kHashSize; ++i) bad |= block.db[i] ^ block.lHash[i];
  std::size_t one = 0;
  unsigned found = 0, wrongBeforeOne = 0;
  for (std::size_t i = kHashSize; i < block.db.size(); ++i) {
    const unsigned isOne = block.db[i] == 1 ? 1u : 0u;
    const unsigned isZero = block.db[i] == 0 ? 1u : 0u;
    const unsigned before = found ^ 1u;
    one = (isOne & before) ? i : one;
    // Up to the first 01 only 00 may occur. Since found is updated last, the 01 itself still
    // counts as before, and whatever follows it is message and goes unchecked.
    wrongBeforeOne |= before & ((isOne | isZero) ^ 1u);
    found |= isOne;
  }
  bad |= (found ^ 1u) | wrongBeforeOne;
  if (bad != 0) throw EPadding();
  block.ps.assign(block.db.begin() + kHashSize,
                  block.db.begin() + static_cast<std::ptrdiff_t>(one));
  // When the 01 is the last byte of DB the message is empty, which is valid.
  block.message.assign(block.db.begin() + static_cast<std::ptrdiff_t>(one + 1), block.db.end());
  return block;
}

Pkcs1Signature Pkcs1SignatureEncode(const Bytes& message, std::size_t k) {
  Pkcs1Signature signature;
  signature.hash = Sha256Of(message);
  signature.digestInfo = Concat({&kSha256DigestInfo, &signature.hash});
  // DigestInfo with its hash is 19 + 32 = 51 bytes, so k must be at least 62, which leaves room
  // for eight FF bytes below.
  if (k < signature.digestInfo.size() + 11) {
    throw ETooLong(i18n::translate(
        "arith/padding", "the key is too small for a PKCS#1 v1.5 signature with SHA-256"));
  }
  const Bytes head{0x00, 0x01}, zero{0x00};
  const Bytes ff(k - signature.digestInfo.size() - 3, 0xFF);
  signature.em = Concat({&head, &ff, &zero, &signature.digestInfo});
  return signature;
}

PssBlock PssEncode(const Bytes& message, std::size_t emBits, const Bytes& salt) {
  const std::size_t emLen = (emBits + 7) / 8;
  if (emLen < kHashSize + kSaltSize + 2)
    throw ETooLong(i18n::translate(
        "arith/padding", "the key is too small for PSS with SHA-256 and a salt of 32 bytes"));
  PssBlock block;
  block.mHash = Sha256Of(message);
  block.salt = salt.empty() ? RandomBytes(kSaltSize) : salt;
  const Bytes zeros(8, 0);
  block.mPrime = Concat({&zeros, &block.mHash, &block.salt});
  block.h = Sha256Of(block.mPrime);
  // With emBits = 2047, emLen is 256 and PS is 190 zeros; at the smallest emLen, 66, it is empty.
  const Bytes ps(emLen - kSaltSize - kHashSize - 2, 0), one{0x01};
  block.db = Concat({&ps, &one, &block.salt});
  block.dbMask = Mgf1(block.h, emLen - kHashSize - 1);
  block.maskedDb = Xor(block.db, block.dbMask);
  // Clears the bits of the first byte beyond emBits: for 2047 bits in 256 bytes the mask is 0xFF
  // >> 1 = 0x7F.
  block.maskedDb[0] &= static_cast<std::uint8_t>(0xFF >> (8 * emLen - emBits));
  const Bytes bc{0xBC};
  block.em = Concat({&block.maskedDb, &block.h, &bc});
  return block;
}

bool PssVerify(const Bytes& message, const Bytes& em, std::size_t emBits) {
  const std::size_t emLen = (emBits + 7) / 8;
  if (em.size() != emLen || emLen < kHashSize + kSaltSize + 2 || em.back() != 0xBC) return false;
  const Bytes maskedDb(em.begin(), em.begin() + static_cast<std::ptrdiff_t>(emLen - kHashSize - 1));
  const Bytes h(em.begin() + static_cast<std::ptrdiff_t>(emLen - kHashSize - 1), em.end() - 1);
  // Covers the bits PssEncode cleared: 0x80 for 2047 bits. When emBits is a multiple of 8 the
  // shift is 8 and the cast leaves 0.
  const auto leftmost = static_cast<std::uint8_t>(0xFF << (8 - (8 * emLen - emBits)));
  if (8 * emLen != emBits && (maskedDb[0] & leftmost) != 0) return false;
  Bytes db = Xor(maskedDb, Mgf1(h, emLen - kHashSize - 1));
  // Unmasking puts mask bits back where the encoder had cleared them, so they must go before PS is
  // compared with zero.
  db[0] &= static_cast<std::uint8_t>(0xFF >> (8 * emLen - emBits));
  const std::size_t psSize = emLen - kHashSize - kSaltSize - 2;
  for (std::size_t i = 0; i < psSize; ++i) {
    if (db[i] != 0) return false;
  }
  if (db[psSize] != 0x01) return false;
  // The salt isn't known beforehand; it is read from the end of DB, and hashing it again with the
  // message must reproduce h.
  const Bytes salt(db.end() - static_cast<std::ptrdiff_t>(kSaltSize), db.end());
  const Bytes zeros(8, 0), mHash = Sha256Of(message);
  return Sha256Of(Concat({&zeros, &mHash, &salt})) == h;
}

bool VerifySignature(const RealPublicKey& key, const Bytes& message, const Bytes& signature,
                     bool pss) {
  const std::size_t k = key.Size();
  if (signature.size() != k) return false;
  Bytes em;
  try {
    em = RsaPublic(key, signature);
  } catch (const ERealKey&) {
    return false;  // not below n
  }
  // This encoding has no random part, so the expected block is rebuilt and compared whole, with
  // nothing parsed.
  if (!pss) return em == Pkcs1SignatureEncode(message, k).em;
  const std::size_t emBits = key.Bits() - 1;
  const std::size_t emLen = (emBits + 7) / 8;
  // A 2048-bit n gives emBits 2047 and emLen 256 = k, so nothing precedes EM; a 2049-bit n gives
  // emLen 256 but k = 257, and the extra first byte must be zero.
  const auto start = em.end() - static_cast<std::ptrdiff_t>(emLen);
  return std::all_of(em.begin(), start, [](std::uint8_t b) { return b == 0; }) &&
         PssVerify(message, Bytes(start, em.end()), emBits);
}
