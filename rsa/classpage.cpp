// SPDX-License-Identifier: MIT
#include "rsa/classpage.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "classroom/beacon.h"
#include "classroom/classhost.h"
#include "classroom/classmember.h"
#include "classroom/reasons.h"
#include "classroom/roster.h"
#include "explain/classroom.h"
#include "rsa/pagecontrols.h"
#include "session/session.h"
#include "text/ansi.h"
#include "text/classlist.h"
#include "text/fileio.h"
#include "text/plainfile.h"

namespace {

constexpr const char* kMyNameSetting = "exchange/myName";  // the Exchange page's My name
constexpr const char* kAddressSetting = "class/address";

// A member of the roster as the other pages know it.
session::ClassMember Known(const classroom::Member& member) {
  session::ClassMember known{member.name, member.role == classroom::Role::Eve, std::nullopt,
                             std::nullopt, member.connected};
  if (member.key) {
    const auto n = classroom::KeyValue(member.key->n), e = classroom::KeyValue(member.key->e);
    if (n && e) {
      known.n = static_cast<std::int64_t>(*n);
      known.e = static_cast<std::int64_t>(*e);
    }
  }
  return known;
}

// A block form on the wire as the Exchange page's block controls read it.
session::BlockTexts BlocksOf(const classroom::WireBlockForm& form) {
  session::BlockTexts blocks;
  blocks.alphabet = Windows1252Bytes(form.alphabet);
  blocks.length = static_cast<std::int64_t>(classroom::KeyValue(form.length).value_or(1));
  blocks.decimalPairs = form.base == "100";
  blocks.exactPadding = form.padding == "exact";
  return blocks;
}

classroom::WireBlockForm WireOf(const session::BlockTexts& blocks) {
  const BlockForm form = session::BlockFormOf(blocks);
  classroom::WireBlockForm wire;
  wire.alphabet = form.alphabet.Name();
  wire.length = std::to_string(form.length);
  wire.base = std::to_string(form.base);
  wire.padding = blocks.exactPadding ? "exact" : "textbook";
  return wire;
}

// The message a delivery brings, its texts as the window's fields hold them (Windows-1252).
session::ClassMessage Message(const classroom::Delivery& delivery) {
  session::ClassMessage message;
  message.id = delivery.id;
  message.from = delivery.from;
  message.to = delivery.to;
  message.signedMessage = delivery.payload.kind == classroom::Kind::Signed;
  message.cipher = delivery.payload.cipher;
  message.blocks = BlocksOf(delivery.payload.form);
  message.message = Windows1252Bytes(delivery.payload.message);
  message.signature = delivery.payload.signature;
  message.overheard = delivery.overheard;
  message.time = delivery.time;
  return message;
}

// The roster's columns.
enum Column { kName, kRole, kN, kE, kConnected, kWarnings, kColumns };

}  // namespace

TClassPage::TClassPage(session::Session& session, QWidget* parent)
    : TPage(parent), session_(session) {
  SetUpControls();
  listener_ = new classroom::BeaconListener(classroom::kBeaconPort, this);
  connect(listener_, &classroom::BeaconListener::ClassesChanged, this, &TClassPage::ShowFound);
  listener_->Start();  // a second window on the machine shares the port
  UpdateControls();
}

TClassPage::~TClassPage() {
  // Closing the window ends a class it hosts and leaves one it joined.
  if (host_) host_->End();
  if (member_) member_->Leave();
}

