// SPDX-License-Identifier: MIT
// The command line in German: every help and every message of its commands,
// read in process and from the built rsa-demo run under a German locale, with
// no English word left in their prose and no place unfilled, and numbers in
// the command line's one form.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/keylist.h"
#include "process.h"
#include "tests/commandprose.h"
#include "tests/germanfixture.h"
#include "tests/germantext.h"
#include "text/translate.h"

namespace {

using Words = std::vector<std::string>;

using CommandGermanTest = germantext::GermanTest;

// A German text: no English word in its prose, no place unfilled, and its
// letters shown as they are (never escaped as bytes: "entschl\xC3\xBCsselt").
void ExpectGerman(const std::string& text, const std::string& what) {
  EXPECT_FALSE(text.empty()) << what;
  EXPECT_EQ(text.find("\\xC3"), std::string::npos) << what << "\n" << text;
  EXPECT_EQ(commandprose::EnglishIn(text), std::vector<std::string>{}) << what << "\n" << text;
  EXPECT_EQ(germantext::UnfilledPlaces(text), std::vector<std::string>{}) << what << "\n" << text;
}

// What the command line says for the words: its help, or its usage error.
std::string Said(const Words& words) {
  Words arguments{"rsa-demo"};
  arguments.insert(arguments.end(), words.begin(), words.end());
  try {
    return ParseCommand(arguments).text;
  } catch (const EUsage& usage) {
    return usage.what();
  }
}

TEST_F(CommandGermanTest, EveryHelpAndUsageError) {
  const std::vector<Words> cases = {
      // Every help, encrypt's and decrypt's and sign's and verify's of their own.
      {"--help"},
      {"keys", "--help"},
      {"encrypt", "--help"},
      {"decrypt", "--help"},
      {"sign", "--help"},
      {"verify", "--help"},
      {"primes", "--help"},
      {"break", "--help"},
      {"attack", "--help"},
      // Every usage error of the commands and of their options.
      {},
      {"bogus"},
      {"keys", "23"},
      {"keys", "23", "11", "5"},
      {"keys", "23", "11", "--first", "0"},
      {"keys", "23", "11", "--count=-1"},
      {"encrypt", "--modulus", "33"},
      {"decrypt", "--key", "3"},
      {"encrypt", "--key", "3", "--modulus", "33", "--padding", "odd"},
      {"encrypt", "--key", "3", "--modulus", "33", "--block", "2"},
      {"encrypt", "--key", "3", "--modulus", "33", "--padding", "exact"},
      {"primes"},
      {"primes", "--digits", "12"},
      {"break", "--modulus", "33", "5"},
      {"sign", "--modulus", "33"},
      {"attack"},
      {"attack", "common-factor", "--key", "3"},
      {"attack", "common-factor"},
      {"attack", "fermat"},
      {"keys", "--x"},
      {"keys", "--x", "-y", "-7"},
      {"keys", "--first"},
      {"keys", "--first", "1", "--first", "2"},
      {"keys", "-hh"},
      {"primes", "--help=1"}};
  for (const Words& words : cases) ExpectGerman(Said(words), process::Joined(words));
  // A few exactly, numbers as the command line writes them.
  EXPECT_EQ(Said({"primes", "--digits", "12"}), "--digits nimmt eine Zahl von 2 bis 9, nicht „12“");
  EXPECT_EQ(Said({"encrypt", "--modulus", "33"}), "encrypt braucht --key");
  EXPECT_EQ(Said({"keys", "--x", "-y", "-7"}),
            "Unbekannte Optionen: x, y, 7. (Eine negative Zahl steht nach „--“.)");
  EXPECT_EQ(TryHelp("keys"), "Mehr dazu mit „rsa-demo keys --help“.");
  EXPECT_EQ(TryHelp(""), "Mehr dazu mit „rsa-demo --help“.");
}

TEST_F(CommandGermanTest, KeyListWarnings) {
  EXPECT_EQ(KeyListWarnings(1000000, 1),
            (std::vector<std::string>{
                "1000000 ist keine Primzahl (1000000 = 2 * 2 * 2 * 2 * 2 * 2 * 5 * 5 * 5 * 5 * 5 * "
                "5); RSA braucht zwei verschiedene Primzahlen",
                "1 ist keine Primzahl; RSA braucht zwei verschiedene Primzahlen"}));
  EXPECT_EQ(KeyListWarnings(7, 7),
            std::vector<std::string>{"p = q = 7; RSA braucht zwei verschiedene Primzahlen"});
}

// The built program under a German locale: LANG=de_DE.UTF-8.
process::Result German(const Words& words, const std::string& input = {}) {
  return process::Run(RSA_DEMO_PROGRAM, words, input, {"LC_ALL=", "LANG=de_DE.UTF-8"});
}

TEST(CommandLineGermanTest, MessagesOfTheCommandsRun) {
  process::Folder folder;
  process::WriteFile(folder.Path("plain"), "Hallo");
  process::WriteFile(folder.Path("wide"), std::string(300, 'x'));
  process::WriteFile(folder.Path("numbers"), "2790 3300");
  process::WriteFile(
      folder.Path("class.csv"),
      "name,n,e\nTrio,30,7\nPair,33,7\nZero,0,7\nTwin,221,5\nTwin2,221,7\nLone,11,3\n");
  // Keys of real size: one made and its public key, for the messages about them.
  ASSERT_EQ(German({"genkey", "--bits", "512", "--out", folder.Path("key.pem")}).status, 0);
  ASSERT_EQ(German({"pubkey", folder.Path("key.pem"), folder.Path("pub.pem")}).status, 0);
  const std::vector<Words> cases = {
      {"keys", "4", "4", "--count", "1"},
      {"verify", "--key", "3", "--modulus", "33", "--signature", "5", folder.Path("plain")},
      {"verify", "--key", "3", "--modulus", "33", "--signature", "40", folder.Path("plain")},
      {"verify", "--key", "3", "--modulus", "33", "--signature", "--", "-1", folder.Path("plain")},
      {"verify", "--key", "--", "-3", "--modulus", "33", "--signature", "1"},
      {"verify", "--key", "3", "--modulus", "0", "--signature", "1"},
      {"sign", "--key", "3", "--modulus", "0"},
      {"break", "--modulus", "1"},
      {"break", "--modulus", "1000003"},
      {"break", "--modulus", "8"},
      {"break", "--modulus", "33", "--key", "2"},
      {"attack", "wiener", "--modulus", "5", "--key", "3"},
      {"attack", "wiener", "--modulus", "3233", "--key", "1"},
      {"attack", "wiener", "--modulus", "3233", "--key", "17"},
      {"attack", "common-factor", folder.Path("class.csv")},
      {"attack", "common-factor", folder.Path("none.csv")},
      {"encrypt", "--key", "3", "--modulus", "33", folder.Path("none")},
      {"encrypt", "--key", "3", "--modulus", "33", folder.Path("plain"), folder.Path("no/out")},
      {"genkey", "--help"},
      {"pubkey", "--help"},
      {"encrypt", "--pubkey", "k", "--help"},
      {"sign", "--privkey", "k", "--help"},
      {"genkey", "--bits", "5"},
      {"genkey", "--exponent", "x"},
      {"genkey", "x"},
      {"encrypt", "--pubkey", folder.Path("pub.pem"), "--padding", "pss"},
      {"sign", "--privkey", folder.Path("key.pem"), "--padding", "oaep"},
      {"decrypt", "--privkey", folder.Path("pub.pem"), folder.Path("plain")},
      {"decrypt", "--privkey", folder.Path("key.pem"), folder.Path("plain")},
      {"encrypt", "--pubkey", folder.Path("pub.pem"), "--padding", "none", folder.Path("wide")},
      {"verify", "--pubkey", folder.Path("pub.pem"), folder.Path("plain")},
      {"decrypt", "--padding", "none", folder.Path("plain")},
      {"keys", "12x", "3"},
      {"decrypt", "--numbers", "--key", "3", "--modulus", "3233", folder.Path("numbers")},
  };
  for (const Words& words : cases) {
    const process::Result run = German(words);
    ExpectGerman(run.err.empty() ? run.out : run.err, process::Joined(words));
  }
  // Where the reason is another's (the text's, a key's), this part's words around it.
  EXPECT_TRUE(German({"encrypt", "--key", "3", "--modulus", "1000", folder.Path("plain")})
                  .err.ends_with(". Nimm --numbers, um mit diesem Modul zu verschlüsseln und zu "
                                 "entschlüsseln\n"));
  EXPECT_TRUE(German({"genkey", "--exponent", "4"}).err.starts_with("rsa-demo: --exponent: "));
  // A few exactly: numbers on the command line are never grouped.
  EXPECT_EQ(German({"break", "--modulus", "1000003"}).err,
            "rsa-demo: n = 1000003 ist eine Primzahl, kein Produkt zweier Primzahlen: phi = "
            "1000002 und d folgen ohne Zerlegung\n");
  const std::string warning = "rsa-demo: Warnung: '" + folder.Path("class.csv") + "': Zeile ";
  EXPECT_EQ(German({"attack", "common-factor", folder.Path("class.csv")}).err,
            warning + "4, Zero: n = 0 ist kein Modul (ausgelassen)\n" + warning +
                "5, Twin: n = 221 kommt in der Liste erneut vor und teilt keine Primzahl mit "
                "einem anderen Modul: kein ggT zerlegt ihn\n" +
                warning +
                "6, Twin2: n = 221 kommt in der Liste erneut vor und teilt keine Primzahl mit "
                "einem anderen Modul: kein ggT zerlegt ihn\n" +
                warning +
                "7, Lone: n = 11 ist eine Primzahl oder teilt einen anderen Modul: kein ggT "
                "zerlegt ihn\n" +
                warning +
                "2, Trio: n = 30 = 2 * 3 * 5 ist kein Produkt zweier Primzahlen (ausgelassen)\n");
  // The user's bytes escaped, the German letters around them not.
  EXPECT_EQ(German({"keys",
                    "1\x01"
                    "2",
                    "3"})
                .err,
            "rsa-demo: '1\\x01"
            "2' ist kein gültiger Integerwert\nMehr dazu mit „rsa-demo keys --help“.\n");
  EXPECT_TRUE(
      German({"decrypt", "--numbers", "--key", "2753", "--modulus", "3233", folder.Path("numbers")})
          .err.ends_with(
              ": Zahl 2, 3300, wird zu 340 entschlüsselt, und das ist kein Byte (0 bis 255)\n"));
  EXPECT_EQ(German({"keys", "23"}).err,
            "rsa-demo: keys braucht P und Q\nMehr dazu mit „rsa-demo keys --help“.\n");
  // The machine's output stays as it is: the key list's CSV, verify's "valid".
  EXPECT_EQ(German({"keys", "4", "7", "--count", "1"}).out, "e,d\n5,11\n");
  EXPECT_EQ(German({"verify", "--key", "3", "--modulus", "33", "--signature", "0"}, "").out,
            process::Run(RSA_DEMO_PROGRAM,
                         {"verify", "--key", "3", "--modulus", "33", "--signature", "0"})
                .out);
  // The C locale, or one without German, is English, whatever LANG says.
  const std::string english = "rsa-demo: keys needs P and Q\n";
  EXPECT_EQ(process::Run(RSA_DEMO_PROGRAM, {"keys", "23"}, {}, {"LANG=de_DE.UTF-8"})
                .err.substr(0, english.size()),
            english);
  EXPECT_EQ(process::Run(RSA_DEMO_PROGRAM, {"keys", "23"}, {}, {"LC_ALL=fr_FR.UTF-8"})
                .err.substr(0, english.size()),
            english);
}

// Without a window program, the message in German too.
TEST(CommandLineGermanTest, WindowProgramNotFound) {
  process::Folder folder;
  const std::string demo = folder.Path("rsa-demo");
  std::filesystem::copy_file(RSA_DEMO_PROGRAM, demo);
  const process::Result alone = process::Run(demo, {}, {}, {"LC_ALL=", "LANG=de_DE.UTF-8"});
  EXPECT_EQ(alone.status, 1);
  EXPECT_EQ(alone.err, "rsa-demo: das Fensterprogramm rsa-demo-window ist weder in " +
                           folder.Path() + " noch in " + folder.Path() +
                           "/../libexec/rsa-demo zu finden; installiere rsa-demo neu oder gib "
                           "ihm einen Befehl (siehe „rsa-demo --help“)\n");
}

}  // namespace
