// SPDX-License-Identifier: MIT
#include "print/names.h"

#include <QString>
#include <map>
#include <optional>

#include "session/practice.h"
#include "text/classlist.h"
#include "text/translate.h"

namespace {

// The reason for a line of the file: "line 5: " and the reason.
std::string Line(std::size_t number, const std::string& reason) {
  return i18n::Format(i18n::translate("print/names", "line %1: %2"), number, reason);
}

// Checks one trimmed name: no control character (a tab or line break within it too).
void CheckName(const std::string& name, std::size_t line) {
  // Decoded first, since the bytes 0x80 to 0x9F occur inside UTF-8 letters and would pass for
  // control characters if tested singly.
  for (const QChar c : QString::fromStdString(name)) {
    if (c.category() == QChar::Other_Control)
      throw ENamesFile(Line(line, i18n::translate("print/names", "a control character in a name")));
  }
}

std::string Lower(std::string text) {
  for (char& c : text) {
    // ASCII letters alone change, so UTF-8 bytes stay intact; the headings compared are ASCII.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The column a header row names, or none when the row is no header.
std::optional<std::size_t> NameColumn(const CsvRow& row) {
  // A broken first row counts as data, so that NameOf refuses it with its line.
  if (!row.error.empty()) return std::nullopt;
  for (std::size_t column = 0; column < row.fields.size(); ++column) {
    const std::string heading = Lower(session::TrimmedName(row.fields[column]));
    // The leftmost match wins: "class,student,name" gives column 1, counted from 0.
    if (heading == "name" || heading == "names" || heading == "student") return column;
  }
  return std::nullopt;
}

// The name of a row: the header's column, or the row's one field.
std::string NameOf(CsvRow& row, std::optional<std::size_t> column) {
  if (!row.error.empty()) throw ENamesFile(Line(row.line, row.error));
  if (column) {
    // The bound is tested before the index. Under the header "class,name" the column is 1, so a
    // row "7b" with one field is refused, and the message says column 2.
    if (*column >= row.fields.size() || session::TrimmedName(row.fields[*column]).empty()) {
      throw ENamesFile(Line(
          row.line, i18n::Format(i18n::translate("print/names",
                                                 "no name in column %1, which the header names"),
                                 *column + 1)));
    }
    return session::TrimmedName(row.fields[*column]);
  }
  while (row.fields.size() > 1 && row.fields.back().empty()) row.fields.pop_back();
  // "Anna,," has shrunk from three fields to one by now; ",Anna" keeps two and is refused, as only
  // the end is trimmed.
  if (row.fields.size() > 1) {
    throw ENamesFile(Line(
        row.line, i18n::Format(i18n::translate("print/names",
                                               "%1 fields where a line holds one name: write a "
                                               "name with a comma in double quotes (\"Nguyen, "
                                               "Thi Lan\"), or begin the file with a header such "
                                               "as name,class"),
                               row.fields.size())));
  }
  return session::TrimmedName(row.fields.front());
}

}  // namespace

std::vector<std::string> ReadNames(std::string_view bytes) {
  // Tested before the rows are read, because bytes that are not UTF-8 would be taken for
  // Windows-1252.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    throw ENamesFile(i18n::translate("print/names", "UTF-16 text; save the file as UTF-8"));
  }
  std::vector<CsvRow> rows = ReadCsvRows(bytes);
  const std::optional<std::size_t> column = rows.empty() ? std::nullopt : NameColumn(rows.front());
  std::vector<std::string> names;
  // Keys are compared exactly, so "Anna" and "anna" are two students.
  std::map<std::string, std::size_t> firstLine;  // where each name came first
  for (std::size_t i = column ? 1 : 0; i < rows.size(); ++i) {
    std::string name = NameOf(rows[i], column);
    // Reached by blank rows without a header; under a header NameOf has already refused a missing
    // name.
    if (name.empty()) continue;
    CheckName(name, rows[i].line);
    const auto [first, added] = firstLine.emplace(name, rows[i].line);
    if (!added) {
      throw ENamesFile(Line(
          rows[i].line,
          i18n::Format(i18n::translate("print/names", "'%1' is named again (first on line %2)"),
                       name, first->second)));
    }
    // Moved only now, since the map and the message above needed the name.
    names.push_back(std::move(name));
  }
  if (names.empty())
    throw ENamesFile(i18n::translate("print/names", "names no student (one name a line)"));
  return names;
}
