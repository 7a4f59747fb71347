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
#include "text/translate.h"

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
  // The pairs hold positions in the key vector, so an erase or a new list makes the old ones
  // meaningless. They are dropped before the early return below, which leaves a list of fewer than
  // two keys with no pairs and a count of 0.
  keys.shared.clear();
  keys.sharing = 0;
  const std::vector<ClassKey>& list = keys.list.keys;
  // Position i here is position i in the list; the flagged positions and the pairs rely on that.
  std::vector<u64> moduli;
  moduli.reserve(list.size());
  for (const ClassKey& key : list) moduli.push_back(Magnitude(key.n));
  if (moduli.size() < 2) return;
  const std::vector<u64> gcds = BatchGcd(moduli).gcds;
  std::vector<std::size_t> flagged;
  for (std::size_t i = 0; i < gcds.size(); ++i) {
    if (gcds[i] > 1) flagged.push_back(i);
  }
  // Counts all flagged keys, while the pairs stop at kSharedPairsShown. The callers turn the
  // difference into an "and more" line.
  keys.sharing = flagged.size();
  // A flagged modulus shares a factor with at least one other flagged modulus.
  for (std::size_t a = 0; a < flagged.size() && keys.shared.size() < kSharedPairsShown; ++a) {
    // Takes the first partner found for each flagged key, not all of them. Moduli 15, 21 and 77
    // are all flagged: 15 finds 21 (gcd 3), 21 finds 15 again, which is the same pair, and 77
    // passes over 15 (gcd 1) and finds 21 (gcd 7). The result is two pairs for three keys.
    for (const std::size_t b : flagged) {
      // A modulus compared with itself would give itself as the gcd. Two different keys with equal
      // moduli are still compared, and their gcd is the whole modulus.
      if (b == flagged[a]) continue;
      const u64 g = std::gcd(moduli[flagged[a]], moduli[b]);
      if (g < 2) continue;
      // The smaller position goes first, so a pair found from either side compares equal and is
      // stored once.
      const SharedFactor pair{std::min(flagged[a], b), std::max(flagged[a], b), g};
      if (std::find(keys.shared.begin(), keys.shared.end(), pair) == keys.shared.end()) {
        keys.shared.push_back(pair);
      }
      // Leaves the search after a pair that was stored already as well, so one key adds at most
      // one pair.
      break;
    }
  }
}

// SharedText(keys, pair): the warning for one pair of keys that share a factor.
std::string SharedText(const std::vector<ClassKey>& keys, const SharedFactor& pair) {
  // keys must be the vector the pair was computed from, unchanged since: the positions are used
  // without a range check.
  const ClassKey &a = keys[pair.first], &b = keys[pair.second];
  return explain::SharedPrime(ShortName(a.name), Magnitude(a.n), ShortName(b.name), Magnitude(b.n));
}

// Named(shared): how many keys the pairs name.
std::size_t Named(const std::vector<SharedFactor>& shared) {
  // A key in several pairs counts once: (0, 1) and (1, 2) name three keys. The linear search stays
  // cheap because FindShared limits the number of pairs.
  std::vector<std::size_t> keys;
  for (const SharedFactor& pair : shared) {
    for (const std::size_t key : {pair.first, pair.second}) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
  }
  return keys.size();
}

// More(shown, all, what): "… and 3 more rows" when not all were named; empty
// when all were. what: a plural text with %n (marked in context session/classlist).
std::string More(std::size_t shown, std::size_t all, const char* what) {
  // The test also guards the unsigned subtraction below, which would wrap round to a huge count if
  // shown were larger than all.
  if (all <= shown) return "";
  return i18n::translate("session/classlist", what, nullptr, all - shown);
}

// These texts are only marked for translation here; More translates them at run time, where the
// count that selects the plural form is known.
constexpr const char* kMoreRows = QT_TRANSLATE_N_NOOP("session/classlist", "… and %n more row(s)");
constexpr const char* kMoreSharing = QT_TRANSLATE_N_NOOP(
    "session/classlist", "… and %n more key(s) share(s) a factor with another key");
constexpr const char* kMoreReplaced =
    QT_TRANSLATE_N_NOOP("session/classlist", "… and %n more name(s) given twice");

