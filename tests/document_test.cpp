// SPDX-License-Identifier: MIT
// Powers in the texts of an explanation: their markup, and how a plain text shows them.
#include "explain/document.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentTest, PowersShowAsSuperscriptsOrRaisedInParentheses) {
  // clang-format off
  const struct {
    std::string text, plain;
  } cases[] = {
      {explain::Power("m", "e") + " mod n", "m\u1d49 mod n"},
      {explain::Power("6882", "3"), "6882\u00b3"},
      {explain::Power("2", "\u22123"), "2\u207b\u00b3"},                   // a negative exponent
      {explain::Power("51", explain::Power("2", "11")), "51^(2\u00b9\u00b9)"},  // nested: no character for it
      {explain::Power("m", "e\u00b7d"), "m^(e\u00b7d)"},                    // "·" has no superscript
      {"a^{ and a^{}", "a^{ and a^{}"},                                    // unclosed or empty: plain
      {"no power", "no power"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(explain::Superscripted(c.text), c.plain) << c.text;
  const explain::Document document{explain::Paragraph(explain::Power("b", "e") + " mod n"),
                                   explain::Working({explain::Power("7", "2") + " = 49"})};
  EXPECT_EQ(explain::PlainText(document), "b\u1d49 mod n\n\n7\u00b2 = 49");
}

// An equation breaks only between its terms: the blanks inside brackets
// that hold a term, and inside exponents, are no-break spaces ("_" below).
TEST(DocumentTest, EquationsBreakOnlyBetweenTerms) {
  // clang-format off
  const struct {
    std::string text, unbroken;
  } cases[] = {
      {"φ = (p − 1)(q − 1) = 220", "φ = (p_−_1)(q_−_1) = 220"},
      {"λ = lcm(p − 1, q − 1) = lcm(22, 10) = 110", "λ = lcm(p_−_1,_q_−_1) = lcm(22,_10) = 110"},
      {"x = 45 · 199 mod 253 = 100", "x = 45 · 199 mod_253 = 100"},          // mod stays with its modulus
      {"a model mod", "a model mod"},
      {"the p − 1 values, 3232 − 1 and (e − 1)", "the p_−_1 values, 3232 − 1 and (e_−_1)"},  // short differences
      {"x² + c mod n, n - 1.", "x²_+_c mod_n, n_-_1."},
      {"(m" + explain::Power("m", "e − 1") + ") = 1", "(m" + explain::Power("m", "e_−_1") + ") = 1"},  // an exponent is a term
      {"gcd(e, φ) = 1 (the key works)", "gcd(e,_φ) = 1 (the key works)"},   // words: not a term
      {"(n, e) = (3233, 17)", "(n,_e) = (3233,_17)"},
      {"(1 2 (3 4)", "(1 2 (3_4)"},                                         // unmatched: only the inner
      {"(" + std::string(65, '1') + " 2)", "(" + std::string(65, '1') + " 2)"},  // too long for a term
      {"", ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::string unbroken = explain::Unbroken(c.text);
    for (std::size_t at = 0; (at = unbroken.find("\u00a0", at)) != std::string::npos;) {
      unbroken.replace(at, 2, "_");
    }
    EXPECT_EQ(unbroken, c.unbroken) << c.text;
  }
}

}  // namespace
