// SPDX-License-Identifier: MIT
// What the nine attacks of the session share: reading a field as a number
// (failing with its name), the verdict with its explanation, the key a run
// broke; and the descriptor of each attack, defined in the file named after
// it (session/attacks/factor.cpp, dictionary.cpp, …) and listed once in
// session/attacks.cpp. Internal to session/.
#ifndef SESSION_ATTACKS_COMMON_H
#define SESSION_ATTACKS_COMMON_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "explain/document.h"
#include "session/attacks.h"

namespace session::attacks {

namespace names = attack_controls;

// The digits of the primes of the keys made to try an attack on: few enough
// that the Keys page lists their exponents (its lists hold 2^31 - 1 rows).
inline constexpr int kMadeDigits = 4;

// Number(what, text): the field's value by the window's rule, at least 0;
// fails naming the field.
std::uint64_t Number(const char* what, const std::string& text);

// Numbers(what, text): the numbers of a text separated by blanks, each at least 0.
std::vector<std::uint64_t> Numbers(const char* what, const std::string& text);

// Text(value): the number in decimal.
std::string Text(std::uint64_t value);

// Explained(run, verdict, document): the verdict line (powers made
// superscripts), the explanation made now on the attack's thread, the pane opened.
void Explained(AttackRun& run, std::string verdict, explain::Document document);

// Concluded(run, reason, found, document): Explained with the reason the
// attack did not apply, or, when reason is empty, with what it found.
void Concluded(AttackRun& run, const std::string& reason, const std::string& found,
               explain::Document document);

// KeyFor(n, e, p, q): the key for the Keys page, when its primes fit there
// (distinct, at least 2, at most 2,147,483,647); none otherwise.
std::optional<FactoredKey> KeyFor(std::uint64_t n, std::uint64_t e, std::uint64_t p,
                                  std::uint64_t q);

// WindowNumbers(n, e): fails unless both are below 2^63, as the window's numbers are.
void WindowNumbers(std::uint64_t n, std::uint64_t e);

// The attacks, each in its own file.
extern const AttackDescriptor kFactorN, kDictionary, kCommonFactor, kSmallExponent, kBroadcast,
    kCommonModulus, kSmallD, kMalleability, kForgery;

}  // namespace session::attacks

#endif
