// SPDX-License-Identifier: MIT
#include "arith/sha256.h"

#include <nettle/sha2.h>

#include <new>

namespace {

static_assert(sizeof(sha256_ctx) <= 128 && alignof(sha256_ctx) <= 8,
              "nettle's sha256_ctx no longer fits the storage of Sha256");

sha256_ctx* Context(unsigned char* state) {
  return std::launder(reinterpret_cast<sha256_ctx*>(state));
}

}  // namespace

Sha256::Sha256() { sha256_init(new (state_) sha256_ctx); }

void Sha256::Update(std::string_view bytes) {
  sha256_update(Context(state_), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

Sha256::Digest Sha256::Finish() {
  Digest digest;
  // nettle's digest also starts the context again with no bytes.
  sha256_digest(Context(state_), digest.size(), digest.data());
  return digest;
}

Sha256::Digest Sha256::Of(std::string_view bytes) {
  Sha256 hasher;
  hasher.Update(bytes);
  return hasher.Finish();
}

std::string HexDigits(const Sha256::Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * digest.size());
  for (const std::uint8_t byte : digest) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}
