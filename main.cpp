// SPDX-License-Identifier: MIT
// The RSA demo: one window, shown until the user closes it.
#include <QApplication>

#include "rsa/rsa.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName("rsa-demo");
  QApplication::setApplicationName("rsa-demo");
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
