// SPDX-License-Identifier: MIT
// The window's first paint in a fresh process, side by side with a minimal
// Qt Widgets window's (a label), as the median of alternating runs. Then the
// window's commands timed through its real widgets, offscreen: Generate
// for small and huge key lists, and a text round trip of growing memos, in
// the bytes form and the numbers form of the cipher text. For
// each, the time the command's click took, its paint included, and the
// longest time the event loop went without running.
#include <sched.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/windowbench.h"
#include "controls/failure.h"
#include "controls/listbox.h"
#include "controls/memo.h"
#include "rsa/rsa.h"

namespace {

void Click(QWidget& form, const char* button) {
  QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
}

void SelectFirstRow(QWidget& form) {
  auto* keys = form.findChild<QAbstractItemView*>("e");
  QTest::mouseClick(keys->viewport(), Qt::LeftButton, {},
                    keys->visualRect(keys->model()->index(0, 0)).center());
}

// The resident memory of this process, in KiB.
long ResidentKiB() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

std::string Prose(std::size_t bytes) {
  static const std::string kLines =
      "RSA turns a message into numbers and raises each one to a power modulo n. \r\n"
      "Pick two primes, multiply them, and the product is the modulus. \r\n"
      "Anyone who knows e and n can encrypt; only the holder of d can decrypt.\r\n";
  std::string text;
  while (text.size() < bytes) text += kLines;
  text.resize(bytes);
  return text;
}

// Notes when a window has painted.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

// FirstPaint(which): this process's times to the end of the first paint of
// its window, the minimal one or the demo's: from the process's start, and
// from the application's (the window's own part), in milliseconds.
int FirstPaint(int argc, char* argv[], const std::string& which) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  QApplication application(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // no zoom of the user's
  const auto ready = Clock::now();
  std::unique_ptr<QWidget> window;
  if (which == "minimal") {
    window = std::make_unique<QLabel>("RSA");
  } else {
    auto form = std::make_unique<TForm1>();
    if (which == "every-page") form->BuildEveryPage();  // as it was: every page at once
    window = std::move(form);
  }
  PaintWatch watch;
  window->installEventFilter(&watch);
  window->show();
  while (!watch.painted)
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  const auto end = Clock::now();
  using Ms = std::chrono::duration<double, std::milli>;
  std::printf("%.2f %.2f\n", Ms(end - start).count(), Ms(end - ready).count());
  return 0;
}

// A sample's quartiles: the median and the spread of the middle half.
struct Quartiles {
  double low = 0, median = 0, high = 0;
};

Quartiles QuartilesOf(std::vector<double> times) {
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  const auto at = [&](double share) {
    const double place = share * static_cast<double>(times.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, times.size() - 1);
    return times[below] + (times[above] - times[below]) * (place - static_cast<double>(below));
  };
  return {at(0.25), at(0.5), at(0.75)};
}

// The cores this process may run on (taskset's choice, or the machine's).
int Cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// CompareFirstPaints: rounds of one fresh process of each kind, in an order
// that turns each round (none always runs first, after a pause or another's
// exit), after one round left out (the files come into the page cache). Each
// kind's median with the middle half of its times, the ratio of the medians,
// and the ratio within each round (its median and middle half): on a busy or
// small machine a round's kinds share its moment's load, so that this ratio
// varies less than the times do. FIRST_PAINT_RUNS sets the number of rounds.
void CompareFirstPaints(const char* program) {
  int rounds = 41;
  if (const QByteArray runs = qgetenv("FIRST_PAINT_RUNS"); !runs.isEmpty())
    rounds = std::max(1, runs.toInt());
  constexpr int kKinds = 3;
  const char* kinds[kKinds] = {"minimal", "window", "every-page"};
  std::vector<double> whole[kKinds], own[kKinds], ratio[kKinds];
  for (int round = -1; round < rounds; ++round) {
    double total[kKinds], window[kKinds];
    for (int step = 0; step < kKinds; ++step) {
      const int kind = (step + std::max(round, 0)) % kKinds;
      const std::string command = std::string("'") + program + "' --first-paint " + kinds[kind];
      FILE* child = popen(command.c_str(), "r");
      total[kind] = window[kind] = -1;
      if (!child || std::fscanf(child, "%lf %lf", &total[kind], &window[kind]) != 2)
        total[kind] = window[kind] = -1;
      if (child) pclose(child);
    }
    if (round < 0) continue;
    for (int kind = 0; kind < kKinds; ++kind) {
      whole[kind].push_back(total[kind]);
      own[kind].push_back(window[kind]);
      ratio[kind].push_back(total[kind] / total[0]);
    }
  }
  Quartiles total[kKinds], window[kKinds], within[kKinds];
  for (int kind = 0; kind < kKinds; ++kind) {
    total[kind] = QuartilesOf(whole[kind]);
    window[kind] = QuartilesOf(own[kind]);
    within[kind] = QuartilesOf(ratio[kind]);
  }
  std::printf(
      "First paint, %d rounds of fresh processes on %d cores: median (middle half) in ms\n"
      "                              from process start      from QApplication   ratio of "
      "medians   ratio within a round\n",
      rounds, Cores());
  const char* names[kKinds] = {"minimal Qt Widgets window", "this window", "with every page built"};
  for (int kind = 0; kind < kKinds; ++kind) {
    std::printf("  %-26s %6.1f (%5.1f-%5.1f) %8.1f (%5.1f-%5.1f)", names[kind], total[kind].median,
                total[kind].low, total[kind].high, window[kind].median, window[kind].low,
                window[kind].high);
    if (kind > 0) {
      std::printf("   %5.2f%s   %5.2f (%4.2f-%4.2f)", total[kind].median / total[0].median,
                  kind == 1 ? " (goal 1.3)" : "           ", within[kind].median, within[kind].low,
                  within[kind].high);
    }
    std::printf("\n");
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && std::string(argv[1]) == "--first-paint") return FirstPaint(argc, argv, argv[2]);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  CompareFirstPaints(argv[0]);
  QApplication application(argc, argv);
  SetFailureDisplay([](const QString&, const QString& text) {
    std::printf("  (shown: %s)\n", qPrintable(text));
  });
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;

  std::printf("Generate                   click+paint   longest loop gap   rows\n");
  for (const auto& [p, q] : {std::pair{"23", "11"},
                             {"1009", "1013"},
                             {"46349", "46349"},
                             {"2147483647", "2147483629"}}) {
    form.findChild<QLineEdit*>("p")->setText(p);
    form.findChild<QLineEdit*>("q")->setText(q);
    const long before = ResidentKiB();
    const Timing timing = Measure(form, [&] { Click(form, "Button1"); });
    // Then jump to the end of the list, as a user with the End key does.
    SelectFirstRow(form);
    auto* keys = form.findChild<QAbstractItemView*>("e");
    const Timing end = Measure(form, [&] { QTest::keyClick(keys, Qt::Key_End); });
    std::printf("p=%-10s q=%-10s %8.2f ms %12.2f ms %14d   (End key: %.2f ms, memory %+ld KiB)\n",
                p, q, timing.commandMs, std::max(timing.longestGapMs, end.longestGapMs),
                keys->model()->rowCount(), end.commandMs, ResidentKiB() - before);
  }

  // The number block at the largest modulus, with 19-digit numbers, keys and results.
  std::printf("\nNumber block at n = 2147483647 * 2147483629   Encript     Decript   (exact)\n");
  form.findChild<QLineEdit*>("p")->setText("2147483647");
  form.findChild<QLineEdit*>("q")->setText("2147483629");
  Click(form, "Button1");
  SelectFirstRow(form);
  const char* plainFields[] = {"H1", "H2", "H3", "H4"};
  const QString plainNumbers[] = {"4611685975477714962", "1234567890123456789", "2", "0"};
  for (int i = 0; i < 4; ++i) form.findChild<QLineEdit*>(plainFields[i])->setText(plainNumbers[i]);
  const Timing encrypt = Measure(form, [&] { Click(form, "Button4"); });
  for (const char* field : plainFields) form.findChild<QLineEdit*>(field)->clear();
  const Timing decrypt = Measure(form, [&] { Click(form, "Button5"); });
  bool exact = true;
  for (int i = 0; i < 4; ++i)
    exact = exact && form.findChild<QLineEdit*>(plainFields[i])->text() == plainNumbers[i];
  std::printf("%46s %8.2f ms %8.2f ms   %s\n", "", encrypt.commandMs, decrypt.commandMs,
              exact ? "yes" : "NO");

  form.findChild<QLineEdit*>("p")->setText("23");
  form.findChild<QLineEdit*>("q")->setText("11");
  Click(form, "Button1");
  SelectFirstRow(form);
  auto* plain = form.findChild<TMemo*>("Memo1");
  std::printf(
      "\nText round trip            Encript        Decript     round trip   longest loop gap\n");
  double perMiB[2] = {0, 0};
  for (const std::size_t size :
       {std::size_t{64} << 10, std::size_t{1} << 20, std::size_t{4} << 20}) {
    const std::string text = Prose(size);
    plain->SetText(text);
    const Timing encrypt = Measure(form, [&] { Click(form, "Button2"); });
    plain->Clear();  // so that Decript has the whole text to show again
    const Timing decrypt = Measure(form, [&] { Click(form, "Button3"); });
    const bool same = plain->Text() == text;
    const double total = encrypt.commandMs + decrypt.commandMs;
    std::printf("%5zu KiB %s %13.1f ms %11.1f ms %11.1f ms %14.1f ms\n", size >> 10,
                same ? "(exact)  " : "(CHANGED)", encrypt.commandMs, decrypt.commandMs, total,
                std::max(encrypt.longestGapMs, decrypt.longestGapMs));
    if (size == (std::size_t{1} << 20)) perMiB[0] = total;
    if (size == (std::size_t{4} << 20)) perMiB[1] = total;
  }
  std::printf("ratio 4 MiB / 1 MiB: %.2f (linear is about 4)\n", perMiB[1] / perMiB[0]);

  // The numbers form: switching converts the cipher text there, then each
  // byte's whole cipher value in decimal, for a modulus of any size.
  auto* numbersForm = form.findChild<QAbstractButton*>("CipherNumbers");
  plain->SetText(Prose(std::size_t{1} << 20));
  Click(form, "Button2");
  const Timing toNumbers = Measure(form, [&] { numbersForm->click(); });
  const Timing toBytes = Measure(form, [&] { numbersForm->click(); });
  std::printf(
      "\nSwitching the form of a 1 MiB cipher at n = 253: to numbers %.1f ms, back %.1f ms\n",
      toNumbers.commandMs, toBytes.commandMs);
  numbersForm->click();
  auto* cipher = form.findChild<TMemo*>("Memo2");
  auto* keys = form.findChild<TListBox*>("e");
  std::printf(
      "\nNumbers form round trip                  Encript     Decript  round trip   numbers   "
      "longest loop gap\n");
  const struct {
    const char* p;
    const char* q;
    bool middleRow;  // else the first key row
    std::size_t size;
  } rounds[] = {
      {"61", "53", false, std::size_t{256} << 10},
      {"61", "53", false, std::size_t{1} << 20},
      {"61", "53", false, std::size_t{3} << 20},
      {"2147483647", "2147483629", false, std::size_t{1} << 20},
      // A key in the middle of the list: 19-digit values, so that 1 MiB of
      // text is past the memo's capacity of 16 MiB of numbers.
      {"2147483647", "2147483629", true, std::size_t{768} << 10},
      {"2147483647", "2147483629", true, std::size_t{1} << 20},
  };
  for (const auto& round : rounds) {
    form.findChild<QLineEdit*>("p")->setText(round.p);
    form.findChild<QLineEdit*>("q")->setText(round.q);
    Click(form, "Button1");
    SelectFirstRow(form);
    if (round.middleRow) keys->SelectRow(keys->Count() / 2);
    const std::string text = Prose(round.size);
    plain->SetText(text);
    cipher->Clear();
    const Timing encrypt = Measure(form, [&] { Click(form, "Button2"); });
    const double numbersMiB = static_cast<double>(cipher->Text().size()) / (1 << 20);
    const QString n = form.findChild<QLineEdit*>("n")->text();
    const std::string e = keys->Item(keys->SelectedRow());
    if (cipher->Text().empty()) {  // refused, and said so
      std::printf("n=%-19s e=%-10s %5zu KiB (refused) %8.1f ms\n", qPrintable(n), e.c_str(),
                  round.size >> 10, encrypt.commandMs);
      continue;
    }
    plain->Clear();
    const Timing decrypt = Measure(form, [&] { Click(form, "Button3"); });
    const bool same = plain->Text() == text;
    std::printf("n=%-19s e=%-10s %5zu KiB %s %8.1f ms %8.1f ms %8.1f ms %6.1f MiB %10.1f ms\n",
                qPrintable(n), e.c_str(), round.size >> 10, same ? "(exact)  " : "(CHANGED)",
                encrypt.commandMs, decrypt.commandMs, encrypt.commandMs + decrypt.commandMs,
                numbersMiB, std::max(encrypt.longestGapMs, decrypt.longestGapMs));
  }
  return 0;
}
