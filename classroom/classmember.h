// SPDX-License-Identifier: MIT
// A member of a class: a WebSocket to the host's /class that sends the join
// and then the member's frames, reads the host's frames, and after a lost
// connection joins again by itself with the seat's token (every
// kRejoinInterval), until the class ends, the join is refused or the member
// leaves. A first join that reaches no host is said once (Unreachable). Qt Core, Network and
// WebSockets; no widgets.
#ifndef CLASSROOM_CLASSMEMBER_H
#define CLASSROOM_CLASSMEMBER_H

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include "classroom/protocol.h"

namespace classroom {

inline constexpr int kRejoinInterval = 2000;  // milliseconds

class ClassMember : public QObject {
  Q_OBJECT

 public:
  enum class Status { Idle, Connecting, Joined, Lost, Refused, Ended };

  explicit ClassMember(QObject* parent = nullptr);
  ~ClassMember() override;

  // Join(url, join): connects and joins; a token of an earlier welcome in
  // join takes that seat back.
  void Join(const QUrl& url, classroom::Join join);
  // Send(frame): sent at once while joined; false (nothing sent) otherwise.
  bool Send(const MemberFrame& frame);
  // SendText(text): a frame as it is, for a scripted member; false unless joined.
  bool SendText(const QString& text);
  // Leave(): says leave and closes; no rejoining after it.
  void Leave();

  Status GetStatus() const { return status_; }
  // The seat's name and token from the last welcome.
  const QString& Name() const { return name_; }
  const std::string& Token() const { return join_.token; }

 signals:
  // Every frame the host sends, as it came (text), and read (frame).
  void Text(const QString& text);
  void Frame(const classroom::HostFrame& frame);
  void Welcomed(const classroom::Welcome& welcome);
  void Refused(const QString& reason);
  void Ended();
  // The connection was lost; the member tries to join again.
  void Lost();
  // A frame of the host that does not read.
  void Unreadable(const QString& reason);
  // The first join found no class there (the system's reason); no new try.
  void Unreachable(const QString& reason);

 private:
  void Open();
  void Received(const QString& text);
  void Closed();

  QWebSocket socket_;
  QTimer rejoin_;
  QUrl url_;
  classroom::Join join_;
  QString name_;
  Status status_ = Status::Idle;
};

}  // namespace classroom

#endif
