// SPDX-License-Identifier: MIT
// The key page: the window's form of p and q, the key lists, the memos and
// the number block, each control where the window description places it,
// moved by FormLayout as the zoom, the numbers shown and the page's size ask.
#ifndef RSA_KEYSPAGE_H
#define RSA_KEYSPAGE_H

#include <QWidget>

#include "rsa/formlayout.h"
#include "rsa/pagescroll.h"

class TKeysPage : public QWidget, public TFlowingPage {
  Q_OBJECT

 public:
  explicit TKeysPage(QWidget* parent = nullptr);

  // SetUp(): the places the controls have now are their designed places.
  void SetUp();
  void SetZoom(double zoom);

  // The size of the design, widened for the numbers shown; the least size
  // that shows everything, squeezed, with the memos beside the key lists.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Narrower than that, down to NarrowestWidth(), the page puts the memos
  // below the key lists, and is higher.
  int NarrowestWidth() const override;
  int LeastHeightFor(int width) const override;

 signals:
  // The controls have moved (what is placed beside them follows).
  void Arranged();
  // The numbers shown need other widths: the page's sizes changed.
  void NeedsChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  FormLayout::Needs Needs() const;
  // ContentChanged(): the numbers shown may need other widths.
  void ContentChanged();
  // SizesChanged(): the preferred and least sizes changed; the controls move.
  void SizesChanged();
  void Arrange();

  FormLayout layout_;
  FormLayout::Needs needs_;
  double zoom_ = 1;
  bool setUp_ = false;
};

#endif
