// SPDX-License-Identifier: MIT
#include "controls/edit.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <limits>

#include "controls/qtext.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());  // no length limit
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (!purpose_.isNull()) setToolTip(purpose_);
  });
  connect(this, &QLineEdit::editingFinished, this, &TEdit::Settle);
}

void TEdit::Settle() {
  if (settled_ == text()) return;
  settled_ = text();
  emit Settled();
}

void TEdit::SetExplanation(std::string_view text) {
  if (purpose_.isNull()) purpose_ = toolTip().isNull() ? QString("") : toolTip();
  setToolTip(text.empty()
                 ? purpose_
                 : purpose_ + (purpose_.isEmpty() ? "" : "\n\n") +
                       QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string TEdit::Text() const {
  std::string bytes = AnsiText(text());
  bytes.resize(std::min(bytes.size(), bytes.find('\0')));
  return bytes;
}

void TEdit::SetText(std::string_view text) {
  const QString shown = ShownText(text.substr(0, text.find('\0')));
  if (shown != this->text()) {
    // Through the undo history, so that Ctrl+Z takes back what a command wrote.
    selectAll();
    insert(shown);
  }
  Settle();
}

int TEdit::NeededWidth(int characters) const {
  // As QLineEdit's own size hint, for this text instead of a typical one.
  constexpr int kHorizontalMargin = 2, kCursor = 1;
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QMargins text = textMargins(), contents = contentsMargins();
  const int width = fontMetrics().horizontalAdvance(settled_.left(characters)) +
                    2 * kHorizontalMargin + kCursor + text.left() + text.right() + contents.left() +
                    contents.right();
  return style()
      ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height()), this)
      .width();
}
