// SPDX-License-Identifier: MIT
#include "text/keyfile.h"

#include <array>
#include <cstdint>
#include <vector>

#include "text/translate.h"

namespace {

// --- DER ----------------------------------------------------------------------

constexpr std::uint8_t kInteger = 0x02, kBitString = 0x03, kOctetString = 0x04, kNull = 0x05,
                       kOid = 0x06, kSequence = 0x30;

// The OID of rsaEncryption, 1.2.840.113549.1.1.1, as DER contents.
const Bytes kRsaEncryption = {0x2a, 0x86, 0x48, 0x86, 0xf7, 0x0d, 0x01, 0x01, 0x01};

// Other key types, named when a file holds one of them.
struct KnownType {
  Bytes oid;
  const char* refusal;  // marked in context text/keyfile
};
const std::array<KnownType, 7> kOtherTypes = {{
    {{0x2a, 0x86, 0x48, 0xce, 0x3d, 0x02, 0x01},
     QT_TRANSLATE_NOOP("text/keyfile", "an EC key, not an RSA key")},
    {{0x2b, 0x65, 0x70}, QT_TRANSLATE_NOOP("text/keyfile", "an Ed25519 key, not an RSA key")},
    {{0x2b, 0x65, 0x71}, QT_TRANSLATE_NOOP("text/keyfile", "an Ed448 key, not an RSA key")},
    {{0x2b, 0x65, 0x6e}, QT_TRANSLATE_NOOP("text/keyfile", "an X25519 key, not an RSA key")},
    {{0x2b, 0x65, 0x6f}, QT_TRANSLATE_NOOP("text/keyfile", "an X448 key, not an RSA key")},
    {{0x2a, 0x86, 0x48, 0xce, 0x38, 0x04, 0x01},
     QT_TRANSLATE_NOOP("text/keyfile", "a DSA key, not an RSA key")},
    {{0x2a, 0x86, 0x48, 0x86, 0xf7, 0x0d, 0x01, 0x01, 0x0a},
     QT_TRANSLATE_NOOP("text/keyfile", "an RSASSA-PSS key (one bound to PSS), not an RSA key")},
}};

Bytes Length(std::size_t length) {
  if (length < 0x80) return {static_cast<std::uint8_t>(length)};
  Bytes digits;
  for (std::size_t rest = length; rest != 0; rest >>= 8)
    digits.insert(digits.begin(), static_cast<std::uint8_t>(rest));
  digits.insert(digits.begin(), static_cast<std::uint8_t>(0x80 | digits.size()));
  return digits;
}

Bytes Tlv(std::uint8_t tag, const Bytes& contents) {
  Bytes out{tag};
  const Bytes length = Length(contents.size());
  out.insert(out.end(), length.begin(), length.end());
  out.insert(out.end(), contents.begin(), contents.end());
  return out;
}

Bytes Integer(const Bytes& number) {
  Bytes contents = Minimal(number);
  if (contents.empty() || contents[0] & 0x80) contents.insert(contents.begin(), 0x00);
  return Tlv(kInteger, contents);
}

Bytes Sequence(std::initializer_list<Bytes> parts) {
  Bytes contents;
  for (const Bytes& part : parts) contents.insert(contents.end(), part.begin(), part.end());
  return Tlv(kSequence, contents);
}

Bytes AlgorithmRsa() { return Sequence({Tlv(kOid, kRsaEncryption), Tlv(kNull, {})}); }

Bytes RsaPublicKeyDer(const RealPublicKey& key) {
  return Sequence({Integer(key.n), Integer(key.e)});
}

Bytes RsaPrivateKeyDer(const RealPrivateKey& key) {
  return Sequence({Integer({}), Integer(key.pub.n), Integer(key.pub.e), Integer(key.d),
                   Integer(key.p), Integer(key.q), Integer(key.dP), Integer(key.dQ),
                   Integer(key.qInv)});
}

// Damaged(what): the refusal of a file whose DER or PEM does not read; what
// says how, in the current language (a literal: marked in context text/keyfile).
[[noreturn]] void DamagedText(const std::string& what) {
  throw EKeyFile(i18n::Format(i18n::translate("text/keyfile", "damaged: %1"), what));
}
[[noreturn]] void Damaged(const char* what) { DamagedText(i18n::translate("text/keyfile", what)); }

// A reader of DER, element by element, every length checked against what is left.
class Der {
 public:
  explicit Der(const Bytes& bytes) : data_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  Der(const std::uint8_t* from, const std::uint8_t* to) : data_(from), end_(to) {}

