// SPDX-License-Identifier: MIT
// The texts of the box that shows a failure. Plain C++, no Qt.
#ifndef TEXT_FAILURETEXT_H
#define TEXT_FAILURETEXT_H

#include <string>
#include <string_view>

#include "text/translate.h"

// FailureMessage(message): the message with "." appended when its last
// character sorts after "." ("Division by zero." but "... bounds (-1)").
std::string FailureMessage(std::string_view message);

// FailureText(message): what the failure box says: FailureMessage(message),
// and for a failure a learner meets by a slip, one sentence that says what to
// do (no key row selected, more rows than a list holds).
std::string FailureText(std::string_view message);

// ShortForBox(text): the text as a message box can show it: a text longer
// than kBoxTextLimit keeps its beginning and its end around " ... ".
inline constexpr std::size_t kBoxTextLimit = 1000;
std::string ShortForBox(std::string_view text);

// The failures of a list's operations, in the current language: a row that
// does not exist (-1: none selected), and a list that holds no more rows
// (InsertLineMessage(), kInsertLineMessage its English source).
std::string ListIndexMessage(long long row);
inline constexpr const char* kInsertLineMessage =
    QT_TRANSLATE_NOOP("text/failuretext", "Unable to insert a line");
inline std::string InsertLineMessage() {
  return i18n::translate("text/failuretext", kInsertLineMessage);
}

// Escaped(text, which): the text with each control byte (0x00-0x1F, 0x7F),
// and with Escape::ControlsAndHigh each byte 0x80-0xFF too, written \xNN (two
// upper-case hexadecimal digits); every other byte as it is, so that the
// result is printable and escaping it again changes nothing.
// Escape::ControlsAndInvalid keeps the characters of valid UTF-8 ("A–Z") and
// escapes the controls, the C1 controls U+0080-U+009F (each of their bytes)
// and every byte that is not part of a valid UTF-8 character.
enum class Escape { Controls, ControlsAndHigh, ControlsAndInvalid };
std::string Escaped(std::string_view text, Escape which);

// ShownMessage(message): a message that is not valid UTF-8 as the failure box
// shows it, in UTF-8. Our own texts are UTF-8 (German with its umlauts, "A–Z"),
// and a message that quotes a control's text holds the window's bytes: a
// message with no character of UTF-8 beyond ASCII is the window's bytes, each
// shown as ShownUtf8 shows it; one that holds both keeps its characters of
// UTF-8 and shows each other byte so.
std::string ShownMessage(std::string_view message);

// ForTerminal(message): a message as a terminal shows it: cut as ShortForBox
// cuts it, then every byte outside printable ASCII escaped.
std::string ForTerminal(std::string_view message);

// ApplicationTitle(programPath): the program file's name without its folder,
// cut at its first ".", every character after the first in lower case.
std::string ApplicationTitle(std::string_view programPath);

#endif
