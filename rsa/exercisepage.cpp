// SPDX-License-Identifier: MIT
#include "rsa/exercisepage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidgetItem>
#include <set>
#include <vector>

#include "arith/seedstream.h"
#include "controls/failure.h"
#include "controls/flowlayout.h"
#include "controls/qtext.h"
#include "print/worksheet.h"
#include "rsa/worksheetexport.h"
#include "text/translate.h"

namespace {

namespace names = session::exercise_controls;

// The characters a field of numbers shows whole: a sign and 19 digits; of a
// prime typed in, a sign and 10.
constexpr int kNumberCharacters = 20;
constexpr int kPrimeCharacters = 11;

// The tasks, as their rows name them (rich text) and as a screen reader says them.
struct Task {
  // Goes to its label through QString::fromUtf8 without translation, so it holds symbols and
  // markup only; spoken and tip pass through tr(), which hands back a text the catalogue does not
  // have, such as the plain formulas.
  const char* label;
  const char* spoken;
  const char* tip;
};
// The spoken names and tips are translated where shown (context TExercisePage).
constexpr Task kTasks[] = {
    {"1.&nbsp; n = p · q", "n = p · q",
     QT_TRANSLATE_NOOP("TExercisePage", "The modulus n = p · q.")},
    {"2.&nbsp; φ = (p − 1)(q − 1)", "φ = (p − 1)(q − 1)", "φ = (p − 1)(q − 1)."},
    {"3.&nbsp; d: e · d ≡ 1 (mod φ)",
     QT_TRANSLATE_NOOP("TExercisePage", "d, the inverse of e modulo φ"),
     QT_TRANSLATE_NOOP("TExercisePage",
                       "The private exponent d: the inverse of e modulo φ, e · d ≡ 1 (mod φ), by "
                       "extended Euclid.")},
    {"4.&nbsp; c = m<sup>e</sup> mod n",
     QT_TRANSLATE_NOOP("TExercisePage", "c = m to the power e, mod n"),
     QT_TRANSLATE_NOOP("TExercisePage",
                       "Encrypt m with the public key: c = m to the power e, modulo n.")},
    {"5.&nbsp; m′ = c′<sup>d</sup> mod n",
     QT_TRANSLATE_NOOP("TExercisePage", "m′ = c′ to the power d, mod n"),
     QT_TRANSLATE_NOOP("TExercisePage",
                       "Decrypt c′ with the private key: m′ = c′ to the power d, modulo n.")},
};

// The object name is more than a tag: session::SetText addresses a label by it, as MakeWorksheets
// does with "WorksheetsStatus". A label renamed here but not there would no longer get its text.
QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // a verdict's "<" is no markup
  return label;
}

QLineEdit* Field(const char* name, const QString& spoken, const QString& tip, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setAccessibleName(spoken);
  field->setToolTip(tip);
  return field;
}

// Shared by the page and the worksheet dialog, so that both offer the same range of digits. The 3
// is where the page starts; the dialog replaces it with the page's present value.
QSpinBox* DigitsBox(const char* name, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(kLeastPrimeDigits, kMostPrimeDigits);
  box->setValue(3);
  box->setAccessibleName(TExercisePage::tr("Digits of p and q"));
  box->setToolTip(
      TExercisePage::tr("How many decimal digits p and q have, 2 to 9, as on the worksheet."));
  return box;
}

// A failure's message as the failure box takes it (bytes of its table), the
// first letter capital.
std::string BoxMessage(const std::string& utf8) {
  // The capital is made while the text is still Unicode, and AnsiText converts last: in UTF-8
  // bytes a first letter such as "é" takes two. An empty message has no first character, hence the
  // test before text[0].
  QString text = QString::fromStdString(utf8);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return AnsiText(text);
}

// The dialog of Worksheets…: where the names come from, the digits and the
// class code, and where the PDF and the CSV go.
class TWorksheetDialog : public QDialog {
  // The class has no Q_OBJECT, so tr() would otherwise look its texts up in the context of
  // QDialog. This gives it the context "TWorksheetDialog", the one MakeWorksheets names for its
  // plurals.
  Q_DECLARE_TR_FUNCTIONS(TWorksheetDialog)

