// SPDX-License-Identifier: MIT
// The Exercise page: a student types her name (and the class code, and the
// digits of her worksheet's primes), or primes of her own, and gets p, q, e,
// m and c′; she works out n, φ, d, c = m^e mod n and m′ = c′^d mod n by
// hand, types them, and Check (or Enter in an answer) says of each whether
// it is right, with a hint aimed at the likely slip when it is not; Reveal
// shows every answer with its working in the pane. A teacher makes the
// worksheets of a class here too (Worksheets…).
//
// The page works through the session's exercise (session/practice.h); an
// answer that is not right yet or revealed is in none of its texts,
// tooltips or accessible texts, nor in the pane.
#ifndef RSA_EXERCISEPAGE_H
#define RSA_EXERCISEPAGE_H

#include <array>

#include "rsa/page.h"
#include "session/practice.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TExercisePage : public TPage {
  Q_OBJECT

 public:
  explicit TExercisePage(session::Practice& practice, QWidget* parent = nullptr);

  void StartClick();       // what the exercise is made from changed: a new one
  void CheckClick();       // Check: each answer typed
  void RevealClick();      // Reveal: every answer, in the pane
  void WorksheetsClick();  // Worksheets…: a class's worksheets and answer key, through a dialog

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void SetUpControls();
  // FitWidths(): the fields as wide as their numbers need, in the present font (the zoom).
  void FitWidths();
  void BindHandlers();
  // AnswerEntered(index): Enter in an answer field checks; when that answer
  // is right, the next one not right yet takes the focus, else its text is
  // selected, so that what she types next replaces it.
  void AnswerEntered(int index);
  // Apply(outcome): the outcome to the window, then each verdict also the
  // accessible description of its answer field.
  void Apply(const session::Outcome& outcome);

  session::Practice& practice_;
  QLineEdit* name_ = nullptr;
  QLineEdit* classSeed_ = nullptr;
  QSpinBox* digits_ = nullptr;
  QLineEdit* p_ = nullptr;
  QLineEdit* q_ = nullptr;
  std::array<QLineEdit*, 5> answers_{};
  std::array<QLabel*, 5> verdicts_{};
  QPushButton* check_ = nullptr;
  QPushButton* reveal_ = nullptr;
  QPushButton* worksheets_ = nullptr;
  QLabel* worksheetsStatus_ = nullptr;
};

#endif
