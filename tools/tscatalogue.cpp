// SPDX-License-Identifier: MIT
// tscatalogue OUTPUT GERMAN.ts ENGLISH.ts: writes the C++ source of the
// catalogue of text/catalogue.h: the finished German translations, and the
// English plural forms.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "tools/tsfile.h"

namespace {

// A C++ string literal of the bytes: octal escapes of three digits for every
// byte outside printable ASCII, so that no escape runs into the next character.
std::string Literal(const std::string& bytes) {
  std::string literal = "\"";
  for (const char c : bytes) {
    // Without the cast, a byte above 0x7F would be negative where char is signed, and %03o would
    // print far more than three digits.
    const auto byte = static_cast<unsigned char>(c);
    // A quote or backslash would end or alter the literal. The question mark is escaped so that
    // two in a row can't begin a trigraph.
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      literal += c;
    } else {
      // Room for the backslash, three octal digits and the terminating null. The largest byte,
      // 255, gives \377, so three digits are enough.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      literal += escape;
    }
  }
  return literal + "\"";
}

// One empty plural form rejects the whole message, so a half-translated plural never reaches the
// catalogue. A true result also guarantees at least one form, which WriteTable needs for forms[0].
bool Finished(const tsfile::Message& message) {
  if (!message.type.empty()) return false;
  if (message.forms.empty()) return false;
  for (const std::string& form : message.forms) {
    if (form.empty()) return false;
  }
  return true;
}

void WriteTable(std::ostream& out, const char* name, const tsfile::File& file, bool pluralsOnly) {
  out << "const Entry k" << name << "[] = {\n";
  std::size_t count = 0;
  for (const tsfile::Message& message : file.messages) {
    if (!Finished(message) || (pluralsOnly && !message.numerus)) continue;
    out << "  {" << Literal(message.context) << ", " << Literal(message.source) << ", "
        << Literal(message.disambiguation) << ", {" << Literal(message.forms[0]) << ", "
        << (message.forms.size() > 1 ? Literal(message.forms[1]) : std::string("nullptr"))
        << "}},\n";
    ++count;
  }
  // C++ has no arrays of length zero, so an empty table gets one blank row. The count written
  // below stays 0 and leaves that row out.
  if (count == 0) out << "  {\"\", \"\", \"\", {\"\", nullptr}},\n";
  out << "};\n";
  out << "Table " << name << "() { return {k" << name << ", " << count << "}; }\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tscatalogue OUTPUT GERMAN.ts ENGLISH.ts\n";
    return 2;
  }
  try {
    // Both inputs are parsed before the output is opened, so a malformed one stops the run with no
    // file written.
    const tsfile::File german = tsfile::ReadFile(argv[2]);
    const tsfile::File english = tsfile::ReadFile(argv[3]);
    const std::string output = argv[1];
    // The text goes to a side file that takes the real name only once complete, so a failed write
    // leaves an earlier output as it was.
    std::ofstream out(output + ".part", std::ios::binary | std::ios::trunc);
    out << "// Written by tools/tscatalogue.cpp from translations/*.ts.\n"
           "#include \"text/catalogue.h\"\n\nnamespace i18n::catalogue {\n\n";
    WriteTable(out, "German", german, false);
    WriteTable(out, "EnglishPlurals", english, true);
    out << "}  // namespace i18n::catalogue\n";
    out.close();
    // Stream errors persist and close() flushes the rest, so this one test covers every write
    // above.
    if (!out) throw std::runtime_error("cannot write " + output);
    if (std::rename((output + ".part").c_str(), output.c_str()) != 0) {
      throw std::runtime_error("cannot write " + output);
    }
  } catch (const std::exception& error) {
    std::cerr << "tscatalogue: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
