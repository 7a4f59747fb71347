// SPDX-License-Identifier: MIT
// The attacks on textbook RSA that need no factoring of n, explained from
// their results (arith/attacks.h, arith/batchgcd.h, arith/wiener.h): each
// step with its numbers, the condition under which the attack works, and
// what stops it in real RSA; for an attack that does not apply, why. Reason()
// words that in one sentence, for the command line.
#ifndef EXPLAIN_ATTACKS_H
#define EXPLAIN_ATTACKS_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "arith/attacks.h"
#include "arith/batchgcd.h"
#include "arith/wiener.h"
#include "explain/document.h"

namespace explain {

// SmallExponent(result): the e-th root of c, its check, and the largest m
// that the attack reads for this n and e.
Document SmallExponent(const SmallExponentResult& result);

// Broadcast(result): the pairwise gcds of the moduli, the Chinese remainder
// theorem term by term, and the cube root.
Document Broadcast(const BroadcastResult& result);

// CommonModulus(result): Bezout's a and b by extended Euclid, the inverse of
// c2 modulo n (extended Euclid again), the two powers and their product, and
// the check against both ciphers.
Document CommonModulus(const CommonModulusResult& result);

// Wiener(result): the continued fraction of e/n, a table of the convergents
// tried with what each test gave, and the working of the one that factors n.
Document Wiener(const WienerResult& result);

// MadeWienerKey(key): how MakeWienerKey chose d under n^(1/4)/3 and computed e.
Document MadeWienerKey(const WienerKey& key);

// How the window names a block's symbol value ("H" for 72); empty: the value itself.
using SymbolName = std::function<std::string(std::uint64_t)>;

// The most intercepted values the reading shows.
inline constexpr std::size_t kDictionaryRows = 64;

// Dictionary(result, ciphers, symbol): the block space, the first rows of
// Eve's table, the first 64 intercepted values read in their order (symbols
// named by symbol when given), and the values no block or several blocks give.
Document Dictionary(const DictionaryResult& result, const std::vector<std::uint64_t>& ciphers,
                    const SymbolName& symbol = {});

// The most broken keys the common factor explanation works out one by one.
inline constexpr std::size_t kCommonFactorShown = 20;

// CommonFactor(result, names): the trees' sizes, then for each broken key
// (the first 20 worked out) the gcd that splits it, its primes with the keys
// that share them, φ and d; repeated moduli and moduli left out. names[i]
// names key i; missing or empty names read "key i + 1".
Document CommonFactor(const CommonFactorResult& result, const std::vector<std::string>& names);

// Malleability(result): t^e, the changed cipher, the owner's decryption, and
// Eve's division by t.
Document Malleability(const MalleabilityResult& result);

// Reason(result): why the attack did not apply, one sentence with its
// numbers; empty when it did (for Wiener: found d; for the key maker: made a key).
// Powers are in the markup of explain/document.h: Superscripted() gives the plain text.
std::string Reason(const SmallExponentResult& result);
std::string Reason(const BroadcastResult& result);
std::string Reason(const CommonModulusResult& result);
std::string Reason(const WienerResult& result);
std::string Reason(const WienerKey& key);
std::string Reason(const DictionaryResult& result);
std::string Reason(const MalleabilityResult& result);

// KeyName(names, index): names[index] (Shortened) when there is one and it
// is not empty, else "key index + 1".
std::string KeyName(const std::vector<std::string>& names, std::size_t index);

}  // namespace explain

#endif
