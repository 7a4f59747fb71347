// SPDX-License-Identifier: MIT
// The Exchange page: someone else's public key (typed, pasted as a key line
// name,n,e, or chosen from the class's keys opened from a CSV file), my key
// line to copy or append to a class list, the Message and the Cipher, and
// the commands between two key holders: Encrypt for them, Decrypt with mine,
// Sign with mine, Verify with theirs, and Break their key as Eve, which offers
// the primes she finds on the Keys page. Its commands are session::Exchange's;
// my key is the key row selected on the Keys page (session::Session::Key()).
#ifndef RSA_EXCHANGEPAGE_H
#define RSA_EXCHANGEPAGE_H

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "rsa/page.h"
#include "session/session.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QSpinBox;
class QPushButton;
class QGroupBox;
class QTableView;
class QTableWidget;
class TBytesMemo;
class TEdit;
class TLinesMemo;
class TWarningMark;
class ClassKeysModel;

class TExchangePage : public TPage {
  Q_OBJECT

 public:
  explicit TExchangePage(session::Session& session, QWidget* parent = nullptr);

  void SessionChanged() override;

  // OpenClassList(path): the class list from a file, as OpenClassKeys or a drop opens it.
  void OpenClassList(const QString& path);
  // SaveMyKeyTo(path): my key line appended to a class list file, as SaveMyKey does.
  void SaveMyKeyTo(const QString& path);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void SetUp();
  // FollowFont(): the memos' least height, three lines of the page's font.
  void FollowFont();
  void BindCommands();
  // Run(outcome): the window applies it; the page's own writes are no user's edits.
  void Run(const session::Outcome& outcome);
  session::ExchangeTexts Snapshot() const;
  const session::OwnKey* Mine() const;

  void EncryptForThemClick();
  void DecryptMineClick();
  void SignClick();
  void VerifyClick();
  void BreakTheirsClick();
  void OpenTheirKeysClick();
  void OpenClassKeysClick();
  void CopyMyKeyClick();
  void SaveMyKeyClick();
  void ClassKeyChosen();
  // The class on the network: the Cipher, or the Message with its Signature,
  // sent to them; an item of the inbox opened into the page.
  void SendToThemClick();
  void SendSignedToThemClick();
  void OpenInboxClick();
  // NoteIntercepted(): their key with the Cipher beside it, for Eve's attacks.
  void NoteIntercepted();
  // ShowClass(): the inbox and the sending shown while in a class.
  void ShowClass();

  // Edited(field): a key line pasted or dropped into one of their key's
  // fields (several characters inserted at once) fills all three.
  void Edited(TEdit* field);
  // Refresh(): the class list's rows, my key line, the offer of Eve's primes and the warnings.
  void Refresh();
  void UpdateWarnings();

  session::Session& session_;
  TEdit* theirName_ = nullptr;
  TEdit* theirModulus_ = nullptr;
  TEdit* theirExponent_ = nullptr;
  QPushButton* breakTheirs_ = nullptr;
  QPushButton* openTheirKeys_ = nullptr;
  QPushButton* openClassKeys_ = nullptr;
  QTableView* classKeys_ = nullptr;
  ClassKeysModel* classKeysModel_ = nullptr;
  TEdit* myName_ = nullptr;
  TEdit* myKeyLine_ = nullptr;
  QPushButton* copyMyKey_ = nullptr;
  QPushButton* saveMyKey_ = nullptr;
  TLinesMemo* message_ = nullptr;
  TBytesMemo* cipher_ = nullptr;
  // How Message and Cipher cut the text into blocks, as on the Keys page.
  QSpinBox* blockLength_ = nullptr;
  QComboBox* blockBase_ = nullptr;
  QComboBox* alphabet_ = nullptr;
  QComboBox* blockPadding_ = nullptr;
  QPushButton* encryptForThem_ = nullptr;
  QPushButton* decryptMine_ = nullptr;
  QPushButton* sign_ = nullptr;
  TEdit* signature_ = nullptr;
  QPushButton* verify_ = nullptr;
  QLabel* verdict_ = nullptr;
  QPushButton* sendToThem_ = nullptr;
  QPushButton* sendSignedToThem_ = nullptr;
  QGroupBox* inboxBox_ = nullptr;
  QTableWidget* inbox_ = nullptr;
  QPushButton* openInbox_ = nullptr;
  std::uint64_t shownClass_ = static_cast<std::uint64_t>(-1);

  struct Marked {
    TWarningMark* mark;
    QWidget* control;
    QString description;  // the control's own, without a warning
  };
  std::map<std::string, Marked> marks_;  // by the control's object name
  // One of their key's fields before an edit: its text, and the selection an
  // edit replaces (or the cursor, where it inserts).
  struct Before {
    QString text;
    qsizetype start = 0;
    qsizetype length = 0;
  };
  std::map<TEdit*, Before> before_;
  // Inserted(before, now): what an edit from `before` to `now` inserted. An
  // edit replaces the selection (or inserts at the cursor), so the text around
  // it stays; a comparison of the two texts alone cannot tell which of two
  // equal characters at its edges is new ("148391" to "Carol,59989,11").
  static QString Inserted(const Before& before, const QString& now);
  std::uint64_t shownVersion_ = 0;  // the class list the table shows
  bool running_ = false;            // a command's writes are being applied
};

#endif
