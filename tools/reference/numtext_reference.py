#!/usr/bin/env python3
"""Exact reference for the number <-> text conversions of the calculator.

Two conversions between 80-bit extended values (written as 20 hex digits)
and display texts:

  value_to_text(hex20, sep)  -> display text
  text_to_value(text, sep)   -> 20 hex digits, or the error message

Only Python integers (and Fraction in the self-test cross-checks) are used,
never binary floating point, so every result is exact by construction.  The
command line mirrors the C++ tool so that the two can be diffed line by line,
and it can generate large reproducible input sets for that diff.
"""

import argparse
import random
import sys
from fractions import Fraction

# Long decimal expansions (subnormal halfway points run to ~11,500 digits)
# exceed the default int<->str digit limit of recent Python versions.
if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)

# --------------------------------------------------------------------------
# The extended format
# --------------------------------------------------------------------------

BIAS = 16383
EXP_MAX = 0x7FFE            # largest exponent field of a finite value
SCALE = BIAS + 63           # value = m * 2**(max(e, 1) - SCALE)
HIDDEN = 1 << 63            # explicit integer bit
LOW63 = HIDDEN - 1

# Finite non-negative values in canonical encoding are numbered 0, 1, 2, ...
# in increasing order ("ordinal"): subnormal m has ordinal m, a normal value
# has (e << 63) | (m - 2**63).  Stepping by one ulp is then ordinal +- 1,
# across binade and subnormal/normal borders alike.
MAX_ORD = ((EXP_MAX + 1) << 63) - 1

MESSAGE = "'%s' is not a valid floating point value"


def decode(hex20):
    """20 hex digits -> (negative, exponent field, significand)."""
    h = hex20.strip()
    if len(h) != 20 or any(c not in "0123456789abcdefABCDEF" for c in h):
        raise ValueError("not 20 hex digits: %r" % hex20)
    top = int(h[:4], 16)
    return bool(top >> 15), top & 0x7FFF, int(h[4:], 16)


def encode(negative, e, m):
    return "%04X%016X" % ((0x8000 if negative else 0) | e, m)


def ord_fields(o):
    e = o >> 63
    return (0, o) if e == 0 else (e, (o & LOW63) | HIDDEN)


def ord_hex(o, negative=False):
    return encode(negative, *ord_fields(o))


def hex_ord(hex20):
    """Ordinal of a canonical encoding (sign ignored)."""
    _, e, m = decode(hex20)
    return m if e == 0 else (e << 63) | (m & LOW63)


def binary_parts(e, m):
    """(m, k) with value = m * 2**k; also valid for non-canonical encodings."""
    return m, max(e, 1) - SCALE


def as_ratio(m, k):
    return (m << k, 1) if k >= 0 else (m, 1 << -k)


_POW10 = {}


def pow10(n):
    p = _POW10.get(n)
    if p is None:
        p = _POW10[n] = 10 ** n
    return p


def div_round_even(n, d):
    """n / d rounded to the nearest integer, ties to even (n, d > 0)."""
    q, r = divmod(n, d)
    r2 = r << 1
    if r2 > d or (r2 == d and q & 1):
        q += 1
    return q


def mul_pow2_round(n, d, s):
    """n / d * 2**s rounded to nearest, ties to even."""
    return div_round_even(n << s, d) if s >= 0 else div_round_even(n, d << -s)


def floor_log2(n, d):
    """Largest b with 2**b <= n / d (n, d > 0)."""
    b = n.bit_length() - d.bit_length()   # n/d lies in (2**(b-1), 2**(b+1))
    lhs = n << -b if b < 0 else n
    rhs = d << b if b > 0 else d
    return b - 1 if lhs < rhs else b


def round_to_ord(n, d):
    """Ordinal of the extended value nearest to n/d (> 0), ties to even.

    None if the result lies beyond the largest finite value, i.e. n/d is at
    least largest + half an ulp.
    """
    b = floor_log2(n, d)
    if b < 1 - BIAS:
        # Subnormal range: fixed scale 2**-16445.  Rounding up to 2**63
        # lands on the smallest normal, whose ordinal is also 2**63.
        return mul_pow2_round(n, d, SCALE - 1)
    m = mul_pow2_round(n, d, 63 - b)
    if m == 1 << 64:
        m = HIDDEN
        b += 1
    e = b + BIAS
    if e > EXP_MAX:
        return None
    return (e << 63) | (m & LOW63)


def ge_pow10(n, d, k):
    """n / d >= 10**k ?"""
    return n >= d * pow10(k) if k >= 0 else n * pow10(-k) >= d


def decimal_exponent(n, d):
    """E with 10**(E-1) <= n/d < 10**E."""
    b = n.bit_length() - d.bit_length()
    E = (b * 30103) // 100000 + 1       # integer estimate of log10, off by <= 2
    while ge_pow10(n, d, E):
        E += 1
    while not ge_pow10(n, d, E - 1):
        E -= 1
    return E


def round_sig(n, d, digits):
    """n/d rounded to `digits` significant digits, ties to even: (M, E)
    with 10**(digits-1) <= M < 10**digits and rounded value M * 10**(E-digits)."""
    E = decimal_exponent(n, d)
    s = digits - E
    M = div_round_even(n * pow10(s), d) if s >= 0 else div_round_even(n, d * pow10(-s))
    if M == pow10(digits):
        M = pow10(digits - 1)
        E += 1
    return M, E


# --------------------------------------------------------------------------
# ValueToText
# --------------------------------------------------------------------------

