// SPDX-License-Identifier: MIT
// The Real keys page's model: a key of real size (generated off the window's
// thread by the page, or imported), its values as the page shows them, and
// the commands on it: encrypting and decrypting the message with a padding,
// signing and verifying, the lessons done on the key, Eve's ladder, and the
// key's files. Plain C++, no Qt.
#ifndef SESSION_REALKEYS_H
#define SESSION_REALKEYS_H

#include <optional>
#include <string>
#include <vector>

#include "arith/realkey.h"
#include "explain/realkeys.h"
#include "session/outcome.h"

namespace session {

// The object names of the page's controls that the commands write.
namespace real_controls {
inline constexpr const char* kP = "RealP";
inline constexpr const char* kQ = "RealQ";
inline constexpr const char* kN = "RealN";
inline constexpr const char* kPhi = "RealPhi";
inline constexpr const char* kLambda = "RealLambda";
inline constexpr const char* kE = "RealE";
inline constexpr const char* kD = "RealD";
inline constexpr const char* kDP = "RealDP";
inline constexpr const char* kDQ = "RealDQ";
inline constexpr const char* kQInv = "RealQInv";
inline constexpr const char* kTime = "RealTime";
inline constexpr const char* kMessage = "RealMessage";
inline constexpr const char* kCipher = "RealCipher";
inline constexpr const char* kSignature = "RealSignature";
inline constexpr const char* kVerdict = "RealVerdict";
}  // namespace real_controls

enum class RealPadding { None, Pkcs1, Oaep };
enum class RealSignaturePadding { Pkcs1, Pss };

// What the commands read: the message's bytes, the cipher and signature in
// hexadecimal, the paddings, and how values are shown.
struct RealTexts {
  std::string message;
  std::string cipher;
  std::string signature;
  RealPadding padding = RealPadding::Oaep;
  RealSignaturePadding signaturePadding = RealSignaturePadding::Pss;
  bool hex = false;    // values in hexadecimal (else decimal)
  bool whole = false;  // long values whole in the pane (else folded)
};

class RealKeys {
 public:
  // Take(key, report, texts): the key becomes the page's, its values written, explained.
  Outcome Take(RealPrivateKey key, const GenerationReport& report, const RealTexts& texts);
  // Show(texts): the values written again (another radix).
  Outcome Show(const RealTexts& texts) const;
  Outcome Encrypt(const RealTexts& texts) const;
  Outcome Decrypt(const RealTexts& texts) const;
  Outcome Sign(const RealTexts& texts) const;
  Outcome Verify(const RealTexts& texts) const;
  // The lessons, on the key and the message.
  Outcome LessonTwice(const RealTexts& texts) const;
  Outcome LessonDoubled(const RealTexts& texts) const;
  Outcome LessonForgery(const RealTexts& texts) const;
  Outcome LessonCrt(const RealTexts& texts) const;
  // Ladder(rungs): Eve's ladder as the page measured it, carried on to the key's size.
  Outcome Ladder(const std::vector<explain::Rung>& rungs) const;
  // PublicPem(), PrivatePem(): the key's files; fail without a key.
  std::string PublicPem() const;
  std::string PrivatePem() const;
  // Import(bytes, shown): a PEM key (private, or public alone) becomes the
  // page's; fails naming the file and what it holds instead.
  Outcome Import(const std::string& bytes, const std::string& shown, const RealTexts& texts);

  const std::optional<RealPrivateKey>& Key() const { return key_; }
  const std::optional<RealPublicKey>& Public() const { return public_; }

 private:
  const RealPrivateKey& Private() const;
  const RealPublicKey& PublicKey() const;

  std::optional<RealPrivateKey> key_;
  std::optional<RealPublicKey> public_;  // the key's, or an imported public key alone
  GenerationReport report_;
};

// HexOf(bytes), BytesOfHex(text): the cipher and signature fields' form;
// BytesOfHex takes blanks and line breaks between digits and fails naming
// what is wrong ("not hexadecimal: 'g' at position 7", "an odd number of digits").
std::string HexOf(const Bytes& bytes);
Bytes BytesOfHex(const std::string& text);

}  // namespace session

#endif
