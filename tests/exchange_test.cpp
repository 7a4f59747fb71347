// SPDX-License-Identifier: MIT
// The Exchange page's model without a window: key lines pasted, the class
// list with its bad rows and shared primes, my key line copied and appended
// to a file, encrypting for them and decrypting with mine, signing and
// verifying, Eve's break, and the warnings. Expected numbers from Python
// (pow, hashlib.sha256) unless said otherwise.
#include "session/exchange.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>

#include "arith/primes.h"
#include "explain/document.h"
#include "session/session.h"
#include "tests/contains.h"

namespace {

using session::Exchange;
using session::ExchangeTexts;
using session::ExchangeWarning;
using session::Outcome;
using session::OwnKey;
using session::SetText;

// p = 61, q = 53: n = 3233, e = 17, d = 2753, the textbook key.
const OwnKey kAlice{3233, 17, 2753, 61, 53};

ExchangeTexts Texts(std::string n, std::string e, std::string_view message = "",
                    std::string_view cipher = "", std::string signature = "") {
  return {"Alice", std::move(n), std::move(e), "Bob", message, cipher, std::move(signature), {}};
}

// The writes of an outcome as "control=text" lines.
std::vector<std::string> Writes(const Outcome& outcome) {
  std::vector<std::string> writes;
  for (const session::Write& write : outcome.writes) {
    if (const auto* text = std::get_if<SetText>(&write))
      writes.push_back(text->control + "=" + text->text);
  }
  return writes;
}

std::string Explained(const Outcome& outcome) {
  return outcome.explanation ? explain::PlainText(outcome.explanation()) : "";
}

std::string Said(const std::vector<ExchangeWarning>& warnings, const std::string& control) {
  std::string said;
  for (const ExchangeWarning& warning : warnings) {
    if (warning.control == control) said += warning.text + "\n";
  }
  return said;
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class ExchangeFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("exchange_test_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

// A pasted line fills their key when it reads as one key line; names come as
// the fields' bytes (Windows-1252, "?" for a character without one).
TEST(ExchangeTest, KeyLinesPasted) {
  const struct {
    const char* pasted;
    std::vector<std::string> writes;  // none: the paste stays as it is
  } cases[] = {
      {"Alice,3233,17", {"TheirName=Alice", "TheirModulus=3233", "TheirExponent=17"}},
      {"  Bob;3599;$11\r\n", {"TheirName=Bob", "TheirModulus=3599", "TheirExponent=17"}},
      {"Bob\t3599\t7\n", {"TheirName=Bob", "TheirModulus=3599", "TheirExponent=7"}},
      {"\"Smith, Jo\",3233,17", {"TheirName=Smith, Jo", "TheirModulus=3233", "TheirExponent=17"}},
      {"Zo\u00eb,3233,17", {"TheirName=Zo\xeb", "TheirModulus=3233", "TheirExponent=17"}},
      {"\u0141ukasz \u20ac,3233,17",
       {"TheirName=?ukasz \x80", "TheirModulus=3233", "TheirExponent=17"}},
      {"3233", {}},
      {"Alice,3233", {}},
      {"name,n,e", {}},
      {"Alice,3233,17\nBob,3599,7", {}},
      {"Alice,32x3,17", {}},
  };
  const Exchange exchange;
  for (const auto& c : cases) {
    const std::optional<Outcome> outcome = exchange.KeyLinePasted(c.pasted);
    EXPECT_EQ(outcome ? Writes(*outcome) : std::vector<std::string>{}, c.writes) << c.pasted;
  }
  const std::string explained = Explained(*exchange.KeyLinePasted("Alice,3233,17"));
  EXPECT_TRUE(Contains(explained, "Their public key: Alice’s (n, e) = (3233, 17)"));
  EXPECT_TRUE(Contains(explained, "never d"));
}

// A class list reads with or without its header, CR LF, blank lines; a row
// that does not read is named by its line, and the others are kept.
TEST(ExchangeTest, ClassListKeepsTheRowsThatRead) {
  Exchange exchange;
  Outcome outcome = exchange.TakeClassList(
      "name,n,e\r\nAlice,3233,17\r\n\r\nBob,35x9,7\r\nCarol,2021\r\nDave,2021,5\r\n", "class.csv");
  const ClassList& list = exchange.ClassKeys().list;
  ASSERT_EQ(list.keys.size(), 2u);
  EXPECT_EQ(list.keys[1], (ClassKey{6, "Dave", 2021, 5}));
  EXPECT_EQ(*outcome.failure,
            "2 rows of 'class.csv' do not read and are left out; the 2 keys that read are "
            "listed:\nLine 4: n: '35x9' is not a valid integer value\nLine 5: too few fields: 2 "
            "where a key has 3 (name, n, e)");
  EXPECT_TRUE(Contains(Explained(outcome), "Line 4: n: '35x9' is not a valid integer value"));
  EXPECT_TRUE(Contains(Said(exchange.Warnings(Texts("", ""), &kAlice), "ClassKeys"),
                       "Line 5: too few fields"));
  EXPECT_FALSE(outcome.showPane);
  EXPECT_EQ(Writes(exchange.ChooseClassKey(1)),
            (std::vector<std::string>{"TheirName=Dave", "TheirModulus=2021", "TheirExponent=5"}));
  EXPECT_TRUE(
      Contains(Explained(exchange.ChooseClassKey(1)), "From line 6 of the class list class.csv"));
  EXPECT_TRUE(exchange.ChooseClassKey(2).writes.empty());

  const std::uint64_t version = exchange.ClassKeysVersion();
  outcome = exchange.TakeClassList("Alice,3233,17\nBob,3599,7\n", "plain.csv");
  EXPECT_FALSE(outcome.failure);
  EXPECT_EQ(exchange.ClassKeys().list.keys.size(), 2u);
  EXPECT_NE(exchange.ClassKeysVersion(), version);
  EXPECT_EQ(*exchange.TakeClassList("name,n,e\n\n", "empty.csv").failure,
            "'empty.csv' holds no key: a class list has a line name,n,e for each key");
  EXPECT_EQ(*exchange.TakeClassList("12x\n", "bad.csv").failure,
            "No key in 'bad.csv':\nLine 1: too few fields: 1 where a key has 3 (name, n, e)");
}

// Two students who share a prime are named in the pane and beside the list,
// and the pane opens; on a long list batch GCD finds them at once.
TEST(ExchangeTest, ClassListNamesKeysThatShareAPrime) {
  Exchange exchange;
  // 3233 = 53 · 61, 3599 = 59 · 61, 4087 = 61 · 67 share 61; 2021 = 43 · 47 shares nothing.
  const Outcome outcome =
      exchange.TakeClassList("Alice,3233,17\nBob,3599,7\nCarol,2021,5\nDave,4087,5\n", "c.csv");
  EXPECT_TRUE(outcome.showPane);
  EXPECT_EQ(exchange.ClassKeys().sharing, 3u);
  EXPECT_EQ(exchange.ClassKeys().shared,
            (std::vector<SharedFactor>{{0, 1, 61}, {0, 3, 61}}));  // a partner for each key
  const std::string explained = Explained(outcome);
  EXPECT_TRUE(Contains(explained, "Alice and Bob share the prime 61: gcd(3233, 3599) = 61"));
  EXPECT_TRUE(Contains(explained, "3 keys of the list share a factor"));
  EXPECT_TRUE(Contains(Said(exchange.Warnings(Texts("", ""), &kAlice), "ClassKeys"),
                       "Alice and Dave share the prime 61"));

  // 3,000 keys of distinct primes, where only the keys at 1000 and 2999 share one.
  std::vector<std::uint64_t> primes;
  for (std::uint64_t candidate = 1000003; primes.size() < 6000; candidate += 2) {
    if (IsPrime(candidate)) primes.push_back(candidate);
  }
  std::string file;
  for (std::size_t i = 0; i < 3000; ++i) {
    const std::uint64_t q = i == 2999 ? primes[2 * 1000] : primes[2 * i + 1];
    file += "k" + std::to_string(i) + "," + std::to_string(primes[2 * i] * q) + ",65537\n";
  }
  exchange.TakeClassList(file, "long.csv");
  EXPECT_EQ(exchange.ClassKeys().sharing, 2u);
  EXPECT_EQ(exchange.ClassKeys().shared, (std::vector<SharedFactor>{{1000, 2999, primes[2000]}}));

  // Every key shares one prime: the count is whole, the pairs named are the first few.
  file.clear();
  for (std::size_t i = 0; i < 2000; ++i) {
    file += "k" + std::to_string(i) + "," + std::to_string(primes[0] * primes[i + 1]) + ",3\n";
  }
  exchange.TakeClassList(file, "same.csv");
  EXPECT_EQ(exchange.ClassKeys().sharing, 2000u);
  EXPECT_EQ(exchange.ClassKeys().shared.size(), session::kSharedPairsShown);
  EXPECT_TRUE(Contains(Said(exchange.Warnings(Texts("", ""), &kAlice), "ClassKeys"),
                       "… and 1989 more keys share a factor with another key."));
}

// My key line: never d; a name is needed, and a key.
TEST(ExchangeTest, MyKeyLineIsCopied) {
  const Exchange exchange;
  EXPECT_EQ(exchange.CopyMyKey("Alice", &kAlice).line, "Alice,3233,17");
  EXPECT_EQ(exchange.CopyMyKey("Smith, Jo", &kAlice).line, "\"Smith, Jo\",3233,17");
  EXPECT_EQ(exchange.CopyMyKey("Zo\xeb", &kAlice).line, "Zo\u00eb,3233,17");
  EXPECT_EQ(session::MyKeyLine("Zo\xeb", &kAlice), "Zo\xeb,3233,17");
  EXPECT_EQ(session::MyKeyLine("Alice", nullptr), "");
  EXPECT_TRUE(Lacks(Explained(exchange.CopyMyKey("Alice", &kAlice).outcome), "2753"));
  EXPECT_TRUE(Contains(*exchange.CopyMyKey("", &kAlice).outcome.failure, "Type my name"));
  EXPECT_TRUE(Contains(*exchange.CopyMyKey("Alice", nullptr).outcome.failure,
                       "select a key under Public Keys"));
}

// Appending to a class list: a header in a new file, the line end the file
// uses, a missing last line break added; what is not a regular file refused.
TEST_F(ExchangeFiles, MyKeyLineIsAppendedToAClassList) {
  const Exchange exchange;
  const OwnKey bob{3599, 7, 1543, 59, 61};
  const std::string list = Path("class.csv");
  EXPECT_FALSE(exchange.SaveMyKey(list, "class.csv", "Alice", &kAlice).failure);
  EXPECT_FALSE(exchange.SaveMyKey(list, "class.csv", "Bob", &bob).failure);
  EXPECT_EQ(FileText(list), "name,n,e\nAlice,3233,17\nBob,3599,7\n");
  const Outcome read = [&] {
    Exchange reader;
    return reader.OpenClassList(list, "class.csv");
  }();
  EXPECT_FALSE(read.failure);
  // The same line again is refused; a new key of my name is appended, said to replace the old.
  EXPECT_EQ(*exchange.SaveMyKey(list, "class.csv", "Alice", &kAlice).failure,
            "'class.csv' holds this key line already, on line 2: nothing is appended");
  EXPECT_EQ(FileText(list), "name,n,e\nAlice,3233,17\nBob,3599,7\n");
  const Outcome replaced = exchange.SaveMyKey(list, "class.csv", "Alice", &bob);
  EXPECT_FALSE(replaced.failure);
  EXPECT_TRUE(Contains(Explained(replaced),
                       "The file held another key for this name, on line 2 (n = 3233, e = 17): "
                       "the line appended replaces it"));
  EXPECT_EQ(FileText(list), "name,n,e\nAlice,3233,17\nBob,3599,7\nAlice,3599,7\n");
  Exchange again;
  again.OpenClassList(list, "class.csv");
  EXPECT_EQ(again.ClassKeys().list.keys,
            (std::vector<ClassKey>{{3, "Bob", 3599, 7}, {4, "Alice", 3599, 7}}));

  const std::string windows = Path("windows.csv");
  std::ofstream(windows, std::ios::binary) << "name,n,e\r\nAlice,3233,17\r\n";
  EXPECT_FALSE(exchange.SaveMyKey(windows, "windows.csv", "Bob", &bob).failure);
  EXPECT_EQ(FileText(windows), "name,n,e\r\nAlice,3233,17\r\nBob,3599,7\r\n");
  const std::string unended = Path("unended.csv");
  std::ofstream(unended, std::ios::binary) << "Alice,3233,17";
  EXPECT_FALSE(exchange.SaveMyKey(unended, "unended.csv", "Bob", &bob).failure);
  EXPECT_EQ(FileText(unended), "Alice,3233,17\nBob,3599,7\n");

  const std::string fifo = Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(*exchange.SaveMyKey(fifo, "fifo", "Bob", &bob).failure,
            "Cannot append to 'fifo': not a regular file");
  EXPECT_EQ(*exchange.SaveMyKey(folder_.string(), "folder", "Bob", &bob).failure,
            "Cannot append to 'folder': Is a directory");
  EXPECT_TRUE(Contains(*exchange.SaveMyKey(list, "class.csv", "", &bob).failure, "Type my name"));
  EXPECT_EQ(FileText(list), "name,n,e\nAlice,3233,17\nBob,3599,7\nAlice,3599,7\n");

  Exchange reader;
  EXPECT_EQ(*reader.OpenClassList(Path("none.csv"), "none.csv").failure,
            "Cannot open 'none.csv': No such file or directory");
  EXPECT_EQ(*reader.OpenClassList(fifo, "fifo").failure,
            "Cannot open 'fifo': not a regular file (a FIFO)");
}

// Bob encrypts for Alice with her public key, Alice decrypts with her own.
TEST(ExchangeTest, EncryptForThemDecryptWithMine) {
  Exchange exchange;
  const Outcome encrypted = exchange.EncryptForThem(Texts("3233", "17", "Hi"));
  EXPECT_EQ(Writes(encrypted), (std::vector<std::string>{"Cipher=3000 3179"}));
  EXPECT_TRUE(Contains(Explained(encrypted), "Anyone may encrypt for Alice"));
  const Outcome decrypted = exchange.DecryptMine(Texts("", "", "", "3000 3179"), &kAlice);
  EXPECT_EQ(Writes(decrypted), (std::vector<std::string>{"Message=Hi"}));
  EXPECT_TRUE(Contains(Explained(decrypted), "d = 2753"));

  const struct {
    Outcome outcome;
    std::string failure;
  } failures[] = {
      {exchange.EncryptForThem(Texts("32x", "17", "Hi")),
       "Their n: '32x' is not a valid integer value"},
      {exchange.EncryptForThem(Texts("3233", "", "Hi")),
       "Their e: '' is not a valid integer value"},
      {exchange.EncryptForThem(Texts("0", "17", "Hi")), "Division by zero"},
      {exchange.DecryptMine(Texts("", "", "", "3000 3179"), nullptr),
       "No key of mine is selected: press Generate on the Keys page (Alt+1) and select a key "
       "under Public Keys"},
      {exchange.DecryptMine(Texts("", "", "", "3000 x"), &kAlice),
       "Number 2, 'x', is not a decimal number"},
  };
  for (const auto& f : failures) {
    EXPECT_EQ(f.outcome.failure.value_or(""), f.failure);
    EXPECT_TRUE(f.outcome.writes.empty()) << f.failure;
  }
}

// In blocks, as a textbook sets it: letters A = 0 … Z = 25 in decimal pairs,
// two a block, n = 3713 = 47 · 79; HELLO is HE LL O filled with A (textbook
// padding): 0704 1111 1400 (values from Python: pow(m, 17, 3713)). A block length too
// large for their n is refused and nothing is written.
TEST(ExchangeTest, EncryptForThemInBlocks) {
  Exchange exchange;
  const session::BlockTexts pairs{"A-Z", 2, true};
  ExchangeTexts texts = Texts("3713", "17", "HELLO");
  texts.blocks = pairs;
  const Outcome encrypted = exchange.EncryptForThem(texts);
  EXPECT_EQ(Writes(encrypted), (std::vector<std::string>{"Cipher=1503 3394 1875"}));
  EXPECT_TRUE(Contains(Explained(encrypted), "1111"));
  const OwnKey bob{3713, 17, 3377, 47, 79};
  texts = Texts("", "", "", "1503 3394 1875");
  texts.blocks = pairs;
  EXPECT_EQ(Writes(exchange.DecryptMine(texts, &bob)),
            (std::vector<std::string>{"Message=HELLOA"}));
  // Exact padding: O and the 1, 1401, which decrypting takes off.
  texts = Texts("3713", "17", "HELLO");
  texts.blocks = {"A-Z", 2, true, true};
  EXPECT_EQ(Writes(exchange.EncryptForThem(texts)),
            (std::vector<std::string>{"Cipher=1503 3394 3098"}));
  texts = Texts("", "", "", "1503 3394 3098");
  texts.blocks = {"A-Z", 2, true, true};
  EXPECT_EQ(Writes(exchange.DecryptMine(texts, &bob)), (std::vector<std::string>{"Message=HELLO"}));

  texts = Texts("3713", "17", "HELLO");
  texts.blocks = {"A-Z", 3, true};
  const Outcome refused = exchange.EncryptForThem(texts);
  EXPECT_TRUE(refused.writes.empty());
  EXPECT_TRUE(Contains(refused.failure.value_or(""), "Block length 3 is too large for n = 3713"));
  texts.blocks = {"A-Z", 2, true};
  texts.message = "HELLo";
  EXPECT_TRUE(Contains(exchange.EncryptForThem(texts).failure.value_or(""), "'o' at position 5"));
}

// Alice signs with d, Bob verifies with e; a changed message, a signature at
// or above n and a negative one are not valid.
TEST(ExchangeTest, SignThenVerify) {
  Exchange exchange;
  // SHA-256("Hello") mod 3233 = 1544, 1544^2753 mod 3233 = 229.
  const Outcome signed_ = exchange.Sign(Texts("", "", "Hello"), &kAlice);
  EXPECT_EQ(Writes(signed_), (std::vector<std::string>{"Signature=229", "Verdict="}));
  // What a forger starts from: the message, its signature and the key that checks it.
  ASSERT_TRUE(exchange.LastSigned());
  EXPECT_EQ(exchange.LastSigned()->message, "Hello");
  EXPECT_EQ(exchange.LastSigned()->s, 229);
  EXPECT_EQ(exchange.LastSigned()->n, 3233);
  EXPECT_EQ(exchange.LastSigned()->e, 17);
  EXPECT_EQ(exchange.LastSigned()->signer, "Bob");
  EXPECT_TRUE(Contains(Explained(signed_), "h = that number mod n = 1544"));
  EXPECT_TRUE(Contains(*exchange.Sign(Texts("", "", "Hello"), nullptr).failure, "No key of mine"));
  const struct {
    std::string_view message;
    std::string signature;
    std::string verdict;
  } cases[] = {
      {"Hello", "229", "Valid signature: sᵉ mod n = 1544 = h"},
      // SHA-256("Hello!") mod 3233 = 1719.
      {"Hello!", "229", "Not a valid signature: sᵉ mod n = 1544, but h = 1719"},
      {"Hello", "3462", "Not a valid signature: s = 3462 is not below n = 3233"},
      {"Hello", "-5",
       "Not a valid signature: s = −5 is negative, and a signature is a number from "
       "0 to n − 1"},
  };
  for (const auto& c : cases) {
    const Outcome verified = exchange.Verify(Texts("3233", "17", c.message, "", c.signature));
    EXPECT_EQ(Writes(verified), (std::vector<std::string>{"Verdict=" + c.verdict})) << c.signature;
  }
  EXPECT_EQ(*exchange.Verify(Texts("3233", "17", "Hello", "", "")).failure,
            "Signature: '' is not a valid integer value");
  EXPECT_EQ(*exchange.Verify(Texts("0", "17", "Hello", "", "1")).failure,
            "Their n = 0 is no modulus: a signature is checked modulo n >= 1");
  EXPECT_EQ(*exchange.Verify(Texts("3233", "-1", "Hello", "", "1")).failure,
            "Their e = -1 is negative: no signature is checked with it");
}

// Eve breaks their key from n and e, reads the Cipher, and offers the primes
// when the Keys page can take them.
TEST(ExchangeTest, BreakTheirs) {
  Exchange exchange;
  exchange.EncryptForThem(Texts("3233", "17", "Hi"));
  const Outcome outcome = exchange.BreakTheirs(Texts("3233", "17", "", "3000 3179"));
  EXPECT_TRUE(outcome.showPane);
  EXPECT_EQ(exchange.Broken(), (session::FactoredKey{3233, 17, 53, 61}));
  const std::string explained = Explained(outcome);
  for (const char* part : {"3233 = 53 · 61",
                           "Eve has the private key (n, d) = (3233, 2753). What "
                           "only Alice could do",
                           "3. Eve reads the Cipher", "Alice’s public key",
                           "4. Why real RSA is safe", "p = 53 and q = 61", "e = 17 selected"}) {
    EXPECT_TRUE(Contains(explained, part));
  }
  for (const char* part : {"Chiper Number", "No key row", "Modul"}) {
    EXPECT_TRUE(Lacks(explained, part));
  }
  // 3000 and 3179 decrypt to 72 and 105, "H" and "i".
  EXPECT_TRUE(Contains(explained, "72"));
  EXPECT_TRUE(Contains(explained, "105"));

  const struct {
    const char* n;
    const char* e;
    std::optional<session::FactoredKey> broken;
  } cases[] = {
      {"3229", "17", std::nullopt},                // prime
      {"3234", "5", std::nullopt},                 // 2 · 3 · 7² · 11
      {"6442450977", "5", std::nullopt},           // 3 · 2147483659: q past 32 bits
      {"4611686014132420609", "5", std::nullopt},  // 2147483647²
      {"4611685975477714963", "5",
       session::FactoredKey{4611685975477714963, 5, 2147483629, 2147483647}},
      {"2147483647", "5", std::nullopt},  // prime
  };
  for (const auto& c : cases) {
    exchange.BreakTheirs(Texts(c.n, c.e));
    EXPECT_EQ(exchange.Broken(), c.broken) << c.n;
  }
  EXPECT_TRUE(Contains(Explained(exchange.BreakTheirs(Texts("3233", "65537"))),
                       "e = 65537 is not among its Public Keys, the exponents from 2 to φ − 1 = "
                       "3119 that share no factor with φ = 3120."));
  EXPECT_EQ(*exchange.BreakTheirs(Texts("", "17")).failure,
            "Their n: '' is not a valid integer value");
  EXPECT_FALSE(exchange.Broken());
}

// Eve reads a cipher in the blocks it was sent in: the form the Cipher was
// written with while it is as written, the page's block row for one pasted.
// n = 3713 = 47 · 79, e = 17, d = 3377: "HELLO" in A–Z decimal pairs is
// 0704 1111 1400, the cipher 1503 3394 1875 (Python's pow both ways).
TEST(ExchangeTest, EveReadsTheBlocksTheCipherWasSentIn) {
  Exchange exchange;
  ExchangeTexts texts = Texts("3713", "17", "HELLO");
  texts.blocks = {"A-Z", 2, true};
  ASSERT_EQ(Writes(exchange.EncryptForThem(texts)),
            (std::vector<std::string>{"Cipher=1503 3394 1875"}));
  ASSERT_TRUE(exchange.Sent());
  EXPECT_EQ(exchange.Sent()->form.length, 2);
  // The page's row back at one byte a number: the sent cipher keeps its form.
  const std::string sent =
      Explained(exchange.BreakTheirs(Texts("3713", "17", "", "1503 3394 1875")));
  for (const char* part : {"3. Eve reads the Cipher", "Each number c of the Cipher is one block",
                           "1 | 1503 | 704 | 7, 4 | HE", "2 | 3394 | 1111 | 11, 11 | LL",
                           "3 | 1875 | 1400 | 14, 0 | OA"}) {
    EXPECT_TRUE(Contains(sent, part)) << part;
  }
  for (const char* part : {"not a byte", "Chiper Text", "Plain Text"}) {
    EXPECT_TRUE(Lacks(sent, part)) << part;
  }
  // A cipher pasted in: read in the page's block row.
  ExchangeTexts pasted = Texts("3713", "17", "", "3394 1503");
  pasted.blocks = {"A-Z", 2, true};
  EXPECT_TRUE(Contains(Explained(exchange.BreakTheirs(pasted)), "2 | 1503 | 704 | 7, 4 | HE"));
  // One byte a number, a number that is none stops the reading and says so.
  const std::string bytes = Explained(exchange.BreakTheirs(Texts("3713", "17", "", "1503")));
  EXPECT_TRUE(Contains(bytes, "1503 | 704* | not a byte*"));
  EXPECT_TRUE(Contains(bytes,
                       "Number 1, 1503, decrypts to 704, which is not a byte (0 to 255): the "
                       "reading of the Cipher stops there."));
}

// Each warning on its control, checked by hand or Python as noted.
TEST(ExchangeTest, Warnings) {
  const struct {
    const char* n;
    const char* e;
    const char* signature;
    const OwnKey* mine;
    const char* control;
    const char* says;  // empty: the control has no warning
  } cases[] = {
      {"1", "17", "", &kAlice, "TheirModulus", "n = 1 is below 2"},
      {"3229", "17", "", &kAlice, "TheirModulus", "n = 3229 is prime"},
      // 7^(e·d) is a multiple of 49 for e·d >= 2, while 7 is not.
      {"3234", "5", "", &kAlice, "TheirModulus",
       "n = 3234 = 2 · 3 · 7^{2} · 11 is not the product of two distinct primes, as an RSA "
       "modulus is: it holds the prime 7 more than once, so the message 7 never comes back"},
      {"253", "3", "", &kAlice, "TheirModulus", "the bytes 253 to 255 are at or above n"},
      {"255", "3", "", &kAlice, "TheirModulus", "the byte 255 is at or above n"},
      {"253", "1", "", &kAlice, "TheirModulus", ""},  // e = 1 leaves every byte as it is
      {"3233", "17", "", &kAlice, "TheirModulus", ""},
      {"3233", "1", "", &kAlice, "TheirExponent", "e = 1: each byte is its own cipher number"},
      {"3233", "0", "", &kAlice, "TheirExponent", "every byte encrypts to 1"},
      {"0", "-1", "", &kAlice, "TheirExponent", "every byte encrypts to 1"},
      {"0", "-2", "", &kAlice, "TheirExponent", ""},  // fails: n = 0 says why
      {"3233", "61", "", &kAlice, "TheirExponent",
       "e = 61 shares the factor 61 with n: gcd(e, n) = 61 splits n = 61 · 53 for anyone, who "
       "then computes φ and d from the two primes"},
      // 183 = 3 · 61: gcd(183, 3120) = 3, so there is no d.
      {"3233", "183", "", &kAlice, "TheirExponent",
       "splits n = 61 · 53 for anyone, who then computes φ from the two primes."},
      // φ(3233) = 3120 = 2⁴ · 3 · 5 · 13.
      {"3233", "3", "", &kAlice, "TheirExponent",
       "e = 3 shares the factor 3 with φ = (p − 1)(q − 1) = 3120: no d undoes it"},
      {"3233", "17", "", &kAlice, "TheirExponent", ""},
      {"3233", "17", "", nullptr, "Sign", "No key of mine is selected"},
      {"3233", "17", "", nullptr, "DecryptMine", "No key of mine is selected"},
      {"3233", "17", "", &kAlice, "Sign", ""},
      {"3233", "17", "3233", &kAlice, "Signature", "s = 3233 is not below their n = 3233"},
      {"3233", "17", "-1", &kAlice, "Signature", "s = −1 is negative"},
      {"3233", "17", "3232", &kAlice, "Signature", ""},
      {"Alice,3233", "17", "", &kAlice, "TheirModulus",
       "“Alice,3233” is no number, nor a key line name,n,e: too few fields"},
      {"Alice,3233,17", "17", "", &kAlice, "TheirModulus", "is a key line: paste it"},
      {"abc", "17", "", &kAlice, "TheirModulus", ""},
  };
  const Exchange exchange;
  for (const auto& c : cases) {
    const std::string said =
        Said(exchange.Warnings(Texts(c.n, c.e, "", "", c.signature), c.mine), c.control);
    if (*c.says) {
      EXPECT_TRUE(Contains(said, c.says)) << c.n << " " << c.e;
    } else {
      EXPECT_EQ(said, "") << c.n << " " << c.e;
    }
  }
}

}  // namespace
