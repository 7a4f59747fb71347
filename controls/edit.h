// SPDX-License-Identifier: MIT
// An edit field: one line of text, taken and replaced as a whole.
#ifndef CONTROLS_EDIT_H
#define CONTROLS_EDIT_H

#include <QLineEdit>
#include <string>
#include <string_view>

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  // Text(): the field's bytes, up to a NUL, as a window text ends there.
  std::string Text() const;
  void SetText(std::string_view text);
  // SetExplanation(text): how the value now in the field came about, shown in
  // its tooltip under what the field is for, until the user edits the field.
  void SetExplanation(std::string_view text);
  // NeededWidth(characters): the width that shows the whole settled text,
  // or its first `characters` characters when it is longer (the rest then scrolls).
  int NeededWidth(int characters) const;
  // Settle(): the text now in the field is the one its width follows. A text
  // a command writes settles at once, what the user types when the typing
  // ends (focus leaves, Enter), so that nothing moves under the pointer.
  void Settle();

 signals:
  void Settled();

 private:
  QString purpose_;  // the tooltip without an explanation
  QString settled_;
};

#endif
