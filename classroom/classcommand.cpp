// SPDX-License-Identifier: MIT
#include "classroom/classcommand.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "classroom/beacon.h"
#include "classroom/classhost.h"
#include "classroom/classmember.h"
#include "classroom/reasons.h"
#include "text/failuretext.h"
#include "text/translate.h"

namespace {

using i18n::Format;

// Runs the "class" commands of the terminal program. RunClassCommand creates the Qt application
// and hands the arguments to Host, Join or Find, which check them first, throwing EUsage on a bad
// one, and then set up their objects and enter the event loop. From there signals and timers drive
// everything, and the value given to QCoreApplication::exit becomes the exit status. Results go to
// standard output through Say, problems to standard error through Complain. Host and Join also
// turn SIGINT and SIGTERM into an orderly end through the one global signalPipe.
constexpr quint16 kDefaultPort = 45678;

// The lines "url: …" and "code: …" that host prints first are read by
// scripts: their words stay as they are in every language.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "classroom/classcommand",
    "Usage: rsa-demo class host [--name NAME] [--port P] [--code CODE] [--eve]\n"
    "       rsa-demo class join URL --code CODE --name NAME [--modulus N --key E] [--eve]\n"
    "       rsa-demo class find [--seconds S]\n"
    "\n"
    "A class on the local network, as the window's Class page holds and joins it\n"
    "(the protocol: docs/protocol.md).\n"
    "\n"
    "host: hosts a class without a window, for a lab server. It prints\n"
    "  'url: ws://ADDRESS:PORT/class' and 'code: CODE' first, then one line for\n"
    "  each thing that happens, announces the class on the network (never its\n"
    "  code) and ends the class cleanly on Ctrl+C (SIGINT) or SIGTERM.\n"
    "  --name NAME   the class's name (default \"Class\")\n"
    "  --port P      the port (default 45678; 0 takes a free one)\n"
    "  --code CODE   the join code (default six characters drawn at random)\n"
    "  --eve         Eve may listen from the start\n"
    "\n"
    "join: joins the class at URL as a member and prints every frame the host\n"
    "  sends as one JSON line on standard output; each JSON line read from\n"
    "  standard input is sent to the host as a frame. After a lost connection\n"
    "  it joins again by itself.\n"
    "  --code CODE   the class's join code\n"
    "  --name NAME   the member's name (1 to 40 characters)\n"
    "  --modulus N, --key E   the member's public key\n"
    "  --eve         join as Eve, who gets a copy of every message while the\n"
    "                teacher lets her listen\n"
    "\n"
    "find: lists the classes announced on the network for S seconds (default 3),\n"
    "  one line each: NAME URL.\n"
    "\n"
    "Exit status: host 0 when ended; join 0 when the class ended, 1 when the\n"
    "join was refused or no class answered at URL; 2 on a usage error.\n");

// A mistake in the arguments, caught in RunClassCommand and turned into exit status 2. It is
// thrown only before the event loop starts; a throw from a slot would have to pass through Qt's
// loop, which does not support that.
class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names, codes and reasons typed by a user or sent by another machine pass through here before
// they are printed, so that control characters in them are escaped instead of acting on the
// terminal.
std::string ForTerminal(const QString& text) {
  return Escaped(text.toStdString(), Escape::ControlsAndInvalid);
}

EUsage Unexpected(const QString& argument) {
  return EUsage(Format(i18n::translate("classroom/classcommand", "Unexpected argument '%1'"),
                       ForTerminal(argument)));
}

// NameUsage(problem): --name's problem (NameProblem) as the reader reads it.
EUsage NameUsage(const std::string& problem) {
  return EUsage(
      Format(i18n::translate("classroom/classcommand", "--name: %1"), classroom::Shown(problem)));
}

void Say(const std::string& line) {
  std::fprintf(stdout, "%s\n", line.c_str());
  // Standard output into a pipe is buffered in blocks; without the flush a script waiting for the
  // "url:" line would not see it while the host runs.
  std::fflush(stdout);
}

void Complain(const std::string& line) { std::fprintf(stderr, "rsa-demo: %s\n", line.c_str()); }

