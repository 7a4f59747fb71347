// SPDX-License-Identifier: MIT
#include "arith/realkey.h"

#include <sys/random.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "arith/factor.h"
#include "arith/gmpbytes.h"
#include "text/translate.h"

namespace {

// Uniform on 0 .. limit - 1 by rejection: it draws as many bits as limit has and starts over when
// the value is too large. Reducing modulo limit instead would favour small values. At least half
// of the draws are accepted, because limit has its top bit set. limit must be positive, or the
// loop does not end.
mpz_class RandomBelow(const mpz_class& limit) {
  const std::size_t bits = mpz_sizeinbase(limit.get_mpz_t(), 2);
  for (;;) {
    Bytes bytes = RandomBytes((bits + 7) / 8);
    // The first byte is the most significant one. A limit of 12 bits takes two bytes, and the mask
    // keeps the low 4 bits of the first.
    if (bits % 8 != 0) bytes[0] &= static_cast<std::uint8_t>((1u << (bits % 8)) - 1);
    mpz_class value = ToMpz(bytes);
    if (value < limit) return value;
  }
}

// The odd primes below 2^14, for trial division before Miller–Rabin.
const std::vector<std::uint64_t>& SmallPrimes() {
  // Built at the first call and shared by later ones; C++ makes this initialization run once even
  // when threads race for it.
  static const std::vector<std::uint64_t> primes = [] {
    std::vector<std::uint64_t> all = PrimesBelow(1 << 14);
    all.erase(all.begin());  // 2: the candidates are odd
    return all;
  }();
  return primes;
}

// MillerRabin(n, rounds): n passes `rounds` rounds with random bases in [2, n − 2].
bool MillerRabin(const mpz_class& n, int rounds, const std::atomic<bool>* cancel) {
  const mpz_class nMinus1 = n - 1;
  mpz_class s = nMinus1;
  // The number of trailing zero bits of n − 1, so that n − 1 = s · 2^r with s odd after the shift.
  // n must be odd and above 3.
  const unsigned long r = mpz_scan1(s.get_mpz_t(), 0);
  mpz_fdiv_q_2exp(s.get_mpz_t(), s.get_mpz_t(), r);
  for (int round = 0; round < rounds; ++round) {
    // Asked before each round, since one exponentiation on a large n takes long enough to delay a
    // cancellation.
    if (cancel && cancel->load()) throw ECancelled();
    // RandomBelow gives 0 .. n − 4, hence a in 2 .. n − 2. The bases 1 and n − 1 are left out
    // because every odd n passes them.
    const mpz_class a = 2 + RandomBelow(n - 3);
    mpz_class x;
    mpz_powm(x.get_mpz_t(), a.get_mpz_t(), s.get_mpz_t(), n.get_mpz_t());
    if (x == 1 || x == nMinus1) continue;
    bool composite = true;
    for (unsigned long i = 1; i < r && composite; ++i) {
      x = x * x % n;
      if (x == nMinus1) composite = false;
      // Once x is 1 further squarings stay at 1 and cannot reach n − 1. A square root of 1 other
      // than ±1 was found, so n is composite.
      if (x == 1) break;
    }
    if (composite) return false;
  }
  return true;
}

// A prime of `bits` bits ≥ √2·2^(bits − 1) with gcd(p − 1, e) = 1 (FIPS 186-5 A.1.3, step 4).
mpz_class DrawPrime(std::size_t bits, const mpz_class& e, int rounds,
                    const std::atomic<bool>* cancel, GenerationReport& report) {
  mpz_class least;  // ⌈√2·2^(bits − 1)⌉ = ⌈√(2^(2·bits − 1))⌉
  mpz_class twice;
  mpz_ui_pow_ui(twice.get_mpz_t(), 2, 2 * bits - 1);
  mpz_sqrt(least.get_mpz_t(), twice.get_mpz_t());
  // The root was rounded down, and 2 to an odd power is no perfect square, so one more is the
  // ceiling. For bits = 4: √128 gives 11, least is 12, and 12 · 12 = 144 still has 8 bits.
  ++least;
  for (;;) {
    if (cancel && cancel->load()) throw ECancelled();
    // Whole bytes only: bits must be a multiple of 8, which GenerateRealKey ensures by asking for
    // key sizes divisible by 16.
    Bytes bytes = RandomBytes(bits / 8);
    bytes.back() |= 1;
    mpz_class candidate = ToMpz(bytes);
    // Counted before the comparison with least, so the report includes draws that were too small.
    ++report.candidates;
    if (candidate < least) continue;
    bool divisible = false;
    // Cheap divisions weed out many candidates before the costly exponentiations. A candidate here
    // has at least 256 bits, so it cannot be one of the small primes itself.
    for (const std::uint64_t prime : SmallPrimes()) {
      if (mpz_fdiv_ui(candidate.get_mpz_t(), prime) == 0) {
        divisible = true;
        break;
      }
    }
    if (divisible) continue;
    mpz_class g;
    const mpz_class candidateMinus1 = candidate - 1;
    mpz_gcd(g.get_mpz_t(), candidateMinus1.get_mpz_t(), e.get_mpz_t());
    // If e shared a factor with p − 1, it would have no inverse modulo λ(n) and the key no d. With
    // e = 3 this drops each p that is 1 modulo 3.
    if (g != 1) continue;
    ++report.millerRabin;
    if (MillerRabin(candidate, rounds, cancel)) return candidate;
  }
}

// what: marked in context arith/realkey, thrown in the current language.
void Require(bool holds, const char* what) {
  // The message is translated only on failure; callers pass the marked source text.
  if (!holds) throw ERealKey(i18n::translate("arith/realkey", what));
}

}  // namespace

