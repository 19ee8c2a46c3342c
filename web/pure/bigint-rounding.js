// SPDX-License-Identifier: MIT
// Whole numbers in BigInt as the page's arithmetic of binary formats needs them: their count of
// bits, and a quotient rounded to nearest with ties to even, the rounding of every format here
// and of musl's long double sums alike.

// The count of bits of x ≥ 0 (0 for 0).
function bit_length(x) {
    if (x === 0n) {
        return 0;
    }
    const hex = x.toString(16);
    return 4 * (hex.length - 1) + Number.parseInt(hex[0], 16).toString(2).length;
}

// n / d (n ≥ 0, d > 0) rounded to an integer, to nearest with ties to even, and the sign of
// rounded - exact.
function divide(n, d) {
    const q = n / d;
    const twice = 2n * (n - q * d);
    if (twice > d || (twice === d && (q & 1n) === 1n)) {
        return { m: q + 1n, sign: 1 };
    }
    return { m: q, sign: twice === 0n ? 0 : -1 };
}

// num / den rounded to a whole number of 2^q: the count of them, and the sign of the error.
function round_at(num, den, q) {
    return q >= 0 ? divide(num, den << BigInt(q)) : divide(num << BigInt(-q), den);
}

export { bit_length, divide, round_at };
