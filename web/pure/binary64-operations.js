// SPDX-License-Identifier: MIT
// The operations of a double (binary64) as POWER's floating-point unit computes them under each
// rounding mode, exactly in BigInt: a sum, a product, a quotient, a fused multiply-add (one
// rounding of a * b + c, as fmadd and fmsub give it) and a square root, each rounded once in the
// mode, subnormal below 2^-1022 and, past the largest double, to an infinity or to the largest
// double as the mode has it. A NaN operand gives itself back, quieted: the first NaN of the
// instruction's operands (fmadd takes its addend before its second factor); an invalid operation
// (inf - inf, 0 * inf, 0 / 0, inf / inf, the root of a negative number) gives the default NaN,
// positive, with no payload. An exact zero sum of numbers of unlike signs is +0, and -0 downward.
//
// A value is { negative, m, e } (m * 2^e, m a BigInt) or { negative, kind } for an infinity or a
// NaN, as platform-model.js has them; a NaN may carry its significand field (encoding.js).
// The modes are 'nearest' (ties to even), 'upward', 'downward' and 'toward-zero'.
import { bit_length } from './bigint-rounding.js';
import { compare } from './format-values.js';

const precision = 53;
const lowest = -1074; // the unit of the smallest subnormal
const largest = { m: (1n << 53n) - 1n, e: 971 };
const quiet_bit = 1n << 51n;

const zero = (negative) => ({ negative, m: 0n, e: 0 });
const default_nan = Object.freeze({ negative: false, kind: 'nan' });
const is_nan = (x) => x.kind === 'nan';
const is_infinite = (x) => x.kind === 'infinity';
const is_zero = (x) => x.kind === undefined && x.m === 0n;

// The value with its sign turned over; a NaN as it is, as an instruction passes it on.
function opposite(x) {
    return is_nan(x) ? x : { ...x, negative: !x.negative };
}

// The NaN an instruction gives for its operands (in the order it takes them), or null.
function nan_of(...operands) {
    const nan = operands.find(is_nan);
    if (nan === undefined) {
        return null;
    }
    const significand = (nan.significand ?? quiet_bit) | quiet_bit;
    return significand === quiet_bit ? { negative: nan.negative, kind: 'nan' } : { negative: nan.negative, kind: 'nan', significand };
}

// Whether a magnitude that lies between two doubles, q units and q + 1 units, goes to q + 1:
// remainder / divisor is the part of a unit beyond q.
function rounds_away(mode, negative, q, remainder, divisor) {
    if (remainder === 0n) {
        return false;
    }
    switch (mode) {
    case 'nearest': {
        const twice = 2n * remainder;
        return twice > divisor || (twice === divisor && (q & 1n) === 1n);
    }
    case 'upward':
        return !negative;
    case 'downward':
        return negative;
    case 'toward-zero':
        return false;
    default:
        throw new RangeError(`no rounding mode ${mode}`);
    }
}

// What a result past the largest double becomes in the mode.
function overflowed(negative, mode) {
    const to_infinity = mode === 'nearest' || (mode === 'upward' && !negative) || (mode === 'downward' && negative);
    return to_infinity ? { negative, kind: 'infinity' } : { negative, ...largest };
}

// The magnitude num / den * 2^e (num > 0, den > 0) of the sign given, rounded to a double in the
// mode.
function rounded(negative, num, den, e, mode) {
    let top = bit_length(num) - bit_length(den) + e; // the value lies in [2^(top - 1), 2^(top + 1))
    if (compare(num, e, den, top) < 0) {
        top -= 1; // now 2^top <= value < 2^(top + 1)
    }
    const unit = Math.max(top - precision + 1, lowest);
    const shift = e - unit; // the value is num * 2^shift / den units
    const [n, d] = shift >= 0 ? [num << BigInt(shift), den] : [num, den << BigInt(-shift)];
    let q = n / d;
    if (rounds_away(mode, negative, q, n - q * d, d)) {
        q += 1n;
    }
    return bit_length(q) + unit > 1024 ? overflowed(negative, mode) : { negative, m: q, e: unit };
}

// A signed exact value s * 2^e (s a BigInt, not zero) rounded to a double in the mode.
function rounded_signed(s, e, mode) {
    return s < 0n ? rounded(true, -s, 1n, e, mode) : rounded(false, s, 1n, e, mode);
}

