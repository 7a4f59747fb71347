// SPDX-License-Identifier: MIT
// The Attacks page's model without a window: each attack run through the
// session on a key made for it, and a case where it does not apply, with what
// it says; the key made for Wiener's attack; the stop flag; what the page
// proposes from the Keys and Exchange pages. Expected numbers from Python
// (pow, math.gcd, hashlib.sha256).
#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <variant>

#include "explain/document.h"
#include "session/attacks.h"
#include "session/session.h"
#include "tests/contains.h"

namespace {

using session::AttackClassList;
using session::AttackKind;
using session::AttackTexts;
using session::Outcome;
using session::SetText;
namespace names = session::attack_controls;

// The texts an outcome wrote, by control; the last write of each.
std::map<std::string, std::string> Written(const Outcome& outcome) {
  std::map<std::string, std::string> written;
  for (const session::Write& write : outcome.writes) {
    if (const auto* text = std::get_if<SetText>(&write)) written[text->control] = text->text;
  }
  return written;
}

std::string Explained(const Outcome& outcome) {
  return outcome.explanation ? explain::PlainText(outcome.explanation()) : "";
}

AttackTexts Key(AttackKind kind, std::string n, std::string e) {
  AttackTexts texts;
  texts.kind = kind;
  texts.n = std::move(n);
  texts.e = std::move(e);
  return texts;
}

// One run: what the texts give, and what the result fields, verdict and pane must say.
struct Case {
  const char* name;
  AttackTexts texts;
  std::map<std::string, std::string> found;  // result fields that must hold these texts
  std::string verdict;                       // a part of the verdict
  std::string explained;                     // a part of the pane
};

AttackClassList Class(std::vector<std::pair<std::uint64_t, std::uint64_t>> keys,
                      std::vector<std::string> names) {
  AttackClassList list{"class.csv", {}, std::move(names)};
  for (const auto& [n, e] : keys) list.keys.push_back({n, e});
  return list;
}

void Check(const Case& c, const AttackClassList& list = {}) {
  session::Session model;
  const Outcome outcome = model.Attacks().Finish(session::RunAttack(c.texts, list));
  ASSERT_FALSE(outcome.failure) << c.name << ": " << *outcome.failure;
  const auto written = Written(outcome);
  for (const auto& [control, text] : c.found) {
    EXPECT_EQ(written.count(control) ? written.at(control) : "(none)", text)
        << c.name << ": " << control;
  }
  EXPECT_TRUE(Contains(written.at(names::kVerdict), c.verdict)) << c.name;
  EXPECT_TRUE(Contains(Explained(outcome), c.explained)) << c.name;
  EXPECT_TRUE(outcome.showPane) << c.name;
}

// Each attack on a key made for it: what it finds, in the result fields.
TEST(AttackSessionTest, EachAttackOnAKeyMadeForIt) {
  AttackTexts factor = Key(AttackKind::FactorN, "3233", "17");
  factor.ciphers = "3000 1313";
  AttackTexts dictionary = Key(AttackKind::Dictionary, "3233", "17");
  dictionary.ciphers = "3000 1313 745 745 2185";                    // "Hello" byte by byte
  AttackTexts small = Key(AttackKind::SmallExponent, "4189", "3");  // 59 · 71
  small.c = "3375";                                                 // 15³ < 4189
  AttackTexts broadcast;
  broadcast.kind = AttackKind::Broadcast;
  broadcast.broadcastN = {"4189", "4717", "8383"};  // 59 · 71, 53 · 89, 83 · 101
  broadcast.broadcastC = {"1920", "717", "313"};    // 1000³ mod each
  AttackTexts common = Key(AttackKind::CommonModulus, "3233", "");
  common.e1 = "17";
  common.e2 = "7";
  common.c1 = "2790";                                              // 65^17 mod 3233
  common.c2 = "1317";                                              // 65^7 mod 3233
  AttackTexts wiener = Key(AttackKind::SmallD, "90581", "17993");  // 239 · 379, d = 5
  AttackTexts malleable = Key(AttackKind::Malleability, "3233", "17");
  malleable.d = "2753";
  malleable.c = "3000";  // 72^17 mod 3233
  malleable.t = "2";
  AttackTexts forgery = Key(AttackKind::Forgery, "3233", "17");
  forgery.message = "Hello";
  forgery.signature = "229";  // SHA-256("Hello") mod 3233 = 1544, 1544^2753 mod 3233

  const Case cases[] = {
      {"factor n",
       factor,
       {{names::kFoundP, "53"},
        {names::kFoundQ, "61"},
        {names::kFoundD, "2753"},
        {names::kFoundMessage, "72 101"}},
       "n = 3233 = 53 · 61, φ(n) = 3120, d = 2753",
       "Eve has the private key (n, d) = (3233, 2753)"},
      {"dictionary",
       dictionary,
       {{names::kFoundMessage, "Hello"}},
       "Read 4 of 4 distinct cipher values",
       "What stops it in real RSA"},
      {"small e", small, {{names::kFoundMessage, "15"}}, "m = 15", "15³ = 3375 = c"},
      {"broadcast", broadcast, {{names::kFoundMessage, "1000"}}, "m = 1000", "When it works"},
      {"common modulus", common, {{names::kFoundMessage, "65"}}, "m = 65", "When it works"},
      {"small d",
       wiener,
       {{names::kFoundP, "379"}, {names::kFoundQ, "239"}, {names::kFoundD, "5"}},
       // 17993/90581 = [0; 5, 29, …]: the convergent 1/5 gives φ = 89964 = 238 · 378.
       "d = 5 from the convergent k/d = 1/5 of e/n: n = 239 · 379",
       "continued fraction"},
      {"malleability",
       malleable,
       {{names::kFoundCipher, "2375"}, {names::kOwnerReads, "144"}, {names::kFoundMessage, "72"}},
       "m = 72",
       "What stops it in real RSA"},
      // SHA-256("Hello #5099") mod 3233 = 1544, the first k that hits.
      {"forgery",
       forgery,
       {{names::kForged, "Hello #5099"}},
       "found after 5099 tries",
       "Valid signature"},
  };
  for (const Case& c : cases) Check(c);
  // Eve's account speaks of the key's owner, who has no name here.
  const std::string broken = Explained(session::RunAttack(factor, {}).outcome);
  EXPECT_TRUE(Contains(broken, "What only the owner could do, Eve now does too"));
  EXPECT_TRUE(Contains(broken, "With d she reads it as the owner would"));
  EXPECT_TRUE(Lacks(broken, "Chiper Number"));

  // Common factor over a class list: 3233 = 53 · 61 and 4087 = 61 · 67 share 61.
  AttackTexts classList;
  classList.kind = AttackKind::CommonFactor;
  Check({"common factor",
         classList,
         {{names::kFoundP, "53"}, {names::kFoundQ, "61"}, {names::kFoundD, "2753"}},
         "2 of 3 keys are broken",
         "When it works"},
        Class({{2021, 5}, {3233, 17}, {4087, 7}}, {"Bob", "Alice", "Carol"}));
}

// Common factor's table holds every broken key with its name as typed
// (UTF-8), n, p, q and d; choosing a row writes its p, q, d and offers its key.
TEST(AttackSessionTest, BrokenKeysTable) {
  session::Session model;
  AttackTexts texts;
  texts.kind = AttackKind::CommonFactor;
  // 3233 = 53 · 61 and 4087 = 61 · 67 share 61; 105 = 3 · 5 · 7 and 33 = 3 · 11 share 3.
  model.Attacks().Finish(
      session::RunAttack(texts, Class({{2021, 5}, {3233, 17}, {4087, 7}, {105, 5}, {33, 7}},
                                      {"Bob", "Ayşe Yılmaz", "Zoë", "Triple", "Small"})));
  const auto& rows = model.Attacks().BrokenKeys();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].name, "Ayşe Yılmaz");
  EXPECT_EQ((std::array{rows[0].n, rows[0].p, rows[0].q, rows[0].d}),
            (std::array<std::uint64_t, 4>{3233, 53, 61, 2753}));
  // 7^-1 mod 60 · 66 = 2263
  EXPECT_EQ((std::array{rows[1].p, rows[1].q, rows[1].d}),
            (std::array<std::uint64_t, 3>{61, 67, 2263}));
  EXPECT_FALSE(rows[2].twoPrimes);
  EXPECT_EQ(rows[2].factors, "3 · 5 · 7");
  EXPECT_EQ(rows[3].name, "Small");
  const auto written = Written(model.Attacks().ChooseBrokenKey(1));
  EXPECT_EQ(written.at(names::kFoundP), "61");
  EXPECT_EQ(written.at(names::kFoundQ), "67");
  EXPECT_EQ(written.at(names::kFoundD), "2263");
  ASSERT_TRUE(model.Attacks().Broken());
  EXPECT_EQ(*model.Attacks().Broken(), (session::FactoredKey{4087, 7, 61, 67}));
  EXPECT_EQ(model.Attacks().BrokenName(), "Zoë");
  // Three primes: no key for the Keys page.
  model.Attacks().ChooseBrokenKey(2);
  EXPECT_FALSE(model.Attacks().Broken());
}

