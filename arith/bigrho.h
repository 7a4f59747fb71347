// SPDX-License-Identifier: MIT
// Eve's ladder: moduli of 40 to 96 bits made of two random primes of half
// the size each, and Pollard's rho (Brent's variant, GMP) factoring them, so
// that the time a modulus takes on this machine can be measured and carried
// on to the size of a real key. No Qt.
#ifndef ARITH_BIGRHO_H
#define ARITH_BIGRHO_H

#include <atomic>
#include <cstddef>

#include "arith/realkey.h"

// LadderModulus(bits): p · q of two random primes of bits/2 bits each (bits even, 16 to 256).
RealPrivateKey LadderModulus(std::size_t bits);
// RhoFactor(n, cancel): a factor of n other than 1 and n by Brent's rho, for
// an n that is not prime; throws ECancelled when cancel is set while it runs.
Bytes RhoFactor(const Bytes& n, const std::atomic<bool>* cancel = nullptr);

#endif
