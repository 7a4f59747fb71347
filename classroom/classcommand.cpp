// SPDX-License-Identifier: MIT
#include "classroom/classcommand.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "classroom/beacon.h"
#include "classroom/classhost.h"
#include "classroom/classmember.h"
#include "text/failuretext.h"

namespace {

constexpr quint16 kDefaultPort = 45678;

const char* const kHelp =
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
    "join was refused or no class answered at URL; 2 on a usage error.\n";

class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ForTerminal(const QString& text) {
  return Escaped(text.toStdString(), Escape::ControlsAndInvalid);
}

void Say(const std::string& line) {
  std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
}

void Complain(const std::string& line) { std::fprintf(stderr, "rsa-demo: %s\n", line.c_str()); }

// SIGINT and SIGTERM as a byte on a pipe, read on the event loop.
int signalPipe[2] = {-1, -1};
extern "C" void SignalToPipe(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void OnSignals(QObject* owner, const std::function<void()>& onSignal) {
  if (::pipe(signalPipe) != 0) return;
  struct sigaction action {};
  action.sa_handler = SignalToPipe;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier, onSignal] {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
    notifier->setEnabled(false);  // once: the program is on its way out
    onSignal();
  });
}

QCommandLineParser& Parser(QCommandLineParser& parser, const QStringList& arguments,
                           const QList<QCommandLineOption>& options) {
  parser.addOptions(options);
  if (!parser.parse(arguments)) throw EUsage(parser.errorText().toStdString());
  return parser;
}

QString Needed(const QCommandLineParser& parser, const QString& option, const char* command) {
  if (!parser.isSet(option))
    throw EUsage(std::string("class ") + command + " needs --" + option.toStdString());
  return parser.value(option);
}

