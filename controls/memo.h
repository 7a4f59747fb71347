// SPDX-License-Identifier: MIT
// Memos: multi-line texts of bytes, shown one character per byte by the
// table of ansi.h. The shared base keeps the bytes, the capacity and the
// display; each kind says what it keeps of a text and how it is shown:
// - TLinesMemo keeps the memo rules of memotext.h: line breaks are CR LF and
//   the text ends at its first NUL; each line is a paragraph of the display,
//   a long line shown in rows as below.
// - TBytesMemo keeps any bytes exactly, CR, LF and NUL included, each shown as
//   its own symbol, and Enter types the two symbols of CR LF.
// A long line is shown in rows of at most kBytesPerRow symbols (one paragraph
// of megabytes would take minutes to lay out), which the text does not
// contain: reading the text back gives exactly what was set. A row ends just
// after a blank when one lies among its last kRowEndReach symbols, so that a
// text of numbers or words shows none of them cut across two rows. At a
// row's edge Backspace and Delete take the neighbouring byte.
#ifndef CONTROLS_MEMO_H
#define CONTROLS_MEMO_H

#include <QPlainTextEdit>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/plainfile.h"

// A file that a memo cannot open or save.
class QTextBlock;

class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr std::size_t kBytesPerRow = 1024;
  static constexpr std::size_t kRowEndReach = 64;
  // The most bytes of a text one turn of the event loop shows (Show).
  static constexpr std::size_t kPartBytes = 1 << 17;

  // Text(): the whole text; no line break is added at the end.
  const std::string& Text() const;
  // Showing(): whether the display is still taking a long text in parts (Show).
  bool Showing() const { return showing_; }
  // SetText(text): the memo takes Kept(text); fails with "Text exceeds memo
  // capacity" when that is longer than the capacity, and changes nothing.
  void SetText(std::string_view text);
  void Clear() { SetText({}); }

  // Files (memofile.cpp), by the rules of text/fileio.h. OpenFile(path): the
  // memo takes the file's text (TakeFile), undoably; only a regular file
  // opens, without ever waiting ("not a regular file (a FIFO)"), and one of
  // more than kMemoCapacity bytes is refused. SaveFile(path): the memo's
  // file bytes (FileBytes); a regular file is replaced whole or not at all
  // and keeps its permissions, anything else (/dev/null, a FIFO that a
  // program reads) is written directly. Both fail with EFileError naming the
  // file and the reason ("Cannot save '/dev/full': No space left on
  // device"), and then change nothing (a failed save leaves a regular file
  // as it was, and no new file).
  void OpenFile(const QString& path);
  void SaveFile(const QString& path) const;
  // The same, with a file dialog in the folder last used. The context menu
  // offers them, and Ctrl+O and Ctrl+S while the memo has the focus.
  void Open();
  void SaveAs();

 protected:
  explicit TMemo(QWidget* parent);

  // What the memo keeps of a text it is given.
  virtual std::string Kept(std::string_view text) const = 0;
  // The display of kept bytes: paragraphs separated by '\n', and by U+2029
  // where a paragraph is a row that continues the line before (Displayed).
  virtual QString Shown(std::string_view bytes) const = 0;
  // PartEnd(bytes, from): where the part of the display from `from` (a
  // line's or a row's start) ends: at a line's or a row's end at least
  // kPartBytes on, or at the end. ShownPart(bytes, from, to): the display of
  // that part, so that the parts' displays make Shown(bytes).
  virtual std::size_t PartEnd(std::string_view bytes, std::size_t from) const = 0;
  virtual QString ShownPart(std::string_view bytes, std::size_t from, std::size_t to) const = 0;
  // The bytes of what the display holds (Displayed: '\n' or U+2028 between
  // lines, U+2029 between the rows of one line).
  virtual std::string Read(QStringView displayed) const = 0;
  // Displayed(from, to): the display's text between two positions, as Shown writes it.
  QString Displayed(int from = 0, int to = -1) const;
  // A pasted text as it is to be inserted into the display.
  virtual QString Pasted(QString text) const { return text; }
  // PastedBytes(text): the bytes a pasted text gives, as the display would read them back.
  virtual std::string PastedBytes(const QString& text) const = 0;
  // TakeFile(bytes): the memo takes the text of a file's bytes (SetText);
  // fails with the reason and then changes nothing.
  virtual void TakeFile(std::string_view bytes) { SetText(bytes); }
  // FileBytes(): the bytes that saving the memo writes.
  virtual std::string FileBytes() const { return Text(); }

  // Rows(bytes, between): the display of one line, its rows separated by `between`.
  static QString Rows(std::string_view bytes, QChar between);
  // AppendRows(shown, bytes, between): Rows(bytes, between) appended to shown.
  static void AppendRows(QString& shown, std::string_view bytes, QChar between);
  // Continues(block): whether the paragraph is a row that continues the line before.
  virtual bool Continues(const QTextBlock& block) const;

  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void SetUpFiles();
  // InsertFile(source): opens a dropped or pasted file; false when the data holds none.
  bool InsertFile(const QMimeData* source);

  QAction* openAction_ = nullptr;
  QAction* saveAction_ = nullptr;

  // Show(text): the display takes the text as one step of the undo history.
  // A text of more than kPartBytes is shown a part at each turn of the event
  // loop, each joined to the first part's undo step, so that no turn takes
  // long; the memo is read-only meanwhile, and Text() is the whole text from
  // the start.
  void Show(std::string text);
  void ShowNextPart();
  // FinishShowing(): the rest of a text being shown, at once; nothing when none is.
  void FinishShowing();
  bool showing_ = false;
  std::size_t shownTo_ = 0;  // the bytes of bytes_ shown so far
  // Where a long paste puts the cursor once shown: after that many bytes.
  static constexpr std::size_t kNoCursor = static_cast<std::size_t>(-1);
  std::size_t cursorAfterShowing_ = kNoCursor;
  // PositionOfByte(byte): the display's position after that many bytes of the text.
  int PositionOfByte(std::size_t byte) const;
  bool readOnlyBefore_ = false;
  // Replace(cursor, shown): what the cursor selects replaced by the shown
  // text, its rows marked as such (Displayed).
  void Replace(QTextCursor& cursor, const QString& shown);

  // The bytes last set, while the user has not edited them since.
  mutable std::string bytes_;
  mutable bool bytesKnown_ = true;
};