// RowsFailure(keys): the rows that did not read, as the failure box names them.
std::string RowsFailure(const ClassKeyList& keys) {
  const std::vector<ClassListError>& errors = keys.list.errors;
  const std::size_t read = keys.list.keys.size();
  // "2 rows of 'class.csv' do not read and are left out; the 1 key that read is listed:"
  std::string text =
      read == 0
          ? i18n::Format(i18n::translate("session/classlist", "No key in %1:"), Quoted(keys.file))
          : i18n::Format(i18n::translate("session/classlist",
                                         "%n row(s) of %1 do(es) not read and is (are) left out;",
                                         nullptr, errors.size()),
                         Quoted(keys.file)) +
                i18n::translate("session/classlist",
                                " the %n key(s) that read is (are) listed:", nullptr, read);
  // An error's text is UTF-8 and the failure is kept as Windows-1252 bytes, hence the conversion
  // of each line, as Quoted does for the file name.
  for (std::size_t i = 0; i < errors.size() && i < kRowErrorsShown; ++i) {
    text += "\n" + Bytes(errors[i].Text());
  }
  // The limit is passed, not the number of rows written. With fewer errors than the limit More
  // returns an empty text, so both cases come out right.
  const std::string more = More(kRowErrorsShown, errors.size(), kMoreRows);
  return more.empty() ? text : text + "\n" + Bytes(more);
}

// ReplacedTexts(list): the first notes of names given twice, and how many more.
std::vector<std::string> ReplacedTexts(const ClassList& list) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.replaced.size() && i < kRowErrorsShown; ++i) {
    // A copy, so that shortening the name for display leaves the list's own entry whole.
    ClassListReplacement shown = list.replaced[i];
    shown.name = ShortName(shown.name);
    lines.push_back(shown.Text() + ".");
  }
  // The closing line is part of the returned vector, so a caller must not add another one for the
  // names left over.
  if (const std::string more = More(kRowErrorsShown, list.replaced.size(), kMoreReplaced);
      !more.empty()) {
    lines.push_back(more + ".");
  }
  return lines;
}

