// SPDX-License-Identifier: MIT
// Warnings beside the controls: what the window's current values will do
// wrong before the user runs a command. Never blocking; each one is gone
// when its cause is gone, since it is computed from the values alone.
#ifndef EXPLAIN_WARNINGS_H
#define EXPLAIN_WARNINGS_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arith/keypairs.h"
#include "explain/text.h"

namespace explain {

// The p, q and n that the key lists were generated from.
struct Generated {
  std::int32_t p = 0;
  std::int32_t q = 0;
  std::int64_t n = 0;
  friend bool operator==(const Generated&, const Generated&) = default;
};

// What the warnings look at: the fields' values as their own rules read
// them (none for a text that is not a valid number), the last Generate, the
// selected key row, the Plain Text's bytes and Plain Number 1 … 4.
struct WindowState {
  std::optional<std::int32_t> p;
  std::optional<std::int32_t> q;
  std::optional<std::int64_t> n;
  std::optional<Generated> generated;  // none before the first Generate (or after a failed one)
  std::optional<KeyPair> key;          // the selected key row's e and d; none: no row selected
  std::string plainText;               // the Plain Text memo's bytes
  std::array<std::optional<std::int64_t>, 4> plainNumbers{};
  Glyph glyph;  // how the window shows a byte; none: the byte as is for 32 .. 126, else its code
};

// The control a warning belongs to.
enum class Target {
  P,
  Q,
  N,
  KeyList,       // the Public Keys and Private Keys lists
  KeyButtons,    // Encript and Decript, of the text and of the numbers
  PlainText,     // the Plain Text memo
  PlainNumbers,  // Plain Number 1 … 4
};

// A warning's text writes powers in the markup of explain/document.h (3^{2}):
// the pane raises them; a tooltip or an accessible description shows
// Superscripted(text).
struct ControlWarning {
  Target target = Target::P;
  std::string text{};
  friend bool operator==(const ControlWarning&, const ControlWarning&) = default;
};

// Warnings(state), in the order of the controls:
// p or q not prime ("9 is not prime (9 = 3 · 3)") with the true φ(n) and
// what follows for the keys; p = q (φ of p² is p(p − 1)); for p and q that
// are not two distinct primes, how many messages the selected key brings
// back (when the key lists belong to the p and q shown); no keys (φ < 3) and
// why; n = 0 or |n| = 1; the plain bytes at or above |n| (for 1 <= |n| <=
// 256) and Plain Numbers outside −|n| .. |n| − 1; no key selected; p, q or n
// changed since Generate ("press Generate"). A value that is not valid gives
// none of these.
std::vector<ControlWarning> Warnings(const WindowState& state);

}  // namespace explain

#endif
