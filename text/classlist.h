// SPDX-License-Identifier: MIT
// A class's public keys as a CSV file: one key a line, `name,n,e`, as a
// spreadsheet exports it or as the window appends it. Plain C++, no Qt.
//
// How a file reads:
//  - its bytes are UTF-8, after an optional byte order mark; a file that is
//    not valid UTF-8 is read as Windows-1252 (a spreadsheet's plain "CSV"), so
//    that every name comes out as UTF-8; a UTF-16 file is refused whole;
//  - lines end in LF, CR LF or CR; lines that hold nothing but blanks and
//    separators are skipped;
//  - the separator is the comma, or, when the first line that is not blank
//    holds no comma, the semicolon (a spreadsheet in a language whose decimal
//    mark is the comma) or else the tab;
//  - a field in double quotes (RFC 4180) may hold separators, line breaks
//    and quotes written twice (""); blanks around a field are dropped, inside
//    the quotes they are kept; empty fields after the third are dropped (a
//    spreadsheet pads its rows to its widest one);
//  - a line `name,n,e` in any case, blanks around, is a header, wherever it is;
//  - n and e read as the window's 64-bit fields (FieldInteger), name must not
//    be empty, hold a control character (a line break among them) nor have
//    more than kNameCharacters characters; the
//    name is the cell's text by CsvCellText ('=x reads as =x, as CsvField
//    writes a name that a spreadsheet would take for a formula).
// A row that does not read gives one error with its line number (the line
// where the row starts), and every row that reads is kept.
#ifndef TEXT_CLASSLIST_H
#define TEXT_CLASSLIST_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The most characters a name has, in a class list and in the window's name
// fields: enough for any person's name, few enough that a field or a text
// that shows it stays quick.
inline constexpr std::size_t kNameCharacters = 1000;

// Utf8Characters(text): how many characters a UTF-8 text holds (its bytes
// but continuation bytes).
std::size_t Utf8Characters(std::string_view text);

// One public key of the class list.
struct ClassKey {
  std::size_t line = 0;  // where its row starts, from 1
  std::string name;      // UTF-8
  std::int64_t n = 0;
  std::int64_t e = 0;
  friend bool operator==(const ClassKey&, const ClassKey&) = default;
};

// A row that does not read.
struct ClassListError {
  std::size_t line = 0;
  std::string message;  // "n: '12x' is not a valid integer value"
  // Text(): "Line 4: n: '12x' is not a valid integer value".
  std::string Text() const;
  friend bool operator==(const ClassListError&, const ClassListError&) = default;
};

// A row whose name an earlier row has (byte for byte): the later key stands
// and the earlier one is dropped, as a student who appends a new key means.
struct ClassListReplacement {
  std::size_t line = 0;     // the later row
  std::size_t earlier = 0;  // the row it replaces
  std::string name;         // UTF-8
  bool same = false;        // the same n and e again
  // Text(): "Line 7: Alice’s key again, as on line 3 (listed once)" or
  // "Line 7: a new key for Alice replaces the one on line 3".
  std::string Text() const;
  friend bool operator==(const ClassListReplacement&, const ClassListReplacement&) = default;
};

struct ClassList {
  std::vector<ClassKey> keys;                  // in the order of the file, one a name
  std::vector<ClassListError> errors;          // in the order of the file
  std::vector<ClassListReplacement> replaced;  // in the order of the file
};

// ReadClassList(bytes): the keys of a class list file, one for each name
// (the last row of a name stands where it is in the file), one error per
// row that does not read, and a note for each row that replaced an earlier
// one; never fails. An empty file gives none of them.
ClassList ReadClassList(std::string_view bytes);

// What one pasted line gives: a key, or why it is none.
struct KeyLineReading {
  std::optional<ClassKey> key;  // line 1
  std::string error;            // empty when there is a key
};

// ReadKeyLine(text): a line `name,n,e` pasted into a field, read as a row of
// a file (with line breaks and blanks around it allowed); a tab separates the
// fields too when there is no comma, as a spreadsheet copies cells. A header,
// no key, or more than one row is an error.
KeyLineReading ReadKeyLine(std::string_view text);

// CsvField(text): the text as one cell of a CSV file that a spreadsheet
// opens as text, never as a formula: a text that begins with = + - @, a tab
// or a CR, after any number of single quotes, gets one single quote before
// it (the usual mark of a text cell: "=1+1" is written '=1+1, "'=1" is
// written ''=1), and CsvCellText takes it off again. Then the cell goes in
// double quotes (quotes in it doubled) when it holds a comma, semicolon, tab,
// quote, CR or LF, or begins or ends with a blank or begins with U+FEFF (a
// byte order mark), so that it reads back as it is. Every text cell of every
// CSV the program writes goes through it; numbers (n, e, p, q, d …) are
// written as decimal digits beside it, so a negative number keeps its minus.
std::string CsvField(std::string_view text);

// CsvCellText(cell): the text a cell read from a CSV file holds, its quotes
// already taken off: one leading single quote dropped where CsvField puts
// one (before a run of single quotes and one of = + - @, tab or CR), so that
// CsvCellText of what CsvField wrote is the text itself; any other cell as
// it is ("'Brien" stays).
std::string CsvCellText(std::string_view cell);

// KeyLine(name, n, e): "name,n,e" with the name as CsvField writes it, the
// numbers in decimal; no line end. An empty name is written empty, and does
// not read back as a key.
std::string KeyLine(std::string_view name, std::int64_t n, std::int64_t e);

// KeyLineToAppend(fileEnd, name, n, e): the bytes to append to a class list
// file whose last bytes are fileEnd (two are enough; empty for an empty or
// new file): the header "name,n,e" first for an empty file, a line break
// first when the file does not end in one, then the key line and a line
// break (CR LF when the file's last line ends in CR LF, else LF).
std::string KeyLineToAppend(std::string_view fileEnd, std::string_view name, std::int64_t n,
                            std::int64_t e);

// A pair of keys whose moduli share a factor greater than 1: both keys are
// broken by one gcd, however large their primes.
struct SharedFactor {
  std::size_t first = 0;   // index into the keys
  std::size_t second = 0;  // a later index
  std::uint64_t gcd = 0;   // gcd(|n| of each); their |n| itself when the moduli are equal
  friend bool operator==(const SharedFactor&, const SharedFactor&) = default;
};

// SharedFactors(keys): every pair with gcd(|n₁|, |n₂|) > 1, in the order of
// the keys, by one gcd per pair (for lists of a few hundred keys). Keys with
// |n| < 2 take no part.
std::vector<SharedFactor> SharedFactors(const std::vector<ClassKey>& keys);

// A row of a CSV file, read as ReadClassList reads its rows (its encodings,
// separator and quotes): each field with the blanks around it dropped (those
// within quotes kept) and its text by CsvCellText (a cell that CsvField
// marked as text reads as the text it was), or the error of its quotes.
struct CsvRow {
  std::size_t line = 0;  // where the row starts, from 1
  std::vector<std::string> fields;
  std::string error;  // how its quotes are wrong; empty when they are right
  friend bool operator==(const CsvRow&, const CsvRow&) = default;
};

// ReadCsvRows(bytes): every row of the file that is not blank, in its order;
// a UTF-16 file gives one row, on line 1, with the error that refuses it.
std::vector<CsvRow> ReadCsvRows(std::string_view bytes);

#endif