 public:
  TWorksheetDialog(QWidget* parent, int digits, const QString& classSeed) : QDialog(parent) {
    setObjectName("WorksheetsDialog");
    setWindowTitle(tr("Worksheets"));
    auto* form = new QFormLayout(this);
    auto* intro = new QLabel(
        tr("One page for each name in the names file, with the student's numbers and the five "
           "tasks; the answer key, for the teacher only, in a PDF of its own, so that printing "
           "the sheets hands out no answers. A student gets the same numbers on this page by "
           "typing her name, the class code and the digits."),
        this);
    intro->setWordWrap(true);
    form->addRow(intro);
    names_ = PathRow(form, "WorksheetNames", tr("&Names file:"),
                     tr("The names in UTF-8: one a line, or CSV whose header names the name column "
                        "(name,class); a name with a comma in double quotes."),
                     [this] { BrowseNames(); });
    digits_ = DigitsBox("WorksheetDigits", this);
    // The digits and the class code start as they stand on the page, so a teacher who tried a
    // class there need not type them again.
    digits_->setValue(digits);
    form->addRow(tr("&Digits of p and q:"), digits_);
    seed_ = Field("WorksheetSeed", tr("Class code"),
                  tr("Optional: a code of the class, so that its numbers differ from another "
                     "class's. The students type it with their names."),
                  this);
    seed_->setText(classSeed);
    form->addRow(tr("Class &code:"), seed_);
    // The lambda captures this and reads output_ at the click. While PathRow connects it output_
    // is still null, so capturing the pointer by value here would keep the null. The rows for key_
    // and answers_ work the same way.
    output_ =
        PathRow(form, "WorksheetOutput", tr("&Worksheets (PDF):"),
                tr("The students' sheets, to print and hand out; no answers in them."),
                [this] { Browse(output_, tr("Save the worksheets"), "PDF (*.pdf)", ".pdf"); });
    key_ = PathRow(form, "WorksheetKey", tr("Answer &key (PDF):"),
                   tr("The answer key, for the teacher only: every page of it says so."),
                   [this] { Browse(key_, tr("Save the answer key"), "PDF (*.pdf)", ".pdf"); });
    answers_ = PathRow(form, "WorksheetAnswers", tr("&Answer key (CSV):"),
                       tr("Optional: the answer key as CSV as well, for a spreadsheet."), [this] {
                         Browse(answers_, tr("Save the answer key"), "CSV (*.csv)", ".csv");
                       });
    pageSize_ = new QComboBox(this);
    pageSize_->setObjectName("WorksheetPageSize");
    pageSize_->setAccessibleName(tr("Page size"));
    pageSize_->setToolTip(tr("The paper the PDFs are printed on."));
    // The item's data holds the enum value, which Setting() casts back; the text shown plays no
    // part in the choice.
    pageSize_->addItem("A4", static_cast<int>(PageSize::A4));
    pageSize_->addItem("Letter", static_cast<int>(PageSize::Letter));
    // The index follows the order of the two addItem calls above: 0 is A4, 1 is Letter. A paper
    // inserted before Letter would shift it.
    pageSize_->setCurrentIndex(DefaultPageSize() == PageSize::Letter ? 1 : 0);
    form->addRow(tr("&Page size:"), pageSize_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Make"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName("WorksheetsMake");
    // Make closes the dialog with Accepted without testing the fields. MakeWorksheets does that
    // after exec() has returned, and WorksheetsClick opens the dialog again on a failure.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // A names file chosen or typed proposes the outputs beside it.
    connect(names_, &QLineEdit::editingFinished, this, [this] { ProposeOutputs(); });
    // Leaving the worksheets field proposes too: an empty field gets its proposal back from the
    // names file, and an empty key field is derived from the path just typed. The setText calls in
    // ProposeOutputs emit no editingFinished, so this does not call itself.
    connect(output_, &QLineEdit::editingFinished, this, [this] { ProposeOutputs(); });
  }

  // Files(): the paths typed; an answer key left empty is the one proposed
  // beside the worksheets, and shown so.
  WorksheetFiles Files() {
    // Needed although editingFinished proposes as well: a worksheets file chosen through Browse
    // arrives by setText, which emits no such signal, and the key derived from it may still be
    // missing.
    ProposeOutputs();
    // Turns a field into the bytes the file system takes. Blanks around the path are dropped, so a
    // field holding only blanks counts as empty, which is what MakeWorksheets tests for.
    const auto local = [](const QLineEdit* field) {
      const QString path = field->text().trimmed();
      return path.isEmpty() ? std::string() : QFile::encodeName(path).toStdString();
    };
    return {local(names_), local(output_), local(key_), local(answers_)};
  }
  // The class code is passed on as typed, in UTF-8 and with its blanks; only the paths are trimmed
  // in this dialog.
  WorksheetSetting Setting() const {
    return {seed_->text().toStdString(), digits_->value(),
            static_cast<PageSize>(pageSize_->currentData().toInt())};
  }
  // This and the two below give the paths as Qt text for the status line, while Files() gives them
  // as bytes for the export. Read them after Files(), which may still fill in the worksheets and
  // the key.
  QString OutputPath() const { return output_->text().trimmed(); }
  QString KeyPath() const { return key_->text().trimmed(); }
  QString AnswersPath() const { return answers_->text().trimmed(); }

 private:
  // Builds one row of a label, a path field and its Browse… button, and returns the field for the
  // caller to keep. The template lets each row pass its own lambda straight to connect; inside
  // this method the parameter Browse hides the member function of that name.
  template <typename Browse>
  QLineEdit* PathRow(QFormLayout* form, const char* name, const QString& label, const QString& tip,
                     Browse browse) {
    auto* row = new QHBoxLayout;
    // The spoken name is the label without its mnemonic and colon: "&Names file:" becomes "Names
    // file". remove() changes its string in place, so it works on a copy and the label keeps both.
    QLineEdit* field = Field(name, QString(label).remove('&').remove(':'), tip, this);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 40);
    auto* button = new QPushButton(tr("Browse…"), this);
    button->setObjectName(QString(name) + "Browse");
    button->setAccessibleName(tr("Browse for the %1").arg(QString(label).remove('&').remove(':')));
    button->setToolTip(tr("Choose the file in a dialog."));
    // Push buttons in a dialog are auto-default and may take the Enter key. Switched off here, so
    // that Enter is left to the dialog's own buttons and opens no file dialog.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, browse);
    row->addWidget(field, 1);
    row->addWidget(button);
    // The label is made by hand because addRow, given a text and a layout, sets no buddy. With it
    // the mnemonic of the label, such as Alt+N, leads to the field inside the row.
    auto* buddy = new QLabel(label, this);
    buddy->setBuddy(field);
    form->addRow(buddy, row);
    return field;
  }

