#!/usr/bin/env python3
"""Exact reference model of the calculator's keys, for diffing the C++ engine.

replay(keys, sep) runs key names on a freshly started calculator and returns
the lines that build/tools/rechnomat-keys prints for the same keys.  Values
are kept as 80-bit extended values written as 20 hex digits; every operation
goes through Python integers and Fractions and is rounded once, to nearest,
so nothing here depends on the machine's floating point.

Modes:
  calculator_reference.py [--sep C] KEY...          state after the keys
  calculator_reference.py --generate N SEED         N random key sequences
  calculator_reference.py --compare FILE TOOL [--sep C] [--jobs J]
  calculator_reference.py --self-test
"""

import argparse
import itertools
import os
import random
import subprocess
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import numtext_reference as nt  # noqa: E402

# --------------------------------------------------------------------------
# Extended arithmetic
# --------------------------------------------------------------------------

ZERO = "00000000000000000000"
NEG_ZERO = "80000000000000000000"

MSG_ZERO_DIVIDE = "Floating point division by zero"
MSG_INVALID = "Invalid floating point operation"
MSG_OVERFLOW = "Floating point overflow"


class FloatFailure(Exception):
    """An unmasked floating-point condition: 'zerodivide', 'invalid' or 'overflow'."""

    def __init__(self, kind):
        super().__init__(kind)
        self.kind = kind

    def message(self):
        return {"zerodivide": MSG_ZERO_DIVIDE, "invalid": MSG_INVALID,
                "overflow": MSG_OVERFLOW}[self.kind]


class ConvertFailure(Exception):
    def __init__(self, text):
        super().__init__(text)
        self.text = text

    def message(self):
        return nt.MESSAGE % self.text


def exact(h):
    """hex20 -> (negative, magnitude as Fraction)."""
    negative, e, m = nt.decode(h)
    mm, k = nt.binary_parts(e, m)
    return negative, Fraction(mm) * Fraction(2) ** k


def is_zero(h):
    return exact(h)[1] == 0


def rounded(negative, mag):
    """Nearest extended value to +-mag; overflow if beyond the largest finite."""
    if mag == 0:
        return NEG_ZERO if negative else ZERO
    o = nt.round_to_ord(mag.numerator, mag.denominator)
    if o is None:
        raise FloatFailure("overflow")
    return nt.ord_hex(o, negative)


def add(x, y):
    nx, ax = exact(x)
    ny, ay = exact(y)
    s = (-ax if nx else ax) + (-ay if ny else ay)
    if s == 0:
        # Round to nearest: an exact zero sum is +0 unless both addends are -0.
        return NEG_ZERO if (ax == 0 and ay == 0 and nx and ny) else ZERO
    return rounded(s < 0, abs(s))


def negate(h):
    return "%X" % (int(h[0], 16) ^ 8) + h[1:]


def sub(x, y):
    return add(x, negate(y))


def mul(x, y):
    nx, ax = exact(x)
    ny, ay = exact(y)
    return rounded(nx != ny, ax * ay)


def div(x, y):
    nx, ax = exact(x)
    ny, ay = exact(y)
    if ay == 0:
        raise FloatFailure("invalid" if ax == 0 else "zerodivide")
    return rounded(nx != ny, ax / ay)


HUNDREDTH = nt.ord_hex(nt.round_to_ord(1, 100))
HUNDRED = nt.text_to_hex("100", ",")

# --------------------------------------------------------------------------
# The calculator
# --------------------------------------------------------------------------

LB_NUM, LB_ACTION, LB_RESULT = "lbNum", "lbAction", "lbResult"

ERROR_TEXT = {
    "invalid": "ERROR - DIVIDE ERROR",
    "overflow": "ERROR - OVERFLOW",
    "zerodivide": "ERROR - OVERFLOW",
}

STEP = {"+": add, "-": sub, "x": mul, "÷": div}

DIGITS = "0123456789"


