// SPDX-License-Identifier: MIT
#include "controls/listbox.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <limits>

#include "controls/listaccessible.h"
#include "controls/qtext.h"

struct ListItems::Segment {
  int start = 0;  // the list row of its first row
  int count = 0;
  std::shared_ptr<const ItemSource> source;
};

ListItems::ListItems(QObject* parent)
    : QAbstractListModel(parent), capacity_(std::numeric_limits<int>::max()) {}

ListItems::~ListItems() = default;

int ListItems::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant ListItems::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count_) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ShownText(Item(index.row()));
    case Qt::ToolTipRole: {
      const std::string note = Note(index.row());
      return note.empty() ? QVariant() : QVariant(QString::fromStdString(note));
    }
    case Qt::BackgroundRole:
      return Note(index.row()).empty() ? QVariant() : QVariant(QColor(255, 236, 160));
    default:
      return {};
  }
}

void ListItems::Clear() {
  beginResetModel();
  segments_.clear();
  count_ = 0;
  endResetModel();
}

bool ListItems::AddRows(std::shared_ptr<const ItemSource> source, std::int64_t rows) {
  const int fitting = static_cast<int>(std::clamp<std::int64_t>(rows, 0, capacity_ - count_));
  if (fitting > 0) {
    beginInsertRows(QModelIndex(), count_, count_ + fitting - 1);
    segments_.push_back(Segment{count_, fitting, std::move(source)});
    count_ += fitting;
    endInsertRows();
  }
  return fitting == rows;
}

const ListItems::Segment& ListItems::SegmentOf(int row) const {
  const auto after = std::upper_bound(segments_.begin(), segments_.end(), row,
                                      [](int r, const Segment& s) { return r < s.start; });
  return *std::prev(after);
}

std::optional<int> ListItems::RowFor(std::string_view typed) const {
  for (const Segment& segment : segments_) {
    if (const auto row = segment.source->RowFor(typed)) {
      return segment.start + static_cast<int>(std::clamp<std::int64_t>(*row, 0, segment.count - 1));
    }
  }
  return std::nullopt;
}

std::string ListItems::Item(int row) const {
  if (row < 0 || row >= count_) {
    throw EStringListError(ListIndexMessage(row));
  }
  const Segment& segment = SegmentOf(row);
  const int offset = row - segment.start;
  return segment.source->Text(offset);
}

std::string ListItems::Note(int row) const {
  if (row < 0 || row >= count_) return {};
  const Segment& segment = SegmentOf(row);
  return segment.source->Note(row - segment.start);
}

std::string ListItems::WidestText() const {
  std::string widest;
  for (const Segment& segment : segments_) {
    std::string text = segment.source->WidestText();
    if (text.size() > widest.size()) widest = std::move(text);
  }
  return widest;
}

TListBox::TListBox(QWidget* parent) : QAbstractItemView(parent), items_(new ListItems(this)) {
  InstallListAccessible();  // first: setting the model already tells assistive technology
  setModel(items_);
  setSelectionMode(SingleSelection);
  setSelectionBehavior(SelectRows);
  setEditTriggers(NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int TListBox::SelectedRow() const {
  const QItemSelection selection = selectionModel()->selection();
  return selection.isEmpty() ? -1 : selection.first().top();
}

void TListBox::SelectRow(int row) {
  if (row < 0 || row >= Count()) {
    selectionModel()->clear();
    return;
  }
  const QModelIndex index = items_->index(row);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

int TListBox::ItemHeight() const { return std::max(13, fontMetrics().height()); }

int TListBox::NeededWidth() const {
  const std::string widest = items_->WidestText();
  if (widest.empty()) return 0;
  // The item delegate keeps a focus-frame margin and one pixel on each side of the text.
  const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  return fontMetrics().horizontalAdvance(ShownText(widest)) + 2 * textMargin + 2 * frameWidth() +
         verticalScrollBar()->sizeHint().width();
}

int TListBox::TopRow() const { return verticalScrollBar()->value(); }

bool TListBox::RowVisible(int row) const {
  return row >= 0 && row < Count() && RowRect(row).intersects(viewport()->rect());
}

int TListBox::VisibleRows() const { return std::max(1, viewport()->height() / ItemHeight()); }

QRect TListBox::RowRect(std::int64_t row) const {
  // Rows far from the view get a rectangle far outside it, without overflow.
  constexpr std::int64_t kFar = 1 << 20;
  const std::int64_t y = std::clamp<std::int64_t>((row - TopRow()) * ItemHeight(), -kFar, kFar);
  return QRect(0, static_cast<int>(y), viewport()->width(), ItemHeight());
}

QRect TListBox::visualRect(const QModelIndex& index) const {
  return index.isValid() ? RowRect(index.row()) : QRect();
}

void TListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const int row = index.row();
  const int top = TopRow();
  const int visible = VisibleRows();
  switch (hint) {
    case EnsureVisible:
      if (row < top) {
        verticalScrollBar()->setValue(row);
      } else if (row >= top + visible) {
        verticalScrollBar()->setValue(row - visible + 1);
      }
      break;
    case PositionAtTop:
      verticalScrollBar()->setValue(row);
      break;
    case PositionAtBottom:
      verticalScrollBar()->setValue(row - visible + 1);
      break;
    case PositionAtCenter:
      verticalScrollBar()->setValue(row - visible / 2);
      break;
  }
}

QModelIndex TListBox::indexAt(const QPoint& point) const {
  if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width()) return {};
  const std::int64_t row = std::int64_t{TopRow()} + point.y() / ItemHeight();
  return row < Count() ? items_->index(static_cast<int>(row)) : QModelIndex();
}

void TListBox::keyboardSearch(const QString& search) {
  // Typed keys within the keyboard's input interval make one text; the rows'
  // source finds its row (reading rows to compare them would take ages in a
  // list of billions).
  if (!typedLately_.isValid() || typedLately_.elapsed() > QApplication::keyboardInputInterval())
    typed_.clear();
  typedLately_.start();
  typed_ += search.toStdString();
  const std::optional<int> row = items_->RowFor(typed_);
  if (!row) return;
  SelectRow(*row);
  scrollTo(items_->index(*row), PositionAtCenter);
}

QModelIndex TListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int count = Count();
  // Focus arriving makes no row current: the first move then picks the first row.
  if (count == 0 || (focusArriving_ && !currentIndex().isValid())) return {};
  const std::int64_t current = currentIndex().isValid() ? currentIndex().row() : -1;
  std::int64_t row = current;
  if (current < 0) action = action == MoveEnd ? MoveEnd : MoveHome;  // from no row: the first one
  switch (action) {
    case MoveUp:
    case MovePrevious:
      row = current < 0 ? 0 : current - 1;
      break;
    case MoveDown:
    case MoveNext:
      row = current + 1;
      break;
    case MovePageUp:
      row = current - VisibleRows();
      break;
    case MovePageDown:
      row = current + VisibleRows();
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = count - 1;
      break;
    default:
      break;
  }
  return items_->index(static_cast<int>(std::clamp<std::int64_t>(row, 0, count - 1)));
}

