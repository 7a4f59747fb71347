// SPDX-License-Identifier: MIT
// The message a function fails with, for tables of refusals.
#ifndef TESTS_FAILURE_H
#define TESTS_FAILURE_H

#include <optional>
#include <string>

// FailureOf<Failure>(function): the message of the Failure that function
// throws, or none when it returns; any other exception passes through.
template <typename Failure, typename Function>
std::optional<std::string> FailureOf(Function function) {
  try {
    function();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return std::nullopt;
}

#endif
