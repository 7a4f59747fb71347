// SPDX-License-Identifier: MIT
// The failures of the text rules and of the arithmetic in German: a table of
// inputs that reaches every message a learner can meet there, each with no
// English word left and no place unfilled, and a few checked word for word
// with their numbers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "arith/arith.h"
#include "arith/padding.h"
#include "arith/realkey.h"
#include "arith/seedstream.h"
#include "tests/germanfixture.h"
#include "text/alphabet.h"
#include "text/cipher.h"
#include "text/classlist.h"
#include "text/failuretext.h"
#include "text/fileio.h"
#include "text/keyfile.h"
#include "text/memotext.h"
#include "text/numberstext.h"
#include "text/numbertext.h"
#include "text/plainfile.h"
#include "text/translate.h"

namespace {

// EnglishIn(text): the English words of a German text, but for the command
// line the key file's refusal quotes.
std::vector<std::string> EnglishIn(std::string text) {
  const std::string command = "openssl pkey -in KEY -out PLAIN.pem";
  if (const std::size_t at = text.find(command); at != std::string::npos) {
    text.erase(at, command.size());
  }
  return germantext::EnglishIn(text);
}

using GermanTextTest = germantext::GermanTest;

std::string FailureOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "(no failure)";
}

// The numbers text decrypted in the form, with exponent 1 (each number its own block).
void Decrypt(std::string_view numbers, const BlockForm& form, std::int64_t n) {
  DecryptCipher(numbers, CheckedBlockForm::Check(form, n), 1);
}

void Check(BlockForm form, std::int64_t n, CipherWriting writing = CipherWriting::Numbers) {
  CheckedBlockForm::Check(std::move(form), n, writing);
}

const std::string kEd25519 =
    "-----BEGIN PUBLIC "
    "KEY-----\nMCowBQYDK2VwAyEAGb9ECWmEzf6FQbrBZ9w7lshQhqowtrbLDFw4rXAxZuE=\n-----END PUBLIC "
    "KEY-----\n";

