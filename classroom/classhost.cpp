// SPDX-License-Identifier: MIT
#include "classroom/classhost.h"

#include <QDateTime>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>

#include "classroom/beacon.h"
#include "text/translate.h"

namespace classroom {

namespace {

// The most bytes Qt takes in one message before it closes the connection;
// a frame above kMaxFrameBytes and below this gets an error and changes nothing.
constexpr quint64 kMaxIncoming = 1 << 20;

Moment Now() {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  return {QDateTime::currentMSecsSinceEpoch(),
          now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toStdString()};
}

}  // namespace

QHostAddress FirstNetworkAddress() {
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    if (!(interface.flags() & QNetworkInterface::IsUp) ||
        (interface.flags() & QNetworkInterface::IsLoopBack)) {
      continue;
    }
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
      if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) return entry.ip();
    }
  }
  return QHostAddress(QHostAddress::LocalHost);
}

QString NewClassCode() {
  static constexpr char kAlphabet[] = "ACDEFHJKMNPRTUVWXY34679";
  QString code;
  for (int i = 0; i < 6; ++i) {
    // sizeof counts the closing NUL: 24 - 1 = 23, so bounded() gives 0 to 22 and the NUL is never
    // drawn. Six draws make 23^6, about 148 million codes.
    code += QChar(
        kAlphabet[QRandomGenerator::system()->bounded(static_cast<quint32>(sizeof kAlphabet - 1))]);
  }
  return code;
}

ClassHost::ClassHost(const QString& className, const QString& code, QObject* parent)
    : QObject(parent),
      server_(std::make_unique<QWebSocketServer>(QStringLiteral("rsa-demo"),
                                                 QWebSocketServer::NonSecureMode)),
      state_(className.toStdString(), code.toStdString()) {
  connect(server_.get(), &QWebSocketServer::newConnection, this, &ClassHost::Connected);
  rosterDue_.setSingleShot(true);
  rosterDue_.setInterval(kRosterDelay);
  // All changes since Apply started the timer go out as one roster, and RosterChanged comes with
  // it, not at each change.
  connect(&rosterDue_, &QTimer::timeout, this, [this] {
    Apply(state_.Roster());
    emit RosterChanged();
  });
}

ClassHost::~ClassHost() {
  for (auto& [id, socket] : sockets_) {
    // Signals are cut before abort(), whose disconnected would otherwise run Dropped and erase
    // from sockets_ in the middle of this loop.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
}

bool ClassHost::Listen(quint16 port, const QHostAddress& address) {
  // The host's own TCP listener, whose backlog takes a class that joins in
  // one moment (the system's default of 50 drops the rest); the WebSocket
  // server makes the handshakes on its connections.
  listener_ = std::make_unique<QTcpServer>();
  // Both limits are 200 + 56 = 256. The backlog must be set before listen(), which hands it to the
  // system.
  listener_->setListenBacklogSize(static_cast<int>(kMaxMembers) + 56);
  listener_->setMaxPendingConnections(static_cast<int>(kMaxMembers) + 56);
  if (!listener_->listen(address, port)) {
    // Copied before reset() destroys the listener that holds the text.
    error_ = listener_->errorString();
    listener_.reset();
    return false;
  }
  connect(listener_.get(), &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = listener_->nextPendingConnection())
      server_->handleConnection(socket);
  });
  return true;
}

quint16 ClassHost::Port() const { return listener_ ? listener_->serverPort() : 0; }

QString ClassHost::Url() const {
  return QStringLiteral("ws://%1:%2%3")
      .arg(FirstNetworkAddress().toString())
      .arg(Port())
      .arg(QString::fromLatin1(kClassPath));
}

void ClassHost::Announce(bool on) {
  if (!on) {
    if (beacon_) beacon_->Stop();
    return;
  }
  // The beacon is built once, with the address and port of this moment, and afterwards only
  // stopped and started, so Listen must have succeeded before the first call.
  if (!beacon_) {
    beacon_ = new Beacon(FoundClass{QString::fromStdString(state_.ClassName()),
                                    FirstNetworkAddress().toString(), Port()},
                         kBeaconPort, this);
  }
  beacon_->Start();
}

