# SPDX-License-Identifier: MIT
# Writes the case file of arithmetic, tests/arithmetic_cases.txt, which arithmetic_dump runs on
# every target and web/check_arithmetic.js holds against the page's model of each:
#     python3 tests/arithmetic_cases.py > tests/arithmetic_cases.txt
# One case a line, "SIZE OPERATION MODE A [B [C]]", the operands as C texts (hex floats where the
# value must be exact). The same seed writes the same file. The cases, in groups:
# - the figures that tell the platforms apart, each named in a comment;
# - NaNs, infinities and zeros of both signs as operands, and exact zeros under each mode;
# - 0.1 + 0.2 and other decimal texts, read under each mode;
# - random operands in every size, operation and mode;
# - results at the edges of each size's range: subnormal, and overflowing;
# - doubles whose exact result, rounded first to x87's and the 68881's 64 bits, falls on a
#   half-way point between two doubles, which that second rounding then takes the wrong way,
#   found by search: sums, products, quotients, square roots, products in the subnormal range
#   and products just below the largest double's half-way point to infinity. A float needs no
#   search: 64 bits are more than twice its 24 and 2, so no result of one operation rounds twice
#   to another float than the correct one.
import math
import random
import sys
from fractions import Fraction

SEED = 20270103

OPERATIONS = ['add', 'subtract', 'multiply', 'divide', 'sqrt', 'fma', 'multiply-add']
MODES = ['nearest', 'upward', 'downward', 'toward-zero']
ARITY = {'sqrt': 1, 'fma': 3, 'multiply-add': 3}

# Each size's precision and range, for its random operands: the exponent of the smallest normal
# and of the largest binade. A long double is binary128 on some targets, x87's or the 68881's
# extended format, a double or a pair of doubles on others: its operands are written with 113
# bits, which each reads in its own way, and its edges are both the double's and the wide ones.
SIZES = {
    'f': {'precision': 24, 'ranges': [(-126, 127)]},
    'd': {'precision': 53, 'ranges': [(-1022, 1023)]},
    'ld': {'precision': 113, 'ranges': [(-1022, 1023), (-16382, 16383)]},
}

FIGURES = [
    ('1 + 0x1.002p-53: rounded twice through 64 bits on i686 and m68k',
     'd add nearest 1 0x1.002p-53'),
    ('a product rounded twice through 64 bits on i686 and m68k',
     'd multiply nearest 0x1.99e38bb1a0741p+0 0x1.ff51602c2b8b1p+0'),
    ('a * b + c contracted into one fused multiply-add, where the compiler does',
     'd multiply-add nearest 0x1.0000000000001p0 0x1.0000000000001p0 -0x1.0000000000002p0'),
    ('the square root of a double, rounded twice where it is worked out in 64 bits',
     'd sqrt nearest 0x1.955903200225ap+0'),
    ('1 + 1e-40 as a pair of doubles keeps 1e-40 in the low double',
     'ld add nearest 1 1e-40'),
    ('2/3 as a pair of doubles', 'ld divide nearest 2 3'),
    ('0.1 + 0.2 as a pair of doubles is exactly 0.3', 'ld add nearest 0.1 0.2'),
    ('fmaf rounded twice by an emulation in double', 'f fma nearest 0x1.e298e6p+0 0x1.519fa2p+0 0'),
    ('0.1 read downward', 'd add downward 0.1 0'),
    ('1e400 read downward: the largest double twice in a pair of doubles', 'ld add downward 1e400 0'),
    ('1e400 read downward, kept as read', 'ld multiply downward 1e400 1'),
    ('2.5e-324 read downward', 'ld add downward 2.5e-324 0'),
    ('2.5e-324 read toward zero', 'ld add toward-zero 2.5e-324 0'),
]


def hex_text(value):
    """A hex float's text of an exact binary value (a Fraction whose denominator is a power of 2)."""
    if value == 0:
        return '0'
    sign = '-' if value < 0 else ''
    x = abs(value)
    e = exponent_of(x)
    scaled = x / Fraction(2) ** e  # in [1, 2)
    bits = 0
    while scaled.denominator > 1:
        scaled *= 2
        bits += 1
    fraction = scaled.numerator - (1 << bits)
    digits = (bits + 3) // 4
    fraction <<= 4 * digits - bits
    text = f'{fraction:0{digits}x}'.rstrip('0') if digits else ''
    return f'{sign}0x1{"." + text if text else ""}p{e:+d}'


def exponent_of(x):
    """The exponent e of 2^e <= |x| < 2^(e+1), x nonzero."""
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    return e - 1 if Fraction(2) ** e > x else e