class Calculator:
    def __init__(self, sep):
        self.sep = sep
        self.memo = ZERO
        self.dec_sep = sep
        self.display = "0"
        self.laction = " "
        self.lbutton = LB_NUM
        self.prev = ZERO
        self.last = ZERO
        self.keypad = True
        self.indicator = False
        self.clear()

    # --- helpers -----------------------------------------------------------

    def to_value(self, text):
        h = nt.text_to_hex(text, self.sep)
        if h is None:
            raise ConvertFailure(text)
        return h

    def to_text(self, h):
        return nt.value_to_text(h, self.sep)

    def take_display_value(self):
        if self.laction == " ":
            self.prev = self.to_value(self.display)
            self.last = self.prev
        else:
            self.last = self.to_value(self.display)

    def enter_char(self, key):
        if self.lbutton == LB_RESULT:
            self.clear()
        if self.lbutton == LB_ACTION:
            self.display = "0"
        if len(self.display) >= 18:
            return
        if key == self.dec_sep:
            if self.dec_sep in self.display:
                return
            self.display += key
        elif self.display == "0":
            self.display = key
        else:
            self.display += key

    def calculate(self):
        step = STEP.get(self.laction)
        if step is None:
            return
        try:
            self.prev = step(self.prev, self.last)
        except FloatFailure as f:
            self.show_error(ERROR_TEXT[f.kind])

    def show_error(self, text):
        self.display = text
        self.keypad = False

    # --- keys --------------------------------------------------------------

    def digit(self, d):
        self.enter_char(d)
        self.lbutton = LB_NUM

    def dec_sep_key(self):
        self.enter_char(self.dec_sep)
        self.lbutton = LB_NUM

    def back(self):
        if self.lbutton != LB_NUM:
            return
        self.display = self.display[:-1]
        if self.display in ("", "-"):
            self.display = "0"
        self.last = self.to_value(self.display)
        if self.laction == " ":
            self.prev = self.to_value(self.display)

    def plus_minus(self):
        if self.lbutton == LB_ACTION or self.display == "0":
            return
        if self.display.startswith("-"):
            self.display = self.display[1:]
        else:
            self.display = "-" + self.display
        self.take_display_value()

    def clear(self):
        self.prev = ZERO
        self.last = ZERO
        self.display = "0"
        self.laction = " "
        self.lbutton = LB_NUM
        self.keypad = True

    def operator(self, op):
        if self.lbutton == LB_NUM:
            self.take_display_value()
            if self.laction != " ":
                self.calculate()
        if self.laction != " ":
            if self.display.startswith("E"):
                return
            self.display = self.to_text(self.prev)
        self.laction = op
        self.lbutton = LB_ACTION

    def result(self):
        if self.lbutton == LB_NUM:
            self.take_display_value()
        self.calculate()
        if not self.display.startswith("E"):
            self.display = self.to_text(self.prev)
            self.lbutton = LB_RESULT

    def percent(self):
        if self.lbutton == LB_NUM:
            self.take_display_value()
            if self.laction in ("+", "-"):
                self.last = mul(mul(self.prev, self.last), HUNDREDTH)
                self.calculate()
                if self.display.startswith("E"):
                    return
            elif self.laction == "x":
                self.prev = mul(mul(self.prev, self.last), HUNDREDTH)
            elif self.laction == "÷":
                self.prev = mul(div(self.prev, self.last), HUNDRED)
        self.display = self.to_text(self.prev)
        self.lbutton = LB_RESULT

    def store(self):
        self.memo = self.to_value(self.display)
        self.indicator = not is_zero(self.memo)

    def memory_add(self):
        self.memo = add(self.to_value(self.display), self.memo)
        self.indicator = not is_zero(self.memo)

    def recall(self):
        self.display = self.to_text(self.memo)
        self.lbutton = LB_NUM
        self.take_display_value()

    # --- replay ------------------------------------------------------------

    def press(self, key):
        if len(key) == 1 and key in DIGITS:
            self.digit(key)
        elif key == "sep":
            self.dec_sep_key()
        elif key == "+/-":
            self.plus_minus()
        elif key == "<":
            self.back()
        elif key == "C":
            self.clear()
        elif key in ("+", "-", "x", "÷", "/"):
            self.operator("÷" if key == "/" else key)
        elif key == "%":
            self.percent()
        elif key == "=":
            self.result()
        elif key == ">M":
            self.store()
        elif key == "M+":
            self.memory_add()
        elif key == "M>":
            self.recall()
        else:
            raise ValueError("unknown key: %r" % key)

    def state_lines(self):
        def reg(h):
            return "%s %s" % (self.to_text(h), h)
        return [
            "display: " + self.display,
            "keypad: " + ("enabled" if self.keypad else "locked"),
            "memory indicator: " + ("shown" if self.indicator else "hidden"),
            "PrevVal: " + reg(self.prev),
            "LastVal: " + reg(self.last),
            "Memo: " + reg(self.memo),
            "LAction: " + ("(none)" if self.laction == " " else self.laction),
            "LButton: " + self.lbutton,
        ]


KEYS = [str(d) for d in range(10)] + ["sep", "+/-", "<", "C", "+", "-", "x", "÷", "/",
                                      "%", "=", ">M", "M+", "M>"]


def replay(keys, sep=","):
    """The tool's output lines for these keys on a fresh calculator."""
    calc = Calculator(sep)
    lines = []
    for key in keys:
        try:
            calc.press(key)
        except (FloatFailure, ConvertFailure) as failure:
            # The message as the error report shows it: a period is added.
            lines.append("report: %s." % failure.message())
    return lines + calc.state_lines()


