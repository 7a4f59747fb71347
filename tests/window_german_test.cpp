// SPDX-License-Identifier: MIT
// The window in German, walked as a new user walks the lesson: every page,
// the Keys page's commands and every warning, the exchange, every exercise
// step, every attack, the class and the real keys. After each step every text
// the window shows or says is read back (labels, buttons, group titles, list
// items and headers, tooltips, accessible names and descriptions, fields and
// memos, the pane, the failure box) and none may hold an English word or a
// place left unfilled.
//
// The texts are checked by area, each translated in its own files, so that a
// failure says where the English is left.
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "controls/translator.h"
#include "controls/warningmark.h"
#include "rsa/attackspage.h"
#include "rsa/exchangepage.h"
#include "rsa/realkeyspage.h"
#include "tests/driver.h"
#include "tests/germantext.h"

namespace {

// The areas whose texts are checked, each translated in its own files.
constexpr const char* kWindow = "the window: tabs, Keys, Exchange and Exercise pages, controls";
constexpr const char* kAttacksPage = "the Attacks page";
constexpr const char* kRealKeysPage = "the Real keys page";
constexpr const char* kAttacks = "the attacks: their names, summaries, verdicts and the pane";
constexpr const char* kKeysPane = "the pane of the Keys page: keys, Euclid, numbers, warnings";
constexpr const char* kLessonsPane =
    "the lessons: blocks, signatures, exercises, classes, real keys (the pane, and quoted)";
constexpr const char* kResults = "what the session writes: verdicts, statuses, failures";
constexpr const char* kClassPage = "the Class page";

// Options of commands quoted as typed ("openssl pkeyutl -decrypt").
const QRegularExpression kOptions("(^|\\s)-[a-z]+\\b");
// Hexadecimal numbers ("373be1a3") and runs of bytes ("e3 b0 be 42"), whose
// letters make no words.
const QRegularExpression kHexadecimal(
    "\\b[0-9a-fA-F]*[0-9][0-9a-fA-F]*\\b|(\\b[0-9a-f]{2}\\b[ …]+){2,}[0-9a-f]{2}\\b");

// Faults(text): the English words and unfilled places of one text, in words.
QString Faults(const QString& shown) {
  QString text = shown;
  text.remove(kOptions).remove(kHexadecimal);
  // A mnemonic's & splits no word.
  text.replace("&&", "\x01").remove('&');
  const std::string utf8 = text.toStdString();
  QStringList faults;
  // The words of the list German writes alike, as the table tests take them
  // (tests/germanfixture.h): "der Broadcast", the name Wiener.
  static const std::set<std::string> shared = {"name", "broadcast", "wiener"};
  for (const std::string& word : germantext::EnglishWordsIn(utf8)) {
    if (shared.count(word) == 0) faults << QString::fromStdString(word);
  }
  for (const std::string& place : germantext::UnfilledPlaces(utf8))
    faults << QString::fromStdString(place);
  faults.removeDuplicates();
  return faults.mid(0, 8).join(", ");
}

// ShownText(document): the document's text as it reads, a superscript or
// subscript apart from what stands before it ("bᵉ" is no word "be").
QString ShownText(const QTextDocument* document) {
  QString text;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      const QTextFragment fragment = part.fragment();
      const auto align = fragment.charFormat().verticalAlignment();
      const bool raised =
          align == QTextCharFormat::AlignSuperScript || align == QTextCharFormat::AlignSubScript;
      text += raised ? " " + fragment.text() + " " : fragment.text();
    }
    text += '\n';
  }
  return text;
}

void Add(QStringList& texts, const QString& text) {
  if (!text.trimmed().isEmpty()) texts << text;
}

