#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The numbers drawn from a seed text, written a second time from their
# definition (arith/seedstream.h) with Python's hashlib and trial division:
# the independent computation behind the pinned cases of seedstream_test.cpp,
# and a way for a teacher to regenerate any student's numbers without the program.
# The seed is taken as the program takes it (text/seedtext.h), with Python's
# unicodedata: NFC, blanks squeezed, the class code case-folded.
#   seedstream_reference.py DIGITS SEED [SEED ...]   # one line per seed:
#   seed p q n phi e d m c c2 m2      (the seed as given)
#   seedstream_reference.py --normalise SEED [SEED ...]   # each seed's normal form
import hashlib
import math
import re
import sys
import unicodedata

# Blanks: space, tab, CR, LF and the no-break space.
BLANKS = re.compile("[ \t\r\n\u00a0]+")
# The primes of at most this many digits are for hand work: n below HAND_LIMIT.
HAND_DIGITS = 3
HAND_LIMIT = 100000


def squeezed(text: str) -> str:
    return " ".join(word for word in BLANKS.split(text) if word)


def normalised_seed(seed: str) -> str:
    seed = unicodedata.normalize("NFC", seed)
    code, slash, name = seed.rpartition("/")
    if not slash:
        return squeezed(seed)
    code = unicodedata.normalize("NFC", squeezed(code).casefold())
    name = squeezed(name)
    return code + "/" + name if code else name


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


def inverse(e: int, phi: int) -> int:
    d = pow(e, -1, phi)
    return d + phi if d < 2 else d


def exercise_for(s: Stream, p: int, q: int):
    n, phi = p * q, (p - 1) * (q - 1)
    candidates = [r for r in range(3, min(97, phi - 1) + 1) if is_prime(r) and phi % r]

    def fixed_points(e: int) -> int:
        # x -> x^e mod n leaves (1 + gcd(e-1, p-1))(1 + gcd(e-1, q-1)) numbers unchanged.
        return (1 + math.gcd(e - 1, p - 1)) * (1 + math.gcd(e - 1, q - 1))

    def good(e: int) -> bool:
        return inverse(e, phi) != e and fixed_points(e) < n

    some_good = any(good(r) for r in candidates)
    while True:
        e = candidates[s.below(len(candidates))]
        if not some_good or good(e):
            break
    all_fixed = fixed_points(e) >= n

    def message() -> int:
        while True:
            x = 2 + s.below(n - 2)
            if all_fixed or pow(x, e, n) != x:
                return x

    m = message()
    c2 = message()
    return e, m, c2


def exercise(seed: str, digits: int):
    s = Stream(normalised_seed(seed).encode("utf-8"))
    while True:
        p = prime(s, digits)
        q = prime(s, digits)
        while q == p:
            q = prime(s, digits)
        n, phi = p * q, (p - 1) * (q - 1)
        if digits <= HAND_DIGITS and n >= HAND_LIMIT:
            continue
        e, m, c2 = exercise_for(s, p, q)
        d = inverse(e, phi)
        c, m2 = pow(m, e, n), pow(c2, d, n)
        if e != d and c != m and m2 != c2:
            return p, q, n, phi, e, d, m, c, c2, m2


if __name__ == "__main__":
    if sys.argv[1] == "--normalise":
        for seed in sys.argv[2:]:
            print(normalised_seed(seed))
        sys.exit(0)
    digits = int(sys.argv[1])
    for seed in sys.argv[2:]:
        print(seed, *exercise(seed, digits))
