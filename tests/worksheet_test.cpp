// SPDX-License-Identifier: MIT
// The print library: the names file read, the worksheets as the built
// rsa-demo writes them (a page a student and the answer key, the key as CSV
// against the independent Python reference of the seeded draws,
// tests/seedstream_reference.py), what bad input does, and the explanation
// saved as HTML or PDF.
#include "print/worksheet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <map>
#include <string>
#include <vector>

#include "print/document.h"
#include "print/names.h"
#include "tests/commandprose.h"
#include "tests/contains.h"
#include "tests/germantext.h"
#include "text/translate.h"

namespace {

int PdfPages(const QByteArray& bytes) {
  int count = 0;
  auto page = QRegularExpression("/Type /Page(?!s)").globalMatch(QString::fromLatin1(bytes));
  while (page.hasNext()) {
    page.next();
    ++count;
  }
  return count;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

struct Ran {
  int status = -1;
  QString out, err;
};

// The built program, run with these arguments in `folder`, in the C locale
// whatever the developer's (and these variables of the environment set, an
// empty value removing one: {"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"} for German).
Ran Program(const QStringList& arguments, const QString& folder,
            const std::map<QString, QString>& environment = {}) {
  QProcess process;
  process.setWorkingDirectory(folder);
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  variables.insert("LC_ALL", "C.UTF-8");
  variables.remove("LANGUAGE");
  for (const auto& [name, value] : environment) {
    if (value.isEmpty()) {
      variables.remove(name);
    } else {
      variables.insert(name, value);
    }
  }
  process.setProcessEnvironment(variables);
  process.start(RSA_DEMO_PROGRAM, QStringList{"worksheet"} + arguments);
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// The text of a PDF as pdftotext (poppler-utils) reads it.
QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", path, "-"});
  pdftotext.waitForFinished(60000);
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The answer key's lines as the Python reference computes them, one per seed.
QStringList ReferenceKey(int digits, const QString& classSeed, const QStringList& names) {
  QStringList seeds;
  for (const QString& name : names) seeds << (classSeed.isEmpty() ? name : classSeed + "/" + name);
  QProcess python;
  python.start("python3", QStringList{SEEDSTREAM_REFERENCE, QString::number(digits)} + seeds);
  python.waitForFinished(60000);
  const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n');
  QStringList key;
  for (qsizetype i = 0; i < names.size(); ++i) {
    // "seed p q n phi e d m c c2 m2": the ten numbers after the seed.
    const QStringList numbers = lines[i].mid(seeds[i].size() + 1).split(' ');
    const QString name = names[i].contains(',') ? '"' + names[i] + '"' : names[i];
    key << name + ',' + numbers.join(',');
  }
  return key;
}

TEST(NamesTest, ReadsOneNameALine) {
  const struct {
    std::string bytes;
    std::vector<std::string> names;
  } cases[] = {
      {"Anna\nBen\n", {"Anna", "Ben"}},
      {"\xEF\xBB\xBF"
       "Anna\r\n\r\n  Ben Ode \t\r\nZo\xC3\xAB",
       {"Anna", "Ben Ode", "Zo\xC3\xAB"}},
      {"Anna\rBen\r", {"Anna", "Ben"}},
      {"\n \n\t\nAnna", {"Anna"}},
      {"\xE6\x9D\x8E \xE9\x9B\xB7\n", {"\xE6\x9D\x8E \xE9\x9B\xB7"}},
      {"anna\nAnna\n", {"anna", "Anna"}},  // two seeds, two students
      // CSV as a spreadsheet writes it: quotes, a header naming the name column.
      {"\"Nguyen, Thi Lan\"\n\"Ann \"\"Nan\"\" Lee\"\nBen\n",
       {"Nguyen, Thi Lan", "Ann \"Nan\" Lee", "Ben"}},
      {"name,class\nAlice,7b\n\"Nguyen, Thi Lan\",7b\n", {"Alice", "Nguyen, Thi Lan"}},
      {"Class;Student name;Name\r\n7b;x;Alice\r\n7b;y; Ben \r\n", {"Alice", "Ben"}},
      {"NAME\nAlice\n", {"Alice"}},
      {"Anna,,\nBen,\n", {"Anna", "Ben"}},         // a spreadsheet's padding
      {"Zo\xEB\nAnna\n", {"Zo\xC3\xAB", "Anna"}},  // Windows-1252, as a spreadsheet saves it
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNames(c.bytes), c.names) << c.bytes;
}

TEST(NamesTest, RefusesAFileWithTheLineConcerned) {
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", "names no student (one name a line)"},
      {" \r\n\n\t\n", "names no student (one name a line)"},
      {"Anna\nBen\n\n Anna \n", "line 4: 'Anna' is named again (first on line 1)"},
      {"\xFF\xFE"
       "A\0n\0",
       "UTF-16 text; save the file as UTF-8"},
      {std::string("Anna\nB\0en\n", 10), "line 2: a control character in a name"},
      {"Anna\nAlice,7b\n",
       "line 2: 2 fields where a line holds one name: write a name with a comma in double "
       "quotes (\"Nguyen, Thi Lan\"), or begin the file with a header such as name,class"},
      {"Ann\ta\n",
       "line 1: 2 fields where a line holds one name: write a name with a comma in double "
       "quotes (\"Nguyen, Thi Lan\"), or begin the file with a header such as name,class"},
      {"Anna\n\"Ben\nCleo\n", "line 2: a quote opens field 1 and is never closed"},
      {"Anna\n\"Ben\nLee\"\n", "line 2: a control character in a name"},
      {"class,name\n7b,Anna\n7b\n", "line 3: no name in column 2, which the header names"},
      {"name,class\n", "names no student (one name a line)"},
  };
  for (const auto& c : cases) {
    try {
      ReadNames(c.bytes);
      ADD_FAILURE() << "read: " << c.bytes;
    } catch (const ENamesFile& failure) {
      EXPECT_EQ(failure.what(), c.message);
    }
  }
}

class WorksheetCommandTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return folder_.filePath(name); }
  QTemporaryDir folder_;
};

