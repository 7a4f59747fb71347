// SPDX-License-Identifier: MIT
// A memo: a multi-line text of bytes, with CR LF line breaks.
//
// A memo of lines (the default) keeps the memo rules of memotext.h: line
// breaks are CR LF and the text ends at its first NUL. A memo of bytes keeps
// any bytes exactly, CR, LF and NUL included, each shown as its own symbol;
// there a long text is shown in paragraphs of kBytesPerRow symbols (one
// paragraph of megabytes would take seconds to lay out), which the text does
// not contain, and Enter types the two symbols of CR LF.
#ifndef CONTROLS_MEMO_H
#define CONTROLS_MEMO_H

#include <QPlainTextEdit>
#include <string>
#include <string_view>

class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  enum class Kind { Lines, Bytes };
  static constexpr int kBytesPerRow = 1024;

  explicit TMemo(QWidget* parent = nullptr);

  Kind GetKind() const { return kind_; }
  void SetKind(Kind kind);

  // Text(): the whole text; no line break is added at the end.
  const std::string& Text() const;
  // SetText(text): a memo of lines takes MemoLines(text), a memo of bytes the
  // text as it is; fails with "Text exceeds memo capacity" past the capacity.
  void SetText(std::string_view text);
  void Clear() { SetText({}); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void Show(std::string text);
  std::string ReadDocument() const;

  Kind kind_ = Kind::Lines;
  // The bytes last set, while the user has not edited them since.
  mutable std::string bytes_;
  mutable bool bytesKnown_ = true;
};

#endif
