// SPDX-License-Identifier: MIT
#include "rsa/realkeyspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <chrono>
#include <stdexcept>

#include "arith/bigrho.h"
#include "controls/memo.h"
#include "rsa/pagecontrols.h"
#include "session/session.h"
#include "text/fileio.h"
#include "text/translate.h"

namespace {

// The rungs of Eve's ladder, in bits.
constexpr unsigned kRungs[] = {40, 48, 56, 64, 72, 80, 96};

// Writes all bytes and then commits. A file system failure at any of these steps is thrown again
// as a runtime_error that names the path, ready to be shown to the user.
void WriteFileWhole(const QString& path, const std::string& bytes, bool keepPrivate) {
  try {
    FileWriter file(QFile::encodeName(path).toStdString(), Opening::NoWait);
    // Asked for before the first byte is written, so the private key's text is not in the file
    // before the request is made.
    if (keepPrivate) file.KeepPrivate();
    file.Write(bytes);
    file.Commit();
  } catch (const EFileSystem& failure) {
    // Both values go into one arg() call: a path that itself contains "%2" is then not taken for
    // the second placeholder.
    throw std::runtime_error(QCoreApplication::translate("TRealKeysPage", "Cannot save '%1': %2.")
                                 .arg(path, QString::fromStdString(failure.what()))
                                 .toStdString());
  }
}

}  // namespace

// The session is held by reference and must outlive the page. The two watchers are made once and
// serve each later run; their finished signals arrive on the page's own thread, so the workers
// never touch the session or the controls.
TRealKeysPage::TRealKeysPage(session::Session& session, QWidget* parent)
    : TPage(parent), session_(session) {
  SetUpControls();
  generation_ = new QFutureWatcher<std::pair<RealPrivateKey, GenerationReport>>(this);
  connect(generation_, &QFutureWatcherBase::finished, this, [this] {
    SetRunning(false, {});
    // A worker that was cancelled adds no result, and that is how a cancelled run is told from a
    // finished one. result() must not be called then.
    if (generation_->future().resultCount() == 0) {
      status_->setText(tr("Cancelled: the key on the page stays."));
      return;
    }
    auto [key, report] = generation_->result();
    // The session takes the key first, since ShowValues() reads the values back from the session.
    emit Done(session_.Real().Take(std::move(key), report, Texts()));
    ShowValues();
  });
  ladder_ = new QFutureWatcher<std::vector<explain::Rung>>(this);
  connect(ladder_, &QFutureWatcherBase::finished, this, [this] {
    SetRunning(false, {});
    if (ladder_->future().resultCount() == 0) {
      status_->setText(tr("Cancelled."));
      return;
    }
    emit Done(session_.Real().Ladder(ladder_->result()));
  });
}

TRealKeysPage::~TRealKeysPage() {
  // Closing the window stops what runs, and waits for it.
  if (cancel_) cancel_->store(true);
  generation_->waitForFinished();
  ladder_->waitForFinished();
}

