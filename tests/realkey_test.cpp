// SPDX-License-Identifier: MIT
// Keys of real size and their paddings: a generated key holds together at
// each size, decryption with the CRT values equals decryption with d alone,
// each padding comes back, a tampered block is refused with the one same
// reason, and a message too long names the largest length. OpenSSL checks
// the same bytes from the other side in realkeys_test.cpp.
#include "arith/realkey.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "arith/bigrho.h"
#include "arith/padding.h"

namespace {

const Bytes kE{0x01, 0x00, 0x01};

const RealPrivateKey& Key(std::size_t bits) {
  static std::map<std::size_t, RealPrivateKey> keys;
  auto& key = keys[bits];
  if (key.pub.n.empty()) key = GenerateRealKey(bits, kE);
  return key;
}

TEST(RealKeyTest, GeneratedKeysHoldTogether) {
  for (const std::size_t bits : {512u, 1024u, 2048u}) {
    GenerationReport report;
    const RealPrivateKey key = GenerateRealKey(bits, kE, nullptr, &report);
    EXPECT_EQ(key.pub.Bits(), bits);
    EXPECT_EQ(BitLength(key.p), bits / 2);
    EXPECT_EQ(BitLength(key.q), bits / 2);
    EXPECT_NO_THROW(CheckRealKey(key));
    EXPECT_EQ(report.rounds, MillerRabinRounds(bits));
    EXPECT_GE(report.candidates, report.millerRabin);
    EXPECT_GE(report.millerRabin, 2u);
  }
  EXPECT_EQ(MillerRabinRounds(2048), 5);
  EXPECT_EQ(MillerRabinRounds(3072), 4);
  EXPECT_EQ(MillerRabinRounds(4096), 4);
  EXPECT_THROW(GenerateRealKey(2048, {0x01, 0x00, 0x00}), ERealKey);  // an even e
  std::atomic<bool> cancel{true};
  EXPECT_THROW(GenerateRealKey(4096, kE, &cancel), ECancelled);
}

TEST(RealKeyTest, CrtDecryptsAsDAlone) {
  const RealPrivateKey& key = Key(1024);
  for (int i = 0; i < 5; ++i) {
    Bytes m = RandomBytes(key.pub.Size() - 1);
    const Bytes c = RsaPublic(key.pub, m);
    EXPECT_EQ(RsaPrivate(key, c), Fixed(m, key.pub.Size()));
    EXPECT_EQ(RsaPrivateCrt(key, c), Fixed(m, key.pub.Size()));
  }
  EXPECT_THROW(RsaPublic(key.pub, Bytes(key.pub.Size(), 0xFF)), ERealKey);  // not below n
}

TEST(RealKeyTest, PaddingsComeBackAndTamperingIsRefusedAlike) {
  const RealPrivateKey& key = Key(2048);
  const std::size_t k = key.pub.Size();
  const Bytes message = AsBytes("attack at dawn");
  const OaepBlock oaep = OaepEncode(message, k);
  EXPECT_EQ(oaep.em.size(), k);
  EXPECT_EQ(OaepDecode(oaep.em).message, message);
  EXPECT_EQ(OaepDecode(oaep.em).seed, oaep.seed);
  EXPECT_NE(OaepEncode(message, k).em, oaep.em);  // another seed, another block
  const Pkcs1Block pkcs1 = Pkcs1Encode(message, k);
  EXPECT_EQ(Pkcs1Decode(pkcs1.em), message);
  EXPECT_EQ(std::count(pkcs1.ps.begin(), pkcs1.ps.end(), 0), 0);
  // Any one byte changed, any check that fails: the same words.
  for (const std::size_t at : {0u, 1u, 20u, 40u, 200u, 255u}) {
    Bytes tampered = oaep.em;
    tampered[at] ^= 0x01;
    try {
      OaepDecode(tampered);
      ADD_FAILURE() << at;
    } catch (const EPadding& wrong) {
      EXPECT_STREQ(wrong.what(), "the padding is wrong");
    }
    tampered = pkcs1.em;
    tampered[at < 2 ? at : 2 + k - 3 - message.size()] ^= 0x01;  // the 00 02 or the separator
    EXPECT_THROW(Pkcs1Decode(tampered), EPadding) << at;
  }
  try {
    OaepEncode(Bytes(k - 65, 'x'), k);
    ADD_FAILURE();
  } catch (const ETooLong& tooLong) {
    EXPECT_STREQ(tooLong.what(),
                 "the message has 191 bytes; this key and padding take at most 190");
  }
  EXPECT_THROW(Pkcs1Encode(Bytes(k - 10, 'x'), k), ETooLong);
}

TEST(RealKeyTest, PssVerifiesItsOwnAndNothingElse) {
  const RealPrivateKey& key = Key(2048);
  const std::size_t emBits = key.pub.Bits() - 1;
  const Bytes message = AsBytes("I owe you 10 euros");
  const PssBlock block = PssEncode(message, emBits);
  EXPECT_TRUE(PssVerify(message, block.em, emBits));
  EXPECT_FALSE(PssVerify(AsBytes("I owe you 90 euros"), block.em, emBits));
  Bytes tampered = block.em;
  tampered[10] ^= 0x80;
  EXPECT_FALSE(PssVerify(message, tampered, emBits));
  EXPECT_NE(PssEncode(message, emBits).em, block.em);  // another salt
}

// MGF1-SHA-256 of the empty seed: SHA-256 of 00 00 00 00, then of 00 00 00 01
// (computed independently with Python's hashlib).
TEST(RealKeyTest, Mgf1IsHashesOfSeedAndCounter) {
  EXPECT_EQ(Hexadecimal(Mgf1({}, 32)),
            "df3f619804a92fdb4057192dc43dd748ea778adc52bc498ce80524c014b81119");
  EXPECT_EQ(Mgf1(AsBytes("seed"), 40).size(), 40u);
  const Bytes longer = Mgf1(AsBytes("seed"), 64);
  EXPECT_EQ(Bytes(longer.begin(), longer.begin() + 40), Mgf1(AsBytes("seed"), 40));
}

TEST(RealKeyTest, NumbersReadAndWritten) {
  EXPECT_EQ(Decimal(FromHexadecimal("10001")), "65537");
  EXPECT_EQ(Hexadecimal(FromDecimal("65537")), "10001");
  EXPECT_EQ(Fixed({0x01}, 3), (Bytes{0, 0, 1}));
  EXPECT_THROW(Fixed({1, 2, 3}, 2), ERealKey);
  EXPECT_THROW(FromDecimal("12a"), ERealKey);
  EXPECT_EQ(Minimal({0, 0, 5}), Bytes{5});
}

}  // namespace