// SIGINT and SIGTERM as a byte on a pipe, read on the event loop.
int signalPipe[2] = {-1, -1};
extern "C" void SignalToPipe(int) {
  const char byte = 1;
  // A signal handler may call only async-signal-safe functions, which write is and Qt's are not.
  // The result is dropped because the handler could do nothing about a failure.
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// Calls onSignal on the event loop at the first SIGINT or SIGTERM. The pipe is global, so this is
// meant for one call per process. If no pipe can be made, the signals keep their default action
// and simply end the program.
void OnSignals(QObject* owner, const std::function<void()>& onSignal) {
  if (::pipe(signalPipe) != 0) return;
  struct sigaction action {};
  // The handlers are installed only after the pipe exists, so SignalToPipe has a valid descriptor
  // to write to from its first call.
  action.sa_handler = SignalToPipe;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier, onSignal] {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
    // The handlers stay installed, so a second Ctrl+C during the shutdown only adds a byte that is
    // no longer read; it neither runs onSignal again nor kills the program.
    notifier->setEnabled(false);  // once: the program is on its way out
    onSignal();
  });
}

QCommandLineParser& Parser(QCommandLineParser& parser, const QStringList& arguments,
                           const QList<QCommandLineOption>& options) {
  parser.addOptions(options);
  // parse() reports an error by its result, where process() would print it and exit by itself,
  // past the handling of EUsage.
  if (!parser.parse(arguments)) throw EUsage(parser.errorText().toStdString());
  return parser;
}

// Gives the value of an option the command can't do without, or throws. Only its presence is
// tested: an option given with an empty value passes.
QString Needed(const QCommandLineParser& parser, const QString& option, const char* command) {
  if (!parser.isSet(option))
    throw EUsage(Format(i18n::translate("classroom/classcommand", "class %1 needs --%2"), command,
                        option.toStdString()));
  return parser.value(option);
}

int Host(const QStringList& arguments) {
  QCommandLineParser parser;
  // An option with a value name, such as "NAME", takes a value; "eve" has none and is a plain
  // flag.
  Parser(parser, arguments,
         {{"name", "", "NAME"}, {"port", "", "P"}, {"code", "", "CODE"}, {"eve", ""}});
  // The parser skips the program's name but counts "class" and "host" as positional, so two are
  // expected and index 2 is the first word too many.
  if (parser.positionalArguments().size() > 2) {
    throw Unexpected(parser.positionalArguments()[2]);
  }
  const QString name =
      parser.isSet("name")
          ? parser.value("name")
          : QString::fromStdString(i18n::translate("classroom/classcommand", "Class"));
  if (const auto problem = classroom::NameProblem(name.toStdString())) throw NameUsage(*problem);
  quint16 port = kDefaultPort;
  if (parser.isSet("port")) {
    bool read = false;
    // Read wider than a port, so that 65536 is refused; cast unchecked it would become 0, which
    // asks for a free port.
    const uint value = parser.value("port").toUInt(&read);
    if (!read || value > 65535)
      throw EUsage(
          Format(i18n::translate("classroom/classcommand", "--port takes 0 to 65535, not '%1'"),
                 ForTerminal(parser.value("port"))));
    port = static_cast<quint16>(value);
  }
  const QString code = parser.isSet("code") ? parser.value("code") : classroom::NewClassCode();
  if (code.isEmpty() || code.size() > 32) {
    throw EUsage(i18n::translate("classroom/classcommand", "--code takes 1 to 32 characters"));
  }
  classroom::ClassHost host(name, code);
  // Listening comes before the URL is printed, since with --port 0 the port is not known until one
  // has been taken.
  if (!host.Listen(port)) {
    Complain(Format(i18n::translate("classroom/classcommand", "cannot host on port %1: %2"), port,
                    host.ErrorString().toStdString()));
    return 1;
  }
  host.LetEveListen(parser.isSet("eve"));
  host.Announce(true);
  Say("url: " + host.Url().toStdString());
  Say("code: " + ForTerminal(code));
  // Connected only after the two lines above are printed, so that no event can come before them.
  QObject::connect(&host, &classroom::ClassHost::Event, &host,
                   [](const QString& line) { Say(ForTerminal(line)); });
  OnSignals(&host, [&host] {
    // host is a local captured by reference; it stays alive through the delay because exec() below
    // returns only once the timer calls exit.
    host.End();
    // The ended frames on their way before the program goes.
    QTimer::singleShot(200, qApp, [] { QCoreApplication::exit(0); });
  });
  return QCoreApplication::exec();
}