# --------------------------------------------------------------------------
# Random key sequences
# --------------------------------------------------------------------------

OPS = ["+", "-", "x", "÷", "/"]


def rand_digits(rng, n):
    return [rng.choice(DIGITS) for _ in range(n)]


def typed_number(rng):
    """Keys typing a number, with the quirks of entry mixed in."""
    r = rng.random()
    if r < 0.45:
        n = rng.choice([1, 1, 1, 2, 2, 3, 4])
    elif r < 0.75:
        n = rng.randint(4, 12)
    else:
        n = rng.randint(13, 21)         # past the 18-character limit
    keys = rand_digits(rng, n)
    if rng.random() < 0.15:
        keys.insert(0, "0")
    if rng.random() < 0.35:
        keys.insert(rng.randint(0, len(keys)), "sep")
        if rng.random() < 0.1:
            keys.insert(rng.randint(0, len(keys)), "sep")
    if rng.random() < 0.12:
        keys.insert(rng.randint(0, len(keys)), "+/-")
    if rng.random() < 0.1:
        keys.insert(rng.randint(0, len(keys)), "<")
    if rng.random() < 0.06:
        keys.append("+/-")
    return keys


# Typed texts near the places where the 15-digit rounding turns.
ROUNDING_TEXTS = [
    "0,1234567890123105", "99999999999999,95", "100000000000000,5", "999999999999999,5",
    "1234567890123,125", "999999999999999", "1000000000000000", "0,0001", "0,00009999",
    "0,000099999999999", "9999999999999999", "123456789012345678", "0,5", "2,5",
    "0,3", "0,1", "0,2", "1,00000000000001", "0,999999999999999", "0,9999999999999995",
    "999999999999999,4", "99999999999999,949",
]


def text_keys(text):
    return ["sep" if c == "," else c for c in text]


def rounding_number(rng):
    if rng.random() < 0.5:
        return text_keys(rng.choice(ROUNDING_TEXTS))
    # 15 to 18 characters around a carry or a half in the last places
    head = rng.choice(["9" * rng.randint(1, 15), str(rng.randint(1, 10 ** 14))])
    tail = rng.choice(["5", "49", "50", "51", "95", "4999", "5001", "9"])
    text = head + tail
    if rng.random() < 0.6:
        p = rng.randint(1, len(text))
        text = text[:p] + "," + text[p:]
    return text_keys(text[:18])


def number(rng):
    r = rng.random()
    if r < 0.65:
        return typed_number(rng)
    if r < 0.8:
        return rounding_number(rng)
    if r < 0.9:
        return [rng.choice(["0", "1", "2", "3", "5", "7", "9"])]
    return ["M>"]


def frag_chain(rng):
    keys = number(rng)
    for _ in range(rng.randint(1, 4)):
        keys += [rng.choice(OPS)]
        if rng.random() < 0.15:
            keys += [rng.choice(OPS)]           # operator replaced
        if rng.random() < 0.85:
            keys += number(rng)
    keys += ["="] * rng.choice([0, 1, 1, 1, 2, 3, 5])
    return keys


def frag_percent(rng):
    form = rng.random()
    keys = number(rng)
    if form < 0.85:
        keys += [rng.choice(["+", "-", "x", "÷", "/"])]
        if rng.random() < 0.85:
            keys += number(rng)
    keys += ["%"]
    if rng.random() < 0.3:
        keys += ["%"]
    keys += ["="] * rng.choice([0, 0, 1, 2])
    return keys


def frag_zero_division(rng):
    first = rng.choice([["0"], ["0", "sep"], ["sep", "+/-"], number(rng), ["5"]])
    op = rng.choice(["÷", "/"])
    second = rng.choice([["0"], ["0", "sep", "0"], ["0", "+/-"], ["sep"], []])
    tail = rng.choice([["="], ["%"], ["=", "="], [rng.choice(OPS)], ["%", "="]])
    return first + [op] + second + tail


def frag_overflow(rng):
    """Drive a value out of range: squaring through memory or sign changes,
    repeated products, or exponents typed onto a recalled text."""
    keys = rng.choice([["9"] * rng.randint(8, 18), ["1"] + ["0"] * rng.randint(8, 17),
                       rand_digits(rng, rng.randint(10, 18))])
    if rng.random() < 0.3:
        keys += ["+/-"]
    keys += [rng.choice(["x", "x", "÷", "+"])]
    if rng.random() < 0.5:
        keys += ["0", "sep", "0", "0", "0", "1"] if keys[-1] == "÷" else []
    keys += ["="]
    r = rng.random()
    for _ in range(rng.randint(2, 10)):
        if r < 0.35:
            keys += [">M", "M>", "="]
        elif r < 0.6:
            keys += ["+/-", "+/-", "="]
        elif r < 0.8:
            keys += ["="]
        else:
            keys += [">M", "C", "M>", rng.choice(DIGITS), rng.choice(DIGITS), ">M", "x", "="]
    return keys


