// SPDX-License-Identifier: MIT
#include "text/plainfile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "text/ansi.h"
#include "text/translate.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The character of a valid UTF-8 sequence at `at`, and its length; none for
// an invalid one (overlong, a surrogate, past U+10FFFF, or cut short).
struct Decoded {
  char32_t c;
  std::size_t length;
};
std::optional<Decoded> DecodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return Decoded{lead, 1};
  std::size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;  // the smallest character of this length: anything less is overlong
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07u, least = 0x10000;
  } else {
    return std::nullopt;  // a continuation byte, C0, C1 or F5 to FF
  }
  if (text.size() - at < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0u) != 0x80) return std::nullopt;
    c = c << 6 | (next & 0x3Fu);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return Decoded{c, length};
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Every Windows-1252 character lies below U+10000.
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string CodeOf(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

}  // namespace

PlainFile ReadPlainFile(std::string_view file) {
  if (const std::size_t nul = file.find('\0'); nul != std::string_view::npos) {
    throw EPlainFile(i18n::Format(
        i18n::translate("text/plainfile",
                        "byte %1 is NUL (0x00), where the plain memo's text would end; open the "
                        "file in the cipher memo, which keeps every byte"),
        nul + 1));
  }
  const bool bom = file.starts_with(kBom);
  const std::string_view body = bom ? file.substr(kBom.size()) : file;
  PlainFile plain{std::string(), bom ? PlainEncoding::Utf8WithBom : PlainEncoding::Utf8};
  plain.text.reserve(body.size());
  // The first character without a byte fails the file only once the whole
  // file has proved to be UTF-8.
  std::optional<char32_t> missing;
  std::size_t missingAt = 0;
  for (std::size_t at = 0; at < body.size();) {
    // A run of ASCII is its own bytes in both encodings.
    std::size_t run = at;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    for (std::uint64_t eight = 0; run + 8 <= body.size(); run += 8) {
      std::memcpy(&eight, body.data() + run, 8);
      if ((eight & kHighBits) != 0) break;
    }
    while (run < body.size() && static_cast<unsigned char>(body[run]) < 0x80) ++run;
    if (run != at) {
      plain.text.append(body, at, run - at);
      at = run;
      continue;
    }
    const std::optional<Decoded> decoded = DecodeUtf8(body, at);
    if (!decoded) return PlainFile{std::string(file), PlainEncoding::Windows1252};
    const char32_t c = decoded->c;
    if (const int byte = Windows1252Byte(c); byte >= 0) {
      plain.text += static_cast<char>(byte);
    } else if (!missing) {
      missing = c;
      missingAt = at;
    }
    at += decoded->length;
  }
  if (missing) {
    // Its line: one more than the line breaks before it (CR LF, CR or LF).
    std::size_t missingLine = 1;
    for (std::size_t at = 0; at < missingAt; ++at) {
      if (body[at] == '\r' || (body[at] == '\n' && (at == 0 || body[at - 1] != '\r'))) {
        ++missingLine;
      }
    }
    throw EPlainFile(i18n::Format(
        i18n::translate("text/plainfile",
                        "line %1 holds %2, a character without a Windows-1252 byte, which the "
                        "plain memo cannot hold; open the file in the cipher memo, which keeps "
                        "every byte"),
        missingLine, CodeOf(*missing)));
  }
  return plain;
}

std::string PlainFileBytes(std::string_view text, PlainEncoding encoding) {
  if (encoding == PlainEncoding::Windows1252) return std::string(text);
  std::string bytes(encoding == PlainEncoding::Utf8WithBom ? kBom : std::string_view());
  bytes.reserve(bytes.size() + text.size() + text.size() / 8);
  for (const char byte : text) AppendUtf8(bytes, Windows1252Char(static_cast<unsigned char>(byte)));
  return bytes;
}
