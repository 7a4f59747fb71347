// SPDX-License-Identifier: MIT
// The key list of p and q by its plain definition, the way a learner would
// compute it: the public exponents are the h from 2 to phi - 1 with
// gcd(phi, h) = 1, phi = (p - 1)(q - 1), and each one's private exponent is
// the smallest l >= 2 with l * e = 1 (mod phi). Slow on purpose: the
// reference that tests, benchmarks and fuzz targets hold the fast
// enumerator against. For phi below 2^62 (products of exponents stay exact).
#ifndef TESTS_REFERENCE_H
#define TESTS_REFERENCE_H

#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "arith/keypairs.h"

namespace reference {

inline std::int64_t Phi(std::int64_t p, std::int64_t q) { return (p - 1) * (q - 1); }

// PrivateOf(e, phi): the smallest l >= 2 with l * e = 1 (mod phi), by trying each l.
inline std::optional<std::int64_t> PrivateOf(std::int64_t e, std::int64_t phi) {
  for (std::int64_t l = 2; l < phi; ++l) {
    if (static_cast<unsigned __int128>(l) * static_cast<unsigned __int128>(e) %
            static_cast<unsigned __int128>(phi) ==
        1) {
      return l;
    }
  }
  return std::nullopt;
}

// KeyPairAt(p, q, k): row k (from 1) by one scan from h = 2, as each call of
// FindKeyPair is specified; none when there is no k-th exponent.
inline std::optional<KeyPair> KeyPairAt(std::int64_t p, std::int64_t q, std::int64_t k) {
  const std::int64_t phi = Phi(p, q);
  std::int64_t found = 0;
  for (std::int64_t h = 2; h < phi; ++h) {
    if (std::gcd(phi, h) == 1 && ++found == k) return KeyPair{h, PrivateOf(h, phi).value_or(0)};
  }
  return std::nullopt;
}

// PublicExponents(p, q): every public exponent, in one scan.
inline std::vector<std::int64_t> PublicExponents(std::int64_t p, std::int64_t q) {
  const std::int64_t phi = Phi(p, q);
  std::vector<std::int64_t> exponents;
  for (std::int64_t h = 2; h < phi; ++h) {
    if (std::gcd(phi, h) == 1) exponents.push_back(h);
  }
  return exponents;
}

// KeyList(p, q): every row.
inline std::vector<KeyPair> KeyList(std::int64_t p, std::int64_t q) {
  std::vector<KeyPair> rows;
  for (const std::int64_t e : PublicExponents(p, q)) {
    rows.push_back({e, PrivateOf(e, Phi(p, q)).value_or(0)});
  }
  return rows;
}

}  // namespace reference

#endif
