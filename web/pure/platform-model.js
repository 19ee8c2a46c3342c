// SPDX-License-Identifier: MIT
// What fpstored writes on a platform of the description (description.js) for a text, worked out
// exactly with BigInt (bigint-rounding.js): the text read as C reads it (number-syntax.js); its
// exact value rounded into the platform's format, to nearest with ties to even, below the
// smallest normal in the subnormal format and past the largest finite value to infinity; what the
// C library reports of it, by the library's rules, each one function found by its name
// (library-rules.js); and the line printf writes, or the command's message.
// Nothing here touches the page.
//
// A value is { negative, m, e }, the magnitude m * 2^e with m a BigInt, or { negative, kind } for
// an infinity or a NaN. musl reads a text with an arithmetic of its own, whose rules are what
// follows from that arithmetic: the model runs its steps (musl-arithmetic.js).
import { bit_length, divide, round_at } from './bigint-rounding.js';
import { message } from './command.js';
import { platform_named } from './description.js';
import { element_of, holds, layout, quiet_nan } from './encoding.js';
import { compare, largest_of } from './format-values.js';
import { alternatives, misreadings, nan_signs, parameters, rules_of, tininess, tiny_reports } from './library-rules.js';
import * as musl_arithmetic from './musl-arithmetic.js';
import { after_blanks_and_sign, read } from './number-syntax.js';

const format_named = platform_named.format;

// More significant decimal digits than any value the format stores, or midpoint between two,
// has. Such a number is m * 2^-k with k at most p + 1 - min_exponent, the midpoints' last bit:
// k digits after the point, of which the leading zeros are about 0.301 (k - p - 1), so about
// 0.699 k + 0.302 (p + 1) significant; and a whole number below 2^max_exponent has about
// 0.302 max_exponent: about 113 for binary32, 770 for binary64, 11,580 for binary128.
function kept_digits(format) {
    const k = format.precision + 1 - format.min_exponent;
    return Math.ceil(Math.max(0.7 * k + 0.31 * (format.precision + 1), 0.31 * format.max_exponent)) + 10;
}

// The exact value of a number read (number-syntax.js's read), num / den, in a library (whose
// rule may limit the decimal exponent) to the digits kept for a format; 'huge' or 'tiny' far out
// of range. Worked out once a number, limit and digits kept: a text read once is rounded into
// every format of every platform, and those that keep as many digits share it.
const exact_values = new WeakMap(); // number -> `limit kept` -> exact value
function exact_value(number, library, format, kept = kept_digits(format)) {
    const key = `${parameters(library, 'decimal_exponent_limit')?.limit} ${kept}`;
    const known = exact_values.get(number) ?? exact_values.set(number, new Map()).get(number);
    return known.get(key) ?? known.set(key, exact_value_of(number, library, kept)).get(key);
}

function exact_value_of(number, library, kept) {
    const digits = number.digits.replace(/^0+/, '');
    if (digits === '') {
        return { num: 0n, den: 1n };
    }
    const hex = number.kind === 'hex';
    let exponent_written = BigInt(number.exponent);
    const limited = parameters(library, 'decimal_exponent_limit');
    if (!hex && limited !== undefined) {
        const limit = BigInt(limited.limit);
        exponent_written = exponent_written > limit ? limit : exponent_written < -limit ? -limit : exponent_written;
    }
    let exponent = exponent_written - BigInt(number.after_point) * (hex ? 4n : 1n);
    // Past its first `kept` digits, a long decimal is rounded as its first digits and one
    // nonzero digit more where any of the rest is not zero: no value a format stores, nor a
    // midpoint between two, has as many significant digits, so every comparison comes out
    // the same.
    // (The zeros are counted by hand: /0+$/ takes time in the square of a long run of zeros.)
    let end = digits.length;
    while (digits[end - 1] === '0') {
        end -= 1;
    }
    let significant = digits.slice(0, end);
    exponent += BigInt(digits.length - significant.length) * (hex ? 4n : 1n);
    if (!hex && significant.length > kept + 1) {
        exponent += BigInt(significant.length - kept - 1);
        significant = `${significant.slice(0, kept)}1`;
    }
    // Its binary exponent, within a few units; every format's range lies within 20,000 of 0.
    const rough = hex ? Number(exponent) + 4 * significant.length
        : (Number(exponent) + significant.length) * Math.log2(10);
    if (!Number.isFinite(rough) || Math.abs(rough) > 100000) {
        return rough > 0 ? 'huge' : 'tiny';
    }
    const n = BigInt(hex ? `0x${significant}` : significant);
    const scale = (hex ? 2n : 10n) ** (exponent < 0n ? -exponent : exponent);
    return exponent < 0n ? { num: n, den: scale } : { num: n * scale, den: 1n };
}

