// SPDX-License-Identifier: MIT
// What the session's commands say in German: the failures, offers, labels,
// warnings and the parts of the pane the session writes itself, for a table
// of inputs that reaches each of them; no English word is left and no place
// unfilled, and a few sentences are checked word for word with their numbers.
// The explanations' own sentences (explain/) and the names of the controls
// have their tests where they are written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "arith/realkey.h"
#include "arith/seedstream.h"
#include "explain/document.h"
#include "explain/format.h"
#include "explain/signature.h"
#include "session/classlink.h"
#include "session/exchange.h"
#include "session/exercise.h"
#include "session/practice.h"
#include "session/realkeys.h"
#include "session/session.h"
#include "tests/germanfixture.h"
#include "text/failuretext.h"
#include "text/keyfile.h"
#include "text/translate.h"

namespace {

using session::Outcome;
using session::OwnKey;

// The texts a sentence quotes from elsewhere: the controls' names (context
// Controls) and the alphabets' names, which are the same in every language.
std::string WithoutQuoted(std::string text) {
  for (const char* name : {explain::kPlainText, explain::kChiperText, explain::kPublicKeys}) {
    const std::string shown = explain::Control(name);
    // Erasing moves the rest of the text up to at, so the next search starts at the same index;
    // stepping past it would miss a name that directly follows the erased one.
    for (std::size_t at = text.find(shown); at != std::string::npos; at = text.find(shown, at)) {
      text.erase(at, shown.size());
    }
  }
  return text;
}

// Takes the quoted names out first, so that an English control name inside a German sentence is
// not counted as a leftover. The call is qualified because this function has the same name as the
// one it wraps.
std::vector<std::string> EnglishIn(const std::string& text) {
  return germantext::EnglishIn(WithoutQuoted(text));
}

// Collects texts while a test drives the session, then judges them all at once: the Said functions
// store into texts_ and ExpectGerman goes through the store. A text recorded after ExpectGerman
// has run is not checked, so each test calls it after its last Said.
class GermanSessionTest : public germantext::GermanTest {
 protected:
  // Said(what, text): a text the session wrote, kept to be checked.
  void Said(const std::string& what, const std::string& text) {
    // An empty text would pass the language check unnoticed, so it fails here, where what names
    // the command that wrote it.
    EXPECT_FALSE(text.empty()) << what;
    texts_.emplace_back(what, text);
  }
  // Everything an outcome says itself: its failure, its offer, its labels.
  void Said(const std::string& what, const Outcome& outcome) {
    // Records nothing for an outcome without a failure, an offer or a label text; it does not by
    // itself assert that a failure came.
    if (outcome.failure) Said(what + " (failure)", *outcome.failure);
    if (outcome.offer) {
      Said(what + " (offer)", outcome.offer->question);
      // An empty button is legitimate: it marks an offer with nothing to take, such as the one for
      // numbers that no preset form reads. Said would fail on it, so it is skipped.
      if (!outcome.offer->button.empty()) Said(what + " (button)", outcome.offer->button);
    }
    for (const session::Write& write : outcome.writes) {
      const auto* set = std::get_if<session::SetText>(&write);
      // Other controls receive values such as numbers or message text, which belong to no
      // language. An empty label is one being cleared and is skipped for the same reason as an
      // empty button.
      if (set && IsLabel(set->control) && !set->text.empty()) {
        Said(what + " (" + set->control + ")", set->text);
      }
    }
  }
  // The blocks of an explanation from first (negative: from the end).
  void SaidBlocks(const std::string& what, const Outcome& outcome, int first = 0) {
    // ASSERT_TRUE leaves this helper but not the test that called it: the test is marked failed
    // and goes on with its next line.
    ASSERT_TRUE(outcome.explanation) << what;
    const explain::Document document = outcome.explanation();
    // With first = -1 and a document of 5 blocks, from is 4, so the last block alone is checked. A
    // negative first must not reach back past the start of the document, since the subtraction is
    // unsigned.
    const std::size_t from = first >= 0 ? static_cast<std::size_t>(first)
                                        : document.size() - static_cast<std::size_t>(-first);
    for (std::size_t i = from; i < document.size(); ++i) {
      const explain::Block& block = document[i];
      const std::string at = what + " [" + std::to_string(i) + "]";
      // A Working block carries its text in lines, so each line is recorded separately; the other
      // kinds are compared with foreign_ by their whole text, and a match skips the block.
      if (block.kind == explain::Block::Kind::Working) {
        for (const std::string& line : block.lines) Said(at, line);
      } else if (foreign_.count(block.text) == 0) {
        Said(at, block.text);
      }
    }
  }
  // Texts written elsewhere (explain/) that a document of the session holds.
  void Foreign(const std::string& text) { foreign_.insert(text); }

