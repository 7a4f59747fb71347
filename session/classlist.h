// SPDX-License-Identifier: MIT
// The class's public keys: one key a member, by name, as a class list file
// gives them or as a roster fills them one by one; the warnings the list
// gives (rows that did not read, a name given twice, keys that share a prime
// and why they do); opening a list, appending my key line to one. Plain C++,
// no Qt.
//
// Texts: names and a file's name are UTF-8; the failures are bytes, as the
// failure box shows them.
#ifndef SESSION_CLASSLIST_H
#define SESSION_CLASSLIST_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/outcome.h"
#include "text/classlist.h"

namespace session {

// The class's keys as last opened or filled.
struct ClassKeyList {
  std::string file;  // the file's name, UTF-8; empty before one is opened
  ClassList list;    // the keys that read (one a name), the rows that did not, the names replaced
  // The first pairs of keys whose moduli share a factor (at most kSharedPairsShown),
  // and how many keys share a factor with another key of the list.
  std::vector<SharedFactor> shared;
  std::size_t sharing = 0;
};

// The most pairs of keys that share a factor, and rows that do not read,
// that the pane and the failure box name one by one.
inline constexpr std::size_t kSharedPairsShown = 10;
inline constexpr std::size_t kRowErrorsShown = 10;
// The pane quotes a row that does not read up to this many characters (explain::Shortened).
inline constexpr std::size_t kErrorLineCharacters = 120;

// Why keys of a class share primes when they were drawn at random: a draw of
// `keys` keys, each two distinct primes among the `primes` primes of `digits`
// digits, repeats a prime with `chance`.
struct PrimeRepeat {
  int digits = 0;
  std::uint64_t primes = 0;  // how many primes have that many digits
  std::size_t keys = 0;      // the keys whose moduli have 2·digits − 1 or 2·digits digits
  double chance = 0;         // 1 when 2·keys > primes
};

// PrimesOfDigits(digits): how many primes have exactly that many decimal
// digits (143 for 3), from 1 to 10 digits; 0 otherwise.
std::uint64_t PrimesOfDigits(int digits);
// RepeatChance(primes, keys): the chance that `keys` draws, each of two
// distinct primes among `primes` at random, draw some prime twice:
// 1 − Π (P − 2i)(P − 2i − 1) / (P(P − 1)) for i below keys; 1 when 2·keys > P.
double RepeatChance(std::uint64_t primes, std::size_t keys);
// PercentText(chance): a chance in percent with two significant digits of
// itself or of what it lacks to 100% ("99.999942%", "8.2%", "73%").
std::string PercentText(double chance);

// How a key came into the roster.
enum class Membership { Added, Replaced, Same };

class ClassRoster {
 public:
  // --- the roster ---
  // Put(name, n, e): the member's key, added, or replacing the key of that
  // name (which then stands last); the shared primes are found again.
  Membership Put(std::string_view name, std::int64_t n, std::int64_t e);
  // Remove(name): the member's key taken out; false when no key has that name.
  bool Remove(std::string_view name);
  // Keys(): one a name, in the order of the file, members put later after them.
  const std::vector<ClassKey>& Keys() const { return keys_.list.keys; }
  const ClassKeyList& List() const { return keys_; }
  // Version(): changes whenever the keys change.
  std::uint64_t Version() const { return version_; }
  // Repeat(): why the list's keys share primes, when some do and the primes
  // they share have at most 10 digits; none otherwise.
  std::optional<PrimeRepeat> Repeat() const;

  // --- files ---
  // Open(path, shown): the file at path (named `shown`, UTF-8) read as the
  // class list (Take); a file that cannot be read, is not a regular file or
  // holds more than 16 MiB fails naming it, and the list stays as it was.
  Outcome Open(const std::string& path, std::string_view shown);
  // Take(bytes, shown): the list becomes the keys of these bytes
  // (ReadClassList), with the pairs of keys whose moduli share a factor
  // (batch GCD, so that a list of 100,000 keys takes well under a second),
  // explained; the pane opens when some do or a name was given twice. Rows
  // that do not read fail, each named with its line, and the rows that read
  // are kept.
  Outcome Take(std::string_view bytes, std::string_view shown);
  // Append(path, shown, name, n, e): the key line appended to the class list
  // file at path (KeyLineToAppend: a header first in a new or empty file), by
  // one write at the file's end. Refused when the file holds this name's key
  // already with the same n and e; a line for the name with another key is
  // appended and said to replace the older one when the list is read. Fails
  // naming the file and the reason when it is not a regular file or cannot be
  // written.
  Outcome Append(const std::string& path, std::string_view shown, std::string_view name,
                 std::int64_t n, std::int64_t e) const;

  // Warnings(): what is said beside the list: the pairs sharing a factor and
  // how many more, the chance of it, the rows left out, the names replaced.
  std::vector<std::string> Warnings() const;

 private:
  void Changed();

  ClassKeyList keys_;
  std::uint64_t version_ = 0;
};

// ShortName(name): a name as the page's texts quote it (explain::Shortened):
// whole up to kQuotedNameCharacters characters, else its first ones, "…" and its
// length ("(300,000 characters)"), so that no text grows with a name's length.
inline constexpr std::size_t kQuotedNameCharacters = 40;
std::string ShortName(std::string_view name);

}  // namespace session

#endif
