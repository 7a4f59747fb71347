// SPDX-License-Identifier: MIT
// The class as its host keeps it, driven frame by frame without a network:
// joining and the roster, messages with the sender stamped by the host,
// Eve's copies only while she may listen, refusals, a seat taken back with
// its token and the messages that waited, and bad frames.
#include "classroom/classstate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace classroom;

namespace {

// Receive takes the moment as an argument, so the tests need no real clock: the milliseconds drive
// the wait after wrong codes, and the text becomes a delivery's time.
const Moment kNow{1000, "2026-12-31T15:04:05Z"};

// With its defaults this join is acceptable, so a test that expects a refusal changes one argument
// and knows which one caused it.
std::string JoinFrame(const std::string& name, const std::string& code = "K7P2QX",
                      Role role = Role::Student, const std::string& token = "") {
  return Encode(MemberFrame(Join{1, name, code, role, WireKey{"3233", "17"}, token}));
}

std::string SendFrame(const std::string& to, std::vector<std::string> cipher = {"2790"}) {
  return Encode(MemberFrame(Send{to, Payload{Kind::Cipher, std::move(cipher), {}, {}, {}}}));
}

// The frames of the outgoing list for one connection, decoded.
std::vector<HostFrame> For(const std::vector<Outgoing>& out, ConnectionId id) {
  std::vector<HostFrame> frames;
  // The order of the outgoing list is kept, so index 0 in a test is the first frame that
  // connection would get. The close flag is dropped here; Closes reads it.
  for (const Outgoing& o : out) {
    if (o.to == id) frames.push_back(DecodeHostFrame(o.frame));
  }
  return frames;
}

bool Closes(const std::vector<Outgoing>& out, ConnectionId id) {
  return std::any_of(out.begin(), out.end(),
                     [&](const Outgoing& o) { return o.to == id && o.close; });
}

// GoogleTest builds a new fixture for each test, so seats, wrong-code counts and connection
// numbers start afresh.
class ClassStateTest : public testing::Test {
 protected:
  // Joins a member on a new connection; its welcome.
  Welcome Joined(ConnectionId id, const std::string& name, Role role = Role::Student) {
    state_.Connect(id, "10.0.0." + std::to_string(id));
    // The code goes in lower case while the class has K7P2QX, so each join made here also checks
    // that case does not matter.
    const auto out = state_.Receive(id, JoinFrame(name, "k7p2qx", role), kNow);
    // A refused join ends the test at this point: at(0) throws when no frame came, and std::get
    // throws when the first one is not a Welcome.
    return std::get<Welcome>(For(out, id).at(0));
  }
  ClassState state_{"7b", "K7P2QX"};
};

TEST_F(ClassStateTest, MembersJoinAndEveryoneSeesTheRoster) {
  const Welcome alice = Joined(1, "Alice");
  EXPECT_EQ(alice.you, "Alice");
  EXPECT_EQ(alice.className, "7b");
  EXPECT_EQ(alice.token.size(), 32u);
  state_.Connect(2, "10.0.0.2");
  const auto out = state_.Receive(2, JoinFrame("Bob"), kNow);
  const Roster roster = std::get<Roster>(For(out, 1).at(0));  // Alice hears of Bob
  ASSERT_EQ(roster.members.size(), 2u);
  // Members stand in the order they joined, so Bob is at index 1; the final true says he is
  // connected.
  EXPECT_EQ(roster.members[1], (Member{"Bob", Role::Student, WireKey{"3233", "17"}, true}));
  // A new key goes to everyone.
  const auto keyed = state_.Receive(2, Encode(MemberFrame(SetKey{{"148391", "7"}})), kNow);
  EXPECT_EQ(std::get<Roster>(For(keyed, 1).at(0)).members[1].key, (WireKey{"148391", "7"}));
  // The member who sent the new key gets exactly one frame for it as well.
  EXPECT_EQ(For(keyed, 2).size(), 1u);
}

TEST_F(ClassStateTest, MessagesCarryTheSenderTheHostStamps) {
  Joined(1, "Alice");
  Joined(2, "Bob");
  const auto out = state_.Receive(2, SendFrame("Alice"), kNow);
  const Delivery delivery = std::get<Delivery>(For(out, 1).at(0));
  EXPECT_EQ(delivery.from, "Bob");
  EXPECT_EQ(delivery.to, "Alice");
  EXPECT_EQ(delivery.payload.cipher, std::vector<std::string>{"2790"});
  EXPECT_FALSE(delivery.overheard);
  EXPECT_EQ(delivery.time, kNow.utc);
  // The sender gets no echo of the message.
  EXPECT_TRUE(For(out, 2).empty());
  // A frame cannot name its sender: a "from" field is not the protocol's and is ignored.
  const auto forged = state_.Receive(
      2, R"({"type":"send","to":"Alice","from":"Carol","kind":"cipher","cipher":["1"]})", kNow);
  EXPECT_EQ(std::get<Delivery>(For(forged, 1).at(0)).from, "Bob");
}

TEST_F(ClassStateTest, EveOverhearsOnlyWhileTheTeacherLetsHer) {
  Joined(1, "Alice");
  Joined(2, "Bob");
  Joined(3, "Eve", Role::Eve);
  // Eve already has her seat here, so what keeps the copy from her is the permission, not a
  // missing member.
  EXPECT_TRUE(For(state_.Receive(2, SendFrame("Alice"), kNow), 3).empty());
  state_.LetEveListen(true);
  const auto out = state_.Receive(2, SendFrame("Alice"), kNow);
  // The copy keeps the real receiver in its "to" field, and the overheard flag is what tells it
  // from Alice's own delivery, checked below.
  const Delivery copy = std::get<Delivery>(For(out, 3).at(0));
  EXPECT_TRUE(copy.overheard);
  EXPECT_EQ(copy.from, "Bob");
  EXPECT_EQ(copy.to, "Alice");
  EXPECT_FALSE(std::get<Delivery>(For(out, 1).at(0)).overheard);
  state_.LetEveListen(false);
  EXPECT_TRUE(For(state_.Receive(2, SendFrame("Alice"), kNow), 3).empty());
}

TEST_F(ClassStateTest, JoinsThatAreRefused) {
  Joined(1, "Alice");
  struct Case {
    std::string frame;
    std::string reason;
  };
  // The last frame is written by hand because JoinFrame fixes the version at 1. It carries no key,
  // and still the version is the reason given.
  const Case cases[] = {
      {JoinFrame("Bob", "WRONG1"), "wrong class code"},
      {JoinFrame("Alice"), "the name 'Alice' is taken"},
      {R"({"type":"join","version":2,"name":"Bob","code":"K7P2QX","role":"student"})",
       "this class speaks protocol version 1, not 2"},
  };
  ConnectionId id = 10;
  for (const Case& c : cases) {
    // A refusal closes the connection, so each case needs a new one.
    state_.Connect(++id, "10.0.1.1");
    const auto out = state_.Receive(id, c.frame, kNow);
    EXPECT_EQ(std::get<Refused>(For(out, id).at(0)).reason, c.reason);
    EXPECT_TRUE(Closes(out, id));
  }
  EXPECT_EQ(state_.Members().size(), 1u);
}

TEST_F(ClassStateTest, TenWrongCodesMakeAnAddressWaitAMinute) {
  for (int i = 0; i < kWrongCodesAllowed; ++i) {
    // Every guess comes on a new connection but from one address, so the count has to be kept by
    // address to reach the limit.
    state_.Connect(100 + i, "10.0.9.9");
    state_.Receive(100 + i, JoinFrame("Mallory", "GUESS" + std::to_string(i)), kNow);
  }
  state_.Connect(200, "10.0.9.9");
  // The code is right this time: the wait is checked before the code, otherwise this join would
  // succeed.
  const auto refused = state_.Receive(200, JoinFrame("Mallory"), kNow);
  EXPECT_EQ(std::get<Refused>(For(refused, 200).at(0)).reason,
            "too many wrong codes from this address: try again in a minute");
  state_.Connect(201, "10.0.9.8");  // another address is not held up
  EXPECT_TRUE(
      std::holds_alternative<Welcome>(For(state_.Receive(201, JoinFrame("Bob"), kNow), 201).at(0)));
  state_.Connect(202, "10.0.9.9");
  // All the guesses came at 1000 ms, so this is the first millisecond at which the wait is over:
  // the limit itself already lets the address in.
  const Moment later{kNow.milliseconds + kWrongCodeWait, kNow.utc};
  EXPECT_TRUE(std::holds_alternative<Welcome>(
      For(state_.Receive(202, JoinFrame("Mallory"), later), 202).at(0)));
}

TEST_F(ClassStateTest, AFullClassRefusesTheNext) {
  // Connections 1 to 200 take the seats, which leaves 1000 free for the latecomer.
  for (std::size_t i = 0; i < kMaxMembers; ++i) Joined(i + 1, "S" + std::to_string(i));
  state_.Connect(1000, "10.1.0.1");
  const auto out = state_.Receive(1000, JoinFrame("Late"), kNow);
  EXPECT_EQ(std::get<Refused>(For(out, 1000).at(0)).reason, "the class is full (200 members)");
}

TEST_F(ClassStateTest, TokenTakesTheSeatBackWithWhatCameMeanwhile) {
  const Welcome alice = Joined(1, "Alice");
  Joined(2, "Bob");
  const auto lost = state_.Disconnect(1);
  // A lost connection leaves the seat in the roster, marked as not connected; Leave and Remove
  // take it out.
  EXPECT_FALSE(std::get<Roster>(For(lost, 2).at(0)).members[0].connected);
  // The messages are numbered 0 to 101. With room for 100, the two oldest, 0 and 1, are dropped,
  // so the first one kept is 2.
  for (int i = 0; i < 102; ++i) state_.Receive(2, SendFrame("Alice", {std::to_string(i)}), kNow);
  // Without the token the name is still hers.
  state_.Connect(3, "10.0.0.3");
  EXPECT_TRUE(
      std::holds_alternative<Refused>(For(state_.Receive(3, JoinFrame("Alice"), kNow), 3).at(0)));
  state_.Connect(4, "10.0.0.4");
  const auto back =
      For(state_.Receive(4, JoinFrame("Alice", "K7P2QX", Role::Student, alice.token), kNow), 4);
  // The welcome comes first, then the kept messages and nothing else. The ASSERT stops the test
  // before the indexing below could run past the end.
  ASSERT_EQ(back.size(), 1u + kKeptMessages);
  EXPECT_EQ(std::get<Welcome>(back[0]).you, "Alice");
  // The last 100 of the 102, in their order.
  EXPECT_EQ(std::get<Delivery>(back[1]).payload.cipher, std::vector<std::string>{"2"});
  EXPECT_EQ(std::get<Delivery>(back.back()).payload.cipher, std::vector<std::string>{"101"});
  EXPECT_TRUE(state_.Members()[0].connected);
}

TEST_F(ClassStateTest, BadFramesGetAnErrorAndChangeNothing) {
  state_.Connect(1, "10.0.0.1");
  EXPECT_EQ(std::get<Error>(For(state_.Receive(1, SendFrame("Alice"), kNow), 1).at(0)).reason,
            "the first frame must be join");
  Joined(2, "Bob");
  EXPECT_EQ(std::get<Error>(For(state_.Receive(2, SendFrame("Nobody"), kNow), 2).at(0)).reason,
            "no member is named 'Nobody'");
  // The first 8 characters are "not JSON"; what follows them is left open.
  EXPECT_EQ(std::get<Error>(For(state_.Receive(2, "nonsense", kNow), 2).at(0)).reason.substr(0, 8),
            "not JSON");
  EXPECT_EQ(std::get<Error>(For(state_.Receive(2, JoinFrame("Bob2"), kNow), 2).at(0)).reason,
            "this connection has joined already");
  // Connection 2 has sent three bad frames above: the unknown receiver, the nonsense and the
  // second join. With a limit of 100 the loop runs i from 3 to 98, which is 96 more and makes 99,
  // none of which may close it.
  for (int i = 3; i < kBadFramesAllowed - 1; ++i)
    EXPECT_FALSE(Closes(state_.Receive(2, "{}", kNow), 2));
  EXPECT_TRUE(Closes(state_.Receive(2, "{}", kNow), 2));  // the hundredth
}

TEST_F(ClassStateTest, LeaveRemoveAndEnd) {
  Joined(1, "Alice");
  Joined(2, "Bob");
  Joined(3, "Carol");
  const auto left = state_.Receive(1, Encode(MemberFrame(Leave{})), kNow);
  EXPECT_TRUE(Closes(left, 1));
  EXPECT_EQ(std::get<Roster>(For(left, 2).at(0)).members.size(), 2u);
  const auto removed = state_.Remove("Bob");
  // The removed member is told the reason before the connection closes, while those who stay get
  // the shorter roster.
  EXPECT_EQ(std::get<Refused>(For(removed, 2).at(0)).reason,
            "removed from the class by the teacher");
  EXPECT_TRUE(Closes(removed, 2));
  EXPECT_EQ(std::get<Roster>(For(removed, 3).at(0)).members.size(), 1u);
  // Carol's connection still works after the seats before hers went.
  Joined(4, "Dave");
  // Carol was third and is now first, so her connection must still lead to her own seat for the
  // host to stamp the right sender.
  EXPECT_EQ(std::get<Delivery>(For(state_.Receive(3, SendFrame("Dave"), kNow), 4).at(0)).from,
            "Carol");
  const auto ended = state_.End();
  EXPECT_TRUE(std::holds_alternative<Ended>(For(ended, 3).at(0)));
  EXPECT_TRUE(Closes(ended, 3) && Closes(ended, 4));
  EXPECT_TRUE(state_.Members().empty());
}

}  // namespace
