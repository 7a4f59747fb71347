// SPDX-License-Identifier: MIT
// The built rsa-demo run with arguments, as a user runs it: exit statuses,
// standard output and error, files, and no display needed.
#include "cli/commandline.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <initializer_list>
#include <random>
#include <string>

namespace {

using namespace std::string_literals;

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs rsa-demo with the arguments and input, without any display: a window
// or a GUI application would fail there.
Result RsaDemo(const QStringList& arguments, const std::string& input = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(name);
  }
  process.setProcessEnvironment(environment);
  process.start(RSA_DEMO_PROGRAM, arguments);
  EXPECT_TRUE(process.waitForStarted());
  process.write(input.data(), static_cast<qint64>(input.size()));
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  const QByteArray out = process.readAllStandardOutput();
  const QByteArray err = process.readAllStandardError();
  return {process.exitCode(), out.toStdString(), err.toStdString()};
}

QStringList Arguments(std::initializer_list<const char*> words) {
  QStringList arguments;
  for (const char* word : words) arguments << word;
  return arguments;
}

// Standard output streams: what came before a failure stays written there.
struct RunCase {
  std::initializer_list<const char*> words;
  std::string input;
  int status;
  std::string out;
  std::string err;
};

const char* const kTry = "Try 'rsa-demo --help' for more information.\n";
const char* const kTryKeys = "Try 'rsa-demo keys --help' for more information.\n";
const char* const kTooLarge =
    "rsa-demo: Modulus 3233 is too large for text: a cipher character holds values up to 255\n";

// clang-format off
const RunCase kCases[] = {
    {{"--version"}, "", 0, "rsa-demo 1.0\n", ""},
    {{"keys", "23", "11", "--count", "2"}, "", 0, "e,d\n3,147\n7,63\n", ""},
    {{"keys", "23", "11", "--first", "79"}, "", 0, "e,d\n219,219\n", ""},
    {{"keys", "23", "11", "--first", "80"}, "", 0, "e,d\n", ""},
    {{"keys", "2", "3"}, "", 0, "e,d\n", ""},
    {{"keys", "46349", "46349", "--first", "1073975853"}, "", 0, "e,d\n2148137099,1718509683\n2148137101,716045701\n2148137103,2148137103\n", ""},
    {{"keys", "46349", "46349", "--first", "1073975856"}, "", 0, "e,d\n", ""},
    {{"keys", "2147483647", "2147483647", "--count", "2"}, "", 0, "e,d\n5,3689348807869962653\n13,1418980310719216405\n", ""},
    {{"keys", "2147483647", "2147483647", "--first", "1148044757151599998"}, "", 0, "e,d\n4611686009837453311,922337201967490663\n4611686009837453315,4611686009837453315\n", ""},
    {{"keys", "12x", "11"}, "", 2, "", "rsa-demo: '12x' is not a valid integer value\n"s + kTryKeys},
    {{"keys", "23", "11", "--first", "0"}, "", 2, "", "rsa-demo: --first must be 1 or more\n"s + kTryKeys},
    {{"bogus"}, "", 2, "", "rsa-demo: Unknown command 'bogus'\n"s + kTry},
    {{"--bogus"}, "", 2, "", "rsa-demo: Unknown option 'bogus'.\n"s + kTry},
    {{"encrypt", "--key", "3", "--modulus", "253"}, "A", 0, "x", ""},
    {{"encrypt", "--key", "3", "--modulus", "253", "-", "-"}, "A\r\n", 0, "x\xAD\xF1", ""},
    {{"decrypt", "--key", "147", "--modulus", "253"}, "x\n\xAD\xF1", 0, "Ax\r\n", ""},  // no line rule
    {{"encrypt", "--key", "17", "--modulus", "3233"}, "A", 1, "", kTooLarge},
    {{"decrypt", "--key", "2753", "--modulus", "3233"}, "", 1, "", kTooLarge},
    {{"encrypt", "--key", "3", "--modulus", "0"}, "a", 1, "", "rsa-demo: Division by zero\n"},
    {{"encrypt", "--key", "3", "--modulus", "0"}, "", 0, "", ""},
    {{"encrypt", "--numbers", "--key", "17", "--modulus", "3233"}, "AA\0"s, 0, "2790 2790 0\n", ""},
    {{"encrypt", "--numbers", "--key", "17", "--modulus", "3233"}, "", 0, "", ""},
    {{"decrypt", "--numbers", "--key", "2753", "--modulus", "3233"}, " 2790\t2790\r\n0\n", 0, "AA\0"s, ""},
    {{"decrypt", "--numbers", "--key", "2753", "--modulus", "3233"}, "2790 12a", 1, "A", "rsa-demo: standard input: Number 2, '12a', is not a decimal number\n"},
    {{"decrypt", "--numbers", "--key", "2753", "--modulus", "3233"}, "2790 256", 1, "A", "rsa-demo: standard input: Number 2, 256, decrypts to 1480, which is not a byte (0 to 255)\n"},
    {{"encrypt", "--key", "17"}, "", 2, "", "rsa-demo: encrypt needs --modulus\nTry 'rsa-demo encrypt --help' for more information.\n"},
};
// clang-format on

