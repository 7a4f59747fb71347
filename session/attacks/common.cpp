// SPDX-License-Identifier: MIT
#include "session/attacks/common.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "explain/format.h"
#include "text/numberstext.h"
#include "text/numbertext.h"
#include "text/translate.h"

namespace session::attacks {

using u64 = std::uint64_t;
using i18n::Format;
using i18n::translate;

u64 Number(const char* what, const std::string& text) {
  std::int64_t value = 0;
  try {
    value = FieldInteger(text);
  } catch (const EConvertError& failure) {
    throw EConvertError(std::string(what) + ": " + failure.what());
  }
  if (value < 0) {
    throw std::runtime_error(
        Format(translate("session/attacks/common",
                         "%1 = %2 is negative: the attacks work on numbers from 0 up"),
               what, DecimalText(value)));
  }
  return static_cast<u64>(value);
}

// Numbers(what, text): the numbers of a text separated by blanks, each at least 0.
std::vector<u64> Numbers(const char* what, const std::string& text) {
  std::vector<std::int64_t> values;
  try {
    values = ReadNumbers(text);
  } catch (const std::exception& failure) {
    throw std::runtime_error(std::string(what) + ": " + failure.what());
  }
  std::vector<u64> numbers;
  numbers.reserve(values.size());
  for (const std::int64_t value : values) {
    if (value < 0) {
      throw std::runtime_error(Format(translate("session/attacks/common",
                                                "%1: %2 is negative, and a cipher value is a "
                                                "number from 0 to n - 1"),
                                      what, DecimalText(value)));
    }
    numbers.push_back(static_cast<u64>(value));
  }
  return numbers;
}

std::string Text(u64 value) { return std::to_string(value); }

// The run's outcome: the verdict line, the explanation made now (on the
// attack's thread), the pane opened.
void Explained(AttackRun& run, std::string verdict, explain::Document document) {
  run.outcome.Set(names::kVerdict, explain::Superscripted(verdict));
  run.outcome.explanation = [document = std::move(document)] { return document; };
  run.outcome.showPane = true;
}

// Broken(n, e, p, q): the key for the Keys page, when its primes fit there.
std::optional<FactoredKey> KeyFor(u64 n, u64 e, u64 p, u64 q) {
  constexpr u64 kMost = std::numeric_limits<std::int32_t>::max();
  if (p == q || p < 2 || q < 2 || p > kMost || q > kMost || e > kMost * kMost) return std::nullopt;
  return FactoredKey{static_cast<std::int64_t>(n), static_cast<std::int64_t>(e),
                     static_cast<std::int32_t>(std::min(p, q)),
                     static_cast<std::int32_t>(std::max(p, q))};
}

void Concluded(AttackRun& run, const std::string& reason, const std::string& found,
               explain::Document document) {
  Explained(run, reason.empty() ? found : reason, std::move(document));
}

void WindowNumbers(u64 n, u64 e) {
  if (n > static_cast<u64>(std::numeric_limits<std::int64_t>::max()) ||
      e > static_cast<u64>(std::numeric_limits<std::int64_t>::max())) {
    throw std::runtime_error(
        translate("session/attacks/common", "n and e are window numbers, below 2^63"));
  }
}

}  // namespace session::attacks
