// SPDX-License-Identifier: MIT
// The Attacks page as users drive it: each attack run from the page on a key
// made for it, its result fields and the pane read back; the inputs filled
// from the Keys and Exchange pages and kept where the user typed; the key
// made for Wiener's attack opened on the Keys page; the keyboard (Alt+4, the
// tab order, Enter runs); a long run that leaves the window working, and
// Cancel. Expected numbers from Python (pow, math.gcd, hashlib.sha256).
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QThreadPool>
#include <QTimer>
#include <fstream>
#include <map>

#include "rsa/attackspage.h"
#include "rsa/exchangepage.h"
#include "tests/driver.h"

namespace {

// The attacks in the order AttackKind lists them.
enum Kind {
  FactorN,
  Dictionary,
  CommonFactor,
  SmallE,
  Broadcast,
  CommonModulus,
  SmallD,
  Malleability,
  Forgery
};

// Primes from `from` upward, by a sieve of the range.
std::vector<std::uint64_t> PrimesFrom(std::uint64_t from, std::size_t count) {
  std::vector<std::uint64_t> primes;
  for (std::uint64_t n = from; primes.size() < count; ++n) {
    bool prime = n > 1;
    for (std::uint64_t d = 2; prime && d * d <= n; ++d) prime = n % d != 0;
    if (prime) primes.push_back(n);
  }
  return primes;
}

}  // namespace

class AttacksTest : public QObject, private WindowDriver {
  Q_OBJECT

 private:
  QTabWidget* Pages() { return Find<QTabWidget>("Pages"); }
  TAttacksPage* Attacks() { return Find<TAttacksPage>("AttacksPage"); }
  QString PaneText() { return Find<QTextBrowser>("Explain")->toPlainText(); }
  QString Verdict() { return Find<QLabel>("AttackVerdict")->text(); }
  void OpenAttacks() {
    QTest::keyClick(form_.get(), Qt::Key_4, Qt::AltModifier);
    QCOMPARE(Pages()->currentIndex(), 3);
  }
  void Choose(Kind kind) { Find<QComboBox>("AttackKind")->setCurrentIndex(kind); }
  // RunAndWait(): RunAttack clicked, and its result back on the window.
  void RunAndWait() {
    Click("RunAttack");
    QTRY_VERIFY_WITH_TIMEOUT(!Attacks()->Running(), 20000);
  }
  void PickKey(const QString& p, const QString& q, int row) {
    QTest::keyClick(form_.get(), Qt::Key_1, Qt::AltModifier);
    Generate(p, q);
    ClickRow("e", row);
  }
  // A class list file of the test's own, opened on the Exchange page.
  void OpenClassList(const QTemporaryDir& folder, const std::string& bytes) {
    const QString path = folder.filePath("class.csv");
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    Find<TExchangePage>("ExchangePage")->OpenClassList(path);
  }

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  // Each attack typed in and run from the page: its result fields, its
  // verdict, and a phrase of the pane.
  // Eve's own flow on the Exchange page: a row of the class list chosen and
  // an intercepted cipher pasted beside it (nothing encrypted here): Factor n
  // fills from that key and those numbers.
  void factorNFillsFromWhatEvePastedOnExchange() {
    QTemporaryDir folder;
    OpenClassList(folder, "name,n,e\nAlice,3233,17\n");
    Find<QTableView>("ClassKeys")->selectRow(0);
    Find<TMemo>("Cipher")->SetText("2790 2790 0");
    QApplication::processEvents();
    OpenAttacks();
    Choose(Kind::FactorN);
    QTRY_COMPARE(Edit("AttackModulus")->Text(), std::string("3233"));
    QCOMPARE(Edit("AttackExponent")->Text(), std::string("17"));
    QCOMPARE(Edit("AttackCiphers")->Text(), std::string("2790 2790 0"));
  }

