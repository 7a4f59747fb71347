// SPDX-License-Identifier: MIT
#include "controls/edit.h"

#include <algorithm>
#include <limits>

#include "controls/qtext.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());  // no length limit
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (!purpose_.isNull()) setToolTip(purpose_);
  });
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

void TEdit::SetText(std::string_view text) { setText(ShownText(text.substr(0, text.find('\0')))); }
