// SPDX-License-Identifier: MIT
// Reading and writing files: what each kind of file gets, and what a failure
// leaves. The command line's table of output targets runs the same rules
// through the program (commandline_test.cpp); here are the rules that only
// the window uses (never waiting) and what a writer leaves behind.
#include "text/fileio.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

class FileIoTest : public testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/fileio_test.XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    folder_ = folder;
  }
  void TearDown() override {
    for (const std::string& name : Names()) ::unlink(Path(name).c_str());
    ::rmdir(folder_.c_str());
  }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  // The folder's entries, so that no temporary file is left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    if (DIR* folder = ::opendir(folder_.c_str())) {
      while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
      }
      ::closedir(folder);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  static void Write(const std::string& path, const std::string& bytes) {
    FileWriter writer(path, Opening::Wait);
    writer.Write(bytes);
    writer.Commit();
  }
  static std::string Read(const std::string& path) {
    FileReader reader(path, Opening::Wait);
    std::string bytes(1 << 16, '\0');
    bytes.resize(reader.Read(bytes.data(), bytes.size()));
    return bytes;
  }
  // The message of what a call throws, or "" when it throws nothing.
  template <typename Call>
  static std::string Failure(Call call) {
    try {
      call();
    } catch (const EFileSystem& failure) {
      return failure.what();
    }
    return "";
  }

  std::string folder_;
};

// Until Commit the old file stays; a writer ended without Commit leaves it
// and nothing else; Commit gives the new bytes the old permission bits.
TEST_F(FileIoTest, RegularFileIsReplacedWholeKeepingItsMode) {
  const std::string path = Path("kept");
  Write(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  {
    FileWriter writer(path, Opening::NoWait);
    writer.Write("new bytes");
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Names().size(), 2u);  // and the new file beside it
  }
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"kept"});
  Write(path, "new bytes");
  EXPECT_EQ(Read(path), "new bytes");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"kept"});
}

// The file beside the target may hold a decrypted text: nobody else can read
// it while it is written; it takes the target's mode (or a new file's) at Commit.
TEST_F(FileIoTest, NewFileIsPrivateUntilCommit) {
  const mode_t mask = ::umask(022);
  for (const bool existing : {true, false}) {
    const std::string path = Path("secret");
    ::unlink(path.c_str());
    if (existing) {
      Write(path, "old");
      ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    }
    FileWriter writer(path, Opening::NoWait);
    writer.Write("plain text");
    for (const std::string& name : Names()) {
      if (name == "secret") continue;
      struct stat beside {};
      ASSERT_EQ(::stat(Path(name).c_str(), &beside), 0);
      EXPECT_EQ(beside.st_mode & 07777, 0600u) << name;
    }
    writer.Commit();
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u) << existing;  // the old mode, or 0666 less the umask
  }
  ::umask(mask);
}

// A link to a regular file stays a link, and the file it names gets the bytes.
TEST_F(FileIoTest, LinkStaysALink) {
  Write(Path("file"), "old");
  ASSERT_EQ(::symlink("file", Path("link").c_str()), 0);
  Write(Path("link"), "new");
  struct stat status {};
  ASSERT_EQ(::lstat(Path("link").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_EQ(Read(Path("file")), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"file", "link"}));
}

TEST_F(FileIoTest, FailuresGiveTheSystemsReason) {
  EXPECT_EQ(Failure([&] { FileReader(Path("missing"), Opening::Wait); }),
            "No such file or directory");
  EXPECT_EQ(Failure([&] { Write(Path("no folder/new"), "x"); }), "No such file or directory");
  EXPECT_EQ(Failure([&] { Write(folder_, "x"); }), "Is a directory");
  EXPECT_EQ(Failure([&] { Write("/dev/full", "x"); }), "No space left on device");
  EXPECT_EQ(Failure([&] { Write("/dev/null", "x"); }), "");
  struct stat status {};
  ASSERT_EQ(::stat("/dev/null", &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  EXPECT_EQ(Names(), std::vector<std::string>{});
}

// Never waiting: reading refuses anything but a regular file; writing
// refuses a FIFO that no program reads, and a reader that goes away fails
// the write instead of ending the program with SIGPIPE.
TEST_F(FileIoTest, NoWaitNeverBlocks) {
  const std::string fifo = Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(Failure([&] { FileReader(fifo, Opening::NoWait); }), "not a regular file (a FIFO)");
  EXPECT_EQ(Failure([&] { FileReader(folder_, Opening::NoWait); }),
            "not a regular file (a folder)");
  EXPECT_EQ(Failure([&] { FileReader("/dev/zero", Opening::NoWait); }),
            "not a regular file (a character device)");
  EXPECT_EQ(Failure([&] { FileWriter(fifo, Opening::NoWait); }),
            "no program is reading from the FIFO");

  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FileWriter writer(fifo, Opening::NoWait);
  writer.Write("to the reader");
  char got[32] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 13);
  EXPECT_EQ(std::string(got), "to the reader");
  ::close(reader);
  EXPECT_EQ(Failure([&] { writer.Write("to nobody"); }), "Broken pipe");
  EXPECT_EQ(Failure([&] { writer.Commit(); }), "");
}

// Waiting, as cat does: a FIFO is read once a program writes to it.
TEST_F(FileIoTest, WaitReadsAFifo) {
  const std::string fifo = Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] { Write(fifo, "through the FIFO"); });
  EXPECT_EQ(Read(fifo), "through the FIFO");
  writer.join();
}

}  // namespace