  void BrowseNames() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Names for the worksheets"), names_->text(), tr("Text (*.txt);;All files (*)"));
    // An empty path means the file dialog was cancelled: the field keeps what it had.
    if (path.isEmpty()) return;
    names_->setText(path);
    // setText emits no editingFinished, so the proposals have to be asked for here.
    ProposeOutputs();
  }

  void Browse(QLineEdit* field, const QString& caption, const QString& filter,
              const QString& suffix) {
    QString path = QFileDialog::getSaveFileName(this, caption, field->text(), filter);
    if (path.isEmpty()) return;
    // A name without a suffix gets the row's own: "class" becomes "class.pdf". A suffix already
    // typed stays, whatever it is.
    if (QFileInfo(path).suffix().isEmpty()) path += suffix;
    field->setText(path);
  }

  // "class.txt" proposes "class-worksheets.pdf" and "class-ANSWERS-teacher-only.pdf"
  // beside it, where nothing is chosen yet.
  void ProposeOutputs() {
    // The worksheets come first, since the key's path is derived from them. Only empty fields are
    // filled, so a path chosen or typed stays when the names file changes. The CSV is optional and
    // gets no proposal.
    const QFileInfo names(names_->text().trimmed());
    if (!names_->text().trimmed().isEmpty() && output_->text().trimmed().isEmpty()) {
      // completeBaseName cuts at the last dot only: "class.2b.txt" proposes
      // "class.2b-worksheets.pdf". absoluteDir makes the proposal a full path even where the names
      // file was typed as a relative one.
      output_->setText(names.absoluteDir().filePath(names.completeBaseName()) + "-worksheets.pdf");
    }
    if (key_->text().trimmed().isEmpty()) {
      // AnswerKeyPathFor works on file name bytes, so the path is encoded on the way in and
      // decoded again for the field.
      key_->setText(QFile::decodeName(
          AnswerKeyPathFor(QFile::encodeName(output_->text().trimmed()).toStdString()).c_str()));
    }
  }

  // The controls are children of the dialog, which deletes them; these pointers own nothing.
  QLineEdit* names_ = nullptr;
  QSpinBox* digits_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QLineEdit* output_ = nullptr;
  QLineEdit* key_ = nullptr;
  QLineEdit* answers_ = nullptr;
  QComboBox* pageSize_ = nullptr;
};