// Digits(value): how many decimal digits it has.
int Digits(u64 value) {
  // Starts at 1 so that 0 counts as one digit; 999 goes to 99 and then 9, which makes 3.
  int digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

// RepeatText(repeat): why the keys share primes, with the chance of it.
std::string RepeatText(const PrimeRepeat& repeat) {
  // A key is two draws, one for each of its primes: 20 keys make 40 draws.
  const std::string draws = explain::Grouped(2 * static_cast<u64>(repeat.keys));
  const std::string primes = explain::Grouped(repeat.primes);
  const std::string text = i18n::Format(
      i18n::translate("session/classlist",
                      "There are only %1 primes of %2 digits, and the %n key(s) of this list whose "
                      "moduli have %3 or %4 digits (the length of a product of two such primes) "
                      "drew %5 of them. ",
                      nullptr, repeat.keys),
      primes, repeat.digits, 2 * repeat.digits - 1, 2 * repeat.digits, draws);
  if (repeat.chance >= 1) {
    return text + i18n::Format(i18n::translate("session/classlist",
                                               "%1 draws among %2 primes cannot all differ: some "
                                               "prime is certain to be drawn twice."),
                               draws, primes);
  }
  // At even odds the explanation turns round, from coincidence being expected to a typed or badly
  // generated prime being likelier. For the 1061 primes of four digits that happens between 19
  // keys (about 48%) and 20 keys (about 52%).
  return text +
         i18n::Format(
             repeat.chance >= 0.5
                 ? i18n::translate("session/classlist",
                                   "When each key is two distinct primes of %1 digits drawn at "
                                   "random (as the Exercise page and Random on the Keys page draw "
                                   "them), some prime is drawn twice with probability %2 (the "
                                   "birthday paradox: %3 draws among %4), so a shared prime is "
                                   "what this class should expect, however good the random "
                                   "generator.")
                 : i18n::translate("session/classlist",
                                   "When each key is two distinct primes of %1 digits drawn at "
                                   "random (as the Exercise page and Random on the Keys page draw "
                                   "them), some prime is drawn twice with probability %2 (the "
                                   "birthday paradox: %3 draws among %4), so a shared prime by "
                                   "chance is unlikely here: more likely two students typed the "
                                   "same p, or their primes came from a poor random generator."),
             repeat.digits, PercentText(repeat.chance), draws, primes);
}

// What the pane says of a class list: a summary, kept small for any list.
struct ClassListSummary {
  // The summary owns copies of its texts, so a document built from it later does not depend on the
  // list still being the same.
  std::string file;
  std::size_t keys = 0;
  std::vector<std::string> errors;  // the first kRowErrorsShown
  std::size_t errorCount = 0;
  std::vector<std::string> replaced;  // the first kRowErrorsShown, and how many more
  std::vector<std::string> shared;    // the first kSharedPairsShown pairs
  std::size_t named = 0;              // the keys they name
  // All the keys that share a factor. It can exceed named, because the pairs are limited, and the
  // excess is what the last line of the section counts.
  std::size_t sharing = 0;
  // None when no keys share a factor or when the shared prime has more digits than PrimesOfDigits
  // covers.
  std::optional<PrimeRepeat> repeat;
};

explain::Document ClassListDocument(const ClassListSummary& summary) {
  explain::Document document{explain::Heading(i18n::Format(
      i18n::translate("session/classlist", "The class’s keys: %1"), ShortName(summary.file)))};
  document.push_back(explain::Paragraph(i18n::translate(
      "session/classlist",
      "%n key(s) read. Choose a row (a click, or the arrow keys) to make its key theirs: then "
      "Encrypt for them, Verify their signature, or Break their key as Eve.",
      nullptr, summary.keys)));
  if (summary.errorCount > 0) {
    std::vector<std::string> lines = summary.errors;
    // Take has already limited the errors, so lines.size() is the number shown and errorCount the
    // full number.
    if (const std::string more = More(lines.size(), summary.errorCount, kMoreRows); !more.empty()) {
      lines.push_back(more);
    }
    document.push_back(explain::Warning(
        i18n::translate("session/classlist",
                        "%n row(s) do(es) not read and is (are) left out; a key line is name,n,e.",
                        nullptr, summary.errorCount)));
    document.push_back(explain::Working(lines));
  }
  // No "and more" line is added here: ReplacedTexts has already put it at the end of these lines.
  if (!summary.replaced.empty()) {
    document.push_back(explain::Warning(i18n::translate(
        "session/classlist",
        "A name given twice is one key: the later line replaces the earlier one, as a student who "
        "appends a new key means.")));
    document.push_back(explain::Working(summary.replaced));
  }
  if (summary.sharing > 0) {
    document.push_back(
        explain::Heading(i18n::translate("session/classlist", "Keys that share a prime")));
    document.push_back(explain::Paragraph(i18n::Format(
        i18n::translate(
            "session/classlist",
            "%1 keys of the list share a factor with another key (batch GCD over all the moduli). "
            "Euclid's algorithm takes a number of steps that grows only with the digits of two "
            "moduli, so their gcd is quick however large the primes are, and a gcd above 1 is a "
            "factor both share: Eve gets it without factoring anything. This is what the Common "
            "factor attack on the Attacks page finds."),
        summary.sharing)));
    // With a repeat the text can give the odds for primes of that length; without one it can name
    // only the usual causes.
    if (summary.repeat) {
      document.push_back(explain::Paragraph(RepeatText(*summary.repeat)));
      document.push_back(explain::Paragraph(i18n::translate(
          "session/classlist",
          "Real keys draw primes of hundreds of digits, among so many primes that two students "
          "drawing the same one by chance is out of the question: a shared prime there comes "
          "from a poor random generator.")));
    } else {
      document.push_back(explain::Paragraph(
          i18n::translate("session/classlist",
                          "It happens when primes come from a poor random generator, or when two "
                          "students type the same p.")));
    }
    for (const std::string& shared : summary.shared) document.push_back(explain::Warning(shared));
    if (const std::string more = More(summary.named, summary.sharing, kMoreSharing);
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
      // Checked after each block instead of asking for the size beforehand, so an oversized file
      // is given up after at most one buffer of 64 KiB beyond the limit.
      if (bytes.size() > kClassListCapacity) {
        // Thrown inside the try on purpose: the handler below catches it too and puts the file's
        // name in front, as for a failure of the reader.
        throw EFileSystem(
            i18n::Format(i18n::translate("session/classlist",
                                         "more than %1 bytes, more than a class list holds"),
                         kClassListCapacity));
      }
    }
  } catch (const EFileSystem& failure) {
    throw EFileSystem(i18n::Format(i18n::translate("session/classlist", "Cannot open %1: %2"),
                                   Quoted(shown), failure.what()));
  }
  return bytes;
}

}  // namespace

