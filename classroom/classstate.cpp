// SPDX-License-Identifier: MIT
#include "classroom/classstate.h"

#include <random>
#include <utility>

#include "classroom/reasons.h"
#include "text/translate.h"

namespace classroom {

namespace {

using i18n::Format;
using i18n::translate;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string NewToken() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (int word = 0; word < 4; ++word) {
    std::uint32_t bits = device();
    // Takes each word's lowest four bits first: 0x1234abcd gives "dcba4321". Four words of eight
    // digits make 128 bits.
    for (int i = 0; i < 8; ++i, bits >>= 4) token += kHex[bits & 15];
  }
  return token;
}

bool SameCode(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

ClassState::ClassState(std::string className, std::string code)
    : className_(std::move(className)), code_(std::move(code)) {}

// The id must not be 0, which marks a seat without a connection. Until a join sets the seat, Take
// answers any other frame with an error.
void ClassState::Connect(ConnectionId id, const std::string& address) {
  connections_[id] = Connection{address, std::nullopt, 0};
}

std::vector<Member> ClassState::Members() const {
  std::vector<Member> members;
  members.reserve(seats_.size());
  for (const Seat& seat : seats_) members.push_back(seat.member);
  return members;
}

std::vector<std::string> ClassState::TakeEvents() { return std::exchange(events_, {}); }

// Names are compared exactly, so "Ann" and "ann" are two members. The index holds only until the
// next EraseSeat.
std::optional<std::size_t> ClassState::SeatNamed(std::string_view name) const {
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    if (seats_[i].member.name == name) return i;
  }
  return std::nullopt;
}

// Only sets a flag; Roster() makes the frames later. If each of 200 joins told the others at once,
// that would be 0 + 1 + ... + 199 = 19,900 frames.
void ClassState::RosterToAll(std::vector<Outgoing>&) { rosterDue_ = true; }

std::vector<Outgoing> ClassState::Roster() {
  std::vector<Outgoing> out;
  if (!rosterDue_) return out;
  rosterDue_ = false;
  const std::string frame = Encode(HostFrame(classroom::Roster{Members()}));
  for (const Seat& seat : seats_) {
    // Nothing is kept for an absent seat: the welcome it gets on its return lists the members of
    // that moment.
    if (seat.connection != 0) out.push_back({seat.connection, frame, false});
  }
  return out;
}

void ClassState::ToSeat(Seat& seat, const std::string& frame, std::vector<Outgoing>& out) {
  if (seat.connection != 0) {
    out.push_back({seat.connection, frame, false});
    return;
  }
  seat.waiting.push_back(frame);
  // With 100 waiting, the 101st is added and the oldest goes.
  if (seat.waiting.size() > kKeptMessages) seat.waiting.pop_front();
}

// Good frames do not reset the count. The 100th bad frame gets its own error and then a second one
// with the close, in that order, since nothing is sent after a close. The connection itself is
// forgotten in Receive.
std::vector<Outgoing> ClassState::Bad(ConnectionId id, Connection& connection,
                                      const std::string& reason) {
  std::vector<Outgoing> out{{id, Encode(HostFrame(Error{reason})), false}};
  if (++connection.badFrames >= kBadFramesAllowed) {
    out.push_back(
        {id, Encode(HostFrame(Error{Format(reason::kTooManyBadFrames, kBadFramesAllowed)})), true});
    events_.push_back(
        Format(translate("classroom/classstate", "disconnected %1 after %2 bad frames"),
               connection.address, kBadFramesAllowed));
  }
  return out;
}

std::vector<Outgoing> ClassState::Receive(ConnectionId id, std::string_view text,
                                          const Moment& now) {
  std::vector<Outgoing> out = Take(id, text, now);
  // A connection the host closes is gone: its seat, if any, stays, not connected.
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The loop goes by index because out can grow here. This step serves refused joins and too
    // many bad frames; a leave or a seat taken back has already erased its connection in Take.
    if (out[i].close && connections_.count(out[i].to) != 0) {
      std::vector<Outgoing> more = Disconnect(out[i].to);
      out.insert(out.end(), more.begin(), more.end());
    }
  }
  return out;
}

