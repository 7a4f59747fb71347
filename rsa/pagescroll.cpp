// SPDX-License-Identifier: MIT
#include "rsa/pagescroll.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

TPageScroll::TPageScroll(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);  // the page's size is Fit()'s
  // The keyboard goes straight to the page's controls: a page opened by
  // Alt+digit takes typing in its first field, and Tab has no stop here.
  setFocusPolicy(Qt::NoFocus);
  viewport()->setAutoFillBackground(false);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { KeepVisible(now); });
}

TPageScroll::~TPageScroll() {
  // Deleting the page moves the focus, and what is left then is no TPageScroll to follow it.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TPageScroll::Hold(QWidget* page) {
  setWidget(page);
  page->setAutoFillBackground(false);  // setWidget() asks for it
}

void TPageScroll::SetPage(QWidget* page) {
  Hold(page);
  Fit();
}

QSize TPageScroll::sizeHint() const {
  return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
}

void TPageScroll::Fit() {
  QWidget* page = widget();
  if (!page) return;
  // The scroll bars take room only when the page needs more than there is.
  const QSize least = page->minimumSizeHint();
  const auto* flows = dynamic_cast<const TFlowingPage*>(page);
  const int narrowest = flows ? std::min(least.width(), flows->NarrowestWidth()) : least.width();
  const auto leastHeight = [&](int width) {
    return flows ? flows->LeastHeightFor(width) : least.height();
  };
  const QSize whole = size();
  const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  bool wide = false, high = false;
  for (int pass = 0; pass < 2; ++pass) {
    const int across = whole.width() - (high ? thickness : 0);
    wide = across < narrowest;
    high = whole.height() - (wide ? thickness : 0) < leastHeight(std::max(across, narrowest));
  }
  const QSize view(whole.width() - (high ? thickness : 0), whole.height() - (wide ? thickness : 0));
  // The bars shown at once (as needed, Qt would show them only later), and the page sized.
  setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(high ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  const int width = std::max(view.width(), narrowest);
  page->resize(width, std::max(view.height(), leastHeight(width)));
}

void TPageScroll::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Fit();
}

bool TPageScroll::event(QEvent* event) {
  // The page's least size changed (it asks for a new layout): it fits again.
  if (event->type() == QEvent::LayoutRequest) Fit();
  return QScrollArea::event(event);
}

bool TPageScroll::viewportEvent(QEvent* event) {
  // The page asks its parent, the view, for a new layout when its sizes change.
  if (event->type() == QEvent::LayoutRequest) Fit();
  return QScrollArea::viewportEvent(event);
}

void TPageScroll::KeepVisible(QWidget* control) {
  if (!control || !widget() || !widget()->isAncestorOf(control)) return;
  // The whole control, not only its cursor (which is all ensureWidgetVisible shows of a field).
  const QRect place(control->mapTo(viewport(), QPoint(0, 0)), control->size());
  const QRect view = viewport()->rect();
  QScrollBar* across = horizontalScrollBar();
  QScrollBar* down = verticalScrollBar();
  if (place.right() > view.right())
    across->setValue(across->value() + place.right() - view.right());
  if (place.left() < view.left()) across->setValue(across->value() + place.left() - view.left());
  if (place.bottom() > view.bottom())
    down->setValue(down->value() + place.bottom() - view.bottom());
  if (place.top() < view.top()) down->setValue(down->value() + place.top() - view.top());
}
