// SPDX-License-Identifier: MIT
// The window's language: the Language button in the corner of the tabs,
// whose choice is saved for the next start and said in the language chosen,
// with the user's work left as it is; and the window in German (chosen
// before it is built, as at a start): the Keys, Exchange and Exercise pages,
// the worksheets dialog, the menus of the memos and the pane, and the
// window's own messages, with no English word left and no place unfilled.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "controls/translator.h"
#include "controls/warningmark.h"
#include "rsa/rsa.h"
#include "tests/driver.h"
#include "tests/germantext.h"

namespace {

// Words of the check's list that German writes alike (Name, the paper
// size Letter), and the file formats a text quotes as they are (the key
// line name,n,e and a names file's header name,class).
std::string WithoutShared(QString text) {
  text.remove(QRegularExpression("name,n,e|name,class"));
  static const QRegularExpression shared("\\b(Name|Letter)\\b");
  return text.remove(shared).toStdString();
}

// What in a text should be German and is not: its English words and its
// unfilled places, with the text they are in.
QStringList NotGerman(const QString& text) {
  QStringList found;
  QString plain = text;
  plain.remove('&').remove(QRegularExpression("<[^>]*>")).replace("&nbsp;", " ");
  std::vector<std::string> left = germantext::EnglishWordsIn(WithoutShared(plain));
  for (const std::string& place : germantext::UnfilledPlaces(plain.toStdString()))
    left.push_back(place);
  for (const std::string& word : left)
    found << QString("%1 in \"%2\"").arg(QString::fromStdString(word), text.left(120));
  return found;
}

// Every text a user reads of the widget and what it holds: captions,
// tooltips, accessible names and descriptions, items, headers, suffixes,
// the memos' texts and the actions of their menus; warnings aside (their
// words are the explanations', whose tests check them), as are the labels
// that the session writes (ExerciseStatus and the like, checked with it).
QStringList ShownTexts(QWidget* root, const std::set<QString>& sessions = {}) {
  QStringList warnings;
  for (const TWarningMark* mark : root->findChildren<TWarningMark*>())
    warnings << mark->Warning().split('\n', Qt::SkipEmptyParts);
  const auto withoutWarnings = [&warnings](QString text) {
    for (const QString& warning : warnings) text.remove(warning);
    return text.trimmed();
  };
  QStringList texts;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    if (qobject_cast<TWarningMark*>(widget) || sessions.count(widget->objectName())) continue;
    texts << widget->toolTip() << widget->accessibleName()
          << withoutWarnings(widget->accessibleDescription());
    for (const QAction* action : widget->actions()) texts << action->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) texts << spin->suffix();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) texts << memo->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
    if (auto* table = qobject_cast<QTableView*>(widget); table && table->model()) {
      for (int column = 0; column < table->model()->columnCount(); ++column)
        texts << table->model()->headerData(column, Qt::Horizontal).toString();
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
  }
  texts.removeAll(QString());
  return texts;
}

// ExpectGerman(texts): fails naming every English word and unfilled place left.
void ExpectGerman(const QStringList& texts) {
  QStringList found;
  for (const QString& text : texts) found << NotGerman(text);
  QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
}

}  // namespace

class LanguageTest : public QObject, private WindowDriver {
  Q_OBJECT

 private:
  // OpenIn(language): the window as a start in that language builds it.
  void OpenIn(i18n::Language language) {
    UseLanguage(language);
    Open();
  }

  QToolButton* LanguageButton() { return Find<QToolButton>("Language"); }
  QAction* LanguageItem(const char* code) {
    return LanguageButton()->menu()->findChild<QAction*>(QString("Language-") + code);
  }
  QMessageBox* LanguageMessage() { return form_->findChild<QMessageBox*>("LanguageMessage"); }

