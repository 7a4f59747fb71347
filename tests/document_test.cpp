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

}  // namespace
