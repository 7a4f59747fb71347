// SPDX-License-Identifier: MIT
#include "cli/window.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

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
    std::fprintf(stderr, "rsa-demo: cannot find its own program file (/proc/self/exe): %s\n",
                 error.message().c_str());
    return 1;
  }
  const std::string folder = self.parent_path().string();
  const std::optional<std::string> window = WindowProgram(folder);
  if (!window) {
    std::fprintf(stderr,
                 "rsa-demo: cannot find the window program %s, neither in %s nor in "
                 "%s/../libexec/rsa-demo; reinstall rsa-demo, or give it a command (see "
                 "'rsa-demo --help')\n",
                 kWindowProgram, folder.c_str(), folder.c_str());
    return 1;
  }
  ::execv(window->c_str(), argv);
  std::fprintf(stderr, "rsa-demo: cannot run '%s': %s\n", window->c_str(), std::strerror(errno));
  return 1;
}
