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
//    be empty nor hold a control character (a line break among them).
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

struct ClassList {
  std::vector<ClassKey> keys;          // in the order of the file
  std::vector<ClassListError> errors;  // in the order of the file
};

// ReadClassList(bytes): the keys of a class list file, and one error per row
// that does not read; never fails. An empty file gives neither.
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

// CsvField(text): the text as a field, in double quotes (quotes in it
// doubled) when it holds a comma, semicolon, tab, quote, CR or LF, or
// begins or ends with a blank or begins with U+FEFF (a byte order mark), so
// that it reads back as it is.
std::string CsvField(std::string_view text);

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
// within quotes kept), or the error of its quotes.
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