// The worksheets the dialog asks for, as an outcome: the line that says
// where they went, or the failure.
session::Outcome MakeWorksheets(TWorksheetDialog& dialog) {
  session::Outcome outcome;
  // Files() comes before anything else, because it fills in a missing key path that both the test
  // below and the status line rely on.
  const WorksheetFiles files = dialog.Files();
  // The CSV is the one file that may be missing: an empty files.answers only chooses the shorter
  // status line below.
  if (files.names.empty() || files.sheets.empty() || files.key.empty()) {
    outcome.failure = TWorksheetDialog::tr(
                          "Worksheets need a names file, a file for the worksheets and one for "
                          "the answer key")
                          .toStdString();
    return outcome;
  }
  // Writes nothing to the screen itself: the text travels in the outcome and reaches the label
  // once WorksheetsClick emits Done.
  const auto status = [&outcome](const std::string& text) {
    outcome.writes.push_back(session::SetText{"WorksheetsStatus", text, {}});
  };
  const auto native = [](const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
  };
  try {
    // The files are checked before the export starts, and what either call throws ends in the
    // handlers below, so the status of success is reached only when both have returned.
    CheckWorksheetFiles(files);
    const std::size_t count = ExportWorksheets(dialog.parentWidget(), files, dialog.Setting());
    // The plurals through the catalogue itself, which has the English forms too.
    status(files.answers.empty()
               ? i18n::Format(i18n::translate("TWorksheetDialog",
                                              "%n worksheet(s) in %1; their answer key, for the "
                                              "teacher only, in %2.",
                                              nullptr, count),
                              native(dialog.OutputPath()), native(dialog.KeyPath()))
               : i18n::Format(i18n::translate("TWorksheetDialog",
                                              "%n worksheet(s) in %1; their answer key, for the "
                                              "teacher only, in %2; the key also in %3.",
                                              nullptr, count),
                              native(dialog.OutputPath()), native(dialog.KeyPath()),
                              native(dialog.AnswersPath())));
  } catch (const EWorksheetCancelled&) {
    // A cancelled export is no failure. The outcome carries only this status, so WorksheetsClick
    // leaves its loop and does not bring the dialog back.
    status(TWorksheetDialog::tr("Worksheets cancelled: no file written.").toStdString());
  } catch (const std::exception& failure) {
    // With the failure set, WorksheetsClick shows the dialog again, its fields as they were. No
    // status is added, so the label keeps its earlier text.
    outcome.failure = BoxMessage(failure.what());
  }
  return outcome;
}

}  // namespace

// The controls exist before the handlers are bound, since BindHandlers uses their pointers, and
// the values set while building start no exercise. The page keeps a reference to practice, which
// must outlive it.
TExercisePage::TExercisePage(session::Practice& practice, QWidget* parent)
    : TPage(parent), practice_(practice) {
  setObjectName("ExercisePage");
  SetUpControls();
  BindHandlers();
}

