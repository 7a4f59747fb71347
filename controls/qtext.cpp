// SPDX-License-Identifier: MIT
#include "controls/qtext.h"

#include "controls/ansi.h"

QString ShownText(std::string_view bytes) {
  QString shown(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = shown.data();
  for (const char byte : bytes) *out++ = QChar(ShownChar(static_cast<unsigned char>(byte)));
  return shown;
}

std::string AnsiText(QStringView shown) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(shown.size()));
  for (qsizetype i = 0; i < shown.size(); ++i) {
    char32_t c = shown[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < shown.size() && shown[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(shown[i].unicode(), shown[i + 1].unicode());
      ++i;
    }
    const int byte = AnsiByte(c);
    bytes += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return bytes;
}