// --- the chance of a shared prime -----------------------------------------------------

std::uint64_t PrimesOfDigits(int digits) {
  // π(10^k) for k = 0 … 10.
  static constexpr std::array<u64, 11> kBelow = {0,     4,      25,      168,      1229,     9592,
                                                 78498, 664579, 5761455, 50847534, 455052511};
  // The lower bound keeps the index digits − 1 from going below 0, the upper one keeps digits
  // inside the table. Callers read 0 as "not known" and not as "no such primes".
  if (digits < 1 || digits > 10) return 0;
  // The primes below 10^D less those below 10^(D − 1): for four digits 1229 − 168 = 1061, for one
  // digit 4 − 0 = 4.
  return kBelow[static_cast<std::size_t>(digits)] - kBelow[static_cast<std::size_t>(digits - 1)];
}

// The chance that keys, each made of two distinct primes, have some prime in common. With 4 primes
// and 2 keys the second key must take exactly the two primes left over, one pair of six, so no
// repeat has chance 1/6 and the result is 5/6.
double RepeatChance(std::uint64_t primes, std::size_t keys) {
  if (keys == 0) return 0;
  // More draws than primes must repeat one. Leaving here also keeps the loop valid: the divisor
  // P(P − 1) is not zero, and P − 2i is at least 2, so the argument of log1p stays above −1 and
  // the logarithm is finite.
  if (primes < 2 || 2 * static_cast<u64>(keys) > primes) return 1;
  // No repeat: Π (P − 2i)(P − 2i − 1) / (P(P − 1)), each factor 1 − 2i(2P − 2i − 1) / (P(P − 1)),
  // summed as logarithms so that a small chance keeps its digits.
  const long double p = static_cast<long double>(primes);
  long double logNone = 0;
  // Starts at 1 because the first key has nothing to collide with; a single key therefore gives
  // chance 0.
  for (std::size_t i = 1; i < keys; ++i) {
    const long double twice = 2.0L * static_cast<long double>(i);
    logNone += std::log1p(-twice * (2.0L * p - twice - 1.0L) / (p * (p - 1.0L)));
  }
  // −expm1(x) is 1 − e^x without the subtraction from 1, which would cancel the leading digits
  // when the chance is tiny.
  return static_cast<double>(-std::expm1(logNone));
}

std::string PercentText(double chance) {
  const double percent = 100 * chance;
  // Precision follows the distance to the nearer end, 0 or 100, so that a chance close to
  // certainty is not rounded up to 100%.
  const double smaller = std::min(percent, 100 - percent);
  // Must come before the logarithm below, which has no finite value at 0.
  if (smaller <= 0) return percent <= 0 ? "0%" : "100%";
  if (smaller < 1e-7) {
    return percent < 50 ? i18n::translate("session/classlist", "less than 0.0000001%")
                        : i18n::translate("session/classlist", "more than 99.9999999%");
  }
  // Two significant digits of the smaller part, and no decimals from 10 upwards. A chance of
  // 0.00123 is 0.123%, whose logarithm rounds down to −1, so 2 decimals give 0.12%. For 99.96% the
  // smaller part is 0.04, so 3 decimals give 99.960%.
  const int decimals = std::max(0, 1 - static_cast<int>(std::floor(std::log10(smaller))));
  char text[64];
  std::snprintf(text, sizeof text, "%.*f%%", decimals, percent);
  return i18n::Decimal(text);
}