void ClassHost::Connected() {
  while (QWebSocket* socket = server_->nextPendingConnection()) {
    if (socket->requestUrl().path() != QString::fromLatin1(kClassPath)) {
      socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                    QStringLiteral("the path is /class"));
      socket->deleteLater();
      continue;
    }
    // Ids start at 1 and are not used again: 0 means no connection in a seat, and a late signal
    // with an old id finds nothing.
    const ConnectionId id = next_++;
    socket->setParent(this);
    socket->setMaxAllowedIncomingMessageSize(kMaxIncoming);
    sockets_[id] = socket;
    // An IPv4 peer as IPv4, not as the mapped IPv6 address the socket gives.
    bool ipv4 = false;
    const quint32 v4 = socket->peerAddress().toIPv4Address(&ipv4);
    const QHostAddress peer = ipv4 ? QHostAddress(v4) : socket->peerAddress();
    // The state counts wrong codes under this text, so one peer must have one spelling;
    // connections from the same address share the count.
    state_.Connect(id, peer.toString().toStdString());
    connect(socket, &QWebSocket::textMessageReceived, this, [this, id](const QString& text) {
      Apply(state_.Receive(id, text.toStdString(), Now()));
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, id](const QByteArray&) { Apply(state_.Receive(id, "a binary frame", Now())); });
    connect(socket, &QWebSocket::disconnected, this, [this, id] { Dropped(id); });
  }
}

// Sends the frames in the order the state gave them, then starts the roster timer, drops slow
// members and passes on the log lines. Callers hand over even an empty list, since the timer and
// the log depend on this call.
void ClassHost::Apply(std::vector<Outgoing> out) {
  std::vector<ConnectionId> slow;
  for (Outgoing& o : out) {
    const auto found = sockets_.find(o.to);
    if (found == sockets_.end()) continue;
    QWebSocket* socket = found->second;
    socket->sendTextMessage(QString::fromStdString(o.frame));
    if (o.close) {
      // The state has already forgotten a connection it closes, so the socket leaves the map and
      // its signals are cut: Dropped must not report it a second time.
      sockets_.erase(found);
      socket->disconnect(this);
      socket->close();
      socket->deleteLater();
    } else if (socket->bytesToWrite() > kMaxBacklog) {
      // Only noted here: abort() can run Dropped and with it a nested Apply, which would change
      // sockets_ under this loop. For the same reason the id is looked up again below.
      slow.push_back(o.to);
    }
  }
  // A running timer is left alone; restarting it at each change would let a steady stream of joins
  // put the roster off without end.
  if (state_.RosterDue() && !rosterDue_.isActive()) rosterDue_.start();
  for (const ConnectionId id : slow) {
    if (const auto found = sockets_.find(id); found != sockets_.end()) {
      // The catalogue's own call: the command line's host has no Qt translator.
      emit Event(QString::fromStdString(
          i18n::translate("classroom/classhost",
                          "dropped a member that stopped reading (more than 1 MiB waiting)")));
      found->second->abort();  // disconnected follows: Dropped
    }
  }
  Flush();
}

void ClassHost::Dropped(ConnectionId id) {
  const auto found = sockets_.find(id);
  if (found == sockets_.end()) return;
  found->second->deleteLater();
  // Erased first, so nothing more is sent to the dead socket. Disconnect returns no frames, but
  // Apply is still needed for the roster timer and the log line.
  sockets_.erase(found);
  Apply(state_.Disconnect(id));
}

void ClassHost::Flush() {
  for (const std::string& line : state_.TakeEvents()) emit Event(QString::fromStdString(line));
}

void ClassHost::LetEveListen(bool listen) { Apply(state_.LetEveListen(listen)); }

void ClassHost::Remove(const QString& name) { Apply(state_.Remove(name.toStdString())); }

void ClassHost::End() {
  rosterDue_.stop();
  // Sockets that never joined are closed too, since the state answers for every connection it
  // knows.
  Apply(state_.End());
  if (beacon_) beacon_->Stop();
  if (listener_) listener_->close();
}

}  // namespace classroom
