// SPDX-License-Identifier: MIT
// The built rsa-demo run with arguments, as a user runs it: exit statuses,
// standard output and error, files, and no display needed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "process.h"

namespace {

using namespace std::string_literals;
using process::Joined;
using process::ReadFile;
using process::Result;
using process::WriteFile;
using Words = std::vector<std::string>;

// Runs rsa-demo with the arguments and input, without any display.
Result RsaDemo(const Words& arguments, const std::string& input = {}) {
  return process::Run(RSA_DEMO_PROGRAM, arguments, input);
}

// Standard output streams: what came before a failure stays written there.
struct RunCase {
  Words words;
  std::string input;
  int status;
  std::string out;
  std::string err;
};

const char* const kTry = "Try 'rsa-demo --help' for more information.\n";
const char* const kTryKeys = "Try 'rsa-demo keys --help' for more information.\n";
const char* const kTooLarge =
    "rsa-demo: Modulus 3233 is too large for text: a cipher character holds values up to 255. "
    "Use --numbers to encrypt and decrypt with this modulus\n";
const char* const kDistinct = "; RSA needs two distinct primes\n";

// clang-format off
const RunCase kCases[] = {
    {{"--version"}, "", 0, "rsa-demo 1.0\n", ""},
    {{"keys", "23", "11", "--count", "2"}, "", 0, "e,d\n3,147\n7,63\n", ""},
    {{"keys", "23", "11", "--first", "79"}, "", 0, "e,d\n219,219\n", ""},
    {{"keys", "23", "11", "--first", "80"}, "", 0, "e,d\n", ""},
    {{"keys", "2", "3"}, "", 0, "e,d\n", ""},
    {{"keys", "46349", "46349", "--first", "1073975853"}, "", 0, "e,d\n2148137099,1718509683\n2148137101,716045701\n2148137103,2148137103\n", "rsa-demo: warning: p = q = 46349"s + kDistinct},
    {{"keys", "46349", "46349", "--first", "1073975856"}, "", 0, "e,d\n", "rsa-demo: warning: p = q = 46349"s + kDistinct},
    {{"keys", "2147483647", "2147483647", "--count", "2"}, "", 0, "e,d\n5,3689348807869962653\n13,1418980310719216405\n", "rsa-demo: warning: p = q = 2147483647"s + kDistinct},
    {{"keys", "2147483647", "2147483647", "--first", "1148044757151599998"}, "", 0, "e,d\n4611686009837453311,922337201967490663\n4611686009837453315,4611686009837453315\n", "rsa-demo: warning: p = q = 2147483647"s + kDistinct},
    // A warning for p or q not prime, or p = q, and the list all the same (9 * 11 by hand: phi 80, e = 3, d = 27).
    {{"keys", "9", "11", "--count", "1"}, "", 0, "e,d\n3,27\n", "rsa-demo: warning: 9 is not prime (9 = 3 * 3)"s + kDistinct},
    {{"keys", "23", "2147483646", "--count", "0"}, "", 0, "e,d\n", "rsa-demo: warning: 2147483646 is not prime (2147483646 = 2 * 3 * 3 * 7 * 11 * 31 * 151 * 331)"s + kDistinct},
    {{"keys", "9", "9", "--count", "0"}, "", 0, "e,d\n", "rsa-demo: warning: 9 is not prime (9 = 3 * 3)"s + kDistinct + "rsa-demo: warning: p = q = 9" + kDistinct},
    {{"keys", "--count", "0", "--", "-7", "1"}, "", 0, "e,d\n", "rsa-demo: warning: -7 is not prime"s + kDistinct + "rsa-demo: warning: 1 is not prime" + kDistinct},
    {{"keys", "12x", "11"}, "", 2, "", "rsa-demo: '12x' is not a valid integer value\n"s + kTryKeys},
    // Bytes outside printable ASCII are escaped (U+00E9 is c3a9 in UTF-8).
    {{"keys", "1\x01\u00e9", "11"}, "", 2, "", "rsa-demo: '1\\x01\\xC3\\xA9' is not a valid integer value\n"s + kTryKeys},
    {{"keys", "23", "11", "--first", "0"}, "", 2, "", "rsa-demo: --first must be 1 or more\n"s + kTryKeys},
    {{"bogus"}, "", 2, "", "rsa-demo: Unknown command 'bogus'\n"s + kTry},
    {{"--bogus"}, "", 2, "", "rsa-demo: Unknown option 'bogus'.\n"s + kTry},
    {{"encrypt", "--key", "3", "--modulus", "253"}, "A", 0, "x", ""},
    {{"encrypt", "--key", "3", "--modulus", "253", "-", "-"}, "A\r\n", 0, "x\xAD\xF1", ""},
    {{"decrypt", "--key", "147", "--modulus", "253"}, "x\n\xAD\xF1", 0, "Ax\r\n", ""},  // no line rule
    {{"encrypt", "--key", "17", "--modulus", "3233"}, "A", 1, "", kTooLarge},
    {{"decrypt", "--key", "2753", "--modulus", "3233"}, "", 1, "", kTooLarge},
    {{"encrypt", "--key", "3", "--modulus", "0"}, "a", 1, "", "rsa-demo: Division by zero\n"},
    {{"encrypt", "--key", "3", "--modulus", "0"}, "", 0, "", ""},
    {{"encrypt", "--numbers", "--key", "17", "--modulus", "3233"}, "AA\0"s, 0, "2790 2790 0\n", ""},
    {{"encrypt", "--numbers", "--key", "17", "--modulus", "3233"}, "", 0, "", ""},
    {{"decrypt", "--numbers", "--key", "2753", "--modulus", "3233"}, " 2790\t2790\r\n0\n", 0, "AA\0"s, ""},
    {{"decrypt", "--numbers", "--key", "2753", "--modulus", "3233"}, "2790 12a", 1, "A", "rsa-demo: standard input: Number 2, '12a', is not a decimal number\n"},
    {{"decrypt", "--numbers", "--key", "2753", "--modulus", "3233"}, "2790 1\xE9\x01", 1, "A", "rsa-demo: standard input: Number 2, '1\\xE9\\x01', is not a decimal number\n"},
    {{"decrypt", "--numbers", "--key", "2753", "--modulus", "3233"}, "2790 256", 1, "A", "rsa-demo: standard input: Number 2, 256, decrypts to 1480, which is not a byte (0 to 255)\n"},
    {{"encrypt", "--key", "17"}, "", 2, "", "rsa-demo: encrypt needs --modulus\nTry 'rsa-demo encrypt --help' for more information.\n"},
};
// clang-format on

TEST(CommandLineTest, StatusOutputAndMessages) {
  for (const auto& c : kCases) {
    const Result result = RsaDemo(c.words, c.input);
    const auto where = Joined(c.words);
    EXPECT_EQ(result.status, c.status) << where;
    EXPECT_EQ(result.out, c.out) << where;
    EXPECT_EQ(result.err, c.err) << where;
  }
}

// A number of 100,000 digits is quoted by its ends, as the window's box quotes it.
TEST(CommandLineTest, LongNumberIsCutOnStandardError) {
  const std::string digits(100000, '7');
  const Result result = RsaDemo({"keys", digits, "11"});
  EXPECT_EQ(result.status, 2);
  const std::string line = result.err.substr(0, result.err.find('\n'));
  EXPECT_LE(line.size(), 1000u + 10u);
  EXPECT_TRUE(line.starts_with("rsa-demo: '777")) << line;
  EXPECT_NE(line.find("7 ... 7"), std::string::npos) << line;
  EXPECT_TRUE(line.ends_with("777' is not a valid integer value")) << line;
}

TEST(CommandLineTest, HelpGoesToStandardOutput) {
  for (const Words& words :
       {Words{"--help"}, Words{"keys", "--help"}, Words{"encrypt", "-h"},
        Words{"decrypt", "--help"}, Words{"sign", "--help"}, Words{"verify", "-h"},
        Words{"primes", "--help"}, Words{"break", "--help"}, Words{"attack", "--help"}}) {
    const Result result = RsaDemo(words);
    EXPECT_EQ(result.status, 0) << Joined(words);
    EXPECT_NE(result.out.find("Usage: "), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "");
  }
}

class CommandLineFilesTest : public testing::Test {
 protected:
  std::string Path(const char* name) const { return folder_.Path(name); }
  static void Write(const std::string& path, const std::string& bytes) { WriteFile(path, bytes); }
  static std::string Read(const std::string& path) { return ReadFile(path); }
  // The names in the folder, so that no temporary file is left behind.
  std::string Names() const { return folder_.Names(); }

