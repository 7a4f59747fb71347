// SPDX-License-Identifier: MIT
// Big-endian bytes to GMP's numbers and back, for arith's own sources only
// (its headers carry no GMP type).
#ifndef ARITH_GMPBYTES_H
#define ARITH_GMPBYTES_H

#include <gmpxx.h>

#include "arith/realkey.h"

// ToMpz(bytes): the unsigned number of big-endian bytes; 0 for none.
inline mpz_class ToMpz(const Bytes& bytes) {
  mpz_class value;
  if (!bytes.empty()) mpz_import(value.get_mpz_t(), bytes.size(), 1, 1, 1, 0, bytes.data());
  return value;
}

// ToBytes(value): its big-endian bytes without leading zeros; none for 0.
inline Bytes ToBytes(const mpz_class& value) {
  if (value == 0) return {};
  Bytes bytes((mpz_sizeinbase(value.get_mpz_t(), 2) + 7) / 8);
  std::size_t written = 0;
  mpz_export(bytes.data(), &written, 1, 1, 1, 0, value.get_mpz_t());
  bytes.resize(written);
  return bytes;
}

#endif
