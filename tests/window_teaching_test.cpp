// SPDX-License-Identifier: MIT
// The teaching layer: the explanation pane following the commands, Break, and the
// warnings beside the controls.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <limits>
#include <memory>

#include "controls/edit.h"
#include "controls/failure.h"
#include "controls/listaccessible.h"
#include "controls/listbox.h"
#include "controls/memo.h"
#include "controls/warningmark.h"
#include "rsa/exchangepage.h"
#include "rsa/rsa.h"
#include "tests/driver.h"
#include "text/failuretext.h"
#include "text/memotext.h"

class TeachingTest : public QObject, private WindowDriver {
  Q_OBJECT

 private:
  QString PaneText() { return Find<QTextBrowser>("Explain")->toPlainText(); }

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  // The explanation pane is closed at start; F1 and Explain open it beside
  // the window, which grows to hold it, and it follows every command.
  void explanationFollowsTheCommands() {
    QTextBrowser* pane = Find<QTextBrowser>("Explain");
    QVERIFY(pane->isHidden());
    QCOMPARE(Page()->size(), QSize(696, 480));
    QTest::keyClick(form_.get(), Qt::Key_F1);
    QVERIFY(pane->isVisible());
    QVERIFY(form_->width() >= 696 + 440);
    QCOMPARE(Page()->size(), QSize(696, 480));  // the page keeps its size beside the pane
    QVERIFY(pane->geometry().left() >
            Memo("Memo1")->mapTo(form_.get(), QPoint(Memo("Memo1")->width(), 0)).x());
    QVERIFY(Find<QPushButton>("ExplainButton")->isChecked());
    const struct {
      std::function<void()> action;
      std::vector<const char*> says;
    } steps[] = {
        {[&] { Click("Button1"); }, {"220 = 2² · 5 · 11", "n = p · q = 23 · 11 = 253"}},
        {[&] { ClickRow("e", 1); },
         {"220 = 31·7 + 3", "1 = 7 − 2·3 = 63·7 − 2·220", "d = 63.  Check: 7·63 = 441 = 2·220 + 1",
          "(253, 7)", "(253, 63)"}},
        {[&] { Click("Button4"); }, {"6882 mod 253 = 51", "7 = 4 + 2 + 1"}},
        {[&] { Click("Button2"); }, {"substitution"}},
        {[&] { Click("Button3"); }, {"Decrypt"}},
        {[&] { Click("Attack"); },
         {"253 ÷ 2, 3, 5, 7 no; 11 yes", "This is the d of the Private Keys list"}},
    };
    for (const auto& step : steps) {
      step.action();
      for (const char* words : step.says)
        QVERIFY2(PaneText().contains(QString::fromUtf8(words)), words);
    }
    QCOMPARE(failures_, QStringList());
    Click("ExplainButton");
    QVERIFY(pane->isHidden());
    QCOMPARE(Page()->size(), QSize(696, 480));  // the window gives the room back
    QCOMPARE(form_->width(), 696);
  }

  // The pane quotes a long name of a class list shortened, with its length
  // (names of more than 1,000 characters do not read at all).
  void thePaneShortensALongName() {
    const QTemporaryDir folder;
    const QString path = folder.filePath("class.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 1022117 = 1009 · 1013 and 1028171 = 1009 · 1019 share the prime 1009.
    file.write(QByteArray(900, 'x') + ",1022117,5\nBob,1028171,5\n");
    file.close();
    Find<QTabWidget>("Pages")->setCurrentIndex(1);
    Find<TExchangePage>("ExchangePage")->OpenClassList(path);
    const QString shortened = QString(40, u'x') + "\u2026 (900 characters)";
    QVERIFY2(PaneText().contains(shortened + " and Bob"), qPrintable(PaneText().left(400)));
    QVERIFY(!PaneText().contains(QString(41, u'x')));
  }

  // A word of the glossary is marked in the pane; hovering it shows its
  // sentence, which the glossary at the pane's end repeats.
  void hoveringAMarkedWordShowsItsSentence() {
    Generate("23", "11");
    ClickRow("e", 0);
    Click("Attack");
    QTest::qWait(50);  // the warnings of the moment come after the command's explanation
    QTextBrowser* pane = Find<QTextBrowser>("Explain");
    const QTextCursor word = pane->document()->find("Pollard's rho");
    QVERIFY(!word.isNull());
    QTextCursor inside(pane->document());
    inside.setPosition(word.selectionStart() + 1);
    QCOMPARE(inside.charFormat().underlineStyle(), QTextCharFormat::DotLine);
    QScrollBar* scroll = pane->verticalScrollBar();
    scroll->setValue(scroll->value() + pane->cursorRect(inside).top() - 10);
    const QPoint at = pane->cursorRect(inside).center() + QPoint(3, 0);  // on the "o"
    QTest::mouseMove(pane->viewport(), at);
    QHelpEvent hover(QEvent::ToolTip, at, pane->viewport()->mapToGlobal(at));
    QApplication::sendEvent(pane->viewport(), &hover);
    const QString sentence =
        "A way to find a prime factor p of n: repeat x → x² + c mod n until two values are "
        "equal modulo p, which the gcd of their difference and n shows after about √p steps.";
    QTRY_COMPARE(QToolTip::text(), sentence);
    const QString text = PaneText();
    QVERIFY(text.contains("Words used above\nPollard's rho: " + sentence) ||
            text.contains("Pollard's rho: " + sentence));
    QVERIFY(text.indexOf("Words used above") > text.lastIndexOf("617"));
    QVERIFY(!text.contains("OAEP"));  // only the words the explanation uses
  }

  // In the numbers form the pane shows the whole cipher values both ways.
  void explanationOfTheNumbersForm() {
    Generate("61", "53");
    ClickRow("e", 0);
    Find<QCheckBox>("CipherNumbers")->click();
    QTest::keyClick(form_.get(), Qt::Key_F1);
    Click("Button2");
    QVERIFY(PaneText().contains("every byte below n decrypts back exactly"));
    Click("Button3");
    QVERIFY(PaneText().contains("Decrypting the numbers: b = c"));
    QVERIFY(!PaneText().contains("not a byte"));
    QCOMPARE(failures_, QStringList());
  }

  // Break opens the pane and takes only what is public, at the largest modulus too.
  void breakFindsTheKeyFromThePublicOneAlone() {
    Generate("2147483647", "2147483629");
    failures_.clear();
    ClickRow("e", 0);
    Click("Button4");
    Click("Attack");
    QVERIFY(Find<QTextBrowser>("Explain")->isVisible());
    QVERIFY(PaneText().contains("Pollard"));
    QVERIFY(PaneText().contains("This is the d of the Private Keys list"));
    QVERIFY(PaneText().contains("617"));
    // Any n typed into Modul will do, without a key: Eve still factors it.
    Type("n", "3233");
    List("e")->SelectRow(-1);
    Click("Attack");
    QVERIFY(PaneText().contains("3233 = 53 · 61"));
    QCOMPARE(failures_, QStringList());
  }

  // A warning shows beside its control and at the top of the pane, is said by
  // a screen reader, and is gone when its cause is gone.
  void warningsFollowTheValues_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("control");  // whose accessible description says it
    QTest::addColumn<QString>("words");
    // clang-format off
    QTest::newRow("p not prime") << "p" << "9" << "p" << "9 is not prime (9 = 3 · 3)";
    QTest::newRow("p = q") << "q" << "23" << "q" << "p(p − 1)";
    QTest::newRow("no keys") << "p" << "1" << "p" << "No keys: φ = (p − 1)(q − 1) = 0 · 10 = 0";
    QTest::newRow("p changed since Generate") << "p" << "29" << "e" << "press Generate";
    QTest::newRow("n is not p · q") << "n" << "255" << "n" << "press Generate";
    QTest::newRow("plain number at or above n") << "H1" << "300" << "H2" << "Plain Numbers 1 to 4 (300, 3268, 7966, 6683) are larger than n = 253, so decrypting gives back their remainders modulo 253 (47, 232";
    // clang-format on
  }

