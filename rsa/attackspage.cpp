// SPDX-License-Identifier: MIT
#include "rsa/attackspage.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <string_view>
#include <utility>

#include "arith/seedstream.h"
#include "controls/edit.h"
#include "controls/failure.h"
#include "controls/memo.h"
#include "controls/qtext.h"
#include "rsa/pagecontrols.h"

namespace {

using session::AttackKind;
namespace names = session::attack_controls;

// One input or result field: its object name, caption, accessible name and
// tooltip. Which attacks show it, their descriptors say.
struct FieldSpec {
  const char* name;
  const char* caption;
  const char* spoken;
  const char* tip;
};

const FieldSpec kInputs[] = {
    {names::kN, "&n:", "n, the modulus",
     "The public modulus n: from the key selected on the Keys page, or the key the Exchange page "
     "encrypted for."},
    {names::kE, "&e:", "e, the public exponent", "The public exponent e, as published with n."},
    {names::kCiphers, "C&ipher values:", "Cipher values",
     "The intercepted cipher numbers, separated by blanks: those Encript wrote with this key, or "
     "the Exchange page's Cipher."},
    {names::kC, "&c:", "c, the cipher", "One intercepted cipher value, below n."},
    {names::kD, "&d (the owner's):", "d, the owner's private exponent",
     "The owner's private exponent: the owner decrypts Eve's changed cipher with it and shows "
     "her the result. Eve never sees d."},
    {names::kT, "&t:", "t, the multiplier",
     "Eve multiplies the cipher by t to the power e modulo n; 2 is the classic."},
    {names::kBroadcastN[0], "n₁:", "n 1, receiver 1's modulus", "Receiver 1's modulus (e = 3)."},
    {names::kBroadcastC[0], "c₁:", "c 1, receiver 1's cipher", "m cubed modulo n₁."},
    {names::kBroadcastN[1], "n₂:", "n 2, receiver 2's modulus", "Receiver 2's modulus (e = 3)."},
    {names::kBroadcastC[1], "c₂:", "c 2, receiver 2's cipher", "m cubed modulo n₂."},
    {names::kBroadcastN[2], "n₃:", "n 3, receiver 3's modulus", "Receiver 3's modulus (e = 3)."},
    {names::kBroadcastC[2], "c₃:", "c 3, receiver 3's cipher", "m cubed modulo n₃."},
    {names::kE1, "&e₁:", "e 1, the first exponent",
     "The first public exponent of the one modulus n."},
    {names::kE2, "e₂:", "e 2, the second exponent",
     "The second public exponent of the same n, sharing no factor with e₁."},
    {names::kC1, "&c₁:", "c 1, the first cipher", "The message encrypted with e₁."},
    {names::kC2, "c₂:", "c 2, the second cipher", "The same message encrypted with e₂."},
    {names::kSignature, "Signat&ure s:", "Signature s",
     "The signature of the message: from the Exchange page's last Sign or valid Verify."},
};

const FieldSpec kResults[] = {
    {names::kFoundP, "p:", "Found p", "A prime of n that the attack found."},
    {names::kFoundQ, "q:", "Found q", "The other prime of n."},
    {names::kFoundD, "d:", "Found d", "The private exponent Eve now holds."},
    {names::kFoundCipher, "c′ = c·tᵉ mod n:", "Changed cipher", "The cipher Eve gives the owner."},
    {names::kOwnerReads, "Owner reads:", "What the owner reads",
     "What the owner's decryption of c′ gives: t·m mod n."},
    {names::kFoundMessage, "m:", "Found message", "What Eve reads without the private key."},
    {names::kFoundText, "Read as text:", "Found message as text",
     "The plain values read as bytes, as the Plain Text memo shows them; ? for a value that is "
     "no byte."},
    {names::kForged, "Forged message:", "Forged message",
     "Another message that the same signature fits."},
};

// Shows(name, attack): the attack reads or writes the control of that object name.
bool Shows(std::string_view name, const session::AttackDescriptor& attack) {
  const auto has = [name](const std::vector<const char*>& names) {
    return std::any_of(names.begin(), names.end(),
                       [name](const char* listed) { return name == listed; });
  };
  return has(attack.inputs) || has(attack.results);
}

// The class list that common factor works on.
QString ClassListText(const session::Exchange& exchange) {
  const auto& keys = exchange.ClassKeys();
  if (keys.list.keys.empty()) return "none yet: open one on the Exchange page (Alt+2).";
  return QString("%1 keys from %2")
      .arg(QLocale().toString(static_cast<qulonglong>(keys.list.keys.size())))
      .arg(QString::fromStdString(keys.file));
}

}  // namespace

