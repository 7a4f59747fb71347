// SPDX-License-Identifier: MIT
// The key list of p and q as CSV, streamed: a header line "e,d", then one
// line "E,D" per key row, written in large pieces as they are computed.
#ifndef CLI_KEYLIST_H
#define CLI_KEYLIST_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// WriteKeyList(p, q, first, count, write): the header and the rows first ..
// first + count - 1 (first from 1; count -1: to the end) that exist, handed to
// write in pieces of a few mebibytes; only the header for a first past the
// end, or for p and q without keys (phi < 3).
void WriteKeyList(std::int64_t p, std::int64_t q, std::int64_t first, std::int64_t count,
                  const std::function<void(std::string_view)>& write);

// KeyListWarnings(p, q): what is wrong with p and q for RSA, one line each,
// in this order: p not prime ("9 is not prime (9 = 3 * 3)"; 0, 1 and
// negative numbers have no factors shown), q not prime (once when q = p),
// and p = q ("p = q = 11"); each ends "; RSA needs two distinct primes".
// None for two distinct primes.
std::vector<std::string> KeyListWarnings(std::int64_t p, std::int64_t q);

// WriteDecimal(at, value): value in decimal at `at`, no leading zeros ("0"
// for 0); returns the end. Writes up to 8 bytes past the end (scratch), so
// the buffer must have kDecimalRoom bytes from `at`.
inline constexpr std::size_t kDecimalRoom = 20 + 8;
char* WriteDecimal(char* at, std::uint64_t value);

#endif