// The exact magnitude num / den (not zero) rounded into the format: at its precision with an
// unbounded exponent (rounded, whose leading bit is 2^(rounded_exp - 1)), and as stored, in
// the subnormal format below the smallest normal.
function rounding(num, den, format) {
    const p = format.precision;
    let top = bit_length(num) - bit_length(den); // the value lies in (2^(top - 1), 2^(top + 1))
    if (compare(num, 0, den, top) < 0) {
        top -= 1; // now 2^top <= value < 2^(top + 1)
    }
    const e = top - p + 1;
    const rounded = round_at(num, den, e);
    const lowest = format.min_exponent - p; // the exponent of the smallest subnormal
    const stored = e >= lowest ? { ...rounded, e } : { ...round_at(num, den, lowest), e: lowest };
    return {
        num, den, format, rounded: { m: rounded.m, e },
        rounded_exp: rounded.m === 1n << BigInt(p) ? top + 2 : top + 1,
        rounded_up: rounded.sign > 0, exact_at_precision: rounded.sign === 0,
        exact_at_one_more_bit: round_at(num, den, e - 1).sign === 0, stored,
    };
}

// The library's rules are library-rules.js's, each kind one table of functions by name. A
// library with an arithmetic of its own (its arithmetic in the platforms' description) reads a
// text by that, run step by step instead of the rounding above: each by its name. The rules
// that follow from musl's are given by musl_stored.
const arithmetics = { musl: musl_stored };
const of_arithmetic = new Set(['tiny_carry_unreported', 'negative_tail_rounded_down',
    'hex_tiny_unreported', 'hex_overflow_unreported', 'hex_tail_read_as_tie', 'decimal_misread']);

// Rules whose work is done elsewhere: in the reading of the text.
const elsewhere = new Set(['decimal_exponent_limit']);

const kinds = [tininess, tiny_reports, misreadings, alternatives, nan_signs];
function implemented(rule) {
    return elsewhere.has(rule) || of_arithmetic.has(rule) || kinds.some((kind) => Object.hasOwn(kind, rule));
}

// Whether the value is tiny by the library's rules (after rounding by default).
function is_tiny(library, r) {
    for (const [, decides] of rules_of(library, tininess).reverse()) {
        const tiny = decides(r);
        if (tiny !== null) {
            return tiny;
        }
    }
    return tininess.tiny_after_rounding(r);
}

// What the library stores for a finite number read and whether it reports it (out_of_range),
// with the rule that decided it where one did.
function stored_value(library, number, exact, format) {
    const r = { ...rounding(exact.num, exact.den, format), hex: number.kind === 'hex' };
    const largest = largest_of(format);
    if (r.rounded_exp > format.max_exponent || compare(r.rounded.m, r.rounded.e, largest.m, largest.e) > 0) {
        return { value: { kind: 'infinity' }, out_of_range: true };
    }
    let result = { value: r.rounded, out_of_range: false };
    if (is_tiny(library, r)) {
        result = { value: r.stored, out_of_range: r.stored.sign !== 0 };
        for (const [rule, decides, given] of result.out_of_range ? rules_of(library, tiny_reports) : []) {
            const unreported = decides(r, given);
            if (unreported !== null) {
                result = { ...result, out_of_range: !unreported, rule: unreported ? rule : undefined };
                break;
            }
        }
    } else if (r.rounded_exp < format.min_exponent) {
        result = { value: r.stored, out_of_range: false, rule: 'tiny_on_the_stored_result' };
    }
    for (const [rule, misread, given] of rules_of(library, misreadings)) {
        const value = misread(r, given, result.out_of_range);
        if (value !== null) {
            result = { value, out_of_range: false, rule };
        }
    }
    for (const [rule, may_differ] of rules_of(library, alternatives)) {
        if (!result.out_of_range && may_differ(r)) {
            result = { ...result, rule };
        }
    }
    return result;
}

