// SPDX-License-Identifier: MIT
#include "text/memotext.h"

std::string MemoLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::string lines;
  lines.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines += "\r\n";
      ++i;
    } else if (c == '\r' || c == '\n') {
      lines += "\r\n";
    } else {
      lines += c;
    }
  }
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