  static void WriteNames(const QString& path, const QByteArray& names) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(names);
  }

  // MakeWorksheets(names, answers): the Worksheets dialog with these files,
  // Make pressed; a dialog that comes back after a failure is cancelled.
  void MakeWorksheets(const QString& names, const QString& answers) {
    QTimer::singleShot(0, [names, answers] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->findChild<QLineEdit*>("WorksheetNames")->setText(names);
      dialog->findChild<QLineEdit*>("WorksheetAnswers")->setText(answers);
      QTest::mouseClick(dialog->findChild<QPushButton*>("WorksheetsMake"), Qt::LeftButton);
    });
    QTimer back;
    QObject::connect(&back, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog && !failures_.isEmpty()) dialog->reject();
    });
    back.start(10);
    Click("Worksheets");
  }

  // Worksheets(check): the Worksheets dialog opened by its button, checked
  // by `check` while it shows, then cancelled.
  template <typename Check>
  void Worksheets(Check check) {
    bool checked = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      check(dialog);
      checked = true;
      dialog->reject();
    });
    Click("Worksheets");
    QVERIFY(checked);
  }

 private slots:
  void cleanup() {
    Close();
    UseLanguage(i18n::Language::English);
  }

  // Qt's own dialogs and buttons speak the language too (Qt's translations),
  // and English again once it is chosen back.
  void qtsOwnButtonsSpeakTheLanguage() {
    const auto texts = [] {
      QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                           QDialogButtonBox::Open);
      QStringList shown;
      for (const auto button :
           {QDialogButtonBox::Cancel, QDialogButtonBox::Save, QDialogButtonBox::Open}) {
        shown << box.button(button)->text().remove(u'&');
      }
      return shown;
    };
    UseLanguage(i18n::Language::German);
    QCOMPARE(texts(), (QStringList{"Abbrechen", "Speichern", "Öffnen"}));
    UseLanguage(i18n::Language::English);
    QCOMPARE(texts(), (QStringList{"Cancel", "Save", "Open"}));
  }

  // The choice goes into the settings for the next start and is said in the
  // language chosen; the window keeps its language, its texts and the work.
  void languageMenuSavesTheChoiceForTheNextStart() {
    OpenIn(i18n::Language::English);
    auto* tabs = Find<QTabWidget>("Pages");
    QCOMPARE(tabs->cornerWidget(Qt::TopRightCorner), static_cast<QWidget*>(LanguageButton()));
    QCOMPARE(LanguageButton()->text(), QString("Language"));
    QCOMPARE(LanguageItem("en")->text(), QString("English"));
    QCOMPARE(LanguageItem("de")->text(), QString("Deutsch"));
    QVERIFY(LanguageItem("en")->isChecked());
    QVERIFY(!LanguageItem("de")->isChecked());

    // Some work first: keys, a key row, a text of her own.
    Generate("61", "53");
    ClickRow("e", 2);
    TypeInMemo("Memo1", "Meine Nachricht");
    const QString row = Row("e", 2);

    LanguageItem("de")->trigger();
    QCOMPARE(QSettings().value(kLanguageSetting).toString(), QString("de"));
    QCOMPARE(ChosenLanguage(), i18n::Language::German);  // what the next start takes
    QVERIFY(LanguageItem("de")->isChecked());
    QTRY_VERIFY(LanguageMessage() && LanguageMessage()->isVisible());
    QCOMPARE(LanguageMessage()->windowTitle(), QString("Sprache"));
    QCOMPARE(LanguageMessage()->text(),
             QString("Ab dem nächsten Start ist das Fenster auf Deutsch. Bis dahin bleibt alles, "
                     "wie es ist, auch deine Arbeit."));
    // Until then the window speaks English, and the work is where it was.
    QCOMPARE(i18n::CurrentLanguage(), i18n::Language::English);
    QCOMPARE(Find<QPushButton>("Button1")->text(), QString("Generate"));
    QCOMPARE(tabs->tabText(1), QString("Exchange"));
    QCOMPARE(Text("p"), QString("61"));
    QCOMPARE(List("e")->SelectedRow(), 2);
    QCOMPARE(Row("e", 2), row);
    QCOMPARE(Memo("Memo1")->toPlainText(), QString("Meine Nachricht"));
    LanguageMessage()->accept();
    QTRY_VERIFY(!LanguageMessage());

    // Back to the language it speaks: saved, and nothing to say.
    LanguageItem("en")->trigger();
    QCOMPARE(QSettings().value(kLanguageSetting).toString(), QString("en"));
    QCOMPARE(ChosenLanguage(), i18n::Language::English);
    QTest::qWait(20);
    QVERIFY(!LanguageMessage());
  }

  // A German window offers English in English, and says so in English.
  void germanWindowSaysEnglishInEnglish() {
    OpenIn(i18n::Language::German);
    QCOMPARE(LanguageButton()->text(), QString("Sprache"));
    QVERIFY(LanguageItem("de")->isChecked());
    LanguageItem("en")->trigger();
    QCOMPARE(ChosenLanguage(), i18n::Language::English);
    QTRY_VERIFY(LanguageMessage() && LanguageMessage()->isVisible());
    QCOMPARE(LanguageMessage()->windowTitle(), QString("Language"));
    QCOMPARE(LanguageMessage()->text(),
             QString("The window will be in English from its next start. Until then everything "
                     "stays as it is, your work included."));
    QCOMPARE(i18n::CurrentLanguage(), i18n::Language::German);
    QCOMPARE(Find<QPushButton>("Button1")->text(), QString("Erzeugen"));
    LanguageMessage()->accept();
  }

  // Every text of the Keys page in German, before and after Generate, with
  // the lists' rows, the memos' menus, the pane's menu and its first words.
  void keysPageSpeaksGerman() {
    OpenIn(i18n::Language::German);
    ExpectGerman(ShownTexts(form_.get()));
    const std::pair<const char*, QString> spots[] = {
        {"Button1", "Erzeugen"}, {"Button2", "Verschlüsseln"},        {"Button5", "Entschlüsseln"},
        {"Attack", "Knacken"},   {"Label4", "Öffentliche Schlüssel"}, {"Label7", "Geheimtext"},
        {"Label8", "Klarzahl"},
    };
    for (const auto& [name, text] : spots) {
      if (auto* label = form_->findChild<QLabel*>(name)) {
        QCOMPARE(label->text(), text);
      } else {
        QCOMPARE(Find<QAbstractButton>(name)->text(), text);
      }
    }
    QCOMPARE(Find<QWidget>("ch1")->accessibleName(), QString("Geheimzahl 1"));
    QCOMPARE(Find<QComboBox>("Alphabet")->itemText(2), QString("Leerzeichen, A–Z"));
    QCOMPARE(Find<QTabWidget>("Pages")->tabText(5), QString("Echte Schlüssel"));
    QCOMPARE(form_->findChild<TWarningMark*>("Warning about the key lists")->accessibleName(),
             QString("Warnung zu den Schlüssellisten"));
    // The German captions stand whole, none over the next.
    for (const auto& [left, right] :
         {std::pair{"Label4", "Label5"}, std::pair{"Label5", "Label6"},
          std::pair{"Button2", "Button3"}, std::pair{"Button4", "Button5"}}) {
      QVERIFY2(Find<QWidget>(left)->geometry().right() < Find<QWidget>(right)->geometry().left(),
               left);
    }
    for (const char* name : {"Button2", "Button3", "Button4", "Button5"}) {
      auto* button = Find<QPushButton>(name);
      QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), name);
    }

    // The key list speaks of its rows in German; e = 21 is its own inverse (n = 253).
    Generate("23", "11");
    ClickRow("e", 6);
    QCOMPARE(Row("e", 6), QString("21"));
    QCOMPARE(List("e")->accessibleDescription(), QString("21, Zeile 7 von 79"));
    QCOMPARE(List("e")->model()->index(6, 0).data(Qt::ToolTipRole).toString(),
             QString("e = d = 21: Dieser Schlüssel ist sein eigenes Inverses, daher sind "
                     "Verschlüsseln und Entschlüsseln dieselbe Rechnung."));
    ExpectGerman(ShownTexts(Page()));

    // The pane's menu and its first words, before any command explains itself.
    Close();
    Open();
    Click("ExplainButton");
    auto* pane = Find<QTextBrowser>("Explain");
    QVERIFY(pane->toPlainText().contains(
        "Gib zwei Primzahlen p und q ein und klicke auf Erzeugen: Dieser Bereich zeigt dann, wie "
        "n, φ und jedes Schlüsselpaar zustande kommen."));
    QVERIFY(pane->toPlainText().contains("Erklärung"));
    QStringList menus;
    for (const QAction* action : pane->actions()) menus << action->text();
    QCOMPARE(menus, (QStringList{"Erklärung speichern…", "Drucken…"}));
  }

  // The Exchange and Exercise pages and the worksheets dialog in German.
  void otherPagesSpeakGerman() {
    OpenIn(i18n::Language::German);
    form_->BuildEveryPage();
    ExpectGerman(ShownTexts(Find<QWidget>("ExchangePage")));
    ExpectGerman(ShownTexts(Find<QWidget>("ExercisePage"),
                            {"ExerciseStatus", "ExerciseScore", "ReleaseStatus"}));
    QCOMPARE(Find<QAbstractButton>("BreakTheirs")->text(), QString("Schlüssel &knacken"));
    QCOMPARE(Find<QWidget>("BreakTheirs")->accessibleName(), QString("Schlüssel knacken"));
    QCOMPARE(Find<QWidget>("TheirModulus")->accessibleName(), QString("n des Gegenübers"));
    QCOMPARE(Find<QComboBox>("ExchangeAlphabet")->itemText(2), QString("Leerzeichen, A–Z"));
    QCOMPARE(
        Find<QWidget>("AnswerD")->toolTip(),
        QString("Der private Exponent d: das Inverse von e modulo φ, e · d ≡ 1 (mod φ), mit "
                "dem erweiterten euklidischen Algorithmus. Die Eingabetaste prüft die Antwort."));

    QTest::keyClick(form_.get(), Qt::Key_3, Qt::AltModifier);
    Worksheets([](QDialog* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("Arbeitsblätter"));
      ExpectGerman(ShownTexts(dialog));
      QCOMPARE(dialog->findChild<QWidget*>("WorksheetKeyBrowse")->accessibleName(),
               QString("Lösungsblatt (PDF) suchen"));
    });
  }

  // The window's own messages in German, with their numbers and names: a
  // class's worksheets made (one name, then two), the dialog's refusal, and
  // a file a memo cannot open, its name (with an umlaut) read whole.
  void messagesSpeakGerman() {
    OpenIn(i18n::Language::German);
    QTemporaryDir folder;
    const QString names = folder.filePath("klasse.txt");
    WriteNames(names, "Zoë\n");
    QTest::keyClick(form_.get(), Qt::Key_3, Qt::AltModifier);
    const QString sheets = QDir::toNativeSeparators(folder.filePath("klasse-worksheets.pdf"));
    const QString key =
        QDir::toNativeSeparators(folder.filePath("klasse-ANSWERS-teacher-only.pdf"));
    MakeWorksheets(names, QString());
    QCOMPARE(failures_, QStringList());
    const auto status = [this] { return Find<QLabel>("WorksheetsStatus")->text(); };
    QCOMPARE(status(), QString("1 Arbeitsblatt in %1; sein Lösungsblatt, nur für die Lehrkraft, "
                               "in %2.")
                           .arg(sheets, key));
    WriteNames(names, "Zoë\nJonas\n");
    const QString csv = folder.filePath("klasse.csv");
    MakeWorksheets(names, csv);
    QCOMPARE(status(), QString("2 Arbeitsblätter in %1; ihr Lösungsblatt, nur für die Lehrkraft, "
                               "in %2; das Lösungsblatt auch in %3.")
                           .arg(sheets, key, QDir::toNativeSeparators(csv)));
    MakeWorksheets(QString(), QString());
    QCOMPARE(failures_, QStringList{"Arbeitsblätter brauchen eine Namensdatei, eine Datei für die "
                                    "Arbeitsblätter und eine für das Lösungsblatt."});

    // The memo's files: the sentence and the name in one encoding, the umlaut
    // whole; a file past the memo's capacity with its sizes.
    const QString large = folder.filePath("groß.txt");
    QFile big(large);
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64{16} * 1024 * 1024 + 1));
    big.close();
    const QString missing = folder.filePath("Schülerin.txt");
    const QString nowhere = folder.filePath("fehlt/Schülerin.txt");
    const struct {
      std::function<void()> command;
      QString begins;
    } files[] = {
        {[&] { Memo("Memo1")->OpenFile(missing); }, "„" + missing + "“ lässt sich nicht öffnen: "},
        {[&] { Memo("Memo2")->SaveFile(nowhere); },
         "„" + nowhere + "“ lässt sich nicht speichern: "},
        {[&] { Memo("Memo1")->OpenFile(large); },
         "„" + large +
             "“ lässt sich nicht öffnen: 16777217 Bytes, mehr als ein Textfeld fasst "
             "(16777216 Bytes)"},
    };
    for (const auto& [command, begins] : files) {
      failures_.clear();
      RunGuarded(form_.get(), command);
      QCOMPARE(failures_.size(), 1);
      QVERIFY2(failures_[0].startsWith(begins), qPrintable(failures_[0]));
    }
    QStringList menus;
    for (const QAction* action : Memo("Memo2")->actions()) menus << action->text();
    QCOMPARE(menus, (QStringList{"Öffnen…", "Speichern unter…"}));
  }

  // A German window names the preset alphabets in German and reads them by
  // what they are: its blocks give the English window's cipher numbers.
  void germanAlphabetsCipherAsTheEnglishDo() {
    const auto cipher = [this](i18n::Language language) {
      OpenIn(language);
      Generate("47", "79");  // n = 3713
      ClickRow("e", 1);
      TypeInMemo("Memo1", "HELLO WORLD");
      QTest::mouseClick(Numbers(), Qt::LeftButton);
      Find<QSpinBox>("BlockLength")->setValue(2);
      Find<QComboBox>("BlockBase")->setCurrentIndex(1);
      Find<QComboBox>("Alphabet")->setCurrentIndex(2);
      Click("Button2");
      const QString numbers = Memo("Memo2")->toPlainText();
      const QString alphabet = Find<QComboBox>("Alphabet")->currentText();
      Close();
      return std::pair{numbers, alphabet};
    };
    const auto english = cipher(i18n::Language::English);
    const auto german = cipher(i18n::Language::German);
    QCOMPARE(failures_, QStringList());
    QCOMPARE(english.second, QString("Space, A–Z"));
    QCOMPARE(german.second, QString("Leerzeichen, A–Z"));
    QCOMPARE(english.first.split(' ').size(), 6);  // "HE" "LL" "O " "WO" "RL" "D "
    QCOMPARE(german.first, english.first);
  }

  // English as ever where nothing is translated: the plural forms of the
  // window's own counts come from the English catalogue, "1 worksheet".
  void englishCountsTakeTheirPluralForms() {
    OpenIn(i18n::Language::English);
    QTemporaryDir folder;
    const QString names = folder.filePath("class.txt");
    WriteNames(names, "Zoe\n");
    QTest::keyClick(form_.get(), Qt::Key_3, Qt::AltModifier);
    MakeWorksheets(names, QString());
    QCOMPARE(failures_, QStringList());
    QCOMPARE(Find<QLabel>("WorksheetsStatus")->text(),
             QString("1 worksheet in %1; its answer key, for the teacher only, in %2.")
                 .arg(QDir::toNativeSeparators(folder.filePath("class-worksheets.pdf")),
                      QDir::toNativeSeparators(folder.filePath("class-ANSWERS-teacher-only.pdf"))));
  }
};

QTEST_MAIN(LanguageTest)
#include "window_language_test.moc"
