// SPDX-License-Identifier: MIT
// Makes the README's pictures, grabbed to PNG files:
//   the window: after Generate, the first key row picked, a text round trip
//   and the numbers encrypted;
//   the explanation: the second key row picked (e = 7) with the pane open;
//   the attacks: the Attacks page after Factor n on that key and the cipher
//   numbers, with the pane open.
//     rsa-screenshot window.png [explanation.png [attacks.png]]
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include "rsa/attackspage.h"
#include "rsa/rsa.h"

namespace {

void Click(QWidget& form, const char* button) {
  QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
}

void ClickRow(QWidget& form, int row) {
  auto* keys = form.findChild<QAbstractItemView*>("e");
  QTest::mouseClick(keys->viewport(), Qt::LeftButton, {},
                    keys->visualRect(keys->model()->index(row, 0)).center());
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // the user's settings (zoom, folder) stay untouched
  const QString window = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "screenshot.png";
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  form.SetZoom(1);
  Click(form, "Button1");
  ClickRow(form, 0);
  Click(form, "Button2");
  Click(form, "Button3");
  Click(form, "Button4");
  QTest::qWait(200);
  if (!form.grab().save(window)) return 1;
  if (argc <= 2) return 0;
  ClickRow(form, 1);
  Click(form, "ExplainButton");
  QTest::qWait(200);
  if (!form.grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
  if (argc <= 3) return 0;
  // "Hell" in the plain numbers, encrypted with e = 7 for Eve to read.
  const char* hell[] = {"72", "101", "108", "108"};
  for (int i = 0; i < 4; ++i)
    form.findChild<QLineEdit*>(QString("H%1").arg(i + 1))->setText(hell[i]);
  Click(form, "Button4");
  form.findChild<QTabWidget*>("Pages")->setCurrentIndex(3);
  auto* attacks = form.findChild<TAttacksPage*>("AttacksPage");
  Click(form, "RunAttack");
  if (!QTest::qWaitFor([&] { return !attacks->Running(); }, 10000)) return 1;
  QTest::qWait(200);
  return form.grab().save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
