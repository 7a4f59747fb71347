// SPDX-License-Identifier: MIT
// Assertions on parts of a longer text, which show the whole text when they fail.
#ifndef TESTS_CONTAINS_H
#define TESTS_CONTAINS_H

#include <gtest/gtest.h>

#include <string>

// Contains(text, part): whether part occurs in text.
inline ::testing::AssertionResult Contains(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "missing: \"" << part << "\"\nin: \"" << text << "\"";
}

// Lacks(text, part): whether part occurs nowhere in text.
inline ::testing::AssertionResult Lacks(const std::string& text, const std::string& part) {
  if (text.find(part) == std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "unexpected: \"" << part << "\"\nin: \"" << text << "\"";
}

#endif
