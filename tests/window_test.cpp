// SPDX-License-Identifier: MIT
// The window, driven through its real widgets: clicks, key presses, typing.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <limits>
#include <memory>

#include "controls/edit.h"
#include "controls/failure.h"
#include "text/failuretext.h"
#include "controls/listaccessible.h"
#include "controls/listbox.h"
#include "controls/memo.h"
#include "text/memotext.h"
#include "controls/warningmark.h"
#include "rsa/rsa.h"
#include "tests/driver.h"

class WindowTest : public QObject, private WindowDriver {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  void startsWithItsControlsAndValues() {
    QCOMPARE(form_->objectName(), QString("Form1"));
    QCOMPARE(form_->windowTitle(), QString("RSA"));
    QCOMPARE(form_->size(), QSize(696, 480));
    const QStringList fields = {"p", "q", "n", "H1", "H2", "H3", "H4", "ch1", "ch2", "ch3", "ch4"};
    const QStringList initial = {"23", "11", "", "6882", "3268", "7966", "6683", "", "", "", ""};
    for (int i = 0; i < fields.size(); ++i) QCOMPARE(Text(qPrintable(fields[i])), initial[i]);
    const QStringList captions = {"Generate", "Encript", "Decript", "Encript", "Decript"};
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(Find<QPushButton>(qPrintable(QString("Button%1").arg(i + 1)))->text(), captions[i]);
    }
    const QStringList labels = {
        "p",          "q",           "Modul",        "Public Keys",  "Private Keys",
        "Plain Text", "Chiper Text", "Plain Number", "Chiper Number"};
    for (int i = 0; i < 9; ++i) {
      QCOMPARE(Find<QLabel>(qPrintable(QString("Label%1").arg(i + 1)))->text(), labels[i]);
    }
    for (const char* list : {"e", "d"}) {
      QCOMPARE(List(list)->model()->rowCount(), 0);
      QCOMPARE(List(list)->SelectedRow(), -1);
    }
    QCOMPARE(Find<TMemo>("Memo2")->toPlainText(), QString());
    // Twelve lines of prose, each with its CR LF; all but the last end in a blank.
    const std::string memo = Find<TMemo>("Memo1")->Text();
    const QStringList lines = QString::fromStdString(memo).split("\r\n");
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.last(), QString());
    for (int i = 0; i < 12; ++i) QCOMPARE(lines[i].endsWith(' '), i < 11);
  }

  void tabOrderFollowsTheTable() {
    const QStringList order = {"Button1", "p",     "q",     "n",   "e",       "d",      "Button2",
                               "Button3", "Memo1", "Memo2", "H1",  "H2",      "H3",     "H4",
                               "ch1",     "ch2",   "ch3",   "ch4", "Button4", "Button5"};
    Find<QWidget>("Button1")->setFocus();
    QWidget* widget = Find<QWidget>("Button1");
    for (int i = 1; i < order.size(); ++i) {
      widget = widget->nextInFocusChain();
      while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty())
        widget = widget->nextInFocusChain();
      QCOMPARE(widget->objectName(), order[i]);
    }
  }

  // clang-format off
  void generateListsEveryKeyPair_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("n");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("first");  // e, d of the first row
    QTest::addColumn<QStringList>("last");   // e, d of the last row
    QTest::newRow("initial") << "23" << "11" << "253" << 79 << QStringList{"3", "147"} << QStringList{"219", "219"};
    QTest::newRow("swapped") << "11" << "23" << "253" << 79 << QStringList{"3", "147"} << QStringList{"219", "219"};
    QTest::newRow("phi 8") << "3" << "5" << "15" << 3 << QStringList{"3", "3"} << QStringList{"7", "7"};
    QTest::newRow("p = q") << "3" << "3" << "9" << 1 << QStringList{"3", "3"} << QStringList{"3", "3"};
    QTest::newRow("hex and blanks") << "  $17" << "0xB" << "253" << 79 << QStringList{"3", "147"} << QStringList{"219", "219"};
    QTest::newRow("phi 2: no keys") << "2" << "3" << "6" << 0 << QStringList{} << QStringList{};
    QTest::newRow("phi 0") << "0" << "5" << "0" << 0 << QStringList{} << QStringList{};
    QTest::newRow("negative phi") << "-3" << "5" << "-15" << 0 << QStringList{} << QStringList{};
    QTest::newRow("a billion rows") << "46349" << "46349" << "2148229801" << 1073975855 << QStringList{"3", "1432091403"} << QStringList{"2148137103", "2148137103"};
  }
  // clang-format on
  void generateListsEveryKeyPair() {
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QString, n);
    QFETCH(int, rows);
    QFETCH(QStringList, first);
    QFETCH(QStringList, last);
    Generate(p, q);
    QCOMPARE(failures_, QStringList());
    QCOMPARE(Text("n"), n);
    for (const char* list : {"e", "d"}) {
      QCOMPARE(List(list)->model()->rowCount(), rows);
      QCOMPARE(List(list)->SelectedRow(), -1);
    }
    if (rows > 0) {
      QCOMPARE((QStringList{Row("e", 0), Row("d", 0)}), first);
      QCOMPARE((QStringList{Row("e", rows - 1), Row("d", rows - 1)}), last);
    }
  }

  void generateShowsTheInitialRows() {
    Click("Button1");
    QStringList publicKeys, privateKeys;
    for (int row = 0; row < 10; ++row) {
      publicKeys << Row("e", row);
      privateKeys << Row("d", row);
    }
    QCOMPARE(publicKeys.join(' '), QString("3 7 9 13 17 19 21 23 27 29"));
    QCOMPARE(privateKeys.join(' '), QString("147 63 49 17 13 139 21 67 163 129"));
    QCOMPARE((QStringList{Row("e", 77), Row("d", 77)}), (QStringList{"217", "73"}));
  }

  void generateFailsOnABadNumberAfterClearing() {
    Click("Button1");
    Type("q", "1 ");
    Click("Button1");
    QCOMPARE(failures_, QStringList{"'1 ' is not a valid integer value."});
    QCOMPARE(caption_, QString::fromStdString(ApplicationTitle(
                           QCoreApplication::applicationFilePath().toStdString())));
    QCOMPARE(List("e")->model()->rowCount(), 0);
    QCOMPARE(List("d")->model()->rowCount(), 0);
    QCOMPARE(Text("n"), QString("253"));
  }

  void generatePastTheCapacityKeepsTheRowsThatFit() {
    List("e")->Items().SetCapacity(50);
    List("d")->Items().SetCapacity(50);
    Click("Button1");
    QCOMPARE(failures_, QStringList{"Unable to insert a line."});
    QCOMPARE(List("e")->model()->rowCount(), 50);
    QCOMPARE(List("d")->model()->rowCount(), 50);
    QCOMPARE(Text("n"), QString("253"));
  }

  void generateOfTheLargestInputsFillsTheListsAtOnce() {
    Generate("2147483647", "2147483647");
    QCOMPARE(failures_, QStringList{"Unable to insert a line."});
    QCOMPARE(List("e")->model()->rowCount(), std::numeric_limits<int>::max());
    QCOMPARE(Text("n"), QString("4611686014132420609"));
    // The end of the list is one key press away, and its rows are true keys.
    ClickRow("e", 0);
    QTest::keyClick(List("e"), Qt::Key_End);
    QCOMPARE(List("d")->SelectedRow(), std::numeric_limits<int>::max() - 1);
    QVERIFY(!Row("e", std::numeric_limits<int>::max() - 1).isEmpty());
  }

  void selectingAPublicKeySelectsItsPrivateKey() {
    Click("Button1");
    ClickRow("e", 4);
    QCOMPARE(List("e")->SelectedRow(), 4);
    QCOMPARE(List("d")->SelectedRow(), 4);
    QTest::keyClick(List("e"), Qt::Key_Down);
    QCOMPARE(List("d")->SelectedRow(), 5);
    QTest::keyClick(List("e"), Qt::Key_End);
    QCOMPARE(List("d")->SelectedRow(), 78);
    QTest::keyClick(List("e"), Qt::Key_Home);
    QCOMPARE(List("d")->SelectedRow(), 0);
    // A row picked in the private list is picked in the public list too.
    ClickRow("d", 7);
    QCOMPARE(List("d")->SelectedRow(), 7);
    QCOMPARE(List("e")->SelectedRow(), 7);
    // Clicking the selected public row again brings the private list back to it.
    ClickRow("e", 0);
    QCOMPARE(List("d")->SelectedRow(), 0);
  }

  void numbersEncryptAndDecrypt() {
    Click("Button1");
    ClickRow("e", 0);
    Click("Button4");
    QCOMPARE((QStringList{Text("ch1"), Text("ch2"), Text("ch3"), Text("ch4")}),
             (QStringList{"79", "100", "52", "150"}));
    Click("Button5");
    QCOMPARE((QStringList{Text("H1"), Text("H2"), Text("H3"), Text("H4")}),
             (QStringList{"51", "232", "123", "105"}));
    // Negative numbers are blocks too, with whatever modulus n holds.
    Type("n", "7");
    Type("H1", "-5");
    Click("Button4");
    QCOMPARE(Text("ch1"), QString("-6"));
    QCOMPARE(failures_, QStringList());
  }

  // Each failure shows its message, and what it had written stays.
  // clang-format off
  void numberFailures_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("selectRow");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");  // H1..H4, ch1..ch4, n
    QTest::newRow("no row") << "Button4" << false << "" << "" << "List index out of bounds (-1)" << QStringList{"6882", "3268", "7966", "6683", "", "", "", "", "253"};
    QTest::newRow("empty cipher") << "Button5" << true << "" << "" << "'' is not a valid integer value." << QStringList{"6882", "3268", "7966", "6683", "", "",     "",     "",     "253"};
    QTest::newRow("bad modulus") << "Button4" << true << "n" << "2 53" << "'2 53' is not a valid integer value." << QStringList{"6882", "3268", "7966", "6683", "", "",     "",     "",     "2 53"};
    QTest::newRow("bad third number") << "Button4" << true << "H3" << "7,966" << "'7,966' is not a valid integer value." << QStringList{"6882", "3268", "7,966", "6683", "79", "100", "", "", "253"};
    QTest::newRow("modulus 0") << "Button4" << true << "n" << "0" << "Division by zero." << QStringList{"6882", "3268", "7966", "6683", "", "", "", "", "0"};
  }
  // clang-format on
  void numberFailures() {
    QFETCH(QString, button);
    QFETCH(bool, selectRow);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    Click("Button1");
    if (selectRow) ClickRow("e", 0);
    if (!field.isEmpty()) Type(qPrintable(field), text);
    Click(qPrintable(button));
    QCOMPARE(failures_, QStringList{message});
    QCOMPARE(NumberTexts(), after);
  }

  void sampleTextComesBackUnderTheFirstKey() {
    const std::string sample = Memo("Memo1")->Text();
    Click("Button1");
    ClickRow("e", 0);
    Click("Button2");
    QCOMPARE(Memo("Memo2")->Text().size(), sample.size());
    Click("Button3");
    QCOMPARE(failures_, QStringList());
    QCOMPARE(Memo("Memo1")->Text(), sample);
    // Read back from the display too, not only from the bytes last set.
    TouchMemo("Memo2");
    TouchMemo("Memo1");
    QCOMPARE(Memo("Memo1")->Text(), sample);
    Click("Button3");
    QCOMPARE(Memo("Memo1")->Text(), sample);
  }

  // clang-format off
  void cipherCharactersAreKeptOneByteEach_data() {
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<QString>("shown");
    QTest::newRow("A becomes x") << "A" << QByteArray("x") << "x";
    QTest::newRow("x becomes LF") << "x" << QByteArray("\n") << "\u240A";
    QTest::newRow("line break") << "a\nb" << QByteArray("f\xAD\xF1 ") << "f\u2010\u00F1 ";
    QTest::newRow("253 becomes NUL") << "\u00FD" << QByteArray(1, '\0') << "\u2400";
  }
  // clang-format on
  void cipherCharactersAreKeptOneByteEach() {
    QFETCH(QString, plain);
    QFETCH(QByteArray, cipher);
    QFETCH(QString, shown);
    Click("Button1");
    ClickRow("e", 0);
    TypeInMemo("Memo1", plain);
    Click("Button2");
    QCOMPARE(QByteArray::fromStdString(Memo("Memo2")->Text()), cipher);
    QCOMPARE(Memo("Memo2")->toPlainText(), shown);
    TouchMemo("Memo2");
    QCOMPARE(QByteArray::fromStdString(Memo("Memo2")->Text()), cipher);
  }

  void memoOfBytesShowsAndReadsBackEveryByte() {
    std::string all;
    for (int i = 0; i < 5; ++i) {  // longer than one paragraph of the display
      for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    }
    Memo("Memo2")->SetText(all);
    QCOMPARE(Memo("Memo2")->toPlainText().size(), 5 * 256 + 1);
    // Copied and pasted back, across a paragraph of the display, it stays the same bytes.
    Memo("Memo2")->selectAll();
    Memo("Memo2")->copy();
    Memo("Memo2")->Clear();
    Memo("Memo2")->paste();
    QCOMPARE(Memo("Memo2")->Text(), all);
    TouchMemo("Memo2");
    QCOMPARE(Memo("Memo2")->Text(), all);
    // Enter and a pasted line break are the bytes CR LF there.
    Memo("Memo2")->Clear();
    Memo("Memo2")->setFocus();
    QTest::keyClicks(Memo("Memo2"), "a");
    QTest::keyClick(Memo("Memo2"), Qt::Key_Return);
    QApplication::clipboard()->setText("b\nc");
    Memo("Memo2")->paste();
    QCOMPARE(Memo("Memo2")->Text(), std::string("a\r\nb\nc"));
  }

  void memoOfLinesKeepsTheMemoRules() {
    TypeInMemo("Memo1", "one");
    QTest::keyClick(Memo("Memo1"), Qt::Key_Return);
    KeyIn(Memo("Memo1"), "t\u00E9\u20AC\u0663");
    QCOMPARE(Memo("Memo1")->Text(), std::string("one\r\nt\xE9\x80?"));
    Memo("Memo1")->SetText(std::string("a\rb\nc\0d", 8));
    QCOMPARE(Memo("Memo1")->Text(), std::string("a\r\nb\r\nc"));
    QCOMPARE(Memo("Memo1")->toPlainText(), QString("a\nb\nc"));
  }

  // A text command that fails leaves both memos as they were.
  // clang-format off
  void textFailures_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("selectRow");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("modulus");
    QTest::addColumn<QString>("message");
    QTest::newRow("decrypt, no row") << "Button3" << false << "23" << "" << "List index out of bounds (-1)";
    QTest::newRow("encrypt, no row") << "Button2" << false << "23" << "" << "List index out of bounds (-1)";
    QTest::newRow("bad modulus") << "Button3" << true << "23" << "n" << "'n' is not a valid integer value.";
    QTest::newRow("modulus 0") << "Button2" << true << "23" << "0" << "Division by zero.";
    QTest::newRow("modulus too large") << "Button2" << true << "61" << "" << "Modulus 3233 is too large for text: a cipher character holds values up to 255. Check Numbers beside Chiper Text to encrypt and decrypt with this modulus.";
    QTest::newRow("negative modulus too large") << "Button3" << true << "23" << "-257" << "Modulus -257 is too large for text: a cipher character holds values up to 255. Check Numbers beside Chiper Text to encrypt and decrypt with this modulus.";
  }
  // clang-format on
  void textFailures() {
    QFETCH(QString, button);
    QFETCH(bool, selectRow);
    QFETCH(QString, p);
    QFETCH(QString, modulus);
    QFETCH(QString, message);
    Type("p", p);
    Type("q", "53");
    Click("Button1");
    Memo("Memo2")->SetText("cipher \r\n");
    const std::string plain = Memo("Memo1")->Text(), cipher = Memo("Memo2")->Text();
    if (selectRow) ClickRow("e", 0);
    if (!modulus.isEmpty()) Type("n", modulus);
    Click(qPrintable(button));
    QCOMPARE(failures_, QStringList{message});
    QCOMPARE(Memo("Memo1")->Text(), plain);
    QCOMPARE(Memo("Memo2")->Text(), cipher);
  }

  void emptySourceGivesEmptyTarget() {
    Click("Button1");
    ClickRow("e", 0);
    Memo("Memo1")->Clear();
    Memo("Memo2")->SetText("old");
    Type("n", "0");  // no byte, so no division
    Click("Button2");
    QCOMPARE(failures_, QStringList());
    QCOMPARE(Memo("Memo2")->Text(), std::string());
  }

  // At the default size every control stands where the table puts it; labels,
  // which size themselves to their caption in the desktop's font, by their corner.
  void controlsStandWhereTheTablePutsThem() {
    const struct {
      const char* name;
      QRect rect;
    } table[] = {
        {"Button1", {8, 64, 75, 25}},    {"p", {8, 24, 41, 21}},
        {"q", {56, 24, 41, 21}},         {"n", {104, 24, 41, 21}},
        {"e", {192, 24, 89, 369}},       {"d", {288, 24, 89, 369}},
        {"Button2", {456, 408, 75, 25}}, {"Button3", {544, 408, 75, 25}},
        {"Memo1", {400, 24, 273, 177}},  {"Memo2", {399, 232, 274, 161}},
        {"H1", {16, 280, 38, 21}},       {"H2", {56, 280, 38, 21}},
        {"H3", {16, 304, 38, 21}},       {"H4", {56, 304, 38, 21}},
        {"ch1", {16, 376, 38, 21}},      {"ch2", {56, 376, 38, 21}},
        {"ch3", {16, 400, 38, 21}},      {"ch4", {56, 400, 38, 21}},
        {"Button4", {16, 224, 75, 25}},  {"Button5", {104, 224, 75, 25}},
        {"Label1", {8, 8, 6, 13}},       {"Label2", {56, 8, 6, 13}},
        {"Label3", {112, 8, 29, 13}},    {"Label4", {208, 8, 55, 13}},
        {"Label5", {312, 8, 59, 13}},    {"Label6", {400, 8, 47, 13}},
        {"Label7", {400, 216, 54, 13}},  {"Label8", {16, 256, 63, 13}},
        {"Label9", {16, 352, 70, 13}},
    };
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    for (const auto& [name, rect] : table) {
      const QRect actual = Find<QWidget>(name)->geometry();
      QVERIFY2(near(actual.x(), rect.x()) && near(actual.y(), rect.y()), name);
      if (qstrncmp(name, "Label", 5) == 0) {
        // A caption is never cut off.
        auto* label = Find<QLabel>(name);
        QVERIFY2(actual.width() >= label->sizeHint().width(), name);
      } else {
        QVERIFY2(near(actual.width(), rect.width()) && near(actual.height(), rect.height()), name);
      }
    }
  }

  void growingTheWindowGrowsTheListsAndMemos() {
    form_->resize(900, 700);  // 204 wider, 220 higher
    QCOMPARE(List("e")->geometry(), QRect(192, 24, 89, 369 + 220));
    QCOMPARE(List("d")->geometry(), QRect(288, 24, 89, 369 + 220));
    QCOMPARE(Memo("Memo1")->geometry(), QRect(400, 24, 273 + 204, 177 + 110));
    QCOMPARE(Memo("Memo2")->geometry(), QRect(399, 232 + 110, 274 + 204, 161 + 110));
    QCOMPARE(Find<QWidget>("Label7")->pos(), QPoint(400, 216 + 110));
    QCOMPARE(Find<QWidget>("Button2")->geometry(), QRect(456 + 102, 408 + 220, 75, 25));
    QCOMPARE(Find<QWidget>("Button3")->geometry(), QRect(544 + 102, 408 + 220, 75, 25));
    QCOMPARE(Find<QWidget>("Button4")->geometry(), QRect(16, 224, 75, 25));
    // Back to the default size, everything is where it was.
    form_->resize(696, 480);
    QCOMPARE(Memo("Memo2")->geometry(), QRect(399, 232, 274, 161));
  }

  // Smaller than the design, the margins go first, then the lists and memos
  // give up height and the memos width, then the number block moves up.
  void shrinkingTheWindowSqueezesListsAndMemosFirst() {
    form_->resize(640, 441);  // within the spare margins at the bottom, 56 narrower
    QCOMPARE(List("e")->geometry(), QRect(192, 24, 89, 369));
    QCOMPARE(Find<QWidget>("Button4")->geometry(), QRect(16, 224, 75, 25));
    QCOMPARE(Memo("Memo1")->width(), 273 - (56 - 15));
    form_->resize(
        640,
        400);  // with a margin of 8: 41 too low for the memos' buttons, 29 for the number block
    QCOMPARE(List("e")->height(), 369 - 41);
    QCOMPARE(Find<QWidget>("Button2")->y(), 408 - 41);
    QCOMPARE(Find<QWidget>("Button4")->y(), 224 - 29);
    form_->resize(form_->minimumSize());
    for (const char* name : {"ch3", "ch4", "Button2", "Button3", "Memo1", "Memo2", "e", "d"}) {
      QVERIFY2(QRect(QPoint(0, 0), form_->size()).contains(Find<QWidget>(name)->geometry()), name);
    }
    // The number block has moved up to the buttons above it, keeping a margin.
    QCOMPARE(Find<QWidget>("Button4")->y(), Find<QWidget>("Attack")->geometry().bottom() + 1 + 8);
    QVERIFY(List("e")->height() >= 4 * List("e")->ItemHeight());
    QVERIFY(Memo("Memo1")->width() >= 180);
  }

  // Whether a field shows its whole text: scrolled to its start the end is in
  // view, and scrolled to its end the start is.
  static bool ShowsWholeText(QLineEdit* field) {
    const int middle = field->height() / 2;
    field->setCursorPosition(0);
    const bool endInView =
        field->cursorPositionAt({field->width() - 3, middle}) >= field->text().size();
    field->end(false);
    const bool startInView = field->cursorPositionAt({3, middle}) == 0;
    return endInView && startInView;
  }

  // Whether every row in view shows its whole text.
  static bool ShowsWholeRows(TListBox* list) {
    const QFontMetrics metrics = list->fontMetrics();
    const int end = list->TopRow() + std::min(list->Count() - list->TopRow(), 30);  // no overflow
    for (int row = list->TopRow(); row < end; ++row) {
      const QString text = list->model()->index(row, 0).data().toString();
      if (metrics.horizontalAdvance(text) + 4 > list->viewport()->width()) return false;
    }
    return true;
  }

  // The controls that the user works with, apart from labels.
  QList<QWidget*> Controls() {
    QList<QWidget*> controls;
    for (QWidget* child : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible() && !child->objectName().isEmpty() && !qobject_cast<QLabel*>(child))
        controls << child;
    }
    return controls;
  }

  // Every number can be read whole, however large p and q are, and no control
  // covers another.
  // clang-format off
  void everyNumberShowsWhole_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("plain");
    QTest::newRow("defaults") << "23" << "11" << "6882";
    QTest::newRow("a billion rows") << "46349" << "46349" << "2148229800";
    QTest::newRow("largest primes") << "2147483647" << "2147483629" << "4611685975477714962";
    QTest::newRow("most negative") << "-2147483648" << "-2147483648" << "-9223372036854775808";
  }
  // clang-format on
  void everyNumberShowsWhole() {
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QString, plain);
    Generate(p, q);
    ClickRow("e", 0);
    Type("H4", plain);
    Click("Button4");
    QTest::keyClick(List("e"), Qt::Key_End);  // the largest exponents
    for (const char* name : {"p", "q", "n", "H1", "H2", "H3", "H4", "ch1", "ch2", "ch3", "ch4"})
      QVERIFY2(ShowsWholeText(Find<QLineEdit>(name)), name);
    for (const char* list : {"e", "d"}) {
      QVERIFY2(ShowsWholeRows(List(list)), list);
      QTest::keyClick(List("e"), Qt::Key_Home);
      QVERIFY2(ShowsWholeRows(List(list)), list);
    }
    const QList<QWidget*> controls = Controls();
    for (QWidget* a : controls) {
      for (QWidget* b : controls) {
        QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                 qPrintable(a->objectName() + " covers " + b->objectName()));
      }
    }
  }

  // The window opens within the screen's free area, and stays within it as
  // its content widens and as it zooms; what does not fit scrolls into view.
  void windowStaysWithinTheScreen() {
    const QRect room = form_->screen()->availableGeometry();
    QVERIFY(room.contains(form_->frameGeometry()));
    Generate("2147483647", "2147483629");
    QVERIFY(room.contains(form_->frameGeometry()));
    for (int step = 0; step < 6; ++step)
      QTest::keyClick(form_.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form_->Zoom(), 2.0);
    QVERIFY(room.contains(form_->frameGeometry()));
    // Whatever the window cannot hold comes into view when it takes the focus.
    for (const char* name : {"ch4", "Button3", "p"}) {
      QWidget* control = Find<QWidget>(name);
      control->setFocus();
      QVERIFY2(form_->rect().contains(control->geometry()), name);
    }
  }

  // Ctrl+Plus and Ctrl+Minus scale the text and every control, Ctrl+0 goes back
  // to the design, and the next window starts with the zoom last used.
  void zoomScalesTheWholeWindow() {
    QTest::keyClick(form_.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(form_.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form_->Zoom(), 1.25);
    QCOMPARE(form_->font().pointSizeF(), 10.0);
    QCOMPARE(Find<QWidget>("Button1")->geometry(), QRect(10, 80, 94, 31));
    QTest::keyClick(form_.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form_->Zoom(), 1.1);
    {
      TForm1 next;  // remembers the zoom
      QCOMPARE(next.Zoom(), 1.1);
    }
    QTest::keyClick(form_.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form_->Zoom(), 1.0);
    // Back to the design's size, or as much of it as the screen holds.
    const QSize frame = form_->frameGeometry().size() - form_->size();
    QCOMPARE(form_->size(),
             QSize(696, 480).boundedTo(form_->screen()->availableGeometry().size() - frame));
    QCOMPARE(Find<QWidget>("Button1")->geometry(), QRect(8, 64, 75, 25));
    QCOMPARE(form_->font().pointSizeF(), 8.0);
    for (int step = 0; step < 3; ++step)
      QTest::keyClick(form_.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form_->Zoom(), 1.0);  // the design is the smallest
  }

  // A failure quoting a long number wraps within the screen.
  void failureBoxWrapsWithinTheScreen() {
    SetFailureDisplay(nullptr);
    QSize box;
    QTimer::singleShot(0, [&] {
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(shown);
      box = shown->frameGeometry().size();
      shown->button(QMessageBox::Ok)->click();
    });
    Click("Button1");
    ClickRow("e", 0);
    Type("H1", QString(900, QChar(u'9')));
    Click("Button4");
    QVERIFY(!box.isEmpty());
    QVERIFY(box.width() <= form_->screen()->availableGeometry().width());
  }

  // The number block reads back every number the window writes: keys near the
  // start, the middle and the end of the list, and the modulus, at any size.
  // With two distinct primes every plain number below n comes back; with
  // p = q, n = p^2 and only special numbers do (x^p mod n is one of them).
  // clang-format off
  void numbersRoundTripAtEverySize_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QStringList>("plain");
    QTest::newRow("distinct primes of 31 bits") << "2147483647" << "2147483629" << QStringList{"0", "2", "4611685975477714962", "1234567890123456789"};
    QTest::newRow("p = q = 46349, p-th powers") << "46349" << "46349" << QStringList{"0", "1", "627194670", "2148229800"};  // 2^p, (n - 1)^p = n - 1
  }
  // clang-format on
  void numbersRoundTripAtEverySize() {
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QStringList, plain);
    Generate(p, q);
    failures_.clear();  // a list of more rows than a list box holds says so
    const int rows = List("e")->Count();
    for (const int row : {0, 1, rows / 2, rows - 1}) {
      // The key row picked from the keyboard, a row above and then Down.
      List("e")->SelectRow(row - 1);
      QTest::keyClick(List("e"), row == 0 ? Qt::Key_Home : Qt::Key_Down);
      QCOMPARE(List("d")->SelectedRow(), row);
      const char* fields[] = {"H1", "H2", "H3", "H4"};
      for (int i = 0; i < 4; ++i) Type(fields[i], plain[i]);
      Click("Button4");
      for (int i = 0; i < 4; ++i) Type(fields[i], "");
      Click("Button5");
      QCOMPARE(failures_, QStringList());
      for (int i = 0; i < 4; ++i) QCOMPARE(Text(fields[i]), plain[i]);
    }
  }

  // Ctrl+Z in a memo or field takes back what a command wrote there, one step
  // per command, so that typed text survives an accidental command.
  void undoTakesBackWhatACommandWrote() {
    TypeInMemo("Memo1", "my own words");
    Click("Button1");
    ClickRow("e", 0);
    Click("Button3");  // decrypting the empty cipher empties the plain text
    QCOMPARE(Memo("Memo1")->Text(), std::string());
    QTest::keyClick(Memo("Memo1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Memo("Memo1")->Text(), std::string("my own words"));
    Click("Button2");
    Click("Button2");  // the same cipher again: nothing to undo for it
    QTest::keyClick(Memo("Memo2"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Memo("Memo2")->Text(), std::string());
    Click("Button4");
    Type("H1", "7");
    Click("Button4");
    QCOMPARE(Text("ch1"), QString("90"));
    QTest::keyClick(Find<QLineEdit>("ch1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text("ch1"), QString("79"));
    QTest::keyClick(Find<QLineEdit>("ch1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text("ch1"), QString());
  }

  // A memo shows only what it keeps: a pasted NUL ends the plain text there.
  void pastedNulEndsThePlainText() {
    Memo("Memo1")->SetText("before");
    Memo("Memo1")->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QString::fromUtf16(u"\u00e9 and\0 after", 12));
    Memo("Memo1")->paste();
    QCOMPARE(Memo("Memo1")->Text(), std::string("before\xe9 and"));
    QCOMPARE(Memo("Memo1")->toPlainText(), QString("before\u00e9 and"));
    QTest::keyClick(Memo("Memo1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Memo("Memo1")->Text(), std::string("before"));
  }

  // The cipher memo's rows are not in its text: at a row's edge Backspace and
  // Delete take the neighbouring byte.
  void editingAtACipherRowEdgeTakesTheNeighbouringByte() {
    std::string bytes(2 * TBytesMemo::kBytesPerRow + 10, 'a');
    bytes[TBytesMemo::kBytesPerRow - 1] = 'x';
    bytes[TBytesMemo::kBytesPerRow] = 'y';
    TMemo* memo = Memo("Memo2");
    memo->SetText(bytes);
    memo->setFocus();
    QTextCursor cursor(memo->document()->findBlockByNumber(1));  // before y
    memo->setTextCursor(cursor);
    QTest::keyClick(memo, Qt::Key_Backspace);
    std::string expected = bytes;
    expected.erase(TBytesMemo::kBytesPerRow - 1, 1);  // x
    QCOMPARE(memo->Text(), expected);
    cursor = QTextCursor(memo->document()->findBlockByNumber(0));
    cursor.movePosition(QTextCursor::EndOfBlock);
    memo->setTextCursor(cursor);
    QTest::keyClick(memo, Qt::Key_Delete);
    expected.erase(TBytesMemo::kBytesPerRow - 1, 1);  // y
    QCOMPARE(memo->Text(), expected);
  }

  // Copying from the plain memo gives real tabs and line breaks, which paste back the same.
  void copyingThePlainTextGivesRealCharacters() {
    const std::string text = "a\tb\r\nc\xa0\x01";
    Memo("Memo1")->SetText(text);
    QCOMPARE(Memo("Memo1")->toPlainText(), QString("a\u2409b\nc\u237d\u2401"));
    Memo("Memo1")->selectAll();
    Memo("Memo1")->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("a\tb\nc\u00a0\u0001"));
    Memo("Memo1")->Clear();
    Memo("Memo1")->paste();
    QCOMPARE(Memo("Memo1")->Text(), text);
  }

  // Answers the next file dialog with `path`, and tells the folder it opened in.
  void AnswerFileDialog(const QString& path, QString* folder) {
    QTimer::singleShot(0, [path, folder] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      *folder = dialog->directory().absolutePath();
      dialog->selectFile(path);
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
  }

  // A cipher saved and opened again is the same bytes, through the dialogs
  // (Ctrl+S, Ctrl+O), which open in the folder last used; the plain memo opens
  // a file under its line rules.
  void filesRoundTrip() {
    QTemporaryDir folder;
    const QString cipherFile = folder.filePath("cipher.bin");
    const std::string plain = Memo("Memo1")->Text();
    Click("Button1");
    ClickRow("e", 0);
    Click("Button2");
    const std::string cipher = Memo("Memo2")->Text();
    QString used;
    Memo("Memo2")->setFocus();
    AnswerFileDialog(cipherFile, &used);
    QTest::keyClick(Memo("Memo2"), Qt::Key_S, Qt::ControlModifier);
    QFile saved(cipherFile);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll().toStdString(), cipher);  // every byte, CR, LF and NUL included
    Memo("Memo2")->Clear();
    form_->activateWindow();  // back from the dialog
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    Memo("Memo2")->setFocus();
    AnswerFileDialog(cipherFile, &used);
    QTest::keyClick(Memo("Memo2"), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(used, folder.path());  // the folder last used
    QCOMPARE(Memo("Memo2")->Text(), cipher);
    Memo("Memo1")->Clear();
    Click("Button3");
    QCOMPARE(Memo("Memo1")->Text(), plain);
    // Dropped or pasted, a file opens too; the plain memo keeps its rules.
    const QString lines = folder.filePath("lines.txt");
    QFile file(lines);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("one\ntwo\rthree\0four", 18));
    file.close();
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(lines)});
    QApplication::clipboard()->setMimeData(data);
    Memo("Memo1")->paste();
    QCOMPARE(Memo("Memo1")->Text(), std::string("one\r\ntwo\r\nthree"));
    QCOMPARE(failures_, QStringList());
  }

  // A file that cannot be opened or saved says which and why, and the memo
  // keeps its text; a failed save leaves no file.
  void fileFailures() {
    QTemporaryDir folder;
    const std::string plain = Memo("Memo1")->Text();
    const QString missing = folder.filePath("missing.txt");
    RunGuarded(form_.get(), [&] { Memo("Memo1")->OpenFile(missing); });
    QCOMPARE(failures_, QStringList{"Cannot open '" + missing + "': No such file or directory."});
    const QString large = folder.filePath("large.bin");
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize((16 << 20) + 1));
    file.close();
    RunGuarded(form_.get(), [&] { Memo("Memo1")->OpenFile(large); });
    QVERIFY(failures_.last().startsWith("Cannot open '" + large + "': 16777217 bytes"));
    const QString nowhere = folder.filePath("no folder/cipher.bin");
    RunGuarded(form_.get(), [&] { Memo("Memo1")->SaveFile(nowhere); });
    QVERIFY(failures_.last().startsWith("Cannot save '" + nowhere + "': "));
    QVERIFY(!QFile::exists(nowhere));
    QCOMPARE(failures_.size(), 3);
    QCOMPARE(Memo("Memo1")->Text(), plain);
  }

  QString PaneText() { return Find<QTextBrowser>("Explain")->toPlainText(); }

  // The explanation pane is closed at start; F1 and Explain open it beside
  // the window, which grows to hold it, and it follows every command.
  void explanationFollowsTheCommands() {
    QTextBrowser* pane = Find<QTextBrowser>("Explain");
    QVERIFY(pane->isHidden());
    QCOMPARE(form_->size(), QSize(696, 480));
    QTest::keyClick(form_.get(), Qt::Key_F1);
    QVERIFY(pane->isVisible());
    QVERIFY(form_->width() >= 696 + 440);
    QVERIFY(pane->geometry().left() > Memo("Memo1")->geometry().right());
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
         {"253 ÷ 2, 3, 5, 7 no; 11 yes", "This is the d of the private key list"}},
    };
    for (const auto& step : steps) {
      step.action();
      for (const char* words : step.says)
        QVERIFY2(PaneText().contains(QString::fromUtf8(words)), words);
    }
    QCOMPARE(failures_, QStringList());
    Click("ExplainButton");
    QVERIFY(pane->isHidden());
    QCOMPARE(form_->size(), QSize(696, 480));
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
    QVERIFY(PaneText().contains("This is the d of the private key list"));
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
    QTest::newRow("plain number at or above n") << "H1" << "300" << "H2" << "H1 = 300 → 47";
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
  void keyButtonsAskForAKey() {
    QApplication::processEvents();
    for (const char* button : {"Button2", "Button3", "Button4", "Button5"}) {
      QVERIFY(QAccessible::queryAccessibleInterface(Find<QWidget>(button))
                  ->text(QAccessible::Description)
                  .contains("press Generate, then select a key under Public Keys"));
    }
    Click("Button1");
    QApplication::processEvents();
    QVERIFY(Find<QWidget>("Button4")->accessibleDescription().contains(
        "select a key under Public Keys"));
    ClickRow("e", 3);
    QApplication::processEvents();
    QCOMPARE(Find<QWidget>("Button4")->accessibleDescription(), QString());
    // Plain text that will not come back is named before encrypting.
    TypeInMemo("Memo1", "ab\u00fd\u00fe\u00ff");
    QTRY_VERIFY(Memo("Memo1")->accessibleDescription().contains("“ý” (253)"));
  }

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
    };
    for (const auto& [name, spoken] : names) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Find<QWidget>(name));
      QVERIFY2(accessible, name);
      QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }
    const std::pair<const char*, const char*> buddies[] = {
        {"Label1", "p"},     {"Label2", "q"},  {"Label3", "n"},
        {"Label4", "e"},     {"Label5", "d"},  {"Label6", "Memo1"},
        {"Label7", "Memo2"}, {"Label8", "H1"}, {"Label9", "ch1"},
    };
    Click("Button1");
    ClickRow("e", 4);
    QCOMPARE(QAccessible::queryAccessibleInterface(List("e"))->text(QAccessible::Description),
             QString("17, row 5 of 79"));
    QCOMPARE(QAccessible::queryAccessibleInterface(List("d"))->text(QAccessible::Description),
             QString("13, row 5 of 79"));
    for (const auto& [label, buddy] : buddies)
      QCOMPARE(Find<QLabel>(label)->buddy()->objectName(), QString(buddy));
    for (QWidget* control : form_->findChildren<QWidget*>()) {
      const bool isControl = qobject_cast<QAbstractButton*>(control) ||
                             qobject_cast<QLineEdit*>(control) ||
                             qobject_cast<TListBox*>(control) || qobject_cast<TMemo*>(control);
      if (isControl && !control->objectName().isEmpty())
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
    }
  }

  void enterInPOrQGenerates() {
    Type("q", "13");
    QTest::keyClick(Find<QLineEdit>("q"), Qt::Key_Return);
    QCOMPARE(Text("n"), QString("299"));
    QCOMPARE(List("e")->model()->rowCount(), 79);
    Type("p", "3");
    QTest::keyClick(Find<QLineEdit>("p"), Qt::Key_Enter);
    QCOMPARE(Text("n"), QString("39"));
  }

  void aKeyThatIsItsOwnInverseIsMarked() {
    Click("Button1");
    const QModelIndex own = List("e")->model()->index(78, 0),
                      plain = List("e")->model()->index(0, 0);
    QCOMPARE(own.data().toString(), QString("219"));
    QVERIFY(own.data(Qt::BackgroundRole).isValid());
    QVERIFY(own.data(Qt::ToolTipRole).toString().contains("own inverse"));
    QVERIFY(List("d")->model()->index(78, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(!plain.data(Qt::BackgroundRole).isValid());
    QVERIFY(!plain.data(Qt::ToolTipRole).isValid());
  }

  void numberTooltipsExplainTheLastComputation() {
    const QString purpose = Find<QLineEdit>("ch1")->toolTip();
    Click("Button1");
    ClickRow("e", 0);
    Click("Button4");
    const QString tip = Find<QLineEdit>("ch1")->toolTip();
    QVERIFY(tip.startsWith(purpose));
    QVERIFY(tip.contains("6882^3 mod 253 = 79"));
    QCOMPARE(tip.count('\n') - purpose.count('\n'),
             2 + 2);  // a blank line, the heading, one line per bit of 3
    Click("Button5");
    QVERIFY(Find<QLineEdit>("H1")->toolTip().contains("79^147 mod 253 = 51"));
    Type("ch1", "5");  // edited by hand: the explanation no longer holds
    QCOMPARE(Find<QLineEdit>("ch1")->toolTip(), purpose);
  }

  // What bad or extreme input does; the README's table says the same.
  // clang-format off
  void badInput_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("n");
    QTest::addColumn<int>("rows");
    const QString bad = "' is not a valid integer value.";
    QTest::newRow("empty p") << "p" << "" << "Button1" << "''" + bad.mid(1) << "" << 0;
    QTest::newRow("blanks") << "q" << "   " << "Button1" << "'   " + bad << "" << 0;
    QTest::newRow("2147483648 as p") << "p" << "2147483648" << "Button1" << "'2147483648" + bad << "" << 0;
    QTest::newRow("2147483648 as a number") << "H1" << "2147483648" << "Button4" << "" << "253" << 79;
    QTest::newRow("past 64 bits as a number") << "H1" << "9223372036854775808" << "Button4" << "'9223372036854775808" + bad << "253" << 79;
    QTest::newRow("$FFFFFFFF is -1") << "p" << "$FFFFFFFF" << "Button1" << "" << "-11" << 0;
    QTest::newRow("non-ASCII digit") << "q" << "\u0663" << "Button1" << "'?" + bad << "" << 0;
    QTest::newRow("largest p and q") << "p" << "2147483647" << "Button1" << "Unable to insert a line." << "23622320117" << 2147483647;
    QTest::newRow("n = 0, numbers") << "n" << "0" << "Button4" << "Division by zero." << "0" << 79;
    QTest::newRow("n = 0, text") << "n" << "0" << "Button2" << "Division by zero." << "0" << 79;
    QTest::newRow("n = -1, numbers") << "n" << "-1" << "Button4" << "" << "-1" << 79;
    QTest::newRow("n = -1, text") << "n" << "-1" << "Button2" << "" << "-1" << 79;
  }
  // clang-format on
  void badInput() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(QString, n);
    QFETCH(int, rows);
    if (button != "Button1") {
      Click("Button1");
      ClickRow("e", 0);
    }
    const std::string plain = Memo("Memo1")->Text();
    Type(qPrintable(field), text);
    Click(qPrintable(button));
    QCOMPARE(failures_, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(Text("n"), n);
    QCOMPARE(List("e")->Count(), rows);
    QCOMPARE(List("d")->Count(), rows);
    QCOMPARE(Memo("Memo1")->Text(), plain);
    if (field == "n" && n == "-1") {
      // Everything modulo -1 is 0: the cipher numbers are 0 and every cipher byte is NUL.
      if (button == "Button4") QCOMPARE(Text("ch1"), QString("0"));
      if (button == "Button2") QCOMPARE(Memo("Memo2")->Text(), std::string(plain.size(), '\0'));
    }
  }

  void aMillionCharactersInAField() {
    Click("Button1");
    ClickRow("e", 0);
    QApplication::clipboard()->setText(QString(1000000, QChar(u'9')));
    Find<QLineEdit>("H2")->selectAll();
    Find<QLineEdit>("H2")->paste();
    QCOMPARE(Text("H2").size(), 1000000);
    Click("Button4");
    QCOMPARE(failures_.size(), 1);
    QVERIFY(failures_[0].size() <= 1000);  // the box shows both ends of the quoted text
    QVERIFY(failures_[0].startsWith("'999") &&
            failures_[0].endsWith("9' is not a valid integer value."));
    QCOMPARE(Text("ch1"), QString("79"));
    QCOMPARE(Text("ch2"), QString(""));
  }

  void pastingPastTheMemoCapacityIsRefused() {
    const std::string plain = Memo("Memo1")->Text();
    QApplication::clipboard()->setText(QString(20 << 20, QChar(u'a')));
    Memo("Memo1")->moveCursor(QTextCursor::End);
    Memo("Memo1")->paste();
    QCOMPARE(failures_, QStringList{"Text exceeds memo capacity."});
    QCOMPARE(Memo("Memo1")->Text(), plain);
    // A command's result past the capacity fails the same way and changes nothing.
    QVERIFY_THROWS_EXCEPTION(EOutOfResources,
                             Memo("Memo2")->SetText(std::string((16 << 20) + 1, 'x')));
    QCOMPARE(Memo("Memo2")->Text(), std::string());
  }

  void failureIsShownInAModalErrorBox() {
    SetFailureDisplay(nullptr);
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      buttons = static_cast<int>(box->buttons().size());
      box->button(QMessageBox::Ok)->click();
    });
    Click("Button4");  // no key row selected
    QCOMPARE(text, QString("List index out of bounds (-1)"));
    QCOMPARE(title, QString::fromStdString(
                        ApplicationTitle(QCoreApplication::applicationFilePath().toStdString())));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
  }

  // The key lists as one table: they scroll together and pick the same row,
  // and each is a list to assistive technology.

  void keyListsScrollAndPickTogether_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("backAtTop");  // otherwise scrolled down
    // clang-format off
    const std::pair<const char*, bool> actions[] = {
        {"wheel", false},
        {"scroll bar click", false},
        {"scroll bar drag", false},
        {"Down past the last whole row", false},
        {"Page Down", false},
        {"End", false},
        {"Home after End", true},
        {"click on the row cut off at the bottom", false},
    };
    // clang-format on
    for (const char* list : {"e", "d"}) {
      for (const auto& [action, backAtTop] : actions)
        QTest::addRow("%s in %s", action, list) << QString(list) << QString(action) << backAtTop;
    }
  }
  void keyListsScrollAndPickTogether() {
    QFETCH(QString, list);
    QFETCH(QString, action);
    QFETCH(bool, backAtTop);
    Click("Button1");
    TListBox* view = List(qPrintable(list));
    TListBox* other = List(list == "e" ? "d" : "e");
    QScrollBar* bar = view->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());  // shown once the list lays itself out
    const int wholeRows = view->viewport()->height() / view->ItemHeight();
    if (action == "wheel") {
      const QPoint at = view->viewport()->rect().center();
      QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(view->viewport(), &wheel);
    } else if (action == "scroll bar click") {
      QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollBarPart(bar, QStyle::SC_ScrollBarAddPage));
    } else if (action == "scroll bar drag") {
      const QPoint handle = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
      QTest::mousePress(bar, Qt::LeftButton, {}, handle);
      const QPoint to = handle + QPoint(0, bar->height() / 4);
      QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(bar, &move);
      QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
    } else if (action == "Down past the last whole row") {
      ClickRow(qPrintable(list), 0);
      for (int i = 0; i < wholeRows; ++i) QTest::keyClick(view, Qt::Key_Down);
      QCOMPARE(view->SelectedRow(), wholeRows);
    } else if (action == "Page Down") {
      ClickRow(qPrintable(list), 0);
      QTest::keyClick(view, Qt::Key_PageDown);
      QCOMPARE(view->SelectedRow(), wholeRows);
    } else if (action == "End" || action == "Home after End") {
      QTest::keyClick(view, Qt::Key_End);
      QCOMPARE(view->SelectedRow(), 78);
      QVERIFY(view->TopRow() > 0);
      if (action == "Home after End") QTest::keyClick(view, Qt::Key_Home);
    } else if (action == "click on the row cut off at the bottom") {
      if (view->viewport()->height() % view->ItemHeight() == 0)  // make the last row a part one
        form_->resize(form_->width(), form_->height() + view->ItemHeight() / 2);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                        QPoint(10, view->viewport()->height() - 2));
      QCOMPARE(view->SelectedRow(), view->viewport()->height() / view->ItemHeight());
    }
    QCOMPARE(failures_, QStringList());
    QCOMPARE(view->TopRow() == 0, backAtTop);
    QCOMPARE(other->TopRow(), view->TopRow());
    QCOMPARE(other->SelectedRow(), view->SelectedRow());
    if (view->SelectedRow() >= 0) {
      QVERIFY(view->RowVisible(view->SelectedRow()));
      QVERIFY(other->RowVisible(view->SelectedRow()));
    }
  }

  void aPrivateKeyPickedIsTheKeyRowOfEveryCommand() {
    const std::string sample = Memo("Memo1")->Text();
    Click("Button1");
    QSignalSpy publicClicks(List("e"), &TListBox::Click);
    QSignalSpy privateClicks(List("d"), &TListBox::Click);
    ClickRow("d", 5);  // e = 19, d = 139
    QCOMPARE(List("e")->SelectedRow(), 5);
    QCOMPARE(publicClicks.count(), 0);  // a pick in d clicks d only
    QVERIFY(privateClicks.count() > 0);
    Click("Button4");
    QCOMPARE(Text("ch1"), QString("30"));  // 6882^19 mod 253
    Click("Button5");
    QCOMPARE(Text("H1"), QString("51"));  // 30^139 mod 253 = 6882 mod 253
    Click("Button2");
    Click("Button3");
    QCOMPARE(failures_, QStringList());
    QCOMPARE(Memo("Memo1")->Text(), sample);
    // A pick in e still reaches the window's handler, and d follows.
    ClickRow("e", 2);
    QVERIFY(publicClicks.count() > 0);
    QCOMPARE(List("d")->SelectedRow(), 2);
    QTest::keyClick(List("d"), Qt::Key_Down);
    QCOMPARE(List("e")->SelectedRow(), 3);
  }

  void aMoveFromNoRowPicksTheFirstRow_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    // clang-format off
    const std::tuple<const char*, Qt::Key, int> keys[] = {
        {"Down", Qt::Key_Down, 0},
        {"Up", Qt::Key_Up, 0},
        {"Page Down", Qt::Key_PageDown, 0},
        {"Page Up", Qt::Key_PageUp, 0},
        {"Home", Qt::Key_Home, 0},
        {"End", Qt::Key_End, 78},
    };
    // clang-format on
    for (const char* list : {"e", "d"}) {
      for (const auto& [name, key, row] : keys)
        QTest::addRow("%s in %s", name, list) << QString(list) << int{key} << row;
    }
  }
  void aMoveFromNoRowPicksTheFirstRow() {
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(int, row);
    Click("Button1");
    TListBox* view = List(qPrintable(list));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    view->setFocus(Qt::TabFocusReason);
    QVERIFY(view->hasFocus());
    QVERIFY(!view->currentIndex().isValid());  // focus arriving makes no row current
    QTest::keyClick(view, static_cast<Qt::Key>(key));
    QCOMPARE(List("e")->SelectedRow(), row);
    QCOMPARE(List("d")->SelectedRow(), row);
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

 private:
  // The centre of a part of a scroll bar, as its style draws it.
  static QPoint ScrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
  }

  // --- The numbers form of the cipher text ----------------------------------
  // Numbers, beside Chiper Text, switches the cipher memo between its bytes and
  // each cipher value in decimal, which takes a modulus of any size.

  QAbstractButton* Numbers() { return Find<QAbstractButton>("CipherNumbers"); }
  void ClickNumbers() { QTest::mouseClick(Numbers(), Qt::LeftButton); }
  void FirstKey(const QString& p, const QString& q) {
    Generate(p, q);
    ClickRow("e", 0);
  }
  // The displayed rows of a memo.
  QStringList DisplayRows(const char* memo) { return Memo(memo)->toPlainText().split(u'\n'); }

 private slots:
  void numbersCheckBoxStandsBesideTheCipherLabel() {
    QVERIFY(Numbers()->inherits("QCheckBox"));
    QCOMPARE(Numbers()->text(), QString("Numbers"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Numbers())->text(QAccessible::Name),
             QString("Numbers"));
    QVERIFY(Numbers()->toolTip().contains("numbers"));
    QVERIFY(!Numbers()->isChecked());
    // The last tab stop, after the twenty of the design.
    QWidget* next = Find<QWidget>("Button5")->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus || next->objectName().isEmpty())
      next = next->nextInFocusChain();
    QCOMPARE(next, static_cast<QWidget*>(Numbers()));
    // Beside the label, above the memo, its caption whole at every zoom.
    for (const double zoom : {1.0, 2.0}) {
      form_->SetZoom(zoom);
      const QRect box = Numbers()->geometry(), label = Find<QWidget>("Label7")->geometry();
      QVERIFY(box.left() > label.right());
      QVERIFY(box.bottom() < Memo("Memo2")->geometry().top());
      QVERIFY(box.right() < Memo("Memo2")->geometry().right());
      QVERIFY(box.width() >= Numbers()->sizeHint().width());
    }
    form_->SetZoom(1);
    form_->resize(696, 480);
    QCOMPARE(Numbers()->pos(), QPoint(466, 213));
    form_->resize(900, 700);
    QCOMPARE(Numbers()->pos(), QPoint(466, 213 + 110));  // with the label and the memo
  }

  // Each byte b of the plain text becomes the number b^e mod n, for any n, and
  // comes back exactly: the sample text and every byte a plain memo keeps, also
  // read back from the display, whose rows end between two numbers.
  // clang-format off
  void numbersFormRoundTrip_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("first");  // the numbers of "RSA "
    QTest::newRow("n = 3233") << "61" << "53" << "1077 1825 1317 2774 ";
    QTest::newRow("n = 2147483647 * 2147483629") << "2147483647" << "2147483629" << "3707398432 3939040643 1160290625 33554432 ";
  }
  // clang-format on
  void numbersFormRoundTrip() {
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QString, first);
    const std::string sample = Memo("Memo1")->Text();
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    Memo("Memo1")->SetText(everyByte);
    const std::string kept = Memo("Memo1")->Text();  // CR LF for each line break
    FirstKey(p, q);
    failures_.clear();  // a list of more rows than a list box holds says so
    ClickNumbers();
    for (const std::string& plain : {sample, kept}) {
      Memo("Memo1")->SetText(plain);
      Click("Button2");
      const QString numbers = QString::fromStdString(Memo("Memo2")->Text());
      QCOMPARE(numbers.split(u' ').size(), static_cast<qsizetype>(plain.size()));
      QVERIFY(!numbers.contains(QRegularExpression("[^0-9 ]|  |^ | $")));
      if (plain == sample) QVERIFY(numbers.startsWith(first));
      const QStringList rows = DisplayRows("Memo2");
      QVERIFY(rows.size() > 1);
      for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        QVERIFY(rows[i].endsWith(u' '));
        QVERIFY(rows[i].size() <= static_cast<qsizetype>(TBytesMemo::kBytesPerRow));
      }
      TouchMemo("Memo2");
      QCOMPARE(QString::fromStdString(Memo("Memo2")->Text()), numbers);
      Memo("Memo1")->Clear();
      Click("Button3");
      QCOMPARE(Memo("Memo1")->Text(), plain);
    }
    QCOMPARE(failures_, QStringList());
  }

  // Switching converts the cipher text, one undoable step each way: bytes to
  // the numbers of their codes, and numbers of 0 to 255 back to those bytes.
  void switchingTheFormConvertsTheCipher() {
    const std::string sample = Memo("Memo1")->Text();
    FirstKey("23", "11");
    Click("Button2");
    const std::string bytes = Memo("Memo2")->Text();
    QStringList codes;
    for (const char byte : bytes) codes << QString::number(static_cast<unsigned char>(byte));
    QVERIFY(codes.join(u' ').startsWith("81 7 120 131 "));
    ClickNumbers();
    QVERIFY(Numbers()->isChecked());
    QCOMPARE(QString::fromStdString(Memo("Memo2")->Text()), codes.join(u' '));
    Memo("Memo1")->Clear();
    Click("Button3");  // the same values, as numbers
    QCOMPARE(Memo("Memo1")->Text(), sample);
    Memo("Memo2")->undo();
    QCOMPARE(Memo("Memo2")->Text(), bytes);
    Memo("Memo2")->redo();
    QCOMPARE(QString::fromStdString(Memo("Memo2")->Text()), codes.join(u' '));
    ClickNumbers();
    QVERIFY(!Numbers()->isChecked());
    QCOMPARE(Memo("Memo2")->Text(), bytes);
    Memo("Memo1")->Clear();
    Click("Button3");
    QCOMPARE(Memo("Memo1")->Text(), sample);
    QCOMPARE(failures_, QStringList());
  }

  // A switch that cannot convert the cipher text says why, and the check box
  // and the cipher text stay as they were.
  // clang-format off
  void refusedSwitchChangesNothing_data() {
    QTest::addColumn<bool>("numbers");  // the form before the click
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<QString>("message");
    const QString stays = ": the cipher text stays in the numbers form.";
    QTest::newRow("a number above 255") << true << QByteArray("1 300 2") << "Number 2, 300, is not a byte (0 to 255)" + stays;
    QTest::newRow("a negative number") << true << QByteArray("0\r\n-1") << "Number 2, -1, is not a byte (0 to 255)" + stays;
    QTest::newRow("not a number") << true << QByteArray("12 7 1x 3") << "Number 3, '1x', is not a decimal number" + stays;
    QTest::newRow("numbers past the capacity") << false << QByteArray((4 << 20) + 1, '\xFF') << "Text exceeds memo capacity.";  // "255 " each
  }
  // clang-format on
  void refusedSwitchChangesNothing() {
    QFETCH(bool, numbers);
    QFETCH(QByteArray, cipher);
    QFETCH(QString, message);
    if (numbers) ClickNumbers();
    Memo("Memo2")->SetText(cipher.toStdString());
    const QString shown = Memo("Memo2")->toPlainText();
    ClickNumbers();
    QCOMPARE(failures_, QStringList{message});
    QCOMPARE(Numbers()->isChecked(), numbers);
    QCOMPARE(Memo("Memo2")->Text(), cipher.toStdString());
    QCOMPARE(Memo("Memo2")->toPlainText(), shown);
  }

  // In the numbers form the commands fail as in the bytes form, in the same
  // order, and on a number that does not read or decrypt to no byte; a
  // failure leaves both memos as they were.
  // clang-format off
  void numbersFormFailures_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("selectRow");
    QTest::addColumn<QString>("modulus");
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<QString>("message");
    QTest::newRow("decrypt, no row") << "Button3" << false << "" << QByteArray("1") << "List index out of bounds (-1)";
    QTest::newRow("encrypt, no row and a bad modulus") << "Button2" << false << "x" << QByteArray("1") << "List index out of bounds (-1)";
    QTest::newRow("bad modulus") << "Button3" << true << "x" << QByteArray("1") << "'x' is not a valid integer value.";
    QTest::newRow("encrypt, modulus 0") << "Button2" << true << "0" << QByteArray("1") << "Division by zero.";
    QTest::newRow("decrypt, modulus 0") << "Button3" << true << "0" << QByteArray("1") << "Division by zero.";
    QTest::newRow("not a number") << "Button3" << true << "" << QByteArray("1077 1825 12a 2774") << "Number 3, '12a', is not a decimal number.";
    QTest::newRow("a sign alone") << "Button3" << true << "" << QByteArray("1077\t-\n2774") << "Number 2, '-', is not a decimal number.";
    QTest::newRow("past 64 bits") << "Button3" << true << "" << QByteArray("9223372036854775808") << "Number 1, '9223372036854775808', is not a decimal number.";
    QTest::newRow("decrypts to no byte") << "Button3" << true << "" << QByteArray("1077 1825 300 2774") << "Number 3, 300, decrypts to 2035, which is not a byte (0 to 255)";
  }
  // clang-format on
  void numbersFormFailures() {
    QFETCH(QString, button);
    QFETCH(bool, selectRow);
    QFETCH(QString, modulus);
    QFETCH(QByteArray, cipher);
    QFETCH(QString, message);
    Generate("61", "53");
    ClickNumbers();
    Memo("Memo2")->SetText(cipher.toStdString());
    const std::string plain = Memo("Memo1")->Text();
    if (selectRow) ClickRow("e", 0);
    if (!modulus.isEmpty()) Type("n", modulus);
    Click(qPrintable(button));
    QCOMPARE(failures_, QStringList{message});
    QCOMPARE(Memo("Memo1")->Text(), plain);
    QCOMPARE(Memo("Memo2")->Text(), cipher.toStdString());
    QVERIFY(Numbers()->isChecked());
  }

  // Numbers take up to 20 characters for a byte: a cipher longer than the
  // cipher memo holds is refused, and neither memo changes.
  void numbersPastTheMemoCapacityAreRefused() {
    std::string plain;
    while (plain.size() < (std::size_t{1} << 20)) plain += Memo("Memo1")->Text();
    Memo("Memo1")->SetText(plain);
    Generate("2147483647", "2147483629");
    List("e")->SelectRow(List("e")->Count() / 2);  // a key of 19-digit cipher values
    ClickNumbers();
    Memo("Memo2")->SetText("1077");
    failures_.clear();  // a list of more rows than a list box holds says so
    Click("Button2");
    QCOMPARE(failures_, QStringList{"Text exceeds memo capacity."});
    QCOMPARE(Memo("Memo1")->Text(), plain);
    QCOMPARE(Memo("Memo2")->Text(), std::string("1077"));
  }

  // The numbers form is a text file as it stands: a plain file opened,
  // encrypted, saved and opened again decrypts to it; numbers separated by
  // line breaks and tabs, as other programs write them, decrypt too.
  void numbersFormFileRoundTrip() {
    QTemporaryDir folder;
    const QString plainFile = folder.filePath("plain.txt"),
                  cipherFile = folder.filePath("cipher.txt");
    QFile file(plainFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RSA at n = 3233\nwith caf\xE9 and \x80 5\n");
    file.close();
    FirstKey("61", "53");
    ClickNumbers();
    RunGuarded(form_.get(), [&] {
      Memo("Memo1")->OpenFile(plainFile);
      Click("Button2");
      Memo("Memo2")->SaveFile(cipherFile);
    });
    const std::string plain = Memo("Memo1")->Text();
    QCOMPARE(plain, std::string("RSA at n = 3233\r\nwith caf\xE9 and \x80 5\r\n"));
    QFile cipher(cipherFile);
    QVERIFY(cipher.open(QIODevice::ReadOnly));
    const QByteArray saved = cipher.readAll();
    cipher.close();
    QVERIFY(saved.startsWith("1077 1825 1317 2774 "));
    QCOMPARE(saved.toStdString(), Memo("Memo2")->Text());
    Memo("Memo1")->Clear();
    Memo("Memo2")->Clear();
    RunGuarded(form_.get(), [&] {
      Memo("Memo2")->OpenFile(cipherFile);
      Click("Button3");
    });
    QCOMPARE(Memo("Memo1")->Text(), plain);
    QVERIFY(cipher.open(QIODevice::WriteOnly));
    cipher.write("1077\n1825\t1317  2774\n");
    cipher.close();
    RunGuarded(form_.get(), [&] {
      Memo("Memo2")->OpenFile(cipherFile);
      Click("Button3");
    });
    QCOMPARE(Memo("Memo1")->Text(), std::string("RSA "));
    QCOMPARE(failures_, QStringList());
  }

  // A long cipher is shown in rows of at most 1,024 symbols, in either form; a
  // row ends just after the last blank among its last 64 symbols, if there is
  // one. The rows are the display's only: the text reads back the same.
  // clang-format off
  void cipherRowsEndAfterABlank_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("blanks");  // where the blanks are
    QTest::addColumn<QList<int>>("rows");    // the length of each row
    QTest::newRow("no blank") << 2000 << QList<int>{} << QList<int>{1024, 976};
    QTest::newRow("a blank near the end") << 2000 << QList<int>{1000} << QList<int>{1001, 999};
    QTest::newRow("the last of two blanks") << 2000 << QList<int>{970, 1010} << QList<int>{1011, 989};
    QTest::newRow("first symbol of the reach") << 2000 << QList<int>{960} << QList<int>{961, 1024, 15};
    QTest::newRow("before the reach") << 2000 << QList<int>{959} << QList<int>{1024, 976};
    QTest::newRow("the row's last symbol") << 2000 << QList<int>{1023} << QList<int>{1024, 976};
    QTest::newRow("just past the row") << 2000 << QList<int>{1024} << QList<int>{1024, 976};
    QTest::newRow("one row") << 1024 << QList<int>{1000} << QList<int>{1024};
  }
  // clang-format on
  void cipherRowsEndAfterABlank() {
    QFETCH(int, size);
    QFETCH(QList<int>, blanks);
    QFETCH(QList<int>, rows);
    std::string bytes(static_cast<std::size_t>(size), '7');
    for (const int blank : blanks) bytes[static_cast<std::size_t>(blank)] = ' ';
    Memo("Memo2")->SetText(bytes);
    QList<int> lengths;
    for (const QString& row : DisplayRows("Memo2")) lengths << static_cast<int>(row.size());
    QCOMPARE(lengths, rows);
    TouchMemo("Memo2");
    QCOMPARE(Memo("Memo2")->Text(), bytes);
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
