// SPDX-License-Identifier: MIT
// Fuzzes the reader of PEM key files with any bytes. Beside not crashing, a
// file either gives a key or is refused with EKeyFile alone, naming why; a
// key read is written again as PEM and reads back as the same key, and a
// private key read holds together (p · q = n, the CRT values).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/keyfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  KeyFile key;
  try {
    key = ReadKeyFile(text);
  } catch (const EKeyFile& refused) {
    if (std::string(refused.what()).empty()) std::abort();
    return 0;
  }
  if (ReadKeyFile(PublicKeyPem(key.pub)).pub != key.pub) {
    std::fprintf(stderr, "a public key does not read back as written\n");
    std::abort();
  }
  if (key.priv) {
    try {
      CheckRealKey(*key.priv);
    } catch (const ERealKey& wrong) {
      std::fprintf(stderr, "a private key read does not hold together: %s\n", wrong.what());
      std::abort();
    }
    if (ReadKeyFile(PrivateKeyPem(*key.priv)).priv != key.priv) std::abort();
  }
  return 0;
}
