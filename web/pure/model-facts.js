// SPDX-License-Identifier: MIT
// The facts of an inspection worked out by the page itself: for a format that no C library here
// reads, binary16 and bfloat16, as a compiler stores a literal of _Float16 or __bf16, correctly
// rounded (platform-model.js); and for another platform, as the model of that platform gives
// them, in its format (encoding.js). They are the facts the module gives for its own sizes
// (inspect.cpp), by the names of the inspection's record (inspection.js), so that one inspector
// shows both: what was read,
// the class and sign (a value's bits counted by bigint-rounding.js), the value in full and in
// hexadecimal form, its encoding and its two neighbours.
import { bit_length } from './bigint-rounding.js';
import { platform_named } from './description.js';
import * as encoding from './encoding.js';
import * as exact_decimal from './exact-decimal.js';
import { read } from './number-syntax.js';
import { correctly_rounded } from './platform-model.js';

const format_named = platform_named.format;

function kind_of(format, value) {
    if (value.kind !== undefined) {
        return value.kind;
    }
    if (value.m === 0n) {
        return 'zero';
    }
    const top = bit_length(value.m) - 1 + value.e;
    return top < format.min_exponent - 1 ? 'subnormal' : 'normal';
}

// In full, as printf writes it: no exponent, no trailing zeros; inf, -inf, nan or -nan; none for no
// value (no neighbour past the largest of a format with no infinity).
function exact_text(value) {
    if (value === null) {
        return 'none';
    }
    if (value.kind !== undefined) {
        return `${value.negative ? '-' : ''}${value.kind === 'nan' ? 'nan' : 'inf'}`;
    }
    const text = exact_decimal.text_of(exact_decimal.of_binary({ m: value.m, e: value.e }));
    return value.negative ? `-${text}` : text;
}

// C99's hexadecimal form, normalised: 0x1.8p+1.
function hex_text(value) {
    if (value === null) {
        return 'none';
    }
    if (value.kind !== undefined) {
        return `${value.negative ? '-' : ''}${value.kind === 'nan' ? 'nan' : 'inf'}`;
    }
    const sign = value.negative ? '-' : '';
    if (value.m === 0n) {
        return `${sign}0x0p+0`;
    }
    const top = bit_length(value.m) - 1;
    const fraction_bits = 4 * Math.ceil(top / 4);
    const fraction = (value.m - (1n << BigInt(top))) << BigInt(fraction_bits - top);
    const digits = fraction_bits === 0 ? '' : fraction.toString(16).padStart(fraction_bits / 4, '0').replace(/0+$/, '');
    const exponent = top + value.e;
    return `${sign}0x1${digits === '' ? '' : `.${digits}`}p${exponent < 0 ? '-' : '+'}${Math.abs(exponent)}`;
}

// An encoding in hex digits, two a byte, as memory holds it: FP6's six bits and FP4's four in
// two, as every line that shows a code writes them.
const code_digits = (format) => 2 * Math.ceil(format.bits / 8);
const hex_digits = (format, bits) => bits.toString(16).padStart(code_digits(format), '0');

// The facts of text in the format, as the module gives its own (read by inspection.js); the value
// correctly rounded (or as `rounded`, correctly_rounded's answer for the text, already has it),
// or, given the model's outcome on a platform (platform-model.js), as that platform's C library
// returns it, with ERANGE where the outcome is out of range.
function answer(format_name, text, written = null, rounded = null) {
    const format = format_named(format_name);
    const { number, value } = written === null ? rounded ?? correctly_rounded(format_name, text)
        : { number: written.number, value: written.value ?? { negative: false, m: 0n, e: 0 } };
    const erange = written !== null && written.status === 2 && number.length > 0;
    const bits = encoding.encode(format, value);
    const near = (up) => {
        const neighbour = encoding.neighbour(format, bits, up);
        return neighbour === null ? null : encoding.decode(format, neighbour);
    };
    const prev = near(false);
    const next = near(true);
    return {
        length: number.length, erange, class: kind_of(format, value),
        sign: value.negative ? '-' : '+', exact: exact_text(value), hex: hex_text(value),
        bytes: hex_digits(format, bits), prev: exact_text(prev), next: exact_text(next),
        prev_hex: hex_text(prev), next_hex: hex_text(next),
    };
}

// Whether the format has a code for what the text is read as (`number`, when it has been read
// already): FP6 and FP4 have no NaN.
function has_code(format_name, text, number = read(text)) {
    return number.kind !== 'nan' || encoding.holds(format_named(format_name), 'nan');
}

// The text of the value whose encoding is hex (most significant digit first), for the target of
// that triplet, if any: its hexadecimal form; for a NaN other than the quiet one with no payload,
// nan(0x...) with its payload as the target's C library reads one (the description's
// nan_payloads): the bits below the quiet bit of a quiet NaN where the library sets that bit
// itself, else the whole significand field; and for that quiet one, nan() where the target's own
// NaN, which nan is read as, is another.
function from_encoding(format_name, hex, triplet = null) {
    const format = format_named(format_name);
    const value = encoding.decode(format, BigInt(`0x${hex}`));
    const sign = value.negative ? '-' : '';
    const target = triplet === null ? null : platform_named.target(triplet);
    if (value.kind === 'nan' && value.significand !== undefined) {
        const quiet = encoding.quiet_nan(encoding.element_of(format) ?? format);
        const below_quiet = target !== null && platform_named.library(target.library).nan_payload === 'integer' &&
            (value.significand & quiet) === quiet;
        return `${sign}nan(0x${(below_quiet ? value.significand - quiet : value.significand).toString(16)})`;
    }
    const default_nan = target === null ? undefined : target.default_nan;
    return value.kind === 'nan' && (default_nan ?? 'quiet') !== 'quiet' ? `${sign}nan()` : hex_text(value);
}

export { answer, has_code, from_encoding, exact_text, code_digits, hex_digits };
