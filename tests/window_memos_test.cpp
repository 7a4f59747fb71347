// SPDX-License-Identifier: MIT
// The memos: their bytes, line rules, pasting, copying, files, and the numbers form of
// the cipher memo.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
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

class MemosTest : public QObject, private WindowDriver {
  Q_OBJECT

 private:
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

  void ClickNumbers() { QTest::mouseClick(Numbers(), Qt::LeftButton); }

  // The displayed rows of a memo.
  QStringList DisplayRows(const char* memo) { return Memo(memo)->toPlainText().split(u'\n'); }

  void FirstKey(const QString& p, const QString& q) {
    Generate(p, q);
    ClickRow("e", 0);
  }

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  // The symbols of bytes that have no letter (␀ … ␟) are drawn larger than
  // letters, so that they read as clearly, at every zoom.
  void symbolsShowLargerThanLetters() {
    Memo("Memo2")->SetText(std::string("A\r\nB\x7f", 5));
    const QTextBlock block = Memo("Memo2")->document()->firstBlock();
    const auto sizeAt = [&](int position) {
      for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (position >= range.start && position < range.start + range.length)
          return range.format.intProperty(QTextFormat::FontSizeAdjustment);
      }
      return 0;
    };
    QCOMPARE(block.text(), QString("A\u240d\u240aB\u2421"));
    QCOMPARE(sizeAt(0), 0);
    QCOMPARE(sizeAt(1), 2);
    QCOMPARE(sizeAt(2), 2);
    QCOMPARE(sizeAt(3), 0);
    QCOMPARE(sizeAt(4), 2);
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

