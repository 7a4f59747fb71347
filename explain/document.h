// SPDX-License-Identifier: MIT
// What the explanation pane shows, as plain data free of any GUI: a list of
// blocks (headings, paragraphs, lines of worked arithmetic, tables, warnings)
// whose texts are UTF-8. The window renders them; tests read them as plain text.
#ifndef EXPLAIN_DOCUMENT_H
#define EXPLAIN_DOCUMENT_H

#include <string>
#include <vector>

namespace explain {

// One cell of a table: its text, whether it is marked (shown as a warning,
// e.g. a byte at or above n), and its group: cells of one group greater than
// 0 are highlighted alike (e.g. equal plain bytes giving equal cipher values).
struct Cell {
  std::string text{};
  bool marked = false;
  int group = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Block {
  enum class Kind {
    Heading,    // text
    Paragraph,  // text
    Working,    // lines of arithmetic, shown in a fixed-width font as they are aligned
    Table,      // header and rows
    Warning,    // text, shown with a warning mark
  };
  Kind kind = Kind::Paragraph;
  std::string text{};
  std::vector<std::string> lines{};
  std::vector<std::string> header{};
  std::vector<std::vector<Cell>> rows{};
  friend bool operator==(const Block&, const Block&) = default;
};

using Document = std::vector<Block>;

Block Heading(std::string text);
Block Paragraph(std::string text);
Block Working(std::vector<std::string> lines);
Block Warning(std::string text);

// PlainText(document): every block as plain text, one line per line of a
// working and per row of a table (cells separated by " | ", a marked cell
// followed by "*"), blocks separated by a blank line. What tests compare.
std::string PlainText(const Document& document);

}  // namespace explain

#endif
