// SPDX-License-Identifier: MIT
// The inverse of e modulo m by extended Euclid, written out as a student
// works it: one division per line, each remainder as a combination of m and
// e, the "+ m" step for a negative coefficient, and the check e·d = k·m + 1.
#ifndef EXPLAIN_EUCLID_H
#define EXPLAIN_EUCLID_H

#include <cstdint>
#include <string>
#include <vector>

namespace explain {

struct InverseWorking {
  std::vector<std::string> lines;  // for a Working block
  std::uint64_t gcd = 0;           // gcd(e, m)
  std::uint64_t inverse = 0;       // d in 1 .. m - 1 (1 for m = 1); 0 when gcd != 1
};

// InverseSteps(e, m, name): the working for name = e^-1 (mod m), for e >= 1
// and m >= 1 below 2^63 (name "d" unless given). For m = 1 every number is an
// inverse and 1 is taken; when e and m share a factor the divisions end at
// their gcd and a last line says so.
InverseWorking InverseSteps(std::uint64_t e, std::uint64_t m, const std::string& name = "d");

}  // namespace explain

#endif
