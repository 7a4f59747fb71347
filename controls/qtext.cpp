// SPDX-License-Identifier: MIT
#include "controls/qtext.h"

#include <array>

#include "text/ansi.h"

namespace {

// The characters of `map` for the 256 bytes, looked up without a call per byte.
using Table = std::array<char16_t, 256>;
Table TableOf(char16_t (*map)(unsigned char)) {
  Table table{};
  for (int byte = 0; byte < 256; ++byte) table[byte] = map(static_cast<unsigned char>(byte));
  return table;
}

const Table& ShownTable() {
  static const Table table = TableOf(ShownChar);
  return table;
}

// One character for each byte, by the table.
QString Characters(std::string_view bytes, const Table& table) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : bytes) *out++ = QChar(table[static_cast<unsigned char>(byte)]);
  return text;
}

}  // namespace

QString ShownText(std::string_view bytes) { return Characters(bytes, ShownTable()); }

void AppendShownText(QString& text, std::string_view bytes) {
  const qsizetype at = text.size();
  text.resize(at + static_cast<qsizetype>(bytes.size()));
  QChar* out = text.data() + at;
  const Table& table = ShownTable();
  for (const char byte : bytes) *out++ = QChar(table[static_cast<unsigned char>(byte)]);
}

QString RealText(std::string_view bytes) {
  static const Table table = TableOf(RealChar);
  return Characters(bytes, table);
}

std::string AnsiText(QStringView shown) {
  std::string bytes;
  AppendAnsiText(bytes, shown);
  return bytes;
}

void AppendAnsiText(std::string& bytes, QStringView shown) {
  // At most one byte a character: written in place, then cut to its length.
  const std::size_t at = bytes.size();
  bytes.resize(at + static_cast<std::size_t>(shown.size()));
  char* out = bytes.data() + at;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    char32_t c = shown[i].unicode();
    if (c >= 0x20 && c < 0x7F) {  // printable ASCII is its own byte
      *out++ = static_cast<char>(c);
      continue;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < shown.size() && shown[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(shown[i].unicode(), shown[i + 1].unicode());
      ++i;
    }
    const int byte = AnsiByte(c);
    *out++ = byte < 0 ? '?' : static_cast<char>(byte);
  }
  bytes.resize(static_cast<std::size_t>(out - bytes.data()));
}
