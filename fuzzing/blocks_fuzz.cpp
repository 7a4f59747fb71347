// SPDX-License-Identifier: MIT
// Fuzzes the numbers form in blocks (text/cipher.h, text/alphabet.h,
// arith/blocks.h) and its explanations (explain/blocks.h): the form's checks
// against a plain rule written here, a text folded into the alphabet against
// a plain encoder (values, a 1 and 0s, powers of B in 128 bits, PowMod of
// primes.h) and back, whole and in two pieces; the raw text, which must be
// refused at its first byte outside the alphabet or encrypt; and the raw text
// read as numbers, which must decrypt, the same in two pieces, or fail cleanly.
//
// The input starts with a few parameters (missing bytes are zero), and the
// rest is the text, cut to 4 KiB:
//   byte 0      the alphabet: Bytes, A–Z, Space, A–Z, or custom (its bytes follow byte 8)
//   byte 1      the base: the alphabet's size, 100, the size plus byte 2, or bytes 2-9 as is
//   byte 2      the block length, as a signed byte (also the base's addend)
//   byte 3      a pair of distinct primes p, q, and bytes 4-5 a key row of it
//   bytes 6-7   where to cut the text into two pieces (folded into its length)
//   byte 8      the custom alphabet's length, then its bytes
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arith/keypairs.h"
#include "arith/primes.h"
#include "explain/blocks.h"
#include "fuzzing/input.h"
#include "tests/cipherforms.h"
#include "text/cipher.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr std::size_t kMaxText = 4096;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "blocks_fuzz: %s, text of %zu bytes\n", what, text.size());
  std::abort();
}

struct PrimePair {
  std::int64_t p, q;
};
// clang-format off
const PrimePair kPairs[] = {{3, 5}, {17, 19}, {2, 131}, {61, 53}, {47, 79}, {257, 263}, {65537, 65539}, {2147483647, 2147483629}};
// clang-format on

// Whether the form may be used: base at least s, k >= 1, and for k >= 2 the
// block of k symbols s - 1 below |n|, the block summed term by term.
bool Allowed(std::int64_t base, std::size_t symbols, std::int64_t length, std::int64_t modulus) {
  if (base < static_cast<std::int64_t>(symbols) || length < 1) return false;
  if (length == 1) return true;
  const u128 n = modulus < 0 ? u128(0) - u128(modulus) : u128(modulus);
  u128 greatest = 0;
  u128 power = 1;  // B^i, while it stays below n
  for (std::int64_t i = 0; i < length; ++i) {
    if (power >= n) return false;
    greatest += (symbols - 1) * power;
    if (greatest >= n) return false;
    power *= static_cast<u64>(base);
  }
  return true;
}

// The numbers of a text by the rule: each byte's position among the symbols,
// then for k >= 2 a 1 and 0s up to a multiple of k, k values a block.
std::string PlainCipher(const std::string& text, const std::string& symbols, u64 base,
                        std::size_t k, u64 e, u64 n) {
  std::vector<u64> values;
  for (const char c : text) values.push_back(symbols.find(c));
  if (k >= 2) {
    values.push_back(1);
    while (values.size() % k != 0) values.push_back(0);
  }
  std::string numbers;
  for (std::size_t at = 0; at < values.size(); at += k) {
    u128 block = 0;
    for (std::size_t i = 0; i < k; ++i) block = block * base + values[at + i];
    if (!numbers.empty()) numbers += ' ';
    numbers += std::to_string(PowMod(static_cast<u64>(block), e, n));
  }
  return numbers;
}

std::string Show(unsigned char byte) { return std::string(1, static_cast<char>(byte)); }

// The position that a refusal of a byte names: "... at position 17 is not ...".
std::size_t NamedPosition(const std::string& message) {
  const std::size_t at = message.find(" at position ");
  if (at == std::string::npos) return 0;
  return std::strtoull(message.c_str() + at + 13, nullptr, 10);
}

