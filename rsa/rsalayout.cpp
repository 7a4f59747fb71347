// SPDX-License-Identifier: MIT
// The window's layout: the places of its controls (formlayout.h), the zoom,
// and keeping the window within the screen.
#include <QApplication>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "rsa/rsa.h"

namespace {

constexpr const char* kZoomSetting = "window/zoom";
constexpr double kDesignedPointSize = 8;
// The longest number a field or list shows whole: a sign and 19 digits.
constexpr int kLongestNumber = 20;

}  // namespace

void TForm1::SetUpLayout() {
  using Column = FormLayout::Column;
  using Row = FormLayout::Row;
  const struct {
    std::initializer_list<QWidget*> controls;
    Column column;
    Row row;
  } places[] = {
      {{Label1, Button1, ExplainButton, Attack}, Column::Left, Row::Top},
      {{p}, Column::P, Row::Top},
      {{Label2, q}, Column::Q, Row::Top},
      {{Label3, n}, Column::Modulus, Row::Top},
      {{Button4, Button5, Label8, Label9}, Column::Left, Row::Lower},
      {{H1, H3, ch1, ch3}, Column::NumbersLeft, Row::Lower},
      {{H2, H4, ch2, ch4}, Column::NumbersRight, Row::Lower},
      {{Label4}, Column::PublicList, Row::Top},
      {{e}, Column::PublicList, Row::Lists},
      {{Label5}, Column::PrivateList, Row::Top},
      {{d}, Column::PrivateList, Row::Lists},
      {{Label6}, Column::Memos, Row::Top},
      {{Memo1}, Column::Memos, Row::UpperMemo},
      {{Label7, CipherNumbers, Memo2}, Column::Memos, Row::LowerMemo},
      {{Button2, Button3}, Column::Memos, Row::MemoButtons},
      {{Explain}, Column::Pane, Row::Full},
  };
  for (const auto& place : places) {
    for (QWidget* control : place.controls) layout_.Add(control, place.column, place.row);
  }

  across_ = new QScrollBar(Qt::Horizontal, this);
  down_ = new QScrollBar(Qt::Vertical, this);
  for (QScrollBar* bar : {across_, down_}) {
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, &TForm1::Relayout);
  }
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { KeepVisible(now); });

  // The numbers shown decide the widths of their fields and lists.
  for (TEdit* field : {p, q, n, H1, H2, H3, H4, ch1, ch2, ch3, ch4})
    connect(field, &QLineEdit::textChanged, this, &TForm1::ContentChanged);
  for (TListBox* list : {e, d}) {
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, &TForm1::ContentChanged);
    connect(list->model(), &QAbstractItemModel::modelReset, this, &TForm1::ContentChanged);
  }

  // Zoom for a projector: Ctrl+Plus, Ctrl+Minus, and Ctrl+0 for the design's size.
  const auto shortcut = [this](const QKeySequence& keys, auto action) {
    auto* zoom = new QShortcut(keys, this);
    zoom->setContext(Qt::WindowShortcut);
    connect(zoom, &QShortcut::activated, this, action);
  };
  shortcut(QKeySequence::ZoomIn, &TForm1::ZoomIn);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &TForm1::ZoomIn);
  shortcut(QKeySequence::ZoomOut, &TForm1::ZoomOut);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { SetZoom(1); });

  SetZoom(QSettings().value(kZoomSetting, 1.0).toDouble());  // clamped to the steps

  resize(Fit(layout_.Preferred(zoom_, needs_)));
  Relayout();
}

TForm1::~TForm1() {
  // Deleting the controls moves the focus, and what is left of the window
  // then is no TForm1 to follow it.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

FormLayout::Needs TForm1::Needs() const {
  const auto widest = [](std::initializer_list<const TEdit*> fields) {
    int width = 0;
    for (const TEdit* field : fields) width = std::max(width, field->NeededWidth(kLongestNumber));
    return width;
  };
  return {.p = widest({p}),
          .q = widest({q}),
          .modulus = widest({n}),
          .numbersLeft = widest({H1, H3, ch1, ch3}),
          .numbersRight = widest({H2, H4, ch2, ch4}),
          .list = std::max(e->NeededWidth(), d->NeededWidth()),
          .pane = PaneWidth()};
}

void TForm1::SetZoom(double zoom) {
  zoom = std::clamp(zoom, kZoomSteps[0], std::end(kZoomSteps)[-1]);
  const double ratio = zoom / zoom_;
  zoom_ = zoom;
  QFont zoomed = font();
  zoomed.setPointSizeF(kDesignedPointSize * zoom);
  setFont(zoomed);
  QSettings().setValue(kZoomSetting, zoom);
  // The window keeps its proportions, and at least the design's size, within the screen.
  needs_ = Needs();
  const QSize scaled(static_cast<int>(std::lround(width() * ratio)),
                     static_cast<int>(std::lround(height() * ratio)));
  const QSize target = Fit(scaled.expandedTo(layout_.Preferred(zoom_, needs_)));
  UpdateMinimum();  // first, so that the window may shrink
  if (ratio != 1) resize(target);
  Relayout();
}

void TForm1::ZoomIn() {
  const auto* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_ + 1e-9);
  if (next != std::end(kZoomSteps)) SetZoom(*next);
}