// A class of three, with a class code: the students' PDF with a page each and
// no answer in it, the answer key in a PDF of its own headed as the
// teacher's; the CSV is the Python reference's, and the students' numbers
// those of the Exercise page.
TEST_F(WorksheetCommandTest, WorksheetsAndTheirKey) {
  const QStringList names = {"Anna", "Lee, Ann", QString::fromUtf8("Zoë")};
  WriteFile(Path("class.txt"), QString::fromUtf8("Anna\n\"Lee, Ann\"\nZoë\n\n").toUtf8());
  for (const QString& seed : {QString("7b"), QString()}) {
    for (const int digits : {2, 4, 9}) {
      QStringList arguments = {"--names",   "class.txt", "--digits", QString::number(digits),
                               "--answers", "key.csv"};
      if (!seed.isEmpty()) arguments << "--seed" << seed;
      const Ran run = Program(arguments, folder_.path());
      ASSERT_EQ(run.status, 0) << run.err.toStdString();
      EXPECT_EQ(run.err, QString());
      // At the sizes for hand work each sheet has a back with the method's tables.
      const bool byHand = digits <= kMostHandDigits;
      EXPECT_EQ(PdfPages(FileBytes(Path("worksheets.pdf"))), 3 * (byHand ? 2 : 1));
      EXPECT_EQ(PdfPages(FileBytes(Path("worksheets-ANSWERS-teacher-only.pdf"))), 1);
      const QStringList key = QString::fromUtf8(FileBytes(Path("key.csv"))).split('\n');
      ASSERT_EQ(key.size(), 5);  // the header, three lines and the end
      EXPECT_EQ(key[0], "name,p,q,n,phi,e,d,m,c,c2,m2");
      EXPECT_EQ(key.mid(1, 3), ReferenceKey(digits, seed, names)) << digits;
      EXPECT_EQ(key[4], "");
      // The sheets show each student's given numbers and none of the answers
      // (n, φ, d, c, m′); the key shows them all, under its title.
      const QString sheets = PdfText(Path("worksheets.pdf"));
      const QString answers = PdfText(Path("worksheets-ANSWERS-teacher-only.pdf"));
      EXPECT_FALSE(sheets.contains("ANSWER"));
      for (const char* part : {"d by extended Euclid", "result = b · result mod n", "b · b"})
        EXPECT_EQ(sheets.contains(QString::fromUtf8(part)), byHand) << part;
      // The release code of "7b" (Python: six draws below 23 from the stream of "release\n7b"),
      // on the key and never on the students' sheets.
      EXPECT_EQ(answers.contains("Release code: U9JJW7"), !seed.isEmpty()) << digits;
      EXPECT_FALSE(sheets.contains("U9JJW7"));
      EXPECT_TRUE(answers.startsWith("ANSWER KEY – for the teacher only"));
      for (const QString& line : ReferenceKey(digits, seed, names)) {
        const QStringList numbers = line.split(',').mid(line.startsWith('"') ? 2 : 1);
        for (const int given : {0, 1, 4, 6, 8}) EXPECT_TRUE(sheets.contains(numbers[given]));
        for (const int answer : {2, 3, 5}) {  // n, φ and d: long enough not to be a chance match
          EXPECT_FALSE(sheets.contains(QRegularExpression("\\b" + numbers[answer] + "\\b")))
              << numbers[answer].toStdString();
        }
        for (const QString& number : numbers) EXPECT_TRUE(answers.contains(number));
      }
    }
  }
  // Beside the students' file, named after it; A4 unless Letter is asked for.
  ASSERT_EQ(
      Program({"--names", "class.txt", "--output", "7b-worksheets.PDF", "--page-size", "Letter"},
              folder_.path())
          .status,
      0);
  const QByteArray letter = FileBytes(Path("7b-ANSWERS-teacher-only.pdf"));
  EXPECT_TRUE(letter.contains("/MediaBox [0 0 792.000000 612.000000]"))
      << letter.left(2000).toStdString();
  EXPECT_TRUE(
      FileBytes(Path("7b-worksheets.PDF")).contains("/MediaBox [0 0 612.000000 792.000000]"));
  EXPECT_TRUE(FileBytes(Path("worksheets.pdf")).contains("/MediaBox [0 0 595.000000 842.000000]"));
}

