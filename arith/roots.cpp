// SPDX-License-Identifier: MIT
#include "arith/roots.h"

#include <gmp.h>

#include <stdexcept>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

}  // namespace

bool PowerFits(u64 base, unsigned k, u128 limit) {
  u128 power = 1;
  // 0 and 1 are their own powers, and returning here keeps a base of 0 out of the division below.
  if (k > 0 && base <= 1) return base <= limit;
  for (unsigned i = 0; i < k; ++i) {
    // Rounding down does no harm: for base 3 and limit 30, 27 > 10 stops before 81 is formed.
    if (power > limit / base) return false;  // power·base > limit
    power *= base;
  }
  return power <= limit;
}

IntegerRootResult IntegerRoot(u128 x, unsigned k) {
  if (k == 0) return {};
  if (k == 1) return {static_cast<u64>(x), true};
  if (x <= 1) return {static_cast<u64>(x), true};
  // The root is below 2^ceil(128 / k): search the largest r with r^k <= x.
  const unsigned bits = (128 + k - 1) / k;
  u64 low = 1;  // 1^k <= x
  // k = 2 gives 64 bits, and shifting a u64 by 64 is undefined, so the largest u64 stands in. k =
  // 3 gives 2^43.
  u64 high = bits >= 64 ? ~u64{0} : (u64{1} << bits);
  while (low < high) {  // low^k <= x; every r above high has r^k > x
    // Rounded up: with high = low + 1, rounding down would pick low again and not end.
    const u64 middle = low + (high - low + 1) / 2;
    if (PowerFits(middle, k, x)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  u128 power = 1;
  for (unsigned i = 0; i < k; ++i) power *= low;  // fits: low^k <= x
  return {low, power == x};
}

BigRootResult BigIntegerRoot(const std::string& decimal, unsigned k) {
  if (k == 0) throw std::invalid_argument("a root of degree 0");
  if (decimal.empty() || decimal.find_first_not_of("0123456789") != std::string::npos) {
    throw std::invalid_argument("not a decimal number: '" + decimal + "'");
  }
  mpz_t x, root;
  mpz_init_set_str(x, decimal.c_str(), 10);
  mpz_init(root);
  const bool exact = mpz_root(root, x, k) != 0;
  BigRootResult result;
  result.exact = exact;
  // mpz_sizeinbase may count one digit too many, and mpz_get_str adds a terminator; the second
  // resize cuts there.
  result.root.resize(mpz_sizeinbase(root, 10) + 1);
  mpz_get_str(result.root.data(), 10, root);
  result.root.resize(result.root.find('\0'));
  mpz_clear(x);
  mpz_clear(root);
  return result;
}
