// SPDX-License-Identifier: MIT
#include "rsa/windowfit.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "controls/zoomstyle.h"
#include "rsa/keyspage.h"

namespace {

constexpr const char* kZoomSetting = "window/zoom";
constexpr double kDesignedPointSize = 8;
// The explanation pane, at 100%: its preferred and least width beside the
// pages, its least height below them, and the room around it.
constexpr int kPaneWidth = 440;
constexpr int kLeastPaneWidth = 280;
constexpr int kLeastPaneHeight = 140;  // ten lines and more
constexpr int kPaneGap = 11;
constexpr int kPaneMargin = 8;

int Scaled(int value, double zoom) { return static_cast<int>(std::lround(value * zoom)); }

}  // namespace

WindowFit::WindowFit(QWidget* window, QTabWidget* pages, TKeysPage* keys, QWidget* pane)
    : QObject(window), window_(window), pages_(pages), keys_(keys), pane_(pane) {
  window_->installEventFilter(this);
  connect(keys_, &TKeysPage::NeedsChanged, this, &WindowFit::ContentChanged);

  // Zoom for a projector: Ctrl+Plus, Ctrl+Minus, and Ctrl+0 for the design's size.
  const auto shortcut = [this](const QKeySequence& keys, auto action) {
    auto* zoom = new QShortcut(keys, window_);
    zoom->setContext(Qt::WindowShortcut);
    connect(zoom, &QShortcut::activated, this, action);
  };
  shortcut(QKeySequence::ZoomIn, &WindowFit::ZoomIn);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &WindowFit::ZoomIn);
  shortcut(QKeySequence::ZoomOut, &WindowFit::ZoomOut);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { SetZoom(1); });

  SetZoom(QSettings().value(kZoomSetting, 1.0).toDouble());  // clamped to the steps
  Resize(Fit(Preferred()));
  leastWidth_ = EveryPageLeastWidth();
  Place();
}

// --- sizes --------------------------------------------------------------------

QSize WindowFit::PagesPreferred() const {
  const QSize keys = keys_->sizeHint() + QSize(0, pages_->tabBar()->sizeHint().height());
  return {std::max(keys.width(), EveryPageLeastWidth()), keys.height()};
}

QSize WindowFit::PagesLeast() const {
  return keys_->minimumSizeHint() + QSize(0, pages_->tabBar()->sizeHint().height());
}

int WindowFit::EveryPageLeastWidth() const {
  int width = keys_->minimumSizeHint().width();
  for (int index = 0; index < pages_->count(); ++index) {
    // A page stands in a scroll area, which holds it at its least size.
    if (const auto* scroll = qobject_cast<const QScrollArea*>(pages_->widget(index))) {
      if (const QWidget* page = scroll->widget())
        width = std::max(width, page->minimumSizeHint().width());
    }
  }
  return width;
}

bool WindowFit::PaneBeside() const {
  const int margin = Scaled(kPaneMargin, zoom_);
  return EveryPageLeastWidth() + Gap() + Scaled(kLeastPaneWidth, zoom_) + margin <= Room().width();
}

int WindowFit::PaneWidth() const { return Scaled(kPaneWidth, zoom_); }

int WindowFit::Gap() const { return Scaled(kPaneGap, zoom_); }

QSize WindowFit::Preferred() const {
  const QSize pages = PagesPreferred();
  if (pane_->isHidden()) return pages;
  const int margin = Scaled(kPaneMargin, zoom_);
  if (PaneBeside()) return {pages.width() + Gap() + PaneWidth() + margin, pages.height()};
  return {pages.width(), pages.height() + Gap() + Scaled(kLeastPaneHeight, zoom_) + margin};
}

QSize WindowFit::Least() const {
  const QSize pages = PagesLeast();
  if (pane_->isHidden()) return pages;
  const int margin = Scaled(kPaneMargin, zoom_);
  if (PaneBeside()) {
    return {pages.width() + Gap() + Scaled(kLeastPaneWidth, zoom_) + margin, pages.height()};
  }
  return {pages.width(), pages.height() + Gap() + Scaled(kLeastPaneHeight, zoom_) + margin};
}

QSize WindowFit::Room() const {
  const QScreen* where = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (!where) return {1 << 15, 1 << 15};
  // The frame is known once the window is shown; until then allow for a usual one.
  const QSize frame =
      window_->isVisible() ? window_->frameGeometry().size() - window_->size() : QSize(16, 40);
  return (where->availableGeometry().size() - frame).expandedTo(QSize(200, 150));
}

QSize WindowFit::Fit(QSize preferred) const { return preferred.boundedTo(Room()); }

void WindowFit::Resize(QSize size) {
  requested_ = size;
  window_->resize(size);
}

void WindowFit::UpdateMinimum() {
  const QSize least = Fit(Least());
  if (window_->minimumSize() == least) return;
  // A window smaller than its new minimum grows to it: that size is ours, not the user's.
  requested_ = window_->size().expandedTo(least);
  window_->setMinimumSize(least);
}

// --- zoom -----------------------------------------------------------------------

