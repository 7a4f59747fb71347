// SPDX-License-Identifier: MIT
// How long a window action keeps the event loop from running: the action
// runs inside the loop while a timer of interval 0 watches it, then the loop
// runs on for 50 ms more (or `settle` ms), so that work the action leaves
// for later (layout, a paint) is counted too.
#ifndef BENCH_LOOPGAP_H
#define BENCH_LOOPGAP_H

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

struct Timing {
  double commandMs;     // from the action to the end of the next paint
  double longestGapMs;  // the longest stretch without the event loop running
};

// Measure(window, action, settle, done): the action's time and the longest
// loop gap, until `done` holds (work the action goes on with in later turns
// of the loop, such as a long text shown in parts) and settle ms more.
inline Timing Measure(QWidget& window, const std::function<void()>& action, int settle = 50,
                      const std::function<bool()>& done = {}) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = clock.nsecsElapsed(), longest = 0;
  QTimer watcher;
  watcher.setInterval(0);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  double commandMs = 0;
  QEventLoop loop;
  QTimer::singleShot(20, [&] {
    QElapsedTimer command;
    command.start();
    action();
    window.repaint();  // what the user sees is part of the cost
    commandMs = static_cast<double>(command.nsecsElapsed()) / 1e6;
    if (!done) QTimer::singleShot(settle, &loop, &QEventLoop::quit);
  });
  QTimer finished;
  if (done) {
    finished.setInterval(settle);
    QObject::connect(&finished, &QTimer::timeout, [&] {
      if (done()) loop.quit();
    });
    finished.start();
  }
  watcher.start();
  loop.exec();
  return {commandMs, static_cast<double>(longest) / 1e6};
}

#endif
