// SPDX-License-Identifier: MIT
// The teaching layer of the window: the explanation pane, which shows the
// explanation of the last action, and the warnings of the moment, each as a
// mark beside the control concerned, in that control's accessible description
// and at the top of the pane. It only shows; it never changes what a command does.
#ifndef RSA_TEACHINGPANE_H
#define RSA_TEACHINGPANE_H

#include <QObject>
#include <QString>
#include <vector>

#include "explain/warnings.h"
#include "session/outcome.h"

class QAbstractButton;
class QTextBrowser;
class QWidget;
class TWarningMark;

class TeachingPane : public QObject {
  Q_OBJECT

 public:
  // Where the warnings of one target show.
  struct Marked {
    explain::Target target = explain::Target::P;
    QWidget* anchor = nullptr;        // the mark stands right of it (a label) ...
    QWidget* right = nullptr;         // ... or, when given, between it and this control
    std::vector<QWidget*> described;  // the controls whose description carries the warning
    // The mark's object name and, translated in context TeachingPane, its
    // accessible name: QT_TRANSLATE_NOOP("TeachingPane", "Warning about p").
    const char* name = "";
  };

  // TeachingPane(pane, toggle, marks): the pane is open while the checkable
  // toggle is checked (F1 within the toggle's window toggles it); whoever
  // places the pane shows and hides it on OpenChanged.
  TeachingPane(QTextBrowser* pane, QAbstractButton* toggle, std::vector<Marked> marks);

  bool IsOpen() const;
  void Open(bool open);
  // SetExplanation(explanation, withWarnings): the explanation of the last
  // action, made when the pane shows it, below the warnings of the moment
  // when withWarnings (they are the key page's: an action of another page
  // shows its own); an empty one keeps what is there.
  void SetExplanation(session::Explanation explanation, bool withWarnings = true);
  // SetWarnings(warnings): the warnings of the moment, by target.
  void SetWarnings(std::vector<explain::ControlWarning> warnings);
  // PlaceMarks(): the marks beside their controls, after these moved.
  void PlaceMarks();
  // SaveExplanation(): what the pane shows, saved as HTML or as a PDF (by the
  // file's extension) through a file dialog; PrintExplanation(): printed
  // through the print dialog. Both are in the pane's context menu.
  void SaveExplanation();
  void PrintExplanation();

 signals:
  void OpenChanged(bool open);

 private:
  void Refresh();
  void SetUpMenu();
  QString Said(explain::Target target) const;

  QTextBrowser* pane_;
  QAbstractButton* toggle_;
  struct Mark {
    Marked place;
    TWarningMark* mark;
    std::vector<QString> descriptions;  // of the described controls, without a warning
  };
  std::vector<Mark> marks_;
  session::Explanation explanation_;
  bool withWarnings_ = true;
  std::vector<explain::ControlWarning> warnings_;
};

#endif
