// SPDX-License-Identifier: MIT
// What the explanation pane shows, as plain data free of any GUI: a list of
// blocks (headings, paragraphs, lines of worked arithmetic, tables, warnings)
// whose texts are UTF-8. The window renders them; tests read them as plain text.
//
// A power is written base^{exponent} in any text (Power below), exponents
// nested as they come (51^{2^{11}}): the pane raises the exponent, and the
// plain text writes it in superscript characters where each of its
// characters has one (6882³, mᵉ), else as ^(exponent).
#ifndef EXPLAIN_DOCUMENT_H
#define EXPLAIN_DOCUMENT_H

#include <optional>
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

// Power(base, exponent): "base^{exponent}", the markup of a power.
std::string Power(const std::string& base, const std::string& exponent);

// A piece of a text with powers: plain text, or the exponent of the power
// before it (whose pieces are given again, for a nested power).
struct TextPiece {
  std::string text;                 // plain when exponent is empty
  std::vector<TextPiece> exponent;  // the raised part; empty for plain text
};

// Pieces(text): the text cut at its powers; a "^{" without its "}" is plain.
std::vector<TextPiece> Pieces(const std::string& text);

// RaisedText(exponent): the exponent in superscript characters, or none
// when one of its characters has none.
std::optional<std::string> RaisedText(const std::vector<TextPiece>& exponent);

// Superscripted(text): the text with every power in superscript characters,
// or as ^(exponent) where one of them has none: what PlainText shows.
std::string Superscripted(const std::string& text);

// Unbroken(text): the text as the pane lays it out, so that an equation
// breaks only between its terms, at the blanks around its operators: a blank
// inside an exponent, or inside brackets that hold a term (no word of three
// letters or more but mod, gcd and lcm (ggT and kgV), and at most kTermCharacters
// characters), becomes a no-break space (U+00A0), as do the blank after
// "mod", which stays with its modulus, and the blanks of a short sum or
// difference such as "p − 1" (operands of at most kShortOperand characters):
// "lcm(p − 1, q − 1) = 60 mod 7" breaks only around "=" and before "mod",
// "the p − 1 values" only around "p − 1", "(a click, or the arrow keys)" anywhere.
inline constexpr std::size_t kTermCharacters = 64;
inline constexpr std::size_t kShortOperand = 3;
std::string Unbroken(const std::string& text);

// PlainText(document): every block as plain text, one line per line of a
// working and per row of a table (cells separated by " | ", a marked cell
// followed by "*"), blocks separated by a blank line. What tests compare.
std::string PlainText(const Document& document);

}  // namespace explain

#endif
