// SPDX-License-Identifier: MIT
#include "text/failuretext.h"

#include <cstdio>

std::string FailureMessage(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

std::string FailureText(std::string_view message) {
  std::string text = FailureMessage(message);
  if (message == ListIndexMessage(-1)) {
    text += ". Select a key under Public Keys (press Generate first if the list is empty).";
  } else if (message == kInsertLineMessage) {
    text += " The key lists hold their first 2,147,483,647 rows; the rest are not shown.";
  }
  return text;
}

std::string ShortForBox(std::string_view text) {
  if (text.size() <= kBoxTextLimit) return std::string(text);
  const std::size_t half = (kBoxTextLimit - 5) / 2;
  return std::string(text.substr(0, half)) + " ... " + std::string(text.substr(text.size() - half));
}

std::string Escaped(std::string_view text, Escape which) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && which == Escape::ControlsAndHigh)) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", code);
      escaped += escape;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string ForTerminal(std::string_view message) {
  return Escaped(ShortForBox(message), Escape::ControlsAndHigh);
}

std::string ApplicationTitle(std::string_view programPath) {
  std::string_view name = programPath.substr(programPath.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  for (std::size_t i = 1; i < title.size(); ++i) {
    if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
  }
  return title;
}

std::string ListIndexMessage(long long row) {
  return "List index out of bounds (" + std::to_string(row) + ")";
}
