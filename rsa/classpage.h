// SPDX-License-Identifier: MIT
// The Class page: a class on the local network. The teacher opens a class
// (OpenClass): the window hosts it, shows the join code large enough for a
// projector and the address, and the roster with what it warns of as keys
// arrive; lets Eve listen, removes a member, closes the class, saves the
// roster as a class list. A student picks a class the beacon found, or types
// its address, and joins with her name and the code, as a student or as Eve;
// her public key is the key row selected on the Keys page, and selecting
// another sends the new one. Nothing but public keys and what members send
// each other leaves the window.
#ifndef RSA_CLASSPAGE_H
#define RSA_CLASSPAGE_H

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "classroom/protocol.h"
#include "rsa/page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace classroom {
class BeaconListener;
class ClassHost;
class ClassMember;
}  // namespace classroom

namespace session {
class Session;
struct ClassMessage;
}

class TClassPage : public TPage {
  Q_OBJECT

 public:
  explicit TClassPage(session::Session& session, QWidget* parent = nullptr);
  ~TClassPage() override;

  void OpenClassClick();      // host a class
  void CloseClassClick();     // end it: every member is told
  void LetEveListenClick();   // Eve may listen, or not
  void RemoveMemberClick();   // the member of the roster's selected row leaves the class
  void SaveClassListClick();  // the roster as a class list file (name,n,e)
  void JoinClassClick();      // join the class at the address
  void LeaveClassClick();     // leave it
  void SessionChanged() override;

  // The class this window hosts, and its membership of a class; none while not.
  classroom::ClassHost* Host() const { return host_.get(); }
  classroom::ClassMember* Member() const { return member_.get(); }
  // The roster as the window last heard it.
  const std::vector<classroom::Member>& Roster() const { return roster_; }

 signals:
  // The roster changed (host or member), and a message came (Eve's copies too).
  void RosterChanged(const std::vector<classroom::Member>& roster);
  void MessageArrived(const classroom::Delivery& delivery);

 private:
  void SetUpControls();
  void ShowRoster(const std::vector<classroom::Member>& roster);
  void ShowFound();
  void ShowStatus(const QString& status);
  void UpdateControls();
  // OwnKey(): the key row selected on the Keys page as a public key, or none.
  std::optional<classroom::WireKey> OwnKey() const;
  void Explain();
  // TakeRoster(roster): the roster to the session (the Exchange page's class list follows).
  void TakeRoster(const std::vector<classroom::Member>& roster);
  // LeftClass(): the session no longer in a class.
  void LeftClass();
  // SendFor(message): a page's message to the class, through this window's membership.
  void SendFor(const session::ClassMessage& message);

  session::Session& session_;
  std::unique_ptr<classroom::ClassHost> host_;
  std::unique_ptr<classroom::ClassMember> member_;
  classroom::BeaconListener* listener_ = nullptr;
  std::vector<classroom::Member> roster_;
  std::optional<classroom::WireKey> sentKey_;

  QLineEdit* className_ = nullptr;
  QPushButton* openClass_ = nullptr;
  QLabel* classCode_ = nullptr;
  QLabel* classUrl_ = nullptr;
  QCheckBox* letEveListen_ = nullptr;
  QPushButton* removeMember_ = nullptr;
  QPushButton* closeClass_ = nullptr;
  QPushButton* saveClassList_ = nullptr;
  QTableWidget* classRoster_ = nullptr;
  QListWidget* foundClasses_ = nullptr;
  QLineEdit* classAddress_ = nullptr;
  QLineEdit* joinName_ = nullptr;
  QLineEdit* joinCode_ = nullptr;
  QCheckBox* joinAsEve_ = nullptr;
  QPushButton* joinClass_ = nullptr;
  QPushButton* leaveClass_ = nullptr;
  QLabel* classStatus_ = nullptr;
  QWidget* studentBox_ = nullptr;
};

#endif