// The keys they break are offered to the Keys page with their primes.
TEST(AttackSessionTest, BrokenKeysAreOffered) {
  session::Session model;
  model.Attacks().Finish(session::RunAttack(Key(AttackKind::SmallD, "90581", "17993"), {}));
  ASSERT_TRUE(model.Attacks().Broken());
  EXPECT_EQ(*model.Attacks().Broken(), (session::FactoredKey{90581, 17993, 239, 379}));
  // A run that breaks nothing takes the offer back.
  model.Attacks().Finish(session::RunAttack(Key(AttackKind::SmallD, "3233", "17"), {}));
  EXPECT_FALSE(model.Attacks().Broken());
  AttackTexts classList;
  classList.kind = AttackKind::CommonFactor;
  model.Attacks().Finish(session::RunAttack(
      classList, Class({{2021, 5}, {3233, 17}, {4087, 7}}, {"Bob", "Alice", "Carol"})));
  ASSERT_TRUE(model.Attacks().Broken());
  EXPECT_EQ(*model.Attacks().Broken(), (session::FactoredKey{3233, 17, 53, 61}));
  EXPECT_EQ(model.Attacks().BrokenName(), "Alice");
}

// Where an attack does not apply, the verdict says why with its numbers.
TEST(AttackSessionTest, EachAttackWhereItDoesNotApply) {
  AttackTexts prime = Key(AttackKind::FactorN, "97", "5");
  AttackTexts sharing = Key(AttackKind::FactorN, "3233", "3");  // 3 divides φ = 3120
  AttackTexts tooMany = Key(AttackKind::Dictionary, "3233", "17");
  tooMany.ciphers = "3000";
  tooMany.blocks.length = 4;  // 256⁴ = 2³² blocks
  AttackTexts reduced = Key(AttackKind::SmallExponent, "4189", "3");
  reduced.c = "3811";  // 20³ mod 4189: 20³ = 8000 > n
  AttackTexts shared;
  shared.kind = AttackKind::Broadcast;
  shared.broadcastN = {"4189", "4897", "8383"};  // 4897 = 59 · 83 shares 59 with 4189
  shared.broadcastC = {"1920", "3218", "313"};
  AttackTexts same = Key(AttackKind::CommonModulus, "3233", "");
  same.e1 = same.e2 = "17";
  same.c1 = same.c2 = "2790";
  AttackTexts large = Key(AttackKind::SmallD, "3233", "17");  // d = 2753, far above 3233^(1/4)/3
  AttackTexts sharingT = Key(AttackKind::Malleability, "3233", "17");
  sharingT.d = "2753";
  sharingT.c = "3000";
  sharingT.t = "61";

  const Case cases[] = {
      {"factor a prime",
       prime,
       {{names::kFoundP, ""}},
       "n = 97 is prime: φ(n) = n − 1 without factoring anything, d = 77",
       "97 is prime"},
      {"e shares a factor with φ",
       sharing,
       {{names::kFoundP, "53"}, {names::kFoundD, ""}},
       "e = 3 shares a factor with φ(n), so no d exists",
       "shares the factor 3 with φ(n) = 3120"},
      {"too many blocks",
       tooMany,
       {{names::kFoundMessage, ""}},
       "256⁴ = 4,294,967,296 blocks are too many to tabulate here (at most 16,777,216 = 2²⁴)",
       "too many"},
      {"reduced modulo n",
       reduced,
       {{names::kFoundMessage, ""}},
       "c = 3811 is not m³ for any whole m (its cube root lies between 15 and 16)",
       "was reduced modulo n"},
      {"moduli share a prime",
       shared,
       {{names::kFoundMessage, ""}},
       "gcd(4189, 4897) = 59: receivers 1 and 2 share the factor 59",
       "4897 = 59 · 83"},
      {"same exponent",
       same,
       {{names::kFoundMessage, ""}},
       "e₁ = e₂ = 17: the second cipher of the same message is the first again",
       "e₁ = e₂ = 17"},
      // 17/3233 = [0; 190, 5, 1, 2]; 3233^(1/4)/3 = 2.51.
      {"d too large",
       large,
       {{names::kFoundD, ""}},
       "none of the 5 convergents of e/n factors n = 3233, so d is not below n^(1/4)/3 ≈ 2.51",
       "continued fraction"},
      {"t shares a prime",
       sharingT,
       {{names::kFoundMessage, ""}},
       "t = 61 shares the factor 61 with n = 3233, so t has no inverse modulo n",
       "61 · 53"},
  };
  for (const Case& c : cases) Check(c);
  AttackTexts classList;
  classList.kind = AttackKind::CommonFactor;
  Check({"no shared prime",
         classList,
         {{names::kFoundP, ""}},
         "No two of the 2 keys share a prime",
         "2 public keys tested together"},
        Class({{3233, 17}, {2021, 5}}, {"Alice", "Bob"}));
}

