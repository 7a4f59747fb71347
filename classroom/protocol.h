// SPDX-License-Identifier: MIT
// The class's protocol as plain values, and the codec that writes them as
// frames and reads them back (docs/protocol.md is the reference for other
// clients). A frame is one JSON object in UTF-8 with a "type"; every number
// is a decimal string, so that keys of any size fit. Nothing secret has a
// field here: no message carries d, p, q, φ or an exercise's answers.
// Plain C++ (nlohmann/json), no Qt, no network.
#ifndef CLASSROOM_PROTOCOL_H
#define CLASSROOM_PROTOCOL_H

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace classroom {

// The version that join and welcome name; a host refuses any other.
inline constexpr int kProtocolVersion = 1;
// The largest frame either side takes, in bytes.
inline constexpr std::size_t kMaxFrameBytes = 64 * 1024;
// The longest name, in characters (code points).
inline constexpr std::size_t kMaxNameCharacters = 40;
// The WebSocket path of a class.
inline constexpr const char* kClassPath = "/class";

// A frame that cannot be taken: its reason, said to the sender as an error.
class EProtocol : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Role { Student, Eve };
enum class Kind { Cipher, Signed };

// A public key: n and e as decimal strings.
struct WireKey {
  std::string n, e;
  friend bool operator==(const WireKey&, const WireKey&) = default;
};

// How a cipher's numbers cut the text into blocks: the alphabet as the
// window names it ("Bytes", "A–Z", "Space, A–Z", or the symbols typed in),
// the block length and base as decimal strings, the padding ("textbook" or
// "exact"). One byte a number is Bytes, length 1, base 256.
struct WireBlockForm {
  std::string alphabet = "Bytes";
  std::string length = "1";
  std::string base = "256";
  std::string padding = "textbook";
  friend bool operator==(const WireBlockForm&, const WireBlockForm&) = default;
};

// --- member to host ----------------------------------------------------------

// join: the first frame of a connection. token: that of an earlier welcome,
// to take the same seat back after a lost connection (empty: a new seat).
struct Join {
  int version = kProtocolVersion;
  std::string name;
  std::string code;
  Role role = Role::Student;
  std::optional<WireKey> key;
  std::string token;
  friend bool operator==(const Join&, const Join&) = default;
};

// key: the member's public key from now on.
struct SetKey {
  WireKey key;
  friend bool operator==(const SetKey&, const SetKey&) = default;
};

// What travels from one member to another: a cipher (its numbers and the
// block form they were made in), or a message with its signature. The
// message is text whose characters are the bytes the window signed
// (Windows-1252); the signature a decimal string.
struct Payload {
  Kind kind = Kind::Cipher;
  std::vector<std::string> cipher;
  WireBlockForm form;
  std::string message;
  std::string signature;
  friend bool operator==(const Payload&, const Payload&) = default;
};

// send: a payload for the member named `to`.
struct Send {
  std::string to;
  Payload payload;
  friend bool operator==(const Send&, const Send&) = default;
};

struct Leave {
  friend bool operator==(const Leave&, const Leave&) = default;
};

using MemberFrame = std::variant<Join, SetKey, Send, Leave>;

// --- host to member ----------------------------------------------------------

// A member as the roster shows it: never more than the public key.
struct Member {
  std::string name;
  Role role = Role::Student;
  std::optional<WireKey> key;
  bool connected = true;
  friend bool operator==(const Member&, const Member&) = default;
};

struct Welcome {
  int version = kProtocolVersion;
  std::string you;    // the name the seat has
  std::string token;  // for taking the seat back
  std::string className;
  std::vector<Member> roster;
  friend bool operator==(const Welcome&, const Welcome&) = default;
};

// refused: the join is not taken; the host closes the connection after it.
struct Refused {
  std::string reason;
  friend bool operator==(const Refused&, const Refused&) = default;
};

struct Roster {
  std::vector<Member> members;
  friend bool operator==(const Roster&, const Roster&) = default;
};

// message: a payload delivered, with the sender the host stamped; overheard
// marks Eve's copies. time: when the host took it, UTC, "2026-12-31T15:04:05Z".
struct Delivery {
  std::string id;
  std::string from, to;
  Payload payload;
  bool overheard = false;
  std::string time;
  friend bool operator==(const Delivery&, const Delivery&) = default;
};

// error: a frame the host could not take; nothing changed.
struct Error {
  std::string reason;
  friend bool operator==(const Error&, const Error&) = default;
};

struct Ended {
  friend bool operator==(const Ended&, const Ended&) = default;
};

using HostFrame = std::variant<Welcome, Refused, Roster, Delivery, Error, Ended>;

// Encode(frame): the frame's JSON text (UTF-8, one line, fields in a fixed order).
std::string Encode(const MemberFrame& frame);
std::string Encode(const HostFrame& frame);

// DecodeMemberFrame(text), DecodeHostFrame(text): the frame a text holds.
// Fails with EProtocol naming the reason: larger than kMaxFrameBytes, not
// JSON ("not JSON: …"), not an object, no "type" or an unknown one
// ("unknown type 'x'"), a missing field ("join needs 'name'"), a field of the
// wrong kind ("'n' must be a decimal string"), a name that NameProblem
// refuses, a role or kind that is none of those above. Fields not named
// here are left alone, so that later versions may add some.
MemberFrame DecodeMemberFrame(std::string_view text);
HostFrame DecodeHostFrame(std::string_view text);

// IsDecimal(text): an optional "-" and one or more digits 0-9, nothing else.
bool IsDecimal(std::string_view text);

// NameProblem(name): why a name cannot be a member's ("a name must not be
// empty", "a name has at most 40 characters, this one 41", "a name must not
// hold control characters"), or none, in English as the wire has it (Shown
// in classroom/reasons.h for a reader). The name is valid UTF-8 (JSON's own).
std::optional<std::string> NameProblem(std::string_view name);

// RoleName(role), KindName(kind): "student", "eve"; "cipher", "signed".
const char* RoleName(Role role);
const char* KindName(Kind kind);

}  // namespace classroom

#endif
