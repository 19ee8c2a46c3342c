// SPDX-License-Identifier: MIT
// ppc64el's long double, a pair of doubles (IBM's double-double), in arithmetic: a text read as
// glibc's strtold reads it under the rounding mode, and the operations as g++'s code computes
// them there: libgcc's sum, difference, product and quotient (libgcc-pairs.js), glibc's sqrtl
// and fmal (double-double-fma.js), and a * b + c as a product and then a sum, which g++ does not
// contract for a pair. Everything runs in the doubles' own arithmetic under the mode
// (binary64-operations.js), step by step as the built code does it.
//
// glibc reads a text as the platform model does (platform-model.js): its exact value, rounded
// here to 106 bits in the mode, subnormal in units of 2^-1074 below 2^-969, and then split into
// two doubles by glibc's own construction (mpn2ldbl.c), whose faults are kept: a value that
// rounds to no unit at all, below 2^-1074 (2.5e-324 downward), keeps the subnormals' exponent
// and comes back as 2^-970; and past the range, strtold returns the largest pair times itself,
// computed by libgcc in the mode, which is the largest double twice downward (1e400).
//
// A pair is { hi, lo }, each a value { negative, m, e } or { negative, kind } as
// platform-model.js has them.
import { bit_length } from './bigint-rounding.js';
import { platform_named } from './description.js';
import { decode, encode } from './encoding.js';
import { compare } from './format-values.js';
import { read } from './number-syntax.js';
import { exact_value, written } from './platform-model.js';
import { default_nan, multiply, root, rounds_away, zero } from './binary64-operations.js';
import { fused_pair } from './double-double-fma.js';
import { difference, largest_pair, product, quotient, sum } from './libgcc-pairs.js';

const binary64 = platform_named.format('binary64');
const triplet = 'powerpc64le-linux-gnu';
const mant_dig = 106; // LDBL_MANT_DIG, LDBL_MIN_EXP and LDBL_MAX_EXP
const min_exp = -968;
const max_exp = 1024;

const bits_of = (x) => encode(binary64, x);
const double_of = (bits) => decode(binary64, bits);
const power = (e) => ({ negative: false, m: 1n, e });
const alone = (hi) => ({ hi, lo: zero(false) });
const negated = (pair) => ({ hi: { ...pair.hi, negative: !pair.hi.negative }, lo: { ...pair.lo, negative: !pair.lo.negative } });

// LDBL_MIN, 2^-969 (LDBL_MAX is libgcc-pairs.js's largest_pair).
const smallest_normal = alone(power(min_exp - 1));

// What strtold returns past the range and below it: LDBL_MAX * LDBL_MAX and LDBL_MIN * LDBL_MIN,
// of the text's sign, computed in the mode.
const overflow_value = (negative, mode) => product(negative ? negated(largest_pair) : largest_pair, largest_pair, mode);
const underflow_value = (negative, mode) => product(negative ? negated(smallest_normal) : smallest_normal, smallest_normal, mode);

const mask = (bits) => (1n << BigInt(bits)) - 1n;

// The low double of glibc's construction: the bits below the high double's 53, rounded into
// it to nearest (the high double one unit up and the low double of the other sign), and put at
// exponent2 (its biased exponent, before the bits are moved to their leading one), cut to a
// subnormal below it.
function low_double(hi, lo, exponent2, sign) {
    let negative = sign;
    if ((lo & (1n << 52n)) !== 0n && ((hi & 1n) !== 0n || (lo & mask(52)) !== 0n)) {
        hi += 1n;
        negative = !sign;
        lo = (1n << 53n) - lo;
    }
    const shift = 53 - bit_length(lo);
    lo <<= BigInt(shift);
    const biased = exponent2 - shift;
    let field = 0;
    if (biased > 0) {
        field = biased;
    } else if (biased > -53) {
        lo >>= BigInt(1 - biased);
    } else {
        lo = 0n;
    }
    return { hi, low: (negative ? 1n << 63n : 0n) | (BigInt(field) << 52n) | (lo & mask(52)) };
}

// glibc's __mpn_construct_long_double: the pair of a 106-bit significand whose leading bit is
// 2^exponent (below 2^-969, the subnormals' significand with exponent -970), as its bits go.
function construct(significand, exponent, negative, mode) {
    let hi = significand >> 53n;
    let lo = significand & mask(53);
    let biased = (exponent + 1023) & 0x7ff; // the high double's exponent field
    let exponent2 = exponent - 53 + 1023;
    if ((hi & (1n << 52n)) === 0n && (hi | lo) !== 0n) {
        // A subnormal significand, its leading one moved to the high double's leading place.
        let shift = hi !== 0n ? 53 - bit_length(hi) : 106 - bit_length(lo);
        if (shift > biased) {
            shift = biased;
            biased = 0;
            exponent2 -= shift;
        } else {
            biased -= shift - 1;
            exponent2 -= shift - 1;
        }
        [hi, lo] = shift <= 53 ? [(hi << BigInt(shift)) | (lo >> BigInt(53 - shift)), (lo << BigInt(shift)) & mask(53)]
            : [lo << BigInt(shift - 53), 0n];
    }
    let low = 0n; // +0 beside a high double that holds the whole significand
    if (lo !== 0n) {
        ({ hi, low } = low_double(hi, lo, exponent2, negative));
        if ((hi & (1n << 53n)) !== 0n) {
            hi >>= 1n;
            biased += 1;
            if (biased === 2047) {
                return overflow_value(negative, mode);
            }
        }
    }
    const high = (negative ? 1n << 63n : 0n) | (BigInt(biased) << 52n) | (hi & mask(52));
    return { hi: double_of(high), lo: double_of(low) };
}