int TListBox::horizontalOffset() const { return 0; }

int TListBox::verticalOffset() const {
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{TopRow()} * ItemHeight(),
                                                 std::numeric_limits<int>::max() / 2));
}

bool TListBox::isIndexHidden(const QModelIndex&) const { return false; }

void TListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  const QRect area = rect.normalized();
  const int count = Count();
  const auto rowAt = [this](int y) {
    return std::int64_t{TopRow()} + (y < 0 ? -1 : y / ItemHeight());
  };
  const std::int64_t first = std::max<std::int64_t>(0, rowAt(area.top()));
  const std::int64_t last = std::min<std::int64_t>(count - 1, rowAt(area.bottom()));
  if (count == 0 || first > last) {
    selectionModel()->select(QItemSelection(), command);
    return;
  }
  selectionModel()->select(
      QItemSelection(items_->index(static_cast<int>(first)), items_->index(static_cast<int>(last))),
      command);
}

QRegion TListBox::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const std::int64_t top = TopRow();
  const std::int64_t bottom = top + VisibleRows();
  for (const QItemSelectionRange& range : selection) {
    const std::int64_t first = std::max<std::int64_t>(range.top(), top);
    const std::int64_t last = std::min<std::int64_t>(range.bottom(), bottom);
    if (first <= last) region += RowRect(first).united(RowRect(last));
  }
  return region;
}

void TListBox::updateGeometries() {
  const int visible = VisibleRows();
  verticalScrollBar()->setRange(0, std::max(0, Count() - visible));
  verticalScrollBar()->setPageStep(visible);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setRange(0, 0);
  QAbstractItemView::updateGeometries();
}

void TListBox::scrollContentsBy(int, int) { viewport()->update(); }

void TListBox::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const std::int64_t top = TopRow();
  const std::int64_t end = std::min<std::int64_t>(Count(), top + VisibleRows() + 1);
  const QModelIndex current = currentIndex();
  for (std::int64_t row = top; row < end; ++row) {
    const QModelIndex index = items_->index(static_cast<int>(row));
    QStyleOptionViewItem rowOption = option;
    rowOption.rect = RowRect(row);
    if (selectionModel()->isSelected(index)) rowOption.state |= QStyle::State_Selected;
    if (index == current && hasFocus()) rowOption.state |= QStyle::State_HasFocus;
    itemDelegateForIndex(index)->paint(&painter, rowOption, index);
  }
  // A frame in the highlight colour while the list has the focus, as thick as
  // the zoom makes the text, so that it shows on a projector too.
  if (hasFocus()) {
    const int thickness = std::max(2, fontMetrics().height() / 8);
    QPen pen(palette().color(QPalette::Highlight), thickness);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int inset = thickness / 2;
    painter.drawRect(viewport()->rect().adjusted(inset, inset, -inset - 1 + thickness % 2,
                                                 -inset - 1 + thickness % 2));
  }
}

