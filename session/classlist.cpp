// SPDX-License-Identifier: MIT
#include "session/classlist.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

#include "arith/arith.h"
#include "arith/batchgcd.h"
#include "arith/primes.h"
#include "explain/format.h"
#include "explain/signature.h"
#include "text/ansi.h"
#include "text/fileio.h"
#include "text/memotext.h"

namespace session {

namespace {

using u64 = std::uint64_t;

// A class list larger than a memo is no class list.
constexpr std::size_t kClassListCapacity = kMemoCapacity;

// Bytes(utf8): a UTF-8 text as a failure's bytes.
std::string Bytes(std::string_view utf8) { return Windows1252Bytes(utf8); }

// Quoted(name): a file's name quoted in a failure, as bytes.
std::string Quoted(std::string_view utf8) { return "'" + Bytes(ShortName(utf8)) + "'"; }

// FindShared(keys): the keys whose moduli share a factor with another's (batch
// GCD), and for the first of them the first key they share it with.
void FindShared(ClassKeyList& keys) {
  keys.shared.clear();
  keys.sharing = 0;
  const std::vector<ClassKey>& list = keys.list.keys;
  std::vector<u64> moduli;
  moduli.reserve(list.size());
  for (const ClassKey& key : list) moduli.push_back(Magnitude(key.n));
  if (moduli.size() < 2) return;
  const std::vector<u64> gcds = BatchGcd(moduli).gcds;
  std::vector<std::size_t> flagged;
  for (std::size_t i = 0; i < gcds.size(); ++i) {
    if (gcds[i] > 1) flagged.push_back(i);
  }
  keys.sharing = flagged.size();
  // A flagged modulus shares a factor with at least one other flagged modulus.
  for (std::size_t a = 0; a < flagged.size() && keys.shared.size() < kSharedPairsShown; ++a) {
    for (const std::size_t b : flagged) {
      if (b == flagged[a]) continue;
      const u64 g = std::gcd(moduli[flagged[a]], moduli[b]);
      if (g < 2) continue;
      const SharedFactor pair{std::min(flagged[a], b), std::max(flagged[a], b), g};
      if (std::find(keys.shared.begin(), keys.shared.end(), pair) == keys.shared.end()) {
        keys.shared.push_back(pair);
      }
      break;
    }
  }
}

// SharedText(keys, pair): the warning for one pair of keys that share a factor.
std::string SharedText(const std::vector<ClassKey>& keys, const SharedFactor& pair) {
  const ClassKey &a = keys[pair.first], &b = keys[pair.second];
  return explain::SharedPrime(ShortName(a.name), Magnitude(a.n), ShortName(b.name), Magnitude(b.n));
}

// Named(shared): how many keys the pairs name.
std::size_t Named(const std::vector<SharedFactor>& shared) {
  std::vector<std::size_t> keys;
  for (const SharedFactor& pair : shared) {
    for (const std::size_t key : {pair.first, pair.second}) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
  }
  return keys.size();
}

// More(shown, all, one, many): "… and 3 more rows" when not all were named; empty when all were.
std::string More(std::size_t shown, std::size_t all, const char* one, const char* many) {
  if (all <= shown) return "";
  return "… and " + std::to_string(all - shown) + " more " + (all - shown == 1 ? one : many);
}

constexpr const char* kSharingKey = "key shares a factor with another key";
constexpr const char* kSharingKeys = "keys share a factor with another key";

// RowsFailure(keys): the rows that did not read, as the failure box names them.
std::string RowsFailure(const ClassKeyList& keys) {
  const std::vector<ClassListError>& errors = keys.list.errors;
  const std::size_t read = keys.list.keys.size();
  std::string text =
      read == 0 ? "No key in " + Quoted(keys.file) + ":"
                : std::to_string(errors.size()) + (errors.size() == 1 ? " row" : " rows") + " of " +
                      Quoted(keys.file) + (errors.size() == 1 ? " does" : " do") +
                      " not read and " + (errors.size() == 1 ? "is" : "are") + " left out; the " +
                      std::to_string(read) + (read == 1 ? " key" : " keys") + " that read " +
                      (read == 1 ? "is" : "are") + " listed:";
  for (std::size_t i = 0; i < errors.size() && i < kRowErrorsShown; ++i) {
    text += "\n" + Bytes(errors[i].Text());
  }
  const std::string more = More(kRowErrorsShown, errors.size(), "row", "rows");
  return more.empty() ? text : text + "\n" + Bytes(more);
}

// ReplacedTexts(list): the first notes of names given twice, and how many more.
std::vector<std::string> ReplacedTexts(const ClassList& list) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.replaced.size() && i < kRowErrorsShown; ++i) {
    ClassListReplacement shown = list.replaced[i];
    shown.name = ShortName(shown.name);
    lines.push_back(shown.Text() + ".");
  }
  if (const std::string more =
          More(kRowErrorsShown, list.replaced.size(), "name given twice", "names given twice");
      !more.empty()) {
    lines.push_back(more + ".");
  }
  return lines;
}

