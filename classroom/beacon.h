// SPDX-License-Identifier: MIT
// The beacon of a class: a small UDP broadcast, once a second, on port
// kBeaconPort, that announces a class's name, address and port (never its
// join code), so that the students' windows list the classes near them.
// RSA_DEMO_BEACON_ADDRESS, when set, names the one address it goes to instead
// (the tests keep it on loopback). One datagram is one JSON object:
//   {"type":"rsa-demo-class","version":1,"class":"7b","address":"10.0.0.5","port":"4711"}
// Qt Core and Network; no widgets.
#ifndef CLASSROOM_BEACON_H
#define CLASSROOM_BEACON_H

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>
#include <optional>
#include <vector>

namespace classroom {

inline constexpr quint16 kBeaconPort = 45677;

// A class the beacon announced.
struct FoundClass {
  QString name;
  QString address;
  quint16 port = 0;
  QString Url() const;  // ws://address:port/class
  friend bool operator==(const FoundClass&, const FoundClass&) = default;
};

// BeaconDatagram(found), ReadBeacon(bytes): the datagram of a class, and the
// class a datagram announces (none for anything else).
QByteArray BeaconDatagram(const FoundClass& found);
std::optional<FoundClass> ReadBeacon(const QByteArray& bytes);

// Announces one class while it lives.
class Beacon : public QObject {
  Q_OBJECT

 public:
  Beacon(FoundClass announced, quint16 port = kBeaconPort, QObject* parent = nullptr);
  void Start();
  void Stop();

 private:
  void Send();

  FoundClass announced_;
  quint16 port_;
  QUdpSocket socket_;
  QTimer timer_;
};

// Listens for beacons and keeps the classes heard in the last few seconds.
class BeaconListener : public QObject {
  Q_OBJECT

 public:
  explicit BeaconListener(quint16 port = kBeaconPort, QObject* parent = nullptr);
  // Start(): false when the port cannot be bound (another program holds it alone).
  bool Start();
  // Classes(): those heard in the last 5 seconds, in the order first heard.
  std::vector<FoundClass> Classes() const;

 signals:
  void ClassesChanged();

 private:
  void Read();
  void Expire();

  struct Heard {
    FoundClass found;
    QDateTime last;
  };
  quint16 port_;
  QUdpSocket socket_;
  QTimer expiry_;
  std::vector<Heard> heard_;
};

}  // namespace classroom

#endif
