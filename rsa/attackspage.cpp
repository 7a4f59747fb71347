// SPDX-License-Identifier: MIT
#include "rsa/attackspage.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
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
#include "text/translate.h"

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
    {names::kN, "&n:", QT_TRANSLATE_NOOP("TAttacksPage", "n, the modulus"),
     QT_TRANSLATE_NOOP("TAttacksPage",
                       "The public modulus n: from the key selected on the Keys page, or the key "
                       "the Exchange page encrypted for.")},
    {names::kE, "&e:", QT_TRANSLATE_NOOP("TAttacksPage", "e, the public exponent"),
     QT_TRANSLATE_NOOP("TAttacksPage", "The public exponent e, as published with n.")},
    {names::kCiphers, QT_TRANSLATE_NOOP("TAttacksPage", "C&ipher values:"),
     QT_TRANSLATE_NOOP("TAttacksPage", "Cipher values"),
     QT_TRANSLATE_NOOP("TAttacksPage",
                       "The intercepted cipher numbers, separated by blanks: those Encript wrote "
                       "with this key, or the Exchange page's Cipher.")},
    {names::kC, "&c:", QT_TRANSLATE_NOOP("TAttacksPage", "c, the cipher"),
     QT_TRANSLATE_NOOP("TAttacksPage", "One intercepted cipher value, below n.")},
    {names::kD, QT_TRANSLATE_NOOP("TAttacksPage", "&d (the owner's):"),
     QT_TRANSLATE_NOOP("TAttacksPage", "d, the owner's private exponent"),
     QT_TRANSLATE_NOOP("TAttacksPage",
                       "The owner's private exponent: the owner decrypts Eve's changed cipher "
                       "with it and shows her the result. Eve never sees d.")},
    {names::kT, "&t:", QT_TRANSLATE_NOOP("TAttacksPage", "t, the multiplier"),
     QT_TRANSLATE_NOOP("TAttacksPage",
                       "Eve multiplies the cipher by t to the power e modulo n; 2 is the "
                       "classic.")},
    {names::kBroadcastN[0], "n₁:", QT_TRANSLATE_NOOP("TAttacksPage", "n 1, receiver 1's modulus"),
     QT_TRANSLATE_NOOP("TAttacksPage", "Receiver 1's modulus (e = 3).")},
    {names::kBroadcastC[0], "c₁:", QT_TRANSLATE_NOOP("TAttacksPage", "c 1, receiver 1's cipher"),
     QT_TRANSLATE_NOOP("TAttacksPage", "m cubed modulo n₁.")},
    {names::kBroadcastN[1], "n₂:", QT_TRANSLATE_NOOP("TAttacksPage", "n 2, receiver 2's modulus"),
     QT_TRANSLATE_NOOP("TAttacksPage", "Receiver 2's modulus (e = 3).")},
    {names::kBroadcastC[1], "c₂:", QT_TRANSLATE_NOOP("TAttacksPage", "c 2, receiver 2's cipher"),
     QT_TRANSLATE_NOOP("TAttacksPage", "m cubed modulo n₂.")},
    {names::kBroadcastN[2], "n₃:", QT_TRANSLATE_NOOP("TAttacksPage", "n 3, receiver 3's modulus"),
     QT_TRANSLATE_NOOP("TAttacksPage", "Receiver 3's modulus (e = 3).")},
    {names::kBroadcastC[2], "c₃:", QT_TRANSLATE_NOOP("TAttacksPage", "c 3, receiver 3's cipher"),
     QT_TRANSLATE_NOOP("TAttacksPage", "m cubed modulo n₃.")},
    {names::kE1, "&e₁:", QT_TRANSLATE_NOOP("TAttacksPage", "e 1, the first exponent"),
     QT_TRANSLATE_NOOP("TAttacksPage", "The first public exponent of the one modulus n.")},
    {names::kE2, "e₂:", QT_TRANSLATE_NOOP("TAttacksPage", "e 2, the second exponent"),
     QT_TRANSLATE_NOOP("TAttacksPage",
                       "The second public exponent of the same n, sharing no factor with e₁.")},
    {names::kC1, "&c₁:", QT_TRANSLATE_NOOP("TAttacksPage", "c 1, the first cipher"),
     QT_TRANSLATE_NOOP("TAttacksPage", "The message encrypted with e₁.")},
    {names::kC2, "c₂:", QT_TRANSLATE_NOOP("TAttacksPage", "c 2, the second cipher"),
     QT_TRANSLATE_NOOP("TAttacksPage", "The same message encrypted with e₂.")},
    {names::kSignature, QT_TRANSLATE_NOOP("TAttacksPage", "Signat&ure s:"),
     QT_TRANSLATE_NOOP("TAttacksPage", "Signature s"),
     QT_TRANSLATE_NOOP("TAttacksPage",
                       "The signature of the message: from the Exchange page's last Sign or "
                       "valid Verify.")},
};