// Its files are text files by the rules of text/plainfile.h: a UTF-8 file
// opens as its Windows-1252 bytes, or is refused naming a character that has
// none (as is a file with a NUL byte), and the memo saves in the encoding of
// the last file it opened: UTF-8 (with its byte order mark, if it had one),
// or its bytes as they are after a file that was not UTF-8. Until a file is
// opened, and after a file of plain ASCII, the memo saves UTF-8, as text
// files are written on Linux; a text of plain ASCII is the same in both.
class TLinesMemo : public TMemo {
  Q_OBJECT

 public:
  explicit TLinesMemo(QWidget* parent = nullptr) : TMemo(parent) {}

  // Encoding(): how SaveFile writes the text.
  PlainEncoding Encoding() const { return encoding_; }

 protected:
  std::string Kept(std::string_view text) const override;
  QString Shown(std::string_view bytes) const override;
  std::size_t PartEnd(std::string_view bytes, std::size_t from) const override;
  QString ShownPart(std::string_view bytes, std::size_t from, std::size_t to) const override;
  std::string PastedBytes(const QString& text) const override;
  std::string Read(QStringView raw) const override;
  QMimeData* createMimeDataFromSelection() const override;
  void TakeFile(std::string_view bytes) override;
  std::string FileBytes() const override;

 private:
  PlainEncoding encoding_ = PlainEncoding::Utf8;
};

class TBytesMemo : public TMemo {
  Q_OBJECT

 public:
  explicit TBytesMemo(QWidget* parent = nullptr) : TMemo(parent) {}

 protected:
  std::string Kept(std::string_view text) const override { return std::string(text); }
  QString Shown(std::string_view bytes) const override;
  std::size_t PartEnd(std::string_view bytes, std::size_t from) const override;
  QString ShownPart(std::string_view bytes, std::size_t from, std::size_t to) const override;
  std::string PastedBytes(const QString& text) const override;
  std::string Read(QStringView raw) const override;
  QString Pasted(QString text) const override;
  // Every paragraph after the first is a row: the text holds no line of its own.
  bool Continues(const QTextBlock& block) const override;

  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
};

#endif