// Digits(value): how many decimal digits it has.
int Digits(u64 value) {
  int digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

// RepeatText(repeat): why the keys share primes, with the chance of it.
std::string RepeatText(const PrimeRepeat& repeat) {
  const std::string keys = std::to_string(repeat.keys), digits = std::to_string(repeat.digits);
  const std::string draws = explain::Grouped(2 * static_cast<u64>(repeat.keys));
  const std::string primes = explain::Grouped(repeat.primes);
  std::string text =
      "There are only " + primes + " primes of " + digits + " digits, and the " + keys +
      (repeat.keys == 1 ? " key" : " keys") + " of this list whose moduli have " +
      std::to_string(2 * repeat.digits - 1) + " or " + std::to_string(2 * repeat.digits) +
      " digits (the length of a product of two such primes) drew " + draws + " of them. ";
  if (repeat.chance >= 1) {
    return text + draws + " draws among " + primes +
           " primes cannot all differ: some prime is certain to be drawn twice.";
  }
  text += "When each key is two distinct primes of " + digits +
          " digits drawn at random (as the Exercise page and Random on the Keys page draw them), "
          "some prime is drawn twice with probability " +
          PercentText(repeat.chance) + " (the birthday paradox: " + draws + " draws among " +
          primes + ")";
  return text + (repeat.chance >= 0.5
                     ? ", so a shared prime is what this class should expect, however good the "
                       "random generator."
                     : ", so a shared prime by chance is unlikely here: more likely two students "
                       "typed the same p, or their primes came from a poor random generator.");
}

// What the pane says of a class list: a summary, kept small for any list.
struct ClassListSummary {
  std::string file;
  std::size_t keys = 0;
  std::vector<std::string> errors;  // the first kRowErrorsShown
  std::size_t errorCount = 0;
  std::vector<std::string> replaced;  // the first kRowErrorsShown, and how many more
  std::vector<std::string> shared;    // the first kSharedPairsShown pairs
  std::size_t named = 0;              // the keys they name
  std::size_t sharing = 0;
  std::optional<PrimeRepeat> repeat;
};

explain::Document ClassListDocument(const ClassListSummary& summary) {
  explain::Document document{explain::Heading("The class’s keys: " + ShortName(summary.file))};
  document.push_back(explain::Paragraph(
      std::to_string(summary.keys) + (summary.keys == 1 ? " key" : " keys") +
      " read. Choose a row (a click, or the arrow keys) to make its key theirs: then Encrypt for "
      "them, Verify their signature, or Break their key as Eve."));
  if (summary.errorCount > 0) {
    std::vector<std::string> lines = summary.errors;
    if (const std::string more = More(lines.size(), summary.errorCount, "row", "rows");
        !more.empty()) {
      lines.push_back(more);
    }
    document.push_back(explain::Warning(
        std::to_string(summary.errorCount) +
        (summary.errorCount == 1 ? " row does not read and is left out; a key line is name,n,e."
                                 : " rows do not read and are left out; a key line is name,n,e.")));
    document.push_back(explain::Working(lines));
  }
  if (!summary.replaced.empty()) {
    document.push_back(explain::Warning(
        "A name given twice is one key: the later line replaces the earlier one, as a student who "
        "appends a new key means."));
    document.push_back(explain::Working(summary.replaced));
  }
  if (summary.sharing > 0) {
    document.push_back(explain::Heading("Keys that share a prime"));
    document.push_back(explain::Paragraph(
        std::to_string(summary.sharing) +
        " keys of the list share a factor with another key (batch GCD over all the moduli). "
        "Euclid's algorithm takes a number of steps that grows only with the digits of two "
        "moduli, so their gcd is quick however large the primes are, and a gcd above 1 is a "
        "factor both share: Eve gets it without factoring anything. This is what the Common "
        "factor attack on the Attacks page finds."));
    if (summary.repeat) {
      document.push_back(explain::Paragraph(RepeatText(*summary.repeat)));
      document.push_back(explain::Paragraph(
          "Real keys draw primes of hundreds of digits, among so many primes that two students "
          "drawing the same one by chance is out of the question: a shared prime there comes "
          "from a poor random generator."));
    } else {
      document.push_back(explain::Paragraph(
          "It happens when primes come from a poor random generator, or when two students type "
          "the same p."));
    }
    for (const std::string& shared : summary.shared) document.push_back(explain::Warning(shared));
    if (const std::string more = More(summary.named, summary.sharing, kSharingKey, kSharingKeys);
        !more.empty()) {
      document.push_back(explain::Paragraph(more + "."));
    }
  }
  return document;
}

// ReadFileBytes(path, shown): the bytes of a regular file of at most
// kClassListCapacity bytes; fails naming the file and the reason.
std::string ReadFileBytes(const std::string& path, std::string_view shown) {
  std::string bytes;
  try {
    FileReader file(path, Opening::NoWait);
    char buffer[1 << 16];
    while (const std::size_t read = file.Read(buffer, sizeof buffer)) {
      bytes.append(buffer, read);
      if (bytes.size() > kClassListCapacity) {
        throw EFileSystem("more than " + std::to_string(kClassListCapacity) +
                          " bytes, more than a class list holds");
      }
    }
  } catch (const EFileSystem& failure) {
    throw EFileSystem("Cannot open " + Quoted(shown) + ": " + failure.what());
  }
  return bytes;
}

}  // namespace

