// SPDX-License-Identifier: MIT
#include "explain/realkeys.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "explain/format.h"

namespace explain {

namespace {

// Turns the values of full-size RSA operations into a Document of headings, paragraphs, tables and
// working lines. The functions that return a Document build it from values the caller has
// computed: nothing here encrypts, signs or checks a padding, so a function that reports success
// or failure relies on being called for that outcome. Long numbers pass through Folded, and byte
// strings through Field, which folds them with FoldedBytes, into the tables of Layout. Only the
// lessons do some arithmetic of their own, on differing bytes, times and fitted growth.
std::string Size(const Bytes& number) {
  const std::string decimal = Decimal(number);
  return i18n::Format(i18n::translate("explain/realkeys", "%1 bits, %2 digits"), BitLength(number),
                      decimal.size());
}

std::string Hex2(std::uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02x", byte);
  return text;
}

// The width of a text in characters (UTF-8), for lines that align.
std::size_t Width(const std::string& text) {
  // Counts the bytes that start a character. A UTF-8 continuation byte has the form 10xxxxxx, so
  // the mask leaves 0x80 and it adds nothing: é is two bytes and counts once.
  std::size_t width = 0;
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  return width;
}

// Lines whose values align: each label padded with blanks to the widest
// label and two more, its value's further lines indented as far.
std::vector<std::string> Aligned(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& labelled) {
  std::size_t width = 0;
  // The widest label must be known before the first line is built, hence a pass of its own. It
  // also keeps the subtraction below from wrapping around. With "no padding:" (11) and "OAEP:" (5)
  // width is 13, so the second label gets 8 blanks.
  for (const auto& [label, values] : labelled) width = std::max(width, Width(label) + 2);
  std::vector<std::string> lines;
  for (const auto& [label, values] : labelled) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::string head = i == 0 ? label : "";
      lines.push_back(head + std::string(width - Width(head), ' ') + values[i]);
    }
  }
  return lines;
}

// A row of a block's layout: the field, its bytes, their count.
std::vector<Cell> Field(const std::string& name, const Bytes& bytes, bool whole) {
  // The count is that of all the bytes, even when the middle column is folded, so the sizes of a
  // block can still be added up.
  return {Cell{name}, Cell{FoldedBytes(bytes, whole)}, Cell{std::to_string(bytes.size())}};
}

Block Layout(std::vector<std::vector<Cell>> rows) {
  Block table;
  table.kind = Block::Kind::Table;
  table.header = {i18n::translate("explain/realkeys", "Field"),
                  i18n::translate("explain/realkeys", "Bytes (hexadecimal)"),
                  i18n::translate("explain/realkeys", "Bytes")};
  table.rows = std::move(rows);
  return table;
}

// Duration takes the decimal logarithm of the seconds, which lets it print measured times and the
// immense ones of EveLadder alike. The floor of a nanosecond keeps the logarithm finite for a time
// of 0.
std::string Log10Text(double seconds) { return Duration(std::log10(std::max(seconds, 1e-9))); }

}  // namespace

// Up to 12 digits the number stands alone, from 13 to 40 its size follows, and beyond 40 only the
// first and last 16 digits are kept unless whole is set. The size counts decimal digits even when
// the number is shown in hexadecimal.
std::string Folded(const Bytes& number, bool hex, bool whole) {
  const std::string digits = hex ? Hexadecimal(number) : Decimal(number);
  if (whole || digits.size() <= 40)
    return digits + (digits.size() > 12 ? " (" + Size(number) + ")" : "");
  // The limit of 40 keeps the two runs of 16 digits from overlapping: of 41 digits, 9 are left
  // out.
  return digits.substr(0, 16) + "…" + digits.substr(digits.size() - 16) + " (" + Size(number) + ")";
}

std::string FoldedBytes(const Bytes& bytes, bool whole) {
  std::string text;
  const bool fold = !whole && bytes.size() > 24;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Jumps to the twelfth byte from the end, which the line after the block then prints. For 32
    // bytes i goes from 12 to 20, so bytes 0 to 11 and 20 to 31 are shown. As i is past 12
    // afterwards, the jump happens once.
    if (fold && i == 12) {
      text += "… ";
      i = bytes.size() - 12;
    }
    text += Hex2(bytes[i]) + (i + 1 < bytes.size() ? " " : "");
  }
  return text.empty() ? i18n::translate("explain/realkeys", "(none)") : text;
}

