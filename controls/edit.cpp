#include "controls/edit.h"

#include <algorithm>
#include <limits>

#include "controls/qtext.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());  // no length limit
}

std::string TEdit::Text() const {
  std::string bytes = AnsiText(text());
  bytes.resize(std::min(bytes.size(), bytes.find('\0')));
  return bytes;
}

void TEdit::SetText(std::string_view text) { setText(ShownText(text.substr(0, text.find('\0')))); }
