// SPDX-License-Identifier: MIT
#include "classroom/roster.h"

#include <map>
#include <numeric>

#include "arith/primes.h"
#include "text/classlist.h"
#include "text/translate.h"

namespace classroom {

namespace {

using i18n::Format;
using i18n::translate;

// Names(list, compared): "Bob", "Bob and Carol", "Bob, Carol, Dave and 5
// others", after "the same modulus as" (compared) or after "the moduli of",
// which a language may need in two forms.
std::string Names(const std::vector<std::string>& list, bool compared) {
  constexpr std::size_t kNamed = 3;
  // Four names are still written out; from five on, three are named and the rest counted, so
  // "others" stands for at least two: five names give three and "2 others".
  const std::size_t named = list.size() > kNamed + 1 ? kNamed : list.size();
  // The last name is held back for the "and" unless a count follows: one name gives 0 and is
  // returned alone, two give 1, four give 3. The list must not be empty.
  const std::size_t joined = named == list.size() ? named - 1 : named;  // before the "and"
  std::string first;
  for (std::size_t i = 0; i < joined; ++i) first += (i == 0 ? "" : ", ") + list[i];
  if (named < list.size()) {
    const std::size_t others = list.size() - named;
    return Format(compared ? translate("classroom/roster", "%1 and %Ln others",
                                       "the same modulus as these", others)
                           : translate("classroom/roster", "%1 and %Ln others",
                                       "the moduli of these", others),
                  first);
  }
  return joined == 0 ? list[0]
                     : Format(translate("classroom/roster", "%1 and %2"), first, list.back());
}

}  // namespace

std::optional<std::uint64_t> KeyValue(const std::string& text) {
  // With at most 19 digits the sum stays below 10^19, which is less than 2^64, so the loop cannot
  // overflow. Leading zeros count towards the 19.
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    // Refuses a sign too, so a negative number that IsDecimal lets through has no value here.
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // ClassKey takes signed 64-bit numbers; this bound keeps the casts in RosterWarnings exact.
  if (value > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  return value;
}

std::vector<RosterWarning> RosterWarnings(const std::vector<Member>& members) {
  std::vector<RosterWarning> warnings;
  std::vector<ClassKey> keys;
  // Members without a usable key are skipped, so positions in keys and members drift apart: if
  // only members 0 and 2 have keys, owner is {0, 2}. same and sharing go by key, per by member.
  std::vector<std::size_t> owner;  // member of each key
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (!members[i].key) continue;
    const auto n = KeyValue(members[i].key->n), e = KeyValue(members[i].key->e);
    if (!n || !e) continue;
    keys.push_back({keys.size() + 1, members[i].name, static_cast<std::int64_t>(*n),
                    static_cast<std::int64_t>(*e)});
    owner.push_back(i);
  }
  std::vector<std::vector<std::string>> per(members.size());
  // Per member: those with the same modulus, and by prime those whose moduli share it.
  std::vector<std::vector<std::string>> same(keys.size());
  std::vector<std::map<std::uint64_t, std::vector<std::string>>> sharing(keys.size());
  for (const SharedFactor& shared : SharedFactors(keys)) {
    const ClassKey& a = keys[shared.first];
    const ClassKey& b = keys[shared.second];
    // Equal moduli are kept apart from a shared prime because they get another warning. Each pair
    // is entered on both sides, so both owners are told.
    if (a.n == b.n) {
      same[shared.first].push_back(b.name);
      same[shared.second].push_back(a.name);
    } else {
      sharing[shared.first][shared.gcd].push_back(b.name);
      sharing[shared.second][shared.gcd].push_back(a.name);
    }
  }
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (same[k].size() == 1) {
      per[owner[k]].push_back(Format(
          translate("classroom/roster",
                    "Has the same modulus as %1: each knows its primes, so each can work out the "
                    "other's private key."),
          same[k][0]));
    } else if (!same[k].empty()) {
      per[owner[k]].push_back(Format(
          translate("classroom/roster",
                    "Has the same modulus as %1: each knows its primes, so each can work out the "
                    "others' private keys."),
          Names(same[k], true)));
    }
    // The map is ordered, so the warnings run from the smallest factor up: beside 21 and 35, the
    // owner of 15 hears of 3, then of 5.
    for (const auto& [prime, with] : sharing[k]) {
      per[owner[k]].push_back(
          with.size() == 1
              ? Format(translate("classroom/roster",
                                 "Shares the prime %1 with %2's modulus: one gcd breaks both keys "
                                 "(the common-factor attack finds it)."),
                       prime, with[0])
              : Format(translate("classroom/roster",
                                 "Shares the prime %1 with the moduli of %2: one gcd breaks each "
                                 "pair (the common-factor attack finds them)."),
                       prime, Names(with, false)));
    }
  }
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const auto n = static_cast<std::uint64_t>(keys[k].n);
    const auto e = static_cast<std::uint64_t>(keys[k].e);
    // Decryption gives a value modulo n, so a byte of n or more returns as its remainder: with n =
    // 33, byte 65 comes back as 32.
    if (n < 256) {
      per[owner[k]].push_back(Format(translate("classroom/roster",
                                               "n = %1 is below 256: the bytes %1 to 255 do not "
                                               "come back after encryption."),
                                     n));
    }
    // e = d, when n is the product of two distinct primes: d = e⁻¹ mod φ(n).
    const std::vector<std::uint64_t> primes =
        n >= 6 ? PrimeFactors(n) : std::vector<std::uint64_t>{};
    if (primes.size() == 2 && primes[0] != primes[1]) {
      const std::uint64_t phi = (primes[0] - 1) * (primes[1] - 1);
      // e is its own inverse when e · e leaves 1 modulo φ(n): for n = 55, φ = 40 and e = 11, 121 =
      // 3 · 40 + 1. The product may need more than 64 bits, hence MulMod. e = 1 is left out,
      // though it meets the equation.
      if (e > 1 && e < phi && std::gcd(e, phi) == 1 && MulMod(e, e, phi) == 1) {
        per[owner[k]].push_back(Format(translate("classroom/roster",
                                                 "e = d = %1: the private exponent is the public "
                                                 "one, so anyone decrypts."),
                                       e));
      }
    }
  }
  // Warnings come out in the order of members, whatever order they were found in; i is the
  // position in the list the caller passed.
  for (std::size_t i = 0; i < members.size(); ++i) {
    for (std::string& text : per[i]) warnings.push_back({i, std::move(text)});
  }
  return warnings;
}

}  // namespace classroom