// x + y of finite values, exactly, as [s, e] with the sum s * 2^e.
function exact_sum(x, y) {
    const e = Math.min(x.e, y.e);
    const part = (v) => (v.negative ? -v.m : v.m) << BigInt(v.e - e);
    return [part(x) + part(y), e];
}

// The zero of an exact sum of finite values: of their sign where both are zeros of one sign,
// else +0, or -0 downward.
function zero_sum(x, y, mode) {
    return is_zero(x) && is_zero(y) && x.negative === y.negative ? zero(x.negative) : zero(mode === 'downward');
}

function add(x, y, mode) {
    const nan = nan_of(x, y);
    if (nan !== null) {
        return nan;
    }
    if (is_infinite(x) || is_infinite(y)) {
        return is_infinite(x) && is_infinite(y) && x.negative !== y.negative ? default_nan : is_infinite(x) ? x : y;
    }
    const [s, e] = exact_sum(x, y);
    return s === 0n ? zero_sum(x, y, mode) : rounded_signed(s, e, mode);
}

function subtract(x, y, mode) {
    const nan = nan_of(x, y);
    return nan ?? add(x, opposite(y), mode);
}

// The exact product of finite values, as a value.
function exact_product(x, y) {
    return { negative: x.negative !== y.negative, m: x.m * y.m, e: x.e + y.e };
}

function multiply(x, y, mode) {
    const nan = nan_of(x, y);
    if (nan !== null) {
        return nan;
    }
    const negative = x.negative !== y.negative;
    if (is_infinite(x) || is_infinite(y)) {
        return is_zero(x) || is_zero(y) ? default_nan : { negative, kind: 'infinity' };
    }
    return is_zero(x) || is_zero(y) ? zero(negative) : rounded(negative, x.m * y.m, 1n, x.e + y.e, mode);
}

function divide(x, y, mode) {
    const nan = nan_of(x, y);
    if (nan !== null) {
        return nan;
    }
    const negative = x.negative !== y.negative;
    if (is_infinite(x)) {
        return is_infinite(y) ? default_nan : { negative, kind: 'infinity' };
    }
    if (is_infinite(y)) {
        return zero(negative);
    }
    if (is_zero(y)) {
        return is_zero(x) ? default_nan : { negative, kind: 'infinity' };
    }
    return is_zero(x) ? zero(negative) : rounded(negative, x.m, y.m, x.e - y.e, mode);
}

// x * y + z with one rounding (fmadd); fmsub's x * y - z is fused(x, y, opposite(z)).
function fused(x, y, z, mode) {
    const nan = nan_of(x, z, y);
    if (nan !== null) {
        return nan;
    }
    const negative = x.negative !== y.negative;
    if (is_infinite(x) || is_infinite(y)) {
        if (is_zero(x) || is_zero(y) || (is_infinite(z) && z.negative !== negative)) {
            return default_nan;
        }
        return { negative, kind: 'infinity' };
    }
    if (is_infinite(z)) {
        return z;
    }
    const product = is_zero(x) || is_zero(y) ? zero(negative) : exact_product(x, y);
    const [s, e] = exact_sum(product, z);
    return s === 0n ? zero_sum(product, z, mode) : rounded_signed(s, e, mode);
}

// The whole square root of n >= 0, rounded down.
function whole_root(n) {
    if (n < 2n) {
        return n;
    }
    let x = 1n << BigInt(Math.ceil(bit_length(n) / 2));
    for (;;) {
        const next = (x + n / x) >> 1n;
        if (next >= x) {
            return x;
        }
        x = next;
    }
}

function root(x, mode) {
    const nan = nan_of(x);
    if (nan !== null) {
        return nan;
    }
    if (is_zero(x)) {
        return x;
    }
    if (x.negative) {
        return default_nan;
    }
    if (is_infinite(x)) {
        return x;
    }
    // m * 2^e with e even and m of 120 bits or more, so that the root's whole part has 60 or
    // more, and one bit below them tells a root that is not whole from one that is.
    const shift = Math.max(0, 120 - bit_length(x.m)) + ((x.e - Math.max(0, 120 - bit_length(x.m))) & 1);
    const m = x.m << BigInt(shift);
    const s = whole_root(m);
    return rounded(false, 2n * s + (s * s === m ? 0n : 1n), 1n, (x.e - shift) / 2 - 1, mode);
}

export { add, subtract, multiply, divide, fused, root, opposite, zero, default_nan, is_nan, is_infinite, is_zero, largest, rounds_away };