  // A cipher made in blocks on the Exchange page: Factor n takes its block
  // form with it and reads its blocks, not one byte a number.
  void factorNReadsACipherInItsBlocks() {
    QTemporaryDir folder;
    OpenClassList(folder, "name,n,e\nAlice,3713,17\n");
    Find<QTableView>("ClassKeys")->selectRow(0);
    Find<QComboBox>("ExchangeAlphabet")->setCurrentText(QString::fromUtf8("A–Z"));
    Find<QSpinBox>("ExchangeBlockLength")->setValue(2);
    Find<TMemo>("Message")->SetText("HELLO");
    Click("EncryptForThem");
    QVERIFY(failures_.isEmpty());
    OpenAttacks();
    Choose(Kind::FactorN);
    QTRY_COMPARE(Edit("AttackModulus")->Text(), std::string("3713"));
    QCOMPARE(Find<QSpinBox>("AttackBlockLength")->value(), 2);
    RunAndWait();
    // 3713 = 47 · 79; the textbook padding fills HELLO's last block with A.
    QCOMPARE(Edit("FoundText")->Text(), std::string("HELLOA"));
  }

  void eachAttackRunsFromThePage() {
    QTemporaryDir folder;
    // 3233 = 53 · 61 and 4087 = 61 · 67 share 61.
    OpenClassList(folder, "name,n,e\nBob,2021,5\nAlice,3233,17\nCarol,4087,7\n");
    failures_.clear();
    OpenAttacks();
    const struct {
      Kind kind;
      std::map<const char*, QString> typed;
      std::map<const char*, QString> found;
      QString verdict;
      QString pane;
    } cases[] = {
        {FactorN,
         {{"AttackModulus", "3233"}, {"AttackExponent", "17"}, {"AttackCiphers", "3000 1313"}},
         {{"FoundP", "53"},
          {"FoundQ", "61"},
          {"FoundD", "2753"},
          {"FoundMessage", "72 101"},
          {"FoundText", "He"}},
         "n = 3233 = 53 · 61",
         "Eve has the private key (n, d) = (3233, 2753)"},
        {Dictionary,
         {{"AttackModulus", "3233"},
          {"AttackExponent", "17"},
          {"AttackCiphers", "3000 1313 745 745 2185"}},
         {{"FoundMessage", "Hello"}},
         "Read 4 of 4 distinct cipher values",
         "What stops it in real RSA"},
        {CommonFactor,
         {},
         {{"FoundP", "53"}, {"FoundQ", "61"}, {"FoundD", "2753"}},
         "2 of 3 keys are broken",
         "When it works"},
        {SmallE,
         {{"AttackModulus", "4189"}, {"AttackExponent", "3"}, {"AttackCipher", "3375"}},
         {{"FoundMessage", "15"}},
         "m = 15",
         "15³ = 3375 = c"},
        {Broadcast,
         {{"BroadcastModulus1", "4189"},
          {"BroadcastCipher1", "1920"},
          {"BroadcastModulus2", "4717"},
          {"BroadcastCipher2", "717"},
          {"BroadcastModulus3", "8383"},
          {"BroadcastCipher3", "313"}},
         {{"FoundMessage", "1000"}},
         "m = 1000",
         "Chinese remainder theorem"},
        {CommonModulus,
         {{"AttackModulus", "3233"},
          {"CommonExponent1", "17"},
          {"CommonExponent2", "7"},
          {"CommonCipher1", "2790"},
          {"CommonCipher2", "1317"}},
         {{"FoundMessage", "65"}},
         "m = 65",
         "When it works"},
        {SmallD,
         {{"AttackModulus", "90581"}, {"AttackExponent", "17993"}},
         {{"FoundP", "379"}, {"FoundQ", "239"}, {"FoundD", "5"}},
         "d = 5",
         "continued fraction"},
        {Malleability,
         {{"AttackModulus", "3233"},
          {"AttackExponent", "17"},
          {"AttackPrivateExponent", "2753"},
          {"AttackCipher", "3000"},
          {"AttackMultiplier", "2"}},
         {{"FoundCipher", "2375"}, {"OwnerReads", "144"}, {"FoundMessage", "72"}},
         // d under what the owner does, apart from what Eve knows.
         "m = 72",
         "What stops it in real RSA"},
        {Forgery,
         {{"AttackModulus", "3233"}, {"AttackExponent", "17"}, {"ForgerySignature", "229"}},
         {{"ForgedMessage", "Hello #5099"}},
         "found after 5099 tries",
         "Valid signature"},
    };
    for (const auto& c : cases) {
      Choose(c.kind);
      if (c.kind == CommonFactor) {
        QVERIFY(Find<QLabel>("AttackClassList")->text().startsWith("3 keys from"));
      }
      if (c.kind == Forgery) TypeInMemo("ForgeryMessage", "Hello");
      for (const auto& [field, text] : c.typed) {
        QVERIFY2(Find<QWidget>(field)->isVisible(), field);
        Type(field, text);
      }
      RunAndWait();
      for (const auto& [field, text] : c.found) {
        QVERIFY2(Find<QWidget>(field)->isVisible(), field);
        QCOMPARE(Text(field), text);
      }
      QVERIFY2(Verdict().contains(c.verdict), qPrintable(Verdict()));
      QVERIFY2(PaneText().contains(c.pane), qPrintable(c.pane));
      QVERIFY(Find<QTextBrowser>("Explain")->isVisible());
      QCOMPARE(failures_, QStringList());
    }
    // Only the chosen attack's inputs show.
    Choose(SmallE);
    QVERIFY(!Find<QWidget>("BroadcastModulus1")->isVisible());
    QVERIFY(!Find<QWidget>("AttackCiphers")->isVisible());
    QVERIFY(!Find<QWidget>("FoundP")->isVisible());
    // One that does not apply says why, in the verdict, without a failure box.
    Type("AttackModulus", "4189");
    Type("AttackExponent", "3");
    Type("AttackCipher", "3811");  // 20³ mod 4189
    RunAndWait();
    QCOMPARE(Text("FoundMessage"), QString());
    QVERIFY(Verdict().contains("c = 3811 is not m³ for any whole m"));
    QCOMPARE(failures_, QStringList());
    // A field that does not read fails, naming it.
    Type("AttackExponent", "three");
    RunAndWait();
    QCOMPARE(failures_, QStringList{"e: 'three' is not a valid integer value."});
  }

