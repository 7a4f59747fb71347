// SPDX-License-Identifier: MIT
// rsa-demo: with a command, the command line, which loads no Qt; without
// arguments the window, with "worksheet" the worksheets and with "class" the
// class on the network, all from the program rsa-demo-window, run in this
// one's place.
#include <clocale>
#include <string_view>

#include "cli/commandline.h"
#include "cli/window.h"
#include "text/translate.h"

int main(int argc, char* argv[]) {
  // The system's messages (a file's failure) in the locale's language too;
  // numbers keep the C locale's form.
  std::setlocale(LC_MESSAGES, "");
  i18n::SetLanguage(i18n::LanguageFromEnvironment());
  if (argc < 2 || std::string_view(argv[1]) == "worksheet" ||
      std::string_view(argv[1]) == "class") {
    return RunWindow(argv);
  }
  return RunCommandLine(argc, argv);
}
