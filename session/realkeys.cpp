// SPDX-License-Identifier: MIT
#include "session/realkeys.h"

#include <cctype>
#include <chrono>
#include <stdexcept>

#include "arith/padding.h"
#include "text/keyfile.h"
#include "text/translate.h"

namespace session {

namespace {

namespace rc = real_controls;

// Only the textbook name goes through translate, since the other two are names of standards and
// read the same in each language. Oaep is reached through default, so a padding added to the enum
// would be called OAEP until it gets its own case.
std::string PaddingName(RealPadding padding) {
  switch (padding) {
    case RealPadding::None:
      return i18n::translate("session/realkeys", "textbook");
    case RealPadding::Pkcs1:
      return "PKCS#1 v1.5";
    default:
      return "OAEP";
  }
}

Bytes MessageBytes(const RealTexts& texts) { return AsBytes(texts.message); }

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The hash of a message reduced to `bits` bits, as a toy key's modulus reduces it.
std::uint64_t ReducedHash(const std::string& message, unsigned bits) {
  // Takes the last eight of the digest's 32 bytes, indexes 24 to 31, as a big-endian number, then
  // masks it to the low bits. With bits = 16 the mask is 0xffff, so only the last two digest bytes
  // count. bits must stay below 64, as a shift by the full width is undefined.
  const Bytes digest = Sha256Of(AsBytes(message));
  std::uint64_t value = 0;
  for (std::size_t i = digest.size() - 8; i < digest.size(); ++i) value = value << 8 | digest[i];
  return value & ((std::uint64_t{1} << bits) - 1);
}

}  // namespace

// Each byte gives exactly two digits, high half first, so leading zeros survive: 0x0a becomes "0a"
// and 0x3f becomes "3f". Decrypt relies on this, because it compares the number of cipher bytes
// with the size of the key.
std::string HexOf(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

// Works in two passes: blanks are dropped and digits checked first, then the digits are paired. A
// blank may therefore even split a pair: "0 a" is the one byte 0x0a. Empty or blank text gives no
// bytes and no error.
Bytes BytesOfHex(const std::string& text) {
  std::string digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    // The cast matters: isxdigit is undefined for a negative char, which a byte of a UTF-8 letter
    // can be. The position reported counts from 1 in the text as typed, blanks included, so in "0a
    // g1" the 'g' is at position 4.
    if (!std::isxdigit(static_cast<unsigned char>(c))) {
      throw std::runtime_error(
          i18n::Format(i18n::translate("session/realkeys", "not hexadecimal: '%1' at position %2"),
                       std::string(1, c), i + 1));
    }
    digits += c;
  }
  if (digits.size() % 2 != 0) {
    throw std::runtime_error(
        i18n::translate("session/realkeys", "an odd number of hexadecimal digits"));
  }
  Bytes bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    // stoi cannot fail here, since each pair holds two characters already checked as hexadecimal
    // digits.
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// Throws rather than returning nothing, so commands call it first inside Guarded and need no check
// of their own. The reference points into key_ and holds only until Take or Import replaces the
// key.
const RealPrivateKey& RealKeys::Private() const {
  if (!key_) {
    throw std::runtime_error(i18n::translate(
        "session/realkeys", "No private key: press Generate, or import a private key."));
  }
  return *key_;
}

// Needs less than Private: an imported public key alone is enough, which is why Encrypt, Verify
// and LessonTwice ask for this one.
const RealPublicKey& RealKeys::PublicKey() const {
  if (!public_) {
    throw std::runtime_error(
        i18n::translate("session/realkeys", "No key: press Generate, or import a key."));
  }
  return *public_;
}

// public_ is copied from key_ after the move, since the parameter no longer holds the key by then.
// All three fields change together, so that Show and the public commands speak of the same key.
Outcome RealKeys::Take(RealPrivateKey key, const GenerationReport& report, const RealTexts& texts) {
  key_ = std::move(key);
  public_ = key_->pub;
  report_ = report;
  return Show(texts);
}

// Without a private key the outcome stays empty, and nothing is written or explained.
Outcome RealKeys::Show(const RealTexts& texts) const {
  Outcome outcome;
  if (!key_) return outcome;
  // A time above zero marks a key generated here; Import resets the report, which is how the two
  // cases are told apart. Adding 0.5 before the cast rounds to the nearest whole number: 12.6 ms
  // is shown as 13.
  outcome.Set(rc::kTime,
              report_.milliseconds > 0
                  ? i18n::Format(i18n::translate("session/realkeys", "Generated in %1 ms"),
                                 static_cast<long>(report_.milliseconds + 0.5))
                  : i18n::translate("session/realkeys", "Imported"));
  // The closure holds its own copies of the key and report, so it still describes this key if it
  // runs after another has been taken or imported.
  outcome.explanation = [key = *key_, report = report_, hex = texts.hex, whole = texts.whole] {
    return explain::RealKeyMade(key, report, hex, whole);
  };
  return outcome;
}

Outcome RealKeys::Encrypt(const RealTexts& texts) const {
  Outcome outcome;
  Guarded(outcome, [&] {
    const RealPublicKey& key = PublicKey();
    const Bytes message = MessageBytes(texts);
    const std::size_t k = key.Size();
    Bytes cipher;
    if (texts.padding == RealPadding::Oaep) {
      // The whole block is kept, not just em, because the explanation shows the steps of the
      // padding as well as the cipher.
      const OaepBlock block = OaepEncode(message, k);
      cipher = RsaPublic(key, block.em);
      outcome.explanation = [key, block, cipher, whole = texts.whole] {
        return explain::RealEncryptedOaep(key, block, cipher, whole);
      };
    } else if (texts.padding == RealPadding::Pkcs1) {
      const Pkcs1Block block = Pkcs1Encode(message, k);
      cipher = RsaPublic(key, block.em);
      outcome.explanation = [key, block, cipher, whole = texts.whole] {
        return explain::RealEncryptedPkcs1(key, block, cipher, whole);
      };
    } else {
      // Without padding the size is checked in two steps. More than k bytes is refused here by
      // count; exactly k bytes may still be a number at or above n, which RsaPublic reports as
      // ERealKey and the catch below puts in words about the message.
      if (message.size() > k) {
        throw ETooLong(i18n::Format(
            i18n::translate("session/realkeys",
                            "the message has %1 bytes; this key takes at most %2 without padding"),
            message.size(), k));
      }
      try {
        cipher = RsaPublic(key, message);
      } catch (const ERealKey&) {
        throw std::runtime_error(i18n::translate(
            "session/realkeys", "As a number the message is not below n: shorten it."));
      }
      outcome.explanation = [key, message, cipher, whole = texts.whole] {
        return explain::RealEncryptedNone(key, message, cipher, whole);
      };
    }
    outcome.Set(rc::kCipher, HexOf(cipher));
  });
  return outcome;
}

Outcome RealKeys::Decrypt(const RealTexts& texts) const {
  Outcome outcome;
  Guarded(outcome, [&] {
    const RealPrivateKey& key = Private();
    const Bytes cipher = BytesOfHex(texts.cipher);
    const std::size_t k = key.pub.Size();
    // The cipher must have the full length of the modulus, leading zeros included: for a 2048-bit
    // key, 256 bytes or 512 hexadecimal digits.
    if (cipher.size() != k) {
      throw std::runtime_error(
          i18n::Format(i18n::translate("session/realkeys",
                                       "The cipher has %1 bytes; a cipher of this key has %2."),
                       cipher.size(), k));
    }
    Bytes em;
    try {
      em = RsaPrivateCrt(key, cipher);
    } catch (const ERealKey&) {
      throw std::runtime_error(i18n::translate("session/realkeys", "The cipher is not below n."));
    }
    // Wrong padding is a result to show and not a failure of the command, so EPadding is caught
    // here and becomes a verdict. The decoders throw before the message is set, so the message
    // field is not written in that case.
    try {
      if (texts.padding == RealPadding::Oaep) {
        const OaepBlock block = OaepDecode(em);
        outcome.Set(rc::kMessage, AsText(block.message));
        outcome.explanation = [block, whole = texts.whole] {
          return explain::RealDecryptedOaep(block, whole);
        };
      } else if (texts.padding == RealPadding::Pkcs1) {
        const Bytes message = Pkcs1Decode(em);
        outcome.Set(rc::kMessage, AsText(message));
        outcome.explanation = [em, message, whole = texts.whole] {
          return explain::RealDecryptedPkcs1(em, message, whole);
        };
      } else {
        outcome.Set(rc::kMessage, AsText(Minimal(em)));
      }
      // Clears the verdict an earlier command may have left, such as one on a signature.
      outcome.Set(rc::kVerdict, "");
    } catch (const EPadding& wrong) {
      outcome.Set(rc::kVerdict, i18n::translate("session/realkeys", "The padding is wrong."));
      const std::string name = PaddingName(texts.padding);
      outcome.explanation = [name] { return explain::RealPaddingWrong(name); };
    }
  });
  return outcome;
}

Outcome RealKeys::Sign(const RealTexts& texts) const {
  Outcome outcome;
  Guarded(outcome, [&] {
    const RealPrivateKey& key = Private();
    const Bytes message = MessageBytes(texts);
    const std::size_t k = key.pub.Size();
    // PSS encodes into one bit less than the modulus, which keeps the block below n as a number.
    const std::size_t emBits = key.pub.Bits() - 1;
    Bytes s;
    if (texts.signaturePadding == RealSignaturePadding::Pss) {
      const PssBlock block = PssEncode(message, emBits);
      // The PSS block can be a byte shorter than the modulus, so it is brought to k bytes first.
      // With a 1025-bit modulus, emBits is 1024 and the block has 128 bytes, while k is 129.
      s = RsaPrivateCrt(key, Fixed(block.em, k));
      outcome.explanation = [block, emBits, s, whole = texts.whole] {
        return explain::RealSignedPss(block, emBits, s, whole);
      };
    } else {
      const Pkcs1Signature signature = Pkcs1SignatureEncode(message, k);
      s = RsaPrivateCrt(key, signature.em);
      outcome.explanation = [signature, s, whole = texts.whole] {
        return explain::RealSignedPkcs1(signature, s, whole);
      };
    }
    outcome.Set(rc::kSignature, HexOf(s));
    outcome.Set(rc::kVerdict, "");
  });
  return outcome;
}

Outcome RealKeys::Verify(const RealTexts& texts) const {
  Outcome outcome;
  Guarded(outcome, [&] {
    const RealPublicKey& key = PublicKey();
    const Bytes signature = BytesOfHex(texts.signature);
    const Bytes message = MessageBytes(texts);
    // A signature that does not match is a verdict, while text that is not hexadecimal throws in
    // BytesOfHex before this point.
    const bool valid = VerifySignature(key, message, signature,
                                       texts.signaturePadding == RealSignaturePadding::Pss);
    const std::string padding =
        texts.signaturePadding == RealSignaturePadding::Pss ? "PSS" : "PKCS#1 v1.5";
    outcome.Set(
        rc::kVerdict,
        i18n::Format(valid ? i18n::translate("session/realkeys", "Valid signature (%1)")
                           : i18n::translate("session/realkeys", "Not a valid signature (%1)"),
                     padding));
    outcome.explanation = [valid, padding] { return explain::RealVerified(valid, padding); };
  });
  return outcome;
}

Outcome RealKeys::LessonTwice(const RealTexts& texts) const {
  Outcome outcome;
  Guarded(outcome, [&] {
    const RealPublicKey& key = PublicKey();
    Bytes message = MessageBytes(texts);
    // The message is cut to what OAEP can hold, so that the same bytes serve both halves of the
    // lesson and a long message does not end it with an error.
    if (message.size() > LargestOaepMessage(key.Size()))
      message.resize(LargestOaepMessage(key.Size()));
    // Raw RSA is deterministic, so these two ciphers are equal. OAEP draws a fresh random seed for
    // each encoding, so the two below differ though the message is the same.
    const Bytes none1 = RsaPublic(key, message), none2 = RsaPublic(key, message);
    const Bytes oaep1 = RsaPublic(key, OaepEncode(message, key.Size()).em);
    const Bytes oaep2 = RsaPublic(key, OaepEncode(message, key.Size()).em);
    // One of the OAEP ciphers goes to the cipher field, where Decrypt with OAEP chosen can open
    // it.
    outcome.Set(rc::kCipher, HexOf(oaep2));
    outcome.explanation = [none1, none2, oaep1, oaep2, whole = texts.whole] {
      return explain::LessonTwice(none1, none2, oaep1, oaep2, whole);
    };
    outcome.showPane = true;
  });
  return outcome;
}

Outcome RealKeys::LessonDoubled(const RealTexts& texts) const {
  Outcome outcome;
  Guarded(outcome, [&] {
    const RealPrivateKey& key = Private();
    const std::size_t k = key.pub.Size();
    Bytes message = MessageBytes(texts);
    if (message.size() > LargestOaepMessage(k)) message.resize(LargestOaepMessage(k));
    const Bytes c = RsaPublic(key.pub, message);
    const Bytes twoE = RsaPublic(key.pub, {0x02});  // 2^e mod n
    // c′ = c · 2^e mod n, through the raw operation on the product's bytes.
    const Bytes doubled = MultiplyMod(c, twoE, key.pub.n);
    const Bytes twiceM = Minimal(RsaPrivateCrt(key, doubled));
    const Bytes oaepCipher = RsaPublic(key.pub, OaepEncode(message, k).em);
    bool refused = false;
    try {
      // The same doubling on an OAEP cipher decrypts to twice the encoded block, whose structure
      // no longer checks out. The decoded value is not needed, only whether EPadding was thrown.
      OaepDecode(RsaPrivateCrt(key, MultiplyMod(oaepCipher, twoE, key.pub.n)));
    } catch (const EPadding&) {
      refused = true;
    }
    outcome.explanation = [c, doubled, message, twiceM, refused, whole = texts.whole] {
      return explain::LessonDoubled(c, doubled, message, twiceM, refused, whole);
    };
    outcome.showPane = true;
  });
  return outcome;
}

Outcome RealKeys::LessonForgery(const RealTexts& texts) const {
  Outcome outcome;
  Guarded(outcome, [&] {
    const RealPrivateKey& key = Private();
    constexpr unsigned kBits = 16;
    const std::string original = texts.message.empty()
                                     ? i18n::translate("session/realkeys", "I owe you 10 euros")
                                     : texts.message.substr(0, 60);
    // With 16 bits there are only 65536 values, so a second message with the same reduced hash
    // turns up after about that many tries on average. The limit of 2^24 tries is 256 times that.
    const std::uint64_t target = ReducedHash(original, kBits);
    std::string forged;
    std::size_t tries = 0;
    for (std::size_t i = 1; i <= (std::size_t{1} << 24); ++i) {
      ++tries;
      const std::string candidate = original + " #" + std::to_string(i);
      if (ReducedHash(candidate, kBits) == target) {
        forged = candidate;
        break;
      }
    }
    const std::size_t emBits = key.pub.Bits() - 1;
    const PssBlock block = PssEncode(AsBytes(original), emBits);
    // The forgery matches only in the reduced hash. PSS works with the full hash, so the block
    // made for the original should not verify for the forged text; the two are compared directly
    // on the block, with no RSA step.
    const bool pssHeld = !PssVerify(AsBytes(forged), block.em, emBits);
    outcome.explanation = [tries, original, forged, pssHeld] {
      return explain::LessonForgery(kBits, tries, original, forged, pssHeld);
    };
    outcome.showPane = true;
  });
  return outcome;
}

Outcome RealKeys::LessonCrt(const RealTexts& texts) const {
  (void)texts;
  Outcome outcome;
  Guarded(outcome, [&] {
    const RealPrivateKey& key = Private();
    const Bytes c = RsaPublic(key.pub, AsBytes("measure"));
    constexpr int kRuns = 20;
    using Clock = std::chrono::steady_clock;
    // Both loops decrypt the same cipher the same number of times, so the two totals can be
    // compared directly. steady_clock is used because it never goes back when the system time is
    // set.
    auto start = Clock::now();
    for (int i = 0; i < kRuns; ++i) RsaPrivate(key, c);
    const double withD = std::chrono::duration<double>(Clock::now() - start).count();
    start = Clock::now();
    for (int i = 0; i < kRuns; ++i) RsaPrivateCrt(key, c);
    const double withCrt = std::chrono::duration<double>(Clock::now() - start).count();
    const std::size_t bits = key.pub.Bits();
    outcome.explanation = [withD, withCrt, bits] {
      return explain::LessonCrt(withD, withCrt, kRuns, bits);
    };
    outcome.showPane = true;
  });
  return outcome;
}

Outcome RealKeys::Ladder(const std::vector<explain::Rung>& rungs) const {
  Outcome outcome;
  // The ladder works without a key too, and is then carried on to 2048 bits.
  const std::size_t bits = public_ ? public_->Bits() : 2048;
  outcome.explanation = [rungs, bits] { return explain::EveLadder(rungs, bits); };
  outcome.showPane = true;
  return outcome;
}

// Neither of these runs inside Guarded, so without a key the exception reaches the caller.
std::string RealKeys::PublicPem() const { return PublicKeyPem(PublicKey()); }
std::string RealKeys::PrivatePem() const { return PrivateKeyPem(Private()); }

Outcome RealKeys::Import(const std::string& bytes, const std::string& shown,
                         const RealTexts& texts) {
  Outcome outcome;
  Guarded(outcome, [&] {
    // The file is read into a local first, so a file that cannot be read leaves the present key as
    // it was.
    KeyFile file;
    try {
      file = ReadKeyFile(bytes);
    } catch (const EKeyFile& wrong) {
      throw std::runtime_error(i18n::Format(
          i18n::translate("session/realkeys", "Cannot import '%1': %2."), shown, wrong.what()));
    }
    public_ = file.pub;
    // Replaces the private key even when the file holds only a public one, so an old private key
    // never stays beside a new public key. Decrypt and Sign then fail in Private until a private
    // key is taken or imported.
    key_ = file.priv;
    report_ = {};
    if (key_) {
      outcome = Show(texts);
    } else {
      outcome.Set(rc::kTime, i18n::translate("session/realkeys",
                                             "Imported a public key: encrypt and verify only"));
    }
  });
  return outcome;
}

}  // namespace session
