// SPDX-License-Identifier: MIT
#include "classroom/classmember.h"

namespace classroom {

ClassMember::ClassMember(QObject* parent) : QObject(parent) {
  socket_.setMaxAllowedIncomingMessageSize(kMaxFrameBytes * 16);
  rejoin_.setSingleShot(true);
  rejoin_.setInterval(kRejoinInterval);
  connect(&rejoin_, &QTimer::timeout, this, &ClassMember::Open);
  // join_ is read when the connection stands, so a rejoin carries the token, name and key as they
  // are by then.
  connect(&socket_, &QWebSocket::connected, this,
          [this] { socket_.sendTextMessage(QString::fromStdString(Encode(MemberFrame(join_)))); });
  connect(&socket_, &QWebSocket::textMessageReceived, this, &ClassMember::Received);
  connect(&socket_, &QWebSocket::disconnected, this, &ClassMember::Closed);
}

// The socket outlives the timer among the members: it must not call back while they go.
ClassMember::~ClassMember() { socket_.disconnect(this); }

void ClassMember::Join(const QUrl& url, classroom::Join join) {
  url_ = url;
  join_ = std::move(join);
  Open();
}

// status_ is Connecting until the welcome comes, not just until the socket connects, so Send and
// SendText refuse meanwhile.
void ClassMember::Open() {
  status_ = Status::Connecting;
  socket_.abort();
  socket_.open(url_);
}

bool ClassMember::Send(const MemberFrame& frame) {
  if (status_ != Status::Joined) return false;
  // The host overwrites the seat's key with the one in the join; an outdated key in join_ would
  // undo this change after a lost connection.
  if (const auto* key = std::get_if<SetKey>(&frame)) join_.key = key->key;  // for a rejoin
  socket_.sendTextMessage(QString::fromStdString(Encode(frame)));
  return true;
}

bool ClassMember::SendText(const QString& text) {
  if (status_ != Status::Joined) return false;
  socket_.sendTextMessage(text);
  return true;
}

void ClassMember::Leave() {
  rejoin_.stop();
  if (status_ == Status::Joined)
    socket_.sendTextMessage(QString::fromStdString(Encode(MemberFrame(classroom::Leave{}))));
  // Set before close(): Closed then sees Ended and starts no rejoin.
  status_ = Status::Ended;
  socket_.close();
}

void ClassMember::Received(const QString& text) {
  emit Text(text);
  HostFrame frame;
  try {
    frame = DecodeHostFrame(text.toStdString());
  } catch (const EProtocol& unreadable) {
    emit Unreadable(QString::fromUtf8(unreadable.what()));
    return;
  }
  if (const auto* welcome = std::get_if<Welcome>(&frame)) {
    // Name, token and status are set before the signal, so a slot of Welcomed can already Send.
    // The token is what later makes Closed try again instead of giving up.
    status_ = Status::Joined;
    name_ = QString::fromStdString(welcome->you);
    join_.token = welcome->token;
    join_.name = welcome->you;
    emit Welcomed(*welcome);
  } else if (const auto* refused = std::get_if<classroom::Refused>(&frame)) {
    // The host closes after a refusal, and Closed tells by this status that it must not try again.
    status_ = Status::Refused;
    emit Refused(QString::fromStdString(refused->reason));
  } else if (std::holds_alternative<classroom::Ended>(frame)) {
    status_ = Status::Ended;
  }
  emit Frame(frame);
  if (status_ == Status::Ended) emit Ended();
}

void ClassMember::Closed() {
  if (status_ == Status::Refused || status_ == Status::Ended || status_ == Status::Idle) return;
  if (join_.token.empty()) {
    // Never welcomed: the address is wrong or nobody hosts there; said once, not tried again.
    status_ = Status::Idle;
    emit Unreachable(socket_.errorString());
    return;
  }
  // Lost: the host went away or the network did; join again with the token.
  const bool wasJoined = status_ == Status::Joined;
  // Lost is emitted once for each outage: Joined to Lost emits; 2000 ms later Open sets
  // Connecting, and if that try fails, wasJoined is false and only the timer starts again.
  status_ = Status::Lost;
  if (wasJoined) emit Lost();
  rejoin_.start();
}

}  // namespace classroom