  process::Folder folder_;
};

// Files of every byte, larger than one piece read at a time, go through
// encrypt and decrypt in both forms and come back; the cipher files are what
// standard output gives for the same input.
TEST_F(CommandLineFilesTest, RoundTripInBothForms) {
  std::mt19937 random(6);
  std::string plain;
  for (int i = 0; i < (3 << 20) / 2; ++i) plain += static_cast<char>(random() % 253);
  Write(Path("plain"), plain);
  struct Form {
    Words encrypt, decrypt;
  };
  const Form forms[] = {
      {{"encrypt", "--key", "3", "--modulus", "253"},
       {"decrypt", "--key", "147", "--modulus", "253"}},
      {{"encrypt", "--numbers", "--key", "$11", "--modulus", "3233"},
       {"decrypt", "--numbers", "--key", "2753", "--modulus", "3233"}},
  };
  const auto with = [](Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
  };
  for (const Form& form : forms) {
    const auto where = Joined(form.encrypt);
    ASSERT_EQ(RsaDemo(with(form.encrypt, {Path("plain"), Path("cipher")})).status, 0) << where;
    ASSERT_EQ(RsaDemo(with(form.decrypt, {Path("cipher"), Path("back")})).status, 0) << where;
    EXPECT_TRUE(Read(Path("back")) == plain) << where;
    const Result piped = RsaDemo(form.encrypt, plain);
    EXPECT_TRUE(piped.out == Read(Path("cipher"))) << where;
  }
  const std::string numbers = Read(Path("cipher"));
  EXPECT_EQ(numbers.back(), '\n');
  EXPECT_EQ(numbers.find("  "), std::string::npos);
  // The same file as input and output: it is replaced only once it is read.
  ASSERT_EQ(RsaDemo({"decrypt", "--numbers", "--key", "2753", "--modulus", "3233", Path("cipher"),
                     Path("cipher")})
                .status,
            0);
  EXPECT_TRUE(Read(Path("cipher")) == plain);
  EXPECT_EQ(Names(), "back cipher plain");
}

// A failure leaves OUT as it was, or absent, and no temporary file.
TEST_F(CommandLineFilesTest, FailureLeavesNoOutput) {
  // A bad number far past the first piece read: output was written before it failed.
  std::string numbers;
  for (int i = 0; i < 400000; ++i) numbers += "2790 ";
  numbers += "12a 2790\n";
  Write(Path("numbers"), numbers);
  Write(Path("old"), "old");
  const auto decrypt = [](const std::string& in, const std::string& out) {
    return Words{"decrypt", "--numbers", "--key", "2753", "--modulus", "3233", in, out};
  };

  Result result = RsaDemo(decrypt(Path("numbers"), Path("old")));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "rsa-demo: '" + Path("numbers") + "': Number 400001, '12a', is not a decimal number\n");
  EXPECT_EQ(Read(Path("old")), "old");

