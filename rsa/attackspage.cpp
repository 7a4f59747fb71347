// SPDX-License-Identifier: MIT
#include "rsa/attackspage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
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
// tooltip, and the attacks that show it.
struct FieldSpec {
  const char* name;
  const char* caption;
  const char* spoken;
  const char* tip;
  std::initializer_list<AttackKind> kinds;
};

using K = AttackKind;

const FieldSpec kInputs[] = {
    {names::kN,
     "&n:",
     "n, the modulus",
     "The public modulus n: from the key selected on the Keys page, or the key the Exchange page "
     "encrypted for.",
     {K::FactorN, K::Dictionary, K::SmallExponent, K::CommonModulus, K::SmallD, K::Malleability,
      K::Forgery}},
    {names::kE,
     "&e:",
     "e, the public exponent",
     "The public exponent e, as published with n.",
     {K::FactorN, K::Dictionary, K::SmallExponent, K::SmallD, K::Malleability, K::Forgery}},
    {names::kCiphers,
     "C&ipher values:",
     "Cipher values",
     "The intercepted cipher numbers, separated by blanks: those Encript wrote with this key, or "
     "the Exchange page's Cipher.",
     {K::FactorN, K::Dictionary}},
    {names::kC,
     "&c:",
     "c, the cipher",
     "One intercepted cipher value, below n.",
     {K::SmallExponent, K::Malleability}},
    {names::kD,
     "&d (the owner's):",
     "d, the owner's private exponent",
     "The owner's private exponent: it plays the owner who decrypts Eve's changed cipher. Eve "
     "never sees it.",
     {K::Malleability}},
    {names::kT,
     "&t:",
     "t, the multiplier",
     "Eve multiplies the cipher by t to the power e modulo n; 2 is the classic.",
     {K::Malleability}},
    {names::kBroadcastN[0],
     "n₁:",
     "n 1, receiver 1's modulus",
     "Receiver 1's modulus (e = 3).",
     {K::Broadcast}},
    {names::kBroadcastC[0],
     "c₁:",
     "c 1, receiver 1's cipher",
     "m cubed modulo n₁.",
     {K::Broadcast}},
    {names::kBroadcastN[1],
     "n₂:",
     "n 2, receiver 2's modulus",
     "Receiver 2's modulus (e = 3).",
     {K::Broadcast}},
    {names::kBroadcastC[1],
     "c₂:",
     "c 2, receiver 2's cipher",
     "m cubed modulo n₂.",
     {K::Broadcast}},
    {names::kBroadcastN[2],
     "n₃:",
     "n 3, receiver 3's modulus",
     "Receiver 3's modulus (e = 3).",
     {K::Broadcast}},
    {names::kBroadcastC[2],
     "c₃:",
     "c 3, receiver 3's cipher",
     "m cubed modulo n₃.",
     {K::Broadcast}},
    {names::kE1,
     "&e₁:",
     "e 1, the first exponent",
     "The first public exponent of the one modulus n.",
     {K::CommonModulus}},
    {names::kE2,
     "e₂:",
     "e 2, the second exponent",
     "The second public exponent of the same n, sharing no factor with e₁.",
     {K::CommonModulus}},
    {names::kC1,
     "&c₁:",
     "c 1, the first cipher",
     "The message encrypted with e₁.",
     {K::CommonModulus}},
    {names::kC2,
     "c₂:",
     "c 2, the second cipher",
     "The same message encrypted with e₂.",
     {K::CommonModulus}},
    {names::kSignature,
     "Signat&ure s:",
     "Signature s",
     "The signature of the message: from the Exchange page's last Sign or valid Verify.",
     {K::Forgery}},
};

