// SPDX-License-Identifier: MIT
#include "explain/glossary.h"

namespace explain {

const std::vector<Term>& Terms() {
  static const std::vector<Term> kTerms = {
      {"b-adic",
       {"b-adic"},
       "A block of symbols read as the digits of one number in base b, the alphabet's size, just "
       "as the digits 4 and 2 read as 42 in base 10."},
      {"gcd",
       {"gcd"},
       "The greatest common divisor: the largest number that divides both numbers, such as "
       "gcd(12, 18) = 6."},
      {"coprime",
       {"coprime"},
       "Two numbers are coprime when no number but 1 divides both, that is when their gcd is 1: "
       "8 and 15 are coprime, 8 and 12 are not."},
      {"lcm",
       {"lcm"},
       "The least common multiple: the smallest number that both numbers divide, such as "
       "lcm(4, 6) = 12."},
      {"λ (lambda)",
       {"\u03bb"},
       "λ(n) is the smallest exponent L such that every number that shares no factor with n, "
       "raised to the power L, leaves the remainder 1 modulo n; for n = p · q it is "
       "lcm(p − 1, q − 1), which divides φ."},
      {"primitive root",
       {"primitive roots", "primitive root"},
       "A number g whose powers g¹, g², g³, … up to the power p − 1, taken modulo a prime p, "
       "give every number from 1 to p − 1, each once (3 modulo 7 gives 3, 2, 6, 4, 5, 1)."},
      {"Chinese remainder theorem (CRT)",
       {"Chinese remainder theorem", "CRT"},
       "When you know the remainders of a number modulo numbers that share no factor (such as p "
       "and q), exactly one number below their product has these remainders, and it can be "
       "worked out from them."},
      {"Bezout's identity",
       {"Bezout"},
       "For two whole numbers u and v, extended Euclid finds whole numbers a and b (one of them "
       "usually negative) with a · u + b · v = gcd(u, v)."},
      {"Pollard's rho",
       {"Pollard's rho", "Pollard\u2019s rho"},
       "A way to find a prime factor p of n: repeat x → x² + c mod n until two values are equal "
       "modulo p, which the gcd of their difference and n shows after about √p steps."},
      {"continued fraction",
       {"continued fractions", "continued fraction"},
       "A fraction written as a whole number plus 1 over (a whole number plus 1 over …), as "
       "Euclid's algorithm gives it: 43/30 = 1 + 1/(2 + 1/(3 + 1/4))."},
      {"convergent",
       {"convergents", "convergent"},
       "One of the fractions a continued fraction gives when it is cut short; each is closer to "
       "the number than the one before."},
      {"batch GCD",
       {"batch GCD"},
       "The gcd of every modulus of a list with the product of all the others, found for all of "
       "them at once with a product tree and a remainder tree instead of one gcd for each pair."},
      {"product tree",
       {"product trees", "product tree"},
       "The numbers multiplied in pairs, those products again in pairs, and so on up to the "
       "product of all of them."},
      {"remainder tree",
       {"remainder trees", "remainder tree"},
       "Going back down a product tree: the product of all the numbers is taken modulo each "
       "node's square in turn, which is quicker than modulo each number's square from the top."},
      {"SHA-256",
       {"SHA-256"},
       "A hash function: it turns a message of any length into 256 bits (64 hexadecimal digits), "
       "and any change to the message changes them beyond recognition."},
      {"OAEP",
       {"OAEP"},
       "Optimal Asymmetric Encryption Padding: real RSA's way of mixing fresh random bytes into "
       "a message before encrypting it, so that the same message gives a different cipher each "
       "time."},
      {"PKCS #1 v1.5",
       {"PKCS #1 v1.5", "PKCS#1 v1.5"},
       "An older standard that pads a message with random bytes, or a signature's hash with "
       "fixed bytes, to the length of n before RSA is applied."},
      {"PSS",
       {"RSA-PSS", "PSS"},
       "The Probabilistic Signature Scheme: real RSA's way of mixing a message's hash with fresh "
       "random bytes (a salt) before signing it, so that the same message gets a different "
       "signature each time."},
      {"MGF1",
       {"MGF1"},
       "The mask generation function of OAEP and PSS: it stretches a short value into as many "
       "bytes as the padding needs, by hashing it together with a counter 0, 1, 2 and so on."},
      {"Miller–Rabin",
       {"Miller\u2013Rabin", "Miller-Rabin"},
       "A quick test for primes: for a few random numbers a it checks, in a stricter form, that "
       "a to the power n − 1 leaves the remainder 1 modulo n, as it does for every prime n; a "
       "number that passes many rounds is almost certainly prime."},
      {"PEM",
       {"PEM"},
       "A text form of a key file: its bytes in base64 between a line such as "
       "-----BEGIN PUBLIC KEY----- and its END line."},
  };
  return kTerms;
}

namespace {

bool IsWordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0x80;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the form stands at `at`, its first letter in either case.
bool FormAt(std::string_view text, std::size_t at, std::string_view form) {
  if (text.size() - at < form.size() || Lower(text[at]) != Lower(form[0])) return false;
  return text.compare(at + 1, form.size() - 1, form.substr(1)) == 0;
}

void CollectTerms(std::string_view text, std::vector<bool>& found) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (const auto match = TermAt(text, at)) {
      found[static_cast<std::size_t>(match->term - Terms().data())] = true;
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
  for (const Term& term : Terms()) {
    for (const std::string& form : term.forms) {
      if (!FormAt(text, at, form)) continue;
      const std::size_t end = at + form.size();
      const bool asciiEnd = static_cast<unsigned char>(form.back()) < 0x80;
      if (end < text.size() && asciiEnd && IsWordByte(text[end])) continue;
      return TermMatch{&term, form.size()};
    }
  }
  return std::nullopt;
}

std::vector<const Term*> TermsIn(const Document& document) {
  std::vector<bool> found(Terms().size(), false);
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
  const std::vector<const Term*> terms = TermsIn(document);
  if (terms.empty()) return {};
  Document glossary{Heading("Words used above")};
  for (const Term* term : terms) glossary.push_back(Paragraph(term->name + ": " + term->sentence));
  return glossary;
}

}  // namespace explain
