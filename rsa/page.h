// SPDX-License-Identifier: MIT
// A page of the window beside the key page: a class of its own in ordinary Qt
// layouts, which works on the session model and tells the window what to
// explain. It never reaches another page's widgets; what it needs of the key
// page comes through the session, and what it asks of it through a signal.
#ifndef RSA_PAGE_H
#define RSA_PAGE_H

#include <QWidget>
#include <cstdint>

#include "session/outcome.h"

class TPage : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // SessionChanged(): the key lists or the selected key row changed.
  virtual void SessionChanged() {}

 signals:
  // Done(outcome): what a command of the page did; the window applies it in
  // its one place (the writes to the page's controls through their undo
  // history, the failure box, the pane).
  void Done(const session::Outcome& outcome);
  // OpenKeys(p, q, e): p and q on the key page, generated, and the key row
  // of e selected, as a user would do by hand.
  void OpenKeys(std::int64_t p, std::int64_t q, std::int64_t e);
};

#endif
