// SPDX-License-Identifier: MIT
// The window's size and zoom: the pages and, when open, the explanation pane
// beside them (or below them, when beside does not fit the screen), the zoom
// of everything for a projector, and a window that stays within the screen,
// follows the size its content needs unless the user sized it, and never
// gets smaller than the least its content can be squeezed to.
#ifndef RSA_WINDOWFIT_H
#define RSA_WINDOWFIT_H

#include <QObject>
#include <QSize>

class QTabWidget;
class QWidget;
class TKeysPage;

class WindowFit : public QObject {
  Q_OBJECT

 public:
  // The zoom steps, from 1 (the design) to 2.
  static constexpr double kZoomSteps[] = {1.0, 1.1, 1.25, 1.5, 1.75, 2.0};

  // WindowFit(window, pages, keys, pane): places the pages and the pane in
  // the window; the key page's size decides the window's.
  WindowFit(QWidget* window, QTabWidget* pages, TKeysPage* keys, QWidget* pane);

  double Zoom() const { return zoom_; }
  // SetZoom(zoom): every font and place scaled, remembered for the next start.
  void SetZoom(double zoom);
  void ZoomIn();
  void ZoomOut();

  // SetPaneOpen(open): the pane shown or hidden; the window grows to hold it
  // and gives the room back.
  void SetPaneOpen(bool open);
  // PagesChanged(): a page was built; the window follows when it needs more width.
  void PagesChanged();
  // Whether the pane stands beside the pages (else below them): beside when
  // the screen has the width for every page's least and the pane's least.
  bool PaneBeside() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The key page's sizes decide the window's, widened to the least width of
  // every page built so far, so that no page scrolls sideways.
  QSize PagesPreferred() const;
  QSize PagesLeast() const;
  int EveryPageLeastWidth() const;
  int PaneWidth() const;  // preferred
  int Gap() const;
  // The window's size for its content, and the least it can be squeezed to.
  QSize Preferred() const;
  QSize Least() const;
  // Fit(preferred): a window size as near to `preferred` as the screen allows.
  QSize Fit(QSize preferred) const;
  QSize Room() const;  // the screen's free area, less the window's frame
  void Resize(QSize size);
  void UpdateMinimum();
  // ContentChanged(): the key page needs another size; the window follows it.
  void ContentChanged();
  // Place(): the pages and the pane for the window's present size.
  void Place();
  void Shown();

  QWidget* window_;
  QTabWidget* pages_;
  TKeysPage* keys_;
  QWidget* pane_;
  double zoom_ = 1;
  bool userSized_ = false;  // the user gave the window a size of their own
  QSize requested_;         // the size the window was last given here
  QSize withoutPane_;       // the size before the pane opened
  QSize withPane_;          // and the size it opened at
  int leastWidth_ = 0;      // EveryPageLeastWidth() when the window last followed it
};

#endif
