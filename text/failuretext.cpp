// SPDX-License-Identifier: MIT
#include "text/failuretext.h"

#include <cstdio>

#include "text/ansi.h"
#include "text/memotext.h"

std::string FailureMessage(std::string_view message) {
  std::string text(message);
  // An empty message stays empty, since back() needs a character. The cast makes a last byte of
  // 0x80 or more sort after "."; a closing ")" (0x29) or "." (0x2E) gets nothing.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

std::string FailureText(std::string_view message) {
  // A fixed refusal given by its English source is said in the language.
  const std::string said = message == kMemoCapacityMessage ? MemoCapacityMessage()
                           : message == kInsertLineMessage ? InsertLineMessage()
                                                           : std::string(message);
  std::string text = FailureMessage(said);
  // Compares said, not text, which may have gained a "." by now. The English index message ends in
  // ")" and gains none, so its addition brings its own ". ", while the one for InsertLineMessage
  // starts with a space.
  if (said == ListIndexMessage(-1)) {
    text += i18n::translate(
        "text/failuretext",
        ". Select a key under Public Keys (press Generate first if the list is empty).");
  } else if (said == InsertLineMessage()) {
    text += i18n::translate(
        "text/failuretext",
        " The key lists hold their first 2,147,483,647 rows; the rest are not shown.");
  }
  return text;
}

std::string ShortForBox(std::string_view text) {
  if (text.size() <= kBoxTextLimit) return std::string(text);
  // Counts bytes: (1000 - 5) / 2 = 497, so a cut text has 497 + 5 + 497 = 999.
  const std::size_t half = (kBoxTextLimit - 5) / 2;
  return std::string(text.substr(0, half)) + " ... " + std::string(text.substr(text.size() - half));
}

namespace {

// The length of the valid UTF-8 character at the start of text, other than a
// C1 control; 0 when there is none (a lone or malformed byte, an overlong
// form, a surrogate, a code point above U+10FFFF).
std::size_t Utf8Character(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only codes past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u;
  } else {
    return 0;
  }
  // Must come before the loop, which would otherwise read past the end of a character cut short.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return 0;
    code = code << 6 | (byte(i) & 0x3Fu);
  }
  // Indexed by length: E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  if (code < 0xA0) return 0;  // U+0080-U+009F: C1 controls
  return length;
}

void AppendEscape(std::string& escaped, unsigned char code) {
  // Backslash, x, two digits and the terminating zero.
  char escape[5];
  std::snprintf(escape, sizeof escape, "\\x%02X", code);
  escaped += escape;
}

}  // namespace

std::string Escaped(std::string_view text, Escape which) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (code >= 0x80 && which == Escape::ControlsAndInvalid) {
      const std::size_t length = Utf8Character(text.substr(i));
      if (length > 0) {
        escaped += text.substr(i, length);
        i += length;
        continue;
      }
    }
    // A high byte that starts no valid character is escaped alone and the scan resumes at the next
    // byte, so C2 85 gives \xC2\x85.
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && which != Escape::Controls)) {
      AppendEscape(escaped, code);
    } else {
      escaped += text[i];
    }
    ++i;
  }
  return escaped;
}

std::string ShownMessage(std::string_view message) {
  bool utf8 = false;
  // One valid character beyond ASCII decides how the whole message is read, so this pass must
  // finish before any byte is converted.
  for (std::size_t i = 0; i < message.size() && !utf8; ++i) {
    utf8 = static_cast<unsigned char>(message[i]) >= 0x80 && Utf8Character(message.substr(i)) > 0;
  }
  std::string shown;
  shown.reserve(message.size() * 2);
  for (std::size_t i = 0; i < message.size();) {
    const auto code = static_cast<unsigned char>(message[i]);
    const std::size_t length = code >= 0x80 && utf8 ? Utf8Character(message.substr(i)) : 0;
    if (length > 0) {
      shown += message.substr(i, length);
      i += length;
    } else {
      // Without such a character even ASCII bytes go through ShownUtf8; with one, only the stray
      // high bytes do.
      shown += utf8 && code < 0x80 ? std::string(1, message[i]) : ShownUtf8(code);
      ++i;
    }
  }
  return shown;
}

std::string ForTerminal(std::string_view message) {
  // Cutting first keeps an escape from being split; the result can still reach four times the
  // limit, as each byte may become four.
  return Escaped(ShortForBox(message), Escape::ControlsAndHigh);
}

std::string ApplicationTitle(std::string_view programPath) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  std::string_view name = programPath.substr(programPath.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  // "/bin/MyTool.x" gives "Mytool"; only ASCII letters change.
  for (std::size_t i = 1; i < title.size(); ++i) {
    if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
  }
  return title;
}

std::string ListIndexMessage(long long row) {
  return i18n::Format(i18n::translate("text/failuretext", "List index out of bounds (%1)"), row);
}