// Builds the controls in three boxes and binds their handlers. The object names matter beyond the
// looks: ShowValues() picks each value by its name, and SaveBinaryTo() and OpenBinaryFrom() find
// the memos by theirs.
void TRealKeysPage::SetUpControls() {
  setObjectName("RealKeysPage");
  bits_ = Named(new QComboBox, "RealBits", tr("Key size"),
                tr("The size of n in bits: two primes of half the size each"));
  // The size is stored as the item's data, which GenerateClick() reads; the item's text is
  // translated and not meant to be parsed.
  for (const std::size_t bits : kRealBits)
    bits_->addItem(tr("%1 bits").arg(bits), static_cast<qulonglong>(bits));
  bits_->setCurrentIndex(2);  // 2048
  exponent_ = Named(new QLineEdit("65537"), "RealExponent", tr("Public exponent e"),
                    tr("An odd number of at least 3; 65537 is what real keys use"));
  generate_ =
      Named(new QPushButton(tr("&Generate")), "RealGenerate", tr("Generate"),
            tr("Two random primes from the system's random source, tested by Miller–Rabin"));
  cancel_button_ =
      Named(new QPushButton(tr("Cancel")), "RealCancel", tr("Cancel"), tr("Stop what runs"));
  // Enabled by SetRunning() for as long as a run lasts.
  cancel_button_->setEnabled(false);
  radix_ =
      Named(new QComboBox, "RealRadix", tr("Radix"), tr("The values in decimal or in hexadecimal"));
  radix_->addItems({tr("Decimal"), tr("Hexadecimal")});
  whole_ = Named(
      new QCheckBox(tr("Whole values in the pane")), "RealWhole", tr("Whole values in the pane"),
      tr("The pane shows long values folded (their first and last digits and size) or whole"));
  status_ = Named(new QLabel, "RealTime", tr("Generation"),
                  tr("How the key came about and how long it took"));
  status_->setWordWrap(true);

  auto* keyBox = new QGroupBox(tr("The key"));
  auto* keyLayout = new QVBoxLayout(keyBox);
  keyLayout->addLayout(Row({Caption(tr("Si&ze"), bits_), bits_, Caption("&e", exponent_), exponent_,
                            generate_, cancel_button_}));
  keyLayout->addLayout(Row({Caption(tr("Ra&dix"), radix_), radix_, whole_}));
  keyLayout->addWidget(status_);
  auto* grid = new QGridLayout;
  // Names and captions belong together by index, ten of each. A name changed here has to change in
  // ShowValues() too, or its field stays empty.
  const char* names[] = {"RealP", "RealQ", "RealN",  "RealPhi", "RealLambda",
                         "RealE", "RealD", "RealDP", "RealDQ",  "RealQInv"};
  const char* captions[] = {"p", "q", "n = p · q", "φ(n)", "λ(n)", "e", "d", "dP", "dQ", "qInv"};
  for (int i = 0; i < 10; ++i) {
    auto* digits = Named(new QPlainTextEdit, names[i], captions[i],
                         tr("%1 of the key, in the radix chosen").arg(captions[i]));
    digits->setReadOnly(true);
    digits->setWordWrapMode(QTextOption::WrapAnywhere);
    digits->setMaximumHeight(digits->fontMetrics().height() * 4);
    auto* size = new QLabel;
    grid->addWidget(new QLabel(captions[i]), i, 0);
    grid->addWidget(digits, i, 1);
    grid->addWidget(size, i, 2);
    // The name is kept as a bare pointer. That holds after the array is gone, because it points to
    // a string literal, which lasts as long as the program.
    values_.push_back({names[i], size, digits});
  }
  keyLayout->addLayout(grid);

  padding_ = Named(new QComboBox, "RealPadding", tr("Padding for encryption"),
                   tr("How the message becomes a block"));
  // Texts() casts the index of the chosen item to session::RealPadding, so the items must stand in
  // the order of that enum. Index 2, OAEP, is the start.
  padding_->addItems({tr("none (textbook)"), "PKCS#1 v1.5", "OAEP (SHA-256, MGF1)"});
  padding_->setCurrentIndex(2);
  signaturePadding_ = Named(new QComboBox, "RealSignaturePadding", tr("Padding for signatures"),
                            tr("How the message's digest becomes a block"));
  // The same rule holds here for session::RealSignaturePadding; the start is index 1, PSS.
  signaturePadding_->addItems({"PKCS#1 v1.5", tr("PSS (SHA-256, MGF1, salt 32)")});
  signaturePadding_->setCurrentIndex(1);
  message_ = Named(new TLinesMemo, "RealMessage", tr("Message"),
                   tr("The message, or a file's bytes (Open… in its menu)"));
  message_->SetText(tr("Meet me at the library at four.").toStdString());
  message_->setMaximumHeight(message_->fontMetrics().height() * 5);
  cipher_ = Named(new TLinesMemo, "RealCipher", tr("Cipher (hexadecimal)"),
                  tr("The cipher in hexadecimal, one block of the size of n; Decrypt reads it"));
  cipher_->setWordWrapMode(QTextOption::WrapAnywhere);
  cipher_->setMaximumHeight(cipher_->fontMetrics().height() * 6);
  signature_ =
      Named(new TLinesMemo, "RealSignature", tr("Signature (hexadecimal)"),
            tr("The signature in hexadecimal, one block of the size of n; Verify reads it"));
  signature_->setWordWrapMode(QTextOption::WrapAnywhere);
  signature_->setMaximumHeight(signature_->fontMetrics().height() * 6);
  verdict_ = Named(new QLabel, "RealVerdict", tr("Verdict"),
                   tr("What the last decryption or verification found"));
  // Keeps the height of one line while the label is empty, so the boxes below do not move when a
  // one-line verdict appears.
  verdict_->setMinimumHeight(verdict_->fontMetrics().height());
  // The buttons from here on are local: after this method they are reached through their bindings,
  // and those that need a key through keyButtons_ as well.
  auto* encrypt = Named(new QPushButton(tr("En&crypt")), "RealEncrypt", tr("Encrypt"),
                        tr("The message with the public key and the padding"));
  auto* decrypt = Named(new QPushButton(tr("Dec&rypt")), "RealDecrypt", tr("Decrypt"),
                        tr("The cipher with the private key, its padding checked"));
  auto* sign = Named(new QPushButton(tr("&Sign")), "RealSign", tr("Sign"),
                     tr("The message's SHA-256 digest with the private key"));
  auto* verify = Named(new QPushButton(tr("&Verify")), "RealVerify", tr("Verify"),
                       tr("The signature with the public key"));
  auto* useBox = new QGroupBox(tr("Encrypt and sign"));
  auto* useLayout = new QVBoxLayout(useBox);
  useLayout->addLayout(
      Row({Caption(tr("Pa&dding"), padding_), padding_,
           Caption(tr("Si&gnature padding"), signaturePadding_), signaturePadding_}));
  useLayout->addWidget(Caption(tr("&Message"), message_));
  useLayout->addWidget(message_);
  auto* saveCipher = Named(new QPushButton(tr("Save cipher…")), "RealSaveCipher", tr("Save cipher"),
                           tr("The cipher as raw bytes, as openssl pkeyutl -decrypt -in reads it"));
  auto* openCipher = Named(new QPushButton(tr("Open cipher…")), "RealOpenCipher", tr("Open cipher"),
                           tr("A cipher of raw bytes, as openssl pkeyutl -encrypt writes it"));
  auto* saveSignature =
      Named(new QPushButton(tr("Save signature…")), "RealSaveSignature", tr("Save signature"),
            tr("The signature as raw bytes, as openssl dgst -verify -signature reads it"));
  auto* openSignature =
      Named(new QPushButton(tr("Open signature…")), "RealOpenSignature", tr("Open signature"),
            tr("A signature of raw bytes, as openssl dgst -sign writes it"));
  BindClick(this, saveCipher, &TRealKeysPage::SaveCipherClick);
  BindClick(this, openCipher, &TRealKeysPage::OpenCipherClick);
  BindClick(this, saveSignature, &TRealKeysPage::SaveSignatureClick);
  BindClick(this, openSignature, &TRealKeysPage::OpenSignatureClick);
  useLayout->addLayout(Row({encrypt, decrypt, saveCipher, openCipher}));
  useLayout->addWidget(Caption(tr("C&ipher"), cipher_));
  useLayout->addWidget(cipher_);
  useLayout->addLayout(Row({sign, verify, saveSignature, openSignature}));
  useLayout->addWidget(Caption(tr("Signa&ture"), signature_));
  useLayout->addWidget(signature_);
  useLayout->addWidget(verdict_);

  auto* twice = Named(new QPushButton(tr("Encrypt twice")), "RealLessonTwice", tr("Encrypt twice"),
                      tr("The same message twice, without padding and with OAEP"));
  auto* doubled =
      Named(new QPushButton(tr("Cipher × 2^e")), "RealLessonDoubled", tr("Cipher times 2 to the e"),
            tr("A changed cipher: 2m without padding, refused with OAEP"));
  auto* forgery =
      Named(new QPushButton(tr("Forge a signature")), "RealLessonForgery", tr("Forge a signature"),
            tr("A changed message that fits a textbook signature of a reduced hash, and PSS"));
  auto* crt = Named(new QPushButton(tr("Time the CRT")), "RealLessonCrt", tr("Time the CRT"),
                    tr("Decryption with d alone against the CRT values, measured on this key"));
  auto* ladder = Named(new QPushButton(tr("Eve's ladder")), "RealBreak", tr("Eve's ladder"),
                       tr("Moduli of 40 to 96 bits factored here, carried on to this key's size"));
  auto* exportKey =
      Named(new QPushButton(tr("E&xport…")), "RealExport", tr("Export"),
            tr("The public key (SubjectPublicKeyInfo PEM) and the private key (PKCS#8 PEM)"));
  auto* importKey = Named(new QPushButton(tr("Im&port…")), "RealImport", tr("Import"),
                          tr("A PEM key, private or public"));
  auto* lessonBox = new QGroupBox(tr("Lessons, on this key"));
  auto* lessonLayout = new QVBoxLayout(lessonBox);
  lessonLayout->addLayout(Row({twice, doubled, forgery}));
  lessonLayout->addLayout(Row({crt, ladder, exportKey, importKey}));

  // The controls were made without a parent. Adding the boxes to the page's layout makes them, and
  // the controls inside them, descendants of the page, which then owns them and can find the memos
  // by name.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(keyBox);
  layout->addWidget(useBox);
  layout->addWidget(lessonBox);
  layout->addStretch();

  // These wait for a key, and ShowValues() enables them. Import is left out because it brings a
  // key itself, and the ladder because it makes its own moduli.
  keyButtons_ = {encrypt, decrypt, sign, verify, twice, doubled, forgery, crt, exportKey};
  for (QPushButton* button : keyButtons_) button->setEnabled(false);
  BindClick(this, generate_, &TRealKeysPage::GenerateClick);
  BindClick(this, cancel_button_, &TRealKeysPage::CancelClick);
  BindClick(this, encrypt, &TRealKeysPage::EncryptClick);
  BindClick(this, decrypt, &TRealKeysPage::DecryptClick);
  BindClick(this, sign, &TRealKeysPage::SignClick);
  BindClick(this, verify, &TRealKeysPage::VerifyClick);
  BindClick(this, twice, &TRealKeysPage::LessonTwiceClick);
  BindClick(this, doubled, &TRealKeysPage::LessonDoubledClick);
  BindClick(this, forgery, &TRealKeysPage::LessonForgeryClick);
  BindClick(this, crt, &TRealKeysPage::LessonCrtClick);
  BindClick(this, ladder, &TRealKeysPage::LadderClick);
  BindClick(this, exportKey, &TRealKeysPage::ExportClick);
  BindClick(this, importKey, &TRealKeysPage::ImportClick);
  // Connected at the very end: filling the combo box already changes its index from -1 to 0, which
  // would otherwise call ShowValues() before the fields exist.
  connect(radix_, &QComboBox::currentIndexChanged, this, [this] {
    ShowValues();
    emit Done(session_.Real().Show(Texts()));
  });
}

