// SPDX-License-Identifier: MIT
// musl's conversions, step by step as musl 1.2.2 runs them (src/internal/floatscan.c): its
// decfloat and hexfloat round a text with arithmetic of their own in its long double, IEEE
// binary128 here, and what follows from those steps are the rules of musl that the platforms'
// description names (a tiny value carried up unreported, a negative tail counted the wrong way,
// hexadecimal values reported otherwise). The steps are the exact reference's own
// (tests/reference/models/musl_model.cpp), in BigInt (bigint-rounding.js): each sum of musl's
// long double is rounded to its bits, to nearest with ties to even.
//
// A value here is m·2^e with m a signed BigInt. Each conversion gives the long double that musl
// converts to the size's type, { negative, m, e } with m ≥ 0 or an infinity, and whether it sets
// ERANGE; platform-model.js rounds it into the format.

import { bit_length, round_at } from './bigint-rounding.js';
import { platforms } from './description.js';

// The bits of musl's long double, as the platforms' description gives them for the library that
// reads in musl's arithmetic.
const long_double_bits = platforms.libraries.find((library) => library.arithmetic?.name === 'musl')
    .arithmetic.long_double_bits;
const int_max = 0x7fffffff;
const abs = (m) => (m < 0n ? -m : m);

// m·2^e rounded to the long double's bits, to nearest with ties to even.
function rounded({ m, e }) {
    const shift = bit_length(abs(m)) - long_double_bits;
    if (shift <= 0) {
        return { m, e };
    }
    const q = round_at(abs(m), 1n, shift).m;
    return { m: m < 0n ? -q : q, e: e + shift };
}

// a + b, exactly, and rounded as the long double's sum.
function exact_sum(a, b) {
    const e = Math.min(a.e, b.e);
    return { m: (a.m << BigInt(a.e - e)) + (b.m << BigInt(b.e - e)), e };
}
const sum = (a, b) => rounded(exact_sum(a, b));
const negated = (a) => ({ m: -a.m, e: a.e });
const power = (k, sign = 1n) => ({ m: sign, e: k });
const whole = (n) => ({ m: n, e: 0 });
// |a| against 2^k: -1, 0 or 1.
function compare_power(a, k) {
    const top = bit_length(abs(a.m)) - 1 + a.e;
    if (a.m === 0n || top < k) {
        return -1;
    }
    return top > k || abs(a.m) !== 1n << BigInt(top - a.e) ? 1 : 0;
}
const is_integer = (a) => a.e >= 0 || (abs(a.m) & ((1n << BigInt(-a.e)) - 1n)) === 0n;

// The long double's value m·2^e as a result: its sign and magnitude.
function result(value, e2, negative_zero) {
    if (value.m === 0n) {
        return { negative: negative_zero, m: 0n, e: 0 };
    }
    return { negative: value.m < 0n, m: abs(value.m), e: value.e + e2 };
}

// decfloat, from where its big-number work ends: the magnitude num / den (not zero) is y·2^e2
// with y its first long_double_bits bits as a whole number, and the rest known only as none,
// below a half, a half or above a half of y's last unit, a tail of 0, 0.25, 0.5 or 0.75. The
// rounding that follows is musl's: a bias whose unit is the result's last bit, the tail added
// (and 1 more where that was lost in the sum, counted the wrong way for a negative value), and
// the flag that marks a denormal result cleared by a carry into the next binade.
function decimal(num, den, negative, format) {
    const ld = long_double_bits;
    const emin = format.min_exponent - format.precision; // the smallest subnormal's exponent
    const emax = -emin - format.precision + 3;
    let top = bit_length(num) - bit_length(den);
    if ((top >= 0 ? num >= den << BigInt(top) : num << BigInt(-top) >= den) === false) {
        top -= 1;
    }
    let e2 = top + 1 - ld;
    // y and the bit below it, truncated; the tail from that bit and what is below it. (A
    // whole number, as a long text of digits is, is shifted: a division of numbers of
    // 100,000 digits would take the page a frame.)
    let head;
    let exact_tail;
    if (den === 1n && e2 >= 1) {
        head = num >> BigInt(e2 - 1);
        exact_tail = (num & ((1n << BigInt(e2 - 1)) - 1n)) === 0n;
    } else {
        const scaled_num = e2 - 1 >= 0 ? num : num << BigInt(1 - e2);
        const scaled_den = e2 - 1 >= 0 ? den << BigInt(e2 - 1) : den;
        head = scaled_num / scaled_den;
        exact_tail = head * scaled_den === scaled_num;
    }
    const tail = (head & 1n) === 1n ? (exact_tail ? 2n : 3n) : (exact_tail ? 0n : 1n); // quarters
    const sign = negative ? -1n : 1n;
    let y = whole(sign * (head >> 1n));

    let bits = format.precision;
    let denormal = false;
    if (bits > ld + e2 - emin) {
        bits = Math.max(ld + e2 - emin, 0);
        denormal = true;
    }
    let bias = whole(0n);
    let frac = whole(0n);
    if (bits < ld) {
        bias = power(2 * ld - bits - 1, sign);
        const unit = 1n << BigInt(ld - bits);
        frac = whole(y.m % unit); // fmodl: of y's sign
        y = sum(whole(y.m - frac.m), bias);
    }
    if (tail !== 0n) {
        frac = sum(frac, { m: tail * sign, e: -2 });
        if (ld - bits >= 2 && is_integer(frac)) {
            frac = sum(frac, whole(1n));
        }
    }
    y = sum(sum(y, frac), negated(bias));

    // (e2 + LDBL_MANT_DIG & INT_MAX) > emax - 5, in musl's int
    let out_of_range = false;
    if (((e2 + ld) & int_max) > emax - 5) {
        if (compare_power(y, ld) >= 0) { // |y| >= 2^LDBL_MANT_DIG
            if (denormal && bits === ld + e2 - emin) {
                denormal = false;
            }
            y = { m: y.m, e: y.e - 1 };
            e2 += 1;
        }
        out_of_range = e2 + ld > emax || (denormal && frac.m !== 0n);
    }
    return { value: result(y, e2, false), out_of_range };
}

