// SPDX-License-Identifier: MIT
#include "controls/listaccessible.h"

#include <QWindow>
#include <algorithm>

namespace {

// ListFactory(className, object): the interface of a TListBox when Qt asks by
// that class name; null for other classes, which Qt then asks for by their own.
QAccessibleInterface* ListFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(TListBox::staticMetaObject.className())) return nullptr;
  // List() casts the widget without a check, so only a real TListBox may get through here.
  auto* list = qobject_cast<TListBox*>(object);
  return list ? new ListAccessible(list) : nullptr;
}

}  // namespace

void InstallListAccessible() {
  // The static is initialised once, so the factory is installed a single time though every
  // TListBox constructor calls this.
  static const bool installed = [] {
    QAccessible::installFactory(ListFactory);
    return true;
  }();
  (void)installed;
}

ListAccessible::ListAccessible(TListBox* list) : QAccessibleWidget(list, QAccessible::List) {}

// The row items belong to Qt's registry and rows_ holds only their ids, so destroying the vector
// alone would leave them alive.
ListAccessible::~ListAccessible() { Forget(0); }

TListBox* ListAccessible::List() const { return static_cast<TListBox*>(widget()); }

int ListAccessible::childCount() const { return rowCount(); }

QAccessibleInterface* ListAccessible::child(int index) const { return Row(index); }

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* item = dynamic_cast<const ListRowAccessible*>(child);
  // The cast gives null for a null or foreign interface. An item of another list, or one whose row
  // is past the end by now, also gives -1.
  return item && item->List() == List() && item->isValid() ? item->Row() : -1;
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const {
  const QWidget* viewport = List()->viewport();
  const QPoint point = viewport->mapFromGlobal(QPoint(x, y));
  // A point on the frame or the scroll bar lies outside the viewport and hits no row.
  if (!viewport->rect().contains(point)) return nullptr;
  const QModelIndex index = List()->indexAt(point);
  return index.isValid() ? Row(index.row()) : nullptr;
}

QAccessibleInterface* ListAccessible::focusChild() const {
  const QModelIndex current = List()->currentIndex();
  if (List()->hasFocus() && current.isValid()) return Row(current.row());
  return QAccessibleWidget::focusChild();
}

void* ListAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The table interface is a second base at its own address, so the pointer must be converted
  // before it becomes a void*.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* ListAccessible::cellAt(int row, int column) const {
  return column == 0 ? Row(row) : nullptr;
}

int ListAccessible::selectedCellCount() const { return selectedRowCount(); }

QList<QAccessibleInterface*> ListAccessible::selectedCells() const {
  // With nothing selected this asks for row -1 and gets null, which must not end up in the list.
  QAccessibleInterface* item = Row(List()->SelectedRow());
  return item ? QList<QAccessibleInterface*>{item} : QList<QAccessibleInterface*>{};
}

int ListAccessible::selectedRowCount() const { return List()->SelectedRow() < 0 ? 0 : 1; }

int ListAccessible::rowCount() const { return List()->Count(); }

QList<int> ListAccessible::selectedRows() const {
  const int row = List()->SelectedRow();
  return row < 0 ? QList<int>{} : QList<int>{row};
}

bool ListAccessible::isRowSelected(int row) const {
  return row >= 0 && row == List()->SelectedRow();
}

bool ListAccessible::selectRow(int row) {
  // SelectRow clears the selection for a row out of range, so without this check a bad request
  // would deselect the user's row.
  if (row < 0 || row >= rowCount()) return false;
  List()->SelectRow(row);
  // SelectRow does not emit Click itself, and listeners wait for it to act on a choice.
  emit List()->Click();
  return true;
}

bool ListAccessible::unselectRow(int row) {
  if (!isRowSelected(row)) return false;
  // -1 clears the current row along with the selection.
  List()->SelectRow(-1);
  emit List()->Click();
  return true;
}

void ListAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
  switch (event->modelChangeType()) {
    case QAccessibleTableModelChangeEvent::ModelReset:
      Forget(0);
      break;
    case QAccessibleTableModelChangeEvent::RowsInserted:
    case QAccessibleTableModelChangeEvent::RowsRemoved:
      // Items are kept by row number: after an insertion at row 5, those of rows 0 to 4 still fit,
      // while the item kept for row 5 would now speak for another row.
      Forget(std::max(0, event->firstRow()));  // the rows from there on moved
      break;
    default:
      break;  // changed data: an item reads its row whenever asked
  }
}