// The Broken keys table over session::Attacks::BrokenKeys(): name, n, p, q, d,
// each row computed when shown, so that a table of 100,000 rows costs nothing.
class BrokenKeysModel : public QAbstractTableModel {
 public:
  BrokenKeysModel(const session::Attacks& attacks, QObject* parent)
      : QAbstractTableModel(parent), attacks_(attacks) {}
  // Refresh(shown): the rows of the last run, or none.
  void Refresh(bool shown) {
    beginResetModel();
    shown_ = shown;
    endResetModel();
  }
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() || !shown_ ? 0 : static_cast<int>(attacks_.BrokenKeys().size());
  }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 5; }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    static const char* const kHeaders[] = {"Name", "n", "p", "q", "d"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 4)
      return {};
    return QString(kHeaders[section]);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
      return {};
    if (!index.isValid() || index.row() >= rowCount({})) return {};
    return Cell(attacks_.BrokenKeys()[static_cast<std::size_t>(index.row())], index.column());
  }
  // Cell(key, column): the text of one cell, names in UTF-8.
  static QString Cell(const session::BrokenKeyRow& key, int column) {
    const auto number = [](std::uint64_t value) { return QString::number(value); };
    switch (column) {
      case 0:
        return QString::fromStdString(key.name);
      case 1:
        return number(key.n);
      case 2:
        return key.twoPrimes ? number(key.p)
                             : QString::fromStdString(key.factors) + ": not two primes";
      case 3:
        return key.twoPrimes ? number(key.q) : QString();
      default:
        return key.d != 0 ? number(key.d) : QString("none");
    }
  }

 private:
  const session::Attacks& attacks_;
  bool shown_ = false;
};

TAttacksPage::TAttacksPage(session::Session& session, QWidget* parent)
    : TPage(parent), session_(session) {
  setObjectName("AttacksPage");
  SetUp();
  BindCommands();
  KindChosen();
}

TAttacksPage::~TAttacksPage() {
  // A run still going on finishes on its own copies; its result is not awaited.
  if (job_) job_->stop->store(true);
}

// --- the controls -----------------------------------------------------------------------

