// SPDX-License-Identifier: MIT
// The application's style, with the sizes that fonts do not scale (the tick
// of a check box, the scroll bars, small icons) scaled by the window's zoom,
// so that at 200% nothing stays at its 100% size; and a scroll bar's handle
// that stands out of its groove.
#ifndef CONTROLS_ZOOMSTYLE_H
#define CONTROLS_ZOOMSTYLE_H

#include <QProxyStyle>

class TZoomStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // TZoomStyle(): the application's present style, at zoom 1.
  TZoomStyle();

  double Zoom() const { return zoom_; }
  void SetZoom(double zoom) { zoom_ = zoom; }

  // Install(zoom): the application's style becomes a zoom style (once) at this
  // zoom; every widget takes the new sizes.
  static void Install(double zoom);

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  // A scroll bar's handle is drawn darker than its groove, with an outline,
  // so that it reads as the handle at every zoom (the base style's light
  // handle on a darker groove reads the other way round); the rest is the base style's.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;

 private:
  double zoom_ = 1;
};

#endif
