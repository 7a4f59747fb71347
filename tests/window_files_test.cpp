// SPDX-License-Identifier: MIT
// The memos' files in the real window: UTF-8 files in the plain memo, files
// it refuses, and targets that are not regular files. Never a freeze: a FIFO
// is refused at once (the test's time limit catches a wait).
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "controls/failure.h"
#include "controls/memo.h"
#include "tests/driver.h"

Q_DECLARE_METATYPE(std::string)

namespace {

void WriteFile(const QString& path, const std::string& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
           static_cast<qint64>(bytes.size()));
}

std::string ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "(cannot open)";
  return file.readAll().toStdString();
}

mode_t ModeOf(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

}  // namespace

class MemoFileWindowTest : public QObject, private WindowDriver {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  // The plain memo opens a file, shows its characters, takes what is typed
  // at the end, and saves in the file's encoding: UTF-8 ("Zoë" is 5a6fc3ab,
  // "€" e282ac, per Python's str.encode), with its byte order mark if it had
  // one, or the bytes of a file that is not UTF-8. A file of plain ASCII
  // leaves the memo saving UTF-8. Line breaks are the memo's CR LF.
  void openedFileSavesInItsEncoding_data() {
    QTest::addColumn<std::string>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<std::string>("saved");
    QTest::newRow("UTF-8") << std::string("Zo\xC3\xAB\r\n\xE2\x82\xAC 5") << ""
                           << "Zo\u00EB\n\u20AC 5" << std::string("Zo\xC3\xAB\r\n\xE2\x82\xAC 5");
    QTest::newRow("UTF-8 with a byte order mark")
        << std::string("\xEF\xBB\xBFZo\xC3\xAB") << ""
        << "Zo\u00EB" << std::string("\xEF\xBB\xBFZo\xC3\xAB");
    QTest::newRow("UTF-8, then a typed character")
        << std::string("Zo\xC3\xAB") << "\u00E9"
        << "Zo\u00EB\u00E9" << std::string("Zo\xC3\xAB\xC3\xA9");
    QTest::newRow("Windows-1252, then a typed character")
        << std::string("caf\xE9") << "\u00EB"
        << "caf\u00E9\u00EB" << std::string("caf\xE9\xEB");
    QTest::newRow("plain ASCII, then a typed character") << std::string("Zo") << "\u00EB"
                                                         << "Zo\u00EB" << std::string("Zo\xC3\xAB");
    QTest::newRow("LF line breaks") << std::string("Zo\xC3\xAB\nb") << ""
                                    << "Zo\u00EB\nb" << std::string("Zo\xC3\xAB\r\nb");
  }
  void openedFileSavesInItsEncoding() {
    QFETCH(std::string, file);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(std::string, saved);
    QTemporaryDir folder;
    const QString opened = folder.filePath("opened.txt"), copy = folder.filePath("copy.txt");
    WriteFile(opened, file);
    TMemo* memo = Memo("Memo1");
    RunGuarded(form_.get(), [&] { memo->OpenFile(opened); });
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    KeyIn(memo, typed);
    QCOMPARE(memo->toPlainText(), shown);
    RunGuarded(form_.get(), [&] { memo->SaveFile(copy); });
    QCOMPARE(ReadFile(copy), saved);
    QCOMPARE(failures_, QStringList());
  }