// Tab visits the controls in the order they are made here, so moving a block changes the
// keyboard's path as well. FitWidths and UpdateLocks stand at the end because they reach into
// controls made throughout this method.
void TExercisePage::SetUpControls() {
  auto* page = new QVBoxLayout(this);
  // The page may be made narrower than the arrangement side by side needs:
  // it then arranges itself in one column (resizeEvent).
  page->setSizeConstraint(QLayout::SetNoConstraint);
  const auto buddy = [](const QString& text, QWidget* control, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
  };

  // Where the numbers come from: a grid that Arrange fills.
  from_ = new QWidget(this);
  name_ = Field("StudentName", tr("Your name"),
                tr("Your name, as on your worksheet: the numbers are drawn from it (extra blanks, "
                   "and an accent pasted as a mark of its own, make no difference)."),
                from_);
  classSeed_ = Field("ClassSeed", tr("Class code"),
                     tr("The class code on your worksheet, if it has one (in either case); else "
                        "leave it empty."),
                     from_);
  digits_ = DigitsBox("ExerciseDigits", from_);
  p_ = Field("ExerciseP", tr("Your own p"),
             tr("Instead of a name: a prime p of your own (with q); clear both to take the primes "
                "from your name."),
             from_);
  q_ = Field("ExerciseQ", tr("Your own q"),
             tr("Instead of a name: a prime q of your own (with p)."), from_);
  // The order is shared with the fields array in Arrange: name, class code, digits, p, q. A label
  // moved here alone would stand beside the wrong field.
  fromLabels_ = {buddy(tr("Your &name:"), name_, from_),
                 buddy(tr("Class c&ode:"), classSeed_, from_),
                 buddy(tr("&Digits of p and q:"), digits_, from_),
                 buddy(tr("or your own &p:"), p_, from_), buddy("q:", q_, from_)};
  page->addWidget(from_);

  auto* status = NamedLabel(
      names::kStatus,
      QString::fromStdString(i18n::translate("session/practice", names::kStartStatus)), this);
  status->setWordWrap(true);
  page->addWidget(status);

  // What the student is given, on as many lines as the width takes.
  auto* given = new FlowLayout;
  given->addWidget(new QLabel(tr("Your numbers:"), this));
  // kGiven and kNoneGiven are parallel: the i-th label starts with the i-th placeholder until an
  // exercise writes its number there.
  for (std::size_t i = 0; i < std::size(names::kGiven); ++i) {
    QLabel* label = NamedLabel(names::kGiven[i], QString::fromUtf8(names::kNoneGiven[i]), this);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setToolTip(tr("A number you are given; select it to copy it."));
    given->addWidget(label);
  }
  page->addLayout(given);

  // The five answers, each with its verdict: a grid that Arrange fills.
  tasks_ = new QWidget(this);
  // One index ties a task together: its text in kTasks, its answer field, its verdict and, in
  // AnswerEntered, its entry in explain::kAnswers. The tasks can be reordered only in all of these
  // at once.
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    // The tip is translated first and then set into the frame: for the second task it reads "φ =
    // (p − 1)(q − 1). Enter checks it."
    answers_[i] = Field(names::kAnswers[i], tr(kTasks[i].spoken),
                        tr("%1 Enter checks it.").arg(tr(kTasks[i].tip)), tasks_);
    auto* task = taskLabels_[i] = new QLabel(QString::fromUtf8(kTasks[i].label), tasks_);
    // Needed for the superscripts and the fixed spaces in the label; the verdict beside it is
    // plain text, through NamedLabel.
    task->setTextFormat(Qt::RichText);
    task->setBuddy(answers_[i]);
    QLabel* verdict = verdicts_[i] = NamedLabel(names::kVerdicts[i], QString(), tasks_);
    verdict->setWordWrap(true);
    verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    verdict->hide();  // until it says something
  }
  page->addWidget(tasks_);

  // Check, Reveal (locked for a class's worksheet until the release code is
  // typed) and the keys of this exercise for the other pages.
  auto* buttons = new FlowLayout;
  const auto button = [this, buttons](const char* name, const QString& text, const QString& tip) {
    auto* push = new QPushButton(text, this);
    push->setObjectName(name);
    push->setToolTip(tip);
    // The spoken name drops the mnemonic's ampersand and a trailing ellipsis (U+2026): "&Check" is
    // said as "Check".
    push->setAccessibleName(QString(text).remove('&').remove(QChar(0x2026)));
    buttons->addWidget(push);
    return push;
  };
  check_ = button("CheckAnswers", tr("&Check"),
                  tr("Check each answer you typed: right, or wrong with a hint (also Enter in an "
                     "answer)."));
  reveal_ =
      button("RevealAnswers", tr("&Reveal"),
             tr("Show every answer with its working in the explanation; the score counts "
                "them as revealed. For a class's worksheet, once the release code is typed."));
  release_ = Field("ReleaseCode", tr("Release code"),
                   tr("The release code your teacher gives when the answers of the class's "
                      "worksheets may be shown: it unlocks Reveal."),
                   this);
  release_->setMaxLength(40);
  QLabel* releaseLabel = buddy(tr("Re&lease code:"), release_, this);
  buttons->addWidget(releaseLabel);
  buttons->Glue(releaseLabel);
  buttons->addWidget(release_);
  useKeys_ =
      button("UseTheseKeys", tr("&Use these keys"),
             tr("Open p, q and e of this exercise on the Keys page, and your name as My name "
                "on the Exchange page."));
  page->addLayout(buttons);
  auto* releaseStatus = NamedLabel(names::kReleaseStatus, QString(), this);
  releaseStatus->setWordWrap(true);
  page->addWidget(releaseStatus);

  auto* score = NamedLabel(names::kScore, QString(), this);
  score->setWordWrap(true);
  page->addWidget(score);
  // The stretch takes the spare height, so the Teacher group sits at the lower end of a tall page.
  page->addStretch(1);

  // The teacher's tools, apart from the student's work, at the page's end.
  auto* teacher = new QGroupBox(tr("Teacher"), this);
  teacher->setObjectName("TeacherTools");
  auto* tools = new QVBoxLayout(teacher);
  worksheets_ = new QPushButton(tr("&Worksheets…"), teacher);
  worksheets_->setObjectName("Worksheets");
  worksheets_->setAccessibleName(tr("Worksheets"));
  worksheets_->setToolTip(
      tr("For a teacher: a worksheet for each name of a class, with the answer key in a PDF of its "
         "own (and as CSV)."));
  auto* about = new QLabel(
      tr("A sheet for each name of a class, and the answer key with the class's release code."),
      teacher);
  about->setWordWrap(true);
  auto* row = new QHBoxLayout;
  row->addWidget(worksheets_, 0, Qt::AlignTop);
  row->addWidget(about, 1);
  tools->addLayout(row);
  worksheetsStatus_ = NamedLabel("WorksheetsStatus", QString(), teacher);
  worksheetsStatus_->setWordWrap(true);
  worksheetsStatus_->hide();  // until there is something to say
  tools->addWidget(worksheetsStatus_);
  page->addWidget(teacher);
  // Also gives from_ and tasks_ their first grids: until this call their controls are children
  // without a layout.
  FitWidths();
  UpdateLocks();
}

