// SPDX-License-Identifier: MIT
#include "session/classlink.h"

#include <algorithm>
#include <stdexcept>

#include "session/exchange.h"
#include "text/translate.h"

namespace session {

// The new roster is stored and the version raised in any case; the Exchange page's list follows
// only while joined. It is brought in line in two passes, first removals and then additions, so
// that a member whose key is unchanged is not touched.
void ClassLink::TakeRoster(std::vector<ClassMember> members, Exchange& exchange) {
  roster_ = std::move(members);
  ++version_;
  if (!me_) return;
  ClassRoster& list = exchange.ClassList();
  // Members gone, or without a key now, leave the list; the others' keys are put where they
  // changed.
  std::vector<std::string> gone;
  for (const ClassKey& key : list.Keys()) {
    const ClassMember* member = Member(key.name);
    if (!member || !member->n || !member->e) gone.push_back(key.name);
  }
  // Names were copied out first because Remove erases from the list that the loop above walks.
  for (const std::string& name : gone) list.Remove(name);
  for (const ClassMember& member : roster_) {
    if (!member.n || !member.e) continue;
    // Looked up anew for each member, since Put may erase and append, which invalidates iterators.
    const auto& keys = list.Keys();
    const auto same = std::find_if(keys.begin(), keys.end(), [&](const ClassKey& key) {
      return key.name == member.name && key.n == *member.n && key.e == *member.e;
    });
    if (same == keys.end()) list.Put(member.name, *member.n, *member.e);
  }
}

// The pointer leads into roster_ and dangles once TakeRoster replaces it.
const ClassMember* ClassLink::Member(const std::string& name) const {
  for (const ClassMember& member : roster_) {
    if (member.name == name) return &member;
  }
  return nullptr;
}

void ClassLink::Arrived(ClassMessage message) {
  inbox_.push_back(std::move(message));
  // One message comes in at a time, so dropping one holds the limit: the 501st pushes out the
  // first.
  if (inbox_.size() > kKept) inbox_.erase(inbox_.begin());
  ++version_;
}

void ClassLink::Send(const ClassMessage& message) const {
  if (!me_ || !sender_) {
    throw std::runtime_error(i18n::translate(
        "session/classlink", "Not in a class: join one on the Class page (Alt+5) to send."));
  }
  if (!Member(message.to)) {
    throw std::runtime_error(i18n::Format(
        i18n::translate("session/classlink",
                        "No member of the class is named '%1': choose them in the class's keys."),
        message.to));
  }
  sender_(message);
}

std::string NumbersOf(const ClassMessage& message) {
  std::string text;
  // The blank goes before a number, not after it: 12 and 7 give "12 7".
  for (const std::string& number : message.cipher) text += (text.empty() ? "" : " ") + number;
  return text;
}

}  // namespace session
