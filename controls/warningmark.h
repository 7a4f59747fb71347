// SPDX-License-Identifier: MIT
// A warning mark: a small sign beside a control, whose tooltip and accessible
// description say what is wrong; hidden while there is nothing to say.
#ifndef CONTROLS_WARNINGMARK_H
#define CONTROLS_WARNINGMARK_H

#include <QLabel>

class TWarningMark : public QLabel {
  Q_OBJECT

 public:
  explicit TWarningMark(QWidget* parent = nullptr);

  QString Warning() const { return toolTip(); }
  // SetWarning(text): shows the mark with this text; an empty text hides it.
  void SetWarning(const QString& text);
  // PlaceBeside(anchor): right of the anchor (a label), at its height;
  // PlaceBetween(left, right): in the gap between two controls of one row.
  void PlaceBeside(const QWidget* anchor);
  void PlaceBetween(const QWidget* left, const QWidget* right);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  int Side() const;  // the sign's size: as high as a capital letter and a bit
  void Draw();
};

#endif
