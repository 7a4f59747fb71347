// SPDX-License-Identifier: MIT
// A class of 200 members on loopback, each sending 5 messages a second for
// 10 seconds to a random classmate, against a host window (the Class page of
// a real TForm1, offscreen). Measured: how long after the last join every
// member has the whole roster, the delay from send to delivery (median and
// 99th percentile), the host's peak memory, and the host window's longest
// event-loop stall. The members run in a second process (this program with
// --members URL CODE), so that the host's event loop is its own.
//   ./build/bench/classroom_bench [members] [seconds]
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "classroom/classhost.h"
#include "classroom/classmember.h"
#include "rsa/classpage.h"
#include "rsa/rsa.h"

namespace {

std::int64_t NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// The members' side: joins them all, then each sends on its own timer; prints the figures.
int Members(const QString& url, const QString& code, int count, int seconds) {
  std::vector<std::unique_ptr<classroom::ClassMember>> members;
  std::vector<std::int64_t> delays;
  std::vector<std::size_t> rosterSizes(static_cast<std::size_t>(count), 0);
  std::int64_t lastJoin = 0, rosterComplete = 0;
  int joined = 0;
  for (int i = 0; i < count; ++i) {
    auto member = std::make_unique<classroom::ClassMember>();
    QObject::connect(
        member.get(), &classroom::ClassMember::Frame, [&, i](const classroom::HostFrame& frame) {
          if (const auto* welcome = std::get_if<classroom::Welcome>(&frame)) {
            rosterSizes[i] = welcome->roster.size();
            if (++joined == count) lastJoin = NowMicros();
          } else if (const auto* roster = std::get_if<classroom::Roster>(&frame)) {
            rosterSizes[i] = roster->members.size();
          } else if (const auto* delivery = std::get_if<classroom::Delivery>(&frame)) {
            delays.push_back(NowMicros() - std::stoll(delivery->payload.cipher.at(0)));
          }
          if (rosterComplete == 0 && lastJoin != 0 &&
              std::all_of(rosterSizes.begin(), rosterSizes.end(), [&](std::size_t size) {
                return size == static_cast<std::size_t>(count);
              })) {
            rosterComplete = NowMicros();
          }
        });
    QObject::connect(member.get(), &classroom::ClassMember::Refused, [](const QString& reason) {
      std::fprintf(stderr, "refused: %s\n", qPrintable(reason));
    });
    classroom::Join join{
        classroom::kProtocolVersion, "Student " + std::to_string(i),   code.toStdString(),
        classroom::Role::Student,    classroom::WireKey{"3233", "17"}, ""};
    member->Join(QUrl(url), join);
    members.push_back(std::move(member));
  }
  QElapsedTimer waited;
  waited.start();
  while (joined < count && waited.elapsed() < 60000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  std::vector<std::unique_ptr<QTimer>> timers;
  for (int i = 0; i < count; ++i) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(200);  // 5 a second
    QObject::connect(timer.get(), &QTimer::timeout, [&, i] {
      const int to =
          static_cast<int>(QRandomGenerator::global()->bounded(static_cast<quint32>(count)));
      members[i]->Send(classroom::Send{
          "Student " + std::to_string(to == i ? (i + 1) % count : to),
          classroom::Payload{
              classroom::Kind::Cipher, {std::to_string(NowMicros()), "2790"}, {}, {}, {}}});
    });
    // Each member at its own moment of the 200 ms, then every 200 ms.
    QTimer::singleShot(static_cast<int>(QRandomGenerator::global()->bounded(200u)), timer.get(),
                       [t = timer.get()] { t->start(); });
    timers.push_back(std::move(timer));
  }
  QTimer::singleShot(seconds * 1000, [&] {
    for (auto& timer : timers) timer->stop();
    QTimer::singleShot(2000, qApp, &QCoreApplication::quit);
  });
  QCoreApplication::exec();
  std::sort(delays.begin(), delays.end());
  const auto at = [&](double share) {
    return delays.empty() ? 0.0
                          : delays[static_cast<std::size_t>(share * (delays.size() - 1))] / 1000.0;
  };
  std::printf("members %d joined; every roster complete %.1f ms after the last join\n", joined,
              rosterComplete ? (rosterComplete - lastJoin) / 1000.0 : -1.0);
  std::printf(
      "messages delivered %zu; delay median %.2f ms, 99th percentile %.2f ms, most %.2f ms\n",
      delays.size(), at(0.5), at(0.99), at(1.0));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc >= 4 && std::string(argv[1]) == "--members") {
    QCoreApplication application(argc, argv);
    return Members(argv[2], argv[3], argc > 4 ? std::atoi(argv[4]) : 200,
                   argc > 5 ? std::atoi(argv[5]) : 10);
  }
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("RSA_DEMO_BEACON_ADDRESS", "127.0.0.1");  // the class is announced on loopback only
  QApplication application(argc, argv);
  TForm1 window;
  window.show();
  auto* page = window.findChild<TClassPage*>("ClassPage");
  page->OpenClassClick();
  const QString code = window.findChild<QLabel*>("ClassCode")->text();
  const QString url = QString("ws://127.0.0.1:%1/class").arg(page->Host()->Port());
  // The window's event loop: the longest gap between ticks of a 5 ms timer.
  qint64 longest = 0;
  QElapsedTimer sinceTick;
  sinceTick.start();
  QTimer tick;
  tick.setInterval(5);
  QObject::connect(&tick, &QTimer::timeout,
                   [&] { longest = std::max(longest, sinceTick.restart()); });
  tick.start();
  QProcess members;
  members.setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(&members, &QProcess::finished, &application, &QCoreApplication::quit);
  members.start(QCoreApplication::applicationFilePath(),
                {"--members", url, code, QString::number(count), QString::number(seconds)});
  QApplication::exec();
  std::printf(
      "host: roster of %zu, peak memory %.1f MB, longest event-loop stall %lld ms (a 5 ms timer)\n",
      page->Host()->State().Members().size(), PeakKilobytes() / 1024.0,
      static_cast<long long>(longest));
  return 0;
}
