// SPDX-License-Identifier: MIT
// The worksheets made off the window's thread, with a progress dialog and
// Cancel, so that a class of thousands keeps the window responsive.
#ifndef RSA_WORKSHEETEXPORT_H
#define RSA_WORKSHEETEXPORT_H

#include <cstddef>

#include "print/worksheet.h"

class QWidget;

// ExportWorksheets(parent, files, setting): WriteWorksheets on a thread of
// its own (Opening::NoWait) while a progress dialog over the parent's window
// (object name "WorksheetsProgress") shows how far it is and offers Cancel;
// the window's events are served meanwhile. Returns the number of sheets;
// fails as WriteWorksheets does, with EWorksheetCancelled after Cancel
// (then no file is written). Returns only once the thread has ended.
std::size_t ExportWorksheets(QWidget* parent, const WorksheetFiles& files,
                             const WorksheetSetting& setting);

#endif
