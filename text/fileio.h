// SPDX-License-Identifier: MIT
// Reading and writing files, the same for the window and the command line.
// POSIX calls, no Qt.
//
// Writing: a regular file, or a path where nothing is yet, is replaced whole
// or not at all: the bytes go to a new file beside it, private (0600) while
// it is written, which takes the old file's owner, group and permission bits
// and then its name. A regular file the user may not write is refused
// ("Permission denied"), as a shell's `>` refuses it. A file with more than
// one name (hard links), or whose owner or group the new file cannot take,
// keeps its names and owner: the complete new bytes are copied into it in
// place, so that a failure during that copy (a full disk) can leave it cut
// short; the other names see the new bytes. Anything else (a device such as /dev/null or
// /dev/full, a FIFO, a terminal, /dev/stdout) is written directly, as
// `cat > target` writes it, and stays what it is. A symbolic link to a regular
// file stays a link: the file it names is replaced.
//
// Every failure gives the system's own reason ("No space left on device").
#ifndef TEXT_FILEIO_H
#define TEXT_FILEIO_H

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that cannot be opened, read or written; the message is the reason
// alone, and the caller names the file.
class EFileSystem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether opening a file that is not a regular one may wait. Wait: as cat
// does (a FIFO waits for a program at its other end). NoWait: never, for a
// window that must not freeze: FileReader refuses any file that is not a
// regular one ("not a regular file (a FIFO)"), and FileWriter refuses a FIFO
// that no program reads ("no program is reading from the FIFO") and blocks
// SIGPIPE while it writes, so that a reader going away fails the write
// ("Broken pipe") instead of ending the program.
enum class Opening { Wait, NoWait };

// The bytes of a file, or of standard input.
class FileReader {
 public:
  // FileReader(path, opening): opens the file for reading; fails with EFileSystem.
  FileReader(const std::string& path, Opening opening);
  // StandardInput(): the reader of standard input (not closed at the end).
  static FileReader StandardInput() { return FileReader(0, false); }
  FileReader(FileReader&& other) noexcept;
  FileReader& operator=(FileReader&&) = delete;
  ~FileReader();

  // Size(): the size of a regular file when opened, -1 for anything else.
  std::int64_t Size() const { return size_; }
  // Read(buffer, size): up to size bytes, fewer only at the end; 0 at the
  // end. Fails with EFileSystem.
  std::size_t Read(char* buffer, std::size_t size);
  // IsRegularFileOf(descriptor): whether this reads a regular file that is
  // open as the descriptor too (the same device and inode), as when a
  // command's output is appended to its own input.
  bool IsRegularFileOf(int descriptor) const;

 private:
  FileReader(int descriptor, bool owned) : descriptor_(descriptor), owned_(owned) {}

  int descriptor_ = -1;
  bool owned_ = false;
  std::int64_t size_ = -1;
};

// The bytes written to a file, or to standard output.
class FileWriter {
 public:
  // FileWriter(path, opening): starts writing the file as the header tells:
  // a new file beside a regular one (the old one stays until Commit), or the
  // target itself; fails with EFileSystem.
  FileWriter(const std::string& path, Opening opening);
  // StandardOutput(): the writer of standard output (not closed by Commit).
  static FileWriter StandardOutput() { return FileWriter(1); }
  FileWriter(FileWriter&& other) noexcept;
  FileWriter& operator=(FileWriter&&) = delete;
  // An uncommitted new file is removed; the old file stays as it was.
  ~FileWriter();

  // Write(bytes): writes them all, or fails with EFileSystem.
  void Write(std::string_view bytes);
  // KeepPrivate(): a regular file gets mode 0600 at Commit, whatever it had
  // (for a private key); a target written directly stays as it is.
  void KeepPrivate() { mode_ = 0600; }
  // Commit(): the written bytes take the file's place (a regular file), or
  // the target is closed; fails with EFileSystem, leaving a regular file as
  // it was. Once only.
  void Commit();

 private:
  explicit FileWriter(int descriptor) : descriptor_(descriptor), owned_(false) {}
  // OpenDirectly(path, status): opens a target that is not a regular file
  // (status: what stat found) itself; false, and status updated, when it is
  // a regular file by then.
  bool OpenDirectly(const std::string& path, struct stat& status);
  // OpenBeside(path, existing): creates the new file beside the target
  // (existing: its status, none for a new file).
  void OpenBeside(const std::string& path, const struct stat* existing);

  int descriptor_ = -1;
  bool owned_ = true;
  Opening opening_ = Opening::Wait;
  std::string target_;      // the file to replace; empty when writing directly
  std::string temporary_;   // the new file beside it, until Commit
  bool replacing_ = false;  // target_ exists: its mode, owner and group go to the new file
  // CopyInPlace(from): the new file's bytes written over the target's; the error, or 0.
  int CopyInPlace(int from);

  mode_t mode_ = 0;  // the target's permission bits, or a new file's
  uid_t owner_ = 0;
  gid_t group_ = 0;
  bool inPlace_ = false;  // the target is written over instead of replaced
  int slot_ = -1;         // where a signal finds the new file to remove it
};

// RemoveTemporariesOnSignals(): from now on SIGINT, SIGTERM and SIGHUP, where
// the program has not set what they do, first remove the new files that are
// being written beside their targets, then end the program as they would.
void RemoveTemporariesOnSignals();

// AppendToFile(path, bytesFor): appends bytesFor(the file's last two bytes,
// fewer when it is shorter) to a regular file, created when missing, by one
// write at its end (O_APPEND), so that lines appended at once by several
// programs stay whole. Never waits on a FIFO; anything but a regular file is
// refused ("not a regular file"). Fails with EFileSystem, the reason alone.
void AppendToFile(const std::string& path,
                  const std::function<std::string(std::string_view)>& bytesFor);

// IsSameFile(path, descriptor): whether the path names the file open as the
// descriptor (the same device and inode); false when either cannot be looked at.
bool IsSameFile(const std::string& path, int descriptor);

#endif
