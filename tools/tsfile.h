// SPDX-License-Identifier: MIT
// Qt Linguist's translation files (.ts) as the build and the tests read them:
// the messages with their context, source, disambiguation and translation.
// Plain C++: enough of XML for what lupdate writes.
#ifndef TOOLS_TSFILE_H
#define TOOLS_TSFILE_H

#include <string>
#include <vector>

namespace tsfile {

struct Message {
  std::string context;
  std::string source;
  std::string disambiguation;  // lupdate's <comment>
  bool numerus = false;
  std::string type;                // "" (finished), "unfinished", "vanished", "obsolete"
  std::vector<std::string> forms;  // one translation, or the plural forms
};

struct File {
  std::string language;  // the TS element's language attribute
  std::vector<Message> messages;
};

// Read(text): the file's messages in order; throws std::runtime_error on a
// file that is not a translation file.
File Read(const std::string& text);

// ReadFile(path): Read of the file's content; throws std::runtime_error when unreadable.
File ReadFile(const std::string& path);

}  // namespace tsfile

#endif