  result = RsaDemo(decrypt(Path("numbers"), Path("new")));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");

  result = RsaDemo(decrypt(Path("missing"), Path("new")));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "rsa-demo: cannot open '" + Path("missing") + "': No such file or directory\n");

  result = RsaDemo(decrypt(Path("numbers"), Path("no folder/new")));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err.rfind("rsa-demo: cannot write '" + Path("no folder/new") + "': ", 0), 0u)
      << result.err;

  result = RsaDemo(decrypt(folder_.Path(), Path("new")));
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find(folder_.Path()), std::string::npos) << result.err;

  EXPECT_EQ(Names(), "numbers old");
}

// Reads a FIFO on a thread of its own, as `cat fifo` would, until its writer closes it.
class FifoReader {
 public:
  explicit FifoReader(const std::string& path)
      : path_(path), thread_([this] {
          const int fifo = ::open(path_.c_str(), O_RDONLY);
          char piece[1 << 16];
          ssize_t got = 0;
          while (fifo >= 0 && (got = ::read(fifo, piece, sizeof piece)) > 0) {
            bytes_.append(piece, static_cast<std::size_t>(got));
          }
          if (fifo >= 0) ::close(fifo);
          done_ = true;
        }) {}
  // Bytes(): what was read; when no program wrote to the FIFO, opening it for
  // writing once ends the reading.
  std::string Bytes() {
    while (!done_) {
      const int fifo = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fifo >= 0) ::close(fifo);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    thread_.join();
    return bytes_;
  }
  ~FifoReader() {
    if (thread_.joinable()) Bytes();
  }

