// SPDX-License-Identifier: MIT
// rsa-demo-window: one window, shown until the user closes it; with the
// argument "worksheet", the worksheets of a class as PDF; with "class", the
// class commands on the network. rsa-demo runs it.
#include <QApplication>

#include "classroom/classcommand.h"
#include "controls/translator.h"
#include "print/worksheetcommand.h"
#include "rsa/rsa.h"
#include "text/fileio.h"

int main(int argc, char* argv[]) {
  // A file being saved when the program is ended by a signal goes with it.
  RemoveTemporariesOnSignals();
  // The commands speak the environment's language; the window the one chosen in it.
  i18n::SetLanguage(i18n::LanguageFromEnvironment());
  if (argc > 1 && QByteArrayView(argv[1]) == "worksheet") return RunWorksheetCommand(argc, argv);
  if (argc > 1 && QByteArrayView(argv[1]) == "class") return RunClassCommand(argc, argv);
  QApplication application(argc, argv);
  QApplication::setOrganizationName("rsa-demo");
  QApplication::setApplicationName("rsa-demo");
  UseLanguage(ChosenLanguage());
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