  void warningsFollowTheValues() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, control);
    QFETCH(QString, words);
    Click("Button1");
    ClickRow("e", 0);
    QTest::keyClick(form_.get(), Qt::Key_F1);
    const QString before = Text(qPrintable(field));
    const auto said = [&] {
      QApplication::processEvents();  // the warnings follow once per moment
      const QString description =
          QAccessible::queryAccessibleInterface(Find<QWidget>(qPrintable(control)))
              ->text(QAccessible::Description);
      bool marked = false;
      for (auto* mark : form_->findChildren<TWarningMark*>())
        marked = marked || (mark->isVisible() && mark->Warning().contains(words));
      return std::tuple{description.contains(words), marked, PaneText().contains(words)};
    };
    QCOMPARE(said(), std::tuple(false, false, false));
    Type(qPrintable(field), text);
    QCOMPARE(said(), std::tuple(true, true, true));
    Type(qPrintable(field), before);
    QCOMPARE(said(), std::tuple(false, false, false));
  }

  // Before a key is picked, the key buttons say how to pick one.
  // The warning is added to what each button's description says it works on,
  // so that the two Encript buttons (and the two Decript buttons) never sound alike.
  void keyButtonsAskForAKey() {
    QApplication::processEvents();
    const std::pair<const char*, const char*> works[] = {
        {"Button2", "Encrypts the Plain Text into the Chiper Text"},
        {"Button3", "Decrypts the Chiper Text into the Plain Text"},
        {"Button4", "Encrypts Plain Number 1 to 4 into Chiper Number 1 to 4"},
        {"Button5", "Decrypts Chiper Number 1 to 4 into Plain Number 1 to 4"},
    };
    QStringList heard;
    for (const auto& [button, what] : works) {
      const QString description = QAccessible::queryAccessibleInterface(Find<QWidget>(button))
                                      ->text(QAccessible::Description);
      QVERIFY2(description.startsWith(what), button);
      QVERIFY(description.contains("press Generate, then select a key under Public Keys"));
      heard << description;
    }
    heard.removeDuplicates();
    QCOMPARE(heard.size(), 4);
    Click("Button1");
    QApplication::processEvents();
    QVERIFY(Find<QWidget>("Button4")->accessibleDescription().contains(
        "select a key under Public Keys"));
    ClickRow("e", 3);
    QApplication::processEvents();
    QCOMPARE(Find<QWidget>("Button4")->accessibleDescription(),
             QString("Encrypts Plain Number 1 to 4 into Chiper Number 1 to 4 with the selected "
                     "public key."));
    // The marks say which buttons they warn about.
    QVERIFY(form_->findChild<TWarningMark*>("Warning about the number buttons"));
    QCOMPARE(form_->findChild<TWarningMark*>("Warning about the text buttons")->accessibleName(),
             QString("Warning about the text buttons"));
    // Plain text that will not come back is named before encrypting.
    TypeInMemo("Memo1", "ab\u00fd\u00fe\u00ff");
    QTRY_VERIFY(Memo("Memo1")->accessibleDescription().contains("“ý” (253)"));
  }
};

QTEST_MAIN(TeachingTest)
#include "window_teaching_test.moc"
