// SPDX-License-Identifier: MIT
// The explanations of blocks, of the exchange (encrypting for someone,
// signing, verifying, a shared prime), of the exercise, of the class and of
// keys of real size in German: every branch of their texts without an English
// word or an unfilled place, and a few sentences word for word with their
// numbers grouped as German writes them.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "explain/blocks.h"
#include "explain/classroom.h"
#include "explain/exercise.h"
#include "explain/realkeys.h"
#include "explain/signature.h"
#include "tests/contains.h"
#include "tests/germantext.h"
#include "text/cipher.h"
#include "text/translate.h"

namespace {

using namespace explain;

class GermanLessonsTest : public ::testing::Test {
 protected:
  void SetUp() override { i18n::SetLanguage(i18n::Language::German); }
  void TearDown() override { i18n::SetLanguage(i18n::Language::English); }
};

// The text without its bytes in hexadecimal ("be d5 …"), which may spell words.
std::string WithoutHexBytes(const std::string& text) {
  const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  std::string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool start = i == 0 || text[i - 1] == ' ';
    const bool end = i + 2 == text.size() || (i + 2 < text.size() && text[i + 2] == ' ');
    if (start && end && i + 1 < text.size() && hex(text[i]) && hex(text[i + 1])) {
      ++i;
      continue;
    }
    kept += text[i];
  }
  return kept;
}

// Expects a German text: no English word, no place left unfilled.
void ExpectGerman(const std::string& text) {
  EXPECT_EQ(germantext::EnglishWordsIn(WithoutHexBytes(text)), std::vector<std::string>{}) << text;
  EXPECT_EQ(germantext::UnfilledPlaces(text), std::vector<std::string>{}) << text;
}

std::string Show(unsigned char byte) {
  if (byte >= 32 && byte < 127) return std::string(1, static_cast<char>(byte));
  return "<" + std::to_string(byte) + ">";
}

const BlockForm kPairs{Alphabet::SpaceLetters(), kDecimalPairs, 2, BlockPadding::Exact};
const BlockForm kTextbookPairs{Alphabet::SpaceLetters(), kDecimalPairs, 2};
const BlockForm kTextbookTriples = BAdic(Alphabet::Letters(), 3);
const BlockForm kExactTriples = BAdic(Alphabet::Letters(), 3, BlockPadding::Exact);
const BlockForm kOneLetter = BAdic(Alphabet::Letters(), 1);
const BlockForm kBase30{Alphabet::Letters(), 30, 2, BlockPadding::Exact};
const BlockForm kBytePairs = BAdic(Alphabet::Bytes(), 2, BlockPadding::Exact);

// Encript in blocks, as the window explains it; a refusal with a German message.
Document Encrypted(std::string_view text, const BlockForm& form, std::int64_t e, std::int64_t n) {
  try {
    const CheckedBlockForm checked = CheckedBlockForm::Check(form, n);
    CipherRecord record;
    EncryptToCipher(text, checked, e, static_cast<std::size_t>(-1), &record);
    return BlockEncryption(text, checked, e, record, Show);
  } catch (const std::exception&) {
    return BlocksRefused(true, form.length, e, n, "Die Blöcke passen nicht unter n");
  }
}

// Decript in blocks, named as names says (none: the Keys page's cipher); where
// the reading stops, its reason as the text layer writes it in German.
Document Decrypted(const std::vector<std::int64_t>& numbers, const BlockForm& form, std::int64_t d,
                   std::int64_t n, const CipherNames* names = nullptr) {
  const CheckedBlockForm checked = CheckedBlockForm::Check(form, n);
  CipherRecord record;
  try {
    DecryptCipher(NumbersText(numbers), checked, d, static_cast<std::size_t>(-1), &record);
  } catch (const std::exception&) {
  }
  if (!record.refused.empty()) record.refused = "Zahl 3 ist kein Block";
  return BlockDecryption(checked, d, record, Show, names);
}