std::string EncryptInPieces(std::string_view text, std::size_t cut, const BlockForm& form,
                            std::int64_t e, std::int64_t n) {
  BlockEncryptor encryptor(form, e, n);
  std::string numbers;
  encryptor.Append(text.substr(0, cut), numbers);
  encryptor.Append(text.substr(cut), numbers);
  encryptor.Finish(numbers);
  return numbers;
}

std::string DecryptInPieces(std::string_view numbers, std::size_t cut, const BlockForm& form,
                            std::int64_t d, std::int64_t n) {
  BlockDecryptor decryptor(form, d, n);
  std::string bytes;
  decryptor.Read(numbers.substr(0, cut), bytes);
  decryptor.Read(numbers.substr(cut), bytes);
  decryptor.Finish(bytes);
  return bytes;
}

void CheckCipher(const std::string& text, std::size_t cut, const BlockForm& form,
                 const KeyPair& key, std::int64_t n) {
  const std::string& symbols = form.alphabet.Symbols();
  const auto k = static_cast<std::size_t>(form.length);

  // The text folded into the alphabet encrypts as the plain rule does, and comes
  // back unless one symbol per block reaches n.
  std::string folded = text;
  for (char& c : folded) c = symbols[static_cast<unsigned char>(c) % symbols.size()];
  const std::string numbers = EncryptToBlocksText(folded, form, key.e, n);
  if (numbers != PlainCipher(folded, symbols, static_cast<u64>(form.base), k,
                             static_cast<u64>(key.e), static_cast<u64>(n))) {
    Fail("the numbers differ from the plain rule's", folded);
  }
  if (EncryptInPieces(folded, cut, form, key.e, n) != numbers) {
    Fail("encrypting in pieces differs from encrypting whole", folded);
  }
  if (k >= 2 || symbols.size() <= static_cast<u64>(n)) {
    if (DecryptBlocksText(numbers, form, key.d, n) != folded)
      Fail("the text does not come back", folded);
    if (DecryptInPieces(numbers, std::min(cut, numbers.size()), form, key.d, n) != folded) {
      Fail("decrypting in pieces does not give the text back", folded);
    }
  }

  // The raw text: refused at its first byte outside the alphabet, or encrypted.
  const auto outside = std::find_if(text.begin(), text.end(),
                                    [&](char c) { return symbols.find(c) == std::string::npos; });
  try {
    EncryptToBlocksText(text, form, key.e, n);
    if (outside != text.end()) Fail("a byte outside the alphabet was taken", text);
  } catch (const ENotInAlphabet& refused) {
    if (outside == text.end() ||
        NamedPosition(refused.what()) != static_cast<std::size_t>(outside - text.begin()) + 1) {
      Fail("the refusal names the wrong byte", text);
    }
  }

  // The raw text as numbers: decrypted the same whole and in pieces, or refused
  // the same way; what it decrypts to encrypts and comes back again.
  std::optional<std::string> whole, pieces, failure, piecesFailure;
  try {
    whole = DecryptBlocksText(text, form, key.d, n);
  } catch (const ENumbersText& refused) {
    failure = refused.what();
  }
  try {
    pieces = DecryptInPieces(text, cut, form, key.d, n);
  } catch (const ENumbersText& refused) {
    piecesFailure = refused.what();
  }
  if (whole != pieces || failure != piecesFailure)
    Fail("pieces decrypt otherwise than whole", text);
  if (whole && (k >= 2 || symbols.size() <= static_cast<u64>(n)) &&
      DecryptBlocksText(EncryptToBlocksText(*whole, form, key.e, n), form, key.d, n) != *whole) {
    Fail("a decrypted text does not come back", text);
  }

  // The pane's documents take whatever the commands record, also where they stop.
  const CheckedBlockForm checked = CheckedBlockForm::Check(form, n);
  for (const std::string* plain : {&text, static_cast<const std::string*>(&folded)}) {
    CipherRecord record;
    try {
      EncryptToCipher(*plain, checked, key.e, static_cast<std::size_t>(-1), &record);
    } catch (const ENotInAlphabet&) {
    }
    explain::BlockEncryption(*plain, checked, key.e, record, Show);
  }
  CipherRecord record;
  try {
    DecryptCipher(text, checked, key.d, static_cast<std::size_t>(-1), &record);
  } catch (const ENumbersText&) {
  }
  explain::BlockDecryption(checked, key.d, record, Show);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto alphabetChoice = static_cast<unsigned>(ReadParameter(data, size, 1) % 4);
  const auto baseChoice = static_cast<unsigned>(ReadParameter(data, size, 1) % 4);
  const std::uint8_t* const wordAt = data;
  const std::size_t wordSize = size;
  const auto lengthByte = static_cast<std::int8_t>(ReadParameter(data, size, 1));
  const auto pairChoice = static_cast<std::size_t>(ReadParameter(data, size, 1));
  const u64 rowChoice = ReadParameter(data, size, 2);
  const u64 cutChoice = ReadParameter(data, size, 2);
  const auto customSize = static_cast<std::size_t>(ReadParameter(data, size, 1));
  const std::string custom(reinterpret_cast<const char*>(data), std::min(size, customSize));
  data += custom.size();
  size -= custom.size();
  const std::string text(reinterpret_cast<const char*>(data), std::min(size, kMaxText));

  std::optional<Alphabet> alphabet;
  switch (alphabetChoice) {
    case 0:
      alphabet = Alphabet::Bytes();
      break;
    case 1:
      alphabet = Alphabet::Letters();
      break;
    case 2:
      alphabet = Alphabet::SpaceLetters();
      break;
    default:
      try {
        alphabet = Alphabet::Named(custom);
      } catch (const EBlockSetting&) {
        // Refused: a byte named twice, or fewer than 2.
        std::string seen;
        for (const char c : custom) {
          if (seen.find(c) != std::string::npos) return 0;
          seen += c;
        }
        if (custom.size() >= 2) Fail("a custom alphabet of distinct bytes was refused", custom);
        return 0;
      }
  }
  const auto symbols = static_cast<std::int64_t>(alphabet->Size());
  std::int64_t base = symbols;
  if (baseChoice == 1) base = kDecimalPairs;
  if (baseChoice == 2) base = symbols + static_cast<std::uint8_t>(lengthByte);
  if (baseChoice == 3) {
    const std::uint8_t* at = wordAt;
    std::size_t left = wordSize;
    base = static_cast<std::int64_t>(ReadParameter(at, left, 8));
  }
  const BlockForm form{*alphabet, base, lengthByte, BlockPadding::Exact};
  const PrimePair pair = kPairs[pairChoice % std::size(kPairs)];
  const KeyPairs pairs(pair.p, pair.q);
  const std::int64_t n = pairs.Modulus();
  const KeyPair key =
      pairs.At(static_cast<std::int64_t>(rowChoice % static_cast<u64>(pairs.Count())));

  bool allowed = true;
  try {
    RequireBlockForm(form, n);
  } catch (const EBlockSetting&) {
    allowed = false;
  }
  if (allowed != Allowed(base, alphabet->Size(), lengthByte, n))
    Fail("the form's check is wrong", text);
  if (!allowed) {
    try {
      EncryptToBlocksText(text, form, key.e, n);
      Fail("a refused form encrypted", text);
    } catch (const EBlockSetting&) {
    }
    explain::BlocksRefused(true, form.length, key.e, n, "refused");
    return 0;
  }
  if (LongestBlock(form, n) < (lengthByte > 1 ? lengthByte : 1) ||
      Allowed(base, alphabet->Size(), LongestBlock(form, n) + 1, n)) {
    Fail("the longest block is wrong", text);
  }
  CheckCipher(text, static_cast<std::size_t>(cutChoice % (text.size() + 1)), form, key, n);
  return 0;
}
