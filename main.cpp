// SPDX-License-Identifier: MIT
// The RSA demo: with arguments, the command line, without any GUI; without
// them, one window, shown until the user closes it.
#include <QApplication>

#include "cli/commandline.h"
#include "print/worksheetcommand.h"
#include "rsa/rsa.h"

int main(int argc, char* argv[]) {
  if (argc > 1 && QByteArrayView(argv[1]) == "worksheet") return RunWorksheetCommand(argc, argv);
  if (argc > 1) return RunCommandLine(argc, argv);
  QApplication application(argc, argv);
  QApplication::setOrganizationName("rsa-demo");
  QApplication::setApplicationName("rsa-demo");
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