void WindowFit::SetZoom(double zoom) {
  zoom = std::clamp(zoom, kZoomSteps[0], std::end(kZoomSteps)[-1]);
  const double ratio = zoom / zoom_;
  zoom_ = zoom;
  QFont zoomed = window_->font();
  zoomed.setPointSizeF(kDesignedPointSize * zoom);
  if (zoomed != window_->font()) window_->setFont(zoomed);  // else every control lays out again
  TZoomStyle::Install(zoom);  // the tick of a check box, the scroll bars, icons
  keys_->SetZoom(zoom);
  // Remembered for the next start; written only when it changes (a write syncs a file).
  if (QSettings settings; settings.value(kZoomSetting).toDouble() != zoom)
    settings.setValue(kZoomSetting, zoom);
  // The window keeps its proportions, and at least the design's size, within the screen.
  const QSize scaled(static_cast<int>(std::lround(window_->width() * ratio)),
                     static_cast<int>(std::lround(window_->height() * ratio)));
  const QSize target = Fit(scaled.expandedTo(Preferred()));
  UpdateMinimum();  // first, so that the window may shrink
  if (ratio != 1) Resize(target);
  Place();
}

void WindowFit::ZoomIn() {
  const auto* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_ + 1e-9);
  if (next != std::end(kZoomSteps)) SetZoom(*next);
}

void WindowFit::ZoomOut() {
  const auto* next = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_ - 1e-9);
  if (next != std::begin(kZoomSteps)) SetZoom(*std::prev(next));
}

// --- the pane and the content -----------------------------------------------------

void WindowFit::SetPaneOpen(bool open) {
  if (open == !pane_->isHidden()) return;
  const QSize before = Preferred();
  pane_->setVisible(open);
  // The window grows to hold the pane, and gives back what it took (no more,
  // when the screen let it take less than the pane's room).
  QSize target = Fit(window_->size() + (Preferred() - before));
  if (open) {
    withoutPane_ = window_->size();
  } else if (window_->size() == withPane_) {
    target = withoutPane_;
  }
  UpdateMinimum();  // first, so that the window may shrink
  if (!window_->isMaximized() && !window_->isFullScreen()) Resize(target);
  if (open) withPane_ = window_->size();
  Place();
}

void WindowFit::PagesChanged() {
  if (EveryPageLeastWidth() != leastWidth_) ContentChanged();
}

void WindowFit::ContentChanged() {
  leastWidth_ = EveryPageLeastWidth();
  UpdateMinimum();
  if (!window_->isMaximized() && !window_->isFullScreen()) {
    // The window follows the size its content needs, or, once the user gave
    // it a size, grows to hold the content and stays otherwise.
    const QSize preferred = Preferred();
    const QSize target = userSized_ ? window_->size().expandedTo(preferred) : preferred;
    if (Fit(target) != window_->size()) Resize(Fit(target));
  }
  Place();
}

void WindowFit::Place() {
  const QSize whole = window_->size();
  if (pane_->isHidden()) {
    pages_->setGeometry(0, 0, whole.width(), whole.height());
    return;
  }
  const int gap = Gap(), margin = Scaled(kPaneMargin, zoom_);
  const QSize pages = PagesPreferred();
  if (PaneBeside()) {
    // Extra width is shared in proportion to the preferred widths; a lack
    // is taken from the pages down to the least of every page, then from the
    // pane down to its least, and then from the pages again, which scroll.
    const int pane = PaneWidth(), paneLeast = Scaled(kLeastPaneWidth, zoom_);
    const int extra = whole.width() - (pages.width() + gap + pane + margin);
    int width = extra >= 0 ? pages.width() + extra * pages.width() / (pages.width() + pane)
                           : std::max(pages.width() + extra, EveryPageLeastWidth());
    width = std::min(width, whole.width() - gap - margin - paneLeast);
    width = std::max(0, width);
    pages_->setGeometry(0, 0, width, whole.height());
    pane_->setGeometry(width + gap, margin, std::max(0, whole.width() - width - gap - margin),
                       std::max(0, whole.height() - 2 * margin));
  } else {
    // Below: the pane keeps its least height, the pages take the rest (up
    // to their preferred height) and scroll down what they cannot show.
    const int paneLeast = Scaled(kLeastPaneHeight, zoom_);
    const int height = std::clamp(whole.height() - gap - paneLeast - margin, 0, pages.height());
    pages_->setGeometry(0, 0, whole.width(), height);
    pane_->setGeometry(margin, height + gap, std::max(0, whole.width() - 2 * margin),
                       std::max(0, whole.height() - height - gap - margin));
  }
}

void WindowFit::Shown() {
  // Now that the frame is known, the whole window stands within the screen.
  const QScreen* where = window_->screen();
  if (!where || window_->isMaximized() || window_->isFullScreen()) return;
  const QSize fitted = Fit(window_->size());
  if (fitted != window_->size()) Resize(fitted);
  const QRect room = where->availableGeometry();
  const QRect outer = window_->frameGeometry();
  const QPoint inside(
      std::clamp(outer.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
      std::clamp(outer.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
  if (inside != outer.topLeft()) window_->move(inside);
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    if (event->type() == QEvent::Resize) {
      const auto* resize = static_cast<QResizeEvent*>(event);
      if (resize->size() != requested_) userSized_ = true;
      Place();
    } else if (event->type() == QEvent::Show) {
      Shown();
    }
  }
  return QObject::eventFilter(watched, event);
}