std::vector<Outgoing> ClassState::Take(ConnectionId id, std::string_view text, const Moment& now) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return {};
  Connection& connection = found->second;
  MemberFrame frame;
  try {
    frame = DecodeMemberFrame(text);
  } catch (const EProtocol& refused) {
    return Bad(id, connection, refused.what());
  }
  if (const auto* join = std::get_if<classroom::Join>(&frame)) {
    if (connection.seat) return Bad(id, connection, reason::kJoinedAlready);
    return Join(id, connection, *join, now);
  }
  if (!connection.seat) return Bad(id, connection, reason::kJoinFirst);
  Seat& seat = seats_[*connection.seat];
  std::vector<Outgoing> out;
  if (const auto* key = std::get_if<SetKey>(&frame)) {
    seat.member.key = key->key;
    events_.push_back(Format(translate("classroom/classstate", "%1's key is n = %2, e = %3"),
                             seat.member.name, key->key.n, key->key.e));
    RosterToAll(out);
  } else if (const auto* send = std::get_if<Send>(&frame)) {
    if (!SeatNamed(send->to)) return Bad(id, connection, Format(reason::kNoSuchMember, send->to));
    out = Deliver(seat, *send, now);
  } else {
    // Whatever is left is taken as a leave, so a new kind of member frame needs its own branch
    // above. The order matters: seat and connection are references that the erasing below ends, so
    // the log line and the index are taken first.
    events_.push_back(Format(translate("classroom/classstate", "%1 left"), seat.member.name));
    out.push_back({id, Encode(HostFrame(Ended{})), true});
    const std::size_t index = *connection.seat;
    connections_.erase(found);
    EraseSeat(index);
    RosterToAll(out);
  }
  return out;
}

std::vector<Outgoing> ClassState::Join(ConnectionId id, Connection& connection,
                                       const classroom::Join& join, const Moment& now) {
  // now: the wrong codes' wait.
  // reason: in English on the wire, in the host's language in its log.
  const auto refuse = [&](const std::string& reason) {
    events_.push_back(Format(translate("classroom/classstate", "refused %1 (%2): %3"),
                             connection.address, join.name, Shown(reason)));
    return std::vector<Outgoing>{{id, Encode(HostFrame(Refused{reason})), true}};
  };
  if (join.version != kProtocolVersion) {
    return refuse(Format(reason::kVersion, kProtocolVersion, join.version));
  }
  WrongCodes& wrong = wrongCodes_[connection.address];
  // During the wait even the right code is refused, and nothing is counted. With the tenth wrong
  // code at 5,000 ms, waitUntil is 65,000: a join at 64,999 is refused, one at 65,000 is examined,
  // with ten new tries.
  if (wrong.waitUntil > now.milliseconds) return refuse(reason::kTooManyWrongCodes);
  if (!SameCode(join.code, code_)) {
    if (++wrong.count >= kWrongCodesAllowed) {
      wrong.count = 0;
      wrong.waitUntil = now.milliseconds + kWrongCodeWait;
    }
    return refuse(reason::kWrongCode);
  }
  wrong.count = 0;
  std::vector<Outgoing> out;
  std::optional<std::size_t> index;
  // A token that fits no seat is no error: index stays empty and the join goes on as a new
  // member's.
  if (!join.token.empty()) {
    for (std::size_t i = 0; i < seats_.size(); ++i) {
      if (seats_[i].token == join.token) index = i;
    }
  }
  if (index) {
    // The same seat back: a connection that still holds it is the lost one.
    Seat& seat = seats_[*index];
    if (seat.connection != 0 && seat.connection != id) {
      out.push_back({seat.connection, Encode(HostFrame(Error{reason::kSeatTakenBack})), true});
      // Forgotten here and not left to Receive: Disconnect would find this same seat and mark it
      // not connected just after the new connection took it.
      connections_.erase(seat.connection);
    }
    seat.connection = id;
    seat.member.connected = true;
    if (join.key) seat.member.key = join.key;
    events_.push_back(Format(translate("classroom/classstate", "%1 is back"), seat.member.name));
  } else {
    if (SeatNamed(join.name)) return refuse(Format(reason::kNameTaken, join.name));
    if (seats_.size() >= kMaxMembers) return refuse(Format(reason::kFull, kMaxMembers));
    Seat seat;
    seat.member = Member{join.name, join.role, join.key, true};
    seat.token = NewToken();
    seat.connection = id;
    seats_.push_back(std::move(seat));
    index = seats_.size() - 1;
    events_.push_back(Format(join.role == Role::Eve
                                 ? translate("classroom/classstate", "%1 joined as Eve")
                                 : translate("classroom/classstate", "%1 joined"),
                             join.name));
  }
  connection.seat = index;
  Seat& seat = seats_[*index];
  // Comes after the seat is stored, so the welcome lists the member itself, and before the waiting
  // messages, so that the member counts as joined when they arrive.
  out.push_back({id,
                 Encode(HostFrame(Welcome{kProtocolVersion, seat.member.name, seat.token,
                                          className_, Members()})),
                 false});
  for (std::string& waiting : seat.waiting) out.push_back({id, std::move(waiting), false});
  seat.waiting.clear();
  rosterDue_ = true;  // the others hear of it with the next roster
  return out;
}

