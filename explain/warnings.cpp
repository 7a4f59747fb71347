// SPDX-License-Identifier: MIT
#include "explain/warnings.h"

#include <algorithm>
#include <cstdio>

#include "arith/arith.h"
#include "arith/primes.h"
#include "explain/format.h"
#include "explain/sentences.h"

namespace explain {

using i18n::Format;
using i18n::translate;

namespace {

// Fallback for a window that gives no glyph: bytes 32 to 126 stand for themselves, any other
// becomes a four-character code, so byte 9 reads \x09 and 127 reads \x7F.
std::string PlainGlyph(unsigned char byte) {
  if (byte >= 32 && byte < 127) return std::string(1, static_cast<char>(byte));
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
  return buffer;
}

// The test v > 1 must come first: cast to unsigned, a negative v would turn into a huge positive
// number and be tested as that.
bool Prime(std::int32_t v) { return v > 1 && IsPrime(static_cast<std::uint64_t>(v)); }

// "p = 9: 9 is not prime (9 = 3 · 3). ..." with the true φ(n) and what
// follows for the keys of p and q.
std::string NotPrimeWarning(const char* name, std::int32_t value, std::optional<std::int32_t> other,
                            bool valueIsP, std::optional<KeyPair> key) {
  std::string text = Format(translate("explain/warnings", "%1 = %2: %3. RSA needs two primes."),
                            name, Signed(value), NotPrime(value));
  // Without a valid other factor there is no φ(n) to work out, so the text ends with a general
  // statement.
  if (!other) {
    return text + " " +
           Format(translate("explain/warnings",
                            "With this %1 the keys are not sure to decrypt every number."),
                  name);
  }
  // The caller passes the faulty value first, whichever field it came from; this puts the two back
  // in the window's order before φ(n) and the keys are discussed.
  const std::int32_t p = valueIsP ? value : *other, q = valueIsP ? *other : value;
  const std::string phi = TruePhi(p, q);
  // An empty string means there is nothing to say; the test keeps a stray space and full stop out
  // of the text.
  if (!phi.empty()) text += " " + phi + ".";
  const std::string follows = KeysFailing(p, q, key);
  if (!follows.empty()) text += " " + follows;
  return text;
}

}  // namespace

// Each check adds its warnings independently, so one control can get several: p = q = 9 gives Q
// both "not prime" and "is a square". A missing value skips the checks that need it.
std::vector<ControlWarning> Warnings(const WindowState& state) {
  std::vector<ControlWarning> warnings;
  const auto add = [&](Target target, std::string text) {
    warnings.push_back({target, std::move(text)});
  };
  // Calling an empty std::function throws, so the fallback is chosen before any byte is quoted.
  const Glyph glyph = state.glyph ? state.glyph : Glyph(PlainGlyph);
  const auto& p = state.p;
  const auto& q = state.q;
  // The selected key counts for the p and q shown only when the key lists are theirs.
  const bool listsOfPQ =
      p && q && state.generated && state.generated->p == *p && state.generated->q == *q;
  // A row selected in lists made for other primes says nothing about the p and q shown, so it is
  // dropped here. The check for a missing selection below still reads state.key.
  const std::optional<KeyPair> key = listsOfPQ ? state.key : std::nullopt;

  // p and q.
  if (p && !Prime(*p)) add(Target::P, NotPrimeWarning("p", *p, q, true, key));
  if (q && !Prime(*q)) add(Target::Q, NotPrimeWarning("q", *q, p, false, key));
  if (p && q && *p == *q) {
    // Widened before multiplying: 46341 squared is 2147488281, already too large for 32 bits.
    const std::int64_t n = std::int64_t{*p} * *q;
    const std::string square = Power("p", "2");
    // The formula p(p − 1) holds only for a prime p: with p = q = 5, n = 25 and φ is 20, not 16.
    // For other values only the square is reported.
    if (Prime(*p)) {
      const std::int64_t v = *p;
      std::string text = Format(translate("explain/warnings",
                                          "p = q = %1: n = %2 = %3, whose φ is p(p − 1) = %4, not "
                                          "%5 = %6. RSA needs two different primes."),
                                Signed(v), square, Signed(n), Signed(v * (v - 1)),
                                Power("(p − 1)", "2"), Signed((v - 1) * (v - 1)));
      const std::string follows = KeysFailing(*p, *q, key);
      if (!follows.empty()) text += " " + follows;
      add(Target::Q, text);
    } else {
      add(Target::Q, Format(translate("explain/warnings",
                                      "p = q = %1: n = %2 = %3 is a square; RSA needs two "
                                      "different primes."),
                            Signed(*p), square, Signed(n)));
    }
  }
  if (p && q) {
    const std::string none = NoKeys(*p, *q);
    if (!none.empty()) {
      // Beside the field that causes it: the one that is 1, or the one below 1.
      const std::int64_t a = std::int64_t{*p} - 1, b = std::int64_t{*q} - 1;
      // Stays KeyList when neither field alone is the cause, as with p = 2 and q = 3, where φ = 1
      // · 2 is below 3.
      Target target = Target::KeyList;
      if (a == 0) {
        target = Target::P;
      } else if (b == 0) {
        target = Target::Q;
      } else if (a * b < 0) {
        // A negative product means exactly one factor is negative: p = −4 and q = 7 give −5 · 6,
        // so the warning goes to P.
        target = a < 0 ? Target::P : Target::Q;
      }
      add(target, none);
    }
  }

  // n.
  const auto& n = state.n;
  if (n && *n == 0) {
    add(Target::N, translate("explain/warnings",
                             "n = 0: every Encript and Decript fails with “Division by zero”."));
  } else if (n && Magnitude(*n) == 1) {
    add(Target::N, Format(translate("explain/warnings",
                                    "n = %1: every number modulo 1 is 0, so every encrypted "
                                    "number and byte is 0."),
                          Signed(*n)));
  }
  if (n && p && q && *n != std::int64_t{*p} * *q) {
    add(Target::N,
        Format(translate("explain/warnings", "n = %1 is not p · q = %2: press Generate."),
               Signed(*n), Signed(std::int64_t{*p} * *q)));
  }
  // Independent of the check on n: swapping p = 5 and q = 7 leaves n = 35 correct, yet the lists
  // still count as belonging to another pair.
  if (state.generated && p && q && (state.generated->p != *p || state.generated->q != *q)) {
    add(Target::KeyList, Format(translate("explain/warnings",
                                          "The key lists belong to p = %1 and q = %2, not to the "
                                          "p and q shown: press Generate."),
                                Signed(state.generated->p), Signed(state.generated->q)));
  }

  // The key buttons.
  if (!state.key) {
    if (!state.generated) {
      add(Target::KeyButtons,
          Format(translate("explain/warnings",
                           "No key is selected: press Generate, then select a key under %1."),
                 Control(kPublicKeys)));
    } else if (!NoKeys(state.generated->p, state.generated->q).empty()) {
      // Judged by the generated p and q, since the lists came from those and not from the fields.
      add(Target::KeyButtons, Format(translate("explain/warnings",
                                               "No key is selected, and there is none to select: "
                                               "p = %1 and q = %2 give no keys."),
                                     Signed(state.generated->p), Signed(state.generated->q)));
    } else {
      add(Target::KeyButtons,
          Format(translate("explain/warnings", "No key is selected: select a key under %1."),
                 Control(kPublicKeys)));
    }
  }

  // What will not come back.
  if (n && Magnitude(*n) >= 2 && Magnitude(*n) < 256) {
    // From 256 up every byte value is below |n|, and 0 and 1 have their own warnings above.
    const std::uint64_t m = Magnitude(*n);
    std::uint64_t count = 0;
    std::array<bool, 256> seen{};
    std::vector<std::string> characters;
    for (const char c : state.plainText) {
      // Plain char may be signed; without the cast a byte such as 200 could be negative, failing
      // the comparison and the index into seen.
      const auto byte = static_cast<unsigned char>(c);
      if (byte < m) continue;
      // Counts occurrences, while seen tracks distinct values: "ball" with n = 100 counts 2 bytes
      // but lists only l (108), which reduces to 8.
      ++count;
      if (!seen[byte] && characters.size() < 16) {
        characters.push_back(QuotedByte(byte, glyph));
      }
      // Set even when the list is full, so that 20 distinct values show 16 and "4 more".
      seen[byte] = true;
    }
    if (count != 0) {
      std::size_t distinct = 0;
      for (const bool s : seen) distinct += s;
      std::string list = Listing(characters, translate("explain/warnings", "and"));
      if (distinct > characters.size()) {
        list = Format(translate("explain/warnings", "%1 and %2 more"), list,
                      distinct - characters.size());
      }
      add(Target::PlainText,
          Format(translate("explain/warnings",
                           "%Ln byte(s) of the %1 at or above n = %2 not coming back: %3. "
                           "Encryption sees only b mod %2.",
                           nullptr, count),
                 Control(kPlainText), Unsigned(m), list));
    }
  }
  if (n && Magnitude(*n) >= 2) {
    // One warning for the four numbers: those that come back reduced, then
    // those below -|n|.
    const std::uint64_t m = Magnitude(*n);
    const bool keysWork = p && q && DistinctPrimes(*p, *q) && *n == std::int64_t{*p} * *q;
    std::string text = PlainNumbersAbove(m, state.plainNumbers, keysWork);
    std::vector<std::string> below;
    for (int i = 0; i < 4; ++i) {
      const auto& v = state.plainNumbers[static_cast<std::size_t>(i)];
      // The remainder keeps the sign of the number, so with |n| = 35 results lie between −34 and
      // 34: −34 is not listed, −35 is.
      if (v && *v < 0 && Magnitude(*v) >= m)
        below.push_back(NumberName(true, i) + " = " + Signed(*v));
    }
    if (!below.empty()) {
      const std::uint64_t fields = below.size();
      text += (text.empty() ? "" : " ") +
              Format(translate("explain/warnings",
                               "%1 at or below −%2: decrypting gives a number from −%3 to %3, "
                               "never that one (those).",
                               nullptr, fields),
                     Listing(below, translate("explain/warnings", "and")), Unsigned(m),
                     Unsigned(m - 1));
    }
    if (!text.empty()) add(Target::PlainNumbers, text);
  }
  // Sorts by the order in which Target declares its enumerators, so rearranging them rearranges
  // the warnings. The sort must be stable to keep warnings for one control in the order they were
  // added.
  std::stable_sort(
      warnings.begin(), warnings.end(),
      [](const ControlWarning& a, const ControlWarning& b) { return a.target < b.target; });
  return warnings;
}

}  // namespace explain
