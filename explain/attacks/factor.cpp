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

namespace explain {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// log10 of a duration in nanoseconds, as seconds; at least 1 ns.
double Log10Seconds(std::int64_t nanoseconds) {
  return std::log10(static_cast<double>(std::max<std::int64_t>(nanoseconds, 1))) - 9;
}

std::string Took(std::int64_t nanoseconds) { return Duration(Log10Seconds(nanoseconds)); }

// "2, 3, 5, 7", or "2, 3, 5, 7, 11, …, 65521" for a long run.
std::string Divisors(const std::vector<u64>& divisors) {
  std::vector<std::string> shown;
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

u64 NextPrime(u64 p) {
  do ++p;
  while (!IsPrime(p));
  return p;
}

// The trial divisions as a student writes them: one line per dividend,
// "253 ÷ 2, 3, 5, 7 no; 11 yes → 253 = 11 · 23", a prime that divides
// several times in a row on one line.
std::vector<std::string> TrialLines(const TrialDivisionResult& trial) {
  struct Segment {
    u64 dividend = 0;
    std::vector<u64> misses;
    u64 prime = 0;  // 0: none divided
    int times = 0;
  };
  std::vector<Segment> segments;
  bool open = false;
  for (const TrialStep& step : trial.steps) {
    if (!open) {
      const bool repeat =
          step.divides && !segments.empty() && segments.back().prime == step.divisor;
      if (repeat) {
        ++segments.back().times;
        continue;
      }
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
    if (!s.misses.empty()) line += Divisors(s.misses) + " no";
    if (s.prime != 0) {
      if (!s.misses.empty()) line += "; ";
      u64 power = 1;
      for (int i = 0; i < s.times; ++i) power *= s.prime;
      const u64 rest = s.dividend / power;
      line += Unsigned(s.prime) + " yes";
      if (s.times == 2) line += ", twice";
      if (s.times > 2) line += ", " + std::to_string(s.times) + " times";
      line += " → " + Unsigned(s.dividend) + " = " +
              (s.times > 1 ? Power(Unsigned(s.prime), std::to_string(s.times)) : Unsigned(s.prime));
      if (rest != 1) line += " · " + Unsigned(rest);
    }
    lines.push_back(line);
  }
  if (trial.complete && trial.rest > 1) {
    u64 stop = 2;
    if (!trial.steps.empty()) {
      stop = trial.steps.back().divides ? trial.steps.back().divisor
                                        : NextPrime(trial.steps.back().divisor);
    }
    lines.push_back(Unsigned(trial.rest) + ": " + Power(Unsigned(stop), "2") + " = " +
                    Unsigned(stop * stop) + " > " + Unsigned(trial.rest) + ", so " +
                    Unsigned(trial.rest) + " is prime");
  }
  return lines;
}

// Divides n by count odd numbers from 3 on, as trial division does; how many divided.
u64 Divisions(u64 n, u64 count) {
  u64 divided = 0;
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
  bool exact = false;
};

// PrimesUpTo(x): counted by a sieve for x below kMostPrimesCounted, else
// about x / ln x (the prime number theorem; low by a few percent here).
PrimeCount PrimesUpTo(double log10x) {
  if (log10x < std::log10(static_cast<double>(kMostPrimesCounted))) {
    const auto x = static_cast<u64>(std::floor(std::pow(10.0, log10x) + 1e-9));
    const u64 count = PrimesBelow(x + 1).size();
    return {count == 0 ? -100 : std::log10(static_cast<double>(count)), Grouped(count), true};
  }
  const double log10Count = log10x - std::log10(log10x * std::log(10.0));
  return {log10Count, Scientific(log10Count), false};
}

// The primes up to √m, m >= 1.
PrimeCount PrimesUpToRoot(u64 m) {
  u64 root = static_cast<u64>(std::sqrt(static_cast<double>(m)));
  while (static_cast<u128>(root) * root > m) --root;
  while (static_cast<u128>(root + 1) * (root + 1) <= m) ++root;
  if (root < kMostPrimesCounted) {
    const u64 count = PrimesBelow(root + 1).size();
    return {count == 0 ? -100 : std::log10(static_cast<double>(count)), Grouped(count), true};
  }
  return PrimesUpTo(std::log10(static_cast<double>(m)) / 2);
}

// "would take 6,543 trials", "would take about 1.0 · 10^{8} trials".
std::string WouldTake(const PrimeCount& count) {
  return std::string("would take ") + (count.exact ? "" : "about ") + count.text +
         (count.exact && count.text == "1" ? " trial" : " trials");
}

// The divisions per second of this computer, as log10: kRateDivisions
// divisions of m by odd numbers, timed by the clock.
double MeasureRate(u64 m, const Clock& clock) {
  const std::int64_t start = clock();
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

// TrialTime(count, log10Rate): how long count divisions take at the rate.
std::string TrialTime(const PrimeCount& count, double log10Rate) {
  return Duration(count.log10 - log10Rate);
}

void SafetyTable(Document& document, u64 m, double log10Rate, const OwnTrials& own) {
  document.push_back(Heading("4. Why real RSA is safe"));
  document.push_back(Paragraph(
      "Trial division tries the primes up to √n: a composite n always has a prime factor of at "
      "most √n, since two factors both above √n would multiply to more than n (the larger "
      "factor may well be above √n: 55 = 5 · 11). Up to x there are about x / ln x primes, so "
      "a modulus n takes about √n / ln √n trial divisions when its smaller prime is near √n, "
      "as in RSA. This computer did about " +
      Scientific(log10Rate) + " divisions per second (measured just now on " +
      Grouped(kRateDivisions) + " divisions of " + Unsigned(m) +
      "); each time below is the count divided by that rate."));
  Block table{.kind = Block::Kind::Table};
  table.header = {"digits of n", "trial divisions", "what they count", "time"};
  const int digits = static_cast<int>(Unsigned(m).size());
  table.rows.push_back({{std::to_string(digits) + " (this n)"},
                        {(own.count.exact ? "" : "about ") + own.count.text},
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
    if (size.digits <= digits) continue;
    // A number of D digits is about 10^D, its square root 10^(D/2).
    const PrimeCount count = PrimesUpTo(size.digits / 2.0);
    table.rows.push_back({{std::to_string(size.digits) + size.name},
                          {"about " + count.text},
                          {"the primes up to √n, for a smaller prime near √n"},
                          {TrialTime(count, log10Rate)}});
  }
  document.push_back(std::move(table));
  document.push_back(Paragraph(
      "The universe is about 1.4 · " + Power("10", "10") +
      " years old. Pollard's rho needs about √p steps for the smaller prime p of n, for 617 "
      "digits still about " +
      Power("10", "154") +
      ". The best known method, the general number field sieve, is much faster than both, yet "
      "the largest RSA modulus factored with it so far has 250 digits (RSA-250, in 2020, about "
      "2,700 core-years of computing). A 617-digit n is far beyond reach, and without its "
      "primes nobody can compute φ or d."));
}

// The owner of a key in a sentence: "Alice", or "them" without a name; as
// its subject, "the owner".
std::string Who(const Interception& other) { return other.owner.empty() ? "them" : other.owner; }
std::string Owner(const Interception& other) {
  return other.owner.empty() ? "the owner" : other.owner;
}
std::string Whose(const Interception& other) {
  return other.owner.empty() ? "their" : other.owner + "’s";
}

// Section 3 on someone's key: Eve reads the whole intercepted cipher with her d.
void ReadsIntercepted(Document& document, const Interception& other, std::int64_t n, u64 d) {
  document.push_back(Heading("3. Eve reads " + other.cipher));
  if (other.numbers && !other.numbers->empty()) {
    document.push_back(Paragraph("Eve has intercepted " + other.cipher + " sent to " + Who(other) +
                                 ". With d she reads it as " + Owner(other) +
                                 " would, each number c to " + Power("c", "d") + " mod n:"));
    for (Block& table : Reading(*other.numbers, other.form.value_or(CheckedBlockForm::Bytes(n)),
                                static_cast<std::int64_t>(d), ShownUtf8,
                                {other.cipher, "the message", "message"})) {
      document.push_back(std::move(table));
    }
  } else {
    document.push_back(Paragraph(
        other.numbers ? other.cipher + " is empty: whatever anyone encrypts for " + Who(other) +
                            " with this key from now on, Eve reads."
                      : other.cipher +
                            " does not read as numbers, so Eve reads nothing of it; whatever "
                            "anyone encrypts for " +
                            Who(other) + " with this key, she reads."));
  }
}

// Whether c can be a cipher of a key with modulus m >= 2 (and an exponent of 2
// or more): the program's powers lie between −m and m.
bool CanBeCipher(std::int64_t c, u64 m) { return Magnitude(c) < m; }

}  // namespace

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
  Document document;
  document.push_back(Heading(publicExponent
                                 ? "Break: Eve knows only the public key (n, e) = (" + Signed(n) +
                                       ", " + Signed(*publicExponent) + ")"
                                 : "Break: Eve knows only the modulus n = " + Signed(n)));
  // Without a selected key Eve still factors n and finds φ; only d waits for an e.
  const std::int64_t e = publicExponent.value_or(2);
  document.push_back(Paragraph(
      other ? "Eve, the eavesdropper, knows what everyone knows: " + Whose(*other) +
                  " public key (n, e), " + other->keyFrom + ", and " + other->cipher + " sent to " +
                  Who(*other) +
                  ". She does not know p, q or φ. To compute d she needs φ, and for φ the primes "
                  "of n."
            : "Eve, the eavesdropper, knows what everyone knows: the Modul n and the public "
              "exponent e. She has intercepted the numbers in Chiper Number 1 … 4. She does not "
              "know p, q or φ. To compute d she needs φ, and for φ the primes of n."));

  // Whose numbers Eve holds: those of this key, of another key, or of no key known.
  const bool otherKey =
      publicExponent && writtenWith && (writtenWith->n != n || writtenWith->e != e);
  const auto whose = [&] {
    if (other) return true;  // the interception says whose cipher it is
    if (otherKey) {
      document.push_back(Warning(
          "The Chiper Numbers were encrypted with another key, (n, e) = (" +
          Signed(writtenWith->n) + ", " + Signed(writtenWith->e) +
          "), not with the key Eve breaks here, (" + Signed(n) + ", " + Signed(e) +
          "): they are no ciphers of this key, and what this key's d makes of them is no "
          "message. Select the key, Encript the Plain Numbers with it and press Break again."));
    } else if (writtenWith) {
      document.push_back(
          Paragraph("Encript wrote the Chiper Numbers with this very key, so they are its "
                    "ciphers."));
    } else {
      document.push_back(Paragraph(
          "Which key wrote the Chiper Numbers is not known (they were typed, or Encript has not "
          "written them): Eve reads them as ciphers of this key, as far as they can be."));
    }
    return !otherKey;
  };
  // One line per Chiper Number: what read() makes of it, or why there is nothing to read.
  const auto cipherLines = [&](const std::function<std::string(std::int64_t)>& read,
                               bool checkRange) {
    std::vector<std::string> lines;
    const u64 m = Magnitude(n);
    for (int i = 0; i < 4; ++i) {
      const std::string name = NumberName(false, i);
      const auto& c = cipherNumbers[static_cast<std::size_t>(i)];
      if (!c) {
        lines.push_back(name + ": no valid number");
      } else if (checkRange && !CanBeCipher(*c, m)) {
        lines.push_back(name + " = " + Signed(*c) + " is " +
                        (*c < 0 ? "at or below −" : "at or above n = ") + Unsigned(m) +
                        ": it cannot be a cipher of this key, which gives numbers from −" +
                        Unsigned(m - 1) + " to " + Unsigned(m - 1) + " only");
      } else {
        lines.push_back(name + " = " + Signed(*c) + " → " + read(*c));
      }
    }
    return lines;
  };
  const auto ones = [&](const std::string& why) {
    document.push_back(Paragraph("e = " + Signed(e) + ": every message encrypts to 1" + why +
                                 ", so every cipher number is 1 and carries nothing: the "
                                 "message is lost, not hidden, and there is nothing to break."));
  };
  const std::string negativeWhy =
      " (the program halves a negative exponent toward 0, and a remainder of −1 never "
      "multiplies the number in)";
  if (e == 0 || e == -1) {
    ones(e == 0 ? " (" + Power("m", "0") + " = 1)" : negativeWhy);
    return document;
  }
  if (e == 1) {
    document.push_back(
        Paragraph("e = 1: the program gives every message as it is, not even reduced, so a "
                  "cipher of this key is the message itself."));
    if (other) {
      document.push_back(Paragraph("So " + other->cipher + " is the message itself."));
    } else if (whose()) {
      document.push_back(
          Working(cipherLines([](std::int64_t c) { return "the message " + Signed(c); }, false)));
    }
    return document;
  }
  if (n == 0) {
    document.push_back(
        Paragraph("n = 0: every encryption fails with “Division by zero”, so "
                  "there is no cipher to read."));
    return document;
  }
  if (e < 0) {
    ones(negativeWhy);
    return document;
  }
  const u64 m = Magnitude(n);
  if (m == 1) {
    document.push_back(Paragraph("n = " + Signed(n) +
                                 ": every number modulo 1 is 0, so every cipher number is 0: "
                                 "the message is lost, not hidden."));
    return document;
  }
  if (n < 0) {
    document.push_back(Paragraph("n = " + Signed(n) +
                                 " is negative: the program's remainders keep the sign of the "
                                 "number divided, so working modulo " +
                                 Signed(n) + " is working modulo " + Unsigned(m) +
                                 ". Eve factors " + Unsigned(m) + "."));
  }

  // 1. Factoring.
  document.push_back(Heading("1. Eve factors n"));
  const double log10Rate = MeasureRate(m, clock);
  TrialDivisionResult trial = TrialDivision(m, kTrialDivisionBound);
  const PrimeCount trials{
      std::log10(static_cast<double>(std::max<std::size_t>(trial.steps.size(), 1))),
      Grouped(trial.steps.size()), true};
  document.push_back(
      Paragraph("Trial division: divide by 2, 3, 5, 7, … (the primes in order) "
                "until one leaves no remainder, then go on with the quotient. A "
                "number with no prime factor up to its square root is prime."));
  document.push_back(Working(TrialLines(trial)));
  document.push_back(Paragraph(Grouped(trial.steps.size()) +
                               (trial.steps.size() == 1 ? " trial division" : " trial divisions") +
                               ": " + TrialTime(trials, log10Rate) +
                               " at this computer's rate (section 4)."));
  const OwnTrials own =
      trial.complete
          ? OwnTrials{trials, "the divisions written out in section 1"}
          : OwnTrials{PrimesUpToRoot(trial.rest),
                      "the primes up to √" + Unsigned(trial.rest) +
                          ", as trial division alone would take (Eve went on with " +
                          (IsPrime(trial.rest) ? "Miller–Rabin" : "Pollard's rho") + ")"};
  std::vector<u64> primes = trial.primes;
  if (trial.complete) {
    if (trial.rest > 1) primes.push_back(trial.rest);
  } else {
    const std::string r = Unsigned(trial.rest);
    const std::string rest = "No prime below " + Grouped(kTrialDivisionBound) + " divides " + r +
                             ", and trial division by every prime up to its square root " +
                             WouldTake(PrimesUpToRoot(trial.rest)) + " in all.";
    if (IsPrime(trial.rest)) {
      document.push_back(
          Paragraph(rest + " The Miller–Rabin test (checking " + Power("a", "r − 1") +
                    " ≡ 1 and its square roots for a few a) shows at once: " + r + " is prime."));
      primes.push_back(trial.rest);
    } else {
      document.push_back(Paragraph(
          rest + " Eve switches to Pollard's rho: from x = 2 she computes x → " + Power("x", "2") +
          " + c mod n again and again. Modulo an unknown prime p of n the values must repeat "
          "after about √p steps, and then the gcd of a difference of two values and n reveals "
          "p."));
      std::vector<std::string> lines;
      std::vector<u64> pending = {trial.rest};
      while (!pending.empty()) {
        const u64 composite = pending.back();
        pending.pop_back();
        const std::int64_t start = clock();
        const RhoResult rho = PollardRho(composite);
        const std::int64_t end = clock();
        const u64 other = composite / rho.factor;
        lines.push_back("Pollard's rho: " + Unsigned(composite) + " = " +
                        Unsigned(std::min(rho.factor, other)) + " · " +
                        Unsigned(std::max(rho.factor, other)) + " after " + Grouped(rho.steps) +
                        " steps (" + Took(end - start) + ")");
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
  std::sort(primes.begin(), primes.end());
  const std::vector<PrimePower> powers = PrimePowers(primes);
  const bool prime = powers.size() == 1 && powers.front().exponent == 1;
  document.push_back(
      Working({"n = " + Unsigned(m) + (prime ? " is prime" : " = " + Factored(powers))}));

  // 2. φ and d.
  document.push_back(Heading("2. φ and d"));
  const u64 phi = Totient(powers);
  if (prime) {
    document.push_back(Paragraph(
        "n = " + Unsigned(m) +
        " is prime: φ(n) = n − 1, since every number from 1 to n − 1 "
        "shares no prime with it. This is the true φ(n); a prime n needs no factoring at all, "
        "and anyone can compute d from it."));
    document.push_back(Working({"φ = " + Unsigned(m) + " − 1 = " + Unsigned(phi)}));
  } else if (powers.size() == 2 && powers[0].exponent == 1 && powers[1].exponent == 1) {
    const u64 p = powers[0].prime, q = powers[1].prime;
    document.push_back(
        Working({"φ = (p − 1)(q − 1) = (" + Unsigned(p) + " − 1)(" + Unsigned(q) +
                 " − 1) = " + Unsigned(p - 1) + " · " + Unsigned(q - 1) + " = " + Unsigned(phi)}));
  } else {
    document.push_back(Paragraph(
        "n = " + Unsigned(m) + " = " + Factored(powers) +
        " is not the product of two distinct primes, so Eve uses the true φ(n): how many of "
        "the numbers 1 … n share no prime with n. Each prime power " +
        Power("r", "k") + " of n gives " + Power("r", "k − 1") +
        " · (r − 1). The key lists use (p − 1)(q − 1) of the window's own p and q, which is "
        "φ(n) only for two distinct primes."));
    std::vector<std::string> lines;
    std::string product;
    for (const PrimePower& power : powers) {
      u64 part = power.prime - 1;
      std::string factors = Unsigned(power.prime - 1);
      if (power.exponent > 1) {
        u64 lower = 1;
        for (int i = 1; i < power.exponent; ++i) lower *= power.prime;
        part *= lower;
        factors = Unsigned(lower) + " · " + factors + " = " + Unsigned(part);
      }
      lines.push_back(Factored({power}) + " → " + factors);
      product += (product.empty() ? "" : " · ") + Unsigned(part);
    }
    lines.push_back("φ(n) = " + (powers.size() > 1 ? product + " = " : "") + Unsigned(phi));
    document.push_back(Working(lines));
  }

  if (!publicExponent) {
    document.push_back(Paragraph(
        "No key row is selected, so Eve has no public exponent e to invert yet: select a key "
        "under Public Keys and press Break again, and she computes its d from this φ."));
    SafetyTable(document, m, log10Rate, own);
    return document;
  }
  const u64 ue = static_cast<u64>(e);
  document.push_back(Paragraph("d is the inverse of e = " + Signed(e) +
                               " modulo φ = " + Unsigned(phi) +
                               ", found by extended Euclid just as for the key lists:"));
  const InverseWorking working = InverseSteps(ue, phi);
  document.push_back(Working(working.lines));
  if (working.gcd != 1) {
    document.push_back(Warning(
        "e = " + Signed(e) + " shares the factor " + Unsigned(working.gcd) +
        " with φ(n) = " + Unsigned(phi) +
        ": no d undoes it for every message, since e gives some different messages the same "
        "cipher. Eve cannot read the message this way, and neither can the key's owner: " +
        (listedD ? "the listed d = " + Signed(*listedD) + " does not decrypt every number either."
                 : "no d decrypts every number.")));
    SafetyTable(document, m, log10Rate, own);
    return document;
  }
  const auto d = static_cast<std::int64_t>(working.inverse);
  if (other) {
    document.push_back(Paragraph("Eve has the private key (n, d) = (" + Signed(n) + ", " +
                                 Signed(d) + "). What only " + Owner(*other) +
                                 " could do, Eve now does too: read what anyone encrypts for " +
                                 Who(*other) + ", and sign in " + Whose(*other) + " name."));
  } else if (!listedD) {
    document.push_back(Paragraph("Eve has the private key (n, d) = (" + Signed(n) + ", " +
                                 Signed(d) +
                                 "). No key row is selected, so there is no listed "
                                 "d to compare it with."));
  } else if (*listedD == d) {
    document.push_back(
        Paragraph("This is the d of the Private Keys list: Eve has the private key "
                  "(n, d) = (" +
                  Signed(n) + ", " + Signed(d) + ")."));
  } else {
    document.push_back(Paragraph("The Private Keys list shows d = " + Signed(*listedD) +
                                 ", a different number: see below whether the two read the "
                                 "message alike."));
  }

  // 3. The message.
  if (other) {
    ReadsIntercepted(document, *other, n, working.inverse);
    SafetyTable(document, m, log10Rate, own);
    return document;
  }
  document.push_back(Heading("3. Eve reads the intercepted numbers"));
  if (whose()) {
    bool sameAsOwner = true, read = false;
    document.push_back(Working(cipherLines(
        [&](std::int64_t c) {
          read = true;
          const std::int64_t plain = ModPow(c, d, n);
          std::string line = Power(Operand(c), Unsigned(working.inverse)) + " mod " + Signed(n) +
                             " = " + Signed(plain);
          if (listedD && *listedD != d) {
            const std::int64_t owner = ModPow(c, *listedD, n);
            if (owner != plain) {
              line += " (the listed d gives " + Signed(owner) + ")";
              sameAsOwner = false;
            }
          }
          return line;
        },
        true)));
    if (listedD && sameAsOwner && read) {
      document.push_back(Paragraph("The owner of the private key reads the same numbers."));
    }
  }
  SafetyTable(document, m, log10Rate, own);
  return document;
}

}  // namespace

Document Attack(std::int64_t n, std::optional<std::int64_t> publicExponent,
                std::optional<std::int64_t> listedD, const NumberFields& cipherNumbers,
                std::optional<PublicKey> writtenWith, const Clock& clock) {
  return Eavesdrop(n, publicExponent, listedD, cipherNumbers, writtenWith, clock, nullptr);
}

Document Attack(std::int64_t n, std::int64_t e, const Interception& interception,
                const Clock& clock) {
  NumberFields first{};
  for (std::size_t i = 0;
       interception.numbers && i < first.size() && i < interception.numbers->size(); ++i) {
    first[i] = (*interception.numbers)[i];
  }
  return Eavesdrop(n, e, std::nullopt, first, std::nullopt, clock, &interception);
}

}  // namespace explain
