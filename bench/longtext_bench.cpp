// SPDX-License-Identifier: MIT
// Long texts without a break point, through the window's real widgets,
// offscreen: a class list whose first name is 10^4 … 10^7 characters long
// (it shares a prime with the second key, so that the pane names it), opened
// with the pane open, and then its row chosen; and 1 MB of "x" opened from a
// file into, and pasted into, the Keys page's Plain Text and the Exchange
// page's Message, and 16 MiB, the memos' capacity, opened. For each, the longest time the event
// loop went without running (a window stalls visibly above 100 ms). Choosing the row writes the
// name into Their name, a field of the Exchange page.
//
// longtext_bench [largest power of ten of a name, 4 to 7; 7 unless given]
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <cstdio>
#include <string>

#include "bench/loopgap.h"
#include "controls/failure.h"
#include "controls/memo.h"
#include "rsa/exchangepage.h"
#include "rsa/rsa.h"
#include "text/memotext.h"

namespace {

void WriteFile(const QString& path, const std::string& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size())) {
    qFatal("cannot write %s", qPrintable(path));
  }
}

void Row(const char* what, const Timing& timing) {
  std::printf("%-52s %10.1f ms %12.1f ms\n", what, timing.commandMs, timing.longestGapMs);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int largest = argc > 1 ? std::atoi(argv[1]) : 7;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  SetFailureDisplay([](const QString&, const QString& text) {
    std::printf("  (shown: %.80s …)\n", qPrintable(text));
  });
  const QTemporaryDir folder;
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  form.findChild<QAbstractButton*>("ExplainButton")->setChecked(true);
  auto* pane = form.findChild<QTextBrowser*>("Explain");

  std::printf("%-52s %13s %15s\n", "input", "action+paint", "longest stall");
  auto* pages = form.findChild<QTabWidget*>("Pages");
  pages->setCurrentIndex(1);
  auto* exchange = form.findChild<TExchangePage*>("ExchangePage");
  auto* table = form.findChild<QAbstractItemView*>("ClassKeys");
  std::size_t size = 10000;
  for (int power = 4; power <= largest; ++power, size *= 10) {
    // 1022117 = 1009 · 1013 and 1028171 = 1009 · 1019 share the prime 1009.
    const QString path = folder.filePath(QString("class%1.csv").arg(power));
    WriteFile(path, std::string(size, 'x') + ",1022117,5\nBob,1028171,5\n");
    char what[80];
    std::snprintf(what, sizeof what, "class list, a name of 10^%d characters: open", power);
    Row(what, Measure(form, [&] { exchange->OpenClassList(path); }));
    std::snprintf(what, sizeof what, "class list, a name of 10^%d characters: its row", power);
    Row(what, Measure(form, [&] {
          QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                            table->visualRect(table->model()->index(0, 1)).center());
        }));
    std::printf("%52s pane: %lld characters\n", "",
                static_cast<long long>(pane->toPlainText().size()));
  }

  // Their name now holds the longest name: the field is the Exchange page's
  // own matter, measured apart from the memos.
  form.findChild<QLineEdit*>("TheirName")->clear();

  const std::string run(std::size_t{1} << 20, 'x');
  const QString file = folder.filePath("x.txt");
  WriteFile(file, run);
  for (const auto& [page, memoName, label] :
       {std::tuple{0, "Memo1", "Plain Text"}, std::tuple{1, "Message", "Exchange Message"}}) {
    pages->setCurrentIndex(page);
    auto* memo = form.findChild<TMemo*>(memoName);
    memo->setFocus();
    std::string what = std::string(label) + ", 1 MiB of x: opened";
    Row(what.c_str(), Measure(form, [&] { memo->OpenFile(file); }));
    const bool same = memo->Text() == run;
    Row((std::string(label) + ", then one x typed at its end").c_str(), Measure(form, [&] {
          memo->moveCursor(QTextCursor::End);
          QTest::keyClick(memo, Qt::Key_X);
        }));
    memo->Clear();
    QApplication::clipboard()->setText(QString::fromStdString(run));
    what = std::string(label) + ", 1 MiB of x: pasted";
    Row(what.c_str(), Measure(form, [&] { memo->paste(); }));
    std::printf("%52s reads back %s\n", "", same && memo->Text() == run ? "exactly" : "CHANGED");
    memo->Clear();
  }

  // A field of 100,000 digits, which the failure quotes.
  pages->setCurrentIndex(0);
  auto* p = form.findChild<QLineEdit*>("p");
  Row("p of 100,000 digits: Generate", Measure(form, [&] {
        p->setText(QString(100000, u'9'));
        QTest::mouseClick(form.findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
      }));
  std::printf("%52s pane: %lld characters\n", "",
              static_cast<long long>(pane->toPlainText().size()));
  p->setText("23");

  // At the memos' capacity: one line of "x", and lines of 70 characters.
  auto* plain = form.findChild<TMemo*>("Memo1");
  std::string lines;
  while (lines.size() + 72 <= kMemoCapacity) lines += std::string(70, 'x') + "\r\n";
  for (const auto& [text, label] :
       {std::pair{std::string(kMemoCapacity, 'x'), "one line"}, std::pair{lines, "lines of 70"}}) {
    const QString path = folder.filePath("capacity.txt");
    WriteFile(path, text);
    QElapsedTimer whole;
    whole.start();
    Row((std::string("Plain Text, 16 MiB (its capacity) in ") + label + ": opened").c_str(),
        Measure(
            form, [&] { plain->OpenFile(path); }, 50, [&] { return !plain->Showing(); }));
    std::printf("%52s shown whole after %.0f ms, reads back %s\n", "",
                static_cast<double>(whole.elapsed()),
                plain->Text() == text && plain->toPlainText().size() > 0 ? "exactly" : "CHANGED");
    plain->Clear();
    QApplication::clipboard()->setText(QString::fromStdString(text));
    plain->setFocus();
    Row((std::string("Plain Text, 16 MiB (its capacity) in ") + label + ": pasted").c_str(),
        Measure(
            form, [&] { plain->paste(); }, 50, [&] { return !plain->Showing(); }));
    std::printf("%52s reads back %s\n", "", plain->Text() == text ? "exactly" : "CHANGED");
    plain->Clear();
  }
  return 0;
}