  // A file the plain memo cannot hold is refused, saying where and why; the
  // memo keeps its text and its encoding, and the cipher memo takes every byte.
  void refusedFileLeavesTheMemo_data() {
    QTest::addColumn<std::string>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("character without a byte")
        << std::string("Zo\xC3\xAB\n\xE4\xB8\xAD")  // U+4E2D on line 2
        << "line 2 holds U+4E2D, a character without a Windows-1252 byte, which the plain memo "
           "cannot hold; open the file in the cipher memo, which keeps every byte.";
    QTest::newRow("NUL byte") << std::string("abc\0def", 7)
                              << "byte 4 is NUL (0x00), where the plain memo's text would end; "
                                 "open the file in the cipher memo, which keeps every byte.";
  }
  void refusedFileLeavesTheMemo() {
    QFETCH(std::string, file);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString before = folder.filePath("before.txt"), refused = folder.filePath("refused.txt");
    WriteFile(before, "caf\xE9");
    WriteFile(refused, file);
    auto* memo = Find<TLinesMemo>("Memo1");
    RunGuarded(form_.get(), [&] { memo->OpenFile(before); });
    RunGuarded(form_.get(), [&] { memo->OpenFile(refused); });
    QCOMPARE(failures_, QStringList{"Cannot open '" + refused + "': " + reason});
    QCOMPARE(memo->Text(), std::string("caf\xE9"));
    QCOMPARE(memo->Encoding(), PlainEncoding::Windows1252);
    RunGuarded(form_.get(), [&] { Memo("Memo2")->OpenFile(refused); });
    QCOMPARE(Memo("Memo2")->Text(), file);
    QCOMPARE(failures_.size(), 1);
  }

  // A FIFO with no program at its other end: opening is refused at once in
  // either memo, and so is saving; with a reader, the save reaches it.
  void fifoNeverFreezes() {
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const std::string plain = Memo("Memo1")->Text();
    for (const char* name : {"Memo1", "Memo2"}) {
      RunGuarded(form_.get(), [&] { Memo(name)->OpenFile(fifo); });
    }
    const QString notRegular = "Cannot open '" + fifo + "': not a regular file (a FIFO)";
    QCOMPARE(failures_, (QStringList{notRegular, notRegular}));
    QCOMPARE(Memo("Memo1")->Text(), plain);
    Memo("Memo2")->SetText("to the reader");
    RunGuarded(form_.get(), [&] { Memo("Memo2")->SaveFile(fifo); });
    QCOMPARE(failures_.last(), "Cannot save '" + fifo + "': no program is reading from the FIFO.");
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    RunGuarded(form_.get(), [&] { Memo("Memo2")->SaveFile(fifo); });
    char got[32] = {};
    QCOMPARE(::read(reader, got, sizeof got), ssize_t{13});
    ::close(reader);
    QCOMPARE(QByteArray(got), QByteArray("to the reader"));
    QCOMPARE(failures_.size(), 3);
    QVERIFY(S_ISFIFO(ModeOf(fifo)));
  }

  // Devices are written directly and stay devices: /dev/null takes the
  // bytes, /dev/full says why it does not.
  void devicesStayDevices() {
    Memo("Memo2")->SetText("cipher");
    for (const char* device : {"/dev/null", "/dev/full"}) {
      RunGuarded(form_.get(), [&] { Memo("Memo2")->SaveFile(device); });
      QVERIFY(S_ISCHR(ModeOf(device)));
    }
    QCOMPARE(failures_, QStringList{"Cannot save '/dev/full': No space left on device."});
  }

  // A file of the system that tells a size of 0 opens whole.
  void fileLongerThanItsSizeOpensWhole() {
    RunGuarded(form_.get(), [&] { Memo("Memo2")->OpenFile("/proc/self/status"); });
    QCOMPARE(failures_, QStringList());
    const std::string& text = Memo("Memo2")->Text();
    QVERIFY(text.starts_with("Name:"));
    QVERIFY(text.find("\nPid:") != std::string::npos);
  }

  // Saving over a file keeps its permission bits, a read-only file's too.
  void savedFileKeepsItsPermissions() {
    QTemporaryDir folder;
    const QString path = folder.filePath("kept.txt");
    for (const mode_t mode : {mode_t{0444}, mode_t{0640}}) {
      WriteFile(path, "old");
      QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
      Memo("Memo1")->SetText("new");
      RunGuarded(form_.get(), [&] { Memo("Memo1")->SaveFile(path); });
      QCOMPARE(ReadFile(path), std::string("new"));
      QCOMPARE(ModeOf(path) & 07777, mode);
      QFile::remove(path);
    }
    QCOMPARE(failures_, QStringList());
  }
};

QTEST_MAIN(MemoFileWindowTest)
#include "window_files_test.moc"
