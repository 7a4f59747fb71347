// SPDX-License-Identifier: MIT
// The forgery by reduced hash explained (arith/signature.h's SearchForgery):
// the target s^e mod n, the search with " #1", " #2", … appended, the message
// found and its check, and what stops it in real signatures.
#ifndef EXPLAIN_ATTACKS_FORGERY_H
#define EXPLAIN_ATTACKS_FORGERY_H

#include <cstdint>
#include <string_view>

#include "arith/signature.h"
#include "explain/document.h"

namespace explain {

// Forgery(message, n, e, s, maxTries): Eve, with the message, its signature s
// and the public key (n, e), searches the message with " #1", " #2", ...
// appended for one whose reduced hash is s^e mod n (SearchForgery), shows
// that s verifies for it, or says how many tries a search takes on average
// (n) when maxTries ran out; and why real signatures do not fall this way.
Document Forgery(std::string_view message, std::int64_t n, std::int64_t e, std::int64_t s,
                 std::uint64_t maxTries = kForgeryTries);
// Forgery(message, n, e, s, search): the same from a search already made
// (SearchForgery for s^e mod n on this message and n).
Document Forgery(std::string_view message, std::int64_t n, std::int64_t e, std::int64_t s,
                 const ForgeryResult& search);

}  // namespace explain

#endif
