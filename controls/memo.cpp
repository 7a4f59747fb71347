// SPDX-License-Identifier: MIT
#include "controls/memo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "controls/failure.h"
#include "controls/qtext.h"
#include "text/ansi.h"
#include "text/memotext.h"

namespace {

constexpr char16_t kParagraph = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;
// The property of a paragraph's format that makes it a row continuing the line before.
constexpr int kRowProperty = QTextFormat::UserProperty + 1;

bool IsParagraphBreak(QChar c) { return c == kParagraph || c == kLineSeparator; }

// The bytes of a display's text (Displayed), with `lineBreak` between its
// lines and nothing between the rows of one line.
std::string ReadDisplay(QStringView displayed, std::string_view lineBreak) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(displayed.size()));
  qsizetype start = 0;
  for (qsizetype i = 0; i <= displayed.size(); ++i) {
    const bool end = i == displayed.size();
    if (!end && displayed[i] != u'\n' && !IsParagraphBreak(displayed[i])) continue;
    AppendAnsiText(bytes, displayed.sliced(start, i - start));
    if (!end && displayed[i] != kParagraph) bytes += lineBreak;
    start = i + 1;
  }
  return bytes;
}

// RowEnd(bytes, start): where the display row that starts at `start` ends:
// the text's end when at most kBytesPerRow bytes are left, else just after
// the last blank among the row's last kRowEndReach bytes, else kBytesPerRow on.
std::size_t RowEnd(std::string_view bytes, std::size_t start) {
  constexpr std::size_t kPerRow = TMemo::kBytesPerRow, kReach = TMemo::kRowEndReach;
  if (bytes.size() - start <= kPerRow) return bytes.size();
  const std::size_t end = start + kPerRow;
  const std::size_t blank = bytes.substr(end - kReach, kReach).rfind(' ');
  return blank == std::string_view::npos ? end : end - kReach + blank + 1;
}

// RowsEnd(line, from, least): the first row end of the line (RowEnd) at
// least `least` bytes on from `from`, a row's start; the line's end when none is.
std::size_t RowsEnd(std::string_view line, std::size_t from, std::size_t least) {
  std::size_t end = from;
  while (end < line.size() && end - from < least) end = RowEnd(line, end);
  return end;
}

}  // namespace

// --- the shared base --------------------------------------------------------

namespace {

// Shows the symbols that stand for bytes without a letter (␀ … ␟, ␡, ␢ …)
// larger than the text around them: a font draws them as two or three tiny
// letters in the space of one, which does not read at the size of the text.
// A text longer than kMostHighlighted characters keeps one size, as going
// through megabytes of symbols would make every edit slow.
class TSymbolHighlighter : public QSyntaxHighlighter {
 public:
  static constexpr int kMostHighlighted = 1 << 20;
  // Two steps larger (1.2² = 1.44 times the text's size), relative to the
  // text's font, so that the symbols follow the window's zoom.
  static constexpr int kSymbolSteps = 2;

  explicit TSymbolHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

 protected:
  void highlightBlock(const QString& text) override {
    if (document()->characterCount() > kMostHighlighted) return;
    QTextCharFormat symbol;
    symbol.setProperty(QTextFormat::FontSizeAdjustment, kSymbolSteps);
    for (qsizetype at = 0; at < text.size();) {
      if (!IsSymbol(text[at])) {
        ++at;
        continue;
      }
      qsizetype end = at + 1;
      while (end < text.size() && IsSymbol(text[end])) ++end;
      setFormat(static_cast<int>(at), static_cast<int>(end - at), symbol);
      at = end;
    }
  }

 private:
  static bool IsSymbol(QChar c) { return c.unicode() >= 0x2400 && c.unicode() <= 0x2426; }
};

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  new TSymbolHighlighter(document());
  setLineWrapMode(WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  // While a long text is shown in parts, the display is not yet all of it.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_) bytesKnown_ = false;
  });
  SetUpFiles();
}

const std::string& TMemo::Text() const {
  if (!bytesKnown_) {
    bytes_ = Read(Displayed());
    bytesKnown_ = true;
  }
  return bytes_;
}

void TMemo::SetText(std::string_view text) {
  std::string kept = Kept(text);
  if (kept == Text()) return;
  if (kept.size() > kMemoCapacity) throw EOutOfResources(MemoCapacityMessage());
  Show(std::move(kept));
}

