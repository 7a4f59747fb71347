// SPDX-License-Identifier: MIT
// Between the bytes of a text and what a Qt widget shows, by the table of ansi.h.
#ifndef CONTROLS_QTEXT_H
#define CONTROLS_QTEXT_H

#include <QString>
#include <string>
#include <string_view>

// ShownText(bytes): one character of the table for each byte.
QString ShownText(std::string_view bytes);
// AppendShownText(text, bytes): ShownText(bytes) appended to the text.
void AppendShownText(QString& text, std::string_view bytes);

// RealText(bytes): one character for each byte as a plain text has it
// (RealChar): tabs and line breaks as themselves, for copying elsewhere.
QString RealText(std::string_view bytes);

// AnsiText(shown): one byte for each character; "?" for a character outside
// the table (a pair of surrogates is one character).
std::string AnsiText(QStringView shown);
// AppendAnsiText(bytes, shown): AnsiText(shown) appended to the bytes.
void AppendAnsiText(std::string& bytes, QStringView shown);

#endif
