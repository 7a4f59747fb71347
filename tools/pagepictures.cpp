// SPDX-License-Identifier: MIT
// Makes the README's pictures of the Class and Real keys pages, grabbed to PNG:
//   the class: a teacher's window hosting a class that three scripted members
//   (rsa-demo class join) joined, two of whose moduli share a prime;
//   the real keys: a 2048-bit key, a message encrypted with OAEP, the pane open.
//     rsa-pagepictures RSA-DEMO class.png realkeys.png
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "classroom/classhost.h"
#include "rsa/classpage.h"
#include "rsa/realkeyspage.h"
#include "rsa/rsa.h"

int main(int argc, char* argv[]) {
  if (argc < 4) return 2;
  QApplication application(argc, argv);
  qputenv("RSA_DEMO_BEACON_ADDRESS", "127.0.0.1");  // the class is announced on loopback only
  QStandardPaths::setTestModeEnabled(true);         // the user's settings stay untouched
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  form.SetZoom(1);
  auto* pages = form.findChild<QTabWidget*>("Pages");
  pages->setCurrentIndex(4);
  form.findChild<QLineEdit*>("ClassName")->setText("7b");
  QTest::mouseClick(form.findChild<QPushButton*>("OpenClass"), Qt::LeftButton);
  const QString code = form.findChild<QLabel*>("ClassCode")->text();
  const QString url = QStringLiteral("ws://127.0.0.1:%1/class")
                          .arg(form.findChild<TClassPage*>("ClassPage")->Host()->Port());
  // 3233 = 53 · 61 and 3599 = 59 · 61 share 61; Carol's 221 is below 256.
  const QStringList members[] = {
      {"Alice", "3233", "17"}, {"Bob", "3599", "5"}, {"Carol", "221", "5"}};
  std::vector<std::unique_ptr<QProcess>> joined;
  for (const QStringList& member : members) {
    auto process = std::make_unique<QProcess>();
    process->start(QString::fromLocal8Bit(argv[1]),
                   {"class", "join", url, "--code", code, "--name", member[0], "--modulus",
                    member[1], "--key", member[2]});
    joined.push_back(std::move(process));
  }
  auto* roster = form.findChild<QTableWidget*>("ClassRoster");
  if (!QTest::qWaitFor([&] { return roster->rowCount() == 3; }, 10000)) return 1;
  QTest::qWait(300);
  if (!form.grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
  for (auto& process : joined) process->kill(), process->waitForFinished();

  pages->setCurrentIndex(5);
  auto* real = form.findChild<TRealKeysPage*>("RealKeysPage");
  QTest::mouseClick(form.findChild<QPushButton*>("RealGenerate"), Qt::LeftButton);
  if (!QTest::qWaitFor([&] { return !real->Running(); }, 30000)) return 1;
  QTest::mouseClick(form.findChild<QPushButton*>("RealEncrypt"), Qt::LeftButton);
  QTest::mouseClick(form.findChild<QPushButton*>("ExplainButton"), Qt::LeftButton);
  QTest::qWait(300);
  return form.grab().save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