const FieldSpec kResults[] = {
    {names::kFoundP,
     "p:",
     "Found p",
     "A prime of n that the attack found.",
     {K::FactorN, K::CommonFactor, K::SmallD}},
    {names::kFoundQ,
     "q:",
     "Found q",
     "The other prime of n.",
     {K::FactorN, K::CommonFactor, K::SmallD}},
    {names::kFoundD,
     "d:",
     "Found d",
     "The private exponent Eve now holds.",
     {K::FactorN, K::CommonFactor, K::SmallD}},
    {names::kFoundCipher,
     "c′ = c·tᵉ mod n:",
     "Changed cipher",
     "The cipher Eve gives the owner.",
     {K::Malleability}},
    {names::kOwnerReads,
     "Owner reads:",
     "What the owner reads",
     "What the owner's decryption of c′ gives: t·m mod n.",
     {K::Malleability}},
    {names::kFoundMessage,
     "m:",
     "Found message",
     "What Eve reads without the private key.",
     {K::FactorN, K::Dictionary, K::SmallExponent, K::Broadcast, K::CommonModulus,
      K::Malleability}},
    {names::kForged,
     "Forged message:",
     "Forged message",
     "Another message that the same signature fits.",
     {K::Forgery}},
};

bool Shows(const FieldSpec& spec, AttackKind kind) {
  return std::find(spec.kinds.begin(), spec.kinds.end(), kind) != spec.kinds.end();
}

// What the attack does, in one or two sentences above its inputs.
QString Summary(AttackKind kind) {
  switch (kind) {
    case K::FactorN:
      return "Eve factors n (trial division, then Pollard's rho), computes φ and d as the owner "
             "did, and reads the cipher values.";
    case K::Dictionary:
      return "With the public key alone, Eve encrypts every possible block and looks each cipher "
             "value up: no factoring at all.";
    case K::CommonFactor:
      return "Over the class list of the Exchange page: a gcd of two moduli above 1 is a prime "
             "both share, and it breaks both keys.";
    case K::SmallExponent:
      return "e = 3 and m³ < n: the cipher was never reduced modulo n, so its ordinary cube root "
             "is m.";
    case K::Broadcast:
      return "One message sent with e = 3 to three keys: the Chinese remainder theorem joins the "
             "three ciphers into m³, then the cube root.";
    case K::CommonModulus:
      return "One n, two exponents that share no factor, the same message: Bezout's coefficients "
             "combine the two ciphers into m.";
    case K::SmallD:
      return "d < n^(1/4)/3 and q < p < 2q: k/d is a convergent of the continued fraction of "
             "e/n. Make a key with a small d to try it on.";
    case K::Malleability:
      return "Eve multiplies c by tᵉ mod n; the owner's decryption gives t·m, and she divides by "
             "t.";
    case K::Forgery:
      return "With a signed message: search messages until one has the same hash modulo n; the "
             "signature fits it too.";
  }
  return {};
}

// The class list that common factor works on.
QString ClassListText(const session::Exchange& exchange) {
  const auto& keys = exchange.ClassKeys();
  if (keys.list.keys.empty()) return "none yet: open one on the Exchange page (Alt+2).";
  return QString("%1 keys from %2")
      .arg(QLocale().toString(static_cast<qulonglong>(keys.list.keys.size())))
      .arg(QString::fromStdString(keys.file));
}