  // Uses EXPECT and compares with an empty list, so one run reports every offending text together
  // with the words or places found in it. The store is not emptied afterwards.
  void ExpectGerman() {
    for (const auto& [what, text] : texts_) {
      EXPECT_EQ(EnglishIn(text), std::vector<std::string>{}) << what << ": " << text;
      EXPECT_EQ(germantext::UnfilledPlaces(text), std::vector<std::string>{})
          << what << ": " << text;
    }
  }

  // Names the controls whose text is a sentence rather than a value. A label missing from this set
  // is passed over silently by Said, so a new label control has to be added here to be checked.
  static bool IsLabel(const std::string& control) {
    static const std::set<std::string> labels = {"ExerciseStatus",
                                                 "ReleaseStatus",
                                                 "AnswerNVerdict",
                                                 "AnswerPhiVerdict",
                                                 "AnswerDVerdict",
                                                 "AnswerCipherVerdict",
                                                 "AnswerPlainVerdict",
                                                 "Verdict",
                                                 session::real_controls::kTime,
                                                 session::real_controls::kVerdict};
    return labels.count(control) != 0;
  }

  std::vector<std::pair<std::string, std::string>> texts_;
  // Whole block texts to skip, matched exactly. They must be entered before the SaidBlocks call
  // that meets them.
  std::set<std::string> foreign_;
};

std::string Text(const explain::Block& block) { return block.text; }

// Label(outcome, control): the last text the outcome wrote into the control.
std::string Label(const Outcome& outcome, const std::string& control) {
  // The placeholder tells a control that was not written from one that was set to an empty text.
  // The loop runs on after a match, so a later write replaces an earlier one.
  std::string text = "(none)";
  for (const session::Write& write : outcome.writes) {
    const auto* set = std::get_if<session::SetText>(&write);
    if (set && set->control == control) text = set->text;
  }
  return text;
}

// p = 61, q = 53: n = 3233, e = 17, d = 2753, the textbook key.
const OwnKey kAlice{3233, 17, 2753, 61, 53};

// The initialiser is positional: a change in the order of the fields of ExchangeTexts must be
// followed here, or the key's parts land in other fields.
session::ExchangeTexts Their(std::string n, std::string e, std::string signature = "") {
  return {"Alice", std::move(n), std::move(e), "Bob", "", "", std::move(signature), {}};
}

TEST_F(GermanSessionTest, TheKeysPageSaysItInGerman) {
  session::Session model;
  const session::KeyRowTexts none{-1, "", ""};
  // A working key for n = 3713 = 47 · 79: φ = 46 · 78 = 3588 and 17 · 3377 = 57409 = 16 · 3588 +
  // 1. The failures below therefore come from the form or the text, not from the key.
  const session::KeyRowTexts key{0, "17", "3377"};
  const Outcome generate = model.Generate({"x", "11", {}});
  Said("Generate", generate);
  SaidBlocks("Generate", generate);
  for (const bool encrypt : {true, false}) {
    const std::string what = encrypt ? "Encript" : "Decript";
    const Outcome numbers = encrypt ? model.EncryptNumbers({none, "253", {"1", "2", "3", "4"}})
                                    : model.DecryptNumbers({none, "253", {"1", "2", "3", "4"}});
    Said(what + " numbers", numbers);
    SaidBlocks(what + " numbers", numbers);
    const Outcome text = encrypt ? model.EncryptText({none, "253", "HELLO", false, {}})
                                 : model.DecryptText({none, "253", "HELLO", false, {}});
    SaidBlocks(what + " text", text);
  }
  Said("bytes form", model.EncryptText({key, "3713", "HELLO", false, {}}));
  Said("capitals", model.EncryptText({key, "3713", "HeLLo", true, {"A-Z", 2, true}}));
  Said("blocks", model.DecryptText({key, "3713", "1503 3394 1875", true, {}}));
  // 3712 is n - 1, that is -1 modulo n; raised to the odd d it stays 3712, which is neither a byte
  // nor a block in a preset form.
  Said("no blocks", model.DecryptText({key, "3713", "3712", true, {}}));
  Said("bytes of numbers", model.SwitchCipherForm(false, "1 300"));
  Said("random", model.RandomPrimes({1, "seed", {}}));
  ExpectGerman();

  const Outcome blocks = model.DecryptText({key, "3713", "1503 3394 1875", true, {}});
  EXPECT_EQ(blocks.offer->question,
            "Hat der Absender Blöcke benutzt? Die Zahlen lesen sich sauber als Block 2, A–Z, "
            "Dezimalpaare, Lehrbuch-Padding oder Block 2, Space, A–Z, Dezimalpaare, "
            "Lehrbuch-Padding.");
  EXPECT_EQ(blocks.offer->button, "Block 2, A–Z, Dezimalpaare, Lehrbuch-Padding verwenden");
  EXPECT_EQ(model.RandomPrimes({1, "seed", {}}).failure,
            "„Zufällig“ nimmt Primzahlen mit 2 bis 9 Stellen, nicht 1");
}

TEST_F(GermanSessionTest, TheExchangePageSaysItInGerman) {
  session::Exchange exchange;
  const std::optional<Outcome> pasted = exchange.KeyLinePasted("Alice,3233,17");
  ASSERT_TRUE(pasted);
  SaidBlocks("pasted", *pasted);
  // Their key's warnings, in the order of the checks.
  const std::pair<const char*, const char*> keys[] = {
      {"1", "3"},   {"13", "5"}, {"12", "5"}, {"15", "30"}, {"15", "6"}, {"15", "5"},
      {"255", "7"}, {"15", "1"}, {"15", "0"}, {"15", "2"},  {"27", "2"}, {"21", "3"},
  };
  // The pairs vary n and e separately: 13 is prime, 12 = 2² · 3 and 27 = 3³ are no product of two
  // different primes, 30 exceeds n = 15, and for n = 21 the e = 3 divides φ = 12. Whatever
  // warnings come back are recorded, without a check on their number.
  for (const auto& [n, e] : keys) {
    for (const session::ExchangeWarning& warning : exchange.Warnings(Their(n, e), &kAlice)) {
      Said(std::string("n = ") + n + ", e = " + e, warning.text);
    }
  }
  // A whole key line stands in the field for n and a comma in the one for e, as after pasting into
  // the wrong place. The null own key makes the checks run without a key to compare with.
  session::ExchangeTexts lines = Their("Alice,3233,17", "a,b");
  lines.theirName = std::string(kNameCharacters, 'x');
  for (const session::ExchangeWarning& warning : exchange.Warnings(lines, nullptr)) {
    Said("warning at " + warning.control, warning.text);
  }
  // Both values lie outside 0 to n - 1 for n = 3233, one on each side.
  for (const char* s : {"-5", "4000"}) {
    for (const session::ExchangeWarning& warning :
         exchange.Warnings(Their("3233", "17", s), &kAlice)) {
      Said(std::string("s = ") + s, warning.text);
    }
  }
  Said("copy without a key", exchange.CopyMyKey("Bob", nullptr).outcome);
  Said("copy without a name", exchange.CopyMyKey("", &kAlice).outcome);
  Said("copy with a long name",
       exchange.CopyMyKey(std::string(kNameCharacters + 1, 'x'), &kAlice).outcome);
  SaidBlocks("copied", exchange.CopyMyKey("Bob", &kAlice).outcome);
  // A modulus of 0 cannot come from the key list; it is built by hand to reach the refusal to
  // sign.
  const OwnKey zero{0, 1, 1, 2, 3};
  session::ExchangeTexts texts = Their("3233", "17");
  Said("sign with n = 0", exchange.Sign(texts, &zero));
  Said("their n", exchange.Verify(Their("x", "17", "1")));
  Said("their n = 0", exchange.Verify(Their("0", "17", "1")));
  Said("their e < 0", exchange.Verify(Their("3233", "-1", "1")));
  Said("s < 0", exchange.Verify(Their("3233", "17", "-5")));
  Said("signature", exchange.Verify(Their("3233", "17", "x")));
  // The session adds its own block at the end of the explanation, so the blocks before it are left
  // out. In the second call e = 4 divides φ = 3120, so it has no inverse and cannot be a listed e.
  SaidBlocks("Eve's offer", exchange.BreakTheirs(Their("3233", "17")), -1);
  SaidBlocks("Eve's offer, e not listed", exchange.BreakTheirs(Their("3233", "4")), -1);
  ExpectGerman();

  EXPECT_EQ(Text(pasted->explanation()[0]),
            "Öffentlicher Schlüssel des Gegenübers: (n, e) von Alice = (3233, 17)");
  EXPECT_EQ(exchange.Verify(Their("0", "17", "1")).failure,
            "n des Gegenübers = 0 ist kein Modul: Eine Signatur wird modulo n >= 1 geprüft");
  // The second warning for this key, hence at(1), which throws if there are fewer. gcd(6, 15) = 3
  // and 15 / 3 = 5 are the numbers in the sentence.
  EXPECT_EQ(exchange.Warnings(Their("15", "6"), &kAlice).at(1).text,
            "e = 6 hat mit n den gemeinsamen Faktor 3: ggT(e, n) = 3 zerlegt n = 3 · 5 für jeden, "
            "der dann aus den beiden Primzahlen φ berechnet.");
}

class GermanClassListTest : public GermanSessionTest {
 protected:
  void SetUp() override {
    GermanSessionTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder_ =
        std::filesystem::temp_directory_path() / ("rsa-germanclass-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    GermanSessionTest::TearDown();
  }
  // The explain/ warnings of the keys that share a prime.
  void ForeignShared(const session::ClassRoster& roster) {
    // Builds each shared-prime sentence again from the roster's pairs, whose members are indexes
    // into Keys(). It must run after the list is taken and before its blocks are recorded, and
    // again for each new list, because the names and moduli are part of the text.
    const auto& keys = roster.Keys();
    for (const SharedFactor& pair : roster.List().shared) {
      const ClassKey &a = keys[pair.first], &b = keys[pair.second];
      Foreign(explain::SharedPrime(session::ShortName(a.name), static_cast<std::uint64_t>(a.n),
                                   session::ShortName(b.name), static_cast<std::uint64_t>(b.n)));
    }
  }
  std::filesystem::path folder_;
};

// A class of 30 from the worksheets' draw, which share primes, with rows
// that do not read and names given twice.
std::string ClassOfThirty() {
  std::string file = "name,n,e\n";
  for (int i = 1; i <= 30; ++i) {
    const std::string name = "Kind " + std::to_string(i);
    // Each stream is seeded from a fixed text, so the drawn keys, and the primes they share, are
    // the same in every run.
    SeedStream stream("7b/Student " + std::to_string(i));
    const ExerciseNumbers numbers = DrawExercise(stream, 3);
    file +=
        name + "," + std::to_string(numbers.p * numbers.q) + "," + std::to_string(numbers.e) + "\n";
  }
  // Two rows more than the limit of errors shown, so that the list of errors has to be cut short.
  // The x stands where n belongs.
  for (std::size_t i = 1; i <= session::kRowErrorsShown + 2; ++i)
    file += "Falsch " + std::to_string(i) + ",x,3\n";
  for (std::size_t i = 1; i <= session::kRowErrorsShown + 2; ++i) {
    // These rows repeat the names of the drawn keys with another n. They are repeats as long as
    // kRowErrorsShown + 2 is at most 30, the number of names drawn above.
    file += "Kind " + std::to_string(i) + ",3233,17\n";
  }
  return file;
}

TEST_F(GermanClassListTest, TheClassListSaysItInGerman) {
  session::Exchange exchange;
  // A reference to the exchange's own roster, so it shows whichever list was taken last.
  session::ClassRoster& roster = exchange.ClassList();
  const Outcome taken = exchange.TakeClassList(ClassOfThirty(), "7b.csv");
  ForeignShared(roster);
  Said("rows", taken);
  SaidBlocks("class list", taken);
  for (const std::string& warning : roster.Warnings()) {
    if (foreign_.count(warning) == 0) Said("class warning", warning);
  }
  SaidBlocks("chosen", exchange.ChooseClassKey(0), 1);
  Said("no key read", exchange.TakeClassList("x,y\n", "x.csv"));
  Said("no key", exchange.TakeClassList("", "leer.csv"));
  // Two keys of 9-digit primes that share one: a chance too small to blame.
  const Outcome nine =
      exchange.TakeClassList("A,10000004400000259,3\nB,10000004600000273,3\n", "nine.csv");
  // The two moduli are 100000007 · 100000037 and 100000007 · 100000039. The list has been
  // replaced, so its shared-prime sentence is entered anew.
  ForeignShared(roster);
  SaidBlocks("nine digits", nine);

  // The next steps build on each other through this file: it does not exist yet when opened, then
  // Bob's key is written, then the same key is met again, then another n under the same name takes
  // its place.
  const std::string file = (folder_ / "class.csv").string();
  Said("open", exchange.OpenClassList(file, "class.csv"));
  SaidBlocks("appended", exchange.SaveMyKey(file, "class.csv", "Bob", &kAlice));
  Said("appended again", exchange.SaveMyKey(file, "class.csv", "Bob", &kAlice));
  const OwnKey other{3127, 17, 2753, 59, 53};
  SaidBlocks("replaced", exchange.SaveMyKey(file, "class.csv", "Bob", &other));
  Said("append to a folder", exchange.SaveMyKey(folder_.string(), "folder", "Bob", &kAlice));
  ExpectGerman();

  // The rows quoted as the window's bytes, shown with the German around them.
  EXPECT_EQ(ShownMessage(*exchange.TakeClassList("A,3233,17\nB,x,3\nC,y,3\n", "c.csv").failure),
            "2 Zeilen von 'c.csv' sind nicht lesbar und werden ausgelassen; der 1 lesbare "
            "Schlüssel wird aufgeführt:\nZeile 2: n: 'x' ist kein gültiger Integerwert\nZeile 3: "
            "n: 'y' ist kein gültiger Integerwert");
  // Counts in prose grouped as German groups them, the chance with a decimal comma.
  const explain::Document document = nine.explanation();
  // The explanation is asked for after other lists have replaced this one, so it has to carry its
  // own data rather than read the current roster.
  const std::string repeat = explain::PlainText(document);
  EXPECT_NE(repeat.find("Es gibt nur 45.086.079 Primzahlen mit 9 Stellen, und die 2 Schlüssel"),
            std::string::npos)
      << repeat;
  // Two keys of two primes each give 2 · 2 = 4 pairs across them, and 4 / 45086079 is about
  // 0.0000089 percent.
  EXPECT_NE(repeat.find("mit der Wahrscheinlichkeit 0,0000089% eine Primzahl zweimal"),
            std::string::npos)
      << repeat;
}

TEST_F(GermanSessionTest, TheExercisePageSaysItInGerman) {
  session::Practice practice;
  Said("start", practice.Start({"", "", 3, "", ""}));
  SaidBlocks("start", practice.Start({"", "", 3, "", ""}));
  // Still without an exercise, since the starts above gave neither a name nor primes. These two
  // calls must stay before the loop, whose starts can set one.
  Said("no exercise", practice.Check({"1"}));
  Said("no exercise", practice.Reveal());
  const session::ExerciseTexts starts[] = {
      {"Anna", "", 3, "", ""},     {"", "", 3, "", "11"},  {"", "", 3, "11", ""},
      {"", "", 3, "11", "11"},     {"", "", 3, "2", "3"},  {"", "", 3, "61", "53"},
      {"Anna", "", 3, "61", "53"}, {"", "", 3, "x", "53"},
  };
  for (const session::ExerciseTexts& texts : starts) {
    Said("start " + texts.name + " " + texts.p + " " + texts.q, practice.Start(texts));
  }
  // The class code locks the solution, and the order of the calls below follows that state: reveal
  // while locked, a wrong code, the right code from ReleaseCode, then reveal again.
  const Outcome locked = practice.Start({"Anna", "7b", 3, "", ""});
  Said("class", locked);
  SaidBlocks("locked", locked, -1);
  Said("unreadable answer", practice.Check({"x"}));
  Said("reveal locked", practice.Reveal());
  Said("wrong code", practice.Release("zzz"));
  Said("released", practice.Release(session::ReleaseCode("7b")));
  Said("revealed", practice.Reveal());
  // Each set breaks one rule: p equals q; e = 4 shares a factor with φ = 3120; 4000 is not below n
  // = 3233.
  for (const ExerciseNumbers& numbers :
       {ExerciseNumbers{7, 7, 5, 2, 3}, ExerciseNumbers{61, 53, 4, 2, 3},
        ExerciseNumbers{61, 53, 17, 4000, 3}}) {
    try {
      // The constructor is expected to throw, so reaching the next line is itself a failure.
      session::Exercise exercise(numbers);
      ADD_FAILURE() << "an exercise of " << numbers.p << " and " << numbers.q;
    } catch (const std::invalid_argument& failure) {
      Said("exercise", failure.what());
    }
  }
  ExpectGerman();

  EXPECT_EQ(Label(practice.Start({"", "", 3, "11", "11"}), "ExerciseStatus"),
            "p und q sind beide 11: RSA braucht zwei verschiedene Primzahlen.");
  EXPECT_EQ(Label(practice.Start({"Anna", "7b", 4, "", ""}), "ExerciseStatus"),
            "Deine Zahlen für „Anna“ in der Klasse „7b“, Primzahlen mit 4 Stellen: die deines "
            "Arbeitsblatts, wenn es diesen Namen, Klassencode und diese Stellenzahl zeigt.");
}

TEST_F(GermanSessionTest, TheClassAndTheRealKeysSayItInGerman) {
  session::Session model;
  session::ClassLink& link = model.Classroom();
  session::ClassMessage message;
  message.to = "Niemand";
  try {
    link.Send(message);
  } catch (const std::runtime_error& failure) {
    Said("not in a class", failure.what());
  }
  // Joining and setting a sender clear the earlier obstacle, so what is left to refuse is the
  // receiver, who is not a member. The sender does nothing because no message should get that far.
  link.Joined("Bob");
  link.SetSender([](const session::ClassMessage&) {});
  try {
    link.Send(message);
  } catch (const std::runtime_error& failure) {
    Said("no such member", failure.what());
  }

  session::RealKeys& real = model.Real();
  session::RealTexts texts;
  Said("no key", real.Encrypt(texts));
  Said("no private key", real.Decrypt(texts));
  // The bytes 01 00 01 are the exponent 65537. A 512-bit modulus takes 64 bytes, or 128
  // hexadecimal digits, and the lengths below are chosen around that.
  const RealPrivateKey key = GenerateRealKey(512, {0x01, 0x00, 0x01});
  GenerationReport report;
  report.milliseconds = 12.4;
  Said("generated", real.Take(key, report, texts));
  texts.padding = session::RealPadding::None;
  texts.message = std::string(65, 'a');
  Said("too long", real.Encrypt(texts));
  // The right length this time, but 64 bytes of 0xff are the number 2^512 - 1, which no 512-bit
  // modulus exceeds.
  texts.message = std::string(64, '\xff');
  Said("not below n", real.Encrypt(texts));
  texts.cipher = "zz";
  Said("hexadecimal", real.Decrypt(texts));
  texts.cipher = "abc";
  Said("odd digits", real.Decrypt(texts));
  texts.cipher = "00";
  Said("cipher size", real.Decrypt(texts));
  texts.cipher = std::string(128, 'f');
  Said("cipher not below n", real.Decrypt(texts));
  // Zero has the right size and is below n, so it passes the earlier checks; it decrypts to zero,
  // which leaves the OAEP check to refuse it.
  texts.cipher = std::string(128, '0');
  texts.padding = session::RealPadding::Oaep;
  Said("padding", real.Decrypt(texts));
  // Zero to the power e is zero, while a PSS encoding must end in the byte bc. The result arrives
  // as a verdict label, which is why IsLabel lists that control.
  texts.signature = std::string(128, '0');
  Said("verify", real.Verify(texts));
  Said("import", real.Import("hello", "x.pem", texts));
  Said("import public", real.Import(PublicKeyPem(key.pub), "public.pem", texts));
  ExpectGerman();

  EXPECT_EQ(Label(real.Verify(texts), session::real_controls::kVerdict),
            "Keine gültige Signatur (PSS)");
  // The 12.4 ms of the report are shown as a whole number.
  EXPECT_EQ(Label(real.Take(key, report, texts), session::real_controls::kTime),
            "Erzeugt in 12 ms");
}

}  // namespace
