// SPDX-License-Identifier: MIT
// Drives the window through its real widgets, as a person would: clicks,
// key presses, typing and pasting. Failures are recorded instead of shown.
#ifndef TESTS_DRIVER_H
#define TESTS_DRIVER_H

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "controls/edit.h"
#include "controls/failure.h"
#include "controls/listbox.h"
#include "controls/memo.h"
#include "rsa/rsa.h"

class WindowDriver {
 public:
  void Open() {
    // Settings go to a folder of this test process's own (test programs run
    // side by side), and every window starts from none.
    static const QTemporaryDir settings;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QSettings().clear();
    failures_.clear();
    SetFailureDisplay([this](const QString& caption, const QString& text) {
      caption_ = caption;
      failures_ << text;
    });
    form_ = std::make_unique<TForm1>();
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) qFatal("the window did not show");
    form_->activateWindow();  // as the window a user works in
    if (!QTest::qWaitForWindowActive(form_.get())) qFatal("the window did not become active");
  }
  void Close() {
    form_.reset();
    SetFailureDisplay(nullptr);
  }

  std::unique_ptr<TForm1> form_;
  QStringList failures_;
  QString caption_;

  // Find(name): a control of any page by its object name; the pages not
  // built yet (a page is built when first shown) are built to find it.
  template <typename T>
  T* Find(const char* name) {
    T* control = form_->findChild<T*>(name);
    if (!control) {
      form_->BuildEveryPage();
      control = form_->findChild<T*>(name);
    }
    if (!control) qFatal("no control %s", name);
    return control;
  }
  TEdit* Edit(const char* name) { return Find<TEdit>(name); }
  TListBox* List(const char* name) { return Find<TListBox>(name); }
  QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }

  // The key page, which holds the controls of the key lists, the memos and
  // the number block; its size is what the window gives its content.
  QWidget* Page() { return Find<QWidget>("KeysPage"); }
  // ResizePage(size): the window resized so that the key page gets this size.
  void ResizePage(QSize size) {
    form_->resize(size + form_->size() - Find<QWidget>("KeysScroll")->size());
  }
  // Numbers, beside Chiper Text, switches the cipher memo between its bytes and
  // each cipher value in decimal, which takes a modulus of any size.
  QAbstractButton* Numbers() { return Find<QAbstractButton>("CipherNumbers"); }

  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  // Type(field, text): the field takes the focus, as a click into it gives,
  // and the text replaces what it held, one key press a character.
  void Type(const char* field, const QString& text) {
    QLineEdit* edit = Find<QLineEdit>(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    KeyIn(edit, text);
  }
  void ClickRow(const char* list, int row) {
    TListBox* view = List(list);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  }
  QString Row(const char* list, int row) {
    return List(list)->model()->index(row, 0).data(Qt::DisplayRole).toString();
  }
  void Generate(const QString& p, const QString& q) {
    Type("p", p);
    Type("q", q);
    Click("Button1");
  }
  QStringList NumberTexts() {
    QStringList texts;
    for (const char* name : {"H1", "H2", "H3", "H4", "ch1", "ch2", "ch3", "ch4", "n"})
      texts << Text(name);
    return texts;
  }

  // The rectangle of a part of a scroll bar, as its style places it.
  static QRect ScrollBarRect(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
  }

  TMemo* Memo(const char* name) { return Find<TMemo>(name); }
  // Types any characters, one key press each; "\n" is the Enter key.
  static void KeyIn(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
      if (c == u'\n') {
        QTest::keyClick(widget, Qt::Key_Return);
      } else {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }
  void TypeInMemo(const char* name, const QString& text) {
    TMemo* memo = Memo(name);
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    KeyIn(memo, text);
  }
  // Makes the memo read its text back from what it shows, as after an edit by the user.
  void TouchMemo(const char* name) {
    TMemo* memo = Memo(name);
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_A);
    QTest::keyClick(memo, Qt::Key_Backspace);
  }
};

#endif
