// SPDX-License-Identifier: MIT
#include "rsa/explainview.h"

#include <array>

namespace {

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString WarningHtml(const std::string& text) {
  return "<p style=\"background-color:#fff1c2; padding:4px;\"><b>\u26a0</b> " + Escaped(text) +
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
      .arg(tag, style, Escaped(cell.text), cell.marked ? QString(" *") : QString());
}

QString BlockHtml(const explain::Block& block) {
  using Kind = explain::Block::Kind;
  switch (block.kind) {
    case Kind::Heading:
      return "<h3>" + Escaped(block.text) + "</h3>";
    case Kind::Paragraph:
      return "<p>" + Escaped(block.text) + "</p>";
    case Kind::Warning:
      return WarningHtml(block.text);
    case Kind::Working: {
      QString lines;
      for (const std::string& line : block.lines) lines += Escaped(line) + "\n";
      return "<pre>" + lines + "</pre>";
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
