#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The numbers drawn from a seed text, written a second time from their
# definition (arith/seedstream.h) with Python's hashlib and trial division:
# the independent computation behind the pinned cases of seedstream_test.cpp,
# and a way for a teacher to regenerate any student's numbers without the program.
#   seedstream_reference.py DIGITS SEED [SEED ...]   # one line per seed:
#   seed p q n phi e d m c c2 m2
import hashlib
import sys


class Stream:
    def __init__(self, seed: bytes):
        self.seed = seed
        self.block = 0
        self.words = []

    def word(self) -> int:
        if not self.words:
            digest = hashlib.sha256(self.seed + self.block.to_bytes(8, "big")).digest()
            self.words = [int.from_bytes(digest[i:i + 8], "big") for i in range(0, 32, 8)]
            self.block += 1
        return self.words.pop(0)

    def below(self, bound: int) -> int:
        limit = 2**64 - 2**64 % bound
        while True:
            w = self.word()
            if w < limit:
                return w % bound


def is_prime(x: int) -> bool:
    if x < 2:
        return False
    f = 2
    while f * f <= x:
        if x % f == 0:
            return False
        f += 1
    return True


def prime(stream: Stream, digits: int) -> int:
    least = 10 ** (digits - 1)
    while True:
        x = least + stream.below(9 * least)
        if is_prime(x):
            return x


def exercise(seed: str, digits: int):
    s = Stream(seed.encode("utf-8"))
    p = prime(s, digits)
    q = prime(s, digits)
    while q == p:
        q = prime(s, digits)
    n, phi = p * q, (p - 1) * (q - 1)
    candidates = [r for r in range(3, min(97, phi - 1) + 1) if is_prime(r) and phi % r]
    e = candidates[s.below(len(candidates))]
    m = 2 + s.below(n - 2)
    c2 = 2 + s.below(n - 2)
    d = pow(e, -1, phi)
    return p, q, n, phi, e, d, m, pow(m, e, n), c2, pow(c2, d, n)


if __name__ == "__main__":
    digits = int(sys.argv[1])
    for seed in sys.argv[2:]:
        print(seed, *exercise(seed, digits))