  // The inputs come from the Keys page (the selected key and the numbers
  // Encript wrote with it) and the Exchange page (its last signature); what
  // the user typed stays.
  void inputsFollowTheOtherPages() {
    PickKey("61", "53", 2);  // e = 17, d = 2753
    for (const auto& [field, text] :
         {std::pair{"H1", "72"}, {"H2", "101"}, {"H3", "108"}, {"H4", "108"}})
      Type(field, text);
    Click("Button4");
    QCOMPARE(Text("ch1"), QString("3000"));
    OpenAttacks();
    QCOMPARE(Text("AttackModulus"), QString("3233"));
    QCOMPARE(Text("AttackExponent"), QString("17"));
    QCOMPARE(Text("AttackCiphers"), QString("3000 1313 745 745"));
    QCOMPARE(Find<QLabel>("AttackSource")->text(),
             QString("Filled from the key (n, e) = (3233, 17) selected on the Keys page and the "
                     "cipher numbers Encript wrote with it; what you type is kept."));
    RunAndWait();
    QCOMPARE(Text("FoundMessage"), QString("72 101 108 108"));
    Choose(Malleability);
    QCOMPARE(Text("AttackPrivateExponent"), QString("2753"));
    QCOMPARE(Text("AttackCipher"), QString("3000"));
    QCOMPARE(Text("AttackMultiplier"), QString("2"));

    // Typed: kept when the Keys page's key changes; the rest follows it.
    Type("AttackModulus", "4189");
    PickKey("61", "53", 0);  // e = 7
    OpenAttacks();
    QCOMPARE(Text("AttackModulus"), QString("4189"));
    QCOMPARE(Text("AttackExponent"), QString("7"));
    // Emptied, it is filled again at the next choice.
    Type("AttackModulus", "");
    Choose(FactorN);
    QCOMPARE(Text("AttackModulus"), QString("3233"));

    // The Exchange page's signature, for the forgery: 1544^2753 mod 3233 = 229.
    PickKey("61", "53", 2);
    QTest::keyClick(form_.get(), Qt::Key_2, Qt::AltModifier);
    TypeInMemo("Message", "Hello");
    Click("Sign");
    QCOMPARE(Text("Signature"), QString("229"));
    OpenAttacks();
    Choose(Forgery);
    QCOMPARE(QString::fromStdString(Memo("ForgeryMessage")->Text()), QString("Hello"));
    QCOMPARE(Text("ForgerySignature"), QString("229"));
    QCOMPARE(failures_, QStringList());
  }

