// SPDX-License-Identifier: MIT
#include "rsa/formlayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// What squeezing leaves, in the design's units (100%).
constexpr int kMargin = 8;                       // the least margin kept at the page's edges
constexpr int kSmallestMemoWidth = 180;          // still wide enough for its two buttons
constexpr int kSmallestMemoHeight = 40;          // two lines
constexpr int kSmallestListHeight = 4 * 13 + 4;  // four rows

int Scaled(int value, double zoom) { return static_cast<int>(std::lround(value * zoom)); }

// The part of `extra` that a control with this share takes, toward zero.
int Part(int extra, double share) { return static_cast<int>(extra * share); }

bool IsMemo(const QWidget* control) { return control->inherits("QPlainTextEdit"); }

bool IsLabel(const QWidget* control) { return qobject_cast<const QLabel*>(control) != nullptr; }

bool IsButton(const QWidget* control) {
  return qobject_cast<const QPushButton*>(control) != nullptr;
}

// The room kept between a caption and the next caption on its line, so that
// two captions never read as one.
constexpr int kCaptionGap = 16;

// Whether two designed places share a line (their heights overlap).
bool SameLine(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}

}  // namespace

// The designed places the layout starts from, read from the controls' places.
struct FormLayout::Design {
  int width = 0, height = 0;  // of the page
  int rightMargin = 0;        // right of the memos
  int leftColumnRight = 0;    // the right edge of the left column's buttons
  int pWidth = 0, qWidth = 0, modulusWidth = 0;
  int modulusX = 0;  // where n's column starts
  int numbersLeftWidth = 0, numbersRightX = 0, numbersRightWidth = 0;
  int listWidth = 0;
  int listsRight = 0;                 // the right edge of the private list
  int memosLeft = 0, memosRight = 0;  // the memos column's controls
  int memosTop = 0;                   // the top of its first label
};

FormLayout::Design FormLayout::Designed() const {
  Design design{.width = designed_.width(),
                .height = designed_.height(),
                .memosLeft = designed_.width(),
                .memosTop = designed_.height()};
  int memosRight = 0;
  for (const Place& place : places_) {
    const QRect& r = place.designed;
    if (IsMemo(place.control)) memosRight = std::max(memosRight, r.right() + 1);
    if (place.column == Column::Memos) {
      design.memosLeft = std::min(design.memosLeft, r.x());
      design.memosTop = std::min(design.memosTop, r.y());
    }
    if (place.column == Column::Left)
      design.leftColumnRight = std::max(design.leftColumnRight, r.right() + 1);
    if (IsLabel(place.control)) continue;
    // The fields and lists of a column: its width, and where it starts.
    switch (place.column) {
      case Column::P:
        design.pWidth = r.width();
        break;
      case Column::Q:
        design.qWidth = r.width();
        break;
      case Column::Modulus:
        design.modulusWidth = r.width();
        design.modulusX = r.x();
        break;
      case Column::NumbersLeft:
        design.numbersLeftWidth = r.width();
        break;
      case Column::NumbersRight:
        design.numbersRightWidth = r.width();
        design.numbersRightX = r.x();
        break;
      case Column::PublicList:
        design.listWidth = r.width();
        break;
      case Column::PrivateList:
        design.listWidth = r.width();
        design.listsRight = std::max(design.listsRight, r.right() + 1);
        break;
      default:
        break;
    }
  }
  design.rightMargin = design.width - memosRight;
  design.memosRight = memosRight;
  return design;
}

struct FormLayout::Shifts {
  int pWidth, qWidth, modulusWidth, numbersLeftWidth, numbersRightWidth, listWidth;
  int left;     // how far the key lists move right
  int list;     // how much wider each list is
  int content;  // the width of everything
};

struct FormLayout::Extents {
  int topBottom = 0;    // the bottom of the left column's upper part
  int lowerTop = 0;     // the top of the number block
  int lowerBottom = 0;  // the bottom of the number block
  int rightBottom = 0;  // the bottom of the memos' buttons
  int rightShrink = 0;  // how much height the key lists and memos can give
  int memoShrink = 0;   // how much width the memos can give
  int listsBottom = 0;  // the bottom of the key lists
  int listShrink = 0;   // how much height the key lists alone can give
  int leftGap() const { return std::max(0, lowerTop - topBottom); }
};

struct FormLayout::Squeeze {
  int dx;    // extra width for the memos, negative when they give some
  int dy;    // extra height for the key lists (and the memos, beside them), likewise
  int lift;  // how far the number block moves up
  // Stacked: the memos column moves left and down by these, and keeps its heights.
  bool stacked = false;
  int memosLeft = 0, memosDown = 0;
};

void FormLayout::Add(QWidget* control, Column column, Row row) {
  places_.push_back({control, control->geometry(), column, row});
}

