// SPDX-License-Identifier: MIT
// The text rules of a memo, on the bytes of its text. Plain C++, no Qt.
#ifndef TEXT_MEMOTEXT_H
#define TEXT_MEMOTEXT_H

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/translate.h"

// The most bytes a memo holds.
inline constexpr std::size_t kMemoCapacity = std::size_t{16} << 20;

// A text too long for its control.
class EOutOfResources : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The failure of a text past kMemoCapacity: MemoCapacityMessage() in the
// current language, kMemoCapacityMessage its English source.
inline constexpr const char* kMemoCapacityMessage =
    QT_TRANSLATE_NOOP("text/memotext", "Text exceeds memo capacity");
inline std::string MemoCapacityMessage() {
  return i18n::translate("text/memotext", kMemoCapacityMessage);
}

// MemoLines(text): what a memo keeps of a text it is given: every CR or LF
// that is not part of a CR LF pair becomes CR LF (LF CR gives CR LF CR LF),
// and the text ends at its first NUL.
std::string MemoLines(std::string_view text);

// DecryptedLines(bytes): what the plain memo holds after decryption appends
// the bytes to it one at a time, skipping CR: a NUL adds nothing (the text
// ends there, and the next byte follows it), and an LF adds CR LF.
std::string DecryptedLines(std::string_view bytes);

#endif
