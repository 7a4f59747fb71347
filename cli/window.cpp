// SPDX-License-Identifier: MIT
#include "cli/window.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "text/translate.h"

std::optional<std::string> WindowProgram(const std::string& folder) {
  for (const std::string& candidate :
       {folder + "/" + kWindowProgram, folder + "/../libexec/rsa-demo/" + kWindowProgram}) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return std::filesystem::path(candidate).lexically_normal().string();
    }
  }
  return std::nullopt;
}

int RunWindow(char* argv[]) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    const std::string message = i18n::Format(
        i18n::translate("cli/window", "cannot find its own program file (/proc/self/exe): %1"),
        error.message());
    std::fprintf(stderr, "rsa-demo: %s\n", message.c_str());
    return 1;
  }
  const std::string folder = self.parent_path().string();
  const std::optional<std::string> window = WindowProgram(folder);
  if (!window) {
    const std::string message = i18n::Format(
        i18n::translate("cli/window",
                        "cannot find the window program %1, neither in %2 nor in "
                        "%2/../libexec/rsa-demo; reinstall rsa-demo, or give it a command (see "
                        "'rsa-demo --help')"),
        kWindowProgram, folder);
    std::fprintf(stderr, "rsa-demo: %s\n", message.c_str());
    return 1;
  }
  ::execv(window->c_str(), argv);
  const int failure = errno;
  const std::string message = i18n::Format(i18n::translate("cli/window", "cannot run '%1': %2"),
                                           *window, std::strerror(failure));
  std::fprintf(stderr, "rsa-demo: %s\n", message.c_str());
  return 1;
}
