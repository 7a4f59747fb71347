// SPDX-License-Identifier: MIT
// What the pages know of a class on the network: whether this window is in
// one and under which name, the roster (which becomes the Exchange page's
// class list while joined), the messages that came (the inbox, Eve's
// overheard copies among them), and how to send one, which the Class page
// provides while it is joined. Plain C++, no Qt: the Class page turns the
// protocol's frames into these values.
#ifndef SESSION_CLASSLINK_H
#define SESSION_CLASSLINK_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/blocktexts.h"

namespace session {

class Exchange;

// A message of the class: a cipher (its numbers, decimal, and the block form
// they were made in) or a signed message (its bytes and the signature).
struct ClassMessage {
  std::string id, from, to;
  bool signedMessage = false;
  std::vector<std::string> cipher;
  BlockTexts blocks;
  std::string message;  // the bytes signed (Windows-1252)
  std::string signature;
  bool overheard = false;  // Eve's copy of a message for someone else
  std::string time;        // when the host took it, UTC
};

// A member as the roster lists it: the public key, when it has sent one.
struct ClassMember {
  std::string name;  // UTF-8
  bool eve = false;
  std::optional<std::int64_t> n, e;  // none when absent or too large for this window's keys
  bool connected = true;
};

class ClassLink {
 public:
  // Joined(me), Left(): this window is in a class under the name me, or no longer.
  void Joined(const std::string& me) { me_ = me; }
  void Left() { me_.reset(); }
  const std::optional<std::string>& Me() const { return me_; }

  // TakeRoster(members, exchange): the roster, and the Exchange page's class
  // list made the members with a key (their keys replaced, the members gone
  // removed) while joined.
  void TakeRoster(std::vector<ClassMember> members, Exchange& exchange);
  const std::vector<ClassMember>& Roster() const { return roster_; }
  // Member(name): the roster's member of that name, none when there is none.
  const ClassMember* Member(const std::string& name) const;

  // Arrived(message): one more message in the inbox (the oldest go past kKept).
  void Arrived(ClassMessage message);
  const std::vector<ClassMessage>& Inbox() const { return inbox_; }
  static constexpr std::size_t kKept = 500;

  // Send(message): the message on its way (to, and what is sent; from is the
  // host's to stamp); fails with std::runtime_error when not joined or the
  // class page cannot send it now. Sender(send): how, set by the Class page.
  void Send(const ClassMessage& message) const;
  using Sender = std::function<void(const ClassMessage&)>;
  void SetSender(Sender sender) { sender_ = std::move(sender); }

  // Version(): changes with the roster, the inbox and joining.
  std::uint64_t Version() const { return version_; }
  void Touch() { ++version_; }

 private:
  std::optional<std::string> me_;
  std::vector<ClassMember> roster_;
  std::vector<ClassMessage> inbox_;
  Sender sender_;
  std::uint64_t version_ = 0;
};

// NumbersOf(message): the cipher's numbers as the Cipher memo writes them, blank-separated.
std::string NumbersOf(const ClassMessage& message);

}  // namespace session

#endif
