// SPDX-License-Identifier: MIT
#include "text/memotext.h"

#include <algorithm>
#include <cstring>

// Gives text the CR LF line breaks that a memo keeps. MemoLines stops at the first NUL and copies
// whole runs between breaks, while DecryptedLines goes byte by byte to the end and drops NUL and
// CR. So a lone CR differs: "a\rb" becomes two lines in the first and "ab" in the second.
std::string MemoLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (text.empty()) return {};  // memchr takes no null pointer, which an empty view may hold
  std::string lines;
  lines.reserve(text.size() + text.size() / 32);
  // The runs between line breaks are copied whole, found with memchr.
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* start = begin;
  const char* nextCr = static_cast<const char*>(std::memchr(start, '\r', text.size()));
  const char* nextLf = static_cast<const char*>(std::memchr(start, '\n', text.size()));
  while (nextCr != nullptr || nextLf != nullptr) {
    const char* at = nextCr == nullptr   ? nextLf
                     : nextLf == nullptr ? nextCr
                                         : std::min(nextCr, nextLf);
    lines.append(start, at);
    lines += "\r\n";
    start = at + 1;
    // The LF of a CR LF pair is passed over, so the pair gives one break.
    if (*at == '\r' && start != end && *start == '\n') ++start;
    const auto left = static_cast<std::size_t>(end - start);
    // A break is searched for again only once start has passed it, so a text without CR is not
    // scanned to its end at each LF.
    if (nextCr != nullptr && nextCr < start) {
      nextCr = static_cast<const char*>(std::memchr(start, '\r', left));
    }
    if (nextLf != nullptr && nextLf < start) {
      nextLf = static_cast<const char*>(std::memchr(start, '\n', left));
    }
  }
  lines.append(start, end);
  return lines;
}

std::string DecryptedLines(std::string_view bytes) {
  std::string lines;
  lines.reserve(bytes.size() + bytes.size() / 16);
  for (const char c : bytes) {
    if (c == '\0' || c == '\r') continue;
    if (c == '\n') {
      lines += "\r\n";
    } else {
      lines += c;
    }
  }
  return lines;
}