Document RealKeyMade(const RealPrivateKey& key, const GenerationReport& report, bool hex,
                     bool whole) {
  const std::size_t bits = key.pub.Bits();
  Document document;
  document.push_back(
      Heading(i18n::Format(i18n::translate("explain/realkeys", "A key of %1 bits"), bits)));
  // The bound on p and q is what gives n its full length. For 2048 bits each is at least √2 ·
  // 2^1023, so their product is at least 2 · 2^2046 = 2^2047, the smallest number of 2048 bits.
  // The report counts milliseconds and Log10Text takes seconds, hence the division at the end.
  document.push_back(Paragraph(
      i18n::Format(i18n::translate("explain/realkeys",
                                   "p and q are random odd numbers of %1 bits each from the "
                                   "operating system's random source (getrandom), at least √2 · "
                                   "2^{%2} so that n = p · q has exactly %3 bits."),
                   bits / 2, bits / 2 - 1, bits) +
      " " +
      i18n::Format(
          bits >= 2048
              ? i18n::translate("explain/realkeys",
                                "Each candidate was divided by the odd primes below 16,384; one "
                                "that none divided went on to the Miller–Rabin test with random "
                                "bases, and p and q each passed %1 rounds of it (the rounds FIPS "
                                "186-5 gives for this size; a composite number passes one round "
                                "with a chance of at most 1 in 4).")
              : i18n::translate("explain/realkeys",
                                "Each candidate was divided by the odd primes below 16,384; one "
                                "that none divided went on to the Miller–Rabin test with random "
                                "bases, and p and q each passed %1 rounds of it (FIPS 186-5 no "
                                "longer allows keys this small; this program takes more rounds "
                                "for them; a composite number passes one round with a chance of "
                                "at most 1 in 4)."),
          report.rounds) +
      " " +
      i18n::Format(i18n::translate("explain/realkeys",
                                   "%n candidate(s) drawn, %1 reached Miller–Rabin; the key took "
                                   "%2.",
                                   nullptr, report.candidates),
                   report.millerRabin, Log10Text(report.milliseconds / 1000))));
  Block values;
  values.kind = Block::Kind::Working;
  // Appends to values in the order of the calls below. The block is copied into the document
  // afterwards, so its lines have to be complete by then.
  const auto line = [&](const std::string& name, const Bytes& value) {
    values.lines.push_back(name + " = " + Folded(value, hex, whole));
  };
  line("p", key.p);
  line("q", key.q);
  line("n", key.pub.n);
  line("e", key.pub.e);
  line("d", key.d);
  line("dP", key.dP);
  line("dQ", key.dQ);
  line("qInv", key.qInv);
  document.push_back(values);
  // A small case shows both exponents: with p = 5, q = 11 and e = 3, λ(n) = 20 gives d = 7 and
  // φ(n) = 40 gives d = 27. They differ by a multiple of 20, so both decrypt alike.
  document.push_back(Paragraph(
      i18n::translate("explain/realkeys",
                      "d = e⁻¹ mod λ(n), where λ(n) = lcm(p − 1, q − 1), as FIPS 186-5 takes it; "
                      "the d modulo φ(n) = (p − 1)(q − 1) that the Keys page uses works as well, "
                      "since λ(n) divides φ(n).") +
      " " +
      i18n::translate("explain/realkeys",
                      "dP = d mod (p − 1), dQ = d mod (q − 1) and qInv = q⁻¹ mod p let decryption "
                      "work modulo p and modulo q, numbers half as long (the Chinese remainder "
                      "theorem).")));
  document.push_back(Warning(i18n::translate(
      "explain/realkeys",
      "A key made by a teaching tool is for learning: this program is not constant-time and does "
      "not guard against an attacker who measures how long it takes.")));
  return document;
}

// The caller must ensure that the message, read as a number, is below n, as the text says; a
// larger m would come back only as its remainder modulo n. Message and cipher are shown in
// hexadecimal, e in decimal.
Document RealEncryptedNone(const RealPublicKey& key, const Bytes& message, const Bytes& cipher,
                           bool whole) {
  Document document;
  document.push_back(Heading(i18n::translate("explain/realkeys", "Textbook RSA, no padding")));
  document.push_back(Paragraph(i18n::translate(
      "explain/realkeys", "The message's bytes are one number m below n, and c = m^{e} mod n.")));
  document.push_back(Working({"m = " + Folded(message, true, whole), "e = " + Decimal(key.e),
                              "c = " + Folded(cipher, true, whole)}));
  document.push_back(Warning(i18n::translate(
      "explain/realkeys",
      "The same message always gives the same cipher, and c · 2^{e} mod n decrypts to 2m: Eve can "
      "check a guess and change a message without the key.")));
  return document;
}

