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
};

#endif
