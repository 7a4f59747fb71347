// SPDX-License-Identifier: MIT
// The model under the window: the commands as functions from what they read
// to what they do, and the state that is no control's text.
//
// The window takes a snapshot of the texts a command reads when its handler
// runs (the controls stay the place of every value the user sees), passes it
// to the command and applies the outcome (outcome.h). The session keeps what
// a text cannot hold: the p, q and n the key lists were generated from, their
// rows, and which key wrote each cipher number. Plain C++, no Qt.
#ifndef SESSION_SESSION_H
#define SESSION_SESSION_H

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "explain/attack.h"
#include "explain/warnings.h"
#include "session/attacks.h"
#include "session/blocktexts.h"
#include "session/exchange.h"
#include "session/outcome.h"
#include "session/practice.h"
#include "session/realkeys.h"

class KeyRowCache;

namespace session {

// The selected key row as the lists show it when a command runs: the row
// selected in the public list (-1: none) and the texts of both lists there.
struct KeyRowTexts {
  int row = -1;
  std::string publicKey;   // list e's item at the row
  std::string privateKey;  // list d's item at the row
};

// What Generate reads: p and q, and the plain numbers its explanation looks at.
struct GenerateTexts {
  std::string p, q;
  std::array<std::string, 4> plainNumbers;
};

// What a number command reads: the key row, the modulus and its four sources
// (H1 to H4 for Encript, ch1 to ch4 for Decript).
struct NumberTexts {
  KeyRowTexts key;
  std::string n;
  std::array<std::string, 4> sources;
};

// What a text command reads: the key row, the modulus, the source memo's text
// (valid while the command runs), whether the cipher is in the numbers form
// and, for that form, its blocks.
struct TextTexts {
  KeyRowTexts key;
  std::string n;
  std::string_view source;
  bool numbersForm = false;
  BlockTexts blocks;
};

// What Break reads: only what is public, n and the selected public exponent,
// and the cipher numbers intercepted.
struct BreakTexts {
  KeyRowTexts key;
  std::string n;
  std::array<std::string, 4> cipherNumbers;
};

// What Random reads: the digits of the primes (2 to 9), the seed text they
// are drawn from (RandomSeedText for a random pair), and the plain numbers
// that Generate's explanation looks at.
struct RandomPrimesTexts {
  int digits = 3;
  std::string seed;
  std::array<std::string, 4> plainNumbers;
};

// The key of the selected key row: the modulus of the key lists, both
// exponents, and the p and q they come from; what "my key" is on the other pages.
struct OwnKey {
  std::int64_t n = 0;
  std::int64_t e = 0;
  std::int64_t d = 0;
  std::int32_t p = 0;
  std::int32_t q = 0;
  friend bool operator==(const OwnKey&, const OwnKey&) = default;
};

// The key that wrote a cipher number, and the text it wrote.
struct CipherOrigin {
  std::int64_t n = 0;
  std::int64_t e = 0;
  std::string text;
};

class Session {
 public:
  Session();
  ~Session();

  // Generate: clears the key lists, reads p and q (32-bit field integers),
  // writes n and fills the lists with every key pair.
  Outcome Generate(const GenerateTexts& texts);
  // A key row selected (or none): it becomes the own key, explained.
  Outcome KeyRow(const KeyRowTexts& key);
  // Encript and Decript of the number block: each source raised to the
  // exponent modulo n into its target, pair by pair, with the steps.
  Outcome EncryptNumbers(const NumberTexts& texts);
  Outcome DecryptNumbers(const NumberTexts& texts);
  // Encript and Decript of the memos, in the cipher memo's form.
  Outcome EncryptText(const TextTexts& texts);
  Outcome DecryptText(const TextTexts& texts);
  // The cipher memo switched to the numbers form (numbers) or back to bytes:
  // its text converted; refused, the check box goes back.
  Outcome SwitchCipherForm(bool numbers, std::string_view cipher);
  // Break: the eavesdropper's attack on n and the selected e, explained.
  Outcome Break(const BreakTexts& texts);
  // Random: two distinct primes of the digits drawn from the seed
  // (DrawPrimes) written into p and q, then Generate on them; digits
  // outside 2 to 9 fail before anything is written.
  Outcome RandomPrimes(const RandomPrimesTexts& texts);

  // The exercise in progress on the Exercise page.
  Practice& Exercises() { return practice_; }

  // The p, q and n of the key lists; none before the first Generate and after a failed one.
  const std::optional<explain::Generated>& Generated() const { return generated_; }
  // The key of the selected key row; none while no row (of keys that read) is selected.
  const std::optional<OwnKey>& Key() const { return key_; }
  // The rows the key lists show; none while they are empty.
  const std::shared_ptr<KeyRowCache>& Rows() const { return rows_; }
  // Which key wrote each cipher number ch1 .. ch4; none before one was written.
  const std::array<std::optional<CipherOrigin>, 4>& CipherOrigins() const { return cipherOrigins_; }

  // The Exchange page's state and commands: their key, the class list, signatures.
  session::Exchange& Exchange() { return exchange_; }
  const session::Exchange& Exchange() const { return exchange_; }

  // The Attacks page's state and commands.
  session::Attacks& Attacks() { return attacks_; }
  const session::Attacks& Attacks() const { return attacks_; }

  // The Real keys page's key and commands.
  session::RealKeys& Real() { return real_; }

 private:
  Outcome TransformNumbers(const NumberTexts& texts, bool encrypting);
  // CipherKey(cipherNumbers): the key that wrote these cipher numbers, when
  // one key wrote all four as they stand; none when typed or changed by hand.
  std::optional<explain::PublicKey> CipherKey(
      const std::array<std::string, 4>& cipherNumbers) const;
  Outcome TransformText(const TextTexts& texts, bool encrypting);

  std::optional<explain::Generated> generated_;
  std::shared_ptr<KeyRowCache> rows_;
  std::optional<OwnKey> key_;
  std::array<std::optional<CipherOrigin>, 4> cipherOrigins_;
  session::Exchange exchange_;
  session::Attacks attacks_;
  session::RealKeys real_;
  Practice practice_;
};

}  // namespace session

#endif
