// SPDX-License-Identifier: MIT
// The shortest text of a stored value: the decimal with the fewest significant digits that a
// correctly rounding conversion stores as the value, the nearest to the value of several such (as
// JavaScript's and Python's shortest forms choose), found exactly with BigInt from the interval
// of numbers stored as the value. Nothing here touches the page.
//
// Decimals are exact-decimal.js's: { negative, digits, k }, the value digits / 10^k.

// Significant digits the search works with: more than any format's shortest text needs
// (binary128 needs 36 at most).
const kept = 48;

const has_nonzero = (digits) => /[1-9]/.test(digits);

// |a| / 10^q rounded down, and whether nothing was lost: a's digits with the point moved.
// Only the digits from the first significant one become a BigInt: a small value's thousands
// of leading zeros would make its parsing slow.
function scaled(a, q) {
    const shift = -a.k - q; // |a| / 10^q = digits * 10^shift
    const first = Math.max(0, a.digits.search(/[1-9]/));
    if (shift >= 0) {
        return { whole: BigInt(a.digits.slice(first)) * 10n ** BigInt(shift), exact: true };
    }
    const cut = a.digits.length + shift;
    if (cut <= first) {
        return { whole: 0n, exact: !has_nonzero(a.digits) };
    }
    return { whole: BigInt(a.digits.slice(first, cut)), exact: !has_nonzero(a.digits.slice(cut)) };
}

// The power of ten of a's leading digit; a is not zero.
function leading_exponent(a) {
    return a.digits.length - a.k - 1 - a.digits.search(/[1-9]/);
}

// c * 10^q in full, with no trailing zeros after the point. The zeros are counted by hand: a
// regular expression for them takes time in the square of the zeros before the digits.
function plain(c, q, negative) {
    let s = c.toString();
    if (q >= 0) {
        s += '0'.repeat(q);
    } else {
        let last = s.length;
        while (last > 0 && s.charCodeAt(last - 1) === 48 && last > s.length + q) {
            last--;
        }
        const fraction = s.slice(Math.max(0, s.length + q), last).padStart(Math.min(-q, last - s.length - q), '0');
        const whole = s.length + q > 0 ? s.slice(0, s.length + q) : '0';
        s = fraction === '' ? whole : `${whole}.${fraction}`;
    }
    return (negative ? '-' : '') + s;
}

// Which of down and up = down + unit lies nearer to the value, whose digits at the scale of
// both are v; a tie goes to the even last digit. Twice the distance to down is twice + 2f, f
// the part of v past v.whole: twice and unit are even, so only an exact v can tie.
function nearer(v, down, unit) {
    const twice = 2n * (v.whole - down);
    if (twice < unit) {
        return down;
    }
    if (twice > unit || !v.exact) {
        return down + unit;
    }
    return (down / unit) % 2n === 0n ? down : down + unit;
}

// The shortest text of the finite value `value`, stored for every number from low to high,
// both ends included when closed. Its plain form.
function of(value, low, high, closed) {
    if (!has_nonzero(value.digits)) {
        return value.negative ? '-0' : '0';
    }
    // The magnitudes: for a negative value, high is the end nearer zero.
    const [near, far] = value.negative ? [high, low] : [low, high];
    const q = leading_exponent(value) - kept + 1;
    const v = scaled(value, q);
    const lo = scaled(near, q);
    const hi = scaled(far, q);
    const above_low = (c) => c > lo.whole || (closed && c === lo.whole && lo.exact);
    const below_high = (c) => c < hi.whole || (c === hi.whole && (closed || !hi.exact));
    const inside = (c) => above_low(c) && below_high(c);
    for (let n = 1; n < kept; n++) {
        const unit = 10n ** BigInt(kept - n);
        const down = (v.whole / unit) * unit;
        const up = down + unit;
        const ins = [inside(down), inside(up)];
        if (ins[0] || ins[1]) {
            const c = ins[0] && ins[1] ? nearer(v, down, unit) : ins[0] ? down : up;
            return plain(c, q, value.negative);
        }
    }
    return null; // the interval holds no decimal of fewer digits than kept: none here does
}

// The plain form as JavaScript writes a number: with an exponent below 1e-6 and from 1e21.
function written(text) {
    const negative = text.startsWith('-');
    const body = negative ? text.slice(1) : text;
    const point = body.indexOf('.');
    const digits = point < 0 ? body : body.slice(0, point) + body.slice(point + 1);
    const first = digits.search(/[1-9]/);
    if (first < 0) {
        return text;
    }
    const exponent = (point < 0 ? body.length : point) - 1 - first;
    if (exponent >= -6 && exponent < 21) {
        return text;
    }
    const significant = digits.slice(first).replace(/0+$/, '');
    const mantissa = significant.length > 1 ? `${significant[0]}.${significant.slice(1)}` : significant;
    return `${negative ? '-' : ''}${mantissa}e${exponent < 0 ? '-' : '+'}${Math.abs(exponent)}`;
}

export { of, written };