  bool AtEnd() const { return data_ == end_; }
  std::uint8_t PeekTag() const {
    if (AtEnd()) Damaged(QT_TRANSLATE_NOOP("text/keyfile", "the DER ends early"));
    return *data_;
  }
  // Next(tag): the contents of the next element, which must have that tag.
  Der Next(std::uint8_t tag) {
    if (AtEnd() || *data_ != tag)
      Damaged(QT_TRANSLATE_NOOP("text/keyfile", "the DER has another element than an RSA key has"));
    ++data_;
    if (AtEnd()) Damaged(QT_TRANSLATE_NOOP("text/keyfile", "the DER ends early"));
    std::size_t length = *data_++;
    if (length & 0x80) {
      const std::size_t count = length & 0x7f;
      if (count == 0 || count > 4 || static_cast<std::size_t>(end_ - data_) < count)
        Damaged(QT_TRANSLATE_NOOP("text/keyfile", "a DER length does not read"));
      length = 0;
      for (std::size_t i = 0; i < count; ++i) length = length << 8 | *data_++;
    }
    if (static_cast<std::size_t>(end_ - data_) < length)
      Damaged(QT_TRANSLATE_NOOP("text/keyfile", "a DER element is longer than the file"));
    Der contents(data_, data_ + length);
    data_ += length;
    return contents;
  }
  Bytes Rest() const { return Bytes(data_, end_); }
  Bytes Integer() {
    Der contents = Next(kInteger);
    const Bytes value = contents.Rest();
    if (value.empty() || value[0] & 0x80)
      Damaged(QT_TRANSLATE_NOOP("text/keyfile", "an INTEGER of the key is not positive"));
    return Minimal(value);
  }

 private:
  const std::uint8_t* data_;
  const std::uint8_t* end_;
};

// CheckAlgorithm(algorithm): rsaEncryption, or the key type it names instead.
void CheckAlgorithm(Der algorithm) {
  const Bytes oid = algorithm.Next(kOid).Rest();
  if (oid == kRsaEncryption) return;
  for (const KnownType& type : kOtherTypes) {
    if (oid == type.oid) throw EKeyFile(i18n::translate("text/keyfile", type.refusal));
  }
  throw EKeyFile(i18n::translate("text/keyfile", "a key of another type, not an RSA key"));
}

RealPublicKey ReadRsaPublicKey(Der der) {
  Der key = der.Next(kSequence);
  RealPublicKey pub;
  pub.n = key.Integer();
  pub.e = key.Integer();
  return pub;
}

RealPrivateKey ReadRsaPrivateKey(Der der) {
  Der key = der.Next(kSequence);
  if (!key.Integer().empty())
    throw EKeyFile(i18n::translate("text/keyfile",
                                   "an RSA key with more than two primes: this program reads two"));
  const Bytes n = key.Integer(), e = key.Integer(), d = key.Integer(), p = key.Integer(),
              q = key.Integer();
  RealPrivateKey read;
  read.pub = {n, e};
  read.d = d;
  read.p = p;
  read.q = q;
  read.dP = key.Integer();
  read.dQ = key.Integer();
  read.qInv = key.Integer();
  try {
    CheckRealKey(read);
  } catch (const ERealKey& wrong) {
    DamagedText(i18n::Format(i18n::translate("text/keyfile", "the key does not hold together (%1)"),
                             wrong.what()));
  }
  return read;
}

// --- PEM ----------------------------------------------------------------------

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(const Bytes& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t chunk = static_cast<std::uint32_t>(bytes[i]) << 16 |
                                (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    out += kBase64[chunk >> 18 & 63];
    out += kBase64[chunk >> 12 & 63];
    out += i + 1 < bytes.size() ? kBase64[chunk >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[chunk & 63] : '=';
  }
  return out;
}

Bytes FromBase64(std::string_view text) {
  Bytes out;
  std::uint32_t bits = 0;
  int count = 0, padding = 0;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    const char* at = std::char_traits<char>::find(kBase64, 64, c);
    if (!at || padding) Damaged(QT_TRANSLATE_NOOP("text/keyfile", "the base64 does not read"));
    bits = bits << 6 | static_cast<std::uint32_t>(at - kBase64);
    if (++count == 4) {
      out.push_back(static_cast<std::uint8_t>(bits >> 16));
      out.push_back(static_cast<std::uint8_t>(bits >> 8));
      out.push_back(static_cast<std::uint8_t>(bits));
      bits = 0;
      count = 0;
    }
  }
  if (count == 1 || padding > 2)
    Damaged(QT_TRANSLATE_NOOP("text/keyfile", "the base64 does not read"));
  if (count == 2) out.push_back(static_cast<std::uint8_t>(bits >> 4));
  if (count == 3) {
    out.push_back(static_cast<std::uint8_t>(bits >> 10));
    out.push_back(static_cast<std::uint8_t>(bits >> 2));
  }
  return out;
}

std::string Pem(const char* label, const Bytes& der) {
  const std::string base64 = Base64(der);
  std::string out = std::string("-----BEGIN ") + label + "-----\n";
  for (std::size_t i = 0; i < base64.size(); i += 64) out += base64.substr(i, 64) + "\n";
  return out + "-----END " + label + "-----\n";
}

}  // namespace