void TClassPage::SetUpControls() {
  setObjectName("ClassPage");
  auto* teacher = new QGroupBox(tr("Teacher: host a class"));
  className_ = Named(new QLineEdit(tr("Class")), "ClassName", tr("Class name"),
                     tr("The class's name, as the students' windows list it"));
  openClass_ = Named(new QPushButton(tr("&Open class")), "OpenClass", tr("Open class"),
                     tr("Host a class on this machine: students on the local network can join it"));
  classCode_ = Named(new QLabel, "ClassCode", tr("Join code"),
                     tr("The code the students type to join: no look-alike characters"));
  QFont big = classCode_->font();
  big.setPointSizeF(big.pointSizeF() * 3);
  big.setBold(true);
  big.setLetterSpacing(QFont::AbsoluteSpacing, big.pointSizeF() / 3);
  classCode_->setFont(big);
  classCode_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  classUrl_ = Named(new QLabel, "ClassUrl", tr("Class address"),
                    tr("The address a student types when the class is not listed"));
  classUrl_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  letEveListen_ = Named(new QCheckBox(tr("Let &Eve listen")), "LetEveListen", tr("Let Eve listen"),
                        tr("Members who joined as Eve get a copy of every message"));
  removeMember_ = Named(new QPushButton(tr("&Remove member")), "RemoveMember", tr("Remove member"),
                        tr("The member of the selected row leaves the class"));
  closeClass_ = Named(new QPushButton(tr("&Close class")), "CloseClass", tr("Close class"),
                      tr("End the class: every member is told, and keeps its keys and messages"));
  saveClassList_ =
      Named(new QPushButton(tr("&Save class list…")), "SaveClassList", tr("Save class list"),
            tr("The roster's keys as a class list file (name,n,e), as the Exchange page reads it"));
  auto* teacherLayout = new QVBoxLayout(teacher);
  teacherLayout->addLayout(Row({Caption(tr("Class &name"), className_), className_, openClass_}));
  teacherLayout->addLayout(Row({classCode_}));
  teacherLayout->addLayout(Row({classUrl_}));
  teacherLayout->addLayout(Row({letEveListen_, removeMember_, saveClassList_, closeClass_}));

  auto* student = new QGroupBox(tr("Student: join a class"));
  studentBox_ = student;
  foundClasses_ = Named(new QListWidget, "FoundClasses", tr("Classes found"),
                        tr("The classes announced on the local network; choose one to join"));
  foundClasses_->setMaximumHeight(foundClasses_->fontMetrics().height() * 4);
  classAddress_ =
      Named(new QLineEdit(QSettings().value(kAddressSetting).toString()), "ClassAddress",
            tr("Class address"), tr("ws://ADDRESS:PORT/class, as the teacher's window shows it"));
  joinName_ = Named(new QLineEdit(QSettings().value(kMyNameSetting).toString()), "JoinName",
                    tr("My name"), tr("Your name in the class (the Exchange page's My name)"));
  joinCode_ = Named(new QLineEdit, "JoinCode", tr("Join code"), tr("The code the teacher shows"));
  joinAsEve_ = Named(new QCheckBox(tr("Join as E&ve")), "JoinAsEve", tr("Join as Eve"),
                     tr("Eve gets a copy of every message while the teacher lets her listen"));
  joinClass_ = Named(new QPushButton(tr("&Join class")), "JoinClass", tr("Join class"),
                     tr("Join with the key selected on the Keys page as your public key"));
  leaveClass_ = Named(new QPushButton(tr("&Leave class")), "LeaveClass", tr("Leave class"),
                      tr("Leave the class; your keys and messages stay"));
  auto* studentLayout = new QGridLayout(student);
  studentLayout->addWidget(Caption(tr("Classes &found"), foundClasses_), 0, 0);
  studentLayout->addWidget(foundClasses_, 0, 1);
  studentLayout->addWidget(Caption(tr("A&ddress"), classAddress_), 1, 0);
  studentLayout->addWidget(classAddress_, 1, 1);
  studentLayout->addWidget(Caption(tr("&My name"), joinName_), 2, 0);
  studentLayout->addWidget(joinName_, 2, 1);
  studentLayout->addWidget(Caption(tr("Co&de"), joinCode_), 3, 0);
  studentLayout->addWidget(joinCode_, 3, 1);
  studentLayout->addLayout(Row({joinAsEve_, joinClass_, leaveClass_}), 4, 1);

  classStatus_ =
      Named(new QLabel, "ClassStatus", tr("Class status"), tr("What the class is doing now"));
  classStatus_->setWordWrap(true);
  classRoster_ = Named(new QTableWidget(0, kColumns), "ClassRoster", tr("The class's members"),
                       tr("Every member with the public key it sent, and what it warns of"));
  classRoster_->setHorizontalHeaderLabels(
      {tr("Name"), tr("Role"), "n", "e", tr("Connected"), tr("Warnings")});
  classRoster_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  classRoster_->setSelectionBehavior(QAbstractItemView::SelectRows);
  classRoster_->setSelectionMode(QAbstractItemView::SingleSelection);
  classRoster_->setWordWrap(true);
  classRoster_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  classRoster_->horizontalHeader()->setSectionResizeMode(kWarnings, QHeaderView::Stretch);
  classRoster_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  classRoster_->setMinimumHeight(classRoster_->fontMetrics().height() * 12);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(teacher);
  layout->addWidget(student);
  layout->addWidget(classStatus_);
  layout->addWidget(Caption(tr("Ro&ster"), classRoster_));
  layout->addWidget(classRoster_, 1);

  BindClick(this, openClass_, &TClassPage::OpenClassClick);
  BindClick(this, closeClass_, &TClassPage::CloseClassClick);
  BindClick(this, letEveListen_, &TClassPage::LetEveListenClick);
  BindClick(this, removeMember_, &TClassPage::RemoveMemberClick);
  BindClick(this, saveClassList_, &TClassPage::SaveClassListClick);
  BindClick(this, joinClass_, &TClassPage::JoinClassClick);
  BindClick(this, leaveClass_, &TClassPage::LeaveClassClick);
  connect(foundClasses_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) classAddress_->setText(foundClasses_->item(row)->data(Qt::UserRole).toString());
  });
  connect(classAddress_, &QLineEdit::returnPressed, joinClass_, &QPushButton::click);
  connect(joinCode_, &QLineEdit::returnPressed, joinClass_, &QPushButton::click);
  connect(className_, &QLineEdit::returnPressed, openClass_, &QPushButton::click);
  connect(classRoster_, &QTableWidget::itemSelectionChanged, this, &TClassPage::UpdateControls);
}

