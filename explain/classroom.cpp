// SPDX-License-Identifier: MIT
#include "explain/classroom.h"

#include <string>

namespace explain {

Document ClassTravel(std::size_t members, bool eveListens) {
  Document document;
  document.push_back(Heading("What travels in the class"));
  document.push_back(Paragraph(
      std::to_string(members) + (members == 1 ? " member is" : " members are") +
      " in the class. Only public parts cross the network: each member's name and public key "
      "(n, e), the cipher numbers a member sends with the block form they were made in, and "
      "signed messages with their signatures. No frame has a field for d, p, q or φ, and no "
      "window sends them."));
  document.push_back(Paragraph(
      "The teacher's window writes the sender of every message itself: nobody can send in "
      "another's name."));
  if (eveListens) {
    document.push_back(Heading("What Eve sees"));
    document.push_back(Paragraph(
        "Eve gets a copy of every message: its numbers and whom it is for, and from the roster "
        "that member's n and e. Against keys of this program's size that is all she needs: a "
        "modulus of at most 19 digits is factored in a fraction of a second (Factor n on the "
        "Attacks page does it), and with p and q she computes φ and d as the owner did."));
    document.push_back(Paragraph(
        "Real RSA sends the same public parts, but its modulus has 617 digits (2048 bits) or "
        "more: no known method factors it, so the same copies tell Eve nothing."));
  } else {
    document.push_back(
        Paragraph("Eve gets no copies until the teacher lets her listen (Let Eve listen)."));
  }
  return document;
}

}  // namespace explain
