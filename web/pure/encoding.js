// SPDX-License-Identifier: MIT
// The encoding of a value in a format of the platforms' description (description.js), as a
// BigInt, the most significant bit first: the sign bit, the biased exponent, the bits that no
// value uses (m68k's 16 after the exponent), and the significand. An IEEE interchange format
// stores the significand's fraction, the bits after its leading bit; x87's and m68k's extended
// formats store the leading bit too, the integer bit. A pair of doubles (double-double) is two
// such encodings side by side, the high double first: the high double is the value rounded to
// the nearest double, ties to even, and the low double the rest, which a double holds exactly.
// The codes of the all-ones exponent are an infinity and NaNs, as in IEEE's formats; or numbers
// but for the code of all ones, a NaN (OCP's FP8 E4M3); or numbers (OCP's FP6 and FP4), as a
// format's top_codes say.
// A value is { negative, m, e }, m·2^e, or { negative, kind } for an infinity or a NaN
// (platform-model.js rounds texts to them, bigint-rounding.js counts their bits and rounds); a pair's
// values are those of the 106-bit significand that glibc rounds a text to. A NaN may carry the
// significand field it is stored with (significand: the fraction, and the integer bit where that
// is stored), as a C library keeps a payload; without one it is the quiet NaN with no payload.
import { bit_length, divide } from './bigint-rounding.js';
import { platform_named } from './description.js';
import { largest_of } from './format-values.js';

const format_named = platform_named.format;

// The format of each double of a pair, or null for a format of one encoding.
const element_of = (format) => (format.pair_of === undefined ? null : format_named(format.pair_of));

// The widths and places of a format's fields; a pair's are its doubles', but for the
// precision and the subnormals' unit, which are the pair's own.
function layout(format) {
    const element = element_of(format);
    if (element !== null) {
        return { ...layout(element), pair: true, fraction_bits: format.precision - 1,
            lowest: format.min_exponent - format.precision };
    }
    const explicit = format.explicit_integer_bit === true;
    const fraction_bits = format.precision - 1;
    const significand_bits = explicit ? format.precision : fraction_bits;
    const unused_bits = format.unused_bits_after_exponent ?? 0;
    return {
        pair: false, explicit, fraction_bits, significand_bits, unused_bits,
        exponent_bits: format.exponent_bits,
        exponent_at: significand_bits + unused_bits, // the exponent's lowest bit
        bias: format.bias ?? 2 ** (format.exponent_bits - 1) - 1,
        all_ones: (1n << BigInt(format.exponent_bits)) - 1n,
        top_codes: format.top_codes ?? 'infinity_and_nan',
        sign: 1n << BigInt(format.bits - 1),
        lowest: format.min_exponent - format.precision, // a subnormal's unit in the last place
    };
}

// The exponent of the unit in the last place of a finite value of this biased exponent. A
// biased exponent of 0 has the subnormals' unit: on m68k, whose integer bit is stored, the
// lowest normal binade is there too, one binade below x87's.
function unit_exponent(format, biased) {
    const { bias, fraction_bits, lowest } = layout(format);
    return biased === 0 ? lowest : biased - bias - fraction_bits;
}

// The exponent of the unit in the last place of a finite value.
function unit_of(format, value) {
    const { fraction_bits, lowest } = layout(format);
    return value.m === 0n ? lowest : Math.max(bit_length(value.m) - 1 + value.e - fraction_bits, lowest);
}

// m·2^e as a multiple of 2^unit (which it is).
const at_unit = (m, e, unit) => (e >= unit ? m << BigInt(e - unit) : m >> BigInt(unit - e));

// Whether a finite value's significand is even, as ties go.
const even = (format, value) => (at_unit(value.m, value.e, unit_of(format, value)) & 1n) === 0n;

// Whether a format has a code for a value of this kind ('infinity' or 'nan').
function holds(format, kind) {
    const { top_codes } = layout(format);
    return top_codes === 'infinity_and_nan' || (top_codes === 'nan_at_all_ones' && kind === 'nan');
}

// The significand field of the quiet NaN with no payload: the fraction's leading bit set, and
// the integer bit where it is stored.
function quiet_nan(format) {
    const { explicit, fraction_bits } = layout(format);
    return (explicit ? 1n << BigInt(fraction_bits) : 0n) | (1n << BigInt(fraction_bits - 1));
}

// The encoding of a value the format holds. An infinity and a NaN carry the integer bit where
// it is stored, as compilers and C libraries write them, but for an infinity of a format whose
// infinity_integer_bit is false (m68k's); a NaN has its significand field, by default quiet,
// or, where only the code of all ones is NaN, that code.
function encode(format, value) {
    if (element_of(format) !== null) {
        return encode_pair(format, value);
    }
    const { explicit, fraction_bits, exponent_at, bias, all_ones, sign, top_codes } = layout(format);
    const signed = (bits) => (value.negative ? bits | sign : bits);
    const integer = explicit ? 1n << BigInt(fraction_bits) : 0n;
    if (value.kind !== undefined && !holds(format, value.kind)) {
        throw new RangeError(`${format.name} has no code for ${value.kind === 'nan' ? 'NaN' : 'infinity'}`);
    }
    if (value.kind !== undefined && top_codes === 'nan_at_all_ones') {
        return signed((sign << 1n) - 1n - sign);
    }
    if (value.kind === 'nan') {
        return signed((all_ones << BigInt(exponent_at)) | (value.significand ?? quiet_nan(format)));
    }
    if (value.kind !== undefined) {
        return signed((all_ones << BigInt(exponent_at)) | (format.infinity_integer_bit === false ? 0n : integer));
    }
    if (value.m === 0n) {
        return signed(0n);
    }
    const top = bit_length(value.m) - 1 + value.e; // the leading bit's exponent
    if (top < format.min_exponent - 1) {
        return signed(value.m << BigInt(value.e - unit_exponent(format, 0)));
    }
    const shift = top - fraction_bits - value.e;
    const significand = shift >= 0 ? value.m >> BigInt(shift) : value.m << BigInt(-shift);
    const stored = explicit ? significand : significand - (1n << BigInt(fraction_bits));
    return signed((BigInt(top + bias) << BigInt(exponent_at)) | stored);
}

