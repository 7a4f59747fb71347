// SPDX-License-Identifier: MIT
// The command line's worksheet command:
//   rsa-demo worksheet --names FILE [--digits D] [--seed TEXT]
//                      [--output OUT.pdf] [--answers KEY.csv]
// It needs no display: without QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY
// it draws on Qt's offscreen platform.
#ifndef PRINT_WORKSHEETCOMMAND_H
#define PRINT_WORKSHEETCOMMAND_H

// RunWorksheetCommand(argc, argv): argv[1] is "worksheet". Writes the
// worksheets (print/worksheet.h) and returns the exit status: 0 done (also
// for --help, which prints the usage); 1 when the names file cannot be read,
// is empty or names a student twice, or an output cannot be written, with
// the reason on standard error and no output file written; 2 on a usage
// error (digits outside 2 to 9, an unknown option, --names missing, an
// output that would overwrite the names file or the other output), with a
// hint to --help. Creates the QGuiApplication it needs when there is none.
int RunWorksheetCommand(int argc, char* argv[]);

#endif
