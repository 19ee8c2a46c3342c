// SPDX-License-Identifier: MIT
// Values of a format of the description (description.js) held against each other: binary values
// compared exactly, and a format's largest finite value.

// a * 2^ea against b * 2^eb: -1, 0 or 1.
function compare(a, ea, b, eb) {
    const e = Math.min(ea, eb);
    const x = a << BigInt(ea - e);
    const y = b << BigInt(eb - e);
    return x < y ? -1 : x > y ? 1 : 0;
}

// The largest finite value of a format, as { m, e }.
function largest_of(format) {
    if (format.largest_finite === undefined) {
        return { m: (1n << BigInt(format.precision)) - 1n, e: format.max_exponent - format.precision };
    }
    const [, whole, fraction, exponent] = /^0x([0-9a-f])\.([0-9a-f]*)p([+-]?\d+)$/.exec(format.largest_finite);
    return { m: BigInt(`0x${whole}${fraction}`), e: Number(exponent) - 4 * fraction.length };
}

export { compare, largest_of };
