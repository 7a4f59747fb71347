// SPDX-License-Identifier: MIT
#include "rsa/explainview.h"

#include <array>
#include <optional>

namespace {

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The pieces of a text with powers as HTML, each exponent raised: in
// superscript characters where they all have one and `characters` is asked
// for (they keep the columns of a fixed-width working), else as <sup>.
QString PiecesHtml(const std::vector<explain::TextPiece>& pieces, bool characters) {
  QString html;
  for (const explain::TextPiece& piece : pieces) {
    if (piece.exponent.empty()) {
      html += Escaped(piece.text);
      continue;
    }
    const auto raised = characters ? explain::RaisedText(piece.exponent) : std::nullopt;
    html += raised ? Escaped(*raised) : "<sup>" + PiecesHtml(piece.exponent, characters) + "</sup>";
  }
  return html;
}

// A text with powers as HTML.
QString TextHtml(const std::string& text, bool characters = false) {
  return PiecesHtml(explain::Pieces(text), characters);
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

QString BlockHtml(const explain::Block& block) {
  using Kind = explain::Block::Kind;
  switch (block.kind) {
    case Kind::Heading:
      return "<h3>" + TextHtml(block.text) + "</h3>";
    case Kind::Paragraph:
      return "<p>" + TextHtml(block.text) + "</p>";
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
  return html;
}
