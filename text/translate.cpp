// SPDX-License-Identifier: MIT
#include "text/translate.h"

#include <atomic>
#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "text/catalogue.h"

namespace i18n {

namespace {

// Finds the text for the current language and fills in counts, arguments and number separators. A
// lookup tries the German index if German is set, then the English plurals if there is a count,
// and the translate functions fall back to the source text. The language is one atomic shared by
// the whole process and read anew at each call, so strings already returned keep the language they
// were made in. LanguageFromEnvironment only proposes a language; it takes effect once SetLanguage
// stores it.
std::atomic<Language> g_language{Language::English};

// The NUL between the parts keeps "ab", "c" apart from "a", "bc". MakeIndex and Find must both
// build their keys here, or lookups would miss.
std::string Key(std::string_view context, std::string_view source,
                std::string_view disambiguation) {
  std::string key;
  key.reserve(context.size() + source.size() + disambiguation.size() + 2);
  key.append(context).push_back('\0');
  key.append(source).push_back('\0');
  key.append(disambiguation);
  return key;
}

using Index = std::unordered_map<std::string, const catalogue::Entry*>;

Index MakeIndex(catalogue::Table table) {
  Index index;
  index.reserve(table.size);
  for (std::size_t i = 0; i < table.size; ++i) {
    const catalogue::Entry& entry = table.entries[i];
    // If a key occurs twice, emplace keeps the first entry. The index holds pointers into the
    // table, so the entries must stay in place as long as the index does.
    index.emplace(Key(entry.context, entry.source, entry.disambiguation), &entry);
  }
  return index;
}

const Index& GermanIndex() {
  // Built at the first call; the language guarantees that threads arriving together wait for one
  // construction.
  static const Index index = MakeIndex(catalogue::German());
  return index;
}

const Index& EnglishPluralIndex() {
  static const Index index = MakeIndex(catalogue::EnglishPlurals());
  return index;
}

const catalogue::Entry* Find(const Index& index, const char* context, const char* source,
                             const char* disambiguation) {
  const auto found =
      index.find(Key(context, source, disambiguation != nullptr ? disambiguation : ""));
  return found == index.end() ? nullptr : found->second;
}

// Replaces "%Ln" and "%n" by the count.
std::string WithCount(std::string text, std::uint64_t n) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // After a final '%', i + 1 equals the size, which compare accepts and finds unequal. For 12345
    // in English, "%Ln" gives "12,345" and "%n" gives "12345".
    if (text[i] == '%' && text.compare(i + 1, 2, "Ln") == 0) {
      result += Grouped(n);
      i += 2;
    } else if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
      result += std::to_string(n);
      i += 1;
    } else {
      result += text[i];
    }
  }
  return result;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void SetLanguage(Language language) { g_language.store(language, std::memory_order_relaxed); }

Language CurrentLanguage() { return g_language.load(std::memory_order_relaxed); }

std::optional<Language> LanguageFromCode(std::string_view code) {
  if (code == "C" || code == "POSIX" || StartsWith(code, "C.")) return Language::English;
  // "de_AT.UTF-8" and "de-CH" are both cut to "de"; a code without a separator is taken whole.
  // Case matters, so "DE" gives no language.
  const std::string_view name = code.substr(0, code.find_first_of("_-.@"));
  if (name == "en") return Language::English;
  if (name == "de") return Language::German;
  return std::nullopt;
}

Language LanguageFromEnvironment() {
  std::string_view locale;
  // The first variable that is set and not empty decides, even if its language is unknown:
  // LC_ALL=fr_FR hides LANG=de_DE.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  // This comes before LANGUAGE is read, so LANGUAGE=de has no effect under LC_ALL=C.
  if (locale.empty() || locale == "C" || locale == "POSIX" || StartsWith(locale, "C.")) {
    return Language::English;
  }
  if (const char* list = std::getenv("LANGUAGE"); list != nullptr) {
    std::string_view entries = list;
    while (!entries.empty()) {
      const std::size_t colon = entries.find(':');
      const std::string_view entry = entries.substr(0, colon);
      if (!entry.empty()) {
        // Unknown entries are passed over, so "fr:de:en" gives German.
        if (const std::optional<Language> language = LanguageFromCode(entry)) return *language;
      }
      if (colon == std::string_view::npos) break;
      entries.remove_prefix(colon + 1);
    }
  }
  return LanguageFromCode(locale).value_or(Language::English);
}

const char* Code(Language language) { return language == Language::German ? "de" : "en"; }

std::optional<std::string> Translation(const char* context, const char* source,
                                       const char* disambiguation, std::optional<std::uint64_t> n) {
  const catalogue::Entry* entry = nullptr;
  if (CurrentLanguage() == Language::German) {
    entry = Find(GermanIndex(), context, source, disambiguation);
  }
  // A counted text missing from the German index still gets its proper English singular or plural.
  if (entry == nullptr && n) entry = Find(EnglishPluralIndex(), context, source, disambiguation);
  if (entry == nullptr) return std::nullopt;
  if (!n) return std::string(entry->forms[0]);
  // The second form serves every count but 1, including 0; an entry without one uses its first
  // form throughout.
  const char* form = *n != 1 && entry->forms[1] != nullptr ? entry->forms[1] : entry->forms[0];
  return WithCount(form, *n);
}

std::string translate(const char* context, const char* source, const char* disambiguation) {
  return Translation(context, source, disambiguation, std::nullopt).value_or(source);
}

std::string translate(const char* context, const char* source, const char* disambiguation,
                      std::uint64_t n) {
  if (std::optional<std::string> text = Translation(context, source, disambiguation, n)) {
    return *std::move(text);
  }
  return WithCount(source, n);
}

std::string FormatList(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string result;
  result.reserve(pattern.size() + 16 * args.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Only the pattern is scanned, so a "%1" inside an argument stays as it is.
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      std::size_t place = static_cast<std::size_t>(pattern[i + 1] - '0');
      std::size_t digits = 1;
      if (i + 2 < pattern.size() && pattern[i + 2] >= '0' && pattern[i + 2] <= '9') {
        place = place * 10 + static_cast<std::size_t>(pattern[i + 2] - '0');
        digits = 2;
      }
      // Two digits are always read as one place. With two arguments, "%12" is place 12, which does
      // not exist, so it is copied unchanged and not taken as "%1" followed by 2.
      if (place <= args.size()) {
        result.append(args.begin()[place - 1]);
        i += digits;
        continue;
      }
    }
    result += c;
  }
  return result;
}

std::string Grouped(std::uint64_t value) {
  const std::string digits = std::to_string(value);
  // Four digits stay together: 9999 is written plain, 10000 as "10,000" or "10.000".
  if (value < 10000) return digits;
  const char separator = CurrentLanguage() == Language::German ? '.' : ',';
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes where the digits left are a multiple of three: in 12345 that is at i = 2,
    // with three left.
    if (i != 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return text;
}

std::string Decimal(std::string_view text) {
  std::string result(text);
  if (CurrentLanguage() != Language::German) return result;
  for (std::size_t i = 0; i < result.size(); ++i) {
    const bool digitBefore = i > 0 && result[i - 1] >= '0' && result[i - 1] <= '9';
    const bool digitAfter = i + 1 < result.size() && result[i + 1] >= '0' && result[i + 1] <= '9';
    // A point needs a digit on both sides, so "0.5." becomes "0,5." and the final full stop stays.
    if (result[i] == '.' && digitBefore && digitAfter) result[i] = ',';
  }
  return result;
}

}  // namespace i18n