// Bad input: exit 1 with the reason for the data, 2 for usage; no output
// written, and an output already there left as it was.
TEST_F(WorksheetCommandTest, BadInputWritesNothing) {
  WriteFile(Path("twice.txt"), "Anna\nBen\nAnna\n");
  WriteFile(Path("empty.txt"), "\n  \n");
  WriteFile(Path("class.txt"), "Anna\n");
  // Other names of the names file, and of an output: a symbolic link and a hard link.
  ASSERT_TRUE(QFile::link("class.txt", Path("link.txt")));
  ASSERT_TRUE(QFile::link("out.pdf", Path("dangling.pdf")));
  ASSERT_EQ(::link(Path("class.txt").toLocal8Bit().constData(),
                   Path("hard.txt").toLocal8Bit().constData()),
            0);
  const struct {
    QStringList arguments;
    int status;
    QString message;
  } cases[] = {
      {{"--names", "none.txt"}, 1, "rsa-demo: cannot open 'none.txt': No such file or directory"},
      {{"--names", "empty.txt"}, 1, "rsa-demo: 'empty.txt': names no student (one name a line)"},
      {{"--names", "twice.txt", "--answers", "key.csv"},
       1,
       "rsa-demo: 'twice.txt': line 3: 'Anna' is named again (first on line 1)"},
      {{"--names", "class.txt", "--digits", "1"},
       2,
       "rsa-demo: --digits takes a number from 2 to 9, not '1'"},
      {{"--names", "class.txt", "--digits", "10"},
       2,
       "rsa-demo: --digits takes a number from 2 to 9, not '10'"},
      {{"--names", "class.txt", "--digits", "x"},
       2,
       "rsa-demo: --digits takes a number from 2 to 9, not 'x'"},
      {{"--names", "class.txt", "--page-size", "a3"},
       2,
       "rsa-demo: --page-size takes a4 or letter, not 'a3'"},
      {{"--digits", "3"}, 2, "rsa-demo: worksheet needs --names FILE"},
      {{"--names", "class.txt", "--colour"}, 2, "rsa-demo: Unknown option 'colour'."},
      {{"--names", "class.txt", "extra"}, 2, "rsa-demo: Unexpected argument 'extra'"},
      {{"--names", "class.txt", "--output", "-"},
       2,
       "rsa-demo: with --output -, name the answer key's file with --key"},
      {{"--names", "class.txt", "--output", "./class.txt"},
       2,
       "rsa-demo: './class.txt' is the names file: choose another output"},
      {{"--names", "link.txt", "--key", "class.txt"},
       2,
       "rsa-demo: 'class.txt' is the names file: choose another output"},
      {{"--names", "class.txt", "--answers", "hard.txt"},
       2,
       "rsa-demo: 'hard.txt' is the names file: choose another output"},
      {{"--names", "class.txt", "--output", "a.pdf", "--answers", "a.pdf"},
       2,
       "rsa-demo: --output and --answers name the same file"},
      {{"--names", "class.txt", "--output", "out.pdf", "--key", "./dangling.pdf"},
       2,
       "rsa-demo: --output and --key name the same file"},
      {{"--names", "class.txt", "--key", "a.pdf", "--answers",
        "../" + QDir(folder_.path()).dirName() + "/a.pdf"},
       2,
       "rsa-demo: --key and --answers name the same file"},
      {{"--names", "class.txt", "--output", "-", "--key", "-"},
       2,
       "rsa-demo: --output and --key name the same file"},
      // Every output or none: one that cannot be written leaves the others unwritten.
      {{"--names", "class.txt", "--output", "part.pdf", "--answers", "/dev/full"},
       1,
       "rsa-demo: cannot write '/dev/full': No space left on device"},
      {{"--names", "class.txt", "--output", "part.pdf", "--key", "/dev/full", "--answers", "a.pdf"},
       1,
       "rsa-demo: cannot write '/dev/full': No space left on device"},
      {{"--names", "class.txt", "--output", "part.pdf", "--answers", "none/key.csv"},
       1,
       "rsa-demo: cannot write 'none/key.csv': No such file or directory"},
  };
  for (const auto& c : cases) {
    const Ran run = Program(c.arguments, folder_.path());
    EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.startsWith(c.message + "\n")) << run.err.toStdString();
    if (c.status == 2) {
      EXPECT_TRUE(run.err.contains("Try 'rsa-demo worksheet --help'"));
    }
    for (const char* written : {"worksheets.pdf", "worksheets-ANSWERS-teacher-only.pdf", "key.csv",
                                "a.pdf", "part.pdf", "part-ANSWERS-teacher-only.pdf", "out.pdf"})
      EXPECT_FALSE(QFile::exists(Path(written))) << written << " " << run.err.toStdString();
    EXPECT_EQ(FileBytes(Path("class.txt")), "Anna\n");
  }
  WriteFile(Path("old.pdf"), "old");
  EXPECT_EQ(Program({"--names", "twice.txt", "--output", "old.pdf"}, folder_.path()).status, 1);
  EXPECT_EQ(Program({"--names", "class.txt", "--output", "old.pdf", "--answers", "/dev/full"},
                    folder_.path())
                .status,
            1);
  EXPECT_EQ(FileBytes(Path("old.pdf")), "old");
  // No file left beside: the names files, the links and old.pdf.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::System).size(), 7)
      << QDir(folder_.path()).entryList(QDir::Files | QDir::System).join(' ').toStdString();
}

