// SPDX-License-Identifier: MIT
// The window of the RSA demo. Its pages hold the controls; the key page has
// p and q with their modulus, the key lists, the text memos and the number
// block. Each handler takes a snapshot of the texts its command reads, runs
// the command of the session model (session/session.h) and applies what it
// did in one place: the texts it wrote, the failure that ended it, shown in
// a box, and its explanation, shown in the pane.
//
// The window's size and zoom are WindowFit's, the pane and the warnings
// TeachingPane's; the window tells each what it needs of the other.
#ifndef RSA_RSA_H
#define RSA_RSA_H

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "explain/warnings.h"
#include "session/session.h"
#include "text/translate.h"
#include "ui_rsa.h"

class TPage;
class TeachingPane;
class WindowFit;

class TForm1 : public QWidget, private Ui::TForm1 {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The zoom of the whole window, from 1 (the design) to 2; remembered for the next start.
  double Zoom() const;
  void SetZoom(double zoom);

  // A page beside the key page is built when it is first shown (or a
  // command writes to it); BuildEveryPage() builds those not built yet.
  void BuildEveryPage();

  void Button1Click();  // Generate: n and the key lists
  void Button2Click();  // Encript the plain text into the cipher text
  void Button3Click();  // Decript the cipher text into the plain text
  void eClick();        // a public key row selected: select its private key row
  void Button4Click();  // Encript the plain numbers
  void Button5Click();  // Decript the cipher numbers
  void AttackClick();   // Break: the eavesdropper's attack on n and e, in the explanation
  // Random: two distinct random primes of PrimeDigits digits into p and q, then Generate.
  void RandomPrimesClick();
  // Numbers beside the cipher text switched: the cipher text is converted to
  // the form checked, bytes (one symbol per byte) or numbers (each cipher
  // value in decimal); when it cannot be, the check box goes back and fails.
  void CipherNumbersClick();
  // LanguageChosen(language): the Language menu's choice, saved for the next
  // start; a message in that language says so. Nothing on the pages changes.
  void LanguageChosen(i18n::Language language);

 private:
  void BindHandlers();
  void SetUpTeaching();
  void SetUpPages();
  // The Language button in the corner of the tab bar, with its menu.
  void SetUpLanguageMenu();
  // AddPage(title, make): a page in its own tab, after the others, made when first shown.
  void AddPage(const QString& title, std::function<TPage*()> make);
  // BuildPage(index): the page of this tab made, if it is not yet; the
  // focus goes to its first control when it was on the page left.
  void BuildPage(int index);
  // OpenKeys(p, q, e): p and q generated on the key page and e's row selected.
  void OpenKeys(std::int64_t pValue, std::int64_t qValue, std::int64_t publicKey);
  // SessionChanged(): tells the pages that the keys or the selected key changed.
  void SessionChanged();

  // What the commands read: the selected key row with the texts of both
  // lists there, and the texts of four number fields.
  session::KeyRowTexts SelectedKeyRow() const;
  session::BlockTexts Blocks() const;
  static std::array<std::string, 4> Texts(std::initializer_list<const TEdit*> fields);
  // Apply(outcome, keyPage): what a command did, in the controls, the failure
  // box and the pane; the key page's warnings stand above the explanations
  // of its own commands (keyPage), another page's explanation shows its own.
  void Apply(const session::Outcome& outcome, bool keyPage = true);
  // Take(offer): what a failure box offered and the user took: the cipher
  // memo switched to numbers, the Plain Text in capitals, or the block
  // settings that read the numbers; then the command again.
  void Take(const session::Offer& offer);
  void Write(const session::SetText& write);
  void Write(const session::ClearKeyLists& write);
  void Write(const session::FillKeyLists& write);
  void Write(const session::SetCipherForm& write);

  explain::WindowState State() const;
  void UpdateWarnings();

  session::Session session_;
  WindowFit* fit_ = nullptr;
  TeachingPane* pane_ = nullptr;
  std::vector<TPage*> pages_;                     // besides the key page, those built
  std::vector<std::function<TPage*()>> unbuilt_;  // by tab index; empty once built
  QTimer warningsDue_;                            // gathers the changes of one moment
};

#endif
