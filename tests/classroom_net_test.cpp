// SPDX-License-Identifier: MIT
// A host and several members in one process, on loopback: joining and the
// roster, a message delivered, Eve's copies only while she may listen,
// refusals, a seat taken back after a lost connection, a member killed in
// the middle of a frame, a member that stops reading, and the end.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include "classroom/classhost.h"
#include "classroom/classmember.h"

using namespace classroom;

namespace {

constexpr int kWait = 10000;  // milliseconds a step may take on a busy machine

// A member and every frame it got.
struct Joiner {
  ClassMember member;
  std::vector<HostFrame> frames;
  explicit Joiner() {
    QObject::connect(&member, &ClassMember::Frame,
                     [this](const HostFrame& f) { frames.push_back(f); });
  }
  template <typename Kind>
  std::vector<Kind> Of() const {
    std::vector<Kind> found;
    for (const HostFrame& f : frames) {
      if (const auto* k = std::get_if<Kind>(&f)) found.push_back(*k);
    }
    return found;
  }
};

Join JoinAs(const std::string& name, Role role = Role::Student, std::string code = "K7P2QX") {
  return Join{kProtocolVersion, name, std::move(code), role, WireKey{"3233", "17"}, ""};
}

Send CipherTo(const std::string& to, std::string number = "2790") {
  return Send{to, Payload{Kind::Cipher, {std::move(number)}, {}, {}, {}}};
}

// MaskedText(text): a client's text frame, masked as RFC 6455 asks of clients.
QByteArray MaskedText(const std::string& text) {
  QByteArray frame("\x81", 1);
  const auto size = static_cast<quint64>(text.size());
  if (size < 126) {
    frame += static_cast<char>(0x80 | size);
  } else {
    frame += static_cast<char>(0x80 | 126);
    frame += static_cast<char>(size >> 8);
    frame += static_cast<char>(size & 0xff);
  }
  const char mask[4] = {0x12, 0x34, 0x56, 0x78};
  frame.append(mask, 4);
  for (std::size_t i = 0; i < text.size(); ++i) frame += static_cast<char>(text[i] ^ mask[i % 4]);
  return frame;
}

}  // namespace

class ClassroomNetTest : public QObject {
  Q_OBJECT

 private:
  QUrl Url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/class").arg(host_->Port())); }
  void Enter(Joiner& joiner, const Join& join) {
    joiner.member.Join(Url(), join);
    QTRY_VERIFY_WITH_TIMEOUT(joiner.member.GetStatus() == ClassMember::Status::Joined, kWait);
  }

  std::unique_ptr<ClassHost> host_;

 private slots:
  void init() {
    host_ = std::make_unique<ClassHost>("7b", "K7P2QX");
    QVERIFY(host_->Listen(0, QHostAddress::LocalHost));
  }
  void cleanup() { host_.reset(); }

  void membersJoinAndMessagesTravel() {
    Joiner alice, bob;
    Enter(alice, JoinAs("Alice"));
    Enter(bob, JoinAs("Bob"));
    QTRY_VERIFY_WITH_TIMEOUT(
        !alice.Of<Roster>().empty() && alice.Of<Roster>().back().members.size() == 2, kWait);
    QVERIFY(bob.member.Send(CipherTo("Alice")));
    QTRY_COMPARE_WITH_TIMEOUT(alice.Of<Delivery>().size(), std::size_t{1}, kWait);
    const Delivery got = alice.Of<Delivery>()[0];
    QCOMPARE(got.from, std::string("Bob"));
    QCOMPARE(got.payload.cipher, std::vector<std::string>{"2790"});
    QVERIFY(!got.overheard);
  }

  void eveOverhearsOnlyWhileLetListen() {
    Joiner alice, bob, eve;
    Enter(alice, JoinAs("Alice"));
    Enter(bob, JoinAs("Bob"));
    Enter(eve, JoinAs("Eve", Role::Eve));
    // Each message on its way before the teacher changes her mind.
    const auto sendAndWait = [&](const char* number, std::size_t count) {
      bob.member.Send(CipherTo("Alice", number));
      QTRY_COMPARE_WITH_TIMEOUT(alice.Of<Delivery>().size(), count, kWait);
    };
    sendAndWait("1", 1);
    host_->LetEveListen(true);
    sendAndWait("2", 2);
    host_->LetEveListen(false);
    sendAndWait("3", 3);
    QTest::qWait(100);
    const auto heard = eve.Of<Delivery>();
    QCOMPARE(heard.size(), std::size_t{1});
    QCOMPARE(heard[0].payload.cipher, std::vector<std::string>{"2"});
    QVERIFY(heard[0].overheard);
  }

