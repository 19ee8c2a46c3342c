// SPDX-License-Identifier: MIT
// Exact decimal arithmetic for the page's inspector, in BigInt: a number is { n, k }, the value
// n / 10^k with k >= 0. The C library gives the stored value and its neighbours written in full;
// what follows from them (the error against the typed number, the midpoints, the error in units
// in the last place) is worked out here without rounding.
'use strict';

const exact_decimal = (() => {
    // The largest count of digits after the point that the page writes out: the exact value of
    // any long double has fewer (16,494 for the smallest subnormal), and a typed text more only
    // when it is that long or has an exponent far out (1e-99999999), whose error is not written.
    const longest = 140000;

    const ten_powers = new Map();
    function ten_to(k) {
        let p = ten_powers.get(k);
        if (p === undefined) {
            p = 10n ** BigInt(k);
            if (k <= 64) {
                ten_powers.set(k, p);
            }
        }
        return p;
    }

    // A decimal written as the C library writes a value in full: [-]digits[.digits].
    function parse(text) {
        const negative = text.startsWith('-');
        const digits = negative ? text.slice(1) : text;
        const point = digits.indexOf('.');
        const whole = point < 0 ? digits : digits.slice(0, point) + digits.slice(point + 1);
        const n = BigInt(whole);
        return { n: negative ? -n : n, k: point < 0 ? 0 : digits.length - point - 1 };
    }

    // In full: plain digits with '-' for a negative value, no exponent, no trailing zeros after
    // the point and no point for a whole number. Zero is "0".
    function text_of({ n, k }) {
        if (n === 0n) {
            return '0';
        }
        const negative = n < 0n;
        let s = (negative ? -n : n).toString();
        if (k > 0) {
            s = s.padStart(k + 1, '0');
            s = `${s.slice(0, s.length - k)}.${s.slice(s.length - k)}`.replace(/\.?0+$/, '');
        }
        return negative ? '-' + s : s;
    }

    function scaled(a, k) {
        return a.k === k ? a.n : a.n * ten_to(k - a.k);
    }

    function add(a, b) {
        const k = Math.max(a.k, b.k);
        return { n: scaled(a, k) + scaled(b, k), k };
    }

    function negate(a) {
        return { n: -a.n, k: a.k };
    }

    function subtract(a, b) {
        return add(a, negate(b));
    }

    // a / 2, exact: one more digit when a's last digit is odd.
    function half(a) {
        return a.n % 2n === 0n ? { n: a.n / 2n, k: a.k } : { n: a.n * 5n, k: a.k + 1 };
    }

    // 2^e, exact.
    function two_to(e) {
        return e >= 0 ? { n: 1n << BigInt(e), k: 0 } : { n: 5n ** BigInt(-e), k: -e };
    }

    // Compares a and b: -1, 0 or 1.
    function compare(a, b) {
        const d = subtract(a, b).n;
        return d < 0n ? -1 : d > 0n ? 1 : 0;
    }

    // The value of a number text as C reads it (the part of the text that was read), exactly; null
    // for an infinity, a NaN, or a value whose full form would be longer than the page writes.
    function of_text(text) {
        const m = /^\s*([+-]?)(?:0[xX]([0-9a-fA-F]*)(?:\.([0-9a-fA-F]*))?(?:[pP]([+-]?\d+))?|(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d+))?)$/.exec(text);
        if (m === null) {
            return null;
        }
        const [, sign, hex_whole, hex_fraction = '', binary_exponent = '0', whole, fraction = '',
            decimal_exponent = '0'] = m;
        let value;
        if (hex_whole !== undefined) {
            const digits = (hex_whole + hex_fraction).replace(/^0+/, '');
            if (digits === '') {
                return { n: 0n, k: 0 };
            }
            const e = Number(binary_exponent) - 4 * hex_fraction.length;
            if (!Number.isSafeInteger(e) || -e > 4 * longest) {
                return null;
            }
            const n = BigInt('0x' + digits);
            value = e >= 0 ? { n: n << BigInt(e), k: 0 } : { n: n * 5n ** BigInt(-e), k: -e };
        } else {
            if (whole === '' && fraction === '') {
                return null;
            }
            const digits = (whole + fraction).replace(/^0+/, '');
            if (digits === '') {
                return { n: 0n, k: 0 };
            }
            const k = fraction.length - Number(decimal_exponent);
            if (!Number.isSafeInteger(k) || k > longest || -k > longest) {
                return null;
            }
            value = k >= 0 ? { n: BigInt(digits), k } : { n: BigInt(digits) * ten_to(-k), k: 0 };
        }
        return sign === '-' ? negate(value) : value;
    }

    // n / d (d > 0) to 4 significant digits, rounded to nearest with ties to even, written as C's
    // %#.4g writes it, without a point that nothing follows: 0.4000, -1.250e-07, 1000.
    function four_digits(n, d) {
        if (n === 0n) {
            return '0';
        }
        const negative = n < 0n;
        const a = negative ? -n : n;
        // x = a / d lies in [10^x10, 10^(x10 + 1))
        let x10 = a.toString().length - d.toString().length;
        const at_least = (e) => (e >= 0 ? a >= d * ten_to(e) : a * ten_to(-e) >= d);
        if (!at_least(x10)) {
            x10 -= 1;
        }
        // q = round(a / d * 10^(3 - x10)), 1000 <= q <= 10000
        const shift = 3 - x10;
        const top = shift >= 0 ? a * ten_to(shift) : a;
        const bottom = shift >= 0 ? d : d * ten_to(-shift);
        let q = top / bottom;
        const twice_rest = 2n * (top - q * bottom);
        if (twice_rest > bottom || (twice_rest === bottom && q % 2n === 1n)) {
            q += 1n;
        }
        if (q === 10000n) {
            q = 1000n;
            x10 += 1;
        }
        const digits = q.toString();
        let s;
        if (x10 < -4 || x10 >= 4) {
            const e = Math.abs(x10).toString().padStart(2, '0');
            s = `${digits[0]}.${digits.slice(1)}e${x10 < 0 ? '-' : '+'}${e}`;
        } else if (x10 >= 3) {
            s = digits;
        } else if (x10 >= 0) {
            s = `${digits.slice(0, x10 + 1)}.${digits.slice(x10 + 1)}`;
        } else {
            s = `0.${'0'.repeat(-x10 - 1)}${digits}`;
        }
        return negative ? '-' + s : s;
    }

    // a in units of 2^u, to 4 significant digits.
    function in_units(a, u) {
        const n = u < 0 ? a.n << BigInt(-u) : a.n;
        const d = u > 0 ? ten_to(a.k) << BigInt(u) : ten_to(a.k);
        return four_digits(n, d);
    }

    return { parse, text_of, add, subtract, half, two_to, compare, of_text, in_units, four_digits };
})();