namespace {

// Eve's ladder: each modulus is two primes of half its size, and rho finds one of them.
TEST(RealKeyTest, LadderModuliFactor) {
  for (const std::size_t bits : {40u, 48u, 56u, 64u}) {
    const RealPrivateKey modulus = LadderModulus(bits);
    EXPECT_EQ(BitLength(modulus.pub.n), bits);
    const Bytes factor = RhoFactor(modulus.pub.n);
    EXPECT_TRUE(factor == modulus.p || factor == modulus.q) << bits;
  }
  std::atomic<bool> cancel{true};
  EXPECT_THROW(RhoFactor(LadderModulus(96).pub.n, &cancel), ECancelled);
}

}  // namespace

namespace {

// Published OAEP vectors with SHA-256 and MGF1-SHA-256 (the pyca/cryptography
// project's, derived from NIST's, checked there against Bouncy Castle; Debian's
// python3-cryptography-vectors): each published cipher decrypts to its message.
TEST(RealKeyTest, PublishedOaepSha256VectorsDecrypt) {
  std::ifstream file(
      "/usr/lib/python3/dist-packages/cryptography_vectors/asymmetric/RSA/oaep-custom/"
      "oaep-sha256-sha256.txt");
  if (!file) GTEST_SKIP() << "python3-cryptography-vectors is not installed";
  std::vector<std::pair<std::string, std::string>> values;  // label, hexadecimal
  std::string line, label;
  int checked = 0;
  const auto example = [&] {
    // A key's values, then pairs of a message and its encryption.
    std::map<std::string, std::vector<Bytes>> by;
    for (const auto& [name, hex] : values) by[name].push_back(FromHexadecimal(hex));
    if (by["Modulus"].empty()) return;
    const RealPrivateKey key = CompleteRealKey(
        by["Modulus"][0], by["Exponent"][0], by["Exponent"][1], by["Prime 1"][0], by["Prime 2"][0]);
    EXPECT_NO_THROW(CheckRealKey(key));
    for (std::size_t i = 0; i < by["Message"].size(); ++i) {
      const Bytes em = RsaPrivateCrt(key, Fixed(by["Encryption"][i], key.pub.Size()));
      EXPECT_EQ(Hexadecimal(OaepDecode(em).message), Hexadecimal(by["Message"][i]));
      ++checked;
    }
  };
  while (std::getline(file, line)) {
    if (line.starts_with("# Example")) {
      example();
      values.clear();
    } else if (line.starts_with("# ")) {
      label = line.substr(
          2, line.find(':') == std::string::npos ? std::string::npos : line.find(':') - 2);
    } else if (!line.empty() && line[0] != '#' && !label.empty()) {
      values.emplace_back(label, line);
      label.clear();
    }
  }
  example();
  EXPECT_GE(checked, 6);
}

}  // namespace