std::optional<classroom::WireKey> TClassPage::OwnKey() const {
  const auto& key = session_.Key();
  if (!key) return std::nullopt;
  return classroom::WireKey{std::to_string(key->n), std::to_string(key->e)};
}

void TClassPage::UpdateControls() {
  const bool hosting = host_ != nullptr;
  const bool joined = member_ != nullptr &&
                      member_->GetStatus() != classroom::ClassMember::Status::Ended &&
                      member_->GetStatus() != classroom::ClassMember::Status::Refused &&
                      member_->GetStatus() != classroom::ClassMember::Status::Idle;
  openClass_->setEnabled(!hosting);
  // A window that hosts gives the room to the roster; it may join again once the class is closed.
  studentBox_->setVisible(!hosting);
  className_->setEnabled(!hosting);
  closeClass_->setEnabled(hosting);
  letEveListen_->setEnabled(hosting);
  removeMember_->setEnabled(hosting && classRoster_->currentRow() >= 0);
  saveClassList_->setEnabled(!roster_.empty());
  joinClass_->setEnabled(!joined);
  leaveClass_->setEnabled(joined);
}

void TClassPage::ShowStatus(const QString& status) {
  classStatus_->setText(status);
  classStatus_->setAccessibleDescription(status);
}

void TClassPage::ShowFound() {
  foundClasses_->clear();
  for (const classroom::FoundClass& found : listener_->Classes()) {
    auto* item = new QListWidgetItem(QString("%1 (%2)").arg(found.name, found.Url()));
    item->setData(Qt::UserRole, found.Url());
    foundClasses_->addItem(item);
  }
}

void TClassPage::ShowRoster(const std::vector<classroom::Member>& roster) {
  roster_ = roster;
  std::vector<QStringList> warnings(roster.size());
  for (const classroom::RosterWarning& warning : classroom::RosterWarnings(roster)) {
    warnings[warning.member] << QString::fromStdString(warning.text);  // in the language
  }
  const int selected = classRoster_->currentRow();
  classRoster_->setRowCount(static_cast<int>(roster.size()));
  for (std::size_t i = 0; i < roster.size(); ++i) {
    const classroom::Member& member = roster[i];
    const auto row = static_cast<int>(i);
    const QString cells[kColumns] = {
        QString::fromStdString(member.name),
        member.role == classroom::Role::Eve ? tr("Eve") : tr("student"),
        member.key ? QString::fromStdString(member.key->n) : "–",
        member.key ? QString::fromStdString(member.key->e) : "–",
        member.connected ? tr("yes") : tr("no (lost)"),
        warnings[i].join(' ')};
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column == kN || column == kE) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (column == kWarnings && !warnings[i].isEmpty()) item->setToolTip(cells[column]);
      classRoster_->setItem(row, column, item);
    }
  }
  classRoster_->resizeRowsToContents();  // every warning whole, once the columns have their widths
  if (selected >= 0 && selected < classRoster_->rowCount()) classRoster_->selectRow(selected);
  UpdateControls();
  emit RosterChanged(roster_);
}

