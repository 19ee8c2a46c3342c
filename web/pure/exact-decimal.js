// SPDX-License-Identifier: MIT
// Exact arithmetic for the page's inspector, with BigInt. The C library writes the stored value
// and its neighbours in full; what follows from them (the error against the typed number, the
// midpoints, the error in units in the last place) is worked out here without rounding.
//
// A decimal is { negative, digits, k }: the value digits / 10^k, digits a string of at least
// k + 1 decimal digits. Sums and halves work on the digits a block at a time, so that a value of
// 16,000 digits (the exact form of a long double subnormal) or a typed text of 100,000 costs time
// in proportion to its length: converting a whole number of that size to a string would not.
// A binary value is { m, e }: the value m * 2^e, m a BigInt.
import { divide } from './bigint-rounding.js';
import { read } from './number-syntax.js';

// The largest count of digits after the point that the page writes out: the exact value of
// any long double has fewer (16,494 for the smallest subnormal), and a typed text more only
// when it is that long or has an exponent far out (1e-99999999), whose error is not written.
const longest = 140000;
const block = 48; // digits a BigInt takes at a time

const powers = new Map();
function cached(key, make) {
    let p = powers.get(key);
    if (p === undefined) {
        if (powers.size > 64) {
            powers.clear();
        }
        p = make();
        powers.set(key, p);
    }
    return p;
}
const ten_to = (k) => cached(`10^${k}`, () => 10n ** BigInt(k));
const block_base = 10n ** BigInt(block);
const base_of = (width) => (width === block ? block_base : ten_to(width)); // a block's, or the last one's
const five_to = (k) => cached(`5^${k}`, () => 5n ** BigInt(k));

function decimal(negative, digits, k) {
    return { negative, digits: digits.padStart(k + 1, '0'), k };
}

const zero = decimal(false, '0', 0);

// A decimal written as the C library writes a value in full: [-]digits[.digits].
function parse(text) {
    const negative = text.startsWith('-');
    const body = negative ? text.slice(1) : text;
    const point = body.indexOf('.');
    return point < 0 ? decimal(negative, body, 0)
        : decimal(negative, body.slice(0, point) + body.slice(point + 1), body.length - point - 1);
}

function is_zero(a) {
    return !/[1-9]/.test(a.digits);
}

// In full: plain digits with '-' for a negative value, no exponent, no trailing zeros after
// the point and no point for a whole number. Zero is "0".
function text_of(a) {
    if (is_zero(a)) {
        return '0';
    }
    // The zeros are counted by hand: a regular expression for them takes time in the square
    // of their number in some engines.
    const d = a.digits;
    const cut = d.length - a.k;
    let first = 0;
    while (first < cut - 1 && d.charCodeAt(first) === 48) {
        first++;
    }
    let last = d.length;
    while (last > cut && d.charCodeAt(last - 1) === 48) {
        last--;
    }
    return (a.negative ? '-' : '') + d.slice(first, cut) + (last > cut ? '.' + d.slice(cut, last) : '');
}

// The digits of a and b with the same k and the same length.
function aligned(a, b) {
    const k = Math.max(a.k, b.k);
    const x = a.digits + '0'.repeat(k - a.k);
    const y = b.digits + '0'.repeat(k - b.k);
    const length = Math.max(x.length, y.length);
    return [x.padStart(length, '0'), y.padStart(length, '0'), k];
}

// x + y or x - y (x >= y) for digit strings of one length, a block at a time from the right.
function combine(x, y, minus) {
    const out = [];
    let carry = 0n;
    for (let end = x.length; end > 0; end -= block) {
        const start = Math.max(0, end - block);
        const width = end - start;
        let s = minus ? BigInt(x.slice(start, end)) - BigInt(y.slice(start, end)) - carry
            : BigInt(x.slice(start, end)) + BigInt(y.slice(start, end)) + carry;
        carry = 0n;
        const base = base_of(width);
        if (s < 0n) {
            s += base;
            carry = 1n;
        } else if (s >= base) {
            s -= base;
            carry = 1n;
        }
        out.push(s.toString().padStart(width, '0'));
    }
    if (carry !== 0n) {
        out.push('1');
    }
    return out.reverse().join('');
}

