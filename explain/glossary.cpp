// SPDX-License-Identifier: MIT
#include "explain/glossary.h"

#include <map>
#include <mutex>

#include "text/translate.h"

namespace explain {

namespace {

// A term as the current language writes it: its forms are one text, separated by "|".
Term Entry(std::string name, const std::string& forms, std::string sentence) {
  // The forms start out empty and are filled by the loop below in the order of the text, which is
  // the order in which TermAt later tries them.
  Term term{std::move(name), {}, std::move(sentence)};
  // The loop has no condition of its own: each piece is stored before the test for the end, so a
  // text without a bar still gives one form. "Chinese remainder theorem|CRT" has its bar at byte
  // 25, so the first pass stores bytes 0 to 24 and the second starts at 26.
  for (std::size_t from = 0;;) {
    const std::size_t bar = forms.find('|', from);
    // After the last bar, find returns npos, and npos - from is a count so large that substr
    // simply stops at the end of the text.
    term.forms.push_back(forms.substr(from, bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  return term;
}

// Builds the whole table in the current language. An entry's position matters: CollectTerms uses
// it as the term's index, TermsIn lists terms in this order, and TermAt tries them in it. Only the
// forms are searched for in texts, not the name, so "λ (lambda)" is found through its form "λ".
// The forms pass a third argument to translate that sets them apart from the name, since both can
// have the same source text, as "gcd" does.
std::vector<Term> TermsOfLanguage() {
  return {
      Entry(i18n::translate("explain/glossary", "b-adic"),
            i18n::translate("explain/glossary", "b-adic", "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "A block of symbols read as the digits of one number in base b, the "
                            "alphabet's size, just as the digits 4 and 2 read as 42 in base 10.")),
      Entry(i18n::translate("explain/glossary", "gcd"),
            i18n::translate("explain/glossary", "gcd", "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "The greatest common divisor: the largest number that divides both "
                            "numbers, such as gcd(12, 18) = 6.")),
      Entry(i18n::translate("explain/glossary", "coprime"),
            i18n::translate("explain/glossary", "coprime", "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "Two numbers are coprime when no number but 1 divides both, that is "
                            "when their gcd is 1: 8 and 15 are coprime, 8 and 12 are not.")),
      Entry(i18n::translate("explain/glossary", "lcm"),
            i18n::translate("explain/glossary", "lcm", "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "The least common multiple: the smallest number that both numbers "
                            "divide, such as lcm(4, 6) = 12.")),
      Entry(i18n::translate("explain/glossary", "λ (lambda)"),
            i18n::translate("explain/glossary", "λ", "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "λ(n) is the smallest exponent L such that every number that shares no "
                            "factor with n, raised to the power L, leaves the remainder 1 modulo "
                            "n; for n = p · q it is lcm(p − 1, q − 1), which divides φ.")),
      Entry(i18n::translate("explain/glossary", "primitive root"),
            i18n::translate("explain/glossary", "primitive roots|primitive root",
                            "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "A number g whose powers g¹, g², g³, … up to the power p − 1, taken "
                            "modulo a prime p, give every number from 1 to p − 1, each once (3 "
                            "modulo 7 gives 3, 2, 6, 4, 5, 1).")),
      Entry(i18n::translate("explain/glossary", "Chinese remainder theorem (CRT)"),
            i18n::translate("explain/glossary", "Chinese remainder theorem|CRT",
                            "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "When you know the remainders of a number modulo numbers that share no "
                            "factor (such as p and q), exactly one number below their product has "
                            "these remainders, and it can be worked out from them.")),
      Entry(
          i18n::translate("explain/glossary", "Bezout's identity"),
          i18n::translate("explain/glossary", "Bezout", "forms, longest first, separated by |"),
          i18n::translate("explain/glossary",
                          "For two whole numbers u and v, extended Euclid finds whole numbers a "
                          "and b (one of them usually negative) with a · u + b · v = gcd(u, v).")),
      Entry(i18n::translate("explain/glossary", "Pollard's rho"),
            i18n::translate("explain/glossary", "Pollard's rho|Pollard’s rho",
                            "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "A way to find a prime factor p of n: repeat x → x² + c mod n until "
                            "two values are equal modulo p, which the gcd of their difference and "
                            "n shows after about √p steps.")),
      Entry(i18n::translate("explain/glossary", "continued fraction"),
            i18n::translate("explain/glossary", "continued fractions|continued fraction",
                            "forms, longest first, separated by |"),
            i18n::translate(
                "explain/glossary",
                "A fraction written as a whole number plus 1 over (a whole number plus 1 over …), "
                "as Euclid's algorithm gives it: 43/30 = 1 + 1/(2 + 1/(3 + 1/4)).")),
      Entry(i18n::translate("explain/glossary", "convergent"),
            i18n::translate("explain/glossary", "convergents|convergent",
                            "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "One of the fractions a continued fraction gives when it is cut short; "
                            "each is closer to the number than the one before.")),
      Entry(
          i18n::translate("explain/glossary", "batch GCD"),
          i18n::translate("explain/glossary", "batch GCD", "forms, longest first, separated by |"),
          i18n::translate("explain/glossary",
                          "The gcd of every modulus of a list with the product of all the others, "
                          "found for all of them at once with a product tree and a remainder tree "
                          "instead of one gcd for each pair.")),
      Entry(i18n::translate("explain/glossary", "product tree"),
            i18n::translate("explain/glossary", "product trees|product tree",
                            "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "The numbers multiplied in pairs, those products again in pairs, and "
                            "so on up to the product of all of them.")),
      Entry(i18n::translate("explain/glossary", "remainder tree"),
            i18n::translate("explain/glossary", "remainder trees|remainder tree",
                            "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "Going back down a product tree: the product of all the numbers is "
                            "taken modulo each node's square in turn, which is quicker than modulo "
                            "each number's square from the top.")),
      Entry(i18n::translate("explain/glossary", "SHA-256"),
            i18n::translate("explain/glossary", "SHA-256", "forms, longest first, separated by |"),
            i18n::translate(
                "explain/glossary",
                "A hash function: it turns a message of any length into 256 bits (64 hexadecimal "
                "digits), and any change to the message changes them beyond recognition.")),
      Entry(i18n::translate("explain/glossary", "OAEP"),
            i18n::translate("explain/glossary", "OAEP", "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "Optimal Asymmetric Encryption Padding: real RSA's way of mixing fresh "
                            "random bytes into a message before encrypting it, so that the same "
                            "message gives a different cipher each time.")),
      Entry(i18n::translate("explain/glossary", "PKCS #1 v1.5"),
            i18n::translate("explain/glossary", "PKCS #1 v1.5|PKCS#1 v1.5",
                            "forms, longest first, separated by |"),
            i18n::translate(
                "explain/glossary",
                "An older standard that pads a message with random bytes, or a signature's hash "
                "with fixed bytes, to the length of n before RSA is applied.")),
      Entry(i18n::translate("explain/glossary", "PSS"),
            i18n::translate("explain/glossary", "RSA-PSS|PSS",
                            "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "The Probabilistic Signature Scheme: real RSA's way of mixing a "
                            "message's hash with fresh random bytes (a salt) before signing it, so "
                            "that the same message gets a different signature each time.")),
      Entry(i18n::translate("explain/glossary", "MGF1"),
            i18n::translate("explain/glossary", "MGF1", "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "The mask generation function of OAEP and PSS: it stretches a short "
                            "value into as many bytes as the padding needs, by hashing it together "
                            "with a counter 0, 1, 2 and so on.")),
      Entry(i18n::translate("explain/glossary", "Miller–Rabin"),
            i18n::translate("explain/glossary", "Miller–Rabin|Miller-Rabin",
                            "forms, longest first, separated by |"),
            i18n::translate(
                "explain/glossary",
                "A quick test for primes: for a few random numbers a it checks, in a stricter "
                "form, that a to the power n − 1 leaves the remainder 1 modulo n, as it does for "
                "every prime n; a number that passes many rounds is almost certainly prime.")),
      Entry(i18n::translate("explain/glossary", "PEM"),
            i18n::translate("explain/glossary", "PEM", "forms, longest first, separated by |"),
            i18n::translate("explain/glossary",
                            "A text form of a key file: its bytes in base64 between a line such as "
                            "-----BEGIN PUBLIC KEY----- and its END line.")),
  };
}

}  // namespace

// Answers from the thread's remembered table when the language is unchanged, else from the shared
// map, building the table if it is not there yet. The language is read at every call, so a switch
// of language leads to another table. Pointers and indexes taken from one table must not be
// combined with those of another.
const std::vector<Term>& Terms() {
  // One table for each language, made the first time it is asked for, never
  // changed after (a TermMatch points into it; a map's elements stay put).
  // Each thread keeps the last one it asked for, since TermAt asks at every byte.
  static std::mutex mutex;
  // Shared by all threads, so it is read and changed only below the lock.
  static std::map<i18n::Language, std::vector<Term>> tables;
  thread_local const std::vector<Term>* last = nullptr;
  thread_local i18n::Language lastLanguage = i18n::Language::English;
  const i18n::Language language = i18n::CurrentLanguage();
  // This path needs no lock: it reads only this thread's own variables, and a finished table is no
  // longer written to. The null test comes first because the starting value of lastLanguage does
  // not stand for a table that was looked up.
  if (last != nullptr && lastLanguage == language) return *last;
  // Held while a table is being built too, so a second thread asking for the same new language
  // waits and then finds it, instead of building its own.
  const std::lock_guard<std::mutex> lock(mutex);
  auto table = tables.find(language);
  if (table == tables.end()) table = tables.emplace(language, TermsOfLanguage()).first;
  // The pointer and its language must change together, or the test above would return a table in
  // the wrong language.
  last = &table->second;
  lastLanguage = language;
  return *last;
}

namespace {

bool IsWordByte(char c) {
  // The cast is needed because char may be signed; bytes from 0x80 up would then be negative and
  // fail the last comparison.
  const auto b = static_cast<unsigned char>(c);
  // Hyphens, brackets and blanks are not word bytes, so "OAEP" is found in "RSA-OAEP". The bytes
  // of characters beyond ASCII all count as word bytes.
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0x80;
}

// Changes ASCII letters only and does not depend on the locale. The bytes of a UTF-8 character
// pass through unchanged, so a form such as "λ" has to match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the form stands at `at`, its first letter in either case.
bool FormAt(std::string_view text, std::size_t at, std::string_view form) {
  // The length test must come first, since it keeps text[at] and the comparison below inside the
  // text. It needs at to be no greater than text.size(), because the subtraction is unsigned, and
  // a form of at least one byte, because form[0] is read.
  if (text.size() - at < form.size() || Lower(text[at]) != Lower(form[0])) return false;
  // After the first letter the case must agree: "Gcd" matches the form "gcd", but "GCD" does not.
  return text.compare(at + 1, form.size() - 1, form.substr(1)) == 0;
}

// Marks in found the terms that occur in one text. It only ever sets entries, so calls for several
// texts add up to one result. found needs one entry for each term of the current table.
void CollectTerms(std::string_view text, std::vector<bool>& found) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (const auto match = TermAt(text, at)) {
      // The distance from the start of the table is the term's index. This holds only while the
      // match and Terms() refer to the same table.
      found[static_cast<std::size_t>(match->term - Terms().data())] = true;
      // Together with the loop's own step this moves to the first byte after the form, so text
      // inside a match is not searched again. A "gcd" at byte 4 sets at to 6, and the search goes
      // on at 7.
      at += match->length - 1;
    }
  }
}

}  // namespace

std::optional<TermMatch> TermAt(std::string_view text, std::size_t at) {
  // A word of its own: λ follows "(" or a blank, never another letter of a
  // word ("λ" is two bytes of 0x80 and above, as every letter beyond ASCII).
  if (at > 0 && IsWordByte(text[at - 1]) && static_cast<unsigned char>(text[at - 1]) < 0x80)
    return std::nullopt;
  // The first form that passes all the tests wins, so the order of the table decides between terms
  // and the order of the forms within a term. With the longest form first, a match covers as much
  // of the text as it can.
  for (const Term& term : Terms()) {
    for (const std::string& form : term.forms) {
      if (!FormAt(text, at, form)) continue;
      const std::size_t end = at + form.size();
      // A form that ends in a character beyond ASCII, such as "λ", is accepted whatever follows
      // it; the test of the next byte applies only to forms with an ASCII ending.
      const bool asciiEnd = static_cast<unsigned char>(form.back()) < 0x80;
      // Turns down a form that is only the start of a longer word: in "gcds" the "s" follows
      // directly. A plural therefore needs a form of its own, as "primitive roots" has. The test
      // of end comes first so that a form may close the text without a read past it.
      if (end < text.size() && asciiEnd && IsWordByte(text[end])) continue;
      // The address is that of the table's own element, because the loops go by reference, so it
      // outlives this call. The length counts bytes, not characters: 2 for "λ".
      return TermMatch{&term, form.size()};
    }
  }
  return std::nullopt;
}

// Marks the terms first and collects them afterwards, so the result follows the table's order
// instead of the text's and holds a term once however often it occurs. The pointers lead into the
// table of the current language.
std::vector<const Term*> TermsIn(const Document& document) {
  std::vector<bool> found(Terms().size(), false);
  // Each heading, line and cell is searched by itself, so a form divided between two lines or two
  // cells is not found. Fields that a block leaves empty add nothing.
  for (const Block& block : document) {
    CollectTerms(block.text, found);
    for (const std::string& line : block.lines) CollectTerms(line, found);
    for (const std::string& title : block.header) CollectTerms(title, found);
    for (const auto& row : block.rows) {
      for (const Cell& cell : row) CollectTerms(cell.text, found);
    }
  }
  std::vector<const Term*> terms;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (found[i]) terms.push_back(&Terms()[i]);
  }
  return terms;
}

Document Glossary(const Document& document) {
  // Only the given document is searched, not the sentences added below. The sentence for MGF1
  // mentions OAEP and PSS, yet these get an entry only if the document itself uses them.
  const std::vector<const Term*> terms = TermsIn(document);
  // Returning here keeps the heading from standing alone with no entries under it.
  if (terms.empty()) return {};
  Document glossary{Heading(i18n::translate("explain/glossary", "Words used above"))};
  // The pattern that joins name and sentence is translated as well, so a language can set its own
  // punctuation between them.
  for (const Term* term : terms)
    glossary.push_back(Paragraph(
        i18n::Format(i18n::translate("explain/glossary", "%1: %2"), term->name, term->sentence)));
  return glossary;
}

}  // namespace explain