void TClassPage::Explain() {
  session::Outcome outcome;
  const std::size_t members = roster_.size();
  const bool eve = host_ ? host_->EveListens() : true;
  outcome.explanation = [members, eve] { return explain::ClassTravel(members, eve); };
  emit Done(outcome);
}

void TClassPage::OpenClassClick() {
  if (host_) return;
  const QString name = className_->text().trimmed();
  if (const auto problem = classroom::NameProblem(name.toStdString())) {
    throw std::runtime_error(tr("The class's name: %1")
                                 .arg(QString::fromStdString(classroom::Shown(*problem)))
                                 .toStdString());
  }
  const QString code = classroom::NewClassCode();
  auto host = std::make_unique<classroom::ClassHost>(name, code);
  if (!host->Listen(0)) {
    throw std::runtime_error(tr("Cannot host a class: %1").arg(host->ErrorString()).toStdString());
  }
  host_ = std::move(host);
  host_->LetEveListen(letEveListen_->isChecked());
  host_->Announce(true);
  classCode_->setText(code);
  classCode_->setAccessibleDescription(QString(code).split("", Qt::SkipEmptyParts).join(' '));
  classUrl_->setText(host_->Url());
  connect(host_.get(), &classroom::ClassHost::RosterChanged, this,
          [this] { ShowRoster(host_->State().Members()); });
  ShowStatus(tr("Hosting the class “%1”: students join with the code %2 at %3.")
                 .arg(name, code, host_->Url()));
  // The teacher's window may join its own class too, as any member: the fields are ready.
  classAddress_->setText(QStringLiteral("ws://127.0.0.1:%1/class").arg(host_->Port()));
  joinCode_->setText(code);
  UpdateControls();
  Explain();
}

void TClassPage::CloseClassClick() {
  if (!host_) return;
  host_->End();
  host_.reset();
  classCode_->clear();
  classUrl_->clear();
  ShowStatus(tr("The class has ended."));
  UpdateControls();
}

void TClassPage::LetEveListenClick() {
  if (host_) host_->LetEveListen(letEveListen_->isChecked());
  Explain();
}

void TClassPage::RemoveMemberClick() {
  const int row = classRoster_->currentRow();
  if (!host_ || row < 0 || static_cast<std::size_t>(row) >= roster_.size()) return;
  host_->Remove(QString::fromStdString(roster_[static_cast<std::size_t>(row)].name));
}

void TClassPage::SaveClassListClick() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Save class list"), "class.csv",
                                                    tr("Class lists (*.csv);;All files (*)"));
  if (path.isEmpty()) return;
  std::string bytes = "name,n,e\n";
  for (const classroom::Member& member : roster_) {
    if (!member.key) continue;
    bytes += CsvField(member.name) + "," + member.key->n + "," + member.key->e + "\n";
  }
  try {
    FileWriter file(QFile::encodeName(path).toStdString(), Opening::NoWait);
    file.Write(bytes);
    file.Commit();
  } catch (const EFileSystem& failure) {
    throw std::runtime_error(
        tr("Cannot write '%1': %2").arg(path, QString::fromUtf8(failure.what())).toStdString());
  }
}