TEST_F(GermanTextTest, EveryFailureSaysItInGerman) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rsa-germantext-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string fifo = (folder / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const RealPrivateKey key = GenerateRealKey(512, {0x01, 0x00, 0x01});
  RealPrivateKey broken = key;
  broken.dQ = broken.dP;
  const BlockForm pairs{Alphabet::SpaceLetters(), kDecimalPairs, 2};

  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"division by zero", [] { throw EDivByZero(); }},
      {"padding", [] { throw EPadding(); }},
      {"OAEP too long", [&] { OaepEncode(Bytes(100, 'a'), 64); }},
      {"PKCS#1 signature", [] { Pkcs1SignatureEncode({}, 40); }},
      {"PSS", [] { PssEncode({}, 300); }},
      {"key size", [] { GenerateRealKey(500, {0x03}); }},
      {"even e", [] { GenerateRealKey(512, {0x04}); }},
      {"p of 1", [] { CompleteRealKey({0x0f}, {0x03}, {0x03}, {0x01}, {0x0f}); }},
      {"q without inverse", [] { CompleteRealKey({0x09}, {0x03}, {0x03}, {0x03}, {0x03}); }},
      {"a key that does not hold together", [&] { CheckRealKey(broken); }},
      {"p · q",
       [&] {
         RealPrivateKey other = key;
         other.pub.n = {0x01};
         CheckRealKey(other);
       }},
      {"not below n", [&] { RsaPublic(key.pub, Bytes(64, 0xff)); }},
      {"not decimal", [] { FromDecimal("12a"); }},
      {"not hexadecimal", [] { FromHexadecimal("xyz"); }},
      {"does not fit",
       [] {
         Fixed({0x01, 0x02, 0x03}, 2);
       }},
      {"digits",
       [] {
         SeedStream stream("seed");
         DrawPrime(stream, 1);
       }},
      {"exercise primes",
       [] {
         SeedStream stream("seed");
         DrawExerciseFor(stream, 7, 7);
       }},
      {"no exponent",
       [] {
         SeedStream stream("seed");
         DrawExerciseFor(stream, 2, 3);
       }},
      {"field integer", [] { FieldInteger("12x"); }},
      {"numbers text", [] { ReadNumbers("1 x"); }},
      {"not a byte",
       [] {
         ValuesAsBytes(std::vector<std::int64_t>{1, 300});
       }},
      {"symbol twice", [] { Alphabet::Custom("ABA"); }},
      {"one symbol", [] { Alphabet::Custom("A"); }},
      {"no symbol", [] { Alphabet::Custom(""); }},
      {"not in the alphabet", [] { Alphabet::Letters().Check("AbC"); }},
      {"byte not in the alphabet", [] { Alphabet::Letters().Check("A\nB"); }},
      {"modulus for text", [] { RequireByteModulus(300); }},
      {"base",
       [] {
         Check({Alphabet::Letters(), 10, 1}, 3233);
       }},
      {"length 0",
       [] {
         Check({Alphabet::Letters(), 26, 0}, 3233);
       }},
      {"length too large", [] { Check(BAdic(Alphabet::Letters(), 3), 3713); }},
      {"length too large, negative n", [] { Check(BAdic(Alphabet::Letters(), 3), -3713); }},
      {"no symbol fits", [] { Check(BAdic(Alphabet::Letters(), 2), 20); }},
      {"no symbol fits, negative n", [] { Check(BAdic(Alphabet::Letters(), 2), -20); }},
      {"bytes form", [] { Check(BAdic(Alphabet::Letters(), 1), 253, CipherWriting::Characters); }},
      {"not a byte decrypted", [] { Decrypt("300", BlockForm{}, 3233); }},
      {"not a symbol", [] { Decrypt("1 26", BAdic(Alphabet::Letters(), 1), 3233); }},
      {"digit no symbol", [&] { Decrypt("805 2727", pairs, 3713); }},
      {"negative block", [&] { Decrypt("805 -5", pairs, 3713); }},
      {"block too large", [] { Decrypt("729", BAdic(Alphabet::SpaceLetters(), 2), 3713); }},
      {"memo capacity",
       [] {
         EncryptToCipher(std::string(100, 'a'), CheckedBlockForm::Check(BlockForm{}, 3233), 3, 10);
       }},
      {"list index", [] { throw std::runtime_error(FailureText(ListIndexMessage(-1))); }},
      {"insert line", [] { throw std::runtime_error(FailureText(InsertLineMessage())); }},
      {"missing file", [&] { FileReader((folder / "missing").string(), Opening::NoWait); }},
      {"folder", [&] { FileReader(folder.string(), Opening::NoWait); }},
      {"FIFO", [&] { FileReader(fifo, Opening::NoWait); }},
      {"character device", [] { FileReader("/dev/zero", Opening::NoWait); }},
      {"FIFO without a reader", [&] { FileWriter(fifo, Opening::NoWait); }},
      {"append to a folder",
       [&] { AppendToFile(folder.string(), [](std::string_view) { return std::string(); }); }},
      {"append to a FIFO",
       [&] { AppendToFile(fifo, [](std::string_view) { return std::string(); }); }},
      {"NUL in a plain file", [] { ReadPlainFile(std::string("ab\0c", 4)); }},
      {"no Windows-1252 byte", [] { ReadPlainFile("a\nb\xC4\x81"); }},
      {"no PEM", [] { ReadKeyFile("hello"); }},
      {"BEGIN line", [] { ReadKeyFile("-----BEGIN PRIVATE KEY"); }},
      {"no END line", [] { ReadKeyFile("-----BEGIN X-----\nMIIB\n"); }},
      {"base64",
       [] { ReadKeyFile("-----BEGIN PRIVATE KEY-----\n!!!!\n-----END PRIVATE KEY-----\n"); }},
      {"encrypted",
       [] {
         ReadKeyFile(
             "-----BEGIN ENCRYPTED PRIVATE KEY-----\nMIIB\n-----END ENCRYPTED PRIVATE KEY-----\n");
       }},
      {"certificate",
       [] { ReadKeyFile("-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n"); }},
      {"EC",
       [] { ReadKeyFile("-----BEGIN EC PRIVATE KEY-----\nMIIB\n-----END EC PRIVATE KEY-----\n"); }},
      {"DSA",
       [] {
         ReadKeyFile("-----BEGIN DSA PRIVATE KEY-----\nMIIB\n-----END DSA PRIVATE KEY-----\n");
       }},
      {"another PEM", [] { ReadKeyFile("-----BEGIN X-----\nMIIB\n-----END X-----\n"); }},
      {"Ed25519", [] { ReadKeyFile(kEd25519); }},
      {"DER ends early",
       [] { ReadKeyFile("-----BEGIN RSA PUBLIC KEY-----\nMA==\n-----END RSA PUBLIC KEY-----\n"); }},
      {"DER element",
       [] { ReadKeyFile("-----BEGIN RSA PUBLIC KEY-----\nMAU=\n-----END RSA PUBLIC KEY-----\n"); }},
      {"a key that is not one",
       [&] {
         std::string pem = PrivateKeyPem(broken);
         ReadKeyFile(pem);
       }},
  };
  for (const auto& [name, body] : cases) {
    const std::string message = FailureOf(body);
    EXPECT_NE(message, "(no failure)") << name;
    EXPECT_EQ(EnglishIn(message), std::vector<std::string>{}) << name << ": " << message;
    EXPECT_EQ(germantext::UnfilledPlaces(message), std::vector<std::string>{})
        << name << ": " << message;
  }
  ::unlink(fifo.c_str());
  std::filesystem::remove_all(folder);
}