// Rebuilds both grids from nothing. A widget takes one layout only, so the old one is deleted
// first (none on the first call, where the delete does nothing). The controls belong to from_ and
// tasks_, not to the grids, so they survive with their texts; the nested row of the wide form goes
// with its grid.
void TExercisePage::Arrange(bool narrow) {
  narrow_ = narrow;
  delete from_->layout();
  auto* from = new QGridLayout(from_);
  from->setContentsMargins(0, 0, 0, 0);
  delete tasks_->layout();
  auto* tasks = new QGridLayout(tasks_);
  tasks->setContentsMargins(0, 0, 0, 0);
  if (narrow) {
    // One column, each label above its field.
    QWidget* fields[] = {name_, classSeed_, digits_, p_, q_};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
      // Two rows for each field, the label in the even one: p_, at index 3, has its label in row 6
      // and itself in row 7.
      const int row = 2 * static_cast<int>(i);
      from->addWidget(fromLabels_[i], row, 0);
      // The name and the class code take the whole width of the column; the digits and the primes
      // are short and keep their own width at the left.
      if (fields[i] == name_ || fields[i] == classSeed_) {
        from->addWidget(fields[i], row + 1, 0);
      } else {
        from->addWidget(fields[i], row + 1, 0, Qt::AlignLeft);
      }
    }
    for (std::size_t i = 0; i < answers_.size(); ++i) {
      // Three rows for each task, its label, field and verdict: the fifth, at index 4, takes rows
      // 12 to 14.
      const int top = 3 * static_cast<int>(i);
      tasks->addWidget(taskLabels_[i], top, 0);
      tasks->addWidget(answers_[i], top + 1, 0, Qt::AlignLeft);
      tasks->addWidget(verdicts_[i], top + 2, 0);
    }
  } else {
    // The name and the code on a line, the digits and the own primes on the next;
    // each task, its field and its verdict on a line.
    from->addWidget(fromLabels_[0], 0, 0);
    from->addWidget(name_, 0, 1);
    from->addWidget(fromLabels_[1], 0, 2);
    from->addWidget(classSeed_, 0, 3);
    from->addWidget(fromLabels_[2], 1, 0);
    // The digits and the own primes share one cell of the grid, spanning columns 1 to 3, so that
    // their widths do not push the columns of the name and the code above.
    auto* line = new QHBoxLayout;
    line->addWidget(digits_);
    line->addSpacing(digits_->fontMetrics().averageCharWidth() * 3);
    line->addWidget(fromLabels_[3]);
    line->addWidget(p_, 1);
    line->addWidget(fromLabels_[4]);
    line->addWidget(q_, 1);
    from->addLayout(line, 1, 1, 1, 3);
    // Spare width goes to the name and the class code as 3 to 1: of 80 spare pixels the name gets
    // 60.
    from->setColumnStretch(1, 3);
    from->setColumnStretch(3, 1);
    for (std::size_t i = 0; i < answers_.size(); ++i) {
      const int row = static_cast<int>(i);
      tasks->addWidget(taskLabels_[i], row, 0);
      // A wrapped verdict makes its row taller; the field then stays level with the verdict's
      // first line.
      tasks->addWidget(answers_[i], row, 1, Qt::AlignTop);
      tasks->addWidget(verdicts_[i], row, 2);
    }
    tasks->setColumnStretch(2, 1);
  }
  // Placed at once, not at the next turn of the event loop: the page lays
  // out its grids anew, and each grid its controls, also where its size stays.
  layout()->invalidate();
  layout()->activate();
  from->activate();
  tasks->activate();
}