// A value of musl's long double (musl-arithmetic.js) converted to the format: rounded to
// nearest, subnormal below the smallest normal, infinite past the largest value.
function into_format(value, format) {
    if (value.kind !== undefined || value.m === 0n) {
        return value;
    }
    const [num, den] = value.e >= 0 ? [value.m << BigInt(value.e), 1n] : [value.m, 1n << BigInt(-value.e)];
    const r = rounding(num, den, format);
    const largest = largest_of(format);
    if (r.rounded_exp > format.max_exponent || compare(r.rounded.m, r.rounded.e, largest.m, largest.e) > 0) {
        return { negative: value.negative, kind: 'infinity' };
    }
    return { negative: value.negative, m: r.stored.m, e: r.stored.e };
}

// What musl stores for a finite number read, by its own arithmetic, and whether it reports
// it; with the rule that parts it from correct rounding with tininess before rounding, as
// musl decides tininess: a tiny value written (a carry into the next power of two, or a
// hexadecimal one), a negative value reported where the same positive one is written, or
// another line.
function musl_stored(number, exact, format) {
    const hex = number.kind === 'hex';
    const run = (negative) => {
        if (hex) {
            return musl_arithmetic.hex(number.digits, number.digits.length - number.after_point,
                BigInt(number.exponent), negative, format);
        }
        // Enough digits to tell the long double's bits and the tail below them, down to where
        // every value is out of range (far below the smallest subnormal).
        const ld = musl_arithmetic.long_double_bits;
        const whole = exact_value(number, { rules: [] }, format, kept_digits({ precision: ld + 2,
            min_exponent: format.min_exponent - format.precision - 2 * ld, max_exponent: format.max_exponent }));
        if (whole === 'huge' || whole === 'tiny') {
            return { value: whole === 'huge' ? { negative, kind: 'infinity' } : { negative, m: 0n, e: 0 }, out_of_range: true };
        }
        return musl_arithmetic.decimal(whole.num, whole.den, negative, format);
    };
    const musl = run(number.negative);
    const value = into_format(musl.value, format);
    if (musl.out_of_range) {
        // The value returned with ERANGE, of its own sign: a negative hexadecimal text that
        // rounds to zero comes back as +0.
        const negative_tail = !hex && number.negative && !run(false).out_of_range;
        return { value, out_of_range: true, rule: negative_tail ? 'negative_tail_rounded_down' : undefined };
    }
    const correct = stored_value({ rules: ['tiny_before_rounding'] }, number, exact, format);
    let rule;
    if (correct.out_of_range) {
        rule = !hex ? 'tiny_carry_unreported' : value.kind === 'infinity' ? 'hex_overflow_unreported' : 'hex_tiny_unreported';
    } else if (value.kind !== undefined || compare(value.m, value.e, correct.value.m, correct.value.e) !== 0) {
        rule = hex ? 'hex_tail_read_as_tie' : 'decimal_misread';
    }
    return { value, out_of_range: false, rule };
}

// What the library stores for a finite number read, by its own arithmetic where it has one,
// else by rounding and its rules.
function stored_by(library, number, exact, format) {
    return library.arithmetic === undefined ? stored_value(library, number, exact, format)
        : arithmetics[library.arithmetic.name](number, exact, format);
}

// The fixed-notation line of a finite value with the given digits after the point.
function fixed_line(negative, value, digits) {
    let whole;
    if (value.e >= 0) {
        whole = (value.m << BigInt(value.e)) * 10n ** BigInt(digits);
    } else {
        whole = divide(value.m * 10n ** BigInt(digits), 1n << BigInt(-value.e)).m;
    }
    const text = whole.toString().padStart(digits + 1, '0');
    return `${negative ? '-' : ''}${text.slice(0, -digits)}.${text.slice(-digits)}`;
}