std::vector<Outgoing> ClassState::Deliver(const Seat& from, const Send& send, const Moment& now) {
  Delivery delivery{
      std::to_string(nextMessage_++), from.member.name, send.to, send.payload, false, now.utc};
  std::vector<Outgoing> out;
  // Not empty: Take has found the name, and no seat has gone since.
  const std::size_t to = *SeatNamed(send.to);
  ToSeat(seats_[to], Encode(HostFrame(delivery)), out);
  events_.push_back(
      Format(send.payload.kind == Kind::Signed
                 ? translate("classroom/classstate", "message %1 (signed) from %2 to %3")
                 : translate("classroom/classstate", "message %1 (cipher) from %2 to %3"),
             delivery.id, from.member.name, send.to));
  if (!eveListens_) return out;
  // Set after the recipient's frame was encoded, so that frame does not show that Eve listens.
  // When Ann writes to Bob with two Eves in the class, three frames go out or wait; when one Eve
  // writes to Bob, only he and the other Eve get one.
  delivery.overheard = true;
  const std::string copy = Encode(HostFrame(delivery));
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    Seat& eve = seats_[i];
    if (eve.member.role != Role::Eve || i == to || &eve == &from) continue;
    ToSeat(eve, copy, out);
  }
  return out;
}

std::vector<Outgoing> ClassState::Disconnect(ConnectionId id) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return {};
  std::vector<Outgoing> out;
  if (found->second.seat) {
    Seat& seat = seats_[*found->second.seat];
    // The seat keeps its name, token and place, so the token can take it back; from now on ToSeat
    // keeps its messages.
    seat.connection = 0;
    seat.member.connected = false;
    events_.push_back(
        Format(translate("classroom/classstate", "%1 lost the connection"), seat.member.name));
    connections_.erase(found);
    RosterToAll(out);
    return out;
  }
  connections_.erase(found);
  return out;
}

void ClassState::EraseSeat(std::size_t index) {
  seats_.erase(seats_.begin() + static_cast<std::ptrdiff_t>(index));
  for (auto& [id, connection] : connections_) {
    // Later seats move down by one: with seat 1 of 0 to 3 gone, connections at 2 and 3 now point
    // at 1 and 2. The erased seat's own connection must be gone before the call, or it would point
    // at the next seat.
    if (connection.seat && *connection.seat > index) --*connection.seat;
  }
}

std::vector<Outgoing> ClassState::LetEveListen(bool listen) {
  // Deliver reads this for each message, so the switch acts on later messages only; copies that
  // already wait for an Eve stay.
  eveListens_ = listen;
  events_.push_back(listen ? translate("classroom/classstate", "Eve may listen")
                           : translate("classroom/classstate", "Eve may not listen"));
  return {};
}

std::vector<Outgoing> ClassState::Remove(const std::string& name) {
  const std::optional<std::size_t> index = SeatNamed(name);
  if (!index) return {};
  std::vector<Outgoing> out;
  if (const ConnectionId id = seats_[*index].connection) {
    // A refusal, not a bare close, after which ClassMember would try to join again.
    out.push_back({id, Encode(HostFrame(Refused{reason::kRemoved})), true});
    connections_.erase(id);
  }
  EraseSeat(*index);
  events_.push_back(Format(translate("classroom/classstate", "%1 was removed"), name));
  RosterToAll(out);
  return out;
}

std::vector<Outgoing> ClassState::End() {
  std::vector<Outgoing> out;
  const std::string ended = Encode(HostFrame(Ended{}));
  // Connections that never joined are told too. With connections_ cleared, a later Disconnect
  // finds nothing and logs nothing.
  for (const auto& [id, connection] : connections_) out.push_back({id, ended, true});
  connections_.clear();
  seats_.clear();
  events_.push_back(translate("classroom/classstate", "the class has ended"));
  return out;
}

}  // namespace classroom
