// SPDX-License-Identifier: MIT
// The Exchange page's model: someone else's public key, my key line, the
// class's list of public keys, and the commands between two key holders:
// encrypting for them, decrypting with my key, signing with my key and
// verifying with theirs, and Eve breaking their key. "My key" is the key row
// selected on the Keys page (session.h's OwnKey), given to each command that
// needs it; none while no row is selected. Plain C++, no Qt.
//
// Texts: the fields and memos hold bytes (Windows-1252), as every field of
// the window; a key line, a class list and a file's name are UTF-8; the
// failures are bytes, as the failure box shows them.
#ifndef SESSION_EXCHANGE_H
#define SESSION_EXCHANGE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/blocktexts.h"
#include "session/outcome.h"
#include "text/classlist.h"

namespace session {

struct OwnKey;

// What the page's commands read, taken when a handler runs.
struct ExchangeTexts {
  std::string theirName;     // TheirName
  std::string theirN;        // TheirModulus
  std::string theirE;        // TheirExponent
  std::string myName;        // MyName
  std::string_view message;  // the Message memo's bytes, valid while the command runs
  std::string_view cipher;   // the Cipher memo's bytes: decimal numbers separated by blanks
  std::string signature;     // Signature
  BlockTexts blocks;  // how Message and Cipher cut the text into blocks (one byte each at start)
};

// A warning beside one of the page's controls, named by its object name: UTF-8,
// powers in the markup of explain/document.h.
struct ExchangeWarning {
  std::string control;
  std::string text;
  friend bool operator==(const ExchangeWarning&, const ExchangeWarning&) = default;
};

// Their key as Eve broke it: n = p · q of two distinct primes that the Keys
// page's p and q take (at most 2,147,483,647 each), and their e.
struct FactoredKey {
  std::int64_t n = 0;
  std::int64_t e = 0;
  std::int32_t p = 0;
  std::int32_t q = 0;
  friend bool operator==(const FactoredKey&, const FactoredKey&) = default;
};

// A message with its signature and the public key that checks it: what a
// forger starts from.
struct SignedMessage {
  std::string message;  // bytes
  std::int64_t n = 0, e = 0, s = 0;
  std::string signer;  // UTF-8; empty without a name
};

// The Cipher as EncryptForThem wrote it, with their key.
struct SentCipher {
  std::string name;  // UTF-8
  std::int64_t n = 0;
  std::int64_t e = 0;
  std::string text;
};

// The class's keys as last opened.
struct ClassKeyList {
  std::string file;  // the file's name, UTF-8; empty before one is opened
  ClassList list;    // the keys that read, and the rows that did not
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

// A copied key line, or why there is none.
struct KeyLineCopy {
  Outcome outcome;
  std::string line;  // UTF-8; empty when the outcome failed
};

class Exchange {
 public:
  // KeyLinePasted(text): when the UTF-8 text reads as one key line name,n,e
  // (ReadKeyLine), their name, n and e written from it, explained; none
  // otherwise (the paste stays as it is).
  std::optional<Outcome> KeyLinePasted(std::string_view text) const;
  // ChooseClassKey(row): the key of the class list's row as their key,
  // explained with what the list says of it; a row past the list writes nothing.
  Outcome ChooseClassKey(std::size_t row) const;
  // OpenClassList(path, shown): the file at path (named `shown`, UTF-8) read
  // as the class list (TakeClassList); a file that cannot be read, is not a
  // regular file or holds more than 16 MiB fails naming it, and the list
  // stays as it was.
  Outcome OpenClassList(const std::string& path, std::string_view shown);
  // TakeClassList(bytes, shown): the class list becomes the keys of these
  // bytes (ReadClassList), with the pairs of keys whose moduli share a
  // factor (batch GCD, so that a list of 100,000 keys takes well under a
  // second), explained; the pane opens when some do. Rows that do not read
  // fail, each named with its line, and the rows that read are kept.
  Outcome TakeClassList(std::string_view bytes, std::string_view shown);