 private:
  std::string path_;
  std::string bytes_;
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

// The status of a path, or of a link itself; all zero when there is none.
struct stat Look(const std::string& path, bool link = false) {
  struct stat status {};
  const std::string& name = path;
  if ((link ? ::lstat(name.c_str(), &status) : ::stat(name.c_str(), &status)) != 0) status = {};
  return status;
}

mode_t Umask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// What becomes of each kind of output target: a regular file is replaced
// whole and keeps its permission bits (a link to one stays a link); anything
// else is written directly and stays what it is, as `cat > target` does.
TEST_F(CommandLineFilesTest, OutputTargets) {
  std::string plain, cipher;  // "A\r\n" is "x\xAD\xF1" under e = 3, n = 253 (see the table above)
  for (int i = 0; i < 100000; ++i) plain += "A\r\n", cipher += "x\xAD\xF1";
  Write(Path("plain"), plain);
  const bool root = ::geteuid() == 0;
  struct Target {
    const char* what;
    std::string path;
    std::function<void()> before;  // makes the target
    int status;
    std::string err;
    std::function<void(const Result&)> after;  // checks it
  };
  std::unique_ptr<FifoReader> reader;
  const Target targets[] = {
      {"new file", Path("new"), [] {}, 0, "",
       [&](const Result&) {
         EXPECT_TRUE(Read(Path("new")) == cipher);
         EXPECT_EQ(Look(Path("new")).st_mode & 07777, 0666 & ~Umask());
       }},
      // A read-only file is refused as the shell's `>` refuses it; root may
      // write it, as with `>` (ReadOnlyTargetIsRefusedForAUser runs as a user).
      {"read-only file", Path("read-only"),
       [&] {
         Write(Path("read-only"), "old");
         ASSERT_EQ(::chmod(Path("read-only").c_str(), 0444), 0);
       },
       root ? 0 : 1,
       root ? "" : "rsa-demo: cannot write '" + Path("read-only") + "': Permission denied\n",
       [&](const Result&) {
         EXPECT_TRUE(Read(Path("read-only")) == (root ? cipher : "old"));
         EXPECT_EQ(Look(Path("read-only")).st_mode & 07777, 0444u);
       }},
      {"file of mode 0751", Path("script"),
       [&] {
         Write(Path("script"), "old");
         ASSERT_EQ(::chmod(Path("script").c_str(), 0751), 0);
       },
       0, "", [&](const Result&) { EXPECT_EQ(Look(Path("script")).st_mode & 07777, 0751u); }},
      {"link to a file", Path("link"),
       [&] {
         Write(Path("linked"), "old");
         ASSERT_EQ(::symlink("linked", Path("link").c_str()), 0);
       },
       0, "",
       [&](const Result&) {
         EXPECT_TRUE(S_ISLNK(Look(Path("link"), true).st_mode));
         EXPECT_TRUE(Read(Path("linked")) == cipher);
       }},
      {"FIFO", Path("fifo"),
       [&] {
         ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
         reader = std::make_unique<FifoReader>(Path("fifo"));
       },
       0, "",
       [&](const Result&) {
         EXPECT_TRUE(reader->Bytes() == cipher);  // the reader gets every byte
         EXPECT_TRUE(S_ISFIFO(Look(Path("fifo")).st_mode));
       }},
      {"/dev/stdout", "/dev/stdout", [] {}, 0, "",
       [&](const Result& result) { EXPECT_TRUE(result.out == cipher); }},
      {"/dev/null", "/dev/null", [] {}, 0, "",
       [&](const Result&) {
         EXPECT_TRUE(S_ISCHR(Look("/dev/null").st_mode));
         EXPECT_EQ(Look("/dev/null").st_rdev, makedev(1, 3));
       }},
      {"/dev/full", "/dev/full", [] {}, 1,
       "rsa-demo: cannot write '/dev/full': No space left on device\n",
       [&](const Result&) { EXPECT_TRUE(S_ISCHR(Look("/dev/full").st_mode)); }},
      // A device node of our own (mknod needs root), which root could
      // replace by mistake: a copy of /dev/null.
      {"device node", Path("null"),
       [&] { ASSERT_EQ(::mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); }, 0, "",
       [&](const Result&) {
         EXPECT_TRUE(S_ISCHR(Look(Path("null")).st_mode));
         EXPECT_EQ(Look(Path("null")).st_rdev, makedev(1, 3));
       }},
  };
  for (const Target& target : targets) {
    if (!root && std::string(target.what) == "device node") continue;
    SCOPED_TRACE(target.what);
    target.before();
    const Result result =
        RsaDemo({"encrypt", "--key", "3", "--modulus", "253", Path("plain"), target.path});
    EXPECT_EQ(result.status, target.status);
    EXPECT_EQ(result.err, target.err);
    target.after(result);
  }
  const std::string names = root ? "fifo link linked new null plain read-only script"
                                 : "fifo link linked new plain read-only script";
  EXPECT_EQ(Names(), names);  // and no temporary file
}

// A full file system (a tmpfs of 64 KiB in a mount namespace of its own,
// which needs root): the true reason, the old file as it was, and no new one.
TEST_F(CommandLineFilesTest, FullFileSystem) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  std::string plain(1 << 20, 'A');
  Write(Path("plain"), plain);
  ASSERT_TRUE(std::filesystem::create_directory(Path("small")));
  const std::string small = Path("small");
  // In the namespace: mount, keep an old file, fail to replace it and to
  // write a new one, then list what is left and show the old file.
  const std::string script =
      "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 99; printf old > \"$1/old\"; "
      "\"$0\" encrypt --key 3 --modulus 253 \"$2\" \"$1/old\"; a=$?; "
      "\"$0\" encrypt --key 3 --modulus 253 \"$2\" \"$1/new\"; b=$?; "
      "ls -A \"$1\"; cat \"$1/old\"; exit $((a * 10 + b))";
  const Result run = process::Run(
      "unshare", {"--mount", "sh", "-c", script, RSA_DEMO_PROGRAM, small, Path("plain")});
  if (run.status == 99) GTEST_SKIP() << "no tmpfs here";
  EXPECT_EQ(run.status, 11);
  EXPECT_EQ(run.out, "old\nold");
  const std::string full = ": No space left on device\n";
  EXPECT_EQ(run.err, "rsa-demo: cannot write '" + small + "/old'" + full +
                         "rsa-demo: cannot write '" + small + "/new'" + full);
}

}  // namespace

