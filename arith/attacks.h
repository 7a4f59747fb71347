// SPDX-License-Identifier: MIT
// The classic attacks on textbook RSA that need no factoring of n, on
// unsigned 64-bit moduli, exponents and ciphers: the small exponent, the
// broadcast (Håstad), the common modulus, the dictionary of every block and
// malleability. Each returns the values an explanation shows, or why the
// attack does not apply (a failure the explain layer words). Numbers above
// 128 bits are decimal strings. Batch GCD and Wiener have headers of their own.
#ifndef ARITH_ATTACKS_H
#define ARITH_ATTACKS_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// ---- Small exponent: m^e < n, so c = m^e without reduction ----

enum class SmallExponentFailure {
  None,
  ModulusTooSmall,        // n < 2
  ExponentZero,           // e = 0: every cipher is 1
  CipherNotBelowModulus,  // c >= n
  NotAPerfectPower,       // c is no e-th power: m^e >= n was reduced modulo n
};

struct SmallExponentResult {
  std::uint64_t n = 0, e = 0, c = 0;
  SmallExponentFailure failure = SmallExponentFailure::None;
  std::uint64_t root = 0;     // the e-th root of c rounded down
  std::uint64_t message = 0;  // m = root, when failure is None
};

// SmallExponentAttack(n, e, c): m = the exact e-th root of c, which is the
// message whenever m^e < n (for e = 3, m below the cube root of n); any
// e >= 1 (e = 1: c is m). A c that is no perfect power says m^e >= n.
SmallExponentResult SmallExponentAttack(std::uint64_t n, std::uint64_t e, std::uint64_t c);

// ---- Broadcast: one message, e = 3, three moduli ----

inline constexpr std::uint64_t kBroadcastExponent = 3;

struct BroadcastCipher {
  std::uint64_t n = 0;  // a receiver's modulus, her public exponent being 3
  std::uint64_t c = 0;  // m^3 mod n
};

enum class BroadcastFailure {
  None,
  ModulusTooSmall,        // key `first` has n < 2
  CipherNotBelowModulus,  // key `first` has c >= n
  SameModulus,            // keys `first` and `second` have the same n
  SharedFactor,           // keys `first` and `second` share `factor`, which breaks both
  NotACube,               // C is no cube: not one message, or not e = 3
};

struct BroadcastResult {
  std::array<BroadcastCipher, 3> keys{};
  BroadcastFailure failure = BroadcastFailure::None;
  int first = -1, second = -1;  // the keys concerned (0 .. 2), first < second
  std::uint64_t factor = 0;     // SharedFactor: gcd of their moduli
  // The Chinese remainder theorem, C = Σ c_i·N_i·y_i mod N (decimal strings):
  std::string product{};                    // N = n1·n2·n3
  std::array<std::string, 3> cofactors{};   // N_i = N / n_i
  std::array<std::uint64_t, 3> residues{};  // N_i mod n_i
  std::array<std::uint64_t, 3> inverses{};  // y_i = N_i^-1 mod n_i
  std::array<std::string, 3> terms{};       // c_i·N_i·y_i
  std::string sum{};                        // Σ terms
  std::string combined{};                   // C = sum mod N: m^3 when m is below every n_i
  std::uint64_t root = 0;                   // the cube root of C rounded down (C < 2^192)
  std::uint64_t message = 0;                // m = root when failure is None
};

// BroadcastAttack(keys): Håstad's attack on three ciphers of one message
// under e = 3: moduli checked pairwise (a shared prime ends it, naming the
// prime; equal moduli too), C by the Chinese remainder theorem below
// n1·n2·n3, then m the exact cube root of C. A C that is no cube means the
// ciphers are not of one message (or not under e = 3).
BroadcastResult BroadcastAttack(const std::array<BroadcastCipher, 3>& keys);

// ---- Common modulus: one n, two exponents, the same message ----

enum class CommonModulusFailure {
  None,
  ModulusTooSmall,        // n < 2
  ExponentZero,           // e1 or e2 is 0
  SameExponent,           // e1 = e2: the second cipher tells nothing new
  CipherNotBelowModulus,  // c1 or c2 >= n
  ZeroCipher,             // the cipher to invert is 0: it has no inverse
  CipherSharesFactor,     // the cipher to invert shares `factor` with n, which breaks n
  OnlyPowerFound,         // gcd(e1, e2) = g > 1: only m^g mod n, which is no g-th power below n
  NotTheSameMessage,      // the result does not encrypt to c1 and c2
};

