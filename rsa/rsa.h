// SPDX-License-Identifier: MIT
// The window of the RSA demo: p and q with their modulus, the key lists, the
// text memos and the number block. Every value lives in a control's text; the
// handlers read the texts they need, call the arithmetic and write the results
// back. A handler that fails ends where it fails, and the failure is shown.
#ifndef RSA_RSA_H
#define RSA_RSA_H

#include <QWidget>
#include <vector>

#include "ui_rsa.h"

class TForm1 : public QWidget, private Ui::TForm1 {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  void Button1Click();  // Generate: n and the key lists
  void Button2Click();  // Encript the plain text into the cipher text
  void Button3Click();  // Decript the cipher text into the plain text
  void eClick();        // a public key row selected: select its private key row
  void Button4Click();  // Encript the plain numbers
  void Button5Click();  // Decript the cipher numbers

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // How a control follows the window as it grows: the parts of the extra
  // width and height added to its left, top, width and height.
  struct Shares {
    double left = 0, top = 0, width = 0, height = 0;
  };
  struct Stretch {
    QWidget* control = nullptr;
    Shares grow;       // of the extra width (left, width) and height (top, height)
    QRect designed{};  // at the designed size, read once the window is built
  };

  void BindHandlers();
  void BindKeyboard();
  // SelectedExponent(list): the exponent of list e or d at the selected key row.
  std::int64_t SelectedExponent(const TListBox* list) const;
  // Modulus(): field n; TextModulus(): the same, refused when a cipher byte cannot hold it.
  std::int64_t Modulus() const;
  std::int64_t TextModulus() const;
  // Each source number raised to the exponent modulo n into its target, pair by pair.
  void TransformNumbers(std::int64_t exponent, TEdit* const (&sources)[4],
                        TEdit* const (&targets)[4]);

  QSize designedSize_;
  std::vector<Stretch> stretches_;
};

#endif
