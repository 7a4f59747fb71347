// SPDX-License-Identifier: MIT
// SHA-256 through our header: the FIPS 180-4 example digests, and pieces
// and copies that must give the digest of the whole text.
#include "arith/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DigestCase {
  std::string text;
  const char* hex;  // from sha256sum
};

TEST(Sha256Test, KnownDigests) {
  const DigestCase cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const DigestCase& c : cases) {
    EXPECT_EQ(HexDigits(Sha256::Of(c.text)), c.hex) << c.text.size() << " bytes";
  }
}

TEST(Sha256Test, PiecesAndCopiesGiveTheWholeTextsDigest) {
  const std::string text(1000000, 'a');
  const Sha256::Digest whole = Sha256::Of(text);
  for (const std::size_t piece : {1u, 63u, 64u, 65u, 4096u, 999999u}) {
    Sha256 hasher;
    for (std::size_t at = 0; at < text.size(); at += piece) {
      hasher.Update(std::string_view(text).substr(at, piece));
    }
    EXPECT_EQ(hasher.Finish(), whole) << "pieces of " << piece;
  }
  // A copy goes on from the same bytes, the original is unchanged by it, and
  // Finish starts a hasher again with no bytes.
  Sha256 half;
  half.Update(std::string_view(text).substr(0, 500001));
  Sha256 copy = half;
  copy.Update(std::string_view(text).substr(500001));
  EXPECT_EQ(copy.Finish(), whole);
  EXPECT_EQ(copy.Finish(), Sha256::Of(""));
  half.Update(std::string_view(text).substr(500001));
  EXPECT_EQ(half.Finish(), whole);
}

}  // namespace
