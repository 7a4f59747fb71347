// The texts of the box that shows a failure. Plain C++, no Qt.
#ifndef CONTROLS_FAILURETEXT_H
#define CONTROLS_FAILURETEXT_H

#include <string>
#include <string_view>

// FailureMessage(message): the message with "." appended when its last
// character sorts after "." ("Division by zero." but "... bounds (-1)").
std::string FailureMessage(std::string_view message);

// ApplicationTitle(programPath): the program file's name without its folder,
// cut at its first ".", every character after the first in lower case.
std::string ApplicationTitle(std::string_view programPath);

#endif
