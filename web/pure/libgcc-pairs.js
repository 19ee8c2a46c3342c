// SPDX-License-Identifier: MIT
// The sum, difference, product and quotient of two pairs of doubles (IBM's double-double long
// double) as libgcc computes them for g++ on POWER (libgcc/config/rs6000/ibm-ldouble.c:
// __gcc_qadd, __gcc_qsub, __gcc_qmul, __gcc_qdiv), step by step in the doubles' own arithmetic
// (binary64-operations.js) under the rounding mode, in the order of libgcc's built code: the
// products' low parts by fmsub, and the product's two middle terms contracted into one fmadd.
// None of them rounds the result to 106 bits: the high double is the rounded sum of the
// leading terms and the low double what the corrections add up to, so that 1 + 1e-40 keeps
// the whole low double of 1e-40 and 2/3 is one unit below the rounded quotient. A result
// whose high double is a zero, an infinity or a NaN is that double with +0 beside it.
//
// A pair is { hi, lo }, each a value as binary64-operations.js has them.
import { platform_named } from './description.js';
import { decode, encode } from './encoding.js';
import { compare, largest_of } from './format-values.js';
import { add, divide, fused, is_zero, multiply, opposite, subtract, zero } from './binary64-operations.js';

const nonfinite = (x) => x.kind !== undefined;
const alone = (hi) => ({ hi, lo: zero(false) });
const above = (x, y) => compare(x.m, x.e, y.m, y.e) > 0; // |x| > |y|, both finite

// LDBL_MAX as a pair: the description's largest double-double, split into its two doubles.
const largest_pair = (() => {
    const format = platform_named.format('double-double');
    const code = encode(format, { negative: false, ...largest_of(format) });
    const element = platform_named.format(format.pair_of);
    return { hi: decode(element, code >> 64n), lo: decode(element, code & ((1n << 64n) - 1n)) };
})();

// a + c of pairs: __gcc_qadd.
function sum(a, c, mode) {
    const z = add(a.hi, c.hi, mode);
    if (nonfinite(z)) {
        if (z.kind === 'nan') {
            return alone(z);
        }
        // The sum of the high doubles overflowed: the four added in the other order.
        const tails = add(a.lo, c.lo, mode);
        const whole = add(add(c.hi, tails, mode), a.hi, mode);
        if (nonfinite(whole)) {
            return alone(whole);
        }
        const [larger, smaller] = above(a.hi, c.hi) ? [a.hi, c.hi] : [c.hi, a.hi];
        return { hi: whole, lo: add(add(subtract(larger, whole, mode), smaller, mode), tails, mode) };
    }
    const q = subtract(a.hi, z, mode);
    const error = add(subtract(a.hi, add(z, q, mode), mode), add(c.hi, q, mode), mode);
    const zz = add(add(error, a.lo, mode), c.lo, mode);
    if (is_zero(zz)) {
        return alone(z); // a zero sum keeps its sign: -0 + -0 is -0
    }
    const xh = add(z, zz, mode);
    return nonfinite(xh) ? alone(xh) : { hi: xh, lo: add(subtract(z, xh, mode), zz, mode) };
}

// a - c of pairs: __gcc_qsub, the sum with c's doubles turned over (a NaN as it is).
function difference(a, c, mode) {
    return sum(a, { hi: opposite(c.hi), lo: opposite(c.lo) }, mode);
}

// The pair of the high double u and its correction tau to t: __gcc_qmul's and __gcc_qdiv's end.
function ending(t, tau, mode) {
    const u = add(t, tau, mode);
    return nonfinite(u) ? alone(u) : { hi: u, lo: add(subtract(t, u, mode), tau, mode) };
}

// a * c of pairs (a = { hi: a, lo: b }, c = { hi: c, lo: d } in libgcc's names): __gcc_qmul.
function product(x, y, mode) {
    const [a, b, c, d] = [x.hi, x.lo, y.hi, y.lo];
    const t = multiply(a, c, mode);
    if (is_zero(t) || nonfinite(t)) {
        return alone(t);
    }
    const w = multiply(c, b, mode);
    const low = fused(a, c, opposite(t), mode); // fmsub: the rounding error of t
    const tau = add(fused(a, d, w, mode), low, mode); // a * d + b * c, contracted
    return ending(t, tau, mode);
}

// a / c of pairs: __gcc_qdiv. A dividend of 2^-969 or less is scaled by 2^106 first, so that
// the low part of c * t is a double.
function quotient(x, y, mode) {
    let [a, b, c, d] = [x.hi, x.lo, y.hi, y.lo];
    const t = divide(a, c, mode);
    if (is_zero(t) || nonfinite(t)) {
        return alone(t);
    }
    if (!above(a, { m: 1n, e: -969 })) {
        const scale = { negative: false, m: 1n, e: 106 };
        [a, b, c, d] = [a, b, c, d].map((v) => multiply(v, scale, mode));
    }
    const s = multiply(c, t, mode);
    const w = fused(d, t, opposite(b), mode); // fmsub: d * t - b
    const sigma = fused(c, t, opposite(s), mode); // fmsub: the rounding error of s
    const v = subtract(subtract(a, s, mode), sigma, mode);
    const tau = divide(subtract(v, w, mode), c, mode);
    return ending(t, tau, mode);
}

export { sum, difference, product, quotient, largest_pair };
