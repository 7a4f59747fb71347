// SPDX-License-Identifier: MIT
// The Real keys page driven as a student drives it: a key generated off the
// window's thread, a message encrypted with OAEP twice (two ciphers) and
// decrypted, a changed cipher refused with the one reason, a PSS signature
// verified and a changed message not, the lessons in the pane, the radix,
// and a generation cancelled.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "controls/memo.h"
#include "driver.h"
#include "rsa/realkeyspage.h"

class RealKeysTest : public QObject, private WindowDriver {
  Q_OBJECT

 private:
  TRealKeysPage* Page() { return Find<TRealKeysPage>("RealKeysPage"); }
  QString Text(const char* memo) { return QString::fromStdString(Find<TMemo>(memo)->Text()); }
  QString PaneText() { return Find<QTextBrowser>("Explain")->toPlainText(); }
  void Generate(int sizeIndex) {
    Find<QComboBox>("RealBits")->setCurrentIndex(sizeIndex);
    Click("RealGenerate");
    QTRY_VERIFY_WITH_TIMEOUT(!Page()->Running(), 60000);
  }

 private slots:
  void init() {
    Open();
    QTest::keyClick(form_.get(), Qt::Key_6, Qt::AltModifier);
  }
  void cleanup() { Close(); }

  void aKeyEncryptsDecryptsSignsAndVerifies() {
    Generate(1);  // 1024 bits
    QCOMPARE(Find<QLabel>("RealTime")->text().left(13), QString("Generated in "));
    // n has exactly 1024 bits: 2^1023 has 308 digits, 2^1024 − 1 has 309.
    const auto digits = Find<QPlainTextEdit>("RealN")->toPlainText().size();
    QVERIFY2(digits == 308 || digits == 309, qPrintable(QString::number(digits)));
    Find<TMemo>("RealMessage")->SetText("Meet me at four.");
    Click("RealEncrypt");
    const QString first = Text("RealCipher");
    QCOMPARE(first.size(), 256);  // 128 bytes in hexadecimal
    Click("RealEncrypt");
    QVERIFY(Text("RealCipher") != first);  // OAEP: another seed, another cipher
    Find<TMemo>("RealMessage")->SetText("");
    Click("RealDecrypt");
    QCOMPARE(Text("RealMessage"), QString("Meet me at four."));
    // One hexadecimal digit changed: refused, and nothing more is said.
    QString changed = Text("RealCipher");
    changed[20] = changed[20] == QChar('0') ? QChar('1') : QChar('0');
    Find<TMemo>("RealCipher")->SetText(changed.toStdString());
    Click("RealDecrypt");
    QCOMPARE(Find<QLabel>("RealVerdict")->text(), QString("The padding is wrong."));
    QVERIFY(failures_.isEmpty());
    Click("RealSign");
    QCOMPARE(Text("RealSignature").size(), 256);
    Click("RealVerify");
    QCOMPARE(Find<QLabel>("RealVerdict")->text(), QString("Valid signature (PSS)"));
    Find<TMemo>("RealMessage")->SetText("Meet me at five.");
    Click("RealVerify");
    QCOMPARE(Find<QLabel>("RealVerdict")->text(), QString("Not a valid signature (PSS)"));
    // A message too long for the key and OAEP names the largest length: 128 − 2 · 32 − 2 = 62.
    Find<TMemo>("RealMessage")->SetText(std::string(63, 'x'));
    Click("RealEncrypt");
    QCOMPARE(failures_.size(), 1);
    QVERIFY2(
        failures_[0].contains("the message has 63 bytes; this key and padding take at most 62"),
        qPrintable(failures_[0]));
  }

  void theLessonsAreDoneOnTheKey() {
    Generate(1);  // 1024 bits
    Click("RealLessonTwice");
    QVERIFY2(PaneText().contains("Without padding both ciphers are the same number"),
             qPrintable(PaneText()));
    Click("RealLessonDoubled");
    QVERIFY(PaneText().contains("decryption refuses it (\"the padding is wrong\")"));
    Click("RealLessonForgery");
    QVERIFY(PaneText().contains("the signature of the original does not verify for her message"));
    Click("RealLessonCrt");
    QVERIFY(PaneText().contains("times faster"));
    // Hexadecimal: n of 1024 bits has 256 hexadecimal digits.
    Find<QComboBox>("RealRadix")->setCurrentIndex(1);
    QCOMPARE(Find<QPlainTextEdit>("RealN")->toPlainText().size(), 256);
    QVERIFY(failures_.isEmpty());
  }

