// SPDX-License-Identifier: MIT
// The words of the explanations that a learner of sixteen may not know
// (b-adic, λ, Pollard's rho, the Chinese remainder theorem, …), each with one
// plain sentence: the pane marks them and shows the sentence on hover, and
// ends with a glossary of those that occur in what it shows.
#ifndef EXPLAIN_GLOSSARY_H
#define EXPLAIN_GLOSSARY_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explain/document.h"

namespace explain {

struct Term {
  std::string name;                // as the glossary lists it: "λ (lambda)"
  std::vector<std::string> forms;  // as the texts write it, the longest first
  std::string sentence;            // what it means, in one plain sentence
};

// Terms(): every term in the current language, in the glossary's order: its
// name, the forms its texts write (in the catalogue one text, the forms
// separated by "|", longest first, as the language inflects the term) and
// its sentence. Each language's table is made once and stays as it is.
const std::vector<Term>& Terms();

// A form of a term found in a text.
struct TermMatch {
  const Term* term = nullptr;
  std::size_t length = 0;  // of the form, in bytes
};

// TermAt(text, at): the term one of whose forms starts at byte `at` of the
// text as a word of its own (no letter or digit right before or after it;
// the first letter of either case); none when there is none.
std::optional<TermMatch> TermAt(std::string_view text, std::size_t at);

// TermsIn(document): the terms that occur in the document's texts (headings,
// paragraphs, workings, table cells, warnings), in the glossary's order.
std::vector<const Term*> TermsIn(const Document& document);

// Glossary(document): a heading "Words used above" and a paragraph
// "name: sentence" for each term of TermsIn(document); empty when none occurs.
Document Glossary(const Document& document);

}  // namespace explain

#endif