void TAttacksPage::SetUp() {
  const auto button = [this](const char* name, const QString& text, const QString& tip) {
    auto* control = Named(new QPushButton(text, this), name, QString(text).remove('&'), tip);
    control->setAutoDefault(true);  // Enter on the focused button presses it
    return control;
  };

  kind_ = Named(new QComboBox(this), "AttackKind", "Attack",
                "Which attack Eve plays: the page shows the inputs it needs.");
  for (const auto* attack : session::AllAttacks()) kind_->addItem(attack->title);
  summary_ = new QLabel(this);
  summary_->setObjectName("AttackSummary");
  summary_->setWordWrap(true);
  auto* top = new QFormLayout;
  top->addRow(Caption("&Attack:", kind_), kind_);
  top->addRow(summary_);

  // What Eve knows.
  auto* knows = new QGroupBox("What Eve knows");
  // Where the inputs came from, above the form of the inputs: a form's height
  // for a width miscounts its hidden rows, which would squeeze the sentence.
  auto* knowsLayout = new QVBoxLayout(knows);
  source_ = new QLabel(this);
  source_->setObjectName("AttackSource");
  source_->setWordWrap(true);
  source_->setTextFormat(Qt::PlainText);
  knowsLayout->addWidget(source_);
  inputs_ = new QFormLayout;
  knowsLayout->addLayout(inputs_);
  classList_ = new QLabel(this);
  classList_->setObjectName("AttackClassList");
  classList_->setTextFormat(Qt::PlainText);
  inputs_->addRow("Class list:", classList_);
  message_ = Named(new TLinesMemo(this), names::kMessage, "Message to forge",
                   "The message signed on the Exchange page (its last Sign or valid Verify), or "
                   "any message Eve types in its place: the one she wants the signature to fit. "
                   "The search appends “ #1”, “ #2”, … to it.");
  message_->setTabChangesFocus(true);
  message_->setMaximumHeight(message_->fontMetrics().height() * 4);
  // What the owner does: the owner's d is no part of what Eve knows.
  owner_ = new QGroupBox("What the owner does");
  ownerInputs_ = new QFormLayout(owner_);
  for (const FieldSpec& spec : kInputs) {
    auto* field = Named(new TEdit(this), spec.name, spec.spoken, spec.tip);
    fields_[spec.name] = field;
    // The signed message comes before its signature.
    if (std::string_view(spec.name) == names::kSignature)
      inputs_->addRow(Caption("Messa&ge:", message_), message_);
    (std::string_view(spec.name) == names::kD ? ownerInputs_ : inputs_)
        ->addRow(Caption(spec.caption, field), field);
  }
  alphabet_ = Named(new QComboBox(this), "AttackAlphabet", "Alphabet",
                    "The symbols of a block: every byte, A–Z (A = 0), Space, A–Z (space = 0), or "
                    "symbols typed in.");
  alphabet_->setEditable(true);
  alphabet_->setInsertPolicy(QComboBox::NoInsert);
  alphabet_->addItems({"Bytes", "A–Z", "Space, A–Z"});
  blockLength_ = Named(new QSpinBox(this), "AttackBlockLength", "Block length",
                       "Symbols in a block: the dictionary lists every block, at most 2²⁴.");
  blockLength_->setRange(1, 8);
  base_ = Named(new QComboBox(this), "AttackBase", "Base",
                "b-adic: a block is a number in base s, the alphabet's size; decimal pairs: in "
                "base 100, each symbol two digits.");
  base_->addItems({"b-adic", "decimal pairs"});
  inputs_->addRow(Caption("Al&phabet:", alphabet_), alphabet_);
  inputs_->addRow(Caption("&Block length:", blockLength_), blockLength_);
  inputs_->addRow(Caption("Ba&se:", base_), base_);

  run_ = button("RunAttack", "&Run attack",
                "Run the chosen attack on these numbers (Enter in a field runs it too). The "
                "explanation opens beside the page.");
  cancel_ = button("CancelAttack", "Cance&l",
                   "Stop the attack that is running: its result is not shown.");
  cancel_->hide();
  makeKey_ = button("MakeAttackKeys", "&Make keys for this attack",
                    "Draw keys to try the chosen attack on, into its inputs.");
  openKeys_ = button("OpenFoundKeys", "&Open on Keys page",
                     "Put the primes the attack found into p and q on the Keys page, generate, "
                     "and select e: its row shows the private key Eve now holds.");
  openKeys_->hide();
  auto* buttons = new QHBoxLayout;
  for (QPushButton* control : {run_, cancel_, makeKey_}) buttons->addWidget(control);
  buttons->addStretch();

  // What Eve finds.
  auto* finds = new QGroupBox("What Eve finds");
  results_ = new QFormLayout(finds);
  for (const FieldSpec& spec : kResults) {
    auto* field = Named(new TEdit(this), spec.name, spec.spoken, spec.tip);
    field->setReadOnly(true);
    results_->addRow(spec.caption, field);
  }
  brokenModel_ = new BrokenKeysModel(session_.Attacks(), this);
  brokenKeys_ = Named(new QTableView(this), names::kFoundKeys, "Broken keys",
                      "Each key of the class list that shares a prime with another: its name, n, "
                      "primes and d. Choose a row for its p, q and d above.");
  brokenKeys_->setModel(brokenModel_);
  brokenKeys_->setSelectionBehavior(QAbstractItemView::SelectRows);
  brokenKeys_->setSelectionMode(QAbstractItemView::SingleSelection);
  brokenKeys_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  brokenKeys_->setTabKeyNavigation(false);
  brokenKeys_->setWordWrap(false);
  brokenKeys_->verticalHeader()->hide();
  brokenKeys_->horizontalHeader()->setStretchLastSection(true);
  brokenKeys_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Below both columns, as wide as the page: the table's five columns read side by side.
  keysBox_ = new QGroupBox(this);
  auto* keysLayout = new QVBoxLayout(keysBox_);
  keysLayout->setContentsMargins(0, 0, 0, 0);
  keysLayout->addWidget(Caption("Bro&ken keys:", brokenKeys_));
  keysLayout->addWidget(brokenKeys_, 1);
  keysBox_->setFlat(true);
  verdict_ = new QLabel(this);
  Named(verdict_, names::kVerdict, "Verdict", "What the attack found, or why it does not apply.");
  verdict_->setWordWrap(true);
  verdict_->setTextFormat(Qt::PlainText);
  verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* help = new QLabel(
      "F1 shows each step of the attack beside the page: the condition under "
      "which it works, and what stops it in real RSA.",
      this);
  help->setWordWrap(true);

  auto* left = new QVBoxLayout;
  left->addWidget(knows);
  left->addWidget(owner_);
  left->addLayout(buttons);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(finds);
  // Outside the form, whose height for a width miscounts the rows it hides.
  right->addWidget(verdict_);
  right->addWidget(openKeys_);
  right->addWidget(help);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addLayout(columns, 1);
  page->addWidget(keysBox_, 2);

  // The tab order: the choice, the inputs top to bottom, the buttons, the results.
  std::vector<QWidget*> order{kind_};
  for (const FieldSpec& spec : kInputs) {
    if (std::string_view(spec.name) == names::kSignature) order.push_back(message_);
    order.push_back(fields_.at(spec.name));
  }
  for (QWidget* control : {static_cast<QWidget*>(alphabet_), static_cast<QWidget*>(blockLength_),
                           static_cast<QWidget*>(base_), static_cast<QWidget*>(run_),
                           static_cast<QWidget*>(cancel_), static_cast<QWidget*>(makeKey_)})
    order.push_back(control);
  for (const FieldSpec& spec : kResults) order.push_back(findChild<QWidget*>(spec.name));
  order.push_back(brokenKeys_);
  order.push_back(openKeys_);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TAttacksPage::BindCommands() {
  const auto bind = [this](QPushButton* button, void (TAttacksPage::*handler)()) {
    BindClick(this, button, handler);
  };
  bind(run_, &TAttacksPage::RunAttackClick);
  bind(cancel_, &TAttacksPage::CancelAttackClick);
  bind(makeKey_, &TAttacksPage::MakeKeysClick);
  bind(openKeys_, &TAttacksPage::OpenFoundKeysClick);
  connect(kind_, &QComboBox::currentIndexChanged, this, [this] { KindChosen(); });
  connect(brokenKeys_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (!current.isValid()) return;
            Run(session_.Attacks().ChooseBrokenKey(static_cast<std::size_t>(current.row())));
            Offer();
          });

  // An input the user types in (or a command writes) is no longer filled;
  // emptied, it is filled again when the attack is chosen or the session changes.
  const auto follow = [this](const std::string& name, const QString& text) {
    InputChanged(name);
    if (filling_) return;
    if (text.isEmpty()) {
      held_.erase(name);  // filled again at the next choice or change
    } else {
      held_.insert(name);
    }
  };
  for (auto& [name, field] : fields_) {
    connect(field, &QLineEdit::textChanged, this,
            [follow, name = name](const QString& text) { follow(name, text); });
  }
  connect(message_, &QPlainTextEdit::textChanged, this,
          [this, follow] { follow(names::kMessage, message_->toPlainText()); });
  connect(alphabet_, &QComboBox::currentTextChanged, this,
          [this] { InputChanged(names::kAlphabet); });
  connect(blockLength_, &QSpinBox::valueChanged, this,
          [this] { InputChanged(names::kBlockLength); });
  connect(base_, &QComboBox::currentIndexChanged, this, [this] { InputChanged(names::kBase); });
}