void TClassPage::JoinClassClick() {
  const QString address = classAddress_->text().trimmed();
  const QUrl url(address);
  if (!url.isValid() || (url.scheme() != "ws" && url.scheme() != "wss") || url.host().isEmpty()) {
    throw std::runtime_error(
        tr("'%1' is not a class address: ws://ADDRESS:PORT/class").arg(address).toStdString());
  }
  const std::string name = joinName_->text().trimmed().toStdString();
  if (const auto problem = classroom::NameProblem(name)) {
    throw std::runtime_error(
        tr("My name: %1").arg(QString::fromStdString(classroom::Shown(*problem))).toStdString());
  }
  if (joinCode_->text().trimmed().isEmpty())
    throw std::runtime_error(tr("Type the class's join code.").toStdString());
  QSettings().setValue(kMyNameSetting, joinName_->text().trimmed());
  QSettings().setValue(kAddressSetting, address);
  member_ = std::make_unique<classroom::ClassMember>();
  classroom::Join join;
  join.name = name;
  join.code = joinCode_->text().trimmed().toStdString();
  join.role = joinAsEve_->isChecked() ? classroom::Role::Eve : classroom::Role::Student;
  join.key = OwnKey();
  sentKey_ = join.key;
  connect(member_.get(), &classroom::ClassMember::Welcomed, this,
          // eve: as joined, whatever the box says by the time of the welcome.
          [this, eve = join.role == classroom::Role::Eve](const classroom::Welcome& welcome) {
            ShowStatus((eve ? tr("Joined the class “%1” as %2 (Eve).")
                            : tr("Joined the class “%1” as %2."))
                           .arg(QString::fromStdString(welcome.className),
                                QString::fromStdString(welcome.you)));
            if (!host_) ShowRoster(welcome.roster);
            session_.Classroom().Joined(welcome.you);
            session_.Classroom().SetSender(
                [this](const session::ClassMessage& message) { SendFor(message); });
            TakeRoster(welcome.roster);
            UpdateControls();
          });
  connect(member_.get(), &classroom::ClassMember::Frame, this,
          [this](const classroom::HostFrame& frame) {
            if (const auto* roster = std::get_if<classroom::Roster>(&frame)) {
              if (!host_) ShowRoster(roster->members);
              TakeRoster(roster->members);
            } else if (const auto* delivery = std::get_if<classroom::Delivery>(&frame)) {
              session_.Classroom().Arrived(Message(*delivery));
              emit MessageArrived(*delivery);
              emit Done(session::Outcome{});  // the other pages follow the inbox
            }
          });
  connect(member_.get(), &classroom::ClassMember::Refused, this, [this](const QString& reason) {
    LeftClass();
    ShowStatus(
        tr("Not joined: %1.").arg(QString::fromStdString(classroom::Shown(reason.toStdString()))));
    UpdateControls();
  });
  connect(member_.get(), &classroom::ClassMember::Ended, this, [this] {
    LeftClass();
    ShowStatus(tr("The class has ended. Your keys, messages and texts stay."));
    UpdateControls();
  });
  connect(member_.get(), &classroom::ClassMember::Lost, this, [this] {
    ShowStatus(tr("The connection to the class is lost: joining again when it is back…"));
    UpdateControls();
  });
  connect(member_.get(), &classroom::ClassMember::Unreachable, this,
          [this, address](const QString& reason) {
            ShowStatus(tr("No class answers at %1: %2.").arg(address, reason));
            UpdateControls();
          });
  ShowStatus(tr("Joining %1…").arg(address));
  member_->Join(url, join);
  UpdateControls();
}

void TClassPage::LeaveClassClick() {
  if (!member_) return;
  member_->Leave();
  LeftClass();
  ShowStatus(tr("You left the class. Your keys, messages and texts stay."));
  UpdateControls();
}

void TClassPage::SessionChanged() {
  // Another key row selected: the class gets the new public key.
  const std::optional<classroom::WireKey> key = OwnKey();
  if (!member_ || !key || key == sentKey_) return;
  if (member_->Send(classroom::SetKey{*key})) sentKey_ = key;
}

void TClassPage::TakeRoster(const std::vector<classroom::Member>& roster) {
  std::vector<session::ClassMember> members;
  for (const classroom::Member& member : roster) members.push_back(Known(member));
  session_.Classroom().TakeRoster(std::move(members), session_.Exchange());
  emit Done(session::Outcome{});  // the Exchange page's class list follows
}

void TClassPage::LeftClass() {
  session_.Classroom().Left();
  session_.Classroom().SetSender(nullptr);
  session_.Classroom().Touch();
  emit Done(session::Outcome{});
}

void TClassPage::SendFor(const session::ClassMessage& message) {
  if (!member_)
    throw std::runtime_error(tr("Not in a class: join one on the Class page.").toStdString());
  classroom::Payload payload;
  if (message.signedMessage) {
    payload.kind = classroom::Kind::Signed;
    // The bytes signed as the text of their Windows-1252 characters, each byte one character.
    payload.message = PlainFileBytes(message.message, PlainEncoding::Utf8);
    payload.signature = message.signature;
  } else {
    payload.kind = classroom::Kind::Cipher;
    payload.cipher = message.cipher;
    payload.form = WireOf(message.blocks);
  }
  if (!member_->Send(classroom::Send{message.to, payload})) {
    throw std::runtime_error(
        tr("The connection to the class is not there now: try again in a moment.").toStdString());
  }
}