// --- the chance of a shared prime -----------------------------------------------------

std::uint64_t PrimesOfDigits(int digits) {
  // π(10^k) for k = 0 … 10.
  static constexpr std::array<u64, 11> kBelow = {0,     4,      25,      168,      1229,     9592,
                                                 78498, 664579, 5761455, 50847534, 455052511};
  if (digits < 1 || digits > 10) return 0;
  return kBelow[static_cast<std::size_t>(digits)] - kBelow[static_cast<std::size_t>(digits - 1)];
}

double RepeatChance(std::uint64_t primes, std::size_t keys) {
  if (keys == 0) return 0;
  if (primes < 2 || 2 * static_cast<u64>(keys) > primes) return 1;
  // No repeat: Π (P − 2i)(P − 2i − 1) / (P(P − 1)), each factor 1 − 2i(2P − 2i − 1) / (P(P − 1)),
  // summed as logarithms so that a small chance keeps its digits.
  const long double p = static_cast<long double>(primes);
  long double logNone = 0;
  for (std::size_t i = 1; i < keys; ++i) {
    const long double twice = 2.0L * static_cast<long double>(i);
    logNone += std::log1p(-twice * (2.0L * p - twice - 1.0L) / (p * (p - 1.0L)));
  }
  return static_cast<double>(-std::expm1(logNone));
}

