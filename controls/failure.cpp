// SPDX-License-Identifier: MIT
#include "controls/failure.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringDecoder>
#include <QWidget>

#include "controls/qtext.h"
#include "text/failuretext.h"

namespace {

// The text with a place to break after every `run` characters that have no
// blank between them, so that the box can wrap a long number within the screen.
QString Wrappable(const QString& text, qsizetype run) {
  QString wrappable;
  wrappable.reserve(text.size() + text.size() / run);
  qsizetype since = 0;
  for (const QChar c : text) {
    since = c.isSpace() ? 0 : since + 1;
    wrappable += c;
    if (since == run) {
      wrappable += QChar(0x200B);  // zero width space
      since = 0;
    }
  }
  return wrappable;
}

// The message as the box shows it. Our own texts are UTF-8 (an alphabet's
// name "A–Z", a character of a file "U+4E2D 中"); a message that quotes a
// control's text holds the window's bytes, which are rarely valid UTF-8 once
// they leave ASCII (Windows-1252 "ë" is the lone byte 0xEB).
QString MessageText(std::string_view message) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded =
      utf8(QByteArrayView(message.data(), static_cast<qsizetype>(message.size())));
  return utf8.hasError() ? QString::fromStdString(ShownMessage(message)) : decoded;
}

FailureDisplay& Display() {
  static FailureDisplay display;
  return display;
}

OfferDisplay& Offers() {
  static OfferDisplay display;
  return display;
}

QString Caption() {
  return QString::fromStdString(
      ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

}  // namespace

void SetOfferDisplay(OfferDisplay display) { Offers() = std::move(display); }

bool ShowFailureOffering(QWidget* parent, std::string_view message, const QString& question,
                         const QString& button) {
  const QString text = MessageText(ShortForBox(FailureText(message)));
  if (Offers()) return Offers()(Caption(), text, question, button);
  if (Display()) {
    Display()(Caption(), text);
    return false;
  }
  QMessageBox box(QMessageBox::Critical, Caption(), Wrappable(text, 40), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(question);
  // Alt and the offer's first letter take it.
  QPushButton* offer =
      button.isEmpty() ? nullptr : box.addButton("&" + button, QMessageBox::AcceptRole);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);  // Escape declines
  box.exec();
  return offer != nullptr && box.clickedButton() == offer;
}

void SetFailureDisplay(FailureDisplay display) { Display() = std::move(display); }

void ShowFailure(QWidget* parent, std::string_view message) {
  const QString caption = Caption();
  // A failure can quote a field of a million characters; the box shows its ends.
  const QString text = MessageText(ShortForBox(FailureText(message)));
  if (Display()) {
    Display()(caption, text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, caption, Wrappable(text, 40), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  // A window of its own takes the desktop's font: the box speaks at its window's zoom.
  if (parent) box.setFont(parent->window()->font());
  box.exec();
}