  // A text longer than a part is shown a part at each turn of the event loop:
  // the memo holds the whole text at once and is read-only until its display
  // is complete; then the display reads back exactly, in rows of at most
  // kBytesPerRow, and one Ctrl+Z takes the whole text back.
  void longTextsShowInParts_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QByteArray>("text");
    constexpr std::size_t kPart = TMemo::kPartBytes;
    std::string lines;
    while (lines.size() < 3 * kPart) lines.append(70, 'x').append("\r\n");
    std::string words;
    while (words.size() < 3 * kPart + 7) words += "word ";
    // Line breaks just before, at and after the parts' ends, and a line
    // longer than a part between them.
    std::string edges = std::string(kPart - 1, 'a') + "\r\n" + std::string(kPart, 'b') + "\r\n" +
                        std::string(2 * kPart + 3, 'c') + "\r\n\r\nd";
    const QByteArray lineBytes = QByteArray::fromStdString(lines);
    QTest::newRow("plain, lines of 70") << "Memo1" << lineBytes;
    QTest::newRow("plain, one line of words") << "Memo1" << QByteArray::fromStdString(words);
    QTest::newRow("plain, breaks at the parts' edges")
        << "Memo1" << QByteArray::fromStdString(edges);
    QTest::newRow("cipher, bytes with CR LF") << "Memo2" << lineBytes;
    QTest::newRow("cipher, one run of words") << "Memo2" << QByteArray::fromStdString(words);
  }
  void longTextsShowInParts() {
    QFETCH(QString, memo);
    QFETCH(QByteArray, text);
    TMemo* target = Memo(qPrintable(memo));
    const std::string before = "before";
    target->SetText(before);
    const std::string whole = text.toStdString();
    target->setFocus();
    target->SetText(whole);
    QCOMPARE(target->Text(), whole);
    QVERIFY(target->Showing());
    QVERIFY(target->isReadOnly());
    target->moveCursor(QTextCursor::End);
    QTest::keyClick(target, Qt::Key_Q);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(target->Text(), whole);
    QTRY_VERIFY_WITH_TIMEOUT(!target->Showing(), 20000);
    QVERIFY(!target->isReadOnly());
    for (const QString& row : DisplayRows(qPrintable(memo)))
      QVERIFY(row.size() <= static_cast<qsizetype>(TMemo::kBytesPerRow));
    TouchMemo(qPrintable(memo));  // read back from the display
    QCOMPARE(target->Text(), whole);
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);  // the touch
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(target->Text(), before);

    // A text set while another is being shown replaces it whole.
    target->SetText(whole);
    QVERIFY(target->Showing());
    target->SetText(whole + "!");
    QTRY_VERIFY_WITH_TIMEOUT(!target->Showing(), 20000);
    TouchMemo(qPrintable(memo));
    QCOMPARE(target->Text(), whole + "!");

    // Pasted inside a text, it is shown in parts too, the cursor after it.
    target->SetText(before);
    QTextCursor cursor = target->textCursor();
    cursor.setPosition(2);
    target->setTextCursor(cursor);
    QApplication::clipboard()->setText(QString::fromLatin1(text));
    target->paste();
    QCOMPARE(target->Text(), "be" + whole + "fore");
    QVERIFY(target->Showing());
    QTRY_VERIFY_WITH_TIMEOUT(!target->Showing(), 20000);
    QTest::keyClick(target, Qt::Key_Z);
    QCOMPARE(target->Text(), "be" + whole + "zfore");
  }

  // A paste of the memo's whole capacity fits into an empty memo, and into a
  // full one when it replaces everything.
  void pasteOfTheCapacityFits() {
    TMemo* memo = Memo("Memo1");
    memo->Clear();
    const std::string full(kMemoCapacity, 'x');
    QApplication::clipboard()->setText(QString::fromStdString(full));
    memo->setFocus();
    memo->paste();
    QCOMPARE(memo->Text().size(), kMemoCapacity);
    QTRY_VERIFY_WITH_TIMEOUT(!memo->Showing(), 60000);
    memo->selectAll();
    memo->paste();
    QCOMPARE(memo->Text().size(), kMemoCapacity);
    QCOMPARE(failures_, QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(!memo->Showing(), 60000);
    memo->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText("y");
    memo->paste();
    QCOMPARE(failures_, QStringList{"Text exceeds memo capacity."});
    QCOMPARE(memo->Text().size(), kMemoCapacity);
  }

  // A long line of the plain memo shows in rows of at most kBytesPerRow
  // symbols that are not part of its text: set, opened, pasted or edited at a
  // row's edge, it reads back exactly, and Enter in a row types a line break there.
  void plainRowsAreNotInTheText() {
    constexpr std::size_t kRow = TMemo::kBytesPerRow;
    const std::string text = std::string(3 * kRow + 5, 'x') + "\r\nab\r\n" + std::string(kRow, 'y');
    TMemo* memo = Memo("Memo1");
    memo->SetText(text);
    QCOMPARE(memo->Text(), text);
    QCOMPARE(memo->blockCount(), 4 + 1 + 1);  // 4 rows, ab, and a row of y
    for (const QString& row : DisplayRows("Memo1"))
      QVERIFY(row.size() <= static_cast<qsizetype>(kRow));
    TouchMemo("Memo1");  // read back from the display
    QCOMPARE(memo->Text(), text);

    // Backspace at the start of the second row takes the x before it, Delete
    // at the end of the first row the x after it.
    memo->setFocus();
    memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(1)));
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTextCursor cursor(memo->document()->findBlockByNumber(0));
    cursor.movePosition(QTextCursor::EndOfBlock);
    memo->setTextCursor(cursor);
    QTest::keyClick(memo, Qt::Key_Delete);
    std::string edited = text;
    edited.erase(0, 2);
    QCOMPARE(memo->Text(), edited);

    // Enter within a row that continues a line is a line break there.
    cursor = QTextCursor(memo->document()->findBlockByNumber(2));
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 3);
    memo->setTextCursor(cursor);
    const std::size_t at = static_cast<std::size_t>(cursor.position() - 2);  // 2 rows before
    QTest::keyClick(memo, Qt::Key_Return);
    edited.insert(at, "\r\n");
    QCOMPARE(memo->Text(), edited);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    edited.erase(at, 2);
    QCOMPARE(memo->Text(), edited);

    // A copy across rows has no break between them; a paste of a long run
    // shows in rows too and reads back exactly, also in the middle of a row.
    memo->selectAll();
    memo->copy();
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromStdString(edited).replace("\r\n", "\n"));
    QApplication::clipboard()->setText(QString(5 * kRow, u'z'));
    cursor = QTextCursor(memo->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 7);
    const std::size_t pastedAt = static_cast<std::size_t>(cursor.position() - 1);
    memo->setTextCursor(cursor);
    memo->paste();
    edited.insert(pastedAt, std::string(5 * kRow, 'z'));
    QCOMPARE(memo->Text(), edited);
    for (const QString& row : DisplayRows("Memo1"))
      QVERIFY(row.size() <= static_cast<qsizetype>(kRow));
    TouchMemo("Memo1");
    QCOMPARE(memo->Text(), edited);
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
    file.write("one\ntwo\rthree");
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

  // A textbook's block exercise set as printed: letters as decimal pairs (space
  // = 00, A = 01 …), two a block, n = 47 · 79 = 3713, e = 7; the cipher values
  // from Python's pow: textbook padding fills the last block D with the
  // space (0400 → 2838), exact padding with a 1 (0401 → 2330). The blocks
  // take input only in the numbers form.
  void aBlockExerciseAsPrinted() {
    auto* length = Find<QSpinBox>("BlockLength");
    auto* alphabet = Find<QComboBox>("Alphabet");
    auto* base = Find<QComboBox>("BlockBase");
    auto* padding = Find<QComboBox>("BlockPadding");
    QVERIFY(!length->isEnabled() && !alphabet->isEnabled() && !base->isEnabled() &&
            !padding->isEnabled());
    QCOMPARE(padding->currentText(), QString("Textbook (fill with the first symbol)"));
    Generate("47", "79");
    ClickRow("e", 1);  // e = 5, 7: the second row
    QCOMPARE(Row("e", 1), QString("7"));
    ClickNumbers();
    QVERIFY(length->isEnabled() && alphabet->isEnabled() && base->isEnabled() &&
            padding->isEnabled());
    length->setFocus();
    QTest::keyClick(length, Qt::Key_Up);  // 2
    alphabet->setCurrentIndex(2);         // Space, A–Z
    base->setCurrentIndex(1);             // decimal pairs
    TypeInMemo("Memo1", "HELLO WORLD");
    Click("Button2");
    QCOMPARE(Memo("Memo2")->Text(), std::string("1414 96 2369 2157 480 2838"));
    Memo("Memo1")->Clear();
    Click("Button3");
    QCOMPARE(Memo("Memo1")->Text(), std::string("HELLO WORLD "));  // the filling comes back
    // Exact padding, chosen by keyboard.
    padding->setFocus();
    QTest::keyClick(padding, Qt::Key_Down);
    QCOMPARE(padding->currentText(), QString("Exact (1, then 0s)"));
    Memo("Memo1")->Clear();
    TypeInMemo("Memo1", "HELLO WORLD");
    Click("Button2");
    QCOMPARE(Memo("Memo2")->Text(), std::string("1414 96 2369 2157 480 2330"));
    Memo("Memo1")->Clear();
    Click("Button3");
    QCOMPARE(Memo("Memo1")->Text(), std::string("HELLO WORLD"));
    QCOMPARE(failures_, QStringList());
    // A symbol outside the alphabet is refused, named with its place, and nothing changes.
    TypeInMemo("Memo1", "HELLO, WORLD");
    Click("Button2");
    QCOMPARE(failures_, QStringList{"',' at position 6 is not in the alphabet Space, A–Z."});
    QCOMPARE(Memo("Memo2")->Text(), std::string("1414 96 2369 2157 480 2330"));
    // A custom alphabet is typed in.
    failures_.clear();
    alphabet->setFocus();
    alphabet->lineEdit()->selectAll();
    QTest::keyClicks(alphabet, "ACGT");
    TypeInMemo("Memo1", "GATTACA");
    Click("Button2");
    Memo("Memo1")->Clear();
    Click("Button3");
    QCOMPARE(Memo("Memo1")->Text(), std::string("GATTACA"));
    QCOMPARE(failures_, QStringList());
  }

  // A failure that the window can mend offers it as a button of the failure
  // box, taken by keyboard (Alt and the button's letter): the numbers form
  // for a modulus the bytes form refuses, capitals for an alphabet of
  // capitals, and the blocks that read numbers which are no bytes; then the
  // command runs again. n = 3713 = 47 · 79, e = 17, d = 3377: "HELLO" in A–Z
  // decimal pairs is 1503 3394 1875 (Python's pow), 72^17 mod 3713 = 81.
  void failuresOfferWhatMendsThem() {
    SetFailureDisplay(nullptr);  // the real box
    QStringList asked;
    const auto answer = [&asked](Qt::Key key, Qt::KeyboardModifiers modifiers) {
      QTimer::singleShot(0, [&asked, key, modifiers] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        asked << box->text() + "\n" + box->informativeText();
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, key, modifiers);
      });
    };
    Generate("47", "79");
    ClickRow("e", 3);
    QCOMPARE(Row("e", 3), QString("17"));
    TypeInMemo("Memo1", "H");
    answer(Qt::Key_Escape, Qt::NoModifier);  // declined: nothing changes
    Click("Button2");
    QTRY_COMPARE(asked.size(), 1);
    QVERIFY(asked[0].startsWith("Modulus 3713 is too large for text"));
    QVERIFY(asked[0].contains("The numbers form writes each cipher value whole"));
    QVERIFY(!Numbers()->isChecked());
    answer(Qt::Key_S, Qt::AltModifier);  // Switch to Numbers
    Click("Button2");
    QTRY_COMPARE(asked.size(), 2);
    QVERIFY(Numbers()->isChecked());
    QCOMPARE(Memo("Memo2")->Text(), std::string("81"));

    Find<QSpinBox>("BlockLength")->setValue(2);
    Find<QComboBox>("Alphabet")->setCurrentIndex(1);   // A–Z
    Find<QComboBox>("BlockBase")->setCurrentIndex(1);  // decimal pairs
    Memo("Memo1")->Clear();
    TypeInMemo("Memo1", "HeLLo");
    answer(Qt::Key_C, Qt::AltModifier);  // Convert to Capitals
    Click("Button2");
    QTRY_COMPARE(asked.size(), 3);
    QVERIFY(asked[2].startsWith("'e' at position 2 is not in the alphabet A–Z"));
    QCOMPARE(Memo("Memo1")->Text(), std::string("HELLO"));
    QCOMPARE(Memo("Memo2")->Text(), std::string("1503 3394 1875"));

    // Decrypted as one byte a number, the blocks that read it are offered.
    Find<QSpinBox>("BlockLength")->setValue(1);
    Find<QComboBox>("Alphabet")->setCurrentIndex(0);   // Bytes
    Find<QComboBox>("BlockBase")->setCurrentIndex(0);  // b-adic
    answer(Qt::Key_U, Qt::AltModifier);  // Use Block 2, A–Z, decimal pairs, textbook padding
    Click("Button3");
    QTRY_COMPARE(asked.size(), 4);
    QVERIFY(asked[3].startsWith("Number 1, 1503, decrypts to 704, which is not a byte"));
    QVERIFY(
        asked[3].contains("Did the sender use blocks? The numbers read cleanly as Block 2, "
                          "A–Z, decimal pairs, textbook padding"));
    QCOMPARE(Find<QSpinBox>("BlockLength")->value(), 2);
    QCOMPARE(Find<QComboBox>("Alphabet")->currentText(), QString("A–Z"));
    QCOMPARE(Find<QComboBox>("BlockBase")->currentIndex(), 1);
    QCOMPARE(Memo("Memo1")->Text(), std::string("HELLOA"));  // the filling A comes back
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
    QTest::newRow("decrypt, no row") << "Button3" << false << "" << QByteArray("1") << "List index out of bounds (-1). Select a key under Public Keys (press Generate first if the list is empty).";
    QTest::newRow("encrypt, no row and a bad modulus") << "Button2" << false << "x" << QByteArray("1") << "List index out of bounds (-1). Select a key under Public Keys (press Generate first if the list is empty).";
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

QTEST_MAIN(MemosTest)
#include "window_memos_test.moc"
