// SPDX-License-Identifier: MIT
#include "rsa/teachingpane.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "controls/failure.h"
#include "controls/listbox.h"
#include "controls/qtext.h"
#include "controls/warningmark.h"
#include "print/document.h"
#include "rsa/explainview.h"

// Shows explanations as HTML in a text browser and puts warnings beside the controls they concern.
// The checked state of the toggle button is the only record of whether the pane is open: Open()
// and the help key change it, and its toggled signal does the rest. SetExplanation() and
// SetWarnings() store what they are given and end in Refresh(), which builds the page only while
// the pane is open. The constructor copies each control's own description before a warning is
// added to it, because SetWarnings() composes its texts from that copy.
TeachingPane::TeachingPane(QTextBrowser* pane, QAbstractButton* toggle, std::vector<Marked> marks)
    : QObject(pane), pane_(pane), toggle_(toggle) {
  connect(toggle_, &QAbstractButton::toggled, this, [this](bool open) {
    emit OpenChanged(open);  // the window gives the pane its room
    if (open) Refresh();
  });
  auto* help = new QShortcut(QKeySequence::HelpContents, toggle_->window());
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, toggle_, &QAbstractButton::toggle);

  for (Marked& place : marks) {
    Mark mark{place, new TWarningMark(place.anchor->parentWidget()), {}};
    // Named, so that a screen reader says which control the warning is about.
    mark.mark->setAccessibleName(tr(place.name));
    mark.mark->setObjectName(place.name);
    // One entry for each described control, in the same order: SetWarnings() pairs the two lists
    // by index, so list boxes get an entry too, though theirs is not read.
    for (const QWidget* control : place.described)
      mark.descriptions.push_back(control->accessibleDescription());
    marks_.push_back(std::move(mark));
  }
  PlaceMarks();
  SetUpMenu();
}

void TeachingPane::SetUpMenu() {
  // The pane's own menu, then the explanation saved or printed for a class.
  const auto action = [this](const char* name, const QString& text, QKeySequence keys) {
    auto* made = new QAction(text, pane_);
    made->setObjectName(name);
    made->setShortcut(keys);
    made->setShortcutContext(Qt::WidgetShortcut);  // while the pane has the focus
    pane_->addAction(made);
    return made;
  };
  QAction* save = action("SaveExplanation", tr("Save explanation\u2026"), QKeySequence::Save);
  QAction* print = action("PrintExplanation", tr("Print\u2026"), QKeySequence::Print);
  connect(save, &QAction::triggered, this, &TeachingPane::SaveExplanation);
  connect(print, &QAction::triggered, this, &TeachingPane::PrintExplanation);
  pane_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pane_, &QWidget::customContextMenuRequested, this, [this, save, print](QPoint at) {
    // The request comes in viewport coordinates, while the standard menu wants a place in the
    // document, so the scroll offsets are added. The menu is deleted when the handler ends; both
    // actions belong to the pane and outlive it.
    const QPoint scrolled(pane_->horizontalScrollBar()->value(),
                          pane_->verticalScrollBar()->value());
    const std::unique_ptr<QMenu> menu(pane_->createStandardContextMenu(at + scrolled));
    menu->addSeparator();
    menu->addAction(save);
    menu->addAction(print);
    menu->exec(pane_->viewport()->mapToGlobal(at));
  });
}

void TeachingPane::SaveExplanation() {
  const QString pdf = "PDF (*.pdf)";
  QString filter;
  QString path =
      QFileDialog::getSaveFileName(pane_, tr("Save the explanation"), tr("explanation") + ".html",
                                   "HTML (*.html *.htm);;" + pdf, &filter);
  if (path.isEmpty()) return;
  // A name typed without a suffix gets that of the chosen filter: "keys" becomes "keys.pdf" under
  // PDF and "keys.html" otherwise, while "keys.htm" stays as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += filter == pdf ? ".pdf" : ".html";
  RunGuarded(pane_, [&] {
    try {
      SaveDocument(*pane_->document(), path);
    } catch (const EDocumentFile& failure) {
      // The failure box shows bytes of its table; the message begins with a capital.
      QString text = QString::fromStdString(failure.what());
      text[0] = text[0].toUpper();
      throw std::runtime_error(AnsiText(text));
    }
  });
}

void TeachingPane::PrintExplanation() {
  RunGuarded(pane_, [&] { PrintDocument(*pane_->document(), pane_); });
}

bool TeachingPane::IsOpen() const { return toggle_->isChecked(); }

void TeachingPane::Open(bool open) { toggle_->setChecked(open); }

void TeachingPane::SetExplanation(session::Explanation explanation, bool withWarnings) {
  // An empty function leaves the explanation shown before, and its choice about warnings, in
  // place.
  if (!explanation) return;
  explanation_ = std::move(explanation);
  withWarnings_ = withWarnings;
  Refresh();
}

void TeachingPane::Refresh() {
  if (!IsOpen()) return;  // made when shown
  std::vector<std::string> warnings;
  if (withWarnings_) {
    for (const explain::ControlWarning& warning : warnings_) warnings.push_back(warning.text);
  }
  // Setting the HTML scrolls back to the top, so the reader's position is put back, cut to the new
  // length: 900 in a page that now scrolls only to 400 becomes 400.
  const int position = pane_->verticalScrollBar()->value();
  pane_->setHtml(ExplanationHtml(warnings, explanation_ ? explanation_() : explain::Document{}));
  pane_->verticalScrollBar()->setValue(std::min(position, pane_->verticalScrollBar()->maximum()));
}

// Joins the texts for one target, a line each, in the order of the warnings. With none the result
// is empty, and SetWarnings() passes that on too, so that a warning that has gone is cleared.
QString TeachingPane::Said(explain::Target target) const {
  QString text;
  for (const explain::ControlWarning& warning : warnings_) {
    if (warning.target != target) continue;
    // The marks' tooltips and the descriptions are plain text: powers in superscripts.
    text +=
        (text.isEmpty() ? "" : "\n") + QString::fromStdString(explain::Superscripted(warning.text));
  }
  return text;
}

void TeachingPane::SetWarnings(std::vector<explain::ControlWarning> warnings) {
  // Equal warnings end here, so the page is not rebuilt when nothing in them changed.
  if (warnings == warnings_) return;
  warnings_ = std::move(warnings);
  // The mark beside each control, and the same words for a screen reader,
  // added to what the control's description says of it.
  for (Mark& mark : marks_) {
    const QString text = Said(mark.place.target);
    mark.mark->SetWarning(text);
    for (std::size_t i = 0; i < mark.place.described.size(); ++i) {
      QWidget* control = mark.place.described[i];
      if (auto* list = qobject_cast<TListBox*>(control)) {
        list->SetWarning(text);
        continue;
      }
      // Composed from the saved description, not the current one, or each change would add another
      // warning to the last. Own text "Modulus" with warning "Too small" gives two lines, and
      // "Modulus" alone once the warning goes.
      const QString& own = mark.descriptions[i];
      control->setAccessibleDescription(text.isEmpty()  ? own
                                        : own.isEmpty() ? text
                                                        : own + "\n" + text);
    }
  }
  PlaceMarks();
  Refresh();
}

void TeachingPane::PlaceMarks() {
  for (Mark& mark : marks_) {
    if (mark.place.right) {
      mark.mark->PlaceBetween(mark.place.anchor, mark.place.right);
    } else {
      mark.mark->PlaceBeside(mark.place.anchor);
    }
  }
}
