// SPDX-License-Identifier: MIT
// The Exchange page's commands with long names, through its real widgets,
// offscreen: a 300,000-character name pasted into Their name and My name
// (the fields keep the first 1,000), then Break their key, Sign, Verify, Copy,
// Encrypt for them, Decrypt with mine, and a class list whose one name has
// 1,000,000 characters (a row refused). For each, the time of the
// command with its paint, and the longest time the event loop went without
// running (the stall a user feels).
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "bench/windowbench.h"
#include "controls/failure.h"
#include "controls/memo.h"
#include "rsa/exchangepage.h"
#include "rsa/rsa.h"

namespace {

void Click(QWidget& form, const char* button) {
  QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
}

void Report(const char* what, const Timing& timing) {
  std::printf("%-44s %10.1f ms %12.1f ms\n", what, timing.commandMs, timing.longestGapMs);
}

}  // namespace

int main(int argc, char* argv[]) {
  BenchWindow bench(argc, argv, true);
  if (!bench.Shown()) return 1;
  TForm1& form = bench.Form();
  // My key: p = 61, q = 53, the first key row (e = 7).
  form.findChild<QLineEdit*>("p")->setText("61");
  form.findChild<QLineEdit*>("q")->setText("53");
  Click(form, "Button1");
  form.findChild<QAbstractItemView*>("e")->setCurrentIndex(
      form.findChild<QAbstractItemView*>("e")->model()->index(0, 0));
  form.findChild<QTabWidget*>("Pages")->setCurrentIndex(1);
  QApplication::processEvents();

  const QString name(300000, u'x');
  std::printf("A name of 300,000 characters                  command+paint   longest loop gap\n");
  auto* theirName = form.findChild<QLineEdit*>("TheirName");
  Report("Pasted into Their name (Ctrl+V)", Measure(form, [&] {
           QApplication::clipboard()->setText(name);
           theirName->setFocus();
           QTest::keyClick(theirName, Qt::Key_V, Qt::ControlModifier);
         }));
  form.findChild<QLineEdit*>("TheirModulus")->setText("3233");
  form.findChild<QLineEdit*>("TheirExponent")->setText("7");  // my own key, so that Decrypt reads
  form.findChild<TMemo*>("Message")->SetText("Meet at noon");
  Report("Break their key", Measure(form, [&] { Click(form, "BreakTheirs"); }));
  Report("Encrypt for them", Measure(form, [&] { Click(form, "EncryptForThem"); }));
  auto* myName = form.findChild<QLineEdit*>("MyName");
  Report("Pasted into My name (Ctrl+V)", Measure(form, [&] {
           myName->setFocus();
           QTest::keyClick(myName, Qt::Key_V, Qt::ControlModifier);
         }));
  Report("Sign with mine", Measure(form, [&] { Click(form, "Sign"); }));
  Report("Verify with theirs", Measure(form, [&] { Click(form, "Verify"); }));
  Report("Copy", Measure(form, [&] { Click(form, "CopyMyKey"); }));
  Report("Decrypt with mine", Measure(form, [&] { Click(form, "DecryptMine"); }));

  QTemporaryDir folder;
  const QString list = folder.filePath("class.csv");
  QFile file(list);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write("name,n,e\n" + QByteArray(1000000, 'y') + ",3233,17\nBob,3599,7\n");
  file.close();
  auto* page = form.findChild<TExchangePage*>("ExchangePage");
  Report("Open class list (a name of 1,000,000)",
         Measure(form, [&] { page->OpenClassList(list); }));
  return 0;
}