// A class list's rows, each refused for its own reason or noted as given twice.
TEST_F(GermanTextTest, TheRowsOfAClassListSayWhyInGerman) {
  const ClassList list = ReadClassList(
      "name,n,e\n"
      "\"Bea\" x,3233,17\n"
      "Cem,3233\n"
      "Dan,3233,17,5\n"
      ",3233,17\n"
      "E\x01,3233,17\n" +
      std::string(kNameCharacters + 1, 'F') + ",3233,17\n" +
      "Gus,12x,17\n"
      "Hal,3233,17\n"
      "Hal,3233,17\n"
      "Hal,3127,17\n"
      "\"Zed,3233,17\n");
  std::vector<std::string> texts;
  for (const ClassListError& error : list.errors) texts.push_back(error.Text());
  for (const ClassListReplacement& replaced : list.replaced) texts.push_back(replaced.Text());
  texts.push_back(ReadClassList("\xFF\xFE"
                                "a")
                      .errors.at(0)
                      .Text());
  texts.push_back(ReadKeyLine("Ann,3233,17\nBea,3233,17").error);
  texts.push_back(ReadKeyLine("").error);
  ASSERT_EQ(texts.size(), 13u);
  for (const std::string& text : texts) {
    EXPECT_EQ(EnglishIn(text), std::vector<std::string>{}) << text;
    EXPECT_EQ(germantext::UnfilledPlaces(text), std::vector<std::string>{}) << text;
  }
  EXPECT_EQ(texts[2],
            "Zeile 4: zu viele Felder: 4, wo ein Schlüssel 3 hat (Name, n, e); ein Name "
            "mit einem Trennzeichen gehört in doppelte Anführungszeichen");
  EXPECT_EQ(texts[6], "Zeile 8: n: '12x' ist kein gültiger Integerwert");
}

TEST_F(GermanTextTest, SentencesWordForWord) {
  EXPECT_EQ(FailureOf([] { Check(BAdic(Alphabet::Letters(), 3), 3713); }),
            "Blocklänge 3 ist zu groß für n = 3713: höchstens 2, da jeder Block kleiner als n sein "
            "muss (der größte Block aus 2 Symbolen ist 675, aus 3 Symbolen 17575)");
  EXPECT_EQ(FailureOf([] { Alphabet::Custom("A"); }),
            "Das Alphabet “A” hat 1 Symbol: Ein Alphabet braucht 2 oder mehr");
  EXPECT_EQ(FailureOf([] { Decrypt("1 26", BAdic(Alphabet::Letters(), 1), 3233); }),
            "Zahl 2, 26, wird zu 26 entschlüsselt, und das ist kein Symbol des Alphabets A–Z (0 "
            "bis 25)");
  // The count of rows in prose, grouped as German groups it.
  EXPECT_EQ(FailureText(InsertLineMessage()),
            "Zeile konnte nicht eingefügt werden. Die Schlüssellisten zeigen ihre ersten "
            "2.147.483.647 Zeilen; die übrigen werden nicht angezeigt.");
  EXPECT_EQ(FailureText(ListIndexMessage(-1)),
            "Listenindex überschreitet das Maximum (-1). Wähle einen Schlüssel unter „Öffentliche "
            "Schlüssel“ (klicke zuerst auf „Erzeugen“, wenn die Liste leer ist).");
  EXPECT_EQ(FailureOf([] { throw EDivByZero(); }), "Division durch Null");
  // The box says a fixed refusal in German when a control gives its English source.
  EXPECT_EQ(FailureText(kMemoCapacityMessage),
            "Der Inhalt überschreitet die Kapazität des Memofelds.");
  EXPECT_EQ(FailureText(kInsertLineMessage), FailureText(InsertLineMessage()));
}

// Under English every text is as it was, whatever German said before.
TEST_F(GermanTextTest, EnglishAgainAfterGerman) {
  i18n::SetLanguage(i18n::Language::English);
  EXPECT_EQ(FailureOf([] { FieldInteger("12x"); }), "'12x' is not a valid integer value");
  EXPECT_EQ(FailureOf([] { FileReader("/dev/zero", Opening::NoWait); }),
            "not a regular file (a character device)");
}

}  // namespace