// The parts must belong to one block: 2 bytes, PS, 1 byte and the message add up to block.em. For
// an n of 256 bytes and a message of 5, PS has 248 bytes.
Document RealEncryptedPkcs1(const RealPublicKey& key, const Pkcs1Block& block, const Bytes& cipher,
                            bool whole) {
  Document document;
  document.push_back(Heading(i18n::translate("explain/realkeys", "PKCS#1 v1.5 encryption")));
  document.push_back(Paragraph(i18n::Format(
      i18n::translate("explain/realkeys",
                      "The block EM of %1 bytes (the size of n) is 00 02, then %2 random bytes "
                      "none of which is 0 (PS), then 00, then the message."),
      block.em.size(), block.ps.size())));
  document.push_back(Layout({Field("00 02", {0x00, 0x02}, true), Field("PS", block.ps, whole),
                             Field("00", {0x00}, true), Field("M", block.message, whole)}));
  // As a number EM loses its leading 00, and that 00 is what keeps m below n.
  document.push_back(
      Working({i18n::Format(i18n::translate("explain/realkeys", "EM as a number m = %1"),
                            Folded(block.em, true, whole)),
               "c = m^{" + Decimal(key.e) + "} mod n = " + Folded(cipher, true, whole)}));
  document.push_back(Paragraph(
      i18n::translate("explain/realkeys",
                      "The random PS makes each encryption of the same message another number.") +
      " " +
      i18n::translate("explain/realkeys",
                      "Its weakness: a receiver that tells whether a block began with 00 02 lets "
                      "an attacker decrypt with about a million questions (Bleichenbacher, 1998); "
                      "OAEP is the padding to use.")));
  return document;
}

// Two tables for two stages: the parts joined into DB, then the masking that yields EM. With an n
// of 256 bytes, DB has 256 − 32 − 1 = 223; a message of 5 bytes then leaves 223 − 32 − 1 − 5 = 185
// zero bytes for PS.
Document RealEncryptedOaep(const RealPublicKey& key, const OaepBlock& block, const Bytes& cipher,
                           bool whole) {
  Document document;
  document.push_back(Heading(i18n::translate("explain/realkeys", "OAEP with SHA-256")));
  document.push_back(Paragraph(
      i18n::translate("explain/realkeys",
                      "DB = lHash ‖ PS ‖ 01 ‖ M, where lHash is the SHA-256 digest of the empty "
                      "label and PS zero bytes; a random seed of 32 bytes masks it: maskedDB = DB "
                      "⊕ MGF1(seed), maskedSeed = seed ⊕ MGF1(maskedDB); EM = 00 ‖ maskedSeed ‖ "
                      "maskedDB.") +
      " " +
      i18n::translate("explain/realkeys",
                      "MGF1 strings SHA-256 digests of its input and a counter together.")));
  document.push_back(Layout({Field("lHash", block.lHash, whole), Field("PS", block.ps, whole),
                             Field("01", {0x01}, true), Field("M", block.message, whole)}));
  // The rows follow the computation: the seed's mask is made from maskedDB, so DB has to be masked
  // first. Each mask is as long as the value it covers.
  document.push_back(
      Layout({Field("DB", block.db, whole), Field("seed", block.seed, whole),
              Field("MGF1(seed)", block.dbMask, whole), Field("maskedDB", block.maskedDb, whole),
              Field("MGF1(maskedDB)", block.seedMask, whole),
              Field("maskedSeed", block.maskedSeed, whole), Field("EM", block.em, whole)}));
  document.push_back(
      Working({i18n::Format(i18n::translate("explain/realkeys", "EM as a number m = %1"),
                            Folded(block.em, true, whole)),
               "c = m^{" + Decimal(key.e) + "} mod n = " + Folded(cipher, true, whole)}));
  document.push_back(Paragraph(i18n::translate(
      "explain/realkeys",
      "Every byte of EM depends on the random seed: the same message encrypted again gives another "
      "cipher, and a cipher changed by anyone decrypts to a block whose checks fail.")));
  return document;
}

