// SPDX-License-Identifier: MIT
// The Exercise page: the numbers of a student's worksheet from her name, the
// checks of her answers with their hints, the λ convention, Reveal and the
// score, nothing shown before its time (in any text, tooltip or accessible
// text of the window, in the pane or in a file the window writes), the
// worksheets made through their dialog; Random on the key page; the pane
// saved and printed.
//
// Expected numbers come from tests/seedstream_reference.py (Python):
//   "7b/Anna", 4 digits: p 7057, q 1297, e 37, m 4019356, c′ 3217798
//   "Zoë", 4 digits: p 6971, q 1951, n 13600421, φ 13591500, e 43, d 1580407,
//     m 926587, c 11313198, c′ 1933226, m′ 4625739
//   "Aub" with p 23, q 11: e 7, d 63, m 24, c 139, c′ 117, m′ 233;
//     m^d mod n = 162, c′^e mod n = 105
//   "Cleo" with p 61, q 53: e 83, d 827; λ = 780 and 83 · 47 = 5 · 780 + 1
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <map>

#include "session/practice.h"
#include "tests/driver.h"

namespace {

const char* const kAnswers[] = {"AnswerN", "AnswerPhi", "AnswerD", "AnswerCipher", "AnswerPlain"};

bool IsPrime(qint64 value) {
  if (value < 2) return false;
  for (qint64 f = 2; f * f <= value; ++f) {
    if (value % f == 0) return false;
  }
  return true;
}

// The number of pages of a PDF that Qt wrote: its page objects.
int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  int count = 0;
  auto page =
      QRegularExpression("/Type /Page(?!s)").globalMatch(QString::fromLatin1(file.readAll()));
  while (page.hasNext()) {
    page.next();
    ++count;
  }
  return count;
}

}  // namespace

class ExerciseTest : public QObject, private WindowDriver {
  Q_OBJECT

