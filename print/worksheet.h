// SPDX-License-Identifier: MIT
// Worksheets for a class: one page per student with her name, the numbers
// she is given (p, q, e, m, c′), the five tasks and room to write, then the
// answer key on the last pages; and the answer key as CSV. Each student's
// numbers are those the Exercise page gives for her name:
// Exercise::ForStudent(class code, name, digits), so her p and q are the
// primes drawn from the seed "code/name" (the name alone without a code).
//
// The PDF comes from Qt itself (QPdfWriter and QTextDocument): A4, the
// students' pages upright, the answer key across. It needs a QGuiApplication.
#ifndef PRINT_WORKSHEET_H
#define PRINT_WORKSHEET_H

#include <QByteArray>
#include <stdexcept>
#include <string>
#include <vector>

#include "arith/seedstream.h"
#include "text/fileio.h"

// A worksheet that cannot be made or written: the reason, naming the file
// ("cannot open 'class.txt': No such file or directory").
class EWorksheet : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One student's sheet.
struct Sheet {
  std::string name;  // UTF-8
  ExerciseNumbers numbers;
};

// What the sheets are made from besides the names.
struct WorksheetSetting {
  std::string classSeed;  // the class code; empty: none
  int digits = 3;         // of p and q, 2 to 9
};

// MakeSheets(names, setting): each name's exercise, in the order given;
// digits outside 2 to 9 fail with std::invalid_argument.
std::vector<Sheet> MakeSheets(const std::vector<std::string>& names,
                              const WorksheetSetting& setting);

// WorksheetsPdf(sheets, setting): the PDF, one page per sheet, then the
// answer key (as many pages as its table needs); no sheets: the key alone.
QByteArray WorksheetsPdf(const std::vector<Sheet>& sheets, const WorksheetSetting& setting);

// AnswerKeyCsv(sheets): the header "name,p,q,n,phi,e,d,m,c,c2,m2" and one
// line per sheet (session::AnswerKeyLine), each ending in a line feed.
std::string AnswerKeyCsv(const std::vector<Sheet>& sheets);

// The files of one run: where the names come from and where the sheets go.
struct WorksheetFiles {
  std::string names;    // a path, or "-" for standard input
  std::string pdf;      // a path, or "-" for standard output
  std::string answers;  // the answer key as CSV; empty: none; "-" for standard output
};

// WriteWorksheets(files, setting, opening): reads the names (print/names.h),
// makes every sheet and writes the PDF and, when asked, the CSV; returns the
// number of sheets. Every name is read and every page made before a file is
// written, and each file is replaced whole or not at all (text/fileio.h), so
// a names file that cannot be read, is empty or names a student twice
// leaves no output file. Fails with EWorksheet naming the file.
std::size_t WriteWorksheets(const WorksheetFiles& files, const WorksheetSetting& setting,
                            Opening opening);

#endif
