// SPDX-License-Identifier: MIT
#include "controls/flowlayout.h"

#include <QMetaObject>
#include <QWidget>
#include <algorithm>

// Places items on as many lines as the given width needs. Arrange breaks the lines both for the
// measurement in heightForWidth and for the placement in setGeometry, so the two agree at the same
// width. setGeometry keeps the resulting height in placedHeight_, which minimumSize reports to
// whatever holds the layout. The layout owns its items until takeAt hands one over, and the
// destructor takes and deletes them from the front.
FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

QLayoutItem* FlowLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  QLayoutItem* item = items_[static_cast<std::size_t>(index)];
  // A pointer left in glued_ could match a later item allocated at the same address.
  glued_.erase(item);
  items_.erase(items_.begin() + index);
  return item;
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  const int height = Arrange(rect, true);
  if (height != placedHeight_) {
    // More lines (or fewer) than before: what holds the row asks its least
    // size again, once this layout pass is done.
    placedHeight_ = height;
    // An unchanged height posts nothing, so the passes this sets off come to an end. With this as
    // context, Qt drops the call if the layout is gone by then.
    QMetaObject::invokeMethod(
        this, [this] { invalidate(); }, Qt::QueuedConnection);
  }
}

QSize FlowLayout::sizeHint() const {
  int width = 0, height = 0;
  for (QLayoutItem* item : Shown()) {
    width += item->sizeHint().width() + (width ? Across() : 0);
    height = std::max(height, item->sizeHint().height());
  }
  const QMargins m = contentsMargins();
  return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize FlowLayout::minimumSize() const {
  QSize least;
  for (QLayoutItem* item : Shown()) least = least.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  least += QSize(m.left() + m.right(), m.top() + m.bottom());
  // placedHeight_ already counts the top and bottom margins, so it is compared after they are
  // added.
  return least.expandedTo(QSize(0, placedHeight_));
}

void FlowLayout::Glue(QWidget* widget) {
  // Finds only widgets already added: gluing before adding does nothing.
  for (QLayoutItem* item : items_) {
    if (item->widget() == widget) glued_.insert(item);
  }
}

int FlowLayout::Across() const {
  return parentWidget() ? 2 * parentWidget()->fontMetrics().averageCharWidth() : 0;
}

int FlowLayout::Down() const {
  return parentWidget() ? parentWidget()->fontMetrics().height() / 4 : 0;
}

std::vector<QLayoutItem*> FlowLayout::Shown() const {
  std::vector<QLayoutItem*> shown;
  for (QLayoutItem* item : items_) {
    if (!item->isEmpty()) shown.push_back(item);
  }
  return shown;
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  const std::vector<QLayoutItem*> shown = Shown();
  const auto size = [&](QLayoutItem* item) {
    // The minimum is applied last and wins: hint 200, minimum 120 and room 100 give 120, wider
    // than the line.
    return item->sizeHint()
        .boundedTo(QSize(area.width(), QWIDGETSIZE_MAX))
        .expandedTo(item->minimumSize());
  };
  int y = area.y();
  std::size_t first = 0;  // of the line
  while (first < shown.size()) {
    // The items of this line: as many as fit, the first always.
    int x = area.x(), height = 0;
    std::size_t end = first;
    while (end < shown.size()) {
      int needs = size(shown[end]).width();
      // With room 100, x 60, a gap of 8 and two items of 20, a glued item needs 48 and wraps,
      // though alone it would fit.
      if (glued_.contains(shown[end]) && end + 1 < shown.size())
        needs += Across() + size(shown[end + 1]).width();
      // QRect::right() is the last pixel inside, hence the + 1.
      if (end > first && x + needs > area.right() + 1) break;
      height = std::max(height, size(shown[end]).height());
      x += size(shown[end]).width() + Across();
      ++end;
    }
    if (place) {
      x = area.x();
      for (std::size_t i = first; i < end; ++i) {
        const QSize itemSize = size(shown[i]);
        shown[i]->setGeometry(QRect(QPoint(x, y + (height - itemSize.height()) / 2), itemSize));
        x += itemSize.width() + Across();
      }
    }
    y += height + (end < shown.size() ? Down() : 0);
    first = end;
  }
  return y - rect.y() + contentsMargins().bottom();
}
