// SPDX-License-Identifier: MIT
// The operations of IEEE 754 on values of a binary format, worked out exactly with BigInt: the
// exact sum, difference, product, quotient, square root and fused multiply-add of two or three
// values, rounded into a format under one of the four rounding modes (nearest with ties to even,
// upward, downward, toward zero), with its subnormals, its overflow to infinity or to the largest
// value as the mode says, and the signs of zeros and infinities as IEEE 754 gives them.
// A value is { negative, m, e } (m * 2^e, m a BigInt) or { negative, kind } for an infinity or a
// NaN, as platform-model.js reads them. A format is one of the platforms' description, or any
// { precision, min_exponent, max_exponent } (an exponent range of an intermediate's own).
// Here a NaN operand gives a NaN operand, the one that `choose` picks of those in the operation
// (the first by default), and an invalid operation { kind: 'nan', invalid: true }: which NaN a
// platform stores for it is arithmetic.js's to say.
import { bit_length } from './bigint-rounding.js';
import { compare, largest_of } from './format-values.js';

const modes = ['nearest', 'upward', 'downward', 'toward-zero'];

// The largest whole number whose square is at most n (n ≥ 0).
function integer_sqrt(n) {
    if (n < 2n) {
        return n;
    }
    let x = 1n << BigInt(Math.ceil(bit_length(n) / 2)); // above the root
    for (;;) {
        const next = (x + n / x) >> 1n;
        if (next >= x) {
            return x;
        }
        x = next;
    }
}

// An exact magnitude, not zero: num / den * 2^e, or the square root of that (root, e even).
// floor_at(x, q) is the whole number of 2^q in it, rounded down, and whether that is all of it.
function floor_at(x, q) {
    const shift = x.root ? x.e - 2 * q : x.e - q;
    const num = shift >= 0 ? x.num << BigInt(shift) : x.num;
    const den = shift >= 0 ? x.den : x.den << BigInt(-shift);
    const inner = num / den;
    if (!x.root) {
        return { t: inner, exact: inner * den === num };
    }
    const t = integer_sqrt(inner);
    return { t, exact: t * t * den === num };
}

// The exponent of the leading bit of an exact magnitude: 2^top ≤ x < 2^(top + 1).
function top_of(x) {
    const rough = bit_length(x.num) - bit_length(x.den) + x.e; // 2^(rough - 1) < inner < 2^(rough + 1)
    const top = floor_at({ ...x, root: false }, rough).t === 0n ? rough - 1 : rough;
    return x.root ? Math.floor(top / 2) : top;
}

// Whether rounding in the mode takes a magnitude of this sign away from zero, when it is not exact.
const away_from_zero = (mode, negative) => (mode === 'upward' && !negative) || (mode === 'downward' && negative);

// An exact magnitude x, of the sign given, rounded into the format under the mode: at the
// format's precision, in the subnormals' unit below its smallest normal, and past its largest
// finite value to infinity, or to that largest value where the mode rounds toward zero.
function round_exact(format, negative, x, mode) {
    const p = format.precision;
    const q = Math.max(top_of(x) - p + 1, format.min_exponent - p); // the unit in the last place
    const { t, exact } = floor_at(x, q - 1);
    let m = t >> 1n;
    const half = (t & 1n) === 1n;
    const up = mode === 'nearest' ? half && (!exact || (m & 1n) === 1n)
        : (half || !exact) && away_from_zero(mode, negative);
    if (up) {
        m += 1n;
    }
    const largest = largest_of(format);
    if (compare(m, q, largest.m, largest.e) > 0) {
        return mode === 'nearest' || away_from_zero(mode, negative) ? { negative, kind: 'infinity' } : { negative, ...largest };
    }
    return m === 0n ? { negative, m: 0n, e: 0 } : { negative, m, e: q };
}

// A finite value rounded into the format under the mode (a value of a wider format stored in a
// narrower one); an infinity or a NaN as it is.
function round_value(format, value, mode) {
    if (value.kind !== undefined || value.m === 0n) {
        return value;
    }
    return round_exact(format, value.negative, { num: value.m, den: 1n, e: value.e, root: false }, mode);
}

