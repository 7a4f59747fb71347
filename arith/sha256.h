// SPDX-License-Identifier: MIT
// SHA-256 of bytes handed over in pieces (FIPS 180-4), computed by Debian's
// nettle; no nettle type shows here, so the callers need none of its headers.
#ifndef ARITH_SHA256_H
#define ARITH_SHA256_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  Sha256();
  // Update(bytes): hashes the bytes after those handed over before; any split
  // of a text into pieces gives the digest of the whole text.
  void Update(std::string_view bytes);
  // Finish(): the digest of every byte handed over since the start (or the
  // last Finish), after which the hasher starts again with no bytes.
  Digest Finish();

  // Of(bytes): the digest of one text.
  static Digest Of(std::string_view bytes);

 private:
  // nettle's struct sha256_ctx, held in place (sha256.cpp checks that it fits);
  // a plain value, so a copy goes on from the same bytes.
  alignas(8) unsigned char state_[128];
};

// HexDigits(digest): the 64 digits of the digest in lower-case hexadecimal,
// the first byte first, as sha256sum writes them.
std::string HexDigits(const Sha256::Digest& digest);

#endif