// The sentence that all three checks hold is fixed text and nothing is checked here, so call this
// only for a block whose padding was accepted; a refused one belongs to RealPaddingWrong.
Document RealDecryptedOaep(const OaepBlock& block, bool whole) {
  Document document;
  document.push_back(Heading(i18n::translate("explain/realkeys", "OAEP decryption")));
  document.push_back(Paragraph(
      i18n::translate("explain/realkeys",
                      "m = c^{d} mod n (by the CRT values) gives EM back; the masks are undone in "
                      "the other order: seed = maskedSeed ⊕ MGF1(maskedDB), DB = maskedDB ⊕ "
                      "MGF1(seed).") +
      " " +
      i18n::translate("explain/realkeys",
                      "Then three checks: the first byte of EM is 00, DB begins with lHash, and "
                      "after it come zero bytes and one 01.") +
      " " + i18n::translate("explain/realkeys", "All three hold:")));
  // The seed stands before DB because it is recovered first: MGF1(seed) is needed to unmask DB.
  document.push_back(Layout({Field("seed", block.seed, whole), Field("DB", block.db, whole),
                             Field("M", block.message, whole)}));
  document.push_back(Paragraph(i18n::translate(
      "explain/realkeys",
      "A tampered block fails one of them; the program then says only \"the padding is wrong\", "
      "never which check failed.")));
  return document;
}

// Does not look for the 00 that ends the padding, so message must already be the part of em behind
// it. Like RealDecryptedOaep it describes success only.
Document RealDecryptedPkcs1(const Bytes& em, const Bytes& message, bool whole) {
  Document document;
  document.push_back(Heading(i18n::translate("explain/realkeys", "PKCS#1 v1.5 decryption")));
  document.push_back(Paragraph(i18n::translate(
      "explain/realkeys",
      "m = c^{d} mod n gives EM; it must begin with 00 02, have at least 8 non-zero bytes, then "
      "00: what follows is the message.")));
  document.push_back(Layout({Field("EM", em, whole), Field("M", message, whole)}));
  return document;
}

// Takes nothing but the padding's name, so the explanation is the same whichever check failed. A
// parameter naming the failed check would undo what the second paragraph promises.
Document RealPaddingWrong(const std::string& padding) {
  Document document;
  document.push_back(Heading(i18n::translate("explain/realkeys", "The padding is wrong")));
  document.push_back(Paragraph(i18n::Format(
      i18n::translate("explain/realkeys",
                      "c^{d} mod n gave a block that is no %1 encoding: the cipher was changed, "
                      "made with another key, or with another padding."),
      padding)));
  document.push_back(Paragraph(i18n::translate(
      "explain/realkeys",
      "The program says no more than that, on purpose: which check failed, or how long the checks "
      "took, would tell an attacker something about m, and many such answers decrypt a cipher "
      "(Bleichenbacher's attack on PKCS#1 v1.5, Manger's on OAEP).")));
  return document;
}

// The rows go from the inside out: H ends DigestInfo, and DigestInfo ends EM. No random value
// enters, so there is no salt or seed to show.
Document RealSignedPkcs1(const Pkcs1Signature& signature, const Bytes& s, bool whole) {
  Document document;
  document.push_back(Heading(i18n::translate("explain/realkeys", "PKCS#1 v1.5 signature")));
  document.push_back(Paragraph(
      i18n::translate("explain/realkeys",
                      "EM = 00 01 FF … FF 00 ‖ DigestInfo, where DigestInfo names SHA-256 and "
                      "holds the digest H of the message; s = EM^{d} mod n.") +
      " " + i18n::translate("explain/realkeys", "The signature is the same every time.")));
  document.push_back(
      Layout({Field("H", signature.hash, whole), Field("DigestInfo", signature.digestInfo, whole),
              Field("EM", signature.em, whole)}));
  document.push_back(Working({"s = " + Folded(s, true, whole)}));
  return document;
}

