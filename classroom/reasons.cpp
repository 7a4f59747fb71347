// SPDX-License-Identifier: MIT
#include "classroom/reasons.h"

#include <optional>
#include <vector>

namespace classroom {

namespace {

constexpr const char* kPatterns[] = {
    reason::kVersion,       reason::kTooManyWrongCodes,
    reason::kWrongCode,     reason::kNameTaken,
    reason::kFull,          reason::kRemoved,
    reason::kSeatTakenBack, reason::kTooManyBadFrames,
    reason::kJoinedAlready, reason::kJoinFirst,
    reason::kNoSuchMember,  reason::kNameEmpty,
    reason::kNameControls,  reason::kNameLong,
};

// Values(pattern, text): the values of the pattern's places %1 … %9 (in
// their order in the pattern, which is their number's) when the text is the
// pattern filled in, else none. The last place takes all up to the pattern's
// end, so that a name may hold the words after it.
std::optional<std::vector<std::string_view>> Values(std::string_view pattern,
                                                    std::string_view text) {
  std::vector<std::string_view> literals;
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      literals.push_back(pattern.substr(start, i - start));
      start = i + 2;
    }
  }
  literals.push_back(pattern.substr(start));
  if (!text.starts_with(literals.front())) return std::nullopt;
  if (literals.size() == 1) {
    if (text != literals.front()) return std::nullopt;
    return std::vector<std::string_view>{};
  }
  std::vector<std::string_view> values;
  std::size_t at = literals.front().size();
  for (std::size_t k = 1; k < literals.size(); ++k) {
    const std::string_view literal = literals[k];
    std::size_t end;
    if (k + 1 == literals.size()) {
      if (text.size() < at + literal.size() || !text.ends_with(literal)) return std::nullopt;
      end = text.size() - literal.size();
    } else {
      end = text.find(literal, at);
      if (end == std::string_view::npos) return std::nullopt;
    }
    values.push_back(text.substr(at, end - at));
    at = end + literal.size();
  }
  return values;
}

}  // namespace

std::string Shown(std::string_view reason) {
  for (const char* pattern : kPatterns) {
    const std::optional<std::vector<std::string_view>> values = Values(pattern, reason);
    if (!values) continue;
    const std::string text = i18n::translate("classroom/reasons", pattern);
    switch (values->size()) {
      case 0:
        return text;
      case 1:
        return i18n::Format(text, (*values)[0]);
      default:
        return i18n::Format(text, (*values)[0], (*values)[1]);
    }
  }
  return std::string(reason);
}

}  // namespace classroom