def frag_tiny(rng):
    """Drive a value toward and below the normal range."""
    keys = ["0", "sep"] + ["0"] * rng.randint(3, 14) + [rng.choice("123456789")]
    keys += [rng.choice(["x", "÷"])]
    if keys[-1] == "÷":
        keys += ["9"] * rng.randint(5, 16)
    keys += ["="]
    for _ in range(rng.randint(2, 10)):
        keys += rng.choice([[">M", "M>", "="], ["+/-", "+/-", "="], ["="],
                            [">M", "C", "M>", "0", "0", ">M", "x", "="]])
    return keys


BIG_EXPONENTS = ["4931", "4932", "4933", "4930", "4929", "2466", "2467", "2465", "1000",
                 "500", "499", "5000", "4999", "3000", "49321"]
TINY_EXPONENTS = ["4931", "4932", "4933", "4940", "4950", "4951", "4952", "4960", "2466",
                  "2467", "2473", "2000", "499", "500", "4999"]


def sci_text(rng):
    """Keys putting a scientific text with a chosen exponent on the display:
    a recalled 1E16-like text whose exponent is rubbed out and typed anew."""
    mantissa = rng.choice(["1", "1", "9", "5", "11", "12", "119", "1189", "1190", "3362",
                           str(rng.randint(1, 99999))])
    if rng.random() < 0.6:
        keys = text_keys(mantissa + "0" * (17 - len(mantissa)))      # shows m,mmmE16
        exponent = rng.choice(BIG_EXPONENTS)
        rub = 2
    else:
        keys = text_keys("0,00001" + mantissa)                     # shows m,mmmE-5 or so
        exponent = rng.choice(TINY_EXPONENTS)
        rub = 1
    keys += [">M", "C", "M>"] + ["<"] * rub + list(exponent)
    if rng.random() < 0.25:
        keys += ["+/-"]
    return keys


def frag_range_ends(rng):
    """Values near the largest finite value or in the subnormal range, then
    the operations that can overflow or underflow with them."""
    keys = sci_text(rng)
    tail = rng.choice([
        ["x", "="], ["x", "=", "="], ["+", "="], ["-", "+/-", "="], ["÷", "0", "sep", "1", "="],
        ["÷", "1", "0", "="], ["x", "1", "0", "0", "="], [">M", "M+"], [">M", "M+", "M+", "M+"],
        [">M", "M+", "M+", "M+", "M+", "M+", "M+", "M+", "M+", "M+", "M+", "M+"],
        ["+", "1", "0", "0", "%"], ["+", "1", "0", "0", "0", "%"], ["-", "1", "0", "0", "%"],
        ["x", "1", "0", "0", "0", "0", "%"], ["÷", "1", "%"], ["÷", "0", "sep", "0", "1", "%"],
        ["+", "%"], ["x", "%"], ["÷", "%"], ["x", ">M", "M>", "="], ["÷", "M>", "%"],
        ["x", "M>", "+/-", "="], ["x", "M>", "+/-", "%"],
    ])
    keys += tail
    if rng.random() < 0.4:
        keys += rng.choice([["="], ["=", "="], ["%"], ["+"], ["M>"], ["<"], ["5"]])
    return keys


def frag_memory(rng):
    keys = []
    for _ in range(rng.randint(1, 4)):
        keys += rng.choice([number(rng), [], ["C"]])
        keys += [rng.choice([">M", "M+", "M>", "M+", ">M"])]
        if rng.random() < 0.3:
            keys += rng.choice([["<"], ["sep"], [rng.choice(DIGITS)], ["+/-"], ["M>"]])
    return keys


def frag_error_edit(rng):
    """Reach an error text, then work on it with keys while locked."""
    r = rng.random()
    keys = (frag_zero_division(rng) if r < 0.5 else frag_overflow(rng) if r < 0.75
            else frag_range_ends(rng))
    for _ in range(rng.randint(1, 6)):
        keys += [rng.choice(["1", "5", "0", "sep", "<", "+/-", "+", "x", "%", "=", ">M",
                             "M+", "M>", "<", "9", "9", "C"])]
    return keys


def frag_noise(rng):
    return [rng.choice(KEYS) for _ in range(rng.randint(1, 6))]