std::string PublicKeyPem(const RealPublicKey& key) {
  Bytes bitString{0x00};
  const Bytes inner = RsaPublicKeyDer(key);
  bitString.insert(bitString.end(), inner.begin(), inner.end());
  return Pem("PUBLIC KEY", Sequence({AlgorithmRsa(), Tlv(kBitString, bitString)}));
}

std::string PrivateKeyPem(const RealPrivateKey& key) {
  return Pem("PRIVATE KEY",
             Sequence({Integer({}), AlgorithmRsa(), Tlv(kOctetString, RsaPrivateKeyDer(key))}));
}

KeyFile ReadKeyFile(std::string_view text) {
  const std::size_t begin = text.find("-----BEGIN ");
  if (begin == std::string_view::npos)
    throw EKeyFile(i18n::translate("text/keyfile", "no PEM key: no line -----BEGIN …-----"));
  const std::size_t labelEnd = text.find("-----", begin + 11);
  if (labelEnd == std::string_view::npos)
    Damaged(QT_TRANSLATE_NOOP("text/keyfile", "the BEGIN line does not end"));
  const std::string label(text.substr(begin + 11, labelEnd - begin - 11));
  const std::string endLine = "-----END " + label + "-----";
  const std::size_t bodyStart = labelEnd + 5;
  const std::size_t end = text.find(endLine, bodyStart);
  if (end == std::string_view::npos)
    DamagedText(i18n::Format(i18n::translate("text/keyfile", "no line %1"), endLine));
  std::string_view body = text.substr(bodyStart, end - bodyStart);
  if (label == "ENCRYPTED PRIVATE KEY" || body.find("ENCRYPTED") != std::string_view::npos) {
    throw EKeyFile(i18n::translate("text/keyfile",
                                   "an encrypted private key: this program reads only unencrypted "
                                   "ones (openssl pkey -in KEY -out PLAIN.pem decrypts it)"));
  }
  if (label == "CERTIFICATE")
    throw EKeyFile(i18n::translate("text/keyfile", "a certificate, not a key"));
  if (label == "EC PRIVATE KEY")
    throw EKeyFile(i18n::translate("text/keyfile", "an EC key, not an RSA key"));
  if (label == "DSA PRIVATE KEY")
    throw EKeyFile(i18n::translate("text/keyfile", "a DSA key, not an RSA key"));
  const Bytes der = FromBase64(body);
  KeyFile file;
  if (label == "PUBLIC KEY") {
    Der info = Der(der).Next(kSequence);
    CheckAlgorithm(info.Next(kSequence));
    const Bytes bits = info.Next(kBitString).Rest();
    if (bits.empty() || bits[0] != 0)
      Damaged(QT_TRANSLATE_NOOP("text/keyfile", "the key's BIT STRING does not read"));
    file.pub = ReadRsaPublicKey(Der(Bytes(bits.begin() + 1, bits.end())));
  } else if (label == "RSA PUBLIC KEY") {
    file.pub = ReadRsaPublicKey(Der(der));
  } else if (label == "PRIVATE KEY") {
    Der info = Der(der).Next(kSequence);
    info.Integer();  // version 0 (1 with a public key after it: read alike)
    CheckAlgorithm(info.Next(kSequence));
    file.priv = ReadRsaPrivateKey(Der(info.Next(kOctetString).Rest()));
    file.pub = file.priv->pub;
  } else if (label == "RSA PRIVATE KEY") {
    file.priv = ReadRsaPrivateKey(Der(der));
    file.pub = file.priv->pub;
  } else {
    throw EKeyFile(i18n::Format(i18n::translate("text/keyfile", "a PEM \"%1\", not an RSA key"),
                                label.substr(0, 40)));
  }
  if (file.pub.n.empty() || file.pub.e.empty())
    Damaged(QT_TRANSLATE_NOOP("text/keyfile", "n or e is zero"));
  return file;
}
