// SPDX-License-Identifier: MIT
// The names file of the worksheets: one student's name a line, or a CSV file
// (as a spreadsheet exports a class) whose header names the name column.
//
// How a file reads: as a class list reads (text/classlist.h ReadCsvRows):
// UTF-8 or else Windows-1252, a byte order mark dropped; lines end in LF,
// CR LF or CR; the separator is the comma, or the semicolon or tab of the
// first line when it holds no comma; a field in double quotes may hold the
// separator and quotes written twice. Rows of blanks only are skipped.
//  - A first row with a field "name", "names" or "student" (any case, blanks
//    around) is a header: each row after it gives the field in that column
//    (others, such as a class, are left out).
//  - Without a header every row is one name: a row of more fields is refused
//    ("Nguyen, Thi Lan" is written in double quotes), empty fields at its
//    end left out as a spreadsheet pads its rows.
// Blanks around a name are dropped (session::TrimmedName). A file that is
// UTF-16, holds a quote never closed, a control character within a name or a
// row without its name, names no student or names one twice is refused
// whole, with the line concerned.
#ifndef PRINT_NAMES_H
#define PRINT_NAMES_H

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A names file that does not read; the message is the reason alone
// ("line 5: 'Anna' is named again (first on line 2)"), and the caller names the file.
class ENamesFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ReadNames(bytes): the names in the order of the file, each as TrimmedName
// gives it; fails with ENamesFile as the header says (an empty file, one of
// blank lines only or a header alone: "names no student").
std::vector<std::string> ReadNames(std::string_view bytes);

#endif
