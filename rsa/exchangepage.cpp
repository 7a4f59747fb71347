// SPDX-License-Identifier: MIT
#include "rsa/exchangepage.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <limits>

#include "controls/edit.h"
#include "controls/failure.h"
#include "controls/flowlayout.h"
#include "controls/memo.h"
#include "controls/qtext.h"
#include "controls/warningmark.h"
#include "explain/document.h"
#include "explain/format.h"
#include "rsa/pagecontrols.h"
#include "text/numbertext.h"
#include "text/translate.h"

namespace {

constexpr const char* kMyNameSetting = "exchange/myName";
constexpr const char* kFolderSetting = "files/folder";  // the folder the memos' files use too
// The most characters of their n and e: room for a key line with the longest name.
constexpr int kKeyLineCharacters = 4 * static_cast<int>(kNameCharacters);

QString LastFolder() { return QSettings().value(kFolderSetting, QDir::homePath()).toString(); }

void RememberFolder(const QString& path) {
  QSettings().setValue(kFolderSetting, QFileInfo(path).absolutePath());
}

// The first local file among dropped data, if any.
QString DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

// AddField(grid, row, label, field, mark): a row of the grid: the caption,
// the field, and its warning mark if any.
void AddField(QGridLayout* grid, int row, const QString& label, QWidget* field,
              QWidget* mark = nullptr) {
  grid->addWidget(Caption(label, field), row, 0);
  grid->addWidget(field, row, 1);
  if (mark) grid->addWidget(mark, row, 2);
}

// Flow(controls): the controls side by side from the left, onto more lines
// where the column is narrow (a language's longer captions, a large zoom);
// a warning mark stays on the line of the control before it.
FlowLayout* Flow(std::initializer_list<QWidget*> controls) {
  auto* flow = new FlowLayout;
  QWidget* before = nullptr;
  for (QWidget* control : controls) {
    flow->addWidget(control);
    if (before != nullptr && qobject_cast<TWarningMark*>(control) != nullptr) flow->Glue(before);
    before = control;
  }
  return flow;
}

}  // namespace

// The most characters of a name the table shows (explain::Shortened).
constexpr std::size_t kNameShown = 200;

// The class's keys as a table of name, n and e, read from the session's list.

class ClassKeysModel : public QAbstractTableModel {
 public:
  ClassKeysModel(const session::Exchange& exchange, QObject* parent)
      : QAbstractTableModel(parent), exchange_(exchange) {}

  void Reset() {
    beginResetModel();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override {
    if (parent.isValid()) return 0;
    return static_cast<int>(std::min<std::size_t>(Keys().size(), std::numeric_limits<int>::max()));
  }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= Keys().size()) return {};
    const ClassKey& key = Keys()[static_cast<std::size_t>(index.row())];
    switch (role) {
      case Qt::DisplayRole:
        switch (index.column()) {
          case 0:  // a name of megabytes would take minutes to draw
            return QString::fromStdString(explain::Shortened(key.name, kNameShown));
          case 1:
            return QString::number(key.n);
          default:
            return QString::number(key.e);
        }
      case Qt::ToolTipRole:
        return TExchangePage::tr("%1: n = %2, e = %3 (line %4 of the file)")
            .arg(QString::fromStdString(explain::Shortened(key.name, kNameShown)))
            .arg(key.n)
            .arg(key.e)
            .arg(key.line);
      case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) {
      if (static_cast<std::size_t>(section) >= Keys().size()) return {};
      return QString::number(Keys()[static_cast<std::size_t>(section)].line);
    }
    return section == 0 ? TExchangePage::tr("Name") : section == 1 ? QString("n") : QString("e");
  }

 private:
  const std::vector<ClassKey>& Keys() const { return exchange_.ClassKeys().list.keys; }

  const session::Exchange& exchange_;
};

namespace {

// The class's keys: a read-only table of whole rows, picked by mouse or
// keyboard (Tab leaves it); a file dropped on it opens as the class list.
class ClassKeysView : public QTableView {
 public:
  explicit ClassKeysView(std::function<void(const QString&)> opened) : opened_(std::move(opened)) {
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    FollowFont();
  }

 protected:
  void changeEvent(QEvent* event) override {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) FollowFont();
  }
  void dragEnterEvent(QDragEnterEvent* event) override { Accept(event); }
  void dragMoveEvent(QDragMoveEvent* event) override { Accept(event); }
  void dropEvent(QDropEvent* event) override {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return event->ignore();
    event->acceptProposedAction();
    opened_(path);
  }

 private:
  void Accept(QDropEvent* event) {
    if (DroppedFile(event->mimeData()).isEmpty()) return event->ignore();
    event->acceptProposedAction();
  }
  // Rows as high as the text, at any zoom, and room for ten of them.
  void FollowFont() {
    constexpr int kRowsShown = 10;
    const int row = fontMetrics().height() + fontMetrics().height() / 4;
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(row);
    setMinimumHeight(horizontalHeader()->sizeHint().height() + kRowsShown * row + 2 * frameWidth());
  }