function add(a, b) {
    const [x, y, k] = aligned(a, b);
    if (a.negative === b.negative) {
        return decimal(a.negative, combine(x, y, false), k);
    }
    // Of unlike signs: the smaller magnitude from the larger, with the larger one's sign.
    return x >= y ? decimal(a.negative, combine(x, y, true), k)
        : decimal(b.negative, combine(y, x, true), k);
}

function negate(a) {
    return { negative: !a.negative, digits: a.digits, k: a.k };
}

function subtract(a, b) {
    return add(a, negate(b));
}

// a / 2, exact: a * 5 with one more digit after the point.
function half(a) {
    const out = [];
    let carry = 0n;
    for (let end = a.digits.length; end > 0; end -= block) {
        const start = Math.max(0, end - block);
        const width = end - start;
        const s = BigInt(a.digits.slice(start, end)) * 5n + carry;
        const base = base_of(width);
        carry = s / base;
        out.push((s % base).toString().padStart(width, '0'));
    }
    out.push(carry.toString());
    return decimal(a.negative, out.reverse().join(''), a.k + 1);
}

// m * 2^e (m a BigInt) as a decimal.
function of_binary({ m, e }) {
    const negative = m < 0n;
    const magnitude = negative ? -m : m;
    return e >= 0 ? decimal(negative, (magnitude << BigInt(e)).toString(), 0)
        : decimal(negative, (magnitude * five_to(-e)).toString(), -e);
}

// 2^e, exact.
function two_to(e) {
    return cached(`2^${e}`, () => of_binary({ m: 1n, e }));
}

// a - b for binary values.
function binary_difference(a, b) {
    const e = Math.min(a.e, b.e);
    return { m: (a.m << BigInt(a.e - e)) - (b.m << BigInt(b.e - e)), e };
}

// The value of a number text as C reads it (the part of the text that was read), exactly: a
// decimal text as a decimal, a hexadecimal one as a binary value (tagged by `binary`); null
// for an infinity, a NaN, or a value whose full form would be longer than the page writes.
function of_text(text) {
    return of_number(read(text), text.length);
}

// The same of a number C's syntax read (number-syntax.js's read), of a text `length` long: null
// too when the number is not the whole of it.
function of_number(number, length) {
    if ((number.kind !== 'hex' && number.kind !== 'decimal') || number.length !== length) {
        return null;
    }
    const { negative, digits, after_point, exponent } = number;
    if (number.kind === 'hex') {
        const e = Number(exponent) - 4 * after_point;
        if (!Number.isSafeInteger(e) || -e > 4 * longest) {
            return null;
        }
        const n = BigInt('0x' + (digits.replace(/^0+/, '') || '0'));
        return { binary: { m: negative ? -n : n, e } };
    }
    if (!/[1-9]/.test(digits)) {
        return { decimal: zero };
    }
    const k = after_point - Number(exponent);
    if (!Number.isSafeInteger(k) || k > longest || -k > longest) {
        return null;
    }
    return { decimal: k >= 0 ? decimal(negative, digits, k) : decimal(negative, digits + '0'.repeat(-k), 0) };
}

