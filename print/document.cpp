// SPDX-License-Identifier: MIT
#include "print/document.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

#include "text/fileio.h"
#include "text/translate.h"

namespace {

// Turns one rich-text document into PDF bytes, a file on disk or printed pages. Both paged outputs
// go through PaperCopy, so the caller's document is not altered, while HTML is taken from the
// document itself with its own default font. Saving builds the whole content in memory before it
// opens the target.
constexpr int kPoints = 10;  // the type of a saved or printed explanation
constexpr double kMarginMm = 18;

// A copy of the document in the type of paper, not the zoom of the screen.
std::unique_ptr<QTextDocument> PaperCopy(const QTextDocument& document) {
  std::unique_ptr<QTextDocument> copy(document.clone());
  QFont font = copy->defaultFont();
  font.setPointSize(kPoints);
  copy->setDefaultFont(font);
  return copy;
}

}  // namespace

bool IsPdfPath(const QString& path) { return path.endsWith(".pdf", Qt::CaseInsensitive); }

QByteArray DocumentPdf(const QTextDocument& document) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setCreator("rsa-demo");
  writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
  // print runs a painter of its own and ends it, which completes the PDF, so bytes is whole
  // although writer still stands at the return.
  PaperCopy(document)->print(&writer);
  return bytes;
}

void SaveDocument(const QTextDocument& document, const QString& path) {
  const QByteArray bytes = IsPdfPath(path) ? DocumentPdf(document) : document.toHtml().toUtf8();
  // The file system gets the path in the local encoding, the message below gets it in UTF-8.
  const std::string local = QFile::encodeName(path).toStdString();
  try {
    FileWriter file(local, Opening::NoWait);
    file.Write(std::string_view(bytes.constData(), bytes.size()));
    // A Write that throws skips this step, so the old file stays.
    file.Commit();
  } catch (const EFileSystem& failure) {
    throw EDocumentFile(i18n::Format(i18n::translate("print/document", "cannot write '%1': %2"),
                                     path.toStdString(), failure.what()));
  }
}

bool PrintDocument(const QTextDocument& document, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(
      QString::fromStdString(i18n::translate("print/document", "Print the explanation")));
  if (dialog.exec() != QDialog::Accepted) return false;
  PaperCopy(document)->print(&printer);
  return true;
}