FRAGMENTS = [(frag_chain, 26), (frag_percent, 18), (frag_zero_division, 8),
             (frag_overflow, 8), (frag_tiny, 4), (frag_range_ends, 10), (frag_memory, 12),
             (frag_error_edit, 10), (frag_noise, 13)]


def generate(n, seed):
    rng = random.Random(seed)
    funcs = [f for f, _ in FRAGMENTS]
    weights = [w for _, w in FRAGMENTS]
    out = []
    for _ in range(n):
        target = rng.choice([rng.randint(1, 8), rng.randint(5, 30), rng.randint(20, 60)])
        keys = []
        while len(keys) < target:
            keys += rng.choices(funcs, weights)[0](rng)
            if rng.random() < 0.15:
                keys += ["C"]
        out.append(keys[:60])
    return out


# --------------------------------------------------------------------------
# Comparison with the C++ tool
# --------------------------------------------------------------------------

def run_tool(tool, keys, sep):
    proc = subprocess.run([tool, "--sep", sep] + keys, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, check=False)
    out = proc.stdout.decode("utf-8", "replace").split("\n")
    if out and out[-1] == "":
        out.pop()
    if proc.returncode != 0 or proc.stderr:
        out.append("(exit %d, stderr %r)" % (proc.returncode,
                                             proc.stderr.decode("utf-8", "replace")))
    return out


def _compare_one(job):
    tool, line, sep = job
    keys = line.split()
    want = replay(keys, sep)
    got = run_tool(tool, keys, sep)
    return line, got, want


def compare(path, tool, sep, jobs, shown=5):
    from multiprocessing import Pool
    with open(path, encoding="utf-8") as f:
        lines = [ln.rstrip("\n") for ln in f if ln.strip()]
    bad = 0
    with Pool(jobs) as pool:
        for line, got, want in pool.imap(_compare_one, [(tool, ln, sep) for ln in lines],
                                         chunksize=20):
            if got == want:
                continue
            bad += 1
            if bad <= shown:
                print("MISMATCH (sep %r): %s" % (sep, line))
                for g, w in itertools.zip_longest(got, want, fillvalue="(missing)"):
                    mark = "  " if g == w else "! "
                    print("%stool: %-60s ref: %s" % (mark, g, w))
    print("compared %d sequences with sep %r: %d mismatches" % (len(lines), sep, bad))
    return bad == 0


# --------------------------------------------------------------------------
# Self-test
# --------------------------------------------------------------------------

def parse_state(lines):
    """Output lines -> dict; registers give (text, hex); reports as a list."""
    st = {"report": []}
    for ln in lines:
        name, _, value = ln.partition(": ")
        if name == "report":
            st["report"].append(value)
        elif name in ("PrevVal", "LastVal", "Memo"):
            st[name] = value.rsplit(" ", 1)[0]
            st[name + " hex"] = value.rsplit(" ", 1)[1]
        else:
            st[name] = value
    return st


def K(text):
    """Key list from a compact form: one key per space-separated word, and a
    word of only digits and commas is typed character by character."""
    keys = []
    for word in text.split():
        if all(c in DIGITS + "," for c in word):
            keys += text_keys(word)
        else:
            keys.append(word)
    return keys


def conv_msg(text):
    return nt.MESSAGE % text + "."


EIGHTEEN = "123456789012345678"
TEN_E_20 = "10000000000 x = >M C M>"       # recall showing 1E20
E40 = "10000000000 x = = = >M C M>"         # recall showing 1E40