// What hexfloat reads of the significant digits (`digits`, without the point, of which
// `before` stand before it): the first 8 in a 32-bit x, the next ones, up to 29 in all, in a
// fraction y of x's last unit, and half of the last one's unit more for any nonzero digit
// after those.
function hex_digits(digits, before) {
    const lead = digits.length - digits.replace(/^0+/, '').length;
    const significant = digits.slice(lead);
    const kept = Math.floor(long_double_bits / 4) + 1;
    const x = BigInt(`0x${significant.slice(0, 8).padEnd(8, '0')}`);
    const fraction = significant.slice(8, kept);
    let y = fraction === '' ? whole(0n) : { m: BigInt(`0x${fraction}`), e: -4 * fraction.length };
    if (/[1-9a-f]/i.test(significant.slice(kept))) {
        y = exact_sum(y, { m: 1n, e: -4 * (kept - 8) - 1 });
    }
    return { x, y, point: before - lead };
}

// hexfloat: the digits with the binary exponent (a BigInt) written after them. x is made
// whole (its top bit set), the result rounded to its bits by a bias whose unit is its last
// bit, and below 32 bits a nonzero y folded into x's lowest bit first.
function hex(digits, before, exponent, negative, format) {
    const ld = long_double_bits;
    const emin = format.min_exponent - format.precision;
    const read = hex_digits(digits, before);
    let { x, y } = read;
    if (x === 0n) {
        return { value: { negative, m: 0n, e: 0 }, out_of_range: false };
    }
    const e2_exact = exponent + BigInt(4 * read.point - 32);
    if (e2_exact > BigInt(-emin)) {
        return { value: { negative, kind: 'infinity' }, out_of_range: true }; // far beyond the largest
    }
    if (e2_exact < BigInt(emin - 2 * ld)) {
        return { value: { negative, m: 0n, e: 0 }, out_of_range: true }; // far below the smallest
    }
    let e2 = Number(e2_exact);
    while (x < 0x80000000n) {
        if (compare_power(y, -1) >= 0) {
            x += x + 1n;
            y = exact_sum({ m: y.m, e: y.e + 1 }, whole(-1n));
        } else {
            x += x;
            y = { m: y.m, e: y.e + 1 };
        }
        e2 -= 1;
    }
    let bits = format.precision;
    if (bits > 32 + e2 - emin) {
        bits = Math.max(32 + e2 - emin, 0);
    }
    const bias = bits < ld ? power(32 + ld - bits - 1) : whole(0n);
    if (bits < 32 && y.m !== 0n && (x & 1n) === 0n) {
        x += 1n;
        y = whole(0n);
    }
    // y = bias + x + y; y -= bias, each rounded (the sign is applied last: every step rounds
    // to nearest, which is symmetric).
    const total = sum(sum(sum(bias, whole(x)), y), negated(bias));
    if (total.m === 0n) {
        // The bias, of the text's sign, cancels itself to +0 whatever that sign is.
        return { value: { negative: false, m: 0n, e: 0 }, out_of_range: true };
    }
    return { value: { negative, m: total.m, e: total.e + e2 }, out_of_range: false };
}

export { long_double_bits, decimal, hex };