// emBits is a length in bits, not bytes. With emBits 2047 EM fills 256 bytes, so 2048 − 2047 = 1
// leftmost bit of maskedDB is cleared, which keeps EM below an n of 2048 bits. M′ has 8 + 32 + 32
// = 72 bytes.
Document RealSignedPss(const PssBlock& block, std::size_t emBits, const Bytes& s, bool whole) {
  Document document;
  document.push_back(Heading(i18n::translate("explain/realkeys", "PSS signature with SHA-256")));
  document.push_back(Paragraph(i18n::Format(
      i18n::translate("explain/realkeys",
                      "mHash = SHA-256(message); M′ = 8 zero bytes ‖ mHash ‖ salt, with a random "
                      "salt of 32 bytes; H = SHA-256(M′); DB = PS ‖ 01 ‖ salt; maskedDB = DB ⊕ "
                      "MGF1(H), its leftmost bits cleared so that EM has %1 bits; EM = maskedDB ‖ "
                      "H ‖ BC; s = EM^{d} mod n."),
      emBits)));
  // The salt is in both M′ and DB: a verifier recovers it from DB and needs it to rebuild M′ and
  // compare H.
  document.push_back(
      Layout({Field("mHash", block.mHash, whole), Field("salt", block.salt, whole),
              Field("M′", block.mPrime, whole), Field("H", block.h, whole),
              Field("DB", block.db, whole), Field("MGF1(H)", block.dbMask, whole),
              Field("maskedDB", block.maskedDb, whole), Field("EM", block.em, whole)}));
  document.push_back(Working({"s = " + Folded(s, true, whole)}));
  document.push_back(Paragraph(i18n::translate(
      "explain/realkeys",
      "The salt makes each signature of the same message another number; a verifier unmasks DB, "
      "takes the salt out and checks that SHA-256(M′) is H.")));
  return document;
}

// For a false result the possible causes are listed side by side, since the failed comparison
// alone cannot tell them apart.
Document RealVerified(bool valid, const std::string& padding) {
  Document document;
  document.push_back(Heading(valid ? i18n::translate("explain/realkeys", "Valid signature")
                                   : i18n::translate("explain/realkeys", "Not a valid signature")));
  document.push_back(Paragraph(i18n::Format(
      valid ? i18n::translate("explain/realkeys",
                              "s^{e} mod n is a %1 encoding of this message's SHA-256 digest.")
            : i18n::translate("explain/realkeys",
                              "s^{e} mod n is no %1 encoding of this message's digest: the "
                              "message or the signature was changed, or another key signed it."),
      padding)));
  return document;
}

Document LessonTwice(const Bytes& none1, const Bytes& none2, const Bytes& oaep1, const Bytes& oaep2,
                     bool whole) {
  // Compares position by position and stops at the shorter cipher, while the sentence below gives
  // the size of oaep1 as the total. Two unrelated ciphers of 256 bytes agree in about one position
  // by chance, so about 255 differing bytes are to be expected.
  std::size_t differ = 0;
  for (std::size_t i = 0; i < oaep1.size() && i < oaep2.size(); ++i) differ += oaep1[i] != oaep2[i];
  Document document;
  document.push_back(
      Heading(i18n::translate("explain/realkeys", "The same message, encrypted twice")));
  document.push_back(Working(Aligned(
      {{i18n::translate("explain/realkeys", "no padding:"),
        {"c₁ = " + Folded(none1, true, whole), "c₂ = " + Folded(none2, true, whole)}},
       {"OAEP:", {"c₁ = " + Folded(oaep1, true, whole), "c₂ = " + Folded(oaep2, true, whole)}}})));
  // The wording follows the comparison, not the theory: one m raised to one e gives one number, so
  // the first branch is the expected one.
  document.push_back(Paragraph(
      (none1 == none2
           ? i18n::translate("explain/realkeys",
                             "Without padding both ciphers are the same number: Eve who guesses "
                             "the message checks her guess by encrypting it herself.")
           : i18n::translate("explain/realkeys",
                             "Without padding the ciphers differ, against all expectation: Eve "
                             "who guesses the message checks her guess by encrypting it "
                             "herself.")) +
      " " +
      i18n::Format(i18n::translate("explain/realkeys",
                                   "With OAEP the two ciphers differ in %1 of their %2 bytes, and "
                                   "both decrypt to the message: a new random seed each time."),
                   differ, oaep1.size())));
  return document;
}