  // Eve's ladder, measured here, carried on to the key's size beside the record.
  void evesLadderSaysHowLongItWouldTake() {
    Generate(2);  // 2048 bits
    Click("RealBreak");
    QTRY_VERIFY_WITH_TIMEOUT(!Page()->Running(), 120000);
    const QString pane = PaneText();
    QVERIFY2(pane.contains("Fitted to the times above, it doubles every"), qPrintable(pane));
    QVERIFY(pane.contains("carried on to 2048 bits it would take"));
    QVERIFY(pane.contains("RSA-250, a modulus of 829 bits"));
  }

  // The page's files with OpenSSL on the other side: the exported private key
  // decrypts the saved cipher, and the saved PSS signature verifies.
  void filesWorkWithOpenSsl() {
    Generate(2);  // 2048 bits
    QTemporaryDir folder;
    Page()->ExportTo(folder.filePath("public.pem"), folder.filePath("private.pem"));
    // The private key readable by its owner alone.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(folder.filePath("private.pem")).permissions() & others,
             QFileDevice::Permissions());
    Find<TMemo>("RealMessage")->SetText("Hello from the page");
    Click("RealEncrypt");
    Page()->SaveBinaryTo("RealCipher", folder.filePath("cipher.bin"));
    QProcess openssl;
    openssl.start("openssl", {"pkeyutl", "-decrypt", "-inkey", folder.filePath("private.pem"),
                              "-in", folder.filePath("cipher.bin"), "-pkeyopt",
                              "rsa_padding_mode:oaep", "-pkeyopt", "rsa_oaep_md:sha256"});
    QVERIFY(openssl.waitForFinished(20000));
    QCOMPARE(openssl.readAllStandardOutput(), QByteArray("Hello from the page"));
    Click("RealSign");
    Page()->SaveBinaryTo("RealSignature", folder.filePath("signature.bin"));
    QFile message(folder.filePath("message.txt"));
    QVERIFY(message.open(QIODevice::WriteOnly));
    message.write("Hello from the page");
    message.close();
    openssl.start("openssl",
                  {"dgst", "-sha256", "-sigopt", "rsa_padding_mode:pss", "-sigopt",
                   "rsa_pss_saltlen:32", "-verify", folder.filePath("public.pem"), "-signature",
                   folder.filePath("signature.bin"), folder.filePath("message.txt")});
    QVERIFY(openssl.waitForFinished(20000));
    QCOMPARE(openssl.readAllStandardOutput(), QByteArray("Verified OK\n"));
    // What OpenSSL encrypted opens here and decrypts.
    openssl.start("openssl",
                  {"pkeyutl", "-encrypt", "-pubin", "-inkey", folder.filePath("public.pem"), "-in",
                   folder.filePath("message.txt"), "-out", folder.filePath("theirs.bin"),
                   "-pkeyopt", "rsa_padding_mode:oaep", "-pkeyopt", "rsa_oaep_md:sha256"});
    QVERIFY(openssl.waitForFinished(20000));
    Page()->OpenBinaryFrom("RealCipher", folder.filePath("theirs.bin"));
    Find<TMemo>("RealMessage")->SetText("");
    Click("RealDecrypt");
    QCOMPARE(Text("RealMessage"), QString("Hello from the page"));
  }

  void generationIsCancelled() {
    Find<QComboBox>("RealBits")->setCurrentIndex(4);  // 4096 bits
    Click("RealGenerate");
    QVERIFY(Page()->Running());
    Click("RealCancel");
    QTRY_VERIFY_WITH_TIMEOUT(!Page()->Running(), 5000);
    QCOMPARE(Find<QLabel>("RealTime")->text(), QString("Cancelled: the key on the page stays."));
  }
};

QTEST_MAIN(RealKeysTest)
#include "window_realkeys_test.moc"
