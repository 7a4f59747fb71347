// SPDX-License-Identifier: MIT
// Where the controls of the key page stand. Each control keeps the place the
// window description gives it (in units of the design, 100%), and the layout
// moves it; every width and position it starts from is read from those places:
// - zoom: every place and size is multiplied by the zoom factor;
// - widening: the fields p, q and n, the two columns of number fields and the
//   key lists take the width their numbers need (the lists also the width
//   their captions need), and whatever stands right of them moves over; a
//   button whose caption needs more than its designed width widens, and
//   moves what stands right of it on its line;
// - growing: a larger page gives the key lists more height and the memos
//   more width and height;
// - squeezing: a page smaller than that (a small screen, a large zoom)
//   first takes the spare margins, then height from the key lists and memos
//   and width from the memos, then closes the gap in the left column; what
//   still does not fit is scrolled;
// - stacking: a page narrower than the least width of that form (long
//   numbers at a large zoom on a small screen) puts the memos, their labels
//   and buttons below the key lists, as wide as the page, and the key lists
//   and the number block take their least height above them.
#ifndef RSA_FORMLAYOUT_H
#define RSA_FORMLAYOUT_H

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QWidget;

class FormLayout {
 public:
  // Which way a control moves when the columns to its left widen.
  enum class Column {
    Left,          // the left column: the buttons and the labels of the number block
    P,             // field p: it widens
    Q,             // field q and its label: they move as p widens, and q widens
    Modulus,       // field n and its label: they move as p and q widen, and n widens
    NumbersLeft,   // the left column of number fields: it widens
    NumbersRight,  // the right column of number fields: moves and widens
    PublicList,    // list e and its label
    PrivateList,   // list d and its label
    Memos,         // the memos, their labels and their buttons
  };
  // How a control follows the height of the window.
  enum class Row {
    Top,          // stays
    Lower,        // the number block: moves up when the left column closes its gap
    Lists,        // grows and shrinks in height
    UpperMemo,    // grows and shrinks in height by half
    LowerMemo,    // moves and grows by half
    MemoButtons,  // moves with the bottom
  };
  // Widths in pixels that the content needs; 0 where the designed width suffices.
  struct Needs {
    int p = 0, q = 0, modulus = 0, numbersLeft = 0, numbersRight = 0, list = 0;
    friend bool operator==(const Needs&, const Needs&) = default;
  };

  // FormLayout(designed): a page of this designed size (100%).
  explicit FormLayout(QSize designed = {}) : designed_(designed) {}

  // Add(control, column, row): the control's present geometry is its designed place.
  void Add(QWidget* control, Column column, Row row);

  // Preferred(zoom, needs): the page size of the design, widened.
  QSize Preferred(double zoom, const Needs& needs) const;
  // Smallest(zoom, needs): the least size that shows everything, squeezed,
  // with the memos beside the key lists.
  QSize Smallest(double zoom, const Needs& needs) const;
  // Narrowest(zoom, needs): the least size with the memos below the key lists.
  QSize Narrowest(double zoom, const Needs& needs) const;
  // Arrange: places every control for a page of `size`.
  void Arrange(QSize size, double zoom, const Needs& needs) const;

 private:
  // A button's caption as last measured: every size the page answers
  // widens its buttons, and measuring shapes the text each time.
  struct Caption {
    QString text;
    QFont font;
    int dpi = 0;
    int width = -1;  // none measured yet
  };
  struct Place {
    QWidget* control;
    QRect designed;
    Column column;
    Row row;
    mutable Caption caption{};
  };
  struct Design;   // the designed places the layout starts from
  struct Shifts;   // the widening, in pixels
  struct Extents;  // what squeezing can take, in pixels
  struct Squeeze;  // what it takes for a window size, and where the memos go
  // How far a column moves right, and its width (0: as designed).
  struct Offset {
    int shift = 0, width = 0;
  };
  Design Designed() const;
  // CaptionsNeed(zoom): how much wider the key lists must be for the
  // captions above them to keep clear of the next caption on their line.
  int CaptionsNeed(double zoom) const;
  // Widening(place): how much wider a button is than designed, to show its
  // whole caption; Pushed(place): how far the buttons before it on its line
  // (its column and row) widen, which moves it over.
  static int Widening(const Place& place, double zoom);
  int Pushed(const Place& place, double zoom) const;
  // ButtonsBeyondMemos(zoom): how far the memos' buttons, widened, reach
  // past the memos' right edge as designed (negative: the room they leave).
  int ButtonsBeyondMemos(double zoom) const;
  static Offset Across(Column column, const Shifts& shifts, const Design& design, double zoom);
  Shifts Widen(double zoom, const Needs& needs) const;
  Extents Measure(double zoom) const;
  Squeeze SqueezeFor(QSize size, double zoom, const Shifts& shifts) const;
  Squeeze StackedFor(QSize size, double zoom, const Shifts& shifts) const;
  // The least height of the key lists and the number block, with the memos below them.
  int StackedTopHeight(const Extents& extents, double zoom) const;

  QSize designed_;
  std::vector<Place> places_;
};

#endif
