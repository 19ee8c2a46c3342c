// SPDX-License-Identifier: MIT
// glibc's fmal for ppc64el's long double, a pair of doubles (ldbl-128ibm's s_fmal.c), step by
// step: an infinity, a NaN or a zero among the operands is left to libgcc's product and sum
// (libgcc-pairs.js) in the caller's mode; else the ten exact parts of x * y + z (z's two doubles
// and each product of a double of x and one of y split exactly in two) are added to nearest,
// whatever the mode, sorted by size and summed with exact two-sums both ways, and the result is
// the pair of the largest two, made canonical. Only a result past the doubles' range, or an exact
// zero, is computed in the caller's mode: the high part scaled in it, with +0 beside it.
//
// A part is { val, exp }, as frexp gives it: val a double in [0.5, 1), or a zero, and the part
// val * 2^exp (exp 0 for a zero). A pair is { hi, lo } of values as binary64-operations.js has them.
import { bit_length } from './bigint-rounding.js';
import { add, fused, is_zero, largest, multiply, opposite, subtract, zero } from './binary64-operations.js';
import { largest_pair, product, sum } from './libgcc-pairs.js';

const nearest = 'nearest';

// frexp: a double as a part.
function part_of(d) {
    if (is_zero(d)) {
        return { val: d, exp: 0 };
    }
    const bits = bit_length(d.m);
    return { val: { negative: d.negative, m: d.m, e: -bits }, exp: d.e + bits };
}

// The double val * 2^shift, exactly (scalbn, where nothing rounds).
const scaled = (val, shift) => (is_zero(val) ? val : { ...val, e: val.e + shift });

// x * y as two parts, the rounded product and its error (mul_split, by fmsub).
function product_parts(x, y) {
    const [a, b] = [part_of(x), part_of(y)];
    const hi = multiply(a.val, b.val, nearest);
    const lo = fused(a.val, b.val, opposite(hi), nearest);
    const moved = (p) => (is_zero(p.val) ? p : { val: p.val, exp: p.exp + a.exp + b.exp });
    return [moved(part_of(hi)), moved(part_of(lo))];
}

// The parts by size: -1, 0 or 1 (a zero below everything; then the exponent and |val|).
function compare(p, q) {
    if (is_zero(p.val)) {
        return is_zero(q.val) ? 0 : -1;
    }
    if (is_zero(q.val)) {
        return 1;
    }
    if (p.exp !== q.exp) {
        return p.exp < q.exp ? -1 : 1;
    }
    const [a, b] = [p.val.m << BigInt(p.val.e - Math.min(p.val.e, q.val.e)), q.val.m << BigInt(q.val.e - Math.min(p.val.e, q.val.e))];
    return a < b ? -1 : a === b ? 0 : 1;
}

// vals[from..] sorted in place as glibc's qsort sorts them (a merge sort, which keeps the order of
// equal parts).
function sort_from(vals, from) {
    vals.splice(from, vals.length - from, ...vals.slice(from).sort(compare));
}

// add_split_ext: vals[i] + vals[j] exactly, the sum rounded to nearest in vals[i] and the rest
// in vals[j]; nothing where vals[j] is zero or more than 53 binades below.
function add_split(vals, i, j) {
    const [x, y] = [vals[i], vals[j]];
    if (is_zero(y.val) || x.exp - y.exp > 53) {
        return;
    }
    const lo = scaled(y.val, y.exp - x.exp);
    const hi = add(x.val, lo, nearest);
    const rest = add(subtract(x.val, hi, nearest), lo, nearest);
    const moved = (p) => (is_zero(p.val) ? p : { val: p.val, exp: p.exp + x.exp });
    vals[i] = moved(part_of(hi));
    vals[j] = moved(part_of(rest));
}

const empty = () => ({ val: zero(false), exp: 0 });

// The ten parts summed: afterwards vals[9] and vals[8] hold the result's high and low parts.
function summed(vals) {
    vals.sort(compare);
    for (let i = 0; i <= 8; i++) {
        add_split(vals, i + 1, i);
        sort_from(vals, i + 1);
    }
    let top = 9;
    for (let i = 1; i <= 9; i++) {
        if (is_zero(vals[top].val)) {
            vals[top] = vals[9 - i];
            vals[9 - i] = empty();
        } else {
            add_split(vals, top, 9 - i);
            if (!is_zero(vals[9 - i].val)) {
                if (9 - i < top - 1) {
                    vals[top - 1] = vals[9 - i];
                    vals[9 - i] = empty();
                }
                top -= 1;
            }
        }
    }
    return vals;
}

// x * y + z of pairs, as glibc's fmal computes it.
function fused_pair(x, y, z, mode) {
    const special = (d) => d.kind !== undefined;
    const zero_pair = (p) => is_zero(p.hi) && is_zero(p.lo);
    if (special(z.hi) && !special(x.hi) && !special(y.hi)) {
        return sum(sum(z, x, mode), y, mode);
    }
    if (zero_pair(z) && !zero_pair(x) && !zero_pair(y)) {
        return product(x, y, mode);
    }
    if (special(x.hi) || special(y.hi) || special(z.hi) || zero_pair(x) || zero_pair(y)) {
        return sum(product(x, y, mode), z, mode);
    }
    const vals = summed([part_of(z.hi), part_of(z.lo), ...product_parts(x.hi, y.hi), ...product_parts(x.hi, y.lo),
        ...product_parts(x.lo, y.hi), ...product_parts(x.lo, y.lo)]);
    if (is_zero(vals[9].val)) {
        return { hi: subtract(zero(false), zero(false), mode), lo: zero(false) };
    }
    add_split(vals, 9, 8);
    if (compare(vals[8], vals[7]) < 0) {
        [vals[7], vals[8]] = [vals[8], vals[7]];
    }
    add_split(vals, 8, 7);
    add_split(vals, 9, 8);
    if (vals[9].exp > 1024 || vals[9].exp < -1021) {
        // Past the range or below the normals: the high part alone, scaled in the caller's mode.
        const high = multiply(vals[9].val, { negative: false, m: 1n, e: vals[9].exp }, mode);
        if (high.kind === undefined && high.m === largest.m && high.e === largest.e) {
            return { hi: high, lo: { ...largest_pair.lo, negative: high.negative } }; // copysignl (LDBL_MAX, high)
        }
        return { hi: high, lo: zero(false) };
    }
    // scalbn to nearest, which rounds a low part below the normals; then the pair made canonical.
    const hi = scaled(vals[9].val, vals[9].exp);
    const lo = multiply(vals[8].val, { negative: false, m: 1n, e: vals[8].exp }, nearest);
    const canonical = add(hi, lo, nearest);
    return { hi: canonical, lo: add(subtract(hi, canonical, nearest), lo, nearest) };
}

export { fused_pair };
