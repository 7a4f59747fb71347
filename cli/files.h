// SPDX-License-Identifier: MIT
// The input and output of a command: a named file or the standard streams,
// read and written in large pieces by the file rules of text/fileio.h: a
// regular OUT is written beside itself and takes its name only when Commit
// succeeds, so a failure leaves the old file, or none, and never a
// half-written one; any other OUT (/dev/null, a FIFO, a terminal) is written
// directly, as `cat > OUT` writes it. Opening waits as cat's does.
#ifndef CLI_FILES_H
#define CLI_FILES_H

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/fileio.h"

// A file that cannot be opened, read or written; the message names the file and the reason.
class EFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// IsStandardStream(path): whether a path names standard input or output ("" or "-").
bool IsStandardStream(const std::string& path);

// The bytes of a file, or of standard input.
class Input {
 public:
  // Input(path): opens the file; fails with EFile "cannot open 'path': reason".
  explicit Input(const std::string& path);
  // Read(buffer, size): up to size bytes into buffer, fewer only at the end;
  // 0 at the end. Fails with EFile "cannot read 'path': reason".
  std::size_t Read(char* buffer, std::size_t size);
  // Name(): 'path', or "standard input", as messages name it.
  std::string Name() const;
  // All(): every byte to the end.
  std::string All();
  // RefuseAsOutput(): fails with EFile "'path': input file is output file"
  // when standard output is this very file, as cat refuses it (appending a
  // command's output to its input would never end).
  void RefuseAsOutput() const;

 private:
  std::string path_;
  FileReader file_;
};

// The bytes written to a file, or to standard output. A path that names the
// file open as standard output (/dev/stdout when it is redirected to a file)
// is written through standard output, so that the shell's file gets them.
class Output {
 public:
  // Output(path): starts the file (a regular one stays as it was until
  // Commit); fails with EFile "cannot write 'path': reason".
  explicit Output(const std::string& path);
  // Write(bytes): writes them all, or fails with EFile.
  void Write(std::string_view bytes);
  // KeepPrivate(): the file gets mode 0600 (FileWriter::KeepPrivate).
  void KeepPrivate() { file_.KeepPrivate(); }
  // Commit(): the file takes the bytes' place; fails with EFile.
  void Commit();

 private:
  [[noreturn]] void Fail(const std::string& reason) const;

  std::string path_;  // empty: standard output
  FileWriter file_;
};

// PrintOut(text): writes the text to standard output; fails with EFile.
void PrintOut(std::string_view text);

#endif
