// SPDX-License-Identifier: MIT
#include "controls/qtext.h"

#include "text/ansi.h"

namespace {

// One character for each byte, by `map`.
QString Characters(std::string_view bytes, char16_t (*map)(unsigned char)) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : bytes) *out++ = QChar(map(static_cast<unsigned char>(byte)));
  return text;
}

}  // namespace

QString ShownText(std::string_view bytes) { return Characters(bytes, ShownChar); }

QString RealText(std::string_view bytes) { return Characters(bytes, RealChar); }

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
