// SPDX-License-Identifier: MIT
// The print library: the names file read, the worksheets as the built
// rsa-demo writes them (a page a student and the answer key, the key as CSV
// against the independent Python reference of the seeded draws,
// tests/seedstream_reference.py), what bad input does, and the explanation
// saved as HTML or PDF.
#include "print/worksheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <string>
#include <vector>

#include "print/document.h"
#include "print/names.h"
#include "tests/contains.h"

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

// The text of a PDF, as poppler's pdftotext reads it.
QString PdfText(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-layout", path, "-"});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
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

// The built program, run with these arguments in `folder`.
Ran Program(const QStringList& arguments, const QString& folder) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(RSA_DEMO_PROGRAM, QStringList{"worksheet"} + arguments);
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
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
      {"Anna\nZo\xEB\n", "line 2: not UTF-8 text; save the file as UTF-8"},
      {"Anna\n\xED\xA0\x80\n", "line 2: not UTF-8 text; save the file as UTF-8"},  // a surrogate
      {"\xFF\xFE"
       "A\0n\0",
       "UTF-16 text; save the file as UTF-8"},
      {std::string("Anna\nB\0en\n", 10), "line 2: a control character in a name"},
      {"Ann\ta\n", "line 1: a control character in a name"},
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

// A class of three, with a class code: a page each and the key; the CSV is the
// Python reference's, and the students' numbers those of the Exercise page.
TEST_F(WorksheetCommandTest, WorksheetsAndTheirKey) {
  const QStringList names = {"Anna", "Lee, Ann", QString::fromUtf8("Zoë")};
  WriteFile(Path("class.txt"), (names.join("\n") + "\n\n").toUtf8());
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
      EXPECT_EQ(PdfPages(FileBytes(Path("worksheets.pdf"))), 3 * (byHand ? 2 : 1) + 1);
      const QString text = PdfText(Path("worksheets.pdf"));
      for (const char* part : {"d by extended Euclid", "result = b · result mod n", "b · b"})
        EXPECT_EQ(text.contains(QString::fromUtf8(part)), byHand) << part;
      // The release code of "7b" (Python: six draws below 23 from the stream of "release\n7b").
      EXPECT_EQ(text.contains("Release code: U9JJW7"), !seed.isEmpty()) << digits;
      const QStringList key = QString::fromUtf8(FileBytes(Path("key.csv"))).split('\n');
      ASSERT_EQ(key.size(), 5);  // the header, three lines and the end
      EXPECT_EQ(key[0], "name,p,q,n,phi,e,d,m,c,c2,m2");
      EXPECT_EQ(key.mid(1, 3), ReferenceKey(digits, seed, names)) << digits;
      EXPECT_EQ(key[4], "");
    }
  }
}

// Bad input: exit 1 with the reason for the data, 2 for usage; no output
// written, and an output already there left as it was.
TEST_F(WorksheetCommandTest, BadInputWritesNothing) {
  WriteFile(Path("twice.txt"), "Anna\nBen\nAnna\n");
  WriteFile(Path("empty.txt"), "\n  \n");
  WriteFile(Path("class.txt"), "Anna\n");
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
      {{"--digits", "3"}, 2, "rsa-demo: worksheet needs --names FILE"},
      {{"--names", "class.txt", "--colour"}, 2, "rsa-demo: Unknown option 'colour'."},
      {{"--names", "class.txt", "extra"}, 2, "rsa-demo: Unexpected argument 'extra'"},
      {{"--names", "class.txt", "--output", "./class.txt"},
       2,
       "rsa-demo: './class.txt' is the names file: choose another output"},
      {{"--names", "class.txt", "--output", "a.pdf", "--answers", "a.pdf"},
       2,
       "rsa-demo: --output and --answers name the same file"},
  };
  for (const auto& c : cases) {
    const Ran run = Program(c.arguments, folder_.path());
    EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.startsWith(c.message + "\n")) << run.err.toStdString();
    if (c.status == 2) {
      EXPECT_TRUE(run.err.contains("Try 'rsa-demo worksheet --help'"));
    }
    EXPECT_FALSE(QFile::exists(Path("worksheets.pdf")));
    EXPECT_FALSE(QFile::exists(Path("key.csv")));
    EXPECT_FALSE(QFile::exists(Path("a.pdf")));
  }
  WriteFile(Path("old.pdf"), "old");
  EXPECT_EQ(Program({"--names", "twice.txt", "--output", "old.pdf"}, folder_.path()).status, 1);
  EXPECT_EQ(FileBytes(Path("old.pdf")), "old");
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 4);  // no file left beside
}

TEST_F(WorksheetCommandTest, HelpAndStandardStreams) {
  const Ran help = Program({"--help"}, folder_.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.startsWith("Usage: rsa-demo worksheet --names FILE"));
  WriteFile(Path("class.txt"), "Anna\nBen\n");
  const Ran pdf = Program({"--names", "class.txt", "--output", "-"}, folder_.path());
  EXPECT_EQ(pdf.status, 0);
  EXPECT_TRUE(pdf.out.startsWith("%PDF"));
}

// In the library: the key of a large class at nine digits takes more than one
// page; no sheets, the key alone.
TEST(WorksheetTest, PagesOfTheKey) {
  std::vector<std::string> names;
  for (int i = 1; i <= 60; ++i) names.push_back("Student " + std::to_string(i));
  const WorksheetSetting setting{"", 9};
  const QByteArray large = WorksheetsPdf(MakeSheets(names, setting), setting);
  EXPECT_GT(PdfPages(large), 60 + 1);
  EXPECT_EQ(PdfPages(WorksheetsPdf({}, setting)), 1);
  EXPECT_THROW(MakeSheets(names, {"", 10}), std::invalid_argument);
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