int Host(const QStringList& arguments) {
  QCommandLineParser parser;
  Parser(parser, arguments,
         {{"name", "", "NAME"}, {"port", "", "P"}, {"code", "", "CODE"}, {"eve", ""}});
  if (parser.positionalArguments().size() > 2) {
    throw EUsage("Unexpected argument '" + ForTerminal(parser.positionalArguments()[2]) + "'");
  }
  const QString name = parser.isSet("name") ? parser.value("name") : QStringLiteral("Class");
  if (const auto problem = classroom::NameProblem(name.toStdString())) {
    throw EUsage("--name: " + *problem);
  }
  quint16 port = kDefaultPort;
  if (parser.isSet("port")) {
    bool read = false;
    const uint value = parser.value("port").toUInt(&read);
    if (!read || value > 65535)
      throw EUsage("--port takes 0 to 65535, not '" + ForTerminal(parser.value("port")) + "'");
    port = static_cast<quint16>(value);
  }
  const QString code = parser.isSet("code") ? parser.value("code") : classroom::NewClassCode();
  if (code.isEmpty() || code.size() > 32) throw EUsage("--code takes 1 to 32 characters");
  classroom::ClassHost host(name, code);
  if (!host.Listen(port)) {
    Complain("cannot host on port " + std::to_string(port) + ": " +
             host.ErrorString().toStdString());
    return 1;
  }
  host.LetEveListen(parser.isSet("eve"));
  host.Announce(true);
  Say("url: " + host.Url().toStdString());
  Say("code: " + ForTerminal(code));
  QObject::connect(&host, &classroom::ClassHost::Event, &host,
                   [](const QString& line) { Say(ForTerminal(line)); });
  OnSignals(&host, [&host] {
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
  if (positional.size() < 3) throw EUsage("class join needs URL");
  if (positional.size() > 3)
    throw EUsage("Unexpected argument '" + ForTerminal(positional[3]) + "'");
  const QUrl url(positional[2]);
  if (!url.isValid() || (url.scheme() != "ws" && url.scheme() != "wss")) {
    throw EUsage("'" + ForTerminal(positional[2]) + "' is not a ws:// address");
  }
  classroom::Join join;
  join.code = Needed(parser, "code", "join").toStdString();
  join.name = Needed(parser, "name", "join").toStdString();
  if (const auto problem = classroom::NameProblem(join.name)) throw EUsage("--name: " + *problem);
  join.role = parser.isSet("eve") ? classroom::Role::Eve : classroom::Role::Student;
  if (parser.isSet("modulus") != parser.isSet("key"))
    throw EUsage("--modulus and --key go together");
  if (parser.isSet("modulus")) {
    join.key = classroom::WireKey{parser.value("modulus").toStdString(),
                                  parser.value("key").toStdString()};
    if (!classroom::IsDecimal(join.key->n) || !classroom::IsDecimal(join.key->e)) {
      throw EUsage("--modulus and --key take decimal numbers");
    }
  }
  classroom::ClassMember member;
  int status = 0;
  QObject::connect(&member, &classroom::ClassMember::Text, &member,
                   [](const QString& text) { Say(text.toStdString()); });
  QObject::connect(&member, &classroom::ClassMember::Refused, &member,
                   [&status](const QString& reason) {
                     Complain("refused: " + ForTerminal(reason));
                     status = 1;
                     QCoreApplication::exit(1);
                   });
  QObject::connect(&member, &classroom::ClassMember::Ended, &member,
                   [] { QCoreApplication::exit(0); });
  QObject::connect(
      &member, &classroom::ClassMember::Unreachable, &member, [&url](const QString& reason) {
        Complain("no class at " + ForTerminal(url.toString()) + ": " + ForTerminal(reason));
        QCoreApplication::exit(1);
      });
  QObject::connect(&member, &classroom::ClassMember::Lost, &member,
                   [] { Complain("the connection to the class is lost; joining again"); });
  // Standard input, a line a frame, read as it comes; lines read before the
  // welcome wait for it (and for a rejoin after a lost connection).
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &member);
  auto pending = std::make_shared<std::string>();
  auto waiting = std::make_shared<std::vector<QString>>();
  const auto sendWaiting = [&member, waiting] {
    std::size_t sent = 0;
    while (sent < waiting->size() && member.SendText((*waiting)[sent])) ++sent;
    waiting->erase(waiting->begin(), waiting->begin() + static_cast<std::ptrdiff_t>(sent));
  };
  QObject::connect(&member, &classroom::ClassMember::Welcomed, &member, sendWaiting);
  QObject::connect(input, &QSocketNotifier::activated, &member,
                   [input, pending, waiting, sendWaiting] {
                     char piece[65536];
                     const ssize_t got = ::read(STDIN_FILENO, piece, sizeof piece);
                     if (got <= 0) {
                       input->setEnabled(false);  // the end of the input: go on listening
                       return;
                     }
                     pending->append(piece, static_cast<std::size_t>(got));
                     std::size_t end;
                     while ((end = pending->find('\n')) != std::string::npos) {
                       const std::string line = pending->substr(0, end);
                       pending->erase(0, end + 1);
                       if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
                       waiting->push_back(QString::fromStdString(line));
                     }
                     sendWaiting();
                   });
  OnSignals(&member, [&member] {
    member.Leave();
    QTimer::singleShot(200, qApp, [] { QCoreApplication::exit(0); });
  });
  member.Join(url, join);
  const int result = QCoreApplication::exec();
  return status != 0 ? status : result;
}

int Find(const QStringList& arguments) {
  QCommandLineParser parser;
  Parser(parser, arguments, {{"seconds", "", "S"}});
  bool read = false;
  const double seconds = parser.isSet("seconds") ? parser.value("seconds").toDouble(&read) : 3.0;
  if (parser.isSet("seconds") && (!read || seconds <= 0 || seconds > 3600)) {
    throw EUsage("--seconds takes a number above 0, up to 3600");
  }
  classroom::BeaconListener listener;
  if (!listener.Start()) {
    Complain("cannot listen on UDP port " + std::to_string(classroom::kBeaconPort));
    return 1;
  }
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
  QCoreApplication application(argc, argv);
  QStringList arguments = QCoreApplication::arguments();
  // arguments: the program, "class", the command, its words.
  if (arguments.contains("-h") || arguments.contains("--help")) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  const QString command = arguments.size() > 2 ? arguments[2] : QString();
  try {
    if (command == "host") return Host(arguments);
    if (command == "join") return Join(arguments);
    if (command == "find") return Find(arguments);
    throw EUsage(command.isEmpty()
                     ? std::string("class needs host, join or find")
                     : "Unknown class command '" + ForTerminal(command) + "': host, join or find");
  } catch (const EUsage& usage) {
    Complain(usage.what());
    std::fputs("Try 'rsa-demo class --help' for more information.\n", stderr);
    return 2;
  }
}
