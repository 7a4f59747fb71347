// SPDX-License-Identifier: MIT
// The dictionary attack: every possible block encrypted with the public key
// alone and each intercepted cipher value looked up; no factoring.
// Returns the values an explanation shows, or why the attack does not apply
// (a failure that explain/attacks/dictionary.h words).
#ifndef ARITH_ATTACKS_DICTIONARY_H
#define ARITH_ATTACKS_DICTIONARY_H

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

// ---- Dictionary: encrypt every possible block ----

// The plain blocks: k symbols of an alphabet of s symbols (values 0 .. s - 1)
// written in base B >= s, the numbers Σ v_i·B^(k−i). Bytes: {256, 256, 1}.
struct BlockSpace {
  std::uint64_t symbols = 256;  // s
  std::uint64_t base = 256;     // B
  std::uint64_t length = 1;     // k
};

// The most blocks the dictionary encrypts: 2^24 (three bytes).
inline constexpr std::uint64_t kDictionaryLimit = std::uint64_t{1} << 24;

enum class DictionaryFailure {
  None,
  ModulusTooSmall,   // n < 2
  NoSymbols,         // s = 0 or k = 0
  BaseBelowSymbols,  // B < s
  TooManyBlocks,     // s^k > kDictionaryLimit
  BlocksTooLarge,    // the largest block does not fit in 64 bits
};

// One intercepted cipher value and the blocks that encrypt to it.
struct DictionaryValue {
  std::uint64_t cipher = 0;
  std::vector<std::uint64_t> blocks{};  // ascending, the first kDictionaryShown of them
  std::uint64_t count = 0;              // how many blocks: 0 none, 1 read, more ambiguous
  // Two of its blocks differ modulo n, so e itself gives different messages one cipher
  // (else the blocks differ by multiples of n, taken modulo n before encrypting).
  bool differentResidues = false;
};

// How many blocks of one cipher value a result keeps.
inline constexpr std::size_t kDictionaryShown = 8;

struct DictionaryResult {
  std::uint64_t n = 0, e = 0;
  BlockSpace space{};
  DictionaryFailure failure = DictionaryFailure::None;
  unsigned __int128 count = 0;                         // s^k, saturated at 2^128 - 1
  std::uint64_t largestBlock = 0;                      // (s − 1)·(B^(k−1) + … + 1)
  std::vector<std::array<std::uint64_t, 2>> sample{};  // the first blocks and their ciphers
  std::vector<DictionaryValue> values{};               // each distinct intercepted value, ascending
  std::uint64_t unread = 0;                            // values with no block
  std::uint64_t ambiguous = 0;                         // values with more than one block
  std::uint64_t collisions = 0;  // of those, values with blocks of different residues
  bool stopped = false;          // the stop flag ended it: the counts are incomplete
};

// DictionaryAttack(n, e, space, ciphers): every block of the space
// encrypted as block^e mod n (a block at or above n is taken modulo n, as
// encryption does) and each intercepted cipher value looked up; values no
// block gives, or several give, are counted. Refuses above 2^24 blocks. A
// stop flag, when given, is looked at every 1,024 blocks: set, the scan ends
// (stopped), within about a millisecond at the slowest modulus and exponent.
DictionaryResult DictionaryAttack(std::uint64_t n, std::uint64_t e, const BlockSpace& space,
                                  const std::vector<std::uint64_t>& ciphers,
                                  const std::atomic<bool>* stop = nullptr);

// FindValue(result, cipher): the entry of an intercepted cipher value, or null.
const DictionaryValue* FindValue(const DictionaryResult& result, std::uint64_t cipher);

// BlockDigits(block, space): the symbol values v_1 .. v_k of a block, most
// significant first (each below B; for a block of the space below s).
std::vector<std::uint64_t> BlockDigits(std::uint64_t block, const BlockSpace& space);

#endif
