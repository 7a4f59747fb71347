// SPDX-License-Identifier: MIT
// Wiener's attack on a small d explained (arith/attacks/wiener.h): the continued
// fraction of e/n, each convergent tested, the one that factors n; and how a
// key with a small d was made to try it on.
#ifndef EXPLAIN_ATTACKS_WIENER_H
#define EXPLAIN_ATTACKS_WIENER_H

#include <cstdint>
#include <string>

#include "arith/attacks/wiener.h"
#include "explain/document.h"

namespace explain {

// Wiener(result): the continued fraction of e/n, a table of the convergents
// tried with what each test gave, and the working of the one that factors n.
Document Wiener(const WienerResult& result);

// MadeWienerKey(key): how MakeWienerKey chose d under n^(1/4)/3 and computed e.
Document MadeWienerKey(const WienerKey& key);

// Reason(result): why the attack did not apply, one sentence; empty when it found d.
std::string Reason(const WienerResult& result);
// Reason(key): why no key was made; empty when one was.
std::string Reason(const WienerKey& key);

}  // namespace explain

#endif
