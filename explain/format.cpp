// SPDX-License-Identifier: MIT
#include "explain/format.h"

#include <cmath>
#include <cstdio>

#include "explain/document.h"
#include "text/numbertext.h"

namespace explain {

namespace {

// Builds the strings in which the explanations show numbers, lists, quoted text and durations. The
// functions keep no changing state and build on one another: Operand goes through Signed to Wide,
// which does the sign handling, and Duration picks a unit and leaves the digits to Scientific.
// Scientific and Duration take a log10 instead of the value, so magnitudes far beyond the range of
// a double can still be written. Words and decimal marks go through i18n at each call.
constexpr const char* kMinus = "\u2212";

}  // namespace

std::string NumberName(bool plain, int index) {
  return i18n::Format(plain ? i18n::translate("explain/format", "Plain Number %1")
                            : i18n::translate("explain/format", "Chiper Number %1"),
                      index + 1);
}

std::string Signed(std::int64_t value) { return Wide(value); }

std::string Unsigned(std::uint64_t value) { return UnsignedDecimalText(value); }

std::string Wide(__int128 value) {
  if (value >= 0) return UnsignedDecimalText(static_cast<unsigned __int128>(value));
  // Negating in unsigned arithmetic wraps modulo 2^128 and gives the magnitude even for the
  // smallest __int128, whose signed negation would overflow. For −5 the cast gives 2^128 − 5, and
  // 0 minus that is 5.
  return kMinus + UnsignedDecimalText(static_cast<unsigned __int128>(0) -
                                      static_cast<unsigned __int128>(value));
}

std::string Operand(std::int64_t value) {
  return value < 0 ? "(" + Signed(value) + ")" : Signed(value);
}

std::string Control(const char* name) { return i18n::translate("Controls", name); }

std::string Grouped(std::uint64_t value) { return i18n::Grouped(value); }

std::string Factored(const std::vector<PrimePower>& powers) {
  if (powers.empty()) return "1";
  std::string text;
  for (const PrimePower& power : powers) {
    if (!text.empty()) text += " \u00b7 ";
    text += power.exponent > 1 ? Power(Unsigned(power.prime), std::to_string(power.exponent))
                               : Unsigned(power.prime);
  }
  return text;
}

std::string Listing(const std::vector<std::string>& items, const std::string& conjunction) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The conjunction replaces the comma before the last item, so two items get no comma at all.
    if (i != 0) text += i + 1 == items.size() ? " " + conjunction + " " : ", ";
    text += items[i];
  }
  return text;
}

std::string Shortened(std::string_view text, std::size_t most) {
  // A character starts at every byte that is not a continuation byte (10xxxxxx).
  const auto starts = [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; };
  std::size_t characters = 0, cut = text.size();
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!starts(text[at])) continue;
    // Tested before counting, so cut is the byte where character number most (from 0) starts. With
    // most = 2, "aλb" has starts at bytes 0, 1 and 3, and cut becomes 3. The loop runs on because
    // the message needs the full count.
    if (characters == most) cut = at;
    ++characters;
  }
  if (characters <= most) return std::string(text);
  return i18n::Format(
      i18n::translate("explain/format", "%1… (%Ln characters)", nullptr, characters),
      text.substr(0, cut));
}

std::string PadLeft(const std::string& text, std::size_t width) {
  // The size test comes first because width - text.size() is unsigned and would wrap for a longer
  // text.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string Scientific(double log10Value) {
  if (log10Value < 6) {
    const double value = std::pow(10.0, log10Value);
    char buffer[32];
    if (value >= 100) return Grouped(static_cast<std::uint64_t>(std::llround(value)));
    std::snprintf(buffer, sizeof buffer, value >= 10 ? "%.0f" : "%.1f", value);
    return i18n::Decimal(buffer);
  }
  // Splits the log into a whole power of ten and the rest: 295.5 gives exponent 295 and mantissa
  // 10^0.5, written "3.2".
  double exponent = std::floor(log10Value);
  double mantissa = std::pow(10.0, log10Value - exponent);
  if (std::round(mantissa * 10) >= 100) {  // 9.96 rounds up to 10
    mantissa = 1;
    exponent += 1;
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", mantissa);
  std::string text = buffer;
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return i18n::Decimal(text) + " \u00b7 " +
         Power("10", Unsigned(static_cast<std::uint64_t>(exponent)));
}

std::string Duration(double log10Seconds) {
  // Each unit's text has the amount as its place: "%1 minutes".
  struct Unit {
    double seconds;
    const char* text;
  };
  static const Unit kUnits[] = {{1e-6, QT_TRANSLATE_NOOP("explain/format", "%1 µs")},
                                {1e-3, QT_TRANSLATE_NOOP("explain/format", "%1 ms")},
                                {1, QT_TRANSLATE_NOOP("explain/format", "%1 s")},
                                {60, QT_TRANSLATE_NOOP("explain/format", "%1 minutes")},
                                {3600, QT_TRANSLATE_NOOP("explain/format", "%1 hours")},
                                {86400, QT_TRANSLATE_NOOP("explain/format", "%1 days")},
                                {31557600, QT_TRANSLATE_NOOP("explain/format", "%1 years")}};
  if (log10Seconds < -7) return i18n::translate("explain/format", "less than 0.1 µs");
  const Unit* unit = &kUnits[0];
  // The units ascend, so the last one that fits is the largest. Below 1 µs none fits and the first
  // stays.
  for (const Unit& candidate : kUnits) {
    if (log10Seconds >= std::log10(candidate.seconds)) unit = &candidate;
  }
  // Subtracting logs divides: 300 s is 2.477 − 1.778 = 0.699, which is 5 minutes.
  const double inUnit = log10Seconds - std::log10(unit->seconds);
  return i18n::Format(i18n::translate("explain/format", unit->text), Scientific(inUnit));
}

}  // namespace explain