// n / d (d > 0) to 4 significant digits, rounded to nearest with ties to even, written as C's
// %#.4g writes it, without a point that nothing follows: 0.4000, -1.250e-07, 1000.
function four_digits(n, d) {
    if (n === 0n) {
        return '0';
    }
    const negative = n < 0n;
    const a = negative ? -n : n;
    // x = a / d lies in [10^x10, 10^(x10 + 1)): first estimated from the bit lengths.
    const bits = (x) => x.toString(16).length * 4;
    let x10 = Math.floor((bits(a) - bits(d)) * Math.log10(2));
    const at_least = (e) => (e >= 0 ? a >= d * ten_to(e) : a * ten_to(-e) >= d);
    while (!at_least(x10)) {
        x10 -= 1;
    }
    while (at_least(x10 + 1)) {
        x10 += 1;
    }
    // q = round(a / d * 10^(3 - x10)), 1000 <= q <= 10000
    const shift = 3 - x10;
    const top = shift >= 0 ? a * ten_to(shift) : a;
    const bottom = shift >= 0 ? d : d * ten_to(-shift);
    let q = divide(top, bottom).m;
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

// A decimal or a binary value in units of 2^u, to 4 significant digits.
function in_units(a, u) {
    if ('m' in a) {
        const shift = a.e - u;
        return shift >= 0 ? four_digits(a.m << BigInt(shift), 1n) : four_digits(a.m, 1n << BigInt(-shift));
    }
    const first = a.digits.search(/[1-9]/);
    if (first < 0) {
        return '0';
    }
    const ratio = (digits, k) => {
        const n = BigInt(digits) * (a.negative ? -1n : 1n) * ten_to(Math.max(0, -k));
        k = Math.max(0, k);
        return u < 0 ? four_digits(n << BigInt(-u), ten_to(k)) : four_digits(n, ten_to(k) << BigInt(u));
    };
    // A long decimal by its first digits: the value lies between them and them plus one
    // unit of the last, and where both round alike, so does the value.
    const kept = 60;
    const rest = a.digits.length - first - kept;
    if (rest > 0) {
        const head = a.digits.slice(first, first + kept);
        const low = ratio(head, a.k - rest);
        const high = ratio((BigInt(head) + 1n).toString(), a.k - rest);
        if (low === high) {
            return low;
        }
    }
    return ratio(a.digits, a.k);
}

// a - b roughly, as [lead, e] with a - b = lead * 10^e and 0.1 <= |lead| < 1 ([0, 0] for
// zero), from as few digits as settle its first 17: a window from the first digit where a
// and b differ, widened while what it leaves out could still matter. The numbers of a long
// double subnormal have 16,000 digits, and drawing one needs no more.
const ROUGH = 10n ** 18n; // a window's difference past this has its first 17 digits settled
function rough_difference(a, b) {
    const [x, y, k] = aligned(a, b);
    const [sx, sy] = [a.negative ? -1n : 1n, b.negative ? 1n : -1n];
    let from = 0;
    while (from < x.length && (a.negative === b.negative ? x[from] === y[from]
        : x[from] === '0' && y[from] === '0')) {
        from++;
    }
    for (let width = 24; ; width *= 4) {
        const to = Math.min(x.length, from + width);
        const d = sx * BigInt(x.slice(from, to) || '0') + sy * BigInt(y.slice(from, to) || '0');
        // The digits past the window are worth less than 2 in its last place.
        if (to === x.length || d > ROUGH || d < -ROUGH) {
            if (d === 0n) {
                return [0, 0];
            }
            const digits = (d < 0n ? -d : d).toString();
            const lead = Number(`0.${digits.slice(0, 17)}`);
            return [d < 0n ? -lead : lead, digits.length + x.length - k - to];
        }
    }
}

// Where v lies between lo and hi, from 0 to 1, near enough to draw (clamped).
function position(v, lo, hi) {
    const [m1, e1] = rough_difference(v, lo);
    const [m2, e2] = rough_difference(hi, lo);
    const at = m2 === 0 ? 0 : (m1 / m2) * 10 ** Math.max(-400, Math.min(400, e1 - e2));
    return Math.max(0, Math.min(1, at));
}

export { parse, text_of, add, subtract, half, two_to, of_binary, binary_difference, of_text, of_number, four_digits, in_units, position };
