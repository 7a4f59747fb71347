// SPDX-License-Identifier: MIT
// How the explanations write numbers: exact decimals with a true minus sign,
// factorisations and powers of ten (their powers in the markup of
// explain/document.h), lists in words. UTF-8, no Qt.
#ifndef EXPLAIN_FORMAT_H
#define EXPLAIN_FORMAT_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arith/factor.h"
#include "text/translate.h"

namespace explain {

// The window's names of its controls, as a learner sees them (its own spelling).
// A sentence names them in its language with Control(kPlainText).
inline constexpr const char* kPlainText = QT_TRANSLATE_NOOP("Controls", "Plain Text");
inline constexpr const char* kChiperText = QT_TRANSLATE_NOOP("Controls", "Chiper Text");
inline constexpr const char* kPublicKeys = QT_TRANSLATE_NOOP("Controls", "Public Keys");
inline constexpr const char* kPrivateKeys = QT_TRANSLATE_NOOP("Controls", "Private Keys");
inline constexpr const char* kModul = QT_TRANSLATE_NOOP("Controls", "Modul");

// Control(name): one of the names above in the current language.
std::string Control(const char* name);

// NumberName(plain, index): "Plain Number 1" … "Plain Number 4" for the plain
// side, "Chiper Number 1" … for the cipher side; index from 0.
std::string NumberName(bool plain, int index);

// Signed(v), Unsigned(v), Wide(v): every digit, a minus sign (U+2212) before
// a negative value, no grouping. Wide takes the 128-bit products of the workings.
std::string Signed(std::int64_t value);
std::string Unsigned(std::uint64_t value);
std::string Wide(__int128 value);

// Operand(v): v as a factor of a product: "(−24)" for a negative v, else its digits.
std::string Operand(std::int64_t value);

// Grouped(v): a count with its digits in threes: "2,147,483,647"; no commas below
// 10,000 (i18n::Grouped: "2.147.483.647" in German).
std::string Grouped(std::uint64_t value);

// Factored(powers): "2^{2} · 5 · 11" (shown 2² · 5 · 11); "1" for none.
std::string Factored(const std::vector<PrimePower>& powers);

// Listing(items, conjunction): "2", "2 or 5", "2, 5 or 11"; empty for none.
std::string Listing(const std::vector<std::string>& items, const std::string& conjunction);

// Shortened(text): a text a learner gave (a name, a file's name, a line
// read), as an explanation quotes it: whole up to kQuotedCharacters
// characters, else its first kQuotedCharacters characters, "…" and its
// length: "xxxx…x… (1,000,000 characters)". Characters are UTF-8's (a byte
// that is not valid UTF-8 counts as one); a character is never cut.
inline constexpr std::size_t kQuotedCharacters = 60;
std::string Shortened(std::string_view text, std::size_t most = kQuotedCharacters);

// PadLeft(text, width), PadRight(text, width): ASCII text filled with blanks to width.
std::string PadLeft(const std::string& text, std::size_t width);
std::string PadRight(const std::string& text, std::size_t width);

// Scientific(x): a positive magnitude given by its log10, to two significant
// digits, as a decimal up to 999,999 and as "3.2 · 10^{295}" above.
std::string Scientific(double log10Value);

// Duration(seconds): of a log10 of seconds: "0.4 µs", "12 ms", "21 s", "5.3 minutes", ...,
// "3 · 10^{292} years".
std::string Duration(double log10Seconds);

}  // namespace explain

#endif