// The numbers Encript writes for the text.
std::vector<std::int64_t> Encrypting(std::string_view text, const BlockForm& form, std::int64_t e,
                                     std::int64_t n) {
  std::istringstream cipher(
      EncryptToCipher(text, CheckedBlockForm::Check(form, n), e, static_cast<std::size_t>(-1)));
  std::vector<std::int64_t> numbers;
  for (std::int64_t number; cipher >> number;) numbers.push_back(number);
  return numbers;
}

TEST_F(GermanLessonsTest, BlocksInEveryBranch) {
  const CipherNames intercepted{"die Geheimzahlen", "die Nachricht", "Nachricht"};
  const std::string many(20000, 'A');
  const std::vector<Document> documents = {
      // One letter a block: a repeated letter, symbols at or above n (one, several).
      Encrypted("HALLOWELT", kOneLetter, 7, 3713),
      Encrypted("XH", kOneLetter, 3, 20),
      Encrypted("XYZH", kOneLetter, 3, 20),
      Encrypted("", kOneLetter, 7, 3713),
      // The exact padding: empty, one full block, several, a shorter last block.
      Encrypted("", kPairs, 7, 3713),
      Encrypted("HA", kPairs, 7, 3713),
      Encrypted("HALLO WELT", kPairs, 7, 3713),
      Encrypted("HALLO WELT LL", kPairs, 7, -3713),
      // The textbook padding: nothing to fill, one symbol filled, two.
      Encrypted("", kTextbookPairs, 7, 3713),
      Encrypted("HA", kTextbookPairs, 7, 3713),
      Encrypted("HALLO WELT", kTextbookPairs, 7, 3713),
      Encrypted("HALLOWELT", kTextbookPairs, 7, 3713),
      Encrypted("HALLOWELTX", kTextbookTriples, 4913, 31313),
      // b-adic blocks, another base, bytes; exponents 1 and 0; a long text; a refusal.
      Encrypted("HALLOWELT", kExactTriples, 1, 31313),
      Encrypted("HALLO", kBase30, 0, 3233),
      Encrypted("Hi", kBytePairs, 65537, 4611686014132420609),
      Encrypted(many, kPairs, 7, 3713),
      Encrypted("HALLO", {Alphabet::SpaceLetters(), kDecimalPairs, 9}, 7, 3713),
      // Decrypting: nothing, one symbol a block, the exchange's and someone's cipher.
      Decrypted({}, kPairs, 2563, 3713),
      Decrypted({7, 4, 7}, kOneLetter, 1, 3713),
      Decrypted({805, 401, 805, 401}, kPairs, 1, 3713, &kExchangeNames),
      Decrypted({805, 2727, 401}, kPairs, 1, 3713, &intercepted),
      Decrypted(Encrypting(many.substr(0, 80), kPairs, 7, 3713), kPairs, 2563, 3713),
      Decrypted(Encrypting(many.substr(0, 80), kPairs, 7, 3713), kPairs, 2563, 3713,
                &kExchangeNames),
      Decrypted(Encrypting(many.substr(0, 80), kPairs, 7, 3713), kPairs, 2563, 3713, &intercepted),
      // The last block: textbook with and without the filling, exact whole,
      // all padding, and the padding taken off; a number past the end.
      Decrypted({801, 805}, kTextbookPairs, 1, 3713),
      Decrypted({801, 800}, kTextbookPairs, 1, 3713),
      Decrypted({805, 805}, kPairs, 1, 3713),
      Decrypted({805, 100}, kPairs, 1, 3713),
      Decrypted({805, 801}, kPairs, 1, 3713),
      Decrypted({805, 3000}, kPairs, 1, 3713),
      Reading({805, 100}, CheckedBlockForm::Check(kPairs, 3713), 1, Show, intercepted),
  };
  for (const Document& document : documents) ExpectGerman(PlainText(document));

  const std::string hello = PlainText(documents[6]);
  EXPECT_EQ(documents[6].front().text,
            "Verschlüsseln des Klartexts in Blöcken aus 2 Zeichen: c = m^{7} mod 3713");
  EXPECT_TRUE(Contains(hello, "Alphabet Leerzeichen, A–Z: ␠ = 0, A = 1, …, Z = 26 (27 Zeichen)."));
  EXPECT_TRUE(Contains(hello,
                       "Die 10 Zeichen des Klartexts füllen genau 5 Blöcke, daher folgt ein "
                       "ganzer Block Padding, Block 6: 1, 0 (m = 100)."));
  EXPECT_TRUE(Contains(PlainText(documents[16]),
                       "Der Klartext hat 20.000 Zeichen in 10.001 Blöcken; die Tabelle zeigt die "
                       "ersten 32."));
  EXPECT_TRUE(Contains(PlainText(documents[2]),
                       "3 Zeichen liegen bei n = 20 oder darüber (markiert): „X“ (23), „Y“ (24) "
                       "und „Z“ (25)."));
  EXPECT_TRUE(Contains(PlainText(documents[24]), "Die Geheimzahlen: 41 Zahlen; die Tabelle"));
}

