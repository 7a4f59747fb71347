// SPDX-License-Identifier: MIT
// translations/*.ts as the program ships them: every German text finished,
// with the places of its source, its plural forms, and the glossary's terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/tsfile.h"

namespace {

const std::string kDirectory = TRANSLATIONS_DIR;

// The places of a text: "%1" … "%99", "%n", "%Ln", "%L1", in order.
std::multiset<std::string> Places(const std::string& text) {
  std::multiset<std::string> places;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%') continue;
    std::size_t j = i + 1;
    if (text[j] == 'L' && j + 1 < text.size()) ++j;
    if (text[j] == 'n') {
      places.insert(text.substr(i, j + 1 - i));
    } else if (text[j] >= '1' && text[j] <= '9') {
      std::size_t end = j + 1;
      if (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
      places.insert(text.substr(i, end - i));
    }
  }
  return places;
}

std::string Describe(const tsfile::Message& message) {
  return "[" + message.context + "] " + message.source;
}

// Lower case for ASCII and the German umlauts (UTF-8).
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const auto& [upper, lower] :
       {std::pair<std::string, std::string>{"Ä", "ä"}, {"Ö", "ö"}, {"Ü", "ü"}}) {
    for (std::size_t at = 0; (at = text.find(upper, at)) != std::string::npos;) {
      text.replace(at, upper.size(), lower);
    }
  }
  return text;
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// Whether the phrase occurs in the text as whole words, in any case.
bool HasPhrase(const std::string& text, const std::string& phrase) {
  const std::string lower = Lower(text), wanted = Lower(phrase);
  for (std::size_t at = 0; (at = lower.find(wanted, at)) != std::string::npos; ++at) {
    const bool before = at > 0 && IsLetter(lower[at - 1]);
    const std::size_t end = at + wanted.size();
    const bool after = end < lower.size() && IsLetter(lower[end]);
    if (!before && !after) return true;
  }
  return false;
}

struct GlossaryTerm {
  std::string english, german;
};

std::vector<GlossaryTerm> Glossary() {
  std::ifstream in(kDirectory + "/glossary_de.tsv");
  std::vector<GlossaryTerm> terms;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    terms.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return terms;
}

// Markup a text may hold around its words: tags of the pane's rich text.
std::string WithoutMarkup(const std::string& text) {
  std::string plain;
  bool inTag = false;
  for (const char c : text) {
    if (c == '<') inTag = true;
    if (!inTag) plain += c;
    if (c == '>') inTag = false;
  }
  return plain;
}

TEST(Translations, EveryGermanTextIsFinishedWithThePlacesOfItsSource) {
  const tsfile::File german = tsfile::ReadFile(kDirectory + "/rsa-demo_de.ts");
  EXPECT_EQ(german.language.substr(0, 2), "de");
  ASSERT_FALSE(german.messages.empty());
  std::set<std::string> seen;
  for (const tsfile::Message& message : german.messages) {
    EXPECT_TRUE(message.type.empty()) << message.type << ": " << Describe(message);
    EXPECT_EQ(message.forms.size(), message.numerus ? 2u : 1u) << Describe(message);
    const std::multiset<std::string> places = Places(message.source);
    for (std::size_t i = 0; i < message.forms.size(); ++i) {
      const std::string& form = message.forms[i];
      EXPECT_FALSE(form.empty()) << Describe(message);
      std::multiset<std::string> expected = places;
      // The form for one may say the count in words ("ein Schlüssel").
      if (message.numerus && i == 0) {
        std::multiset<std::string> formPlaces = Places(form);
        for (const char* count : {"%n", "%Ln"}) {
          if (formPlaces.count(count) == 0) expected.erase(count);
        }
      }
      EXPECT_EQ(Places(form), expected) << Describe(message) << " -> " << form;
    }
    EXPECT_TRUE(
        seen.insert(message.context + '\0' + message.source + '\0' + message.disambiguation).second)
        << "twice: " << Describe(message);
  }
}

TEST(Translations, EnglishHasThePluralFormsOfEveryTextWithThem) {
  const tsfile::File german = tsfile::ReadFile(kDirectory + "/rsa-demo_de.ts");
  const tsfile::File english = tsfile::ReadFile(kDirectory + "/rsa-demo_en.ts");
  std::map<std::string, const tsfile::Message*> plurals;
  for (const tsfile::Message& message : english.messages) {
    EXPECT_TRUE(message.numerus) << "not a plural: " << Describe(message);
    EXPECT_TRUE(message.type.empty()) << message.type << ": " << Describe(message);
    ASSERT_EQ(message.forms.size(), 2u) << Describe(message);
    for (const std::string& form : message.forms) {
      EXPECT_EQ(Places(form), Places(message.source)) << Describe(message) << " -> " << form;
    }
    plurals[message.context + '\0' + message.source + '\0' + message.disambiguation] = &message;
  }
  for (const tsfile::Message& message : german.messages) {
    if (!message.numerus) continue;
    EXPECT_EQ(
        plurals.count(message.context + '\0' + message.source + '\0' + message.disambiguation), 1u)
        << "no English forms: " << Describe(message);
  }
}

TEST(Translations, GermanKeepsToTheGlossary) {
  const tsfile::File german = tsfile::ReadFile(kDirectory + "/rsa-demo_de.ts");
  const std::vector<GlossaryTerm> glossary = Glossary();
  ASSERT_FALSE(glossary.empty());
  for (const tsfile::Message& message : german.messages) {
    const std::string source = WithoutMarkup(message.source);
    for (const GlossaryTerm& term : glossary) {
      if (!HasPhrase(source, term.english)) continue;
      for (const std::string& form : message.forms) {
        EXPECT_NE(Lower(form).find(Lower(term.german)), std::string::npos)
            << "\"" << term.english << "\" is \"" << term.german << "…\": " << Describe(message)
            << " -> " << form;
      }
    }
  }
}

}  // namespace
