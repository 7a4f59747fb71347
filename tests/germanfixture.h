// SPDX-License-Identifier: MIT
// What the German table tests share: German for the length of a test,
// English again after it, and the English words of a text but those German
// writes alike.
#ifndef TESTS_GERMANFIXTURE_H
#define TESTS_GERMANFIXTURE_H

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/germantext.h"
#include "text/translate.h"

namespace germantext {

class GermanTest : public ::testing::Test {
 protected:
  void SetUp() override { i18n::SetLanguage(i18n::Language::German); }
  void TearDown() override { i18n::SetLanguage(i18n::Language::English); }
};

// Words of the list that German writes as English does: "der Name", "der
// Broadcast" (the glossary's Broadcast-Angriff), the name Wiener.
inline const std::set<std::string>& SharedWords() {
  static const std::set<std::string> words = {"name", "broadcast", "wiener"};
  return words;
}

// EnglishIn(text): EnglishWordsIn(text) but the shared words.
inline std::vector<std::string> EnglishIn(std::string_view text) {
  std::vector<std::string> words;
  for (std::string& word : EnglishWordsIn(text)) {
    if (SharedWords().count(word) == 0) words.push_back(std::move(word));
  }
  return words;
}

}  // namespace germantext

#endif