// --- the commands ---------------------------------------------------------------------------

void TAttacksPage::Run(const session::Outcome& outcome) { emit Done(outcome); }

AttackKind TAttacksPage::Kind() const {
  const int index = std::max(kind_->currentIndex(), 0);
  return session::AllAttacks()[static_cast<std::size_t>(index)]->kind;
}

session::AttackTexts TAttacksPage::Snapshot() const {
  session::AttackTexts texts;
  texts.kind = Kind();
  const auto text = [this](const char* name) { return fields_.at(name)->Text(); };
  texts.n = text(names::kN);
  texts.e = text(names::kE);
  texts.d = text(names::kD);
  texts.c = text(names::kC);
  texts.t = text(names::kT);
  texts.ciphers = text(names::kCiphers);
  texts.blocks = {AnsiText(alphabet_->currentText()), blockLength_->value(),
                  base_->currentIndex() == 1};
  for (std::size_t i = 0; i < 3; ++i) {
    texts.broadcastN[i] = text(names::kBroadcastN[i]);
    texts.broadcastC[i] = text(names::kBroadcastC[i]);
  }
  texts.e1 = text(names::kE1);
  texts.e2 = text(names::kE2);
  texts.c1 = text(names::kC1);
  texts.c2 = text(names::kC2);
  texts.message = message_->Text();
  texts.signature = text(names::kSignature);
  return texts;
}

