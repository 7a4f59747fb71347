// SPDX-License-Identifier: MIT
#include "explain/document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/translate.h"

namespace explain {

// Each of the four builders sets the kind and the one field that kind uses. The other fields keep
// their defaults, so two blocks built from the same text compare equal.
Block Heading(std::string text) { return {.kind = Block::Kind::Heading, .text = std::move(text)}; }

Block Paragraph(std::string text) {
  return {.kind = Block::Kind::Paragraph, .text = std::move(text)};
}

Block Working(std::vector<std::string> lines) {
  return {.kind = Block::Kind::Working, .lines = std::move(lines)};
}

Block Warning(std::string text) { return {.kind = Block::Kind::Warning, .text = std::move(text)}; }

// Nothing is escaped: a "}" inside the exponent would close it early. The exponent may itself be a
// power, so Power("51", Power("2", "11")) gives 51^{2^{11}}. An empty exponent gives "^{}", which
// Pieces leaves as plain text.
std::string Power(const std::string& base, const std::string& exponent) {
  return base + "^{" + exponent + "}";
}

namespace {

// Whether the exponent that starts at `from` has its closing "}" and is not empty.
bool Closes(const std::string& text, std::size_t from) {
  // The depth starts at 1 because the caller has already passed the opening "^{". Only "^{" goes
  // deeper; a bare "{" does not count.
  int depth = 1;
  for (std::size_t at = from; at < text.size(); ++at) {
    if (text.compare(at, 2, "^{") == 0) {
      ++depth;
      ++at;
    } else if (text[at] == '}' && --depth == 0) {
      // At the closing brace, at == from means that nothing stood between the braces.
      return at > from;
    }
  }
  return false;
}

// Reads pieces from `at` up to the "}" that closes the exponent being read
// (nested), or to the end of the text; `at` ends past that "}".
std::vector<TextPiece> ReadPieces(const std::string& text, std::size_t& at, bool nested) {
  // The position is shared by reference with the nested calls, so after an exponent the outer call
  // goes on right behind its "}".
  std::vector<TextPiece> pieces;
  std::string plain;
  while (at < text.size()) {
    // At the top level a "}" closes nothing and is copied like any other character.
    if (nested && text[at] == '}') {
      ++at;
      break;
    }
    // Without the look ahead, a "^{" that is never closed would raise the whole rest of the text.
    if (text.compare(at, 2, "^{") == 0 && Closes(text, at + 2)) {
      // The plain text so far goes out before the exponent, which keeps the pieces in reading
      // order; clear() then gives the moved-from string a known state.
      if (!plain.empty()) pieces.push_back({std::move(plain), {}});
      plain.clear();
      at += 2;
      pieces.push_back({{}, ReadPieces(text, at, true)});
      continue;
    }
    plain += text[at++];
  }
  if (!plain.empty()) pieces.push_back({std::move(plain), {}});
  return pieces;
}

// The superscript character of one character, or none.
const char* Raised(const std::string& text, std::size_t at, std::size_t& length) {
  // Keys are strings, not single chars, because the minus sign U+2212 takes three bytes in UTF-8.
  // The hyphen and U+2212 both map to the same raised minus.
  static const struct {
    const char* plain;
    const char* raised;
  } kRaised[] = {
      {"0", "\u2070"}, {"1", "\u00b9"}, {"2", "\u00b2"},      {"3", "\u00b3"}, {"4", "\u2074"},
      {"5", "\u2075"}, {"6", "\u2076"}, {"7", "\u2077"},      {"8", "\u2078"}, {"9", "\u2079"},
      {"+", "\u207a"}, {"-", "\u207b"}, {"\u2212", "\u207b"}, {"=", "\u207c"}, {"(", "\u207d"},
      {")", "\u207e"}, {"a", "\u1d43"}, {"b", "\u1d47"},      {"d", "\u1d48"}, {"e", "\u1d49"},
      {"i", "\u2071"}, {"k", "\u1d4f"}, {"m", "\u1d50"},      {"n", "\u207f"}, {"x", "\u02e3"},
  };
  for (const auto& entry : kRaised) {
    const std::size_t size = std::char_traits<char>::length(entry.plain);
    if (text.compare(at, size, entry.plain) == 0) {
      length = size;
      return entry.raised;
    }
  }
  // length is left untouched here, so the caller must test for null before it uses it.
  return nullptr;
}

// The pieces as a plain text, each power as Superscripted writes it.
std::string Flat(const std::vector<TextPiece>& pieces) {
  std::string text;
  for (const TextPiece& piece : pieces) {
    if (piece.exponent.empty()) {
      text += piece.text;
    } else if (const auto raised = RaisedText(piece.exponent)) {
      text += *raised;
    } else {
      // The fallback covers the whole exponent, never a part of it: x^{2q} becomes x^(2q), since q
      // has no entry in the table.
      text += "^(" + Flat(piece.exponent) + ")";
    }
  }
  return text;
}

std::string Row(const std::vector<Cell>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i != 0) line += " | ";
    line += Superscripted(cells[i].text);
    if (cells[i].marked) line += '*';
  }
  return line;
}

}  // namespace

// The exponent is flattened first, so a nested power cannot be raised twice. For 51^{2^{11}} the
// inner part becomes 2¹¹; the raised ones have no entry of their own, the result is none, and Flat
// writes 51^(2¹¹).
std::optional<std::string> RaisedText(const std::vector<TextPiece>& exponent) {
  const std::string plain = Flat(exponent);
  std::string raised;
  // Raised sets length to the bytes it matched, and that is the step to the next character. A
  // character without an entry returns before the step is taken.
  for (std::size_t at = 0, length = 0; at < plain.size(); at += length) {
    const char* r = Raised(plain, at, length);
    if (r == nullptr) return std::nullopt;
    raised += r;
  }
  return raised;
}

