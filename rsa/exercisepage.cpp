// SPDX-License-Identifier: MIT
#include "rsa/exercisepage.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "arith/seedstream.h"
#include "controls/failure.h"
#include "controls/qtext.h"
#include "print/worksheet.h"
#include "rsa/worksheetexport.h"

namespace {

namespace names = session::exercise_controls;

// The characters a field of numbers shows whole: a sign and 19 digits; of a
// prime typed in, a sign and 10.
constexpr int kNumberCharacters = 20;
constexpr int kPrimeCharacters = 11;

// The tasks, as their rows name them (rich text) and as a screen reader says them.
struct Task {
  const char* label;
  const char* spoken;
  const char* tip;
};
constexpr Task kTasks[] = {
    {"1.&nbsp; n = p · q", "n = p · q", "The modulus n = p · q."},
    {"2.&nbsp; φ = (p − 1)(q − 1)", "φ = (p − 1)(q − 1)", "φ = (p − 1)(q − 1)."},
    {"3.&nbsp; d: e · d ≡ 1 (mod φ)", "d, the inverse of e modulo φ",
     "The private exponent d: the inverse of e modulo φ, e · d ≡ 1 (mod φ), by extended Euclid."},
    {"4.&nbsp; c = m<sup>e</sup> mod n", "c = m to the power e, mod n",
     "Encrypt m with the public key: c = m to the power e, modulo n."},
    {"5.&nbsp; m′ = c′<sup>d</sup> mod n", "m′ = c′ to the power d, mod n",
     "Decrypt c′ with the private key: m′ = c′ to the power d, modulo n."},
};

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

QSpinBox* DigitsBox(const char* name, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(kLeastPrimeDigits, kMostPrimeDigits);
  box->setValue(3);
  box->setAccessibleName("Digits of p and q");
  box->setToolTip("How many decimal digits p and q have, 2 to 9, as on the worksheet.");
  return box;
}

// A failure's message as the failure box takes it (bytes of its table), the
// first letter capital.
std::string BoxMessage(const std::string& utf8) {
  QString text = QString::fromStdString(utf8);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return AnsiText(text);
}

// The dialog of Worksheets…: where the names come from, the digits and the
// class code, and where the PDF and the CSV go.
class TWorksheetDialog : public QDialog {
 public:
  TWorksheetDialog(QWidget* parent, int digits, const QString& classSeed) : QDialog(parent) {
    setObjectName("WorksheetsDialog");
    setWindowTitle("Worksheets");
    auto* form = new QFormLayout(this);
    auto* intro = new QLabel(
        "One page for each name in the names file, with the student's numbers and the five "
        "tasks; the answer key, for the teacher only, in a PDF of its own, so that printing "
        "the sheets hands out no answers. A student gets the same numbers on this page by "
        "typing her name, the class code and the digits.",
        this);
    intro->setWordWrap(true);
    form->addRow(intro);
    names_ = PathRow(form, "WorksheetNames", "&Names file:",
                     "The names in UTF-8: one a line, or CSV whose header names the name column "
                     "(name,class); a name with a comma in double quotes.",
                     [this] { BrowseNames(); });
    digits_ = DigitsBox("WorksheetDigits", this);
    digits_->setValue(digits);
    form->addRow("&Digits of p and q:", digits_);
    seed_ = Field("WorksheetSeed", "Class code",
                  "Optional: a code of the class, so that its numbers differ from another "
                  "class's. The students type it with their names.",
                  this);
    seed_->setText(classSeed);
    form->addRow("Class &code:", seed_);
    output_ = PathRow(form, "WorksheetOutput", "&Worksheets (PDF):",
                      "The students' sheets, to print and hand out; no answers in them.",
                      [this] { Browse(output_, "Save the worksheets", "PDF (*.pdf)", ".pdf"); });
    key_ = PathRow(form, "WorksheetKey", "Answer &key (PDF):",
                   "The answer key, for the teacher only: every page of it says so.",
                   [this] { Browse(key_, "Save the answer key", "PDF (*.pdf)", ".pdf"); });
    answers_ =
        PathRow(form, "WorksheetAnswers",
                "&Answer key (CSV):", "Optional: the answer key as CSV as well, for a spreadsheet.",
                [this] { Browse(answers_, "Save the answer key", "CSV (*.csv)", ".csv"); });
    pageSize_ = new QComboBox(this);
    pageSize_->setObjectName("WorksheetPageSize");
    pageSize_->setAccessibleName("Page size");
    pageSize_->setToolTip("The paper the PDFs are printed on.");
    pageSize_->addItem("A4", static_cast<int>(PageSize::A4));
    pageSize_->addItem("Letter", static_cast<int>(PageSize::Letter));
    pageSize_->setCurrentIndex(DefaultPageSize() == PageSize::Letter ? 1 : 0);
    form->addRow("&Page size:", pageSize_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText("&Make");
    buttons->button(QDialogButtonBox::Ok)->setObjectName("WorksheetsMake");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // A names file chosen or typed proposes the outputs beside it.
    connect(names_, &QLineEdit::editingFinished, this, [this] { ProposeOutputs(); });
    connect(output_, &QLineEdit::editingFinished, this, [this] { ProposeOutputs(); });
  }

  // Files(): the paths typed; an answer key left empty is the one proposed
  // beside the worksheets, and shown so.
  WorksheetFiles Files() {
    ProposeOutputs();
    const auto local = [](const QLineEdit* field) {
      const QString path = field->text().trimmed();
      return path.isEmpty() ? std::string() : QFile::encodeName(path).toStdString();
    };
    return {local(names_), local(output_), local(key_), local(answers_)};
  }
  WorksheetSetting Setting() const {
    return {seed_->text().toStdString(), digits_->value(),
            static_cast<PageSize>(pageSize_->currentData().toInt())};
  }
  QString OutputPath() const { return output_->text().trimmed(); }
  QString KeyPath() const { return key_->text().trimmed(); }
  QString AnswersPath() const { return answers_->text().trimmed(); }

 private:
  template <typename Browse>
  QLineEdit* PathRow(QFormLayout* form, const char* name, const QString& label, const QString& tip,
                     Browse browse) {
    auto* row = new QHBoxLayout;
    QLineEdit* field = Field(name, QString(label).remove('&').remove(':'), tip, this);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 40);
    auto* button = new QPushButton("Browse…", this);
    button->setObjectName(QString(name) + "Browse");
    button->setAccessibleName("Browse for the " + QString(label).remove('&').remove(':'));
    button->setToolTip("Choose the file in a dialog.");
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, browse);
    row->addWidget(field, 1);
    row->addWidget(button);
    auto* buddy = new QLabel(label, this);
    buddy->setBuddy(field);
    form->addRow(buddy, row);
    return field;
  }