TEST_F(GermanLessonsTest, TheExchangeInEveryBranch) {
  const CipherRecord record = RecordByteMap("Hallo", 17, 3233, true);
  constexpr std::int64_t kLargest = 4611685975477714963;
  const std::vector<Document> documents = {
      EncryptForThem("Hallo", record, "Bob", 3233, 17, Show),
      EncryptForThem("Hallo", record, "", 3233, 17, Show),
      DecryptMine(RecordByteMap("\x01\x02", 2753, 3233, false), "Alice", 3233, 2753, Show),
      DecryptMine(RecordByteMap("\x01\x02", 2753, 3233, false), "", 3233, 2753, Show),
      Sign("Hello, Bob!", "Alice", 3233, 2753),
      Sign("Hello, Bob!", "", kLargest, 551823266033158481),
      Sign("x", "", 0, 3),
      Sign("x", "Alice", 253, -3),
      Verify("Hello, Bob!", "Alice", 3233, 17, 2913),
      Verify("Hello, Bob!", "", 3233, 17, 2912),
      Verify("Hello, Bob!", "", 3233, 17, 6146),
      Verify("x", "", -253, 3, 1),
      Verify("x", "", 253, -3, 1),
      Verify("x", "Bob", 253, 3, -1),
  };
  for (const Document& document : documents) ExpectGerman(PlainText(document));
  for (const std::string& warning : {
           SharedPrime("Alice", 3233, "Bob", 3599),
           SharedPrime("Alice", 3233, "", 3233),
           SharedPrime("Alice", 33, "Bob", 3 * 49),
           SharedPrime("Alice", 6 * 35, "Bob", 6 * 77),
       }) {
    EXPECT_FALSE(warning.empty());
    ExpectGerman(warning);
  }

  EXPECT_EQ(documents[4][0].text,
            "Signieren mit dem privaten Schlüssel von Alice: s = h^{d} mod n");
  EXPECT_EQ(documents[4][2].lines.front(), "SHA-256 der Nachricht aus 11 Bytes:");
  EXPECT_TRUE(Contains(PlainText(documents[5]),
                       "findet im Mittel nach n = 4.611.685.975.477.714.963 Versuchen eine "
                       "(„Fälschung“)"));
  EXPECT_EQ(SharedPrime("Alice", 3233, "Bob", 3599),
            "Alice und Bob teilen die Primzahl 61: ggT(3233, 3599) = 61 zerlegt beide Moduln auf "
            "einmal, 3233 = 61 · 53 und 3599 = 61 · 59, daher kann jeder beide privaten Schlüssel "
            "berechnen, wie groß die Primzahlen auch sind.");
  EXPECT_EQ(SignatureVerdict({.inRange = false}, 5000, 3233),
            "Keine gültige Signatur: s = 5000 liegt nicht unter n = 3233");
}

