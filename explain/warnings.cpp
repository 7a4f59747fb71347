// SPDX-License-Identifier: MIT
#include "explain/warnings.h"

#include <algorithm>
#include <cstdio>

#include "arith/arith.h"
#include "arith/primes.h"
#include "explain/format.h"
#include "explain/sentences.h"

namespace explain {

namespace {

std::string PlainGlyph(unsigned char byte) {
  if (byte >= 32 && byte < 127) return std::string(1, static_cast<char>(byte));
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
  return buffer;
}

bool Prime(std::int32_t v) { return v > 1 && IsPrime(static_cast<std::uint64_t>(v)); }

// "p = 9: 9 is not prime (9 = 3 · 3). ..." with the true φ(n) and what
// follows for the keys of p and q.
std::string NotPrimeWarning(const char* name, std::int32_t value, std::optional<std::int32_t> other,
                            bool valueIsP, std::optional<KeyPair> key) {
  std::string text = std::string(name) + " = " + Signed(value) + ": " + NotPrime(value) +
                     ". RSA needs two primes.";
  if (!other)
    return text + " With this " + name + " the keys are not sure to decrypt every number.";
  const std::int32_t p = valueIsP ? value : *other, q = valueIsP ? *other : value;
  const std::string phi = TruePhi(p, q);
  if (!phi.empty()) text += " " + phi + ".";
  const std::string follows = KeysFailing(p, q, key);
  if (!follows.empty()) text += " " + follows;
  return text;
}

}  // namespace

std::vector<ControlWarning> Warnings(const WindowState& state) {
  std::vector<ControlWarning> warnings;
  const auto add = [&](Target target, std::string text) {
    warnings.push_back({target, std::move(text)});
  };
  const Glyph glyph = state.glyph ? state.glyph : Glyph(PlainGlyph);
  const auto& p = state.p;
  const auto& q = state.q;
  // The selected key counts for the p and q shown only when the key lists are theirs.
  const bool listsOfPQ =
      p && q && state.generated && state.generated->p == *p && state.generated->q == *q;
  const std::optional<KeyPair> key = listsOfPQ ? state.key : std::nullopt;

  // p and q.
  if (p && !Prime(*p)) add(Target::P, NotPrimeWarning("p", *p, q, true, key));
  if (q && !Prime(*q)) add(Target::Q, NotPrimeWarning("q", *q, p, false, key));
  if (p && q && *p == *q) {
    const std::int64_t n = std::int64_t{*p} * *q;
    const std::string square = Power("p", "2");
    if (Prime(*p)) {
      const std::int64_t v = *p;
      std::string text = "p = q = " + Signed(v) + ": n = " + square + " = " + Signed(n) +
                         ", whose φ is p(p − 1) = " + Signed(v * (v - 1)) + ", not " +
                         Power("(p − 1)", "2") + " = " + Signed((v - 1) * (v - 1)) +
                         ". RSA needs two different primes.";
      const std::string follows = KeysFailing(*p, *q, key);
      if (!follows.empty()) text += " " + follows;
      add(Target::Q, text);
    } else {
      add(Target::Q, "p = q = " + Signed(*p) + ": n = " + square + " = " + Signed(n) +
                         " is a square; RSA needs two different primes.");
    }
  }
  if (p && q) {
    const std::string none = NoKeys(*p, *q);
    if (!none.empty()) {
      // Beside the field that causes it: the one that is 1, or the one below 1.
      const std::int64_t a = std::int64_t{*p} - 1, b = std::int64_t{*q} - 1;
      Target target = Target::KeyList;
      if (a == 0) {
        target = Target::P;
      } else if (b == 0) {
        target = Target::Q;
      } else if (a * b < 0) {
        target = a < 0 ? Target::P : Target::Q;
      }
      add(target, none);
    }
  }

  // n.
  const auto& n = state.n;
  if (n && *n == 0) {
    add(Target::N, "n = 0: every Encript and Decript fails with “Division by zero”.");
  } else if (n && Magnitude(*n) == 1) {
    add(Target::N, "n = " + Signed(*n) +
                       ": every number modulo 1 is 0, so every encrypted number and byte is 0.");
  }
  if (n && p && q && *n != std::int64_t{*p} * *q) {
    add(Target::N, "n = " + Signed(*n) + " is not p · q = " + Signed(std::int64_t{*p} * *q) +
                       ": press Generate.");
  }
  if (state.generated && p && q && (state.generated->p != *p || state.generated->q != *q)) {
    add(Target::KeyList, "The key lists belong to p = " + Signed(state.generated->p) +
                             " and q = " + Signed(state.generated->q) +
                             ", not to the p and q shown: press Generate.");
  }

  // The key buttons.
  if (!state.key) {
    if (!state.generated) {
      add(Target::KeyButtons,
          "No key is selected: press Generate, then select a key under "
          "Public Keys.");
    } else if (!NoKeys(state.generated->p, state.generated->q).empty()) {
      add(Target::KeyButtons,
          "No key is selected, and there is none to select: p = " + Signed(state.generated->p) +
              " and q = " + Signed(state.generated->q) + " give no keys.");
    } else {
      add(Target::KeyButtons, "No key is selected: select a key under Public Keys.");
    }
  }

  // What will not come back.
  if (n && Magnitude(*n) >= 2 && Magnitude(*n) < 256) {
    const std::uint64_t m = Magnitude(*n);
    std::size_t count = 0;
    std::array<bool, 256> seen{};
    std::vector<std::string> characters;
    for (const char c : state.plainText) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < m) continue;
      ++count;
      if (!seen[byte] && characters.size() < 16) {
        characters.push_back("“" + ShownByte(byte, glyph) + "” (" + std::to_string(byte) + ")");
      }
      seen[byte] = true;
    }
    if (count != 0) {
      std::size_t distinct = 0;
      for (const bool s : seen) distinct += s;
      std::string list = Listing(characters, "and");
      if (distinct > characters.size()) {
        list += " and " + std::to_string(distinct - characters.size()) + " more";
      }
      add(Target::PlainText, Grouped(count) + (count == 1 ? " byte" : " bytes") +
                                 " of the Plain Text " + (count == 1 ? "is" : "are") +
                                 " at or above n = " + Unsigned(m) + " and " +
                                 (count == 1 ? "does" : "do") + " not come back: " + list +
                                 ". Encryption sees only b mod " + Unsigned(m) + ".");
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
      if (v && *v < 0 && Magnitude(*v) >= m)
        below.push_back(NumberName(true, i) + " = " + Signed(*v));
    }
    if (!below.empty()) {
      text += (text.empty() ? "" : " ") + Listing(below, "and") +
              (below.size() == 1 ? " is" : " are") + " at or below −" + Unsigned(m) +
              ": decrypting gives a number from −" + Unsigned(m - 1) + " to " + Unsigned(m - 1) +
              ", never " + (below.size() == 1 ? "that one." : "those.");
    }
    if (!text.empty()) add(Target::PlainNumbers, text);
  }
  std::stable_sort(
      warnings.begin(), warnings.end(),
      [](const ControlWarning& a, const ControlWarning& b) { return a.target < b.target; });
  return warnings;
}

}  // namespace explain
