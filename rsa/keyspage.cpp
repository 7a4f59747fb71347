// SPDX-License-Identifier: MIT
#include "rsa/keyspage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "controls/edit.h"
#include "controls/listbox.h"
#include "controls/memo.h"

namespace {

// The longest number a field or list shows whole: a sign and 19 digits.
constexpr int kLongestNumber = 20;

}  // namespace

TKeysPage::TKeysPage(QWidget* parent) : QWidget(parent) {}

// Runs once the controls exist under their object names and at their designed places. It hands
// each control to layout_ with its column and row, then measures the numbers shown and arranges
// the page for the first time.
void TKeysPage::SetUp() {
  using Column = FormLayout::Column;
  using Row = FormLayout::Row;
  const struct {
    std::initializer_list<const char*> controls;
    Column column;
    Row row;
  } places[] = {
      {{"Label1", "Button1", "ExplainButton", "Attack", "RandomPrimes", "PrimeDigits"},
       Column::Left,
       Row::Top},
      {{"Label10", "BlockLength", "Alphabet", "Label11", "BlockBase", "BlockPadding"},
       Column::Left,
       Row::Top},
      {{"p"}, Column::P, Row::Top},
      {{"Label2", "q"}, Column::Q, Row::Top},
      {{"Label3", "n"}, Column::Modulus, Row::Top},
      {{"Button4", "Button5", "Label8", "Label9"}, Column::Left, Row::Lower},
      {{"H1", "H3", "ch1", "ch3"}, Column::NumbersLeft, Row::Lower},
      {{"H2", "H4", "ch2", "ch4"}, Column::NumbersRight, Row::Lower},
      {{"Label4"}, Column::PublicList, Row::Top},
      {{"e"}, Column::PublicList, Row::Lists},
      {{"Label5"}, Column::PrivateList, Row::Top},
      {{"d"}, Column::PrivateList, Row::Lists},
      {{"Label6"}, Column::Memos, Row::Top},
      {{"Memo1"}, Column::Memos, Row::UpperMemo},
      {{"Label7", "CipherNumbers", "Memo2"}, Column::Memos, Row::LowerMemo},
      {{"Button2", "Button3"}, Column::Memos, Row::MemoButtons},
  };
  // The page's present size is taken as the size of the design, so nothing may have resized the
  // page before this.
  layout_ = FormLayout(size());
  for (const auto& place : places) {
    for (const char* name : place.controls) {
      if (auto* control = findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
        layout_.Add(control, place.column, place.row);
    }
  }
  // The numbers shown decide the widths of their fields and lists: a field's
  // once its text settles, a list's when its rows change.
  for (TEdit* field : findChildren<TEdit*>(Qt::FindDirectChildrenOnly)) {
    // Settled before it is connected, so this first settling cannot call ContentChanged() while
    // needs_ is still unmeasured.
    field->Settle();
    connect(field, &TEdit::Settled, this, &TKeysPage::ContentChanged);
  }
  for (TListBox* list : findChildren<TListBox*>(Qt::FindDirectChildrenOnly)) {
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, &TKeysPage::ContentChanged);
    connect(list->model(), &QAbstractItemModel::modelReset, this, &TKeysPage::ContentChanged);
  }
  // Must be set before SizesChanged(), whose Arrange() returns at once while this is false.
  setUp_ = true;
  needs_ = Needs();
  SizesChanged();
}

// Measures the widths the present contents ask for. Each group of number fields gets the need of
// its widest member, or 0 when no field of the group is found. The lists share one width: needs of
// 90 and 120 give 120 for both.
FormLayout::Needs TKeysPage::Needs() const {
  const auto widest = [this](std::initializer_list<const char*> names) {
    int width = 0;
    for (const char* name : names) {
      if (const auto* field = findChild<const TEdit*>(name, Qt::FindDirectChildrenOnly))
        width = std::max(width, field->NeededWidth(kLongestNumber));
    }
    return width;
  };
  int list = 0;
  for (const TListBox* box : findChildren<const TListBox*>(Qt::FindDirectChildrenOnly))
    list = std::max(list, box->NeededWidth());
  return {.p = widest({"p"}),
          .q = widest({"q"}),
          .modulus = widest({"n"}),
          .numbersLeft = widest({"H1", "H3", "ch1", "ch3"}),
          .numbersRight = widest({"H2", "H4", "ch2", "ch4"}),
          .list = list};
}

// Before SetUp() the zoom is merely remembered, and SetUp() then lays the page out with it.
void TKeysPage::SetZoom(double zoom) {
  if (zoom == zoom_ && setUp_) return;  // the window's start at the zoom of the page's making
  zoom_ = zoom;
  if (!setUp_) return;
  needs_ = Needs();
  SizesChanged();
}

QSize TKeysPage::sizeHint() const { return layout_.Preferred(zoom_, needs_); }

QSize TKeysPage::minimumSizeHint() const { return layout_.Smallest(zoom_, needs_); }

int TKeysPage::NarrowestWidth() const { return layout_.Narrowest(zoom_, needs_).width(); }

// Below the least width of the ordinary form the memos go under the key lists, so the height of
// that narrow form counts; from that width on, the ordinary least height does.
int TKeysPage::LeastHeightFor(int width) const {
  return width < minimumSizeHint().width() ? layout_.Narrowest(zoom_, needs_).height()
                                           : minimumSizeHint().height();
}

void TKeysPage::ContentChanged() {
  const FormLayout::Needs now = Needs();
  if (now == needs_) return;
  needs_ = now;
  SizesChanged();
  // Emitted last, so that a receiver asking for sizeHint() gets the new sizes.
  emit NeedsChanged();  // the window may follow its content
}

// needs_ and zoom_ must be up to date here, as the parent may ask for the size hints while it
// handles the request. If it resizes the page, resizeEvent() arranges the controls; the last
// Arrange() covers a page whose size stays the same.
void TKeysPage::SizesChanged() {
  updateGeometry();
  // Whatever holds the page (a scroll area's view) fits it at once, not
  // when the posted request for a new layout comes.
  if (parentWidget()) {
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(parentWidget(), &request);
  }
  Arrange();
}

void TKeysPage::Arrange() {
  if (!setUp_) return;
  layout_.Arrange(size(), zoom_, needs_);
  emit Arranged();
}

void TKeysPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}