struct CommonModulusResult {
  std::uint64_t n = 0, e1 = 0, e2 = 0, c1 = 0, c2 = 0;
  CommonModulusFailure failure = CommonModulusFailure::None;
  std::uint64_t gcd = 0;      // g = gcd(e1, e2)
  std::int64_t a = 0, b = 0;  // a·e1 + b·e2 = g, 0 <= a < e2/g, b <= 0 (or a = 0, b = 1)
  bool inverted = false;      // b < 0: c2 is inverted modulo n
  std::uint64_t inverse = 0;  // c2^-1 mod n, when inverted
  std::uint64_t factor = 0;   // CipherSharesFactor: gcd(c2, n)
  std::uint64_t power1 = 0;   // c1^a mod n
  std::uint64_t power2 = 0;   // c2^b mod n (the inverse raised to -b when b < 0)
  std::uint64_t value = 0;    // power1·power2 mod n = m^g mod n
  std::uint64_t message = 0;  // m (value, or its exact g-th root) when failure is None
};

// CommonModulusAttack(n, e1, e2, c1, c2): Bezout's a·e1 + b·e2 = g, then
// c1^a·c2^b = m^g (mod n), the negative power through the cipher's inverse
// modulo n; for g > 1 the exact g-th root when m^g < n. The result is checked
// against both ciphers. For n below 2^63 (every coefficient fits).
CommonModulusResult CommonModulusAttack(std::uint64_t n, std::uint64_t e1, std::uint64_t e2,
                                        std::uint64_t c1, std::uint64_t c2);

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
};

// DictionaryAttack(n, e, space, ciphers): every block of the space
// encrypted as block^e mod n (a block at or above n is taken modulo n, as
// encryption does) and each intercepted cipher value looked up; values no
// block gives, or several give, are counted. Refuses above 2^24 blocks.
DictionaryResult DictionaryAttack(std::uint64_t n, std::uint64_t e, const BlockSpace& space,
                                  const std::vector<std::uint64_t>& ciphers);

// FindValue(result, cipher): the entry of an intercepted cipher value, or null.
const DictionaryValue* FindValue(const DictionaryResult& result, std::uint64_t cipher);

// BlockDigits(block, space): the symbol values v_1 .. v_k of a block, most
// significant first (each below B; for a block of the space below s).
std::vector<std::uint64_t> BlockDigits(std::uint64_t block, const BlockSpace& space);

// ---- Malleability: c·t^e decrypts to t·m ----

enum class MalleabilityFailure {
  None,
  ModulusTooSmall,        // n < 2
  CipherNotBelowModulus,  // c >= n
  TrivialFactor,          // t mod n is 0 or 1: nothing to learn
  FactorSharesPrime,      // gcd(t, n) = `factor` > 1: t has no inverse, and the factor breaks n
  KeyDoesNotDecrypt,      // the owner's d does not give back t·m: no valid key pair
};

struct MalleabilityResult {
  std::uint64_t n = 0, e = 0, d = 0, c = 0, t = 0;
  MalleabilityFailure failure = MalleabilityFailure::None;
  std::uint64_t factor = 0;      // FactorSharesPrime: gcd(t, n)
  std::uint64_t multiplier = 0;  // t^e mod n
  std::uint64_t forged = 0;      // c' = c·t^e mod n
  std::uint64_t message = 0;     // m = c^d mod n, what the owner reads from c
  std::uint64_t ownerReads = 0;  // c'^d mod n = t·m mod n
  bool wraps = false;            // t·m >= n: the owner reads t·m − k·n, not t·m
  std::uint64_t tInverse = 0;    // t^-1 mod n
  std::uint64_t recovered = 0;   // ownerReads·t^-1 mod n = m
};

// MalleabilityAttack(n, e, d, c, t): Eve turns c into c' = c·t^e mod n; the
// owner, decrypting c' with d, gives her t·m mod n, and she divides by t
// (multiplies by t^-1 mod n). d plays the owner; t = 2 is the classic. A key
// pair that does not undo itself on c or c' is reported, not hidden.
MalleabilityResult MalleabilityAttack(std::uint64_t n, std::uint64_t e, std::uint64_t d,
                                      std::uint64_t c, std::uint64_t t = 2);

#endif