const FieldSpec kResults[] = {
    {names::kFoundP, "p:", QT_TRANSLATE_NOOP("TAttacksPage", "Found p"),
     QT_TRANSLATE_NOOP("TAttacksPage", "A prime of n that the attack found.")},
    {names::kFoundQ, "q:", QT_TRANSLATE_NOOP("TAttacksPage", "Found q"),
     QT_TRANSLATE_NOOP("TAttacksPage", "The other prime of n.")},
    {names::kFoundD, "d:", QT_TRANSLATE_NOOP("TAttacksPage", "Found d"),
     QT_TRANSLATE_NOOP("TAttacksPage", "The private exponent Eve now holds.")},
    {names::kFoundCipher, "c′ = c·tᵉ mod n:", QT_TRANSLATE_NOOP("TAttacksPage", "Changed cipher"),
     QT_TRANSLATE_NOOP("TAttacksPage", "The cipher Eve gives the owner.")},
    {names::kOwnerReads, QT_TRANSLATE_NOOP("TAttacksPage", "Owner reads:"),
     QT_TRANSLATE_NOOP("TAttacksPage", "What the owner reads"),
     QT_TRANSLATE_NOOP("TAttacksPage", "What the owner's decryption of c′ gives: t·m mod n.")},
    {names::kFoundMessage, "m:", QT_TRANSLATE_NOOP("TAttacksPage", "Found message"),
     QT_TRANSLATE_NOOP("TAttacksPage", "What Eve reads without the private key.")},
    {names::kFoundText, QT_TRANSLATE_NOOP("TAttacksPage", "Read as text:"),
     QT_TRANSLATE_NOOP("TAttacksPage", "Found message as text"),
     QT_TRANSLATE_NOOP("TAttacksPage",
                       "The plain values read as bytes, as the Plain Text memo shows them; ? for "
                       "a value that is no byte.")},
    {names::kForged, QT_TRANSLATE_NOOP("TAttacksPage", "Forged message:"),
     QT_TRANSLATE_NOOP("TAttacksPage", "Forged message"),
     QT_TRANSLATE_NOOP("TAttacksPage", "Another message that the same signature fits.")},
};

// The alphabets the Alphabet box offers, by the names the block form reads.
const char* const kAlphabets[] = {QT_TRANSLATE_NOOP("TAttacksPage", "Bytes"), "A–Z",
                                  QT_TRANSLATE_NOOP("TAttacksPage", "Space, A–Z")};