// As a user who may not write it, a read-only target is refused with the
// system's reason and stays as it was; run as nobody when the tests run as root.
TEST_F(CommandLineFilesTest, ReadOnlyTargetIsRefusedForAUser) {
  ASSERT_EQ(::chmod(folder_.Path().c_str(), 0777), 0);
  Write(Path("in.txt"), "A");
  Write(Path("ro.txt"), "old");
  ASSERT_EQ(::chmod(Path("in.txt").c_str(), 0644), 0);
  ASSERT_EQ(::chmod(Path("ro.txt").c_str(), 0444), 0);
  const Words encrypt{"encrypt",   "--numbers", "--key",        "17",
                      "--modulus", "3233",      Path("in.txt"), Path("ro.txt")};
  Words words = encrypt;
  std::string program = RSA_DEMO_PROGRAM;
  if (::geteuid() == 0) {
    words.insert(words.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", program});
    program = "setpriv";
  }
  const Result result = process::Run(program, words);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "rsa-demo: cannot write '" + Path("ro.txt") + "': Permission denied\n");
  EXPECT_EQ(Read(Path("ro.txt")), "old");
  EXPECT_EQ(Names(), "in.txt ro.txt");
}

// Appending the output to its own input would grow the file for ever: it is
// refused as cat refuses it, whether the input is named or standard input.
TEST_F(CommandLineFilesTest, OutputAppendedToItsInputIsRefused) {
  Write(Path("f"), "HELLO");
  const std::string program = RSA_DEMO_PROGRAM;
  for (const std::string& input : {"'" + Path("f") + "'", "- < '" + Path("f") + "'"}) {
    // A time limit, so that the fault shows as a failure and not as a full disk.
    const Result result = process::Run(
        "/bin/sh", {"-c", "timeout 10 '" + program + "' encrypt --key 3 --modulus 253 " + input +
                              " >> '" + Path("f") + "'"});
    EXPECT_EQ(result.status, 1) << input;
    const std::string name = input[0] == '-' ? "standard input" : "'" + Path("f") + "'";
    EXPECT_EQ(result.err, "rsa-demo: " + name + ": input file is output file\n");
    EXPECT_EQ(Read(Path("f")), "HELLO");
  }
  // Another file appended to, and the input named as its own output file, are fine.
  const Result other =
      process::Run("/bin/sh", {"-c", "'" + program + "' encrypt --key 3 --modulus 253 '" +
                                         Path("f") + "' >> '" + Path("g") + "'"});
  EXPECT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(RsaDemo({"encrypt", "--key", "3", "--modulus", "253", Path("f"), Path("f")}).status, 0);
  EXPECT_EQ(Read(Path("f")), Read(Path("g")));
}

