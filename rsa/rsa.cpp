// SPDX-License-Identifier: MIT
#include "rsa/rsa.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <variant>

#include "arith/seedstream.h"
#include "controls/failure.h"
#include "controls/qtext.h"
#include "controls/translator.h"
#include "controls/zoomstyle.h"
#include "rsa/attackspage.h"
#include "rsa/classpage.h"
#include "rsa/exchangepage.h"
#include "rsa/exercisepage.h"
#include "rsa/keycolumn.h"
#include "rsa/page.h"
#include "rsa/pagecontrols.h"
#include "rsa/pagescroll.h"
#include "rsa/realkeyspage.h"
#include "rsa/teachingpane.h"
#include "rsa/windowfit.h"
#include "session/keyrowcache.h"
#include "text/ansi.h"
#include "text/catalogue.h"
#include "text/failuretext.h"
#include "text/numbertext.h"

namespace {

constexpr int kTypingPause = 150;  // milliseconds

// The value of a text by a field's rule; none when the text is not a number.
template <typename Read>
auto Value(Read read, const std::string& text) -> std::optional<decltype(read(text))> {
  try {
    return read(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

// InLanguage(language, source): a text of context TForm1 in that language,
// whatever the window speaks (the language of the moment stays as it is, for
// every thread).
QString InLanguage(i18n::Language language, const char* source) {
  if (language == i18n::Language::German) {
    const i18n::catalogue::Table german = i18n::catalogue::German();
    for (const i18n::catalogue::Entry& entry : std::span(german.entries, german.size)) {
      if (std::string_view(entry.context) == "TForm1" && std::string_view(entry.source) == source &&
          *entry.disambiguation == '\0')
        return QString::fromUtf8(entry.forms[0]);
    }
  }
  return QString::fromUtf8(source);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  // The application's style before the controls: they are polished once, not again.
  TZoomStyle::Install(1);
  setupUi(this);
  // The key page is made inside the window, so that its controls take the
  // window's font as they are made (made in a tab, they would first lay out
  // their texts in the application's font, then again); then it becomes the first tab.
  KeysScroll->Hold(KeysPage);
  Pages->insertTab(0, KeysScroll, tr("Keys"));
  KeysPage->SetUp();
  fit_ = new WindowFit(this, Pages, KeysPage, Explain);
  BindHandlers();
  SetUpTeaching();
  SetUpPages();
  SetUpLanguageMenu();
}

TForm1::~TForm1() = default;

double TForm1::Zoom() const { return fit_->Zoom(); }

void TForm1::SetZoom(double zoom) { fit_->SetZoom(zoom); }

void TForm1::BuildEveryPage() {
  for (int index = 0; index < static_cast<int>(unbuilt_.size()); ++index) BuildPage(index);
}

void TForm1::BindHandlers() {
  // Each command is guarded: whatever it throws is shown and ends it there.
  const auto bind = [this](auto* control, auto signal, void (TForm1::*handler)()) {
    connect(control, signal, this,
            [this, handler] { RunGuarded(this, [&] { (this->*handler)(); }); });
  };
  bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
  bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
  bind(Button3, &QPushButton::clicked, &TForm1::Button3Click);
  bind(e, &TListBox::Click, &TForm1::eClick);
  PairLists(e, d);  // one table of key rows: they scroll and are picked together
  bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
  bind(Button5, &QPushButton::clicked, &TForm1::Button5Click);
  bind(Attack, &QPushButton::clicked, &TForm1::AttackClick);
  bind(CipherNumbers, &QCheckBox::toggled, &TForm1::CipherNumbersClick);
  // The blocks are the numbers form's: they take input while it is checked.
  const auto blocksFollow = [this](bool numbers) {
    for (QWidget* control : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(BlockLength),
                             static_cast<QWidget*>(Alphabet), static_cast<QWidget*>(Label11),
                             static_cast<QWidget*>(BlockBase), static_cast<QWidget*>(BlockPadding)})
      control->setEnabled(numbers);
  };
  connect(CipherNumbers, &QCheckBox::toggled, this, blocksFollow);
  blocksFollow(CipherNumbers->isChecked());
  // The padding's list shows its choices whole, wider than the combo.
  BlockPadding->view()->setMinimumWidth(BlockPadding->view()->sizeHintForColumn(0));
  // Where the symbols of an alphabet are typed in: a screen reader names it too.
  Alphabet->lineEdit()->setAccessibleName(Alphabet->accessibleName());
  Alphabet->lineEdit()->setAccessibleDescription(Alphabet->toolTip());
  bind(RandomPrimes, &QPushButton::clicked, &TForm1::RandomPrimesClick);
  // Enter in p or q generates, as a click on Generate would.
  for (TEdit* field : {p, q})
    connect(field, &QLineEdit::returnPressed, Button1, &QPushButton::click);
}

// --- the commands ---------------------------------------------------------------

void TForm1::Button1Click() {
  Apply(session_.Generate({p->Text(), q->Text(), Texts({H1, H2, H3, H4})}));
}

void TForm1::Button2Click() {
  Apply(session_.EncryptText(
      {SelectedKeyRow(), n->Text(), Memo1->Text(), CipherNumbers->isChecked(), Blocks()}));
}

void TForm1::Button3Click() {
  Apply(session_.DecryptText(
      {SelectedKeyRow(), n->Text(), Memo2->Text(), CipherNumbers->isChecked(), Blocks()}));
}

void TForm1::eClick() { d->SelectRow(e->SelectedRow()); }

void TForm1::Button4Click() {
  Apply(session_.EncryptNumbers({SelectedKeyRow(), n->Text(), Texts({H1, H2, H3, H4})}));
}

void TForm1::Button5Click() {
  Apply(session_.DecryptNumbers({SelectedKeyRow(), n->Text(), Texts({ch1, ch2, ch3, ch4})}));
}

void TForm1::CipherNumbersClick() {
  Apply(session_.SwitchCipherForm(CipherNumbers->isChecked(), Memo2->Text()));
}

void TForm1::AttackClick() {
  Apply(session_.Break({SelectedKeyRow(), n->Text(), Texts({ch1, ch2, ch3, ch4})}));
}

void TForm1::RandomPrimesClick() {
  Apply(session_.RandomPrimes({PrimeDigits->value(), RandomSeedText(), Texts({H1, H2, H3, H4})}));
}

session::KeyRowTexts TForm1::SelectedKeyRow() const {
  // The selected key row is always the row selected in the public list, also
  // when the private exponent is read (the two lists select their rows together).
  const int row = e->SelectedRow();
  if (row < 0) return {};
  return {row, e->Item(row), d->Item(row)};
}

session::BlockTexts TForm1::Blocks() const {
  return {AlphabetBytes(Alphabet->currentText()), BlockLength->value(),
          BlockBase->currentIndex() == 1, BlockPadding->currentIndex() == 1};
}

std::array<std::string, 4> TForm1::Texts(std::initializer_list<const TEdit*> fields) {
  std::array<std::string, 4> texts;
  std::size_t i = 0;
  for (const TEdit* field : fields) texts[i++] = field->Text();
  return texts;
}

// --- what a command did ---------------------------------------------------------------

void TForm1::Apply(const session::Outcome& outcome, bool keyPage) {
  // A command ends the typing in the field it read (Enter in p or q): the
  // fields take their widths now, before a failure box shows.
  if (auto* typed = qobject_cast<TEdit*>(focusWidget())) typed->Settle();
  // The writes in order; a write the control refuses (a text past a memo's
  // capacity, rows past a list's) ends them like the command's own failure.
  bool written = true;
  try {
    for (const session::Write& write : outcome.writes) {
      std::visit([this](const auto& one) { Write(one); }, write);
    }
  } catch (const std::exception& failure) {
    written = false;
    ShowFailure(this, failure.what());
  }
  // A failure with an offer asks; a taken offer runs once this outcome is shown.
  bool taken = false;
  if (written && outcome.failure) {
    if (outcome.offer) {
      taken = ShowFailureOffering(this, *outcome.failure,
                                  QString::fromStdString(outcome.offer->question),
                                  QString::fromStdString(outcome.offer->button));
    } else {
      ShowFailure(this, *outcome.failure);
    }
  }
  pane_->SetExplanation(outcome.explanation, keyPage);
  if (outcome.showPane) pane_->Open(true);
  SessionChanged();  // the other pages follow the keys and the selected key
  if (taken) Take(*outcome.offer);
}

void TForm1::Take(const session::Offer& offer) {
  using Kind = session::Offer::Kind;
  switch (offer.kind) {
    case Kind::SwitchToNumbers:
      CipherNumbers->setChecked(true);  // converts the cipher memo as a click does
      Button2->click();
      break;
    case Kind::Capitals:
      Memo1->SetText(offer.text);  // one step of the memo's undo
      Button2->click();
      break;
    case Kind::Blocks: {
      const QString alphabet = ShownAlphabet(offer.blocks.alphabet);
      if (const int index = Alphabet->findText(alphabet); index >= 0) {
        Alphabet->setCurrentIndex(index);
      } else {
        Alphabet->setCurrentText(alphabet);
      }
      BlockLength->setValue(static_cast<int>(offer.blocks.length));
      BlockBase->setCurrentIndex(offer.blocks.decimalPairs ? 1 : 0);
      BlockPadding->setCurrentIndex(offer.blocks.exactPadding ? 1 : 0);
      Button3->click();
      break;
    }
  }
}

void TForm1::Write(const session::SetText& write) {
  // Any page's control, by its name: fields and memos take bytes (through
  // their undo history), labels UTF-8. A page not built yet is built for it.
  const QString name = QString::fromStdString(write.control);
  QWidget* control = findChild<QWidget*>(name);
  if (!control) {
    BuildEveryPage();
    control = findChild<QWidget*>(name);
  }
  if (auto* field = qobject_cast<TEdit*>(control)) {
    field->SetText(write.text);
    if (!write.steps.empty()) field->SetExplanation(write.steps);
  } else if (auto* memo = qobject_cast<TMemo*>(control)) {
    memo->SetText(write.text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(QString::fromStdString(write.text));
  } else {
    throw std::logic_error("no control " + write.control + " to write");
  }
}

void TForm1::Write(const session::ClearKeyLists&) {
  e->Clear();
  d->Clear();
}

void TForm1::Write(const session::FillKeyLists& write) {
  // The rows are computed when shown or read, so any count lists at once.
  const std::int64_t count = write.rows->Pairs().Count();
  const bool publicFits =
      e->AddRows(std::make_shared<KeyColumn>(write.rows, KeyColumn::Side::Public), count);
  const bool privateFits =
      d->AddRows(std::make_shared<KeyColumn>(write.rows, KeyColumn::Side::Private), count);
  if (!publicFits || !privateFits) throw EStringListError(InsertLineMessage());
}

void TForm1::Write(const session::SetCipherForm& write) {
  const QSignalBlocker quiet(CipherNumbers);
  CipherNumbers->setChecked(write.numbers);
}

// --- the pages -----------------------------------------------------------------

void TForm1::SetUpPages() {
  // Alt+1 … Alt+9 open a page; Ctrl+PageDown and Ctrl+PageUp the next and the one before.
  for (int index = 0; index < 9; ++index) {
    auto* open =
        new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + index)), this);
    open->setContext(Qt::WindowShortcut);
    connect(open, &QShortcut::activated, this, [this, index] {
      if (index < Pages->count()) Pages->setCurrentIndex(index);
    });
  }
  const auto step = [this](QKeySequence keys, int by) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, by] {
      Pages->setCurrentIndex((Pages->currentIndex() + by + Pages->count()) % Pages->count());
    });
  };
  step(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
  step(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);

  // The pages beside the key page are made when first shown: the window
  // opens on the key page without waiting for them (the Class page's
  // listening for classes on the network starts then too).
  connect(Pages, &QTabWidget::currentChanged, this, &TForm1::BuildPage);
  AddPage(tr("Exchange"), [this] { return new TExchangePage(session_); });
  AddPage(tr("Exercise"), [this] { return new TExercisePage(session_.Exercises()); });
  AddPage(tr("Attacks"), [this] { return new TAttacksPage(session_); });
  AddPage(tr("Class"), [this] { return new TClassPage(session_); });
  AddPage(tr("Real keys"), [this] { return new TRealKeysPage(session_); });
}