FormLayout::Shifts FormLayout::Widen(double zoom, const Needs& needs) const {
  const auto s = [zoom](int value) { return Scaled(value, zoom); };
  const Design d = Designed();
  Shifts shifts{};
  shifts.pWidth = std::max(s(d.pWidth), needs.p);
  shifts.qWidth = std::max(s(d.qWidth), needs.q);
  shifts.modulusWidth = std::max(s(d.modulusWidth), needs.modulus);
  shifts.numbersLeftWidth = std::max(s(d.numbersLeftWidth), needs.numbersLeft);
  shifts.numbersRightWidth = std::max(s(d.numbersRightWidth), needs.numbersRight);
  shifts.listWidth = std::max({s(d.listWidth), needs.list, s(d.listWidth) + CaptionsNeed(zoom)});
  const int fieldsRight = s(d.modulusX) + shifts.pWidth - s(d.pWidth) + shifts.qWidth -
                          s(d.qWidth) + shifts.modulusWidth;
  const int numbersRight = s(d.numbersRightX) + shifts.numbersLeftWidth - s(d.numbersLeftWidth) +
                           shifts.numbersRightWidth;
  int buttonsRight = 0;  // of the left column's buttons, widened for their captions
  for (const Place& place : places_) {
    if (place.column == Column::Left && IsButton(place.control))
      buttonsRight = std::max(buttonsRight, s(place.designed.x() + place.designed.width()) +
                                                Pushed(place, zoom) + Widening(place, zoom));
  }
  const int leftRight = std::max({s(d.leftColumnRight), fieldsRight, numbersRight, buttonsRight});
  shifts.left = leftRight - s(d.leftColumnRight);
  shifts.list = shifts.listWidth - s(d.listWidth);
  shifts.content = s(d.width) + shifts.left + 2 * shifts.list;
  return shifts;
}

int FormLayout::CaptionsNeed(double zoom) const {
  int need = 0;
  for (const Place& caption : places_) {
    if (!IsLabel(caption.control) || caption.row != Row::Top ||
        (caption.column != Column::PublicList && caption.column != Column::PrivateList)) {
      continue;
    }
    // The caption of the next column on its line moves by one list's widening more.
    const Column next = caption.column == Column::PublicList ? Column::PrivateList : Column::Memos;
    for (const Place& right : places_) {
      if (right.column != next || right.row != Row::Top || !IsLabel(right.control) ||
          !SameLine(caption.designed, right.designed)) {
        continue;
      }
      need =
          std::max(need, Scaled(caption.designed.x(), zoom) + caption.control->sizeHint().width() +
                             Scaled(kCaptionGap, zoom) - Scaled(right.designed.x(), zoom));
    }
  }
  return need;
}

int FormLayout::Widening(const Place& place, double zoom) {
  const auto* button = qobject_cast<const QPushButton*>(place.control);
  if (button == nullptr) return 0;
  // The caption and a character's room at either side: the design's
  // captions fit; a longer one (a translation's) widens its button.
  Caption& caption = place.caption;
  const QString text = button->text();
  const int dpi = button->logicalDpiY();
  if (caption.width < 0 || caption.text != text || caption.font != button->font() ||
      caption.dpi != dpi) {
    const QFontMetrics metrics = button->fontMetrics();
    caption = {
        text, button->font(), dpi,
        metrics.horizontalAdvance(QString(text).remove('&')) + 2 * metrics.averageCharWidth()};
  }
  return std::max(0, caption.width - Scaled(place.designed.width(), zoom));
}

int FormLayout::Pushed(const Place& place, double zoom) const {
  int pushed = 0;
  for (const Place& left : places_) {
    if (&left == &place || left.column != place.column || left.row != place.row ||
        left.designed.right() >= place.designed.left() || !SameLine(left.designed, place.designed))
      continue;
    pushed += Widening(left, zoom);
  }
  return pushed;
}

FormLayout::Extents FormLayout::Measure(double zoom) const {
  const auto s = [zoom](int value) { return Scaled(value, zoom); };
  const Design d = Designed();
  Extents extents;
  extents.lowerTop = s(d.height);
  extents.rightShrink = s(d.height);
  extents.memoShrink = s(d.width);
  extents.listShrink = s(d.height);
  for (const Place& place : places_) {
    const QRect r(s(place.designed.x()), s(place.designed.y()), s(place.designed.width()),
                  s(place.designed.height()));
    switch (place.row) {
      case Row::Top:
        if (place.column != Column::Memos)
          extents.topBottom = std::max(extents.topBottom, r.bottom() + 1 + s(kMargin));
        break;
      case Row::Lower:
        extents.lowerTop = std::min(extents.lowerTop, r.top());
        extents.lowerBottom = std::max(extents.lowerBottom, r.bottom() + 1);
        break;
      case Row::Lists:
        extents.rightShrink = std::min(extents.rightShrink, r.height() - s(kSmallestListHeight));
        extents.listShrink = std::min(extents.listShrink, r.height() - s(kSmallestListHeight));
        extents.listsBottom = std::max(extents.listsBottom, r.bottom() + 1);
        break;
      case Row::UpperMemo:
      case Row::LowerMemo:
        if (IsMemo(place.control)) {
          extents.rightShrink =
              std::min(extents.rightShrink, 2 * (r.height() - s(kSmallestMemoHeight)));
          extents.memoShrink = std::min(extents.memoShrink, r.width() - s(kSmallestMemoWidth));
        }
        break;
      case Row::MemoButtons:
        extents.rightBottom = std::max(extents.rightBottom, r.bottom() + 1);
        break;
    }
  }
  return extents;
}

