// SPDX-License-Identifier: MIT
// The glossary: which words an explanation marks, and the glossary at its end.
#include "explain/glossary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace explain;

std::vector<std::string> Names(const std::vector<const Term*>& terms) {
  std::vector<std::string> names;
  for (const Term* term : terms) names.push_back(term->name);
  return names;
}

// Only the words that occur, each once, in the glossary's order; a word of
// its own only, its first letter of either case, in any kind of block.
TEST(GlossaryTest, TheTermsThatOccur) {
  // clang-format off
  const struct {
    Document document;
    std::vector<std::string> names;
  } cases[] = {
      {{Paragraph("Some textbooks take λ = lcm(p − 1, q − 1) = 60."), Paragraph("λ again.")}, {"lcm", "λ (lambda)"}},
      {{Heading("1. The continued fraction of e/n"), Working({"Each convergent tested"}), Paragraph("Convergents too")}, {"continued fraction", "convergent"}},
      {{Warning("Pollard's rho and Pollard’s rho"), Paragraph("a primitive root g")}, {"primitive root", "Pollard's rho"}},
      {{Paragraph("(PKCS #1 v1.5 or OAEP) and the Chinese remainder theorem")}, {"Chinese remainder theorem (CRT)", "OAEP", "PKCS #1 v1.5"}},
      {{Paragraph("PKCS#1 v1.5, RSA-PSS with MGF1, the CRT, Miller–Rabin, a PEM file")}, {"Chinese remainder theorem (CRT)", "PKCS #1 v1.5", "PSS", "MGF1", "Miller–Rabin", "PEM"}},
      {{Paragraph("batch GCD: a product tree, then a remainder tree"), Paragraph("the b-adic rule")}, {"b-adic", "batch GCD", "product tree", "remainder tree"}},
      {{Block{.kind = Block::Kind::Table, .header = {"gcd"}, .rows = {{{"SHA-256"}, {"coprime"}}}}}, {"gcd", "coprime", "SHA-256"}},
      // Inside another word: none.
      {{Paragraph("lcmx, agcd, gcds, noncoprime, xOAEP, convergently, λ is")}, {"λ (lambda)"}},
      {{Paragraph("Nothing here to explain.")}, {}},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(Names(TermsIn(c.document)), c.names) << PlainText(c.document);
}

TEST(GlossaryTest, EndsWithOneSentenceForEachTerm) {
  const Document glossary = Glossary({Paragraph("OAEP pads; the gcd is 1.")});
  EXPECT_EQ(PlainText(glossary),
            "Words used above\n\n"
            "gcd: The greatest common divisor: the largest number that divides both numbers, such "
            "as gcd(12, 18) = 6.\n\n"
            "OAEP: Optimal Asymmetric Encryption Padding: real RSA's way of mixing fresh random "
            "bytes into a message before encrypting it, so that the same message gives a "
            "different cipher each time.");
  EXPECT_TRUE(Glossary({Paragraph("n = 3233")}).empty());
  // Each sentence is one sentence: it ends in a full stop and holds no other.
  for (const Term& term : Terms()) {
    EXPECT_EQ(term.sentence.back(), '.') << term.name;
    EXPECT_EQ(term.sentence.find(". "), std::string::npos) << term.name;
  }
}

}  // namespace