  std::function<void(const QString&)> opened_;
};

// The verdict of Verify: two lines high whether it holds a text or none, at
// any zoom, so that nothing below or beside it moves when it comes or goes.
class VerdictLabel : public QLabel {
 public:
  explicit VerdictLabel(QWidget* parent) : QLabel(parent) { FollowFont(); }

 protected:
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) FollowFont();
  }

 private:
  void FollowFont() {
    constexpr int kLines = 2;
    setFixedHeight(kLines * fontMetrics().lineSpacing() + contentsMargins().top() +
                   contentsMargins().bottom());
  }
};

}  // namespace

TExchangePage::TExchangePage(session::Session& session, QWidget* parent)
    : TPage(parent), session_(session) {
  setObjectName("ExchangePage");
  SetUp();
  BindCommands();
  Refresh();
}

// --- the controls -----------------------------------------------------------------------

void TExchangePage::SetUp() {
  const auto edit = [this](const char* name, const QString& accessible, const QString& tip) {
    return Named(new TEdit(this), name, accessible, tip);
  };
  const auto button = [this](const char* name, const QString& text, const QString& tip) {
    auto* control = Named(new QPushButton(text, this), name, QString(text).remove('&'), tip);
    control->setAutoDefault(false);
    return control;
  };
  // A mark beside a control, in the layout: its room is kept while hidden,
  // so that nothing moves when a warning comes or goes.
  const auto mark = [this](QWidget* control) {
    auto* sign = new TWarningMark(this);
    QSizePolicy keep = sign->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    sign->setSizePolicy(keep);
    marks_[control->objectName().toStdString()] = {sign, control, control->accessibleDescription()};
    return sign;
  };

  // Their public key.
  theirName_ = edit("TheirName", tr("Their name"),
                    tr("Whose public key this is. Paste a key line name,n,e into any of the three "
                       "fields to fill them all."));
  theirModulus_ =
      edit("TheirModulus", tr("Their n"),
           tr("Their modulus n, a whole number as in the Keys page's fields. A pasted key "
              "line name,n,e fills all three fields."));
  theirExponent_ = edit("TheirExponent", tr("Their e"),
                        tr("Their public exponent e. A pasted key line name,n,e fills all three "
                           "fields."));
  breakTheirs_ = button("BreakTheirs", tr("&Break their key"),
                        tr("Play Eve: from their n and e alone, factor n, compute d and read the "
                           "Cipher. The explanation opens beside the page."));
  openTheirKeys_ =
      button("OpenTheirKeys", tr("Open on &Keys page"),
             tr("Put the primes Eve found into p and q on the Keys page, generate, and "
                "select their e where the list has it: its row shows the private key "
                "Eve now holds."));
  openTheirKeys_->hide();
  // The offer keeps its room while hidden: nothing moves when it shows.
  QSizePolicy offer = openTheirKeys_->sizePolicy();
  offer.setRetainSizeWhenHidden(true);
  openTheirKeys_->setSizePolicy(offer);

  // The class's keys, where their key may come from.
  openClassKeys_ = button("OpenClassKeys", tr("&Open class list…"),
                          tr("Open a CSV file of the class's public keys, one line name,n,e each "
                             "(with or without that header), as a spreadsheet saves it. A file "
                             "dropped on the table opens too."));
  auto* view = new ClassKeysView([this](const QString& path) { OpenClassList(path); });
  classKeys_ = Named<QTableView>(view, "ClassKeys", tr("The class's keys"),
                                 tr("The class's public keys: choose a row to make it their key."));
  classKeys_->setAccessibleDescription(
      tr("A table of name, n and e; the selected row is their key."));
  classKeysModel_ = new ClassKeysModel(session_.Exchange(), this);
  classKeys_->setModel(classKeysModel_);
  classKeys_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  classKeys_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  classKeys_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  auto* their = new QGroupBox(tr("Their public key"));
  auto* theirGrid = new QGridLayout(their);
  AddField(theirGrid, 0, tr("N&ame:"), theirName_, mark(theirName_));
  AddField(theirGrid, 1, "&n:", theirModulus_, mark(theirModulus_));
  AddField(theirGrid, 2, "&e:", theirExponent_, mark(theirExponent_));
  theirGrid->addLayout(Flow({breakTheirs_, openTheirKeys_}), 3, 0, 1, 3);
  theirGrid->addLayout(Row({openClassKeys_, mark(classKeys_)}), 4, 0, 1, 3);
  theirGrid->addWidget(classKeys_, 5, 0, 1, 3);
  theirGrid->setColumnStretch(1, 1);
  theirGrid->setRowStretch(5, 1);

  // My key.
  myName_ = edit("MyName", tr("My name"),
                 tr("My name, as my key line gives it to others (remembered for the next start)."));
  // Names and key lines are short, so that a field stays quick to draw
  // (a line edit lays out its whole text at each paint).
  for (TEdit* name : {theirName_, myName_}) name->setMaxLength(static_cast<int>(kNameCharacters));
  for (TEdit* number : {theirModulus_, theirExponent_}) number->setMaxLength(kKeyLineCharacters);
  myName_->setText(QSettings().value(kMyNameSetting).toString());
  myKeyLine_ = edit("MyKeyLine", tr("My key line"),
                    tr("My public key as a key line name,n,e, from the key selected on the Keys "
                       "page. d is never part of it."));
  myKeyLine_->setReadOnly(true);
  copyMyKey_ = button("CopyMyKey", tr("&Copy"),
                      tr("Copy my key line to the clipboard, to paste into another window's Their "
                         "public key."));
  saveMyKey_ =
      button("SaveMyKey", tr("A&ppend to file…"),
             tr("Append my key line to a class list file (CSV), so that a class gathers its "
                "keys in one file; a new file gets the header name,n,e first."));
  // My key: one row across the page, above the work.
  auto* myRow = new QHBoxLayout;
  myRow->addWidget(Caption(tr("&My name:"), myName_));
  myRow->addWidget(myName_, 2);
  myRow->addWidget(mark(myName_));
  myRow->addWidget(Caption(tr("Key line:"), myKeyLine_));
  myRow->addWidget(myKeyLine_, 3);
  myRow->addWidget(copyMyKey_);
  myRow->addWidget(saveMyKey_);

  // Message and cipher.
  message_ = Named(new TLinesMemo(this), "Message", tr("Message"),
                   tr("The message, text as in the Keys page's Plain Text. Encrypt for them turns "
                      "each byte into a cipher number; Sign signs its bytes."));
  cipher_ = Named(new TBytesMemo(this), "Cipher", tr("Cipher"),
                  tr("The cipher in numbers: each cipher value in decimal, separated by blanks."));
  encryptForThem_ =
      button("EncryptForThem", tr("Encrypt for &them"),
             tr("Encrypt the Message with their public key into the Cipher: each byte "
                "b becomes b^e mod n."));
  encryptForThem_->setAccessibleDescription(tr("From Message to Cipher, with their n and e."));
  decryptMine_ = button("DecryptMine", tr("&Decrypt with mine"),
                        tr("Decrypt the Cipher with my private key into the Message: each number c "
                           "becomes c^d mod n."));
  decryptMine_->setAccessibleDescription(tr("From Cipher to Message, with my n and d."));
  auto* memos = new QGroupBox(tr("Message and cipher"));
  auto* memoGrid = new QGridLayout(memos);
  memoGrid->addWidget(Caption(tr("Messa&ge:"), message_), 0, 0);
  memoGrid->addWidget(message_, 1, 0);
  memoGrid->addLayout(Flow({encryptForThem_, decryptMine_, mark(decryptMine_)}), 2, 0);
  memoGrid->addWidget(Caption(tr("C&ipher (numbers):"), cipher_), 3, 0);
  memoGrid->addWidget(cipher_, 4, 0);
  // The cipher's blocks, as the Keys page's numbers form cuts them.
  blockLength_ = new QSpinBox(this);
  blockLength_->setObjectName("ExchangeBlockLength");
  blockLength_->setRange(1, 64);
  blockLength_->setAccessibleName(tr("Block length"));
  blockLength_->setToolTip(
      tr("Block length k: k symbols of the alphabet make one block, a number below their n, and "
         "each block is encrypted as one number. 1: one number per symbol."));
  blockBase_ = new QComboBox(this);
  blockBase_->setObjectName("ExchangeBlockBase");
  blockBase_->addItems({tr("b-adic"), tr("decimal pairs")});
  blockBase_->setAccessibleName(tr("Base"));
  blockBase_->setToolTip(
      tr("How a block's symbols make its number: b-adic (digits in base the alphabet's size) or "
         "decimal pairs (each symbol two decimal digits, as textbooks write letters)."));
  alphabet_ = new QComboBox(this);
  alphabet_->setObjectName("ExchangeAlphabet");
  alphabet_->setEditable(true);
  alphabet_->setInsertPolicy(QComboBox::NoInsert);
  alphabet_->addItems(ShownAlphabets());
  alphabet_->setAccessibleName(tr("Alphabet"));
  alphabet_->setToolTip(
      tr("The alphabet of the blocks: Bytes (every byte, its code), A–Z (A = 0 … Z = 25), Space, "
         "A–Z (space = 0, A = 1 … Z = 26), or type the symbols of your own, in order."));
  alphabet_->lineEdit()->setAccessibleName(tr("Alphabet"));
  alphabet_->lineEdit()->setAccessibleDescription(alphabet_->toolTip());
  blockPadding_ = new QComboBox(this);
  blockPadding_->setObjectName("ExchangeBlockPadding");
  blockPadding_->addItems({tr("Textbook (fill with the first symbol)"), tr("Exact (1, then 0s)")});
  blockPadding_->setAccessibleName(tr("Padding"));
  blockPadding_->setToolTip(
      tr("How the last block of k >= 2 symbols is completed: textbook (a shorter last block filled "
         "with the alphabet's first symbol, which decrypting gives back; nothing added to a text "
         "that fills its blocks) or exact (a 1, then 0s, which decrypting takes off)."));
  // Two lines, so that the row keeps room for a further setting.
  auto* blocks = new QHBoxLayout;
  blocks->addWidget(Caption(tr("B&lock:"), blockLength_));
  blocks->addWidget(blockLength_);
  blocks->addWidget(blockBase_);
  // The padding beside them, as narrow as its shortest words: its list shows the choices whole.
  blockPadding_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  blockPadding_->setMinimumContentsLength(8);
  blocks->addWidget(blockPadding_, 1);
  auto* alphabetRow = new QHBoxLayout;
  alphabetRow->addWidget(Caption(tr("Alp&habet:"), alphabet_));
  alphabetRow->addWidget(alphabet_, 1);
  memoGrid->addLayout(blocks, 5, 0);
  memoGrid->addLayout(alphabetRow, 6, 0);
  memoGrid->setRowStretch(1, 1);
  memoGrid->setRowStretch(4, 1);
  FollowFont();

  // Signature.
  signature_ = edit("Signature", tr("Signature"),
                    tr("The signature s, a number below n: Sign writes mine; type or paste theirs "
                       "to verify it. Enter verifies."));
  sign_ = button("Sign", tr("&Sign with mine"),
                 tr("Sign the Message with my private key: s = h^d mod n, where h is the SHA-256 "
                    "digest of the Message's bytes, reduced modulo n."));
  sign_->setAccessibleDescription(tr("Signs the Message into Signature, with my n and d."));
  verify_ = button("Verify", tr("&Verify with theirs"),
                   tr("Check the Signature against the Message with their public key: s^e mod n "
                      "must equal h."));
  verify_->setAccessibleDescription(tr("Checks Signature and Message with their n and e."));
  verdict_ = new VerdictLabel(this);
  verdict_->setObjectName("Verdict");
  verdict_->setAccessibleName(tr("Verdict"));
  verdict_->setWordWrap(true);
  verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  verdict_->setToolTip(tr("What Verify found: the two numbers it compared."));
  auto* signing = new QGroupBox(tr("Signature"));
  auto* signGrid = new QGridLayout(signing);
  AddField(signGrid, 0, tr("Signat&ure s:"), signature_, mark(signature_));
  signGrid->addLayout(Flow({sign_, mark(sign_), verify_}), 1, 0, 1, 3);
  signGrid->addWidget(verdict_, 2, 0, 1, 3);
  signGrid->setColumnStretch(1, 1);
  // The class on the network: sending, and the inbox, shown while in a class.
  sendToThem_ = button("SendToThem", tr("Send to t&hem"),
                       tr("Send the Cipher, with its block form, to them through the class"));
  sendSignedToThem_ = button("SendSignedToThem", tr("Send signed"),
                             tr("Send the Message with its Signature to them through the class"));
  memoGrid->addLayout(Row({sendToThem_}), 7, 0);
  signGrid->addLayout(Row({sendSignedToThem_}), 3, 0, 1, 3);
  inbox_ = Named(new QTableWidget(0, 4, this), "Inbox", tr("Inbox"),
                 tr("The messages of the class for you (and, for Eve, those she overheard); "
                    "open one to put it into the page"));
  inbox_->setHorizontalHeaderLabels({tr("From"), tr("To"), tr("Kind"), tr("Time")});
  inbox_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  inbox_->setSelectionBehavior(QAbstractItemView::SelectRows);
  inbox_->setSelectionMode(QAbstractItemView::SingleSelection);
  inbox_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  inbox_->setMinimumHeight(inbox_->fontMetrics().height() * 7);
  openInbox_ = button("OpenInbox", tr("&Open"),
                      tr("Put the chosen message into the page: a cipher into Cipher, ready for "
                         "Decrypt with mine; a signed message into Message and Signature, with the "
                         "sender's key, ready for Verify"));
  inboxBox_ = new QGroupBox(tr("Inbox"), this);
  auto* inboxLayout = new QVBoxLayout(inboxBox_);
  inboxLayout->addWidget(inbox_);
  inboxLayout->addLayout(Row({openInbox_}));
  auto* help = new QLabel(tr("F1 shows how each action computes, beside the page."), this);
  help->setWordWrap(true);

  // In the order of the work: my key across the top, then their key (typed
  // or from the class's keys) on the left, what is sent and signed on the right.
  auto* right = new QVBoxLayout;
  right->addWidget(memos, 1);
  right->addWidget(signing);
  right->addWidget(help);
  auto* columns = new QHBoxLayout;
  columns->addWidget(their, 1);
  columns->addLayout(right, 1);
  auto* page = new QVBoxLayout(this);
  page->addLayout(myRow);
  page->addLayout(columns, 1);
  page->addWidget(inboxBox_);

  // The tab order follows the work, top to bottom, left to right.
  QWidget* order[] = {
      myName_,         myKeyLine_,   copyMyKey_,     saveMyKey_,     theirName_, theirModulus_,
      theirExponent_,  breakTheirs_, openTheirKeys_, openClassKeys_, classKeys_, message_,
      encryptForThem_, decryptMine_, cipher_,        blockLength_,   blockBase_, alphabet_,
      blockPadding_,   sendToThem_,  signature_,     sign_,          verify_,    sendSignedToThem_,
      inbox_,          openInbox_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TExchangePage::changeEvent(QEvent* event) {
  TPage::changeEvent(event);
  if (event->type() == QEvent::FontChange) FollowFont();
}

void TExchangePage::FollowFont() {
  // The memos give way down to three lines, so that the page fits the window at every zoom.
  constexpr int kLines = 3;
  for (QWidget* memo : {static_cast<QWidget*>(message_), static_cast<QWidget*>(cipher_)}) {
    const QMargins margins = memo->contentsMargins();
    memo->setMinimumHeight(kLines * memo->fontMetrics().lineSpacing() + margins.top() +
                           margins.bottom() + 2 * memo->fontMetrics().descent());
  }
}

void TExchangePage::BindCommands() {
  const auto bind = [this](QPushButton* button, void (TExchangePage::*handler)()) {
    BindClick(this, button, handler);
  };
  bind(encryptForThem_, &TExchangePage::EncryptForThemClick);
  bind(decryptMine_, &TExchangePage::DecryptMineClick);
  bind(sign_, &TExchangePage::SignClick);
  bind(verify_, &TExchangePage::VerifyClick);
  bind(breakTheirs_, &TExchangePage::BreakTheirsClick);
  bind(openTheirKeys_, &TExchangePage::OpenTheirKeysClick);
  bind(openClassKeys_, &TExchangePage::OpenClassKeysClick);
  bind(copyMyKey_, &TExchangePage::CopyMyKeyClick);
  bind(saveMyKey_, &TExchangePage::SaveMyKeyClick);
  bind(sendToThem_, &TExchangePage::SendToThemClick);
  bind(sendSignedToThem_, &TExchangePage::SendSignedToThemClick);
  bind(openInbox_, &TExchangePage::OpenInboxClick);
  connect(inbox_, &QTableWidget::cellDoubleClicked, openInbox_, &QPushButton::click);
  connect(signature_, &QLineEdit::returnPressed, verify_, &QPushButton::click);
  connect(classKeys_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { RunGuarded(this, [&] { ClassKeyChosen(); }); });

  // A key line pasted into any field of their key fills all three.
  for (TEdit* field : {theirName_, theirModulus_, theirExponent_}) {
    // The field as it stands, read from the field itself: a write nested in
    // an edit's signals makes the signals' own texts stale.
    const auto remember = [this, field] {
      const bool selected = field->hasSelectedText();
      before_[field] = {field->text(), selected ? field->selectionStart() : field->cursorPosition(),
                        selected ? field->selectedText().size() : 0};
    };
    remember();
    connect(field, &QLineEdit::textEdited, this,
            [this, field] { RunGuarded(this, [&] { Edited(field); }); });
    connect(field, &QLineEdit::textChanged, this, remember);
    connect(field, &QLineEdit::selectionChanged, this, remember);
    connect(field, &QLineEdit::cursorPositionChanged, this, remember);
  }
  connect(myName_, &QLineEdit::textChanged, this, [this](const QString& name) {
    QSettings().setValue(kMyNameSetting, name);
    myKeyLine_->SetText(session::MyKeyLine(myName_->Text(), Mine()));
  });

  // The warnings and the offer of Eve's primes follow the values, once per moment;
  // a verdict goes with the values it was found for.
  auto* due = new QTimer(this);
  due->setSingleShot(true);
  connect(due, &QTimer::timeout, this, &TExchangePage::UpdateWarnings);
  const auto changed = [this, due] {
    verdict_->clear();
    due->start(0);
  };
  for (TEdit* field : {theirModulus_, theirExponent_, signature_}) {
    connect(field, &QLineEdit::textChanged, this, changed);
  }
  for (TEdit* name : {theirName_, myName_}) {
    connect(name, &QLineEdit::textChanged, due, qOverload<>(&QTimer::start));
  }
  connect(message_, &QPlainTextEdit::textChanged, this, [this] { verdict_->clear(); });

  // Their key and a Cipher pasted beside it are what Eve intercepted: the
  // Attacks page fills from them as from a cipher encrypted here.
  auto* intercepted = new QTimer(this);
  intercepted->setSingleShot(true);
  connect(intercepted, &QTimer::timeout, this,
          [this] { RunGuarded(this, [&] { NoteIntercepted(); }); });
  for (TEdit* field : {theirName_, theirModulus_, theirExponent_}) {
    connect(field, &QLineEdit::textChanged, intercepted, qOverload<>(&QTimer::start));
  }
  connect(cipher_, &QPlainTextEdit::textChanged, intercepted, qOverload<>(&QTimer::start));
}

void TExchangePage::NoteIntercepted() {
  std::int64_t n = 0, e = 0;
  try {
    n = FieldInteger(theirModulus_->Text());
    e = FieldInteger(theirExponent_->Text());
  } catch (const EConvertError&) {
    return;  // no key to attack yet
  }
  const std::string& numbers = cipher_->Text();
  if (numbers.find_first_not_of(" \t\r\n") == std::string::npos) return;
  session::SentCipher cipher{RealText(theirName_->Text()).toStdString(), n, e, numbers,
                             session::BlockFormOf(Snapshot().blocks)};
  const auto& sent = session_.Exchange().Sent();
  if (sent && sent->name == cipher.name && sent->n == n && sent->e == e && sent->text == numbers)
    return;
  session_.Exchange().Opened(std::move(cipher));
  emit Done(session::Outcome{});  // the Attacks page follows
}

// --- the commands ---------------------------------------------------------------------------

void TExchangePage::Run(const session::Outcome& outcome) {
  running_ = true;
  emit Done(outcome);
  running_ = false;
}

session::ExchangeTexts TExchangePage::Snapshot() const {
  return {theirName_->Text(),
          theirModulus_->Text(),
          theirExponent_->Text(),
          myName_->Text(),
          message_->Text(),
          cipher_->Text(),
          signature_->Text(),
          {AlphabetBytes(alphabet_->currentText()), blockLength_->value(),
           blockBase_->currentIndex() == 1, blockPadding_->currentIndex() == 1}};
}

const session::OwnKey* TExchangePage::Mine() const {
  return session_.Key() ? &*session_.Key() : nullptr;
}

void TExchangePage::EncryptForThemClick() { Run(session_.Exchange().EncryptForThem(Snapshot())); }

void TExchangePage::DecryptMineClick() { Run(session_.Exchange().DecryptMine(Snapshot(), Mine())); }

void TExchangePage::SignClick() { Run(session_.Exchange().Sign(Snapshot(), Mine())); }

void TExchangePage::VerifyClick() { Run(session_.Exchange().Verify(Snapshot())); }

void TExchangePage::BreakTheirsClick() {
  const session::Outcome outcome = session_.Exchange().BreakTheirs(Snapshot());
  Refresh();
  Run(outcome);
  // The offer of her primes takes the focus, as a dialog's button would.
  if (openTheirKeys_->isVisible()) openTheirKeys_->setFocus(Qt::OtherFocusReason);
}

void TExchangePage::OpenTheirKeysClick() {
  if (const auto& broken = session_.Exchange().Broken())
    emit OpenKeys(broken->p, broken->q, broken->e);
}

void TExchangePage::OpenClassKeysClick() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Open class list"), LastFolder(),
                                                    tr("Class lists (*.csv *.txt);;All files (*)"));
  if (!path.isEmpty()) OpenClassList(path);
}