std::string PercentText(double chance) {
  const double percent = 100 * chance;
  const double smaller = std::min(percent, 100 - percent);
  if (smaller <= 0) return percent <= 0 ? "0%" : "100%";
  if (smaller < 1e-7) return percent < 50 ? "less than 0.0000001%" : "more than 99.9999999%";
  const int decimals = std::max(0, 1 - static_cast<int>(std::floor(std::log10(smaller))));
  char text[64];
  std::snprintf(text, sizeof text, "%.*f%%", decimals, percent);
  return text;
}

std::optional<PrimeRepeat> ClassRoster::Repeat() const {
  if (keys_.shared.empty()) return std::nullopt;
  const SharedFactor& first = keys_.shared.front();
  // The prime they share: the gcd, or a prime of it when the moduli are equal.
  u64 prime = first.gcd;
  if (!IsPrime(prime)) {
    const std::vector<u64> factors = DistinctPrimeFactors(prime);
    if (factors.empty()) return std::nullopt;
    prime = factors.front();
  }
  PrimeRepeat repeat;
  repeat.digits = Digits(prime);
  repeat.primes = PrimesOfDigits(repeat.digits);
  if (repeat.primes == 0) return std::nullopt;
  // Two primes of D digits make a modulus of 2D − 1 or 2D digits.
  for (const ClassKey& key : keys_.list.keys) {
    const int digits = Digits(Magnitude(key.n));
    if (digits == 2 * repeat.digits - 1 || digits == 2 * repeat.digits) ++repeat.keys;
  }
  repeat.chance = RepeatChance(repeat.primes, repeat.keys);
  return repeat;
}

// --- the roster -----------------------------------------------------------------------------

void ClassRoster::Changed() {
  FindShared(keys_);
  ++version_;
}

Membership ClassRoster::Put(std::string_view name, std::int64_t n, std::int64_t e) {
  std::vector<ClassKey>& keys = keys_.list.keys;
  Membership membership = Membership::Added;
  const auto at =
      std::find_if(keys.begin(), keys.end(), [&](const ClassKey& key) { return key.name == name; });
  if (at != keys.end()) {
    if (at->n == n && at->e == e) return Membership::Same;
    keys.erase(at);
    membership = Membership::Replaced;
  }
  keys.push_back({0, std::string(name), n, e});
  Changed();
  return membership;
}

bool ClassRoster::Remove(std::string_view name) {
  std::vector<ClassKey>& keys = keys_.list.keys;
  const auto at =
      std::find_if(keys.begin(), keys.end(), [&](const ClassKey& key) { return key.name == name; });
  if (at == keys.end()) return false;
  keys.erase(at);
  Changed();
  return true;
}

// --- files ----------------------------------------------------------------------------------

Outcome ClassRoster::Open(const std::string& path, std::string_view shown) {
  Outcome outcome;
  std::string bytes;
  try {
    bytes = ReadFileBytes(path, shown);
  } catch (const EFileSystem& failure) {
    outcome.failure = failure.what();
    return outcome;
  }
  return Take(bytes, shown);
}

Outcome ClassRoster::Take(std::string_view bytes, std::string_view shown) {
  ClassKeyList keys;
  keys.file = std::string(shown);
  keys.list = ReadClassList(bytes);
  keys_ = std::move(keys);
  Changed();

  Outcome outcome;
  const ClassList& list = keys_.list;
  if (!list.errors.empty()) {
    outcome.failure = RowsFailure(keys_);
  } else if (list.keys.empty()) {
    outcome.failure = Quoted(keys_.file) +
                      " holds no key: a class list has a line name,n,e "
                      "for each key";
  }
  ClassListSummary summary{keys_.file,          list.keys.size(),    {},
                           list.errors.size(),  ReplacedTexts(list), {},
                           Named(keys_.shared), keys_.sharing,       Repeat()};
  for (std::size_t i = 0; i < list.errors.size() && i < kRowErrorsShown; ++i) {
    summary.errors.push_back(explain::Shortened(list.errors[i].Text(), kErrorLineCharacters));
  }
  for (const SharedFactor& pair : keys_.shared) {
    summary.shared.push_back(SharedText(list.keys, pair));
  }
  outcome.explanation = [summary = std::move(summary)] { return ClassListDocument(summary); };
  outcome.showPane = keys_.sharing > 0 || !list.replaced.empty();
  return outcome;
}