def round_to(x, precision, min_exponent, mode):
    """x rounded to precision bits, with the subnormals' unit below 2^min_exponent, under the mode
    (no overflow)."""
    if x == 0:
        return x
    unit = max(exponent_of(x), min_exponent) - precision + 1
    scaled = abs(x) / Fraction(2) ** unit
    low = scaled.numerator // scaled.denominator
    rest = scaled - low
    if rest == 0:
        n = low
    elif mode == 'nearest':
        n = low + (rest > Fraction(1, 2) or (rest == Fraction(1, 2) and low % 2 == 1))
    elif mode == 'toward-zero' or (mode == 'upward') == (x < 0):
        n = low
    else:
        n = low + 1
    result = n * Fraction(2) ** unit
    return -result if x < 0 else result


def to_double(x):
    return round_to(x, 53, -1022, 'nearest')


def twice(x):
    """x rounded to x87's 64 bits, of a wide exponent, then to a double."""
    return to_double(round_to(x, 64, -16382, 'nearest'))


def random_value(rng, precision, low, high, negative=None):
    """A value of precision bits, every bit random, of an exponent in [low, high]."""
    m = rng.getrandbits(precision - 1) | (1 << (precision - 1))
    e = rng.randint(low, high) - precision + 1
    sign = rng.random() < 0.5 if negative is None else negative
    value = m * Fraction(2) ** e
    return -value if sign else value


def square_root(x, precision):
    """The square root of x > 0, correct to well beyond precision bits, and whether it is exact."""
    extra = 4 * precision
    scaled = x * Fraction(4) ** extra
    n = scaled.numerator // scaled.denominator
    root = math.isqrt(n)
    exact = root * root == n and scaled.denominator == 1
    return Fraction(root, 2 ** extra) + (0 if exact else Fraction(1, 2 ** (extra + 1))), exact


def figures():
    lines = ['# The figures that tell the platforms apart.']
    for comment, case in FIGURES:
        lines += [f'# {comment}', case]
    return lines


def specials():
    """NaNs, infinities and zeros of both signs as operands, and exact zeros under every mode."""
    lines = ['# NaNs, infinities and zeros of both signs, to nearest; exact zeros under every mode.']
    two = ['0', '-0', 'inf', '-inf', 'nan', '-nan', '-1.5']
    for size in SIZES:
        for operation in ['add', 'subtract', 'multiply', 'divide']:
            lines += [f'{size} {operation} nearest {a} {b}' for a in two for b in two]
        lines += [f'{size} sqrt nearest {a}' for a in ['0', '-0', 'inf', '-inf', 'nan', '-nan', '-1', '4']]
        for operation in ['fma', 'multiply-add']:
            lines += [f'{size} {operation} nearest {a} {b} {c}'
                      for a in ['0', '-0', 'inf', 'nan', '2'] for b in ['inf', '-0', '3'] for c in ['0', '-0', '-inf', 'nan']]
        for mode in MODES:
            lines += [f'{size} add {mode} {a} {b}' for a, b in [('1', '-1'), ('0', '-0'), ('-0', '-0'), ('0', '0')]]
            lines += [f'{size} subtract {mode} {a} {b}' for a, b in [('1', '1'), ('0', '0'), ('-0', '0')]]
            lines += [f'{size} {operation} {mode} {a} {b} {c}' for operation in ['fma', 'multiply-add']
                      for a, b, c in [('1', '1', '-1'), ('2', '3', '-6'), ('0', '5', '-0'), ('-0', '5', '0')]]
            lines.append(f'{size} multiply {mode} -0 0')
    return lines


def decimals():
    """Decimal texts, which each library reads under the mode."""
    lines = ['# Decimal texts, read under each mode.']
    pairs = [('0.1', '0.2'), ('0.3', '-0.1'), ('1e-5', '3'), ('3.14159', '2.71828'), ('1e10', '1e-10'),
             ('-0.7', '0.1')]
    for size in SIZES:
        for mode in MODES:
            for operation in ['add', 'subtract', 'multiply', 'divide']:
                lines += [f'{size} {operation} {mode} {a} {b}' for a, b in pairs]
            lines += [f'{size} sqrt {mode} {a}' for a in ['0.1', '2', '1e-5']]
            lines += [f'{size} {operation} {mode} 0.1 0.2 -0.3' for operation in ['fma', 'multiply-add']]
    return lines


def random_operands(rng, operation, precision, low, high):
    """Random operands for the operation: near each other for a sum, so that digits cancel, or
    far apart; a product's addend near the product."""
    arity = ARITY.get(operation, 2)
    a = random_value(rng, precision, low, high)
    if operation == 'sqrt':
        return [abs(a)] if rng.random() < 0.9 else [a]
    e = exponent_of(a)
    b = random_value(rng, precision, max(low, e - rng.choice([0, 1, 5, 30, 70])), min(high, e + 1))
    if arity == 2:
        return [a, b]
    product = a * b
    pe = exponent_of(product)
    c = random_value(rng, precision, pe - rng.choice([0, 1, 10, 60]), pe + 1, negative=rng.random() < 0.6)
    if rng.random() < 0.3:
        # c close to -a*b: the sum's high bits cancel
        near = round_to(product, precision, -10 ** 9, 'nearest')
        c = -(near + rng.randint(-3, 3) * Fraction(2) ** (exponent_of(near) - precision + 1))
    return [a, b, c]