  // CopyMyKey(myName, mine): my key line, "name,n,e" (KeyLine, UTF-8), never
  // with d; fails without a selected key or without a name.
  KeyLineCopy CopyMyKey(std::string_view myName, const OwnKey* mine) const;
  // SaveMyKey(path, shown, myName, mine): my key line appended to the class
  // list file at path (KeyLineToAppend: a header first in a new or empty
  // file), by one write at the file's end, so that a class can gather its
  // keys in one file; fails as CopyMyKey does, and naming the file and the
  // reason when it is not a regular file or cannot be written.
  Outcome SaveMyKey(const std::string& path, std::string_view shown, std::string_view myName,
                    const OwnKey* mine) const;

  // EncryptForThem(texts): each byte b of the Message to b^e mod n with their
  // key into the Cipher, in the numbers form; fails naming a field that does
  // not read, as the number cipher fails (n = 0), or past the memo's capacity.
  Outcome EncryptForThem(const ExchangeTexts& texts);
  // DecryptMine(texts, mine): each number c of the Cipher to c^d mod n with
  // my key into the Message (the plain memo's rules); fails without a key
  // and as DecryptNumbersText fails (a token that is no number, a number that
  // decrypts to no byte), and then the Message stays.
  Outcome DecryptMine(const ExchangeTexts& texts, const OwnKey* mine) const;
  // Sign(texts, mine): s = h^d mod n of the Message with my key (arith's
  // Sign) into Signature, the Verdict emptied; fails without a key or for n < 1.
  // It becomes LastSigned().
  Outcome Sign(const ExchangeTexts& texts, const OwnKey* mine);
  // Verify(texts): s^e mod n with their key against h of the Message, the
  // verdict (SignatureVerdict) into Verdict; a negative s is not valid.
  // Fails naming a field that does not read, for their n < 1 or their e < 0.
  // A valid signature becomes LastSigned().
  Outcome Verify(const ExchangeTexts& texts);
  // BreakTheirs(texts): Eve's attack on their n and e (explain::Attack, which
  // reads the first four numbers of the Cipher), then the whole Cipher read
  // with the d she found; the pane opens. Broken() is their key with its
  // primes when she finds two distinct primes of at most 2,147,483,647.
  Outcome BreakTheirs(const ExchangeTexts& texts);

  // Warnings(texts, mine): in the order of the controls: their n below 2, not
  // the product of two distinct primes (or prime), or below 256; their e below
  // 2, sharing a factor with n, or with φ(n) of two distinct primes; keys of
  // the class list sharing a factor and rows that did not read; Sign and
  // DecryptMine without my key; a signature at or above their n. A field
  // that does not read as a number gives none, but for a text with a comma
  // or tab, which is said not to be a key line.
  std::vector<ExchangeWarning> Warnings(const ExchangeTexts& texts, const OwnKey* mine) const;

  const ClassKeyList& ClassKeys() const { return classKeys_; }
  // ClassKeysVersion(): changes whenever a class list is taken.
  std::uint64_t ClassKeysVersion() const { return version_; }
  // Broken(): their key as the last BreakTheirs found it; none when it found no two primes.
  const std::optional<FactoredKey>& Broken() const { return broken_; }
  // LastSigned(): the message last signed, or last verified as valid; none before.
  const std::optional<SignedMessage>& LastSigned() const { return signed_; }
  // Sent(): the Cipher as EncryptForThem last wrote it; none before.
  const std::optional<SentCipher>& Sent() const { return cipherWritten_; }

 private:
  ClassKeyList classKeys_;
  std::uint64_t version_ = 0;
  std::optional<FactoredKey> broken_;
  std::optional<SentCipher> cipherWritten_;  // the key EncryptForThem last wrote the Cipher with
  std::optional<SignedMessage> signed_;
};

// MyKeyLine(myName, mine): my public key as the page shows it, KeyLine of
// the name's bytes; empty without a key. d is never part of it.
std::string MyKeyLine(std::string_view myName, const OwnKey* mine);

}  // namespace session

#endif