// The texts one widget shows or says.
QStringList TextsOf(QWidget* widget) {
  QStringList texts;
  for (const QString& text :
       {widget->toolTip(), widget->accessibleName(), widget->accessibleDescription(),
        widget->whatsThis(), widget->statusTip()})
    Add(texts, text);
  if (auto* label = qobject_cast<QLabel*>(widget)) Add(texts, label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    Add(texts, button->text());
    if (auto* push = qobject_cast<QPushButton*>(button); push && push->menu()) {
      for (QAction* action : push->menu()->actions()) Add(texts, action->text());
    }
  }
  if (auto* group = qobject_cast<QGroupBox*>(widget)) Add(texts, group->title());
  if (auto* box = qobject_cast<QComboBox*>(widget)) {
    for (int i = 0; i < box->count(); ++i) Add(texts, box->itemText(i));
  }
  if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
    for (int i = 0; i < tabs->count(); ++i) {
      Add(texts, tabs->tabText(i));
      Add(texts, tabs->tabToolTip(i));
    }
  }
  if (auto* field = qobject_cast<QLineEdit*>(widget)) {
    Add(texts, field->text());
    Add(texts, field->placeholderText());
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) Add(texts, memo->toPlainText());
  if (auto* browser = qobject_cast<QTextEdit*>(widget)) Add(texts, ShownText(browser->document()));
  if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
    const QAbstractItemModel* model = view->model();
    for (int column = 0; column < model->columnCount(); ++column) {
      Add(texts, model->headerData(column, Qt::Horizontal).toString());
      for (int row = 0; row < std::min(model->rowCount(), 20); ++row) {
        for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
          Add(texts, model->index(row, column).data(role).toString());
      }
    }
  }
  if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget)) {
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Help})
      Add(texts, spoken->text(kind));
    // A list's rows, as a screen reader reads them.
    if (qobject_cast<QAbstractItemView*>(widget)) {
      for (int i = 0; i < std::min(spoken->childCount(), 10); ++i) {
        if (QAccessibleInterface* row = spoken->child(i)) Add(texts, row->text(QAccessible::Name));
      }
    }
  }
  return texts;
}

// The object names of what the session writes into a page, and what the
// attacks' descriptors name; the rest of a page is its own.
const std::map<std::string, const char*> kWrittenBy = {
    {"AttackKind", kAttacks},
    {"AttackSummary", kAttacks},
    {"AttackSource", kAttacks},
    {"AttackVerdict", kAttacks},
    {"MakeAttackKeys", kAttacks},
    {"RealTime", kResults},
    {"RealVerdict", kResults},
    {"ExerciseStatus", kResults},
    {"ReleaseStatus", kResults},
    {"WorksheetsStatus", kResults},
    // The lessons' sentences where a page quotes them: the verdict of a
    // signature, the class list's shared primes, the exercise's verdicts and score.
    {"Verdict", kLessonsPane},
    {"ClassKeys", kLessonsPane},
    {"ExerciseScore", kLessonsPane},
    {"AnswerN", kLessonsPane},
    {"AnswerPhi", kLessonsPane},
    {"AnswerD", kLessonsPane},
    {"AnswerCipher", kLessonsPane},
    {"AnswerPlain", kLessonsPane},
    {"AnswerNVerdict", kLessonsPane},
    {"AnswerPhiVerdict", kLessonsPane},
    {"AnswerDVerdict", kLessonsPane},
    {"AnswerCipherVerdict", kLessonsPane},
    {"AnswerPlainVerdict", kLessonsPane},
};

}  // namespace

class GermanTest : public QObject, private WindowDriver {
  Q_OBJECT

 private:
  QTabWidget* Pages() { return Find<QTabWidget>("Pages"); }
  QString PaneText() { return Find<QTextBrowser>("Explain")->toPlainText(); }

