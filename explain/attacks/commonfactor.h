// SPDX-License-Identifier: MIT
// The common factor attack explained (arith/batchgcd.h): the trees' sizes, then
// each broken key with the gcd that splits it, its primes with the keys that
// share them, φ and d; repeated moduli and moduli left out.
#ifndef EXPLAIN_ATTACKS_COMMONFACTOR_H
#define EXPLAIN_ATTACKS_COMMONFACTOR_H

#include <cstdint>
#include <string>
#include <vector>

#include "arith/batchgcd.h"
#include "explain/attacks/common.h"
#include "explain/document.h"

namespace explain {

// The most broken keys the common factor explanation works out one by one.
inline constexpr std::size_t kCommonFactorShown = 20;

// CommonFactor(result, names): the trees' sizes, then for each broken key
// (the first 20 worked out) the gcd that splits it, its primes with the keys
// that share them, φ and d; repeated moduli and moduli left out. names[i]
// names key i; missing or empty names read "key i + 1".
Document CommonFactor(const CommonFactorResult& result, const std::vector<std::string>& names);

}  // namespace explain

#endif