std::optional<PrimeRepeat> ClassRoster::Repeat() const {
  if (keys_.shared.empty()) return std::nullopt;
  const SharedFactor& first = keys_.shared.front();
  // The prime they share: the gcd, or a prime of it when the moduli are equal.
  u64 prime = first.gcd;
  // Equal moduli have the whole modulus as their gcd. For 15 and 15 that is 15, and one of its
  // primes, 3 or 5, must stand in for it, or the digit count below would be that of a modulus.
  if (!IsPrime(prime)) {
    const std::vector<u64> factors = DistinctPrimeFactors(prime);
    if (factors.empty()) return std::nullopt;
    prime = factors.front();
  }
  PrimeRepeat repeat;
  repeat.digits = Digits(prime);
  repeat.primes = PrimesOfDigits(repeat.digits);
  // The shared prime is too long for the table, so no odds can be given and the callers fall back
  // to text without them.
  if (repeat.primes == 0) return std::nullopt;
  // Two primes of D digits make a modulus of 2D − 1 or 2D digits.
  for (const ClassKey& key : keys_.list.keys) {
    // The keys are chosen by length alone, whether or not they share a factor, since all of them
    // took part in the draw. For four digits, 1009 · 1013 = 1022117 has 7 digits and 9967 · 9973 =
    // 99400891 has 8.
    const int digits = Digits(Magnitude(key.n));
    if (digits == 2 * repeat.digits - 1 || digits == 2 * repeat.digits) ++repeat.keys;
  }
  repeat.chance = RepeatChance(repeat.primes, repeat.keys);
  return repeat;
}

// --- the roster -----------------------------------------------------------------------------

void ClassRoster::Changed() {
  // Whatever alters keys_ has to end here: the pairs are positions and go stale with the first
  // erase. The version rises after they are rebuilt, so a new version number stands for a list and
  // pairs that agree.
  FindShared(keys_);
  ++version_;
}

// A name has one key. A changed key is erased and appended, so it moves to the end of the list and
// the positions of later keys shift. name must not be a view of a name stored in this list,
// because it is copied only after the erase.
Membership ClassRoster::Put(std::string_view name, std::int64_t n, std::int64_t e) {
  std::vector<ClassKey>& keys = keys_.list.keys;
  Membership membership = Membership::Added;
  const auto at =
      std::find_if(keys.begin(), keys.end(), [&](const ClassKey& key) { return key.name == name; });
  if (at != keys.end()) {
    // Returns before Changed, so putting the same key again neither repeats the batch GCD nor
    // raises the version.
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
  // An unknown name is no error: the list and its version stay as they were.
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
    // The list that was open stays in place, since keys_ is replaced only in Take. The message
    // already names the file, so nothing is added.
    outcome.failure = failure.what();
    return outcome;
  }
  return Take(bytes, shown);
}

Outcome ClassRoster::Take(std::string_view bytes, std::string_view shown) {
  ClassKeyList keys;
  keys.file = std::string(shown);
  keys.list = ReadClassList(bytes);
  // The old list goes even if the new one has bad rows or no key at all. Changed has to follow at
  // once, because the failure, the summary and Repeat below read the pairs it rebuilds from keys_.
  keys_ = std::move(keys);
  Changed();

  Outcome outcome;
  const ClassList& list = keys_.list;
  // A failure does not end the function: the rows that did read are listed and explained along
  // with it.
  if (!list.errors.empty()) {
    outcome.failure = RowsFailure(keys_);
  } else if (list.keys.empty()) {
    outcome.failure = i18n::Format(
        i18n::translate("session/classlist",
                        "%1 holds no key: a class list has a line name,n,e for each key"),
        Quoted(keys_.file));
  }
  // Filled by position, so the order must match the fields of ClassListSummary; the two empty
  // braces are errors and shared, which the loops below fill.
  ClassListSummary summary{keys_.file,          list.keys.size(),    {},
                           list.errors.size(),  ReplacedTexts(list), {},
                           Named(keys_.shared), keys_.sharing,       Repeat()};
  for (std::size_t i = 0; i < list.errors.size() && i < kRowErrorsShown; ++i) {
    summary.errors.push_back(explain::Shortened(list.errors[i].Text(), kErrorLineCharacters));
  }
  for (const SharedFactor& pair : keys_.shared) {
    summary.shared.push_back(SharedText(list.keys, pair));
  }
  // summary is moved from here on and must not be read again, which is why the next line asks
  // keys_.
  outcome.explanation = [summary = std::move(summary)] { return ClassListDocument(summary); };
  // Rows that do not read are no reason to show the pane, since the failure reports them already.
  outcome.showPane = keys_.sharing > 0 || !list.replaced.empty();
  return outcome;
}

