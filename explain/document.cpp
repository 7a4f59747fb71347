// SPDX-License-Identifier: MIT
#include "explain/document.h"

namespace explain {

Block Heading(std::string text) { return {.kind = Block::Kind::Heading, .text = std::move(text)}; }

Block Paragraph(std::string text) {
  return {.kind = Block::Kind::Paragraph, .text = std::move(text)};
}

Block Working(std::vector<std::string> lines) {
  return {.kind = Block::Kind::Working, .lines = std::move(lines)};
}

Block Warning(std::string text) { return {.kind = Block::Kind::Warning, .text = std::move(text)}; }

namespace {

std::string Row(const std::vector<Cell>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i != 0) line += " | ";
    line += cells[i].text;
    if (cells[i].marked) line += '*';
  }
  return line;
}

}  // namespace

std::string PlainText(const Document& document) {
  std::string text;
  for (const Block& block : document) {
    if (!text.empty()) text += "\n\n";
    switch (block.kind) {
      case Block::Kind::Heading:
      case Block::Kind::Paragraph:
        text += block.text;
        break;
      case Block::Kind::Warning:
        text += "Warning: " + block.text;
        break;
      case Block::Kind::Working:
        for (std::size_t i = 0; i < block.lines.size(); ++i) {
          if (i != 0) text += '\n';
          text += block.lines[i];
        }
        break;
      case Block::Kind::Table: {
        std::vector<Cell> header;
        for (const std::string& title : block.header) header.push_back({title});
        text += Row(header);
        for (const auto& row : block.rows) text += '\n' + Row(row);
        break;
      }
    }
  }
  return text;
}

}  // namespace explain