FormLayout::Squeeze FormLayout::SqueezeFor(QSize size, double zoom, const Shifts& shifts) const {
  const auto s = [zoom](int value) { return Scaled(value, zoom); };
  const Extents extents = Measure(zoom);
  const Design d = Designed();
  Squeeze squeeze{};
  // Width: the spare right margin first, then the memos.
  if (size.width() >= shifts.content) {
    squeeze.dx = size.width() - shifts.content;
  } else {
    const int lacking = shifts.content - s(d.rightMargin - kMargin) - size.width();
    squeeze.dx = -std::clamp(lacking, 0, extents.memoShrink);
  }
  // Height: the spare bottom margin first, then the lists and memos, and the
  // number block moves up as far as the left column lacks room.
  if (size.height() >= s(d.height)) {
    squeeze.dy = size.height() - s(d.height);
  } else {
    const int bottom = size.height() - s(kMargin);
    squeeze.dy = -std::clamp(extents.rightBottom - bottom, 0, extents.rightShrink);
    squeeze.lift = std::clamp(extents.lowerBottom - bottom, 0, extents.leftGap());
  }
  return squeeze;
}

int FormLayout::StackedTopHeight(const Extents& extents, double zoom) const {
  return std::max(extents.lowerBottom - extents.leftGap(),
                  extents.listsBottom - extents.listShrink) +
         Scaled(kMargin, zoom);
}

FormLayout::Squeeze FormLayout::StackedFor(QSize size, double zoom, const Shifts& shifts) const {
  const auto s = [zoom](int value) { return Scaled(value, zoom); };
  const Extents extents = Measure(zoom);
  const Design d = Designed();
  const QSize least = Narrowest(zoom, Needs{});  // its height does not depend on the widths
  // Extra height goes to the key lists; the memos keep their designed heights.
  const int top = StackedTopHeight(extents, zoom) + std::max(0, size.height() - least.height());
  const int bottom = top - s(kMargin);
  Squeeze squeeze{};
  squeeze.stacked = true;
  squeeze.dy = bottom - extents.listsBottom;
  squeeze.lift = std::clamp(extents.lowerBottom - bottom, 0, extents.leftGap());
  // The memos column from the left margin to the right one, below the lists.
  squeeze.memosLeft = s(d.memosLeft) + shifts.left + 2 * shifts.list - s(kMargin);
  squeeze.memosDown = top - s(d.memosTop);
  squeeze.dx = size.width() - 2 * s(kMargin) - s(d.memosRight - d.memosLeft);
  return squeeze;
}

int FormLayout::ButtonsBeyondMemos(double zoom) const {
  const auto s = [zoom](int value) { return Scaled(value, zoom); };
  const Design d = Designed();
  int beyond = -s(d.memosRight);  // no buttons: as if at the left edge
  for (const Place& place : places_) {
    if (place.row != Row::MemoButtons || !IsButton(place.control)) continue;
    beyond = std::max(beyond, s(place.designed.x() + place.designed.width()) + Pushed(place, zoom) +
                                  Widening(place, zoom) - s(d.memosRight));
  }
  return beyond;
}

QSize FormLayout::Narrowest(double zoom, const Needs& needs) const {
  const auto s = [zoom](int value) { return Scaled(value, zoom); };
  const Shifts shifts = Widen(zoom, needs);
  const Extents extents = Measure(zoom);
  const Design d = Designed();
  const int lists = s(d.listsRight + kMargin) + shifts.left + 2 * shifts.list;
  // The memos as wide as the page, their buttons (moving by half of the
  // memos' widening) inside the right margin.
  const int buttons =
      s(d.memosRight - d.memosLeft) + 2 * s(kMargin) + std::max(0, 2 * ButtonsBeyondMemos(zoom));
  const int memos = std::max(s(kSmallestMemoWidth + 2 * kMargin), buttons);
  const int height =
      StackedTopHeight(extents, zoom) + extents.rightBottom - s(d.memosTop) + s(kMargin);
  return {std::max(lists, memos), height};
}