// Writes to the file only; the open list is not changed, hence const. The file is read first, so
// that a line it holds already is not added twice and an older key of the same name can be
// mentioned.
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
  // Both numbers must match. The same name with another n or e is appended, and the later line
  // then takes over when the file is opened.
  if (earlier && earlier->n == n && earlier->e == e) {
    outcome.failure = i18n::Format(
        i18n::translate("session/classlist",
                        "%1 holds this key line already, on line %2: nothing is appended"),
        Quoted(shown), earlier->line);
    return outcome;
  }
  try {
    // The text is made inside the callback because it depends on the end of the file, which
    // AppendToFile passes in.
    AppendToFile(path, [&](std::string_view end) { return KeyLineToAppend(end, name, n, e); });
  } catch (const EFileSystem& failure) {
    outcome.failure = i18n::Format(i18n::translate("session/classlist", "Cannot append to %1: %2"),
                                   Quoted(shown), failure.what());
    return outcome;
  }
  // name and shown are views that may be gone when the explanation is built, so shortened copies
  // are captured. The line shown can thus have a shorter name than the one written to the file.
  outcome.explanation = [line = KeyLine(ShortName(name), n, e), file = ShortName(shown), earlier] {
    explain::Document document{
        explain::Heading(i18n::Format(
            i18n::translate("session/classlist", "My key line, appended to %1"), file)),
        explain::Working({line})};
    if (earlier) {
      document.push_back(explain::Warning(i18n::Format(
          i18n::translate("session/classlist",
                          "The file held another key for this name, on line %1 (n = %2, e = %3): "
                          "the line appended replaces it, as a later line of a name replaces an "
                          "earlier one when the list is opened."),
          earlier->line, explain::Signed(earlier->n), explain::Signed(earlier->e))));
    }
    document.push_back(explain::Paragraph(i18n::translate(
        "session/classlist",
        "When every student appends a line to the same file, Open class list shows the whole "
        "class’s keys. d is never part of a key line: it stays on this computer, in the Keys "
        "page’s row.")));
    return document;
  };
  return outcome;
}

// --- warnings -------------------------------------------------------------------------------

std::vector<std::string> ClassRoster::Warnings() const {
  std::vector<std::string> warnings;
  const ClassList& list = keys_.list;
  for (const SharedFactor& pair : keys_.shared) warnings.push_back(SharedText(list.keys, pair));
  // The pairs may name fewer keys than share a factor; the rest are counted here.
  if (const std::string more = More(Named(keys_.shared), keys_.sharing, kMoreSharing);
      !more.empty()) {
    warnings.push_back(more + ".");
  }
  // Below even odds this line is left out, so the warnings speak of chance only where it is the
  // likelier cause; the opened list's document gives the odds in both cases.
  if (const std::optional<PrimeRepeat> repeat = Repeat(); repeat && repeat->chance >= 0.5) {
    warnings.push_back(i18n::Format(
        i18n::translate("session/classlist",
                        "With %1 keys of primes of %2 digits (%3 primes), a shared prime comes "
                        "with probability %4: what the Common factor attack finds."),
        repeat->keys, repeat->digits, explain::Grouped(repeat->primes),
        PercentText(repeat->chance)));
  }
  for (std::size_t i = 0; i < list.errors.size() && i < kRowErrorsShown; ++i) {
    warnings.push_back(i18n::Format(i18n::translate("session/classlist", "%1 (left out)."),
                                    list.errors[i].Text()));
  }
  // The vector is a temporary that lives until the loop ends, so its strings can be moved out
  // instead of copied.
  for (std::string& replaced : ReplacedTexts(list)) warnings.push_back(std::move(replaced));
  return warnings;
}

// --- names in texts ---------------------------------------------------------------------------

std::string ShortName(std::string_view name) {
  // One limit for names in failures, warnings and explanations, so that a long name from a file
  // cannot swamp the text around it. The result is for display: lookups compare the full name.
  return explain::Shortened(name, kQuotedNameCharacters);
}

}  // namespace session