// The n-char-sequence of nan(...) as strtoull reads an unsigned integer in base 0, whole: null for
// a sequence that is not one, and 2^64 - 1 for a larger one.
function unsigned_integer(sequence) {
    const digits = /^0[xX][0-9a-fA-F]+$|^0[0-7]*$|^[1-9][0-9]*$|^$/.exec(sequence);
    if (digits === null) {
        return null;
    }
    const n = sequence === '' ? 0n : BigInt(/^0[0-7]/.test(sequence) ? `0o${sequence.slice(1)}` : sequence);
    return n < 1n << 64n ? n : (1n << 64n) - 1n;
}

// How each library's conversions store nan(n-char-sequence) (the description's nan_payloads):
// the significand field of the NaN, or null for the default NaN, from the text after "nan"
// (whatever follows it, as a library may read past what C's syntax takes) and the format's
// layout (encoding.js).
const nan_payloads = {
    none: () => null,
    integer: (after, format) => {
        const sequence = /^\(([0-9A-Za-z_]*)\)/.exec(after);
        const payload = sequence === null ? null : unsigned_integer(sequence[1]);
        if (payload === null) {
            return null;
        }
        const quiet = 1n << BigInt(layout(format).fraction_bits - 1);
        return quiet_nan(format) | (payload & (quiet - 1n));
    },
    hex_digits: (after, format) => {
        const sequence = /^\((?:0[xX])?([0-9a-fA-F]+)(?:\)|$)/.exec(after);
        if (sequence === null) {
            return null;
        }
        const { significand_bits } = layout(format);
        const kept = BigInt(`0x${sequence[1].slice(0, 8 * Math.ceil(format.precision / 32))}`) &
            ((1n << BigInt(format.precision)) - 1n);
        return (kept === 0n ? 1n : kept) & ((1n << BigInt(significand_bits)) - 1n);
    },
};

// The NaN the target stores for a text read as one (number, by number-syntax.js): its sign,
// unless the library drops it, and the significand field of its payload, or of the target's
// default NaN; a pair's is its high double's. A significand field of zero is an infinity's:
// mingw-w64 stores nan(0x800000) as a float so.
function nan_stored(target, library, format, text, number) {
    const element = element_of(format) ?? format;
    const negative = number.negative && library.nan_sign_stored !== false;
    const after = text.slice(after_blanks_and_sign(text) + 'nan'.length);
    let significand = nan_payloads[library.nan_payload ?? 'none'](after, element);
    if (significand === null && target.default_nan === 'all_ones') {
        significand = (1n << BigInt(layout(element).significand_bits)) - 1n;
    }
    if (significand === null) {
        return { negative, kind: 'nan' };
    }
    if ((significand & ((1n << BigInt(layout(element).fraction_bits)) - 1n)) === 0n) {
        return { negative, kind: 'infinity' };
    }
    return significand === quiet_nan(element) ? { negative, kind: 'nan' } : { negative, kind: 'nan', significand };
}

// What fpstored writes for text in the size on the target (its triplet), with `digits` after
// the point: { status, text } with the line or the message (no line end), the value stored
// (value, null when nothing was read), and the rule of the library that decided it. `number` is
// what C's syntax reads of text, when it has been read already (reading.js).
function written(triplet, size, text, digits, number = read(text)) {
    const target = platform_named.target(triplet);
    const library = platform_named.library(target.library);
    const format = format_named(target.sizes[size].format);
    const negative = number.negative;
    const line = (words, value, rule) => ({ status: 0, text: words, value, rule, number });
    const out_of_range = (value, rule) => ({ status: 2, text: message('out_of_range', size), value, rule, number });
    if (number.kind === 'none') {
        return { status: 2, text: message('invalid', size), value: null, number };
    }
    if (number.kind === 'nan') {
        const stored = nan_stored(target, library, format, text, number);
        if (stored.kind === 'infinity') {
            return line(negative ? '-inf' : 'inf', stored);
        }
        const dropped = rules_of(library, nan_signs).find(([, drops]) => drops(size));
        const shown_negative = stored.negative && dropped === undefined;
        return line(shown_negative ? '-nan' : 'nan', stored, negative ? dropped?.[0] : undefined);
    }
    if (number.kind === 'infinity') {
        return line(negative ? '-inf' : 'inf', { negative, kind: 'infinity' });
    }
    const exact = exact_value(number, library, format);
    if (exact === 'huge' || exact === 'tiny') {
        return out_of_range(exact === 'huge' ? { negative, kind: 'infinity' } : { negative, m: 0n, e: 0 });
    }
    if (exact.num === 0n) {
        return line(fixed_line(negative, { m: 0n, e: 0 }, digits), { negative, m: 0n, e: 0 });
    }
    const stored = stored_by(library, number, exact, format);
    const value = { negative, ...stored.value };
    if (stored.out_of_range) {
        return out_of_range(value, stored.rule);
    }
    const words = stored.value.kind === 'infinity' ? (negative ? '-inf' : 'inf') : fixed_line(negative, stored.value, digits);
    return line(words, value, stored.rule);
}

