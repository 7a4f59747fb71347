// SPDX-License-Identifier: MIT
// Makes the README's picture: the window after Generate, a key row picked, and
// a text round trip, grabbed to a PNG file.
#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "rsa/rsa.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QString path =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshot.png");
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  auto* keys = form.findChild<QAbstractItemView*>("e");
  QTest::mouseClick(keys->viewport(), Qt::LeftButton, {},
                    keys->visualRect(keys->model()->index(0, 0)).center());
  QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
  QTest::mouseClick(form.findChild<QPushButton*>("Button3"), Qt::LeftButton);
  QTest::mouseClick(form.findChild<QPushButton*>("Button4"), Qt::LeftButton);
  QTest::qWait(200);
  return form.grab().save(path) ? 0 : 1;
}
