// SPDX-License-Identifier: MIT
// Fuzzes the command line's reading of its arguments: the bytes are the
// words after the program, separated by NUL bytes. Beside not crashing, a
// command line either reads as a command or fails as a usage error (EUsage),
// never otherwise, and a usage error's message holds no control byte, so that
// words a user typed cannot drive the terminal it is printed on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"rsa-demo"};
  std::string word;
  for (std::size_t i = 0; i < size && words.size() < 64; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(word);
  try {
    ParseCommand(words);
  } catch (const EUsage& usage) {
    for (const char c : std::string(usage.what())) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x20 || b == 0x7F) {
        std::fprintf(stderr, "a control byte %u in the message: %s\n", b, usage.what());
        std::abort();
      }
    }
  }
  return 0;
}
