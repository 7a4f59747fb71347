// SPDX-License-Identifier: MIT
// The Attacks page: Eve's attacks on textbook RSA. AttackKind chooses one of
// nine; the page shows only the inputs it needs, filled from the Keys page
// (the selected key, the cipher numbers Encript wrote) and the Exchange page
// (the key encrypted for, the class list, the last signature) where they
// apply, never over what the user typed or a command wrote since. RunAttack
// (or Enter) runs it off the window's thread, so that the long ones (common
// factor over a large class list, the forgery search, a dictionary of 2^24
// blocks) leave the window working; CancelAttack (or Escape) stops waiting
// for it. The results come back to the window's thread: what was found in
// the result fields, the verdict, and the explanation in the pane. A key
// whose primes were found is offered to the Keys page. Its commands are
// session::Attacks'.
#ifndef RSA_ATTACKSPAGE_H
#define RSA_ATTACKSPAGE_H

#include <QFutureWatcher>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "rsa/page.h"
#include "session/session.h"

class BrokenKeysModel;
class QComboBox;
class QTableView;
class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TEdit;
class TLinesMemo;

class TAttacksPage : public TPage {
  Q_OBJECT

 public:
  explicit TAttacksPage(session::Session& session, QWidget* parent = nullptr);
  ~TAttacksPage() override;

  void SessionChanged() override;

  // Running(): an attack runs and its result has not come back.
  bool Running() const { return job_ != nullptr; }

 signals:
  // Finished(): a run's result was applied (or the run was cancelled).
  void Finished();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void SetUp();
  void BindCommands();
  session::AttackKind Kind() const;
  session::AttackTexts Snapshot() const;
  // AlphabetText(): the alphabet as the block form reads it: a preset by its
  // English name in whatever language the box shows it, else the symbols typed.
  std::string AlphabetText() const;
  // ShowAlphabet(name): the box shows the alphabet of that name (a preset in the language shown).
  void ShowAlphabet(const std::string& name);
  // Run(outcome): the window applies it; the page's own writes are no user's edits.
  void Run(const session::Outcome& outcome);

  void RunAttackClick();
  void CancelAttackClick();
  void MakeKeysClick();
  void OpenFoundKeysClick();
  void AttackDone();
  // Busy(running): RunAttack says it runs and CancelAttack takes its place, or back.
  void Busy(bool running);

  // KindChosen(): only the chosen attack's inputs and results show, and they are filled.
  void KindChosen();
  // Fill(): each shown input that the user has not typed in since its last
  // fill takes what the other pages propose for it.
  void Fill();
  // ClearResults(verdict): the result fields emptied, the verdict replaced, no key offered.
  void ClearResults(const QString& verdict);
  // InputChanged(name): when the input of that object name is one the shown
  // result ran on, the result is cleared.
  void InputChanged(std::string_view name);
  // FitKeyColumns(): the Broken keys table's columns as wide as their cells at the page's font.
  void FitKeyColumns();
  // Offer(): OpenFoundKeys shows while the last run broke a key.
  void Offer();

  session::Session& session_;
  QComboBox* kind_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* source_ = nullptr;     // where the inputs were filled from
  QLabel* classList_ = nullptr;  // what common factor works on
  QFormLayout* inputs_ = nullptr;
  QGroupBox* owner_ = nullptr;  // what the owner does: d of malleability
  QFormLayout* ownerInputs_ = nullptr;
  QFormLayout* results_ = nullptr;
  std::map<std::string, TEdit*> fields_;  // the inputs by object name
  TLinesMemo* message_ = nullptr;         // the signed message
  QComboBox* alphabet_ = nullptr;
  QSpinBox* blockLength_ = nullptr;
  QComboBox* base_ = nullptr;
  QPushButton* run_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* makeKey_ = nullptr;
  QPushButton* openKeys_ = nullptr;
  QLabel* verdict_ = nullptr;
  QGroupBox* keysBox_ = nullptr;  // the Broken keys table with its caption
  QTableView* brokenKeys_ = nullptr;
  BrokenKeysModel* brokenModel_ = nullptr;

  std::set<std::string> held_;  // inputs typed in or written by a command: not filled
  bool filling_ = false;        // the page itself writes an input
  bool resultShown_ = false;
  std::uint64_t classListRun_ = 0;  // the class list's version when the last run started    // the
                                    // result fields hold a run's result for the inputs shown

  // The run in progress: its stop flag, and the watcher of its result.
  struct Job {
    std::shared_ptr<std::atomic<bool>> stop;
    QFutureWatcher<session::AttackRun>* watcher;
  };
  std::unique_ptr<Job> job_;
};

#endif
