// SPDX-License-Identifier: MIT
// A page of the window in a scroll area: the page takes the whole view, but
// never less than its least size; what the view cannot hold scrolls, and a
// control of the page that takes the focus scrolls into view. A page that
// flows (a TFlowingPage) may be narrower than its least size, down to its
// narrowest width, at the height it asks for that width.
#ifndef RSA_PAGESCROLL_H
#define RSA_PAGESCROLL_H

#include <QScrollArea>

// A page that can flow into a narrower form, which is higher.
class TFlowingPage {
 public:
  virtual ~TFlowingPage() = default;
  virtual int NarrowestWidth() const = 0;
  // LeastHeightFor(width): the least height at this width, which is at least the narrowest.
  virtual int LeastHeightFor(int width) const = 0;
};

class TPageScroll : public QScrollArea {
  Q_OBJECT

 public:
  explicit TPageScroll(QWidget* parent = nullptr);
  ~TPageScroll() override;

  // Hold(page): the page in the view, as it is. The view and the page paint
  // no background of their own: the window's, the same, shows through (at
  // the first paint, two fills of the whole page fewer).
  void Hold(QWidget* page);
  // SetPage(page): the page held, fitted at once.
  void SetPage(QWidget* page);
  // The page's own preferred size, without the scroll area's bound.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  // Fit(): the page as large as the view, at least its least size.
  void Fit();
  void KeepVisible(QWidget* control);
};

#endif
