// SPDX-License-Identifier: MIT
#include "text/fileio.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

[[noreturn]] void Fail(int error) { throw EFileSystem(std::strerror(error)); }

// What a file that is not a regular one is, as a message names it.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "of an unknown kind";
}

// Closes a descriptor; the error of the close, or 0.
int Close(int descriptor) {
  // Linux releases the descriptor even when close fails (EINTR included): never retry.
  return ::close(descriptor) == 0 ? 0 : errno;
}

// Closes a descriptor of ours and forgets it.
void Drop(int& descriptor) {
  Close(descriptor);
  descriptor = -1;
}

// Opens a path, again after a signal; -1 with errno when it fails.
int OpenPath(const std::string& path, int flags, mode_t mode = 0) {
  int descriptor = -1;
  do {
    descriptor = ::open(path.c_str(), flags, mode);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

// The status of an open descriptor; when there is none, the descriptor is
// closed and the reason thrown.
struct stat StatusOf(int& descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    const int error = errno;
    Drop(descriptor);
    Fail(error);
  }
  return status;
}

// While it lives, SIGPIPE is blocked in this thread, so that a write to a
// pipe without a reader fails with EPIPE; one it raised is taken away again.
class SigpipeBlocked {
 public:
  explicit SigpipeBlocked(bool active) : active_(active) {
    if (!active_) return;
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe, &old_);
  }
  ~SigpipeBlocked() {
    if (!active_) return;
    sigset_t pending;
    sigpending(&pending);
    if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
      sigset_t pipe;
      sigemptyset(&pipe);
      sigaddset(&pipe, SIGPIPE);
      const timespec now{0, 0};
      while (sigtimedwait(&pipe, nullptr, &now) == -1 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigpipeBlocked(const SigpipeBlocked&) = delete;
  SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

 private:
  bool active_;
  bool wasPending_ = false;
  sigset_t old_{};
};

// The folder part of a path ("." for none) and the name.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

// --- reading ----------------------------------------------------------------

FileReader::FileReader(const std::string& path, Opening opening) : owned_(true) {
  int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY;
  if (opening == Opening::NoWait) flags |= O_NONBLOCK;
  descriptor_ = OpenPath(path, flags);
  if (descriptor_ < 0) Fail(errno);
  const struct stat status = StatusOf(descriptor_);
  if (S_ISREG(status.st_mode)) {
    size_ = static_cast<std::int64_t>(status.st_size);
  } else if (opening == Opening::NoWait) {
    Drop(descriptor_);
    throw EFileSystem(std::string("not a regular file (") + KindOf(status.st_mode) + ")");
  }
}

FileReader::FileReader(FileReader&& other) noexcept
    : descriptor_(other.descriptor_), owned_(other.owned_), size_(other.size_) {
  other.descriptor_ = -1;
}

FileReader::~FileReader() {
  if (owned_ && descriptor_ >= 0) Close(descriptor_);
}

std::size_t FileReader::Read(char* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(descriptor_, buffer + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail(errno);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

// --- writing ----------------------------------------------------------------

FileWriter::FileWriter(const std::string& path, Opening opening) : opening_(opening) {
  struct stat status {};
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (!exists && errno != ENOENT) Fail(errno);  // ENOENT: a new file, or a link to none
  if (exists && !S_ISREG(status.st_mode) && OpenDirectly(path, status)) return;
  OpenBeside(path, exists ? &status : nullptr);
}

bool FileWriter::OpenDirectly(const std::string& path, struct stat& status) {
  int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
  if (opening_ == Opening::NoWait) flags |= O_NONBLOCK;
  descriptor_ = OpenPath(path, flags);
  if (descriptor_ < 0) {
    if (errno == ENXIO && S_ISFIFO(status.st_mode)) {
      throw EFileSystem("no program is reading from the FIFO");
    }
    Fail(errno);
  }
  status = StatusOf(descriptor_);
  if (S_ISREG(status.st_mode)) {
    // A regular file since the look: it is replaced whole, as any other.
    Drop(descriptor_);
    return false;
  }
  if (opening_ == Opening::NoWait) {
    // Opened without waiting; the writes may wait for a slow reader.
    const int current = ::fcntl(descriptor_, F_GETFL);
    if (current >= 0) ::fcntl(descriptor_, F_SETFL, current & ~O_NONBLOCK);
  }
  return true;
}

void FileWriter::OpenBeside(const std::string& path, const struct stat* existing) {
  // A link to a regular file stays a link: its file is the one replaced.
  target_ = path;
  replacing_ = existing != nullptr;
  if (replacing_) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      char* resolved = ::realpath(path.c_str(), nullptr);
      if (resolved == nullptr) Fail(errno);
      target_ = resolved;
      std::free(resolved);
    }
    mode_ = existing->st_mode & 07777;
    owner_ = existing->st_uid;
    group_ = existing->st_gid;
  }
  // The new file beside the target, under a name that no other file has;
  // the name stays short enough for any file system.
  const std::string stem = FolderOf(target_) + "/" + NameOf(target_).substr(0, 200) + ".";
  std::random_device device;
  std::mt19937 random(device());
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = stem;
    for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    descriptor_ = OpenPath(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor_ >= 0) {
      temporary_ = std::move(name);
      return;
    }
    if (errno != EEXIST) Fail(errno);
  }
  Fail(EEXIST);
}

FileWriter::FileWriter(FileWriter&& other) noexcept
    : descriptor_(other.descriptor_),
      owned_(other.owned_),
      opening_(other.opening_),
      target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      replacing_(other.replacing_),
      mode_(other.mode_),
      owner_(other.owner_),
      group_(other.group_) {
  other.descriptor_ = -1;
  other.temporary_.clear();
}

FileWriter::~FileWriter() {
  if (owned_ && descriptor_ >= 0) Close(descriptor_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void FileWriter::Write(std::string_view bytes) {
  const SigpipeBlocked blocked(opening_ == Opening::NoWait && temporary_.empty());
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail(errno);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void FileWriter::Commit() {
  if (!owned_) return;
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (temporary_.empty()) {
    if (const int error = Close(descriptor)) Fail(error);
    return;
  }
  // The new file takes the old one's owner and group where allowed (a
  // user may give it a group of theirs), then its permission bits, which
  // a change of owner may have cleared.
  int error = 0;
  if (replacing_) {
    if (::fchown(descriptor, owner_, group_) != 0) {
      [[maybe_unused]] const int ignored = ::fchown(descriptor, static_cast<uid_t>(-1), group_);
    }
    if (::fchmod(descriptor, mode_) != 0) error = errno;
  }
  // The bytes on the disk before the name moves, so that a crash leaves the
  // old file or the new one, whole.
  if (error == 0 && ::fsync(descriptor) != 0) error = errno;
  if (const int closed = Close(descriptor); error == 0) error = closed;
  if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) error = errno;
  if (error != 0) Fail(error);  // the destructor removes the new file
  temporary_.clear();
}

void AppendToFile(const std::string& path,
                  const std::function<std::string(std::string_view)>& bytesFor) {
  const auto fail = [](const std::string& reason) { throw EFileSystem(reason); };
  // Never waits: a FIFO opens at once (read and write), and is refused below.
  const int file = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (file < 0) fail(std::strerror(errno));
  struct Closer {
    int file;
    ~Closer() { close(file); }
  } closer{file};
  struct stat status {};
  if (fstat(file, &status) != 0) fail(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) fail("not a regular file");
  char end[2] = {};
  const off_t from = status.st_size > 2 ? status.st_size - 2 : 0;
  const ssize_t got = pread(file, end, static_cast<std::size_t>(status.st_size - from), from);
  if (got < 0) fail(std::strerror(errno));
  const std::string bytes = bytesFor(std::string_view(end, static_cast<std::size_t>(got)));
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t now = write(file, bytes.data() + written, bytes.size() - written);
    if (now < 0 && errno == EINTR) continue;
    if (now < 0) fail(std::strerror(errno));
    written += static_cast<std::size_t>(now);
  }
  if (fsync(file) != 0 && errno != EINVAL) fail(std::strerror(errno));
}

bool IsSameFile(const std::string& path, int descriptor) {
  struct stat named {
  }, open{};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(descriptor, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}
