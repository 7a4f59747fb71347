// SPDX-License-Identifier: MIT
// What the tests of the command line's German texts read of them: the prose,
// without the command line's own words, which stay as they are in every
// language (option names, metavariables, commands, file names, quoted output).
#ifndef TESTS_COMMANDPROSE_H
#define TESTS_COMMANDPROSE_H

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/germanfixture.h"

namespace commandprose {

// Prose(text): the words of the text that are prose: not in „…“ quotes of
// ASCII only („valid“, „rsa-demo --help“), not joined with anything but
// letters ("--key", "name,p,q,d", "rsa-demo", "A-Z", "x.pdf"), not in capitals
// (FILE, CSV) and not one of the commands and their arguments' words.
inline std::string Prose(std::string_view text) {
  std::string unquoted;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t open = text.find("„", i);
    const std::size_t close = open == std::string_view::npos ? open : text.find("“", open);
    if (close == std::string_view::npos) {
      unquoted += text.substr(i);
      break;
    }
    const std::string_view quoted = text.substr(open, close - open);
    unquoted += text.substr(i, open - i);
    bool ascii = true;
    for (std::size_t at = 3; at < quoted.size(); ++at)
      ascii = ascii && static_cast<unsigned char>(quoted[at]) < 0x80;
    if (!ascii) unquoted += quoted.substr(3);
    i = close + 3;
  }
  static const std::set<std::string> commands = {
      "keys",   "encrypt", "decrypt", "sign",   "verify",   "primes",    "break",
      "attack", "wiener",  "genkey",  "pubkey", "class",    "worksheet", "host",
      "join",   "command", "none",    "plain",  "textbook", "exact"};
  std::istringstream words(unquoted);
  std::string prose, word;
  while (words >> word) {
    const auto trim = [](char c) { return std::string_view("()[]:;,.!?\"'").find(c); };
    while (!word.empty() && trim(word.front()) != std::string_view::npos) word.erase(0, 1);
    while (!word.empty() && trim(word.back()) != std::string_view::npos) word.pop_back();
    bool letters = !word.empty(), capitals = word.size() > 1;
    for (const char c : word) {
      const auto u = static_cast<unsigned char>(c);
      letters = letters && (std::isalpha(u) || u >= 0x80);
      capitals = capitals && (std::isupper(u) || std::isdigit(u) || c == '#');
    }
    if (!letters || capitals || commands.count(word) != 0) continue;
    prose += word + ' ';
  }
  return prose;
}

// EnglishIn(text): the English words of the text's prose.
inline std::vector<std::string> EnglishIn(std::string_view text) {
  return germantext::EnglishIn(Prose(text));
}

}  // namespace commandprose

#endif