// Takes a snapshot of the controls for one command, so the session works on plain values and does
// not read widgets. The rows of the combo boxes carry the meaning: row 1 of the radix is
// hexadecimal.
session::RealTexts TRealKeysPage::Texts() const {
  session::RealTexts texts;
  texts.message = message_->Text();
  texts.cipher = cipher_->Text();
  texts.signature = signature_->Text();
  texts.padding = static_cast<session::RealPadding>(padding_->currentIndex());
  texts.signaturePadding =
      static_cast<session::RealSignaturePadding>(signaturePadding_->currentIndex());
  texts.hex = radix_->currentIndex() == 1;
  texts.whole = whole_->isChecked();
  return texts;
}

// Fills the value fields from the session. Without a key all are empty, with a public key alone n
// and e are shown, and with a private key the others too. It has to be called after each change of
// the key or the radix.
void TRealKeysPage::ShowValues() {
  const auto& key = session_.Real().Key();
  const auto& pub = session_.Real().Public();
  const bool hex = radix_->currentIndex() == 1;
  for (const Value& value : values_) {
    // Stays empty unless a branch below fills it; empty means that the value is not known, and
    // both the field and its size label are then cleared.
    Bytes number;
    const std::string name = value.name;
    if (pub && name == "RealN") number = pub->n;
    if (pub && name == "RealE") number = pub->e;
    if (key) {
      if (name == "RealP") number = key->p;
      if (name == "RealQ") number = key->q;
      if (name == "RealPhi") number = Phi(*key);
      if (name == "RealLambda") number = Lambda(*key);
      if (name == "RealD") number = key->d;
      if (name == "RealDP") number = key->dP;
      if (name == "RealDQ") number = key->dQ;
      if (name == "RealQInv") number = key->qInv;
    }
    const bool known = !number.empty();
    const std::string digits =
        known ? (hex ? Hexadecimal(number) : Decimal(number)) : std::string();
    value.digits->setPlainText(QString::fromStdString(digits));
    // The English says "digits" for one digit too, as it always has.
    const std::uint64_t count = digits.size();
    // The digit count goes in here and chooses the plural form, while %1 stays in the text for the
    // arg() below to fill with the bits. For e = 65537 in decimal the count is 5 and the bits are
    // 17.
    const std::string size =
        hex ? i18n::translate("TRealKeysPage", "%1 bits, %n hex digit(s)", nullptr, count)
            : i18n::translate("TRealKeysPage", "%1 bits, %n digit(s)", nullptr, count);
    value.size->setText(known ? QString::fromStdString(size).arg(BitLength(number)) : QString());
    // Gives the size to a screen reader along with the field, as the label beside it is not tied
    // to the field.
    value.digits->setAccessibleDescription(value.size->text());
  }
  // The public part decides, so a public key alone also enables Decrypt and Sign; what these
  // answer without a private key is up to the session.
  for (QPushButton* button : keyButtons_) button->setEnabled(pub.has_value());
}

