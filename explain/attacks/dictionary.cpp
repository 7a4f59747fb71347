// SPDX-License-Identifier: MIT
#include "explain/attacks/dictionary.h"

#include "explain/attacks/common.h"
#include "explain/format.h"
#include "text/translate.h"

namespace explain {

namespace {

using namespace attacks;
using u64 = std::uint64_t;
using u128 = unsigned __int128;
using i18n::Format;
using i18n::translate;

// A one-byte block is its own number, so Dictionary can describe the space in a plain sentence.
// All three conditions are needed: a smaller alphabet or a longer block needs the general formula.
bool Bytes(const BlockSpace& space) {
  return space.symbols == 256 && space.base == 256 && space.length == 1;
}

// A block with its symbols: "7217 (72, 17)", or with names "7217 (H, e)"; a one-symbol
// block alone unless named.
std::string BlockText(u64 block, const BlockSpace& space, const SymbolName& symbol) {
  // Symbols are shown for blocks of up to 24 (the most of 2^24 blocks with two or more symbols).
  if ((space.length == 1 && !symbol) || space.length > 24) return U(block);
  // In base 100 the block 7217 splits into 72 and 17. Each goes through symbol when the window
  // gave one, else it is shown as a number.
  std::string parts;
  for (const u64 v : BlockDigits(block, space)) {
    parts += (parts.empty() ? "" : ", ") + (symbol ? symbol(v) : U(v));
  }
  return U(block) + " (" + parts + ")";
}

// The number of blocks is a power that can outgrow 64 bits, so it comes in 128 bits. ~u64{0} is
// 2^64 − 1, the largest count that can be cast and printed in full.
std::string CountText(u128 count) {
  return count <= ~u64{0}
             ? Grouped(static_cast<u64>(count))
             : Format(translate("explain/attacks/dictionary", "more than %1"), Power("2", "64"));
}

// More(count): "12 more", the rest of a list cut short.
std::string More(u64 count) {
  return Format(translate("explain/attacks/dictionary", "%1 more"), Grouped(count));
}

}  // namespace

// Gives the sentence Dictionary passes to NotApplicable. The failures are told apart by the block
// space, so most sentences quote its symbols, base or length.
std::string Reason(const DictionaryResult& r) {
  using F = DictionaryFailure;
  const BlockSpace& space = r.space;
  switch (r.failure) {
    case F::None:
      return {};
    case F::ModulusTooSmall:
      return ModulusTooSmallReason(r.n);
    case F::NoSymbols:
      return Format(translate("explain/attacks/dictionary",
                              "blocks of %1 symbols of an alphabet of %2: there is no block to "
                              "encrypt."),
                    U(space.length), U(space.symbols));
    // With 26 symbols in base 10, the blocks (1, 0) and (0, 10) would both be the number 10, and a
    // table could not tell them apart.
    case F::BaseBelowSymbols:
      return Format(translate("explain/attacks/dictionary",
                              "the base %1 is smaller than the alphabet's %2 symbols, so "
                              "different blocks would be the same number."),
                    U(space.base), U(space.symbols));
    // 26^5 = 11,881,376 blocks still fit under 2^24 = 16,777,216, while 26^6 = 308,915,776 do not.
    // The power 2^24 is written out here, so it has to change together with kDictionaryLimit.
    case F::TooManyBlocks:
      return Format(translate("explain/attacks/dictionary",
                              "%1 = %2 blocks are too many to tabulate here (at most %3 = %4)."),
                    Power(U(space.symbols), U(space.length)), CountText(r.count),
                    Grouped(kDictionaryLimit), Power("2", "24"));
    case F::BlocksTooLarge:
      return Format(translate("explain/attacks/dictionary",
                              "the largest block, with every symbol %1 in base %2, does not fit in "
                              "64 bits."),
                    U(space.symbols - 1), U(space.base));
  }
  return {};
}

// Nothing is encrypted here: the table comes from the sample in the result, and each cipher is
// looked up with FindValue. The ciphers must be those the result was made from, since the summary
// counts come from the result and the rows from the list.
Document Dictionary(const DictionaryResult& r, const std::vector<u64>& ciphers,
                    const SymbolName& symbol) {
  Document document;
  document.push_back(Heading(
      Format(translate("explain/attacks/dictionary",
                       "Dictionary: Eve encrypts every possible block with (n, e) = (%1, %2)"),
             U(r.n), U(r.e))));
  const BlockSpace& space = r.space;
  std::string intro = translate(
      "explain/attacks/dictionary",
      "Encrypting needs only the public key, so Eve can do it too. When the messages come from "
      "a small set she encrypts every one of them and looks each intercepted cipher value up in "
      "her table: no factoring, no d.");
  // A failed result gets the general introduction and the reason. The code below may then count on
  // a block space that is small enough to list.
  if (r.failure != DictionaryFailure::None) {
    document.push_back(Paragraph(intro));
    return NotApplicable(std::move(document), Reason(r));
  }
  if (Bytes(space)) {
    intro += " " + translate("explain/attacks/dictionary",
                             "Here each block is one byte, so there are only 256 possible "
                             "messages: 0 … 255.");
  } else {
    // The %n form is chosen by the block length. With 26 symbols, base 100 and length 2 there are
    // 26^2 = 676 blocks, the largest 25·100 + 25 = 2525.
    intro += " " + Format(translate("explain/attacks/dictionary",
                                    "Here each block is %n symbol(s) of an alphabet of %1 (values "
                                    "0 … %2) written in base %3, v₁·%4 + … + v_k: %5 = %6 possible "
                                    "blocks, the largest %7.",
                                    nullptr, space.length),
                          U(space.symbols), U(space.symbols - 1), U(space.base),
                          Power(U(space.base), "k−1"), Power(U(space.symbols), U(space.length)),
                          CountText(r.count), U(r.largestBlock));
  }
  document.push_back(Paragraph(intro));

  document.push_back(Heading(translate("explain/attacks/dictionary", "1. Eve's table")));
  Block table{.kind = Block::Kind::Table};
  // This word heads a column in both tables. Inside the next loop the same name means the number
  // of a block.
  const std::string block = translate("explain/attacks/dictionary", "block");
  table.header = {block, Format(translate("explain/attacks/dictionary", "cipher = %1 mod n"),
                                Power(block, "e"))};
  for (const auto& [block, cipher] : r.sample) {
    table.rows.push_back({{BlockText(block, space, symbol)}, {U(cipher)}});
  }
  // The cast loses nothing, because a space with too many blocks has already left as a failure.
  const u64 total = static_cast<u64>(r.count);
  // The last row tells how many blocks the sample leaves out: 676 blocks with 10 shown give “… 666
  // more”.
  if (total > r.sample.size()) {
    table.rows.push_back({{"… " + More(total - r.sample.size())}, {"…"}});
  }
  document.push_back(std::move(table));

  document.push_back(
      Heading(translate("explain/attacks/dictionary", "2. The intercepted values looked up")));
  Block reading{.kind = Block::Kind::Table};
  reading.header = {translate("explain/attacks/dictionary", "cipher"), block};
  // Rows follow the order of interception, and a value that came twice gets two rows. A value that
  // is not found counts as one with no block.
  for (std::size_t i = 0; i < ciphers.size() && i < kDictionaryRows; ++i) {
    const DictionaryValue* value = FindValue(r, ciphers[i]);
    const u64 count = value == nullptr ? 0 : value->count;
    std::string text;
    if (count == 0) {
      text = translate("explain/attacks/dictionary", "none");
    } else {
      std::vector<std::string> blocks;
      for (const u64 b : value->blocks) blocks.push_back(BlockText(b, space, symbol));
      // A value may keep fewer blocks than it counts; the difference becomes the last entry of the
      // list, so the reader sees that more blocks fit.
      if (count > value->blocks.size()) blocks.push_back(More(count - value->blocks.size()));
      text = Listing(blocks, translate("explain/attacks/dictionary", "or"));
    }
    // The cell is marked unless exactly one block gives the value, so both “none” and several
    // blocks stand out.
    reading.rows.push_back({{U(ciphers[i])}, {text, count != 1}});
  }
  if (ciphers.size() > kDictionaryRows) {
    reading.rows.push_back({{"… " + More(ciphers.size() - kDictionaryRows)}, {"…"}});
  }
  document.push_back(std::move(reading));
  const u64 distinct = r.values.size();
  // These counts cover every different value, also those past the 64 rows shown. Unread and
  // ambiguous values must not overlap, since the subtraction is unsigned: 10 different values with
  // 2 unread and 1 ambiguous leave 7 read.
  const u64 read = distinct - r.unread - r.ambiguous;
  std::string summary = Format(translate("explain/attacks/dictionary",
                                         "Of the %1 different cipher values, Eve read %2 at once."),
                               Grouped(distinct), Grouped(read));
  if (r.unread > 0) {
    summary += " " + translate("explain/attacks/dictionary",
                               "%Ln value(s) the cipher of no block: not a block of this kind "
                               "encrypted with (n, e).",
                               nullptr, r.unread);
  }
  if (r.ambiguous > 0) {
    summary += " " + translate("explain/attacks/dictionary",
                               "%Ln value(s) from several blocks, and not even the key's owner "
                               "can tell which was sent.",
                               nullptr, r.ambiguous);
    // When more values are ambiguous than collisions below n explain, reduction modulo n must
    // account for the others. For n = 55 the blocks 2 and 57 encrypt alike.
    if (r.ambiguous > r.collisions || r.largestBlock >= r.n) {
      summary += " " + Format(translate("explain/attacks/dictionary",
                                        "Blocks at or above n = %1 are taken modulo n, so a block "
                                        "b and b − n encrypt alike."),
                              U(r.n));
    }
    // This second cause can appear beside the first. With n = 55 and e = 2, the blocks 2 and 53
    // both give 4, although both are below n.
    if (r.collisions > 0) {
      summary += " " + translate("explain/attacks/dictionary",
                                 "And e gives different blocks below n the same cipher (%Ln "
                                 "value(s)), so (n, e) is no working key pair.",
                                 nullptr, r.collisions);
    }
  }
  document.push_back(Paragraph(summary));

  // The number of blocks is repeated here because it, and not the size of n or e, decides whether
  // the table can be made.
  Closing(
      document, 3,
      Format(translate("explain/attacks/dictionary",
                       "Whenever the possible messages are few enough to list (here %1) and "
                       "encryption has no randomness: the same block always gives the same cipher "
                       "value. Large n, large e and secret primes do not help at all."),
             CountText(r.count)),
      translate("explain/attacks/dictionary",
                "Real RSA pads every message with fresh random bytes (OAEP) before encrypting, so "
                "the same "
                "message gives a different cipher every time, and the padded messages are far too "
                "many to "
                "list. And it encrypts a whole message (in practice a random key for a symmetric "
                "cipher), "
                "never a character at a time."));
  return document;
}

}  // namespace explain