# (keys, expected fields); fields not listed are not checked.  The separator
# is "," unless the keys start with "sep=.".
SELF_TEST_CASES = [
    # Walkthrough: 1 2 + 3 = shows 15; another = shows 18.
    ("12 + 3 =", {"display": "15", "PrevVal": "15", "LastVal": "3", "LAction": "+",
                  "LButton": "lbResult"}),
    ("12 + 3 = =", {"display": "18"}),
    ("12 +", {"display": "12", "PrevVal": "12", "LastVal": "12", "LButton": "lbAction"}),
    ("12 + 3", {"display": "3", "LButton": "lbNum"}),
    # Number text, seen through typed numbers and "%" (reformats the typed text).
    ("999999999999999,5 %", {"display": "1E15"}),
    ("100000000000000,5 %", {"display": "100000000000001"}),
    ("100000000000000,5 +/- %", {"display": "-100000000000001"}),
    ("1234567890123,125 %", {"display": "1234567890123,13"}),
    ("0,1234567890123105 %", {"display": "0,123456789012311"}),
    ("99999999999999,95 %", {"display": "100000000000000"}),
    (", +/- %", {"display": "0", "PrevVal hex": NEG_ZERO}),
    ("1 ÷ 3 =", {"display": "0,333333333333333"}),
    ("2 ÷ 3 +/- =", {"display": "-0,666666666666667"}),
    ("1 ÷ 3000 =", {"display": "0,000333333333333333"}),
    ("0,1 + 0,2 =", {"display": "0,3"}),
    ("sep=. 0,5 %", {"display": "0.5"}),
    ("sep=. 1 ÷ 4 =", {"display": "0.25"}),
    # Entry.
    ("0", {"display": "0"}),
    ("0 5", {"display": "5"}),
    (", ,", {"display": "0,"}),
    (EIGHTEEN + " 9", {"display": EIGHTEEN}),
    (EIGHTEEN + " ,", {"display": EIGHTEEN}),
    ("12345678901234567 +/- 9", {"display": "-12345678901234567"}),
    ("5 +/-", {"display": "-5", "PrevVal": "-5", "LastVal": "-5"}),
    ("5 +/- +/-", {"display": "5", "PrevVal": "5"}),
    ("+/-", {"display": "0"}),
    (", +/-", {"display": "-0,"}),
    ("5 +/- <", {"display": "0"}),
    ("<", {"display": "0"}),
    (", <", {"display": "0"}),
    ("12 + <", {"display": "12", "LButton": "lbAction"}),
    ("2 + 3 = 7", {"display": "7", "PrevVal": "0", "LastVal": "0", "LAction": "(none)",
                  "LButton": "lbNum"}),
    ("5 >M 2 + 3 = 7", {"Memo": "5"}),
    ("12 + 3", {"display": "3"}),
    ("12 + ,", {"display": "0,"}),
    (TEN_E_20, {"display": "1E20"}),
    (TEN_E_20 + " 5", {"display": "1E205"}),
    (TEN_E_20 + " ,", {"display": "1E20,"}),
    (TEN_E_20 + " , >M", {"report": [conv_msg("1E20,")], "Memo": "1E20"}),
    ("0,00001 >M C M>", {"display": "1E-5"}),
    ("0,00001 >M C M> <", {"display": "1E-", "PrevVal": "1", "LastVal": "1"}),
    (", +/- <", {"display": "-0", "LastVal hex": NEG_ZERO, "PrevVal hex": NEG_ZERO}),
    ("2 + 3 = +/-", {"display": "-5", "PrevVal": "5", "LastVal": "-5"}),
    ("2 + 3 = +/- =", {"display": "0"}),
    ("2 + 3 = +/- +", {"display": "5"}),
    ("5 + +/-", {"display": "5", "LastVal": "5"}),
    # Operators, result, percent.
    ("2 + 3 =", {"display": "5"}),
    ("2 + 3 = = =", {"display": "11"}),
    ("2 + =", {"display": "4"}),
    ("2 + = =", {"display": "6"}),
    ("2 x =", {"display": "4"}),
    ("2 x = =", {"display": "8"}),
    ("3 + 4 x =", {"display": "28", "LastVal": "4"}),
    ("1 ÷ 3 x 3 =", {"display": "1"}),
    ("5 + x 2 =", {"display": "10"}),
    ("0,1 + 0,2 =", {"display": "0,3"}),
    ("5 ÷ 0 =", {"display": "ERROR - OVERFLOW", "keypad": "locked", "PrevVal": "5",
                 "LButton": "lbNum", "report": []}),
    ("5 ÷ 0 = +", {"display": "ERROR - OVERFLOW", "keypad": "locked",
                   "report": [conv_msg("ERROR - OVERFLOW")], "LAction": "÷",
                   "LButton": "lbNum", "PrevVal": "5", "LastVal": "0"}),
    ("5 ÷ 0 = + C", {"display": "0", "keypad": "enabled", "LAction": "(none)",
                     "report": [conv_msg("ERROR - OVERFLOW")]}),
    ("5 / 0 =", {"display": "ERROR - OVERFLOW", "LAction": "÷"}),
    ("0 ÷ 0 =", {"display": "ERROR - DIVIDE ERROR", "keypad": "locked"}),
    ("0 ÷ =", {"display": "ERROR - DIVIDE ERROR", "LButton": "lbAction"}),
    ("+/- ÷ 0 +/- =", {"display": "ERROR - DIVIDE ERROR"}),
    (E40 + " < < 1000 x = = =", {"display": "1E4000", "LButton": "lbResult"}),
    (E40 + " < < 1000 x = = = =", {"display": "ERROR - OVERFLOW", "keypad": "locked",
                                  "LButton": "lbResult", "PrevVal": "1E4000"}),
    (E40 + " < < 1000 x = = = = +", {"display": "ERROR - OVERFLOW", "LAction": "x",
                                    "LButton": "lbResult", "report": []}),
    (E40 + " < < 1000 x = = = = + 5", {"display": "5", "keypad": "enabled",
                                      "LAction": "(none)"}),
    (E40 + " < 931 x =", {"display": "ERROR - OVERFLOW", "LButton": "lbAction",
                         "PrevVal": "1E4931"}),
    (E40 + " < 931 ÷ 0,0001 =", {"display": "ERROR - OVERFLOW", "LButton": "lbNum"}),
    ("200 + 10 %", {"display": "220", "LastVal": "20", "LButton": "lbResult"}),
    ("200 - 10 %", {"display": "180"}),
    ("200 x 10 %", {"display": "20"}),
    ("50 ÷ 200 %", {"display": "25"}),
    ("200 + 10 % =", {"display": "240"}),
    ("10 %", {"display": "10", "LButton": "lbResult"}),
    ("200 + %", {"display": "200", "LAction": "+"}),
    ("200 + % =", {"display": "400"}),
    ("50 ÷ 0 %", {"display": "0", "report": ["Floating point division by zero."],
                  "LButton": "lbNum", "PrevVal": "50", "LastVal": "0"}),
    ("0 ÷ 0 %", {"report": ["Invalid floating point operation."], "LButton": "lbNum"}),
    ("0,00000001 ÷ 0 %", {"report": ["Floating point division by zero."]}),
    (E40 + " < 931 + 1 %", {"display": "1,01E4931", "LastVal": "1E4929"}),
    (E40 + " < 931 + 1000 %", {"report": ["Floating point overflow."], "LastVal": "1000",
                              "PrevVal": "1E4931", "LButton": "lbNum", "display": "1000"}),
    (E40 + " < 931 x 1000 %", {"report": ["Floating point overflow."], "PrevVal": "1E4931",
                              "LButton": "lbNum"}),
    (E40 + " < 931 ÷ 0,01 %", {"report": ["Floating point overflow."], "PrevVal": "1E4931"}),
    # Memory.
    ("5 >M", {"display": "5", "Memo": "5", "memory indicator": "shown"}),
    ("5 >M C >M", {"display": "0", "Memo": "0", "memory indicator": "hidden"}),
    ("3 M+ 4", {"display": "34", "Memo": "3", "memory indicator": "shown"}),
    ("3 M+ C 4 M+", {"display": "4", "Memo": "7", "memory indicator": "shown"}),
    ("3 M+ C 4 M+ C 2 + M> =", {"display": "9", "Memo": "7", "memory indicator": "shown"}),
    ("2 + 3 = >M 1", {"display": "1", "Memo": "5", "memory indicator": "shown"}),
    ("5 >M C", {"display": "0", "Memo": "5", "memory indicator": "shown"}),
    ("7 >M C M> 5", {"display": "75", "Memo": "7"}),
    (EIGHTEEN + " >M C M>", {"display": "1,23456789012346E17", "Memo": "1,23456789012346E17",
                             "Memo hex": nt.text_to_hex(EIGHTEEN, ","),
                             "LastVal hex": nt.text_to_hex("123456789012346000", ","),
                             "memory indicator": "shown"}),
    (", +/- >M", {"Memo hex": NEG_ZERO, "memory indicator": "hidden"}),
    ("5 >M C 5 +/- M+", {"Memo hex": ZERO, "memory indicator": "hidden"}),
    (", +/- >M M+", {"Memo hex": NEG_ZERO}),
    (", +/- >M , +/- M+", {"display": "0,", "Memo hex": ZERO}),
    ("M>", {"display": "0", "memory indicator": "hidden"}),
    ("5 ÷ 0 = >M", {"report": [conv_msg("ERROR - OVERFLOW")], "Memo": "0"}),
    ("5 >M ÷ 0 = M+", {"report": [conv_msg("ERROR - OVERFLOW")], "Memo": "5"}),
    ("5 >M ÷ 0 = M> +", {"display": "1", "keypad": "locked", "LastVal": "5",
                         "LButton": "lbAction", "report": []}),
    ("5 >M ÷ 0 = M> + 2 =", {"display": "3", "keypad": "locked"}),
    (E40 + " < 931 >M" + " M+" * 10, {"Memo": "1,1E4932", "report": []}),
    (E40 + " < 931 >M" + " M+" * 11, {"report": ["Floating point overflow."],
                                      "Memo": "1,1E4932", "memory indicator": "shown"}),
    # Error texts edited from the keyboard while the keypad is locked.
    ("5 ÷ 0 = 9 9 9", {"display": "ERROR - OVERFLOW99", "keypad": "locked"}),
    ("5 ÷ 0 = <", {"display": "ERROR - OVERFLO", "report": [conv_msg("ERROR - OVERFLO")]}),
    ("5 ÷ 0 = +/-", {"display": "-ERROR - OVERFLOW",
                     "report": [conv_msg("-ERROR - OVERFLOW")]}),
    ("5 ÷ 0 = ,", {"display": "ERROR - OVERFLOW,"}),
    ("0 ÷ 0 = 1", {"display": "ERROR - DIVIDE ERROR"}),
    ("0 ÷ 0 = %", {"report": [conv_msg("ERROR - DIVIDE ERROR")]}),
    ("0 ÷ = %", {"display": "0", "LButton": "lbResult", "keypad": "locked", "report": []}),
    ("0 ÷ = =", {"display": "ERROR - DIVIDE ERROR", "report": []}),
    ("0 ÷ = 5 =", {"display": "0", "keypad": "locked", "LButton": "lbResult"}),
    ("0 ÷ = 5 = 7", {"display": "7", "keypad": "enabled"}),
]


