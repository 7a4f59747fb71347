// SPDX-License-Identifier: MIT
#include "controls/failure.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "controls/failuretext.h"
#include "controls/qtext.h"

namespace {

FailureDisplay& Display() {
  static FailureDisplay display;
  return display;
}

}  // namespace

void SetFailureDisplay(FailureDisplay display) { Display() = std::move(display); }

void ShowFailure(QWidget* parent, std::string_view message) {
  const QString caption = QString::fromStdString(
      ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
  // A failure can quote a field of a million characters; the box shows its ends.
  const QString text = ShownText(ShortForBox(FailureMessage(message)));
  if (Display()) {
    Display()(caption, text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
  box.exec();
}
