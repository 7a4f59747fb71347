// SPDX-License-Identifier: MIT
#include "print/worksheetcommand.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>

#include "print/worksheet.h"
#include "text/failuretext.h"
#include "text/translate.h"

namespace {

std::string Help() {
  return i18n::translate(
      "print/worksheetcommand",
      "Usage: rsa-demo worksheet --names FILE [--digits D] [--seed TEXT]\n"
      "                          [--output OUT.pdf] [--key KEY.pdf] [--answers KEY.csv]\n"
      "                          [--page-size a4|letter]\n"
      "\n"
      "Makes RSA worksheets for a class as two PDFs: the students' sheets, a page\n"
      "for each name in FILE, with the student's name, her primes p and q, a public\n"
      "exponent e, a message m and a cipher number c', the five tasks (n, phi, d,\n"
      "c = m^e mod n and m' = c'^d mod n) and room to write; and the answer key, for\n"
      "the teacher only, in a file of its own so that printing the sheets hands out\n"
      "no answers. On the window's Exercise page a student gets the same numbers\n"
      "from her name (and the class code), and the program checks her answers.\n"
      "\n"
      "Options:\n"
      "  --names FILE       the names, UTF-8: one a line, or CSV whose header names\n"
      "                     the name column (name,class); a name with a comma in\n"
      "                     double quotes; blank lines are skipped (\"-\": standard input)\n"
      "  --digits D         the decimal digits of p and q, 2 to 9 (default 3)\n"
      "  --seed TEXT        the class code: each student's numbers come from the seed\n"
      "                     TEXT/NAME (without it, from NAME), so her p and q are those\n"
      "                     of 'rsa-demo primes --digits D --seed TEXT/NAME'\n"
      "  --output OUT.pdf   the students' sheets (default worksheets.pdf; \"-\":\n"
      "                     standard output)\n"
      "  --key KEY.pdf      the answer key (default beside OUT: class-worksheets.pdf\n"
      "                     gives class-ANSWERS-teacher-only.pdf, x.pdf\n"
      "                     x-ANSWERS-teacher-only.pdf; needed with --output -)\n"
      "  --answers KEY.csv  the answer key as CSV as well, with the header\n"
      "                     name,p,q,n,phi,e,d,m,c,c2,m2 (c = m^e mod n, m2 = c2^d mod n)\n"
      "  --page-size SIZE   a4 or letter (default letter in a US locale, else a4)\n"
      "  -h, --help         this help\n"
      "\n"
      "Exit status: 0 on success; 1 when the names file cannot be read, is empty or\n"
      "names a student twice, or an output cannot be written (then no output file is\n"
      "written: each goes to a new file beside it, and all take their names at the\n"
      "end; a device or FIFO among them is written just before); 2 on a usage error,\n"
      "such as digits outside 2 to 9 or two outputs that are one file.\n");
}

class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Job {
  bool help = false;
  WorksheetFiles files;
  WorksheetSetting setting;
};

std::string Local(const QString& argument) { return QFile::encodeName(argument).toStdString(); }

// Qt's message for options that do not read, in the current language: Qt's
// own words in English ("Unknown option 'x'.", "Missing value after '--names'.").
std::string ParseError(const QCommandLineParser& parser) {
  const std::string error = parser.errorText().toStdString();
  for (const char* pattern :
       {QT_TRANSLATE_NOOP("print/worksheetcommand", "Missing value after '%1'."),
        QT_TRANSLATE_NOOP("print/worksheetcommand", "Unexpected value after '%1'.")}) {
    const std::string_view english = pattern;
    const std::string_view before = english.substr(0, english.find("%1"));
    const std::string_view after = english.substr(english.find("%1") + 2);
    if (error.size() > before.size() + after.size() && error.starts_with(before) &&
        error.ends_with(after)) {
      return i18n::Format(i18n::translate("print/worksheetcommand", pattern),
                          error.substr(before.size(), error.size() - before.size() - after.size()));
    }
  }
  const QStringList unknown = parser.unknownOptionNames();
  if (unknown.size() == 1) {
    return i18n::Format(i18n::translate("print/worksheetcommand", "Unknown option '%1'."),
                        unknown.front().toStdString());
  }
  if (unknown.size() > 1) {
    return i18n::Format(i18n::translate("print/worksheetcommand", "Unknown options: %1."),
                        unknown.join(", ").toStdString());
  }
  return error;
}

Job Parse(const QStringList& arguments) {
  Job job;
  if (arguments.contains("-h") || arguments.contains("--help")) {
    job.help = true;
    return job;
  }
  QCommandLineParser parser;
  const QCommandLineOption names("names", "", "FILE"), digits("digits", "", "D"),
      seed("seed", "", "TEXT"), output("output", "", "OUT.pdf"), key("key", "", "KEY.pdf"),
      answers("answers", "", "KEY.csv"), pageSize("page-size", "", "SIZE");
  parser.addOptions({names, digits, seed, output, key, answers, pageSize});
  if (!parser.parse(arguments)) throw EUsage(ParseError(parser));
  const QStringList positional = parser.positionalArguments();
  if (!positional.isEmpty()) {
    throw EUsage(i18n::Format(i18n::translate("print/worksheetcommand", "Unexpected argument '%1'"),
                              positional[0].toStdString()));
  }
  if (!parser.isSet(names))
    throw EUsage(i18n::translate("print/worksheetcommand", "worksheet needs --names FILE"));
  job.files.names = Local(parser.value(names));
  job.files.sheets = parser.isSet(output) ? Local(parser.value(output)) : "worksheets.pdf";
  job.files.key = parser.isSet(key) ? Local(parser.value(key)) : AnswerKeyPathFor(job.files.sheets);
  if (job.files.key.empty()) {
    throw EUsage(i18n::translate("print/worksheetcommand",
                                 "with --output -, name the answer key's file with --key"));
  }
  if (parser.isSet(answers)) job.files.answers = Local(parser.value(answers));
  job.setting.classSeed = parser.value(seed).toStdString();
  if (parser.isSet(digits)) {
    bool read = false;
    job.setting.digits = parser.value(digits).toInt(&read);
    if (!read || job.setting.digits < kLeastPrimeDigits || job.setting.digits > kMostPrimeDigits) {
      throw EUsage(i18n::Format(i18n::translate("print/worksheetcommand",
                                                "--digits takes a number from %1 to %2, not '%3'"),
                                kLeastPrimeDigits, kMostPrimeDigits,
                                parser.value(digits).toStdString()));
    }
  }
  job.setting.pageSize = DefaultPageSize();
  if (parser.isSet(pageSize)) {
    const std::optional<PageSize> size = PageSizeNamed(parser.value(pageSize).toStdString());
    if (!size) {
      throw EUsage(i18n::Format(
          i18n::translate("print/worksheetcommand", "--page-size takes a4 or letter, not '%1'"),
          parser.value(pageSize).toStdString()));
    }
    job.setting.pageSize = *size;
  }
  try {
    CheckWorksheetFiles(job.files, {"--output", "--key", "--answers"});
  } catch (const EWorksheetFiles& same) {
    throw EUsage(same.what());
  }
  return job;
}

// Qt's debug messages, notes and warnings left out; critical ones and worse said.
void QuietBelowCritical(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// Every message with its control characters escaped (\x1B), as the other commands write them.
void PrintError(const std::string& message) {
  std::fprintf(stderr, "rsa-demo: %s\n", Escaped(message, Escape::ControlsAndInvalid).c_str());
}

}  // namespace

int RunWorksheetCommand(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  arguments.removeAt(1);  // "worksheet": the options follow
  Job job;
  try {
    job = Parse(arguments);
  } catch (const EUsage& usage) {
    PrintError(usage.what());
    std::fprintf(stderr, "%s\n",
                 i18n::translate("print/worksheetcommand",
                                 "Try 'rsa-demo worksheet --help' for more information.")
                     .c_str());
    return 2;
  }
  if (job.help) {
    std::fputs(Help().c_str(), stdout);
    return 0;
  }
  // Pages are laid out with fonts, which take a GUI application: always on
  // Qt's offscreen platform, since a display (and one named that cannot be
  // reached) is no business of the command's, nor are its notes about the platform.
  std::unique_ptr<QGuiApplication> application;
  const QtMessageHandler previous = qInstallMessageHandler(QuietBelowCritical);
  int applicationArgc = 1;
  if (!QCoreApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QGuiApplication>(applicationArgc, argv);
  }
  try {
    WriteWorksheets(job.files, job.setting, Opening::Wait);
  } catch (const std::exception& failure) {
    qInstallMessageHandler(previous);
    PrintError(failure.what());
    return 1;
  }
  qInstallMessageHandler(previous);
  return 0;
}