// The worksheets need no display: one named that cannot be reached changes nothing.
TEST_F(WorksheetCommandTest, NoDisplayNeeded) {
  WriteFile(Path("class.txt"), "Anna\nBen\n");
  for (const std::map<QString, QString>& environment :
       {std::map<QString, QString>{{"DISPLAY", ":99"}, {"QT_QPA_PLATFORM", ""}},
        {{"WAYLAND_DISPLAY", "wayland-99"}, {"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
        {{"DISPLAY", ":99"}, {"QT_QPA_PLATFORM", "xcb"}}}) {
    const Ran run = Program({"--names", "class.txt"}, folder_.path(), environment);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(PdfPages(FileBytes(Path("worksheets.pdf"))), 2 * 2);  // sheets and their backs
    ASSERT_TRUE(QFile::remove(Path("worksheets.pdf")));
  }
}

// Control characters of a path, an option or a name reach no terminal raw.
TEST_F(WorksheetCommandTest, MessagesEscapeControlCharacters) {
  WriteFile(Path("tw\x1B[2Jice.txt"), "Anna\nAnna\n");
  const struct {
    QStringList arguments;
    QString message;
  } cases[] = {
      {{"--names", "no\x1B[31m.txt"},
       "rsa-demo: cannot open 'no\\x1B[31m.txt': No such file or directory"},
      {{"--names", "x.txt", "--digits", "\x1B[2J"},
       "rsa-demo: --digits takes a number from 2 to 9, not '\\x1B[2J'"},
      {{"--names", "x.txt", "--\x07x"}, "rsa-demo: Unknown option '\\x07x'."},
      {{"--names", "tw\x1B[2Jice.txt"},
       "rsa-demo: 'tw\\x1B[2Jice.txt': line 2: 'Anna' is named again (first on line 1)"},
  };
  for (const auto& c : cases) {
    const Ran run = Program(c.arguments, folder_.path());
    EXPECT_TRUE(run.err.startsWith(c.message + "\n")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains('\x1B') || run.err.contains('\x07'));
  }
}

TEST_F(WorksheetCommandTest, HelpAndStandardStreams) {
  const Ran help = Program({"--help"}, folder_.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.startsWith("Usage: rsa-demo worksheet --names FILE"));
  WriteFile(Path("class.txt"), "Anna\nBen\n");
  const Ran pdf =
      Program({"--names", "class.txt", "--output", "-", "--key", "k.pdf"}, folder_.path());
  EXPECT_EQ(pdf.status, 0);
  EXPECT_TRUE(pdf.out.startsWith("%PDF"));
  EXPECT_EQ(PdfPages(FileBytes(Path("k.pdf"))), 1);
}

// In the library: the key of a large class at nine digits takes more than one
// page, each headed as the key; no sheets, the key alone; where the key goes.
TEST(WorksheetTest, PagesOfTheKey) {
  std::vector<std::string> names;
  for (int i = 1; i <= 100; ++i) names.push_back("Student " + std::to_string(i));
  const WorksheetSetting setting{"", 9};
  const std::vector<Sheet> sheets = MakeSheets(names, setting);
  QTemporaryDir folder;
  WriteFile(folder.filePath("key.pdf"), AnswerKeyPdf(sheets, setting));
  const int pages = PdfPages(FileBytes(folder.filePath("key.pdf")));
  EXPECT_GE(pages, 3);
  const QString text = PdfText(folder.filePath("key.pdf"));
  EXPECT_EQ(text.count("ANSWER KEY – for the teacher only"), pages);
  EXPECT_TRUE(text.contains(QString("Page %1 of %1").arg(pages)));
  for (const std::string& name : names) EXPECT_TRUE(text.contains(QString::fromStdString(name)));
  EXPECT_EQ(PdfPages(SheetsPdf(sheets, setting)), 100);
  EXPECT_EQ(PdfPages(AnswerKeyPdf({}, setting)), 1);
  EXPECT_THROW(MakeSheets(names, {"", 10}), std::invalid_argument);
  for (const auto& [sheetsPath, keyPath] :
       {std::pair{"class-worksheets.pdf", "class-ANSWERS-teacher-only.pdf"},
        {"a/7b.PDF", "a/7b-ANSWERS-teacher-only.pdf"},
        {"worksheets.pdf", "worksheets-ANSWERS-teacher-only.pdf"},
        {"notes", "notes-ANSWERS-teacher-only.pdf"},
        {"-", ""}})
    EXPECT_EQ(AnswerKeyPathFor(sheetsPath), keyPath);
}

// German for the test's time (the library in process), English again after it.
class WorksheetGermanTest : public WorksheetCommandTest {
 protected:
  void SetUp() override { i18n::SetLanguage(i18n::Language::German); }
  void TearDown() override { i18n::SetLanguage(i18n::Language::English); }
  // The built program under a German locale: LANG=de_DE.UTF-8.
  Ran German(const QStringList& arguments) const {
    return Program(arguments, folder_.path(), {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}});
  }
};

// A German text: no English word in its prose, no place unfilled.
void ExpectGerman(const QString& text, const std::string& what) {
  EXPECT_FALSE(text.isEmpty()) << what;
  const std::string bytes = text.toStdString();
  EXPECT_EQ(commandprose::EnglishIn(bytes), std::vector<std::string>{}) << what << "\n" << bytes;
  EXPECT_EQ(germantext::UnfilledPlaces(bytes), std::vector<std::string>{}) << what << "\n" << bytes;
}

// The text of a PDF with its ligatures ("ﬀ") written out.
QString PdfWords(const QString& path) {
  QString text = PdfText(path);
  for (const auto& [ligature, letters] :
       {std::pair{u'\uFB00', "ff"}, {u'\uFB01', "fi"}, {u'\uFB02', "fl"}, {u'\uFB03', "ffi"}})
    text.replace(QChar(ligature), QString(letters));
  return text;
}

// The sheets and their key in German, with a class code and without, at the
// sizes by hand and above: every word German, the numbers as before.
TEST_F(WorksheetGermanTest, SheetsAndKey) {
  WriteFile(Path("class.txt"), QString::fromUtf8("Anna\nBen\nZoë\n").toUtf8());
  WriteFile(Path("one.txt"), "Anna\n");
  for (const QString& seed : {QString("7b"), QString()}) {
    for (const QString& digits : {QString("3"), QString("9")}) {
      QStringList arguments = {"--names", "class.txt", "--digits", digits};
      if (!seed.isEmpty()) arguments << "--seed" << seed;
      const Ran run = German(arguments);
      ASSERT_EQ(run.status, 0) << run.err.toStdString();
      const QString sheets = PdfWords(Path("worksheets.pdf"));
      const QString key = PdfWords(Path("worksheets-ANSWERS-teacher-only.pdf"));
      const std::string what = arguments.join(' ').toStdString();
      ExpectGerman(sheets, what);
      ExpectGerman(key, what);
      EXPECT_TRUE(sheets.contains("Blatt 3 von 3")) << what;
      EXPECT_TRUE(sheets.contains("Primzahlen mit " + digits + " Ziffern")) << what;
      EXPECT_TRUE(sheets.contains("Verschlüssele m: c = m")) << what;
      EXPECT_EQ(sheets.contains("Blatt 1 von 3, Rückseite"), digits == "3") << what;
      EXPECT_TRUE(key.startsWith(QString::fromUtf8("Lösungsblatt – nur für die Lehrkraft")))
          << what;
      EXPECT_TRUE(key.contains("Seite 1 von 1")) << what;
      EXPECT_TRUE(key.contains("3 Arbeitsblätter, Primzahlen mit " + digits + " Ziffern" +
                               (seed.isEmpty() ? "." : ", Klassencode 7b.")))
          << what;
      EXPECT_EQ(key.contains("Freigabecode: U9JJW7"), !seed.isEmpty()) << what;
    }
  }
  // One sheet: the singular, and the same numbers as in English.
  ASSERT_EQ(German({"--names", "one.txt", "--digits", "4", "--answers", "de.csv"}).status, 0);
  EXPECT_TRUE(PdfWords(Path("worksheets-ANSWERS-teacher-only.pdf"))
                  .contains("1 Arbeitsblatt, Primzahlen mit 4 Ziffern."));
  ASSERT_EQ(Program({"--names", "one.txt", "--digits", "4", "--answers", "en.csv"}, folder_.path())
                .status,
            0);
  EXPECT_EQ(FileBytes(Path("de.csv")), FileBytes(Path("en.csv")));
}

// The command's help and messages in German, and the names file's reasons.
TEST_F(WorksheetGermanTest, HelpAndMessages) {
  WriteFile(Path("twice.txt"), "Anna\nBen\nAnna\n");
  WriteFile(Path("class.txt"), "Anna\n");
  const QStringList cases[] = {
      {"--help"},
      {"--names", "none.txt"},
      {"--names", "twice.txt"},
      {"--names", "class.txt", "--digits", "10"},
      {"--names", "class.txt", "--page-size", "a3"},
      {"--digits", "3"},
      {"--names", "class.txt", "--colour"},
      {"--names", "class.txt", "--colour", "-x"},
      {"--names"},
      {"--names", "class.txt", "extra"},
      {"--names", "class.txt", "--output", "-"},
      {"--names", "class.txt", "--output", "class.txt"},
      {"--names", "class.txt", "--output", "a.pdf", "--answers", "a.pdf"},
      {"--names", "class.txt", "--answers", "none/key.csv"},
  };
  for (const QStringList& arguments : cases) {
    const Ran run = German(arguments);
    ExpectGerman(run.status == 0 ? run.out : run.err, arguments.join(' ').toStdString());
  }
  EXPECT_EQ(German({"--names", "twice.txt"}).err,
            QString::fromUtf8("rsa-demo: 'twice.txt': Zeile 3: „Anna“ steht noch einmal da "
                              "(zuerst in Zeile 1)\n"));
  EXPECT_EQ(German({"--names", "class.txt", "--digits", "10"}).err,
            QString::fromUtf8("rsa-demo: --digits nimmt eine Zahl von 2 bis 9, nicht „10“\n"
                              "Mehr zu den Arbeitsblättern mit „rsa-demo worksheet --help“.\n"));
  EXPECT_TRUE(German({"--names"})
                  .err.startsWith(QString::fromUtf8("rsa-demo: Nach „--names“ fehlt ein Wert.\n")));
  EXPECT_TRUE(German({"--names", "class.txt", "--colour", "-x"})
                  .err.startsWith("rsa-demo: Unbekannte Optionen: colour, x.\n"));
  // Qt's own reason for an option without its value, in English as Qt words it.
  EXPECT_TRUE(Program({"--names"}, folder_.path())
                  .err.startsWith("rsa-demo: Missing value after '--names'.\n"));

  // The library's reasons, in process.
  for (const std::string& bytes : {std::string(""), std::string("Anna\nAnna\n"),
                                   std::string("\xFF\xFE"
                                               "A",
                                               3),
                                   std::string("Anna\nB\x01n\n"), std::string("Anna\nAlice,7b\n"),
                                   std::string("class,name\n7b,Anna\n7b\n")}) {
    try {
      ReadNames(bytes);
      ADD_FAILURE() << "read: " << bytes;
    } catch (const ENamesFile& failure) {
      ExpectGerman(QString::fromUtf8(failure.what()), bytes);
    }
  }
  try {
    CheckWorksheetFiles(
        {"class.txt", Path("a.pdf").toStdString(), Path("a.pdf").toStdString(), ""});
    ADD_FAILURE() << "checked";
  } catch (const EWorksheetFiles& same) {
    EXPECT_EQ(std::string(same.what()),
              "die Arbeitsblätter (PDF) und das Lösungsblatt (PDF) nennen dieselbe Datei");
  }
  // The explanation that cannot be saved.
  const QString nowhere = Path("none/a.pdf");
  try {
    SaveDocument(QTextDocument("n = 253"), nowhere);
    ADD_FAILURE() << "saved";
  } catch (const EDocumentFile& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "„" + nowhere.toStdString() +
                  "“ lässt sich nicht schreiben: Datei oder Verzeichnis nicht gefunden");
  }
}

TEST(DocumentTest, SavedAsHtmlOrPdf) {
  QTemporaryDir folder;
  QTextDocument document;
  document.setHtml("<h1>Explanation</h1><p>n = p · q = 23 · 11 = 253</p>");
  SaveDocument(document, folder.filePath("a.html"));
  EXPECT_TRUE(Contains(QString::fromUtf8(FileBytes(folder.filePath("a.html"))).toStdString(),
                       "n = p · q = 23 · 11 = 253"));
  SaveDocument(document, folder.filePath("a.Pdf"));
  EXPECT_EQ(PdfPages(FileBytes(folder.filePath("a.Pdf"))), 1);
  const QString nowhere = folder.filePath("none/a.pdf");
  try {
    SaveDocument(document, nowhere);
    ADD_FAILURE() << "saved";
  } catch (const EDocumentFile& failure) {
    EXPECT_EQ(failure.what(),
              "cannot write '" + nowhere.toStdString() + "': No such file or directory");
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // Fonts for the pages laid out in the tests, on no display unless one is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