int Join(const QStringList& arguments) {
  QCommandLineParser parser;
  Parser(parser, arguments,
         {{"code", "", "CODE"},
          {"name", "", "NAME"},
          {"modulus", "", "N"},
          {"key", "", "E"},
          {"eve", ""}});
  const QStringList positional = parser.positionalArguments();
  // "class" and "join" are counted too, so the URL is the third positional argument, at index 2.
  if (positional.size() < 3) {
    throw EUsage(i18n::translate("classroom/classcommand", "class join needs URL"));
  }
  if (positional.size() > 3) throw Unexpected(positional[3]);
  const QUrl url(positional[2]);
  if (!url.isValid() || (url.scheme() != "ws" && url.scheme() != "wss")) {
    throw EUsage(Format(i18n::translate("classroom/classcommand", "'%1' is not a ws:// address"),
                        ForTerminal(positional[2])));
  }
  classroom::Join join;
  join.code = Needed(parser, "code", "join").toStdString();
  join.name = Needed(parser, "name", "join").toStdString();
  if (const auto problem = classroom::NameProblem(join.name)) throw NameUsage(*problem);
  join.role = parser.isSet("eve") ? classroom::Role::Eve : classroom::Role::Student;
  // True when exactly one of the two is given; both or neither is fine.
  if (parser.isSet("modulus") != parser.isSet("key")) {
    throw EUsage(i18n::translate("classroom/classcommand", "--modulus and --key go together"));
  }
  if (parser.isSet("modulus")) {
    // The numbers stay decimal text, so their size is not bound by an integer type; they are
    // checked for being decimal just below. Without --modulus the member joins with no key set.
    join.key = classroom::WireKey{parser.value("modulus").toStdString(),
                                  parser.value("key").toStdString()};
    if (!classroom::IsDecimal(join.key->n) || !classroom::IsDecimal(join.key->e)) {
      throw EUsage(
          i18n::translate("classroom/classcommand", "--modulus and --key take decimal numbers"));
    }
  }
  classroom::ClassMember member;
  // Remembers a refusal apart from the loop's own result, so that a later exit(0), as from Ended,
  // can't turn it into success. The return at the end prefers it.
  int status = 0;
  QObject::connect(&member, &classroom::ClassMember::Text, &member,
                   [](const QString& text) { Say(text.toStdString()); });
  QObject::connect(
      &member, &classroom::ClassMember::Refused, &member, [&status](const QString& reason) {
        Complain(
            Format(i18n::translate("classroom/classcommand", "refused: %1"),
                   ForTerminal(QString::fromStdString(classroom::Shown(reason.toStdString())))));
        status = 1;
        QCoreApplication::exit(1);
      });
  QObject::connect(&member, &classroom::ClassMember::Ended, &member,
                   [] { QCoreApplication::exit(0); });
  QObject::connect(
      &member, &classroom::ClassMember::Unreachable, &member, [&url](const QString& reason) {
        Complain(Format(i18n::translate("classroom/classcommand", "no class at %1: %2"),
                        ForTerminal(url.toString()), ForTerminal(reason)));
        QCoreApplication::exit(1);
      });
  // Unlike the handlers above, this one doesn't exit: the loop goes on while the member joins
  // again.
  QObject::connect(&member, &classroom::ClassMember::Lost, &member, [] {
    Complain(i18n::translate("classroom/classcommand",
                             "the connection to the class is lost; joining again"));
  });
  // Standard input, a line a frame, read as it comes; lines read before the
  // welcome wait for it (and for a rejoin after a lost connection).
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &member);
  // Holds the start of a line whose end has not been read yet. Both buffers are shared pointers
  // because the lambdas are copied into their connections and each copy must see the same data.
  auto pending = std::make_shared<std::string>();
  auto waiting = std::make_shared<std::vector<QString>>();
  const auto sendWaiting = [&member, waiting] {
    // Sends in order until SendText refuses a line, then removes only those sent. With three lines
    // waiting and the third refused, sent is 2, the first two are erased and the third stays for
    // the next Welcomed.
    std::size_t sent = 0;
    while (sent < waiting->size() && member.SendText((*waiting)[sent])) ++sent;
    waiting->erase(waiting->begin(), waiting->begin() + static_cast<std::ptrdiff_t>(sent));
  };
  QObject::connect(&member, &classroom::ClassMember::Welcomed, &member, sendWaiting);
  QObject::connect(input, &QSocketNotifier::activated, &member,
                   [input, pending, waiting, sendWaiting] {
                     char piece[65536];
                     // One read per activation: a second could block on a terminal or pipe with
                     // nothing more to give and stall the event loop. The notifier fires again
                     // while input remains.
                     const ssize_t got = ::read(STDIN_FILENO, piece, sizeof piece);
                     if (got <= 0) {
                       // At the end of the input the descriptor stays readable, so an enabled
                       // notifier would fire without pause.
                       input->setEnabled(false);  // the end of the input: go on listening
                       return;
                     }
                     pending->append(piece, static_cast<std::size_t>(got));
                     std::size_t end;
                     // Cuts every complete line off the front and leaves the rest. Reading
                     // "ab\ncd" and then "ef\n" gives the lines "ab" and "cdef".
                     while ((end = pending->find('\n')) != std::string::npos) {
                       const std::string line = pending->substr(0, end);
                       pending->erase(0, end + 1);
                       // Blank lines are not sent as frames; a lone carriage return, from a file
                       // with Windows line ends, counts as blank.
                       if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
                       // Lines are queued even while connected, so that a new one can't overtake
                       // those still waiting.
                       waiting->push_back(QString::fromStdString(line));
                     }
                     sendWaiting();
                   });
  OnSignals(&member, [&member] {
    member.Leave();
    QTimer::singleShot(200, qApp, [] { QCoreApplication::exit(0); });
  });
  // Joining comes last, when all the handlers are connected, so that none of the member's signals
  // is missed.
  member.Join(url, join);
  const int result = QCoreApplication::exec();
  return status != 0 ? status : result;
}