TEST(CommandLineTest, StatusOutputAndMessages) {
  for (const auto& c : kCases) {
    const QStringList arguments = Arguments(c.words);
    const Result result = RsaDemo(arguments, c.input);
    const auto where = arguments.join(' ').toStdString();
    EXPECT_EQ(result.status, c.status) << where;
    EXPECT_EQ(result.out, c.out) << where;
    EXPECT_EQ(result.err, c.err) << where;
  }
}

TEST(CommandLineTest, HelpGoesToStandardOutput) {
  for (const auto& words : {QStringList{"--help"}, QStringList{"keys", "--help"},
                            QStringList{"encrypt", "-h"}, QStringList{"decrypt", "--help"}}) {
    const Result result = RsaDemo(words);
    EXPECT_EQ(result.status, 0) << words.join(' ').toStdString();
    EXPECT_NE(result.out.find("Usage: "), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "");
  }
}

class CommandLineFilesTest : public testing::Test {
 protected:
  QString Path(const char* name) const { return directory_.filePath(name); }
  static void Write(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  static std::string Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
  }
  // The names in the folder, so that no temporary file is left behind.
  QStringList Names() const { return QDir(directory_.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir directory_;
};

// Files of every byte, larger than one piece read at a time, go through
// encrypt and decrypt in both forms and come back; the cipher files are what
// standard output gives for the same input.
TEST_F(CommandLineFilesTest, RoundTripInBothForms) {
  std::mt19937 random(6);
  std::string plain;
  for (int i = 0; i < (3 << 20) / 2; ++i) plain += static_cast<char>(random() % 253);
  Write(Path("plain"), plain);
  struct Form {
    QStringList encrypt, decrypt;
  };
  const Form forms[] = {
      {{"encrypt", "--key", "3", "--modulus", "253"},
       {"decrypt", "--key", "147", "--modulus", "253"}},
      {{"encrypt", "--numbers", "--key", "$11", "--modulus", "3233"},
       {"decrypt", "--numbers", "--key", "2753", "--modulus", "3233"}},
  };
  for (const Form& form : forms) {
    const auto where = form.encrypt.join(' ').toStdString();
    ASSERT_EQ(RsaDemo(form.encrypt + QStringList{Path("plain"), Path("cipher")}).status, 0)
        << where;
    ASSERT_EQ(RsaDemo(form.decrypt + QStringList{Path("cipher"), Path("back")}).status, 0) << where;
    EXPECT_TRUE(Read(Path("back")) == plain) << where;
    const Result piped = RsaDemo(form.encrypt, plain);
    EXPECT_TRUE(piped.out == Read(Path("cipher"))) << where;
  }
  const std::string numbers = Read(Path("cipher"));
  EXPECT_EQ(numbers.back(), '\n');
  EXPECT_EQ(numbers.find("  "), std::string::npos);
  // The same file as input and output: it is replaced only once it is read.
  ASSERT_EQ(RsaDemo({"decrypt", "--numbers", "--key", "2753", "--modulus", "3233", Path("cipher"),
                     Path("cipher")})
                .status,
            0);
  EXPECT_TRUE(Read(Path("cipher")) == plain);
  EXPECT_EQ(Names(), (QStringList{"back", "cipher", "plain"}));
}

// A failure leaves OUT as it was, or absent, and no temporary file.
TEST_F(CommandLineFilesTest, FailureLeavesNoOutput) {
  // A bad number far past the first piece read: output was written before it failed.
  std::string numbers;
  for (int i = 0; i < 400000; ++i) numbers += "2790 ";
  numbers += "12a 2790\n";
  Write(Path("numbers"), numbers);
  Write(Path("old"), "old");
  const QStringList decrypt{"decrypt", "--numbers", "--key", "2753", "--modulus", "3233"};

  Result result = RsaDemo(decrypt + QStringList{Path("numbers"), Path("old")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "rsa-demo: '" + Path("numbers").toStdString() +
                            "': Number 400001, '12a', is not a decimal number\n");
  EXPECT_EQ(Read(Path("old")), "old");

  result = RsaDemo(decrypt + QStringList{Path("numbers"), Path("new")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");

  result = RsaDemo(decrypt + QStringList{Path("missing"), Path("new")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "rsa-demo: cannot open '" + Path("missing").toStdString() +
                            "': No such file or directory\n");

  result = RsaDemo(decrypt + QStringList{Path("numbers"), Path("no folder/new")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(
      result.err.rfind("rsa-demo: cannot write '" + Path("no folder/new").toStdString() + "': ", 0),
      0u)
      << result.err;

  result = RsaDemo(decrypt + QStringList{directory_.path(), Path("new")});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find(directory_.path().toStdString()), std::string::npos) << result.err;

  EXPECT_EQ(Names(), (QStringList{"numbers", "old"}));
}

}  // namespace