Outcome ClassRoster::Append(const std::string& path, std::string_view shown, std::string_view name,
                            std::int64_t n, std::int64_t e) const {
  Outcome outcome;
  const std::string line = KeyLine(name, n, e);
  // What the file holds for this name already; a file that does not read is
  // left to the append, which names its reason.
  std::optional<ClassKey> earlier;
  try {
    for (const ClassKey& key : ReadClassList(ReadFileBytes(path, shown)).keys) {
      if (key.name == name) earlier = key;
    }
  } catch (const EFileSystem&) {
  }
  if (earlier && earlier->n == n && earlier->e == e) {
    outcome.failure = Quoted(shown) + " holds this key line already, on line " +
                      std::to_string(earlier->line) + ": nothing is appended";
    return outcome;
  }
  try {
    AppendToFile(path, [&](std::string_view end) { return KeyLineToAppend(end, name, n, e); });
  } catch (const EFileSystem& failure) {
    outcome.failure = "Cannot append to " + Quoted(shown) + ": " + failure.what();
    return outcome;
  }
  outcome.explanation = [line = KeyLine(ShortName(name), n, e), file = ShortName(shown), earlier] {
    explain::Document document{explain::Heading("My key line, appended to " + file),
                               explain::Working({line})};
    if (earlier) {
      document.push_back(explain::Warning(
          "The file held another key for this name, on line " + std::to_string(earlier->line) +
          " (n = " + explain::Signed(earlier->n) + ", e = " + explain::Signed(earlier->e) +
          "): the line appended replaces it, as a later line of a name replaces an earlier one "
          "when the list is opened."));
    }
    document.push_back(explain::Paragraph(
        "When every student appends a line to the same file, Open class list shows the whole "
        "class’s keys. d is never part of a key line: it stays on this computer, in the Keys "
        "page’s row."));
    return document;
  };
  return outcome;
}

// --- warnings -------------------------------------------------------------------------------

std::vector<std::string> ClassRoster::Warnings() const {
  std::vector<std::string> warnings;
  const ClassList& list = keys_.list;
  for (const SharedFactor& pair : keys_.shared) warnings.push_back(SharedText(list.keys, pair));
  if (const std::string more = More(Named(keys_.shared), keys_.sharing, kSharingKey, kSharingKeys);
      !more.empty()) {
    warnings.push_back(more + ".");
  }
  if (const std::optional<PrimeRepeat> repeat = Repeat(); repeat && repeat->chance >= 0.5) {
    warnings.push_back("With " + std::to_string(repeat->keys) + " keys of primes of " +
                       std::to_string(repeat->digits) + " digits (" +
                       explain::Grouped(repeat->primes) +
                       " primes), a shared prime comes with probability " +
                       PercentText(repeat->chance) + ": what the Common factor attack finds.");
  }
  for (std::size_t i = 0; i < list.errors.size() && i < kRowErrorsShown; ++i) {
    warnings.push_back(list.errors[i].Text() + " (left out).");
  }
  for (std::string& replaced : ReplacedTexts(list)) warnings.push_back(std::move(replaced));
  return warnings;
}

// --- names in texts ---------------------------------------------------------------------------

std::string ShortName(std::string_view name) { return explain::Shortened(name, kQuotedNameCharacters); }

}  // namespace session
