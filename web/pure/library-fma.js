// SPDX-License-Identifier: MIT
// A C library's fma, fmaf and fmal, by the kind the description gives the library (fma): one
// rounding of the exact a * b + c by default (exact-operations.js), or mingw-w64's emulation,
// which splits a and b each into a high part, its leading bits, and the rest, and adds the
// partial products to c one at a time in the format, under the mode, each sum and product
// rounded: split_and_add, whose parameter for each precision is the count of leading bits of
// the significand that the high part keeps.
import { unit_of } from './encoding.js';
import * as exact from './exact-operations.js';

// A finite value of the format split into a high part, its significand field with the lowest
// bits cleared but for the `kept` leading bits of a normal value's, and the rest, both of its
// sign: a subnormal keeps fewer.
function split(format, value, kept) {
    if (value.m === 0n) {
        return [value, value];
    }
    const unit = unit_of(format, value);
    const m = value.e >= unit ? value.m << BigInt(value.e - unit) : value.m >> BigInt(unit - value.e);
    const cut = BigInt(format.precision - kept);
    const high = (m >> cut) << cut;
    return [{ ...value, m: high, e: unit }, { ...value, m: m - high, e: unit }];
}

function split_and_add(format, mode, a, b, c, kept) {
    const [ah, al] = split(format, a, kept);
    const [bh, bl] = split(format, b, kept);
    const times = (x, y) => exact.multiply(format, mode, x, y);
    const plus = (x, y) => exact.add(format, mode, x, y);
    let z = plus(c, times(ah, bh));
    z = plus(z, plus(times(ah, bl), times(al, bh)));
    return plus(z, times(al, bl));
}

const kinds = {
    correct: () => exact.fma,
    // An infinite or NaN a or b is as one rounding has it, but that 0 * inf is a product of its
    // own, whose NaN meets a NaN c as a sum's two NaNs do; c is added as it is, so that an
    // infinite c against a partial product that overflows is inf - inf, a NaN.
    split_and_add: (format, parameters) => (f, mode, a, b, c, choose) => {
        if (a.kind === undefined && b.kind === undefined) {
            return split_and_add(f, mode, a, b, c, parameters[String(format.precision)]);
        }
        const invalid = a.kind !== 'nan' && b.kind !== 'nan' && exact.exact_product(a, b) === null;
        return invalid && c.kind === 'nan' ? choose([{ negative: false, kind: 'nan', invalid: true }, c])
            : exact.fma(f, mode, a, b, c, choose);
    },
};

// The library's fma in a format: (format, mode, a, b, c, choose) to the value it returns, choose
// picking of two NaN operands (exact-operations.js).
function library_fma(library, format) {
    const kind = library.fma ?? { name: 'correct' };
    return kinds[kind.name](format, kind.parameters);
}

export { library_fma };
