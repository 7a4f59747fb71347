// SPDX-License-Identifier: MIT
#include "text/translate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Every test leaves the language English, as it found it.
class Translate : public ::testing::Test {
 protected:
  void TearDown() override { i18n::SetLanguage(i18n::Language::English); }
};

TEST_F(Translate, FormatFillsPlacesInOnePass) {
  struct Case {
    const char* pattern;
    std::string expected;
  };
  const Case cases[] = {
      {"p = %1 and q = %2", "p = 23 and q = 11"},
      {"%2 before %1", "11 before 23"},
      {"100% of %1", "100% of 23"},
      {"%3 has no argument", "%3 has no argument"},
      {"%1%2", "2311"},
  };
  for (const Case& c : cases) EXPECT_EQ(i18n::Format(c.pattern, 23, 11), c.expected) << c.pattern;
  // An argument's own places are not filled again.
  EXPECT_EQ(i18n::Format("%1 and %2", "%2", "x"), "%2 and x");
  EXPECT_EQ(i18n::Format("%10 %1", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"), "j a");
  EXPECT_EQ(i18n::Format("%1", std::uint64_t{18446744073709551615u}), "18446744073709551615");
  EXPECT_EQ(i18n::Format("%1", std::int64_t{-5}), "-5");
}

TEST_F(Translate, CountsInProseFollowTheLanguage) {
  const std::pair<std::uint64_t, const char*> english[] = {
      {0, "0"}, {9999, "9999"}, {10000, "10,000"}, {2147483647, "2,147,483,647"}};
  for (const auto& [value, text] : english) EXPECT_EQ(i18n::Grouped(value), text);
  EXPECT_EQ(i18n::Decimal("0.5 and 99.999942%. End."), "0.5 and 99.999942%. End.");
  i18n::SetLanguage(i18n::Language::German);
  EXPECT_EQ(i18n::Grouped(2147483647), "2.147.483.647");
  EXPECT_EQ(i18n::Grouped(9999), "9999");
  // Only a point between digits is a decimal point.
  EXPECT_EQ(i18n::Decimal("0.5 and 99.999942%. End."), "0,5 and 99,999942%. End.");
}

TEST_F(Translate, WithoutATranslationTheSourceStands) {
  EXPECT_EQ(i18n::translate("No context", "No such text"), "No such text");
  i18n::SetLanguage(i18n::Language::German);
  EXPECT_EQ(i18n::translate("No context", "No such text"), "No such text");
  EXPECT_EQ(i18n::translate("No context", "%n thing(s)", nullptr, 1234), "1234 thing(s)");
  EXPECT_EQ(i18n::translate("No context", "%Ln thing(s)", nullptr, 12345), "12.345 thing(s)");
  EXPECT_FALSE(i18n::Translation("No context", "No such text", nullptr, std::nullopt));
}

TEST_F(Translate, TheLanguageComesFromTheCodeOrTheEnvironment) {
  const std::pair<const char*, std::optional<i18n::Language>> codes[] = {
      {"de", i18n::Language::German},
      {"de_DE.UTF-8", i18n::Language::German},
      {"de-AT", i18n::Language::German},
      {"de_CH@euro", i18n::Language::German},
      {"en_GB.UTF-8", i18n::Language::English},
      {"C", i18n::Language::English},
      {"C.UTF-8", i18n::Language::English},
      {"POSIX", i18n::Language::English},
      {"fr_FR.UTF-8", std::nullopt},
      {"", std::nullopt},
      {"dex", std::nullopt}};
  for (const auto& [code, language] : codes)
    EXPECT_EQ(i18n::LanguageFromCode(code), language) << code;

  struct Environment {
    const char *language, *all, *messages, *lang;
    i18n::Language expected;
  };
  const Environment environments[] = {
      {nullptr, nullptr, nullptr, nullptr, i18n::Language::English},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", i18n::Language::German},
      {nullptr, "C", nullptr, "de_DE.UTF-8", i18n::Language::English},
      {nullptr, nullptr, "de_DE.UTF-8", "en_US.UTF-8", i18n::Language::German},
      {"fr:de", nullptr, nullptr, "en_US.UTF-8", i18n::Language::German},
      {"en:de", nullptr, nullptr, "de_DE.UTF-8", i18n::Language::English},
      // LANGUAGE counts only where a locale other than C is set, as with gettext.
      {"de", nullptr, nullptr, "C.UTF-8", i18n::Language::English},
      {"de", nullptr, nullptr, nullptr, i18n::Language::English},
      {nullptr, nullptr, nullptr, "fr_FR.UTF-8", i18n::Language::English},
  };
  const auto set = [](const char* name, const char* value) {
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  };
  for (const Environment& e : environments) {
    set("LANGUAGE", e.language);
    set("LC_ALL", e.all);
    set("LC_MESSAGES", e.messages);
    set("LANG", e.lang);
    EXPECT_EQ(i18n::LanguageFromEnvironment(), e.expected)
        << (e.language ? e.language : "-") << " " << (e.all ? e.all : "-") << " "
        << (e.messages ? e.messages : "-") << " " << (e.lang ? e.lang : "-");
  }
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
}

}  // namespace