// A field that does not read, a negative number, a signature at or above n,
// a class list of fewer than two keys: the failure box names it.
TEST(AttackSessionTest, InputsThatDoNotReadFail) {
  AttackTexts missing = Key(AttackKind::SmallExponent, "4189", "x");
  missing.c = "1";
  AttackTexts negative = Key(AttackKind::SmallExponent, "4189", "3");
  negative.c = "-8";
  AttackTexts above = Key(AttackKind::Forgery, "3233", "17");
  above.signature = "5000";
  AttackTexts classList;
  classList.kind = AttackKind::CommonFactor;
  const struct {
    AttackTexts texts;
    AttackClassList list;
    std::string failure;
  } cases[] = {
      {missing, {}, "e: 'x' is not a valid integer value"},
      {negative, {}, "c = -8 is negative: the attacks work on numbers from 0 up"},
      {above, {}, "s = 5000 is not below n = 3233: a signature is a number from 0 to n - 1"},
      {classList, Class({{3233, 17}}, {"Alice"}), "a class list of two keys or more"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = session::RunAttack(c.texts, c.list).outcome;
    ASSERT_TRUE(outcome.failure);
    EXPECT_TRUE(Contains(*outcome.failure, c.failure));
  }
}

// The key made for Wiener's attack has d < n^(1/4)/3, and the attack finds that d.
TEST(AttackSessionTest, MadeKeyFallsToWiener) {
  const session::Session model;
  for (const char* seed : {"class 7b", "Ada", ""}) {
    const Outcome made = model.Attacks().MakeKeys(AttackKind::SmallD, seed);
    ASSERT_FALSE(made.failure);
    const auto written = Written(made);
    const std::uint64_t n = std::stoull(written.at(names::kN));
    const std::uint64_t e = std::stoull(written.at(names::kE));
    const auto run = session::RunAttack(
        Key(AttackKind::SmallD, written.at(names::kN), written.at(names::kE)), {});
    const auto found = Written(run.outcome);
    const std::uint64_t p = std::stoull(found.at(names::kFoundP));
    const std::uint64_t q = std::stoull(found.at(names::kFoundQ));
    const std::uint64_t d = std::stoull(found.at(names::kFoundD));
    EXPECT_EQ(static_cast<unsigned __int128>(p) * q, n) << seed;
    EXPECT_GE(q, 1000u);  // four digits each, balanced as Wiener assumes
    EXPECT_LT(p, 10000u);
    EXPECT_LT(q, p);
    EXPECT_LT(p, 2 * q);
    EXPECT_EQ(static_cast<unsigned __int128>(e) * d % ((p - 1) * (q - 1)), 1u) << seed;
    EXPECT_LT(static_cast<unsigned __int128>(81) * d * d * d * d, n) << seed;
    EXPECT_TRUE(Contains(Explained(made), std::to_string(d))) << seed;
  }
}

// m^e mod n by square and multiply on 128 bits, apart from arith's.
std::uint64_t Power(std::uint64_t m, std::uint64_t e, std::uint64_t n) {
  unsigned __int128 result = 1, base = m % n;
  for (; e != 0; e >>= 1, base = base * base % n) {
    if (e & 1) result = result * base % n;
  }
  return static_cast<std::uint64_t>(result);
}

// The keys made for Small e, Broadcast and Common modulus are what the attack
// needs (m³ < n; pairwise coprime moduli with e = 3; one n, coprime
// exponents), and the attack reads from them a message that encrypts to the
// ciphers made.
TEST(AttackSessionTest, MadeKeysFallToTheirAttacks) {
  const session::Session model;
  const auto number = [](const std::map<std::string, std::string>& texts, const char* name) {
    return std::stoull(texts.at(name));
  };
  for (const char* seed : {"class 7b", "Ada", ""}) {
    for (const AttackKind kind :
         {AttackKind::SmallExponent, AttackKind::Broadcast, AttackKind::CommonModulus}) {
      const Outcome made = model.Attacks().MakeKeys(kind, seed);
      ASSERT_FALSE(made.failure) << seed;
      const auto in = Written(made);
      AttackTexts texts;
      texts.kind = kind;
      if (kind == AttackKind::Broadcast) {
        for (std::size_t i = 0; i < 3; ++i) {
          texts.broadcastN[i] = in.at(names::kBroadcastN[i]);
          texts.broadcastC[i] = in.at(names::kBroadcastC[i]);
        }
      } else {
        texts.n = in.at(names::kN);
        texts.e = in.count(names::kE) ? in.at(names::kE) : "";
        texts.c = in.count(names::kC) ? in.at(names::kC) : "";
        texts.e1 = in.count(names::kE1) ? in.at(names::kE1) : "";
        texts.e2 = in.count(names::kE2) ? in.at(names::kE2) : "";
        texts.c1 = in.count(names::kC1) ? in.at(names::kC1) : "";
        texts.c2 = in.count(names::kC2) ? in.at(names::kC2) : "";
      }
      const auto run = session::RunAttack(texts, {});
      ASSERT_FALSE(run.outcome.failure) << seed;
      const auto out = Written(run.outcome);
      EXPECT_TRUE(Contains(out.at(names::kVerdict), "m = "))
          << seed << ": " << out.at(names::kVerdict);
      const std::uint64_t m = number(out, names::kFoundMessage);
      switch (kind) {
        case AttackKind::SmallExponent: {
          const std::uint64_t n = number(in, names::kN);
          EXPECT_EQ(number(in, names::kE), 3u);
          EXPECT_LT(static_cast<unsigned __int128>(m) * m * m, n) << seed;
          EXPECT_EQ(m * m * m, number(in, names::kC)) << seed;
          break;
        }
        case AttackKind::Broadcast:
          for (std::size_t i = 0; i < 3; ++i) {
            const std::uint64_t n = number(in, names::kBroadcastN[i]);
            EXPECT_EQ(std::gcd(n, number(in, names::kBroadcastN[(i + 1) % 3])), 1u) << seed;
            EXPECT_LT(m, n);
            EXPECT_EQ(Power(m, 3, n), number(in, names::kBroadcastC[i])) << seed;
          }
          break;
        default: {
          const std::uint64_t n = number(in, names::kN);
          const std::uint64_t e1 = number(in, names::kE1), e2 = number(in, names::kE2);
          EXPECT_EQ(std::gcd(e1, e2), 1u);
          EXPECT_EQ(Power(m, e1, n), number(in, names::kC1)) << seed;
          EXPECT_EQ(Power(m, e2, n), number(in, names::kC2)) << seed;
        }
      }
      EXPECT_TRUE(Contains(Explained(made), std::to_string(m))) << seed;
    }
  }
  EXPECT_TRUE(model.Attacks().MakeKeys(AttackKind::FactorN, "x").failure);
}

// The stop flag ends the forgery's search, and the run shows nothing.
TEST(AttackSessionTest, StopFlagEndsTheSearch) {
  AttackTexts forgery = Key(AttackKind::Forgery, "999999999989", "65537");
  forgery.message = "Hello";
  forgery.signature = "12345";
  const std::atomic<bool> stop{true};
  const auto run = session::RunAttack(forgery, {}, &stop);
  EXPECT_TRUE(run.cancelled);
  EXPECT_FALSE(run.outcome.failure);
}

// What the page proposes, each attack from one source as a whole: the one
// Eve worked on last of the Keys page's key (with the numbers Encript wrote)
// and the Exchange page's key (with its Cipher); the forgery from the last
// signed message with its key.
TEST(AttackSessionTest, ProposalsFromOneSource) {
  session::Session model;
  const auto propose = [&](AttackKind kind) {
    model.Attacks().Observe(model);
    return model.Attacks().Propose(kind, model);
  };
  EXPECT_TRUE(propose(AttackKind::FactorN).fields.empty());
  EXPECT_EQ(propose(AttackKind::FactorN).source, "");
  model.Exchange().EncryptForThem({"Alice", "3233", "17", "Bob", "Hi", "", "", {}});
  auto fill = propose(AttackKind::SmallExponent);
  EXPECT_EQ(fill.fields, (std::map<std::string, std::string>{
                             {names::kN, "3233"}, {names::kE, "17"}, {names::kC, "3000"}}));
  EXPECT_EQ(fill.source, "from Alice's key and the Cipher on Exchange");
  fill = propose(AttackKind::FactorN);
  EXPECT_EQ(fill.fields[names::kCiphers], "3000 3179");  // 72^17, 105^17 mod 3233
  // Someone else's key: malleability gets no d.
  fill = propose(AttackKind::Malleability);
  EXPECT_EQ(fill.fields.count(names::kD), 0u);
  EXPECT_TRUE(Contains(fill.source, "the owner's d is not known"));

  // The Keys page worked on last: its key and numbers, d with them.
  model.Generate({"61", "53", {}});
  model.KeyRow({0, "7", "1783"});
  model.EncryptNumbers({{0, "7", "1783"}, "3233", {"72", "101", "108", "108"}});
  fill = propose(AttackKind::Malleability);
  EXPECT_EQ(fill.fields, (std::map<std::string, std::string>{{names::kN, "3233"},
                                                             {names::kE, "7"},
                                                             {names::kC, "1087"},  // 72^7 mod 3233
                                                             {names::kD, "1783"},
                                                             {names::kT, "2"}}));
  EXPECT_EQ(fill.source,
            "from the key (n, e) = (3233, 7) selected on the Keys page and the cipher numbers "
            "Encript wrote with it");
  // Then the Exchange page again: all from it.
  model.Exchange().EncryptForThem({"Carol", "4087", "5", "Bob", "A", "", "", {}});
  fill = propose(AttackKind::SmallExponent);
  EXPECT_EQ(fill.fields[names::kN], "4087");
  EXPECT_EQ(fill.fields[names::kC], "3586");  // 65^5 mod 4087
  // Broadcast has no source; the forgery takes the signed message whole.
  EXPECT_TRUE(propose(AttackKind::Broadcast).fields.empty());
  const session::OwnKey alice{3233, 17, 2753, 61, 53};
  model.Exchange().Sign({"", "", "", "Alice", "Hello", "", "", {}}, &alice);
  fill = propose(AttackKind::Forgery);
  EXPECT_EQ(fill.fields, (std::map<std::string, std::string>{{names::kN, "3233"},
                                                             {names::kE, "17"},
                                                             {names::kMessage, "Hello"},
                                                             {names::kSignature, "229"}}));
}

}  // namespace
