// SPDX-License-Identifier: MIT
// The explanation pane's text: the warnings of the moment and the blocks of
// an explanation (explain/document.h) as HTML for a QTextBrowser.
#ifndef RSA_EXPLAINVIEW_H
#define RSA_EXPLAINVIEW_H

#include <QString>
#include <string>
#include <vector>

#include "explain/document.h"

// ExplanationHtml(warnings, document): the warnings first, each with a
// warning sign, then the document: headings, paragraphs, workings in a
// fixed-width font, tables with marked cells in red and a star, and the
// cells of one group in one colour; each line breaks only between terms
// (explain::Unbroken). The words of the glossary are marked with a dotted
// underline and show their sentence on hover, and the glossary of those
// that occur ends it (explain::Glossary).
QString ExplanationHtml(const std::vector<std::string>& warnings,
                        const explain::Document& document);

#endif
