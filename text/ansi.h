// SPDX-License-Identifier: MIT
// How the bytes of a text are shown, one visible character per byte, and read back.
//
// Printable bytes are Windows-1252 (the Western ANSI code page), so that é and
// € look as expected. Bytes that would show nothing get symbols instead:
//   0x00-0x1F  U+2400-U+241F  (␀ ␁ ... ␟, the Control Pictures)
//   0x7F       U+2421 ␡
//   0x81 0x8D 0x8F 0x90 0x9D  (unassigned in Windows-1252)  U+2422 ␢, U+2423 ␣,
//              U+2424 ␤, U+2425 ␥, U+2426 ␦
//   0xA0       U+237D ⍽  (no-break space)
//   0xAD       U+2010 ‐  (soft hyphen, which a text view would hide)
// Reading back inverts the table; the raw control characters, no-break space
// and soft hyphen read back as their own bytes too. Anything else is "?", as
// an ANSI conversion gives. Plain C++, no Qt.
#ifndef TEXT_ANSI_H
#define TEXT_ANSI_H

#include <string>
#include <string_view>

// ShownChar(byte): the character that shows the byte; every byte has its own.
char16_t ShownChar(unsigned char byte);

// ShownUtf8(byte): ShownChar(byte) in UTF-8, as messages and explanations write it.
std::string ShownUtf8(unsigned char byte);

// ShowsItself(byte): whether the byte is shown as its own character (0x20 to
// 0x7E, and 0x80 to 0xFF but the five unassigned, no-break space and soft
// hyphen), not by a symbol that stands for it.
bool ShowsItself(unsigned char byte);

// RealChar(byte): the character the byte is in a plain text: the raw control
// character, no-break space and soft hyphen themselves, the shown character
// for every other byte. AnsiByte reads it back as the same byte.
char16_t RealChar(unsigned char byte);

// AnsiByte(c): the byte that the character c stands for, or -1 when none.
int AnsiByte(char32_t c);

// The code page alone, as text files and other programs use it (the WHATWG
// windows-1252 encoding): bytes 0x00-0x7F and 0xA0-0xFF are the characters
// of the same code, 0x80-0x9F those of the Windows-1252 table, and the five
// bytes it leaves unassigned (0x81 0x8D 0x8F 0x90 0x9D) the C1 controls of
// the same code, so that each of the 256 bytes is one character and back.
// Windows1252Char(byte): the character of the byte.
char32_t Windows1252Char(unsigned char byte);
// Windows1252Byte(c): the byte of the character, or -1 when it has none
// (U+0080 and every character outside the code page, such as U+4E2D).
int Windows1252Byte(char32_t c);
// Windows1252Bytes(utf8): a UTF-8 text as bytes of the code page: each
// character's byte, "?" for a character that has none (and for a byte that is no UTF-8).
std::string Windows1252Bytes(std::string_view utf8);

#endif
