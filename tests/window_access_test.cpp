// SPDX-License-Identifier: MIT
// What a screen reader hears: every control's name and tooltip, and the key lists as
// lists to assistive technology.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <limits>
#include <memory>

#include "controls/edit.h"
#include "controls/failure.h"
#include "controls/listaccessible.h"
#include "controls/listbox.h"
#include "controls/memo.h"
#include "controls/warningmark.h"
#include "rsa/rsa.h"
#include "tests/driver.h"
#include "text/failuretext.h"
#include "text/memotext.h"

class AccessTest : public QObject, private WindowDriver {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  void everyControlHasANameToSpeakAndATooltip() {
    const std::pair<const char*, QString> names[] = {
        {"p", "p"},
        {"q", "q"},
        {"n", "Modul"},
        {"e", "Public Keys"},
        {"d", "Private Keys"},
        {"Memo1", "Plain Text"},
        {"Memo2", "Chiper Text"},
        {"H1", "Plain Number 1"},
        {"H4", "Plain Number 4"},
        {"ch1", "Chiper Number 1"},
        {"ch3", "Chiper Number 3"},
        {"Button1", "Generate"},
        {"Button5", "Decript"},
        {"BlockLength", "Block length"},
    };
    for (const auto& [name, spoken] : names) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Find<QWidget>(name));
      QVERIFY2(accessible, name);
      QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }
    const std::pair<const char*, const char*> buddies[] = {
        {"Label1", "p"},         {"Label2", "q"},
        {"Label3", "n"},         {"Label4", "e"},
        {"Label5", "d"},         {"Label6", "Memo1"},
        {"Label7", "Memo2"},     {"Label8", "H1"},
        {"Label9", "ch1"},       {"Label10", "BlockLength"},
        {"Label11", "Alphabet"},
    };
    // A combo box speaks its value as its name, with its label's relation.
    QCOMPARE(Find<QWidget>("Alphabet")->accessibleName(), QString("Alphabet"));
    QCOMPARE(Find<QWidget>("BlockBase")->accessibleName(), QString("Base"));
    // The field where an alphabet's symbols are typed is named as well.
    QCOMPARE(QAccessible::queryAccessibleInterface(Find<QComboBox>("Alphabet")->lineEdit())
                 ->text(QAccessible::Name),
             QString("Alphabet"));
    Click("Button1");
    ClickRow("e", 4);
    QCOMPARE(QAccessible::queryAccessibleInterface(List("e"))->text(QAccessible::Description),
             QString("17, row 5 of 79"));
    QCOMPARE(QAccessible::queryAccessibleInterface(List("d"))->text(QAccessible::Description),
             QString("13, row 5 of 79"));
    for (const auto& [label, buddy] : buddies)
      QCOMPARE(Find<QLabel>(label)->buddy()->objectName(), QString(buddy));
    form_->BuildEveryPage();  // every page's controls, not only the shown one's
    for (QWidget* control : form_->findChildren<QWidget*>()) {
      // The parts of a tab bar, spin box or combo box are theirs to name.
      if (qobject_cast<QTabBar*>(control->parentWidget()) ||
          qobject_cast<QAbstractSpinBox*>(control->parentWidget()) ||
          qobject_cast<QComboBox*>(control->parentWidget()))
        continue;
      const bool isControl = qobject_cast<QAbstractButton*>(control) ||
                             qobject_cast<QLineEdit*>(control) ||
                             qobject_cast<TListBox*>(control) || qobject_cast<TMemo*>(control);
      if (isControl && !control->objectName().isEmpty())
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
    }
  }

  void keyListsAreListsToAssistiveTechnology() {
    QAccessibleInterface* publicList = QAccessible::queryAccessibleInterface(List("e"));
    QAccessibleInterface* privateList = QAccessible::queryAccessibleInterface(List("d"));
    for (QAccessibleInterface* list : {publicList, privateList}) {
      QCOMPARE(list->role(), QAccessible::List);
      QVERIFY(list->tableInterface());
      QCOMPARE(list->childCount(), 0);
      QVERIFY(!list->child(0));
    }
    Click("Button1");
    // clang-format off
    const struct { int row; const char* publicKey; const char* privateKey; } rows[] = {
        {0, "3", "147"},
        {4, "17", "13"},
        {78, "219", "219"},
    };
    // clang-format on
    for (QAccessibleInterface* list : {publicList, privateList}) {
      QCOMPARE(list->childCount(), 79);
      QCOMPARE(list->tableInterface()->rowCount(), 79);
      QCOMPARE(list->tableInterface()->columnCount(), 1);
      QVERIFY(!list->child(79));
      QVERIFY(!list->child(-1));
      for (const auto& [row, publicKey, privateKey] : rows) {
        QAccessibleInterface* item = list->child(row);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name),
                 QString(list == publicList ? publicKey : privateKey));
        QCOMPARE(list->indexOfChild(item), row);
        QCOMPARE(item->parent(), list);
        QCOMPARE(item->tableCellInterface()->rowIndex(), row);
        QCOMPARE(list->tableInterface()->cellAt(row, 0), item);
        QVERIFY(!item->state().focused && !item->state().selected);
      }
      QVERIFY(list->child(78)->text(QAccessible::Description).contains("own inverse"));
      QCOMPARE(list->child(0)->text(QAccessible::Description), QString());
      QCOMPARE(
          list->indexOfChild(list == publicList ? privateList->child(4) : publicList->child(4)),
          -1);
    }
    // Moving through the public list moves the focused item; the private list selects along.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    List("e")->setFocus(Qt::TabFocusReason);
    for (const auto& [row, publicKey, privateKey] : {std::tuple{0, "3", "147"}, {1, "7", "63"}}) {
      QTest::keyClick(List("e"), Qt::Key_Down);
      QAccessibleInterface* focused = publicList->focusChild();
      QVERIFY(focused);
      QCOMPARE(focused->text(QAccessible::Name), QString(publicKey));
      QCOMPARE(publicList->indexOfChild(focused), row);
      QVERIFY(focused->state().focused && focused->state().selected);
      QCOMPARE(privateList->tableInterface()->selectedRows(), QList<int>{row});
      QCOMPARE(privateList->tableInterface()->selectedCells().value(0)->text(QAccessible::Name),
               QString(privateKey));
      QVERIFY(!privateList->child(row)->state().focused);
      QCOMPARE(publicList->text(QAccessible::Description),
               QString("%1, row %2 of 79").arg(publicKey).arg(row + 1));
    }
    // A row picked through the interface is picked as by the user.
    QSignalSpy clicks(List("e"), &TListBox::Click);
    QVERIFY(publicList->tableInterface()->selectRow(4));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(List("e")->SelectedRow(), 4);
    QCOMPARE(List("d")->SelectedRow(), 4);
    QVERIFY(!publicList->tableInterface()->selectRow(79));
  }

  // Items exist only for the rows asked for, a bounded number of them, and
  // the focused row's item stays the same while others come and go.
  void aBillionRowsCostAssistiveTechnologyNothing() {
    Generate("46349", "46349");
    QAccessibleInterface* publicList = QAccessible::queryAccessibleInterface(List("e"));
    auto* rows = dynamic_cast<ListAccessible*>(publicList);
    QVERIFY(rows);
    QCOMPARE(publicList->childCount(), 1073975855);
    QCOMPARE(publicList->child(1073975854)->text(QAccessible::Name), QString("2148137103"));
    QCOMPARE(publicList->child(0)->text(QAccessible::Name), QString("3"));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    List("e")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(List("e"), Qt::Key_End);
    QAccessibleInterface* focused = publicList->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), QString("2148137103"));
    for (int row = 0; row < 1073975855 - 1000003; row += 1000003) {
      QAccessibleInterface* item = publicList->child(row);
      QVERIFY(item);
      QCOMPARE(publicList->indexOfChild(item), row);
    }
    QVERIFY(rows->CachedRows() <= ListAccessible::kCachedRows);
    QCOMPARE(publicList->focusChild(), focused);
    QCOMPARE(QAccessible::accessibleInterface(QAccessible::uniqueId(focused)), focused);
  }
};

QTEST_MAIN(AccessTest)
#include "window_access_test.moc"
