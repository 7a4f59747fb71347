// SPDX-License-Identifier: MIT
// What the pages beside the key page build their controls from: a control
// with its object name, accessible name and tooltip; a caption whose letter
// reaches its control; a row of controls from the left; a button bound to
// its handler.
#ifndef RSA_PAGECONTROLS_H
#define RSA_PAGECONTROLS_H

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string>

#include "controls/failure.h"
#include "controls/qtext.h"

// Named(control, name, accessible, tip): the control with its names and tooltip.
template <typename Control>
Control* Named(Control* control, const char* name, const QString& accessible, const QString& tip) {
  control->setObjectName(name);
  control->setAccessibleName(accessible);
  control->setToolTip(tip);
  return control;
}

// Row(controls): the controls side by side from the left.
inline QHBoxLayout* Row(std::initializer_list<QWidget*> controls) {
  auto* row = new QHBoxLayout;
  for (QWidget* control : controls) row->addWidget(control);
  row->addStretch();
  return row;
}

// Caption(text, control): a label whose letter reaches the control.
inline QLabel* Caption(const QString& text, QWidget* control) {
  auto* label = new QLabel(text);
  label->setBuddy(control);
  return label;
}

// The preset alphabets of a block row, by the names the session reads
// ("Bytes", "A–Z", "Space, A–Z"); a page shows them in its language, as the
// Keys page's rsa.ui does (context TForm1).
inline constexpr const char* kAlphabetPresets[] = {QT_TRANSLATE_NOOP("TForm1", "Bytes"), "A–Z",
                                                   QT_TRANSLATE_NOOP("TForm1", "Space, A–Z")};

// ShownAlphabets(): the presets as a combo box lists them.
inline QStringList ShownAlphabets() {
  QStringList shown;
  for (const char* preset : kAlphabetPresets)
    shown << QCoreApplication::translate("TForm1", preset);
  return shown;
}

// ShownAlphabet(name): an alphabet the session names (UTF-8) as a block row
// shows it: a preset in the page's language, symbols typed in as they are.
inline QString ShownAlphabet(const std::string& name) {
  for (const char* preset : kAlphabetPresets) {
    if (name == preset) return QCoreApplication::translate("TForm1", preset);
  }
  return QString::fromStdString(name);
}

// AlphabetBytes(shown): what a block row shows as the session reads it: a
// preset by its name, symbols typed in as their bytes.
inline std::string AlphabetBytes(const QString& shown) {
  for (const char* preset : kAlphabetPresets) {
    if (shown == QCoreApplication::translate("TForm1", preset))
      return AnsiText(QString::fromUtf8(preset));
  }
  return AnsiText(shown);
}

// BindClick(page, button, handler): a click on the button runs the page's
// handler, guarded: whatever it throws is shown and ends it there.
template <typename Page>
void BindClick(Page* page, QAbstractButton* button, void (Page::*handler)()) {
  QObject::connect(button, &QAbstractButton::clicked, page,
                   [page, handler] { RunGuarded(page, [&] { (page->*handler)(); }); });
}

#endif
