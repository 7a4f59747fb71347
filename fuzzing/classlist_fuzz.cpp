// SPDX-License-Identifier: MIT
// Fuzzes the class list reader with any bytes. Beside not crashing, what it
// gives must hold together: the rows (keys and errors) come in the order of
// their lines, each line within the file; every name is non-empty UTF-8
// without control characters, and names no second key; and every key, written as a key line, reads
// back as the same key, alone and appended to a file of them all.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "text/classlist.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

bool ValidName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return false;
  }
  // UTF-8: the reader's own check would prove nothing; the lead and
  // continuation bytes must at least pair up.
  std::size_t i = 0;
  while (i < name.size()) {
    const auto b = static_cast<unsigned char>(name[i]);
    const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > name.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const ClassList list = ReadClassList(bytes);

  std::size_t lines = 1;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
      ++lines;
    }
  }
  std::size_t k = 0, e = 0, last = 0;
  while (k < list.keys.size() || e < list.errors.size()) {
    const bool key = e == list.errors.size() ||
                     (k < list.keys.size() && list.keys[k].line < list.errors[e].line);
    const std::size_t line = key ? list.keys[k++].line : list.errors[e++].line;
    if (line <= last || line > lines) {
      Fail("row at line " + std::to_string(line) + " after line " + std::to_string(last) + ", of " +
           std::to_string(lines));
    }
    last = line;
  }
  for (const ClassListError& error : list.errors) {
    if (error.message.empty()) Fail("an error without a message");
  }
  // One key a name; a replaced row is earlier than the row that replaced it.
  std::set<std::string> names;
  for (const ClassKey& key : list.keys) {
    if (!names.insert(key.name).second) Fail("the name '" + key.name + "' twice");
  }
  for (const ClassListReplacement& replaced : list.replaced) {
    if (replaced.earlier >= replaced.line || replaced.line > lines || !names.count(replaced.name)) {
      Fail("line " + std::to_string(replaced.line) + " replaces line " +
           std::to_string(replaced.earlier));
    }
  }

  std::string file;
  for (const ClassKey& key : list.keys) {
    if (!ValidName(key.name)) Fail("name '" + key.name + "'");
    const std::string line = KeyLine(key.name, key.n, key.e);
    const KeyLineReading reading = ReadKeyLine(line);
    if (!reading.key || reading.key->name != key.name || reading.key->n != key.n ||
        reading.key->e != key.e) {
      Fail("key line '" + line + "' reads back as " +
           (reading.key ? "another key" : "none: " + reading.error));
    }
    file += KeyLineToAppend(file, key.name, key.n, key.e);
  }
  const ClassList again = ReadClassList(file);
  if (!again.errors.empty() || again.keys.size() != list.keys.size()) {
    Fail("the keys appended to one file read back as " + std::to_string(again.keys.size()) +
         " keys and " + std::to_string(again.errors.size()) + " errors");
  }
  for (std::size_t i = 0; i < again.keys.size(); ++i) {
    const ClassKey& a = again.keys[i];
    const ClassKey& b = list.keys[i];
    if (a.name != b.name || a.n != b.n || a.e != b.e || a.line != i + 2) {
      Fail("appended key " + std::to_string(i) + " reads back differently");
    }
  }
  return 0;
}
