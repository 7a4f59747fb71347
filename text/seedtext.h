// SPDX-License-Identifier: MIT
// The seed text a student's numbers are drawn from (arith/seedstream.h), as
// the Exercise page, the worksheets and `rsa-demo primes` all take it, so
// that a name that looks the same gives the same numbers however it was
// typed or pasted. Plain C++, no Qt; Unicode by GNU libunistring.
#ifndef TEXT_SEEDTEXT_H
#define TEXT_SEEDTEXT_H

#include <string>
#include <string_view>

// NormalisedSeed(seed): the seed text "CODE/NAME" (or "NAME" alone) in its
// one form: Unicode NFC; the class code (what stands before the last '/')
// and the name (what follows it) each without blanks at either end and with
// every run of blanks made one space (blanks: space, tab, CR, LF and the
// no-break space U+00A0); the class code case-folded (Unicode full case
// folding, then NFC again: "7B" is "7b", "STRASSE" and "Straße" are both
// "strasse"). An empty code leaves the name alone ("/Zoë" is "Zoë"). A seed
// that is not UTF-8 keeps its bytes apart from the blanks and the ASCII
// letters of the code, which are made lower case.
std::string NormalisedSeed(std::string_view seed);

// SeedOf(classCode, name): NormalisedSeed of "classCode/name", or of the name
// alone when the class code is empty: the seed of that student's exercise.
std::string SeedOf(std::string_view classCode, std::string_view name);

// NormalisedClassCode(code): the class code as NormalisedSeed takes it
// (NFC, blanks squeezed, case-folded); "" for blanks only.
std::string NormalisedClassCode(std::string_view code);

// NormalisedName(name): the name as NormalisedSeed takes it (NFC, blanks squeezed).
std::string NormalisedName(std::string_view name);

// SqueezedBlanks(text): the text without blanks at either end and with each
// run of blanks inside made one space, as NormalisedSeed takes a name.
std::string SqueezedBlanks(std::string_view text);

#endif
