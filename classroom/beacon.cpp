// SPDX-License-Identifier: MIT
#include "classroom/beacon.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>

namespace classroom {

namespace {

// Announces a class over UDP and collects the announcements of others. BeaconDatagram and
// ReadBeacon are the two halves of one JSON format, so a change to one needs the other. Beacon
// sends its datagram every second once started; BeaconListener reads those that arrive, stamps
// each class with the time it was last heard and drops it once it has been silent for kHeardFor.
// With 5000 ms against a 1000 ms sending interval, a few lost datagrams in a row don't remove a
// class.
constexpr int kHeardFor = 5000;  // milliseconds a class stays listed after its last beacon

}  // namespace

QString FoundClass::Url() const {
  return QStringLiteral("ws://%1:%2/class").arg(address).arg(port);
}

QByteArray BeaconDatagram(const FoundClass& found) {
  // The port travels as a string because ReadBeacon takes it with toString(), which gives an empty
  // string for a JSON number, and the datagram would then be refused.
  QJsonObject json{{"type", "rsa-demo-class"},
                   {"version", 1},
                   {"class", found.name},
                   {"address", found.address},
                   {"port", QString::number(found.port)}};
  return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

std::optional<FoundClass> ReadBeacon(const QByteArray& bytes) {
  if (bytes.size() > 1024) return std::nullopt;
  const QJsonDocument document = QJsonDocument::fromJson(bytes);
  if (!document.isObject()) return std::nullopt;
  const QJsonObject json = document.object();
  if (json.value("type").toString() != "rsa-demo-class") return std::nullopt;
  bool portRead = false;
  // Read into a type wider than the port, so that 70000 is seen and refused below; cast straight
  // to 16 bits it would become 4464.
  const uint port = json.value("port").toString().toUInt(&portRead);
  const QString name = json.value("class").toString();
  const QHostAddress address(json.value("address").toString());
  if (!portRead || port == 0 || port > 65535 || address.isNull() || name.isEmpty() ||
      name.size() > 80) {
    return std::nullopt;
  }
  // The address is written back from its parsed form, so two spellings of one address compare
  // equal in BeaconListener::Read.
  return FoundClass{name, address.toString(), static_cast<quint16>(port)};
}

Beacon::Beacon(FoundClass announced, quint16 port, QObject* parent)
    : QObject(parent), announced_(std::move(announced)), port_(port) {
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &Beacon::Send);
}

void Beacon::Start() {
  // The first datagram goes out at once, as the timer first fires a second later.
  Send();
  timer_.start();
}

void Beacon::Stop() { timer_.stop(); }

void Beacon::Send() {
  const QByteArray datagram = BeaconDatagram(announced_);
  // RSA_DEMO_BEACON_ADDRESS: the one address to announce to instead of the
  // networks (the tests give 127.0.0.1, so that nothing leaves the machine).
  const QString only = qEnvironmentVariable("RSA_DEMO_BEACON_ADDRESS");
  if (!only.isEmpty()) {
    socket_.writeDatagram(datagram, QHostAddress(only), port_);
    return;
  }
  // The limited broadcast, and each network's own broadcast address, which
  // reaches further where the limited one is not routed.
  socket_.writeDatagram(datagram, QHostAddress::Broadcast, port_);
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    if (!(interface.flags() & QNetworkInterface::IsUp) ||
        !(interface.flags() & QNetworkInterface::CanBroadcast)) {
      continue;
    }
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
      // Entries without a broadcast address, as with IPv6, are skipped. A listener may get the
      // same beacon by several of these ways; Read only refreshes the class then.
      if (!entry.broadcast().isNull()) socket_.writeDatagram(datagram, entry.broadcast(), port_);
    }
  }
}

BeaconListener::BeaconListener(quint16 port, QObject* parent) : QObject(parent), port_(port) {
  connect(&socket_, &QUdpSocket::readyRead, this, &BeaconListener::Read);
  expiry_.setInterval(1000);
  connect(&expiry_, &QTimer::timeout, this, &BeaconListener::Expire);
}

bool BeaconListener::Start() {
  // Sharing the address lets several listeners on one machine hold the port together.
  if (!socket_.bind(QHostAddress::AnyIPv4, port_,
                    QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
    return false;
  }
  expiry_.start();
  return true;
}

std::vector<FoundClass> BeaconListener::Classes() const {
  std::vector<FoundClass> classes;
  for (const Heard& heard : heard_) classes.push_back(heard.found);
  return classes;
}

void BeaconListener::Read() {
  bool changed = false;
  while (socket_.hasPendingDatagrams()) {
    // A datagram cut at 4096 bytes is still over ReadBeacon's limit of 1024, so it is refused, not
    // read in part.
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(socket_.pendingDatagramSize(), 4096)),
                     '\0');
    socket_.readDatagram(bytes.data(), bytes.size());
    const std::optional<FoundClass> found = ReadBeacon(bytes);
    if (!found) continue;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Name, address and port must all match: a class that comes back on another port is a new
    // entry, and the old one expires.
    auto same = std::find_if(heard_.begin(), heard_.end(),
                             [&](const Heard& heard) { return heard.found == *found; });
    if (same != heard_.end()) {
      same->last = now;
    } else if (heard_.size() < 100) {
      heard_.push_back({*found, now});
      changed = true;
    }
  }
  // One signal for the whole batch, and none when known classes were only refreshed.
  if (changed) emit ClassesChanged();
}

void BeaconListener::Expire() {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Checked once a second, so a class goes between about 5 and 6 seconds after its last beacon.
  // remove_if keeps the order of the rest, which Classes() relies on.
  const auto old = std::remove_if(heard_.begin(), heard_.end(), [&](const Heard& heard) {
    return heard.last.msecsTo(now) > kHeardFor;
  });
  if (old == heard_.end()) return;
  heard_.erase(old, heard_.end());
  emit ClassesChanged();
}

}  // namespace classroom
