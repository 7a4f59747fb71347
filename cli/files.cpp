// SPDX-License-Identifier: MIT
#include "cli/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

[[noreturn]] void Fail(const QString& message) { throw EFile(message.toStdString()); }

QString Quoted(const QString& path) { return QStringLiteral("'%1'").arg(path); }

}  // namespace

bool IsStandardStream(const QString& path) { return path.isEmpty() || path == "-"; }

Input::Input(const QString& path) : path_(path) {
  if (IsStandardStream(path)) return;
  file_ = std::make_unique<QFile>(path);
  if (!file_->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    Fail(QStringLiteral("cannot open %1: %2").arg(Quoted(path), file_->errorString()));
  }
}

QString Input::Name() const { return file_ ? Quoted(path_) : QStringLiteral("standard input"); }

std::size_t Input::Read(char* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    qint64 got = 0;
    if (file_) {
      got = file_->read(buffer + done, static_cast<qint64>(size - done));
      if (got < 0) Fail(QStringLiteral("cannot read %1: %2").arg(Name(), file_->errorString()));
    } else {
      got = ::read(STDIN_FILENO, buffer + done, size - done);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) Fail(QStringLiteral("cannot read %1: %2").arg(Name(), std::strerror(errno)));
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

Output::Output(const QString& path) : path_(path) {
  if (IsStandardStream(path)) return;
  file_ = std::make_unique<QSaveFile>(path);
  if (!file_->open(QIODevice::WriteOnly)) Fail(file_->errorString());
}

void Output::Fail(const QString& reason) const {
  ::Fail(file_ ? QStringLiteral("cannot write %1: %2").arg(Quoted(path_), reason)
               : QStringLiteral("cannot write to standard output: %1").arg(reason));
}

void Output::Write(std::string_view bytes) {
  if (file_) {
    if (file_->write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
      Fail(file_->errorString());
    }
    return;
  }
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail(std::strerror(errno));
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void Output::Commit() {
  if (file_ && !file_->commit()) Fail(file_->errorString());
}
