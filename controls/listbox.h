// SPDX-License-Identifier: MIT
// A list box: rows of text, one of them selected or none.
//
// The rows live in a model as segments: ranges of rows whose texts a source
// computes when a row is shown or read. So a list of a billion computed rows
// costs no more memory than a list of ten, and the view paints only the rows
// it shows, with rows of one fixed height. To assistive
// technology a list box is a list whose items are its rows (see
// controls/listaccessible.h), and two list boxes can be paired into one table.
#ifndef CONTROLS_LISTBOX_H
#define CONTROLS_LISTBOX_H

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAccessible>
#include <QElapsedTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/failuretext.h"

// A failure of a list's operations.
class EStringListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Computes the texts of a range of rows on demand.
class ItemSource {
 public:
  virtual ~ItemSource() = default;
  virtual std::string Text(std::int64_t row) const = 0;
  // Note(row): a remark on a row worth a learner's attention; a row with a
  // note is highlighted and shows the note as its tooltip.
  virtual std::string Note(std::int64_t) const { return {}; }
  // WidestText(): a text at least as wide as any row's, to size the list by.
  virtual std::string WidestText() const = 0;
  // RowFor(typed): the row that typing this text in the list leads to, or
  // none when the rows are not ordered by what can be typed.
  virtual std::optional<std::int64_t> RowFor(std::string_view) const { return std::nullopt; }
};

// The rows of a list box, as a Qt model: row r's Qt::DisplayRole is its text.
class ListItems : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit ListItems(QObject* parent = nullptr);
  ~ListItems() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  int Count() const { return count_; }
  void SetCapacity(int capacity) { capacity_ = capacity; }

  void Clear();
  // AddRows(source, rows): appends rows 0 .. rows-1 of the source, as many as
  // the capacity leaves room for; false when not all of them fitted.
  bool AddRows(std::shared_ptr<const ItemSource> source, std::int64_t rows);
  // Item(row): the text of a row; fails with "List index out of bounds (row)".
  std::string Item(int row) const;
  std::string Note(int row) const;
  // WidestText(): a text at least as wide as any row's; empty when there are no rows.
  std::string WidestText() const;
  // RowFor(typed): the row typing this text leads to, by the first source that knows one.
  std::optional<int> RowFor(std::string_view typed) const;

 private:
  struct Segment;
  const Segment& SegmentOf(int row) const;

  std::vector<Segment> segments_;
  int count_ = 0;
  int capacity_;
};

// The list box control: a view with rows of one height, and the operations
// the commands use. Click() comes when the user clicks in the list, moves
// through it with the keyboard or picks a row through assistive technology,
// never when a command selects a row.
class TListBox : public QAbstractItemView {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* parent = nullptr);

  ListItems& Items() { return *items_; }
  const ListItems& Items() const { return *items_; }
  void Clear() { items_->Clear(); }
  bool AddRows(std::shared_ptr<const ItemSource> source, std::int64_t rows) {
    return items_->AddRows(std::move(source), rows);
  }
  std::string Item(int row) const { return items_->Item(row); }
  // SetWarning(text): what is wrong with the list now, said after the current
  // row in its accessible description; empty when nothing is.
  void SetWarning(const QString& text);
  int Count() const { return items_->Count(); }
  // SelectedRow(): the selected row, -1 when none.
  int SelectedRow() const;
  // SelectRow(row): selects a row, or none for a row that does not exist; no Click().
  void SelectRow(int row);
  int ItemHeight() const;
  // NeededWidth(): the width that shows every row whole, its scroll bar included.
  int NeededWidth() const;
  int TopRow() const;
  // RowVisible(row): whether any of the row shows in the view; false for rows that do not exist.
  bool RowVisible(int row) const;

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  void keyboardSearch(const QString& search) override;

 signals:
  void Click();

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void reset() override;

 private:
  int VisibleRows() const;  // rows that fit in the viewport, the last one whole
  QRect RowRect(std::int64_t row) const;
  // Tells assistive technology that a row of the list changed (focus, selection).
  void NotifyRow(int row, QAccessible::Event event) const;
  // Describe(): the accessible description: the current row, then the warning.
  void Describe();

  ListItems* items_;
  QString warning_;
  std::string typed_;           // what was typed in the list of late, to move to
  QElapsedTimer typedLately_;   // since the last key typed
  bool focusArriving_ = false;  // within focusInEvent
};

// PairLists(first, second): makes two list boxes one table to the eye. They
// show the same top row whatever scrolls either one (wheel, scroll bar, keys,
// a click that scrolls, SelectRow), and a row selected in either, by the user
// or by SelectRow, is selected in the other too; selecting nothing clears
// both. A row the other list lacks clears its selection and leaves the first
// as it is. Each keeps its own Click(): a pick in one list clicks only that one.
// The pairing ends when either list is destroyed; null or equal lists are ignored.
void PairLists(TListBox* first, TListBox* second);

#endif
