// SPDX-License-Identifier: MIT
// The commands of the key page: Generate and the key lists, the number block, the text
// commands, their failures, bad input and undo.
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

// Drives the window as a user would, with clicks, typed text and key presses, and compares what
// its fields, memos and key lists then show. The base class supplies the actions and collects
// failure messages in failures_, so a test can check that exactly the expected message appeared,
// or none. Where a function has a partner ending in _data, Qt Test runs it once per row that the
// partner adds. Order matters in nearly every command test: Button1 fills the lists and n, a key
// row is picked, and only then can the text and number commands work. Many expected values follow
// from the starting p = 23 and q = 11, so n = 253 and phi = 22 * 10 = 220.
class CommandsTest : public QObject, private WindowDriver {
  Q_OBJECT

 private:
  // The centre of a part of a scroll bar, as its style draws it.
  static QPoint ScrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
    return ScrollBarRect(bar, part).center();
  }

 private slots:
  // Qt Test calls init and cleanup around every test function and around every data row, so no row
  // sees lists, texts or a selection left by the one before. Expectations such as an empty n after
  // a failed first Generate depend on this.
  void init() { Open(); }
  void cleanup() { Close(); }

  // The starting values pinned here are inputs to later tests: 23 and 11 give the modulus 253, and
  // 6882 in H1 gives the 79 expected in ch1.
  void startsWithItsControlsAndValues() {
    QCOMPARE(form_->objectName(), QString("Form1"));
    QCOMPARE(form_->windowTitle(), QString("RSA"));
    // The key page at the design's size, under the tab bar of the pages.
    QCOMPARE(Page()->size(), QSize(696, 480));
    auto* pages = Find<QTabWidget>("Pages");
    QCOMPARE(pages->currentWidget(), Find<QWidget>("KeysScroll"));
    QCOMPARE(pages->tabText(0), QString("Keys"));
    // The page keeps its 480 pixels and the tab bar's height is added on top, so the form's height
    // follows the style instead of being a fixed number.
    QCOMPARE(form_->size(), QSize(696, 480 + pages->tabBar()->height()));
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
      // -1 stands for no selected row; the commands quote the same number in their message when no
      // key has been picked.
      QCOMPARE(List(list)->SelectedRow(), -1);
    }
    QCOMPARE(Find<TMemo>("Memo2")->toPlainText(), QString());
    // Twelve lines of prose, each with its CR LF; all but the last end in a blank.
    const std::string memo = Find<TMemo>("Memo1")->Text();
    const QStringList lines = QString::fromStdString(memo).split("\r\n");
    // Twelve lines that each end in CR LF split into thirteen parts, the last one empty. A missing
    // final line break would give twelve.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.last(), QString());
    for (int i = 0; i < 12; ++i) QCOMPARE(lines[i].endsWith(' '), i < 11);
  }

  // clang-format off
  void generateListsEveryKeyPair_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("n");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("first");  // e, d of the first row
    QTest::addColumn<QStringList>("last");   // e, d of the last row
    // The exponents e run from 3 to phi - 1 and share no factor with phi. For phi = 220, 80
    // numbers below it qualify, and leaving out 1 gives 79 rows. The first pair checks as 3 * 147
    // = 441 = 2 * 220 + 1, and the last, 219, is -1 modulo 220 and so its own inverse.
    QTest::newRow("initial") << "23" << "11" << "253" << 79 << QStringList{"3", "147"} << QStringList{"219", "219"};
    QTest::newRow("swapped") << "11" << "23" << "253" << 79 << QStringList{"3", "147"} << QStringList{"219", "219"};
    // With phi = 2 * 4 = 8 the rows are 3, 5 and 7, and each squares to 1 modulo 8, so both lists
    // show the same numbers.
    QTest::newRow("phi 8") << "3" << "5" << "15" << 3 << QStringList{"3", "3"} << QStringList{"7", "7"};
    // Equal inputs are accepted, and phi is still (p - 1) * (q - 1) = 4, which leaves 3 as the one
    // exponent.
    QTest::newRow("p = q") << "3" << "3" << "9" << 1 << QStringList{"3", "3"} << QStringList{"3", "3"};
    // $17 and 0xB are hexadecimal for 23 and 11, and leading blanks are skipped. A trailing blank
    // is an error, as the test with "1 " shows.
    QTest::newRow("hex and blanks") << "  $17" << "0xB" << "253" << 79 << QStringList{"3", "147"} << QStringList{"219", "219"};
    // With phi = 1 * 2 = 2 no exponent lies between 1 and phi. The lists stay empty without a
    // failure, and n is written all the same.
    QTest::newRow("phi 2: no keys") << "2" << "3" << "6" << 0 << QStringList{} << QStringList{};
    QTest::newRow("phi 0") << "0" << "5" << "0" << 0 << QStringList{} << QStringList{};
    QTest::newRow("negative phi") << "-3" << "5" << "-15" << 0 << QStringList{} << QStringList{};
    // Here phi = 46348 * 46348 = 2148137104, which no longer fits in a signed 32-bit int, while
    // the row count still does. The last exponent is phi - 1 = 2148137103, so keys need a wider
    // type than row numbers.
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
      // Filling the lists must not pick a row, since a picked row is the key that the commands
      // use.
      QCOMPARE(List(list)->SelectedRow(), -1);
    }
    // Empty lists have no row 0 to read and no row rows - 1, so the key texts are compared only
    // when there are rows.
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
    // The row before the last is 217, which is -3 modulo 220, so its inverse is -147, that is 73:
    // 217 * 73 = 15841 = 72 * 220 + 1.
    QCOMPARE((QStringList{Row("e", 77), Row("d", 77)}), (QStringList{"217", "73"}));
  }

  // Pins the order inside Generate: the lists are emptied before q is read, and n is written only
  // after both numbers have been read. A bad q therefore leaves no rows, but n keeps the 253 of
  // the run before.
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
    // A small capacity brings on the overflow with the ordinary 79 rows. Both lists get the same
    // limit, so they still hold matching pairs afterwards, and the message quotes the full limit
    // whatever the capacity is.
    List("e")->Items().SetCapacity(50);
    List("d")->Items().SetCapacity(50);
    Click("Button1");
    QCOMPARE(failures_, QStringList{"Unable to insert a line. The key lists hold their first "
                                    "2,147,483,647 rows; the rest are not shown."});
    QCOMPARE(List("e")->model()->rowCount(), 50);
    QCOMPARE(List("d")->model()->rowCount(), 50);
    // Running out of room is reported as a failure, yet n is written, so the 50 rows that fit can
    // be used with their modulus.
    QCOMPARE(Text("n"), QString("253"));
  }

  void generateOfTheLargestInputsFillsTheListsAtOnce() {
    Generate("2147483647", "2147483647");
    QCOMPARE(failures_, QStringList{"Unable to insert a line. The key lists hold their first "
                                    "2,147,483,647 rows; the rest are not shown."});
    QCOMPARE(List("e")->model()->rowCount(), std::numeric_limits<int>::max());
    // This is (2^31 - 1) squared, just below 2^62, so the product of the two largest 32-bit inputs
    // still fits in a signed 64-bit number.
    QCOMPARE(Text("n"), QString("4611686014132420609"));
    // The end of the list is one key press away, and its rows are true keys.
    ClickRow("e", 0);
    QTest::keyClick(List("e"), Qt::Key_End);
    // Rows count from 0, so a list of INT_MAX rows ends at INT_MAX - 1. Code that adds 1 to a row
    // number must allow for that limit.
    QCOMPARE(List("d")->SelectedRow(), std::numeric_limits<int>::max() - 1);
    QVERIFY(!Row("e", std::numeric_limits<int>::max() - 1).isEmpty());
  }

  // Moves through the lists by mouse and by keyboard, as both must keep the pair together: a row
  // number means the same key pair in both lists, and 78 is the last of the 79 rows.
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
    // Encryption raises each number to e = 3 modulo 253. 6882 is 51 modulo 253, and 51^3 = 132651
    // = 524 * 253 + 79.
    QCOMPARE((QStringList{Text("ch1"), Text("ch2"), Text("ch3"), Text("ch4")}),
             (QStringList{"79", "100", "52", "150"}));
    Click("Button5");
    // Decryption gives back the plain number modulo n, not the number typed: 6882 returns as 51
    // because 6882 = 27 * 253 + 51. Only numbers from 0 to n - 1 return unchanged.
    QCOMPARE((QStringList{Text("H1"), Text("H2"), Text("H3"), Text("H4")}),
             (QStringList{"51", "232", "123", "105"}));
    // Negative numbers are blocks too, with whatever modulus n holds.
    Type("n", "7");
    Type("H1", "-5");
    Click("Button4");
    // The remainder takes the sign of the number, as in C++: (-5)^3 = -125 = -17 * 7 - 6. A
    // remainder kept non-negative would be 1 here.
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
    // An empty field name means that nothing is typed before the command. With no row picked the
    // command stops before it writes any cipher number.
    QTest::newRow("no row") << "Button4" << false << "" << "" << "List index out of bounds (-1). Select a key under Public Keys (press Generate first if the list is empty)." << QStringList{"6882", "3268", "7966", "6683", "", "", "", "", "253"};
    QTest::newRow("empty cipher") << "Button5" << true << "" << "" << "'' is not a valid integer value." << QStringList{"6882", "3268", "7966", "6683", "", "",     "",     "",     "253"};
    QTest::newRow("bad modulus") << "Button4" << true << "n" << "2 53" << "'2 53' is not a valid integer value." << QStringList{"6882", "3268", "7966", "6683", "", "",     "",     "",     "2 53"};
    // The numbers are handled one after the other, so 79 and 100 are already in ch1 and ch2 when
    // H3 turns out to be bad; ch3 and ch4 are not reached.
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
    // Generate has to come first, as it sets n to 253: a text typed into n before it would be
    // overwritten.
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
    // Each plain byte becomes one cipher byte, so the lengths agree even where the cipher holds
    // control characters or bytes that look like line ends.
    QCOMPARE(Memo("Memo2")->Text().size(), sample.size());
    Click("Button3");
    QCOMPARE(failures_, QStringList());
    QCOMPARE(Memo("Memo1")->Text(), sample);
    // Read back from the display too, not only from the bytes last set.
    TouchMemo("Memo2");
    TouchMemo("Memo1");
    QCOMPARE(Memo("Memo1")->Text(), sample);
    // Decrypting again after the memos were touched shows that the cipher read back from the
    // display still holds the same bytes.
    Click("Button3");
    QCOMPARE(Memo("Memo1")->Text(), sample);
  }

  // clang-format off
  void cipherCharactersAreKeptOneByteEach_data() {
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<QString>("shown");
    // With e = 3 and n = 253, A is 65 and 65^3 = 274625 = 1085 * 253 + 120, which is the code of
    // x.
    QTest::newRow("A becomes x") << "A" << QByteArray("x") << "x";
    // 120^3 = 1728000 = 6830 * 253 + 10, a line feed. The memo shows it as the visible symbol
    // U+240A, so that it does not break the line and get read back as CR LF.
    QTest::newRow("x becomes LF") << "x" << QByteArray("\n") << "\u240A";
    // A line break typed in the memo counts as two bytes, CR and LF, so three typed characters
    // give four cipher bytes: 13^3 leaves 173 (0xAD) and 10^3 leaves 241 (0xF1). Byte 0xAD is a
    // soft hyphen in Latin-1, which may not be drawn, and is shown as U+2010.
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
    // The first comparison could be met by bytes kept from the command. After the touch the text
    // has to be worked out from the characters on display, which requires each shown character to
    // map back to one byte.
    TouchMemo("Memo2");
    QCOMPARE(QByteArray::fromStdString(Memo("Memo2")->Text()), cipher);
  }

  // A text command that fails leaves both memos as they were.
  // clang-format off
  void textFailures_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("selectRow");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("modulus");
    QTest::addColumn<QString>("message");
    // Here n is 23 * 53 = 1219, already too large for text, yet the message is about the missing
    // row: the key row is checked before the size of the modulus.
    QTest::newRow("decrypt, no row") << "Button3" << false << "23" << "" << "List index out of bounds (-1). Select a key under Public Keys (press Generate first if the list is empty).";
    QTest::newRow("encrypt, no row") << "Button2" << false << "23" << "" << "List index out of bounds (-1). Select a key under Public Keys (press Generate first if the list is empty).";
    QTest::newRow("bad modulus") << "Button3" << true << "23" << "n" << "'n' is not a valid integer value.";
    QTest::newRow("modulus 0") << "Button2" << true << "23" << "0" << "Division by zero.";
    // p = 61 gives n = 61 * 53 = 3233. Remainders up to 3232 do not fit in one byte, so the
    // command refuses before it changes a memo.
    QTest::newRow("modulus too large") << "Button2" << true << "61" << "" << "Modulus 3233 is too large for text: a cipher character holds values up to 255. Check Numbers beside Chiper Text to encrypt and decrypt with this modulus.";
    // The size check goes by magnitude: -257 is below 255 as a signed number, but its remainders
    // can reach 256.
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
    // A cipher text is set so that a failing command that cleared or overwrote Memo2 would be
    // noticed; an empty memo could not show it.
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

  // The number block reads back every number the window writes: keys near the
  // start, the middle and the end of the list, and the modulus, at any size.
  // With two distinct primes every plain number below n comes back; with
  // p = q, n = p^2 and only special numbers do (x^p mod n is one of them).
  // clang-format off
  void numbersRoundTripAtEverySize_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QStringList>("plain");
    // n is 4611685975477714963, so the third number is n - 1, the largest that can come back.
    // Multiplying two such numbers takes about 124 bits, so the powers need more than plain 64-bit
    // products.
    QTest::newRow("distinct primes of 31 bits") << "2147483647" << "2147483629" << QStringList{"0", "2", "4611685975477714962", "1234567890123456789"};
    // The p-th powers work because their order modulo p^2 divides p - 1, and e * d is 1 modulo (p
    // - 1)^2 and therefore also modulo p - 1.
    QTest::newRow("p = q = 46349, p-th powers") << "46349" << "46349" << QStringList{"0", "1", "627194670", "2148229800"};  // 2^p, (n - 1)^p = n - 1
  }

  // clang-format on
  void numbersRoundTripAtEverySize() {
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QStringList, plain);
    Generate(p, q);
    failures_.clear();  // a list of more rows than a list box holds says so
    // For the 31-bit primes this is the capacity of the list and not the number of keys, so rows -
    // 1 is the last row shown.
    const int rows = List("e")->Count();
    for (const int row : {0, 1, rows / 2, rows - 1}) {
      // The key row picked from the keyboard, a row above and then Down.
      List("e")->SelectRow(row - 1);
      QTest::keyClick(List("e"), row == 0 ? Qt::Key_Home : Qt::Key_Down);
      QCOMPARE(List("d")->SelectedRow(), row);
      const char* fields[] = {"H1", "H2", "H3", "H4"};
      for (int i = 0; i < 4; ++i) Type(fields[i], plain[i]);
      Click("Button4");
      // Emptying the fields makes sure that the numbers compared below were written by the
      // decryption and are not the ones typed before.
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
    // If the repeated result were recorded as a step of its own, the single Ctrl+Z below would
    // lead back to the same cipher and not to the empty memo.
    Click("Button2");  // the same cipher again: nothing to undo for it
    QTest::keyClick(Memo("Memo2"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Memo("Memo2")->Text(), std::string());
    Click("Button4");
    Type("H1", "7");
    Click("Button4");
    // 7^3 = 343 = 253 + 90. The two undo steps then go back through the first result, 79, to the
    // empty field.
    QCOMPARE(Text("ch1"), QString("90"));
    QTest::keyClick(Find<QLineEdit>("ch1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text("ch1"), QString("79"));
    QTest::keyClick(Find<QLineEdit>("ch1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text("ch1"), QString());
  }

  void enterInPOrQGenerates() {
    Type("q", "13");
    // Return and the keypad's Enter are separate key codes in Qt, so one is tried in q and the
    // other in p.
    QTest::keyClick(Find<QLineEdit>("q"), Qt::Key_Return);
    QCOMPARE(Text("n"), QString("299"));
    // The count is 79 again by coincidence: phi = 22 * 12 = 264 also has 80 numbers below it
    // without a common factor. The new n is what shows that Generate ran.
    QCOMPARE(List("e")->model()->rowCount(), 79);
    Type("p", "3");
    QTest::keyClick(Find<QLineEdit>("p"), Qt::Key_Enter);
    QCOMPARE(Text("n"), QString("39"));
  }

  void aKeyThatIsItsOwnInverseIsMarked() {
    Click("Button1");
    // Row 78 holds e = d = 219, where encrypting and decrypting are the same operation. The mark
    // comes from the model's data roles, so it can be checked without painting, and row 0 with 3
    // and 147 must have none.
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
    // Taken before any command runs: the explanation is added after this text, and the field has
    // to return to exactly this text once it is edited.
    const QString purpose = Find<QLineEdit>("ch1")->toolTip();
    Click("Button1");
    ClickRow("e", 0);
    Click("Button4");
    const QString tip = Find<QLineEdit>("ch1")->toolTip();
    QVERIFY(tip.startsWith(purpose));
    QVERIFY(tip.contains("6882³ mod 253 = 79"));
    // The difference in line breaks counts only the added lines. The exponent 3 is 11 in binary,
    // which gives two lines for its bits.
    QCOMPARE(tip.count('\n') - purpose.count('\n'),
             2 + 2);  // a blank line, the heading, one line per bit of 3
    Click("Button5");
    QVERIFY(Find<QLineEdit>("H1")->toolTip().contains("79¹⁴⁷ mod 253 = 51"));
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
    // The n and rows columns hold the state after the command. Where the first Generate fails, n
    // is still empty and there are no rows.
    QTest::newRow("empty p") << "p" << "" << "Button1" << "''" + bad.mid(1) << "" << 0;
    QTest::newRow("blanks") << "q" << "   " << "Button1" << "'   " + bad << "" << 0;
    QTest::newRow("2147483648 as p") << "p" << "2147483648" << "Button1" << "'2147483648" + bad << "" << 0;
    // 2147483648 is one past the 32-bit range and fails as p, but H1 takes it: p and q are read as
    // 32-bit numbers and the number block as 64-bit ones.
    QTest::newRow("2147483648 as a number") << "H1" << "2147483648" << "Button4" << "" << "253" << 79;
    QTest::newRow("past 64 bits as a number") << "H1" << "9223372036854775808" << "Button4" << "'9223372036854775808" + bad << "253" << 79;
    // Hexadecimal input may fill all 32 bits and wraps to a negative number. With p = -1, n is -11
    // and phi is -2 * 10 = -20, so no keys exist and no failure is shown.
    QTest::newRow("$FFFFFFFF is -1") << "p" << "$FFFFFFFF" << "Button1" << "" << "-11" << 0;
    // U+0663 is a digit in Unicode, but only ASCII digits are read. The message shows a question
    // mark in its place.
    QTest::newRow("non-ASCII digit") << "q" << "\u0663" << "Button1" << "'?" + bad << "" << 0;
    // q keeps its 11, so n = 2147483647 * 11 = 23622320117, and the lists fill up to their limit
    // with keys left over.
    QTest::newRow("largest p and q") << "p" << "2147483647" << "Button1" << "Unable to insert a line. The key lists hold their first 2,147,483,647 rows; the rest are not shown." << "23622320117" << 2147483647;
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
    // Button1 is itself the command under test in some rows and must then meet the bad input
    // first. The others need a key row and n in place before the field is changed.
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
    // None of these buttons writes to Memo1, whether it succeeds or fails.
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
    // QLineEdit cuts text at 32767 characters unless its limit is raised, so the full size shows
    // that the field takes the whole paste.
    QCOMPARE(Text("H2").size(), 1000000);
    Click("Button4");
    QCOMPARE(failures_.size(), 1);
    QVERIFY(failures_[0].size() <= 1000);  // the box shows both ends of the quoted text
    QVERIFY(failures_[0].startsWith("'999") &&
            failures_[0].endsWith("9' is not a valid integer value."));
    // H1 was encrypted before H2 was read, so its result stays while ch2 is still empty.
    QCOMPARE(Text("ch1"), QString("79"));
    QCOMPARE(Text("ch2"), QString(""));
  }

  void failureIsShownInAModalErrorBox() {
    // Passing null brings back the message box in place of the display that records messages, so
    // failures_ is not used in this test.
    SetFailureDisplay(nullptr);
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // The box blocks inside the Click below, so its answer has to be queued beforehand. The timer
    // fires in the box's own event loop, reads it and presses OK; without that press the test
    // would wait forever. A QVERIFY in here leaves only the lambda.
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
    QCOMPARE(text, QString("List index out of bounds (-1). Select a key under Public Keys (press "
                           "Generate first if the list is empty)."));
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
    // This also guards against an action that does nothing: a list still at its top row fails
    // every case except Home after End.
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
    // The division drops a row cut off at the bottom. With a height of 100 and rows of 16 it gives
    // 6: rows 0 to 5 are whole, and row 6 is the first that must be scrolled into view.
    const int wholeRows = view->viewport()->height() / view->ItemHeight();
    if (action == "wheel") {
      const QPoint at = view->viewport()->rect().center();
      // -120 is one notch of an ordinary wheel turned towards the user, in Qt's eighths of a
      // degree.
      QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(view->viewport(), &wheel);
    } else if (action == "scroll bar click") {
      QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollBarPart(bar, QStyle::SC_ScrollBarAddPage));
    } else if (action == "scroll bar drag") {
      const QPoint handle = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
      QTest::mousePress(bar, Qt::LeftButton, {}, handle);
      const QPoint to = handle + QPoint(0, bar->height() / 4);
      // A move event names no button of its own; the left button goes in the set of buttons held
      // down, which is how the scroll bar tells a drag from a plain hover.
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
      // If the rows fit the height exactly there is no part row to click, so the form grows by
      // half a row to create one.
      if (view->viewport()->height() % view->ItemHeight() == 0)  // make the last row a part one
        form_->resize(form_->width(), form_->height() + view->ItemHeight() / 2);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                        QPoint(10, view->viewport()->height() - 2));
      // The list is still at its top, so the quotient is the index of the part row. Picking it
      // must scroll it wholly into view, which the checks below require.
      QCOMPARE(view->SelectedRow(), view->viewport()->height() / view->ItemHeight());
    }
    QCOMPARE(failures_, QStringList());
    QCOMPARE(view->TopRow() == 0, backAtTop);
    QCOMPARE(other->TopRow(), view->TopRow());
    QCOMPARE(other->SelectedRow(), view->SelectedRow());
    // The wheel and the scroll bar move the view without picking a row, so the selection stays -1
    // and there is no row to look for.
    if (view->SelectedRow() >= 0) {
      QVERIFY(view->RowVisible(view->SelectedRow()));
      QVERIFY(other->RowVisible(view->SelectedRow()));
    }
  }

  void aPrivateKeyPickedIsTheKeyRowOfEveryCommand() {
    const std::string sample = Memo("Memo1")->Text();
    Click("Button1");
    // The spies are set up before the first pick, so that a click signal sent while the other list
    // follows would be counted too.
    QSignalSpy publicClicks(List("e"), &TListBox::Click);
    QSignalSpy privateClicks(List("d"), &TListBox::Click);
    ClickRow("d", 5);  // e = 19, d = 139
    QCOMPARE(List("e")->SelectedRow(), 5);
    QCOMPARE(publicClicks.count(), 0);  // a pick in d clicks d only
    QVERIFY(privateClicks.count() > 0);
    Click("Button4");
    // A number command started after a pick in the private list uses the exponent of the same row
    // in the public list, here 19, and not the 3 of row 0.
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
    // The private list only followed the last pick, yet its Down starts from row 2: following
    // moves the current row for the keyboard as well as the highlight.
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
    // A widget has focus only while its window is active, and activation arrives later from the
    // window system, so the test waits for it before checking.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    view->setFocus(Qt::TabFocusReason);
    QVERIFY(view->hasFocus());
    // A row made current by focus would serve as the starting point, and Down would then pick row
    // 1 in place of row 0.
    QVERIFY(!view->currentIndex().isValid());  // focus arriving makes no row current
    QTest::keyClick(view, static_cast<Qt::Key>(key));
    QCOMPARE(List("e")->SelectedRow(), row);
    QCOMPARE(List("d")->SelectedRow(), row);
  }

  // Digits typed in a key list move to that public exponent, or to the
  // nearest one above it, in a list of two billion rows too.
  // clang-format off
  void typingAnExponentMovesToIt_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("publicKey");
    QTest::newRow("an exponent") << "23" << "e" << "21" << "21";
    // 4 and 6 are even and 5 divides 220, so 7 is the nearest exponent above 4.
    QTest::newRow("the nearest above") << "23" << "e" << "4" << "7";
    // The typed digits name a public exponent even when the private list has the focus: 50 shares
    // factors with 220, and the next one up is 51.
    QTest::newRow("in the private list") << "23" << "d" << "50" << "51";
    // There is no exponent above 999 here, so the move stops at the last row.
    QTest::newRow("past the last") << "23" << "e" << "999" << "219";
    QTest::newRow("two billion rows") << "46349" << "e" << "2148137102" << "2148137103";  // the last row
    QTest::newRow("a billion below the end") << "46349" << "e" << "1000000000" << "1000000001";
  }
  // clang-format on
  void typingAnExponentMovesToIt() {
    QFETCH(QString, p);
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, publicKey);
    // 23 is paired with 11 for the usual 79 rows; any other p is used for q too.
    Generate(p, p == "23" ? "11" : p);
    failures_.clear();  // more rows than a list box holds
    TListBox* view = List(qPrintable(list));
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(view, typed);
    const int row = List("e")->SelectedRow();
    QVERIFY(row >= 0);
    QCOMPARE(Row("e", row), publicKey);
    QCOMPARE(List("d")->SelectedRow(), row);
    QVERIFY(view->RowVisible(row));
    // A pause starts a new number.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(view, "3");
    QCOMPARE(Row("e", List("e")->SelectedRow()), QString("3"));
  }
};

// The class with Q_OBJECT is declared in this source file, so the code that moc generates for it
// is included at the end, where the class is already complete.
QTEST_MAIN(CommandsTest)
#include "window_commands_test.moc"
