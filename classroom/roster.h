// SPDX-License-Identifier: MIT
// What the teacher's roster warns of, as keys arrive: two members whose
// moduli share a prime (both rows: the common-factor attack breaks both
// keys), a modulus below 256 (bytes at or above n do not come back), and a
// key whose private exponent is its public one (e = d: anyone decrypts).
// Plain C++, no Qt.
#ifndef CLASSROOM_ROSTER_H
#define CLASSROOM_ROSTER_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "classroom/protocol.h"

namespace classroom {

struct RosterWarning {
  std::size_t member = 0;  // index into the roster
  std::string text;        // UTF-8, one sentence
  friend bool operator==(const RosterWarning&, const RosterWarning&) = default;
};

// RosterWarnings(members): every warning, in the order of the members, for
// members whose n and e read as numbers below 2^63 (larger keys get none).
std::vector<RosterWarning> RosterWarnings(const std::vector<Member>& members);

// KeyValue(text): a decimal string as a number from 0 to 2^63 − 1; none for
// anything else (negative, too large).
std::optional<std::uint64_t> KeyValue(const std::string& text);

}  // namespace classroom

#endif
