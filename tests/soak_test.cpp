// SPDX-License-Identifier: MIT
// A long run of random use: a fixed seed drives the window through many
// actions a person could take, and after each one the window must still be
// sound: key lists of equal length that select the same row and show the same
// top row, at most one message per action, failed text commands and refused
// switches of the cipher form leaving the memos as they were, and memo texts
// that keep the memo rules. The actions include the explanation, Break, the
// cipher form, zoom and undo.
#include <QAbstractButton>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <random>

#include "text/memotext.h"
#include "tests/driver.h"

class SoakTest : public QObject, private WindowDriver {
  Q_OBJECT

  std::mt19937 random_{20261215};

  int Pick(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

  QString RandomText() {
    static const QString kPieces[] = {
        "0",      "7",      "23",     "11",         "-",          "+",           "$",         "0x",
        "x",      " ",      "FF",     "2147483647", "2147483648", "-2147483648", "$FFFFFFFF", "e",
        "\u0663", "\u00e9", "\u20ac", "\t",         "\u2400",     "\U0001F600",  "46349"};
    QString text;
    const int pieces = Pick(4);
    for (int i = 0; i < pieces; ++i) text += kPieces[Pick(std::size(kPieces))];
    if (Pick(50) == 0) text += QString(Pick(3000), QChar(u'9'));  // a long string now and then
    return text;
  }

  QString RandomMemoText() {
    QString text;
    const int length = Pick(40);
    for (int i = 0; i < length; ++i) {
      switch (Pick(4)) {
        case 0:
          text += QChar(static_cast<char16_t>(Pick(32)));
          break;  // control characters, NUL included
        case 1:
          text += QChar(static_cast<char16_t>(0x2400 + Pick(34)));
          break;  // their symbols
        case 2:
          text += QChar(static_cast<char16_t>(0x20 + Pick(0x2000)));
          break;
        default:
          text += QChar(static_cast<char16_t>('a' + Pick(26)));
          break;
      }
    }
    return text;
  }

  // One random action, named in action.
  void Act(const char*& action) {
    static const char* kFields[] = {"p",  "q",   "n",   "H1",  "H2", "H3",
                                    "H4", "ch1", "ch2", "ch3", "ch4"};
    static const char* kButtons[] = {"Button1", "Button2", "Button3", "Button4", "Button5"};
    static const Qt::Key kKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    switch (Pick(9)) {
      case 0:
        action = "type in a field";
        Type(kFields[Pick(std::size(kFields))], RandomText());
        return;
      case 1:
      case 2:
        action = kButtons[Pick(std::size(kButtons))];
        Click(action);
        return;
      case 3: {
        action = "click a row";
        const char* list = Pick(2) == 0 ? "e" : "d";
        TListBox* view = List(list);
        if (view->Count() == 0) return;
        const QPoint point(5 + Pick(40), Pick(view->viewport()->height()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
        return;
      }
      case 4: {
        const bool publicList = Pick(2) == 0;
        TListBox* view = List(publicList ? "e" : "d");
        if (Pick(4) == 0) {
          action = "turn the wheel over a list";
          const QPoint at = view->viewport()->rect().center();
          QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(),
                            QPoint(0, Pick(2) == 0 ? -120 : 360), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
          QApplication::sendEvent(view->viewport(), &wheel);
          return;
        }
        action = "press a key in a list";
        QTest::keyClick(view, kKeys[Pick(std::size(kKeys))]);
        return;
      }
      case 5: {
        action = "type in a memo";
        TMemo* memo = Memo(Pick(2) == 0 ? "Memo1" : "Memo2");
        memo->setFocus();
        if (Pick(3) == 0) memo->selectAll();
        KeyIn(memo, RandomMemoText());
        return;
      }
      case 6: {
        action = "paste into a memo";
        TMemo* memo = Memo(Pick(2) == 0 ? "Memo1" : "Memo2");
        QApplication::clipboard()->setText(RandomMemoText() + "\r\n" + RandomMemoText() + "\n\r");
        memo->paste();
        return;
      }
      case 7: {
        switch (Pick(5)) {
          case 0:
            action = "switch the cipher form";
            Find<QAbstractButton>("CipherNumbers")->click();
            return;
          case 1:
            action = "open or close the explanation";
            QTest::keyClick(form_.get(), Qt::Key_F1);
            return;
          case 2:
            action = "break";
            Click("Attack");
            return;
          case 3:
            action = "zoom";
            QTest::keyClick(form_.get(), Pick(2) == 0 ? Qt::Key_Plus : Qt::Key_Minus,
                            Qt::ControlModifier);
            return;
          default:
            action = "undo in a memo";
            QTest::keyClick(Memo(Pick(2) == 0 ? "Memo1" : "Memo2"), Qt::Key_Z, Qt::ControlModifier);
            return;
        }
      }
      default: {
        action = "generate with large or odd p and q";
        static const QString kNumbers[] = {
            "2147483647", "46349", "-3",   "1073741800", "2",           "3",  "23", "11",
            "$7FFFFFFF",  "1009",  "1013", "0",          "-2147483648", "61", "53"};
        Type("p", kNumbers[Pick(std::size(kNumbers))]);
        Type("q", kNumbers[Pick(std::size(kNumbers))]);
        Click("Button1");
        return;
      }
    }
  }

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  void randomUseKeepsTheWindowSound() {
    const int actions = qEnvironmentVariableIsSet("SOAK_ACTIONS")
                            ? qEnvironmentVariableIntValue("SOAK_ACTIONS")
                            : 20000;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < actions; ++i) {
      const std::string plainBefore = Memo("Memo1")->Text(), cipherBefore = Memo("Memo2")->Text();
      failures_.clear();
      const char* action = "";
      Act(action);
      const QByteArray where = QByteArray("action ") + QByteArray::number(i) + ": " + action;

      QVERIFY2(failures_.size() <= 1, where + " showed " + failures_.join(" | ").toUtf8());
      QVERIFY2(List("e")->Count() == List("d")->Count(), where);
      QVERIFY2(List("d")->SelectedRow() == List("e")->SelectedRow(),
               where + " rows " + QByteArray::number(List("e")->SelectedRow()) + " and " +
                   QByteArray::number(List("d")->SelectedRow()) + " of " +
                   QByteArray::number(List("e")->Count()));
      QVERIFY2(List("d")->TopRow() == List("e")->TopRow(),
               where + " top rows " + QByteArray::number(List("e")->TopRow()) + " and " +
                   QByteArray::number(List("d")->TopRow()));
      // A command or a switch of the cipher form that fails changes neither memo.
      const bool textCommand = qstrcmp(action, "Button2") == 0 || qstrcmp(action, "Button3") == 0 ||
                               qstrcmp(action, "switch the cipher form") == 0;
      if (textCommand && !failures_.isEmpty()) {
        QVERIFY2(Memo("Memo1")->Text() == plainBefore && Memo("Memo2")->Text() == cipherBefore,
                 where);
      }
      const std::string plain = Memo("Memo1")->Text();
      QVERIFY2(MemoLines(plain) == plain, where);
      QVERIFY2(plain.size() <= kMemoCapacity && Memo("Memo2")->Text().size() <= kMemoCapacity,
               where);
    }
    qInfo("%d random actions in %.1f s", actions, static_cast<double>(clock.elapsed()) / 1000);
  }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