// What the found message is called for each attack.
QString MessageCaption(AttackKind kind) {
  switch (kind) {
    case K::FactorN:
      return "Plain values:";
    case K::Dictionary:
      return "Message read:";
    case K::Malleability:
      return "m = (owner reads)·t⁻¹:";
    default:
      return "m:";
  }
}

}  // namespace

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
  for (const AttackKind kind : session::kAttackKinds) kind_->addItem(session::AttackTitle(kind));
  summary_ = new QLabel(this);
  summary_->setObjectName("AttackSummary");
  summary_->setWordWrap(true);
  auto* top = new QFormLayout;
  top->addRow(Caption("&Attack:", kind_), kind_);
  top->addRow(summary_);

  // What Eve knows.
  auto* knows = new QGroupBox("What Eve knows");
  inputs_ = new QFormLayout(knows);
  classList_ = new QLabel(this);
  classList_->setObjectName("AttackClassList");
  classList_->setTextFormat(Qt::PlainText);
  inputs_->addRow("Class list:", classList_);
  message_ = Named(new TLinesMemo(this), names::kMessage, "Signed message",
                   "The message that was signed: from the Exchange page's last Sign or valid "
                   "Verify.");
  message_->setTabChangesFocus(true);
  message_->setMaximumHeight(message_->fontMetrics().height() * 4);
  for (const FieldSpec& spec : kInputs) {
    auto* field = Named(new TEdit(this), spec.name, spec.spoken, spec.tip);
    fields_[spec.name] = field;
    // The signed message comes before its signature.
    if (std::string_view(spec.name) == names::kSignature)
      inputs_->addRow(Caption("Messa&ge:", message_), message_);
    inputs_->addRow(Caption(spec.caption, field), field);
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
  makeKey_ = button("MakeWienerKey", "&Make a key with small d",
                    "Draw two primes of four digits and make a key whose d is below n^(1/4)/3, "
                    "into n and e: the key to try Wiener's attack on.");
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
  auto* keys = Named(new TLinesMemo(this), names::kFoundKeys, "Broken keys",
                     "Each key of the class list that shares a prime with another: its primes "
                     "and d.");
  keys->setReadOnly(true);
  keys->setTabChangesFocus(true);
  keys->setLineWrapMode(QPlainTextEdit::NoWrap);
  results_->addRow("Broken keys:", keys);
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
  order.push_back(keys);
  order.push_back(openKeys_);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TAttacksPage::BindCommands() {
  const auto bind = [this](QPushButton* button, void (TAttacksPage::*handler)()) {
    BindClick(this, button, handler);
  };
  bind(run_, &TAttacksPage::RunAttackClick);
  bind(cancel_, &TAttacksPage::CancelAttackClick);
  bind(makeKey_, &TAttacksPage::MakeWienerKeyClick);
  bind(openKeys_, &TAttacksPage::OpenFoundKeysClick);
  connect(kind_, &QComboBox::currentIndexChanged, this, [this] { KindChosen(); });

  // An input the user types in (or a command writes) is no longer filled;
  // emptied, it is filled again when the attack is chosen or the session changes.
  const auto follow = [this](const std::string& name, const QString& text) {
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
}

// --- the commands ---------------------------------------------------------------------------

void TAttacksPage::Run(const session::Outcome& outcome) { emit Done(outcome); }

AttackKind TAttacksPage::Kind() const {
  const int index = std::max(kind_->currentIndex(), 0);
  return session::kAttackKinds[static_cast<std::size_t>(index)];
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
  if (texts.kind == AttackKind::CommonFactor)
    list = session::ClassListForAttack(session_.Exchange());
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
    Offer();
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

void TAttacksPage::MakeWienerKeyClick() { Run(session_.Attacks().MakeSmallDKey(RandomSeedText())); }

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
  const AttackKind kind = Kind();
  for (const FieldSpec& spec : kInputs)
    inputs_->setRowVisible(fields_.at(spec.name), Shows(spec, kind));
  for (QWidget* control : {static_cast<QWidget*>(alphabet_), static_cast<QWidget*>(blockLength_),
                           static_cast<QWidget*>(base_)})
    inputs_->setRowVisible(control, kind == K::Dictionary);
  inputs_->setRowVisible(message_, kind == K::Forgery);
  inputs_->setRowVisible(classList_, kind == K::CommonFactor);
  makeKey_->setVisible(kind == K::SmallD);
  for (const FieldSpec& spec : kResults) {
    results_->setRowVisible(findChild<QWidget*>(spec.name), Shows(spec, kind));
  }
  results_->setRowVisible(findChild<QWidget*>(names::kFoundKeys), kind == K::CommonFactor);
  if (auto* label =
          qobject_cast<QLabel*>(results_->labelForField(findChild<QWidget*>(names::kFoundMessage))))
    label->setText(MessageCaption(kind));
  summary_->setText(Summary(kind));
  classList_->setText(ClassListText(session_.Exchange()));
  Fill();
}

void TAttacksPage::Fill() {
  const std::map<std::string, std::string> proposed = session::AttackProposals(session_);
  filling_ = true;
  for (const auto& [name, text] : proposed) {
    if (held_.count(name)) continue;
    if (const auto field = fields_.find(name); field != fields_.end()) {
      if (field->second->Text() != text) field->second->SetText(text);
    } else if (name == names::kMessage && message_->Text() != text) {
      message_->SetText(text);
    }
  }
  filling_ = false;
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
  Fill();
}
