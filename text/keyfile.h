// SPDX-License-Identifier: MIT
// RSA keys in the files real software reads and writes: the public key as
// SubjectPublicKeyInfo (RFC 5280) and the private key as PKCS#8 (RFC 5208)
// with an RSAPrivateKey (RFC 8017 A.1.2) inside, both PEM (RFC 7468), as
// `openssl pkey` writes them; PKCS#1's own "RSA PUBLIC KEY" and "RSA PRIVATE
// KEY" are read too. Plain C++, no Qt.
#ifndef TEXT_KEYFILE_H
#define TEXT_KEYFILE_H

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "arith/realkey.h"

// A file that holds no RSA key this program can use; the message says what
// it is instead ("an encrypted private key: …", "an EC key, not an RSA key",
// "damaged: the base64 does not read").
class EKeyFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct KeyFile {
  RealPublicKey pub;
  std::optional<RealPrivateKey> priv;  // a private key file's
};

// PublicKeyPem(key): "-----BEGIN PUBLIC KEY-----", SubjectPublicKeyInfo.
std::string PublicKeyPem(const RealPublicKey& key);
// PrivateKeyPem(key): "-----BEGIN PRIVATE KEY-----", PKCS#8, unencrypted.
std::string PrivateKeyPem(const RealPrivateKey& key);
// ReadKeyFile(text): the first key of a PEM text (text before and after it
// is left alone), public or private; a private key is checked (p·q = n, the
// CRT values). Fails with EKeyFile.
KeyFile ReadKeyFile(std::string_view text);

#endif