// The two doubles of a value of a pair: an infinity or a zero with +0 beside it, a NaN with a
// zero of its sign, as glibc stores them; else the high double, rounded to nearest, and the
// rest, +0 where there is none (strtold stores -1 with +0 beside it).
function encode_pair(format, value) {
    const element = element_of(format);
    const high_and_low = (high, low) => (encode(element, high) << BigInt(element.bits)) | encode(element, low);
    const zero = { negative: value.kind === 'nan' && value.negative, m: 0n, e: 0 };
    if (value.kind !== undefined || value.m === 0n) {
        return high_and_low(value, zero);
    }
    const unit = unit_of(element, value);
    const e = Math.min(unit, value.e);
    let m = value.m << BigInt(value.e - e);
    const shift = BigInt(unit - e);
    const high = divide(m, 1n << shift).m;
    m -= high << shift; // the low double: of the value's sign, or of the other when high is above it
    const low = { negative: m !== 0n && value.negative !== m < 0n, m: m < 0n ? -m : m, e };
    return high_and_low({ negative: value.negative, m: high, e: unit }, low);
}

// The value of an encoding, by its fields: an encoding that x87 itself would not take (an
// integer bit that disagrees with the exponent) is read as what its fields say. A NaN other
// than the quiet one with no payload keeps its significand field.
function decode(format, bits) {
    const element = element_of(format);
    if (element !== null) {
        return decode_pair(element, bits);
    }
    const { explicit, fraction_bits, significand_bits, exponent_at, all_ones, sign, top_codes } = layout(format);
    const negative = (bits & sign) !== 0n;
    const biased = (bits >> BigInt(exponent_at)) & all_ones;
    const significand = bits & ((1n << BigInt(significand_bits)) - 1n);
    const fraction = significand & ((1n << BigInt(fraction_bits)) - 1n);
    if (biased === all_ones && top_codes === 'infinity_and_nan' && fraction === 0n) {
        return { negative, kind: 'infinity' };
    }
    if (biased === all_ones && top_codes === 'infinity_and_nan') {
        return significand === quiet_nan(format) ? { negative, kind: 'nan' } : { negative, kind: 'nan', significand };
    }
    if (biased === all_ones && top_codes === 'nan_at_all_ones' && fraction === (1n << BigInt(fraction_bits)) - 1n) {
        return { negative, kind: 'nan' };
    }
    const m = explicit || biased === 0n ? significand : fraction | (1n << BigInt(fraction_bits));
    return { negative, m, e: unit_exponent(format, Number(biased)) };
}

// The value of a pair: the sum of its doubles; a zero takes the high double's sign, as the
// pair's sign is that double's (a sum of -0 and +0 would be +0).
function decode_pair(element, bits) {
    const high = decode(element, bits >> BigInt(element.bits));
    const low = decode(element, bits & ((1n << BigInt(element.bits)) - 1n));
    const infinite = [high, low].find((part) => part.kind !== undefined);
    if (infinite !== undefined) {
        return infinite;
    }
    const e = Math.min(high.e, low.e);
    const signed = (part) => (part.negative ? -part.m : part.m) << BigInt(part.e - e);
    const m = signed(high) + signed(low);
    return { negative: m === 0n ? high.negative : m < 0n, m: m < 0n ? -m : m, e };
}

// The neighbour of an encoding towards +infinity (up) or -infinity, as nextafter finds it:
// one unit in the last place away from zero, or towards it (half a unit below a power of two
// whose binade is not the lowest), past the largest finite value to infinity; null past the
// largest of a format with no infinity, which has no neighbour there.
function neighbour(format, bits, up) {
    const value = decode(format, bits);
    const { fraction_bits, lowest } = layout(format);
    const largest = largest_of(format);
    if (value.kind === 'nan' || (value.kind === 'infinity' && value.negative !== up)) {
        return bits;
    }
    if (value.kind === 'infinity') {
        return encode(format, { negative: value.negative, ...largest });
    }
    if (value.m === 0n) {
        return encode(format, { negative: !up, m: 1n, e: lowest }); // from either zero
    }
    const away = value.negative !== up;
    const unit = unit_of(format, value);
    const power_of_two = at_unit(value.m, value.e, unit) === 1n << BigInt(fraction_bits);
    const step = !away && power_of_two && unit > lowest ? unit - 1 : unit;
    const m = at_unit(value.m, value.e, step) + (away ? 1n : -1n);
    const e = Math.min(step, largest.e);
    if (m << BigInt(step - e) > largest.m << BigInt(largest.e - e)) {
        return holds(format, 'infinity') ? encode(format, { negative: value.negative, kind: 'infinity' }) : null;
    }
    return encode(format, { negative: value.negative, m, e: step });
}

export { element_of, layout, unit_exponent, unit_of, even, holds, quiet_nan, encode, decode, neighbour };