void TMemo::Show(std::string text) {
  const std::size_t cursorAfter = std::exchange(cursorAfterShowing_, kNoCursor);
  FinishShowing();
  if (text.size() <= kPartBytes) {
    // Through the undo history, one step, so that Ctrl+Z takes back what a command wrote.
    QTextCursor all(document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    Replace(all, Shown(text));
    all.endEditBlock();
    bytes_ = std::move(text);
    bytesKnown_ = true;
    if (cursorAfter != kNoCursor) {
      all.setPosition(PositionOfByte(cursorAfter));
      setTextCursor(all);
    }
    return;
  }
  // The whole text is the memo's from now on, while its display follows.
  bytes_ = std::move(text);
  bytesKnown_ = true;
  showing_ = true;
  readOnlyBefore_ = isReadOnly();
  setReadOnly(true);
  cursorAfterShowing_ = cursorAfter;
  shownTo_ = PartEnd(bytes_, 0);
  QTextCursor all(document());
  all.beginEditBlock();
  all.select(QTextCursor::Document);
  Replace(all, ShownPart(bytes_, 0, shownTo_));
  all.endEditBlock();
  QTimer::singleShot(0, this, &TMemo::ShowNextPart);
}

void TMemo::ShowNextPart() {
  if (!Showing()) return;
  const std::size_t end = PartEnd(bytes_, shownTo_);
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.joinPreviousEditBlock();
  Replace(cursor, ShownPart(bytes_, shownTo_, end));
  cursor.endEditBlock();
  shownTo_ = end;
  if (shownTo_ < bytes_.size()) {
    QTimer::singleShot(0, this, &TMemo::ShowNextPart);
    return;
  }
  showing_ = false;
  shownTo_ = 0;
  setReadOnly(readOnlyBefore_);
  if (cursorAfterShowing_ != kNoCursor) {
    QTextCursor after(document());
    after.setPosition(PositionOfByte(cursorAfterShowing_));
    setTextCursor(after);
    cursorAfterShowing_ = kNoCursor;
  }
}

int TMemo::PositionOfByte(std::size_t byte) const {
  // One character a byte; a paragraph that is a new line follows the two bytes of CR LF.
  std::size_t bytes = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const QTextBlock next = block.next();
    const auto length = static_cast<std::size_t>(block.length() - 1);
    if (byte <= bytes + length || !next.isValid()) {
      return block.position() + static_cast<int>(std::min(byte - bytes, length));
    }
    bytes += length + (Continues(next) ? 0 : 2);
  }
  return 0;
}

void TMemo::FinishShowing() {
  while (Showing()) ShowNextPart();
}

void TMemo::Replace(QTextCursor& cursor, const QString& shown) {
  QString text = shown;
  std::vector<int> rows;  // the paragraphs that continue a line, counted from the cursor's
  int paragraph = 0;
  for (QChar& c : text) {
    if (c == u'\n') {
      ++paragraph;
    } else if (c == kParagraph) {
      rows.push_back(++paragraph);
      c = u'\n';
    }
  }
  const QTextBlock at = document()->findBlock(cursor.selectionStart());
  const int first = at.blockNumber();
  const bool inRow = at.blockFormat().boolProperty(kRowProperty);
  cursor.insertText(text);
  // New paragraphs take the format of the one they were inserted into.
  const auto mark = [this](int number, bool row) {
    QTextCursor block(document()->findBlockByNumber(number));
    QTextBlockFormat format = block.blockFormat();
    format.setProperty(kRowProperty, row);
    block.setBlockFormat(format);
  };
  if (inRow) {
    for (int i = 1; i <= paragraph; ++i) mark(first + i, false);
  }
  for (const int row : rows) mark(first + row, true);
}

QString TMemo::Displayed(int from, int to) const {
  const QString raw = document()->toRawText();
  if (to < 0 || to > raw.size()) to = static_cast<int>(raw.size());
  QString text = raw.mid(from, to - from);
  text.replace(QChar(kParagraph), QChar(u'\n'));
  for (QTextBlock block = document()->findBlock(from).next();
       block.isValid() && block.position() <= to; block = block.next()) {
    if (Continues(block)) text[block.position() - 1 - from] = QChar(kParagraph);
  }
  return text;
}

bool TMemo::Continues(const QTextBlock& block) const {
  return block.blockFormat().boolProperty(kRowProperty);
}

QString TMemo::Rows(std::string_view bytes, QChar between) {
  QString shown;
  const std::size_t rows = bytes.size() / (kBytesPerRow - kRowEndReach) + 1;
  shown.reserve(static_cast<qsizetype>(bytes.size() + rows));
  AppendRows(shown, bytes, between);
  return shown;
}