void TAttacksPage::RunAttackClick() {
  if (Running()) return;
  const session::AttackTexts texts = Snapshot();
  // Only common factor reads the class list: copied, so that the run owns what it reads.
  session::AttackClassList list;
  if (session::Describe(texts.kind).readsClassList)
    list = session::ClassListForAttack(session_.Exchange());
  classListRun_ = session_.Exchange().ClassKeysVersion();
  auto stop = std::make_shared<std::atomic<bool>>(false);
  auto* watcher = new QFutureWatcher<session::AttackRun>(this);
  job_ = std::make_unique<Job>(Job{stop, watcher});
  connect(watcher, &QFutureWatcher<session::AttackRun>::finished, this, &TAttacksPage::AttackDone);
  Busy(true);
  watcher->setFuture(QtConcurrent::run([texts, list = std::move(list), stop] {
    return session::RunAttack(texts, list, stop.get());
  }));
}

void TAttacksPage::AttackDone() {
  if (!job_ || sender() != job_->watcher) return;
  session::AttackRun run = job_->watcher->result();
  job_->watcher->deleteLater();
  job_.reset();
  Busy(false);
  if (!run.cancelled) {
    Run(session_.Attacks().Finish(std::move(run)));
    brokenModel_->Refresh(true);
    FitKeyColumns();
    Offer();
    resultShown_ = true;
  }
  emit Finished();
}

void TAttacksPage::CancelAttackClick() {
  if (!job_) return;
  job_->stop->store(true);
  // The run goes on to its end on its own copies where it cannot stop; nothing waits for it.
  job_->watcher->disconnect(this);
  job_->watcher->deleteLater();
  job_.reset();
  Busy(false);
  verdict_->setText("Cancelled: the attack's result is not shown.");
  emit Finished();
}

void TAttacksPage::Busy(bool running) {
  const bool focused = (running ? run_ : cancel_)->hasFocus();
  run_->setEnabled(!running);
  run_->setText(running ? "Running…" : "&Run attack");
  run_->setAccessibleName(running ? "Running attack" : "Run attack");
  cancel_->setVisible(running);
  if (running) verdict_->setText(QString("%1 is running…").arg(kind_->currentText()));
  // The keyboard stays where it can act: on Cancel while it runs, on Run after.
  if (focused) (running ? cancel_ : run_)->setFocus(Qt::OtherFocusReason);
}

void TAttacksPage::MakeKeysClick() { Run(session_.Attacks().MakeKeys(Kind(), RandomSeedText())); }

void TAttacksPage::OpenFoundKeysClick() {
  if (const auto& broken = session_.Attacks().Broken())
    emit OpenKeys(broken->p, broken->q, broken->e);
}

void TAttacksPage::keyPressEvent(QKeyEvent* event) {
  // Enter in a field (which passes it on) runs the attack; Escape cancels a run.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (run_->isEnabled()) run_->click();
    return event->accept();
  }
  if (event->key() == Qt::Key_Escape && Running()) {
    cancel_->click();
    return event->accept();
  }
  TPage::keyPressEvent(event);
}

// --- what the page shows -----------------------------------------------------------------

void TAttacksPage::KindChosen() {
  const session::AttackDescriptor& attack = session::Describe(Kind());
  for (const FieldSpec& spec : kInputs) {
    (std::string_view(spec.name) == names::kD ? ownerInputs_ : inputs_)
        ->setRowVisible(fields_.at(spec.name), Shows(spec.name, attack));
  }
  owner_->setVisible(Shows(names::kD, attack));
  for (QWidget* control : {static_cast<QWidget*>(alphabet_), static_cast<QWidget*>(blockLength_),
                           static_cast<QWidget*>(base_), static_cast<QWidget*>(message_),
                           static_cast<QWidget*>(classList_)})
    inputs_->setRowVisible(control, Shows(control->objectName().toStdString(), attack));
  makeKey_->setVisible(attack.makeKeys.has_value());
  if (attack.makeKeys) {
    makeKey_->setText(attack.makeKeys->caption);
    makeKey_->setAccessibleName(QString(attack.makeKeys->caption).remove('&'));
    makeKey_->setToolTip(attack.makeKeys->tip);
  }
  for (const FieldSpec& spec : kResults) {
    results_->setRowVisible(findChild<QWidget*>(spec.name), Shows(spec.name, attack));
  }
  keysBox_->setVisible(Shows(names::kFoundKeys, attack));
  if (auto* label =
          qobject_cast<QLabel*>(results_->labelForField(findChild<QWidget*>(names::kFoundMessage))))
    label->setText(attack.messageCaption);
  summary_->setText(attack.summary);
  classList_->setText(ClassListText(session_.Exchange()));
  // A result belongs to the attack that found it.
  ClearResults("");
  Fill();
}