def display_digits(e, m):
    """(digits, E): magnitude = 0.digits * 10**E with at most 15 digits.

    Rounds twice on purpose: first the exact value to 18 digits, then that
    18-digit form to 15 by looking at its 16th digit only.
    """
    n, d = as_ratio(*binary_parts(e, m))
    M, E = round_sig(n, d, 18)
    q = M // 1000
    if (M // 100) % 10 >= 5:
        q += 1
        if q == pow10(15):
            q = pow10(14)
            E += 1
    return str(q).rstrip("0"), E


def value_to_text(hex20, sep=","):
    negative, e, m = decode(hex20)
    if e == 0x7FFF:
        raise ValueError("infinity or NaN has no text: %s" % hex20)
    # Exponent field 0 covers both zeros and every subnormal.  A nonzero
    # field with a zero significand is still the value 0.
    if e == 0 or m == 0:
        return "0"
    digits, E = display_digits(e, m)
    sign = "-" if negative else ""
    if -3 <= E <= 15:
        if E >= 1:
            if len(digits) <= E:
                return sign + digits + "0" * (E - len(digits))
            return sign + digits[:E] + sep + digits[E:]
        return sign + "0" + sep + "0" * (-E) + digits
    text = sign + digits[0]
    if len(digits) > 1:
        text += sep + digits[1:]
    return text + "E" + str(E - 1)


# --------------------------------------------------------------------------
# TextToValue
# --------------------------------------------------------------------------

def _is_digit(c):
    # Only ASCII digits; str.isdigit() would also accept other scripts.
    return "0" <= c <= "9"


def parse_text(text, sep=","):
    """Syntax of a number text: (negative, digits as int, power of ten) or None."""
    s = text.split("\0", 1)[0]
    n = len(s)
    i = 0
    while i < n and s[i] == " ":
        i += 1
    negative = False
    if i < n and s[i] in "+-":
        negative = s[i] == "-"
        i += 1
    start = i
    j = i
    while j < n and _is_digit(s[j]):
        j += 1
    int_part = s[i:j]
    i = j
    frac_part = ""
    if i < n and s[i] == sep:
        i += 1
        j = i
        while j < n and _is_digit(s[j]):
            j += 1
        frac_part = s[i:j]
        i = j
    if i == start:
        return None
    exponent = 0
    if i < n and s[i] in "Ee":
        i += 1
        exp_negative = False
        if i < n and s[i] in "+-":
            exp_negative = s[i] == "-"
            i += 1
        # Digits are taken only while the exponent is below 500, which caps
        # it at 4999 however long the text; a leftover digit fails below.
        while i < n and _is_digit(s[i]) and exponent < 500:
            exponent = exponent * 10 + ord(s[i]) - 48
            i += 1
        if exp_negative:
            exponent = -exponent
    while i < n and s[i] == " ":
        i += 1
    if i != n:
        return None
    digits = int_part + frac_part
    return negative, int(digits) if digits else 0, exponent - len(frac_part)


def text_to_hex(text, sep=","):
    """20 hex digits, or None if the text is invalid or overflows."""
    parsed = parse_text(text, sep)
    if parsed is None:
        return None
    negative, D, p = parsed
    if D == 0:
        return encode(negative, 0, 0)
    n, d = (D * pow10(p), 1) if p >= 0 else (D, pow10(-p))
    o = round_to_ord(n, d)
    if o is None:
        return None
    return ord_hex(o, negative)


def text_to_value(text, sep=","):
    result = text_to_hex(text, sep)
    return result if result is not None else MESSAGE % text


# --------------------------------------------------------------------------
# Helpers for generating inputs
# --------------------------------------------------------------------------

def nearest_ord(fr):
    """Ordinal nearest to |fr|, clamped to the largest finite value."""
    if fr == 0:
        return 0
    o = round_to_ord(abs(fr.numerator), fr.denominator)
    return MAX_ORD if o is None else o


def clamp_ord(o):
    return min(max(o, 0), MAX_ORD)


def ord_parts(o):
    return binary_parts(*ord_fields(o))


def exact_decimal(m, k):
    """(D, p) with m * 2**k == D * 10**p exactly, D without trailing zeros."""
    if m == 0:
        return 0, 0
    if k >= 0:
        D, p = m << k, 0
    else:
        D, p = m * 5 ** -k, k
    while D % 10 == 0:
        D //= 10
        p += 1
    return D, p


def unit_off(D, p, delta, extra):
    """D * 10**p moved by delta units in the last place of its full decimal
    form (integers written out without exponent), after `extra` more zeros.

    Integer midpoints may end in stripped zeros; moving by 10**p there could
    jump past a neighbour, so the move is always in units or finer."""
    s = max(p, 0) + extra
    return D * pow10(s) + delta, p - s


def midpoint_decimal(o):
    """Exact decimal (D, p) of the point halfway between ordinal o and o+1.

    For the largest value this is the overflow threshold."""
    m, k = ord_parts(o)
    return exact_decimal(2 * m + 1, k - 1)


def layout(rng, D, p, sep, signs=("", "", "", "-", "+"), spaces=True):
    """A valid text for D * 10**p in a randomly chosen layout."""
    ds = str(D)
    r = rng.random()
    if r < 0.45:
        k = len(ds) - 1                     # d,ddddE±x
    elif r < 0.75 and -400 <= p <= 40:
        k = max(0, -p)                      # plain, no exponent needed
        if p > 0:
            ds += "0" * p
            p = 0
    else:
        k = rng.randint(0, len(ds) + 4)
    x = p + k
    if x > 4999:                            # exponent can't go above 4999
        ds += "0" * (x - 4999)
        x = 4999
    if x < -4999:
        k += -4999 - x
        x = -4999
    L = len(ds)
    if k >= L:
        int_part = rng.choice(["", "0", "0", "00"])
        frac = "0" * (k - L) + ds
    else:
        int_part, frac = ds[:L - k], ds[L - k:]
        if rng.random() < 0.05:
            int_part = "0" * rng.randint(1, 3) + int_part
    if k and rng.random() < 0.05:
        frac += "0" * rng.randint(1, 3)
    text = int_part
    if k:
        text += sep + frac
    elif rng.random() < 0.1:
        text += sep
    if x != 0 or rng.random() < 0.1:
        text += rng.choice("EEEe")
        if x < 0:
            text += "-"
        elif rng.random() < 0.2:
            text += "+"
        if rng.random() < 0.1:
            text += "0" * rng.randint(1, 2)
        text += str(abs(x))
    text = rng.choice(signs) + text
    if spaces and rng.random() < 0.08:
        text = " " * rng.randint(1, 3) + text
    if spaces and rng.random() < 0.08:
        text += " " * rng.randint(1, 3)
    return text


def random_ord(rng, wide=0.3):
    """A random ordinal; mostly moderate magnitudes, a share over all of them."""
    r = rng.random()
    if r < wide:
        e = rng.randint(0, EXP_MAX)
    elif r < wide + 0.07:
        e = 0
    elif r < wide + 0.12:
        e = rng.randint(1, 40)
    elif r < wide + 0.17:
        e = rng.randint(EXP_MAX - 40, EXP_MAX)
    else:
        e = rng.randint(BIAS - 80, BIAS + 80)
    return (e << 63) | rng.getrandbits(63)


def random_sign(rng):
    return rng.random() < 0.5


LARGEST = MAX_ORD
MIN_NORMAL = HIDDEN
MAX_SUBNORMAL = HIDDEN - 1
MIN_SUBNORMAL = 1
ONE = (BIAS << 63)


def nice_fraction(rng):
    """A short decimal with an exponent near the fixed/scientific switch."""
    D = rng.randint(1, pow10(rng.randint(1, 17)))
    E = rng.randint(-8, 20)
    return Fraction(D) * Fraction(10) ** (E - len(str(D)))


# --------------------------------------------------------------------------
# Value generator
# --------------------------------------------------------------------------

def gen_random_bits(rng):
    r = rng.random()
    if r < 0.10:
        e = 0
    elif r < 0.15:
        e = rng.randint(1, 64)
    elif r < 0.20:
        e = rng.randint(EXP_MAX - 64, EXP_MAX)
    else:
        e = rng.randint(1, EXP_MAX)
    m = rng.getrandbits(64)
    if e and rng.random() < 0.97:
        m |= HIDDEN                 # a few unnormals are kept on purpose
    if rng.random() < 0.02:
        m = 0
    return encode(random_sign(rng), e, m)


def gen_near_pow10(rng):
    k = rng.randint(-30, 30) if rng.random() < 0.5 else rng.randint(-4951, 4932)
    o = nearest_ord(Fraction(10) ** k) + rng.randint(-3, 3)
    return ord_hex(clamp_ord(o), random_sign(rng))


def random_prefix15(rng):
    r = rng.random()
    if r < 0.05:
        return pow10(15) - 1
    if r < 0.10:
        return pow10(14)
    return rng.randint(pow10(14), pow10(15) - 1)


# Last five of 20 digits after a 15-digit prefix.  49950 is where the
# 18-digit form flips between ...499 and ...500 (so the 15-digit result
# flips too), 50000 is the plain 16th-digit 5, 99950 carries into digit 15.
DIGIT16_TAILS = (49950, 49949, 49951, 50000, 49999, 50001, 49850,
                 99950, 99949, 45000, 55000, 0, 50)


def gen_digit16(rng):
    """Around places where the 16th digit of the 18-digit form flips 4 <-> 5."""
    P = random_prefix15(rng)
    t = rng.choice(DIGIT16_TAILS)
    E = rng.randint(-20, 25) if rng.random() < 0.6 else rng.randint(-4950, 4932)
    target = Fraction(P * pow10(5) + t) * Fraction(10) ** (E - 20)
    o = nearest_ord(target) + rng.randint(-2, 2)
    return ord_hex(clamp_ord(o), random_sign(rng))


def gen_tie19(rng):
    """Exactly representable values with 19 significant digits ending in 5,
    so the 18-digit rounding is an exact tie."""
    if rng.random() < 0.5:
        # Integers below 2**64, often shaped to also hit the 16th-digit flip.
        while True:
            if rng.random() < 0.5:
                P = random_prefix15(rng)
                D = P * 10000 + rng.choice((4995, 4985, 9995, 9985, 5005, 5015, 5, 15))
            else:
                D = rng.randint(pow10(18), (1 << 64) - 1) // 10 * 10 + 5
            if D < 1 << 64:
                return encode(random_sign(rng), *ord_fields(nearest_ord(Fraction(D))))
    # D * 10**p for p in [-27, 1]: exact when D / 5**-p (or D * 5**p) fits in 64 bits.
    while True:
        p = rng.randint(-27, 1)
        if p >= 0:
            lo, hi = pow10(18), min(pow10(19) - 1, ((1 << 64) - 1) // 5 ** p)
            if lo > hi:
                continue
            D = rng.randint(lo, hi) // 10 * 10 + 5
            if D > hi:
                continue
        else:
            f = 5 ** -p
            lo = -(-pow10(18) // f)
            hi = min((pow10(19) - 1) // f, (1 << 64) - 1)
            if lo > hi:
                continue
            q = rng.randint(lo, hi) | 1          # odd q keeps the last digit 5
            if q > hi:
                continue
            D = q * f
        value = Fraction(D) * Fraction(10) ** p
        o = nearest_ord(value)
        assert Fraction(ord_parts(o)[0]) * Fraction(2) ** ord_parts(o)[1] == value
        return ord_hex(o, random_sign(rng))


def gen_near_tie18(rng):
    """Close to, but not exactly on, an 18-digit tie."""
    D = rng.randint(pow10(17), pow10(18) - 1) * 10 + 5
    E = rng.randint(-25, 25) if rng.random() < 0.6 else rng.randint(-4950, 4932)
    o = nearest_ord(Fraction(D) * Fraction(10) ** (E - 19)) + rng.randint(-1, 1)
    return ord_hex(clamp_ord(o), random_sign(rng))


def gen_nice(rng):
    o = nearest_ord(nice_fraction(rng)) + rng.choice((0, 0, 0, -1, 1))
    return ord_hex(clamp_ord(o), random_sign(rng))


def gen_extreme(rng):
    base = rng.choice((0, MIN_SUBNORMAL, MAX_SUBNORMAL, MIN_NORMAL, LARGEST, ONE,
                       (BIAS + 64) << 63))
    return ord_hex(clamp_ord(base + rng.randint(-4, 4)), random_sign(rng))


VALUE_GENERATORS = (
    (25, gen_random_bits),
    (15, gen_near_pow10),
    (20, gen_digit16),
    (10, gen_tie19),
    (10, gen_near_tie18),
    (10, gen_nice),
    (10, gen_extreme),
)


def pick(rng, table):
    total = sum(w for w, _ in table)
    r = rng.uniform(0, total)
    for w, f in table:
        r -= w
        if r <= 0:
            return f
    return table[-1][1]


def generate_values(count, seed):
    rng = random.Random(seed)
    for _ in range(count):
        yield pick(rng, VALUE_GENERATORS)(rng)


# --------------------------------------------------------------------------
# Text generator
# --------------------------------------------------------------------------

def other_sep(sep):
    return "." if sep != "." else ","


def gen_t_roundtrip(rng, sep):
    return value_to_text(pick(rng, VALUE_GENERATORS)(rng), sep)


def gen_t_long(rng, sep):
    """20 to 60 significant digits, some with patterns sitting on boundaries."""
    n = rng.randint(20, 60)
    r = rng.random()
    if r < 0.15:
        ds = "1" + "0" * (n - 2) + rng.choice("0159")
    elif r < 0.3:
        ds = "9" * n
    elif r < 0.4:
        ds = rng.choice("45") + rng.choice("09") * (n - 2) + rng.choice("019")
    else:
        ds = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(n - 1))
    r = rng.random()
    if r < 0.6:
        E = rng.randint(-30, 30)
    elif r < 0.8:
        E = rng.randint(-4960, 4940)
    else:
        E = rng.choice((4932, 4933, -4950, -4951, -4952))
    return layout(rng, int(ds), E - n, sep)


def gen_t_value_digits(rng, sep):
    """A value's exact decimal cut to 16..25 digits, rounded either way."""
    o = random_ord(rng)
    m, k = ord_parts(o)
    if m == 0:
        return layout(rng, 0, 0, sep)
    D, p = exact_decimal(m, k)
    keep = rng.randint(16, 25)
    ds = str(D)
    if len(ds) > keep:
        cut = len(ds) - keep
        D = D // pow10(cut) + rng.randint(0, 1)
        p += cut
    return layout(rng, D, p, sep)


def halfway_ord(rng):
    r = rng.random()
    if r < 0.05:
        e = rng.randint(0, EXP_MAX)
    elif r < 0.08:
        e = 0
    elif r < 0.11:
        e = rng.randint(1, 40)
    elif r < 0.15:
        e = rng.randint(EXP_MAX - 40, EXP_MAX)
    else:
        e = rng.randint(BIAS - 200, BIAS + 200)
    return (e << 63) | rng.getrandbits(63)


def gen_t_halfway(rng, sep):
    """Exact halfway points between neighbours, and texts a hair off them."""
    r = rng.random()
    if r < 0.05:
        o = LARGEST
    elif r < 0.10:
        o = rng.choice((0, MIN_SUBNORMAL, MAX_SUBNORMAL, MIN_NORMAL - 1 + rng.randint(0, 2)))
    else:
        # Full decimals of tiny values run to ~11,500 digits; keep most of
        # them at moderate sizes so the generated sets stay manageable.
        o = halfway_ord(rng)
    D, p = midpoint_decimal(o)
    v = rng.random()
    if v < 0.4:
        pass                                    # the exact tie
    elif v < 0.7:
        D, p = unit_off(D, p, rng.choice((1, -1)), 0)   # last digit one off
    elif v < 0.85:
        D, p = unit_off(D, p, rng.choice((1, -1)), rng.randint(1, 20))
    else:
        keep = rng.randint(17, 40)              # truncated tie
        ds = str(D)
        if len(ds) > keep:
            cut = len(ds) - keep
            D = D // pow10(cut) + rng.randint(0, 1)
            p += cut
    return layout(rng, D, p, sep)


_BORDER_CACHE = {}


def border_decimals():
    """Exact decimals of the values at the ends of the range."""
    if not _BORDER_CACHE:
        _BORDER_CACHE["overflow"] = midpoint_decimal(LARGEST)
        _BORDER_CACHE["largest"] = exact_decimal(*ord_parts(LARGEST))
        _BORDER_CACHE["half_min_sub"] = exact_decimal(1, -SCALE)
        _BORDER_CACHE["min_sub"] = exact_decimal(*ord_parts(MIN_SUBNORMAL))
        _BORDER_CACHE["sub_mid_1"] = midpoint_decimal(MIN_SUBNORMAL)
        _BORDER_CACHE["sub_normal_mid"] = midpoint_decimal(MAX_SUBNORMAL)
    return _BORDER_CACHE


def gen_t_border(rng, sep):
    """Texts around the overflow threshold and the bottom of the subnormals."""
    D, p = border_decimals()[rng.choice(("overflow", "overflow", "largest", "half_min_sub",
                                         "half_min_sub", "min_sub", "sub_mid_1",
                                         "sub_normal_mid"))]
    ds = str(D)
    r = rng.random()
    if r < 0.03:
        keep = len(ds)                      # in full: up to ~11,500 digits
    elif r < 0.7:
        keep = rng.randint(1, 25)
    else:
        keep = rng.randint(25, 80)
    if keep < len(ds):
        cut = len(ds) - keep
        D = D // pow10(cut) + rng.choice((0, 1))
        p += cut
    if rng.random() < 0.2:
        D += rng.choice((-1, 1))
    return layout(rng, max(D, 0), p, sep)


def gen_t_exponent(rng, sep):
    """The 500 rule: exponent digits are read only while below 500."""
    mant = rng.choice(("1", "0", "9", "1" + sep + "5", sep + "1", "0" + sep + "001",
                       "123456789", "0" + sep, sep, "5" + sep + "0"))
    body = rng.choice(("499", "500", "501", "509", "4999", "5000", "49999",
                       "50", "5", "0500", "00500", "000499", "0000", "4932", "4933",
                       "4951", "4952", "4931", "5001", "999", "1000", "00"))
    sign = rng.choice(("", "+", "-", "-", "-"))
    sign_m = rng.choice(("", "", "-", "+"))
    tail = rng.choice(("", "", "", " ", "  ", "0", "x", "\0" + "junk"))
    return sign_m + mant + rng.choice("Ee") + sign + body + tail


def syntax_cases(sep):
    w = other_sep(sep)
    return [
        "", " ", "   ", sep, " " + sep + " ", "+" + sep, "-" + sep, "-" + sep + "E5",
        sep + "E5", sep + "e-7", "+", "-", " - ", "+-1", "-+1", "--1", "++1", "- 1",
        "1 2", "1" + sep + "2" + sep + "3", sep + sep, "1" + w + "5", w + "5", "1" + w,
        w, "E5", "e", "E", "1E", "1e", "1E-", "1E+", "1E+-5", "1E 5", "1 E5", "1E5" + sep,
        "1E5" + sep + "0", "1x", "0x10", "inf", "-inf", "NaN", "1" + sep + "5E", "-0",
        "-0" + sep, "+0", "-0E5", "-0E-4999", "0E4999", "-" + sep + "0", "00000000000000000000",
        "\t1", "1\t", "1\r", "\r", "\u00a01", "1\u00a0", "\u0661", "\uff11", "1\uff10",
        "\U0001d7cf", "1\0", "1\0xyz", "\0", "\0" + "1", "  -12" + sep + "5e+3  \0garbage",
        "1E-5000", "1E5000", "1E00500", "1E500", "1E0499", "1E4999", "-1E4999", "1E-4999",
        "-1E-4999", "1E-4951", "1E-4952", "1E4932", "1E4933", "1e+0", "1E-0", "1EE5",
        "1E5E5", "1" + sep + sep, "12" + sep + "34" + sep, " " * 10 + "7" + " " * 10,
        "0" * 70 + "1", sep + "0" * 70 + "1", "1" + "0" * 70, "1" + sep + "0" * 70 + "1",
    ]


def gen_t_syntax(rng, sep):
    if rng.random() < 0.4:
        return rng.choice(syntax_cases(sep))
    pieces = (" ", " ", "+", "-", "0", "1", "9", "5", "12", sep, sep, other_sep(sep), "E",
              "e", "\0", "\t", "\r", "x", "\u0661", "\u00a0", "500", "4999", "5000", "00",
              "\u20ac", "\U0001d7cf")
    return "".join(rng.choice(pieces) for _ in range(rng.randint(0, 8)))


TEXT_GENERATORS = (
    (15, gen_t_roundtrip),
    (15, gen_t_long),
    (10, gen_t_value_digits),
    (20, gen_t_halfway),
    (12, gen_t_border),
    (10, gen_t_exponent),
    (18, gen_t_syntax),
)


def generate_texts(count, seed, sep):
    rng = random.Random(seed)
    for _ in range(count):
        yield pick(rng, TEXT_GENERATORS)(rng, sep)


# --------------------------------------------------------------------------
# Checked-in test data
# --------------------------------------------------------------------------

def dec_ord(text):
    """Ordinal nearest to a plain decimal literal written with '.'."""
    return nearest_ord(Fraction(text))


def curated_values():
    h = []
    for text in ("1", "-0.5", "12.5", "1e14", "999999999999999.5", "1234567890123456",
                 "18446744073709551616", "100000000000000.5", "-100000000000000.5",
                 "1234567890123.125", "0.0001", "0.00001", "0.000099999",
                 "0.1234567890123105", "99999999999999.95", "2", "10", "0.1", "-0.1",
                 "0.5", "0.25", "3.14159265358979323846", "123.45", "0.05",
                 "999999999999999", "999999999999999.4", "1e15", "1e16", "123456789012345",
                 "1234567890123456.5", "0.001", "0.0009999999999999995",
                 "0.00009999999999999995", "0.000999999999999995", "0.00099999999999999949",
                 "99999999999999.949", "99999999999999.95", "9999999999999.9951",
                 "1e-4", "1e-5", "1.5e-5", "18446744073709551615", "9223372036854775808",
                 "9223372036854775807", "1e100", "1e-100", "1e4932", "1e-4931", "1e-4940",
                 "1e-4950", "-1e-4950", "0.3333333333333333333333", "0.6666666666666666666666",
                 "1.0000000000000000002", "0.99999999999999999", "123456789012345.5",
                 "12345678901234.55", "1e19", "1e18", "5e-324", "1.7976931348623157e308"):
        negative = text.startswith("-")
        h.append(ord_hex(dec_ord(text.lstrip("-")), negative))
    # Encodings given directly: extremes, zeros, subnormals, non-canonical ones.
    h += ["7FFEFFFFFFFFFFFFFFFF", "FFFEFFFFFFFFFFFFFFFF", "80018000000000000000",
          "00018000000000000000", "00000000000000000000", "80000000000000000000",
          "00000000000000000001", "80000000000000000001", "00007FFFFFFFFFFFFFFF",
          "00008000000000000000", "0000FFFFFFFFFFFFFFFF", "7FFEFFFFFFFFFFFFFFFE",
          "00018000000000000001", "3FFF8000000000000001", "3FFEFFFFFFFFFFFFFFFF",
          "403EFFFFFFFFFFFFFFFF", "403F8000000000000000", "403E8000000000000000",
          "3FFF4000000000000000", "40000000000000000000", "7FFE0000000000000001"]
    # Exact 19-digit ties around the 15/16-digit decision.
    # Integers below 2**64 are exact, so these are true ties at the 19th digit.
    for D in (1234567890123454995, 1234567890123454985, 1234567890123454994,
              1234567890123455005, 1234567890123459995, 1234567890123459985,
              9999999999999994995, 9999999999999994985, 9999999999999999995,
              9999999999999999985, 1000000000000000005, 1000000000000000015,
              10000000000000049995, 10000000000000049994, 18446744073709551605):
        h.append(ord_hex(nearest_ord(Fraction(D))))
    # Exact ties with a fraction part: D / 2**s with 19 significant digits.
    for value in (Fraction(1234567890123454995, 10), Fraction(1234567890123454985, 10),
                  Fraction(9999999999999994875, 10 ** 3), Fraction(9999999999999994995, 10)):
        o = nearest_ord(value)
        assert Fraction(ord_parts(o)[0]) * Fraction(2) ** ord_parts(o)[1] == value
        h.append(ord_hex(o))
    # Nearest to 10**k and one ulp either side: fixed/scientific switch,
    # carries and the ends of the range.
    for k in list(range(-8, 21)) + [-20, -19, -18, 22, 30, 100, -100, 4931, 4932, -4930, -4931,
                                     -4940, -4950, -4951]:
        o = nearest_ord(Fraction(10) ** k)
        for step in (-1, 0, 1):
            h.append(ord_hex(clamp_ord(o + step), k % 3 == 0 and step == 0))
    # Around the extremes.
    for base, steps in ((LARGEST, (-1, -2, -3)), (MIN_NORMAL, (1, 2, -1, -2))):
        for s in steps:
            h.append(ord_hex(clamp_ord(base + s)))
    rng = random.Random(20240601)
    for gen in (gen_digit16, gen_tie19, gen_near_tie18, gen_random_bits, gen_nice, gen_near_pow10):
        for _ in range(25):
            h.append(gen(rng))
    seen, out = set(), []
    for x in h:
        if x not in seen:
            seen.add(x)
            out.append(x)
    return out


def curated_texts():
    sep = ","
    t = ["1", "-0,5", "12,5", "1E", "1E-", "1e+", "1E500", "1E00500", "1E5000", "1E4999",
         "1E499", "1E0499", "-1E500", "1E-500", "1E-00500", "1E-5000", ",", "-,", "+,", " , ",
         "+", "-", "", "  ", "-0", "-0,", "+0", "0", "0,", ",0", "-,E5", ",E5", "1.5", "1,5",
         "1,5.", "1 ", " 1", "  -1  ", "- 1", "1 2", "+-1", "1,,", "1,2,3", "1E5,", "1e5",
         "1E+5", "1E+-5", "1E 5", "E5", "e", "x", "0x1", "1x", "inf", "NaN", "1\u00a0",
         "\u00a01", "\u0661", "\uff11", "1E4932", "1E4933", "1E-4951", "1E-4952", "1E-4999",
         "-1E-4999", "0E4999", "-0E4999", "0E5000", "1,18973149535723E4932",
         "1,18973149535724E4932", "1,189731495357231765E4932", "1,189731495357231766E4932",
         "-1,18973149535723E4932", "3,36210314311209E-4932", "3,6E-4951", "3,64E-4951",
         "1,8E-4951", "1,9E-4951", "1,82E-4951", "1,823E-4951", "5,4E-4951", "5,5E-4951",
         "0,1", "0,2", "0,3", "3,14159265358979323846264338327950288", "123,45", "0,05",
         "0,0001", "0,00001", "0,000099999", "999999999999999,5", "1234567890123456",
         "18446744073709551616", "18446744073709551615", "18446744073709551617",
         "18446744073709551618", "18446744073709551619", "18446744073709551621",
         "18446744073709551623", "9223372036854775807,5", "9223372036854775808,5",
         "1" + "0" * 60, "1" + "0" * 59 + "1", "0," + "0" * 60 + "1", "0" * 80 + "1",
         "0," + "0" * 4998 + "1E4999", "1" + "0" * 4999 + "E-4999",
         "0,1234567890123105", "99999999999999,95", "100000000000000,5", "1234567890123,125",
         ]
    # Halfway between 1 and its neighbours: ties go to the even significand.
    for num in (1, 3, 5):
        mid = Fraction(2 ** 64 + num, 2 ** 64)
        D, p = exact_decimal(mid.numerator, -64)
        for d in (D - 1, D, D + 1):
            t.append(plain(d, p, sep))
        t.append(plain(D * 10 ** 10 + 1, p - 10, sep))
        t.append(plain(D * 10 ** 10 - 1, p - 10, sep))
    # Halfway points at assorted moderate magnitudes, written out in full.
    for o in (ONE - 1, nearest_ord(Fraction(1, 10)), nearest_ord(Fraction(10) ** 20),
              nearest_ord(Fraction(10) ** -20), nearest_ord(Fraction(2, 3)),
              ((BIAS + 100) << 63) | 12345):
        D, p = midpoint_decimal(o)
        for delta in (-1, 0, 1):
            t.append(sci(*unit_off(D, p, delta, 0), sep))
    # The range ends in full (4,900 to 11,500 digits each, so only the
    # decisive ones): overflow threshold and the ties at the bottom.
    b = border_decimals()
    for key, deltas in (("overflow", (0, -1)), ("half_min_sub", (0,)),
                        ("sub_mid_1", (0,)), ("sub_normal_mid", (0, -1))):
        D, p = b[key]
        for delta in deltas:
            t.append(sci(*unit_off(D, p, delta, 0), sep))
    for key in ("overflow", "half_min_sub", "sub_mid_1", "sub_normal_mid"):
        D, p = b[key]
        ds = str(D)
        for keep in (20, 21, 30):
            q = int(ds[:keep])
            for d in (q, q + 1):
                t.append(sci(d, p + len(ds) - keep, sep))
    rng = random.Random(20240602)
    for gen in (gen_t_long, gen_t_value_digits, gen_t_halfway, gen_t_border,
                gen_t_exponent, gen_t_syntax, gen_t_roundtrip):
        added = 0
        while added < 20:
            x = gen(rng, sep)
            if any(c in x for c in "\t\n\r\0") or len(x) > 200 or x.startswith("#"):
                continue
            t.append(x)
            added += 1
    seen, out = set(), []
    for x in t:
        if x not in seen:
            seen.add(x)
            out.append(x)
    return out


def plain(D, p, sep):
    """D * 10**p written without exponent."""
    ds = str(D)
    if p >= 0:
        return ds + "0" * p
    if len(ds) <= -p:
        return "0" + sep + "0" * (-p - len(ds)) + ds
    return ds[:p] + sep + ds[p:]


def sci(D, p, sep):
    """D * 10**p as d,ddd...E±x."""
    ds = str(D)
    text = ds[0] + (sep + ds[1:] if len(ds) > 1 else "")
    return text + "E" + str(p + len(ds) - 1)


def write_test_data(directory):
    import os
    command = "python3 tools/reference/numtext_reference.py --write-test-data tests/data"
    with open(os.path.join(directory, "value_to_text.tsv"), "w", encoding="utf-8",
              newline="\n") as f:
        f.write("# generated by: %s (hex20 TAB text, separator ',')\n" % command)
        for h in curated_values():
            f.write("%s\t%s\n" % (h, value_to_text(h, ",")))
    with open(os.path.join(directory, "text_to_value.tsv"), "w", encoding="utf-8",
              newline="\n") as f:
        f.write("# generated by: %s (text TAB hex20 or INVALID, separator ',')\n" % command)
        for text in curated_texts():
            r = text_to_hex(text, ",")
            f.write("%s\t%s\n" % (text, r if r is not None else "INVALID"))


# --------------------------------------------------------------------------
# Self-test
# --------------------------------------------------------------------------

def _naive_ord(value):
    """Nearest ordinal by brute comparison with Fractions, for cross-checks."""
    v = abs(value)

    def val(o):
        m, k = ord_parts(o)
        return Fraction(m) * Fraction(2) ** k

    o = nearest_ord(v)
    best = None
    for c in (o - 1, o, o + 1):
        if 0 <= c <= MAX_ORD:
            dist = abs(val(c) - v)
            key = (dist, ord_fields(c)[1] & 1)
            if best is None or key < best[0]:
                best = (key, c)
    return best[1]


def self_test():
    failures = []

    def check(what, got, want):
        if got != want:
            failures.append("%s: got %r, want %r" % (what, got, want))

    def dec(text):
        neg = text.startswith("-")
        return ord_hex(dec_ord(text.lstrip("-")), neg)

    check("encode 1", dec("1"), "3FFF8000000000000000")
    check("encode -0.5", dec("-0.5"), "BFFE8000000000000000")

    for text, want in (
            ("1", "1"), ("-0.5", "-0,5"), ("12.5", "12,5"), ("1e14", "100000000000000"),
            ("999999999999999.5", "1E15"), ("1234567890123456", "1,23456789012346E15"),
            ("18446744073709551616", "1,84467440737096E19"),
            ("100000000000000.5", "100000000000001"),
            ("-100000000000000.5", "-100000000000001"),
            ("1234567890123.125", "1234567890123,13"), ("0.0001", "0,0001"),
            ("0.00001", "1E-5"), ("0.000099999", "9,9999E-5"),
            ("0.1234567890123105", "0,123456789012311"),
            ("99999999999999.95", "100000000000000"), ("123.45", "123,45"),
            ("0.05", "0,05")):
        check("value_to_text(%s)" % text, value_to_text(dec(text), ","), want)
    check("largest", value_to_text("7FFEFFFFFFFFFFFFFFFF", ","), "1,18973149535723E4932")
    check("-smallest normal", value_to_text("80018000000000000000", ","),
          "-3,36210314311209E-4932")
    check("-0", value_to_text("80000000000000000000", ","), "0")
    check("subnormal", value_to_text("80000000000000000001", ","), "0")
    check("sep .", value_to_text(dec("-0.5"), "."), "-0.5")

    _, e, m = decode(dec("0.1234567890123105"))
    M, E = round_sig(*as_ratio(*binary_parts(e, m)), 18)
    check("18-digit form of 0.1234567890123105", (str(M)[-6:], E), ("310500", 0))
    check("digits of 1", display_digits(*decode(dec("1"))[1:]), ("1", 1))
    check("digits of 123.45", display_digits(*decode(dec("123.45"))[1:]), ("12345", 3))
    check("digits of 0.05", display_digits(*decode(dec("0.05"))[1:]), ("5", -1))

    one = "3FFF8000000000000000"
    for text, sep, want in (
            ("1", ",", one), ("1E", ",", one), ("1E-", ",", one), ("1e+", ",", one),
            ("  +1  ", ",", one), ("1\0garbage", ",", one), ("0,1E1", ",", one),
            (",", ",", "00000000000000000000"), ("-0", ",", "80000000000000000000"),
            ("-0,", ",", "80000000000000000000"), ("-1E-4999", ",", "80000000000000000000"),
            ("1.5", ".", "3FFFC000000000000000"), ("1E500", ",", dec("1e500")),
            ("1E00500", ",", dec("1e500")), ("1E-500", ",", dec("1e-500")),
            ("+", ",", None), ("-", ",", None), ("", ",", None), ("1E5000", ",", None),
            ("1E4999", ",", None), ("1.5", ",", None), ("1,5", ".", None),
            ("1 2", ",", None), ("1\r", ",", None), ("\u0661", ",", None),
            ("\0" + "1", ",", None), ("1E-5000", ",", None)):
        check("text_to_hex(%r, %r)" % (text, sep), text_to_hex(text, sep), want)
    check("message", text_to_value(" x\0y ", ","), "' x\0y ' is not a valid floating point value")

    b = border_decimals()
    D, p = b["overflow"]
    check("overflow threshold", text_to_hex(sci(D, p, ","), ","), None)
    check("just below overflow threshold", text_to_hex(sci(D - 1, p, ","), ","),
          "7FFEFFFFFFFFFFFFFFFF")
    D, p = b["half_min_sub"]
    check("half smallest subnormal", text_to_hex(sci(D, p, ","), ","), "00000000000000000000")
    check("above half smallest subnormal", text_to_hex(sci(D + 1, p, ","), ","),
          "00000000000000000001")
    D, p = b["sub_mid_1"]
    check("1.5 smallest subnormal", text_to_hex(sci(D, p, ","), ","), "00000000000000000002")
    D, p = b["sub_normal_mid"]
    check("subnormal/normal tie", text_to_hex(sci(D, p, ","), ","), "00018000000000000000")
    check("below subnormal/normal tie", text_to_hex(sci(D - 1, p, ","), ","),
          "00007FFFFFFFFFFFFFFF")
    check("2^64+1", text_to_hex("18446744073709551617", ","), "403F8000000000000000")
    check("2^64+3", text_to_hex("18446744073709551619", ","), "403F8000000000000002")

    # Cross-check the integer machinery against plain Fraction arithmetic.
    rng = random.Random(7)
    for _ in range(300):
        o = random_ord(rng)
        m, k = ord_parts(o)
        exact = Fraction(m) * Fraction(2) ** k
        if m:
            E = decimal_exponent(*as_ratio(m, k))
            check("decade of %s" % ord_hex(o),
                  Fraction(10) ** (E - 1) <= exact < Fraction(10) ** E, True)
            M = round(exact * Fraction(10) ** (18 - E))   # round() on Fraction: ties to even
            if M == 10 ** 18:
                M, E = 10 ** 17, E + 1
            check("18 digits of %s" % ord_hex(o), round_sig(*as_ratio(m, k), 18), (M, E))
        D, p = exact_decimal(m, k)
        check("exact decimal round trip %s" % ord_hex(o), text_to_hex(sci(D, p, ","), ","),
              ord_hex(o))
        if o < MAX_ORD:
            D, p = midpoint_decimal(o)
            want = o if ord_fields(o)[1] % 2 == 0 else o + 1
            check("tie above %s" % ord_hex(o), text_to_hex(sci(D, p, ","), ","), ord_hex(want))
            check("below tie above %s" % ord_hex(o),
                  text_to_hex(sci(*unit_off(D, p, -1, 0), ","), ","), ord_hex(o))
            check("above tie above %s" % ord_hex(o),
                  text_to_hex(sci(*unit_off(D, p, 1, 0), ","), ","), ord_hex(o + 1))
        x = Fraction(rng.randint(1, 10 ** 25)) * Fraction(10) ** rng.randint(-4970, 4900)
        if x < Fraction(ord_parts(MAX_ORD)[0]) * Fraction(2) ** ord_parts(MAX_ORD)[1]:
            check("nearest %s" % x, nearest_ord(x), _naive_ord(x))
    # Generated texts must all be accepted or rejected without crashing, and
    # every value generator must produce well-formed encodings.
    for text in generate_texts(2000, 1, ","):
        text_to_value(text, ",")
    for h in generate_values(2000, 1):
        value_to_text(h, ",")

    for f in failures:
        print("FAIL", f)
    print("self-test: %s" % ("ok" if not failures else "%d failures" % len(failures)))
    return not failures


# --------------------------------------------------------------------------
# Command line
# --------------------------------------------------------------------------

def read_lines():
    """stdin split at '\\n' only; CR, NUL and everything else stay in the text."""
    data = sys.stdin.buffer.read()
    lines = data.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    return [line.decode("utf-8", "surrogateescape") for line in lines]


def write_line(out, text):
    out.write(text.encode("utf-8", "surrogateescape") + b"\n")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    mode = ap.add_mutually_exclusive_group(required=True)
    mode.add_argument("--value-to-text", action="store_true",
                      help="stdin: lines of 20 hex digits; stdout: display texts")
    mode.add_argument("--text-to-value", action="store_true",
                      help="stdin: texts, one per line; stdout: 20 hex digits or error")
    mode.add_argument("--generate-values", nargs=2, metavar=("N", "SEED"),
                      help="print N reproducible random values (20 hex digits)")
    mode.add_argument("--generate-texts", nargs=3, metavar=("N", "SEED", "SEP"),
                      help="print N reproducible random texts for separator SEP")
    mode.add_argument("--write-test-data", metavar="DIR",
                      help="write value_to_text.tsv and text_to_value.tsv into DIR")
    mode.add_argument("--self-test", action="store_true")
    ap.add_argument("--sep", default=",", help="decimal separator, one character")
    args = ap.parse_args(argv)
    if len(args.sep) != 1:
        ap.error("--sep must be one character")
    out = sys.stdout.buffer

    if args.self_test:
        return 0 if self_test() else 1
    if args.write_test_data:
        write_test_data(args.write_test_data)
        return 0
    if args.generate_values:
        n, seed = int(args.generate_values[0]), int(args.generate_values[1])
        for h in generate_values(n, seed):
            write_line(out, h)
        return 0
    if args.generate_texts:
        n, seed, sep = args.generate_texts
        if len(sep) != 1:
            ap.error("SEP must be one character")
        for text in generate_texts(int(n), int(seed), sep):
            write_line(out, text)
        return 0
    if args.value_to_text:
        for line in read_lines():
            try:
                write_line(out, value_to_text(line, args.sep))
            except ValueError as exc:
                write_line(out, "ERROR: %s" % exc)
        return 0
    for line in read_lines():
        result = text_to_hex(line, args.sep)
        write_line(out, result if result is not None else "EConvertError: " + MESSAGE % line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