TEST_F(GermanLessonsTest, TheExerciseInEveryBranch) {
  // The answers and slips of p = 23, q = 11, e = 7, m = 42, c′ = 17 (n = 253,
  // φ = 220, λ = 110, d = 63, c = 15, m′ = 51).
  const ExerciseNumbers small{23, 11, 7, 42, 17};
  constexpr Visible none{}, phi{false, true, false, false, false},
      d{false, false, true, false, false};
  struct Case {
    Answer answer;
    std::int64_t value;
    Visible visible;
  };
  const Case cases[] = {
      {Answer::N, 253, none},      {Answer::N, 220, none},      {Answer::N, 34, none},
      {Answer::N, 254, none},      {Answer::Phi, 220, none},    {Answer::Phi, 252, none},
      {Answer::Phi, 253, none},    {Answer::Phi, 219, none},    {Answer::Phi, 110, none},
      {Answer::Phi, -220, none},   {Answer::D, 63, none},       {Answer::D, 63, phi},
      {Answer::D, 283, none},      {Answer::D, 173, none},      {Answer::D, -157, none},
      {Answer::D, -5, none},       {Answer::D, 7, none},        {Answer::D, 217, none},
      {Answer::D, 62, phi},        {Answer::D, 62, none},       {Answer::Cipher, 15, none},
      {Answer::Cipher, 268, none}, {Answer::Cipher, 14, none},  {Answer::Cipher, 41, none},
      {Answer::Cipher, 16, none},  {Answer::Cipher, -15, none}, {Answer::Plain, 51, none},
      {Answer::Plain, 250, none},  {Answer::Plain, 50, none},   {Answer::Plain, 50, d},
  };
  for (const Case& c : cases) ExpectGerman(Judge(small, c.answer, c.value, c.visible).text);
  ExpectGerman(Judge({191, 443, 61, 30717, 71246}, Answer::D, 16645, none).text);
  for (const Answer answer : kAnswers) ExpectGerman(AnswerName(answer));
  const Visible all{true, true, true, true, true}, dcm{false, false, true, true, true};
  for (const Visible& visible : {all, none, dcm}) {
    ExpectGerman(PlainText(ExerciseAnswers(small, visible)));
  }
  ExpectGerman(PlainText(ExerciseAnswers({23, 11, 3, 42, 17}, all)));
  ExpectGerman(ScoreLine(3, 1, 1, 5));

  EXPECT_EQ(Judge(small, Answer::D, 62, phi).text,
            "Falsch: 7 · 62 mod 220 = 214, nicht 1; d ist das Inverse von e modulo φ: e · d ≡ 1 "
            "(mod φ).");
  EXPECT_EQ(Judge(small, Answer::Phi, 110, none).text,
            "Falsch: Das ist λ = kgV(p − 1, q − 1); diese Übung fragt nach φ = (p − 1)(q − 1).");
  EXPECT_TRUE(Contains(PlainText(ExerciseAnswers(small, dcm)),
                       "m′ = 51  (der Rechenweg braucht n und d, die erscheinen, sobald sie als "
                       "richtig geprüft oder aufgedeckt sind)"));
  EXPECT_EQ(ScoreLine(3, 1, 1, 5),
            "Beim ersten Versuch richtig: 3 von 5 · später richtig: 1 · aufgedeckt: 1");
}

TEST_F(GermanLessonsTest, TheClassInEveryBranch) {
  for (const bool eve : {true, false}) {
    for (const std::size_t members : {1u, 12u}) ExpectGerman(PlainText(ClassTravel(members, eve)));
  }
  const std::string text = PlainText(ClassTravel(1, true));
  EXPECT_TRUE(Contains(text, "1 Mitglied ist in der Klasse."));
  EXPECT_TRUE(Contains(text, "(„n zerlegen“ auf der Seite „Angriffe“ tut es)"));
}

// A key of `bits` bits whose numbers are only what the explanations show.
RealPrivateKey KeyOf(std::size_t bits) {
  RealPrivateKey key;
  key.pub.n = Bytes(bits / 8, 0xc5);
  key.pub.e = {0x01, 0x00, 0x01};
  key.d = Bytes(bits / 8 - 1, 0x3a);
  key.p = key.q = key.dP = key.dQ = key.qInv = Bytes(bits / 16, 0xe7);
  return key;
}

