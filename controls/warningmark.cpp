// SPDX-License-Identifier: MIT
#include "controls/warningmark.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>

// Shows a small warning sign as a label whose pixmap is drawn in code and sized from the label's
// own font. The tooltip holds the message and is also the state that SetWarning() compares with,
// so no second copy can drift from it. The mark starts hidden with its sign already drawn, and
// SetWarning() then decides whether it shows. A font or style change redraws and resizes the sign
// but does not move it, so the caller places it again after such a change or when the controls
// beside it move.
TWarningMark::TWarningMark(QWidget* parent) : QLabel(parent) {
  setAccessibleName(tr("Warning"));
  setFocusPolicy(Qt::NoFocus);
  hide();
  Draw();
}

void TWarningMark::SetWarning(const QString& text) {
  // isVisible() is also false while a parent is hidden, so before the window shows, a repeated
  // text is set again instead of skipped; this changes nothing.
  if (text == toolTip() && isVisible() == !text.isEmpty()) return;
  setToolTip(text);
  setAccessibleDescription(text);
  setVisible(!text.isEmpty());
  raise();
}

int TWarningMark::Side() const { return fontMetrics().ascent(); }

void TWarningMark::Draw() {
  // Drawn here, sharp at every zoom, and without the icon theme's lookup
  // (milliseconds before the window's first paint): a yellow triangle with
  // an exclamation mark, as the usual warning sign.
  const int side = Side();
  // The pixmap has physical pixels, the painter logical ones: a side of 12 at ratio 2 gives 24 by
  // 24 pixels, still drawn in units of 12.
  const qreal ratio = devicePixelRatioF();
  QPixmap sign(QSize(side, side) * ratio);
  sign.setDevicePixelRatio(ratio);
  sign.fill(Qt::transparent);
  QPainter painter(&sign);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal s = side, line = std::max<qreal>(1, s / 14);
  painter.setPen(QPen(QColor(0x8a, 0x6d, 0x00), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(0xf5, 0xc2, 0x11));
  painter.drawPolygon(QPolygonF{{s / 2, line}, {s - line, s - line}, {line, s - line}});
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const qreal stroke = std::max<qreal>(1, s / 8);
  painter.drawRoundedRect(QRectF(s / 2 - stroke / 2, s * 0.34, stroke, s * 0.34), stroke / 2,
                          stroke / 2);
  painter.drawEllipse(QPointF(s / 2, s * 0.79), stroke * 0.6, stroke * 0.6);
  painter.end();
  setPixmap(sign);
  resize(side, side);
}

void TWarningMark::PlaceBeside(const QWidget* anchor) {
  const QRect at = anchor->geometry();
  // QRect::right() is the last column inside the rectangle, hence the + 1. The geometry is in the
  // parent's coordinates, so mark and anchor need the same parent.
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
