// SPDX-License-Identifier: MIT
// The program's texts in the language a user chose, for every layer, with no
// Qt. A text is marked where it is written, with its context:
//
//   i18n::Format(i18n::translate("Keys", "Generate: the keys of p = %1 and q = %2"), p, q)
//   i18n::translate("Keys", "%Ln key(s)", nullptr, count)
//
// so that Qt Linguist's lupdate extracts it into translations/*.ts (it
// recognises translate(context, source[, disambiguation[, n]]) with string
// literals, whatever the namespace). The build turns those files into a
// catalogue compiled into the program (tools/tscatalogue.cpp); the window's
// own widgets are translated by Qt from the same files.
//
// English is the source language: a text without a translation is its source
// as written. A text with plural forms has them in English too
// (translations/rsa-demo_en.ts), as both languages choose them: the first for
// n = 1, the second otherwise. A whole sentence is one text with numbered
// places, never pieces joined, so that a language can put them in its order.
#ifndef TEXT_TRANSLATE_H
#define TEXT_TRANSLATE_H

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// A text marked for translation where it is defined and translated where it
// is shown (translate with the same context): lupdate reads these as Qt's.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace i18n {

enum class Language { English, German };

// SetLanguage(language), CurrentLanguage(): the language of every text from
// now on; English until set. Safe to read from any thread.
void SetLanguage(Language language);
Language CurrentLanguage();

// LanguageFromCode(code): "de", "de_DE.UTF-8", "de-AT" give German; "en…",
// "C" and "POSIX" English; none for a language the program has no texts in.
std::optional<Language> LanguageFromCode(std::string_view code);

// LanguageFromEnvironment(): as gettext chooses: the first of LANGUAGE's
// colon-separated entries that the program has (when LC_ALL, LC_MESSAGES or
// LANG names a locale other than C), else LC_ALL, LC_MESSAGES, LANG in that
// order; English when none names a language the program has.
Language LanguageFromEnvironment();

// Code(language): "en" or "de".
const char* Code(Language language);

// translate(context, source[, disambiguation]): the text in the current
// language; its source when it has no translation.
std::string translate(const char* context, const char* source,
                      const char* disambiguation = nullptr);

// translate(context, source, disambiguation, n): a text with plural forms,
// the form for n, in which "%n" is n's digits and "%Ln" n as Grouped writes it.
std::string translate(const char* context, const char* source, const char* disambiguation,
                      std::uint64_t n);

// Translation(context, source, disambiguation, n): the catalogue's text
// for the current language (n's form and %n filled in when n is given), or
// none when the catalogue has none: what Qt's widgets ask (controls/translator.h).
std::optional<std::string> Translation(const char* context, const char* source,
                                       const char* disambiguation, std::optional<std::uint64_t> n);

// Format(pattern, args): the pattern with %1 … %99 replaced by the arguments
// in one pass (an argument's own "%2" stays as it is); a place without an
// argument, and "%" before anything but a digit, stay as written.
std::string FormatList(std::string_view pattern, std::initializer_list<std::string_view> args);

// An argument of Format: a text as it is, an integer as its decimal digits
// with "-" before a negative one (use explain's Signed for the true minus).
class Argument {
 public:
  Argument(const std::string& text) : text_(text) {}
  Argument(std::string_view text) : text_(text) {}
  Argument(const char* text) : text_(text) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                          !std::is_same_v<T, char>,
                                      int> = 0>
  Argument(T value) : owned_(std::to_string(value)), text_(owned_) {}
  Argument(const Argument&) = delete;
  Argument& operator=(const Argument&) = delete;
  std::string_view View() const { return text_; }

 private:
  std::string owned_;
  std::string_view text_;
};

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, {Argument(args).View()...});
}

// Grouped(value): a count in prose, its digits in threes from 10,000 up:
// "2,147,483,647" in English, "2.147.483.647" in German; "9999" below.
std::string Grouped(std::uint64_t value);

// Decimal(text): a decimal written with a point ("0.5", "99.999942") as the
// current language writes it in prose ("0,5" in German); other characters stay.
std::string Decimal(std::string_view text);

}  // namespace i18n

#endif
