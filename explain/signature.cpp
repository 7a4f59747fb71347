// SPDX-License-Identifier: MIT
#include "explain/signature.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "arith/primes.h"
#include "arith/sha256.h"
#include "explain/format.h"
#include "explain/numbers.h"

namespace explain {

namespace {

using u64 = std::uint64_t;

// "Bob", or who the key belongs to when it has no name; a long name shortened.
std::string Owner(std::string_view name) {
  // Two keys without names both get this same phrase, so in SharedPrime's sentences only the
  // moduli can tell them apart.
  return name.empty() ? i18n::translate("explain/signature", "the key’s owner") : Shortened(name);
}

// One of two texts, formatted in one pass: named, whose %1 is the key's owner
// (a long name shortened), or unnamed for a key without a name; %2 is `value`.
std::string ForOwner(std::string_view name, const std::string& named, const std::string& unnamed,
                     const std::string& value = "") {
  // Both texts receive the same arguments, so an unnamed text leaves %1 out but still calls the
  // value %2. Renumbering it to %1 would put the empty name where the power belongs.
  return i18n::Format(name.empty() ? unnamed : named, Shortened(name), value);
}

// The first `count` distinct values, in their order.
template <typename Value>
std::vector<Value> FirstDistinct(const std::vector<Value>& values, std::size_t count) {
  std::vector<Value> first;
  for (const Value v : values) {
    // The size is tested before the search, so a count of 0 gives an empty list and the scan ends
    // once enough values are found: 5, 5, 7, 9 with a count of 2 gives 5, 7 and never looks at 9.
    // The linear search stays cheap because the list never grows beyond count.
    if (first.size() == count) break;
    if (std::find(first.begin(), first.end(), v) == first.end()) first.push_back(v);
  }
  return first;
}

// Square and multiply for each value, when the exponent squares (>= 2) and
// the modulus is at least 2; nothing otherwise (the tables say the rest).
void WorkPowers(const std::vector<std::int64_t>& values, std::int64_t exponent,
                std::int64_t modulus, const std::string& target, Document& document) {
  // This test also protects the casts below. Past it both numbers are positive and keep their
  // value as unsigned, whereas an exponent of −3 would turn into a number near 2^64.
  if (exponent < 2 || modulus < 2) return;
  for (const std::int64_t value : values) {
    document.push_back(Working(
        PowerWorking(value, static_cast<u64>(exponent), static_cast<u64>(modulus), target)));
  }
}

// One power modulo n: square and multiply for an exponent of 2 or more, one
// line for 0 and 1.
std::vector<std::string> OnePower(u64 value, u64 exponent, u64 n, const std::string& target) {
  // PowerWorking takes a signed value, so the cast needs a value below 2^63. Both callers keep to
  // that: Sign passes h, a remainder modulo an n that came from a signed 64-bit number, and Verify
  // passes an s that was signed and not negative.
  if (exponent >= 2 && n >= 2) {
    return PowerWorking(static_cast<std::int64_t>(value), exponent, n, target);
  }
  // A modulus of 1 also ends here, whatever the exponent, because square and multiply is shown
  // only for a modulus of at least 2.
  return {target + " = " + Power(Unsigned(value), Unsigned(exponent)) + " mod " + Unsigned(n) +
          " = " + Unsigned(PowMod(value, exponent, n))};
}

// The digest of the message and h, its value modulo n.
std::vector<std::string> HashLines(std::string_view message, u64 n, u64& h) {
  // The caller gets h through the reference as well as in the text, and goes on to sign or compare
  // that same value. n must be at least 1 for a remainder to exist; Sign and Verify return before
  // this call when it is not.
  const Sha256::Digest digest = Sha256::Of(message);
  h = DigestModulo(digest, n);
  const std::string hex = HexDigits(digest);
  // The 64 hexadecimal digits are cut into two lines of 32, the high half first, so reading the
  // lines in order gives the number that is reduced modulo n.
  return {i18n::translate("explain/signature", "SHA-256 of the message’s %Ln byte(s):", nullptr,
                          message.size()),
          "  " + hex.substr(0, 32), "  " + hex.substr(32),
          i18n::Format(i18n::translate("explain/signature", "h = that number mod n = %1"),
                       Unsigned(h))};
}

// How h is read, with a check a student can run.
Block HashParagraph(std::string_view message, u64 n) {
  // The digest is computed again from the same message, so the digits in the Python command are
  // those HashLines shows. The command needs them unbroken, which is why the two half lines are
  // not reused.
  return Paragraph(
      i18n::translate("explain/signature",
                      "h is the digest read as one number of 256 bits (64 hexadecimal digits, the "
                      "first the highest; up to 78 decimal digits), reduced modulo n so that the "
                      "key can sign it.") +
      " " +
      i18n::Format(
          i18n::translate("explain/signature", "To check it, in Python: int('%1', 16) % %2."),
          HexDigits(Sha256::Of(message)), Unsigned(n)));
}

// The search's lesson: one message in about n shares the reduced hash.
std::string ForgersOdds(u64 n) {
  // The result has neither a capital at the start nor a full stop at the end: Sign and Verify each
  // put it after a colon and add the full stop themselves. A change to its form must suit both
  // sentences.
  return i18n::Format(
      i18n::translate("explain/signature",
                      "with n this small, about one message in n has the same reduced hash, and "
                      "so the same signature; a forger who tries one changed message after another "
                      "finds one after n = %1 tries on average (Forgery)"),
      Grouped(n));
}

}  // namespace

// Nothing is encrypted for the table here: its values come from the record of the encryption that
// already ran, while the square and multiply lines are worked out afresh from the message. The
// message, record, n and e must therefore belong to the same run, or the two parts will disagree.
Document EncryptForThem(std::string_view message, const CipherRecord& record,
                        std::string_view theirName, std::int64_t n, std::int64_t e,
                        const Glyph& glyph) {
  Document document;
  document.push_back(Heading(ForOwner(
      theirName,
      i18n::translate("explain/signature", "Encrypting for %1: c = %2 mod n with %1’s public key"),
      i18n::translate("explain/signature",
                      "Encrypting for the key’s owner: c = %2 mod n with their public "
                      "key"),
      Power("b", "e"))));
  document.push_back(Working({"n = " + Signed(n) + ", e = " + Signed(e)}));
  document.push_back(Paragraph(
      ForOwner(theirName,
               i18n::translate("explain/signature",
                               "Anyone may encrypt for %1: the public key (n, e) is public, on the "
                               "class list or in a key line. Only %1 can decrypt, with the private "
                               "exponent d, which never leaves %1’s computer."),
               i18n::translate("explain/signature",
                               "Anyone may encrypt for the key’s owner: the public key (n, e) is "
                               "public, on the class list or in a key line. Only the key’s owner "
                               "can decrypt, with the private exponent d, which never leaves their "
                               "computer.")) +
      " " +
      i18n::translate("explain/signature",
                      "Eve, who sees n and e, finds d by factoring n (Break), which is easy only "
                      "because this n is small.")));
  std::vector<std::int64_t> bytes;
  // Where char is signed, a byte above 127 would become a negative number; going through unsigned
  // char keeps 0xE9 as 233 rather than −23.
  for (const char c : message) bytes.push_back(static_cast<unsigned char>(c));
  // For “hello” this works out 104 and 101, the first two distinct bytes. With e or n below 2 it
  // adds nothing, and Text explains the special exponents and n = 0 instead.
  WorkPowers(FirstDistinct(bytes, kWorkedValues), e, n, "c", document);
  // Text returns a whole document with its own heading, which becomes the second half of this one.
  // The loop keeps that temporary alive until it ends, so its blocks can be moved out instead of
  // copied. An empty message still yields a heading and a sentence saying so.
  for (Block& block : Text(message, record, e, n, true, glyph, CipherForm::Numbers)) {
    document.push_back(std::move(block));
  }
  return document;
}

// The cipher numbers are taken from the record and not parsed from any text here, so the worked
// powers and the table speak of the same numbers. The record must come from a decryption with this
// same n and d.
Document DecryptMine(const CipherRecord& record, std::string_view myName, std::int64_t n,
                     std::int64_t d, const Glyph& glyph) {
  std::vector<std::int64_t> values;
  for (const RecordedBlock& row : record.first) values.push_back(row.cipher);
  Document document;
  document.push_back(Heading(ForOwner(
      myName,
      i18n::translate("explain/signature", "Decrypting with %1’s private key: b = %2 mod n"),
      i18n::translate("explain/signature", "Decrypting with my private key: b = %2 mod n"),
      Power("c", "d"))));
  document.push_back(Working({"n = " + Signed(n) + ", d = " + Signed(d)}));
  // A key small enough to follow by hand: p = 3, q = 11, n = 33, e = 3, d = 7, where e · d = 21 ≡
  // 1 modulo 20. Then b = 2 gives c = 8, and 8^7 mod 33 = 2 again. The sentence is limited to two
  // distinct primes because a repeated prime breaks it for some b.
  document.push_back(Paragraph(
      i18n::Format(i18n::translate("explain/signature",
                                   "Only the private exponent d undoes what the public e did: for "
                                   "a key of two distinct primes, %1 ≡ b (mod n) for every b below "
                                   "n, since e · d ≡ 1 modulo (p − 1)(q − 1)."),
                   Power("(" + Power("b", "e") + ")", "d")) +
      " " +
      i18n::translate("explain/signature",
                      "d stays on this computer: it is never part of the key line that others "
                      "get.")));
  WorkPowers(FirstDistinct(values, kWorkedValues), d, n, "b", document);
  // Empty records, n = 0 and refused input need no test here, since NumbersDecryption answers each
  // with its own sentence. The names passed make it speak of the Exchange page's fields.
  for (Block& block : NumbersDecryption(record, d, n, glyph, kExchangeNames))
    document.push_back(std::move(block));
  return document;
}

// The order of the blocks follows the computation: key, digest and h, then s = h^d mod n, and last
// what the signature means. The heading and the key line come before the range check, so the
// reader sees the rejected number even when the document ends early.
Document Sign(std::string_view message, std::string_view myName, std::int64_t n, std::int64_t d) {
  Document document;
  document.push_back(Heading(ForOwner(
      myName, i18n::translate("explain/signature", "Signing with %1’s private key: s = %2 mod n"),
      i18n::translate("explain/signature", "Signing with my private key: s = %2 mod n"),
      Power("h", "d"))));
  document.push_back(Working({"n = " + Signed(n) + ", d = " + Signed(d)}));
  // This must come before the casts to unsigned, where n = −5 would become a huge modulus and pass
  // unnoticed. When both numbers are out of range, only n is reported.
  if (n < 1 || d < 0) {
    document.push_back(Paragraph(
        n < 1 ? i18n::Format(i18n::translate("explain/signature",
                                             "n = %1 is no modulus: a signature is a number "
                                             "modulo n ≥ 1, so there is none."),
                             Signed(n))
              : i18n::Format(i18n::translate("explain/signature",
                                             "d = %1 is negative: no private exponent is, so "
                                             "there is no signature."),
                             Signed(d))));
    return document;
  }
  const u64 modulus = static_cast<u64>(n), exponent = static_cast<u64>(d);
  u64 h = 0;
  // HashLines fills h, so this has to stay a statement of its own ahead of the lines that sign h.
  document.push_back(Working(HashLines(message, modulus, h)));
  document.push_back(HashParagraph(message, modulus));
  document.push_back(Working(OnePower(h, exponent, modulus, "s")));
  // SignHash computes s separately from the working above, from the same h, d and n, so the
  // closing line does not depend on how many steps the working shows.
  document.push_back(Working({"s = " + Unsigned(SignHash(h, exponent, modulus))}));
  document.push_back(Paragraph(i18n::Format(
      myName.empty()
          ? i18n::translate("explain/signature",
                            "A signature is made with the private exponent d, which only the "
                            "key’s owner has, and checked with the public exponent e, which "
                            "everyone has: anyone can compute %2 mod n and compare it with h of "
                            "the message (Verify).")
          : i18n::translate("explain/signature",
                            "A signature is made with the private exponent d, which only %1 has, "
                            "and checked with the public exponent e, which everyone has: anyone "
                            "can compute %2 mod n and compare it with h of the message (Verify)."),
      myName, Power("s", "e"))));
  document.push_back(
      Paragraph(i18n::Format(i18n::translate("explain/signature",
                                             "The key signs h, a number below n, not the message "
                                             "itself: %1."),
                             ForgersOdds(modulus))));
  return document;
}

// The result carries no final full stop, since it also serves as a label; Verify adds one. The
// exponent is turned into superscript characters because plain text cannot show the b^{7} form
// that the document blocks use.
std::string SignatureVerdict(const Verification& verification, u64 s, u64 n) {
  const std::string power = Superscripted(Power("s", "e")) + " mod n";
  // The range is judged first, because the power alone cannot rule out a large s: with n = 33 and
  // e = 3, both 2 and 35 give 8. For such an s the message names s and n and leaves the power out.
  if (!verification.inRange) {
    return i18n::Format(
        i18n::translate("explain/signature", "Not a valid signature: s = %1 is not below n = %2"),
        Unsigned(s), Unsigned(n));
  }
  if (verification.valid) {
    return i18n::Format(i18n::translate("explain/signature", "Valid signature: %1 = %2 = h"), power,
                        Unsigned(verification.power));
  }
  // Here s is below n, so the only thing left to report is that the power and h differ; both are
  // shown for comparison.
  return i18n::Format(
      i18n::translate("explain/signature", "Not a valid signature: %1 = %2, but h = %3"), power,
      Unsigned(verification.power), Unsigned(verification.hash));
}

Document Verify(std::string_view message, std::string_view theirName, std::int64_t n,
                std::int64_t e, std::int64_t s) {
  Document document;
  document.push_back(Heading(ForOwner(
      theirName, i18n::translate("explain/signature", "Verifying %1’s signature: %2 mod n = h?"),
      i18n::translate("explain/signature", "Verifying their signature: %2 mod n = h?"),
      Power("s", "e"))));
  document.push_back(Working({"n = " + Signed(n) + ", e = " + Signed(e) + ", s = " + Signed(s)}));
  // As in Sign, the check precedes the casts to unsigned. Only one problem is named: n first, then
  // e, then s.
  if (n < 1 || e < 0 || s < 0) {
    document.push_back(Paragraph(
        n < 1 ? i18n::Format(i18n::translate("explain/signature",
                                             "n = %1 is no modulus: nothing can be checked."),
                             Signed(n))
              : i18n::Format(i18n::translate("explain/signature",
                                             "%1 is negative: a signature and a public exponent "
                                             "are numbers from 0 up, so nothing can be checked."),
                             e < 0 ? "e = " + Signed(e) : "s = " + Signed(s))));
    return document;
  }
  const u64 modulus = static_cast<u64>(n), exponent = static_cast<u64>(e),
            signature = static_cast<u64>(s);
  u64 h = 0;
  document.push_back(Working(HashLines(message, modulus, h)));
  document.push_back(HashParagraph(message, modulus));
  // VerifyHash receives the h that HashLines has just shown, already reduced modulo n, so the
  // verdict and the displayed numbers rest on the same value.
  const Verification verification = VerifyHash(h, signature, exponent, modulus);
  document.push_back(Working(OnePower(signature, exponent, modulus, "v")));
  // The last of these lines compares the numbers only. Whether s is in range is a separate
  // condition, which the verdict below adds.
  document.push_back(Working({"v = " + Power("s", "e") + " mod n = " + Unsigned(verification.power),
                              "h = " + Unsigned(h), verification.power == h ? "v = h" : "v ≠ h"}));
  const std::string verdict = SignatureVerdict(verification, signature, modulus);
  if (verification.valid) {
    document.push_back(Paragraph(
        verdict + ". " +
        i18n::Format(i18n::translate("explain/signature",
                                     "Without d, making s for this h means solving %1 ≡ h (mod "
                                     "n): by factoring n (Break) or by trying the values of s one "
                                     "by one, both easy only because n is small."),
                     Power("s", "e")) +
        " " +
        i18n::Format(i18n::translate("explain/signature", "And s fits more than this message: %1."),
                     ForgersOdds(modulus))));
  } else {
    document.push_back(Warning(verdict + "."));
    // The two failures have different causes, so they get different advice: a wrong power points
    // to the message, the key or the copying, while an s at or above n is refused for its size
    // alone.
    document.push_back(Paragraph(
        verification.inRange
            ? i18n::translate("explain/signature",
                              "The message changed after it was signed, or s was made with "
                              "another key than (n, e), or s was copied wrong.")
            : i18n::translate("explain/signature",
                              "A signature is a number modulo n, below n; s and s − n have the "
                              "same power, but only the one below n is the signature.")));
  }
  return document;
}

std::string SharedPrime(std::string_view firstName, u64 firstN, std::string_view secondName,
                        u64 secondN) {
  // A modulus of 0 would seem to share everything, since gcd(0, 33) = 33, so values below 2 are
  // turned away before the gcd.
  if (firstN < 2 || secondN < 2) return "";
  const u64 g = std::gcd(firstN, secondN);
  if (g == 1) return "";
  const std::string a = Owner(firstName), b = Owner(secondName);
  // Equal moduli need their own sentence: their gcd is n itself, and n = n · 1 would split
  // nothing.
  if (firstN == secondN) {
    return i18n::Format(i18n::translate("explain/signature",
                                        "%1 and %2 have the same modulus n = %3: each one’s p and "
                                        "q are the other’s, so each can compute the other’s "
                                        "private key."),
                        a, b, Unsigned(firstN));
  }
  // The strongest sentence needs the shared factor and both cofactors to be prime. 33 and 55
  // qualify, as 11 · 3 and 11 · 5. 66 and 55 share the prime 11 but leave 6, so only the split is
  // stated; 12 and 18 share 6, which is called a factor and not a prime. The divisions are exact
  // because g divides both moduli.
  const bool primes = IsPrime(g) && IsPrime(firstN / g) && IsPrime(secondN / g);
  const std::string sentence =
      primes       ? i18n::translate("explain/signature",
                                     "%1 and %2 share the prime %3: gcd(%4, %5) = %3 splits both moduli "
                                           "at once, %4 = %3 · %6 and %5 = %3 · %7, so anyone can compute "
                                           "both private keys, however large the primes.")
      : IsPrime(g) ? i18n::translate("explain/signature",
                                     "%1 and %2 share the prime %3: gcd(%4, %5) = %3 splits both "
                                     "moduli at once, %4 = %3 · %6 and %5 = %3 · %7.")
                   : i18n::translate("explain/signature",
                                     "%1 and %2 share the factor %3: gcd(%4, %5) = %3 splits both "
                                     "moduli at once, %4 = %3 · %6 and %5 = %3 · %7.");
  return i18n::Format(sentence, a, b, Unsigned(g), Unsigned(firstN), Unsigned(secondN),
                      Unsigned(firstN / g), Unsigned(secondN / g));
}

}  // namespace explain
