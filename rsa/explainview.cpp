// SPDX-License-Identifier: MIT
#include "rsa/explainview.h"

#include <array>
#include <optional>

#include "explain/glossary.h"

namespace {

// How a word of the glossary is marked: a dotted underline, as an abbreviation is.
constexpr const char* kTermStyle = "text-underline-style: dotted";

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The most characters without a blank that the pane lays out as one word:
// beyond, a zero-width space allows a break (a run of megabytes without one
// takes minutes to lay out). A number of a real key, 4096 bits in decimal
// (1,234 digits), is shorter and copies whole.
constexpr qsizetype kLongestRun = 2048;

// The text escaped for HTML, with a zero-width space after every
// kLongestRun characters that have no blank between them.
QString BreakableHtml(const std::string& text) {
  QString breakable;
  qsizetype run = 0;
  for (const QChar c : QString::fromStdString(text)) {
    run = c.isSpace() && c != QChar(0xa0) ? 0 : run + 1;
    if (run > kLongestRun) {
      breakable += QChar(0x200b);
      run = 1;
    }
    breakable += c;
  }
  return breakable.toHtmlEscaped();
}

// A plain piece as HTML: each word of the glossary marked, with its sentence
// shown on hover, where `marked`.
QString PlainHtml(const std::string& text, bool marked) {
  if (!marked) return BreakableHtml(text);
  QString html;
  std::size_t from = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto match = explain::TermAt(text, at);
    if (!match) continue;
    html += BreakableHtml(text.substr(from, at - from));
    html += QString("<span style=\"%1\" title=\"%2\">%3</span>")
                .arg(kTermStyle, Escaped(match->term->sentence),
                     Escaped(text.substr(at, match->length)));
    at += match->length - 1;
    from = at + 1;
  }
  return html + BreakableHtml(text.substr(from));
}

// The pieces of a text with powers as HTML, each exponent raised: in
// superscript characters where they all have one and `characters` is asked
// for (they keep the columns of a fixed-width working), else as <sup>. An
// exponent within an exponent stays at the first level, written after "^",
// as two levels down it would not read.
QString PiecesHtml(const std::vector<explain::TextPiece>& pieces, bool characters, bool marked,
                   int level = 0) {
  QString html;
  for (const explain::TextPiece& piece : pieces) {
    if (piece.exponent.empty()) {
      html += PlainHtml(piece.text, marked);
      continue;
    }
    const auto raised = characters ? explain::RaisedText(piece.exponent) : std::nullopt;
    if (raised) {
      html += Escaped(*raised);
    } else if (level > 0) {
      html += "^" + PiecesHtml(piece.exponent, characters, marked, level + 1);
    } else {
      html += "<sup>" + PiecesHtml(piece.exponent, characters, marked, level + 1) + "</sup>";
    }
  }
  return html;
}

// A text with powers as HTML, laid out so that it breaks only between terms.
QString TextHtml(const std::string& text, bool characters = false, bool marked = true) {
  return PiecesHtml(explain::Pieces(explain::Unbroken(text)), characters, marked);
}

QString WarningHtml(const std::string& text) {
  return "<p style=\"background-color:#fff1c2; padding:4px;\"><b>\u26a0</b> " + TextHtml(text) +
         "</p>";
}

// Pale colours for the groups of equal values, in turn.
constexpr std::array<const char*, 6> kGroupColours = {"#d8ecff", "#dff5d8", "#f3e0ff",
                                                      "#ffe6cc", "#d9f4f0", "#f5f0c8"};

QString CellHtml(const explain::Cell& cell, const char* tag) {
  QString style;
  if (cell.marked) {
    style = "background-color:#ffd0d0; color:#8a0000;";
  } else if (cell.group > 0) {
    style =
        QString("background-color:%1;")
            .arg(kGroupColours[static_cast<std::size_t>(cell.group - 1) % kGroupColours.size()]);
  }
  return QString("<%1 style=\"%2\">%3%4</%1>")
      .arg(tag, style, TextHtml(cell.text, true), cell.marked ? QString(" *") : QString());
}

QString BlockHtml(const explain::Block& block, bool marked = true) {
  using Kind = explain::Block::Kind;
  switch (block.kind) {
    case Kind::Heading:
      return "<h3>" + TextHtml(block.text, false, marked) + "</h3>";
    case Kind::Paragraph:
      return "<p>" + TextHtml(block.text, false, marked) + "</p>";
    case Kind::Warning:
      return WarningHtml(block.text);
    case Kind::Working: {
      QString lines;
      for (const std::string& line : block.lines) lines += TextHtml(line, true) + "\n";
      // Long lines wrap at their blanks (around every operator) instead of
      // scrolling the pane sideways.
      return "<pre style=\"white-space: pre-wrap\">" + lines + "</pre>";
    }
    case Kind::Table: {
      QString table = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>";
      for (const std::string& title : block.header) table += CellHtml({title}, "th");
      table += "</tr>";
      for (const auto& row : block.rows) {
        table += "<tr>";
        for (const explain::Cell& cell : row) table += CellHtml(cell, "td");
        table += "</tr>";
      }
      return table + "</table>";
    }
  }
  return {};
}

}  // namespace

QString ExplanationHtml(const std::vector<std::string>& warnings,
                        const explain::Document& document) {
  QString html;
  for (const std::string& warning : warnings) html += WarningHtml(warning);
  for (const explain::Block& block : document) html += BlockHtml(block);
  // The glossary of the words marked above, itself unmarked.
  explain::Document shown = document;
  for (const std::string& warning : warnings) shown.push_back(explain::Warning(warning));
  for (const explain::Block& block : explain::Glossary(shown)) {
    // Each word in bold before its sentence.
    const std::size_t colon = block.text.find(": ");
    html += block.kind == explain::Block::Kind::Paragraph && colon != std::string::npos
                ? "<p><b>" + TextHtml(block.text.substr(0, colon), false, false) +
                      "</b>: " + TextHtml(block.text.substr(colon + 2), false, false) + "</p>"
                : BlockHtml(block, false);
  }
  return html;
}