void TForm1::ZoomOut() {
  const auto* next = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_ - 1e-9);
  if (next != std::begin(kZoomSteps)) SetZoom(*std::prev(next));
}

QSize TForm1::Fit(QSize preferred) const {
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!where) return preferred;
  // The frame is known once the window is shown; until then allow for a usual one.
  const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(16, 40);
  const QSize room = where->availableGeometry().size() - frame;
  return preferred.boundedTo(room.expandedTo(QSize(200, 150)));
}

void TForm1::ContentChanged() {
  const FormLayout::Needs now = Needs();
  if (now == needs_) return;
  // The window grows with its content, as far as the screen allows.
  const QSize grown = layout_.Preferred(zoom_, now) - layout_.Preferred(zoom_, needs_);
  needs_ = now;
  if (grown.width() > 0 || grown.height() > 0) resize(Fit(size() + grown.expandedTo({0, 0})));
  Relayout();
}

QSize TForm1::UpdateMinimum() {
  const QSize smallest = layout_.Smallest(zoom_, needs_);
  const QSize least = Fit(smallest);
  if (minimumSize() != least) setMinimumSize(least);
  return smallest;
}

void TForm1::Relayout() {
  if (!across_) return;  // still being built
  const QSize smallest = UpdateMinimum();
  // Scroll bars where the window is smaller than its content can be squeezed.
  const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  bool wide = false, high = false;
  for (int pass = 0; pass < 2; ++pass) {
    wide = width() - (high ? thickness : 0) < smallest.width();
    high = height() - (wide ? thickness : 0) < smallest.height();
  }
  const QSize view(width() - (high ? thickness : 0), height() - (wide ? thickness : 0));
  across_->setVisible(wide);
  down_->setVisible(high);
  across_->setRange(0, wide ? smallest.width() - view.width() : 0);
  down_->setRange(0, high ? smallest.height() - view.height() : 0);
  across_->setPageStep(view.width());
  down_->setPageStep(view.height());
  across_->setGeometry(0, view.height(), view.width(), thickness);
  down_->setGeometry(view.width(), 0, thickness, view.height());
  layout_.Arrange(view.expandedTo(smallest), zoom_, needs_, {across_->value(), down_->value()});
  PlaceMarks();
  across_->raise();
  down_->raise();
}

void TForm1::KeepVisible(QWidget* control) {
  if (!control || !isAncestorOf(control) || (!across_->isVisible() && !down_->isVisible())) return;
  const QRect place(control->mapTo(this, QPoint(0, 0)), control->size());
  const QRect view(0, 0, down_->isVisible() ? down_->x() : width(),
                   across_->isVisible() ? across_->y() : height());
  if (place.right() > view.right())
    across_->setValue(across_->value() + place.right() - view.right());
  if (place.left() < 0) across_->setValue(across_->value() + place.left());
  if (place.bottom() > view.bottom())
    down_->setValue(down_->value() + place.bottom() - view.bottom());
  if (place.top() < 0) down_->setValue(down_->value() + place.top());
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Now that the frame is known, the whole window stands within the screen.
  const QScreen* where = screen();
  if (!where || isMaximized() || isFullScreen()) return;
  const QSize fitted = Fit(size());
  if (fitted != size()) resize(fitted);
  const QRect room = where->availableGeometry();
  const QRect outer = frameGeometry();
  const QPoint inside(
      std::clamp(outer.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
      std::clamp(outer.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
  if (inside != outer.topLeft()) move(inside);
}

void TForm1::wheelEvent(QWheelEvent* event) {
  // The wheel over the window's background scrolls it, when it scrolls.
  if (down_->isVisible()) {
    QApplication::sendEvent(down_, event);
  } else {
    QWidget::wheelEvent(event);
  }
}
