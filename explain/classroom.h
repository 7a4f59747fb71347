// SPDX-License-Identifier: MIT
// What travels in a class on the network, and what Eve makes of it.
#ifndef EXPLAIN_CLASSROOM_H
#define EXPLAIN_CLASSROOM_H

#include <cstddef>

#include "explain/document.h"

namespace explain {

// ClassTravel(members, eveListens): what crosses the network (public parts
// only), that the host stamps each sender, and, while Eve may listen, what
// her copies give her against keys of this size and why a real key's would not.
Document ClassTravel(std::size_t members, bool eveListens);

}  // namespace explain

#endif
