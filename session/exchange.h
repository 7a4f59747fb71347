// SPDX-License-Identifier: MIT
// The Exchange page's model: someone else's public key, my key line, the
// class's list of public keys (a ClassRoster, session/classlist.h), and the
// commands between two key holders:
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
#include "session/classlist.h"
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
  std::string signer;  // UTF-8, as texts quote it (ShortName); empty without a name
};

// The Cipher as EncryptForThem wrote it, with their key and the block form
// it was written in (checked for their n).
struct SentCipher {
  std::string name;  // UTF-8, as texts quote it (ShortName)
  std::int64_t n = 0;
  std::int64_t e = 0;
  std::string text;
  BlockForm form;
};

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
  // OpenClassList(path, shown), TakeClassList(bytes, shown): the class
  // list's Open and Take (session/classlist.h).
  Outcome OpenClassList(const std::string& path, std::string_view shown) {
    return classList_.Open(path, shown);
  }
  Outcome TakeClassList(std::string_view bytes, std::string_view shown) {
    return classList_.Take(bytes, shown);
  }

  // CopyMyKey(myName, mine): my key line, "name,n,e" (KeyLine, UTF-8), never
  // with d; fails without a selected key or without a name.
  KeyLineCopy CopyMyKey(std::string_view myName, const OwnKey* mine) const;
  // SaveMyKey(path, shown, myName, mine): my key line appended to the class
  // list file at path (ClassRoster::Append: refused when the file holds it
  // already, said to replace an older line of my name), so that a class can
  // gather its keys in one file; fails as CopyMyKey does, and naming the file
  // and the reason when it is not a regular file or cannot be written.
  Outcome SaveMyKey(const std::string& path, std::string_view shown, std::string_view myName,
                    const OwnKey* mine) const;

  // EncryptForThem(texts): each byte b of the Message to b^e mod n with their
  // key into the Cipher, in the numbers form (in the block form of the page's
  // block row, checked for their n); fails naming a field that does not
  // read, as the cipher fails (n = 0, a form or symbol refused), or past the
  // memo's capacity. It becomes Sent(), with its form.
  Outcome EncryptForThem(const ExchangeTexts& texts);
  // DecryptMine(texts, mine): each number c of the Cipher to c^d mod n with
  // my key into the Message (the plain memo's rules), in the page's block
  // form; fails without a key and as DecryptCipher fails (a token that is no
  // number, a number that decrypts to no symbol or block), and then the
  // Message stays.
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
  // with the d she found, in the block form it was sent in (Sent(), while
  // the Cipher is as it wrote it) or else the page's block row; the pane opens. Broken() is their
  // key with its primes when she finds two distinct primes of at most 2,147,483,647.
  Outcome BreakTheirs(const ExchangeTexts& texts);

  // Warnings(texts, mine): in the order of the controls: a name at its most
  // characters (kNameCharacters, where the page's fields cut it); their n below 2, not
  // the product of two distinct primes (or prime), or below 256; their e below
  // 2, sharing a factor with n, or with φ(n) of two distinct primes; keys of
  // the class list sharing a factor and rows that did not read; Sign and
  // DecryptMine without my key; a signature at or above their n. A field
  // that does not read as a number gives none, but for a text with a comma
  // or tab, which is said not to be a key line.
  std::vector<ExchangeWarning> Warnings(const ExchangeTexts& texts, const OwnKey* mine) const;

  const ClassKeyList& ClassKeys() const { return classList_.List(); }
  // ClassKeysVersion(): changes whenever the class list changes.
  std::uint64_t ClassKeysVersion() const { return classList_.Version(); }
  // Opened(cipher): a cipher opened from the class's inbox, with the key it
  // was made for and its form: Eve's reading and the Attacks page take it as
  // the Cipher that EncryptForThem wrote.
  void Opened(SentCipher cipher) { cipherWritten_ = std::move(cipher); }

  ClassRoster& ClassList() { return classList_; }
  const ClassRoster& ClassList() const { return classList_; }
  // Broken(): their key as the last BreakTheirs found it; none when it found no two primes.
  const std::optional<FactoredKey>& Broken() const { return broken_; }
  // LastSigned(): the message last signed, or last verified as valid; none before.
  const std::optional<SignedMessage>& LastSigned() const { return signed_; }
  // Sent(): the Cipher as EncryptForThem last wrote it; none before.
  const std::optional<SentCipher>& Sent() const { return cipherWritten_; }

 private:
  ClassRoster classList_;
  std::optional<FactoredKey> broken_;
  std::optional<SentCipher> cipherWritten_;  // the key EncryptForThem last wrote the Cipher with
  std::optional<SignedMessage> signed_;
};

// MyKeyLine(myName, mine): my public key as the page shows it, KeyLine of
// the name's bytes; empty without a key. d is never part of it.
std::string MyKeyLine(std::string_view myName, const OwnKey* mine);

}  // namespace session

#endif
