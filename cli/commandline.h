// SPDX-License-Identifier: MIT
// rsa-demo run with a command: the command line, without a window and without Qt.
#ifndef CLI_COMMANDLINE_H
#define CLI_COMMANDLINE_H

// RunCommandLine(argc, argv): runs the command that the arguments name, its
// output on standard output or in OUT, messages on standard error only;
// returns the exit status: 0 on success, 1 when the data or a file fails, 2
// on a usage error (with a hint to --help).
int RunCommandLine(int argc, char* argv[]);

#endif
