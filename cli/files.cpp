// SPDX-License-Identifier: MIT
#include "cli/files.h"

#include <unistd.h>

#include <vector>

#include "text/failuretext.h"
#include "text/translate.h"

namespace {

// A path as messages quote it: 'path', its control bytes escaped.
std::string Quoted(const std::string& path) { return "'" + Escaped(path, Escape::Controls) + "'"; }

FileReader OpenInput(const std::string& path) {
  if (IsStandardStream(path)) return FileReader::StandardInput();
  try {
    return FileReader(path, Opening::Wait);
  } catch (const EFileSystem& failure) {
    throw EFile(i18n::Format(i18n::translate("cli/files", "cannot open %1: %2"), Quoted(path),
                             failure.what()));
  }
}

FileWriter OpenOutput(const std::string& path) {
  if (IsStandardStream(path) || IsSameFile(path, STDOUT_FILENO)) {
    return FileWriter::StandardOutput();
  }
  try {
    return FileWriter(path, Opening::Wait);
  } catch (const EFileSystem& failure) {
    throw EFile(i18n::Format(i18n::translate("cli/files", "cannot write %1: %2"), Quoted(path),
                             failure.what()));
  }
}

}  // namespace

bool IsStandardStream(const std::string& path) { return path.empty() || path == "-"; }

Input::Input(const std::string& path)
    : path_(IsStandardStream(path) ? std::string() : path), file_(OpenInput(path)) {}

std::string Input::Name() const {
  return path_.empty() ? i18n::translate("cli/files", "standard input") : Quoted(path_);
}

std::size_t Input::Read(char* buffer, std::size_t size) {
  try {
    return file_.Read(buffer, size);
  } catch (const EFileSystem& failure) {
    throw EFile(
        i18n::Format(i18n::translate("cli/files", "cannot read %1: %2"), Name(), failure.what()));
  }
}

void Input::RefuseAsOutput() const {
  if (file_.IsRegularFileOf(STDOUT_FILENO))
    throw EFile(
        i18n::Format(i18n::translate("cli/files", "%1: input file is output file"), Name()));
}

std::string Input::All() {
  std::string bytes;
  std::vector<char> piece(std::size_t{1} << 20);
  while (const std::size_t size = Read(piece.data(), piece.size()))
    bytes.append(piece.data(), size);
  return bytes;
}

Output::Output(const std::string& path)
    : path_(IsStandardStream(path) ? std::string() : path), file_(OpenOutput(path)) {}

void Output::Fail(const std::string& reason) const {
  throw EFile(path_.empty()
                  ? i18n::Format(
                        i18n::translate("cli/files", "cannot write to standard output: %1"), reason)
                  : i18n::Format(i18n::translate("cli/files", "cannot write %1: %2"), Quoted(path_),
                                 reason));
}

void Output::Write(std::string_view bytes) {
  try {
    file_.Write(bytes);
  } catch (const EFileSystem& failure) {
    Fail(failure.what());
  }
}

void Output::Commit() {
  try {
    file_.Commit();
  } catch (const EFileSystem& failure) {
    Fail(failure.what());
  }
}

void PrintOut(std::string_view text) {
  Output out({});
  out.Write(text);
  out.Commit();
}
