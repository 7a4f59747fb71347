// SPDX-License-Identifier: MIT
// The host of a class on the local network: a WebSocket server on the path
// /class (RFC 6455, Qt WebSockets) that puts the class's rules
// (classstate.h) on real connections, and a beacon that announces the class
// on the network (beacon.h). It never blocks: every frame is handled as it
// comes, and a member that stops reading is dropped once more than
// kMaxBacklog bytes wait for it, while the others go on. Qt Core, Network
// and WebSockets; no widgets.
#ifndef CLASSROOM_CLASSHOST_H
#define CLASSROOM_CLASSHOST_H

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "classroom/classstate.h"

class QWebSocket;
class QWebSocketServer;

namespace classroom {

class Beacon;

// The most bytes that may wait to be sent to one member.
inline constexpr qint64 kMaxBacklog = 1 << 20;

class ClassHost : public QObject {
  Q_OBJECT

 public:
  ClassHost(const QString& className, const QString& code, QObject* parent = nullptr);
  ~ClassHost() override;

  // Listen(port, address): starts taking connections (port 0: a free one);
  // false with ErrorString() when the port cannot be had.
  bool Listen(quint16 port = 0, const QHostAddress& address = QHostAddress::Any);
  QString ErrorString() const { return error_; }
  quint16 Port() const;
  // Url(): ws://ADDRESS:PORT/class, ADDRESS this machine's first address on
  // the network (127.0.0.1 when it has none).
  QString Url() const;
  // Announce(on): the beacon on the local network, once a second; never the code.
  void Announce(bool on);

  void LetEveListen(bool listen);
  bool EveListens() const { return state_.EveListens(); }
  void Remove(const QString& name);
  // End(): every member told that the class has ended; the server stops.
  void End();

  const ClassState& State() const { return state_; }

 signals:
  // The roster changed (a member came, went, lost the connection, sent a key).
  void RosterChanged();
  // One line of what happened, for a log.
  void Event(const QString& line);

 private:
  void Connected();
  void Apply(std::vector<Outgoing> out);
  void Dropped(ConnectionId id);
  void Flush();  // the events of the state as signals

  std::unique_ptr<QWebSocketServer> server_;
  std::map<ConnectionId, QWebSocket*> sockets_;
  ConnectionId next_ = 1;
  ClassState state_;
  Beacon* beacon_ = nullptr;
  QString error_;
};

// FirstNetworkAddress(): this machine's first IPv4 address that is up and
// not a loopback one, else 127.0.0.1.
QHostAddress FirstNetworkAddress();

// NewClassCode(): six characters from an alphabet without look-alikes
// (no 0/O, 1/I/L, 2/Z, 5/S, 8/B, 6/G), drawn from the system's random source.
QString NewClassCode();

}  // namespace classroom

#endif