void TAttacksPage::ClearResults(const QString& verdict) {
  for (const FieldSpec& spec : kResults) findChild<TEdit*>(spec.name)->SetText("");
  brokenModel_->Refresh(false);
  verdict_->setText(verdict);
  openKeys_->hide();
  resultShown_ = false;
}

void TAttacksPage::Fill() {
  session_.Attacks().Observe(session_);
  const session::AttackFill fill = session_.Attacks().Propose(Kind(), session_);
  filling_ = true;
  for (const auto& [name, text] : fill.fields) {
    if (held_.count(name)) continue;
    if (const auto field = fields_.find(name); field != fields_.end()) {
      if (field->second->Text() != text) field->second->SetText(text);
    } else if (name == names::kMessage && message_->Text() != text) {
      message_->SetText(text);
    } else if (name == names::kAlphabet) {
      alphabet_->setCurrentText(QString::fromStdString(text));
    } else if (name == names::kBlockLength) {
      blockLength_->setValue(QString::fromStdString(text).toInt());
    } else if (name == names::kBase) {
      base_->setCurrentIndex(text == "decimal pairs" ? 1 : 0);
    }
  }
  filling_ = false;
  const bool ownKeys = session::Describe(Kind()).makeKeys.has_value();
  source_->setText(!fill.source.empty() ? "Filled " + QString::fromStdString(fill.source) +
                                              "; what you type is kept."
                   : session::Describe(Kind()).readsClassList
                       ? QString("Works on the class list of the Exchange page.")
                       : QString("Nothing on the other pages to fill from: type the numbers") +
                             (ownKeys ? ", or make keys for this attack." : "."));
}

void TAttacksPage::InputChanged(std::string_view name) {
  // A result belongs to the inputs it ran on.
  if (resultShown_ && Shows(name, session::Describe(Kind())))
    ClearResults("The inputs changed since the last run: Run attack for a result of these.");
}

void TAttacksPage::FitKeyColumns() {
  // Wide enough for the widest cell of the first rows (the numbers have at
  // most 20 digits), at the page's font: whole at every zoom.
  const QFontMetrics metrics(brokenKeys_->font());
  const auto& keys = session_.Attacks().BrokenKeys();
  for (int column = 0; column < 4; ++column) {
    int widest = metrics.horizontalAdvance(
        brokenModel_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    for (std::size_t row = 0; row < keys.size() && row < 1000; ++row) {
      widest =
          std::max(widest, metrics.horizontalAdvance(BrokenKeysModel::Cell(keys[row], column)));
    }
    brokenKeys_->setColumnWidth(column, widest + 3 * metrics.horizontalAdvance(' ') + 8);
  }
  brokenKeys_->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
}

void TAttacksPage::changeEvent(QEvent* event) {
  TPage::changeEvent(event);
  if (event->type() == QEvent::FontChange && brokenKeys_ != nullptr) FitKeyColumns();
}

void TAttacksPage::Offer() {
  const auto& broken = session_.Attacks().Broken();
  if (broken) {
    const QString whose =
        session_.Attacks().BrokenName().empty()
            ? QString()
            : QString::fromStdString(session_.Attacks().BrokenName()) + "'s key: ";
    openKeys_->setToolTip(QString("%1Put p = %2 and q = %3 into the Keys page, generate, and "
                                  "select e = %4 where the list has it: its row shows the private "
                                  "key Eve now holds.")
                              .arg(whose)
                              .arg(broken->p)
                              .arg(broken->q)
                              .arg(broken->e));
    openKeys_->setAccessibleDescription(QString("%1p = %2, q = %3, e = %4")
                                            .arg(whose)
                                            .arg(broken->p)
                                            .arg(broken->q)
                                            .arg(broken->e));
  }
  openKeys_->setVisible(broken.has_value());
}

void TAttacksPage::SessionChanged() {
  classList_->setText(ClassListText(session_.Exchange()));
  // The class list is common factor's input: another one clears its result.
  if (resultShown_ && session::Describe(Kind()).readsClassList &&
      session_.Exchange().ClassKeysVersion() != classListRun_)
    ClearResults("The class list changed since the last run: Run attack for a result of it.");
  Fill();
}