def randoms(rng, count):
    lines = ['# Random operands, every bit random, in every size, operation and mode.']
    for size, facts in SIZES.items():
        for operation in OPERATIONS:
            for mode in MODES:
                for _ in range(count):
                    values = random_operands(rng, operation, facts['precision'], -40, 40)
                    lines.append(f'{size} {operation} {mode} ' + ' '.join(hex_text(v) for v in values))
    return lines


def edges(rng):
    """Results at the bottom and the top of each size's range, under every mode."""
    lines = ['# Subnormal and overflowing results, under every mode.']
    for size, facts in SIZES.items():
        p = facts['precision']
        for low, high in facts['ranges']:
            for mode in MODES:
                def at(e):
                    return random_value(rng, p, e, e)
                tiny = low - p // 2  # a subnormal's exponent
                cases = [
                    ('multiply', [at(low // 2), at(low - low // 2 - p // 2)]),
                    ('multiply', [at(low), at(-1)]),
                    ('divide', [at(low + 3), at(p // 3)]),
                    ('add', [at(tiny), at(tiny - 3)]),
                    ('subtract', [at(low), at(low)]),
                    ('fma', [at(low // 2), at(low - low // 2 - 5), at(tiny)]),
                    ('multiply-add', [at(low // 2), at(low - low // 2 - 5), at(tiny)]),
                    ('sqrt', [abs(at(tiny))]),
                    ('multiply', [at(high // 2 + 1), at(high - high // 2)]),
                    ('add', [abs(at(high)), abs(at(high))]),
                    ('divide', [at(high), at(-3)]),
                    ('fma', [abs(at(high)), Fraction(3, 2), -abs(at(high - 1))]),
                ]
                for operation, values in cases:
                    lines.append(f'{size} {operation} {mode} ' + ' '.join(hex_text(v) for v in values))
    return lines


def half_way_searches(rng, count):
    """Doubles whose result, rounded to 64 bits and then to 53, differs from the correct one."""
    lines = ['# Doubles whose result rounded to 64 bits lands on a half-way point between doubles,',
             '# found by search: rounded again, it is not the correctly rounded result.']

    def unit_value(low, high):
        return random_value(rng, 53, low, high, negative=False)

    def search(make, exact):
        found = []
        while len(found) < count:
            values = make()
            x = exact(*values)
            if x is not None and twice(x) != to_double(x):
                found.append(values)
        return found

    largest_half_way = Fraction(2) ** 1024 - Fraction(2) ** 970
    searches = [
        ('add', lambda: [unit_value(0, 0), unit_value(-54, -53)], lambda a, b: a + b),
        ('multiply', lambda: [unit_value(0, 0), unit_value(0, 0)], lambda a, b: a * b),
        ('divide', lambda: [unit_value(0, 0), unit_value(0, 0)], lambda a, b: a / b),
        ('multiply', lambda: [unit_value(-511, -511), unit_value(-512, -512)], lambda a, b: a * b),
    ]
    for operation, make, exact in searches:
        for values in search(make, exact):
            lines.append(f'd {operation} nearest ' + ' '.join(hex_text(v) for v in values))

    def root(x):
        r, exact = square_root(x, 53)
        return None if exact else r
    for (x,) in search(lambda: [unit_value(-4, 4)], root):
        lines.append(f'd sqrt nearest {hex_text(x)}')

    # A product just below the half-way point between the largest double and 2^1024, which a
    # rounding to 64 bits takes onto it, and so to infinity.
    found = 0
    while found < count // 2 + 1:
        b = unit_value(0, 0)
        a = to_double(largest_half_way / b)
        x = a * b
        if x < largest_half_way and round_to(x, 64, -16382, 'nearest') >= largest_half_way:
            lines.append(f'd multiply nearest {hex_text(a)} {hex_text(b)}')
            found += 1
    return lines


def main():
    rng = random.Random(SEED)
    lines = ['# The cases of arithmetic that arithmetic_dump runs on every target and',
             '# web/check_arithmetic.js holds against the page\'s model of each.',
             '# Written by tests/arithmetic_cases.py: python3 tests/arithmetic_cases.py > tests/arithmetic_cases.txt',
             '# One case a line: SIZE OPERATION MODE A [B [C]].']
    for group in [figures(), specials(), decimals(), randoms(rng, 12), edges(rng), half_way_searches(rng, 16)]:
        lines += [''] + group
    sys.stdout.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
