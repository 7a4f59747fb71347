// SPDX-License-Identifier: MIT
// The Class page with a host window and two member windows in one process,
// on loopback, driven as users drive them: the teacher opens a class, the
// students join with the code, their keys gather with the roster's warnings,
// another key row sends the new key, and closing the class tells everyone.
// And what leaves a window: a host of the test's own records every frame a
// member sends, and none holds d, p, q or φ of its key. And the whole page
// in German: every text it shows, its statuses, warnings and failures.
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>

#include "classroom/classhost.h"
#include "classroom/protocol.h"
#include "controls/edit.h"
#include "controls/failure.h"
#include "controls/listbox.h"
#include "controls/memo.h"
#include "controls/translator.h"
#include "rsa/classpage.h"
#include "rsa/rsa.h"
#include "tests/germantext.h"

namespace {

constexpr int kWait = 10000;

// In(form, name): a control of any page by its object name; the pages not
// built yet (a page is built when first shown) are built to find it.
template <typename T>
T* In(TForm1& form, const char* name) {
  T* control = form.findChild<T*>(name);
  if (!control) {
    form.BuildEveryPage();
    control = form.findChild<T*>(name);
  }
  if (!control) qFatal("no control %s", name);
  return control;
}

// ClickRow(form, row): a click on a row of the public key list.
void ClickRow(TForm1& form, int row) {
  auto* view = In<TListBox>(form, "e");
  const QModelIndex index = view->model()->index(row, 0);
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Keys generated from p and q and the key row picked, on the Keys page.
void PickKey(TForm1& form, const QString& p, const QString& q, int row) {
  In<TEdit>(form, "p")->setText(p);
  In<TEdit>(form, "q")->setText(q);
  QTest::mouseClick(In<QPushButton>(form, "Button1"), Qt::LeftButton);
  ClickRow(form, row);
}

void Join(TForm1& form, const QString& url, const QString& name, const QString& code) {
  In<QLineEdit>(form, "ClassAddress")->setText(url);
  In<QLineEdit>(form, "JoinName")->setText(name);
  In<QLineEdit>(form, "JoinCode")->setText(code);
  QTest::mouseClick(In<QPushButton>(form, "JoinClass"), Qt::LeftButton);
}

QString Cell(TForm1& form, int row, int column) {
  const QTableWidgetItem* item = In<QTableWidget>(form, "ClassRoster")->item(row, column);
  return item ? item->text() : QString();
}

// Texts(page): every text the page shows or speaks: captions, buttons, group
// titles, the roster's headers and cells, tooltips, accessible names and
// descriptions (mnemonics taken out).
QStringList Texts(QWidget* page) {
  QStringList texts;
  for (QWidget* widget : page->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(page)) continue;
    texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
      for (int column = 0; column < table->columnCount(); ++column) {
        texts << table->horizontalHeaderItem(column)->text();
        for (int row = 0; row < table->rowCount(); ++row) texts << table->item(row, column)->text();
      }
    }
  }
  texts.removeAll(QString());
  texts.replaceInStrings("&", "");
  return texts;
}

// EnglishIn(texts): the English words and unfilled places of the texts, each
// with its text.
QStringList EnglishIn(const QStringList& texts) {
  QStringList found;
  for (const QString& text : texts) {
    const std::string utf8 = text.toStdString();
    for (const std::string& word : germantext::EnglishWordsIn(utf8))
      found << QString::fromStdString(word) + ": " + text;
    for (const std::string& place : germantext::UnfilledPlaces(utf8))
      found << QString::fromStdString(place) + ": " + text;
  }
  return found;
}

}  // namespace

class ClassWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    static const QTemporaryDir settings;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings().clear();
    SetFailureDisplay([this](const QString&, const QString& text) { failures_ << text; });
  }
  void cleanup() {
    SetFailureDisplay(nullptr);
    UseLanguage(i18n::Language::English);
  }

  void aClassGathersItsKeysAndEnds() {
    TForm1 teacher, alice, bob;
    for (TForm1* form : {&teacher, &alice, &bob}) form->show();
    QTest::keyClick(&teacher, Qt::Key_5, Qt::AltModifier);
    In<QLineEdit>(teacher, "ClassName")->setText("7b");
    QTest::mouseClick(In<QPushButton>(teacher, "OpenClass"), Qt::LeftButton);
    const QString code = In<QLabel>(teacher, "ClassCode")->text();
    QCOMPARE(code.size(), 6);
    const QString url = QStringLiteral("ws://127.0.0.1:%1/class")
                            .arg(In<TClassPage>(teacher, "ClassPage")->Host()->Port());
    QVERIFY(In<QLabel>(teacher, "ClassUrl")->text().endsWith(url.mid(url.lastIndexOf(':'))));

    // 3233 = 53 · 61 (φ = 3120: e = 7, 11, 17 in rows 0 to 2) and 3599 = 59 · 61 share the
    // prime 61.
    PickKey(alice, "61", "53", 0);
    PickKey(bob, "59", "61", 0);
    Join(alice, url, "Alice", code.toLower());  // the code in any case
    Join(bob, url, "Bob", code);
    QTRY_COMPARE_WITH_TIMEOUT(In<QTableWidget>(teacher, "ClassRoster")->rowCount(), 2, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(Cell(teacher, 0, 2), QString("3233"), kWait);
    QCOMPARE(Cell(teacher, 0, 3), QString("7"));
    QCOMPARE(Cell(teacher, 1, 2), QString("3599"));
    QVERIFY2(Cell(teacher, 0, 5).contains("Shares the prime 61 with Bob's modulus"),
             qPrintable(Cell(teacher, 0, 5)));
    QVERIFY(Cell(teacher, 1, 5).contains("Shares the prime 61 with Alice's modulus"));
    // The students see the roster too.
    QTRY_COMPARE_WITH_TIMEOUT(In<QTableWidget>(alice, "ClassRoster")->rowCount(), 2, kWait);
    QVERIFY(In<QLabel>(alice, "ClassStatus")->text().startsWith("Joined the class “7b” as Alice"));

    // Another key row on Alice's Keys page: the class gets her new e.
    ClickRow(alice, 2);
    QTRY_COMPARE_WITH_TIMEOUT(Cell(teacher, 0, 3), QString("17"), kWait);

    // A wrong code is refused, and said.
    TForm1 mallory;
    Join(mallory, url, "Mallory", "XXXXXX");
    QTRY_COMPARE_WITH_TIMEOUT(In<QLabel>(mallory, "ClassStatus")->text(),
                              QString("Not joined: wrong class code."), kWait);

    QTest::mouseClick(In<QPushButton>(teacher, "CloseClass"), Qt::LeftButton);
    for (TForm1* form : {&alice, &bob}) {
      QTRY_VERIFY_WITH_TIMEOUT(
          In<QLabel>(*form, "ClassStatus")->text().startsWith("The class has ended"), kWait);
      QVERIFY(In<QPushButton>(*form, "JoinClass")->isEnabled());
    }
    QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join('\n')));
  }

  // The lesson through the class, by the pages alone: Bob sends Alice a
  // cipher that she decrypts, Alice sends Bob a signed message that he
  // verifies, and Eve, once the teacher lets her listen, opens her copy of
  // a cipher and breaks the key it was made for.
  void messagesTravelAndEveListens() {
    TForm1 teacher, alice, bob, eve;
    for (TForm1* form : {&teacher, &alice, &bob, &eve}) form->show();
    In<QLineEdit>(teacher, "ClassName")->setText("7b");
    QTest::mouseClick(In<QPushButton>(teacher, "OpenClass"), Qt::LeftButton);
    const QString code = In<QLabel>(teacher, "ClassCode")->text();
    const QString url = QStringLiteral("ws://127.0.0.1:%1/class")
                            .arg(In<TClassPage>(teacher, "ClassPage")->Host()->Port());
    PickKey(alice, "61", "53", 0);  // n = 3233, e = 7
    PickKey(bob, "59", "71", 0);    // n = 4189
    PickKey(eve, "101", "103", 0);
    Join(alice, url, "Alice", code);
    Join(bob, url, "Bob", code);
    In<QCheckBox>(eve, "JoinAsEve")->setChecked(true);
    Join(eve, url, "Eve", code);
    QTRY_COMPARE_WITH_TIMEOUT(In<QTableWidget>(teacher, "ClassRoster")->rowCount(), 3, kWait);
    // The students work on their Exchange pages now.
    for (TForm1* form : {&alice, &bob, &eve}) In<QTabWidget>(*form, "Pages")->setCurrentIndex(1);
    // Bob's class list is the roster: Alice's row fills her key.
    auto* keys = In<QTableView>(bob, "ClassKeys");
    QTRY_COMPARE_WITH_TIMEOUT(keys->model()->rowCount(), 3, kWait);  // every member sent a key
    keys->selectRow(0);
    QCOMPARE(In<TEdit>(bob, "TheirName")->Text(), std::string("Alice"));
    QCOMPARE(In<TEdit>(bob, "TheirModulus")->Text(), std::string("3233"));
    QCOMPARE(In<TEdit>(bob, "MyName")->Text(), std::string("Bob"));  // the name the class knows
    In<QCheckBox>(teacher, "LetEveListen")->click();
    In<TMemo>(bob, "Message")->SetText("Meet at four");
    QTest::mouseClick(In<QPushButton>(bob, "EncryptForThem"), Qt::LeftButton);
    QTest::mouseClick(In<QPushButton>(bob, "SendToThem"), Qt::LeftButton);
    // Alice opens it and decrypts it with her key.
    auto* inbox = In<QTableWidget>(alice, "Inbox");
    QTRY_COMPARE_WITH_TIMEOUT(inbox->rowCount(), 1, kWait);
    QCOMPARE(inbox->item(0, 0)->text(), QString("Bob"));
    inbox->setCurrentCell(0, 0);
    QTest::mouseClick(In<QPushButton>(alice, "OpenInbox"), Qt::LeftButton);
    In<TMemo>(alice, "Message")->SetText("");
    QTest::mouseClick(In<QPushButton>(alice, "DecryptMine"), Qt::LeftButton);
    QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join('\n')));
    QCOMPARE(QString::fromStdString(In<TMemo>(alice, "Message")->Text()), QString("Meet at four"));
    // Alice signs an answer for Bob; he opens it and verifies it with her key.
    In<TMemo>(alice, "Message")->SetText("Yes, at four");
    QTest::mouseClick(In<QPushButton>(alice, "Sign"), Qt::LeftButton);
    In<TEdit>(alice, "TheirName")->SetText("Bob");
    QTest::mouseClick(In<QPushButton>(alice, "SendSignedToThem"), Qt::LeftButton);
    auto* bobsInbox = In<QTableWidget>(bob, "Inbox");
    QTRY_COMPARE_WITH_TIMEOUT(bobsInbox->rowCount(), 1, kWait);
    bobsInbox->setCurrentCell(0, 0);
    QTest::mouseClick(In<QPushButton>(bob, "OpenInbox"), Qt::LeftButton);
    QCOMPARE(In<TEdit>(bob, "TheirModulus")->Text(), std::string("3233"));  // the sender's key
    QTest::mouseClick(In<QPushButton>(bob, "Verify"), Qt::LeftButton);
    QVERIFY2(In<QLabel>(bob, "Verdict")->text().startsWith("Valid signature"),
             qPrintable(In<QLabel>(bob, "Verdict")->text()));
    // Eve got copies of both; she opens the cipher: Alice's key and the numbers.
    auto* evesInbox = In<QTableWidget>(eve, "Inbox");
    QTRY_COMPARE_WITH_TIMEOUT(evesInbox->rowCount(), 2, kWait);
    evesInbox->setCurrentCell(1, 0);  // the older: Bob's cipher
    QCOMPARE(evesInbox->item(1, 2)->text(), QString("cipher (overheard)"));
    QTest::mouseClick(In<QPushButton>(eve, "OpenInbox"), Qt::LeftButton);
    QCOMPARE(In<TEdit>(eve, "TheirName")->Text(), std::string("Alice"));
    QCOMPARE(In<TEdit>(eve, "TheirModulus")->Text(), std::string("3233"));
    QTest::mouseClick(In<QPushButton>(eve, "BreakTheirs"), Qt::LeftButton);
    // 7 · 1783 = 12481 = 4 · 3120 + 1: Alice's d; then the message, byte by byte (M = 77, e = 101).
    const QString pane = In<QTextBrowser>(eve, "Explain")->toPlainText();
    QVERIFY2(pane.contains("Eve has the private key (n, d) = (3233, 1783)"),
             qPrintable(pane.left(1500)));
    QVERIFY(pane.contains("Eve has intercepted the Cipher sent to Alice"));
    QVERIFY(pane.contains("3004\n77\nM\n3071\n101\ne"));
    // The Attacks page takes what she opened: Alice's n and e and the numbers, ready for Factor n.
    In<QTabWidget>(eve, "Pages")->setCurrentIndex(3);
    QTRY_COMPARE_WITH_TIMEOUT(In<TEdit>(eve, "AttackModulus")->Text(), std::string("3233"), kWait);
    QVERIFY(In<TEdit>(eve, "AttackCiphers")->Text().starts_with("3004 3071 3071"));
    QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join('\n')));
  }

  // A key of the largest primes: d, p, q and φ are long numbers, and none of
  // them is in any frame the window sends.
  void nothingSecretLeavesTheWindow() {
    QWebSocketServer server("test", QWebSocketServer::NonSecureMode);
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QStringList frames;
    std::unique_ptr<QWebSocket> peer;
    connect(&server, &QWebSocketServer::newConnection, this, [&] {
      peer.reset(server.nextPendingConnection());
      connect(peer.get(), &QWebSocket::textMessageReceived, this, [&](const QString& text) {
        frames << text;
        if (frames.size() == 1) {
          peer->sendTextMessage(QString::fromStdString(classroom::Encode(
              classroom::HostFrame(classroom::Welcome{1, "Alice", "t", "7b", {}}))));
        }
      });
    });
    TForm1 alice;
    alice.show();
    PickKey(alice, "2147483647", "2147483629", 0);
    Join(alice, QStringLiteral("ws://127.0.0.1:%1/class").arg(server.serverPort()), "Alice",
         "K7P2QX");
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, kWait);
    ClickRow(alice, 1);
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 2, kWait);
    const QString d0 = QString::fromStdString(In<TListBox>(alice, "d")->Item(0));
    const QString d1 = QString::fromStdString(In<TListBox>(alice, "d")->Item(1));
    // n = 2147483647 · 2147483629 = 4611685975477714963, φ = 2147483646 · 2147483628 =
    // 4611685971182747688.
    for (const QString& secret :
         {d0, d1, QString("2147483647"), QString("2147483629"), QString("4611685971182747688")}) {
      for (const QString& frame : frames) QVERIFY2(!frame.contains(secret), qPrintable(frame));
    }
    QVERIFY2(frames[0].contains("\"n\":\"4611685975477714963\""), qPrintable(frames.join('\n')));
  }

  // The page in German as the teacher and two students use it: every text it
  // shows at each step, the statuses with their values, the roster's cells
  // and warnings, and the failures of a name, an address and a code.
  void thePageInGerman() {
    UseLanguage(i18n::Language::German);
    failures_.clear();
    TForm1 teacher, alice, bob;
    for (TForm1* form : {&teacher, &alice, &bob}) form->show();
    auto* page = In<TClassPage>(teacher, "ClassPage");
    QCOMPARE(In<QPushButton>(teacher, "OpenClass")->text(), QString("Klasse ö&ffnen"));
    QCOMPARE(In<QLineEdit>(teacher, "ClassName")->text(), QString("Klasse"));
    // The walk reaches the group titles, the roster's headers and the tooltips.
    const QStringList first = Texts(page);
    for (const char* text : {"Lehrkraft: eine Klasse eröffnen", "Rolle", "M&itglieder",
                             "Der Code, den die Lehrkraft zeigt"}) {
      QVERIFY2(first.contains(QString(text).remove('&')), text);
    }
    QStringList english = EnglishIn(first);

    // The failures a user meets first, each in German with its reason.
    In<QLineEdit>(teacher, "ClassName")->setText(" ");
    QTest::mouseClick(In<QPushButton>(teacher, "OpenClass"), Qt::LeftButton);
    Join(alice, "http://x", "Alice", "K");
    Join(alice, "ws://127.0.0.1:1/class", " ", "K");
    Join(alice, "ws://127.0.0.1:1/class", "Alice", "");
    QCOMPARE(failures_.join('\n'),
             (QStringList{"Der Name der Klasse: ein Name darf nicht leer sein.",
                          "„http://x“ ist keine Adresse einer Klasse: "
                          "ws://ADRESSE:PORT/class.",
                          "Mein Name: ein Name darf nicht leer sein.",
                          "Gib den Beitrittscode der Klasse ein."})
                 .join('\n'));
    english << EnglishIn(failures_);
    failures_.clear();
    // Nobody on port 1: Qt's reason in German too.
    Join(alice, "ws://127.0.0.1:1/class", "Alice", "K");
    QCOMPARE(In<QLabel>(alice, "ClassStatus")->text(),
             QString("Beitritt zu ws://127.0.0.1:1/class …"));
    QTRY_COMPARE_WITH_TIMEOUT(In<QLabel>(alice, "ClassStatus")->text(),
                              QString("Unter ws://127.0.0.1:1/class antwortet keine Klasse: "
                                      "Verbindung verweigert."),
                              kWait);

    In<QLineEdit>(teacher, "ClassName")->setText("7b");
    QTest::mouseClick(In<QPushButton>(teacher, "OpenClass"), Qt::LeftButton);
    const QString code = In<QLabel>(teacher, "ClassCode")->text();
    const QString url = QStringLiteral("ws://127.0.0.1:%1/class").arg(page->Host()->Port());
    QCOMPARE(
        In<QLabel>(teacher, "ClassStatus")->text(),
        QString("Die Klasse „7b“ ist eröffnet: Schülerinnen und Schüler treten mit dem Code %1 "
                "unter %2 bei.")
            .arg(code, page->Host()->Url()));
    // 3233 = 53 · 61 and 3599 = 59 · 61 share 61; 253 = 11 · 23 is below 256, and its e = 21 is d.
    PickKey(alice, "61", "53", 0);
    PickKey(bob, "23", "11", 6);
    QCOMPARE(In<TListBox>(bob, "e")->Item(6), std::string("21"));
    Join(alice, url, "Alice", code);
    In<QCheckBox>(bob, "JoinAsEve")->setChecked(true);
    Join(bob, url, "Bob", code);
    // The box unticked before the welcome: he joined as Eve, and the status says so.
    In<QCheckBox>(bob, "JoinAsEve")->setChecked(false);
    QTRY_COMPARE_WITH_TIMEOUT(In<QTableWidget>(teacher, "ClassRoster")->rowCount(), 2, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(Cell(teacher, 1, 2), QString("253"), kWait);
    QCOMPARE(Cell(teacher, 0, 1), QString("Schüler"));
    QCOMPARE(Cell(teacher, 1, 1), QString("Eve"));
    QCOMPARE(Cell(teacher, 0, 4), QString("ja"));
    QCOMPARE(Cell(teacher, 1, 5),
             QString("n = 253 ist kleiner als 256: Die Bytes 253 bis 255 kommen nach der "
                     "Verschlüsselung nicht zurück. e = d = 21: Der private Exponent ist der "
                     "öffentliche, daher kann jeder entschlüsseln."));
    QTRY_VERIFY_WITH_TIMEOUT(!In<QLabel>(bob, "ClassStatus")->text().startsWith("Beitritt"), kWait);
    QCOMPARE(In<QLabel>(alice, "ClassStatus")->text(),
             QString("Der Klasse „7b“ als Alice beigetreten."));
    QCOMPARE(In<QLabel>(bob, "ClassStatus")->text(),
             QString("Der Klasse „7b“ als Bob (Eve) beigetreten."));
    english << EnglishIn(Texts(page)) << EnglishIn(Texts(In<TClassPage>(alice, "ClassPage")));

    // Refused: the wire's reason in the reader's language.
    TForm1 mallory;
    Join(mallory, url, "Alice", code);
    QTRY_COMPARE_WITH_TIMEOUT(In<QLabel>(mallory, "ClassStatus")->text(),
                              QString("Nicht beigetreten: der Name „Alice“ ist schon vergeben."),
                              kWait);
    QTest::mouseClick(In<QPushButton>(bob, "LeaveClass"), Qt::LeftButton);
    QCOMPARE(
        In<QLabel>(bob, "ClassStatus")->text(),
        QString("Du hast die Klasse verlassen. Deine Schlüssel, Nachrichten und Texte bleiben."));
    QTRY_COMPARE_WITH_TIMEOUT(In<QTableWidget>(teacher, "ClassRoster")->rowCount(), 1, kWait);
    QTest::mouseClick(In<QPushButton>(teacher, "CloseClass"), Qt::LeftButton);
    QCOMPARE(In<QLabel>(teacher, "ClassStatus")->text(), QString("Die Klasse ist beendet."));
    QTRY_COMPARE_WITH_TIMEOUT(
        In<QLabel>(alice, "ClassStatus")->text(),
        QString("Die Klasse ist beendet. Deine Schlüssel, Nachrichten und Texte bleiben."), kWait);
    english << EnglishIn(Texts(page)) << EnglishIn(Texts(In<TClassPage>(alice, "ClassPage")));
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
    QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join('\n')));
  }

  // A connection lost, in German: the status, and a send meanwhile refused.
  // A host of the test's own welcomes Alice once, closes, and answers no rejoin.
  void aLostConnectionInGerman() {
    UseLanguage(i18n::Language::German);
    failures_.clear();
    QWebSocketServer server("test", QWebSocketServer::NonSecureMode);
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    std::vector<std::unique_ptr<QWebSocket>> peers;
    connect(&server, &QWebSocketServer::newConnection, this, [&] {
      peers.emplace_back(server.nextPendingConnection());
      if (peers.size() > 1) return;
      QWebSocket* first = peers.back().get();
      connect(first, &QWebSocket::textMessageReceived, this, [first] {
        const std::vector<classroom::Member> roster{{"Alice", classroom::Role::Student, {}, true},
                                                    {"Bob", classroom::Role::Student, {}, true}};
        first->sendTextMessage(QString::fromStdString(classroom::Encode(
            classroom::HostFrame(classroom::Welcome{1, "Alice", "t", "7b", roster}))));
        first->close();
      });
    });
    TForm1 alice;
    alice.show();
    PickKey(alice, "61", "53", 0);
    Join(alice, QStringLiteral("ws://127.0.0.1:%1/class").arg(server.serverPort()), "Alice",
         "K7P2QX");
    QTRY_COMPARE_WITH_TIMEOUT(In<QLabel>(alice, "ClassStatus")->text(),
                              QString("Die Verbindung zur Klasse ist verloren: Sobald sie wieder "
                                      "da ist, trittst du wieder bei …"),
                              kWait);
    In<TEdit>(alice, "TheirName")->SetText("Bob");
    In<TMemo>(alice, "Cipher")->SetText("2790");
    QTest::mouseClick(In<QPushButton>(alice, "SendToThem"), Qt::LeftButton);
    QCOMPARE(failures_, QStringList{"Die Verbindung zur Klasse besteht gerade nicht: Versuche es "
                                    "gleich noch einmal."});
  }

 private:
  QStringList failures_;
};

QTEST_MAIN(ClassWindowTest)
#include "window_class_test.moc"