// The lines state that twiceM is 2 · m without testing it, which holds only while 2m is below n:
// for n = 33, m = 5 comes back as 10, but m = 20 as 40 − 33 = 7. oaepRefused picks the last
// sentence.
Document LessonDoubled(const Bytes& c, const Bytes& doubled, const Bytes& m, const Bytes& twiceM,
                       bool oaepRefused, bool whole) {
  Document document;
  document.push_back(Heading(i18n::translate("explain/realkeys", "A cipher times 2^{e}")));
  document.push_back(Working(
      {"c  = " + Folded(c, true, whole), "c′ = c · 2^{e} mod n = " + Folded(doubled, true, whole),
       i18n::Format(i18n::translate("explain/realkeys", "without padding c′ decrypts to %1"),
                    Folded(twiceM, true, whole)),
       i18n::Format(i18n::translate("explain/realkeys", "which is 2 · m, m = %1"),
                    Folded(m, true, whole))}));
  document.push_back(Paragraph(
      i18n::translate("explain/realkeys",
                      "Eve changed the message meaningfully without the key: (2m)^{e} = 2^{e} · "
                      "m^{e}.") +
      " " +
      (oaepRefused ? i18n::translate("explain/realkeys",
                                     "With OAEP the same change gives a block whose checks fail: "
                                     "decryption refuses it (\"the padding is wrong\").")
                   : i18n::translate("explain/realkeys",
                                     "With OAEP the same change gives a block whose checks fail: "
                                     "here it did not fail, which should not happen."))));
  return document;
}

// Reports a search the caller has run. A changed message fits with a chance of about 1 in 2^bits,
// so for 16 bits some 65,536 tries are typical. The textbook signature depends on the message only
// through h, so messages with equal reduced hashes share one s.
Document LessonForgery(unsigned bits, std::size_t tries, const std::string& original,
                       const std::string& forged, bool pssHeld) {
  Document document;
  document.push_back(Heading(i18n::translate("explain/realkeys", "A changed message made to fit")));
  document.push_back(Paragraph(
      i18n::translate("explain/realkeys",
                      "The toy keys sign h = SHA-256(message) reduced modulo a small n.") +
      " " +
      i18n::Format(i18n::translate("explain/realkeys",
                                   "Here the hash is reduced to %1 bits as such a key reduces it, "
                                   "and the textbook signature s = h^{d} mod n is taken."),
                   bits) +
      " " +
      i18n::Format(i18n::translate("explain/realkeys",
                                   "Eve appended \" #1\", \" #2\", … to \"%1\" and after %2 "
                                   "tries found \"%3\", whose reduced hash is the same: the "
                                   "signature verifies for her message too."),
                   original, tries, forged)));
  document.push_back(Paragraph(
      pssHeld ? i18n::translate("explain/realkeys",
                                "With PSS the whole 256-bit digest and a random salt are inside "
                                "the signed block: the signature of the original does not verify "
                                "for her message, and no number of tries makes one fit.")
              : i18n::translate("explain/realkeys",
                                "With PSS the whole 256-bit digest and a random salt are inside "
                                "the signed block: here it verified, which should not happen.")));
  return document;
}

// withD and withCrt are total seconds over all runs, which must be above 0. With 50 runs, 2.0 s
// and 0.5 s, one decryption takes 0.04 s and 0.01 s, and the ratio is 4.0. A withCrt of 0 gives
// the ratio 0.0 in place of a division by zero.
Document LessonCrt(double withD, double withCrt, int runs, std::size_t bits) {
  char ratio[32];
  std::snprintf(ratio, sizeof ratio, "%.1f", withCrt > 0 ? withD / withCrt : 0.0);
  Document document;
  document.push_back(
      Heading(i18n::translate("explain/realkeys", "Decryption by the Chinese remainder theorem")));
  // Half the length makes a multiplication about 4 times cheaper and halves how many are needed, 8
  // times in all; two such powers cost 2/8 of the one they replace.
  document.push_back(Paragraph(
      i18n::Format(i18n::translate("explain/realkeys",
                                   "On this key of %1 bits, %2 decryptions took %3 each with d "
                                   "alone and %4 each with dP, dQ and qInv: %5 times faster."),
                   bits, runs, Log10Text(withD / runs), Log10Text(withCrt / runs),
                   i18n::Decimal(ratio)) +
      " " +
      i18n::translate("explain/realkeys",
                      "Two powers modulo numbers of half the length, each about 8 times cheaper, "
                      "replace one: about 4 times faster in theory.")));
  return document;
}

