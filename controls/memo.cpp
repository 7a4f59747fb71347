// SPDX-License-Identifier: MIT
#include "controls/memo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include "controls/ansi.h"
#include "controls/failure.h"
#include "controls/memotext.h"
#include "controls/qtext.h"

namespace {

constexpr char16_t kParagraph = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { bytesKnown_ = false; });
}

void TMemo::SetKind(Kind kind) {
  const std::string text = Text();
  kind_ = kind;
  Show(kind_ == Kind::Lines ? MemoLines(text) : text);
}

const std::string& TMemo::Text() const {
  if (!bytesKnown_) {
    bytes_ = ReadDocument();
    bytesKnown_ = true;
  }
  return bytes_;
}

std::string TMemo::ReadDocument() const {
  const QString raw = document()->toRawText();
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(raw.size()));
  QString run;  // characters between paragraph breaks, converted in one go
  const auto flush = [&] {
    bytes += AnsiText(run);
    run.clear();
  };
  for (const QChar c : raw) {
    if (c == kParagraph || c == kLineSeparator) {
      flush();
      if (kind_ == Kind::Lines) bytes += "\r\n";  // in a memo of bytes, only a row of the display
    } else {
      run += c;
    }
  }
  flush();
  return kind_ == Kind::Lines ? MemoLines(bytes) : bytes;
}

void TMemo::SetText(std::string_view text) {
  std::string kept = kind_ == Kind::Lines ? MemoLines(text) : std::string(text);
  if (kept == Text()) return;
  if (kept.size() > kMemoCapacity) throw EOutOfResources(kMemoCapacityMessage);
  Show(std::move(kept));
}

void TMemo::Show(std::string text) {
  // Paragraph breaks for the display: the CR LF pairs of a memo of lines, and
  // every kBytesPerRow symbols in a memo of bytes.
  const std::string_view all(text);
  QString shown;
  shown.reserve(static_cast<qsizetype>(all.size() + all.size() / kBytesPerRow + 1));
  if (kind_ == Kind::Lines) {
    for (std::size_t start = 0;;) {
      const std::size_t end = all.find("\r\n", start);
      shown += ShownText(all.substr(start, end - start));
      if (end == std::string_view::npos) break;
      shown += QChar(u'\n');
      start = end + 2;
    }
  } else {
    for (std::size_t start = 0; start < all.size(); start += kBytesPerRow) {
      if (start != 0) shown += QChar(u'\n');
      shown += ShownText(all.substr(start, kBytesPerRow));
    }
  }
  setPlainText(shown);
  bytes_ = std::move(text);
  bytesKnown_ = true;
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  if (kind_ == Kind::Bytes && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    textCursor().insertText(QString(QChar(ShownChar('\r'))) + QChar(ShownChar('\n')));
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

QMimeData* TMemo::createMimeDataFromSelection() const {
  if (kind_ == Kind::Lines) return QPlainTextEdit::createMimeDataFromSelection();
  // The paragraphs of a memo of bytes are only the display's: copy the symbols alone.
  QString symbols = textCursor().selectedText();
  symbols.remove(QChar(kParagraph));
  auto* data = new QMimeData;
  data->setText(symbols);
  return data;
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  QString text = source->text();
  if (static_cast<std::size_t>(document()->characterCount()) +
          static_cast<std::size_t>(text.size()) >
      kMemoCapacity) {
    ShowFailure(this, kMemoCapacityMessage);
    return;
  }
  if (kind_ == Kind::Bytes) {
    // Line breaks become the symbols of their bytes, so that the display's
    // rows stay the only paragraph breaks.
    QString bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
      if (c == u'\r' || c == u'\n') {
        bytes += QChar(ShownChar(static_cast<unsigned char>(c.unicode())));
      } else if (c == kParagraph || c == kLineSeparator) {
        bytes += QChar(ShownChar('\r'));
        bytes += QChar(ShownChar('\n'));
      } else {
        bytes += c;
      }
    }
    text = bytes;
  }
  textCursor().insertText(text);
}