def self_test():
    failures = 0
    for keys_text, want in SELF_TEST_CASES:
        if want is None:
            continue
        sep = ","
        if keys_text.startswith("sep=."):
            sep = "."
            keys_text = keys_text[len("sep=."):]
        keys = K(keys_text)
        st = parse_state(replay(keys, sep))
        if "report" not in want and st["report"]:
            want = dict(want, report=[])
        for field, value in want.items():
            if st.get(field) != value:
                failures += 1
                print("FAIL %s: %s is %r, want %r" % (keys_text, field, st.get(field), value))
    # The arithmetic itself, including signed zeros and range ends.
    largest = "7FFEFFFFFFFFFFFFFFFF"
    one = "3FFF8000000000000000"
    arith = [
        (add, NEG_ZERO, ZERO, ZERO), (add, NEG_ZERO, NEG_ZERO, NEG_ZERO),
        (sub, ZERO, ZERO, ZERO), (sub, NEG_ZERO, ZERO, NEG_ZERO),
        (sub, one, one, ZERO), (mul, NEG_ZERO, one, NEG_ZERO),
        (div, ZERO, negate(one), NEG_ZERO), (add, largest, one, largest),
        (mul, largest, one, largest), (add, largest, largest, "overflow"),
        (div, one, ZERO, "zerodivide"), (div, ZERO, NEG_ZERO, "invalid"),
        (mul, "00018000000000000000", "3FFE8000000000000000", "00004000000000000000"),
        (mul, "00000000000000000001", "3FFE8000000000000000", ZERO),
        (mul, "00000000000000000003", "3FFE8000000000000000", "00000000000000000002"),
        (div, one, "3FFEC000000000000000", "3FFFAAAAAAAAAAAAAAAB"),
    ]
    for op, x, y, want in arith:
        try:
            got = op(x, y)
        except FloatFailure as f:
            got = f.kind
        if got != want:
            failures += 1
            print("FAIL %s(%s, %s) = %s, want %s" % (op.__name__, x, y, got, want))
    if HUNDREDTH != nt.text_to_hex("0,01", ","):
        failures += 1
        print("FAIL 0.01 constant %s" % HUNDREDTH)
    for keys in generate(300, 1):
        replay(keys, ",")
        replay(keys, ".")
    print("self-test: %s" % ("ok" if not failures else "%d failures" % failures))
    return failures == 0