// The magnitude num / den (num > 0, den > 0), of the sign given, as strtold's round_and_return
// rounds it to 106 bits in the mode and constructs its pair.
function rounded_pair(negative, num, den, mode) {
    let top = bit_length(num) - bit_length(den);
    if (compare(num, 0, den, top) < 0) {
        top -= 1; // now 2^top <= value < 2^(top + 1)
    }
    if (top < min_exp - 1 - mant_dig) {
        return underflow_value(negative, mode);
    }
    const unit = Math.max(top - mant_dig + 1, min_exp - mant_dig);
    const [n, d] = unit >= 0 ? [num, den << BigInt(unit)] : [num << BigInt(-unit), den];
    let q = n / d;
    if (rounds_away(mode, negative, q, n - q * d, d)) {
        q += 1n;
    }
    let exponent = top;
    if (top < min_exp - 1) {
        exponent = q >= 1n << BigInt(mant_dig - 1) ? min_exp - 1 : min_exp - 2;
    } else if (q === 1n << BigInt(mant_dig)) {
        q >>= 1n;
        exponent += 1;
    }
    return exponent >= max_exp ? overflow_value(negative, mode) : construct(q, exponent, negative, mode);
}

// The pair glibc's strtold stores for a text under the mode, or null where no number is read.
// A NaN (with its payload) and an infinity are read as the platform model reads them, whatever
// the mode: a NaN with a zero of its sign beside it, an infinity with +0. `number` is the text
// read (number-syntax.js), where it is read already.
function read_pair(text, mode, number = read(text)) {
    if (number.kind === 'none') {
        return null;
    }
    if (number.kind === 'nan' || number.kind === 'infinity') {
        const { value } = written(triplet, 'ld', text, 0, number);
        return { hi: value, lo: zero(value.kind === 'nan' && value.negative) };
    }
    const target = platform_named.target(triplet);
    const exact = exact_value(number, platform_named.library(target.library), platform_named.format(target.sizes.ld.format));
    if (exact === 'huge' || exact === 'tiny') {
        return exact === 'huge' ? overflow_value(number.negative, mode) : underflow_value(number.negative, mode);
    }
    return exact.num === 0n ? alone(zero(number.negative)) : rounded_pair(number.negative, exact.num, exact.den, mode);
}

const is_zero_pair = (x) => x.hi.m === 0n && x.lo.m === 0n;
const below_zero = (x) => (x.hi.m !== 0n ? x.hi.negative : x.lo.m !== 0n && x.lo.negative);

// glibc's sqrtl (ldbl-128ibm's e_sqrtl.c): from the root of the high double, moved into
// [0.5, 2) with the low double moved alike, two of Newton's steps in pairs (x / i, a sum and a
// product by 0.5L each), and the result scaled back; below 2^-1022 the value is scaled by 2^512
// first and the root by 2^-256 after. A negative number gives the default NaN.
function square_root(x, mode) {
    const sign = 1n << 63n;
    const k = bits_of(x.hi) & (sign - 1n);
    if (k > 0x000fffff00000000n && k < 0x7ff0000000000000n) {
        if (below_zero(x)) {
            return alone(default_nan);
        }
        const l = (k & 0x001fffffffffffffn) | 0x3fe0000000000000n;
        let low = bits_of(x.lo);
        if ((low & (sign - 1n)) !== 0n) {
            const n = BigInt.asIntN(64, (l - k) * 2n) >> 53n;
            let m = (low >> 52n) & 0x7ffn;
            if (m === 0n) {
                low = bits_of(multiply(double_of(low), power(54), mode));
                m = ((low >> 52n) & 0x7ffn) - 54n;
            }
            m += n;
            if (m > 0n) {
                low = (low & 0x800fffffffffffffn) | (m << 52n);
            } else if (m <= -54n) {
                low &= sign;
            } else {
                low = bits_of(multiply(double_of((low & 0x800fffffffffffffn) | ((m + 54n) << 52n)), power(-54), mode));
            }
        }
        const s = { hi: double_of(l), lo: double_of(low) };
        const c = alone(double_of(0x2000000000000000n + ((k & 0x7fe0000000000000n) >> 1n)));
        const half = alone(power(-1));
        const i = alone(root(double_of(l), mode));
        const t = product(sum(quotient(s, i, mode), i, mode), half, mode);
        return product(product(sum(quotient(s, t, mode), t, mode), half, mode), c, mode);
    }
    if (k >= 0x7ff0000000000000n) {
        return sum(product(x, x, mode), x, mode);
    }
    if (is_zero_pair(x)) {
        return x;
    }
    if (below_zero(x)) {
        return alone(default_nan);
    }
    return product(square_root(product(x, alone(power(512)), mode), mode), alone(power(-256)), mode);
}

const operations = {
    add: ([a, b], mode) => sum(a, b, mode),
    subtract: ([a, b], mode) => difference(a, b, mode),
    multiply: ([a, b], mode) => product(a, b, mode),
    divide: ([a, b], mode) => quotient(a, b, mode),
    sqrt: ([a], mode) => square_root(a, mode),
    fma: ([a, b, c], mode) => fused_pair(a, b, c, mode),
    'multiply-add': ([a, b, c], mode) => sum(product(a, b, mode), c, mode),
};

// The pair that the operation ('add', 'subtract', 'multiply', 'divide', 'sqrt', 'fma' or
// 'multiply-add') gives for its operands' pairs (values, in order) under the mode.
function operate_pair(operation, mode, values) {
    return operations[operation](values, mode);
}

// The object's bits, the high double's first: as encoding.js lays out a double-double's code.
function pair_code(pair) {
    return (bits_of(pair.hi) << 64n) | bits_of(pair.lo);
}

export { read_pair, operate_pair, pair_code };