  // AreaOf(widget, pane): the area whose files hold the widget's texts.
  const char* AreaOf(QWidget* widget, const char* pane) {
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
      // A caption the attack's descriptor gives (the found message's).
      if (label->buddy()->objectName() == "FoundMessage") return kAttacks;
    }
    for (QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
      const std::string name = at->objectName().toStdString();
      if (const auto written = kWrittenBy.find(name); written != kWrittenBy.end())
        return written->second;
      if (name == "Explain") return pane;
      if (name == "AttacksPage") return kAttacksPage;
      if (name == "RealKeysPage") return kRealKeysPage;
      if (name == "ClassPage") return kClassPage;
    }
    return kWindow;
  }

  // Read(where, pane): every text the window shows now, by area (the pane's
  // in the area named), and the failure box's; each checked.
  void Read(const QString& where, const char* pane) {
    QApplication::processEvents();
    std::map<std::string, QStringList> faults;
    QList<QWidget*> widgets = form_->findChildren<QWidget*>();
    widgets.prepend(form_.get());
    for (QWidget* widget : widgets) {
      // A warning mark is read with the warnings, below.
      if (!widget->isVisible() || qobject_cast<TWarningMark*>(widget)) continue;
      const char* area = AreaOf(widget, pane);
      for (const QString& text : TextsOf(widget)) {
        if (const QString found = Faults(text); !found.isEmpty())
          faults[area] << QString("%1 (%2): “%3”").arg(widget->objectName(), found, text.left(300));
      }
      // The controls' own menus (a memo's Open… and Save As…).
      for (QAction* action : widget->actions()) {
        for (const QString& text : {action->text(), action->toolTip()}) {
          if (const QString found = Faults(text); !found.isEmpty())
            faults[kWindow]
                << QString("%1's menu (%2): “%3”").arg(widget->objectName(), found, text);
        }
      }
    }
    // The Keys page's warnings are the pane's; the Exchange page's the
    // session's and the lessons' (the class list's shared primes).
    for (TWarningMark* mark : form_->findChildren<TWarningMark*>()) {
      if (!mark->isVisible()) continue;
      const char* area = Find<QWidget>("KeysPage")->isAncestorOf(mark) ? kKeysPane : kLessonsPane;
      if (const QString found = Faults(mark->Warning()); !found.isEmpty())
        faults[area] << QString("warning (%1): “%2”").arg(found, mark->Warning());
    }
    const QStringList boxes = QStringList(failures_) << caption_;
    for (const QString& text : boxes) {
      if (const QString found = Faults(text); !found.isEmpty())
        faults[kResults] << QString("failure box (%1): “%2”").arg(found, text);
    }
    failures_.clear();
    caption_.clear();
    for (const char* area : {kWindow, kAttacksPage, kRealKeysPage, kAttacks, kKeysPane,
                             kLessonsPane, kResults, kClassPage}) {
      const QStringList& found = faults[area];
      QVERIFY2(found.isEmpty(), qPrintable(where + ": " + area + ":\n  " + found.join("\n  ")));
    }
  }

  void OpenPage(int index) {
    QTest::keyClick(form_.get(), Qt::Key(Qt::Key_1 + index), Qt::AltModifier);
    QCOMPARE(Pages()->currentIndex(), index);
  }
  void PickKey(const QString& p, const QString& q, int row) {
    OpenPage(0);
    Generate(p, q);
    ClickRow("e", row);
  }
  void ShowPane() {
    if (!Find<QTextBrowser>("Explain")->isVisible()) QTest::keyClick(form_.get(), Qt::Key_F1);
  }
  TAttacksPage* Attacks() { return Find<TAttacksPage>("AttacksPage"); }
  TRealKeysPage* RealKeys() { return Find<TRealKeysPage>("RealKeysPage"); }
  void OpenClassList(const QTemporaryDir& folder, const std::string& bytes) {
    const QString path = folder.filePath("klasse.csv");
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    Find<TExchangePage>("ExchangePage")->OpenClassList(path);
  }

 private slots:
  void initTestCase() { UseLanguage(i18n::Language::German); }
  void cleanupTestCase() { UseLanguage(i18n::Language::English); }
  void init() { Open(); }
  void cleanup() { Close(); }

  // Each page as it opens, with the pane beside it.
  void everyPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pane");
    // Before any command the pane says what to do first (the window's own text).
    const char* panes[] = {kWindow,  kLessonsPane, kLessonsPane,
                           kAttacks, kLessonsPane, kLessonsPane};
    for (int page = 0; page < 6; ++page)
      QTest::addRow("page %d", page + 1) << page << QString(panes[page]);
  }
  void everyPage() {
    QFETCH(int, page);
    QFETCH(QString, pane);
    OpenPage(page);
    Read("opened", nullptr);
    ShowPane();
    Read("with the pane", pane.toUtf8().constData());
  }

  // The Keys page's lesson: Generate, a key, the text and the numbers
  // encrypted and decrypted, Break.
  void theKeysPage() {
    ShowPane();
    PickKey("61", "53", 2);
    Read("a key picked", kKeysPane);
    Click("Button2");
    Read("the text encrypted", kKeysPane);
    Click("Button3");
    Read("the text decrypted", kKeysPane);
    Click("Button4");
    Read("the numbers encrypted", kKeysPane);
    Click("Button5");
    Read("the numbers decrypted", kKeysPane);
    Click("Attack");
    Read("Break", kAttacks);
  }

  // Every warning beside its control and at the top of the pane: the Keys
  // page's with a key picked, the Exchange page's on their key 3233, 17.
  void everyWarning_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("p not prime") << 0 << "p"
                                 << "9";
    QTest::newRow("p = q") << 0 << "q"
                           << "23";
    QTest::newRow("no keys") << 0 << "p"
                             << "1";
    QTest::newRow("p changed since Generate") << 0 << "p"
                                              << "29";
    QTest::newRow("n is not p · q") << 0 << "n"
                                    << "255";
    QTest::newRow("plain number at or above n") << 0 << "H1"
                                                << "300";
    QTest::newRow("their n below 256") << 1 << "TheirModulus"
                                       << "253";
    QTest::newRow("their n prime") << 1 << "TheirModulus"
                                   << "3229";
    QTest::newRow("e shares a prime with n") << 1 << "TheirExponent"
                                             << "61";
    QTest::newRow("signature not below n") << 1 << "Signature"
                                           << "3233";
    QTest::newRow("no key line") << 1 << "TheirModulus"
                                 << "Ben,3233";
    QTest::newRow("no key of mine") << 1 << "MyName"
                                    << "Anna";
  }
  void everyWarning() {
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, text);
    Click("Button1");
    if (QString(QTest::currentDataTag()) != "no key of mine") ClickRow("e", 0);
    OpenPage(page);
    ShowPane();
    if (page == 1) {
      Type("TheirModulus", "3233");
      Type("TheirExponent", "17");
    }
    Type(qPrintable(field), text);
    Read("warned", page == 0 ? kKeysPane : kLessonsPane);
  }

  // What the window refuses, in its failure box.
  void failures() {
    OpenPage(0);
    Click("Button1");
    Click("Button2");  // no key selected
    Read("Encript without a key", kKeysPane);
    Type("p", "zwölf");
    Click("Button1");
    Read("p not a number", kKeysPane);
    Generate("61", "53");
    ClickRow("e", 0);
    Click("Button2");  // a modulus above 256 in the bytes form
    Read("the text at n = 3233", kKeysPane);
    OpenPage(5);
    Type("RealExponent", "drei");
    Click("RealGenerate");
    Read("e not a number", kLessonsPane);
    Type("RealExponent", "4");
    Click("RealGenerate");
    Read("e even", kLessonsPane);
  }

  // The exchange: a key from the class list, a message encrypted for them
  // and decrypted, signed and verified, a changed message, their key broken.
  void theExchange() {
    QTemporaryDir folder;
    PickKey("61", "53", 2);
    OpenPage(1);
    ShowPane();
    Type("MyName", "Anna");
    OpenClassList(folder, "name,n,e\nBen,3233,17\nCem,4087,7\n");
    Find<QTableView>("ClassKeys")->selectRow(0);
    Read("the class list", kLessonsPane);
    TypeInMemo("Message", "Treffen um zwölf");
    Click("EncryptForThem");
    Read("encrypted for them", kLessonsPane);
    Click("DecryptMine");
    Read("decrypted", kLessonsPane);
    TypeInMemo("Message", "Treffen um zwölf");
    Click("Sign");
    Read("signed", kLessonsPane);
    Click("Verify");
    Read("verified", kLessonsPane);
    TypeInMemo("Message", "Treffen um eins");
    Click("Verify");
    Read("not verified", kLessonsPane);
    Click("BreakTheirs");
    Read("their key broken", kAttacks);
  }

  // Every step of an exercise: the numbers, wrong answers with their hints,
  // the right ones with the score, the release code, Reveal, Use these keys.
  void theExercise() {
    OpenPage(2);
    ShowPane();
    Read("no name yet", kLessonsPane);
    Type("ClassSeed", "7b");
    Type("StudentName", "Anna");
    Read("Anna's numbers", kLessonsPane);
    // Her numbers, and the answers from them.
    const auto given = [this](const char* name) {
      return Find<QLabel>(name)->text().section("= ", 1).toULongLong();
    };
    const std::uint64_t p = given("GivenP"), q = given("GivenQ"), e = given("GivenE"),
                        m = given("GivenM"), c2 = given("GivenC2");
    const std::uint64_t n = p * q, phi = (p - 1) * (q - 1);
    const auto power = [n](std::uint64_t base, std::uint64_t exponent) {
      unsigned __int128 result = 1, square = base % n;
      for (; exponent != 0; exponent >>= 1, square = square * square % n)
        if (exponent & 1) result = result * square % n;
      return static_cast<std::uint64_t>(result);
    };
    std::uint64_t d = 1;
    while (static_cast<unsigned __int128>(d) * e % phi != 1) ++d;
    const auto answer = [this](const std::vector<std::uint64_t>& answers) {
      const char* fields[] = {"AnswerN", "AnswerPhi", "AnswerD", "AnswerCipher", "AnswerPlain"};
      for (std::size_t i = 0; i < answers.size(); ++i) Type(fields[i], QString::number(answers[i]));
      Click("CheckAnswers");
    };
    answer({1, 1, 1, 1, 1});
    Read("every answer wrong", kLessonsPane);
    // The slips the hints aim at: φ as p · q − 1, a d that is no inverse, the cipher made with d.
    answer({n, n - 1, d + 1, power(m, d), 1});
    Read("the usual slips", kLessonsPane);
    answer({n, phi, d, power(m, e), power(c2, d)});
    Read("every answer right", kLessonsPane);
    Type("ReleaseCode", "AAAAAA");
    Read("a wrong release code", kLessonsPane);
    Type("ReleaseCode", "U9JJW7");
    Click("RevealAnswers");
    Read("revealed", kLessonsPane);
    Type("ClassSeed", "");
    Type("StudentName", "Ben");
    Click("RevealAnswers");
    Read("practice revealed", kLessonsPane);
    Click("UseTheseKeys");
    Read("the exercise's keys", kKeysPane);
  }

  // Every attack run from the page on inputs it works on, and one that does not apply.
  void everyAttack_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("typed");  // object name, text, …
    QTest::newRow("factor n") << 0
                              << QStringList{"AttackModulus", "3233",     "AttackExponent", "17",
                                             "AttackCiphers", "3000 1313"};
    QTest::newRow("dictionary") << 1 << QStringList{"AttackModulus",  "3233",
                                                    "AttackExponent", "17",
                                                    "AttackCiphers",  "3000 1313 745 745 2185"};
    QTest::newRow("common factor") << 2 << QStringList{};
    QTest::newRow("small e") << 3 << QStringList{"AttackModulus", "4189", "AttackExponent", "3",
                                                 "AttackCipher",  "3375"};
    QTest::newRow("small e, no cube")
        << 3 << QStringList{"AttackModulus", "4189", "AttackExponent", "3", "AttackCipher", "3811"};
    QTest::newRow("broadcast") << 4
                               << QStringList{
                                      "BroadcastModulus1", "4189", "BroadcastCipher1", "1920",
                                      "BroadcastModulus2", "4717", "BroadcastCipher2", "717",
                                      "BroadcastModulus3", "8383", "BroadcastCipher3", "313"};
    QTest::newRow("common modulus")
        << 5
        << QStringList{"AttackModulus", "3233", "CommonExponent1", "17",  "CommonExponent2", "7",
                       "CommonCipher1", "2790", "CommonCipher2",   "1317"};
    QTest::newRow("small d") << 6
                             << QStringList{"AttackModulus", "90581", "AttackExponent", "17993"};
    QTest::newRow("malleability") << 7 << QStringList{"AttackModulus",         "3233",
                                                      "AttackExponent",        "17",
                                                      "AttackPrivateExponent", "2753",
                                                      "AttackCipher",          "3000",
                                                      "AttackMultiplier",      "2"};
    QTest::newRow("forgery") << 8 << QStringList{"AttackModulus",    "3233", "AttackExponent", "17",
                                                 "ForgerySignature", "229"};
    QTest::newRow("a field that does not read")
        << 3 << QStringList{"AttackModulus", "4189", "AttackExponent", "drei"};
  }
  void everyAttack() {
    QFETCH(int, kind);
    QFETCH(QStringList, typed);
    QTemporaryDir folder;
    // 3233 = 53 · 61 and 4087 = 61 · 67 share 61.
    OpenClassList(folder, "name,n,e\nBen,2021,5\nAnna,3233,17\nCem,4087,7\n");
    OpenPage(3);
    Find<QComboBox>("AttackKind")->setCurrentIndex(kind);
    Read("chosen", kAttacks);
    if (kind == 8) TypeInMemo("ForgeryMessage", "Hallo");
    for (int i = 0; i + 1 < typed.size(); i += 2) Type(qPrintable(typed[i]), typed[i + 1]);
    Click("RunAttack");
    QTRY_VERIFY_WITH_TIMEOUT(!Attacks()->Running(), 20000);
    Read("run", kAttacks);
    if (Find<QWidget>("OpenFoundKeys")->isVisible()) {
      Click("OpenFoundKeys");
      Read("the broken key opened", kKeysPane);
    }
  }

  // The keys an attack makes for itself, and a run cancelled.
  void attackKeysAndCancel() {
    OpenPage(3);
    for (const int kind : {3, 4, 5, 6}) {
      Find<QComboBox>("AttackKind")->setCurrentIndex(kind);
      Click("MakeAttackKeys");
      Read("keys made", kAttacks);
    }
    // Dictionary over 2^24 blocks runs long enough to be cancelled.
    Find<QComboBox>("AttackKind")->setCurrentIndex(1);
    Type("AttackModulus", "4611686014132420609");
    Type("AttackExponent", "65537");
    Type("AttackCiphers", "12345");
    Find<QSpinBox>("AttackBlockLength")->setValue(3);
    Click("RunAttack");
    Read("running", kAttacks);
    if (Attacks()->Running()) Click("CancelAttack");
    Read("cancelled", kAttacks);
  }

  // The class: opened by the teacher, and closed.
  void theClass() {
    OpenPage(4);
    ShowPane();
    Type("ClassName", "7b");
    Click("OpenClass");
    Read("opened", kLessonsPane);
    Click("CloseClass");
    Read("closed", kLessonsPane);
  }

  // The Attacks page's own sentences, each branch, exactly: where the inputs
  // come from, the class list, the Broken keys table, the offer of a broken
  // key with and without a name, results gone with their inputs.
  void theAttacksPageSays() {
    const auto label = [this](const char* name) { return Find<QLabel>(name)->text(); };
    const auto kind = [this](int index) {
      Find<QComboBox>("AttackKind")->setCurrentIndex(index);
      QApplication::processEvents();
    };
    const auto run = [this] {
      Click("RunAttack");
      QTRY_VERIFY_WITH_TIMEOUT(!Attacks()->Running(), 20000);
    };
    OpenPage(3);
    kind(2);  // common factor
    QCOMPARE(label("AttackClassList"),
             QString("noch keine: Öffne eine auf der Seite „Austausch“ (Alt+2)."));
    QCOMPARE(label("AttackSource"),
             QString("Arbeitet mit der Klassenliste der Seite „Austausch“."));
    kind(1);  // dictionary: nothing to fill from, no keys of its own
    QCOMPARE(label("AttackSource"),
             QString("Auf den anderen Seiten gibt es nichts zu übernehmen: Tippe die Zahlen ein."));
    kind(4);  // broadcast: keys of its own
    QCOMPARE(label("AttackSource"),
             QString("Auf den anderen Seiten gibt es nichts zu übernehmen: Tippe die Zahlen ein "
                     "oder erzeuge Schlüssel für diesen Angriff."));
    QCOMPARE(Find<QComboBox>("AttackAlphabet")->itemText(2), QString("Leerzeichen, A–Z"));
    QCOMPARE(Find<QComboBox>("AttackBase")->itemText(1), QString("Dezimalpaare"));

    // 915 = 3 · 5 · 61 shares 61 with 3233 = 53 · 61; e = 3 has no inverse modulo φ(915) = 480.
    QTemporaryDir folder;
    OpenClassList(folder, "name,n,e\nAnna,3233,17\nBen,915,3\n");
    OpenPage(3);
    kind(2);
    QCOMPARE(label("AttackClassList"), "2 Schlüssel aus " + folder.filePath("klasse.csv"));
    run();
    const QAbstractItemModel* broken = Find<QTableView>("FoundKeys")->model();
    QCOMPARE(broken->headerData(0, Qt::Horizontal).toString(), QString("Name"));
    QCOMPARE(broken->rowCount(), 2);
    QCOMPARE(broken->index(1, 2).data().toString(), QString("3 · 5 · 61: nicht zwei Primzahlen"));
    QCOMPARE(broken->index(1, 4).data().toString(), QString("keins"));
    Find<QTableView>("FoundKeys")->selectRow(0);
    QApplication::processEvents();
    QCOMPARE(Find<QWidget>("OpenFoundKeys")->toolTip(),
             QString("Schlüssel von Anna: Setze p = 53 und q = 61 auf der Seite „Schlüssel“ ein, "
                     "erzeuge die Schlüssel und wähle e = 17, wo die Liste es hat: Seine Zeile "
                     "zeigt den privaten Schlüssel, den Eve jetzt hat."));
    QCOMPARE(Find<QWidget>("OpenFoundKeys")->accessibleDescription(),
             QString("Schlüssel von Anna: p = 53, q = 61, e = 17"));
    OpenClassList(folder, "name,n,e\nAnna,3233,17\n");
    OpenPage(3);
    QCOMPARE(label("AttackVerdict"),
             QString("Die Klassenliste hat sich seit dem letzten Lauf geändert: „Angriff starten“ "
                     "liefert ein Ergebnis für sie."));

    // A key without a name, typed in.
    kind(0);
    Type("AttackModulus", "3233");
    Type("AttackExponent", "17");
    run();
    QCOMPARE(Find<QWidget>("OpenFoundKeys")->toolTip(),
             QString("Setze p = 53 und q = 61 auf der Seite „Schlüssel“ ein, erzeuge die Schlüssel "
                     "und wähle e = 17, wo die Liste es hat: Seine Zeile zeigt den privaten "
                     "Schlüssel, den Eve jetzt hat."));
    QCOMPARE(Find<QWidget>("OpenFoundKeys")->accessibleDescription(),
             QString("p = 53, q = 61, e = 17"));
    Type("AttackExponent", "7");
    QCOMPARE(label("AttackVerdict"),
             QString("Die Eingaben haben sich seit dem letzten Lauf geändert: „Angriff starten“ "
                     "liefert ein Ergebnis für sie."));
    QCOMPARE(Find<QPushButton>("RunAttack")->text(), QString("Angriff sta&rten"));
    QCOMPARE(failures_, QStringList());
  }

  // An alphabet the box offers reads as that alphabet in German too: "HALLO"
  // in Space, A–Z (space = 0, A = 1, …), one symbol a block, read by the dictionary.
  void aPresetAlphabetReadsInGerman() {
    OpenPage(3);
    Find<QComboBox>("AttackKind")->setCurrentIndex(1);
    Type("AttackModulus", "3233");
    Type("AttackExponent", "17");
    Type("AttackCiphers", "2041 1 1730 1730 3031");  // 8, 1, 12, 12, 15 to the 17th mod 3233
    Find<QComboBox>("AttackAlphabet")->setCurrentIndex(2);
    QCOMPARE(Find<QComboBox>("AttackAlphabet")->currentText(), QString("Leerzeichen, A–Z"));
    Click("RunAttack");
    QTRY_VERIFY_WITH_TIMEOUT(!Attacks()->Running(), 20000);
    QCOMPARE(Text("FoundMessage"), QString("HALLO"));
    QCOMPARE(failures_, QStringList());
  }

  // The Real keys page's own sentences, each branch, exactly: e refused, the
  // sizes of the values (one digit, hexadecimal), a cancelled generation, the
  // files that do not read or write.
  void theRealKeysPageSays() {
    OpenPage(5);
    QCOMPARE(QString::fromStdString(Find<TMemo>("RealMessage")->Text()),
             QString("Triff mich um vier in der Bibliothek."));
    QCOMPARE(Find<QComboBox>("RealBits")->itemText(2), QString("2048 Bit"));
    QCOMPARE(Find<QComboBox>("RealPadding")->itemText(0), QString("keins (Lehrbuch)"));
    Type("RealExponent", "drei");
    Click("RealGenerate");
    Type("RealExponent", "4");
    Click("RealGenerate");
    QCOMPARE(failures_, (QStringList{"„drei“ ist keine Dezimalzahl: e ist eine ungerade Zahl ab 3.",
                                     "e muss ungerade und mindestens 3 sein."}));
    failures_.clear();
    Type("RealExponent", "3");
    Find<QComboBox>("RealBits")->setCurrentIndex(1);  // 1024 bits
    Click("RealGenerate");
    QCOMPARE(Find<QLabel>("RealTime")->text(), QString("Ein Schlüssel mit 1024 Bit wird erzeugt…"));
    QTRY_VERIFY_WITH_TIMEOUT(!RealKeys()->Running(), 60000);
    // The sizes beside the values: e = 3 has one digit.
    const auto size = [this](const char* value) {
      return Find<QPlainTextEdit>(value)->accessibleDescription();
    };
    QCOMPARE(size("RealE"), QString("2 Bit, 1 Ziffer"));
    QVERIFY2(QRegularExpression("^1024 Bit, 30[89] Ziffern$").match(size("RealN")).hasMatch(),
             qPrintable(size("RealN")));
    Find<QComboBox>("RealRadix")->setCurrentIndex(1);
    QCOMPARE(size("RealE"), QString("2 Bit, 1 Hexadezimalziffer"));
    QCOMPARE(size("RealN"), QString("1024 Bit, 256 Hexadezimalziffern"));

    // Files that do not read or write, named.
    QTemporaryDir folder;
    const auto refused = [](const std::function<void()>& action) {
      try {
        action();
      } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
      }
      return QString();
    };
    const QString missing = folder.filePath("fehlt/geheim.bin");
    Find<TMemo>("RealSignature")->SetText("xyz");
    QVERIFY(refused([&] {
              RealKeys()->SaveBinaryTo("RealSignature", missing);
            }).startsWith("Signatur (hexadezimal): "));
    Find<TMemo>("RealCipher")->SetText("00ff");
    QVERIFY(refused([&] {
              RealKeys()->SaveBinaryTo("RealCipher", missing);
            }).startsWith("„" + missing + "“ kann nicht gespeichert werden: "));
    QFile large(folder.filePath("gross.bin"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    large.write(QByteArray(70000, 'x'));
    large.close();
    QCOMPARE(refused([&] { RealKeys()->OpenBinaryFrom("RealCipher", large.fileName()); }),
             "„" + large.fileName() +
                 "“ kann nicht geöffnet werden: größer als jeder Geheimtext und jede Signatur.");
    QVERIFY(refused([&] {
              RealKeys()->OpenBinaryFrom("RealCipher", missing);
            }).startsWith("„" + missing + "“ kann nicht geöffnet werden: "));

    Find<QComboBox>("RealBits")->setCurrentIndex(4);  // 4096 bits
    Click("RealGenerate");
    Click("RealCancel");
    QTRY_VERIFY_WITH_TIMEOUT(!RealKeys()->Running(), 5000);
    QCOMPARE(Find<QLabel>("RealTime")->text(),
             QString("Abgebrochen: Der Schlüssel auf der Seite bleibt."));
  }

  // Keys of real size: a key, OAEP and PSS, the lessons, the radix, Eve's
  // ladder, a refused cipher and a cancelled generation.
  void theRealKeys() {
    OpenPage(5);
    ShowPane();
    Find<QComboBox>("RealBits")->setCurrentIndex(1);  // 1024 bits: OAEP takes 62 bytes
    Click("RealGenerate");
    Read("generating", kLessonsPane);
    QTRY_VERIFY_WITH_TIMEOUT(!RealKeys()->Running(), 60000);
    Read("generated", kLessonsPane);
    for (const char* command :
         {"RealEncrypt", "RealDecrypt", "RealSign", "RealVerify", "RealLessonTwice",
          "RealLessonDoubled", "RealLessonForgery", "RealLessonCrt"}) {
      Click(command);
      Read(command, kLessonsPane);
    }
    Find<TMemo>("RealMessage")->SetText("Geändert");
    Click("RealVerify");
    Read("not verified", kLessonsPane);
    Find<TMemo>("RealCipher")->SetText(std::string(128, '0'));
    Click("RealDecrypt");
    Read("a cipher refused", kLessonsPane);
    Find<QComboBox>("RealRadix")->setCurrentIndex(1);
    Read("hexadecimal", kLessonsPane);
    Click("RealBreak");
    QTRY_VERIFY_WITH_TIMEOUT(!RealKeys()->Running(), 120000);
    Read("Eve's ladder", kLessonsPane);
    Find<QComboBox>("RealBits")->setCurrentIndex(4);  // 4096 bits
    Click("RealGenerate");
    Click("RealCancel");
    QTRY_VERIFY_WITH_TIMEOUT(!RealKeys()->Running(), 5000);
    Read("cancelled", kLessonsPane);
  }
};

QTEST_MAIN(GermanTest)
#include "window_german_test.moc"
