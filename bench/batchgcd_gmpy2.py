#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The reference for bench/batchgcd_bench: batch GCD as a Python programmer
# writes it with gmpy2 (product tree, remainder tree of P mod n^2, one thread),
# over the moduli of a file (one decimal number a line). Prints the CPU seconds
# of the batch GCD alone (reading the file left out) and how many moduli share
# a factor, so that the benchmark can check it against its own count.
import sys
import time

import gmpy2
from gmpy2 import mpz


def batch_gcd(moduli):
    tree = [[mpz(n) for n in moduli]]
    while len(tree[-1]) > 1:
        level = tree[-1]
        tree.append([level[i] * level[i + 1] if i + 1 < len(level) else level[i]
                     for i in range(0, len(level), 2)])
    remainders = tree.pop()
    while tree:
        level = tree.pop()
        remainders = [remainders[i // 2] % (level[i] * level[i]) for i in range(len(level))]
    return [gmpy2.gcd(r // n, n) for r, n in zip(remainders, moduli)]


with open(sys.argv[1]) as numbers:
    moduli = [mpz(line) for line in numbers]
start = time.process_time()
gcds = batch_gcd(moduli)
seconds = time.process_time() - start
print(seconds, sum(1 for g in gcds if g > 1))
