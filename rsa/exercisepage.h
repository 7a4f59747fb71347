// SPDX-License-Identifier: MIT
// The Exercise page: a student types her name (and the class code, and the
// digits of her worksheet's primes), or primes of her own, and gets p, q, e,
// m and c′; she works out n, φ, d, c = m^e mod n and m′ = c′^d mod n by
// hand, types them, and Check (or Enter in an answer) says of each whether
// it is right, with a hint aimed at the likely slip when it is not; Reveal
// shows every answer with its working in the pane; for a class's worksheet
// only once the teacher's release code is typed. Use these keys opens the
// exercise's key on the Keys page and the name on the Exchange page. A
// teacher makes the worksheets of a class in the Teacher group at the end
// (Worksheets…). The page wraps its rows and puts labels above fields where
// it is narrow, so that it never needs scrolling sideways.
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
  void ReleaseTyped();     // the release code typed: Reveal unlocked when it is the class's
  // UseTheseKeysClick(): p, q and e opened on the Keys page (OpenKeys) and the
  // name offered to the Exchange page through the session.
  void UseTheseKeysClick();

  // The least size, its height that of the wrapped texts at the page's width.
  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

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
  // UpdateLocks(): Reveal and the release code as the exercise's lock stands.
  void UpdateLocks();
  // Arrange(narrow): the name, code and primes and the tasks in their grids:
  // on lines side by side, or (narrow) in one column, each label above its field.
  void Arrange(bool narrow);

  session::Practice& practice_;
  QLineEdit* name_ = nullptr;
  QLineEdit* classSeed_ = nullptr;
  QSpinBox* digits_ = nullptr;
  QLineEdit* p_ = nullptr;
  QLineEdit* q_ = nullptr;
  std::array<QLineEdit*, 5> answers_{};
  std::array<QLabel*, 5> verdicts_{};
  QWidget* from_ = nullptr;              // the grid of name, code, digits and own primes
  QWidget* tasks_ = nullptr;             // the grid of the tasks
  std::array<QLabel*, 5> fromLabels_{};  // name, code, digits, own p, q
  std::array<QLabel*, 5> taskLabels_{};
  bool narrow_ = false;
  int wideLeast_ = 0;    // the least width of the arrangement side by side
  int narrowLeast_ = 0;  // and of the one in one column
  QPushButton* check_ = nullptr;
  QPushButton* reveal_ = nullptr;
  QLineEdit* release_ = nullptr;
  QPushButton* useKeys_ = nullptr;
  QPushButton* worksheets_ = nullptr;
  QLabel* worksheetsStatus_ = nullptr;
};

#endif
