// SPDX-License-Identifier: MIT
// What the window's benchmarks share: the window shown offscreen with its
// failures printed, and how long a command keeps the event loop from running.
#ifndef BENCH_WINDOWBENCH_H
#define BENCH_WINDOWBENCH_H

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "bench/loopgap.h"
#include "controls/failure.h"
#include "rsa/rsa.h"

// The application of a benchmark and its window: offscreen unless a platform
// is named, output line by line, a failure printed (its first 100 characters
// when `shortFailures`) instead of shown.
class BenchWindow {
 public:
  BenchWindow(int& argc, char** argv, bool shortFailures = false)
      : offscreen_(Offscreen()), application_(argc, argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    SetFailureDisplay([shortFailures](const QString&, const QString& text) {
      std::printf(shortFailures ? "  (shown: %.100s)\n" : "  (shown: %s)\n", qPrintable(text));
    });
    form_.show();
    shown_ = QTest::qWaitForWindowExposed(&form_);
  }
  bool Shown() const { return shown_; }
  TForm1& Form() { return form_; }

 private:
  static bool Offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
  }
  bool offscreen_;
  QApplication application_;
  TForm1 form_;
  bool shown_ = false;
};


#endif
