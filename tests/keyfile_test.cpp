// SPDX-License-Identifier: MIT
// Key files: a key written as PEM reads back as itself, and files that hold
// no RSA key are refused by what they are. OpenSSL reads and writes the same
// files in realkeys_test.cpp.
#include "text/keyfile.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyFileTest, KeysReadBackAsWritten) {
  const RealPrivateKey key = GenerateRealKey(512, {0x01, 0x00, 0x01});
  const std::string privatePem = PrivateKeyPem(key);
  const std::string publicPem = PublicKeyPem(key.pub);
  EXPECT_TRUE(privatePem.starts_with("-----BEGIN PRIVATE KEY-----\n"));
  EXPECT_TRUE(publicPem.ends_with("-----END PUBLIC KEY-----\n"));
  const KeyFile readPrivate = ReadKeyFile("some text before\n" + privatePem + "and after");
  ASSERT_TRUE(readPrivate.priv);
  EXPECT_EQ(*readPrivate.priv, key);
  const KeyFile readPublic = ReadKeyFile(publicPem);
  EXPECT_EQ(readPublic.pub, key.pub);
  EXPECT_FALSE(readPublic.priv);
}

TEST(KeyFileTest, WhatIsNoRsaKeyIsNamed) {
  const std::string key = PrivateKeyPem(GenerateRealKey(512, {0x03}));
  std::string changed = key;
  changed[40] = changed[40] == 'A' ? 'B' : 'A';  // one character of the base64
  const std::pair<std::string, std::string> cases[] = {
      {"hello", "no PEM key: no line -----BEGIN …-----"},
      {"-----BEGIN PRIVATE KEY-----\nMIIB\n", "damaged: no line -----END PRIVATE KEY-----"},
      {"-----BEGIN PRIVATE KEY-----\n!!!!\n-----END PRIVATE KEY-----\n",
       "damaged: the base64 does not read"},
      {"-----BEGIN ENCRYPTED PRIVATE KEY-----\nMIIB\n-----END ENCRYPTED PRIVATE KEY-----\n",
       "an encrypted private key: this program reads only unencrypted ones (openssl pkey -in KEY "
       "-out PLAIN.pem decrypts it)"},
      {"-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n",
       "a certificate, not a key"},
      // An Ed25519 public key (RFC 8410, section 10.1).
      {"-----BEGIN PUBLIC "
       "KEY-----\nMCowBQYDK2VwAyEAGb9ECWmEzf6FQbrBZ9w7lshQhqowtrbLDFw4rXAxZuE=\n-----END PUBLIC "
       "KEY-----\n",
       "an Ed25519 key, not an RSA key"},
  };
  for (const auto& [text, reason] : cases) {
    try {
      ReadKeyFile(text);
      ADD_FAILURE() << text;
    } catch (const EKeyFile& refused) {
      EXPECT_EQ(refused.what(), reason);
    }
  }
  EXPECT_THROW(ReadKeyFile(changed), EKeyFile);  // damaged somewhere: refused, whatever it hit
}

}  // namespace
