// SPDX-License-Identifier: MIT
// Fuzzes the plain memo's file reader with any bytes. Beside not crashing: a
// file it takes is written back by saving exactly as it was read (the same
// bytes, in the encoding it found), and a file it refuses is refused with
// EPlainFile alone, naming why.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/plainfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  PlainFile file;
  try {
    file = ReadPlainFile(bytes);
  } catch (const EPlainFile& refused) {
    if (std::string(refused.what()).empty()) {
      std::fprintf(stderr, "a refusal without a reason\n");
      std::abort();
    }
    return 0;
  }
  if (PlainFileBytes(file.text, file.encoding) != bytes) {
    std::fprintf(stderr, "saving does not give the file back\n");
    std::abort();
  }
  return 0;
}