# --------------------------------------------------------------------------
# Command line
# --------------------------------------------------------------------------

def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--sep", default=",", help="decimal separator, one character")
    ap.add_argument("--generate", nargs=2, metavar=("N", "SEED"))
    ap.add_argument("--compare", nargs=2, metavar=("FILE", "TOOL"))
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--self-test", action="store_true")
    # Keys such as "-" or "+/-" look like options; take them verbatim after
    # the options this tool knows.
    opts, keys = [], []
    i = 0
    while i < len(argv):
        a = argv[i]
        if a in ("--sep", "--jobs"):
            opts += argv[i:i + 2]
            i += 2
        elif a in ("--generate", "--compare"):
            opts += argv[i:i + 3]
            i += 3
        elif a in ("--self-test", "-h", "--help"):
            opts.append(a)
            i += 1
        else:
            keys.append(a)
            i += 1
    args = ap.parse_args(opts)
    if len(args.sep) != 1:
        ap.error("--sep must be one character")
    if args.self_test:
        return 0 if self_test() else 1
    if args.generate:
        for seq in generate(int(args.generate[0]), int(args.generate[1])):
            print(" ".join(seq))
        return 0
    if args.compare:
        return 0 if compare(args.compare[0], args.compare[1], args.sep, args.jobs) else 1
    if not keys:
        ap.error("no keys given")
    for k in keys:
        if k not in KEYS:
            ap.error("unknown key: %s" % k)
    sys.stdout.write("".join(ln + "\n" for ln in replay(keys, args.sep)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
