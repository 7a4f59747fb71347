// SPDX-License-Identifier: MIT
#include "cli/files.h"

#include <unistd.h>

#include <QFile>

namespace {

QString Quoted(const QString& path) { return QStringLiteral("'%1'").arg(path); }

// A path as the system takes it.
std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

FileReader OpenInput(const QString& path) {
  if (IsStandardStream(path)) return FileReader::StandardInput();
  try {
    return FileReader(Local(path), Opening::Wait);
  } catch (const EFileSystem& failure) {
    throw EFile(
        QStringLiteral("cannot open %1: %2").arg(Quoted(path), failure.what()).toStdString());
  }
}

FileWriter OpenOutput(const QString& path) {
  if (IsStandardStream(path) || IsSameFile(Local(path), STDOUT_FILENO)) {
    return FileWriter::StandardOutput();
  }
  try {
    return FileWriter(Local(path), Opening::Wait);
  } catch (const EFileSystem& failure) {
    throw EFile(
        QStringLiteral("cannot write %1: %2").arg(Quoted(path), failure.what()).toStdString());
  }
}

}  // namespace

bool IsStandardStream(const QString& path) { return path.isEmpty() || path == "-"; }

Input::Input(const QString& path)
    : path_(IsStandardStream(path) ? QString() : path), file_(OpenInput(path)) {}

QString Input::Name() const {
  return path_.isEmpty() ? QStringLiteral("standard input") : Quoted(path_);
}

std::size_t Input::Read(char* buffer, std::size_t size) {
  try {
    return file_.Read(buffer, size);
  } catch (const EFileSystem& failure) {
    throw EFile(QStringLiteral("cannot read %1: %2").arg(Name(), failure.what()).toStdString());
  }
}

Output::Output(const QString& path)
    : path_(IsStandardStream(path) ? QString() : path), file_(OpenOutput(path)) {}

void Output::Fail(const std::string& reason) const {
  throw EFile(path_.isEmpty() ? "cannot write to standard output: " + reason
                              : QStringLiteral("cannot write %1: %2")
                                    .arg(Quoted(path_), QString::fromStdString(reason))
                                    .toStdString());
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