// Marks a run as begun or ended. At the end the status text is left as it is, for the caller to
// replace. The ladder's button is not switched here; its handler checks Running() itself.
void TRealKeysPage::SetRunning(bool running, const QString& what) {
  running_ = running;
  generate_->setEnabled(!running);
  cancel_button_->setEnabled(running);
  if (running) status_->setText(what);
}

bool TRealKeysPage::Running() const { return running_; }

// Checks e on the page's thread, then generates in a worker and returns at once; the finished
// handler of generation_ takes the key over. Wrong input is reported by throwing, which
// BindClick()'s guard shows.
void TRealKeysPage::GenerateClick() {
  if (Running()) return;
  const std::size_t bits = bits_->currentData().toULongLong();
  Bytes e;
  try {
    e = FromDecimal(exponent_->text().trimmed().toStdString());
  } catch (const ERealKey&) {
    throw std::runtime_error(tr("'%1' is not a decimal number: e is an odd number of at least 3.")
                                 .arg(exponent_->text())
                                 .toStdString());
  }
  // The last byte is the lowest, so its lowest bit tells odd from even: 65537 is 01 00 01 and
  // passes, while 1 is odd but a single byte below 3. The test for empty comes first, because
  // back() must not be called on an empty value.
  if (e.empty() || (e.back() & 1) == 0 || (e.size() == 1 && e[0] < 3)) {
    throw std::runtime_error(tr("e must be odd and at least 3.").toStdString());
  }
  // Each run gets a new flag, so that an earlier cancel does not stop this one.
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  SetRunning(true, tr("Generating a key of %1 bits…").arg(bits));
  // The worker captures this copy and not the page. It shares the ownership of the flag, so the
  // raw pointer passed on stays valid until the worker ends.
  auto cancel = cancel_;
  generation_->setFuture(QtConcurrent::run(
      [bits, e, cancel](QPromise<std::pair<RealPrivateKey, GenerationReport>>& promise) {
        try {
          GenerationReport report;
          RealPrivateKey key = GenerateRealKey(bits, e, cancel.get(), &report);
          promise.addResult(std::make_pair(std::move(key), report));
        } catch (const ECancelled&) {
        }
      }));
}

