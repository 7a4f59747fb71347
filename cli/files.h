// SPDX-License-Identifier: MIT
// The input and output of a command: a named file or the standard streams,
// read and written in large pieces. A named output is written to a temporary
// file beside it and takes its name only when Commit succeeds (QSaveFile), so
// a failure leaves the old file, or none, and never a half-written one.
#ifndef CLI_FILES_H
#define CLI_FILES_H

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>

// A file that cannot be opened, read or written; the message names the file and the reason.
class EFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// IsStandardStream(path): whether a path names standard input or output ("" or "-").
bool IsStandardStream(const QString& path);

// The bytes of a file, or of standard input.
class Input {
 public:
  // Input(path): opens the file; fails with EFile "cannot open 'path': reason".
  explicit Input(const QString& path);
  // Read(buffer, size): up to size bytes into buffer, fewer only at the end; 0 at the end.
  std::size_t Read(char* buffer, std::size_t size);
  // Name(): 'path', or "standard input", as messages name it.
  QString Name() const;

 private:
  QString path_;
  std::unique_ptr<QFile> file_;  // none: standard input
};

// The bytes written to a file, or to standard output.
class Output {
 public:
  // Output(path): starts a new file (the old one stays until Commit); fails with EFile.
  explicit Output(const QString& path);
  // Write(bytes): writes them all, or fails with EFile.
  void Write(std::string_view bytes);
  // Commit(): gives a file its name (nothing to do for standard output); fails with EFile.
  void Commit();

 private:
  [[noreturn]] void Fail(const QString& reason) const;

  QString path_;
  std::unique_ptr<QSaveFile> file_;  // none: standard output
};

#endif
