// SPDX-License-Identifier: MIT
// The common modulus attack explained (arith/attacks/commonmodulus.h): Bezout's
// a and b by extended Euclid, the inverse of c2 modulo n, the two powers and
// their product, and the check against both ciphers.
#ifndef EXPLAIN_ATTACKS_COMMONMODULUS_H
#define EXPLAIN_ATTACKS_COMMONMODULUS_H

#include <cstdint>
#include <string>

#include "arith/attacks/commonmodulus.h"
#include "explain/document.h"

namespace explain {

// CommonModulus(result): Bezout's a and b by extended Euclid, the inverse of
// c2 modulo n (extended Euclid again), the two powers and their product, and
// the check against both ciphers.
Document CommonModulus(const CommonModulusResult& result);

// Reason(result): why the attack did not apply, one sentence; empty when it did.
std::string Reason(const CommonModulusResult& result);

// MadeCommonModulusKeys(keys): how the modulus, its two exponents and the
// message were made, and the two ciphers.
Document MadeCommonModulusKeys(const CommonModulusKeys& keys);

}  // namespace explain

#endif