// Merely raises the flag. The page counts as running until the worker has noticed it and the
// finished handler has run.
void TRealKeysPage::CancelClick() {
  if (cancel_) cancel_->store(true);
}

// This command and those after it work alike: the session gets a snapshot of the controls and
// computes on the page's thread, and the outcome goes to the window through Done(), which applies
// it.
void TRealKeysPage::EncryptClick() { emit Done(session_.Real().Encrypt(Texts())); }
void TRealKeysPage::DecryptClick() { emit Done(session_.Real().Decrypt(Texts())); }
void TRealKeysPage::SignClick() { emit Done(session_.Real().Sign(Texts())); }
void TRealKeysPage::VerifyClick() { emit Done(session_.Real().Verify(Texts())); }
void TRealKeysPage::LessonTwiceClick() { emit Done(session_.Real().LessonTwice(Texts())); }
void TRealKeysPage::LessonDoubledClick() { emit Done(session_.Real().LessonDoubled(Texts())); }
void TRealKeysPage::LessonForgeryClick() { emit Done(session_.Real().LessonForgery(Texts())); }
void TRealKeysPage::LessonCrtClick() { emit Done(session_.Real().LessonCrt(Texts())); }

// Measures how long factoring takes for each size in kRungs, in a worker. The Running() check also
// protects cancel_, which generation uses too: replacing it during a run would leave that run
// without a way to be cancelled.
void TRealKeysPage::LadderClick() {
  if (Running()) return;
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  SetRunning(true, tr("Eve factors moduli of 40 to 96 bits…"));
  auto cancel = cancel_;
  ladder_->setFuture(QtConcurrent::run([cancel](QPromise<std::vector<explain::Rung>>& promise) {
    // The rungs are collected here and handed over together at the end, so a cancelled ladder
    // yields nothing, not even the rungs already measured.
    std::vector<explain::Rung> rungs;
    try {
      for (const unsigned bits : kRungs) {
        // Small moduli fall in microseconds: the average over several, for at least 20 ms.
        double spent = 0;
        int factored = 0;
        // At 6 ms a modulus the loop ends after four, at 24 ms, with an average of 6 ms. At 0.05
        // ms each the limit of 200 ends it first, at 10 ms. It runs at least once, so the division
        // below is never by zero.
        while (spent < 0.02 && factored < 200) {
          const RealPrivateKey modulus = LadderModulus(bits);
          // The clock starts after the modulus is made, so that only the factoring is counted. The
          // factor found is not used.
          const auto start = std::chrono::steady_clock::now();
          RhoFactor(modulus.pub.n, cancel.get());
          spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          ++factored;
        }
        rungs.push_back({bits, spent / factored});
      }
      promise.addResult(rungs);
    } catch (const ECancelled&) {
    }
  }));
}

