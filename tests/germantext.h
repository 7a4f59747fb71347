// SPDX-License-Identifier: MIT
// What the tests of the German texts look for: English words left in a text
// that should be German, and places of a translated text left unfilled.
#ifndef TESTS_GERMANTEXT_H
#define TESTS_GERMANTEXT_H

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace germantext {

// Common English words that German does not use (names, units, symbols and
// words both languages share, such as "in", "an", "so", "Bytes", "Modul",
// "Padding", "Hash", "OAEP", "Block", "Text", "Exponent", "privat", are not
// among them).
inline const std::set<std::string>& EnglishWords() {
  static const std::set<std::string> words = {
      "the",      "and",       "of",         "is",       "are",       "to",        "with",
      "from",     "for",       "this",       "that",     "which",     "key",       "keys",
      "message",  "messages",  "number",     "numbers",  "not",       "by",        "be",
      "can",      "has",       "have",       "its",      "it",        "on",        "or",
      "at",       "as",        "when",       "then",     "than",      "each",      "every",
      "must",     "one",       "two",        "three",    "gives",     "give",      "shows",
      "show",     "cipher",    "plain",      "public",   "prime",     "primes",    "only",
      "all",      "there",     "their",      "they",     "you",       "your",      "here",
      "what",     "why",       "how",        "because",  "into",      "out",       "up",
      "more",     "less",      "most",       "least",    "before",    "after",     "between",
      "same",     "other",     "first",      "last",     "next",      "back",      "again",
      "find",     "found",     "try",        "choose",   "select",    "open",      "save",
      "file",     "files",     "names",      "student",  "students",  "teacher",   "join",
      "leave",    "send",      "sent",       "signed",   "attack",    "attacks",   "broken",
      "break",    "none",      "yes",        "no",       "would",     "could",     "should",
      "does",     "do",        "did",        "been",     "were",      "his",       "her",
      "them",     "these",     "those",      "where",    "while",     "without",   "about",
      "above",    "below",     "over",       "under",    "whose",     "who",       "whom",
      "any",      "some",      "many",       "much",     "such",      "very",      "just",
      "like",     "make",      "made",       "takes",    "take",      "taken",     "check",
      "checks",   "right",     "wrong",      "answer",   "answers",   "hint",      "hints",
      "step",     "steps",     "value",      "values",   "length",    "letters",   "list",
      "lists",    "copy",      "paste",      "cancel",   "close",     "stop",      "run",
      "runs",     "running",   "ready",      "done",     "error",     "errors",    "warning",
      "invalid",  "empty",     "missing",    "unknown",  "decrypt",   "encrypt",   "decrypts",
      "encrypts", "sign",      "verify",     "generate", "factor",    "common",    "small",
      "modulus",  "signature", "dictionary", "forgery",  "broadcast", "wiener",    "malleability",
      "size",     "bits",      "digits",     "time",     "seconds",   "minutes",   "hours",
      "days",     "years",     "times",      "way",      "ways",      "shared",    "share",
      "shares",   "known",     "know",       "knows",    "whoever",   "anyone",    "nobody",
      "nothing",  "something", "everything", "if",       "else",      "otherwise", "though",
      "although", "since",     "until",      "still",    "yet",       "already",   "never",
      "always",   "often",     "once",       "twice",
  };
  return words;
}

// EnglishWordsIn(text): the words of the text (runs of ASCII letters, as
// written and lower-cased) that are in EnglishWords(), in order.
inline std::vector<std::string> EnglishWordsIn(std::string_view text) {
  std::vector<std::string> found;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!std::isalpha(c)) {
      ++i;
      continue;
    }
    // A word is ASCII letters not joined to other letters (UTF-8 letters
    // such as "ü" make it German).
    // A word joined by hyphens is a compound of its own ("Square-and-Multiply").
    const auto joins = [&](std::size_t at, int step) {
      const auto c = static_cast<unsigned char>(text[at]);
      if (c >= 0x80) return true;
      const std::size_t beyond = at + static_cast<std::size_t>(step);
      return c == '-' && beyond < text.size() &&
             std::isalpha(static_cast<unsigned char>(text[beyond]));
    };
    const bool joinedBefore = i > 0 && joins(i - 1, -1);
    std::size_t end = i;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    const bool joinedAfter = end < text.size() && joins(end, 1);
    std::string word(text.substr(i, end - i));
    for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (!joinedBefore && !joinedAfter && EnglishWords().count(word) != 0) found.push_back(word);
    i = end;
  }
  return found;
}

// UnfilledPlaces(text): the places left in a text: "%1" … "%99", "%n", "%Ln", "%L1".
inline std::vector<std::string> UnfilledPlaces(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%') continue;
    std::size_t j = i + 1;
    if (text[j] == 'L' && j + 1 < text.size()) ++j;
    if (text[j] == 'n' || std::isdigit(static_cast<unsigned char>(text[j]))) {
      std::size_t end = j + 1;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      if (text[j] == '0') continue;
      found.emplace_back(text.substr(i, end - i));
    }
  }
  return found;
}

}  // namespace germantext

#endif