QSize FormLayout::Preferred(double zoom, const Needs& needs) const {
  return {Widen(zoom, needs).content, Scaled(designed_.height(), zoom)};
}

QSize FormLayout::Smallest(double zoom, const Needs& needs) const {
  const auto s = [zoom](int value) { return Scaled(value, zoom); };
  const Shifts shifts = Widen(zoom, needs);
  const Extents extents = Measure(zoom);
  // The memos give width down to their least, as long as their buttons
  // (moving left by half of it) stay inside the memos' right edge.
  const int shrink = std::clamp(-2 * ButtonsBeyondMemos(zoom), 0, std::max(0, extents.memoShrink));
  const int width = shifts.content - s(Designed().rightMargin - kMargin) - shrink;
  const int height =
      std::max(extents.lowerBottom - extents.leftGap(), extents.rightBottom - extents.rightShrink) +
      s(kMargin);
  return {width, height};
}

FormLayout::Offset FormLayout::Across(Column column, const Shifts& shifts, const Design& design,
                                      double zoom) {
  const auto s = [zoom](int value) { return Scaled(value, zoom); };
  switch (column) {
    case Column::Left:
      return {0, 0};
    case Column::P:
      return {0, shifts.pWidth};
    case Column::Q:
      return {shifts.pWidth - s(design.pWidth), shifts.qWidth};
    case Column::Modulus:
      return {shifts.pWidth - s(design.pWidth) + shifts.qWidth - s(design.qWidth),
              shifts.modulusWidth};
    case Column::NumbersLeft:
      return {0, shifts.numbersLeftWidth};
    case Column::NumbersRight:
      return {shifts.numbersLeftWidth - s(design.numbersLeftWidth), shifts.numbersRightWidth};
    case Column::PublicList:
      return {shifts.left, shifts.listWidth};
    case Column::PrivateList:
      return {shifts.left + shifts.list, shifts.listWidth};
    case Column::Memos:
      return {shifts.left + 2 * shifts.list, 0};
  }
  return {0, 0};
}

void FormLayout::Arrange(QSize size, double zoom, const Needs& needs) const {
  const auto s = [zoom](int value) { return Scaled(value, zoom); };
  const Shifts shifts = Widen(zoom, needs);
  const Squeeze squeeze = size.width() < Smallest(zoom, needs).width()
                              ? StackedFor(size, zoom, shifts)
                              : SqueezeFor(size, zoom, shifts);
  const Design design = Designed();
  for (const Place& place : places_) {
    const QRect d = place.designed;
    // Edges scaled, not sizes: controls that touch in the design touch at every zoom.
    QRect r(QPoint(s(d.x()), s(d.y())),
            QPoint(s(d.x() + d.width()) - 1, s(d.y() + d.height()) - 1));
    const bool isLabel = IsLabel(place.control);
    // Across: the columns to the left widen; fields and lists take their width,
    // the memos the page's extra width; labels keep theirs.
    const auto [shift, width] = Across(place.column, shifts, design, zoom);
    r.moveLeft(r.left() + shift + Pushed(place, zoom));
    // Stacked, the memos column stands below the lists at their designed heights.
    const bool stackedMemos = squeeze.stacked && place.column == Column::Memos;
    const int memosGrow = stackedMemos ? 0 : squeeze.dy;
    if (stackedMemos) r.translate(-squeeze.memosLeft, squeeze.memosDown);
    if (place.column == Column::Memos) {
      if (IsMemo(place.control)) r.setWidth(r.width() + squeeze.dx);
    } else if (width > 0 && !isLabel) {
      r.setWidth(width);
    }
    // Down: the lists and memos take the extra height, the number block the gap.
    switch (place.row) {
      case Row::Top:
        break;
      case Row::Lower:
        r.moveTop(r.top() - squeeze.lift);
        break;
      case Row::Lists:
        r.setHeight(r.height() + squeeze.dy);
        break;
      case Row::UpperMemo:
        r.setHeight(r.height() + Part(memosGrow, 0.5));
        break;
      case Row::LowerMemo:
        r.moveTop(r.top() + Part(memosGrow, 0.5));
        if (IsMemo(place.control)) r.setHeight(r.height() + Part(memosGrow, 0.5));
        break;
      case Row::MemoButtons:
        r.moveLeft(r.left() + Part(squeeze.dx, 0.5));
        r.moveTop(r.top() + memosGrow);
        break;
    }
    if (isLabel || qobject_cast<QCheckBox*>(place.control) != nullptr) {
      // A label or check box shows its whole caption in the font it has now.
      const QSize hint = place.control->sizeHint();
      r.setSize(r.size().expandedTo(hint));
    }
    // So does a button, and what stands right of it on its line moves over.
    r.setWidth(r.width() + Widening(place, zoom));
    place.control->setGeometry(r);
  }
}
