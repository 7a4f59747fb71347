// SPDX-License-Identifier: MIT
// The class commands run as a user runs them: a host on loopback and scripted
// members, their lines and exit statuses, and the host ended by a signal;
// in English whatever the developer's locale, and in German under a German one.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>

#include "germantext.h"
#include "process.h"

namespace {

using process::Result;
using Words = std::vector<std::string>;

// The commands speak English here unless a test says otherwise.
class English : public testing::Environment {
 public:
  void SetUp() override { ::setenv("LC_ALL", "C.UTF-8", 1); }
};
testing::Environment* const kEnglish = testing::AddGlobalTestEnvironment(new English);

// German(): the environment words of a German user's shell, for env(1).
const Words kGerman{"-u", "LC_ALL", "-u", "LC_MESSAGES", "-u", "LANGUAGE", "LANG=de_DE.UTF-8"};

Result RsaDemo(const Words& words, const std::string& input = {}) {
  return process::Run(RSA_DEMO_PROGRAM, words, input);
}

Result RsaDemoInGerman(const Words& words, const std::string& input = {}) {
  Words all = kGerman;
  all.push_back(RSA_DEMO_PROGRAM);
  all.insert(all.end(), words.begin(), words.end());
  return process::Run("/usr/bin/env", all, input);
}

// A host running in the background, its standard output and error in a file.
class Host {
 public:
  // Host(options, environment): environment, when given, the words of env(1) before the program.
  explicit Host(const Words& options, const Words& environment = {}) {
    Words words;
    if (!environment.empty()) {
      words.push_back("/usr/bin/env");
      words.insert(words.end(), environment.begin(), environment.end());
    }
    words.insert(words.end(), {RSA_DEMO_PROGRAM, "class", "host", "--port", "0"});
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    for (int i = 0; i < 200 && Url().empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ~Host() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  std::string Log() const { return process::ReadFile(log_); }
  std::string Url() const {
    const std::string log = Log();
    const std::size_t at = log.find("url: ");
    if (at == std::string::npos) return {};
    const std::size_t end = log.find('\n', at);
    return end == std::string::npos ? std::string() : log.substr(at + 5, end - at - 5);
  }
  // Stop(signal): the exit status once the signal ended it.
  int Stop(int signal) {
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  process::Folder folder_;
  std::string log_ = folder_.Path("host.log");
  pid_t pid_ = -1;
};

TEST(ClassCommandTest, HostPrintsItsAddressAndCodeThenWhatHappens) {
  Host host({"--name", "7b", "--code", "K7P2QX"});
  const std::string url = host.Url();
  ASSERT_TRUE(url.starts_with("ws://") && url.ends_with("/class")) << host.Log();
  EXPECT_NE(host.Log().find("code: K7P2QX\n"), std::string::npos);
  // Bob joins and leaves; Alice (a key of her own) joins, sends Bob nothing and leaves.
  const Result bob = RsaDemo({"class", "join", url, "--code", "k7p2qx", "--name", "Bob",
                              "--modulus", "3233", "--key", "17"},
                             "{\"type\":\"leave\"}\n");
  EXPECT_EQ(bob.status, 0) << bob.err;
  EXPECT_TRUE(
      bob.out.starts_with("{\"type\":\"welcome\",\"class\":\"7b\",\"roster\":[{\"connected\":true,"
                          "\"e\":\"17\",\"n\":\"3233\",\"name\":\"Bob\""))
      << bob.out;
  EXPECT_TRUE(bob.out.ends_with("{\"type\":\"ended\"}\n")) << bob.out;
  const Result wrong = RsaDemo({"class", "join", url, "--code", "WRONG", "--name", "Mallory"});
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.out, "{\"type\":\"refused\",\"reason\":\"wrong class code\"}\n");
  EXPECT_EQ(wrong.err, "rsa-demo: refused: wrong class code\n");
  EXPECT_EQ(host.Stop(SIGTERM), 0);
  const std::string log = host.Log();
  EXPECT_NE(log.find("Bob joined\nBob left\nrefused "), std::string::npos) << log;
  EXPECT_NE(log.find(" (Mallory): wrong class code\n"), std::string::npos) << log;
  EXPECT_TRUE(log.ends_with("the class has ended\n")) << log;
}

// A member who stays is told when the host is ended by Ctrl+C, and exits 0.
TEST(ClassCommandTest, MembersSeeTheEndWhenTheHostIsInterrupted) {
  Host host({"--code", "K7P2QX"});
  const std::string url = host.Url();
  std::thread stop([&host] {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    host.Stop(SIGINT);
  });
  const Result alice = RsaDemo({"class", "join", url, "--code", "K7P2QX", "--name", "Alice"});
  stop.join();
  EXPECT_EQ(alice.status, 0) << alice.err;
  EXPECT_TRUE(alice.out.ends_with("{\"type\":\"ended\"}\n")) << alice.out;
}

TEST(ClassCommandTest, UsageErrorsAndNoClass) {
  const std::pair<Words, std::string> cases[] = {
      {{"class"}, "rsa-demo: class needs host, join or find\n"},
      {{"class", "teach"}, "rsa-demo: Unknown class command 'teach': host, join or find\n"},
      {{"class", "join", "ws://127.0.0.1:1/class", "--name", "A"},
       "rsa-demo: class join needs --code\n"},
      {{"class", "join", "http://x/", "--code", "K", "--name", "A"},
       "rsa-demo: 'http://x/' is not a ws:// address\n"},
      {{"class", "join", "ws://127.0.0.1:1/class", "--code", "K", "--name", ""},
       "rsa-demo: --name: a name must not be empty\n"},
      {{"class", "host", "--port", "70000"}, "rsa-demo: --port takes 0 to 65535, not '70000'\n"},
  };
  for (const auto& [words, err] : cases) {
    const Result result = RsaDemo(words);
    EXPECT_EQ(result.status, 2) << process::Joined(words);
    EXPECT_EQ(result.err, err + "Try 'rsa-demo class --help' for more information.\n");
  }
  // Nobody hosts on port 1.
  const Result none =
      RsaDemo({"class", "join", "ws://127.0.0.1:1/class", "--code", "K", "--name", "A"});
  EXPECT_EQ(none.status, 1);
  EXPECT_TRUE(none.err.starts_with("rsa-demo: no class at ws://127.0.0.1:1/class: ")) << none.err;
}

}  // namespace

namespace {

// Under a German locale: the host's log and a member's messages in German,
// Qt's own texts too, while the frames on the wire stay as they are.
TEST(ClassCommandTest, InGerman) {
  Host host({"--code", "K7P2QX"}, kGerman);
  const std::string url = host.Url();
  ASSERT_FALSE(url.empty()) << host.Log();
  const Result wrong =
      RsaDemoInGerman({"class", "join", url, "--code", "WRONG", "--name", "Mallory"});
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.out, "{\"type\":\"refused\",\"reason\":\"wrong class code\"}\n");
  EXPECT_EQ(wrong.err, "rsa-demo: abgelehnt: falscher Klassencode\n");
  const Result bob = RsaDemoInGerman({"class", "join", url, "--code", "K7P2QX", "--name", "Bob"},
                                     "{\"type\":\"leave\"}\n");
  EXPECT_EQ(bob.status, 0) << bob.err;
  EXPECT_EQ(host.Stop(SIGTERM), 0);
  const std::string log = host.Log();
  EXPECT_NE(log.find(" (Mallory) abgelehnt: falscher Klassencode\nBob ist beigetreten\n"
                     "Bob ist gegangen\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(log.ends_with("\ndie Klasse ist beendet\n")) << log;

  const std::pair<Words, std::string> usage[] = {
      {{"class"}, "rsa-demo: class braucht host, join oder find\n"},
      {{"class", "join", "ws://127.0.0.1:1/class", "--name", "A"},
       "rsa-demo: class join braucht --code\n"},
      {{"class", "join", "ws://127.0.0.1:1/class", "--code", "K", "--name", ""},
       "rsa-demo: --name: ein Name darf nicht leer sein\n"},
      {{"class", "host", "--port", "70000"}, "rsa-demo: --port nimmt 0 bis 65535, nicht „70000“\n"},
      {{"class", "find", "--seconds", "0"},
       "rsa-demo: --seconds nimmt eine Zahl über 0, bis 3600\n"},
      {{"class", "find", "--bogus"}, "rsa-demo: Unbekannte Option 'bogus'.\n"},  // Qt's own
  };
  for (const auto& [words, err] : usage) {
    const Result result = RsaDemoInGerman(words);
    EXPECT_EQ(result.status, 2) << process::Joined(words);
    EXPECT_EQ(result.err, err + "Mehr dazu mit „rsa-demo class --help“.\n");
  }
  const Result none =
      RsaDemoInGerman({"class", "join", "ws://127.0.0.1:1/class", "--code", "K", "--name", "A"});
  EXPECT_EQ(none.err,
            "rsa-demo: keine Klasse unter ws://127.0.0.1:1/class: Verbindung verweigert\n");

  // The help: German prose around the command's own words (its commands,
  // options, placeholders and the "url:" and "code:" lines it prints).
  const Result help = RsaDemoInGerman({"class", "--help"});
  EXPECT_TRUE(help.out.starts_with("Aufruf: rsa-demo class host [--name NAME]")) << help.out;
  const std::string prose = std::regex_replace(
      help.out, std::regex(R"(--[a-z]+|\b(class|host|join|find|url|code)\b|\b[A-Z]{2,}\b)"), "");
  EXPECT_EQ(germantext::EnglishWordsIn(prose), std::vector<std::string>{}) << help.out;
  EXPECT_EQ(germantext::UnfilledPlaces(help.out), std::vector<std::string>{});
}

}  // namespace