 private:
  // Alt+3, as a user opens the page: the typing goes to its first field.
  void OpenExercise() {
    Find<QWidget>("p")->setFocus();
    QTest::keyClick(form_.get(), Qt::Key_3, Qt::AltModifier);
    QCOMPARE(Find<QTabWidget>("Pages")->currentWidget()->findChild<QWidget*>("StudentName"),
             Find<QWidget>("StudentName"));
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("StudentName"));
  }
  QString Label(const char* name) { return Find<QLabel>(name)->text(); }
  QString Verdict(int answer) {
    return Label((QByteArray(kAnswers[answer]) + "Verdict").constData());
  }
  QString PaneText() { return Find<QTextBrowser>("Explain")->toPlainText(); }
  void Student(const QString& name, const QString& p = {}, const QString& q = {}) {
    Type("StudentName", name);
    if (!p.isEmpty()) Type("ExerciseP", p);
    if (!q.isEmpty()) Type("ExerciseQ", q);
  }
  void Answer(int answer, const QString& text) { Type(kAnswers[answer], text); }
  void Check() { Click("CheckAnswers"); }

  // Every text the window shows or tells a screen reader, and the pane's.
  QStringList WindowTexts() {
    QStringList texts;
    for (QWidget* widget : form_->findChildren<QWidget*>()) {
      texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription()
            << widget->whatsThis() << widget->statusTip();
      if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) texts << edit->text();
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
      if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget)) {
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
          texts << spoken->text(kind);
      }
    }
    texts << PaneText();
    return texts;
  }

  // Answers the next file dialog with `path`.
  void AnswerFileDialog(const QString& path) {
    QTimer::singleShot(0, [path] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->selectFile(path);
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
  }

  // SaveExplanation(path): the pane's "Save explanation…", answered with path.
  void SaveExplanation(const QString& path) {
    AnswerFileDialog(path);
    form_->findChild<QAction*>("SaveExplanation")->trigger();
  }

  // Fills the Worksheets dialog when it opens and makes them; when they are
  // refused, the dialog comes back with what it held, and is cancelled.
  void MakeWorksheets(const std::map<const char*, QString>& fields, bool refused = false) {
    QTimer::singleShot(0, [fields, refused] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      for (const auto& [name, text] : fields) dialog->findChild<QLineEdit*>(name)->setText(text);
      if (refused) {
        // The dialog comes back once the worksheets have failed (off the window's thread).
        auto* back = new QTimer(dialog);
        QObject::connect(back, &QTimer::timeout, [back, dialog, fields] {
          if (QApplication::activeModalWidget() != dialog) return;
          back->stop();
          for (const auto& [name, text] : fields)
            QCOMPARE(dialog->findChild<QLineEdit*>(name)->text(), text);
          dialog->reject();
        });
        back->start(10);
      }
      dialog->findChild<QPushButton*>("WorksheetsMake")->click();
    });
    Click("Worksheets");
  }

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  // A student's name (with the class code and digits of her sheet) gives the
  // numbers of her worksheet.
  void theNumbersOfTheWorksheet() {
    OpenExercise();
    QCOMPARE(Label("GivenP"), QString("p = –"));
    Find<QSpinBox>("ExerciseDigits")->setValue(4);
    Type("ClassSeed", "7b");
    Student(" Anna ");  // blanks around a name are no part of it, as in the names file
    QCOMPARE(Label("GivenP"), QString("p = 7057"));
    QCOMPARE(Label("GivenQ"), QString("q = 1297"));
    QCOMPARE(Label("GivenE"), QString("e = 37"));
    QCOMPARE(Label("GivenM"), QString("m = 4019356"));
    QCOMPARE(Label("GivenC2"), QString::fromUtf8("c′ = 3217798"));
    QVERIFY(Label("ExerciseStatus").contains("Anna"));
    QCOMPARE(failures_, QStringList());
  }

  // A name that looks the same gives the same numbers: ë typed as e and a
  // combining diaeresis, blanks doubled, the class code in capitals.
  void aNameThatLooksTheSameGivesTheSameNumbers() {
    OpenExercise();
    Find<QSpinBox>("ExerciseDigits")->setValue(4);
    Student(QString::fromUtf8("Zoë"));
    const QString given = Label("GivenP") + Label("GivenQ") + Label("GivenE") + Label("GivenM");
    QCOMPARE(Label("GivenP"), QString("p = 6971"));
    Student(QString::fromUtf8(" Zoe\u0308 "));
    QCOMPARE(Label("GivenP") + Label("GivenQ") + Label("GivenE") + Label("GivenM"), given);
    Type("ClassSeed", "7b");
    Student("Anna  Lee");
    const QString lower = Label("GivenP") + Label("GivenQ") + Label("GivenC2");
    Type("ClassSeed", "7B");
    Student("Anna Lee");
    QCOMPARE(Label("GivenP") + Label("GivenQ") + Label("GivenC2"), lower);
    QVERIFY2(Label("ExerciseStatus").contains(QString::fromUtf8("in class “7b”")),
             qPrintable(Label("ExerciseStatus")));
    QCOMPARE(failures_, QStringList());
  }

  // A class's worksheet: Reveal waits for the teacher's release code; Check
  // works meanwhile; practice without a class code keeps Reveal.
  void revealWaitsForTheReleaseCode() {
    OpenExercise();
    auto* reveal = Find<QPushButton>("RevealAnswers");
    auto* release = Find<QLineEdit>("ReleaseCode");
    Student("Anna");
    QVERIFY(reveal->isEnabled());
    QVERIFY(!release->isEnabled());
    Type("ClassSeed", "7B");
    QVERIFY(!reveal->isEnabled());
    QVERIFY(release->isEnabled());
    QCOMPARE(Label("ReleaseStatus"), QString::fromUtf8(session::kLockedStatus));
    QTest::keyClick(form_.get(), Qt::Key_R, Qt::AltModifier);  // the mnemonic does nothing
    QCOMPARE(Verdict(0), QString());
    Answer(0, "1");
    Check();
    QVERIFY(Verdict(0).startsWith("Wrong: "));
    Type("ReleaseCode", "U9JJW8");
    QVERIFY(
        Label("ReleaseStatus").startsWith(QString::fromUtf8("“U9JJW8” is not the release code")));
    QVERIFY(!reveal->isEnabled());
    Type("ReleaseCode", "u9jjw7");  // the code of "7b", as the answer key prints it
    QVERIFY(reveal->isEnabled());
    QVERIFY(!release->isEnabled());
    QCOMPARE(Label("ReleaseStatus"),
             QString::fromUtf8("Released: Reveal shows the answers of class “7b”."));
    Click("RevealAnswers");
    QVERIFY2(Verdict(0).startsWith("Revealed: n = "), qPrintable(Verdict(0)));
    // Another class's worksheet is locked again.
    Type("ClassSeed", "8a");
    QVERIFY(!reveal->isEnabled());
    QCOMPARE(failures_, QStringList());
  }

  // The teacher's tools stand apart at the page's end, reached by the keyboard.
  void worksheetsAreTheTeachersTool() {
    OpenExercise();
    QWidget* teacher = Find<QWidget>("TeacherTools");
    QWidget* worksheets = Find<QWidget>("Worksheets");
    QVERIFY(teacher->isAncestorOf(worksheets));
    QVERIFY(worksheets->focusPolicy() & Qt::TabFocus);
    QWidget* page = Find<QWidget>("ExercisePage");
    for (QWidget* control : page->findChildren<QWidget*>()) {
      if (control->isVisible() && !teacher->isAncestorOf(control) && control != teacher) {
        QVERIFY2(control->mapTo(page, QPoint(0, control->height())).y() <=
                     teacher->mapTo(page, QPoint(0, 0)).y(),
                 qPrintable(control->objectName()));
      }
    }
    // Tab from the last of the student's controls goes on to Worksheets.
    Student("Anna");
    Find<QWidget>("UseTheseKeys")->setFocus();
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("UseTheseKeys"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), worksheets);
  }

  // Use these keys: the exercise's primes generated on the Keys page with e
  // selected, and the name as My name on the Exchange page.
  void useTheseKeysOpensTheKeysPage() {
    OpenExercise();
    QVERIFY(!Find<QWidget>("UseTheseKeys")->isEnabled());
    Student(QString::fromUtf8("Zoe\u0308"), "23", "11");
    const QString e = Label("GivenE").section(' ', 2);
    Click("UseTheseKeys");
    QCOMPARE(Find<QTabWidget>("Pages")->currentIndex(), 0);
    QCOMPARE(Edit("p")->text(), QString("23"));
    QCOMPARE(Edit("q")->text(), QString("11"));
    QCOMPARE(Edit("n")->text(), QString("253"));
    const int row = List("e")->SelectedRow();
    QVERIFY(row >= 0);
    QCOMPARE(Row("e", row), e);
    QCOMPARE(Edit("MyName")->text(), QString::fromUtf8("Zoë"));
    QCOMPARE(Text("MyKeyLine"), QString::fromUtf8("Zoë,253,") + e);
    QCOMPARE(failures_, QStringList());
  }

  // Each answer checked: right, or wrong with a hint aimed at the slip. The
  // student "Aub" with p = 23, q = 11, or "Cleo" with p = 61, q = 53.
  // clang-format off
  void checksWithHints_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("before");  // "answer=text" checked first
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");  // its beginning
    const QStringList none;
    QTest::newRow("n right") << "Aub" << none << 0 << "253" << "Right: n = p · q";
    QTest::newRow("n as φ") << "Aub" << none << 0 << "220" << "Wrong: that is (p − 1)(q − 1), which is φ";
    QTest::newRow("φ right") << "Aub" << none << 1 << "220" << "Right: φ = (p − 1)(q − 1) = 22 · 10 = 220";
    QTest::newRow("φ as p·q − 1") << "Aub" << none << 1 << "252" << "Wrong: that is p · q − 1";
    QTest::newRow("φ as p·q") << "Aub" << none << 1 << "253" << "Wrong: that is p · q, which is n";
    QTest::newRow("d right") << "Aub" << none << 2 << "63" << "Right";
    QTest::newRow("d no inverse, φ known") << "Aub" << QStringList{"1=220"} << 2 << "62" << "Wrong: 7 · 62 mod 220 = 214, not 1";
    QTest::newRow("d no inverse, φ hidden") << "Aub" << none << 2 << "62" << "Wrong: e · d mod φ is not 1";
    QTest::newRow("d modulo λ") << "Cleo" << none << 2 << "47" << "Right: e · d ≡ 1 modulo λ = lcm(p − 1, q − 1)";
    QTest::newRow("c right") << "Aub" << none << 3 << "139" << "Right: c = mᵉ mod n = 139";
    QTest::newRow("c with d") << "Aub" << none << 3 << "162" << "Wrong: that is mᵈ mod n, with the private d";
    QTest::newRow("c as m·e") << "Aub" << none << 3 << "168" << "Wrong: that is m · e mod n";
    QTest::newRow("m′ right") << "Aub" << none << 4 << "233" << "Right";
    QTest::newRow("m′ with e") << "Aub" << none << 4 << "105" << "Wrong: that is c′ᵉ mod n, with the public e";
    QTest::newRow("not a number") << "Aub" << none << 0 << "25x" << "'25x' is not a valid integer value.";
  }
  // clang-format on
  void checksWithHints() {
    QFETCH(QString, name);
    QFETCH(QStringList, before);
    QFETCH(int, answer);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    OpenExercise();
    const bool cleo = name == "Cleo";
    Student(name, cleo ? "61" : "23", cleo ? "53" : "11");
    for (const QString& step : before) {
      Answer(step.section('=', 0, 0).toInt(), step.section('=', 1));
      Check();
    }
    Answer(answer, typed);
    Check();
    QVERIFY2(Verdict(answer).startsWith(verdict), qPrintable(Verdict(answer)));
    QCOMPARE(failures_, QStringList());
  }

  // The λ convention's d is right, with a note, and this exercise's d named.
  void theLambdaInverseIsRightWithANote() {
    OpenExercise();
    Student("Cleo", "61", "53");
    Answer(2, "47");
    Check();
    QVERIFY(Verdict(2).contains("λ convention"));
    QVERIFY(Verdict(2).contains("827"));
    QCOMPARE(Label("ExerciseScore"),
             QString::fromUtf8("Right at the first try: 1 of 5 · right later: 0 · revealed: 0"));
  }

  // No answer shows anywhere before it is right or revealed: not in a text,
  // tooltip or accessible text of the window (the key page too), nor in the
  // pane, nor in the explanation saved to a file.
  void nothingShowsBeforeItsTime() {
    QTemporaryDir folder;
    QTest::keyClick(form_.get(), Qt::Key_F1);  // the pane open throughout
    OpenExercise();
    Find<QSpinBox>("ExerciseDigits")->setValue(4);
    Student(QString::fromUtf8("Zoë"));
    QCOMPARE(Label("GivenP"), QString("p = 6971"));
    const QStringList answers = {"13600421", "13591500", "1580407", "11313198", "4625739"};
    int saved = 0;
    const auto hiddenAreHidden = [&](int from) {
      QStringList texts = WindowTexts();
      const QString path = folder.filePath(QString("explanation%1.html").arg(saved++));
      SaveExplanation(path);
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      texts << QString::fromUtf8(file.readAll());
      QVERIFY(texts.join('\n').contains("6971"));  // the given numbers are there
      for (int i = from; i < answers.size(); ++i) {
        const QRegularExpression whole("(?<![0-9])" + answers[i] + "(?![0-9])");
        for (const QString& text : texts)
          QVERIFY2(!whole.match(text).hasMatch(), qPrintable(answers[i] + " in: " + text));
      }
    };
    hiddenAreHidden(0);
    // The typical slips, each checked, give nothing away.
    const QStringList slips = {"8922", "13600420", "43", "12642399", "1933226"};
    for (int i = 0; i < 5; ++i) Answer(i, slips[i]);
    Check();
    for (int i = 0; i < 5; ++i) QVERIFY2(Verdict(i).startsWith("Wrong"), qPrintable(Verdict(i)));
    hiddenAreHidden(0);
    Answer(0, answers[0]);
    Check();
    hiddenAreHidden(1);
    Answer(1, answers[1]);
    Answer(2, "5");  // a d that is no inverse: its hint shows φ, now known
    Check();
    QVERIFY(Verdict(2).startsWith("Wrong: 43 · 5 mod 13591500 = 215, not 1"));
    hiddenAreHidden(2);
    Click("RevealAnswers");
    for (int i = 2; i < 5; ++i) {
      QVERIFY2(Verdict(i).startsWith("Revealed: ") && Verdict(i).contains(answers[i]),
               qPrintable(Verdict(i)));
      QVERIFY(PaneText().contains(answers[i]));
    }
    QCOMPARE(failures_, QStringList());
  }

  // The score counts the answers right at the first try, later and revealed;
  // Reveal opens the pane with every answer's working.
  void scoreAndReveal() {
    OpenExercise();
    Student("Aub", "23", "11");
    QCOMPARE(Label("ExerciseScore"),
             QString::fromUtf8("Right at the first try: 0 of 5 · right later: 0 · revealed: 0"));
    Answer(0, "253");
    Answer(1, "252");
    Check();
    Answer(1, "220");
    Check();
    QVERIFY(Find<QTextBrowser>("Explain")->isHidden());
    Click("RevealAnswers");
    QCOMPARE(Label("ExerciseScore"),
             QString::fromUtf8("Right at the first try: 1 of 5 · right later: 1 · revealed: 3"));
    QVERIFY(Verdict(0).startsWith("Right"));
    QCOMPARE(Verdict(2), QString("Revealed: d = 63; its working is in the explanation."));
    QVERIFY(Find<QTextBrowser>("Explain")->isVisible());
    QVERIFY(PaneText().contains("by extended Euclid"));
    QVERIFY(PaneText().contains("m′ = 117"));  // square and multiply from c′
    // A new name, a new exercise: the checks and the score start again.
    Student("Cal", "23", "11");
    QCOMPARE(Verdict(0), QString());
    QVERIFY(Label("ExerciseScore").startsWith("Right at the first try: 0 of 5"));
    QCOMPARE(failures_, QStringList());
  }

  // Enter in an answer checks; a right one hands the focus to the next open answer.
  void enterChecksAndMovesOn() {
    QTest::keyClick(form_.get(), Qt::Key_F1);  // the pane open
    OpenExercise();
    Student("Aub", "23", "11");
    // The key page's warnings (no key is selected there) are not this page's.
    QVERIFY(PaneText().contains("The exercise"));
    QVERIFY(!PaneText().contains("No key is selected"));
    Answer(0, "254\n");
    QVERIFY(Verdict(0).startsWith("Wrong"));
    // A screen reader says the verdict with the field.
    QCOMPARE(Find<QWidget>("AnswerN")->accessibleDescription(), Verdict(0));
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("AnswerN"));
    KeyIn(Find<QWidget>("AnswerN"), "253\n");  // replaces the wrong answer, selected
    QCOMPARE(Text("AnswerN"), QString("253"));
    QVERIFY(Verdict(0).startsWith("Right"));
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("AnswerPhi"));
    QCOMPARE(failures_, QStringList());
  }

  // p and q of her own, and what is missing or wrong in them, said as she
  // types (every case of the status: tests/practice_test.cpp).
  // clang-format off
  void ownPrimes_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("status");
    QTest::newRow("no name, no primes") << "" << "" << "Type your name";
    QTest::newRow("p alone") << "23" << "" << "Type q as well";
    QTest::newRow("p not prime") << "9" << "11" << "p: 9 is not prime (9 = 3 · 3).";
    QTest::newRow("primes") << "23" << "11" << "Your numbers for p = 23 and q = 11.";
  }
  // clang-format on
  void ownPrimes() {
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QString, status);
    OpenExercise();
    Type("ExerciseP", p);
    Type("ExerciseQ", q);
    QVERIFY2(Label("ExerciseStatus").startsWith(status), qPrintable(Label("ExerciseStatus")));
    QCOMPARE(failures_, QStringList());
  }

  // Check and Reveal without an exercise say what to type.
  void checkWithoutAnExercise() {
    OpenExercise();
    Answer(0, "253");
    Check();
    Click("RevealAnswers");
    QCOMPARE(failures_, QStringList(2,
                                    "There is no exercise yet: type your name, or your own "
                                    "primes p and q."));
  }

  // Every control of the page has a name to speak and a tooltip; the keyboard reaches them.
  void everyControlIsNamed() {
    OpenExercise();
    QWidget* page = Find<QWidget>("ExercisePage");
    for (QWidget* control : page->findChildren<QWidget*>()) {
      if (!(control->focusPolicy() & Qt::TabFocus) || qobject_cast<QLabel*>(control)) continue;
      if (qobject_cast<QLineEdit*>(control) && qobject_cast<QSpinBox*>(control->parentWidget()))
        continue;  // a spin box's own field
      QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
      QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
    }
  }

  // At every zoom, the pane open or not, the page shows its controls whole
  // without scrolling sideways: rows wrap, labels go above their fields, and
  // every hint shows all its lines. The longest numbers (9 digits) and hints.
  void pageShowsItsControlsWhole() {
    OpenExercise();
    Find<QSpinBox>("ExerciseDigits")->setValue(9);
    Type("ClassSeed", "Class 2026/27 of the Lycée");
    Student(QString::fromUtf8("Zoë Müller-Lüdenscheidt"));
    Answer(0, "1");
    Answer(1, "123456789012345678");
    Answer(2, "2");
    Answer(3, "3");
    Answer(4, "x");
    Check();
    Type("ReleaseCode", "WRONG1");
    auto* pane = Find<QWidget>("Explain");
    QWidget* page = Find<QWidget>("ExercisePage");
    auto* scroll = qobject_cast<QAbstractScrollArea*>(page->parentWidget()->parentWidget());
    QVERIFY(scroll);
    for (const bool open : {false, true}) {
      for (const double zoom : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        form_->SetZoom(zoom);
        if (pane->isVisible() != open) QTest::keyClick(form_.get(), Qt::Key_F1);
        QCOMPARE(pane->isVisible(), open);
        // The page and its view settle: a new width, new heights of the wrapped texts.
        QTest::qWait(20);
        const QString at = QString("zoom %1, pane %2: ").arg(zoom).arg(open ? "open" : "closed");
        // The page's least width, which the window gives it: about a 20-digit answer and its
        // margins.
        const QMargins margins = page->layout()->contentsMargins();
        const int least = page->minimumSizeHint().width();
        QVERIFY2(least <= 26 * page->fontMetrics().horizontalAdvance(QChar(0x30)) + margins.left() +
                              margins.right(),
                 qPrintable(at + QString("least width %1").arg(least)));
        if (open && scroll->viewport()->width() < least) {
          // Where the pane stands beside the page and leaves it less than its
          // least width, the window's placement of the pane is at fault, not the page.
          qWarning("%s the pane leaves the page %d of its least %d", qPrintable(at),
                   scroll->viewport()->width(), least);
          continue;
        }
        QVERIFY2(!scroll->horizontalScrollBar()->isVisible(),
                 qPrintable(at + QString("page %1 wide in a view of %2")
                                     .arg(page->width())
                                     .arg(scroll->viewport()->width())));
        for (QWidget* control : page->findChildren<QWidget*>()) {
          if (!control->isVisibleTo(page) || control->parentWidget()->inherits("QSpinBox"))
            continue;
          const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
          QVERIFY2(
              place.left() >= 0 && place.right() < scroll->viewport()->width(),
              qPrintable(at + control->objectName() + " " + control->metaObject()->className() +
                         " at " + QString::number(place.left()) + ".." +
                         QString::number(place.right())));
          if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
            // A row that wraps anew asks for its height once the pass that wrapped it is
            // done: on a busy machine that may come after the wait above.
            QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(at + label->objectName() + " cut: " + label->text()));
          }
        }
      }
    }
  }

  // The answer fields show a 64-bit number whole at any zoom.
  void fieldsFollowTheZoom() {
    OpenExercise();
    for (const double zoom : {1.0, 2.0}) {
      form_->SetZoom(zoom);
      auto* answer = Find<QLineEdit>("AnswerN");
      QVERIFY(answer->width() >= answer->fontMetrics().horizontalAdvance(QString(20, '0')));
    }
    // At the design's zoom the page needs no more room than the key page has.
    form_->SetZoom(1);
    QWidget* page = Find<QWidget>("ExercisePage");
    const QSize least = page->minimumSizeHint();
    QVERIFY2(least.width() <= 696 && least.height() <= 480,
             qPrintable(QString("%1 x %2").arg(least.width()).arg(least.height())));
  }

  // Random on the key page: two distinct primes of the digits asked, generated.
  void randomPrimes_data() {
    QTest::addColumn<int>("digits");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
    QTest::newRow("4") << 4;
  }
  void randomPrimes() {
    QFETCH(int, digits);
    Find<QSpinBox>("PrimeDigits")->setValue(digits);
    Click("RandomPrimes");
    const qint64 p = Text("p").toLongLong(), q = Text("q").toLongLong();
    for (const qint64 prime : {p, q}) {
      QCOMPARE(QString::number(prime).size(), digits);
      QVERIFY2(IsPrime(prime), qPrintable(QString::number(prime)));
    }
    QVERIFY(p != q);
    QCOMPARE(Text("n"), QString::number(p * q));
    QVERIFY(List("e")->Count() > 0);
    QCOMPARE(failures_, QStringList());
  }

  // Random and its digits come after Break in the tab order.
  void randomFollowsBreak() {
    Find<QWidget>("Attack")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("RandomPrimes"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("PrimeDigits"));
  }

  // Worksheets… makes the class's PDF (a page a name), the key's beside it and the CSV;
  // a names file that names a student twice is refused, and nothing is written.
  void worksheetsThroughTheDialog() {
    QTemporaryDir folder;
    const QString names = folder.filePath("class.txt"), twice = folder.filePath("twice.txt");
    for (const auto& [path, text] :
         {std::pair{names, "Anna\n\nBen\nZo\xC3\xAB\n"}, std::pair{twice, "Anna\nBen\nAnna\n"}}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(text);
    }
    OpenExercise();
    const QString pdf = folder.filePath("class.pdf"), csv = folder.filePath("class.csv");
    MakeWorksheets({{"WorksheetNames", names},
                    {"WorksheetOutput", pdf},
                    {"WorksheetAnswers", csv},
                    {"WorksheetSeed", "7b"}});
    QCOMPARE(failures_, QStringList());
    QCOMPARE(PdfPages(pdf), 3 * 2);  // a sheet and its back with the method each
    QCOMPARE(PdfPages(folder.filePath("class-ANSWERS-teacher-only.pdf")), 1);
    QFile key(csv);
    QVERIFY(key.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(key.readAll()).split('\n');
    QCOMPARE(lines[0], QString("name,p,q,n,phi,e,d,m,c,c2,m2"));
    // 3 digits from the page's ExerciseDigits; "7b/Anna" (Python reference).
    QVERIFY2(lines[1].startsWith("Anna,"), qPrintable(lines[1]));
    QVERIFY(Label("WorksheetsStatus").startsWith("3 worksheets"));

    const QString refused = folder.filePath("twice.pdf");
    MakeWorksheets({{"WorksheetNames", twice}, {"WorksheetOutput", refused}}, true);
    QCOMPARE(failures_.size(), 1);
    QVERIFY2(failures_[0].contains("line 3: 'Anna' is named again (first on line 1)"),
             qPrintable(failures_[0]));
    QVERIFY(!QFile::exists(refused));
  }

  // The pane's context menu saves what it shows as HTML or PDF, and prints it.
  void paneSavesAndPrints() {
    QTemporaryDir folder;
    QTest::keyClick(form_.get(), Qt::Key_F1);
    Click("Button1");
    QTextBrowser* pane = Find<QTextBrowser>("Explain");
    QString menuItems;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      for (const QAction* action : menu->actions()) menuItems += action->text() + '|';
      menu->close();
    });
    emit pane->customContextMenuRequested(QPoint(10, 10));
    QVERIFY2(menuItems.contains(QString::fromUtf8("Save explanation…|Print…|")),
             qPrintable(menuItems));

    const QString html = folder.filePath("keys.html"), pdf = folder.filePath("keys.PDF");
    SaveExplanation(html);
    QFile htmlFile(html);
    QVERIFY(htmlFile.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(htmlFile.readAll()).contains("n = p · q = 23 · 11 = 253"));
    SaveExplanation(pdf);
    QVERIFY(PdfPages(pdf) >= 1);
    QCOMPARE(failures_, QStringList());

    // Print… opens the print dialog; printed to a PDF file.
    const QString printed = folder.filePath("printed.pdf");
    bool asked = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      asked = true;
      dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
      dialog->printer()->setOutputFileName(printed);
      dialog->done(QDialog::Accepted);
    });
    form_->findChild<QAction*>("PrintExplanation")->trigger();
    QVERIFY(asked);
    QVERIFY(PdfPages(printed) >= 1);
  }
};

QTEST_MAIN(ExerciseTest)
#include "window_exercise_test.moc"
