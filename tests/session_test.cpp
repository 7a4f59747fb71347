// SPDX-License-Identifier: MIT
// The session's commands without a window: the texts a command reads in,
// what it writes, its failure and its explanation out.
#include "session/session.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "explain/document.h"
#include "session/keyrowcache.h"

namespace {

using session::KeyRowTexts;
using session::Outcome;

// The text writes of an outcome, as "control=text".
std::vector<std::string> Texts(const Outcome& outcome) {
  std::vector<std::string> texts;
  for (const session::Write& write : outcome.writes) {
    if (const auto* set = std::get_if<session::SetText>(&write))
      texts.push_back(set->control + "=" + set->text);
  }
  return texts;
}

std::string Explained(const Outcome& outcome) {
  return outcome.explanation ? explain::PlainText(outcome.explanation()) : std::string();
}

// The first key row of p = 23, q = 11: e = 3, d = 147.
const KeyRowTexts kFirstKey{0, "3", "147"};

TEST(SessionTest, GenerateClearsTheListsFirstAndFailsOnAPOrQThatDoesNotRead) {
  session::Session model;
  const Outcome bad = model.Generate({"2x", "11", {}});
  ASSERT_EQ(bad.writes.size(), 1u);  // the lists stay cleared, n keeps its text
  EXPECT_TRUE(std::holds_alternative<session::ClearKeyLists>(bad.writes[0]));
  EXPECT_EQ(bad.failure, "'2x' is not a valid integer value");
  EXPECT_FALSE(model.Generated());

  const Outcome good = model.Generate({"23", "11", {"6882", "3268", "7966", "6683"}});
  EXPECT_FALSE(good.failure);
  EXPECT_EQ(Texts(good), std::vector<std::string>{"n=253"});
  ASSERT_EQ(good.writes.size(), 3u);
  const auto& fill = std::get<session::FillKeyLists>(good.writes[2]);
  EXPECT_EQ(fill.rows->Pairs().Count(), 79);
  EXPECT_EQ(fill.rows->Row(0), (KeyPair{3, 147}));
  EXPECT_EQ(model.Generated(), (explain::Generated{23, 11, 253}));
  // The explanation begins with why the plain numbers come back reduced.
  EXPECT_NE(Explained(good).find("Plain Numbers 1 to 4 (6882, 3268, 7966, 6683) are larger"),
            std::string::npos);
}

TEST(SessionTest, ASelectedRowIsTheOwnKey) {
  session::Session model;
  model.Generate({"23", "11", {}});
  EXPECT_FALSE(model.Key());
  const Outcome selected = model.KeyRow({1, "7", "63"});
  EXPECT_EQ(model.Key(), (session::OwnKey{253, 7, 63, 23, 11}));
  EXPECT_NE(Explained(selected).find("e = 7"), std::string::npos);
  model.KeyRow({});
  EXPECT_FALSE(model.Key());
}

// The number block writes pair by pair; a failure keeps the pairs before it.
TEST(SessionTest, NumberCommandsWriteUpToTheirFailure) {
  // clang-format off
  const struct {
    KeyRowTexts key;
    std::string n;
    std::array<std::string, 4> plain;
    std::vector<std::string> written;
    std::optional<std::string> failure;
  } cases[] = {
      {kFirstKey, "253", {"6882", "3268", "7966", "6683"}, {"ch1=79", "ch2=100", "ch3=52", "ch4=150"}, std::nullopt},
      {kFirstKey, "253", {"6882", "3268", "x", "6683"}, {"ch1=79", "ch2=100"}, "'x' is not a valid integer value"},
      {{}, "253", {"6882", "3268", "7966", "6683"}, {}, "List index out of bounds (-1)"},
      {kFirstKey, "0", {"6882", "3268", "7966", "6683"}, {}, "Division by zero"},
      {kFirstKey, "", {"6882", "3268", "7966", "6683"}, {}, "'' is not a valid integer value"},
      {{0, "0", "219"}, "253", {"5", "-5", "0", "1"}, {"ch1=1", "ch2=1", "ch3=1", "ch4=1"}, std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    session::Session model;
    const Outcome outcome = model.EncryptNumbers({c.key, c.n, c.plain});
    EXPECT_EQ(Texts(outcome), c.written) << c.n << " " << c.plain[2];
    EXPECT_EQ(outcome.failure, c.failure) << c.n << " " << c.plain[2];
  }
}

// One computation gives the value written, the steps shown with it and the pane's working.
TEST(SessionTest, AResultItsStepsAndThePaneAgree) {
  session::Session model;
  const Outcome outcome =
      model.EncryptNumbers({kFirstKey, "253", {"6882", "3268", "7966", "6683"}});
  const auto& first = std::get<session::SetText>(outcome.writes[0]);
  EXPECT_EQ(first.text, "79");
  EXPECT_NE(first.steps.find("6882\u00b3 mod 253 = 79"), std::string::npos) << first.steps;
  EXPECT_NE(Explained(outcome).find("79"), std::string::npos);
  const Outcome back = model.DecryptNumbers({kFirstKey, "253", {"79", "100", "52", "150"}});
  EXPECT_EQ(Texts(back), (std::vector<std::string>{"H1=51", "H2=232", "H3=123", "H4=105"}));
}

TEST(SessionTest, TextCommandsRefuseALargeModulusInTheBytesFormOnly) {
  session::Session model;
  const KeyRowTexts key{0, "17", "2753"};
  const Outcome bytes = model.EncryptText({key, "3233", "A", false, {}});
  EXPECT_TRUE(bytes.writes.empty());
  EXPECT_EQ(bytes.failure,
            "Modulus 3233 is too large for text: a cipher character holds values up to 255. Check "
            "Numbers beside Chiper Text to encrypt and decrypt with this modulus");
  const Outcome numbers = model.EncryptText({key, "3233", "AA", true, {}});
  EXPECT_EQ(Texts(numbers), std::vector<std::string>{"Memo2=2790 2790"});
  const Outcome back = model.DecryptText({key, "3233", "2790 2790", true, {}});
  EXPECT_EQ(Texts(back), std::vector<std::string>{"Memo1=AA"});
}

// In blocks, a textbook's exercise comes out as printed (blocks of two letters
// as decimal pairs: H E = 805, the last block D filled with the space, 0400;
// values by Python's pow), and comes back with the filling; with exact
// padding the last block is D and a 1, 0401, taken off again; a block too
// long for n is refused.
TEST(SessionTest, TheNumbersFormInBlocks) {
  session::Session model;
  const session::BlockTexts pairs{"Space, A\x96Z", 2, true};
  const KeyRowTexts key{0, "7", "2563"};  // n = 3713 = 47 * 79
  const Outcome encrypted = model.EncryptText({key, "3713", "HELLO WORLD", true, pairs});
  EXPECT_EQ(Texts(encrypted), std::vector<std::string>{"Memo2=1414 96 2369 2157 480 2838"});
  EXPECT_NE(Explained(encrypted).find("HE | 8, 5 | 805 | 1414"), std::string::npos);
  EXPECT_NE(Explained(encrypted).find("textbook padding fills it with 1 × “␠” (value 0)"),
            std::string::npos);
  const Outcome back = model.DecryptText({key, "3713", "1414 96 2369 2157 480 2838", true, pairs});
  EXPECT_EQ(Texts(back), std::vector<std::string>{"Memo1=HELLO WORLD "});
  const session::BlockTexts exact{"Space, A\x96Z", 2, true, true};
  EXPECT_EQ(Texts(model.EncryptText({key, "3713", "HELLO WORLD", true, exact})),
            std::vector<std::string>{"Memo2=1414 96 2369 2157 480 2330"});
  EXPECT_EQ(Texts(model.DecryptText({key, "3713", "1414 96 2369 2157 480 2330", true, exact})),
            std::vector<std::string>{"Memo1=HELLO WORLD"});
  const Outcome tooLong =
      model.EncryptText({key, "3713", "HELLO", true, {"Space, A\x96Z", 3, true}});
  EXPECT_TRUE(tooLong.writes.empty());
  EXPECT_EQ(tooLong.failure,
            "Block length 3 is too large for n = 3713: at most 2, since each block must be below "
            "n (the greatest block of 2 symbols is 2626, of 3 symbols 262626)");
  const Outcome outside = model.EncryptText({key, "3713", "Hello", true, pairs});
  EXPECT_EQ(outside.failure, "'e' at position 2 is not in the alphabet Space, A\u2013Z");
}

TEST(SessionTest, ARefusedSwitchOfTheCipherFormPutsTheCheckBoxBack) {
  session::Session model;
  const Outcome refused = model.SwitchCipherForm(false, "65 300");
  EXPECT_EQ(refused.failure,
            "Number 2, 300, is not a byte (0 to 255): the cipher text stays in the numbers form");
  ASSERT_EQ(refused.writes.size(), 1u);
  EXPECT_TRUE(std::get<session::SetCipherForm>(refused.writes[0]).numbers);
  EXPECT_EQ(Texts(model.SwitchCipherForm(true, "AB")), std::vector<std::string>{"Memo2=65 66"});
}

// Break knows which key wrote the cipher numbers, and that a number typed
// over one of them makes it unknown.
TEST(SessionTest, BreakSaysWhichKeyWroteTheCipherNumbers) {
  session::Session model;
  model.Generate({"23", "11", {}});
  model.EncryptNumbers({kFirstKey, "253", {"6882", "3268", "7966", "6683"}});
  const std::array<std::string, 4> written = {"79", "100", "52", "150"};
  EXPECT_NE(Explained(model.Break({kFirstKey, "253", written})).find("with this very key"),
            std::string::npos);
  const std::string other = Explained(model.Break({{0, "3", "7"}, "55", written}));
  EXPECT_NE(other.find("encrypted with another key, (n, e) = (253, 3)"), std::string::npos);
  const std::string typed = Explained(model.Break({kFirstKey, "253", {"79", "100", "52", "151"}}));
  EXPECT_NE(typed.find("is not known"), std::string::npos);
  const Outcome broken = model.Break({kFirstKey, "253", written});
  EXPECT_TRUE(broken.showPane);
  EXPECT_TRUE(broken.writes.empty());
  EXPECT_EQ(model.Break({kFirstKey, "x", written}).failure, "'x' is not a valid integer value");
}

// A failure that the window can mend offers it: the bytes form refused for
// a large n offers the numbers form; lowercase letters in A–Z offer
// capitals; numbers that decrypt to no byte ask whether the sender used
// blocks and name the preset forms that read them. n = 3713, e = 17, d =
// 3377: "HELLO" in A–Z decimal pairs of 2 is 1503 3394 1875 (Python: the
// numbers decrypt to 704, 1111, 1400; in Space, A–Z decimal pairs they read
// "GDKKN " too, and in no b-adic form, since 1111 = 41 · 27 + 4 and 704 =
// 27 · 26 + 2 have a digit past the alphabet).
TEST(SessionTest, FailuresOfferWhatMendsThem) {
  session::Session model;
  const KeyRowTexts key{0, "17", "3377"};
  const Outcome bytes = model.EncryptText({key, "3713", "HELLO", false, {}});
  ASSERT_TRUE(bytes.offer);
  EXPECT_EQ(bytes.offer->kind, session::Offer::Kind::SwitchToNumbers);
  EXPECT_EQ(bytes.offer->button, "Switch to Numbers");
  EXPECT_TRUE(bytes.failure->starts_with("Modulus 3713 is too large for text"));  // as it was
  EXPECT_FALSE(model.DecryptText({key, "3713", "x", false, {}}).offer);

  const session::BlockTexts letters{"A-Z", 2, true};
  const Outcome lower = model.EncryptText({key, "3713", "HeLLo", true, letters});
  ASSERT_TRUE(lower.offer);
  EXPECT_EQ(lower.offer->kind, session::Offer::Kind::Capitals);
  EXPECT_EQ(lower.offer->text, "HELLO");
  EXPECT_EQ(lower.offer->button, "Convert to Capitals");
  EXPECT_EQ(lower.failure, "'e' at position 2 is not in the alphabet A–Z");
  EXPECT_FALSE(model.EncryptText({key, "3713", "HE,LO", true, letters}).offer);
  EXPECT_FALSE(model.EncryptText({key, "3713", "hello", true, {"ACGT", 2, false}}).offer);

  const Outcome read = model.DecryptText({key, "3713", "1503 3394 1875", true, {}});
  EXPECT_EQ(read.failure, "Number 1, 1503, decrypts to 704, which is not a byte (0 to 255)");
  ASSERT_TRUE(read.offer);
  EXPECT_EQ(read.offer->kind, session::Offer::Kind::Blocks);
  EXPECT_EQ(read.offer->question,
            "Did the sender use blocks? The numbers read cleanly as Block 2, A–Z, decimal pairs, "
            "textbook padding or Block 2, Space, A–Z, decimal pairs, textbook padding.");
  EXPECT_EQ(read.offer->button, "Use Block 2, A–Z, decimal pairs, textbook padding");
  EXPECT_EQ(read.offer->blocks, (session::BlockTexts{"A–Z", 2, true, false}));
  // The form it offers reads them.
  EXPECT_EQ(Texts(model.DecryptText({key, "3713", "1503 3394 1875", true, read.offer->blocks})),
            std::vector<std::string>{"Memo1=HELLOA"});
  // Exact padding where the last block ends in it: 1401 is O and the 1.
  const Outcome exact = model.DecryptText({key, "3713", "1503 3394 3098", true, {}});
  ASSERT_TRUE(exact.offer);
  EXPECT_EQ(exact.offer->blocks, (session::BlockTexts{"A–Z", 2, true, true}));
  // Numbers that no preset form reads: said so, nothing to take.
  const Outcome none = model.DecryptText({key, "3713", "3712", true, {}});
  ASSERT_TRUE(none.offer);
  EXPECT_EQ(none.offer->button, "");
  EXPECT_TRUE(none.offer->question.starts_with("Did the sender use blocks? No preset form"));
  // A token that is no number is no question of blocks.
  EXPECT_FALSE(model.DecryptText({key, "3713", "12x", true, {}}).offer);
}

}  // namespace
