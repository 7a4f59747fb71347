// SPDX-License-Identifier: MIT
// What assistive technology sees of a list box: a list (a table of one
// column) whose items are its rows, the current row being the focused item.
//
// A list may hold two billion rows, so no item exists until it is asked for:
// an item is made for a row when a screen reader asks for that row, and a
// small cache keeps the recent ones (and always those of the current and the
// selected row, which events name). The cost never grows with the row count.
#ifndef CONTROLS_LISTACCESSIBLE_H
#define CONTROLS_LISTACCESSIBLE_H

#include <QAccessibleWidget>
#include <QPointer>
#include <utility>
#include <vector>

#include "controls/listbox.h"

// InstallListAccessible(): makes every TListBox, made before or after, speak
// through ListAccessible; installing again does nothing.
void InstallListAccessible();

// A list box as a list: role List, one child per row, child i being row i.
class ListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit ListAccessible(TListBox* list);
  ~ListAccessible() override;

  // How many row items are kept at most, those of the current and the selected row among them.
  static constexpr std::size_t kCachedRows = 64;

  // QAccessibleInterface: name, description and state are the list box's own.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface: one column, a row per item, at most one row selected.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override;
  int columnCount() const override { return 1; }
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override;
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override;
  // selectRow, unselectRow: as the user picking the row, or picking none.
  bool selectRow(int row) override;
  bool selectColumn(int) override { return false; }
  bool unselectRow(int row) override;
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  // CachedRows(): how many row items exist now (for tests).
  std::size_t CachedRows() const { return rows_.size(); }

 private:
  TListBox* List() const;
  // Row(row): the item of an existing row, made when not kept; null for others.
  QAccessibleInterface* Row(int row) const;
  void Forget(int fromRow);  // drops the items of fromRow and below

  // Recently asked rows with the ids of their items, the most recent last.
  mutable std::vector<std::pair<int, QAccessible::Id>> rows_;
};

// One row of a list box as a list item: its name is the row's text, its
// description the row's note, and it knows its place in the list.
class ListRowAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  ListRowAccessible(TListBox* list, int row) : list_(list), row_(row) {}

  TListBox* List() const { return list_; }
  int Row() const { return row_; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return 0; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<TListBox> list_;
  int row_;
};

#endif