// The item returned belongs to Qt's registry, not to the caller, and a later call for another row
// may delete it.
QAccessibleInterface* ListAccessible::Row(int row) const {
  if (row < 0 || row >= rowCount()) return nullptr;
  const auto kept = std::find_if(rows_.begin(), rows_.end(),
                                 [row](const auto& entry) { return entry.first == row; });
  if (kept != rows_.end()) {
    // Looked up by id, since a stored pointer would dangle once Qt has deleted the item.
    QAccessibleInterface* item = QAccessible::accessibleInterface(kept->second);
    if (item) {
      // Rotating keeps the others in order: with rows 3, 7, 9 kept, asking for 3 leaves 7, 9, 3.
      std::rotate(kept, kept + 1, rows_.end());  // now the most recent
      return item;
    }
    rows_.erase(kept);  // Qt deleted it, as it does all of them on leaving
  }
  auto* item = new ListRowAccessible(List(), row);
  // Registering hands the item to Qt and gives the id by which it is found and deleted later.
  rows_.emplace_back(row, QAccessible::registerAccessibleInterface(item));
  // Over the limit, the least recent item goes, but never the current or the
  // selected row's (events name them) nor the one just made.
  const int current = List()->currentIndex().row(), selected = List()->SelectedRow();
  // The newest entry is last, so stopping before the last one spares it. At most two others are
  // skipped, so a 65th entry always finds one to drop. Without a current or selected row the
  // numbers are -1 and match no entry.
  for (auto entry = rows_.begin(); rows_.size() > kCachedRows && entry + 1 != rows_.end();) {
    if (entry->first == current || entry->first == selected) {
      ++entry;
      continue;
    }
    QAccessible::deleteAccessibleInterface(entry->second);
    entry = rows_.erase(entry);
  }
  return item;
}

void ListAccessible::Forget(int fromRow) {
  // Stable, because the order of the kept entries is their order of use: from row 5, the rows 8,
  // 2, 6, 4 become 2, 4 and then 8, 6, which go.
  const auto moved = std::stable_partition(
      rows_.begin(), rows_.end(), [fromRow](const auto& entry) { return entry.first < fromRow; });
  // The items go before their entries, as the ids are lost with the erase.
  for (auto entry = moved; entry != rows_.end(); ++entry)
    QAccessible::deleteAccessibleInterface(entry->second);
  rows_.erase(moved, rows_.end());
}

// A screen reader may still hold an item after its list is destroyed, which empties the QPointer,
// or after the list has become shorter.
bool ListRowAccessible::isValid() const { return list_ && row_ < list_->Count(); }

QWindow* ListRowAccessible::window() const {
  // windowHandle() is null until the top-level widget has a native window.
  return list_ ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ListRowAccessible::parent() const {
  return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
}

QString ListRowAccessible::text(QAccessible::Text type) const {
  if (!isValid()) return {};
  const QModelIndex index = list_->model()->index(row_, 0);
  switch (type) {
    case QAccessible::Name:
      return index.data(Qt::DisplayRole).toString();
    case QAccessible::Description:
      return index.data(Qt::ToolTipRole).toString();  // the row's note, if any
    default:
      return {};
  }
}

QRect ListRowAccessible::rect() const {
  if (!isValid()) return {};
  const QRect shown = list_->visualRect(list_->model()->index(row_, 0));
  // visualRect counts from the viewport's corner, so the viewport does the mapping; mapping from
  // the list would be off by its frame.
  return QRect(list_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::State ListRowAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.selectable = true;
  state.focusable = true;
  state.selected = isSelected();
  // The same condition as in focusChild, so that both name the same row as focused.
  state.focused = list_->hasFocus() && list_->currentIndex().row() == row_;
  // A row partly in view counts as on screen, since RowVisible asks only for an overlap.
  state.offscreen = !list_->RowVisible(row_);
  state.disabled = !list_->isEnabled();
  return state;
}

void* ListRowAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

bool ListRowAccessible::isSelected() const { return list_ && list_->SelectedRow() == row_; }
