// SPDX-License-Identifier: MIT
// The nine attacks in German: each run through the session where it works and
// where it does not (and the keys made for it, the Keys page's Break, the
// page's proposals and descriptors), every text they give read for English
// words and unfilled places, a few sentences checked whole with their numbers
// as German writes them.
#include <gtest/gtest.h>

#include <variant>

#include "arith/attacks/dictionary.h"
#include "arith/attacks/wiener.h"
#include "arith/primes.h"
#include "explain/attacks/dictionary.h"
#include "explain/attacks/factor.h"
#include "explain/attacks/forgery.h"
#include "explain/attacks/wiener.h"
#include "explain/document.h"
#include "session/attacks.h"
#include "session/session.h"
#include "tests/contains.h"
#include "tests/germanfixture.h"
#include "text/translate.h"

namespace {

using session::AttackClassList;
using session::AttackKind;
using session::AttackTexts;
using session::Outcome;
namespace names = session::attack_controls;

class AttacksGermanTest : public germantext::GermanTest {
 protected:
  // What a learner reads of an outcome: the texts it writes (verdict and
  // result fields), its failure and its explanation.
  static std::string Read(const Outcome& outcome) {
    std::string text = outcome.failure.value_or("");
    for (const session::Write& write : outcome.writes) {
      if (const auto* set = std::get_if<session::SetText>(&write)) text += "\n" + set->text;
    }
    if (outcome.explanation) text += "\n" + explain::PlainText(outcome.explanation());
    return text;
  }

