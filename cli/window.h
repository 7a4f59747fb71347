// SPDX-License-Identifier: MIT
// The window lives in a program of its own, rsa-demo-window, so that the
// command line starts without loading Qt: rsa-demo runs it in its own place
// (exec) when called without arguments or for the worksheet command.
#ifndef CLI_WINDOW_H
#define CLI_WINDOW_H

#include <optional>
#include <string>

// The window program's file name.
inline constexpr const char* kWindowProgram = "rsa-demo-window";

// WindowProgram(folder): the window program beside a program in that folder
// (a build tree), else in folder/../libexec/rsa-demo/ (an installation), the
// first of them that is an executable file; none when neither is.
std::optional<std::string> WindowProgram(const std::string& folder);

// RunWindow(argv): execs the window program that belongs to this very
// program (found from /proc/self/exe) with the same arguments; returns only
// when it cannot, with exit status 1 after saying why on standard error.
int RunWindow(char* argv[]);

#endif
