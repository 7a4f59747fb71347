// SPDX-License-Identifier: MIT
#include "cli/arguments.h"

#include <algorithm>
#include <cctype>

#include "text/failuretext.h"
#include "text/translate.h"

std::optional<std::size_t> Arguments::Find(std::string_view name) const {
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const std::vector<std::string>& names = options_[i].names;
    if (std::find(names.begin(), names.end(), name) != names.end()) return i;
  }
  return std::nullopt;
}

Arguments::Arguments(const std::vector<std::string>& words, const std::vector<Option>& options)
    : options_(options), values_(options.size()), set_(options.size(), false) {
  std::vector<std::string> unknown;
  std::string error;  // of a value, when no option is unknown
  bool positionalOnly = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (positionalOnly || word.size() < 2 || word[0] != '-') {
      positional_.push_back(word);
    } else if (word == "--") {
      positionalOnly = true;
    } else if (word[1] == '-') {
      // --name or --name=value
      const std::size_t assign = word.find('=');
      const std::string name = word.substr(2, assign == std::string::npos ? assign : assign - 2);
      const std::optional<std::size_t> option = Find(name);
      if (!option) {
        unknown.push_back(name);
        continue;
      }
      if (set_[*option] && error.empty())
        error = i18n::Format(i18n::translate("cli/arguments", "Option '--%1' given twice."), name);
      set_[*option] = true;
      const bool takesValue = !options_[*option].value.empty();
      if (takesValue && assign != std::string::npos) {
        values_[*option].push_back(word.substr(assign + 1));
      } else if (takesValue && i + 1 < words.size()) {
        values_[*option].push_back(words[++i]);
      } else if (takesValue) {
        error = i18n::Format(i18n::translate("cli/arguments", "Missing value after '%1'."), word);
      } else if (assign != std::string::npos) {
        error = i18n::Format(i18n::translate("cli/arguments", "Unexpected value after '%1'."),
                             word.substr(0, assign));
      }
    } else {
      // -abc: one-letter options; one with a value takes the rest of the word or the next word.
      for (std::size_t at = 1; at < word.size(); ++at) {
        const std::string name = word.substr(at, 1);
        const std::optional<std::size_t> option = Find(name);
        if (!option) {
          unknown.push_back(name);
          continue;
        }
        if (set_[*option] && error.empty())
          error = i18n::Format(i18n::translate("cli/arguments", "Option '-%1' given twice."), name);
        set_[*option] = true;
        if (options_[*option].value.empty()) continue;
        if (at + 1 < word.size()) {
          values_[*option].push_back(word.substr(at + 1));
        } else if (i + 1 < words.size()) {
          values_[*option].push_back(words[++i]);
        } else {
          error = i18n::Format(i18n::translate("cli/arguments", "Missing value after '%1'."), word);
        }
        break;
      }
    }
  }
  // Unknown names are the user's words: their control bytes escaped, so that
  // they cannot drive the terminal.
  if (unknown.size() == 1) {
    error = i18n::Format(i18n::translate("cli/arguments", "Unknown option '%1'."),
                         Escaped(unknown.front(), Escape::ControlsAndInvalid));
  } else if (!unknown.empty()) {
    std::string names;
    for (std::size_t i = 0; i < unknown.size(); ++i) {
      names += (i ? ", " : "") + Escaped(unknown[i], Escape::ControlsAndInvalid);
    }
    error = i18n::Format(i18n::translate("cli/arguments", "Unknown options: %1."), names);
  }
  if (error.empty()) return;
  for (const std::string& word : words) {
    if (word.size() > 1 && word[0] == '-' && std::isdigit(static_cast<unsigned char>(word[1]))) {
      error += i18n::translate("cli/arguments", " (A negative number goes after \"--\".)");
      break;
    }
  }
  throw EUsage(error);
}

bool Arguments::IsSet(std::string_view name) const {
  const std::optional<std::size_t> option = Find(name);
  return option && set_[*option];
}

std::optional<std::string> Arguments::Value(std::string_view name) const {
  const std::optional<std::size_t> option = Find(name);
  if (!option || values_[*option].empty()) return std::nullopt;
  return values_[*option].back();
}

std::string TryHelp(const std::string& command) {
  return i18n::Format(
      i18n::translate("cli/arguments", "Try 'rsa-demo %1--help' for more information."),
      command.empty() ? command : command + ' ');
}

Escape UserBytesEscape() {
  return i18n::CurrentLanguage() == i18n::Language::English ? Escape::ControlsAndHigh
                                                            : Escape::ControlsAndInvalid;
}
