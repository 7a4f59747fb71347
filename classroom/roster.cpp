// SPDX-License-Identifier: MIT
#include "classroom/roster.h"

#include <numeric>

#include "arith/primes.h"
#include "text/classlist.h"

namespace classroom {

std::optional<std::uint64_t> KeyValue(const std::string& text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  return value;
}

std::vector<RosterWarning> RosterWarnings(const std::vector<Member>& members) {
  std::vector<RosterWarning> warnings;
  std::vector<ClassKey> keys;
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
  for (const SharedFactor& shared : SharedFactors(keys)) {
    const ClassKey& a = keys[shared.first];
    const ClassKey& b = keys[shared.second];
    const auto sentence = [&](const ClassKey& other) {
      if (a.n == b.n) {
        return "Has the same modulus as " + other.name +
               ": each knows its primes, so each can work out the other's private key.";
      }
      return "Shares the prime " + std::to_string(shared.gcd) + " with " + other.name +
             "'s modulus: one gcd breaks both keys (the common-factor attack finds it).";
    };
    per[owner[shared.first]].push_back(sentence(b));
    per[owner[shared.second]].push_back(sentence(a));
  }
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const auto n = static_cast<std::uint64_t>(keys[k].n);
    const auto e = static_cast<std::uint64_t>(keys[k].e);
    if (n < 256) {
      per[owner[k]].push_back("n = " + std::to_string(n) + " is below 256: the bytes " +
                              std::to_string(n) + " to 255 do not come back after encryption.");
    }
    // e = d, when n is the product of two distinct primes: d = e⁻¹ mod φ(n).
    const std::vector<std::uint64_t> primes =
        n >= 6 ? PrimeFactors(n) : std::vector<std::uint64_t>{};
    if (primes.size() == 2 && primes[0] != primes[1]) {
      const std::uint64_t phi = (primes[0] - 1) * (primes[1] - 1);
      if (e > 1 && e < phi && std::gcd(e, phi) == 1 && MulMod(e, e, phi) == 1) {
        per[owner[k]].push_back("e = d = " + std::to_string(e) +
                                ": the private exponent is the public one, so anyone decrypts.");
      }
    }
  }
  for (std::size_t i = 0; i < members.size(); ++i) {
    for (std::string& text : per[i]) warnings.push_back({i, std::move(text)});
  }
  return warnings;
}

}  // namespace classroom
