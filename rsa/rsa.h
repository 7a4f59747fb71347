// SPDX-License-Identifier: MIT
// The window of the RSA demo: p and q with their modulus, the key lists, the
// text memos and the number block. Every value lives in a control's text; the
// handlers read the texts they need, call the arithmetic and write the results
// back. A handler that fails ends where it fails, and the failure is shown.
#ifndef RSA_RSA_H
#define RSA_RSA_H

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "explain/document.h"
#include "explain/warnings.h"
#include "rsa/formlayout.h"
#include "ui_rsa.h"

class QScrollBar;
class TWarningMark;

class TForm1 : public QWidget, private Ui::TForm1 {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The zoom of the whole window, from 1 (the design) to 2; remembered for the next start.
  static constexpr double kZoomSteps[] = {1.0, 1.1, 1.25, 1.5, 1.75, 2.0};
  double Zoom() const { return zoom_; }
  void SetZoom(double zoom);
  void ZoomIn();
  void ZoomOut();

  void Button1Click();  // Generate: n and the key lists
  void Button2Click();  // Encript the plain text into the cipher text
  void Button3Click();  // Decript the cipher text into the plain text
  void eClick();        // a public key row selected: select its private key row
  void Button4Click();  // Encript the plain numbers
  void Button5Click();  // Decript the cipher numbers
  void AttackClick();   // Break: the eavesdropper's attack on n and e, in the explanation
  // Numbers beside the cipher text switched: the cipher text is converted to
  // the form checked, bytes (one symbol per byte) or numbers (each cipher
  // value in decimal); when it cannot be, the check box goes back and fails.
  void CipherNumbersClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The layout (rsalayout.cpp).
  void SetUpLayout();
  FormLayout::Needs Needs() const;
  // Relayout(): places the controls for the present size, zoom and content,
  // with scroll bars where the window is smaller than the least it needs.
  void Relayout();
  // UpdateMinimum(): makes the window's minimum the least size its content
  // can be squeezed to, within the screen; returns that least size.
  QSize UpdateMinimum();
  // Fit(preferred): a window size as near to `preferred` as the screen allows.
  QSize Fit(QSize preferred) const;
  // ContentChanged(): the numbers shown may need other widths; the window grows with them.
  void ContentChanged();
  void KeepVisible(QWidget* control);

  // The teaching layer (teaching.cpp): the explanation pane, which follows
  // the commands, and the warning marks beside the controls. It only reads.
  void SetUpTeaching();
  // Explained(handler): what the pane explains after a command ran (or failed).
  void Explained(void (TForm1::*handler)());
  void ExplainKeyRow();
  // SetExplanation(explanation): the explanation of the last action; computed when shown.
  void SetExplanation(std::function<explain::Document()> explanation);
  void ShowExplanation(bool open);
  void RefreshExplanation();
  int PaneWidth() const;
  explain::WindowState State() const;
  void UpdateWarnings();
  void PlaceMarks();

  void BindHandlers();
  void BindKeyboard();
  // SelectedExponent(list): the exponent of list e or d at the selected key row.
  std::int64_t SelectedExponent(const TListBox* list) const;
  // Modulus(): field n; TextModulus(): the same, refused when a cipher byte
  // cannot hold it and the cipher text is in the bytes form.
  std::int64_t Modulus() const;
  std::int64_t TextModulus() const;
  // NumbersForm(): whether the cipher text is in the numbers form (Numbers checked).
  bool NumbersForm() const;
  // Each source number raised to the exponent modulo n into its target, pair by pair.
  void TransformNumbers(std::int64_t exponent, TEdit* const (&sources)[4],
                        TEdit* const (&targets)[4]);

  FormLayout layout_;
  FormLayout::Needs needs_;
  double zoom_ = 1;
  QScrollBar* across_ = nullptr;  // shown when the window is too narrow for its content
  QScrollBar* down_ = nullptr;    // shown when it is too low

  // What the explanations and warnings know besides the controls' texts.
  std::optional<explain::Generated> generated_;  // the p, q and n of the key lists
  std::function<explain::Document()> explanation_;
  std::vector<explain::ControlWarning> warnings_;
  std::array<TWarningMark*, 8> marks_{};  // by target; the key buttons have two
  QTimer warningsDue_;                    // gathers the changes of one moment
};

#endif
