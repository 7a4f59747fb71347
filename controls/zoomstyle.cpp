// SPDX-License-Identifier: MIT
#include "controls/zoomstyle.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

TZoomStyle::TZoomStyle() : QProxyStyle(QApplication::style()->name()) {}

void TZoomStyle::Install(double zoom) {
  auto* style = qobject_cast<TZoomStyle*>(QApplication::style());
  if (!style) {
    style = new TZoomStyle;
    QApplication::setStyle(style);  // the application owns it
  }
  if (style->Zoom() == zoom) return;
  style->SetZoom(zoom);
  // Widgets ask their style's sizes again when told that it changed.
  for (QWidget* widget : QApplication::allWidgets()) {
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
      return static_cast<int>(std::lround(size * zoom_));
    default:
      return size;
  }
}