void TMemo::AppendRows(QString& shown, std::string_view bytes, QChar between) {
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = RowEnd(bytes, start);
    if (start != 0) shown += between;
    AppendShownText(shown, bytes.substr(start, end - start));
    start = end;
  }
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  // While a long text is being shown the memo is read-only: keys move and select only.
  if (Showing()) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  QTextCursor cursor = textCursor();
  if (event->matches(QKeySequence::InsertParagraphSeparator)) {
    // A new line, never a row of the line it was typed in.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QTextBlockFormat format = cursor.blockFormat();
    format.clearProperty(kRowProperty);
    cursor.insertBlock(format);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    return;
  }
  // The display's rows are not in the text: at a row's edge, Backspace and
  // Delete take the neighbouring byte, not the break between the rows.
  const bool plain =
      event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
  if (plain && !cursor.hasSelection()) {
    if (event->key() == Qt::Key_Backspace && cursor.atBlockStart() && !cursor.atStart() &&
        Continues(cursor.block())) {
      cursor.movePosition(QTextCursor::PreviousCharacter);
      cursor.deletePreviousChar();
      return;
    }
    if (event->key() == Qt::Key_Delete && cursor.atBlockEnd() && !cursor.atEnd() &&
        Continues(cursor.block().next())) {
      cursor.movePosition(QTextCursor::NextCharacter);
      cursor.deleteChar();
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  if (InsertFile(source) || !source->hasText()) return;
  FinishShowing();
  const QString text = source->text();
  QTextCursor cursor = textCursor();
  // What the memo holds beside the selection that the text replaces (the
  // document's count includes its closing paragraph separator).
  const auto beside = static_cast<std::size_t>(document()->characterCount() - 1 -
                                               (cursor.selectionEnd() - cursor.selectionStart()));
  if (beside + static_cast<std::size_t>(text.size()) > kMemoCapacity) {
    ShowFailure(this, MemoCapacityMessage());
    return;
  }
  if (static_cast<std::size_t>(text.size()) > kPartBytes) {
    // A long paste is shown in parts (Show): the text with the selection
    // replaced, as the display would read back, the cursor after the paste.
    const int start = cursor.selectionStart();
    std::string whole = Read(Displayed(0, start));
    whole += PastedBytes(text);
    const std::size_t pastedEnd = whole.size();
    whole += Read(Displayed(cursor.selectionEnd()));
    if (whole.find('\0') != std::string::npos) whole = Kept(whole);
    if (whole.size() > kMemoCapacity) {
      ShowFailure(this, MemoCapacityMessage());
      return;
    }
    cursorAfterShowing_ = std::min(pastedEnd, whole.size());
    Show(std::move(whole));
    return;
  }
  // Inserted in rows, so that no paragraph of megabytes is ever laid out.
  QString pasted = Pasted(text);
  // Written in place into room for the most rows, then cut to its length.
  QString rows(pasted.size() + pasted.size() / static_cast<qsizetype>(kBytesPerRow) + 1,
               Qt::Uninitialized);
  QChar* out = rows.data();
  qsizetype run = 0;
  for (qsizetype i = 0; i < pasted.size(); ++i) {
    const QChar c = pasted[i];
    // CR LF, CR and U+2029 each end a paragraph, as inserting them would.
    if (c == u'\r' && i + 1 < pasted.size() && pasted[i + 1] == u'\n') continue;
    const bool lineEnd = c == u'\n' || c == u'\r' || IsParagraphBreak(c);
    if (!lineEnd && run == static_cast<qsizetype>(kBytesPerRow)) {
      *out++ = QChar(kParagraph);
      run = 0;
    }
    *out++ = lineEnd && c != kLineSeparator ? QChar(u'\n') : c;
    run = lineEnd ? 0 : run + 1;
  }
  rows.truncate(out - rows.data());
  cursor.beginEditBlock();
  Replace(cursor, rows);
  // A memo never shows what it does not keep (a pasted NUL ends a text of
  // lines there), and shows its rows where Shown puts them: else it shows
  // what it keeps, in the same step of the undo history.
  std::string kept = Read(Displayed());
  const QString shown = Shown(kept);
  if (shown != Displayed()) {
    const int position = std::min(cursor.position(), static_cast<int>(shown.size()));
    cursor.select(QTextCursor::Document);
    Replace(cursor, shown);
    cursor.setPosition(position);
    setTextCursor(cursor);
  }
  cursor.endEditBlock();
}

// --- a memo of lines --------------------------------------------------------

std::string TLinesMemo::Kept(std::string_view text) const { return MemoLines(text); }

QString TLinesMemo::Shown(std::string_view bytes) const {
  QString shown;
  shown.reserve(
      static_cast<qsizetype>(bytes.size() + bytes.size() / (kBytesPerRow - kRowEndReach)));
  for (std::size_t start = 0;;) {
    const std::size_t end = bytes.find("\r\n", start);
    AppendRows(shown, bytes.substr(start, end - start), QChar(kParagraph));
    if (end == std::string_view::npos) break;
    shown += QChar(u'\n');
    start = end + 2;
  }
  return shown;
}

std::size_t TLinesMemo::PartEnd(std::string_view bytes, std::size_t from) const {
  if (bytes.size() - from <= kPartBytes) return bytes.size();
  // After the last line break within the part, else at a row's end of the
  // line, else after that line's break.
  const std::size_t reach = from + kPartBytes;
  const std::size_t lastBreak = bytes.substr(0, reach).rfind("\r\n");
  if (lastBreak != std::string_view::npos && lastBreak >= from) return lastBreak + 2;
  const std::size_t lineEnd = std::min(bytes.find("\r\n", from), bytes.size());
  const std::size_t end = RowsEnd(bytes.substr(0, lineEnd), from, kPartBytes);
  return end == lineEnd && lineEnd < bytes.size() ? lineEnd + 2 : end;
}

QString TLinesMemo::ShownPart(std::string_view bytes, std::size_t from, std::size_t to) const {
  // A part that starts inside a line continues it with a new row.
  const bool inLine = from != 0 && bytes.substr(from - 2, 2) != "\r\n";
  QString shown = inLine ? QString(QChar(kParagraph)) : QString();
  shown += Shown(bytes.substr(from, to - from));
  return shown;
}

std::string TLinesMemo::PastedBytes(const QString& text) const {
  // CR LF, CR, LF and the Unicode breaks are each a line break.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()) + 16);
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    if (!end && text[i] != u'\r' && text[i] != u'\n' && !IsParagraphBreak(text[i])) continue;
    AppendAnsiText(bytes, QStringView(text).sliced(start, i - start));
    if (end) break;
    bytes += "\r\n";
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  return bytes;
}

std::string TLinesMemo::Read(QStringView displayed) const {
  return MemoLines(ReadDisplay(displayed, "\r\n"));
}

void TLinesMemo::TakeFile(std::string_view bytes) {
  PlainFile file = ReadPlainFile(bytes);
  SetText(file.text);
  encoding_ = file.encoding;
}

std::string TLinesMemo::FileBytes() const { return PlainFileBytes(Text(), encoding_); }

QMimeData* TLinesMemo::createMimeDataFromSelection() const {
  // The symbols of tabs and other control bytes are only the display's: the
  // copy has the real characters, and a line break for each paragraph.
  auto* data = new QMimeData;
  const QTextCursor selection = textCursor();
  data->setText(
      RealText(ReadDisplay(Displayed(selection.selectionStart(), selection.selectionEnd()), "\n")));
  return data;
}

// --- a memo of bytes --------------------------------------------------------

QString TBytesMemo::Shown(std::string_view bytes) const { return Rows(bytes, QChar(u'\n')); }

std::size_t TBytesMemo::PartEnd(std::string_view bytes, std::size_t from) const {
  return RowsEnd(bytes, from, kPartBytes);
}

QString TBytesMemo::ShownPart(std::string_view bytes, std::size_t from, std::size_t to) const {
  QString shown = from != 0 ? QString(QChar(u'\n')) : QString();
  shown += Shown(bytes.substr(from, to - from));
  return shown;
}

bool TBytesMemo::Continues(const QTextBlock& block) const { return block.blockNumber() > 0; }

std::string TBytesMemo::Read(QStringView displayed) const {
  // The paragraphs are only the display's rows: the symbols alone are the text.
  return ReadDisplay(displayed, "");
}

std::string TBytesMemo::PastedBytes(const QString& text) const { return AnsiText(Pasted(text)); }

QString TBytesMemo::Pasted(QString text) const {
  // Line breaks become the symbols of their bytes, so that the display's
  // rows stay the only paragraph breaks.
  QString symbols;
  symbols.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'\r' || c == u'\n') {
      symbols += QChar(ShownChar(static_cast<unsigned char>(c.unicode())));
    } else if (IsParagraphBreak(c)) {
      symbols += QChar(ShownChar('\r'));
      symbols += QChar(ShownChar('\n'));
    } else {
      symbols += c;
    }
  }
  return symbols;
}

void TBytesMemo::keyPressEvent(QKeyEvent* event) {
  if (!Showing() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    textCursor().insertText(QString(QChar(ShownChar('\r'))) + QChar(ShownChar('\n')));
    return;
  }
  TMemo::keyPressEvent(event);
}

QMimeData* TBytesMemo::createMimeDataFromSelection() const {
  // The rows are only the display's: copy the symbols alone.
  QString symbols = textCursor().selectedText();
  symbols.remove(QChar(kParagraph));
  auto* data = new QMimeData;
  data->setText(symbols);
  return data;
}
