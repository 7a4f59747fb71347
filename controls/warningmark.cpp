// SPDX-License-Identifier: MIT
#include "controls/warningmark.h"

#include <QEvent>
#include <QStyle>

TWarningMark::TWarningMark(QWidget* parent) : QLabel(parent) {
  setAccessibleName("Warning");
  setFocusPolicy(Qt::NoFocus);
  hide();
  Draw();
}

void TWarningMark::SetWarning(const QString& text) {
  if (text == toolTip() && isVisible() == !text.isEmpty()) return;
  setToolTip(text);
  setAccessibleDescription(text);
  setVisible(!text.isEmpty());
  raise();
}

int TWarningMark::Side() const { return fontMetrics().ascent(); }

void TWarningMark::Draw() {
  const int side = Side();
  setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
  resize(side, side);
}

void TWarningMark::PlaceBeside(const QWidget* anchor) {
  const QRect at = anchor->geometry();
  move(at.right() + 1 + Side() / 4, at.center().y() - Side() / 2);
}

void TWarningMark::PlaceBetween(const QWidget* left, const QWidget* right) {
  const QRect a = left->geometry(), b = right->geometry();
  move((a.right() + 1 + b.left()) / 2 - Side() / 2, a.center().y() - Side() / 2);
}

void TWarningMark::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Draw();
}
