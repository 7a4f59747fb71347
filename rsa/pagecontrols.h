// SPDX-License-Identifier: MIT
// What the pages beside the key page build their controls from: a control
// with its object name, accessible name and tooltip; a caption whose letter
// reaches its control; a button bound to its handler.
#ifndef RSA_PAGECONTROLS_H
#define RSA_PAGECONTROLS_H

#include <QAbstractButton>
#include <QLabel>
#include <QString>

#include "controls/failure.h"

// Named(control, name, accessible, tip): the control with its names and tooltip.
template <typename Control>
Control* Named(Control* control, const char* name, const QString& accessible, const QString& tip) {
  control->setObjectName(name);
  control->setAccessibleName(accessible);
  control->setToolTip(tip);
  return control;
}

// Caption(text, control): a label whose letter reaches the control.
inline QLabel* Caption(const QString& text, QWidget* control) {
  auto* label = new QLabel(text);
  label->setBuddy(control);
  return label;
}

// BindClick(page, button, handler): a click on the button runs the page's
// handler, guarded: whatever it throws is shown and ends it there.
template <typename Page>
void BindClick(Page* page, QAbstractButton* button, void (Page::*handler)()) {
  QObject::connect(button, &QAbstractButton::clicked, page,
                   [page, handler] { RunGuarded(page, [&] { (page->*handler)(); }); });
}

#endif