void TForm1::AddPage(const QString& title, std::function<TPage*()> make) {
  const int index = Pages->addTab(new TPageScroll, title);
  unbuilt_.resize(std::max(unbuilt_.size(), static_cast<std::size_t>(index) + 1));
  unbuilt_[static_cast<std::size_t>(index)] = std::move(make);
}

void TForm1::BuildPage(int index) {
  if (index < 0 || index >= static_cast<int>(unbuilt_.size()) || !unbuilt_[index]) return;
  const auto make = std::exchange(unbuilt_[index], nullptr);
  auto* scroll = static_cast<TPageScroll*>(Pages->widget(index));
  TPage* page = make();
  scroll->SetPage(page);
  pages_.push_back(page);
  connect(page, &TPage::Done, this,
          [this](const session::Outcome& outcome) { Apply(outcome, false); });
  connect(page, &TPage::OpenKeys, this, &TForm1::OpenKeys);
  page->SessionChanged();  // as if it had followed the session from the start
  fit_->PagesChanged();
  // Shown while the focus was on the page left, the empty tab took it: its first control does.
  QWidget* focus = QApplication::focusWidget();
  if (focus != scroll || Pages->currentIndex() != index) return;
  for (QWidget* next = scroll->nextInFocusChain(); next != scroll;
       next = next->nextInFocusChain()) {
    if ((next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() && next->isEnabled() &&
        next->isVisibleTo(page) && page->isAncestorOf(next)) {
      next->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

void TForm1::OpenKeys(std::int64_t pValue, std::int64_t qValue, std::int64_t publicKey) {
  Pages->setCurrentIndex(0);
  p->SetText(DecimalText(pValue));
  q->SetText(DecimalText(qValue));
  Button1->click();
  if (const auto& rows = session_.Rows()) {
    const std::int64_t row = rows->Pairs().RowFrom(publicKey);
    if (row < e->Count() && rows->Row(row).e == publicKey) {
      e->SelectRow(static_cast<int>(row));
      e->scrollTo(e->model()->index(static_cast<int>(row), 0), QAbstractItemView::PositionAtCenter);
    }
  }
}

void TForm1::SessionChanged() {
  for (TPage* page : pages_) page->SessionChanged();
}

// --- the language --------------------------------------------------------------

void TForm1::SetUpLanguageMenu() {
  auto* button = new QToolButton(Pages);
  button->setObjectName("Language");
  button->setText(tr("Language"));
  button->setToolTip(tr("The language of the window, from its next start."));
  button->setPopupMode(QToolButton::InstantPopup);
  button->setAutoRaise(true);
  auto* menu = new QMenu(button);
  menu->setObjectName("LanguageMenu");
  auto* group = new QActionGroup(menu);
  // Each language by its own name, as a speaker of it looks for it.
  const struct {
    i18n::Language language;
    const char* name;
  } languages[] = {{i18n::Language::English, "English"}, {i18n::Language::German, "Deutsch"}};
  for (const auto& [language, name] : languages) {
    QAction* item = menu->addAction(QString::fromUtf8(name));
    item->setObjectName(QString("Language-") + i18n::Code(language));
    item->setCheckable(true);
    item->setChecked(language == i18n::CurrentLanguage());
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, language] { LanguageChosen(language); });
  }
  button->setMenu(menu);
  Pages->setCornerWidget(button, Qt::TopRightCorner);
}

void TForm1::LanguageChosen(i18n::Language language) {
  SaveLanguage(language);
  const i18n::Language shown = i18n::CurrentLanguage();
  if (language == shown) return;  // the window speaks it already
  // The message in the language chosen, which the window speaks from its next start.
  const QString title = InLanguage(language, QT_TRANSLATE_NOOP("TForm1", "Language"));
  const QString text =
      InLanguage(language, QT_TRANSLATE_NOOP("TForm1",
                                             "The window will be in English from its next start. "
                                             "Until then everything stays as it is, your work "
                                             "included."));
  auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, this);
  box->setObjectName("LanguageMessage");
  box->setFont(font());  // a window of its own: at the window's zoom
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// --- the pane and the warnings ------------------------------------------------------------

void TForm1::SetUpTeaching() {
  using explain::Target;
  pane_ = new TeachingPane(
      Explain, ExplainButton,
      {
          {Target::P, Label1, nullptr, {p}, QT_TRANSLATE_NOOP("TeachingPane", "Warning about p")},
          {Target::Q, Label2, nullptr, {q}, QT_TRANSLATE_NOOP("TeachingPane", "Warning about q")},
          {Target::N,
           Label3,
           nullptr,
           {n},
           QT_TRANSLATE_NOOP("TeachingPane", "Warning about Modul")},
          {Target::KeyList,
           Label4,
           nullptr,
           {e, d},
           QT_TRANSLATE_NOOP("TeachingPane", "Warning about the key lists")},
          {Target::PlainText,
           Label6,
           nullptr,
           {Memo1},
           QT_TRANSLATE_NOOP("TeachingPane", "Warning about the Plain Text")},
          {Target::PlainNumbers,
           Label8,
           nullptr,
           {H1, H2, H3, H4},
           QT_TRANSLATE_NOOP("TeachingPane", "Warning about the Plain Numbers")},
          {Target::KeyButtons,
           Button4,
           Button5,
           {Button2, Button3, Button4, Button5},
           QT_TRANSLATE_NOOP("TeachingPane", "Warning about the number buttons")},
          {Target::KeyButtons,
           Button2,
           Button3,
           {},
           QT_TRANSLATE_NOOP("TeachingPane", "Warning about the text buttons")},
      });
  // The window gives the pane its room, and the marks follow the controls.
  connect(pane_, &TeachingPane::OpenChanged, fit_, &WindowFit::SetPaneOpen);
  connect(KeysPage, &TKeysPage::Arranged, pane_, &TeachingPane::PlaceMarks);
  connect(e->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { Apply(session_.KeyRow(SelectedKeyRow())); });

  // The warnings follow every change of the values they look at, once per moment.
  warningsDue_.setSingleShot(true);
  connect(&warningsDue_, &QTimer::timeout, this, &TForm1::UpdateWarnings);
  const auto due = [this] { warningsDue_.start(0); };
  for (TEdit* field : {p, q, n, H1, H2, H3, H4}) connect(field, &QLineEdit::textChanged, this, due);
  // Typing in a long plain text reads it again: once the typing pauses.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { warningsDue_.start(kTypingPause); });
  connect(e->selectionModel(), &QItemSelectionModel::selectionChanged, this, due);
  connect(e->model(), &QAbstractItemModel::modelReset, this, due);
  UpdateWarnings();
  pane_->SetExplanation([] {
    return explain::Document{
        explain::Heading(tr("Explanation").toStdString()),
        explain::Paragraph(
            tr("Type two primes p and q and press Generate: this pane then shows how n, φ and "
               "every key pair come about. Select a key, encrypt and decrypt, and it shows each "
               "computation step by step. Break plays the eavesdropper.")
                .toStdString())};
  });
}

explain::WindowState TForm1::State() const {
  explain::WindowState state;
  state.p = Value(FieldInteger32, p->Text());
  state.q = Value(FieldInteger32, q->Text());
  state.n = Value(FieldInteger, n->Text());
  state.generated = session_.Generated();
  if (const int row = e->SelectedRow(); row >= 0) {
    const auto publicKey = Value(FieldInteger, e->Item(row));
    const auto privateKey = Value(FieldInteger, d->Item(row));
    if (publicKey && privateKey) state.key = KeyPair{*publicKey, *privateKey};
  }
  // Only a modulus below 256 leaves plain bytes that do not come back.
  if (state.n && *state.n > -256 && *state.n < 256) state.plainText = Memo1->Text();
  for (std::size_t i = 0; const TEdit* field : {H1, H2, H3, H4})
    state.plainNumbers[i++] = Value(FieldInteger, field->Text());
  state.glyph = ShownUtf8;
  return state;
}

void TForm1::UpdateWarnings() { pane_->SetWarnings(explain::Warnings(State())); }