  // The text is German: no English word, no place left.
  static void ExpectGerman(const std::string& what, const std::string& text) {
    EXPECT_EQ(germantext::EnglishIn(text), std::vector<std::string>{}) << what << ":\n" << text;
    EXPECT_EQ(germantext::UnfilledPlaces(text), std::vector<std::string>{}) << what << ":\n"
                                                                            << text;
  }
};

AttackTexts Key(AttackKind kind, std::string n, std::string e) {
  AttackTexts texts;
  texts.kind = kind;
  texts.n = std::move(n);
  texts.e = std::move(e);
  return texts;
}

AttackTexts Broadcast(std::array<std::string, 3> n, std::array<std::string, 3> c) {
  AttackTexts texts;
  texts.kind = AttackKind::Broadcast;
  texts.broadcastN = std::move(n);
  texts.broadcastC = std::move(c);
  return texts;
}

AttackTexts Common(std::string n, std::string e1, std::string e2, std::string c1, std::string c2) {
  AttackTexts texts = Key(AttackKind::CommonModulus, std::move(n), "");
  texts.e1 = std::move(e1);
  texts.e2 = std::move(e2);
  texts.c1 = std::move(c1);
  texts.c2 = std::move(c2);
  return texts;
}

AttackTexts With(AttackTexts texts, std::string AttackTexts::*field, std::string value) {
  texts.*field = std::move(value);
  return texts;
}

AttackTexts Malleable(std::string d, std::string c, std::string t) {
  AttackTexts texts = Key(AttackKind::Malleability, "3233", "17");
  texts.d = std::move(d);
  texts.c = std::move(c);
  texts.t = std::move(t);
  return texts;
}

AttackTexts Forged(std::string n, std::string message, std::string s) {
  AttackTexts texts = Key(AttackKind::Forgery, std::move(n), "17");
  texts.message = std::move(message);
  texts.signature = std::move(s);
  return texts;
}

AttackTexts Blocks(std::string alphabet, std::int64_t length, bool decimalPairs,
                   std::string ciphers) {
  AttackTexts texts = Key(AttackKind::Dictionary, "3233", "17");
  texts.blocks = {std::move(alphabet), length, decimalPairs};
  texts.ciphers = std::move(ciphers);
  return texts;
}

// Shared(count): count keys whose moduli all share the prime 101.
AttackClassList Shared(std::size_t count) {
  AttackClassList list{"class.csv", {}, {}};
  for (std::uint64_t q = 103; list.keys.size() < count; ++q) {
    if (IsPrime(q)) list.keys.push_back({101 * q, 7});
  }
  list.names.resize(count);
  return list;
}

AttackClassList Class(std::vector<std::pair<std::uint64_t, std::uint64_t>> keys,
                      std::vector<std::string> names) {
  AttackClassList list{"class.csv", {}, std::move(names)};
  for (const auto& [n, e] : keys) list.keys.push_back({n, e});
  return list;
}

// Every attack where it works and each way it does not apply or fails.
TEST_F(AttacksGermanTest, EveryAttackEveryBranch) {
  const struct {
    const char* name;
    AttackTexts texts;
    AttackClassList list;
  } cases[] = {
      // Factor n: two primes with the cipher read, a prime, a prime power and
      // more primes, Pollard's rho, Miller–Rabin, e sharing a factor, e = 0, 1,
      // n below 2, a cipher that does not read as numbers, an empty one.
      {"factor",
       With(Key(AttackKind::FactorN, "3233", "17"), &AttackTexts::ciphers, "3000 1313"),
       {}},
      {"factor, no cipher", Key(AttackKind::FactorN, "3233", "17"), {}},
      {"factor, cipher not numbers",
       With(Key(AttackKind::FactorN, "3233", "17"), &AttackTexts::ciphers, "x y"),
       {}},
      {"factor a prime", Key(AttackKind::FactorN, "97", "5"), {}},
      {"factor 360", Key(AttackKind::FactorN, "360", "7"), {}},
      {"factor by rho", Key(AttackKind::FactorN, "4611685975477714963", "65537"), {}},
      {"factor a large prime", Key(AttackKind::FactorN, "1099511627689", "3"), {}},
      {"e shares a factor", Key(AttackKind::FactorN, "3233", "3"), {}},
      {"e = 0", Key(AttackKind::FactorN, "3233", "0"), {}},
      {"e = 1", With(Key(AttackKind::FactorN, "3233", "1"), &AttackTexts::ciphers, "5"), {}},
      {"n = 0", Key(AttackKind::FactorN, "0", "7"), {}},
      {"n = 1", Key(AttackKind::FactorN, "1", "7"), {}},
      {"n too large", Key(AttackKind::FactorN, "9223372036854775808", "3"), {}},
      // Dictionary: bytes, blocks with values no block and several give, too
      // many blocks, no symbols, decimal pairs for too many symbols, n below 2.
      {"dictionary", Blocks("Bytes", 1, false, "3000 1313 745 745 2185"), {}},
      {"dictionary blocks", Blocks("A-Z", 3, false, "1 2 3000 5000"), {}},
      {"dictionary pairs", Blocks("A-Z", 2, true, "17 900"), {}},
      {"too many blocks", Blocks("Bytes", 4, false, "3000"), {}},
      {"no block length", Blocks("Bytes", 0, false, "3000"), {}},
      {"pairs of bytes", Blocks("Bytes", 1, true, "3000"), {}},
      {"dictionary, n = 1", With(Blocks("Bytes", 1, false, "0"), &AttackTexts::n, "1"), {}},
      {"dictionary, negative cipher", Blocks("Bytes", 1, false, "-5"), {}},
      {"dictionary, e = 2",
       With(With(Blocks("Bytes", 1, false, "1 4"), &AttackTexts::n, "15"), &AttackTexts::e, "2"),
       {}},
      // Common factor: shared primes (one of three primes), none shared, the
      // same modulus, one modulus dividing another, one below 2, too few keys.
      {"common factor", Key(AttackKind::CommonFactor, "", ""),
       Class({{2021, 5}, {3233, 17}, {4087, 7}, {105, 4}, {33, 7}, {1, 3}},
             {"Bob", "Alice", "", "Drei", "Klein", "Eins"})},
      {"nothing shared", Key(AttackKind::CommonFactor, "", ""),
       Class({{3233, 17}, {2021, 5}}, {"Alice", "Bob"})},
      {"same modulus and divisors", Key(AttackKind::CommonFactor, "", ""),
       Class({{3233, 17}, {3233, 7}, {61, 7}, {2021, 5}}, {"Alice", "Bob", "Carol", "Dan"})},
      {"same modulus only", Key(AttackKind::CommonFactor, "", ""),
       Class({{3233, 17}, {3233, 7}, {2021, 5}}, {"Alice", "Bob", "Dan"})},
      {"more broken than shown", Key(AttackKind::CommonFactor, "", ""), Shared(22)},
      {"one key", Key(AttackKind::CommonFactor, "", ""), Class({{3233, 17}}, {"Alice"})},
      // Small e: the root, reduced modulo n, e = 1, e = 0, c not below n, n below 2.
      {"small e", With(Key(AttackKind::SmallExponent, "4189", "3"), &AttackTexts::c, "3375"), {}},
      {"small e reduced",
       With(Key(AttackKind::SmallExponent, "4189", "3"), &AttackTexts::c, "3811"),
       {}},
      {"small e, e = 5, reduced",
       With(Key(AttackKind::SmallExponent, "4189", "5"), &AttackTexts::c, "3811"),
       {}},
      {"small e, e = 21, reduced",
       With(Key(AttackKind::SmallExponent, "4189", "21"), &AttackTexts::c, "3811"),
       {}},
      {"small e, e = 2",
       With(Key(AttackKind::SmallExponent, "4189", "2"), &AttackTexts::c, "16"),
       {}},
      {"small e, e = 5",
       With(Key(AttackKind::SmallExponent, "4189", "5"), &AttackTexts::c, "243"),
       {}},
      {"small e, e = 21",
       With(Key(AttackKind::SmallExponent, "4611685975477714963", "21"), &AttackTexts::c,
            "2097152"),
       {}},
      {"small e, e = 22",
       With(Key(AttackKind::SmallExponent, "4611685975477714963", "22"), &AttackTexts::c,
            "4194304"),
       {}},
      {"small e, e = 23",
       With(Key(AttackKind::SmallExponent, "4611685975477714963", "23"), &AttackTexts::c,
            "8388608"),
       {}},
      {"small e, e = 1",
       With(Key(AttackKind::SmallExponent, "4189", "1"), &AttackTexts::c, "7"),
       {}},
      {"small e, e = 0",
       With(Key(AttackKind::SmallExponent, "4189", "0"), &AttackTexts::c, "1"),
       {}},
      {"small e, c above n",
       With(Key(AttackKind::SmallExponent, "4189", "3"), &AttackTexts::c, "5000"),
       {}},
      {"small e, n = 1", With(Key(AttackKind::SmallExponent, "1", "3"), &AttackTexts::c, "0"), {}},
      {"small e, negative",
       With(Key(AttackKind::SmallExponent, "4189", "3"), &AttackTexts::c, "-8"),
       {}},
      // Broadcast: the cube root, a shared factor, a divisor, the same modulus,
      // n below 2, c not below n, no cube.
      {"broadcast", Broadcast({"4189", "4717", "8383"}, {"1920", "717", "313"}), {}},
      {"broadcast shared", Broadcast({"4189", "4897", "8383"}, {"1920", "3218", "313"}), {}},
      {"broadcast divisor", Broadcast({"59", "4189", "8383"}, {"1", "1920", "313"}), {}},
      {"broadcast same", Broadcast({"4189", "4189", "8383"}, {"1920", "1920", "313"}), {}},
      {"broadcast n = 1", Broadcast({"1", "4717", "8383"}, {"0", "717", "313"}), {}},
      {"broadcast c above", Broadcast({"4189", "4717", "8383"}, {"5000", "717", "313"}), {}},
      {"broadcast no cube", Broadcast({"4189", "4717", "8383"}, {"1921", "717", "313"}), {}},
      // Common modulus: m, with the negative power inverted, a common gcd of
      // the exponents (m found and only a power), e = 0, the same exponent, c₂ =
      // 0, c₂ sharing a factor, not one message, c not below n, n below 2.
      {"common modulus", Common("3233", "17", "7", "2790", "1317"), {}},
      {"common modulus, e₂ divides e₁", Common("3233", "21", "7", "2790", "1317"), {}},
      {"common modulus, gcd 3", Common("3233", "9", "3", "729", "27"), {}},
      {"common modulus, power only", Common("3233", "9", "3", "2790", "1317"), {}},
      {"common modulus, gcd 3 of 6 and 9", Common("3233", "6", "9", "64", "512"), {}},
      {"common modulus, m³ only", Common("3233", "6", "9", "70", "332"), {}},
      {"common modulus, e = 0", Common("3233", "0", "7", "1", "1317"), {}},
      {"common modulus, same e", Common("3233", "17", "17", "2790", "2790"), {}},
      {"common modulus, c₂ = 0", Common("3233", "17", "7", "2790", "0"), {}},
      {"common modulus, c₂ shares", Common("3233", "17", "7", "2790", "61"), {}},
      {"common modulus, two messages", Common("3233", "17", "7", "2790", "1318"), {}},
      {"common modulus, c above", Common("3233", "17", "7", "4000", "1317"), {}},
      {"common modulus, n = 1", Common("1", "17", "7", "0", "0"), {}},
      // Wiener: d found, d too large, e out of range, n below 6.
      {"wiener", Key(AttackKind::SmallD, "90581", "17993"), {}},
      {"wiener, large d", Key(AttackKind::SmallD, "3233", "17"), {}},
      // d = 5 and 7 above the bound 3 and 4, found all the same; 223 > 2 · 101.
      {"wiener above the bound", Key(AttackKind::SmallD, "11021", "4325"), {}},
      {"wiener above, primes apart", Key(AttackKind::SmallD, "22523", "6343"), {}},
      {"wiener, e out of range", Key(AttackKind::SmallD, "3233", "1"), {}},
      {"wiener, n = 5", Key(AttackKind::SmallD, "5", "3"), {}},
      // Malleability: m, the product wrapping, t ≡ 0 and t ≡ 1, t sharing a
      // prime, a d that does not decrypt, c not below n, n below 2.
      {"malleability", Malleable("2753", "3000", "2"), {}},
      {"malleability wraps", Malleable("2753", "3000", "100"), {}},
      {"malleability, t = n", Malleable("2753", "3000", "3233"), {}},
      {"malleability, t = 1", Malleable("2753", "3000", "1"), {}},
      {"malleability, t shares", Malleable("2753", "3000", "61"), {}},
      {"malleability, wrong d", Malleable("2751", "3000", "2"), {}},
      {"malleability, c above", Malleable("2753", "4000", "2"), {}},
      {"malleability, n = 1", With(Malleable("1", "0", "2"), &AttackTexts::n, "1"), {}},
      // Forgery: found (the signature fitting the message or not), s not below n, n = 0.
      {"forgery", Forged("3233", "Hello", "229"), {}},
      {"forgery of another", Forged("3233", "Hallo", "229"), {}},
      {"forgery, s above", Forged("3233", "Hello", "5000"), {}},
      {"forgery, n = 0", Forged("0", "Hello", "1"), {}},
      {"forgery not found", Forged("999999999989", "Hello", "12345"), {}},
  };
  for (const auto& c : cases) {
    const auto run = session::RunAttack(c.texts, c.list);
    ExpectGerman(c.name, Read(run.outcome));
  }
}

// The keys made for the attacks, and Wiener's key maker where it refuses.
TEST_F(AttacksGermanTest, MadeKeys) {
  const session::Session model;
  for (const AttackKind kind : {AttackKind::SmallExponent, AttackKind::Broadcast,
                                AttackKind::CommonModulus, AttackKind::SmallD}) {
    ExpectGerman("made keys", Read(model.Attacks().MakeKeys(kind, "Klasse 7b")));
  }
  ExpectGerman("no keys to make", Read(model.Attacks().MakeKeys(AttackKind::FactorN, "x")));
  // Equal primes, a composite, a modulus too large, too small, an unbalanced pair.
  for (const auto& [p, q] : std::vector<std::pair<std::uint64_t, std::uint64_t>>{
           {1009, 1009}, {1009, 1011}, {4294967291, 4294967279}, {11, 13}, {1009, 7919}}) {
    ExpectGerman("made wiener key",
                 explain::PlainText(explain::MadeWienerKey(MakeWienerKey(p, q))));
  }
  // Every d up to the bound shares a factor with φ = 36 · 40.
  ExpectGerman("no d", explain::PlainText(explain::MadeWienerKey(MakeWienerKey(37, 41))));
  // Primes far apart, and the attack finds d all the same.
  const WienerKey apart = MakeWienerKey(1009, 7919);
  const auto run = session::RunAttack(
      Key(AttackKind::SmallD, std::to_string(apart.n), std::to_string(apart.e)), {});
  ExpectGerman("primes far apart", Read(run.outcome));
}

// Break on the Keys page: the listed d the same, another or none; the numbers
// written with this key, another or typed; no key row; numbers out of range,
// missing; n negative; e = −1; a search that finds no forgery.
TEST_F(AttacksGermanTest, BreakOnTheKeysPage) {
  const explain::NumberFields numbers{17, std::nullopt, 5000, -17};
  const std::int64_t tick = 0;
  const explain::Clock clock = [t = tick]() mutable { return t += 1000; };
  const struct {
    const char* name;
    std::int64_t n;
    std::optional<std::int64_t> e, d;
    std::optional<explain::PublicKey> writtenWith;
  } cases[] = {
      {"listed d", 253, 7, 63, explain::PublicKey{253, 7}},
      {"another listed d", 60, 7, 9, std::nullopt},
      {"no listed d", 253, 7, std::nullopt, std::nullopt},
      {"another key's numbers", 253, 7, 63, explain::PublicKey{3233, 17}},
      {"no key row", 253, std::nullopt, std::nullopt, std::nullopt},
      {"negative n", -253, 7, 63, std::nullopt},
      {"e = −1", 253, -1, std::nullopt, std::nullopt},
      {"e = 1", 253, 1, std::nullopt, std::nullopt},
      {"e shares a factor, listed d", 253, 5, 9, std::nullopt},
  };
  for (const auto& c : cases) {
    ExpectGerman(c.name,
                 explain::PlainText(explain::Attack(c.n, c.e, c.d, numbers, c.writtenWith, clock)));
  }
  ExpectGerman("no forgery found", explain::PlainText(explain::Forgery("Hello", 3233, 17, 5, 10)));
  ExpectGerman("no signature", explain::PlainText(explain::Forgery("Hello", 3233, 17, 5000, 10)));
  // The dictionary's spaces the page's fields cannot give: no symbols, a base
  // below the symbols, blocks too large for 64 bits.
  for (const BlockSpace& space :
       {BlockSpace{0, 1, 1}, BlockSpace{30, 10, 1}, BlockSpace{2, std::uint64_t{1} << 40, 3}}) {
    ExpectGerman("dictionary space", explain::PlainText(explain::Dictionary(
                                         DictionaryAttack(3233, 17, space, {}), {}, nullptr)));
  }
  // Someone's key with a name, as the Exchange page names its Cipher: the
  // sentences that name the owner.
  const explain::Interception alice{"Alice", "aus der Klassenliste", "„Geheimtext“",
                                    std::vector<std::int64_t>{3000}};
  const std::string broken = explain::PlainText(explain::Attack(3233, 17, alice, clock));
  ExpectGerman("Alice's key", broken);
  EXPECT_TRUE(Contains(broken,
                       "Eve hat den Inhalt von „Geheimtext“ an Alice abgefangen. Mit d "
                       "liest sie diese, wie Alice es täte"));
  const explain::Interception empty{"Alice", "aus der Klassenliste", "„Geheimtext“",
                                    std::vector<std::int64_t>{}};
  ExpectGerman("nothing intercepted", explain::PlainText(explain::Attack(3233, 17, empty, clock)));
}

// The page's descriptors and what it proposes from the Keys and Exchange pages.
TEST_F(AttacksGermanTest, DescriptorsAndProposals) {
  for (const session::AttackDescriptor* attack : session::AllAttacks()) {
    std::string text = i18n::translate("session/attacks", attack->title) + "\n" +
                       i18n::translate("session/attacks", attack->summary) + "\n" +
                       i18n::translate("session/attacks", attack->messageCaption);
    if (attack->makeKeys) {
      text += "\n" + i18n::translate("session/attacks", attack->makeKeys->caption) + "\n" +
              i18n::translate("session/attacks", attack->makeKeys->tip);
    }
    ExpectGerman(attack->title, text);
  }
  session::Session model;
  const auto propose = [&](AttackKind kind) {
    model.Attacks().Observe(model);
    return model.Attacks().Propose(kind, model).source;
  };
  model.Exchange().EncryptForThem({"Alice", "3233", "17", "Bob", "Hi", "", "", {}});
  EXPECT_EQ(propose(AttackKind::SmallExponent),
            "aus dem Schlüssel von Alice und dem Geheimtext auf „Austausch“");
  ExpectGerman("proposal without d", propose(AttackKind::Malleability));
  model.Exchange().EncryptForThem({"", "4087", "5", "Bob", "A", "", "", {}});
  ExpectGerman("proposal of their key", propose(AttackKind::SmallExponent));
  model.Generate({"61", "53", {}});
  model.KeyRow({0, "7", "1783"});
  ExpectGerman("proposal from the Keys page", propose(AttackKind::FactorN));
  model.EncryptNumbers({{0, "7", "1783"}, "3233", {"72", "101", "108", "108"}});
  ExpectGerman("proposal with numbers", propose(AttackKind::FactorN));
  const session::OwnKey alice{3233, 17, 2753, 61, 53};
  model.Exchange().Sign({"", "", "", "Alice", "Hallo", "", "", {}}, &alice);
  ExpectGerman("proposal of a signed message", propose(AttackKind::Forgery));
  model.Exchange().Sign({"", "", "", "", "Hallo", "", "", {}}, &alice);
  ExpectGerman("proposal of a message signed by nobody", propose(AttackKind::Forgery));
}

// A few sentences whole: the numbers as German writes them in prose (grouped
// with points, a decimal comma), in workings as they are.
TEST_F(AttacksGermanTest, SentencesWithTheirNumbers) {
  const auto verdict = [](const AttackTexts& texts, const AttackClassList& list = {}) {
    for (const session::Write& write : session::RunAttack(texts, list).outcome.writes) {
      const auto* set = std::get_if<session::SetText>(&write);
      if (set && set->control == names::kVerdict && !set->text.empty()) return set->text;
    }
    return std::string();
  };
  EXPECT_EQ(verdict(With(Key(AttackKind::FactorN, "3233", "17"), &AttackTexts::ciphers, "3000")),
            "n = 3233 = 53 · 61, φ(n) = 3120, d = 2753: Die Geheimzahlen sind gelesen.");
  // The beginning of the verdict on a prime goes on with d, with one point at its end.
  EXPECT_EQ(verdict(With(Key(AttackKind::FactorN, "97", "5"), &AttackTexts::ciphers, "3")),
            "n = 97 ist eine Primzahl: φ(n) = n − 1, ohne etwas zu zerlegen, d = 77: Die "
            "Geheimzahlen sind gelesen.");
  EXPECT_EQ(verdict(Blocks("Bytes", 4, false, "3000")),
            "256⁴ = 4.294.967.296 Blöcke sind zu viele für eine Tabelle hier (höchstens "
            "16.777.216 = 2²⁴).");
  EXPECT_EQ(verdict(Key(AttackKind::SmallD, "3233", "17")),
            "Keiner der 5 Näherungsbrüche von e/n zerlegt n = 3233, daher ist d nicht kleiner "
            "als n^(1/4)/3 ≈ 2,51, oder die Primzahlen von n sind sehr verschieden groß, oder (n, "
            "e) ist kein RSA-Schlüssel.");
  EXPECT_EQ(verdict(Forged("3233", "Hello", "229")),
            "s passt zur Nachricht mit angehängtem „ #5099“, gefunden nach 5099 Versuchen.");
  EXPECT_EQ(verdict(Key(AttackKind::CommonFactor, "", ""),
                    Class({{2021, 5}, {3233, 17}, {4087, 7}}, {"Bob", "Alice", "Carol"})),
            "2 von 3 Schlüsseln sind geknackt: Jeder hat eine Primzahl mit einem anderen "
            "Schlüssel gemeinsam. Der erste: Alice (sein p, q und d werden gezeigt); wähle eine "
            "Zeile unter „Geknackte Schlüssel“ für einen anderen.");
  const std::string broadcast = explain::PlainText(
      session::RunAttack(Broadcast({"4189", "4897", "8383"}, {"1920", "3218", "313"}), {})
          .outcome.explanation());
  EXPECT_TRUE(Contains(broadcast, "ggT(n₁, n₂) = ggT(4189, 4897) = 59"));
  EXPECT_TRUE(Contains(broadcast,
                       "ggT(4189, 4897) = 59: Die Empfänger 1 und 2 haben den Faktor 59 "
                       "gemeinsam"));
  const explain::Clock clock = [t = std::int64_t{0}]() mutable { return t += 1000; };
  const std::string broken = explain::PlainText(
      explain::Attack(253, 7, 63, {17, std::nullopt, 5000, -17}, std::nullopt, clock));
  EXPECT_TRUE(Contains(broken, "253 ÷ 2, 3, 5, 7 nein; 11 ja → 253 = 11 · 23"));
  EXPECT_TRUE(Contains(broken, "23: 11² = 121 > 23, daher ist 23 eine Primzahl"));
  EXPECT_TRUE(Contains(broken, "(eben gemessen an 200.000 Divisionen von 253)"));
  EXPECT_TRUE(Contains(broken, "Das Universum ist etwa 1,4 · 10¹⁰ Jahre alt."));
  // The English of the same run, untouched by the German before it.
  i18n::SetLanguage(i18n::Language::English);
  EXPECT_EQ(verdict(Forged("3233", "Hello", "229")),
            "s verifies the message with “ #5099” appended, found after 5099 tries.");
}

}  // namespace