// Both forecasts stay logarithms until they are printed, because the times themselves can leave
// the range of a double: at 8192 bits, doubling every 4 bits makes 2^2048.
Document EveLadder(const std::vector<Rung>& rungs, std::size_t bits) {
  Document document;
  document.push_back(
      Heading(i18n::translate("explain/realkeys", "Why Eve gives up on a real key")));
  Block table;
  table.kind = Block::Kind::Table;
  table.header = {i18n::translate("explain/realkeys", "Modulus (bits)"),
                  i18n::translate("explain/realkeys", "Factored here in")};
  for (const Rung& rung : rungs) {
    table.rows.push_back({Cell{std::to_string(rung.bits)}, Cell{Log10Text(rung.seconds)}});
  }
  document.push_back(table);
  // Least squares of log2(seconds) over bits.
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const Rung& rung : rungs) {
    // The floor keeps log2 finite for a rung timed as 0; one infinite y would spoil the whole fit.
    const double x = rung.bits, y = std::log2(std::max(rung.seconds, 1e-9));
    sx += x, sy += y, sxx += x * x, sxy += x * y;
  }
  const double count = static_cast<double>(rungs.size());
  // The slope is in doublings per bit. Rungs of 40 bits in 1 s and 48 bits in 4 s give y = 0 and
  // 2, so (2 · 96 − 88 · 2) / (2 · 3904 − 88²) = 16 / 64 = 0.25. Fewer than two rungs fix no
  // slope, so Pollard's rho supplies it: √p is about n^(1/4). Two or more rungs must differ in
  // size, or the divisor is 0.
  const double slope = count > 1 ? (count * sxy - sx * sy) / (count * sxx - sx * sx) : 0.25;
  // In the same example (2 − 0.25 · 88) / 2 = −10. With no rungs max keeps the divisor at 1 and
  // the intercept is 0.
  const double intercept = (sy - slope * sx) / std::max(count, 1.0);
  // For 2048 bits the example gives −10 + 512 = 502 doublings of one second, about 10^151 seconds.
  const double log10Seconds = (intercept + slope * static_cast<double>(bits)) * std::log10(2.0);
  char perBits[32];
  // The inverse of the slope is the bits per doubling, 4.0 for 0.25; times that do not grow print
  // 0.0.
  std::snprintf(perBits, sizeof perBits, "%.1f", slope > 0 ? 1 / slope : 0);
  document.push_back(Paragraph(
      i18n::translate("explain/realkeys",
                      "Pollard's rho needs about √p steps for the smaller prime p: the time "
                      "doubles with every 4 bits of n.") +
      " " +
      i18n::Format(i18n::translate("explain/realkeys",
                                   "Fitted to the times above, it doubles every %1 bits; carried "
                                   "on to %2 bits it would take %3."),
                   i18n::Decimal(perBits), bits, Duration(log10Seconds))));
  // The number field sieve's growth L = exp(1.923·(ln n)^(1/3)·(ln ln n)^(2/3)), from the record.
  const auto l = [](double nBits) {
    // The result is the natural logarithm of L, not L. nBits must be at least 2: for 1 bit ln is
    // below 1, its logarithm is negative, and pow of that to 2/3 is not a number.
    const double ln = nBits * std::log(2.0);
    return 1.923 * std::cbrt(ln) * std::pow(std::log(ln), 2.0 / 3.0);
  };
  // Subtracting the logarithms divides one L by the other, so a constant factor cancels out. For
  // 2048 bits l is about 81.0 against 54.8 for 829; the difference of 26.2 is 11.4 powers of ten,
  // and with log10(2700) = 3.4 that makes about 10^14.8 core-years.
  const double log10CoreYears =
      std::log10(2700.0) + (l(static_cast<double>(bits)) - l(829)) / std::log(10.0);
  document.push_back(Paragraph(
      i18n::translate("explain/realkeys",
                      "The best method known, the number field sieve, grows far more slowly: "
                      "RSA-250, a modulus of 829 bits, was factored in 2020 in about 2,700 "
                      "core-years.") +
      " " +
      i18n::Format(i18n::translate("explain/realkeys",
                                   "Its growth carried on from there, roughly (its constant "
                                   "factors are not known), a modulus of %1 bits would take about "
                                   "%2 core-years."),
                   bits, Scientific(log10CoreYears))));
  return document;
}

}  // namespace explain
