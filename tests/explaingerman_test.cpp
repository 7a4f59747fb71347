// SPDX-License-Identifier: MIT
// The key, number, text and warning explanations and the glossary in German:
// every branch of their texts without an English word or an unfilled place,
// a few sentences word for word with their numbers, and the German terms the
// pane marks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "arith/arith.h"
#include "explain/euclid.h"
#include "explain/format.h"
#include "explain/glossary.h"
#include "explain/keys.h"
#include "explain/modpowsteps.h"
#include "explain/numbers.h"
#include "explain/sentences.h"
#include "explain/text.h"
#include "explain/warnings.h"
#include "tests/contains.h"
#include "tests/germantext.h"
#include "text/cipher.h"
#include "text/translate.h"

namespace {

using namespace explain;

// The language is one setting shared by the whole process, so each test here sets German before
// its body runs, and English is put back afterwards even when an assertion ends the body early.
// Without that, later tests in the same program that expect English texts would fail.
class ExplainGermanTest : public ::testing::Test {
 protected:
  void SetUp() override { i18n::SetLanguage(i18n::Language::German); }
  void TearDown() override { i18n::SetLanguage(i18n::Language::English); }
};

// The English words of a German text, but those German writes alike
// (Block, Exponent, private, the method Square-and-Multiply).
std::vector<std::string> EnglishIn(std::string text) {
  // The name is cut out whole, all 19 characters of it, before the text is split, so that its
  // parts are not reported as English words. Each pass shortens the text, which ends the loop.
  for (std::size_t at; (at = text.find("Square-and-Multiply")) != std::string::npos;)
    text.erase(at, 19);
  std::vector<std::string> words;
  for (const std::string& word : germantext::EnglishWordsIn(text)) {
    // The comparison is with lower-case words, so it counts on EnglishWordsIn returning them that
    // way; "Block" with a capital would be reported.
    if (word != "block" && word != "exponent" && word != "private") words.push_back(word);
  }
  return words;
}

// Printable ASCII, 32 to 126, stands for itself; other bytes are written as numbers, so a line
// feed becomes "<10>" and the first byte of a UTF-8 "ä" becomes "<195>". The explanations get this
// function as their way of showing a byte.
std::string Show(unsigned char byte) {
  if (byte >= 32 && byte < 127) return std::string(1, static_cast<char>(byte));
  return "<" + std::to_string(byte) + ">";
}

// A text command's explanation, from the map of each byte it records.
Document TextOf(std::string_view source, std::int64_t e, std::int64_t n, bool encrypting,
                CipherForm form = CipherForm::Bytes) {
  // The map has to be recorded from the same source, e, n and direction that the explanation is
  // given, or its bytes would not fit the text.
  return Text(source, RecordByteMap(source, e, n, encrypting), e, n, encrypting, Show, form);
}

Document NumbersOf(const std::vector<std::int64_t>& values, std::int64_t d, std::int64_t n,
                   const CipherNames& names = {}) {
  // The record lives outside the try block because it is filled through the pointer while the
  // numbers are read. If the decryption throws, what was recorded up to then is still explained,
  // and that is the branch the failing cases are after; if nothing was recorded, the empty record
  // is explained.
  CipherRecord record;
  try {
    DecryptCipher(NumbersText(values), CheckedBlockForm::Bytes(n), d, static_cast<std::size_t>(-1),
                  &record);
  } catch (const std::exception&) {
  }
  // Where the reading stopped, as the text layer says it in German.
  if (!record.refused.empty()) record.refused = "Zahl 3 ist kein Byte";
  return NumbersDecryption(record, d, n, Show, names);
}

// The number commands' fields: traces, a failure, no number, not computed.
Document NumbersExplained(std::int64_t exponent, std::int64_t modulus,
                          std::vector<std::int64_t> values, bool encrypting = true) {
  // Fields that are not set below keep their default state, the one the case "not computed"
  // explains for all four.
  FieldPowers fields;
  // There are four fields, so further values are ignored.
  for (std::size_t i = 0; i < values.size() && i < 4; ++i) {
    try {
      // Only a division by zero, as with modulus 0, is turned into a failed field; another
      // exception would leave the function and fail the test.
      fields[i] = TracedModPow(values[i], exponent, modulus);
    } catch (const EDivByZero&) {
      fields[i] = PowerFailed{values[i], "Division durch Null"};  // arith's message, in German
    }
  }
  // With fewer than four values the last field is made one without a number. One value thus gives
  // a computed field, two that are not computed and one without a number, so a single call reaches
  // three branches.
  if (values.size() < 4) fields[3] = NotANumber{};
  return Numbers(fields, exponent, modulus, encrypting);
}

std::string Joined(const std::vector<ControlWarning>& warnings) {
  std::string text;
  // Each warning gets its own line, so that the last word of one and the first of the next stay
  // apart for the word check.
  for (const ControlWarning& warning : warnings) text += Superscripted(warning.text) + "\n";
  return text;
}

// n is passed separately from p and q so that a case can make it disagree with their product, as
// State(23, 11, 100) does.
WindowState State(std::int32_t p, std::int32_t q, std::int64_t n) {
  WindowState state;
  state.p = p;
  state.q = q;
  state.n = n;
  // Widening p first makes the product a 64-bit one; two large 32-bit factors would overflow
  // otherwise.
  state.generated = Generated{p, q, std::int64_t{p} * q};
  // The key is the same whatever p and q are. It fits 9 and 11, as 7 · 23 = 161 = 2 · 80 + 1 with
  // 8 · 10 = 80, but not 23 and 11, where 161 mod 220 is not 1.
  state.key = KeyPair{7, 23};
  return state;
}

// Each case is a name and a function that is called only in the loop at the end, with German
// already set. Many join several explanations into one text, which is enough for a check on words.
// Some numbers are chosen for a rare branch: e = d = 21 works because 21 · 21 = 2 · 220 + 1, and
// 111 · 111 = 56 · 220 + 1 does too, but 111 = 110 + 1 with λ = 110, so encrypting with it leaves
// every number as it was.
TEST_F(ExplainGermanTest, EveryBranchIsGerman) {
  const NumberFields none{};
  // All four are at or above n = 253, the second exactly at it, since the highest number that can
  // come back is 252.
  const NumberFields above{300, 253, 6882, 7966};
  // Two are above 253, one is below it and one field is empty, which calls for the wording about
  // some of the fields.
  const NumberFields someAbove{300, 5, 6882, std::nullopt};
  // clang-format off
  const std::vector<std::pair<const char*, std::function<std::string()>>> cases = {
      {"keys 23, 11", [&] { return PlainText(Keys(23, 11, above)); }},
      {"keys 23, 11, two above", [&] { return PlainText(Keys(23, 11, someAbove)); }},
      {"keys 9, 11", [&] { return PlainText(Keys(9, 11, {100, std::nullopt, 98, 99})); }},
      {"keys of no keys", [&] { return PlainText(Keys(1, 7, none)) + PlainText(Keys(0, 5, none)) + PlainText(Keys(2, 3, none)) + PlainText(Keys(5, -3, none)); }},
      {"keys beyond a list", [&] { return PlainText(Keys(2147483647, 2147483647, none)); }},
      {"keys of a prime n", [&] { return PlainText(Keys(-1, -5, none)) + PlainText(Keys(-1, -7, none)); }},
      {"keys 3 · 3, 15 · 7, 11 · 21", [&] { return PlainText(Keys(3, 3, none)) + PlainText(Keys(15, 7, none)) + PlainText(Keys(11, 21, none)) + PlainText(Keys(4, 9, none)) + PlainText(Keys(2, 4, none)); }},
      {"key 7, 63", [] { return PlainText(KeyRow(23, 11, 7, 63)); }},
      {"key 3, 147 (λ)", [] { return PlainText(KeyRow(23, 11, 3, 147)); }},
      {"key e = d, all unchanged", [] { return PlainText(KeyRow(23, 11, 21, 21)) + PlainText(KeyRow(23, 11, 111, 111)); }},
      {"key rows that are none", [] { return PlainText(KeyRow(23, 11, 0, 0)) + PlainText(KeyRow(23, 11, 2, 0)) + PlainText(KeyRow(23, 11, 7, 64)) + PlainText(KeyRow(1, 7, 3, 3)); }},
      {"key rows of p, q not prime", [] { return PlainText(KeyRow(9, 11, 7, 23)) + PlainText(KeyRow(15, 7, 5, 17)); }},
      {"inverse modulo 1", [] { return Superscripted(InverseSteps(5, 1, "d").lines.back()); }},
      {"square and multiply", [] { return ModPowSteps(TracedModPow(6882, 7, 253)) + ModPowSteps(TracedModPow(5, 0, 253)) + ModPowSteps(TracedModPow(6882, 5, 253)); }},
      {"numbers", [] { return PlainText(NumbersExplained(7, 253, {6882, -4, 0})) + PlainText(NumbersExplained(63, 253, {17}, false)) + PlainText(NumbersExplained(10, 253, {-4})) + PlainText(NumbersExplained(7, 253, {-253})); }},
      {"numbers of exponents 0, 1, −3 and n = ±1, 0, −253", [] { return PlainText(NumbersExplained(0, 253, {5})) + PlainText(NumbersExplained(1, 253, {5})) + PlainText(NumbersExplained(-3, 253, {5})) + PlainText(NumbersExplained(7, -1, {5})) + PlainText(NumbersExplained(7, 0, {5})) + PlainText(NumbersExplained(7, -253, {5})); }},
      {"numbers of long exponents", [] { return PlainText(NumbersExplained(1023, 253, {-5, 0})) + PlainText(NumbersExplained(65537, 253, {-5, 2, 3})) + PlainText(NumbersExplained(1 << 20, 253, {7})); }},
      {"not computed", [] { FieldPowers fields; return PlainText(Numbers(fields, 7, 253, true)); }},
      {"not prime", [] { return NotPrime(-3) + NotPrime(1) + NotPrime(9) + NotPrime(1024); }},
      {"plain numbers above", [] { return PlainNumbersAbove(253, {253, std::nullopt, 6882, 7}, true) + PlainNumbersAbove(253, {253, 254, 255, 256}, false) + PlainNumbersAbove(253, {1, 300, 2, 3}, false) + PlainNumbersAbove(253, {1, 253, 2, 3}, true); }},
      {"text", [] { return PlainText(TextOf("Hello, world!", 7, 253, true)) + PlainText(TextOf("HELLO", 63, 253, false)); }},
      {"text of exponents 0, −3, 1", [] { return PlainText(TextOf("abc", 0, 253, true)) + PlainText(TextOf("abc", -3, 253, true)) + PlainText(TextOf("abc", 1, 253, false)); }},
      {"text above n", [] { return PlainText(TextOf("Hello", 7, 100, true)) + PlainText(TextOf("Hello", 7, 100, false)) + PlainText(TextOf(std::string(70, 'x'), 7, 253, true)); }},
      {"text of wide n, numbers, nothing", [] { return PlainText(TextOf("Hello", 7, 3233, true)) + PlainText(TextOf("Hello", 17, 3233, true, CipherForm::Numbers)) + PlainText(TextOf("", 7, 253, true)) + PlainText(TextOf("", 7, 253, false)) + PlainText(TextOf("ab", 7, 0, true)); }},
      {"numbers decrypted", [] { return PlainText(NumbersOf({2790, 2790, 9999}, 2753, 3233)) + PlainText(NumbersOf({}, 2753, 3233)) + PlainText(NumbersOf({5}, 3, 0)) + PlainText(NumbersOf(std::vector<std::int64_t>(70, 5), 63, 253)); }},
      {"numbers decrypted on the Exchange page", [] { return PlainText(NumbersOf({2790, 2790, 9999}, 2753, 3233, kExchangeNames)) + PlainText(NumbersOf({}, 2753, 3233, kExchangeNames)) + PlainText(NumbersOf(std::vector<std::int64_t>(70, 5), 63, 253, kExchangeNames)); }},
      {"warnings of p and q", [] { return Joined(Warnings(State(9, 11, 99))) + Joined(Warnings(State(7, 15, 105))) + Joined(Warnings(State(11, 21, 231))) + Joined(Warnings(State(23, 23, 529))) + Joined(Warnings(State(9, 9, 81))) + Joined(Warnings(State(1, 7, 7))); }},
      {"warnings of p alone, n, the lists", [] { WindowState a = State(9, 11, 0); a.q.reset(); WindowState b = State(23, 11, 1); WindowState c = State(23, 11, 250); c.generated = Generated{29, 11, 319}; return Joined(Warnings(a)) + Joined(Warnings(b)) + Joined(Warnings(c)); }},
      {"warnings of no key", [] { WindowState a = State(23, 11, 253); a.key.reset(); WindowState b = a; b.generated.reset(); WindowState c = State(1, 7, 7); c.key.reset(); return Joined(Warnings(a)) + Joined(Warnings(b)) + Joined(Warnings(c)); }},
      {"warnings of bytes and numbers", [] { WindowState a = State(23, 11, 100); a.generated = Generated{23, 11, 253}; a.plainText = "abcdefghijklmnopqrstuvwxyz{|}~"; a.plainNumbers = {300, -300, -400, 5}; WindowState b = a; b.plainText = "e"; b.plainNumbers = {5, -300, 5, 5}; return Joined(Warnings(a)) + Joined(Warnings(b)); }},
      {"formats", [] { return NumberName(true, 0) + NumberName(false, 3) + Shortened(std::string(70, 'x')) + Duration(-8) + Duration(-6.5) + Duration(-2) + Duration(1) + Duration(2.5) + Duration(4) + Duration(5) + Duration(9) + Duration(300) + Scientific(0.3) + Scientific(300); }},
      {"glossary", [] { Document all; for (const Term& term : Terms()) all.push_back(Paragraph(term.forms.front())); return PlainText(Glossary(all)); }},
  };
  // clang-format on
  for (const auto& [name, text] : cases) {
    const std::string shown = text();
    // Comparing with an empty list, not just asking whether it is empty, makes a failure print the
    // offending words.
    EXPECT_EQ(EnglishIn(shown), std::vector<std::string>{}) << name << ":\n" << shown;
    EXPECT_EQ(germantext::UnfilledPlaces(shown), std::vector<std::string>{}) << name << ":\n"
                                                                             << shown;
  }
}

// The sentences as German writes them, its counts grouped with ".".
TEST_F(ExplainGermanTest, SentencesWordForWord) {
  // 220 = 2² · 5 · 11, and each prime counts once: 220 · 1/2 = 110, 110 · 4/5 = 88, 88 · 10/11 =
  // 80, then one less for e = 1.
  const std::string keys = PlainText(Keys(23, 11, {}));
  EXPECT_TRUE(Contains(keys,
                       "Gezählt: Von den 220 Zahlen von 1 bis 220 sind 110 nicht durch 2 teilbar "
                       "(1 von je 2); davon sind 88 nicht durch 5 teilbar (4 von je 5); davon sind "
                       "80 nicht durch 11 teilbar (10 von je 11). Ohne e = 1, das nichts ändert "
                       "(m¹ = m), bleiben 79 Schlüssel."))
      << keys;
  EXPECT_TRUE(Contains(keys, "Wähle unter „Öffentliche Schlüssel“ einen Schlüssel")) << keys;
  // The number of keys for these p and q is far beyond 2³¹ − 1, where the list stops.
  EXPECT_TRUE(Contains(PlainText(Keys(2147483647, 2147483647, {})),
                       "Die Listen zeigen die ersten 2.147.483.647 davon: Mehr fasst eine Liste "
                       "nicht."));
  // 7 · 64 = 448 = 2 · 220 + 8, so 64 is no inverse of 7, and the text has to name the d that is.
  EXPECT_TRUE(Contains(PlainText(KeyRow(23, 11, 7, 64)),
                       "Warnung: Die Liste „Private Schlüssel“ zeigt d = 64, nicht 63: Klicke auf "
                       "„Erzeugen“."));
  // The workings keep their digits; only their words change.
  EXPECT_EQ(Superscripted(InverseSteps(7, 220, "d").lines.back()),
            "d = 63.  Probe: 7·63 = 441 = 2·220 + 1");
  EXPECT_EQ(NotPrime(9), "9 ist keine Primzahl (9 = 3 · 3)");
  // The remainders are those of the division by n, for example 6882 = 27 · 253 + 51. As all four
  // fields are affected, they are named as a range.
  EXPECT_EQ(PlainNumbersAbove(253, {6882, 3268, 7966, 6683}, true),
            "Klarzahlen 1 bis 4 (6882, 3268, 7966, 6683) sind größer als n = 253, daher gibt das "
            "Entschlüsseln ihre Reste modulo 253 (51, 232, 123, 105) zurück: RSA kann nur Zahlen "
            "unter n zurückbringen.");
  // The empty first field is passed over but still counted, so 253 is number 2. It equals n and
  // would come back as 0; 1 and 2 are below n and are not named.
  EXPECT_EQ(PlainNumbersAbove(253, {std::nullopt, 253, 1, 2}, false),
            "Klarzahl 2 (253) ist mindestens n = 253, daher gibt das Entschlüsseln sie nie "
            "zurück: RSA kann nur Zahlen unter n zurückbringen.");
  WindowState state = State(23, 11, 100);
  state.generated = Generated{23, 11, 253};
  // "x" is byte 120, above n = 100, and is reduced to 20. The text is long enough for its count to
  // need a grouping point, and the repeated byte is listed once.
  state.plainText = std::string(12000, 'x');
  EXPECT_TRUE(Contains(Joined(Warnings(state)),
                       "12.000 Bytes in „Klartext“ sind mindestens n = 100 und kommen nicht "
                       "zurück: „x“ (120). Die Verschlüsselung sieht nur b mod 100."));
  EXPECT_EQ(Shortened(std::string(12345, 'x'), 3), "xxx… (12.345 Zeichen)");
  // Duration takes the base-10 logarithm of a number of seconds: 5.3 · 60 = 318 seconds read as
  // 5.3 minutes, with a decimal comma in German.
  EXPECT_EQ(Duration(std::log10(5.3 * 60)), "5,3 Minuten");
  // 10⁻⁸ seconds is 0.01 µs, below the smallest amount that is written out.
  EXPECT_EQ(Duration(-8), "weniger als 0,1 µs");
}

// The glossary's German terms: the pane marks the German forms, and each
// term has one sentence.
TEST_F(ExplainGermanTest, TheGlossaryIsGerman) {
  std::vector<std::string> names;
  // The text uses inflected forms, "chinesischen Restsatz" and "Kettenbrüche", which must lead to
  // the terms' base names. The names are not expected in the order of the text, where the Restsatz
  // comes first.
  for (const Term* term : TermsIn({Paragraph("Nach dem chinesischen Restsatz und dem ggT(7, 220); "
                                             "eine Primitivwurzel g; die Kettenbrüche")}))
    names.push_back(term->name);
  EXPECT_EQ(names, (std::vector<std::string>{"ggT", "Primitivwurzel", "chinesischer Restsatz (CRT)",
                                             "Kettenbruch"}));
  // While German is set, the English forms mark nothing.
  EXPECT_TRUE(TermsIn({Paragraph("gcd, primitive root, Chinese remainder theorem")}).size() == 0);
  for (const Term& term : Terms()) {
    EXPECT_EQ(term.sentence.back(), '.') << term.name;
    // A full stop followed by a space counts as the end of a first sentence, so an abbreviation
    // written like "z. B." would fail here as well.
    EXPECT_EQ(term.sentence.find(". "), std::string::npos) << term.name;
  }
  // The German key's explanation marks its German terms.
  names.clear();
  // For e = 3 the d of φ, 147, and that of λ, 37, differ, which brings kgV and λ into the
  // explanation.
  for (const Term* term : TermsIn(KeyRow(23, 11, 3, 147))) names.push_back(term->name);
  EXPECT_EQ(names, (std::vector<std::string>{"ggT", "kgV", "λ (Lambda)", "Primitivwurzel",
                                             "chinesischer Restsatz (CRT)"}));
  // English again, as before.
  i18n::SetLanguage(i18n::Language::English);
  // Terms() follows the language at the time of the call, so the list has to be fetched again
  // after the switch.
  EXPECT_EQ(Terms().front().name, "b-adic");
  ASSERT_EQ(TermsIn({Paragraph("the gcd")}).size(), 1u);
}

}  // namespace
