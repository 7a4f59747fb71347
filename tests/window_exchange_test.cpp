// SPDX-License-Identifier: MIT
// The Exchange page as users drive it: Alice and Bob in two windows (her key
// line through the clipboard, encrypting for her, her decrypting, her
// signature verified and a changed message failing), Eve breaking a key of a
// class list and opening it on the Keys page, the class list's bad rows, the
// warnings, the keyboard and the page's fit. Expected numbers from Python
// (pow, hashlib.sha256).
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <fstream>
#include <memory>
#include <utility>

#include "controls/warningmark.h"
#include "rsa/exchangepage.h"
#include "tests/driver.h"

class ExchangeTest : public QObject, private WindowDriver {
  Q_OBJECT

 private:
  // The driver's steps in another window (Bob's), which becomes the active one.
  template <typename Steps>
  void In(std::unique_ptr<TForm1>& window, Steps steps) {
    std::swap(form_, window);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    steps();
    std::swap(form_, window);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  std::unique_ptr<TForm1> OpenAnother() {
    auto window = std::make_unique<TForm1>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qFatal("the second window did not show");
    return window;
  }

  QTabWidget* Pages() { return Find<QTabWidget>("Pages"); }
  TExchangePage* Exchange() { return Find<TExchangePage>("ExchangePage"); }
  void OpenExchange() {
    QTest::keyClick(form_.get(), Qt::Key_2, Qt::AltModifier);
    QCOMPARE(Pages()->currentIndex(), 1);
  }
  // Generate(p, q) on the Keys page and the row of e selected, as a user picks a key.
  void PickKey(const QString& p, const QString& q, int row) {
    QTest::keyClick(form_.get(), Qt::Key_1, Qt::AltModifier);
    Generate(p, q);
    ClickRow("e", row);
  }
  void Paste(const char* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    QLineEdit* edit = Find<QLineEdit>(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  }
  QString Verdict() { return Find<QLabel>("Verdict")->text(); }
  QString PaneText() { return Find<QTextBrowser>("Explain")->toPlainText(); }
  QString Description(const char* control) {
    return QAccessible::queryAccessibleInterface(Find<QWidget>(control))
        ->text(QAccessible::Description);
  }
  // The warning shown beside a control of the page, empty when none.
  QString MarkBeside(const char* control) {
    QApplication::processEvents();  // the warnings follow once per moment
    QWidget* widget = Find<QWidget>(control);
    for (auto* mark : Exchange()->findChildren<TWarningMark*>()) {
      if (mark->isVisible() && mark->parentWidget() == widget->parentWidget() &&
          std::abs(mark->geometry().center().y() - widget->geometry().center().y()) <
              widget->height())
        return mark->Warning();
    }
    return {};
  }
  // WriteFile(folder, name, bytes): a file of the test's own.
  static QString WriteFile(const QTemporaryDir& folder, const QString& name, const char* bytes) {
    const QString path = folder.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    return path;
  }

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  // The whole exchange in two windows, by keyboard and mouse: Alice copies
  // her key line, Bob pastes it, encrypts, Alice decrypts; Alice signs, Bob
  // verifies, and a changed message fails.
  void aliceAndBobExchange() {
    PickKey("61", "53", 2);  // φ = 3120: e = 7, 11, 17, … so row 3 is e = 17, d = 2753
    QCOMPARE(Row("e", 2), QString("17"));
    OpenExchange();
    Type("MyName", "Alice");
    QCOMPARE(Text("MyKeyLine"), QString("Alice,3233,17"));
    Click("CopyMyKey");
    QCOMPARE(QApplication::clipboard()->text(), QString("Alice,3233,17"));

    std::unique_ptr<TForm1> bob = OpenAnother();
    In(bob, [&] {
      OpenExchange();
      // Bob pastes Alice's line into n; the three fields fill at once.
      Find<QLineEdit>("TheirModulus")->setFocus();
      QTest::keyClick(Find<QWidget>("TheirModulus"), Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(Text("TheirName"), QString("Alice"));
      QCOMPARE(Text("TheirModulus"), QString("3233"));
      QCOMPARE(Text("TheirExponent"), QString("17"));
      TypeInMemo("Message", "Hello Alice");
      Click("EncryptForThem");
      QCOMPARE(QString::fromStdString(Memo("Cipher")->Text()),
               QString("3000 1313 745 745 2185 1992 2790 745 3179 281 1313"));
      // Bob sends the cipher: selected and copied.
      Memo("Cipher")->setFocus();
      Memo("Cipher")->selectAll();
      QTest::keyClick(Memo("Cipher"), Qt::Key_C, Qt::ControlModifier);
    });
    Memo("Cipher")->setFocus();
    QTest::keyClick(Memo("Cipher"), Qt::Key_V, Qt::ControlModifier);
    Click("DecryptMine");
    QCOMPARE(QString::fromStdString(Memo("Message")->Text()), QString("Hello Alice"));

    // Alice signs: SHA-256("Meet at noon") mod 3233 = 2551, 2551^2753 mod 3233 = 1819.
    TypeInMemo("Message", "Meet at noon");
    Click("Sign");
    QCOMPARE(Text("Signature"), QString("1819"));
    In(bob, [&] {
      TypeInMemo("Message", "Meet at noon");
      Paste("Signature", "1819");
      QTest::keyClick(Find<QWidget>("Signature"), Qt::Key_Return);  // Enter verifies
      QCOMPARE(Verdict(), QString("Valid signature: sᵉ mod n = 2551 = h"));
      // SHA-256("Meet at one") mod 3233 = 2153.
      TypeInMemo("Message", "Meet at one");
      QCOMPARE(Verdict(), QString());  // the verdict goes with its message
      Click("Verify");
      QCOMPARE(Verdict(), QString("Not a valid signature: sᵉ mod n = 2551, but h = 2153"));
      QCOMPARE(failures_, QStringList());
    });
    QCOMPARE(failures_, QStringList());
    // d was never written anywhere Bob can read it.
    QVERIFY(!Text("MyKeyLine").contains("2753"));
  }

  // A key line pasted into any of their key's fields fills all three
  // exactly, whatever they held and wherever the cursor stood: by Ctrl+V and
  // by the context menu's Paste (QLineEdit::paste).
  void keyLinePasteFillsAllThree_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("before");  // name, n, e
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("after");
    const QStringList empty = {"", "", ""}, typed = {"", "148391", "7"},
                      longer = {"Alexander", "4611686014132420609", "65537"},
                      shorter = {"A", "6", "3"};
    const QStringList carol = {"Carol", "59989", "11"}, bob = {"Bob", "3233", "111"},
                      dave = {"Dave", "4087", "65537"};
    for (const char* field : {"TheirName", "TheirModulus", "TheirExponent"}) {
      for (const auto& [what, before] :
           {std::pair{"empty", empty}, std::pair{"typed", typed}, std::pair{"longer", longer},
            std::pair{"shorter", shorter}}) {
        QTest::addRow("%s, %s, Carol", field, what) << field << before << "Carol,59989,11" << carol;
        QTest::addRow("%s, %s, Bob", field, what) << field << before << "Bob,3233,111" << bob;
        QTest::addRow("%s, %s, Dave", field, what) << field << before << "Dave,4087,65537" << dave;
      }
    }
  }

  void keyLinePasteFillsAllThree() {
    QFETCH(QString, field);
    QFETCH(QStringList, before);
    QFETCH(QString, line);
    QFETCH(QStringList, after);
    OpenExchange();
    const char* fields[] = {"TheirName", "TheirModulus", "TheirExponent"};
    // Each way: all selected, the cursor at the end, the cursor at the start.
    for (const int where : {0, 1, 2}) {
      for (const bool menu : {false, true}) {
        for (int i = 0; i < 3; ++i) Type(fields[i], before[i]);
        QApplication::processEvents();
        QApplication::clipboard()->setText(line);
        QLineEdit* edit = Find<QLineEdit>(qPrintable(field));
        edit->setFocus();
        if (where == 0) edit->selectAll();
        if (where == 1) edit->end(false);
        if (where == 2) edit->home(false);
        if (menu) {
          edit->paste();
        } else {
          QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QApplication::processEvents();
        const QStringList now = {Text(fields[0]), Text(fields[1]), Text(fields[2])};
        QVERIFY2(now == after, qPrintable(QString("way %1%2: %3")
                                              .arg(where)
                                              .arg(menu ? " (menu)" : "")
                                              .arg(now.join(" | "))));
      }
    }
    QCOMPARE(failures_, QStringList());
  }

  // Nothing on the page moves when a text appears or goes: the verdict, the
  // warnings and the offer of Eve's primes keep their room.
  void controlsStayWhereTheyAre() {
    PickKey("61", "53", 2);
    OpenExchange();
    QApplication::processEvents();
    const auto places = [this] {
      QStringList places;
      for (QWidget* control : Exchange()->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || !control->isVisible()) continue;
        const QRect place(control->mapTo(Exchange(), QPoint(0, 0)), control->size());
        places << QString("%1 %2,%3 %4x%5")
                      .arg(control->objectName())
                      .arg(place.x())
                      .arg(place.y())
                      .arg(place.width())
                      .arg(place.height());
      }
      return places;
    };
    Type("MyName", "Alice");
    Type("TheirName", "Alice");
    Type("TheirModulus", "3233");
    Type("TheirExponent", "17");
    QApplication::processEvents();
    const QStringList before = places();
    QVERIFY(before.size() > 20);
    TypeInMemo("Message", "Meet at noon");
    QApplication::processEvents();
    QCOMPARE(places(), before);
    Click("Sign");
    Click("Verify");
    QApplication::processEvents();
    QVERIFY(Verdict().startsWith("Valid signature"));
    QCOMPARE(places(), before);
    TypeInMemo("Message", "Meet at one");  // the verdict goes
    QApplication::processEvents();
    QCOMPARE(Verdict(), QString());
    QCOMPARE(places(), before);
    Type("Signature", "4000");  // a warning beside the signature
    Click("Verify");
    QApplication::processEvents();
    QVERIFY(!MarkBeside("Signature").isEmpty());
    QCOMPARE(places(), before);
    Click("BreakTheirs");  // the offer of her primes shows
    QApplication::processEvents();
    QVERIFY(Find<QWidget>("OpenTheirKeys")->isVisible());
    QStringList offered = places();
    offered.removeIf([](const QString& place) { return place.startsWith("OpenTheirKeys "); });
    QCOMPARE(offered, before);
  }

  // A name pasted at any length is cut at 1,000 characters, said beside the
  // field, and quoted shortened in the pane with its length.
  void longNamesAreCutAndQuotedShort() {
    PickKey("61", "53", 2);
    OpenExchange();
    Paste("TheirName", QString(300000, u'x'));
    QCOMPARE(Text("TheirName").size(), 1000);
    QVERIFY2(MarkBeside("TheirName").contains("A name holds at most 1000 characters"),
             qPrintable(MarkBeside("TheirName")));
    Paste("MyName", QString(300000, u'y'));
    QCOMPARE(Text("MyName").size(), 1000);
    QVERIFY(MarkBeside("MyName").contains("A name holds at most 1000 characters"));
    Type("TheirModulus", "3233");
    Type("TheirExponent", "17");
    Click("BreakTheirs");
    QVERIFY(PaneText().contains(QString(40, u'x') + "… (1000 characters)"));
    QVERIFY(!PaneText().contains(QString(41, u'x')));
    Click("CopyMyKey");
    QCOMPARE(QApplication::clipboard()->text(), QString(1000, u'y') + ",3233,17");
    QVERIFY(PaneText().contains(QString(40, u'y') + "… (1000 characters),3233,17"));
    QCOMPARE(failures_, QStringList());
    Type("TheirName", "Alice");
    QVERIFY(MarkBeside("TheirName").isEmpty());
  }

  // A textbook's exercise in blocks, done by keyboard: letters A = 0 … Z = 25
  // in decimal pairs, two a block, for n = 3713 = 47 · 79 (e = 17, d = 3377);
  // HELLO is HE LL and O filled with A (textbook padding, 1400), or O and the
  // padding 1 (exact, 1401; values from Python's pow).
  void blocksForTheirKey() {
    PickKey("47", "79", 0);
    QCOMPARE(Row("e", 0), QString("5"));
    OpenExchange();
    Type("TheirModulus", "3713");
    Type("TheirExponent", "17");
    TypeInMemo("Message", "HELLO");
    Find<QSpinBox>("ExchangeBlockLength")->setValue(2);
    Find<QComboBox>("ExchangeBlockBase")->setCurrentIndex(1);
    auto* alphabet = Find<QComboBox>("ExchangeAlphabet");
    alphabet->setFocus();
    alphabet->lineEdit()->selectAll();
    QTest::keyClicks(alphabet->lineEdit(), "A-Z");
    Click("EncryptForThem");
    QCOMPARE(QString::fromStdString(Memo("Cipher")->Text()), QString("1503 3394 1875"));
    auto* padding = Find<QComboBox>("ExchangeBlockPadding");
    padding->setFocus();
    QTest::keyClick(padding, Qt::Key_Down);
    QCOMPARE(padding->currentText(), QString("Exact (1, then 0s)"));
    Click("EncryptForThem");
    QCOMPARE(QString::fromStdString(Memo("Cipher")->Text()), QString("1503 3394 3098"));
    QCOMPARE(failures_, QStringList());
    // Too long a block for n: refused, the cipher as it was.
    Find<QSpinBox>("ExchangeBlockLength")->setValue(3);
    Click("EncryptForThem");
    QCOMPARE(failures_.size(), 1);
    QVERIFY(failures_[0].contains("Block length 3 is too large for n = 3713"));
    QCOMPARE(QString::fromStdString(Memo("Cipher")->Text()), QString("1503 3394 3098"));
  }

  // Eve opens a class list, picks Alice's row, breaks it, and opens the
  // primes on the Keys page, where the key row shows the d she found.
  void eveBreaksAKeyFromTheClassList() {
    QTemporaryDir folder;
    const QString list = WriteFile(folder, "class.csv",
                                   "name,n,e\r\nBob,2021,5\r\nAlice,3233,17\r\nCarol,4087,5\r\n");
    OpenExchange();
    // Dropped on the table, as from a file manager.
    QTableView* table = Find<QTableView>("ClassKeys");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(list)});
    const QPoint middle = table->viewport()->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &drop);
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(failures_, QStringList());
    // 3233 = 53 · 61 and 4087 = 61 · 67 share 61: the pane opens and says so.
    QVERIFY(Find<QTextBrowser>("Explain")->isVisible());
    QVERIFY(PaneText().contains("Alice and Carol share the prime 61"));
    QVERIFY(MarkBeside("OpenClassKeys").contains("Alice and Carol share the prime 61"));
    QVERIFY(Description("ClassKeys").contains("Alice and Carol share the prime 61"));

