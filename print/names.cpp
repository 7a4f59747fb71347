// SPDX-License-Identifier: MIT
#include "print/names.h"

#include <QStringDecoder>
#include <map>

#include "session/practice.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Checks one trimmed name: UTF-8, and no control character (a tab within it too).
void CheckLine(std::string_view line, std::size_t number) {
  const std::string where = "line " + std::to_string(number) + ": ";
  // Qt's decoder refuses what is no UTF-8: stray bytes, overlong forms, surrogates.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString text =
      decoder.decode(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
  if (decoder.hasError()) throw ENamesFile(where + "not UTF-8 text; save the file as UTF-8");
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control)
      throw ENamesFile(where + "a control character in a name");
  }
}

}  // namespace

std::vector<std::string> ReadNames(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    throw ENamesFile("UTF-16 text; save the file as UTF-8");
  }
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  std::vector<std::string> names;
  std::map<std::string, std::size_t> firstLine;  // where each name came first
  std::size_t number = 0;
  while (!bytes.empty()) {
    ++number;
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string_view line = bytes.substr(0, end);
    if (end == std::string_view::npos) {
      bytes = {};
    } else {
      const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
      bytes.remove_prefix(end + (crlf ? 2 : 1));
    }
    std::string name = session::TrimmedName(line);
    if (name.empty()) continue;
    CheckLine(name, number);
    const auto [first, added] = firstLine.emplace(name, number);
    if (!added) {
      throw ENamesFile("line " + std::to_string(number) + ": '" + name +
                       "' is named again (first on line " + std::to_string(first->second) + ")");
    }
    names.push_back(std::move(name));
  }
  if (names.empty()) throw ENamesFile("names no student (one name a line)");
  return names;
}