  void refusals() {
    Joiner alice;
    Enter(alice, JoinAs("Alice"));
    for (const auto& [join, reason] : std::vector<std::pair<Join, QString>>{
             {JoinAs("Bob", Role::Student, "WRONG"), "wrong class code"},
             {JoinAs("Alice"), "the name 'Alice' is taken"}}) {
      Joiner other;
      QSignalSpy refused(&other.member, &ClassMember::Refused);
      other.member.Join(Url(), join);
      QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, kWait);
      QCOMPARE(refused[0][0].toString(), reason);
      QCOMPARE(other.member.GetStatus(), ClassMember::Status::Refused);
    }
    // A path other than /class is closed.
    ClassMember wrongPath;
    QSignalSpy unreachable(&wrongPath, &ClassMember::Unreachable);
    wrongPath.Join(QUrl(QStringLiteral("ws://127.0.0.1:%1/other").arg(host_->Port())),
                   JoinAs("Carol"));
    QTRY_COMPARE_WITH_TIMEOUT(unreachable.size(), 1, kWait);
  }

  // The host goes and comes back on the same port: a member that was joined
  // joins again by itself, with its name and its last key.
  void lostHostIsJoinedAgainWhenBack() {
    Joiner alice;
    Enter(alice, JoinAs("Alice"));
    QSignalSpy lost(&alice.member, &ClassMember::Lost);
    alice.member.Send(SetKey{{"148391", "7"}});
    QTRY_VERIFY_WITH_TIMEOUT(host_->State().Members().at(0).key == (WireKey{"148391", "7"}), kWait);
    const quint16 port = host_->Port();
    host_.reset();  // the host's window closed without a goodbye
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, kWait);
    host_ = std::make_unique<ClassHost>("7b", "K7P2QX");
    QVERIFY(host_->Listen(port, QHostAddress::LocalHost));
    QTRY_VERIFY_WITH_TIMEOUT(alice.member.GetStatus() == ClassMember::Status::Joined, kWait);
    QCOMPARE(host_->State().Members().at(0).name, std::string("Alice"));
    QCOMPARE(host_->State().Members().at(0).key, (WireKey{"148391", "7"}));
  }

  // A connection lost under a member keeps its seat; the token takes it back
  // with the messages that came meanwhile.
  void tokenTakesTheSeatBackWithWaitingMessages() {
    Joiner bob;
    Enter(bob, JoinAs("Bob"));
    QWebSocket raw;
    QSignalSpy text(&raw, &QWebSocket::textMessageReceived);
    raw.open(Url());
    QTRY_VERIFY_WITH_TIMEOUT(raw.state() == QAbstractSocket::ConnectedState, kWait);
    raw.sendTextMessage(QString::fromStdString(Encode(MemberFrame(JoinAs("Alice")))));
    QTRY_COMPARE_WITH_TIMEOUT(text.size(), 1, kWait);
    const Welcome welcome = std::get<Welcome>(DecodeHostFrame(text[0][0].toString().toStdString()));
    raw.abort();  // lost, not left
    QTRY_VERIFY_WITH_TIMEOUT(!host_->State().Members().at(1).connected, kWait);
    for (const char* number : {"1", "2", "3"}) bob.member.Send(CipherTo("Alice", number));
    QTest::qWait(100);
    Joiner alice;
    Join again = JoinAs("Alice");
    again.token = welcome.token;
    Enter(alice, again);
    QTRY_COMPARE_WITH_TIMEOUT(alice.Of<Delivery>().size(), std::size_t{3}, kWait);
    QCOMPARE(alice.Of<Delivery>()[2].payload.cipher, std::vector<std::string>{"3"});
    QCOMPARE(host_->State().Members().size(), std::size_t{2});
  }

  // A member killed in the middle of a frame, and a member that never reads,
  // do not hold up the others: the one that never reads is dropped once more
  // than a mebibyte waits for it.
  void brokenAndSlowMembersDoNotStopTheOthers() {
    Joiner alice, bob;
    Enter(alice, JoinAs("Alice"));
    Enter(bob, JoinAs("Bob"));
    const QByteArray handshake =
        "GET /class HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    {
      QTcpSocket killed;
      killed.connectToHost(QHostAddress::LocalHost, host_->Port());
      QVERIFY(killed.waitForConnected(kWait));
      killed.write(handshake + QByteArray("\x81\xfe\x10\x00\x01\x02", 6));  // a frame begun
      killed.flush();
      QTest::qWait(50);
      killed.abort();
    }
    QTcpSocket slow;
    slow.setReadBufferSize(1024);  // Qt takes no more than this out of the socket
    slow.connectToHost(QHostAddress::LocalHost, host_->Port());
    QVERIFY(slow.waitForConnected(kWait));
    slow.write(handshake);
    QTRY_VERIFY_WITH_TIMEOUT(slow.bytesAvailable() > 0, kWait);  // 101 Switching Protocols
    QVERIFY(slow.readAll().startsWith("HTTP/1.1 101"));
    slow.write(MaskedText(Encode(MemberFrame(JoinAs("Slow")))));
    slow.flush();
    QTRY_COMPARE_WITH_TIMEOUT(host_->State().Members().size(), std::size_t{3}, kWait);
    QSignalSpy events(host_.get(), &ClassHost::Event);
    const std::string big(60000, '7');
    for (int i = 0; i < 400; ++i) bob.member.Send(CipherTo("Slow", big));
    bob.member.Send(CipherTo("Alice", "42"));
    QTRY_VERIFY_WITH_TIMEOUT(!alice.Of<Delivery>().empty(), kWait);
    QCOMPARE(alice.Of<Delivery>().back().payload.cipher, std::vector<std::string>{"42"});
    QTRY_VERIFY_WITH_TIMEOUT(!host_->State().Members().at(2).connected, kWait);
    bool dropped = false;
    for (const QList<QVariant>& event : events)
      dropped |= event[0].toString().startsWith("dropped");
    QVERIFY(dropped);
  }

  void endTellsEveryone() {
    Joiner alice, bob;
    Enter(alice, JoinAs("Alice"));
    Enter(bob, JoinAs("Bob"));
    QSignalSpy ended(&alice.member, &ClassMember::Ended);
    host_->End();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(bob.member.GetStatus(), ClassMember::Status::Ended, kWait);
  }
};

QTEST_GUILESS_MAIN(ClassroomNetTest)
#include "classroom_net_test.moc"
