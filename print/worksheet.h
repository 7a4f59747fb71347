// SPDX-License-Identifier: MIT
// Worksheets for a class, in two PDFs that nobody mistakes for each other:
// the students' sheets (one page per student with her name, the numbers she
// is given (p, q, e, m, c′), the five tasks and room to write), and the
// answer key for the teacher, every page of it headed "ANSWER KEY – for the
// teacher only"; and the answer key as CSV. Each student's numbers are those
// the Exercise page gives for her name: Exercise::ForStudent(class code,
// name, digits), so her p and q are the primes drawn from the seed
// "code/name" (the name alone without a code).
//
// The PDFs come from Qt itself (QPdfWriter): A4 or Letter, the students'
// pages upright, the answer key across, a fixed number of rows a page, so
// that the time grows as the number of names. They need a QGuiApplication,
// and may be made on a thread other than the window's.
#ifndef PRINT_WORKSHEET_H
#define PRINT_WORKSHEET_H

#include <QByteArray>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "arith/seedstream.h"
#include "text/fileio.h"
#include "text/translate.h"

// A worksheet that cannot be made or written: the reason, naming the file
// ("cannot open 'class.txt': No such file or directory").
class EWorksheet : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Files that must not be one: an output that is the names file or another
// output (a usage error of the command line, refused before anything is read).
class EWorksheetFiles : public EWorksheet {
 public:
  using EWorksheet::EWorksheet;
};

// The progress asked to stop: nothing was written.
class EWorksheetCancelled : public EWorksheet {
 public:
  using EWorksheet::EWorksheet;
};

// One student's sheet.
struct Sheet {
  std::string name;  // UTF-8
  ExerciseNumbers numbers;
};

enum class PageSize { A4, Letter };

// DefaultPageSize(): Letter where the system's locale is of the United
// States, else A4.
PageSize DefaultPageSize();

// PageSizeNamed(text): "a4" or "letter", in any case; none for anything else.
std::optional<PageSize> PageSizeNamed(std::string_view text);

// What the sheets are made from besides the names.
struct WorksheetSetting {
  std::string classSeed;  // the class code; empty: none
  int digits = 3;         // of p and q, 2 to 9
  PageSize pageSize = PageSize::A4;
};

// The progress of a long export: called with the work done and the whole
// (in steps: one draw, one page); false asks to stop. Called on the thread
// that makes the worksheets.
using WorksheetProgress = std::function<bool(std::size_t done, std::size_t total)>;

// MakeSheets(names, setting): each name's exercise, in the order given;
// digits outside 2 to 9 fail with std::invalid_argument.
std::vector<Sheet> MakeSheets(const std::vector<std::string>& names,
                              const WorksheetSetting& setting);

// SheetsPdf(sheets, setting): the students' PDF, one page per sheet; no
// sheets, one empty page.
QByteArray SheetsPdf(const std::vector<Sheet>& sheets, const WorksheetSetting& setting);

// AnswerKeyPdf(sheets, setting): the answer key, a table of a row per sheet
// over as many pages as it needs (one at the least), each page headed as the
// key for the teacher only, with its page number.
QByteArray AnswerKeyPdf(const std::vector<Sheet>& sheets, const WorksheetSetting& setting);

// AnswerKeyCsv(sheets): the header "name,p,q,n,phi,e,d,m,c,c2,m2" and one
// line per sheet (session::AnswerKeyLine, the name as CsvField writes it),
// each ending in a line feed.
std::string AnswerKeyCsv(const std::vector<Sheet>& sheets);

// The files of one run: where the names come from and where the sheets go.
struct WorksheetFiles {
  std::string names;    // a path, or "-" for standard input
  std::string sheets;   // the students' PDF: a path, or "-" for standard output
  std::string key;      // the answer key's PDF; empty: none; "-" for standard output
  std::string answers;  // the answer key as CSV; empty: none; "-" for standard output
};

// AnswerKeyPathFor(sheets): the answer key's PDF beside the students' one:
// "class-worksheets.pdf" gives "class-ANSWERS-teacher-only.pdf", any other
// "x.pdf" "x-ANSWERS-teacher-only.pdf"; empty for "-" or an empty path.
std::string AnswerKeyPathFor(const std::string& sheets);

// How the outputs are called in a message: options, or words of a dialog
// (translated in context "print/worksheet" where they are said).
struct WorksheetRoles {
  const char* sheets = QT_TRANSLATE_NOOP("print/worksheet", "the worksheets (PDF)");
  const char* key = QT_TRANSLATE_NOOP("print/worksheet", "the answer key (PDF)");
  const char* answers = QT_TRANSLATE_NOOP("print/worksheet", "the answer key (CSV)");
};

// CheckWorksheetFiles(files, roles): fails with EWorksheetFiles when an
// output is the names file ("'x' is the names file: choose another output")
// or two outputs are one ("--output and --key name the same file"); two
// paths are one file when they name the same device and inode (through
// symbolic links, "./" and hard links too) or, for files not there yet, the
// same place. Standard input ("-" names) is no output's file; two outputs
// "-" are one.
void CheckWorksheetFiles(const WorksheetFiles& files, const WorksheetRoles& roles = {});

// WriteWorksheets(files, setting, opening, progress): checks the files
// (CheckWorksheetFiles), reads the names (print/names.h), makes every sheet
// and writes the two PDFs and, when asked, the CSV; returns the number of
// sheets. All the outputs are written or none: every name is read and every
// page made first; then each output that is a regular file (or none yet) is
// written whole to a new file beside it, then each device, FIFO or standard
// output directly, then the new files take their names. So a failure leaves
// the old files as they were (a device may have had its bytes by then).
// Fails with EWorksheet naming the file, with EWorksheetCancelled when the
// progress asks to stop (before anything is written).
std::size_t WriteWorksheets(const WorksheetFiles& files, const WorksheetSetting& setting,
                            Opening opening, const WorksheetProgress& progress = {});

#endif
