// SPDX-License-Identifier: MIT
#include "print/worksheetcommand.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "print/worksheet.h"

namespace {

const char* const kHelp =
    "Usage: rsa-demo worksheet --names FILE [--digits D] [--seed TEXT]\n"
    "                          [--output OUT.pdf] [--answers KEY.csv]\n"
    "\n"
    "Makes RSA worksheets for a class as one PDF: a page for each name in FILE,\n"
    "with the student's name, her primes p and q, a public exponent e, a message\n"
    "m and a cipher number c', the five tasks (n, phi, d, c = m^e mod n and\n"
    "m' = c'^d mod n) and room to write; the answer key on the last pages. On the\n"
    "window's Exercise page a student gets the same numbers from her name (and the\n"
    "class code), and the program checks her answers.\n"
    "\n"
    "Options:\n"
    "  --names FILE       the names, UTF-8, one a line; blank lines are skipped\n"
    "                     (\"-\": standard input)\n"
    "  --digits D         the decimal digits of p and q, 2 to 9 (default 3)\n"
    "  --seed TEXT        the class code: each student's numbers come from the seed\n"
    "                     TEXT/NAME (without it, from NAME), so her p and q are those\n"
    "                     of 'rsa-demo primes --digits D --seed TEXT/NAME'\n"
    "  --output OUT.pdf   the PDF (default worksheets.pdf; \"-\": standard output)\n"
    "  --answers KEY.csv  the answer key as CSV as well, with the header\n"
    "                     name,p,q,n,phi,e,d,m,c,c2,m2 (c = m^e mod n, m2 = c2^d mod n)\n"
    "  -h, --help         this help\n"
    "\n"
    "Exit status: 0 on success; 1 when the names file cannot be read, is empty or\n"
    "names a student twice, or an output cannot be written (then no output file is\n"
    "written); 2 on a usage error, such as digits outside 2 to 9.\n";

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

// Whether two outputs, or an output and the names, are one file.
bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

Job Parse(const QStringList& arguments) {
  Job job;
  if (arguments.contains("-h") || arguments.contains("--help")) {
    job.help = true;
    return job;
  }
  QCommandLineParser parser;
  const QCommandLineOption names("names", "", "FILE"), digits("digits", "", "D"),
      seed("seed", "", "TEXT"), output("output", "", "OUT.pdf"), answers("answers", "", "KEY.csv");
  parser.addOptions({names, digits, seed, output, answers});
  if (!parser.parse(arguments)) throw EUsage(parser.errorText().toStdString());
  const QStringList positional = parser.positionalArguments();
  if (!positional.isEmpty()) {
    throw EUsage("Unexpected argument '" + positional[0].toStdString() + "'");
  }
  if (!parser.isSet(names)) throw EUsage("worksheet needs --names FILE");
  job.files.names = Local(parser.value(names));
  job.files.pdf = parser.isSet(output) ? Local(parser.value(output)) : "worksheets.pdf";
  if (parser.isSet(answers)) job.files.answers = Local(parser.value(answers));
  job.setting.classSeed = parser.value(seed).toStdString();
  if (parser.isSet(digits)) {
    bool read = false;
    job.setting.digits = parser.value(digits).toInt(&read);
    if (!read || job.setting.digits < kLeastPrimeDigits || job.setting.digits > kMostPrimeDigits) {
      throw EUsage("--digits takes a number from 2 to 9, not '" +
                   parser.value(digits).toStdString() + "'");
    }
  }
  for (const std::string& out : {job.files.pdf, job.files.answers}) {
    if (!out.empty() && out != "-" && job.files.names != "-" && SameFile(out, job.files.names))
      throw EUsage("'" + out + "' is the names file: choose another output");
  }
  if (SameFile(job.files.pdf, job.files.answers)) {
    throw EUsage("--output and --answers name the same file");
  }
  return job;
}

// Qt's debug messages, notes and warnings left out; critical ones and worse said.
void QuietBelowCritical(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void PrintError(const std::string& message) {
  std::fprintf(stderr, "rsa-demo: %s\n", message.c_str());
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
    std::fprintf(stderr, "Try 'rsa-demo worksheet --help' for more information.\n");
    return 2;
  }
  if (job.help) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  // Pages are laid out with fonts, which take a GUI application, on no display
  // if need be; its notes about the platform are no business of the command's.
  std::unique_ptr<QGuiApplication> application;
  const QtMessageHandler previous = qInstallMessageHandler(QuietBelowCritical);
  int applicationArgc = 1;
  if (!QCoreApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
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