    // Alice's row, chosen by the keyboard.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);  // from the first row, which the focus made current
    QCOMPARE(Text("TheirName"), QString("Alice"));
    QCOMPARE(Text("TheirModulus"), QString("3233"));
    QCOMPARE(Text("TheirExponent"), QString("17"));
    QVERIFY(PaneText().contains("From line 3 of the class list"));

    QVERIFY(Find<QWidget>("OpenTheirKeys")->isHidden());
    Click("BreakTheirs");
    QVERIFY(PaneText().contains("3233 = 53 · 61"));
    QVERIFY(PaneText().contains("Eve has the private key (n, d) = (3233, 2753)"));
    QWidget* open = Find<QWidget>("OpenTheirKeys");
    QVERIFY(open->isVisible());
    QCOMPARE(QApplication::focusWidget(), open);
    QTest::keyClick(open, Qt::Key_Space);
    QCOMPARE(Pages()->currentIndex(), 0);
    QCOMPARE(Text("p"), QString("53"));
    QCOMPARE(Text("q"), QString("61"));
    QCOMPARE(Text("n"), QString("3233"));
    const int row = List("e")->SelectedRow();
    QCOMPARE(Row("e", row), QString("17"));
    QCOMPARE(Row("d", row), QString("2753"));
    QCOMPARE(failures_, QStringList());