// Measures both arrangements in the present font by really building each, then builds the one that
// fits. The least widths of the fields are set first, since both measurements depend on them.
void TExercisePage::FitWidths() {
  const auto digits = [this](int count) {
    return fontMetrics().horizontalAdvance(QString(count, '0')) +
           2 * fontMetrics().averageCharWidth();  // the field's frame and margins
  };
  for (QLineEdit* prime : {p_, q_}) prime->setMinimumWidth(digits(kPrimeCharacters));
  for (QLineEdit* answer : answers_) answer->setMinimumWidth(digits(kNumberCharacters));
  release_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(7, 'W')));
  // The least width of each arrangement in this font: the narrow one is the page's least.
  const auto least = [this](bool narrow) {
    Arrange(narrow);
    // The page's layout works with the size hints of from_ and tasks_. Each grid is brought up to
    // date and announces its new size, and the page's layout is invalidated, before the least
    // width is read; otherwise it could be that of the arrangement before.
    for (QWidget* grid : {from_, tasks_}) {
      grid->layout()->activate();
      grid->updateGeometry();
    }
    layout()->invalidate();
    return layout()->minimumSize().width();
  };
  wideLeast_ = least(false);
  narrowLeast_ = least(true);
  // The measuring leaves the narrow form in place, so the page is arranged a third time by its
  // real width. A page exactly wideLeast_ wide is still laid out side by side.
  Arrange(width() < wideLeast_);
}

void TExercisePage::changeEvent(QEvent* event) {
  TPage::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitWidths();  // the zoom
}

void TExercisePage::BindHandlers() {
  // Connects a signal to a command of the page and runs it through RunGuarded. The signal's
  // argument is dropped: the commands read the controls themselves.
  const auto bind = [this](auto* control, auto signal, void (TExercisePage::*handler)()) {
    connect(control, signal, this,
            [this, handler] { RunGuarded(this, [&] { (this->*handler)(); }); });
  };
  // textChanged comes with each keystroke, so a new exercise is asked for while the name or a
  // prime is still half typed.
  for (QLineEdit* field : {name_, classSeed_, p_, q_})
    bind(field, &QLineEdit::textChanged, &TExercisePage::StartClick);
  bind(digits_, &QSpinBox::valueChanged, &TExercisePage::StartClick);
  bind(check_, &QPushButton::clicked, &TExercisePage::CheckClick);
  bind(reveal_, &QPushButton::clicked, &TExercisePage::RevealClick);
  bind(worksheets_, &QPushButton::clicked, &TExercisePage::WorksheetsClick);
  bind(useKeys_, &QPushButton::clicked, &TExercisePage::UseTheseKeysClick);
  bind(release_, &QLineEdit::textChanged, &TExercisePage::ReleaseTyped);
  connect(release_, &QLineEdit::returnPressed, this, [this] {
    if (reveal_->isEnabled()) reveal_->setFocus();
  });
  // Enter in the name (or the primes) goes on to the first answer.
  for (QLineEdit* field : {name_, classSeed_, p_, q_}) {
    connect(field, &QLineEdit::returnPressed, this, [this] { answers_[0]->setFocus(); });
  }
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    // The index is captured by value, since the loop variable is gone by the time Enter is
    // pressed.
    connect(answers_[i], &QLineEdit::returnPressed, this,
            [this, i] { RunGuarded(this, [&] { AnswerEntered(static_cast<int>(i)); }); });
  }
}

// --- the commands ---------------------------------------------------------------

void TExercisePage::StartClick() {
  // The texts are handed over as typed, p and q included; this page does not test them, and what
  // there is to say about them comes back in the outcome.
  Apply(practice_.Start({name_->text().toStdString(), classSeed_->text().toStdString(),
                         digits_->value(), p_->text().toStdString(), q_->text().toStdString()}));
}

void TExercisePage::CheckClick() {
  std::array<std::string, 5> texts;
  // All five texts go along, the empty ones too, each at the index of its task.
  for (std::size_t i = 0; i < answers_.size(); ++i) texts[i] = answers_[i]->text().toStdString();
  Apply(practice_.Check(texts));
}

void TExercisePage::RevealClick() { Apply(practice_.Reveal()); }

void TExercisePage::ReleaseTyped() { Apply(practice_.Release(release_->text().toStdString())); }