// Giving up the first dialog ends the export; giving up the second still exports the public key.
// The second is shown only when the session holds a private key.
void TRealKeysPage::ExportClick() {
  const QString publicPath = QFileDialog::getSaveFileName(
      this, tr("Export the public key"), "public.pem", tr("PEM files (*.pem);;All files (*)"));
  if (publicPath.isEmpty()) return;
  QString privatePath;
  if (session_.Real().Key()) {
    privatePath = QFileDialog::getSaveFileName(
        this,
        tr("Export the private key (keep it secret; made by a teaching tool: for learning only)"),
        "private.pem", tr("PEM files (*.pem);;All files (*)"));
  }
  ExportTo(publicPath, privatePath);
}

// Does the export without dialogs; an empty private path means the public key alone. The public
// file is written first, so it is already there if writing the private one fails.
void TRealKeysPage::ExportTo(const QString& publicPath, const QString& privatePath) {
  WriteFileWhole(publicPath, session_.Real().PublicPem(), false);
  if (!privatePath.isEmpty()) WriteFileWhole(privatePath, session_.Real().PrivatePem(), true);
}

void TRealKeysPage::ImportClick() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Import a key"), {},
                                                    tr("PEM files (*.pem *.key);;All files (*)"));
  if (path.isEmpty()) return;
  QFile file(path);
  // At most 1,048,576 bytes are accepted, checked before the file is opened, so a huge file chosen
  // by mistake is not read into memory.
  if (file.size() > (1 << 20) || !file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error(
        tr("Cannot open '%1': %2.").arg(path, file.errorString()).toStdString());
  }
  emit Done(session_.Real().Import(file.readAll().toStdString(), path.toStdString(), Texts()));
  // Comes after the import, as it reads the key from the session.
  ShowValues();
}

