// SPDX-License-Identifier: MIT
// What the explanation pane shows, kept and handed out: saved as HTML or as a
// PDF (Qt's own QPdfWriter), or printed through the print dialog.
#ifndef PRINT_DOCUMENT_H
#define PRINT_DOCUMENT_H

#include <QByteArray>
#include <QString>
#include <stdexcept>

class QTextDocument;
class QWidget;

// A document that cannot be saved: the reason, naming the file.
class EDocumentFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// IsPdfPath(path): whether the file's name ends in ".pdf", in any case.
bool IsPdfPath(const QString& path);

// DocumentPdf(document): the document on A4 pages in a type of 10 points
// (whatever the zoom of the window it comes from), page numbers at the foot.
QByteArray DocumentPdf(const QTextDocument& document);

// SaveDocument(document, path): the document as a PDF when the path ends in
// ".pdf", else as HTML in UTF-8; the file replaced whole or not at all.
// Fails with EDocumentFile ("cannot write 'x.pdf': Permission denied").
void SaveDocument(const QTextDocument& document, const QString& path);

// PrintDocument(document, parent): the print dialog, then the document on
// the printer chosen; false when the dialog was cancelled.
bool PrintDocument(const QTextDocument& document, QWidget* parent);

#endif