// The value that correct rounding gives text in a format, as a compiler stores a literal: ties
// to even, subnormals, and infinity from the overflow threshold; with what was read, whether it
// was past the largest value (beyond), and whether a number that is not zero was stored as zero
// (tiny). `number` is what C's syntax reads of text, when it has been read already.
function correctly_rounded(format_name, text, number = read(text)) {
    const format = format_named(format_name);
    const negative = number.negative;
    if (number.kind === 'none') {
        return { number, value: { negative: false, m: 0n, e: 0 } };
    }
    if (number.kind === 'nan' || (number.kind === 'infinity' && holds(format, 'infinity'))) {
        return { number, value: { negative, kind: number.kind } };
    }
    if (number.kind === 'infinity') {
        return { number, value: beyond_largest(format, negative), beyond: true };
    }
    const exact = exact_value(number, { rules: [] }, format);
    if (exact === 'huge' || exact === 'tiny' || exact.num === 0n) {
        return exact === 'huge' ? { number, value: beyond_largest(format, negative), beyond: true }
            : { number, value: { negative, m: 0n, e: 0 }, tiny: exact === 'tiny' };
    }
    const { value, beyond, tiny } = rounded_quotient(format_name, negative, exact.num, exact.den);
    return { number, value, beyond, tiny };
}

// The magnitude num / den (num > 0, den > 0), of the sign given, correctly rounded into a format
// as correctly_rounded rounds a text's value; with the sign of the stored value less the exact
// one (sign: -1, 0 or 1; 1 past the largest).
function rounded_quotient(format_name, negative, num, den) {
    const format = format_named(format_name);
    const r = rounding(num, den, format);
    const largest = largest_of(format);
    const beyond = r.rounded_exp > format.max_exponent || compare(r.rounded.m, r.rounded.e, largest.m, largest.e) > 0;
    return { value: beyond ? beyond_largest(format, negative) : { negative, m: r.stored.m, e: r.stored.e }, beyond,
        tiny: r.stored.m === 0n, sign: beyond ? 1 : r.stored.sign };
}

// What a conversion that does not saturate gives past a format's largest finite value (beyond
// tells that a text went past it, or was an infinity the format has no code for): an
// infinity, a NaN (OCP's E4M3, which has no infinity), or the largest itself where every
// conversion saturates (OCP's FP6 and FP4).
function beyond_largest(format, negative) {
    const beyond = format.beyond_largest ?? 'infinity';
    return beyond === 'largest' ? { negative, ...largest_of(format) } : { negative, kind: beyond };
}

// Whether the model can tell what the target's library does: its own arithmetic, if it has one,
// and every rule of it have a function.
function models(triplet) {
    const target = platform_named.target(triplet);
    const library = platform_named.library(target.library);
    return (library.arithmetic === undefined || Object.hasOwn(arithmetics, library.arithmetic.name)) &&
        library.rules.every((r) => implemented(typeof r === 'string' ? r : r.name));
}

export { written, correctly_rounded, rounded_quotient, exact_value, models, implemented, parameters, largest_of, fixed_line };
