// SPDX-License-Identifier: MIT
#include "explain/attacks/factor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "arith/arith.h"
#include "arith/factor.h"
#include "arith/primes.h"
#include "explain/blocks.h"
#include "explain/euclid.h"
#include "explain/format.h"
#include "explain/text.h"
#include "text/ansi.h"
#include "text/translate.h"

namespace explain {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;
using i18n::Format;
using i18n::translate;

// log10 of a duration in nanoseconds, as seconds; at least 1 ns.
double Log10Seconds(std::int64_t nanoseconds) {
  // A clock that has not moved gives 0, whose logarithm would be minus infinity, so 1 ns takes its
  // place. The 9 turns nanoseconds into seconds: 1,000,000 ns give 6 − 9 = −3, a millisecond.
  return std::log10(static_cast<double>(std::max<std::int64_t>(nanoseconds, 1))) - 9;
}

std::string Took(std::int64_t nanoseconds) { return Duration(Log10Seconds(nanoseconds)); }

// "2, 3, 5, 7", or "2, 3, 5, 7, 11, …, 65521" for a long run.
std::string Divisors(const std::vector<u64>& divisors) {
  std::vector<std::string> shown;
  // Up to eight divisors are written in full. A longer list keeps the first five and the last,
  // which shows how far the trials went.
  if (divisors.size() <= 8) {
    for (const u64 d : divisors) shown.push_back(Unsigned(d));
  } else {
    for (std::size_t i = 0; i < 5; ++i) shown.push_back(Unsigned(divisors[i]));
    shown.push_back("…");
    shown.push_back(Unsigned(divisors.back()));
  }
  std::string text;
  for (std::size_t i = 0; i < shown.size(); ++i) text += (i ? ", " : "") + shown[i];
  return text;
}

// Starts above p, so a prime p gives the one after it: 7 goes past 8, 9 and 10 to 11. TrialLines
// uses it for the first divisor that was not tried.
u64 NextPrime(u64 p) {
  do ++p;
  while (!IsPrime(p));
  return p;
}

// The trial divisions as a student writes them: one line per dividend,
// "253 ÷ 2, 3, 5, 7 no; 11 yes → 253 = 11 · 23", a prime that divides
// several times in a row on one line.
std::vector<std::string> TrialLines(const TrialDivisionResult& trial) {
  // One line of the working: the number being divided, the primes that failed on it, and the prime
  // that divided it with how often in a row.
  struct Segment {
    u64 dividend = 0;
    std::vector<u64> misses;
    u64 prime = 0;  // 0: none divided
    int times = 0;
  };
  std::vector<Segment> segments;
  // True while the last segment still waits for a prime that divides. A miss keeps it open, a hit
  // closes it.
  bool open = false;
  for (const TrialStep& step : trial.steps) {
    if (!open) {
      // A hit straight after a hit by the same prime is counted in the finished segment instead of
      // starting a new one. For 12 the steps 12 ÷ 2 and 6 ÷ 2 become “12 ÷ 2 yes, twice → 12 = 2^2
      // · 3”.
      const bool repeat =
          step.divides && !segments.empty() && segments.back().prime == step.divisor;
      if (repeat) {
        ++segments.back().times;
        continue;
      }
      // The segment keeps the dividend of its first step. If the trials end before anything
      // divides it, its prime stays 0 and the line shows the misses alone.
      segments.push_back({step.dividend, {}, 0, 0});
      open = true;
    }
    if (step.divides) {
      segments.back().prime = step.divisor;
      segments.back().times = 1;
      open = false;
    } else {
      segments.back().misses.push_back(step.divisor);
    }
  }
  std::vector<std::string> lines;
  for (const Segment& s : segments) {
    std::string line = Unsigned(s.dividend) + " ÷ ";
    if (!s.misses.empty()) {
      line += Format(translate("explain/attacks/factor", "%1 no"), Divisors(s.misses));
    }
    if (s.prime != 0) {
      if (!s.misses.empty()) line += "; ";
      // The power divides the dividend, so it can't grow past it and the quotient below is exact.
      u64 power = 1;
      for (int i = 0; i < s.times; ++i) power *= s.prime;
      const u64 rest = s.dividend / power;
      const std::string prime = Unsigned(s.prime);
      line += s.times == 1 ? Format(translate("explain/attacks/factor", "%1 yes"), prime)
              : s.times == 2
                  ? Format(translate("explain/attacks/factor", "%1 yes, twice"), prime)
                  : Format(translate("explain/attacks/factor", "%1 yes, %2 times"), prime, s.times);
      line += " → " + Unsigned(s.dividend) + " = " +
              (s.times > 1 ? Power(Unsigned(s.prime), std::to_string(s.times)) : Unsigned(s.prime));
      // A quotient of 1 is left out, as a factor 1 would say nothing.
      if (rest != 1) line += " · " + Unsigned(rest);
    }
    lines.push_back(line);
  }
  // A finished trial with a rest above 1 ends with the reason why that rest is prime: the square
  // of the next divisor to try is already larger.
  if (trial.complete && trial.rest > 1) {
    // After a hit the same prime would be tried again, after a miss the next one. For 253 the last
    // step is 11 with rest 23, and 11^2 = 121 > 23; for 23 the misses 2 and 3 lead to 5^2 = 25 >
    // 23. Without any step the first divisor is 2, enough for 2 and 3.
    u64 stop = 2;
    if (!trial.steps.empty()) {
      stop = trial.steps.back().divides ? trial.steps.back().divisor
                                        : NextPrime(trial.steps.back().divisor);
    }
    lines.push_back(Format(translate("explain/attacks/factor", "%1: %2 = %3 > %1, so %1 is prime"),
                           Unsigned(trial.rest), Power(Unsigned(stop), "2"),
                           Unsigned(stop * stop)));
  }
  return lines;
}

// Divides n by count odd numbers from 3 on, as trial division does; how many divided.
u64 Divisions(u64 n, u64 count) {
  u64 divided = 0;
  // The divisors run 3, 5, 7, … whether prime or not, because here the cost of a division matters
  // and not its outcome. Adding up the hits makes the result depend on each division.
  for (u64 i = 0; i < count; ++i) divided += n % (3 + 2 * i) == 0;
  return divided;
}

// Keeps the timed divisions from being optimised away; atomic, since attacks
// may run on several threads at once.
std::atomic<u64> divisionSink{0};

// Up to this the primes are counted, above it estimated.
constexpr u64 kMostPrimesCounted = u64{1} << 20;

// How many primes there are up to some x: the trial divisions that factor a
// number whose square root is x, when its smaller prime is near x.
struct PrimeCount {
  double log10 = -100;  // log10 of the count; -100 for none
  std::string text;     // "6", "6,543", or "1.0 · 10^{8}" for an estimate
  // Decides whether the table writes “about” before the count and which sentence section 1 uses.
  // When false, count keeps its 0 and must not be read.
  bool exact = false;
  u64 count = 0;  // the count, when exact
};

// PrimesUpTo(x): counted by a sieve for x below kMostPrimesCounted, else
// about x / ln x (the prime number theorem; low by a few percent here).
PrimeCount PrimesUpTo(double log10x) {
  // The argument is a logarithm because x itself can be too large: for 617 digits it is 10^308.5,
  // above the largest double, about 1.8 · 10^308.
  if (log10x < std::log10(static_cast<double>(kMostPrimesCounted))) {
    // The small addition keeps a power that came out a hair under a whole number from being
    // rounded down to the one before.
    const auto x = static_cast<u64>(std::floor(std::pow(10.0, log10x) + 1e-9));
    // x + 1 makes x itself count when it is prime. Up to 10 there are 2, 3, 5 and 7, so the count
    // is 4.
    const u64 count = PrimesBelow(x + 1).size();
    return {count == 0 ? -100 : std::log10(static_cast<double>(count)), Grouped(count), true,
            count};
  }
  // This is log10(x / ln x), with ln x written as log10 x · ln 10. For x = 10^15, ln x is about
  // 34.5, which leaves 15 − 1.54 = 13.46, about 2.9 · 10^13 primes.
  const double log10Count = log10x - std::log10(log10x * std::log(10.0));
  return {log10Count, Scientific(log10Count), false};
}

// The primes up to √m, m >= 1.
PrimeCount PrimesUpToRoot(u64 m) {
  // A double holds 53 bits, so the root of a large m can be off by one, and the two loops move it
  // to the exact whole root. For m = 2^64 − 1 the double rounds up and gives 2^32, whose square no
  // longer fits in 64 bits; hence the 128-bit products.
  u64 root = static_cast<u64>(std::sqrt(static_cast<double>(m)));
  while (static_cast<u128>(root) * root > m) --root;
  while (static_cast<u128>(root + 1) * (root + 1) <= m) ++root;
  // The whole root decides here, so a prime exactly at √m is counted. Above the limit an estimate
  // is enough, and half of log10 m is the logarithm of √m.
  if (root < kMostPrimesCounted) {
    const u64 count = PrimesBelow(root + 1).size();
    return {count == 0 ? -100 : std::log10(static_cast<double>(count)), Grouped(count), true,
            count};
  }
  return PrimesUpTo(std::log10(static_cast<double>(m)) / 2);
}

// The divisions per second of this computer, as log10: kRateDivisions
// divisions of m by odd numbers, timed by the clock.
double MeasureRate(u64 m, const Clock& clock) {
  // The rate is divisions over seconds, a subtraction in logarithms. One million divisions in 2 ms
  // would give 6 + 2.7 = 8.7, about 5 · 10^8 per second.
  const std::int64_t start = clock();
  // The result is stored between the two readings of the clock, so that the loop has a use and its
  // work is what gets timed.
  divisionSink.store(Divisions(m, kRateDivisions), std::memory_order_relaxed);
  const std::int64_t end = clock();
  return std::log10(static_cast<double>(kRateDivisions)) - Log10Seconds(end - start);
}

// The trial divisions of this n in the table: those written out in section 1
// when they factored n, else how many trial division alone would take.
struct OwnTrials {
  PrimeCount count;
  std::string what;  // what the count counts
};

// About(count): "about 1.0 · 10^{8}", a count that is estimated.
std::string About(const std::string& count) {
  return Format(translate("explain/attacks/factor", "about %1"), count);
}

// TrialTime(count, log10Rate): how long count divisions take at the rate.
std::string TrialTime(const PrimeCount& count, double log10Rate) {
  // Subtracting logarithms divides the count by the rate without forming either number. 10^13.46
  // divisions at 10^9 per second take 10^4.46 seconds, about eight hours.
  return Duration(count.log10 - log10Rate);
}

// Closes each path of Eavesdrop that got as far as factoring. The rate and the row for this n are
// passed in, so the times here and in section 1 rest on one measurement.
void SafetyTable(Document& document, u64 m, double log10Rate, const OwnTrials& own) {
  document.push_back(Heading(translate("explain/attacks/factor", "4. Why real RSA is safe")));
  document.push_back(Paragraph(Format(
      translate(
          "explain/attacks/factor",
          "Trial division tries the primes up to √n: a composite n always has a prime factor of at "
          "most √n, since two factors both above √n would multiply to more than n (the larger "
          "factor may well be above √n: 55 = 5 · 11). Up to x there are about x / ln x primes, so "
          "a modulus n takes about √n / ln √n trial divisions when its smaller prime is near √n, "
          "as in RSA. This computer did about %1 divisions per second (measured just now on %2 "
          "divisions of %3); each time below is the count divided by that rate."),
      Scientific(log10Rate), Grouped(kRateDivisions), Unsigned(m))));
  Block table{.kind = Block::Kind::Table};
  table.header = {translate("explain/attacks/factor", "digits of n"),
                  translate("explain/attacks/factor", "trial divisions"),
                  translate("explain/attacks/factor", "what they count"),
                  translate("explain/attacks/factor", "time")};
  // Counted on the absolute value, so the sign of a negative n is not taken for a digit.
  const int digits = static_cast<int>(Unsigned(m).size());
  // The first row is this n. Its count is exact when the divisions were really made or the primes
  // could be sieved, and only an estimate gets “about”.
  table.rows.push_back({{Format(translate("explain/attacks/factor", "%1 (this n)"), digits)},
                        {own.count.exact ? own.count.text : About(own.count.text)},
                        {own.what},
                        {TrialTime(own.count, log10Rate)}});
  struct Size {
    int digits;
    const char* name;
  };
  static const Size kSizes[] = {{30, ""},
                                {50, ""},
                                {100, ""},
                                {155, " (RSA-512)"},
                                {309, " (RSA-1024)"},
                                {617, " (RSA-2048)"}};
  for (const Size& size : kSizes) {
    // Keeps the rows growing and without repeats. A 64-bit number has at most 20 digits, so with
    // the sizes listed here none is skipped; the test matters once a smaller size is added.
    if (size.digits <= digits) continue;
    // A number of D digits is about 10^D, its square root 10^(D/2).
    const PrimeCount count = PrimesUpTo(size.digits / 2.0);
    // The smallest size here asks for the primes up to 10^15, far above what is sieved, so “about”
    // fits each of these counts.
    table.rows.push_back(
        {{std::to_string(size.digits) + size.name},
         {About(count.text)},
         {translate("explain/attacks/factor", "the primes up to √n, for a smaller prime near √n")},
         {TrialTime(count, log10Rate)}});
  }
  document.push_back(std::move(table));
  // The 10^154 follows from the table's last size: a 617-digit n has a smaller prime near 10^308,
  // and rho needs about the square root of that.
  document.push_back(Paragraph(Format(
      translate(
          "explain/attacks/factor",
          "The universe is about 1.4 · %1 years old. Pollard's rho needs about √p steps for the "
          "smaller prime p of n, for 617 digits still about %2. The best known method, the general "
          "number field sieve, is much faster than both, yet "
          "the largest RSA modulus factored with it so far has 250 digits (RSA-250, in 2020, about "
          "2,700 core-years of computing). A 617-digit n is far beyond reach, and without its "
          "primes nobody can compute φ or d."),
      Power("10", "10"), Power("10", "154"))));
}

// Section 3 on someone's key: Eve reads the whole intercepted cipher with her d.
void ReadsIntercepted(Document& document, const Interception& other, std::int64_t n, u64 d) {
  // Tells three cases apart: numbers to read, a cipher that is empty, and one that does not read
  // as numbers, where other.numbers is not set. Each has one wording with the owner's name and one
  // without.
  document.push_back(
      Heading(Format(translate("explain/attacks/factor", "3. Eve reads %1"), other.cipher)));
  const bool named = !other.owner.empty();
  if (other.numbers && !other.numbers->empty()) {
    document.push_back(Paragraph(
        named ? Format(translate("explain/attacks/factor",
                                 "Eve has intercepted %1 sent to %2. With d she reads it as %2 "
                                 "would, each number c to %3 mod n:"),
                       other.cipher, other.owner, Power("c", "d"))
              : Format(translate("explain/attacks/factor",
                                 "Eve has intercepted %1 sent to them. With d she reads it as "
                                 "the owner would, each number c to %2 mod n:"),
                       other.cipher, Power("c", "d"))));
    // The cipher is read in the block form that came with it; without one, the form for bytes
    // under this n is used. The inverse is below φ and so fits the signed type.
    for (Block& table : Reading(*other.numbers, other.form.value_or(CheckedBlockForm::Bytes(n)),
                                static_cast<std::int64_t>(d), ShownUtf8,
                                {other.cipher, translate("explain/attacks/factor", "the message"),
                                 translate("explain/attacks/factor", "message")})) {
      document.push_back(std::move(table));
    }
  } else if (other.numbers) {
    // The numbers are there but the list is empty, so nothing is decrypted, and the text speaks of
    // what will be encrypted later.
    document.push_back(Paragraph(
        named ? Format(translate("explain/attacks/factor",
                                 "%1 is empty: whatever anyone encrypts for %2 with this key from "
                                 "now on, Eve reads."),
                       other.cipher, other.owner)
              : Format(translate("explain/attacks/factor",
                                 "%1 is empty: whatever anyone encrypts for them with this key "
                                 "from now on, Eve reads."),
                       other.cipher)));
  } else {
    document.push_back(Paragraph(
        named ? Format(translate("explain/attacks/factor",
                                 "%1 does not read as numbers, so Eve reads nothing of it; "
                                 "whatever anyone encrypts for %2 with this key, she reads."),
                       other.cipher, other.owner)
              : Format(translate("explain/attacks/factor",
                                 "%1 does not read as numbers, so Eve reads nothing of it; "
                                 "whatever anyone encrypts for them with this key, she reads."),
                       other.cipher)));
  }
}

// Whether c can be a cipher of a key with modulus m >= 2 (and an exponent of 2
// or more): the program's powers lie between −m and m.
bool CanBeCipher(std::int64_t c, u64 m) { return Magnitude(c) < m; }

}  // namespace

