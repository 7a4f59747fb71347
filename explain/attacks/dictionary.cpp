// SPDX-License-Identifier: MIT
#include "explain/attacks/dictionary.h"

#include "explain/attacks/common.h"
#include "explain/format.h"

namespace explain {

namespace {

using namespace attacks;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

bool Bytes(const BlockSpace& space) {
  return space.symbols == 256 && space.base == 256 && space.length == 1;
}

// A block with its symbols: "7217 (72, 17)", or with names "7217 (H, e)"; a one-symbol
// block alone unless named.
std::string BlockText(u64 block, const BlockSpace& space, const SymbolName& symbol) {
  // Symbols are shown for blocks of up to 24 (the most of 2^24 blocks with two or more symbols).
  if ((space.length == 1 && !symbol) || space.length > 24) return U(block);
  std::string parts;
  for (const u64 v : BlockDigits(block, space)) {
    parts += (parts.empty() ? "" : ", ") + (symbol ? symbol(v) : U(v));
  }
  return U(block) + " (" + parts + ")";
}

std::string CountText(u128 count) {
  return count <= ~u64{0} ? Grouped(static_cast<u64>(count)) : "more than " + Power("2", "64");
}

}  // namespace

std::string Reason(const DictionaryResult& r) {
  using F = DictionaryFailure;
  const BlockSpace& space = r.space;
  switch (r.failure) {
    case F::None:
      return {};
    case F::ModulusTooSmall:
      return ModulusTooSmallReason(r.n);
    case F::NoSymbols:
      return "blocks of " + U(space.length) + " symbols of an alphabet of " + U(space.symbols) +
             ": there is no block to encrypt.";
    case F::BaseBelowSymbols:
      return "the base " + U(space.base) + " is smaller than the alphabet's " + U(space.symbols) +
             " symbols, so different blocks would be the same number.";
    case F::TooManyBlocks:
      return Power(U(space.symbols), U(space.length)) + " = " + CountText(r.count) +
             " blocks are too many to tabulate here (at most " + Grouped(kDictionaryLimit) + " = " +
             Power("2", "24") + ").";
    case F::BlocksTooLarge:
      return "the largest block, with every symbol " + U(space.symbols - 1) + " in base " +
             U(space.base) + ", does not fit in 64 bits.";
  }
  return {};
}

Document Dictionary(const DictionaryResult& r, const std::vector<u64>& ciphers,
                    const SymbolName& symbol) {
  Document document;
  document.push_back(Heading("Dictionary: Eve encrypts every possible block with (n, e) = (" +
                             U(r.n) + ", " + U(r.e) + ")"));
  const BlockSpace& space = r.space;
  std::string intro =
      "Encrypting needs only the public key, so Eve can do it too. When the messages come from "
      "a small set she encrypts every one of them and looks each intercepted cipher value up in "
      "her table: no factoring, no d.";
  if (r.failure != DictionaryFailure::None) {
    document.push_back(Paragraph(intro));
    return NotApplicable(std::move(document), Reason(r));
  }
  if (Bytes(space)) {
    intro += " Here each block is one byte, so there are only 256 possible messages: 0 … 255.";
  } else {
    intro += " Here each block is " + U(space.length) +
             (space.length == 1 ? " symbol" : " symbols") + " of an alphabet of " +
             U(space.symbols) + " (values 0 … " + U(space.symbols - 1) + ") written in base " +
             U(space.base) + ", v₁·" + Power(U(space.base), "k−1") +
             " + … + v_k: " + Power(U(space.symbols), U(space.length)) + " = " +
             CountText(r.count) + " possible blocks, the largest " + U(r.largestBlock) + ".";
  }
  document.push_back(Paragraph(intro));

  document.push_back(Heading("1. Eve's table"));
  Block table{.kind = Block::Kind::Table};
  table.header = {"block", "cipher = " + Power("block", "e") + " mod n"};
  for (const auto& [block, cipher] : r.sample) {
    table.rows.push_back({{BlockText(block, space, symbol)}, {U(cipher)}});
  }
  const u64 total = static_cast<u64>(r.count);
  if (total > r.sample.size()) {
    table.rows.push_back({{"… " + Grouped(total - r.sample.size()) + " more"}, {"…"}});
  }
  document.push_back(std::move(table));

  document.push_back(Heading("2. The intercepted values looked up"));
  Block reading{.kind = Block::Kind::Table};
  reading.header = {"cipher", "block"};
  for (std::size_t i = 0; i < ciphers.size() && i < kDictionaryRows; ++i) {
    const DictionaryValue* value = FindValue(r, ciphers[i]);
    const u64 count = value == nullptr ? 0 : value->count;
    std::string text;
    if (count == 0) {
      text = "none";
    } else {
      std::vector<std::string> blocks;
      for (const u64 b : value->blocks) blocks.push_back(BlockText(b, space, symbol));
      if (count > value->blocks.size())
        blocks.push_back(Grouped(count - value->blocks.size()) + " more");
      text = Listing(blocks, "or");
    }
    reading.rows.push_back({{U(ciphers[i])}, {text, count != 1}});
  }
  if (ciphers.size() > kDictionaryRows) {
    reading.rows.push_back({{"… " + Grouped(ciphers.size() - kDictionaryRows) + " more"}, {"…"}});
  }
  document.push_back(std::move(reading));
  const u64 distinct = r.values.size();
  const u64 read = distinct - r.unread - r.ambiguous;
  std::string summary = "Of the " + Grouped(distinct) + " different cipher values, Eve read " +
                        Grouped(read) + " at once.";
  if (r.unread > 0) {
    summary += " " + Grouped(r.unread) + (r.unread == 1 ? " value is" : " values are") +
               " the cipher of no block: not a block of this kind encrypted with (n, e).";
  }
  if (r.ambiguous > 0) {
    summary += " " + Grouped(r.ambiguous) + (r.ambiguous == 1 ? " value comes" : " values come") +
               " from several blocks, and not even the key's owner can tell which was sent.";
    if (r.ambiguous > r.collisions || r.largestBlock >= r.n) {
      summary += " Blocks at or above n = " + U(r.n) +
                 " are taken modulo n, so a block b and b − n encrypt alike.";
    }
    if (r.collisions > 0) {
      summary += " And e gives different blocks below n the same cipher (" + Grouped(r.collisions) +
                 (r.collisions == 1 ? " value" : " values") +
                 "), so (n, e) is no working key pair.";
    }
  }
  document.push_back(Paragraph(summary));

  Closing(
      document, 3,
      "Whenever the possible messages are few enough to list (here " + CountText(r.count) +
          ") and encryption has no randomness: the same block always gives the same cipher value. "
          "Large n, large e and secret primes do not help at all.",
      "Real RSA pads every message with fresh random bytes (OAEP) before encrypting, so the same "
      "message gives a different cipher every time, and the padded messages are far too many to "
      "list. And it encrypts a whole message (in practice a random key for a symmetric cipher), "
      "never a character at a time.");
  return document;
}

}  // namespace explain