// Shown(text): a text of an attack's descriptor (its title, summary, the
// caption of its found message, its key maker's caption and tip), marked in
// session/attacks, in the language shown.
QString Shown(const char* text) {
  return QString::fromStdString(i18n::translate("session/attacks", text));
}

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
  if (keys.list.keys.empty())
    return QCoreApplication::translate("TAttacksPage",
                                       "none yet: open one on the Exchange page (Alt+2).");
  // The count as the language writes counts in prose (English as the locale does).
  const auto count = static_cast<qulonglong>(keys.list.keys.size());
  const QString counted = i18n::CurrentLanguage() == i18n::Language::English
                              ? QLocale().toString(count)
                              : QString::fromStdString(i18n::Grouped(count));
  return QCoreApplication::translate("TAttacksPage", "%1 keys from %2")
      .arg(counted, QString::fromStdString(keys.file));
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
    static const char* const kHeaders[] = {QT_TRANSLATE_NOOP("TAttacksPage", "Name"), "n", "p", "q",
                                           "d"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 4)
      return {};
    return QCoreApplication::translate("TAttacksPage", kHeaders[section]);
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
                             : QCoreApplication::translate("TAttacksPage", "%1: not two primes")
                                   .arg(QString::fromStdString(key.factors));
      case 3:
        return key.twoPrimes ? number(key.q) : QString();
      default:
        return key.d != 0 ? number(key.d) : QCoreApplication::translate("TAttacksPage", "none");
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

  kind_ = Named(new QComboBox(this), "AttackKind", tr("Attack"),
                tr("Which attack Eve plays: the page shows the inputs it needs."));
  for (const auto* attack : session::AllAttacks()) kind_->addItem(Shown(attack->title));
  summary_ = new QLabel(this);
  summary_->setObjectName("AttackSummary");
  summary_->setWordWrap(true);
  auto* top = new QFormLayout;
  top->addRow(Caption(tr("&Attack:"), kind_), kind_);
  top->addRow(summary_);

  // What Eve knows.
  auto* knows = new QGroupBox(tr("What Eve knows"));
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
  inputs_->addRow(tr("Class list:"), classList_);
  message_ = Named(new TLinesMemo(this), names::kMessage, tr("Message to forge"),
                   tr("The message signed on the Exchange page (its last Sign or valid Verify), or "
                      "any message Eve types in its place: the one she wants the signature to "
                      "fit. The search appends “ #1”, “ #2”, … to it."));
  message_->setTabChangesFocus(true);
  message_->setMaximumHeight(message_->fontMetrics().height() * 4);
  // What the owner does: the owner's d is no part of what Eve knows.
  owner_ = new QGroupBox(tr("What the owner does"));
  ownerInputs_ = new QFormLayout(owner_);
  for (const FieldSpec& spec : kInputs) {
    auto* field = Named(new TEdit(this), spec.name, tr(spec.spoken), tr(spec.tip));
    fields_[spec.name] = field;
    // The signed message comes before its signature.
    if (std::string_view(spec.name) == names::kSignature)
      inputs_->addRow(Caption(tr("Messa&ge:"), message_), message_);
    (std::string_view(spec.name) == names::kD ? ownerInputs_ : inputs_)
        ->addRow(Caption(tr(spec.caption), field), field);
  }
  alphabet_ =
      Named(new QComboBox(this), "AttackAlphabet", tr("Alphabet"),
            tr("The symbols of a block: every byte, A–Z (A = 0), Space, A–Z (space = 0), or "
               "symbols typed in."));
  alphabet_->setEditable(true);
  alphabet_->setInsertPolicy(QComboBox::NoInsert);
  for (const char* preset : kAlphabets) alphabet_->addItem(tr(preset));
  blockLength_ = Named(new QSpinBox(this), "AttackBlockLength", tr("Block length"),
                       tr("Symbols in a block: the dictionary lists every block, at most 2²⁴."));
  blockLength_->setRange(1, 8);
  base_ = Named(new QComboBox(this), "AttackBase", tr("Base"),
                tr("b-adic: a block is a number in base s, the alphabet's size; decimal pairs: in "
                   "base 100, each symbol two digits."));
  base_->addItems({tr("b-adic"), tr("decimal pairs")});
  inputs_->addRow(Caption(tr("Al&phabet:"), alphabet_), alphabet_);
  inputs_->addRow(Caption(tr("&Block length:"), blockLength_), blockLength_);
  inputs_->addRow(Caption(tr("Ba&se:"), base_), base_);

  run_ = button("RunAttack", tr("&Run attack"),
                tr("Run the chosen attack on these numbers (Enter in a field runs it too). The "
                   "explanation opens beside the page."));
  cancel_ = button("CancelAttack", tr("Cance&l"),
                   tr("Stop the attack that is running: its result is not shown."));
  cancel_->hide();
  makeKey_ = button("MakeAttackKeys", tr("&Make keys for this attack"),
                    tr("Draw keys to try the chosen attack on, into its inputs."));
  openKeys_ = button("OpenFoundKeys", tr("&Open on Keys page"),
                     tr("Put the primes the attack found into p and q on the Keys page, generate, "
                        "and select e: its row shows the private key Eve now holds."));
  openKeys_->hide();
  auto* buttons = new QHBoxLayout;
  for (QPushButton* control : {run_, cancel_, makeKey_}) buttons->addWidget(control);
  buttons->addStretch();

  // What Eve finds.
  auto* finds = new QGroupBox(tr("What Eve finds"));
  results_ = new QFormLayout(finds);
  for (const FieldSpec& spec : kResults) {
    auto* field = Named(new TEdit(this), spec.name, tr(spec.spoken), tr(spec.tip));
    field->setReadOnly(true);
    results_->addRow(tr(spec.caption), field);
  }
  brokenModel_ = new BrokenKeysModel(session_.Attacks(), this);
  brokenKeys_ =
      Named(new QTableView(this), names::kFoundKeys, tr("Broken keys"),
            tr("Each key of the class list that shares a prime with another: its name, n, "
               "primes and d. Choose a row for its p, q and d above."));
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
  keysLayout->addWidget(Caption(tr("Bro&ken keys:"), brokenKeys_));
  keysLayout->addWidget(brokenKeys_, 1);
  keysBox_->setFlat(true);
  verdict_ = new QLabel(this);
  Named(verdict_, names::kVerdict, tr("Verdict"),
        tr("What the attack found, or why it does not apply."));
  verdict_->setWordWrap(true);
  verdict_->setTextFormat(Qt::PlainText);
  verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* help =
      new QLabel(tr("F1 shows each step of the attack beside the page: the condition under "
                    "which it works, and what stops it in real RSA."),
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
  texts.blocks = {AlphabetText(), blockLength_->value(), base_->currentIndex() == 1};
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
  verdict_->setText(tr("Cancelled: the attack's result is not shown."));
  emit Finished();
}