// A steady clock never runs backwards, so the difference of two readings is a duration of 0 or
// more. A single reading tells nothing.
std::int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

namespace {

// Eavesdrop(…, other): Attack's work; other, when given, is whose key it is and
// what Eve intercepted instead of the Keys page's row and Chiper Numbers.
Document Eavesdrop(std::int64_t n, std::optional<std::int64_t> publicExponent,
                   std::optional<std::int64_t> listedD, const NumberFields& cipherNumbers,
                   std::optional<PublicKey> writtenWith, const Clock& clock,
                   const Interception* other) {
  // The document grows in a fixed order. Keys under which nothing is hidden or nothing can be
  // encrypted return early; then come the factors, φ and d, the message, and the table of section
  // 4. An exponent that is not known or has no inverse leaves out the message but keeps the table.
  Document document;
  document.push_back(Heading(
      publicExponent
          ? Format(translate("explain/attacks/factor",
                             "Break: Eve knows only the public key (n, e) = (%1, %2)"),
                   Signed(n), Signed(*publicExponent))
          : Format(translate("explain/attacks/factor", "Break: Eve knows only the modulus n = %1"),
                   Signed(n))));
  // Without a selected key Eve still factors n and finds φ; only d waits for an e.
  const std::int64_t e = publicExponent.value_or(2);
  // The pointer is tested before the owner is read, since the Keys page passes no interception.
  const bool named = other && !other->owner.empty();
  document.push_back(Paragraph(
      named   ? Format(translate("explain/attacks/factor",
                                 "Eve, the eavesdropper, knows what everyone knows: %1’s public "
                                   "key (n, e), %2, and %3 sent to %1. She does not know p, q or φ. "
                                   "To compute d she needs φ, and for φ the primes of n."),
                       other->owner, other->keyFrom, other->cipher)
      : other ? Format(translate("explain/attacks/factor",
                                 "Eve, the eavesdropper, knows what everyone knows: their public "
                                 "key (n, e), %1, and %2 sent to them. She does not know p, q or "
                                 "φ. To compute d she needs φ, and for φ the primes of n."),
                       other->keyFrom, other->cipher)
              : Format(translate("explain/attacks/factor",
                                 "Eve, the eavesdropper, knows what everyone knows: the %1 n and "
                                 "the public exponent e. She has intercepted the numbers in %2 … "
                                 "4. She does not know p, q or φ. To compute d she needs φ, and "
                                 "for φ the primes of n."),
                       Control(kModul), NumberName(false, 0))));

  // Whose numbers Eve holds: those of this key, of another key, or of no key known.
  const bool otherKey =
      publicExponent && writtenWith && (writtenWith->n != n || writtenWith->e != e);
  // Besides answering, this adds a paragraph or a warning to the document, so it should be called
  // once, just before the numbers are shown.
  const auto whose = [&] {
    if (other) return true;  // the interception says whose cipher it is
    if (otherKey) {
      document.push_back(Warning(Format(
          translate("explain/attacks/factor",
                    "The Chiper Numbers were encrypted with another key, (n, e) = (%1, %2), not "
                    "with the key Eve breaks here, (%3, %4): they are no ciphers of this key, and "
                    "what this key's d makes of them is no message. Select the key, Encript the "
                    "Plain Numbers with it and press Break again."),
          Signed(writtenWith->n), Signed(writtenWith->e), Signed(n), Signed(e))));
    } else if (writtenWith) {
      document.push_back(Paragraph(translate(
          "explain/attacks/factor",
          "Encript wrote the Chiper Numbers with this very key, so they are its ciphers.")));
    } else {
      document.push_back(Paragraph(translate(
          "explain/attacks/factor",
          "Which key wrote the Chiper Numbers is not known (they were typed, or Encript has not "
          "written them): Eve reads them as ciphers of this key, as far as they can be.")));
    }
    // An unknown writer also counts as this key, so the numbers are then read; only a key known to
    // differ stops the reading.
    return !otherKey;
  };
  // One line per Chiper Number: what read() makes of it, or why there is nothing to read.
  const auto cipherLines = [&](const std::function<std::string(std::int64_t)>& read,
                               bool checkRange) {
    // The callback runs only for numbers that are present and, when asked for, in range. Section 3
    // relies on this to learn whether anything was read at all.
    std::vector<std::string> lines;
    const u64 m = Magnitude(n);
    for (int i = 0; i < 4; ++i) {
      const std::string name = NumberName(false, i);
      const auto& c = cipherNumbers[static_cast<std::size_t>(i)];
      if (!c) {
        // The range is checked only on request: with e = 1 nothing is reduced, so a number beyond
        // n can still be a cipher.
        lines.push_back(Format(translate("explain/attacks/factor", "%1: no valid number"), name));
      } else if (checkRange && !CanBeCipher(*c, m)) {
        // The bounds in the text are one less than m: for n = 55 a cipher lies from −54 to 54, and
        // 55 itself is already refused.
        lines.push_back(Format(
            *c < 0 ? translate("explain/attacks/factor",
                               "%1 = %2 is at or below −%3: it cannot be a cipher of this key, "
                               "which gives numbers from −%4 to %4 only")
                   : translate("explain/attacks/factor",
                               "%1 = %2 is at or above n = %3: it cannot be a cipher of this "
                               "key, which gives numbers from −%4 to %4 only"),
            name, Signed(*c), Unsigned(m), Unsigned(m - 1)));
      } else {
        lines.push_back(name + " = " + Signed(*c) + " → " + read(*c));
      }
    }
    return lines;
  };
  // Shared by the exponents 0, −1 and the other negative ones, which differ only in why the power
  // comes out as 1.
  const auto ones = [&](const std::string& why) {
    document.push_back(Paragraph(
        Format(translate("explain/attacks/factor",
                         "e = %1: every message encrypts to 1%2, so every cipher number is 1 and "
                         "carries nothing: the message is lost, not hidden, and there is nothing "
                         "to break."),
               Signed(e), why)));
  };
  const std::string negativeWhy =
      translate("explain/attacks/factor",
                " (the program halves a negative exponent toward 0, and a remainder of −1 never "
                "multiplies the number in)");
  // These two exponents are settled before n = 0 is looked at, the other negative ones after it:
  // with n = 0, e = −1 is explained by ciphers that are 1, e = −2 by the division by zero. Without
  // a selected key e is 2, so none of the tests on e applies.
  if (e == 0 || e == -1) {
    ones(e == 0 ? " (" + Power("m", "0") + " = 1)" : negativeWhy);
    return document;
  }
  // This too comes before n = 0, because a message that is handed on unreduced never meets the
  // modulus.
  if (e == 1) {
    document.push_back(Paragraph(translate(
        "explain/attacks/factor",
        "e = 1: the program gives every message as it is, not even reduced, so a cipher of this "
        "key is the message itself.")));
    if (other) {
      document.push_back(Paragraph(Format(
          translate("explain/attacks/factor", "So %1 is the message itself."), other->cipher)));
    } else if (whose()) {
      // The numbers are shown as they are, without the range check, since under e = 1 they need
      // not lie below n.
      document.push_back(Working(cipherLines(
          [](std::int64_t c) {
            return Format(translate("explain/attacks/factor", "the message %1"), Signed(c));
          },
          false)));
    }
    return document;
  }
  // Has to return before the factoring, where a modulus of 0 has neither prime factors nor a
  // square root to stop at.
  if (n == 0) {
    document.push_back(Paragraph(translate(
        "explain/attacks/factor",
        "n = 0: every encryption fails with “Division by zero”, so there is no cipher to read.")));
    return document;
  }
  // Only exponents of −2 and below are left here; from this point on e is at least 2.
  if (e < 0) {
    ones(negativeWhy);
    return document;
  }
  // Factoring and φ work on the absolute value m, while n keeps its sign for the powers and the
  // texts.
  const u64 m = Magnitude(n);
  // Past this test m is at least 2, so it has at least one prime factor, and the range check on
  // the ciphers has room for more than 0.
  if (m == 1) {
    document.push_back(Paragraph(Format(
        translate("explain/attacks/factor",
                  "n = %1: every number modulo 1 is 0, so every cipher number is 0: the message "
                  "is lost, not hidden."),
        Signed(n))));
    return document;
  }
  if (n < 0) {
    document.push_back(Paragraph(
        Format(translate("explain/attacks/factor",
                         "n = %1 is negative: the program's remainders keep the sign of the number "
                         "divided, so working modulo %1 is working modulo %2. Eve factors %2."),
               Signed(n), Unsigned(m))));
  }

  // 1. Factoring.
  document.push_back(Heading(translate("explain/attacks/factor", "1. Eve factors n")));
  // Measured before the first working is written, because the time given in section 1 needs the
  // rate as well as the table at the end.
  const double log10Rate = MeasureRate(m, clock);
  TrialDivisionResult trial = TrialDivision(m, kTrialDivisionBound);
  // For m = 2 or 3 no division may be needed. The logarithm then takes 1 in place of 0, while the
  // text still shows the true number of steps.
  const PrimeCount trials{
      std::log10(static_cast<double>(std::max<std::size_t>(trial.steps.size(), 1))),
      Grouped(trial.steps.size()), true, trial.steps.size()};
  document.push_back(Paragraph(translate(
      "explain/attacks/factor",
      "Trial division: divide by 2, 3, 5, 7, … (the primes in order) until one leaves no "
      "remainder, then go on with the quotient. A number with no prime factor up to its square "
      "root is prime.")));
  document.push_back(Working(TrialLines(trial)));
  document.push_back(
      Paragraph(Format(translate("explain/attacks/factor",
                                 "%Ln trial division(s): %1 at this computer's rate (section 4).",
                                 nullptr, trial.steps.size()),
                       TrialTime(trials, log10Rate))));
  // If trial division finished the job, the table's row for this n counts the steps really made.
  // If not, it counts the primes up to the square root of what is left, and the label tells by
  // which method Eve went on.
  const OwnTrials own =
      trial.complete
          ? OwnTrials{trials,
                      translate("explain/attacks/factor", "the divisions written out in section 1")}
          : OwnTrials{PrimesUpToRoot(trial.rest),
                      Format(IsPrime(trial.rest)
                                 ? translate("explain/attacks/factor",
                                             "the primes up to √%1, as trial division alone "
                                             "would take (Eve went on with Miller–Rabin)")
                                 : translate("explain/attacks/factor",
                                             "the primes up to √%1, as trial division alone "
                                             "would take (Eve went on with Pollard's rho)"),
                             Unsigned(trial.rest))};
  // Starts with the primes that trial division found. What is left is added whole when it is
  // prime, or split further, until the product of the list is m again.
  std::vector<u64> primes = trial.primes;
  if (trial.complete) {
    // A rest of 1 is no prime and must stay out of the list.
    if (trial.rest > 1) primes.push_back(trial.rest);
  } else {
    const std::string r = Unsigned(trial.rest);
    const PrimeCount needed = PrimesUpToRoot(trial.rest);
    const std::string rest =
        needed.exact
            ? Format(translate("explain/attacks/factor",
                               "No prime below %1 divides %2, and trial division by every prime "
                               "up to its square root would take %Ln trial(s) in all.",
                               nullptr, needed.count),
                     Grouped(kTrialDivisionBound), r)
            : Format(translate("explain/attacks/factor",
                               "No prime below %1 divides %2, and trial division by every prime "
                               "up to its square root would take about %3 trials in all."),
                     Grouped(kTrialDivisionBound), r, needed.text);
    // A rest with no small factor can still be prime. That has to be settled first, since
    // Pollard's rho looks for a proper factor, which a prime does not have.
    if (IsPrime(trial.rest)) {
      document.push_back(Paragraph(
          rest + " " +
          Format(translate("explain/attacks/factor",
                           "The Miller–Rabin test (checking %1 ≡ 1 and its square roots for a "
                           "few a) shows at once: %2 is prime."),
                 Power("a", "r − 1"), r)));
      primes.push_back(trial.rest);
    } else {
      document.push_back(Paragraph(
          rest + " " +
          Format(translate("explain/attacks/factor",
                           "Eve switches to Pollard's rho: from x = 2 she computes x → %1 + c mod "
                           "n again and again. Modulo an unknown prime p of n the values must "
                           "repeat after about √p steps, and then the gcd of a difference of two "
                           "values and n reveals p."),
                 Power("x", "2"))));
      std::vector<std::string> lines;
      // Holds the composite parts still to be split. In each round one part is replaced by two
      // smaller ones, so the primes found here times the pending parts stay equal to the rest, and
      // the loop must end.
      std::vector<u64> pending = {trial.rest};
      while (!pending.empty()) {
        const u64 composite = pending.back();
        pending.pop_back();
        // The clock is read right around the call, so the time shown leaves out the primality
        // tests that follow.
        const std::int64_t start = clock();
        const RhoResult rho = PollardRho(composite);
        const std::int64_t end = clock();
        const u64 other = composite / rho.factor;
        // The smaller factor is written first, whichever of the two the method found.
        lines.push_back(Format(
            translate("explain/attacks/factor", "Pollard's rho: %1 = %2 · %3 after %Ln steps (%4)",
                      nullptr, rho.steps),
            Unsigned(composite), Unsigned(std::min(rho.factor, other)),
            Unsigned(std::max(rho.factor, other)), Took(end - start)));
        // A square p · p puts p into the list twice, as it should: the repeats become an exponent
        // later.
        for (const u64 part : {rho.factor, other}) {
          if (IsPrime(part)) {
            primes.push_back(part);
          } else {
            pending.push_back(part);
          }
        }
      }
      document.push_back(Working(lines));
    }
  }
  // Rho finds primes in no set order. Sorting puts equal ones side by side for the grouping into
  // powers, and makes p the smaller prime in the working for φ.
  std::sort(primes.begin(), primes.end());
  const std::vector<PrimePower> powers = PrimePowers(primes);
  // One prime power alone is not enough: 9 = 3^2 has one entry too, but with exponent 2.
  const bool prime = powers.size() == 1 && powers.front().exponent == 1;
  document.push_back(
      Working({prime ? Format(translate("explain/attacks/factor", "n = %1 is prime"), Unsigned(m))
                     : "n = " + Unsigned(m) + " = " + Factored(powers)}));

  // 2. φ and d.
  document.push_back(Heading(translate("explain/attacks/factor", "2. φ and d")));
  // Computed once and used by all three ways of writing it out below, so each working has to
  // arrive at this number.
  const u64 phi = Totient(powers);
  if (prime) {
    document.push_back(Paragraph(
        Format(translate("explain/attacks/factor",
                         "n = %1 is prime: φ(n) = n − 1, since every number from 1 to n − 1 "
                         "shares no prime with it. This is the true φ(n); a prime n needs no "
                         "factoring at all, and anyone can compute d from it."),
               Unsigned(m))));
    document.push_back(Working({"φ = " + Unsigned(m) + " − 1 = " + Unsigned(phi)}));
  } else if (powers.size() == 2 && powers[0].exponent == 1 && powers[1].exponent == 1) {
    // With two different primes the familiar formula holds: n = 55 gives 4 · 10 = 40.
    const u64 p = powers[0].prime, q = powers[1].prime;
    document.push_back(
        Working({"φ = (p − 1)(q − 1) = (" + Unsigned(p) + " − 1)(" + Unsigned(q) +
                 " − 1) = " + Unsigned(p - 1) + " · " + Unsigned(q - 1) + " = " + Unsigned(phi)}));
  } else {
    document.push_back(Paragraph(
        Format(translate("explain/attacks/factor",
                         "n = %1 = %2 is not the product of two distinct primes, so Eve uses the "
                         "true φ(n): how many of the numbers 1 … n share no prime with n. Each "
                         "prime power %3 of n gives %4 · (r − 1). The key lists use (p − 1)(q − "
                         "1) of the window's own p and q, which is φ(n) only for two distinct "
                         "primes."),
               Unsigned(m), Factored(powers), Power("r", "k"), Power("r", "k − 1"))));
    std::vector<std::string> lines;
    std::string product;
    // Each prime power is worked out alone and the parts are multiplied. For 12 = 2^2 · 3 the
    // parts are 2 · 1 = 2 and 2, so φ = 4, the numbers 1, 5, 7 and 11.
    for (const PrimePower& power : powers) {
      u64 part = power.prime - 1;
      std::string factors = Unsigned(power.prime - 1);
      if (power.exponent > 1) {
        u64 lower = 1;
        // Starting at 1, the loop multiplies one time less than the exponent, which gives r^(k−1).
        // It stays below the prime power itself, so it can't overflow.
        for (int i = 1; i < power.exponent; ++i) lower *= power.prime;
        part *= lower;
        factors = Unsigned(lower) + " · " + factors + " = " + Unsigned(part);
      }
      lines.push_back(Factored({power}) + " → " + factors);
      product += (product.empty() ? "" : " · ") + Unsigned(part);
    }
    // With a single prime power the product would repeat the result, so it is left out: for 9 the
    // line reads φ(n) = 6.
    lines.push_back("φ(n) = " + (powers.size() > 1 ? product + " = " : "") + Unsigned(phi));
    document.push_back(Working(lines));
  }

  if (!publicExponent) {
    document.push_back(Paragraph(
        Format(translate("explain/attacks/factor",
                         "No key row is selected, so Eve has no public exponent e to invert yet: "
                         "select a key under %1 and press Break again, and she computes its d "
                         "from this φ."),
               Control(kPublicKeys))));
    SafetyTable(document, m, log10Rate, own);
    return document;
  }
  // The exponents below 2 have returned by now, so the cast keeps the value.
  const u64 ue = static_cast<u64>(e);
  document.push_back(Paragraph(Format(translate("explain/attacks/factor",
                                                "d is the inverse of e = %1 modulo φ = %2, found "
                                                "by extended Euclid just as for the key lists:"),
                                      Signed(e), Unsigned(phi))));
  // For e = 3 and φ = 40 the steps end in 27, since 3 · 27 = 81 = 2 · 40 + 1.
  const InverseWorking working = InverseSteps(ue, phi);
  document.push_back(Working(working.lines));
  // With a common factor there is no d to go on with, so section 3 is left out. For e = 5 and φ =
  // 40 the gcd is 5, and no multiple of 5 leaves 1 modulo 40.
  if (working.gcd != 1) {
    document.push_back(Warning(
        listedD ? Format(translate("explain/attacks/factor",
                                   "e = %1 shares the factor %2 with φ(n) = %3: no d undoes it "
                                   "for every message, since e gives some different messages the "
                                   "same cipher. Eve cannot read the message this way, and "
                                   "neither can the key's owner: the listed d = %4 does not "
                                   "decrypt every number either."),
                         Signed(e), Unsigned(working.gcd), Unsigned(phi), Signed(*listedD))
                : Format(translate("explain/attacks/factor",
                                   "e = %1 shares the factor %2 with φ(n) = %3: no d undoes it "
                                   "for every message, since e gives some different messages the "
                                   "same cipher. Eve cannot read the message this way, and "
                                   "neither can the key's owner: no d decrypts every number."),
                         Signed(e), Unsigned(working.gcd), Unsigned(phi))));
    SafetyTable(document, m, log10Rate, own);
    return document;
  }
  // The inverse is below φ, which is below m, at most 2^63, so it fits the signed type.
  const auto d = static_cast<std::int64_t>(working.inverse);
  if (other) {
    document.push_back(Paragraph(
        named ? Format(translate("explain/attacks/factor",
                                 "Eve has the private key (n, d) = (%1, %2). What only %3 could "
                                 "do, Eve now does too: read what anyone encrypts for %3, and "
                                 "sign in %3’s name."),
                       Signed(n), Signed(d), other->owner)
              : Format(translate("explain/attacks/factor",
                                 "Eve has the private key (n, d) = (%1, %2). What only the owner "
                                 "could do, Eve now does too: read what anyone encrypts for "
                                 "them, and sign in their name."),
                       Signed(n), Signed(d))));
  } else if (!listedD) {
    document.push_back(Paragraph(
        Format(translate("explain/attacks/factor",
                         "Eve has the private key (n, d) = (%1, %2). No key row is selected, so "
                         "there is no listed d to compare it with."),
               Signed(n), Signed(d))));
  } else if (*listedD == d) {
    document.push_back(Paragraph(Format(
        translate("explain/attacks/factor",
                  "This is the d of the %1 list: Eve has the private key (n, d) = (%2, %3)."),
        Control(kPrivateKeys), Signed(n), Signed(d))));
  } else {
    // A different d need not be a wrong one. For n = 55 and e = 3 both 27 and 7 undo the
    // encryption, since 3 · 7 = 21 leaves 1 modulo 4 and modulo 10. So the two are compared on the
    // numbers themselves in section 3.
    document.push_back(Paragraph(
        Format(translate("explain/attacks/factor",
                         "The %1 list shows d = %2, a different number: see below whether the "
                         "two read the message alike."),
               Control(kPrivateKeys), Signed(*listedD))));
  }

  // 3. The message.
  if (other) {
    // An interception has its own section 3, for a cipher of any length, and then the closing
    // table. The code below is for the four numbers of the window.
    ReadsIntercepted(document, *other, n, working.inverse);
    SafetyTable(document, m, log10Rate, own);
    return document;
  }
  document.push_back(
      Heading(translate("explain/attacks/factor", "3. Eve reads the intercepted numbers")));
  // The call first writes whose numbers they are. If another key made them, its warning stands in
  // place of the powers, which would give no message.
  if (whose()) {
    // Both flags are set from inside the callback. If no number is valid and in range, read stays
    // false and no claim about the owner follows.
    bool sameAsOwner = true, read = false;
    document.push_back(Working(cipherLines(
        [&](std::int64_t c) {
          read = true;
          // With c = 8, d = 27 and n = 55 this gives 2, the message that 2^3 = 8 encrypted. The
          // signed n is passed on, so the sign of the result follows the program's own remainders.
          const std::int64_t plain = ModPow(c, d, n);
          std::string line = Power(Operand(c), Unsigned(working.inverse)) + " mod " + Signed(n) +
                             " = " + Signed(plain);
          // The owner's power is computed only when the listed d differs, and it is mentioned only
          // when the result differs as well.
          if (listedD && *listedD != d) {
            const std::int64_t owner = ModPow(c, *listedD, n);
            if (owner != plain) {
              line += Format(translate("explain/attacks/factor", " (the listed d gives %1)"),
                             Signed(owner));
              sameAsOwner = false;
            }
          }
          return line;
        },
        true)));
    // Needs a listed d, at least one number read, and no difference in any of them. The lines were
    // built in the statement above, so the flags are final here.
    if (listedD && sameAsOwner && read) {
      document.push_back(Paragraph(translate(
          "explain/attacks/factor", "The owner of the private key reads the same numbers.")));
    }
  }
  SafetyTable(document, m, log10Rate, own);
  return document;
}

}  // namespace

Document Attack(std::int64_t n, std::optional<std::int64_t> publicExponent,
                std::optional<std::int64_t> listedD, const NumberFields& cipherNumbers,
                std::optional<PublicKey> writtenWith, const Clock& clock) {
  // The null pointer selects the wording for the Keys page, with its row, its listed d and its
  // four cipher numbers.
  return Eavesdrop(n, publicExponent, listedD, cipherNumbers, writtenWith, clock, nullptr);
}

Document Attack(std::int64_t n, std::int64_t e, const Interception& interception,
                const Clock& clock) {
  // Fields beyond the intercepted numbers stay empty, and so do all of them when the cipher does
  // not read as numbers, since the loop tests for that first.
  NumberFields first{};
  for (std::size_t i = 0;
       interception.numbers && i < first.size() && i < interception.numbers->size(); ++i) {
    first[i] = (*interception.numbers)[i];
  }
  // No listed d and no writing key are passed: with an interception there is no row to compare
  // with, and the interception itself says whose cipher it is. It is passed by address and has to
  // live until the call returns.
  return Eavesdrop(n, e, std::nullopt, first, std::nullopt, clock, &interception);
}

}  // namespace explain