// Counts from the highest set bit, so leading zero bytes in n change neither Bits() nor Size().
std::size_t RealPublicKey::Bits() const { return BitLength(n); }

int MillerRabinRounds(std::size_t bits) {
  if (bits <= 512) return 8;
  if (bits <= 1024) return 7;
  if (bits <= 2048) return 5;
  return 4;
}

Bytes RandomBytes(std::size_t count) {
  Bytes bytes(count);
  std::size_t done = 0;
  // getrandom may deliver fewer bytes than asked for, so each pass continues after those already
  // there. A call interrupted by a signal is repeated and is no error.
  while (done < count) {
    const ssize_t got = ::getrandom(bytes.data() + done, count - done, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw std::runtime_error(std::string("getrandom: ") + std::strerror(errno));
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

RealPrivateKey GenerateRealKey(std::size_t bits, const Bytes& eBytes,
                               const std::atomic<bool>* cancel, GenerationReport* report) {
  const auto start = std::chrono::steady_clock::now();
  if (bits < 512 || bits > 16384 || bits % 16 != 0) {
    throw ERealKey(
        i18n::translate("arith/realkey", "a key has 512 to 16384 bits, a multiple of 16"));
  }
  const mpz_class e = ToMpz(eBytes);
  if (e < 3 || mpz_even_p(e.get_mpz_t()) || mpz_sizeinbase(e.get_mpz_t(), 2) > 256) {
    throw ERealKey(i18n::translate("arith/realkey", "e must be odd, at least 3 and below 2^256"));
  }
  GenerationReport local;
  // DrawPrime can count without asking whether the caller wants a report. The two counters are
  // added to, not reset, so a report used again accumulates; rounds and milliseconds are
  // overwritten.
  GenerationReport& tally = report ? *report : local;
  tally.rounds = MillerRabinRounds(bits);
  const std::size_t half = bits / 2;
  mpz_class apart;  // |p − q| must exceed 2^(bits/2 − 100)
  // bits >= 512 makes half at least 256, so the unsigned subtraction cannot wrap.
  mpz_ui_pow_ui(apart.get_mpz_t(), 2, half - 100);
  mpz_class p, q, difference;
  // Primes too close together would let n be factored by a search near √n. Both are drawn again,
  // not just one.
  do {
    p = DrawPrime(half, e, tally.rounds, cancel, tally);
    q = DrawPrime(half, e, tally.rounds, cancel, tally);
    difference = abs(p - q);
  } while (difference <= apart);
  if (p < q) std::swap(p, q);  // p > q, as RFC 8017's qInv = q⁻¹ mod p reads most often
  const mpz_class n = p * q;
  mpz_class lambda;
  const mpz_class pMinus1 = p - 1, qMinus1 = q - 1;
  mpz_lcm(lambda.get_mpz_t(), pMinus1.get_mpz_t(), qMinus1.get_mpz_t());
  mpz_class d;
  // DrawPrime made e coprime to p − 1 and to q − 1, hence to their lcm, so this holds for the
  // primes drawn above.
  Require(mpz_invert(d.get_mpz_t(), e.get_mpz_t(), lambda.get_mpz_t()) != 0,
          QT_TRANSLATE_NOOP("arith/realkey", "e has no inverse"));
  RealPrivateKey key = CompleteRealKey(ToBytes(n), ToBytes(e), ToBytes(d), ToBytes(p), ToBytes(q));
  tally.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return key;
}

// Derives the CRT values without checking that n = p · q, that p and q are prime or that d belongs
// to e; CheckRealKey does that.
RealPrivateKey CompleteRealKey(const Bytes& n, const Bytes& e, const Bytes& d, const Bytes& p,
                               const Bytes& q) {
  const mpz_class P = ToMpz(p), Q = ToMpz(q), D = ToMpz(d);
  // Also keeps the divisors P − 1 and Q − 1 below from being zero.
  Require(P > 1 && Q > 1, QT_TRANSLATE_NOOP("arith/realkey", "p and q must be above 1"));
  mpz_class qInv;
  Require(mpz_invert(qInv.get_mpz_t(), Q.get_mpz_t(), P.get_mpz_t()) != 0,
          QT_TRANSLATE_NOOP("arith/realkey", "q has no inverse modulo p"));
  RealPrivateKey key;
  // Keys compare byte by byte, so leading zeros are dropped to make equal numbers equal.
  key.pub = {Minimal(n), Minimal(e)};
  key.d = Minimal(d);
  key.p = Minimal(p);
  key.q = Minimal(q);
  key.dP = ToBytes(D % (P - 1));
  key.dQ = ToBytes(D % (Q - 1));
  key.qInv = ToBytes(qInv);
  return key;
}

// The order matters: once p and q have passed as primes, p − 1 and q − 1 are at least 1, and the
// remainders below have no zero divisor. Values are compared as numbers, so leading zero bytes
// make no difference.
void CheckRealKey(const RealPrivateKey& key) {
  const mpz_class n = ToMpz(key.pub.n), e = ToMpz(key.pub.e), d = ToMpz(key.d);
  const mpz_class p = ToMpz(key.p), q = ToMpz(key.q);
  Require(p * q == n, QT_TRANSLATE_NOOP("arith/realkey", "p · q is not n"));
  Require(mpz_probab_prime_p(p.get_mpz_t(), 30) != 0,
          QT_TRANSLATE_NOOP("arith/realkey", "p is not prime"));
  Require(mpz_probab_prime_p(q.get_mpz_t(), 30) != 0,
          QT_TRANSLATE_NOOP("arith/realkey", "q is not prime"));
  mpz_class lambda;
  const mpz_class pMinus1 = p - 1, qMinus1 = q - 1;
  mpz_lcm(lambda.get_mpz_t(), pMinus1.get_mpz_t(), qMinus1.get_mpz_t());
  Require(e * d % lambda == 1, QT_TRANSLATE_NOOP("arith/realkey", "e · d is not 1 modulo λ(n)"));
  Require(ToMpz(key.dP) == d % pMinus1,
          QT_TRANSLATE_NOOP("arith/realkey", "dP is not d mod (p − 1)"));
  Require(ToMpz(key.dQ) == d % qMinus1,
          QT_TRANSLATE_NOOP("arith/realkey", "dQ is not d mod (q − 1)"));
  Require(ToMpz(key.qInv) * q % p == 1,
          QT_TRANSLATE_NOOP("arith/realkey", "qInv is not q⁻¹ mod p"));
}

Bytes RsaPublic(const RealPublicKey& key, const Bytes& m) {
  const mpz_class n = ToMpz(key.n), value = ToMpz(m);
  if (value >= n) throw ERealKey(i18n::translate("arith/realkey", "the number is not below n"));
  mpz_class c;
  const mpz_class e = ToMpz(key.e);
  mpz_powm(c.get_mpz_t(), value.get_mpz_t(), e.get_mpz_t(), n.get_mpz_t());
  // The result may be short or zero; padding gives it the length of the modulus.
  return Fixed(ToBytes(c), key.Size());
}

Bytes RsaPrivate(const RealPrivateKey& key, const Bytes& c) {
  const mpz_class n = ToMpz(key.pub.n), value = ToMpz(c);
  if (value >= n) throw ERealKey(i18n::translate("arith/realkey", "the number is not below n"));
  mpz_class m;
  const mpz_class d = ToMpz(key.d);
  mpz_powm(m.get_mpz_t(), value.get_mpz_t(), d.get_mpz_t(), n.get_mpz_t());
  return Fixed(ToBytes(m), key.pub.Size());
}

Bytes RsaPrivateCrt(const RealPrivateKey& key, const Bytes& c) {
  const mpz_class n = ToMpz(key.pub.n), value = ToMpz(c);
  if (value >= n) throw ERealKey(i18n::translate("arith/realkey", "the number is not below n"));
  const mpz_class p = ToMpz(key.p), q = ToMpz(key.q);
  const mpz_class dP = ToMpz(key.dP), dQ = ToMpz(key.dQ), qInv = ToMpz(key.qInv);
  mpz_class m1, m2;
  // Exponent and modulus are about half as long as in RsaPrivate, which makes the two powers
  // together cheaper than the single one.
  mpz_powm(m1.get_mpz_t(), value.get_mpz_t(), dP.get_mpz_t(), p.get_mpz_t());
  mpz_powm(m2.get_mpz_t(), value.get_mpz_t(), dQ.get_mpz_t(), q.get_mpz_t());
  mpz_class h = qInv * (m1 - m2);
  // m1 − m2 may be negative, and % would keep the sign; mpz_mod gives 0 .. p − 1. With p = 5, q =
  // 3, d = 3 and c = 5: m1 = 0, m2 = 2, qInv = 2, so −4 becomes h = 1 and the result is 2 + 1 · 3
  // = 5.
  mpz_mod(h.get_mpz_t(), h.get_mpz_t(), p.get_mpz_t());
  // No reduction modulo n is needed: m2 <= q − 1 and h <= p − 1 give at most p · q − 1.
  return Fixed(ToBytes(m2 + h * q), key.pub.Size());
}

Bytes Phi(const RealPrivateKey& key) { return ToBytes((ToMpz(key.p) - 1) * (ToMpz(key.q) - 1)); }

// Both p − 1 and q − 1 are even for odd primes, so this is at most half of Phi: 11 and 7 give
// lcm(10, 6) = 30 against 60.
Bytes Lambda(const RealPrivateKey& key) {
  const mpz_class pMinus1 = ToMpz(key.p) - 1, qMinus1 = ToMpz(key.q) - 1;
  mpz_class lambda;
  mpz_lcm(lambda.get_mpz_t(), pMinus1.get_mpz_t(), qMinus1.get_mpz_t());
  return ToBytes(lambda);
}

Bytes MultiplyMod(const Bytes& a, const Bytes& b, const Bytes& n) {
  const mpz_class modulus = ToMpz(n);
  const mpz_class product = ToMpz(a) * ToMpz(b) % modulus;
  // The length is that of n as passed, its leading zero bytes included. n must not be zero.
  return Fixed(ToBytes(product), n.size());
}

std::string Decimal(const Bytes& number) { return ToMpz(number).get_str(10); }
std::string Hexadecimal(const Bytes& number) { return ToMpz(number).get_str(16); }

std::size_t BitLength(const Bytes& number) {
  const mpz_class value = ToMpz(number);
  // mpz_sizeinbase reports 1 for zero, hence the case of its own.
  return value == 0 ? 0 : mpz_sizeinbase(value.get_mpz_t(), 2);
}

namespace {

// what: "not a decimal number" or "not a hexadecimal number", marked in context arith/realkey.
Bytes FromBase(const std::string& text, int base, const char* what) {
  if (text.empty()) throw ERealKey(i18n::translate("arith/realkey", what));
  // GMP's own parser would let white space and a minus sign through, so each character is checked
  // first.
  for (const char c : text) {
    const bool digit =
        base == 10 ? (c >= '0' && c <= '9') : std::isxdigit(static_cast<unsigned char>(c)) != 0;
    if (!digit) throw ERealKey(i18n::translate("arith/realkey", what));
  }
  return ToBytes(mpz_class(text, base));
}

}  // namespace

Bytes FromDecimal(const std::string& text) {
  return FromBase(text, 10, QT_TRANSLATE_NOOP("arith/realkey", "not a decimal number"));
}
Bytes FromHexadecimal(const std::string& text) {
  return FromBase(text, 16, QT_TRANSLATE_NOOP("arith/realkey", "not a hexadecimal number"));
}

// Strips before it pads, so only significant bytes count: 00 01 02 becomes 01 02 for size 2 and 00
// 00 01 02 for size 4.
Bytes Fixed(const Bytes& number, std::size_t size) {
  Bytes minimal = Minimal(number);
  if (minimal.size() > size)
    throw ERealKey(i18n::Format(
        i18n::translate("arith/realkey", "the number does not fit in %1 bytes"), size));
  Bytes fixed(size - minimal.size(), 0);
  fixed.insert(fixed.end(), minimal.begin(), minimal.end());
  return fixed;
}

// Works on its own copy; zero comes out as no bytes at all.
Bytes Minimal(Bytes number) {
  std::size_t zeros = 0;
  while (zeros < number.size() && number[zeros] == 0) ++zeros;
  number.erase(number.begin(), number.begin() + static_cast<std::ptrdiff_t>(zeros));
  return number;
}