std::vector<TextPiece> Pieces(const std::string& text) {
  std::size_t at = 0;
  return ReadPieces(text, at, false);
}

std::string Superscripted(const std::string& text) {
  // A text without "^{" has no power to rewrite and is returned unchanged, without being cut into
  // pieces.
  return text.find("^{") == std::string::npos ? text : Flat(Pieces(text));
}

namespace {

// Whether the bracket's content [from, to) is one term: no word of three
// letters or more but mod, gcd and lcm (German ggT and kgV), and at most
// kTermCharacters characters.
bool IsTerm(const std::string& text, std::size_t from, std::size_t to) {
  // Characters are counted, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
  // skipped, so "−" or "φ" counts as one.
  std::size_t characters = 0;
  for (std::size_t at = from; at < to; ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0u) != 0x80u) ++characters;
  }
  if (characters > kTermCharacters) return false;
  // Words are made of ASCII letters only, so signs such as φ, λ and "·" end a word and never make
  // one.
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (std::size_t at = from; at < to;) {
    if (!letter(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < to && letter(text[end])) ++end;
    const std::string word = text.substr(at, end - at);
    if (word.size() >= 3 && word != "mod" && word != "gcd" && word != "lcm" && word != "ggT" &&
        word != "kgV")
      return false;
    at = end;
  }
  return true;
}

// Whether the operand beside the blank at `blank` (after it, else before
// it), up to the next blank, without brackets and punctuation around it, has
// 1 to kShortOperand characters.
bool ShortOperand(const std::string& text, std::size_t blank, bool after) {
  std::size_t from = blank + 1, to = blank;
  if (after) {
    to = text.find(' ', from);
    if (to == std::string::npos) to = text.size();
    // Closing brackets and punctuation do not belong to the operand: in "(p − 1)," the part after
    // the sign is cut from "1)," to "1".
    while (to > from && std::string_view(")],;:.").find(text[to - 1]) != std::string_view::npos)
      --to;
  } else {
    // Looks back from the character before the blank to the blank before that. With blank == 0
    // nothing stands in front, so the range is empty and the answer is false.
    from = text.rfind(' ', blank == 0 ? 0 : blank - 1);
    from = from == std::string::npos || blank == 0 ? 0 : from + 1;
    while (from < to && (text[from] == '(' || text[from] == '[')) ++from;
  }
  std::size_t characters = 0;
  for (std::size_t at = from; at < to; ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0u) != 0x80u) ++characters;
  }
  // No characters at all, as where two blanks meet, is no operand.
  return characters >= 1 && characters <= kShortOperand;
}

}  // namespace

std::string Unbroken(const std::string& text) {
  // Blanks are only marked here, one flag per byte, and replaced at the end. A no-break space
  // takes two bytes, so replacing at once would shift the positions still to be searched.
  std::vector<bool> joined(text.size(), false);
  struct Open {
    std::size_t at;
    bool exponent;  // "^{", else "(" or "["
  };
  std::vector<Open> open;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '^' && at + 1 < text.size() && text[at + 1] == '{') {
      // Stepping onto the "{" makes group.at the opening character in both cases, so the content
      // starts at group.at + 1.
      open.push_back({++at, true});
    } else if (c == '(' || c == '[') {
      open.push_back({at, false});
    } else if ((c == ')' || c == ']' || c == '}') && !open.empty()) {
      const Open group = open.back();
      open.pop_back();
      if (group.exponent != (c == '}')) continue;  // unmatched: no term
      // An exponent is kept together whatever it holds, a bracket only if it is a term. Inner
      // groups close first, so their marks stay even when the bracket around them is no term.
      if (group.exponent || IsTerm(text, group.at + 1, at)) {
        for (std::size_t i = group.at + 1; i < at; ++i) joined[i] = text[i] == ' ';
      }
    }
  }
  for (std::size_t at = text.find("mod "); at != std::string::npos;
       at = text.find("mod ", at + 1)) {
    // Only a "mod" at the start or after a blank counts, not the end of a longer word; at + 3 is
    // the blank behind it. In "(mod φ)" the bracket rule above does the work.
    if (at == 0 || text[at - 1] == ' ') joined[at + 3] = true;
  }
  for (const std::string_view sign : {" \u2212 ", " + ", " - "}) {
    for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, at + 1)) {
      // The sign is searched with its blanks, so at is the first one and at + sign.size() - 1 the
      // last, however many bytes the sign has. "p − 1" is joined; "1234 + 5" is not, as 1234 has
      // four characters.
      if (ShortOperand(text, at, false) && ShortOperand(text, at + sign.size() - 1, true)) {
        joined[at] = joined[at + sign.size() - 1] = true;
      }
    }
  }
  std::string unbroken;
  unbroken.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (joined[at]) {
      unbroken += "\u00a0";
    } else {
      unbroken += text[at];
    }
  }
  return unbroken;
}

std::string PlainText(const Document& document) {
  std::string text;
  for (const Block& block : document) {
    // The blank line goes before a block, not after it, so the text does not end in one.
    if (!text.empty()) text += "\n\n";
    switch (block.kind) {
      case Block::Kind::Heading:
      case Block::Kind::Paragraph:
        text += Superscripted(block.text);
        break;
      case Block::Kind::Warning:
        text += i18n::Format(i18n::translate("explain/document", "Warning: %1"),
                             Superscripted(block.text));
        break;
      case Block::Kind::Working:
        for (std::size_t i = 0; i < block.lines.size(); ++i) {
          if (i != 0) text += '\n';
          text += Superscripted(block.lines[i]);
        }
        break;
      case Block::Kind::Table: {
        std::vector<Cell> header;
        // Titles become unmarked cells, so the header goes through the same Row as the data.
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