void TRealKeysPage::SaveBinary(TLinesMemo* memo, const QString& title, const QString& name) {
  session::BytesOfHex(memo->Text());  // a cipher that does not read fails before the dialog
  const QString path = QFileDialog::getSaveFileName(this, title, name, tr("All files (*)"));
  // The temporary byte array behind constData() lives until the end of this statement, so the name
  // stays valid throughout the call.
  if (!path.isEmpty()) SaveBinaryTo(memo->objectName().toUtf8().constData(), path);
}

// Does the saving without a dialog. The name must be the object name of a memo on this page, since
// the result of findChild() is used unchecked. The text is read again here, so this method does
// not depend on the check in SaveBinary().
void TRealKeysPage::SaveBinaryTo(const char* name, const QString& path) {
  auto* memo = findChild<TLinesMemo*>(name);
  Bytes bytes;
  try {
    bytes = session::BytesOfHex(memo->Text());
  } catch (const std::runtime_error& wrong) {
    // Puts the memo's accessible name in front, so the user learns which of the two texts cannot
    // be read.
    throw std::runtime_error(QString("%1: %2.")
                                 .arg(memo->accessibleName(), QString::fromStdString(wrong.what()))
                                 .toStdString());
  }
  // The bytes themselves are written, not their digits: the text "0aff" becomes a file of two
  // bytes.
  WriteFileWhole(path, std::string(bytes.begin(), bytes.end()), false);
}

void TRealKeysPage::OpenBinary(TLinesMemo* memo, const QString& title) {
  const QString path = QFileDialog::getOpenFileName(this, title);
  if (!path.isEmpty()) OpenBinaryFrom(memo->objectName().toUtf8().constData(), path);
}

// The way back from SaveBinaryTo(), with the same rule for the name. The bytes replace the memo's
// text as hexadecimal, where the next Decrypt or Verify reads them through Texts().
void TRealKeysPage::OpenBinaryFrom(const char* name, const QString& path) {
  auto* memo = findChild<TLinesMemo*>(name);
  QFile file(path);
  // A file of exactly 65,536 bytes still passes. The cipher of a 2048-bit key has 256 bytes, so
  // the limit leaves ample room.
  if (file.size() > (1 << 16) || !file.open(QIODevice::ReadOnly)) {
    const QString why =
        file.size() > (1 << 16) ? tr("larger than any cipher or signature") : file.errorString();
    throw std::runtime_error(tr("Cannot open '%1': %2.").arg(path, why).toStdString());
  }
  const QByteArray bytes = file.readAll();
  memo->SetText(session::HexOf(Bytes(bytes.begin(), bytes.end())));
}

void TRealKeysPage::SaveCipherClick() { SaveBinary(cipher_, tr("Save the cipher"), "cipher.bin"); }
void TRealKeysPage::OpenCipherClick() { OpenBinary(cipher_, tr("Open a cipher")); }
void TRealKeysPage::SaveSignatureClick() {
  SaveBinary(signature_, tr("Save the signature"), "signature.bin");
}
void TRealKeysPage::OpenSignatureClick() { OpenBinary(signature_, tr("Open a signature")); }
