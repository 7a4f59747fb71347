// SPDX-License-Identifier: MIT
// The names file of the worksheets: one student's name a line.
//
// How a file reads: UTF-8 (a byte order mark at the start is dropped); lines
// end in LF, CR LF or CR; blanks (spaces, tabs) around a name are dropped
// and lines of blanks only are skipped. A file that is not UTF-8, holds a
// control character within a name, names no student or names one twice is
// refused whole, with the line concerned.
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
// gives it; fails with ENamesFile as the header says (an empty file, or one
// of blank lines only: "names no student").
std::vector<std::string> ReadNames(std::string_view bytes);

#endif
