// SPDX-License-Identifier: MIT
// The command line's commands on keys and numbers: sign and verify, primes,
// break and the attacks. Each writes its result to standard output and fails
// with an exception whose message says why (exit status 1).
#ifndef CLI_NUMBERCOMMANDS_H
#define CLI_NUMBERCOMMANDS_H

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/command.h"

// A result that the command reports as a failure: a signature that does not
// verify, a modulus that does not break, an attack that does not apply.
class EResult : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// RunSign(command): s = h^d mod n for the bytes of command.in, "s\n".
// Fails with EResult for n < 1 or d < 0.
void RunSign(const Command& command);

// RunVerify(command): "valid\n" when s < n and s^e mod n = h, else EResult
// naming s^e mod n and h (or s outside 0 .. n - 1); n < 1 and e < 0 fail too.
void RunVerify(const Command& command);

// RunPrimes(command): "P Q\n", DrawPrimes on the seed's stream (a random seed without one).
void RunPrimes(const Command& command);

// RunBreak(command): "p: ", "q: ", "phi: " lines for |n| = p·q (p < q), then
// with a key "d: " and with cipher numbers "plain: " (each c^d mod |n|).
// Fails with EResult when |n| is no product of two distinct primes ("n = 13
// is prime ..."), or after the phi line when e has no inverse modulo phi.
void RunBreak(const Command& command);

// RunCommonFactor(command, warn): batch GCD over the class list command.in;
// CSV "name,p,q,d" and a line per broken key (d empty when there is none).
// Each row that does not read, and each key flagged but not split, goes to
// warn as one line.
void RunCommonFactor(const Command& command, const std::function<void(const std::string&)>& warn);

// RunWiener(command): Wiener's attack on (n, e): "d: ", "p: ", "q: " (p < q),
// or EResult with the reason it does not apply.
void RunWiener(const Command& command);

#endif
