// SPDX-License-Identifier: MIT
// The plain memo's files: which bytes of a file the memo holds, and which
// bytes saving the memo writes. The memo holds Windows-1252 bytes; a file may
// be Windows-1252 (or any other one-byte text) or UTF-8. The cipher memo and
// the command line keep every byte as it is and use none of this. Plain C++,
// no Qt.
#ifndef TEXT_PLAINFILE_H
#define TEXT_PLAINFILE_H

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that the plain memo cannot hold; the message says why and where.
class EPlainFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a plain file's characters are written, and so how the memo writes them back.
enum class PlainEncoding {
  Utf8,         // UTF-8 (plain ASCII is written alike in both)
  Utf8WithBom,  // UTF-8 after the byte order mark EF BB BF
  Windows1252,  // one byte per character, the memo's bytes as they are
};

struct PlainFile {
  std::string text;  // the memo's bytes, before its line rules
  PlainEncoding encoding = PlainEncoding::Utf8;
};

// ReadPlainFile(file): the text of a file's bytes for the plain memo, and how
// it was written.
// - A NUL byte anywhere fails, since the memo's text would end there: "byte
//   435 is NUL (0x00), ...; open the file in the cipher memo, ..." (from 1).
// - A file that is valid UTF-8 (after a byte order mark, which is dropped) is
//   read as UTF-8: each character becomes its Windows-1252 byte
//   (Windows1252Byte, so that U+0081 is byte 0x81 again); the first character
//   that has none fails with its code and line: "line 3 holds U+4E2D, ...",
//   lines ending at LF, CR LF or CR. Plain ASCII and the empty file are UTF-8.
// - Any other file is Windows-1252: its bytes as they are.
PlainFile ReadPlainFile(std::string_view file);

// PlainFileBytes(text, encoding): the bytes that saving the memo's text
// writes: each byte's character (Windows1252Char) in UTF-8, after EF BB BF
// for Utf8WithBom, or the bytes as they are for Windows1252. ReadPlainFile
// gives the text and the encoding back.
std::string PlainFileBytes(std::string_view text, PlainEncoding encoding);

#endif
