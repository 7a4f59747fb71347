// SPDX-License-Identifier: MIT
// Keys of real size with OpenSSL as the independent side, each in both
// directions: a key made here is read by openssl pkey; what rsa-demo
// encrypts with OAEP (SHA-256) or PKCS#1 v1.5 decrypts with openssl pkeyutl
// and what OpenSSL encrypts decrypts here; PSS and PKCS#1 v1.5 signatures
// verify on the other side; keys OpenSSL made work here.
#include <gtest/gtest.h>

#include <string>

#include "process.h"

namespace {

using process::ReadFile;
using process::Result;
using process::WriteFile;
using Words = std::vector<std::string>;

// Runs rsa-demo and the openssl command as separate processes and lets each check the other's
// work. Both exchange keys, ciphers and signatures through files in a folder that belongs to one
// test, or through standard input and output captured by process::Run. The option lists make
// OpenSSL use the same hashes and salt length as rsa-demo, without which correct results would not
// match. Steps that later ones build on use ASSERT, so a failed preparation ends the test instead
// of causing a trail of misleading failures.
Result RsaDemo(const Words& words, const std::string& input = {}) {
  return process::Run(RSA_DEMO_PROGRAM, words, input);
}
// The name is looked up on PATH. Where openssl is not installed the status is -1, so these tests
// fail rather than being skipped.
Result OpenSsl(const Words& words, const std::string& input = {}) {
  return process::Run("openssl", words, input);
}

// The hashes are named because OpenSSL's default for OAEP is SHA-1, and a block padded with
// another hash does not decode.
const Words kOaep{"-pkeyopt", "rsa_padding_mode:oaep", "-pkeyopt", "rsa_oaep_md:sha256",
                  "-pkeyopt", "rsa_mgf1_md:sha256"};
// The salt is 32 bytes, as long as a SHA-256 hash. The options are spelled -sigopt because dgst
// takes them that way, where pkeyutl takes -pkeyopt.
const Words kPss{"-sigopt", "rsa_padding_mode:pss", "-sigopt", "rsa_pss_saltlen:32",
                 "-sigopt", "rsa_mgf1_md:sha256"};

// Takes the first list by value and appends to that copy, so the shared option lists stay
// unchanged and calls can be nested.
Words With(Words words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// GoogleTest builds a new fixture object for each test, so each starts with an empty folder, which
// is removed when the object is destroyed.
class RealKeysTest : public testing::Test {
 protected:
  std::string Path(const char* name) const { return folder_.Path(name); }
  process::Folder folder_;
};

TEST_F(RealKeysTest, OurKeyWorksWithOpenSsl) {
  ASSERT_EQ(RsaDemo({"genkey", "--bits", "2048", "--out", Path("ours.pem")}).status, 0);
  // With -check OpenSSL tests the key's parts against each other, so a key that merely parses is
  // not enough.
  const Result check = OpenSsl({"pkey", "-in", Path("ours.pem"), "-check", "-noout"});
  EXPECT_EQ(check.status, 0) << check.err;
  ASSERT_EQ(RsaDemo({"pubkey", Path("ours.pem"), Path("pub.pem")}).status, 0);
  // The same public key as OpenSSL derives it.
  EXPECT_EQ(ReadFile(Path("pub.pem")), OpenSsl({"pkey", "-in", Path("ours.pem"), "-pubout"}).out);
  // The last three bytes are not valid UTF-8, so any treatment of the message as text would show
  // up as a difference.
  const std::string message = "Hello, class! \xE4\xF6\xFC";
  WriteFile(Path("m"), message);
  for (const char* padding : {"oaep", "pkcs1"}) {
    const Words mode =
        std::string(padding) == "oaep" ? kOaep : Words{"-pkeyopt", "rsa_padding_mode:pkcs1"};
    // Ours to OpenSSL.
    ASSERT_EQ(RsaDemo({"encrypt", "--pubkey", Path("pub.pem"), "--padding", padding, Path("m"),
                       Path("c")})
                  .status,
              0);
    // Without -out the plaintext goes to standard output, where it is captured and compared byte
    // for byte.
    const Result theirs =
        OpenSsl(With({"pkeyutl", "-decrypt", "-inkey", Path("ours.pem"), "-in", Path("c")}, mode));
    EXPECT_EQ(theirs.status, 0) << padding << theirs.err;
    EXPECT_EQ(theirs.out, message) << padding;
    // OpenSSL's to ours.
    ASSERT_EQ(OpenSsl(With({"pkeyutl", "-encrypt", "-pubin", "-inkey", Path("pub.pem"), "-in",
                            Path("m"), "-out", Path("oc")},
                           mode))
                  .status,
              0);
    const Result ours =
        RsaDemo({"decrypt", "--privkey", Path("ours.pem"), "--padding", padding, Path("oc")});
    EXPECT_EQ(ours.status, 0) << padding << ours.err;
    EXPECT_EQ(ours.out, message) << padding;
  }
  // Textbook RSA: a block of k bytes below n, both ways the same number.
  const std::string block = std::string(1, '\0') + std::string(255, 'x');
  // The block has 256 bytes, the size of a 2048-bit modulus. The leading zero keeps its number
  // below n, whose top byte is at least 0x80.
  WriteFile(Path("raw"), block);
  ASSERT_EQ(RsaDemo({"encrypt", "--pubkey", Path("pub.pem"), "--padding", "none", Path("raw"),
                     Path("rc")})
                .status,
            0);
  // Without padding there is no randomness, so the two ciphers can be compared directly. The
  // padded modes above need a decryption on the other side instead.
  EXPECT_EQ(ReadFile(Path("rc")),
            OpenSsl({"pkeyutl", "-encrypt", "-pubin", "-inkey", Path("pub.pem"), "-pkeyopt",
                     "rsa_padding_mode:none", "-in", Path("raw")})
                .out);
  // Signatures both ways.
  for (const char* padding : {"pss", "pkcs1"}) {
    // PKCS#1 v1.5 is what dgst uses for an RSA key by default, so it needs no options.
    const Words options = std::string(padding) == "pss" ? kPss : Words{};
    ASSERT_EQ(
        RsaDemo({"sign", "--privkey", Path("ours.pem"), "--padding", padding, Path("m"), Path("s")})
            .status,
        0);
    // dgst expects its options before the file to be hashed, hence the nested With that puts the
    // message last.
    const Result verified = OpenSsl(With(
        With({"dgst", "-sha256", "-verify", Path("pub.pem"), "-signature", Path("s")}, options),
        {Path("m")}));
    EXPECT_EQ(verified.out, "Verified OK\n") << padding << verified.err;
    ASSERT_EQ(OpenSsl(With(With({"dgst", "-sha256", "-sign", Path("ours.pem"), "-out", Path("os")},
                                options),
                           {Path("m")}))
                  .status,
              0);
    const Result valid = RsaDemo({"verify", "--pubkey", Path("pub.pem"), "--padding", padding,
                                  "--signature", Path("os"), Path("m")});
    EXPECT_EQ(valid.status, 0) << padding << valid.err;
    EXPECT_EQ(valid.out, "valid\n");
    // One byte more than the signed message, with the signature left as it was.
    WriteFile(Path("m2"), message + ".");
    const Result changed = RsaDemo({"verify", "--pubkey", Path("pub.pem"), "--padding", padding,
                                    "--signature", Path("os"), Path("m2")});
    // A signature that does not match gives status 1 and an answer on standard output, apart from
    // the status 2 of a wrong command line.
    EXPECT_EQ(changed.status, 1);
    EXPECT_EQ(changed.out, "not valid\n");
  }
}

TEST_F(RealKeysTest, OpenSslsKeysWorkHere) {
  for (const char* bits : {"1024", "3072"}) {
    ASSERT_EQ(OpenSsl({"genpkey", "-algorithm", "RSA", "-pkeyopt",
                       std::string("rsa_keygen_bits:") + bits, "-out", Path("theirs.pem")})
                  .status,
              0);
    // Also as PKCS#1 (openssl rsa -traditional).
    ASSERT_EQ(OpenSsl({"rsa", "-in", Path("theirs.pem"), "-traditional", "-out", Path("pkcs1.pem")})
                  .status,
              0);
    // Both files hold the same key, in PKCS#8 and PKCS#1 form. That is why theirs.pem can decrypt
    // below whichever one was used, and a private key file must also be accepted after --pubkey.
    for (const char* key : {"theirs.pem", "pkcs1.pem"}) {
      // No --padding is given here or in the decryption below, so this also fixes the default: it
      // has to be the OAEP that kOaep describes.
      const Result cipher = RsaDemo({"encrypt", "--pubkey", Path(key)}, "secret");
      ASSERT_EQ(cipher.status, 0) << cipher.err;
      WriteFile(Path("c"), cipher.out);
      const Result plain = OpenSsl(
          With({"pkeyutl", "-decrypt", "-inkey", Path("theirs.pem"), "-in", Path("c")}, kOaep));
      EXPECT_EQ(plain.out, "secret") << bits << key;
      const Result back = RsaDemo({"decrypt", "--privkey", Path(key), Path("c")});
      EXPECT_EQ(back.out, "secret") << bits << key;
    }
  }
}

TEST_F(RealKeysTest, BadInputIsRefusedByName) {
  // The limits in the table follow from this size. The modulus has 128 bytes, so OAEP with SHA-256
  // leaves 128 - 2 * 32 - 2 = 62 and PKCS#1 v1.5 leaves 128 - 11 = 117; the messages tried are one
  // byte longer.
  ASSERT_EQ(RsaDemo({"genkey", "--bits", "1024", "--out", Path("k.pem")}).status, 0);
  ASSERT_EQ(OpenSsl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                     Path("ec.pem")})
                .status,
            0);
  ASSERT_EQ(OpenSsl({"pkey", "-in", Path("k.pem"), "-aes256", "-passout", "pass:x", "-out",
                     Path("enc.pem")})
                .status,
            0);
  const std::string k = Path("k.pem");
  // Status 1 stands for input that was refused, status 2 for a wrong command line, which also gets
  // the "Try" hint. The three bad ciphers fail at different stages: 5 bytes is the wrong length,
  // 128 bytes of FF is not below any 1024-bit n, and 128 bytes of 01 is in range but does not
  // unpad.
  const struct {
    Words words;
    std::string input;
    int status;
    std::string err;
  } cases[] = {
      {{"encrypt", "--pubkey", k},
       std::string(63, 'x'),
       1,
       "rsa-demo: the message has 63 bytes; this key and padding take at most 62\n"},
      {{"encrypt", "--pubkey", k, "--padding", "pkcs1"},
       std::string(118, 'x'),
       1,
       "rsa-demo: the message has 118 bytes; this key and padding take at most 117\n"},
      {{"decrypt", "--privkey", k},
       std::string(128, '\x01'),
       1,
       "rsa-demo: the padding is wrong\n"},
      {{"decrypt", "--privkey", k},
       "short",
       1,
       "rsa-demo: standard input: a cipher of this key has 128 bytes, not 5\n"},
      {{"decrypt", "--privkey", k},
       std::string(128, '\xFF'),
       1,
       "rsa-demo: standard input: the cipher is not below n\n"},
      {{"encrypt", "--pubkey", Path("ec.pem")},
       "x",
       1,
       "rsa-demo: '" + Path("ec.pem") + "': an EC key, not an RSA key\n"},
      {{"decrypt", "--privkey", Path("enc.pem")},
       "x",
       1,
       "rsa-demo: '" + Path("enc.pem") +
           "': an encrypted private key: this program reads only unencrypted ones (openssl pkey "
           "-in KEY -out PLAIN.pem decrypts it)\n"},
      {{"encrypt", "--pubkey", k, "--padding", "rot13"},
       "x",
       2,
       "rsa-demo: --padding takes oaep, pkcs1 or none, not 'rot13'\nTry 'rsa-demo encrypt --help' "
       "for more information.\n"},
      {{"genkey", "--bits", "1000"},
       "",
       2,
       "rsa-demo: --bits takes 512, 1024, 2048, 3072 or 4096, not '1000'\nTry 'rsa-demo genkey "
       "--help' for more information.\n"},
      {{"genkey", "--exponent", "4"},
       "",
       2,
       "rsa-demo: --exponent: e must be odd, at least 3 and below 2^256\nTry 'rsa-demo genkey "
       "--help' for more information.\n"},
  };
  for (const auto& c : cases) {
    const Result result = RsaDemo(c.words, c.input);
    EXPECT_EQ(result.status, c.status) << process::Joined(c.words);
    // The whole of standard error is compared, so an additional warning fails the case too.
    EXPECT_EQ(result.err, c.err) << process::Joined(c.words);
  }
  // A failed decryption writes nothing where its output was to go.
  WriteFile(Path("bad"), std::string(128, '\x01'));
  EXPECT_EQ(RsaDemo({"decrypt", "--privkey", k, Path("bad"), Path("out")}).status, 1);
  // The names come sorted. Neither "out" nor a leftover temporary file may be among them.
  EXPECT_EQ(folder_.Names(), "bad ec.pem enc.pem k.pem");
}

}  // namespace
