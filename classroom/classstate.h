// SPDX-License-Identifier: MIT
// The class as its host keeps it, without any network: the seats (a name, a
// role, a public key, a token to take the seat back, the messages that wait
// for it), the connections that hold them, and what the host says to whom
// for each thing that happens. ClassHost puts it on WebSockets; the tests
// drive it directly. Plain C++, no Qt.
//
// The rules: a connection's first frame is join; a wrong code is refused
// (after kWrongCodesAllowed from one address, that address waits
// kWrongCodeWait), so is a taken name, a full class, another protocol
// version; a join with the token of a seat takes that seat back with the
// messages that came for it meanwhile (at most kKeptMessages). The host
// stamps every message's sender itself. A frame that cannot be taken gets
// an error and changes nothing; after kBadFramesAllowed of them the
// connection is closed. While Eve may listen, every member who joined as Eve
// gets a copy of every message, marked overheard.
#ifndef CLASSROOM_CLASSSTATE_H
#define CLASSROOM_CLASSSTATE_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classroom/protocol.h"

namespace classroom {

using ConnectionId = std::uint64_t;

inline constexpr std::size_t kMaxMembers = 200;
inline constexpr std::size_t kKeptMessages = 100;
inline constexpr int kBadFramesAllowed = 100;
inline constexpr int kWrongCodesAllowed = 10;
inline constexpr std::int64_t kWrongCodeWait = 60'000;  // milliseconds

// A frame for one connection; close: the connection is closed after it.
struct Outgoing {
  ConnectionId to = 0;
  std::string frame;
  bool close = false;
};

// When something happens: a clock in milliseconds for the waits, and the
// UTC time that stamps a message ("2026-12-31T15:04:05Z").
struct Moment {
  std::int64_t milliseconds = 0;
  std::string utc;
};

class ClassState {
 public:
  // ClassState(className, code): a class without members; code is the join
  // code, compared without regard to case.
  ClassState(std::string className, std::string code);

  // Connect(id, address): a new connection from an address; nothing to send yet.
  void Connect(ConnectionId id, const std::string& address);
  // Receive(id, text, now): a frame of the connection, and what it makes the host send.
  std::vector<Outgoing> Receive(ConnectionId id, std::string_view text, const Moment& now);
  // Disconnect(id): the connection is gone; its seat stays, not connected.
  std::vector<Outgoing> Disconnect(ConnectionId id);

  // The teacher's commands.
  std::vector<Outgoing> LetEveListen(bool listen);
  // Remove(name): the member's seat goes (its connection is refused and closed).
  std::vector<Outgoing> Remove(const std::string& name);
  // End(): every connection gets ended and is closed; no seat is left.
  std::vector<Outgoing> End();

  bool EveListens() const { return eveListens_; }
  const std::string& ClassName() const { return className_; }
  const std::string& Code() const { return code_; }
  // Members(): the roster, in the order the members joined.
  std::vector<Member> Members() const;
  // TakeEvents(): what happened since the last call, one line each, for the host's log.
  std::vector<std::string> TakeEvents();

 private:
  struct Seat {
    Member member;
    std::string token;
    ConnectionId connection = 0;      // 0: not connected
    std::deque<std::string> waiting;  // messages that came while not connected
  };
  struct Connection {
    std::string address;
    std::optional<std::size_t> seat;  // index into seats_ once joined
    int badFrames = 0;
  };
  struct WrongCodes {
    int count = 0;
    std::int64_t waitUntil = 0;
  };

  // Take(id, text, now): what Receive answers, before the closed connections are forgotten.
  std::vector<Outgoing> Take(ConnectionId id, std::string_view text, const Moment& now);
  std::vector<Outgoing> Join(ConnectionId id, Connection& connection, const classroom::Join& join,
                             const Moment& now);
  std::vector<Outgoing> Deliver(const Seat& from, const Send& send, const Moment& now);
  // Bad(id, connection, reason): the error, and the close after too many.
  std::vector<Outgoing> Bad(ConnectionId id, Connection& connection, const std::string& reason);
  // ToSeat(seat, frame, out): sent when connected, else kept (the oldest dropped past the limit).
  void ToSeat(Seat& seat, const std::string& frame, std::vector<Outgoing>& out);
  // RosterToAll(out): the roster to every connected member.
  void RosterToAll(std::vector<Outgoing>& out) const;
  std::optional<std::size_t> SeatNamed(std::string_view name) const;
  void EraseSeat(std::size_t index);

  std::string className_;
  std::string code_;
  bool eveListens_ = false;
  std::vector<Seat> seats_;
  std::map<ConnectionId, Connection> connections_;
  std::map<std::string, WrongCodes> wrongCodes_;
  std::uint64_t nextMessage_ = 1;
  std::vector<std::string> events_;
};

// NewToken(): 32 hexadecimal digits from the system's random source.
std::string NewToken();

// SameCode(a, b): whether two join codes are the same, ASCII letters in any case.
bool SameCode(std::string_view a, std::string_view b);

}  // namespace classroom

#endif