  // A key made for Wiener's attack falls to it, and its primes open on the Keys page.
  void madeKeyOpensOnTheKeysPage() {
    OpenAttacks();
    Choose(SmallD);
    Click("MakeAttackKeys");
    const qint64 n = Text("AttackModulus").toLongLong(), e = Text("AttackExponent").toLongLong();
    QVERIFY(n > 1000000);  // two primes of four digits
    RunAndWait();
    const qint64 p = Text("FoundP").toLongLong(), q = Text("FoundQ").toLongLong();
    QCOMPARE(p * q, n);
    QWidget* open = Find<QWidget>("OpenFoundKeys");
    QVERIFY(open->isVisible());
    // Made by a command, n and e stay when the session changes.
    QCOMPARE(Text("AttackModulus").toLongLong(), n);
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Space);
    QCOMPARE(Pages()->currentIndex(), 0);
    QCOMPARE(Text("p"), QString::number(std::min(p, q)));
    QCOMPARE(Text("q"), QString::number(std::max(p, q)));
    const int row = List("e")->SelectedRow();
    QVERIFY(row >= 0);
    QCOMPARE(Row("e", row), QString::number(e));
    QCOMPARE(Row("d", row), Text("FoundD"));
    QCOMPARE(failures_, QStringList());
  }

  // Small e, Broadcast and Common modulus make keys of their own too, into
  // their inputs, and the attack reads the message from them.
  void madeKeysFallToTheirAttacks() {
    OpenAttacks();
    for (const Kind kind : {SmallE, Broadcast, CommonModulus}) {
      Choose(kind);
      QVERIFY(Find<QWidget>("MakeAttackKeys")->isVisible());
      QCOMPARE(Find<QPushButton>("MakeAttackKeys")->text(), QString("&Make keys for this attack"));
      Click("MakeAttackKeys");
      QVERIFY(!Text(kind == Broadcast ? "BroadcastCipher3" : "AttackModulus").isEmpty());
      RunAndWait();
      QVERIFY2(Verdict().startsWith("m = "), qPrintable(Verdict()));
      QVERIFY(!Text("FoundMessage").isEmpty());
    }
    Choose(FactorN);
    QVERIFY(!Find<QWidget>("MakeAttackKeys")->isVisible());
    QCOMPARE(failures_, QStringList());
  }

  // By keyboard alone: Alt+4, the choice by its letter and the arrow keys,
  // the tab order through the inputs, Enter in a field runs; every control
  // shown has an accessible name.
  void keyboardAlone() {
    OpenAttacks();
    QTest::keyClick(form_.get(), Qt::Key_A, Qt::AltModifier);
    QComboBox* kind = Find<QComboBox>("AttackKind");
    QCOMPARE(QApplication::focusWidget(), kind);
    for (int i = 0; i < SmallE; ++i) QTest::keyClick(kind, Qt::Key_Down);
    QCOMPARE(kind->currentText(), QString("Small e"));
    QTest::keyClick(kind, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("AttackModulus"));
    KeyIn(QApplication::focusWidget(), "4189");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("AttackExponent"));
    KeyIn(QApplication::focusWidget(), "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("AttackCipher"));
    KeyIn(QApplication::focusWidget(), "3375");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!Attacks()->Running());
    QCOMPARE(Text("FoundMessage"), QString("15"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("RunAttack"));
    QTest::keyClick(form_.get(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("AttackExponent"));

    // The signed message comes before its signature.
    Choose(Forgery);
    Find<QWidget>("AttackExponent")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("ForgeryMessage"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("ForgerySignature"));

    for (int k = FactorN; k <= Forgery; ++k) {
      Choose(static_cast<Kind>(k));
      for (QWidget* control : Attacks()->findChildren<QWidget*>()) {
        // Qt's own parts of a control (qt_spinbox_lineedit) speak as the control.
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus ||
            control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
          continue;
        QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName()));
      }
    }
  }

  // Common factor over 100,000 keys runs off the window's thread: the window
  // goes on handling events, RunAttack says it runs, and the result comes
  // back. Cancel gives the button back at once and drops the result.
  void longRunLeavesTheWindowWorking() {
    const std::vector<std::uint64_t> primes = PrimesFrom(1000003, 200002);
    std::string list = "name,n,e\n";
    for (std::size_t i = 0; i + 1 < primes.size(); i += 2) {
      list += "k" + std::to_string(i / 2) + "," + std::to_string(primes[i] * primes[i + 1]) +
              ",65537\n";
    }
    // One more key shares a prime with the first key and one with the last: three are broken.
    list += "Mallory," + std::to_string(primes[0] * primes.back()) + ",65537\n";
    QTemporaryDir folder;
    OpenClassList(folder, list);
    failures_.clear();
    OpenAttacks();
    Choose(CommonFactor);
    int ticksWhileRunning = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] { ticksWhileRunning += Attacks()->Running(); });
    tick.start(5);
    Click("RunAttack");
    QVERIFY(Attacks()->Running());
    QCOMPARE(Find<QPushButton>("RunAttack")->text(), QString("Running…"));
    QVERIFY(!Find<QPushButton>("RunAttack")->isEnabled());
    QVERIFY(Find<QWidget>("CancelAttack")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!Attacks()->Running(), 30000);
    QVERIFY2(ticksWhileRunning > 0, "the event loop stood still while the attack ran");
    QVERIFY2(Verdict().contains("3 of 100,002 keys are broken"), qPrintable(Verdict()));
    QCOMPARE(Text("FoundP"), QString::number(primes[0]));
    QVERIFY(Find<QPushButton>("RunAttack")->isEnabled());
    QVERIFY(!Find<QWidget>("CancelAttack")->isVisible());

    // A forgery search on a large n, cancelled: the button is back at once, no result comes.
    Choose(Forgery);
    TypeInMemo("ForgeryMessage", "Hello");
    Type("AttackModulus", "999999999989");
    Type("AttackExponent", "65537");
    Type("ForgerySignature", "12345");
    QSignalSpy finished(Attacks(), &TAttacksPage::Finished);
    Click("RunAttack");
    QVERIFY(Attacks()->Running());
    Click("CancelAttack");
    QVERIFY(!Attacks()->Running());
    QCOMPARE(finished.count(), 1);
    QVERIFY(Find<QPushButton>("RunAttack")->isEnabled());
    QVERIFY(Verdict().startsWith("Cancelled"));
    // Escape cancels too, from the field the run was started in.
    QLineEdit* signature = Find<QLineEdit>("ForgerySignature");
    signature->setFocus();
    QTest::keyClick(signature, Qt::Key_Return);
    QVERIFY(Attacks()->Running());
    QTest::keyClick(signature, Qt::Key_Escape);
    QVERIFY(!Attacks()->Running());
    QCOMPARE(finished.count(), 2);
    QTest::qWait(300);
    QCOMPARE(Text("ForgedMessage"), QString());
    QCOMPARE(finished.count(), 2);
    QCOMPARE(failures_, QStringList());
  }

  // Cancel stops the work itself, not only the wait: a dictionary of 2^24
  // blocks with a 62-bit e modulo an even n (more than 5 s of work on two
  // threads) leaves no thread busy within a second of Cancel, after repeated
  // Run and Cancel, and after the window is closed while it runs.
  void cancelStopsTheWork() {
    QThreadPool* pool = QThreadPool::globalInstance();
    OpenAttacks();
    Choose(Dictionary);
    Type("AttackModulus", "4611686018427387904");
    Type("AttackExponent", "4611686018427387903");
    Type("AttackCiphers", "1");
    Find<QSpinBox>("AttackBlockLength")->setValue(3);
    for (int round = 0; round < 4; ++round) {
      Click("RunAttack");
      QVERIFY(Attacks()->Running());
      QTest::qWait(50);
      QVERIFY(pool->activeThreadCount() > 0);
      Click("CancelAttack");
      QVERIFY(!Attacks()->Running());
    }
    QTRY_COMPARE_WITH_TIMEOUT(pool->activeThreadCount(), 0, 1000);
    QCOMPARE(Text("FoundMessage"), QString());
    Click("RunAttack");
    QTest::qWait(50);
    QVERIFY(pool->activeThreadCount() > 0);
    Close();
    QTRY_COMPARE_WITH_TIMEOUT(pool->activeThreadCount(), 0, 1000);
    Open();
  }

  // A result belongs to the attack and the inputs it ran on: another attack
  // chosen shows none, and a changed input clears it.
  void resultBelongsToItsAttackAndInputs() {
    OpenAttacks();
    Choose(FactorN);
    Type("AttackModulus", "3233");
    Type("AttackExponent", "17");
    Type("AttackCiphers", "3000");
    RunAndWait();
    QCOMPARE(Text("FoundMessage"), QString("72"));
    Choose(Dictionary);
    QCOMPARE(Text("FoundMessage"), QString());
    QCOMPARE(Verdict(), QString());
    Choose(FactorN);
    RunAndWait();
    QCOMPARE(Text("FoundP"), QString("53"));
    Type("AttackExponent", "7");
    QCOMPARE(Text("FoundP"), QString());
    QVERIFY2(Verdict().contains("inputs changed"), qPrintable(Verdict()));
    QVERIFY(!Find<QWidget>("OpenFoundKeys")->isVisible());
  }

  // Common factor's Broken keys: every broken key in a table whose cells read
  // whole (names in UTF-8), and choosing a row fills p, q and d.
  void brokenKeysTable() {
    QTemporaryDir folder;
    // 3233 = 53 · 61 and 4087 = 61 · 67 share 61; 7^-1 mod 60 · 66 = 2263.
    OpenClassList(folder,
                  "name,n,e\nBob,2021,5\nAyşe Yılmaz,3233,17\nΣωκράτης Παπαδόπουλος,4087,7\n");
    failures_.clear();
    OpenAttacks();
    Choose(CommonFactor);
    RunAndWait();
    auto* table = Find<QTableView>("FoundKeys");
    QVERIFY(table->isVisible());
    QAbstractItemModel* model = table->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 0).data().toString(), QString("Ayşe Yılmaz"));
    QCOMPARE(model->index(1, 0).data().toString(), QString("Σωκράτης Παπαδόπουλος"));
    const QStringList second{
        model->index(1, 1).data().toString(), model->index(1, 2).data().toString(),
        model->index(1, 3).data().toString(), model->index(1, 4).data().toString()};
    QCOMPARE(second, (QStringList{"4087", "61", "67", "2263"}));
    const QFontMetrics metrics(table->font());
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 4; ++column) {
        const QString text = model->index(row, column).data().toString();
        QVERIFY2(metrics.horizontalAdvance(text) < table->columnWidth(column), qPrintable(text));
      }
    }
    QCOMPARE(Text("FoundP"), QString("53"));
    table->setFocus();
    table->selectRow(1);
    QCOMPARE(Text("FoundP"), QString("61"));
    QCOMPARE(Text("FoundQ"), QString("67"));
    QCOMPARE(Text("FoundD"), QString("2263"));
    QVERIFY(Find<QWidget>("OpenFoundKeys")->accessibleDescription().startsWith("Σωκράτης"));
    // Another class list is another input: the table goes.
    OpenClassList(folder, "name,n,e\nBob,2021,5\nAlice,3233,17\n");
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY2(Verdict().contains("class list changed"), qPrintable(Verdict()));
    QCOMPARE(failures_, QStringList());
  }

  // The page follows the zoom.
  void pageZooms() {
    OpenAttacks();
    const int height = Find<QLineEdit>("AttackModulus")->height();
    form_->SetZoom(2);
    QCOMPARE(Attacks()->font().pointSizeF(), 16.0);
    QApplication::processEvents();
    QVERIFY(Find<QLineEdit>("AttackModulus")->height() >= height * 3 / 2);
  }
};

QTEST_MAIN(AttacksTest)
#include "window_attacks_test.moc"
