// SPDX-License-Identifier: MIT
#include "controls/zoomstyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWidget>
#include <algorithm>
#include <cmath>

// Puts a proxy over the application's present style, created anew from its name, and multiplies
// chosen sizes by one zoom factor. Install() is the way in: the first call makes the proxy the
// application's style, later calls find it there and change its zoom. It then sends each widget a
// style change, on which widgets ask pixelMetric() again and repaint. drawComplexControl() reads
// the same factor, so the scroll bar's handle keeps its proportion to the scaled bar.
TZoomStyle::TZoomStyle() : QProxyStyle(QApplication::style()->name()) {}

void TZoomStyle::Install(double zoom) {
  auto* style = qobject_cast<TZoomStyle*>(QApplication::style());
  if (!style) {
    style = new TZoomStyle;
    QApplication::setStyle(style);  // the application owns it
  }
  // A new style starts at zoom 1, so a first Install(1) ends here.
  if (style->Zoom() == zoom) return;
  style->SetZoom(zoom);
  // Widgets ask their style's sizes again when told that it changed.
  for (QWidget* widget : QApplication::allWidgets()) {
    // sendEvent() delivers before it returns, so the event can live on the stack. updateGeometry()
    // then makes the layouts ask for the size hints again, and update() repaints widgets whose
    // size stays the same.
    QEvent change(QEvent::StyleChange);
    QApplication::sendEvent(widget, &change);
    widget->updateGeometry();
    widget->update();
  }
}

int TZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
  const int size = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_SmallIconSize:
    case PM_ButtonIconSize:
    case PM_ListViewIconSize:
    case PM_TabBarIconSize:
    case PM_MessageBoxIconSize:
    case PM_SpinBoxSliderHeight:
      // Rounded to the nearest pixel, not cut: 13 at zoom 1.5 is 19.5 and gives 20.
      return static_cast<int>(std::lround(size * zoom_));
    default:
      return size;
  }
}

void TZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // The arrows and the groove as the base style draws them, the handle over them.
  QStyleOptionSlider rest(*bar);
  rest.subControls &= ~SC_ScrollBarSlider;
  QProxyStyle::drawComplexControl(control, &rest, painter, widget);
  if (bar->maximum <= bar->minimum) return;  // nothing to scroll: no handle
  const bool horizontal = bar->orientation == Qt::Horizontal;
  const int inset = std::max(1, static_cast<int>(std::lround(2 * zoom_)));
  QRect handle = subControlRect(control, bar, SC_ScrollBarSlider, widget);
  // The inset is taken across the bar, never along it, so the handle's ends still show the scroll
  // position. At zoom 2 it is 4 pixels on each side.
  handle = horizontal ? handle.adjusted(0, inset, 0, -inset) : handle.adjusted(inset, 0, -inset, 0);
  if (handle.isEmpty()) return;
  // Darker while hovered and while dragged; lighter when the bar is disabled.
  const bool active = bar->activeSubControls & SC_ScrollBarSlider;
  // The order decides: disabled wins over hovered, and pressed counts when the handle itself is
  // the active part, not an arrow. A larger number is darker; 200 would halve the brightness.
  const int darker = !(bar->state & State_Enabled)           ? 120
                     : active && (bar->state & State_Sunken) ? 190
                     : active                                ? 170
                                                             : 150;
  const QColor base = bar->palette.color(QPalette::Window);
  painter->save();
  painter->setPen(base.darker(darker + 40));
  painter->setBrush(base.darker(darker));
  // A pen one pixel wide draws the outline one pixel beyond the rectangle's width and height,
  // hence the − 1.
  painter->drawRect(handle.adjusted(0, 0, -1, -1));
  painter->restore();
}