TEST_F(GermanLessonsTest, RealKeysInEveryBranch) {
  const RealPrivateKey key = KeyOf(2048), small = KeyOf(512);
  const std::size_t k = key.pub.Size();
  const Bytes message = AsBytes("Treffpunkt um neun");
  const Bytes cipher(k, 0x5d), other(k, 0x5e);
  const Pkcs1Block pkcs1 = Pkcs1Encode(message, k, Bytes(k, 0x17));
  const OaepBlock oaep = OaepEncode(message, k, Bytes(32, 0x2b));
  const PssBlock pss = PssEncode(message, 2047, Bytes(32, 0x2b));
  std::vector<Document> documents;
  for (const bool whole : {true, false}) {
    documents.push_back(RealKeyMade(
        key, {.candidates = 1, .millerRabin = 1, .rounds = 5, .milliseconds = 250}, true, whole));
    documents.push_back(
        RealKeyMade(small, {.candidates = 412, .millerRabin = 9, .rounds = 8, .milliseconds = 12},
                    false, whole));
    documents.push_back(RealEncryptedNone(key.pub, message, cipher, whole));
    documents.push_back(RealEncryptedPkcs1(key.pub, pkcs1, cipher, whole));
    documents.push_back(RealEncryptedOaep(key.pub, oaep, cipher, whole));
    documents.push_back(RealDecryptedOaep(oaep, whole));
    documents.push_back(RealDecryptedPkcs1(pkcs1.em, {}, whole));
    documents.push_back(RealSignedPkcs1(Pkcs1SignatureEncode(message, k), cipher, whole));
    documents.push_back(RealSignedPss(pss, 2047, cipher, whole));
    documents.push_back(LessonTwice(cipher, cipher, cipher, other, whole));
    documents.push_back(LessonTwice(cipher, other, cipher, other, whole));
    for (const bool refused : {true, false}) {
      documents.push_back(LessonDoubled(cipher, other, message, message, refused, whole));
    }
  }
  documents.push_back(RealPaddingWrong("OAEP"));
  for (const bool valid : {true, false}) documents.push_back(RealVerified(valid, "PSS"));
  for (const bool held : {true, false}) {
    documents.push_back(LessonForgery(16, 40321, "Zahle 100 Euro", "Zahle 100 Euro #40321", held));
  }
  documents.push_back(LessonCrt(0.04, 0.01, 10, 2048));
  // Times in milliseconds: a ladder from 32 to 40 bits, carried on to 48.
  documents.push_back(EveLadder({{32, 0.001}, {36, 0.002}, {40, 0.004}}, 48));
  for (const Document& document : documents) ExpectGerman(PlainText(document));

  const std::string made = PlainText(documents[0]);
  EXPECT_TRUE(Contains(made, "durch die ungeraden Primzahlen unter 16.384 geteilt")) << made;
  EXPECT_TRUE(Contains(made, "1 Kandidat wurde gezogen, davon 1 bis zum Miller–Rabin-Test"));
  EXPECT_TRUE(Contains(PlainText(documents[1]), "412 Kandidaten wurden gezogen, davon 9 bis"));
  EXPECT_TRUE(Contains(made, "(2048 Bit, 617 Stellen)"));
  const std::string twice = PlainText(documents[9]);
  EXPECT_TRUE(Contains(twice, "ohne Padding:  c₁ = ")) << twice;
  EXPECT_TRUE(Contains(twice, "\n               c₂ = "));
  EXPECT_TRUE(Contains(twice, "\nOAEP:          c₁ = "));
  EXPECT_TRUE(Contains(PlainText(documents[documents.size() - 2]), "4,0-mal so schnell"));
  EXPECT_TRUE(Contains(PlainText(documents.back()), "verdoppelt sie sich alle 4,0 Bit"));
}

}  // namespace