// A file with a second name keeps both: the new bytes are written into it.
TEST_F(CommandLineFilesTest, HardLinkedTargetKeepsItsLinks) {
  Write(Path("in.txt"), "A");
  Write(Path("out.txt"), "old");
  ASSERT_EQ(::link(Path("out.txt").c_str(), Path("other-name.txt").c_str()), 0);
  const Result result = RsaDemo({"encrypt", "--numbers", "--key", "17", "--modulus", "3233",
                                 Path("in.txt"), Path("out.txt")});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Read(Path("out.txt")), "2790\n");
  EXPECT_EQ(Read(Path("other-name.txt")), "2790\n");
  struct stat status {};
  ASSERT_EQ(::stat(Path("out.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_nlink, 2u);
  EXPECT_EQ(Names(), "in.txt other-name.txt out.txt");
}

// Ended by SIGINT, SIGTERM or SIGHUP while it writes, the program removes the
// file it was writing beside the target; the target stays as it was.
TEST_F(CommandLineFilesTest, SignalRemovesTheFileBeingWritten) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    ASSERT_EQ(::mkfifo(Path("in").c_str(), 0600), 0);
    Write(Path("out"), "old");
    std::vector<std::string> words{RSA_DEMO_PROGRAM, "encrypt", "--numbers", "--key",    "17",
                                   "--modulus",      "3233",    Path("in"),  Path("out")};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    // Bytes through the FIFO, so that the program runs and writes beside its target.
    const int fifo = ::open(Path("in").c_str(), O_WRONLY);
    ASSERT_GE(fifo, 0);
    const std::string bytes(1 << 20, 'A');
    ASSERT_EQ(::write(fifo, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    for (int wait = 0; wait < 500 && Names().find("out.") == std::string::npos; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(Names().find("out."), std::string::npos) << "no file beside the target";
    ::kill(child, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(fifo);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_EQ(Names(), "in out") << signal;
    EXPECT_EQ(Read(Path("out")), "old");
    ::unlink(Path("in").c_str());
  }
}