void TExchangePage::OpenClassList(const QString& path) {
  const session::Outcome outcome = session_.Exchange().OpenClassList(
      QFile::encodeName(path).toStdString(), QDir::toNativeSeparators(path).toStdString());
  RememberFolder(path);
  Refresh();  // the rows show before any message about them
  Run(outcome);
}

void TExchangePage::ClassKeyChosen() {
  const QModelIndexList rows = classKeys_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return;
  Run(session_.Exchange().ChooseClassKey(static_cast<std::size_t>(rows.front().row())));
}

void TExchangePage::CopyMyKeyClick() {
  const session::KeyLineCopy copy = session_.Exchange().CopyMyKey(myName_->Text(), Mine());
  if (!copy.outcome.failure) QApplication::clipboard()->setText(QString::fromStdString(copy.line));
  Run(copy.outcome);
}

void TExchangePage::SaveMyKeyClick() {
  QFileDialog dialog(this, tr("Append my key line to a class list"), LastFolder(),
                     tr("Class lists (*.csv);;All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // it appends
  dialog.setDefaultSuffix("csv");
  dialog.setLabelText(QFileDialog::Accept, tr("Append"));
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    SaveMyKeyTo(dialog.selectedFiles().front());
  }
}

void TExchangePage::SaveMyKeyTo(const QString& path) {
  const session::Outcome outcome = session_.Exchange().SaveMyKey(
      QFile::encodeName(path).toStdString(), QDir::toNativeSeparators(path).toStdString(),
      myName_->Text(), Mine());
  if (!outcome.failure) RememberFolder(path);
  Run(outcome);
}

QString TExchangePage::Inserted(const Before& before, const QString& now) {
  const qsizetype kept = before.text.size() - before.length;
  const QString head = before.text.left(before.start);
  const QString tail = before.text.mid(before.start + before.length);
  if (now.size() >= kept && now.startsWith(head) && now.endsWith(tail)) {
    return now.mid(before.start, now.size() - kept);
  }
  // Elsewhere (a drop that moved the cursor first): what differs between the texts.
  qsizetype first = 0;
  while (first < before.text.size() && first < now.size() && before.text[first] == now[first]) {
    ++first;
  }
  qsizetype last = 0;
  while (last < before.text.size() - first && last < now.size() - first &&
         before.text[before.text.size() - 1 - last] == now[now.size() - 1 - last]) {
    ++last;
  }
  return now.mid(first, now.size() - first - last);
}

void TExchangePage::Edited(TEdit* field) {
  if (running_) return;
  // What the edit inserted: a paste or a drop inserts several characters at once.
  const QString now = field->text();
  const QString inserted = Inserted(before_[field], now);
  if (inserted.size() < 2) return;
  // The inserted text as a key line, else the whole field (a paste over part of a line).
  for (const QString& text : {inserted, now}) {
    if (auto outcome = session_.Exchange().KeyLinePasted(text.toStdString())) {
      Run(*outcome);
      return;
    }
  }
}

// --- what the page shows of the session -------------------------------------------------------

void TExchangePage::SessionChanged() {
  // The Exercise page's UseTheseKeys offers its student's name as mine.
  if (const auto name = session_.Exercises().TakeOfferedName())
    myName_->SetText(AnsiText(QString::fromStdString(*name)));
  Refresh();
}

void TExchangePage::Refresh() {
  ShowClass();
  const session::Exchange& exchange = session_.Exchange();
  if (exchange.ClassKeysVersion() != shownVersion_) {
    shownVersion_ = exchange.ClassKeysVersion();
    classKeysModel_->Reset();
    const QString file = QString::fromStdString(exchange.ClassKeys().file);
    classKeys_->setAccessibleDescription(
        tr("A table of name, n and e from %1; the selected row is their key.")
            .arg(QFileInfo(file).fileName()));
    marks_.at("ClassKeys").description = classKeys_->accessibleDescription();
  }
  myKeyLine_->SetText(session::MyKeyLine(myName_->Text(), Mine()));
  UpdateWarnings();
}

void TExchangePage::UpdateWarnings() {
  // Eve's primes are offered while their key is the one she broke.
  const auto& broken = session_.Exchange().Broken();
  const session::ExchangeTexts texts = Snapshot();
  const bool offered = broken && texts.theirN == std::to_string(broken->n) &&
                       texts.theirE == std::to_string(broken->e);
  if (offered) {
    openTheirKeys_->setToolTip(tr("Put p = %1 and q = %2, the primes Eve found, into the Keys "
                                  "page, generate, and select e = %3 where the list has "
                                  "it: its row shows the private key Eve now holds.")
                                   .arg(broken->p)
                                   .arg(broken->q)
                                   .arg(broken->e));
    openTheirKeys_->setAccessibleDescription(
        QString("p = %1, q = %2, e = %3").arg(broken->p).arg(broken->q).arg(broken->e));
  }
  openTheirKeys_->setVisible(offered);

  // The mark beside each control, and the same words for a screen reader,
  // added to what the control's description says of it.
  std::map<std::string, QString> said;
  for (const session::ExchangeWarning& warning : session_.Exchange().Warnings(texts, Mine())) {
    QString& text = said[warning.control];
    text +=
        (text.isEmpty() ? "" : "\n") + QString::fromStdString(explain::Superscripted(warning.text));
  }
  for (auto& [name, marked] : marks_) {
    const QString text = said.count(name) ? said.at(name) : QString();
    marked.mark->SetWarning(text);
    // Without a description of its own a control is described by its tooltip.
    const QString& own =
        marked.description.isEmpty() ? marked.control->toolTip() : marked.description;
    marked.control->setAccessibleDescription(text.isEmpty()  ? marked.description
                                             : own.isEmpty() ? text
                                                             : own + "\n" + text);
  }
}

// --- the class on the network -----------------------------------------------------------------

void TExchangePage::ShowClass() {
  const session::ClassLink& link = session_.Classroom();
  const bool joined = link.Me().has_value();
  for (QWidget* control :
       {static_cast<QWidget*>(sendToThem_), static_cast<QWidget*>(sendSignedToThem_),
        static_cast<QWidget*>(inboxBox_)}) {
    control->setVisible(joined || !link.Inbox().empty());
  }
  sendToThem_->setEnabled(joined);
  sendSignedToThem_->setEnabled(joined);
  if (link.Version() == shownClass_) return;
  shownClass_ = link.Version();
  // In a class, My name is the name the class knows this window by.
  if (joined && RealText(myName_->Text()).toStdString() != *link.Me()) {
    myName_->SetText(AnsiText(QString::fromStdString(*link.Me())));
  }
  const auto& inbox = link.Inbox();
  inbox_->setRowCount(static_cast<int>(inbox.size()));
  for (std::size_t i = 0; i < inbox.size(); ++i) {
    const session::ClassMessage& message = inbox[inbox.size() - 1 - i];  // the newest first
    const QString kind =
        message.signedMessage
            ? message.overheard ? tr("signed message (overheard)") : tr("signed message")
        : message.overheard ? tr("cipher (overheard)")
                            : tr("cipher");
    const QString cells[] = {QString::fromStdString(message.from),
                             QString::fromStdString(message.to), kind,
                             QString::fromStdString(message.time).mid(11, 8)};
    for (int column = 0; column < 4; ++column) {
      inbox_->setItem(static_cast<int>(i), column, new QTableWidgetItem(cells[column]));
    }
  }
  // The plural through the catalogue itself, which has the English forms too.
  inbox_->setAccessibleDescription(QString::fromStdString(
      i18n::translate("TExchangePage", "%n message(s); the newest first", nullptr, inbox.size())));
}

void TExchangePage::SendToThemClick() {
  session::ClassMessage message;
  message.to = RealText(theirName_->Text()).toStdString();  // names travel in UTF-8
  for (const std::int64_t number : ReadNumbers(cipher_->Text()))
    message.cipher.push_back(std::to_string(number));
  if (message.cipher.empty())
    throw std::runtime_error(tr("The Cipher is empty: Encrypt for them first.").toStdString());
  message.blocks = Snapshot().blocks;
  session_.Classroom().Send(message);
}

void TExchangePage::SendSignedToThemClick() {
  session::ClassMessage message;
  message.to = RealText(theirName_->Text()).toStdString();
  message.signedMessage = true;
  message.message = message_->Text();
  message.signature = signature_->Text();
  if (message.signature.empty())
    throw std::runtime_error(tr("No Signature: Sign with mine first.").toStdString());
  session_.Classroom().Send(message);
}

void TExchangePage::OpenInboxClick() {
  const auto& inbox = session_.Classroom().Inbox();
  const int row = inbox_->currentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= inbox.size()) {
    throw std::runtime_error(tr("Choose a message of the Inbox first.").toStdString());
  }
  const session::ClassMessage& message = inbox[inbox.size() - 1 - static_cast<std::size_t>(row)];
  // Whose key goes into their key: the sender's, to verify or answer; for
  // Eve's copy of a cipher, the recipient's, whose key she attacks.
  const std::string& whose =
      message.overheard && !message.signedMessage ? message.to : message.from;
  const session::ClassMember* member = session_.Classroom().Member(whose);
  theirName_->SetText(AnsiText(QString::fromStdString(whose)));
  if (member && member->n && member->e) {
    theirModulus_->SetText(std::to_string(*member->n));
    theirExponent_->SetText(std::to_string(*member->e));
  }
  if (message.signedMessage) {
    message_->SetText(message.message);
    signature_->SetText(message.signature);
  } else {
    cipher_->SetText(session::NumbersOf(message));
    const QSignalBlocker lengthQuiet(blockLength_), baseQuiet(blockBase_), alphabetQuiet(alphabet_),
        paddingQuiet(blockPadding_);
    blockLength_->setValue(static_cast<int>(message.blocks.length));
    blockBase_->setCurrentIndex(message.blocks.decimalPairs ? 1 : 0);
    alphabet_->setCurrentText(ShownAlphabet(RealText(message.blocks.alphabet).toStdString()));
    blockPadding_->setCurrentIndex(message.blocks.exactPadding ? 1 : 0);
    if (message.overheard && member && member->n && member->e) {
      session_.Exchange().Opened(session::SentCipher{whose, *member->n, *member->e,
                                                     session::NumbersOf(message),
                                                     session::BlockFormOf(message.blocks)});
    }
  }
  UpdateWarnings();
  emit Done(session::Outcome{});  // the Attacks page follows what Eve opened
}
