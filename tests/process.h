// SPDX-License-Identifier: MIT
// Runs a program as a user runs it from a shell, without Qt: its arguments,
// bytes on its standard input, and what it writes to standard output and
// error; without any display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
// removed), where a window or a GUI application would fail; and in the C
// locale (LC_ALL=C.UTF-8, LANGUAGE removed) whatever the developer's, unless
// the test names the variables of another.
#ifndef TESTS_PROCESS_H
#define TESTS_PROCESS_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace process {

struct Result {
  int status = -1;  // the exit status; 128 + the signal when a signal ended it
  std::string out;
  std::string err;
};

// Run(program, arguments, input, environment): the program (a path, or a
// name looked up on PATH) run to its end; -1 as the status when it cannot be
// started. Each "NAME=value" of `environment` sets a variable in place of the
// inherited one or the C locale's ("LC_ALL=" and "LANG=de_DE.UTF-8" for German).
inline Result Run(const std::string& program, const std::vector<std::string>& arguments,
                  std::string_view input = {}, const std::vector<std::string>& environment = {}) {
  ::signal(SIGPIPE, SIG_IGN);  // a program that does not read all its input closes the pipe
  int in[2], out[2], err[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    return {};
  }
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  ::posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  ::posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> set = {"LC_ALL=C.UTF-8"};
  set.insert(set.end(), environment.begin(), environment.end());
  const auto name = [](std::string_view entry) { return entry.substr(0, entry.find('=') + 1); };
  const auto replaced = [&](std::string_view entry) {
    return std::any_of(set.begin(), set.end(),
                       [&](const std::string& own) { return name(own) == name(entry); });
  };
  std::vector<char*> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
        !entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("LANGUAGE=") &&
        !replaced(entry)) {
      variables.push_back(*variable);
    }
  }
  // The test's own, the last of a name winning.
  for (std::size_t i = 0; i < set.size(); ++i) {
    const bool later =
        std::any_of(set.begin() + static_cast<std::ptrdiff_t>(i) + 1, set.end(),
                    [&](const std::string& own) { return name(own) == name(set[i]); });
    if (!later) variables.push_back(set[i].data());
  }
  variables.push_back(nullptr);
  pid_t child = 0;
  const int spawned =
      ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), variables.data());
  ::posix_spawn_file_actions_destroy(&actions);
  for (const int end : {in[0], out[1], err[1]}) ::close(end);
  Result result;
  if (spawned != 0) {
    for (const int end : {in[1], out[0], err[0]}) ::close(end);
    return result;
  }
  // Input written and both outputs read at once, so that no pipe fills up and stalls.
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);
  std::size_t written = 0;
  int writing = in[1];
  if (input.empty()) ::close(in[1]), writing = -1;
  int reading[2] = {out[0], err[0]};
  std::string* into[2] = {&result.out, &result.err};
  while (writing >= 0 || reading[0] >= 0 || reading[1] >= 0) {
    pollfd polls[3] = {{writing, POLLOUT, 0}, {reading[0], POLLIN, 0}, {reading[1], POLLIN, 0}};
    if (::poll(polls, 3, -1) < 0 && errno != EINTR) break;
    if (writing >= 0 && polls[0].revents) {
      const ssize_t n = ::write(writing, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
        ::close(writing);
        writing = -1;
      }
    }
    for (int i = 0; i < 2; ++i) {
      if (reading[i] < 0 || !polls[i + 1].revents) continue;
      char piece[1 << 16];
      const ssize_t n = ::read(reading[i], piece, sizeof piece);
      if (n > 0) {
        into[i]->append(piece, static_cast<std::size_t>(n));
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        ::close(reading[i]);
        reading[i] = -1;
      }
    }
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// Joined(words): the words with a blank between each two, as a shell line shows them.
inline std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// A folder of its own for a test's files, removed with everything in it.
class Folder {
 public:
  Folder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "rsa-demo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~Folder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::string& Path() const { return path_; }
  std::string Path(std::string_view name) const { return path_ + "/" + std::string(name); }
  // The names in it, sorted, blank separated (so that no temporary file is left behind).
  std::string Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
  }

 private:
  std::string path_;
};

// WriteFile(path, bytes), ReadFile(path): a file's bytes; ReadFile gives "" for none.
inline void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace process

#endif