  void BrowseNames() {
    const QString path = QFileDialog::getOpenFileName(
        this, "Names for the worksheets", names_->text(), "Text (*.txt);;All files (*)");
    if (path.isEmpty()) return;
    names_->setText(path);
    ProposeOutputs();
  }

  void Browse(QLineEdit* field, const QString& caption, const QString& filter,
              const QString& suffix) {
    QString path = QFileDialog::getSaveFileName(this, caption, field->text(), filter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += suffix;
    field->setText(path);
  }

  // "class.txt" proposes "class-worksheets.pdf" and "class-ANSWERS-teacher-only.pdf"
  // beside it, where nothing is chosen yet.
  void ProposeOutputs() {
    const QFileInfo names(names_->text().trimmed());
    if (!names_->text().trimmed().isEmpty() && output_->text().trimmed().isEmpty()) {
      output_->setText(names.absoluteDir().filePath(names.completeBaseName()) + "-worksheets.pdf");
    }
    if (key_->text().trimmed().isEmpty()) {
      key_->setText(QFile::decodeName(
          AnswerKeyPathFor(QFile::encodeName(output_->text().trimmed()).toStdString()).c_str()));
    }
  }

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
  const WorksheetFiles files = dialog.Files();
  if (files.names.empty() || files.sheets.empty() || files.key.empty()) {
    outcome.failure =
        "Worksheets need a names file, a file for the worksheets and one for the "
        "answer key";
    return outcome;
  }
  const auto status = [&outcome](const QString& text) {
    outcome.writes.push_back(session::SetText{"WorksheetsStatus", text.toStdString(), {}});
  };
  try {
    CheckWorksheetFiles(files);
    const std::size_t count = ExportWorksheets(dialog.parentWidget(), files, dialog.Setting());
    status(QString("%1 worksheets in %2; their answer key, for the teacher only, in %3%4.")
               .arg(count)
               .arg(QDir::toNativeSeparators(dialog.OutputPath()),
                    QDir::toNativeSeparators(dialog.KeyPath()))
               .arg(files.answers.empty()
                        ? QString()
                        : "; the key also in " + QDir::toNativeSeparators(dialog.AnswersPath())));
  } catch (const EWorksheetCancelled&) {
    status("Worksheets cancelled: no file written.");
  } catch (const std::exception& failure) {
    outcome.failure = BoxMessage(failure.what());
  }
  return outcome;
}

}  // namespace

