// SPDX-License-Identifier: MIT
#include "rsa/worksheetexport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <exception>

namespace {

// Runs WriteWorksheets() on a worker thread behind a window-modal progress dialog, and returns its
// result or rethrows its failure to the caller. The call blocks, but a local event loop keeps the
// dialog painting and its Cancel button working. The worker uses this function's locals by
// reference, so the function must not return before the worker has finished.
constexpr int kSteps = 1000;  // of the progress bar
constexpr int kShowAfterMs = 300;

}  // namespace

std::size_t ExportWorksheets(QWidget* parent, const WorksheetFiles& files,
                             const WorksheetSetting& setting) {
  QProgressDialog progress(
      QCoreApplication::translate("ExportWorksheets", "Making the worksheets…"),
      QCoreApplication::translate("ExportWorksheets", "Cancel"), 0, kSteps, parent);
  progress.setObjectName("WorksheetsProgress");
  progress.setWindowTitle(QCoreApplication::translate("ExportWorksheets", "Worksheets"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setMinimumDuration(kShowAfterMs);
  progress.setValue(0);

  std::atomic<bool> cancelled = false;
  std::atomic<int> shown = 0;  // the bar's value last sent to the window's thread
  QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&] {
    cancelled = true;
    progress.setLabelText(
        QCoreApplication::translate("ExportWorksheets", "Stopping: no file is written…"));
  });
  // Told from the worker: the bar moves only when its value changes, by a
  // queued call that is dropped once the dialog is gone.
  const WorksheetProgress told = [&](std::size_t done, std::size_t total) {
    // Multiplying first keeps the fraction: 3 of 8 gives 375. Of 10000, counts 10 to 19 all give 1
    // and post one call.
    const int value = total == 0 ? kSteps : static_cast<int>(done * kSteps / total);
    if (shown.exchange(value) != value) {
      QMetaObject::invokeMethod(
          &progress, [&progress, value] { progress.setValue(value); }, Qt::QueuedConnection);
    }
    // Cancelling only sets the flag; the worker learns of it at its next progress call.
    return !cancelled.load();
  };

  std::exception_ptr failure;
  QFutureWatcher<std::size_t> watcher;
  QEventLoop loop;
  // Connected before the future is set, so that the finish of a quick job is not missed.
  QObject::connect(&watcher, &QFutureWatcher<std::size_t>::finished, &loop, &QEventLoop::quit);
  watcher.setFuture(QtConcurrent::run([&]() -> std::size_t {
    try {
      return WriteWorksheets(files, setting, Opening::NoWait, told);
    } catch (...) {
      // Carried across by hand, so the caller catches the original exception type; the 0 is never
      // returned to it.
      failure = std::current_exception();
      return 0;
    }
  }));
  if (!watcher.isFinished()) loop.exec();
  watcher.waitForFinished();
  if (failure) std::rethrow_exception(failure);
  return watcher.result();
}
