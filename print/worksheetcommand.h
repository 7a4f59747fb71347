// SPDX-License-Identifier: MIT
// The command line's worksheet command:
//   rsa-demo worksheet --names FILE [--digits D] [--seed TEXT]
//                      [--output OUT.pdf] [--key KEY.pdf] [--answers KEY.csv]
//                      [--page-size a4|letter]
// It needs no display: it always draws on Qt's offscreen platform, whatever
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM say.
#ifndef PRINT_WORKSHEETCOMMAND_H
#define PRINT_WORKSHEETCOMMAND_H

// RunWorksheetCommand(argc, argv): argv[1] is "worksheet". Writes the
// worksheets (print/worksheet.h) and returns the exit status: 0 done (also
// for --help, which prints the usage); 1 when the names file cannot be read,
// is empty or names a student twice, or an output cannot be written, with
// the reason on standard error and no output file written; 2 on a usage
// error (digits outside 2 to 9, an unknown option or page size, --names
// missing, an output that would overwrite the names file or another
// output), with a hint to --help. Every message has its control characters
// escaped. Creates the QGuiApplication it needs when there is none.
int RunWorksheetCommand(int argc, char* argv[]);

#endif