void TExercisePage::UseTheseKeysClick() {
  const auto keys = practice_.UseTheseKeys();
  if (!keys) {
    // Goes to Done directly rather than through Apply: with no exercise there are no verdicts or
    // locks to bring up to date.
    session::Outcome outcome;
    outcome.failure = i18n::translate("session/practice", session::kNoExerciseMessage);
    emit Done(outcome);
    return;
  }
  emit OpenKeys(static_cast<std::int64_t>(keys->p), static_cast<std::int64_t>(keys->q),
                static_cast<std::int64_t>(keys->e));
}

// The path of Start, Check, Reveal and Release back to the screen. Done has to come first: slots
// connected directly run inside the emit, and the loop then reads the verdicts they have just
// written. The locks follow, as the command may have changed the exercise.
void TExercisePage::Apply(const session::Outcome& outcome) {
  emit Done(outcome);  // the window writes the labels
  // What a verdict says, a screen reader says with its answer field; an
  // empty one takes no line.
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    answers_[i]->setAccessibleDescription(verdicts_[i]->text());
    verdicts_[i]->setVisible(!verdicts_[i]->text().isEmpty());
  }
  UpdateLocks();
}

// Reveal and the release code field are opposites, with just one of them enabled at a time. The
// locks are read from practice_ anew at each call, so the page keeps no copy that could fall
// behind.
void TExercisePage::UpdateLocks() {
  const bool locked = practice_.RevealLocked();
  reveal_->setEnabled(!locked);
  release_->setEnabled(locked);
  useKeys_->setEnabled(practice_.Current().has_value());
  reveal_->setAccessibleDescription(
      locked ? tr("Locked until the release code of the class is typed.") : QString());
}

void TExercisePage::resizeEvent(QResizeEvent* event) {
  TPage::resizeEvent(event);
  // A change of height alone, such as updateGeometry below may bring about, ends here and does not
  // start another round.
  if (event->oldSize().width() == width()) return;
  // Labels above their fields where the wide arrangement does not fit.
  if (const bool narrow = width() < wideLeast_; narrow != narrow_) Arrange(narrow);
  // The wrapped texts need another height at another width: the scroll area asks again.
  updateGeometry();
}

// While the page stands side by side its layout asks for the wide width. With wideLeast_ 700 and
// narrowLeast_ 400 the hint is cut from 700 to 400; without that a scroll area would hold the page
// at 700 and resizeEvent would not get to switch to one column.
QSize TExercisePage::minimumSizeHint() const {
  QSize least = TPage::minimumSizeHint();
  // Never wider than the narrow arrangement needs: a narrower page takes it.
  least.setWidth(std::min(least.width(), narrowLeast_));
  // The height the wrapped hints take at the page's width, so that none is cut.
  if (layout() && layout()->hasHeightForWidth())
    least.setHeight(
        std::max(least.height(), layout()->heightForWidth(std::max(width(), least.width()))));
  return least;
}

void TExercisePage::AnswerEntered(int index) {
  // Checks every answer, not only the one Enter was pressed in, so the search below sees the state
  // of all five.
  CheckClick();
  const auto& exercise = practice_.Current();
  if (!exercise) return;
  // A revealed answer counts as done as well: there is nothing left to work out in it, so the
  // focus passes it by.
  const auto done = [&](std::size_t i) {
    const session::AnswerState state = exercise->State(explain::kAnswers[i]);
    return state == session::AnswerState::Right || state == session::AnswerState::Revealed;
  };
  if (!done(static_cast<std::size_t>(index))) {
    answers_[index]->selectAll();  // she mends this one first: what she types replaces it
    return;
  }
  // Looks at the four other answers, going round past the end: from index 3 the order is 4, 0, 1,
  // 2. When all are done the focus stays where it is.
  for (std::size_t step = 1; step < answers_.size(); ++step) {
    const std::size_t next = (static_cast<std::size_t>(index) + step) % answers_.size();
    if (!done(next)) {
      answers_[next]->setFocus();
      return;
    }
  }
}

void TExercisePage::WorksheetsClick() {
  // Made once, outside the loop, so that its fields keep their texts from one exec() to the next.
  TWorksheetDialog dialog(this, digits_->value(), classSeed_->text());
  // A failure is shown and the dialog comes back with what it held.
  while (dialog.exec() == QDialog::Accepted) {
    const session::Outcome outcome = MakeWorksheets(dialog);
    emit Done(outcome);
    // Read after Done, which has the label written. After a failure an earlier status may still be
    // there, and then it stays visible.
    worksheetsStatus_->setVisible(!worksheetsStatus_->text().isEmpty());  // no empty line
    if (!outcome.failure) return;
  }
}
