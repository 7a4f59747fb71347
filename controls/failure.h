// SPDX-License-Identifier: MIT
// How a failing command is shown: one modal box with an error icon and a
// single OK button, the failure's message as its text, the program's title as
// its caption. Then the application carries on.
#ifndef CONTROLS_FAILURE_H
#define CONTROLS_FAILURE_H

#include <QString>
#include <exception>
#include <functional>
#include <string_view>

#include "text/translate.h"

class QWidget;

// ShowFailure: the box for a failure with this message.
void ShowFailure(QWidget* parent, std::string_view message);

// ShowFailureOffering(parent, message, question, button): the box for a
// failure with a question below its message and, unless button is empty, a
// button for what it offers beside OK, which stays the default; true when
// the offer is taken (the button clicked, or pressed by keyboard).
bool ShowFailureOffering(QWidget* parent, std::string_view message, const QString& question,
                         const QString& button);

// Tests see failures without a modal box: while a display is set, it gets the
// caption and text that the box would show, and no box appears.
using FailureDisplay = std::function<void(const QString& caption, const QString& text)>;
void SetFailureDisplay(FailureDisplay display);
// And offers: while an offer display is set, it gets the caption, the text,
// the question and the button, and its answer says whether the offer is
// taken; without one, a failure display gets the caption and text and the
// offer is not taken.
using OfferDisplay = std::function<bool(const QString& caption, const QString& text,
                                        const QString& question, const QString& button)>;
void SetOfferDisplay(OfferDisplay display);

// RunGuarded(parent, command): runs a command; whatever it throws ends it there
// and is shown, and never reaches the event loop.
template <typename Command>
void RunGuarded(QWidget* parent, Command&& command) {
  try {
    command();
  } catch (const std::exception& failure) {
    ShowFailure(parent, failure.what());
  } catch (...) {
    ShowFailure(parent, i18n::translate("controls/failure", "Unknown failure"));
  }
}

#endif