int Find(const QStringList& arguments) {
  QCommandLineParser parser;
  Parser(parser, arguments, {{"seconds", "", "S"}});
  bool read = false;
  const double seconds = parser.isSet("seconds") ? parser.value("seconds").toDouble(&read) : 3.0;
  // The upper limit also keeps the milliseconds within an int: 3600 seconds are 3,600,000. read
  // has a meaning only when the option was given, so it is tested only then.
  if (parser.isSet("seconds") && (!read || seconds <= 0 || seconds > 3600)) {
    throw EUsage(
        i18n::translate("classroom/classcommand", "--seconds takes a number above 0, up to 3600"));
  }
  classroom::BeaconListener listener;
  if (!listener.Start()) {
    Complain(Format(i18n::translate("classroom/classcommand", "cannot listen on UDP port %1"),
                    classroom::kBeaconPort));
    return 1;
  }
  // Nothing is printed until the time is up, and then only the classes still listed. With
  // --seconds 60, one that fell silent after 20 seconds has expired and does not appear. A value
  // of 2.5 waits 2500 ms.
  QTimer::singleShot(static_cast<int>(seconds * 1000), qApp, [&listener] {
    for (const classroom::FoundClass& found : listener.Classes()) {
      Say(ForTerminal(found.name) + " " + found.Url().toStdString());
    }
    QCoreApplication::exit(0);
  });
  return QCoreApplication::exec();
}

}  // namespace

int RunClassCommand(int argc, char* argv[]) {
  // Must exist before the arguments are read, the translator is installed and the commands use
  // sockets and timers.
  QCoreApplication application(argc, argv);
  // Qt's own texts (the parser's, the network's) in the language of ours.
  QTranslator qt;
  // The translator is a local of this function because Qt keeps using it while the commands run.
  // If its file can't be loaded, Qt's own texts simply stay untranslated.
  if (i18n::CurrentLanguage() == i18n::Language::German &&
      qt.load(QLocale(QLocale::German), "qtbase", "_",
              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt);
  }
  QStringList arguments = QCoreApplication::arguments();
  // arguments: the program, "class", the command, its words.
  if (arguments.contains("-h") || arguments.contains("--help")) {
    // Help is looked for before the command is, so "class host --help" prints it and returns 0
    // even when other words are wrong.
    std::fputs(i18n::translate("classroom/classcommand", kHelp).c_str(), stdout);
    return 0;
  }
  // A missing command becomes an empty string, which matches none of the three and selects the
  // first of the two messages below.
  const QString command = arguments.size() > 2 ? arguments[2] : QString();
  try {
    if (command == "host") return Host(arguments);
    if (command == "join") return Join(arguments);
    if (command == "find") return Find(arguments);
    throw EUsage(command.isEmpty()
                     ? i18n::translate("classroom/classcommand", "class needs host, join or find")
                     : Format(i18n::translate("classroom/classcommand",
                                              "Unknown class command '%1': host, join or find"),
                              ForTerminal(command)));
  } catch (const EUsage& usage) {
    Complain(usage.what());
    std::fprintf(stderr, "%s\n",
                 i18n::translate("classroom/classcommand",
                                 "Try 'rsa-demo class --help' for more information.")
                     .c_str());
    return 2;
  }
}
