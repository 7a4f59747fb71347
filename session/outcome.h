// SPDX-License-Identifier: MIT
// What a command did, as data the window applies in one place: the texts it
// wrote, in order, the failure that ended it, if any, and the explanation of
// what it computed. A command that fails part way keeps the writes before
// the failure. Plain C++, no Qt.
#ifndef SESSION_OUTCOME_H
#define SESSION_OUTCOME_H

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "explain/document.h"
#include "session/blocktexts.h"

class KeyRowCache;

namespace session {

// A control's new text, the control named by its object name in the window
// ("n", "Memo2", "ch1", ...); for a number field also how its value came about
// (the square-and-multiply steps), shown with it. Texts are the controls' own:
// bytes for fields and memos, UTF-8 for labels.
struct SetText {
  std::string control;
  std::string text;
  std::string steps;
};
// Both key lists emptied.
struct ClearKeyLists {};
// Both key lists given the rows of the key pairs (computed when shown).
struct FillKeyLists {
  std::shared_ptr<KeyRowCache> rows;
};
// The cipher memo's form: numbers (the check box Numbers) or bytes.
struct SetCipherForm {
  bool numbers = false;
};
using Write = std::variant<SetText, ClearKeyLists, FillKeyLists, SetCipherForm>;

// An explanation, computed when the pane shows it; empty: the pane keeps
// what it shows.
using Explanation = std::function<explain::Document()>;

// What the window offers beside a failure, as a button of its failure box:
// to switch the cipher memo to the numbers form, to put the Plain Text in
// capitals (text: the converted text), or to read the numbers in the blocks
// a sender likely used (blocks); the question says why (UTF-8). An offer of
// blocks without a button (button empty) only tells.
struct Offer {
  enum class Kind { SwitchToNumbers, Capitals, Blocks };
  Kind kind = Kind::SwitchToNumbers;
  std::string question;
  std::string button;
  std::string text;
  BlockTexts blocks;
};

struct Outcome {
  std::vector<Write> writes;           // in the order the command made them
  std::optional<std::string> failure;  // the message of the failure that ended it
  Explanation explanation;
  bool showPane = false;       // the explanation is the point of the command (Break)
  std::optional<Offer> offer;  // with the failure: what the window may do about it

  // Add(write): one more write, after those before it.
  template <typename Kind>
  void Add(Kind write) {
    writes.emplace_back(std::in_place_type<Kind>, std::move(write));
  }
  // Set(control, text, steps): the control's new text (SetText).
  void Set(std::string control, std::string text, std::string steps = {}) {
    Add(SetText{std::move(control), std::move(text), std::move(steps)});
  }
};

// Guarded(outcome, body): runs a command's body; whatever it throws ends it
// there as the outcome's failure, and the writes before it stay.
template <typename Body>
void Guarded(Outcome& outcome, Body&& body) {
  try {
    body();
  } catch (const std::exception& failure) {
    outcome.failure = failure.what();
  }
}

}  // namespace session

#endif
