// SPDX-License-Identifier: MIT
// A memo's files: opening, saving, the dialogs, and dropping a file onto it.
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <string>

#include "controls/failure.h"
#include "controls/memo.h"
#include "controls/qtext.h"
#include "text/fileio.h"
#include "text/memotext.h"
#include "text/translate.h"

namespace {

constexpr const char* kFolderSetting = "files/folder";
constexpr const char* kCannotOpen = QT_TRANSLATE_NOOP("TMemo", "Cannot open '%1': %2");

// Fails with the sentence of `what` ("Cannot open '%1': %2") naming the
// file and the reason. The box reads a message as UTF-8 when it is valid
// UTF-8, else as the window's bytes: an English sentence (ASCII) names the
// file in the window's bytes, as ever (a character without a byte shows as
// "?"); a translated one, which has letters beyond ASCII, names it in UTF-8,
// so that the whole message reads in one encoding.
[[noreturn]] void Fail(const char* what, const QString& path, const std::string& reason) {
  const std::string sentence = QCoreApplication::translate("TMemo", what).toStdString();
  const bool ascii = std::all_of(sentence.begin(), sentence.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const QString shown = QDir::toNativeSeparators(path);
  throw EFileError(i18n::Format(sentence, ascii ? AnsiText(shown) : shown.toStdString(), reason));
}

// A path as the system takes it.
std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The bytes of a regular file of at most kMemoCapacity bytes, or a failure
// naming it; never waits for a FIFO or a device.
std::string ReadMemoFile(const QString& path) {
  std::optional<FileReader> file;
  try {
    file.emplace(Local(path), Opening::NoWait);
  } catch (const EFileSystem& failure) {
    Fail(kCannotOpen, path, failure.what());
  }
  if (file->Size() > static_cast<std::int64_t>(kMemoCapacity)) {
    Fail(kCannotOpen, path,
         i18n::Format(
             QCoreApplication::translate("TMemo", "%1 bytes, more than a memo holds (%2 bytes)")
                 .toStdString(),
             file->Size(), kMemoCapacity));
  }
  // Up to one byte more than the memo holds, which tells a file that grew
  // since its size was read; a file of the system may hold more than its
  // size tells (/proc/cpuinfo tells 0).
  std::string bytes(std::min(static_cast<std::size_t>(file->Size()), kMemoCapacity) + 1, '\0');
  std::size_t size = 0;
  try {
    while ((size += file->Read(bytes.data() + size, bytes.size() - size)) == bytes.size() &&
           bytes.size() <= kMemoCapacity) {
      bytes.resize(std::min(bytes.size() * 2, kMemoCapacity + 1));
    }
  } catch (const EFileSystem& failure) {
    Fail(QT_TRANSLATE_NOOP("TMemo", "Cannot read '%1': %2"), path, failure.what());
  }
  if (size > kMemoCapacity) {
    Fail(kCannotOpen, path,
         QCoreApplication::translate("TMemo", "more bytes than a memo holds").toStdString());
  }
  bytes.resize(size);
  return bytes;
}

QString LastFolder() { return QSettings().value(kFolderSetting, QDir::homePath()).toString(); }

void RememberFolder(const QString& path) {
  QSettings().setValue(kFolderSetting, QFileInfo(path).absolutePath());
}

// The first local file among dropped or pasted data, if any.
QString DroppedFile(const QMimeData* source) {
  if (!source->hasUrls()) return {};
  for (const QUrl& url : source->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

}  // namespace

void TMemo::OpenFile(const QString& path) {
  const std::string bytes = ReadMemoFile(path);
  try {
    TakeFile(bytes);
  } catch (const EPlainFile& failure) {
    Fail(kCannotOpen, path, failure.what());
  }
  RememberFolder(path);
}

void TMemo::SaveFile(const QString& path) const {
  const std::string bytes = FileBytes();
  try {
    FileWriter file(Local(path), Opening::NoWait);
    file.Write(bytes);
    file.Commit();
  } catch (const EFileSystem& failure) {
    Fail(QT_TRANSLATE_NOOP("TMemo", "Cannot save '%1': %2"), path, failure.what());
  }
  RememberFolder(path);
}

void TMemo::Open() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Open"), LastFolder());
  if (!path.isEmpty()) RunGuarded(this, [&] { OpenFile(path); });
}

void TMemo::SaveAs() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Save As"), LastFolder());
  if (!path.isEmpty()) RunGuarded(this, [&] { SaveFile(path); });
}

void TMemo::SetUpFiles() {
  openAction_ = new QAction(tr("Open\u2026"), this);
  openAction_->setShortcut(QKeySequence::Open);
  saveAction_ = new QAction(tr("Save As\u2026"), this);
  saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  for (QAction* action : {openAction_, saveAction_}) {
    action->setShortcutContext(Qt::WidgetShortcut);  // while this memo has the focus
    addAction(action);
  }
  connect(openAction_, &QAction::triggered, this, &TMemo::Open);
  connect(saveAction_, &QAction::triggered, this, &TMemo::SaveAs);
}

void TMemo::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu(event->pos());
  menu->addSeparator();
  menu->addAction(openAction_);
  menu->addAction(saveAction_);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

bool TMemo::canInsertFromMimeData(const QMimeData* source) const {
  return !DroppedFile(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

bool TMemo::InsertFile(const QMimeData* source) {
  const QString path = DroppedFile(source);
  if (path.isEmpty()) return false;
  RunGuarded(this, [&] { OpenFile(path); });
  return true;
}
