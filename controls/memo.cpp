// SPDX-License-Identifier: MIT
#include "controls/memo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>

#include "controls/failure.h"
#include "controls/qtext.h"
#include "text/ansi.h"
#include "text/memotext.h"

namespace {

constexpr char16_t kParagraph = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;

bool IsParagraphBreak(QChar c) { return c == kParagraph || c == kLineSeparator; }

// The bytes of a display's text, with `paragraph` for each paragraph break.
std::string ReadDisplay(QStringView raw, std::string_view paragraph) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(raw.size()));
  qsizetype start = 0;
  for (qsizetype i = 0; i <= raw.size(); ++i) {
    if (i < raw.size() && !IsParagraphBreak(raw[i])) continue;
    bytes += AnsiText(raw.sliced(start, i - start));
    if (i < raw.size()) bytes += paragraph;
    start = i + 1;
  }
  return bytes;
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
  connect(this, &QPlainTextEdit::textChanged, this, [this] { bytesKnown_ = false; });
  SetUpFiles();
}

const std::string& TMemo::Text() const {
  if (!bytesKnown_) {
    bytes_ = Read(document()->toRawText());
    bytesKnown_ = true;
  }
  return bytes_;
}

void TMemo::SetText(std::string_view text) {
  std::string kept = Kept(text);
  if (kept == Text()) return;
  if (kept.size() > kMemoCapacity) throw EOutOfResources(kMemoCapacityMessage);
  Show(std::move(kept));
}

void TMemo::Show(std::string text) {
  // Through the undo history, one step, so that Ctrl+Z takes back what a command wrote.
  QTextCursor all(document());
  all.beginEditBlock();
  all.select(QTextCursor::Document);
  all.insertText(Shown(text));
  all.endEditBlock();
  bytes_ = std::move(text);
  bytesKnown_ = true;
}

QString TMemo::Displayed() const {
  QString raw = document()->toRawText();
  raw.replace(QChar(kParagraph), QChar(u'\n'));
  return raw;
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  if (InsertFile(source) || !source->hasText()) return;
  const QString text = source->text();
  if (static_cast<std::size_t>(document()->characterCount()) +
          static_cast<std::size_t>(text.size()) >
      kMemoCapacity) {
    ShowFailure(this, kMemoCapacityMessage);
    return;
  }
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.insertText(Pasted(text));
  // A memo never shows what it does not keep (a pasted NUL ends a text of
  // lines there): then it shows what it keeps, in the same step of the undo history.
  std::string kept = Read(document()->toRawText());
  const QString shown = Shown(kept);
  if (shown != Displayed()) {
    const int position = std::min(cursor.position(), static_cast<int>(shown.size()));
    cursor.select(QTextCursor::Document);
    cursor.insertText(shown);
    cursor.setPosition(position);
    setTextCursor(cursor);
  }
  cursor.endEditBlock();
}

// --- a memo of lines --------------------------------------------------------

std::string TLinesMemo::Kept(std::string_view text) const { return MemoLines(text); }

QString TLinesMemo::Shown(std::string_view bytes) const {
  QString shown;
  shown.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t start = 0;;) {
    const std::size_t end = bytes.find("\r\n", start);
    shown += ShownText(bytes.substr(start, end - start));
    if (end == std::string_view::npos) break;
    shown += QChar(u'\n');
    start = end + 2;
  }
  return shown;
}

std::string TLinesMemo::Read(QStringView raw) const { return MemoLines(ReadDisplay(raw, "\r\n")); }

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
  data->setText(RealText(ReadDisplay(textCursor().selectedText(), "\n")));
  return data;
}

// --- a memo of bytes --------------------------------------------------------

namespace {

// RowEnd(bytes, start): where the display row that starts at `start` ends:
// the text's end when at most kBytesPerRow bytes are left, else just after
// the last blank among the row's last kRowEndReach bytes, else kBytesPerRow on.
std::size_t RowEnd(std::string_view bytes, std::size_t start) {
  constexpr std::size_t kPerRow = TBytesMemo::kBytesPerRow, kReach = TBytesMemo::kRowEndReach;
  if (bytes.size() - start <= kPerRow) return bytes.size();
  const std::size_t end = start + kPerRow;
  const std::size_t blank = bytes.substr(end - kReach, kReach).rfind(' ');
  return blank == std::string_view::npos ? end : end - kReach + blank + 1;
}

}  // namespace

QString TBytesMemo::Shown(std::string_view bytes) const {
  QString shown;
  const std::size_t rows = bytes.size() / (kBytesPerRow - kRowEndReach) + 1;
  shown.reserve(static_cast<qsizetype>(bytes.size() + rows));
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = RowEnd(bytes, start);
    if (start != 0) shown += QChar(u'\n');
    shown += ShownText(bytes.substr(start, end - start));
    start = end;
  }
  return shown;
}

std::string TBytesMemo::Read(QStringView raw) const {
  // The paragraphs are only the display's rows: the symbols alone are the text.
  return ReadDisplay(raw, "");
}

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
  QTextCursor cursor = textCursor();
  const bool plain =
      event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    cursor.insertText(QString(QChar(ShownChar('\r'))) + QChar(ShownChar('\n')));
    return;
  }
  // The display's rows are not in the text: at a row's edge, Backspace and
  // Delete take the neighbouring byte, not the break between the rows.
  if (plain && !cursor.hasSelection()) {
    if (event->key() == Qt::Key_Backspace && cursor.atBlockStart() && !cursor.atStart()) {
      cursor.movePosition(QTextCursor::PreviousCharacter);
      cursor.deletePreviousChar();
      return;
    }
    if (event->key() == Qt::Key_Delete && cursor.atBlockEnd() && !cursor.atEnd()) {
      cursor.movePosition(QTextCursor::NextCharacter);
      cursor.deleteChar();
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}

QMimeData* TBytesMemo::createMimeDataFromSelection() const {
  // The rows are only the display's: copy the symbols alone.
  QString symbols = textCursor().selectedText();
  symbols.remove(QChar(kParagraph));
  auto* data = new QMimeData;
  data->setText(symbols);
  return data;
}