    // A changed key is no longer the one she broke: the offer goes.
    OpenExchange();
    Type("TheirExponent", "5");
    QApplication::processEvents();
    QVERIFY(open->isHidden());
  }

  // A row that does not read is named with its line; the others are kept.
  void classListNamesABadRowByItsLine() {
    QTemporaryDir folder;
    OpenExchange();
    Exchange()->OpenClassList(
        WriteFile(folder, "typo.csv", "Alice,3233,17\nBob,35 99,7\n\nCarol,2021\nDave,4087,5\n"));
    QCOMPARE(Find<QTableView>("ClassKeys")->model()->rowCount(), 2);
    QCOMPARE(failures_.size(), 1);
    QVERIFY(failures_[0].startsWith("2 rows of '"));
    QVERIFY(failures_[0].contains("Line 2: n: '35 99' is not a valid integer value"));
    QVERIFY(failures_[0].contains("Line 4: too few fields: 2 where a key has 3 (name, n, e)"));
    QVERIFY(MarkBeside("OpenClassKeys").contains("Line 4: too few fields"));
    failures_.clear();
    Exchange()->OpenClassList(folder.filePath("missing.csv"));
    QCOMPARE(failures_.size(), 1);
    QVERIFY(failures_[0].contains("No such file or directory"));
    QCOMPARE(Find<QTableView>("ClassKeys")->model()->rowCount(), 2);  // the list stays
  }

  // My key line appended to a class list file, which then opens with it.
  void myKeyLineGathersInAClassList() {
    QTemporaryDir folder;
    PickKey("61", "53", 2);
    OpenExchange();
    Type("MyName", "Alice");
    const QString list = folder.filePath("class.csv");
    Exchange()->SaveMyKeyTo(list);
    Type("MyName", "Zoë");
    Exchange()->SaveMyKeyTo(list);
    QFile file(list);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), QString("name,n,e\nAlice,3233,17\nZoë,3233,17\n"));
    file.close();
    // The same line again is refused, and the file stays as it was.
    Exchange()->SaveMyKeyTo(list);
    QCOMPARE(failures_.size(), 1);
    QVERIFY(failures_[0].contains("holds this key line already, on line 3: nothing is appended"));
    failures_.clear();
    Exchange()->OpenClassList(list);
    QCOMPARE(Find<QTableView>("ClassKeys")->model()->index(1, 0).data().toString(), QString("Zoë"));
    QCOMPARE(failures_, QStringList());
    // Without a key there is no key line.
    List("e")->SelectRow(-1);
    QApplication::processEvents();
    QCOMPARE(Text("MyKeyLine"), QString());
    Click("CopyMyKey");
    QCOMPARE(failures_.size(), 1);
    QVERIFY(failures_[0].contains("No key of mine is selected"));
  }

  // Each warning beside its control, said to a screen reader with what the
  // control's description says, and gone when its cause goes.
  void warningsFollowTheValues_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("words");
    // clang-format off
    QTest::newRow("n below 256") << "TheirModulus" << "253" << "TheirModulus" << "the bytes 253 to 255 are at or above n";
    QTest::newRow("n prime") << "TheirModulus" << "3229" << "TheirModulus" << "n = 3229 is prime";
    QTest::newRow("e shares a prime with n") << "TheirExponent" << "61" << "TheirExponent" << "splits n = 61 · 53";
    QTest::newRow("signature not below n") << "Signature" << "3233" << "Signature" << "s = 3233 is not below their n = 3233";
    QTest::newRow("no key line") << "TheirModulus" << "Alice,3233" << "TheirModulus" << "nor a key line name,n,e: too few fields";
    // clang-format on
  }

  void warningsFollowTheValues() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, control);
    QFETCH(QString, words);
    OpenExchange();
    Type("TheirModulus", "3233");
    Type("TheirExponent", "17");
    const QString own = Description(qPrintable(control));
    QVERIFY(!MarkBeside(qPrintable(control)).contains(words));
    const QString before = Text(qPrintable(field));
    Type(qPrintable(field), text);
    QVERIFY2(MarkBeside(qPrintable(control)).contains(words),
             qPrintable(MarkBeside(qPrintable(control))));
    QVERIFY(Description(qPrintable(control)).startsWith(own));
    QVERIFY(Description(qPrintable(control)).contains(words));
    Type(qPrintable(field), before);
    QVERIFY(MarkBeside(qPrintable(control)).isEmpty());
    QCOMPARE(Description(qPrintable(control)), own);
  }

  // Without a key of mine, Sign and Decrypt with mine say how to get one.
  void keyButtonsAskForMyKey() {
    OpenExchange();
    QVERIFY(MarkBeside("Sign").contains("No key of mine is selected"));
    QVERIFY(Description("DecryptMine").contains("From Cipher to Message"));
    QVERIFY(Description("DecryptMine").contains("No key of mine is selected"));
    Click("Sign");
    QCOMPARE(failures_.size(), 1);
    QVERIFY(failures_[0].contains("select a key under Public Keys"));
    PickKey("61", "53", 2);
    OpenExchange();
    QVERIFY(MarkBeside("Sign").isEmpty());
    QCOMPARE(Description("DecryptMine"), QString("From Cipher to Message, with my n and d."));
  }

  // The page by keyboard alone: Alt+2 and Ctrl+PageDown reach it, Tab
  // follows the columns, and every control has a name to speak.
  void keyboardAlone() {
    QTest::keyClick(form_.get(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(Pages()->currentIndex(), 1);
    QTest::keyClick(form_.get(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(Pages()->currentIndex(), 0);
    OpenExchange();
    // In the order of the work: my key, their key, the message, the signature.
    const QStringList order = {"MyName",
                               "MyKeyLine",
                               "CopyMyKey",
                               "SaveMyKey",
                               "TheirName",
                               "TheirModulus",
                               "TheirExponent",
                               "BreakTheirs",
                               "OpenClassKeys",
                               "ClassKeys",
                               "Message",
                               "EncryptForThem",
                               "DecryptMine",
                               "Cipher",
                               "ExchangeBlockLength",
                               "ExchangeBlockBase",
                               "ExchangeAlphabet",
                               "ExchangeBlockPadding",
                               "Signature",
                               "Sign",
                               "Verify"};
    Find<QWidget>("MyName")->setFocus();
    for (int i = 1; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
    for (const QString& name : order) {
      QWidget* control = Find<QWidget>(qPrintable(name));
      QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
      QVERIFY2(!control->toolTip().isEmpty(), qPrintable(name));
    }
    // The labels' letters reach their fields.
    QTest::keyClick(form_.get(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("TheirModulus"));
    QTest::keyClick(form_.get(), Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Signature"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Message"));
    // A button's letter works from within a memo, which takes no text from it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(failures_.size(), 1);  // Sign ran (a button's letter clicks it), without a key
    QCOMPARE(Memo("Message")->Text(), std::string());
    QVERIFY(failures_[0].contains("No key of mine"));
  }

  // The page fits the window's default size at 100% without scrolling, and
  // follows the zoom.
  void pageFitsAndZooms() {
    OpenExchange();
    auto* scroll = qobject_cast<QScrollArea*>(Exchange()->parentWidget()->parentWidget());
    QVERIFY(scroll);
    QCOMPARE(scroll->size(), QSize(696, 480));
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    // The class's keys show ten rows at least, under their header.
    auto* table = Find<QTableView>("ClassKeys");
    QVERIFY(table->viewport()->height() >= 10 * table->verticalHeader()->defaultSectionSize());
    // The page reads in the order of the work: my key above their key, the
    // message right of their key, the signature below the message.
    const auto at = [this](const char* name) {
      return Find<QWidget>(name)->mapTo(Exchange(), QPoint(0, 0));
    };
    QVERIFY(at("MyName").y() < at("TheirName").y());
    QVERIFY(at("TheirName").x() < at("Message").x());
    QVERIFY(at("Message").y() < at("Signature").y());
    const int height = Find<QLineEdit>("TheirModulus")->height();
    form_->SetZoom(2);
    QCOMPARE(Exchange()->font().pointSizeF(), 16.0);
    QApplication::processEvents();
    QVERIFY(Find<QLineEdit>("TheirModulus")->height() >= height * 3 / 2);
    // What does not fit scrolls into view as the focus reaches it.
    Find<QWidget>("Verify")->setFocus();
    QApplication::processEvents();
    const QRect verify(Find<QWidget>("Verify")->mapTo(scroll->viewport(), QPoint(0, 0)),
                       Find<QWidget>("Verify")->size());
    QVERIFY(scroll->viewport()->rect().contains(verify));
  }

  // My name is remembered for the next start.
  void myNameIsRemembered() {
    OpenExchange();
    Type("MyName", "Alice");
    form_.reset();
    form_ = std::make_unique<TForm1>();
    QCOMPARE(Text("MyName"), QString("Alice"));
  }
};

QTEST_MAIN(ExchangeTest)
#include "window_exchange_test.moc"
