// SPDX-License-Identifier: MIT
// A memo's files: opening, saving, the dialogs, and dropping a file onto it.
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSaveFile>
#include <QSettings>
#include <QUrl>

#include "controls/failure.h"
#include "controls/memo.h"
#include "text/memotext.h"

namespace {

constexpr const char* kFolderSetting = "files/folder";

[[noreturn]] void Fail(const QString& what, const QString& path, const QString& reason) {
  throw EFileError((what + " '" + QDir::toNativeSeparators(path) + "': " + reason).toStdString());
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
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail("Cannot open", path, file.errorString());
  if (file.size() > static_cast<qint64>(kMemoCapacity)) {
    Fail(
        "Cannot open", path,
        QString("%1 bytes, more than a memo holds (%2 bytes)").arg(file.size()).arg(kMemoCapacity));
  }
  const QByteArray bytes = file.read(static_cast<qint64>(kMemoCapacity) + 1);
  if (file.error() != QFileDevice::NoError) Fail("Cannot read", path, file.errorString());
  if (bytes.size() > static_cast<qsizetype>(kMemoCapacity)) {
    Fail("Cannot open", path, "more bytes than a memo holds");
  }
  SetText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  RememberFolder(path);
}

void TMemo::SaveFile(const QString& path) const {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) Fail("Cannot save", path, file.errorString());
  const std::string& text = Text();
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    const QString reason = file.errorString();
    file.cancelWriting();
    Fail("Cannot save", path, reason);
  }
  if (!file.commit()) Fail("Cannot save", path, file.errorString());
  RememberFolder(path);
}

void TMemo::Open() {
  const QString path = QFileDialog::getOpenFileName(this, "Open", LastFolder());
  if (!path.isEmpty()) RunGuarded(this, [&] { OpenFile(path); });
}

void TMemo::SaveAs() {
  const QString path = QFileDialog::getSaveFileName(this, "Save As", LastFolder());
  if (!path.isEmpty()) RunGuarded(this, [&] { SaveFile(path); });
}

void TMemo::SetUpFiles() {
  openAction_ = new QAction("Open\u2026", this);
  openAction_->setShortcut(QKeySequence::Open);
  saveAction_ = new QAction("Save As\u2026", this);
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
