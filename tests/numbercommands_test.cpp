// SPDX-License-Identifier: MIT
// The built rsa-demo's commands on keys and numbers, run as a user runs them:
// sign and verify, primes, break, the attacks, encrypt and decrypt in blocks,
// and the window program that it runs. The expected numbers were computed
// with Python (hashlib.sha256, pow(x, -1, phi)), not with the program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "arith/primes.h"
#include "arith/seedstream.h"
#include "process.h"
#include "session/exercise.h"

namespace {

using namespace std::string_literals;
using process::Joined;
using process::Result;
using Words = std::vector<std::string>;

Result RsaDemo(const Words& arguments, const std::string& input = {}) {
  return process::Run(RSA_DEMO_PROGRAM, arguments, input);
}

struct RunCase {
  Words words;
  std::string input;
  int status;
  std::string out;
  std::string err;
};

void Check(const RunCase& c) {
  const Result result = RsaDemo(c.words, c.input);
  const std::string where = Joined(c.words);
  EXPECT_EQ(result.status, c.status) << where;
  EXPECT_EQ(result.out, c.out) << where;
  EXPECT_EQ(result.err, c.err) << where;
}

std::string Try(const std::string& command) {
  return "Try 'rsa-demo " + command + "--help' for more information.\n";
}

// s = h^d mod n with h = SHA-256 of the bytes mod n; the key (3233, 17, 2753)
// and the largest: p = 3037000493, q = 3037000453, e = 65537.
TEST(SignatureCommandTest, SignAndVerify) {
  const std::string largeN = "9223371873002223329";
  // clang-format off
  const RunCase cases[] = {
      {{"sign", "--key", "2753", "--modulus", "3233"}, "", 0, "2775\n", ""},
      {{"sign", "--key", "2753", "--modulus", "3233", "-"}, "hi\n", 0, "1186\n", ""},
      {{"sign", "--key", "2753", "--modulus", "0xCA1"}, "Hello, World", 0, "3130\n", ""},
      {{"sign", "--key", "6117202215052597985", "--modulus", largeN}, "The largest modulus", 0, "2989251430124576840\n", ""},
      {{"verify", "--key", "17", "--modulus", "3233", "--signature", "1186"}, "hi\n", 0, "valid\n", ""},
      {{"verify", "--key", "65537", "--modulus", largeN, "--signature", "2989251430124576840"}, "The largest modulus", 0, "valid\n", ""},
      // A changed message, a changed signature, s + n (same power, but not below n).
      {{"verify", "--key", "17", "--modulus", "3233", "--signature", "1186"}, "hi", 1, "", "rsa-demo: not valid: s^e mod n = 2016, but the message's hash is h = 1686\n"},
      {{"verify", "--key", "17", "--modulus", "3233", "--signature", "4419"}, "hi\n", 1, "", "rsa-demo: not valid: s = 4419 is not below n = 3233, and a signature is a number from 0 to n - 1 (s^e mod n = 2016, h = 2016)\n"},
      {{"verify", "--key", "17", "--modulus", "3233", "--signature", "-1"}, "hi\n", 1, "", "rsa-demo: not valid: s = -1 is negative, and a signature is a number from 0 to n - 1 (the message's h = 2016)\n"},
      {{"sign", "--key", "2753", "--modulus", "0"}, "", 1, "", "rsa-demo: The key (n = 0, d = 2753) cannot sign: a signature is a number modulo n >= 1 and d is 0 or more\n"},
      {{"verify", "--key", "17", "--modulus", "-3233", "--signature", "1"}, "", 1, "", "rsa-demo: n = -3233 is no modulus: a signature is checked modulo n >= 1\n"},
      {{"verify", "--key", "17", "--modulus", "3233"}, "", 2, "", "rsa-demo: verify needs --signature\n" + Try("verify ")},
      {{"sign", "--modulus", "3233"}, "", 2, "", "rsa-demo: sign needs --key\n" + Try("sign ")},
      {{"sign", "--key", "1", "--modulus", "3233", "a", "b"}, "", 2, "", "rsa-demo: Unexpected argument 'b'\n" + Try("sign ")},
      {{"verify", "--key", "17", "--modulus", "3233", "--signature", "12x"}, "", 2, "", "rsa-demo: '12x' is not a valid integer value\n" + Try("verify ")},
  };
  // clang-format on
  for (const RunCase& c : cases) Check(c);
}

TEST(SignatureCommandTest, VerifyHelpStatesTheHashRule) {
  const Result help = RsaDemo({"verify", "--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* part : {"SHA-256", "big-endian", "reduced modulo N", "s = h^D mod N"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part << "\n" << help.out;
  }
}

// The primes of a seed are the Exercise page's and the worksheet's for the
// student of that seed, and the Python reference's.
TEST(PrimesCommandTest, SeededPrimesAreTheExercisesPrimes) {
  struct Student {
    const char *classSeed, *name;
    int digits;
  };
  const Student students[] = {
      {"", "Anna", 3}, {"5B", "Anna", 3}, {"5B", "Jean-Luc Émile", 2}, {"2026", "Ben", 9}};
  for (const Student& student : students) {
    const std::string seed = StudentSeed(student.classSeed, student.name);
    const Result run =
        RsaDemo({"primes", "--digits", std::to_string(student.digits), "--seed", seed});
    const ExerciseNumbers given =
        session::Exercise::ForStudent(student.classSeed, student.name, student.digits).Given();
    EXPECT_EQ(run.status, 0) << seed;
    EXPECT_EQ(run.out, std::to_string(given.p) + " " + std::to_string(given.q) + "\n") << seed;

    const Result python =
        process::Run("python3", {SEEDSTREAM_REFERENCE, std::to_string(student.digits), seed});
    ASSERT_EQ(python.status, 0) << python.err;
    // "seed p q n phi e d m c c2 m2": p and q are the 10th and 9th numbers from the end.
    std::istringstream words(python.out.substr(seed.size()));
    std::string p, q;
    words >> p >> q;
    EXPECT_EQ(run.out, p + " " + q + "\n") << seed;
  }
}

TEST(PrimesCommandTest, RandomPrimesAndBadDigits) {
  for (const int digits : {2, 5, 9}) {
    const Result run = RsaDemo({"primes", "--digits", std::to_string(digits)});
    ASSERT_EQ(run.status, 0);
    std::uint64_t p = 0, q = 0;
    std::istringstream(run.out) >> p >> q;
    EXPECT_TRUE(IsPrime(p) && IsPrime(q) && p != q) << run.out;
    for (const std::uint64_t prime : {p, q}) {
      EXPECT_EQ(std::to_string(prime).size(), static_cast<std::size_t>(digits)) << run.out;
    }
    EXPECT_TRUE(run.out.ends_with('\n') && run.out.find(' ') == run.out.rfind(' ')) << run.out;
  }
  // Two draws of 9 digits agree with a chance of about 1 in 10^15.
  EXPECT_NE(RsaDemo({"primes", "--digits", "9"}).out, RsaDemo({"primes", "--digits", "9"}).out);
  // clang-format off
  const RunCase cases[] = {
      {{"primes", "--digits", "1"}, "", 2, "", "rsa-demo: --digits takes a number from 2 to 9, not '1'\n" + Try("primes ")},
      {{"primes", "--digits", "10", "--seed", "x"}, "", 2, "", "rsa-demo: --digits takes a number from 2 to 9, not '10'\n" + Try("primes ")},
      {{"primes", "--digits", "three"}, "", 2, "", "rsa-demo: --digits takes a number from 2 to 9, not 'three'\n" + Try("primes ")},
      {{"primes", "--seed", "x"}, "", 2, "", "rsa-demo: primes needs --digits\n" + Try("primes ")},
      {{"primes", "--digits", "3", "x"}, "", 2, "", "rsa-demo: Unexpected argument 'x'\n" + Try("primes ")},
  };
  // clang-format on
  for (const RunCase& c : cases) Check(c);
}

TEST(BreakCommandTest, FactorsAndDecrypts) {
  // clang-format off
  const RunCase cases[] = {
      {{"break", "--modulus", "3233"}, "", 0, "p: 53\nq: 61\nphi: 3120\n", ""},
      {{"break", "--modulus", "3233", "--key", "17", "2790", "0", "3232"}, "", 0, "p: 53\nq: 61\nphi: 3120\nd: 2753\nplain: 65 0 3232\n", ""},
      {{"break", "--modulus", "-3233", "--key", "17", "--", "-5"}, "", 0, "p: 53\nq: 61\nphi: 3120\nd: 2753\nplain: 2848\n", ""},  // -5 is 3228 mod n
      {{"break", "--modulus", "9223371873002223329", "--key", "65537"}, "", 0, "p: 3037000453\nq: 3037000493\nphi: 9223371866928222384\nd: 6117202215052597985\n", ""},
      {{"break", "--modulus", "3233", "--key", "4", "2790"}, "", 1, "p: 53\nq: 61\nphi: 3120\n", "rsa-demo: e = 4 has no inverse modulo phi = 3120 (their gcd is 4): there is no d\n"},
      {{"break", "--modulus", "13"}, "", 1, "", "rsa-demo: n = 13 is prime, no product of two primes: phi = 12 and d follow without factoring\n"},
      {{"break", "--modulus", "3375"}, "", 1, "", "rsa-demo: n = 3375 = 3^3 * 5^3 is not the product of two distinct primes\n"},
      {{"break", "--modulus", "30"}, "", 1, "", "rsa-demo: n = 30 = 2 * 3 * 5 is not the product of two distinct primes\n"},
      {{"break", "--modulus", "1"}, "", 1, "", "rsa-demo: n = 1 has no prime factors: there is no key to break\n"},
      {{"break", "--modulus", "3233", "2790"}, "", 2, "", "rsa-demo: break needs --key to decrypt the cipher numbers\n" + Try("break ")},
      {{"break", "--key", "17"}, "", 2, "", "rsa-demo: break needs --modulus\n" + Try("break ")},
      {{"break", "--modulus", "3233", "--key", "17", "-5"}, "", 2, "", "rsa-demo: Unknown option '5'. (A negative number goes after \"--\".)\n" + Try("break ")},
  };
  // clang-format on
  for (const RunCase& c : cases) Check(c);
}

TEST(AttackCommandTest, Wiener) {
  // d = 331 below n^(1/4)/3 = 333.3 for p = 1000003, q = 999983.
  // clang-format off
  const RunCase cases[] = {
      {{"attack", "wiener", "--modulus", "999985999949", "--key", "256793474311"}, "", 0, "d: 331\np: 999983\nq: 1000003\n", ""},
      {{"attack", "wiener", "--modulus", "3233", "--key", "17"}, "", 1, "", "rsa-demo: none of the 5 convergents of e/n factors n = 3233: d is above n^(1/4)/3 (above 2 here), or the primes of n are far apart in size, or (n, e) is no RSA key\n"},
      {{"attack", "wiener", "--modulus", "3233", "--key", "1"}, "", 1, "", "rsa-demo: e = 1 is not between 2 and n - 1 = 3232, where the exponents of a key lie\n"},
      {{"attack", "wiener", "--modulus", "5", "--key", "3"}, "", 1, "", "rsa-demo: n = 5 is below 6: no product of two distinct primes to factor\n"},
      {{"attack", "wiener", "--modulus", "3233"}, "", 2, "", "rsa-demo: attack wiener needs --key\n" + Try("attack ")},
      {{"attack", "dictionary"}, "", 2, "", "rsa-demo: Unknown attack 'dictionary': common-factor or wiener\n" + Try("attack ")},
      {{"attack"}, "", 2, "", "rsa-demo: attack needs common-factor FILE or wiener\n" + Try("attack ")},
  };
  // clang-format on
  for (const RunCase& c : cases) Check(c);
}

// Alice shares 1009 with Bob and 1013 with Erin, whose e = 3 divides her phi;
// Carol shares nothing; Dave's row does not read.
TEST(AttackCommandTest, CommonFactorBreaksTheKeysThatShareAPrime) {
  const std::string list =
      "name,n,e\r\n"
      "Alice,1022117,5\r\n"
      "\"Smith, Bob\",1028171,5\r\n"
      "Carol,1052651,7\r\n"
      "Dave,12x,3\r\n"
      "Erin,1046429,3\r\n";
  process::Folder folder;
  process::WriteFile(folder.Path("class.csv"), list);
  const std::string expected =
      "name,p,q,d\n"
      "Alice,1009,1013,816077\n"
      "\"Smith, Bob\",1009,1019,205229\n"
      "Erin,1013,1033,\n";
  const std::string dave = "'" + folder.Path("class.csv") +
                           "': Line 5: n: '12x' is not a valid integer value (left out)\n";
  Check({{"attack", "common-factor", folder.Path("class.csv")},
         "",
         0,
         expected,
         "rsa-demo: warning: " + dave});
  Check({{"attack", "common-factor", "-"},
         list,
         0,
         expected,
         "rsa-demo: warning: standard input: Line 5: n: '12x' is not a valid integer value (left "
         "out)\n"});
  Check({{"attack", "common-factor", "-"}, "name,n,e\nCarol,1052651,7\n", 0, "name,p,q,d\n", ""});
  Check({{"attack", "common-factor", folder.Path("none.csv")},
         "",
         1,
         "",
         "rsa-demo: cannot open '" + folder.Path("none.csv") + "': No such file or directory\n"});
  Check({{"attack", "common-factor"},
         "",
         2,
         "",
         "rsa-demo: attack common-factor needs FILE\n" + Try("attack ")});
}

// Blocks as a textbook writes them: HELLO in A-Z, decimal pairs of 2 (HE LL
// O and the padding symbol 1: 704 1111 1401), and HI b-adic (7 * 26 + 8 = 190,
// then the padding block 1, 0 = 26), each m^17 mod 3713.
TEST(BlocksCommandTest, EncryptAndDecryptInBlocks) {
  const Words letters{"--numbers", "--modulus", "3713", "--alphabet", "A-Z", "--block", "2"};
  const auto with = [](Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
  };
  const Words encrypt = with({"encrypt", "--key", "17"}, letters);
  const Words decrypt = with({"decrypt", "--key", "3377"}, letters);
  // clang-format off
  const RunCase cases[] = {
      {with(encrypt, {"--base", "100"}), "HELLO", 0, "1503 3394 3098\n", ""},
      {with(decrypt, {"--base", "100"}), "1503 3394\n3098", 0, "HELLO", ""},
      {encrypt, "HI", 0, "365 1868\n", ""},
      {decrypt, "365 1868", 0, "HI", ""},
      {encrypt, "", 0, "1868\n", ""},  // the empty text: one padding block
      {{"encrypt", "--numbers", "--key", "17", "--modulus", "3233", "--alphabet", "bytes", "--block", "1"}, "A", 0, "2790\n", ""},
      {{"encrypt", "--numbers", "--key", "17", "--modulus", "3233", "--block", "1"}, "", 0, "", ""},
      {{"encrypt", "--key", "17", "--numbers", "--modulus", "3713", "--alphabet", "A-Z", "--block", "3", "--base", "100"}, "HELLO", 1, "", "rsa-demo: Block length 3 is too large for n = 3713: at most 2, since each block must be below n (the greatest block of 2 symbols is 2525, of 3 symbols 252525)\n"},
      {{"encrypt", "--numbers", "--key", "17", "--modulus", "3233", "--base", "100"}, "A", 1, "", "rsa-demo: Base 100 is too small for the alphabet Bytes: its 256 symbols need a base of 256 or more\n"},
      {{"encrypt", "--numbers", "--key", "17", "--modulus", "3233", "--alphabet", "ABA"}, "A", 1, "", "rsa-demo: The alphabet “ABA” names 'A' twice (symbols 1 and 3)\n"},
      {{"encrypt", "--numbers", "--key", "17", "--modulus", "3233", "--block", "0"}, "A", 1, "", "rsa-demo: Block length 0 is too small: a block holds 1 symbol or more\n"},
      {encrypt, "HeLLO", 1, "", "rsa-demo: standard input: 'e' at position 2 is not in the alphabet A–Z\n"},
      {decrypt, "365 1x", 1, "", "rsa-demo: standard input: Number 2, '1x', is not a decimal number\n"},
      {with(decrypt, {"--base", "100"}), "1503 2790", 1, "", "rsa-demo: standard input: Number 2, 2790, decrypts to 3549, which is not a block of the alphabet A–Z (its digit 35 in base 100 is no symbol)\n"},
      {{"encrypt", "--key", "17", "--modulus", "3233", "--block", "2"}, "", 2, "", "rsa-demo: --block, --alphabet and --base are for the numbers form: add --numbers\n" + Try("encrypt ")},
  };
  // clang-format on
  for (const RunCase& c : cases) Check(c);
}

// Every length from 0 to 3k + 1 comes back exactly, in each alphabet and base,
// texts that end in the alphabet's zero symbol included.
TEST(BlocksCommandTest, EveryLengthRoundTrips) {
  struct Setting {
    const char *alphabet, *base, *block;
    std::string symbols;  // the text's symbols, the alphabet's zero symbol first
  };
  const Setting settings[] = {{"A-Z", "26", "2", "AXYZB"},
                              {"Space, A-Z", "100", "2", " AZ"},
                              {"Space, A-Z", "27", "3", " ZA"},
                              {"ACGT", "4", "5", "ATGC"},
                              {"Bytes", "256", "2", "\0\xFFz"s}};
  for (const Setting& setting : settings) {
    const int k = std::stoi(setting.block);
    const Words form{"--numbers",  "--modulus",      "9223371873002223329",
                     "--alphabet", setting.alphabet, "--base",
                     setting.base, "--block",        setting.block};
    Words encrypt{"encrypt", "--key", "65537"}, decrypt{"decrypt", "--key", "6117202215052597985"};
    encrypt.insert(encrypt.end(), form.begin(), form.end());
    decrypt.insert(decrypt.end(), form.begin(), form.end());
    std::vector<std::string> texts;
    for (int length = 0; length <= 3 * k + 1; ++length) {
      std::string text;
      for (int i = 0; i < length; ++i) {
        text += setting.symbols[static_cast<std::size_t>(i * 7 + length) % setting.symbols.size()];
      }
      texts.push_back(text);
      texts.push_back(text + setting.symbols.front());  // ending in the zero symbol
    }
    texts.push_back(std::string(static_cast<std::size_t>(k), setting.symbols.front()));
    for (const std::string& text : texts) {
      const std::string where = std::string(setting.alphabet) + ", base " + setting.base +
                                ", length " + std::to_string(text.size());
      const Result cipher = RsaDemo(encrypt, text);
      ASSERT_EQ(cipher.status, 0) << where << ": " << cipher.err;
      const Result back = RsaDemo(decrypt, cipher.out);
      EXPECT_EQ(back.status, 0) << where << ": " << back.err;
      EXPECT_TRUE(back.out == text) << where;
    }
  }
}

// Without arguments, and for worksheets, rsa-demo runs the window program
// beside it (a build) or in ../libexec/rsa-demo (an installation), with the
// same arguments; without one it says so.
TEST(WindowProgramTest, FoundBesideOrInLibexec) {
  namespace fs = std::filesystem;
  process::Folder folder;
  const std::string bin = folder.Path("bin"), libexec = folder.Path("libexec/rsa-demo");
  fs::create_directories(bin);
  fs::create_directories(libexec);
  fs::copy_file(RSA_DEMO_PROGRAM, bin + "/rsa-demo");
  const std::string demo = bin + "/rsa-demo";

  Result run = process::Run(demo, {});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "rsa-demo: cannot find the window program rsa-demo-window, neither in " + bin +
                         " nor in " + bin +
                         "/../libexec/rsa-demo; reinstall rsa-demo, or give it a command (see "
                         "'rsa-demo --help')\n");

  // A window program that shows where it is and what it was given.
  const auto fake = [](const std::string& path) {
    process::WriteFile(path, "#!/bin/sh\nprintf '%s|' \"$0\" \"$@\"\n");
    ::chmod(path.c_str(), 0755);
  };
  fake(libexec + "/rsa-demo-window");
  run = process::Run(demo, {});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, fs::path(libexec + "/rsa-demo-window").lexically_normal().string() + "|");
  run = process::Run(demo, {"worksheet", "--names", "a b.txt"});
  EXPECT_EQ(run.out, fs::path(libexec + "/rsa-demo-window").lexically_normal().string() +
                         "|worksheet|--names|a b.txt|");
  fake(bin + "/rsa-demo-window");  // beside it: the build tree's layout, first
  EXPECT_EQ(process::Run(demo, {}).out, bin + "/rsa-demo-window|");
  // Every other command stays in rsa-demo.
  EXPECT_EQ(process::Run(demo, {"--version"}).out, "rsa-demo 1.0\n");
}

}  // namespace
