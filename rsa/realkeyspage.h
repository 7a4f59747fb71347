// SPDX-License-Identifier: MIT
// The Real keys page: from the toy to the real thing. A key of 512 to 4096
// bits (RealBits, RealExponent) generated off the window's thread with
// Cancel, its values in decimal or hexadecimal (RealRadix) with their sizes;
// a message encrypted and decrypted with a padding (RealPadding: none,
// PKCS#1 v1.5, OAEP), signed and verified (RealSignaturePadding: PKCS#1 v1.5,
// PSS), each step shown in the pane with its real bytes; the lessons done on
// the key on screen; Eve's ladder; the key exported and imported as PEM.
#ifndef RSA_REALKEYSPAGE_H
#define RSA_REALKEYSPAGE_H

#include <QFutureWatcher>
#include <atomic>
#include <memory>
#include <vector>

#include "arith/realkey.h"
#include "explain/realkeys.h"
#include "rsa/page.h"
#include "session/realkeys.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TLinesMemo;

namespace session {
class Session;
}

class TRealKeysPage : public TPage {
  Q_OBJECT

 public:
  explicit TRealKeysPage(session::Session& session, QWidget* parent = nullptr);
  ~TRealKeysPage() override;

  void GenerateClick();
  void CancelClick();
  void EncryptClick();
  void DecryptClick();
  void SignClick();
  void VerifyClick();
  void LessonTwiceClick();
  void LessonDoubledClick();
  void LessonForgeryClick();
  void LessonCrtClick();
  void LadderClick();
  void ExportClick();
  void ImportClick();
  // The cipher and the signature as the raw bytes OpenSSL reads and writes.
  void SaveCipherClick();
  void OpenCipherClick();
  void SaveSignatureClick();
  void OpenSignatureClick();

  // Running(): a generation or the ladder is under way, its result not yet on the page.
  bool Running() const;

 private:
  void SetUpControls();
  session::RealTexts Texts() const;
  void ShowValues();
  void SetRunning(bool running, const QString& what);
  // SaveBinary(memo, title), OpenBinary(memo, title): a memo's hexadecimal as raw bytes and back.
  void SaveBinary(TLinesMemo* memo, const QString& title, const QString& name);
  void OpenBinary(TLinesMemo* memo, const QString& title);

 public:
  // The same with the file named (what the dialogs do once a file is chosen).
  void SaveBinaryTo(const char* memo, const QString& path);
  void OpenBinaryFrom(const char* memo, const QString& path);
  void ExportTo(const QString& publicPath, const QString& privatePath);

  session::Session& session_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  QFutureWatcher<std::pair<RealPrivateKey, GenerationReport>>* generation_ = nullptr;
  QFutureWatcher<std::vector<explain::Rung>>* ladder_ = nullptr;

  QComboBox* bits_ = nullptr;
  QLineEdit* exponent_ = nullptr;
  QPushButton* generate_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
  QComboBox* radix_ = nullptr;
  QCheckBox* whole_ = nullptr;
  QLabel* status_ = nullptr;
  struct Value {
    const char* name;
    QLabel* size;
    QPlainTextEdit* digits;
  };
  std::vector<Value> values_;
  QComboBox* padding_ = nullptr;
  QComboBox* signaturePadding_ = nullptr;
  TLinesMemo* message_ = nullptr;
  TLinesMemo* cipher_ = nullptr;
  TLinesMemo* signature_ = nullptr;
  QLabel* verdict_ = nullptr;
  std::vector<QPushButton*> keyButtons_;  // need a key
  bool running_ = false;
};

#endif
