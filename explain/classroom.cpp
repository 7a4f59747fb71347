// SPDX-License-Identifier: MIT
#include "explain/classroom.h"

#include <string>

#include "text/translate.h"

namespace explain {

// Builds the page in a fixed order: what crosses the network, who names the sender, then one of
// two endings chosen by eveListens. The document depends on the two arguments alone; members is
// used only for the count in the first paragraph.
Document ClassTravel(std::size_t members, bool eveListens) {
  Document document;
  document.push_back(Heading(i18n::translate("explain/classroom", "What travels in the class")));
  // The three sentences are separate messages joined by blanks, so each is looked up on its own;
  // members goes in as the count behind %n.
  document.push_back(Paragraph(
      i18n::translate("explain/classroom", "%n member(s) in the class.", nullptr, members) + " " +
      i18n::translate(
          "explain/classroom",
          "Only public parts cross the network: each member's name and public key (n, e), the "
          "cipher numbers a member sends with the block form they were made in, and signed "
          "messages with their signatures.") +
      " " +
      i18n::translate("explain/classroom",
                      "No frame has a field for d, p, q or φ, and no window sends them.")));
  document.push_back(Paragraph(i18n::translate(
      "explain/classroom",
      "The teacher's window writes the sender of every message itself: nobody can send in "
      "another's name.")));
  // Listening adds a heading and two paragraphs, six blocks in all; otherwise one paragraph
  // follows without a heading, four in all.
  if (eveListens) {
    document.push_back(Heading(i18n::translate("explain/classroom", "What Eve sees")));
    document.push_back(Paragraph(
        i18n::translate("explain/classroom",
                        "Eve gets a copy of every message: its numbers and whom it is for, and "
                        "from the roster that member's n and e.") +
        " " +
        i18n::translate(
            "explain/classroom",
            "Against keys of this program's size that is all she needs: a modulus of at most 19 "
            "digits is factored in a fraction of a second (Factor n on the Attacks page does "
            "it), and with p and q she computes φ and d as the owner did.")));
    // The 617 digits follow from the bits: 2048 · log10(2) is about 616.5, so a 2048-bit modulus
    // is written with 617 digits.
    document.push_back(Paragraph(i18n::translate(
        "explain/classroom",
        "Real RSA sends the same public parts, but its modulus has 617 digits (2048 bits) or "
        "more: no known method factors it, so the same copies tell Eve nothing.")));
  } else {
    document.push_back(Paragraph(
        i18n::translate("explain/classroom",
                        "Eve gets no copies until the teacher lets her listen (Let Eve listen).")));
  }
  return document;
}

}  // namespace explain