TExercisePage::TExercisePage(session::Practice& practice, QWidget* parent)
    : TPage(parent), practice_(practice) {
  SetUpControls();
  BindHandlers();
}

void TExercisePage::SetUpControls() {
  auto* page = new QVBoxLayout(this);

  // Where the numbers come from.
  auto* from = new QGridLayout;
  name_ = Field("StudentName", "Your name",
                "Your name, exactly as on your worksheet: the numbers are drawn from it.", this);
  classSeed_ = Field("ClassSeed", "Class code",
                     "The class code on your worksheet, if it has one; else leave it empty.", this);
  digits_ = DigitsBox("ExerciseDigits", this);
  p_ = Field("ExerciseP", "Your own p",
             "Instead of a name: a prime p of your own (with q); clear both to take the primes "
             "from your name.",
             this);
  q_ = Field("ExerciseQ", "Your own q", "Instead of a name: a prime q of your own (with p).", this);
  const auto buddy = [this](const QString& text, QWidget* control) {
    auto* label = new QLabel(text, this);
    label->setBuddy(control);
    return label;
  };
  from->addWidget(buddy("Your &name:", name_), 0, 0);
  from->addWidget(name_, 0, 1);
  from->addWidget(buddy("Class c&ode:", classSeed_), 0, 2);
  from->addWidget(classSeed_, 0, 3);
  from->addWidget(buddy("&Digits of p and q:", digits_), 1, 0);
  auto* primes = new QHBoxLayout;
  primes->addWidget(digits_);
  primes->addSpacing(digits_->fontMetrics().averageCharWidth() * 3);
  primes->addWidget(buddy("or your own &p:", p_));
  primes->addWidget(p_, 1);
  primes->addWidget(buddy("q:", q_));
  primes->addWidget(q_, 1);
  from->addLayout(primes, 1, 1, 1, 3);
  from->setColumnStretch(1, 3);
  from->setColumnStretch(3, 1);
  page->addLayout(from);

  auto* status = NamedLabel(names::kStatus, names::kStartStatus, this);
  status->setWordWrap(true);
  page->addWidget(status);

  // What the student is given.
  auto* given = new QHBoxLayout;
  given->addWidget(new QLabel("Your numbers:", this));
  for (std::size_t i = 0; i < std::size(names::kGiven); ++i) {
    QLabel* label = NamedLabel(names::kGiven[i], QString::fromUtf8(names::kNoneGiven[i]), this);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setToolTip("A number you are given; select it to copy it.");
    given->addSpacing(label->fontMetrics().averageCharWidth() * 2);
    given->addWidget(label);
  }
  given->addStretch(1);
  page->addLayout(given);

  // The five answers, each with its verdict.
  auto* tasks = new QGridLayout;
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    answers_[i] = Field(names::kAnswers[i], QString::fromUtf8(kTasks[i].spoken),
                        QString::fromUtf8(kTasks[i].tip) + " Enter checks it.", this);
    auto* task = new QLabel(QString::fromUtf8(kTasks[i].label), this);
    task->setTextFormat(Qt::RichText);
    task->setBuddy(answers_[i]);
    QLabel* verdict = verdicts_[i] = NamedLabel(names::kVerdicts[i], QString(), this);
    verdict->setWordWrap(true);
    verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int row = static_cast<int>(i);
    tasks->addWidget(task, row, 0);
    tasks->addWidget(answers_[i], row, 1, Qt::AlignTop);
    tasks->addWidget(verdict, row, 2);
  }
  tasks->setColumnStretch(2, 1);
  page->addLayout(tasks);

  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](const char* name, const QString& text, const QString& tip) {
    auto* push = new QPushButton(text, this);
    push->setObjectName(name);
    push->setToolTip(tip);
    push->setAccessibleName(QString(text).remove('&').remove(QChar(0x2026)));
    buttons->addWidget(push);
    return push;
  };
  check_ = button("CheckAnswers", "&Check",
                  "Check each answer you typed: right, or wrong with a hint (also Enter in an "
                  "answer).");
  reveal_ = button("RevealAnswers", "&Reveal",
                   "Show every answer with its working in the explanation; the score counts "
                   "them as revealed.");
  buttons->addStretch(1);
  worksheets_ = button("Worksheets", "&Worksheets…",
                       "For a teacher: a worksheet for each name of a class, with the answer "
                       "key in a PDF of its own (and as CSV).");
  page->addLayout(buttons);

  auto* score = NamedLabel(names::kScore, QString(), this);
  score->setWordWrap(true);
  page->addWidget(score);
  worksheetsStatus_ = NamedLabel("WorksheetsStatus", QString(), this);
  worksheetsStatus_->setWordWrap(true);
  page->addWidget(worksheetsStatus_);
  page->addStretch(1);
  FitWidths();
}

