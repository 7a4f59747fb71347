// SPDX-License-Identifier: MIT
#include "text/fileio.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "text/translate.h"

namespace {

// The reasons a file operation meets most, as the C library says them in
// English, marked for translation.
struct ErrorName {
  int error;
  const char* text;
};
constexpr ErrorName kErrorNames[] = {
    {ENOENT, QT_TRANSLATE_NOOP("text/fileio", "No such file or directory")},
    {EACCES, QT_TRANSLATE_NOOP("text/fileio", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("text/fileio", "Operation not permitted")},
    {EISDIR, QT_TRANSLATE_NOOP("text/fileio", "Is a directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("text/fileio", "Not a directory")},
    {EEXIST, QT_TRANSLATE_NOOP("text/fileio", "File exists")},
    {ENOSPC, QT_TRANSLATE_NOOP("text/fileio", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("text/fileio", "Disk quota exceeded")},
    {EROFS, QT_TRANSLATE_NOOP("text/fileio", "Read-only file system")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("text/fileio", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("text/fileio", "Too many levels of symbolic links")},
    {EIO, QT_TRANSLATE_NOOP("text/fileio", "Input/output error")},
    {EFBIG, QT_TRANSLATE_NOOP("text/fileio", "File too large")},
    {EBUSY, QT_TRANSLATE_NOOP("text/fileio", "Device or resource busy")},
    {ETXTBSY, QT_TRANSLATE_NOOP("text/fileio", "Text file busy")},
    {EPIPE, QT_TRANSLATE_NOOP("text/fileio", "Broken pipe")},
    {ENXIO, QT_TRANSLATE_NOOP("text/fileio", "No such device or address")},
    {EMFILE, QT_TRANSLATE_NOOP("text/fileio", "Too many open files")},
    {EXDEV, QT_TRANSLATE_NOOP("text/fileio", "Invalid cross-device link")},
};

// ErrorText(error): the reason of an errno: the C library's own words, but
// in a language the program has its texts in for the reasons above.
std::string ErrorText(int error) {
  if (i18n::CurrentLanguage() != i18n::Language::English) {
    for (const ErrorName& name : kErrorNames) {
      if (name.error == error) return i18n::translate("text/fileio", name.text);
    }
  }
  return std::strerror(error);
}

[[noreturn]] void Fail(int error) { throw EFileSystem(ErrorText(error)); }

// What a file that is not a regular one is, as a message names it.
std::string NotRegular(mode_t mode) {
  const char* kind = QT_TRANSLATE_NOOP("text/fileio", "not a regular file (of an unknown kind)");
  if (S_ISDIR(mode)) kind = QT_TRANSLATE_NOOP("text/fileio", "not a regular file (a folder)");
  if (S_ISFIFO(mode)) kind = QT_TRANSLATE_NOOP("text/fileio", "not a regular file (a FIFO)");
  if (S_ISCHR(mode)) {
    kind = QT_TRANSLATE_NOOP("text/fileio", "not a regular file (a character device)");
  }
  if (S_ISBLK(mode)) kind = QT_TRANSLATE_NOOP("text/fileio", "not a regular file (a block device)");
  if (S_ISSOCK(mode)) kind = QT_TRANSLATE_NOOP("text/fileio", "not a regular file (a socket)");
  return i18n::translate("text/fileio", kind);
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

// The permission bits a new file gets from the process's umask: read from
// /proc (which leaves the umask alone), else by setting it and back.
mode_t NewFileMode() {
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status) != nullptr) {
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    }
    std::fclose(status);
    if (found) return static_cast<mode_t>(0666 & ~mask);
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// The new files beside their targets that are being written now, so that a
// signal that ends the program removes them: a fixed table that a signal
// handler reads without locks (a slot's path is complete before it is marked
// used, and unmarked before it changes).
struct TemporarySlot {
  std::atomic<bool> used{false};
  char path[4096] = {};
};
TemporarySlot temporarySlots[32];

// Remember(path): a slot for the path, or -1 when it is too long or all are taken.
int Remember(const std::string& path) {
  if (path.size() >= sizeof temporarySlots[0].path) return -1;
  static std::atomic<bool> claiming[32];
  for (int i = 0; i < 32; ++i) {
    if (temporarySlots[i].used.load() || claiming[i].exchange(true)) continue;
    if (temporarySlots[i].used.load()) {
      claiming[i] = false;
      continue;
    }
    std::memcpy(temporarySlots[i].path, path.c_str(), path.size() + 1);
    temporarySlots[i].used.store(true);
    claiming[i] = false;
    return i;
  }
  return -1;
}

void Forget(int slot) {
  if (slot >= 0) temporarySlots[slot].used.store(false);
}

extern "C" void RemoveTemporariesAndDie(int signal) {
  for (TemporarySlot& slot : temporarySlots) {
    if (slot.used.load()) ::unlink(slot.path);
  }
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

void RemoveTemporariesOnSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction current {};
    // A signal the program ignores or handles itself stays as it is.
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction removing {};
    removing.sa_handler = RemoveTemporariesAndDie;
    sigemptyset(&removing.sa_mask);
    ::sigaction(signal, &removing, nullptr);
  }
}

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
    throw EFileSystem(NotRegular(status.st_mode));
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

bool FileReader::IsRegularFileOf(int descriptor) const {
  struct stat mine {
  }, other{};
  return ::fstat(descriptor_, &mine) == 0 && ::fstat(descriptor, &other) == 0 &&
         S_ISREG(mine.st_mode) && mine.st_dev == other.st_dev && mine.st_ino == other.st_ino;
}

// --- writing ----------------------------------------------------------------

FileWriter::FileWriter(const std::string& path, Opening opening) : opening_(opening) {
  struct stat status {};
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (!exists && errno != ENOENT) Fail(errno);  // ENOENT: a new file, or a link to none
  if (exists && !S_ISREG(status.st_mode) && OpenDirectly(path, status)) return;
  // A file the user may not write is refused, as a shell's `>` refuses it,
  // although the folder would let a new file take its name.
  if (exists && ::access(path.c_str(), W_OK) != 0) Fail(errno);
  OpenBeside(path, exists ? &status : nullptr);
}

bool FileWriter::OpenDirectly(const std::string& path, struct stat& status) {
  int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
  if (opening_ == Opening::NoWait) flags |= O_NONBLOCK;
  descriptor_ = OpenPath(path, flags);
  if (descriptor_ < 0) {
    if (errno == ENXIO && S_ISFIFO(status.st_mode)) {
      throw EFileSystem(i18n::translate("text/fileio", "no program is reading from the FIFO"));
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
    // A file with other names (hard links) keeps them all: it is written in place.
    inPlace_ = existing->st_nlink > 1;
  } else {
    mode_ = NewFileMode();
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
    // Private from the start: it may hold a decrypted text before it takes the target's mode.
    descriptor_ = OpenPath(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
    if (descriptor_ >= 0) {
      temporary_ = std::move(name);
      slot_ = Remember(temporary_);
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
      group_(other.group_),
      inPlace_(other.inPlace_),
      slot_(other.slot_) {
  other.descriptor_ = -1;
  other.temporary_.clear();
  other.slot_ = -1;
}

FileWriter::~FileWriter() {
  if (owned_ && descriptor_ >= 0) Close(descriptor_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  Forget(slot_);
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
  // The new file takes the old one's owner and group (a user may give it
  // a group of theirs); where the system does not allow that, the old file
  // is written in place instead, so that it stays whose it was.
  int error = 0;
  if (replacing_ && !inPlace_ && ::fchown(descriptor, owner_, group_) != 0) {
    struct stat now {};
    inPlace_ = ::fchown(descriptor, static_cast<uid_t>(-1), group_) != 0 ||
               ::fstat(descriptor, &now) != 0 || now.st_uid != owner_;
  }
  if (inPlace_) {
    error = CopyInPlace(descriptor);
    if (const int closed = Close(descriptor); error == 0) error = closed;
    if (error != 0) Fail(error);  // the destructor removes the new file
    return;                       // the destructor removes the new file, copied
  }
  // Then its permission bits, which a change of owner may have cleared.
  if (::fchmod(descriptor, mode_) != 0) error = errno;
  // The bytes on the disk before the name moves, so that a crash leaves the
  // old file or the new one, whole.
  if (error == 0 && ::fsync(descriptor) != 0) error = errno;
  if (const int closed = Close(descriptor); error == 0) error = closed;
  if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) error = errno;
  if (error != 0) Fail(error);  // the destructor removes the new file
  temporary_.clear();
  Forget(slot_);
  slot_ = -1;
}

int FileWriter::CopyInPlace(int from) {
  const int target = OpenPath(target_, O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
  if (target < 0) return errno;
  int error = 0;
  std::vector<char> piece(std::size_t{1} << 20);
  for (off_t at = 0; error == 0;) {
    const ssize_t got = ::pread(from, piece.data(), piece.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    at += got;
    for (std::size_t done = 0; error == 0 && done < static_cast<std::size_t>(got);) {
      const ssize_t written =
          ::write(target, piece.data() + done, static_cast<std::size_t>(got) - done);
      if (written < 0 && errno == EINTR) continue;
      if (written < 0)
        error = errno;
      else
        done += static_cast<std::size_t>(written);
    }
  }
  if (error == 0 && ::fsync(target) != 0) error = errno;
  if (const int closed = Close(target); error == 0) error = closed;
  return error;
}

void AppendToFile(const std::string& path,
                  const std::function<std::string(std::string_view)>& bytesFor) {
  const auto fail = [](const std::string& reason) { throw EFileSystem(reason); };
  // Never waits: a FIFO opens at once (read and write), and is refused below.
  const int file = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (file < 0) fail(ErrorText(errno));
  struct Closer {
    int file;
    ~Closer() { close(file); }
  } closer{file};
  struct stat status {};
  if (fstat(file, &status) != 0) fail(ErrorText(errno));
  if (!S_ISREG(status.st_mode)) fail(i18n::translate("text/fileio", "not a regular file"));
  char end[2] = {};
  const off_t from = status.st_size > 2 ? status.st_size - 2 : 0;
  const ssize_t got = pread(file, end, static_cast<std::size_t>(status.st_size - from), from);
  if (got < 0) fail(ErrorText(errno));
  const std::string bytes = bytesFor(std::string_view(end, static_cast<std::size_t>(got)));
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t now = write(file, bytes.data() + written, bytes.size() - written);
    if (now < 0 && errno == EINTR) continue;
    if (now < 0) fail(ErrorText(errno));
    written += static_cast<std::size_t>(now);
  }
  if (fsync(file) != 0 && errno != EINVAL) fail(ErrorText(errno));
}

bool IsSameFile(const std::string& path, int descriptor) {
  struct stat named {
  }, open{};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(descriptor, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}
