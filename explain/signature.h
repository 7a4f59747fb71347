// SPDX-License-Identifier: MIT
// The exchange between two key holders explained: encrypting for someone
// else's public key, decrypting with my private key, signing a message's
// reduced hash with d, verifying it with e, the forger's search for another
// message with the same reduced hash, and two students who share a prime.
// The keys are the window's signed 64-bit values; names may be empty
// ("their key", "my key").
#ifndef EXPLAIN_SIGNATURE_H
#define EXPLAIN_SIGNATURE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arith/signature.h"
#include "explain/document.h"
#include "explain/text.h"

namespace explain {

// How many distinct values each action works out by square and multiply.
inline constexpr std::size_t kWorkedValues = 2;

// EncryptForThem(message, record, theirName, n, e, glyph): each byte b to
// b^e mod n with their public key: the key, square and multiply for the
// first two distinct bytes, the lesson (anyone may encrypt to them, only
// their d decrypts), then the table of Text in the numbers form from what
// the encryption recorded.
Document EncryptForThem(std::string_view message, const CipherRecord& record,
                        std::string_view theirName, std::int64_t n, std::int64_t e,
                        const Glyph& glyph);

// DecryptMine(record, myName, n, d, glyph): each cipher number c to c^d mod n
// with my private key, as the decryption recorded it: the key, square and
// multiply for the first two distinct numbers, the lesson, then
// NumbersDecryption's table naming the Exchange page's Cipher and Message.
Document DecryptMine(const CipherRecord& record, std::string_view myName, std::int64_t n,
                     std::int64_t d, const Glyph& glyph);

// Sign(message, myName, n, d): the SHA-256 digest in hexadecimal, h = digest
// mod n, s = h^d mod n by square and multiply, and the lessons: a signature
// is made with d and checked with e, and with n this small about one message
// in n shares the reduced hash (n tries on average for a forger). n < 1 or
// d < 0 says why there is no signature.
Document Sign(std::string_view message, std::string_view myName, std::int64_t n, std::int64_t d);

// Verify(message, theirName, n, e, s): h of the message, s^e mod n by
// square and multiply, their comparison and the verdict (SignatureVerdict),
// and what a valid or an invalid signature tells. A signature at or above n
// is not valid; n < 1, e < 0 or s < 0 says why nothing is checked.
Document Verify(std::string_view message, std::string_view theirName, std::int64_t n,
                std::int64_t e, std::int64_t s);

// SignatureVerdict(verification): one line for the verdict label, in plain
// text: "Valid signature: sᵉ mod n = 2276 = h", "Not a valid signature:
// sᵉ mod n = 1234, but h = 2276", or "Not a valid signature: s = 5000 is not
// below n = 3233" (n given for that case).
std::string SignatureVerdict(const Verification& verification, std::uint64_t s, std::uint64_t n);

// SharedPrime(firstName, firstN, secondName, secondN): the warning for two
// keys of a class list whose moduli (both >= 2) share a factor: that factor
// by one gcd, both moduli split, and what follows; empty when they share none.
std::string SharedPrime(std::string_view firstName, std::uint64_t firstN,
                        std::string_view secondName, std::uint64_t secondN);

}  // namespace explain

#endif