void TAttacksPage::Busy(bool running) {
  const bool focused = (running ? run_ : cancel_)->hasFocus();
  run_->setEnabled(!running);
  run_->setText(running ? tr("Running…") : tr("&Run attack"));
  run_->setAccessibleName(running ? tr("Running attack") : tr("Run attack"));
  cancel_->setVisible(running);
  if (running) verdict_->setText(tr("%1 is running…").arg(kind_->currentText()));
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
    makeKey_->setText(Shown(attack.makeKeys->caption));
    makeKey_->setAccessibleName(Shown(attack.makeKeys->caption).remove('&'));
    makeKey_->setToolTip(Shown(attack.makeKeys->tip));
  }
  for (const FieldSpec& spec : kResults) {
    results_->setRowVisible(findChild<QWidget*>(spec.name), Shows(spec.name, attack));
  }
  keysBox_->setVisible(Shows(names::kFoundKeys, attack));
  if (auto* label =
          qobject_cast<QLabel*>(results_->labelForField(findChild<QWidget*>(names::kFoundMessage))))
    label->setText(Shown(attack.messageCaption));
  summary_->setText(Shown(attack.summary));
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
      ShowAlphabet(text);
    } else if (name == names::kBlockLength) {
      blockLength_->setValue(QString::fromStdString(text).toInt());
    } else if (name == names::kBase) {
      base_->setCurrentIndex(text == "decimal pairs" ? 1 : 0);
    }
  }
  filling_ = false;
  const bool ownKeys = session::Describe(Kind()).makeKeys.has_value();
  source_->setText(
      !fill.source.empty()
          ? tr("Filled %1; what you type is kept.").arg(QString::fromStdString(fill.source))
      : session::Describe(Kind()).readsClassList
          ? tr("Works on the class list of the Exchange page.")
      : ownKeys
          ? tr("Nothing on the other pages to fill from: type the numbers, or make keys for this "
               "attack.")
          : tr("Nothing on the other pages to fill from: type the numbers."));
}

std::string TAttacksPage::AlphabetText() const {
  const QString shown = alphabet_->currentText();
  for (std::size_t i = 0; i < std::size(kAlphabets); ++i) {
    if (shown == alphabet_->itemText(static_cast<int>(i)))
      return AnsiText(QString::fromUtf8(kAlphabets[i]));
  }
  return AnsiText(shown);
}

void TAttacksPage::ShowAlphabet(const std::string& name) {
  for (std::size_t i = 0; i < std::size(kAlphabets); ++i) {
    if (name == kAlphabets[i]) return alphabet_->setCurrentIndex(static_cast<int>(i));
  }
  alphabet_->setCurrentText(QString::fromStdString(name));
}

void TAttacksPage::InputChanged(std::string_view name) {
  // A result belongs to the inputs it ran on.
  if (resultShown_ && Shows(name, session::Describe(Kind())))
    ClearResults(tr("The inputs changed since the last run: Run attack for a result of these."));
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
    const QString whose = QString::fromStdString(session_.Attacks().BrokenName());
    const QString p = QString::number(broken->p), q = QString::number(broken->q),
                  e = QString::number(broken->e);
    if (whose.isEmpty()) {
      openKeys_->setToolTip(tr("Put p = %1 and q = %2 into the Keys page, generate, and select "
                               "e = %3 where the list has it: its row shows the private key Eve "
                               "now holds.")
                                .arg(p, q, e));
      openKeys_->setAccessibleDescription(QString("p = %1, q = %2, e = %3").arg(p, q, e));
    } else {
      openKeys_->setToolTip(tr("%1's key: Put p = %2 and q = %3 into the Keys page, generate, "
                               "and select e = %4 where the list has it: its row shows the "
                               "private key Eve now holds.")
                                .arg(whose, p, q, e));
      openKeys_->setAccessibleDescription(
          tr("%1's key: p = %2, q = %3, e = %4").arg(whose, p, q, e));
    }
  }
  openKeys_->setVisible(broken.has_value());
}

void TAttacksPage::SessionChanged() {
  classList_->setText(ClassListText(session_.Exchange()));
  // The class list is common factor's input: another one clears its result.
  if (resultShown_ && session::Describe(Kind()).readsClassList &&
      session_.Exchange().ClassKeysVersion() != classListRun_)
    ClearResults(tr("The class list changed since the last run: Run attack for a result of it."));
  Fill();
}