void TExercisePage::FitWidths() {
  const auto digits = [this](int count) {
    return fontMetrics().horizontalAdvance(QString(count, '0')) +
           2 * fontMetrics().averageCharWidth();  // the field's frame and margins
  };
  for (QLineEdit* prime : {p_, q_}) prime->setMinimumWidth(digits(kPrimeCharacters));
  for (QLineEdit* answer : answers_) answer->setMinimumWidth(digits(kNumberCharacters));
}

void TExercisePage::changeEvent(QEvent* event) {
  TPage::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitWidths();  // the zoom
}

void TExercisePage::BindHandlers() {
  const auto bind = [this](auto* control, auto signal, void (TExercisePage::*handler)()) {
    connect(control, signal, this,
            [this, handler] { RunGuarded(this, [&] { (this->*handler)(); }); });
  };
  for (QLineEdit* field : {name_, classSeed_, p_, q_})
    bind(field, &QLineEdit::textChanged, &TExercisePage::StartClick);
  bind(digits_, &QSpinBox::valueChanged, &TExercisePage::StartClick);
  bind(check_, &QPushButton::clicked, &TExercisePage::CheckClick);
  bind(reveal_, &QPushButton::clicked, &TExercisePage::RevealClick);
  bind(worksheets_, &QPushButton::clicked, &TExercisePage::WorksheetsClick);
  // Enter in the name (or the primes) goes on to the first answer.
  for (QLineEdit* field : {name_, classSeed_, p_, q_}) {
    connect(field, &QLineEdit::returnPressed, this, [this] { answers_[0]->setFocus(); });
  }
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    connect(answers_[i], &QLineEdit::returnPressed, this,
            [this, i] { RunGuarded(this, [&] { AnswerEntered(static_cast<int>(i)); }); });
  }
}

// --- the commands ---------------------------------------------------------------

void TExercisePage::StartClick() {
  Apply(practice_.Start({name_->text().toStdString(), classSeed_->text().toStdString(),
                         digits_->value(), p_->text().toStdString(), q_->text().toStdString()}));
}

void TExercisePage::CheckClick() {
  std::array<std::string, 5> texts;
  for (std::size_t i = 0; i < answers_.size(); ++i) texts[i] = answers_[i]->text().toStdString();
  Apply(practice_.Check(texts));
}

void TExercisePage::RevealClick() { Apply(practice_.Reveal()); }

void TExercisePage::Apply(const session::Outcome& outcome) {
  emit Done(outcome);  // the window writes the labels
  // What a verdict says, a screen reader says with its answer field.
  for (std::size_t i = 0; i < answers_.size(); ++i)
    answers_[i]->setAccessibleDescription(verdicts_[i]->text());
}

void TExercisePage::AnswerEntered(int index) {
  CheckClick();
  const auto& exercise = practice_.Current();
  if (!exercise) return;
  const auto done = [&](std::size_t i) {
    const session::AnswerState state = exercise->State(explain::kAnswers[i]);
    return state == session::AnswerState::Right || state == session::AnswerState::Revealed;
  };
  if (!done(static_cast<std::size_t>(index))) {
    answers_[index]->selectAll();  // she mends this one first: what she types replaces it
    return;
  }
  for (std::size_t step = 1; step < answers_.size(); ++step) {
    const std::size_t next = (static_cast<std::size_t>(index) + step) % answers_.size();
    if (!done(next)) {
      answers_[next]->setFocus();
      return;
    }
  }
}

void TExercisePage::WorksheetsClick() {
  TWorksheetDialog dialog(this, digits_->value(), classSeed_->text());
  // A failure is shown and the dialog comes back with what it held.
  while (dialog.exec() == QDialog::Accepted) {
    const session::Outcome outcome = MakeWorksheets(dialog);
    emit Done(outcome);
    if (!outcome.failure) return;
  }
}
