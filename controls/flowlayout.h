// SPDX-License-Identifier: MIT
// A row of items that wraps onto more lines where its room is narrow, left to
// right and then top to bottom, each item at its preferred size (or its
// least, if it has no room), so that nothing stands outside its parent.
#ifndef CONTROLS_FLOWLAYOUT_H
#define CONTROLS_FLOWLAYOUT_H

#include <QLayout>
#include <set>
#include <vector>

class FlowLayout : public QLayout {
 public:
  FlowLayout() = default;
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override { items_.push_back(item); }
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return Arrange(QRect(0, 0, width, 0), false); }
  void setGeometry(const QRect& rect) override;
  // All on one line.
  QSize sizeHint() const override;
  // The widest item alone on a line, as high as the lines it takes at the
  // width it was last given, so that what holds it makes room for them.
  QSize minimumSize() const override;

  // Glue(widget): the widget stays on one line with the item after it.
  void Glue(QWidget* widget);

 private:
  // The room between two items on a line, two characters of the parent's
  // font (so that it follows the zoom), and between two lines.
  int Across() const;
  int Down() const;
  std::vector<QLayoutItem*> Shown() const;
  // Arrange(rect, place): the height the items take in rect's width; placed
  // there when asked, each centred on its line's height. An item glued to
  // the next starts a new line with it where the two do not fit on this one.
  int Arrange(const QRect& rect, bool place) const;

  std::set<QLayoutItem*> glued_;
  std::vector<QLayoutItem*> items_;
  int placedHeight_ = 0;  // of the lines at the last width given, 0 before
};

#endif