void TListBox::resizeEvent(QResizeEvent* event) {
  QAbstractItemView::resizeEvent(event);
  updateGeometries();
}

// A click comes for every press of the mouse in the list and every key that
// moves through it, even when the selection stays: whoever listens then sees
// the selection the user has just confirmed.
void TListBox::mousePressEvent(QMouseEvent* event) {
  QAbstractItemView::mousePressEvent(event);
  emit Click();
}

void TListBox::mouseReleaseEvent(QMouseEvent* event) {
  // Qt settles a press on a row that was already selected only here.
  const int before = SelectedRow();
  QAbstractItemView::mouseReleaseEvent(event);
  if (SelectedRow() != before) emit Click();
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
  const int before = SelectedRow();
  QAbstractItemView::mouseMoveEvent(event);
  if (SelectedRow() != before) emit Click();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  const int before = SelectedRow();
  QAbstractItemView::keyPressEvent(event);
  static constexpr int kMoves[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                   Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
  if (SelectedRow() != before ||
      std::find(std::begin(kMoves), std::end(kMoves), event->key()) != std::end(kMoves)) {
    emit Click();
  }
}

void TListBox::focusInEvent(QFocusEvent* event) {
  // Qt would make the first row current, unselected, as focus arrives; Down
  // would then pick the second row.
  {
    const QScopedValueRollback arriving(focusArriving_, true);
    QAbstractItemView::focusInEvent(event);
  }
  // The focus is on the current row, if any, not on the list as a whole.
  if (currentIndex().isValid()) NotifyRow(currentIndex().row(), QAccessible::Focus);
  viewport()->update();  // the focus frame
}

void TListBox::focusOutEvent(QFocusEvent* event) {
  QAbstractItemView::focusOutEvent(event);
  viewport()->update();
}

void TListBox::SetWarning(const QString& text) {
  warning_ = text;
  Describe();
}

void TListBox::Describe() {
  const QModelIndex current = currentIndex();
  QString description = current.isValid() ? tr("%1, row %2 of %3")
                                                .arg(current.data().toString())
                                                .arg(current.row() + 1)
                                                .arg(Count())
                                          : QString();
  if (!warning_.isEmpty()) description += (description.isEmpty() ? "" : ". ") + warning_;
  setAccessibleDescription(description);
}

void TListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QAbstractItemView::currentChanged(current, previous);
  // The description names the current row for whoever reads the list as a
  // whole; the current row is also the focused item of the list.
  Describe();
  if (current.isValid() && hasFocus()) NotifyRow(current.row(), QAccessible::Focus);
}

void TListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QAbstractItemView::selectionChanged(selected, deselected);
  // One row at a time is selected, so each range here is one row.
  for (const QItemSelectionRange& range : deselected)
    NotifyRow(range.top(), QAccessible::SelectionRemove);
  for (const QItemSelectionRange& range : selected)
    NotifyRow(range.top(), QAccessible::SelectionAdd);
}

void TListBox::NotifyRow(int row, QAccessible::Event type) const {
  if (!QAccessible::isActive() || row < 0 || row >= Count()) return;
  QAccessibleEvent event(const_cast<TListBox*>(this), type);
  event.setChild(row);  // the list's items are its rows, child i being row i
  QAccessible::updateAccessibility(&event);
}

void TListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsInserted(parent, start, end);
  updateGeometries();
  viewport()->update();
}

void TListBox::reset() {
  QAbstractItemView::reset();
  updateGeometries();
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

namespace {

// Keeps two lists on the same top row and the same selected row. Each guard
// stops the echo of a change that it passes on.
class ListPair : public QObject {
 public:
  ListPair(TListBox* first, TListBox* second) : QObject(first) {
    Follow(first, second);
    Follow(second, first);
    second->verticalScrollBar()->setValue(first->TopRow());  // one that cannot follows the other
    if (second->SelectedRow() != first->SelectedRow()) second->SelectRow(first->SelectedRow());
  }

 private:
  void Follow(TListBox* from, TListBox* to) {
    const QPointer<TListBox> source(from), target(to);
    connect(from->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, target](int top) {
      if (!scrolling_ && target) Match(target->verticalScrollBar(), top);
    });
    // A list whose row count or height changed takes the other's top row
    // again, or gives the other its own when that one is out of its range.
    connect(from->verticalScrollBar(), &QScrollBar::rangeChanged, this, [source, target] {
      if (source && target) source->verticalScrollBar()->setValue(target->TopRow());
    });
    connect(from->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, source, target] {
              if (selecting_ || !source || !target) return;
              const int row = source->SelectedRow();
              if (target->SelectedRow() == row) return;
              const QScopedValueRollback guard(selecting_, true);
              target->SelectRow(row);
            });
  }
  void Match(QScrollBar* bar, int top) {
    const QScopedValueRollback guard(scrolling_, true);
    bar->setValue(top);
  }

  bool scrolling_ = false;
  bool selecting_ = false;
};

}  // namespace

void PairLists(TListBox* first, TListBox* second) {
  if (first && second && first != second) new ListPair(first, second);
}