const is_nan = (v) => v.kind === 'nan';
const is_infinity = (v) => v.kind === 'infinity';
const is_zero = (v) => v.kind === undefined && v.m === 0n;
const invalid = { negative: false, kind: 'nan', invalid: true };
const first = (nans) => nans[0];
const nan_operand = (values, choose = first) => choose(values.filter(is_nan));

// The sum of two finite values exactly, rounded: an exact zero is +0 but under downward, -0,
// unless both are zeros of one sign (-0 + -0 is -0).
function finite_sum(format, a, b, mode) {
    const e = Math.min(a.e, b.e);
    const signed = (v) => (v.negative ? -v.m : v.m) << BigInt(v.e - e);
    const s = signed(a) + signed(b);
    if (s === 0n) {
        const negative = is_zero(a) && is_zero(b) && a.negative === b.negative ? a.negative : mode === 'downward';
        return { negative, m: 0n, e: 0 };
    }
    const negative = s < 0n;
    return round_exact(format, negative, { num: negative ? -s : s, den: 1n, e, root: false }, mode);
}

function add(format, mode, a, b, choose = first) {
    if (is_nan(a) || is_nan(b)) {
        return nan_operand([a, b], choose);
    }
    if (is_infinity(a) && is_infinity(b)) {
        return a.negative === b.negative ? a : invalid;
    }
    if (is_infinity(a) || is_infinity(b)) {
        return is_infinity(a) ? a : b;
    }
    return finite_sum(format, a, b, mode);
}

const negated = (v) => (is_nan(v) ? v : { ...v, negative: !v.negative });

function subtract(format, mode, a, b, choose = first) {
    return is_nan(a) || is_nan(b) ? nan_operand([a, b], choose) : add(format, mode, a, negated(b));
}

// The exact product of two values that are not NaN: an infinity, a zero or { negative, m, e };
// null for zero times infinity.
function exact_product(a, b) {
    const negative = a.negative !== b.negative;
    if (is_infinity(a) || is_infinity(b)) {
        return is_zero(a) || is_zero(b) ? null : { negative, kind: 'infinity' };
    }
    return a.m === 0n || b.m === 0n ? { negative, m: 0n, e: 0 } : { negative, m: a.m * b.m, e: a.e + b.e };
}

function multiply(format, mode, a, b, choose = first) {
    if (is_nan(a) || is_nan(b)) {
        return nan_operand([a, b], choose);
    }
    const product = exact_product(a, b);
    return product === null ? invalid : round_value(format, product, mode);
}

function divide(format, mode, a, b, choose = first) {
    if (is_nan(a) || is_nan(b)) {
        return nan_operand([a, b], choose);
    }
    const negative = a.negative !== b.negative;
    if ((is_infinity(a) && is_infinity(b)) || (is_zero(a) && is_zero(b))) {
        return invalid;
    }
    if (is_infinity(a) || is_zero(b)) {
        return { negative, kind: 'infinity' };
    }
    if (is_infinity(b) || is_zero(a)) {
        return { negative, m: 0n, e: 0 };
    }
    return round_exact(format, negative, { num: a.m, den: b.m, e: a.e - b.e, root: false }, mode);
}

// The square root: -0 for -0, NaN below zero.
function sqrt(format, mode, a) {
    if (is_nan(a) || is_zero(a)) {
        return a;
    }
    if (a.negative) {
        return invalid;
    }
    if (is_infinity(a)) {
        return a;
    }
    const odd = (a.e & 1) !== 0;
    return round_exact(format, false, { num: odd ? a.m << 1n : a.m, den: 1n, e: odd ? a.e - 1 : a.e, root: true }, mode);
}

// a * b + c with one rounding: an exact zero product takes part in the sum with its sign.
function fma(format, mode, a, b, c, choose = first) {
    if (is_nan(a) || is_nan(b) || is_nan(c)) {
        return nan_operand([a, b, c], choose);
    }
    const product = exact_product(a, b);
    if (product === null) {
        return invalid;
    }
    return add(format, mode, product, c);
}

export { modes, integer_sqrt, round_exact, round_value, add, subtract, multiply, divide, sqrt, fma, exact_product };
