// SPDX-License-Identifier: MIT
// The reasons a host gives in its refused and error frames, and the
// problems of a name: on the wire always in English, the protocol's own
// words (docs/protocol.md), whatever the language of the host; a window or
// the command line shows them in its own language with Shown. A reason is
// written from its pattern with i18n::Format, its places the values (a
// number's digits, a name as it is). Plain C++, no Qt.
#ifndef CLASSROOM_REASONS_H
#define CLASSROOM_REASONS_H

#include <string>
#include <string_view>

#include "text/translate.h"

namespace classroom::reason {

// A join that is not taken (refused).
inline constexpr const char* kVersion =
    QT_TRANSLATE_NOOP("classroom/reasons", "this class speaks protocol version %1, not %2");
inline constexpr const char* kTooManyWrongCodes = QT_TRANSLATE_NOOP(
    "classroom/reasons", "too many wrong codes from this address: try again in a minute");
inline constexpr const char* kWrongCode =
    QT_TRANSLATE_NOOP("classroom/reasons", "wrong class code");
inline constexpr const char* kNameTaken =
    QT_TRANSLATE_NOOP("classroom/reasons", "the name '%1' is taken");
inline constexpr const char* kFull =
    QT_TRANSLATE_NOOP("classroom/reasons", "the class is full (%1 members)");
inline constexpr const char* kRemoved =
    QT_TRANSLATE_NOOP("classroom/reasons", "removed from the class by the teacher");

// A frame that is not taken (error).
inline constexpr const char* kSeatTakenBack =
    QT_TRANSLATE_NOOP("classroom/reasons", "the seat was taken back");
inline constexpr const char* kTooManyBadFrames =
    QT_TRANSLATE_NOOP("classroom/reasons", "disconnected after %1 frames that could not be taken");
inline constexpr const char* kJoinedAlready =
    QT_TRANSLATE_NOOP("classroom/reasons", "this connection has joined already");
inline constexpr const char* kJoinFirst =
    QT_TRANSLATE_NOOP("classroom/reasons", "the first frame must be join");
inline constexpr const char* kNoSuchMember =
    QT_TRANSLATE_NOOP("classroom/reasons", "no member is named '%1'");

// What is wrong with a name (NameProblem).
inline constexpr const char* kNameEmpty =
    QT_TRANSLATE_NOOP("classroom/reasons", "a name must not be empty");
inline constexpr const char* kNameControls =
    QT_TRANSLATE_NOOP("classroom/reasons", "a name must not hold control characters");
inline constexpr const char* kNameLong =
    QT_TRANSLATE_NOOP("classroom/reasons", "a name has at most %1 characters, this one %2");

}  // namespace classroom::reason

namespace classroom {

// Shown(reason): a reason of the patterns above in the current language,
// its values as the wire gave them; any other text (a host of another
// version, a frame that did not read) as it is.
std::string Shown(std::string_view reason);

}  // namespace classroom

#endif
