// SPDX-License-Identifier: MIT
// The encoding of a value in a format of the platforms' description (platforms.js), as a
// BigInt, the most significant bit first: the sign bit, the biased exponent, the bits that no
// value uses (m68k's 16 after the exponent), and the significand. An IEEE interchange format
// stores the significand's fraction, the bits after its leading bit; x87's and m68k's extended
// formats store the leading bit too, the integer bit. A value is { negative, m, e }, m·2^e,
// or { negative, kind } for an infinity or a NaN (platform-model.js rounds texts to them). A
// pair of doubles (double-double) has no one encoding of this kind, and is not taken apart here.
'use strict';

const encoding = (() => {
    const bit_length = (m) => m.toString(2).length;

    // Whether the format is one of these: a sign, an exponent and a significand.
    const takes_apart = (format) => format.pair_of === undefined;

    // The widths and places of a format's fields.
    function layout(format) {
        const explicit = format.explicit_integer_bit === true;
        const fraction_bits = format.precision - 1;
        const significand_bits = explicit ? format.precision : fraction_bits;
        const unused_bits = format.unused_bits_after_exponent ?? 0;
        return {
            explicit, fraction_bits, significand_bits, unused_bits,
            exponent_bits: format.exponent_bits,
            exponent_at: significand_bits + unused_bits, // the exponent's lowest bit
            bias: 2 ** (format.exponent_bits - 1) - 1,
            all_ones: (1n << BigInt(format.exponent_bits)) - 1n,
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

    // The encoding of a value the format holds. An infinity and a NaN carry the integer bit where
    // it is stored, as compilers and C libraries write them; a NaN is quiet, the fraction's
    // leading bit set.
    function encode(format, value) {
        const { explicit, fraction_bits, exponent_at, bias, all_ones, sign } = layout(format);
        const signed = (bits) => (value.negative ? bits | sign : bits);
        const integer = explicit ? 1n << BigInt(fraction_bits) : 0n;
        if (value.kind !== undefined) {
            const quiet = value.kind === 'nan' ? 1n << BigInt(fraction_bits - 1) : 0n;
            return signed((all_ones << BigInt(exponent_at)) | integer | quiet);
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

    // The value of an encoding, by its fields: an encoding that x87 itself would not take (an
    // integer bit that disagrees with the exponent) is read as what its fields say.
    function decode(format, bits) {
        const { explicit, fraction_bits, significand_bits, exponent_at, all_ones, sign } = layout(format);
        const negative = (bits & sign) !== 0n;
        const biased = (bits >> BigInt(exponent_at)) & all_ones;
        const significand = bits & ((1n << BigInt(significand_bits)) - 1n);
        const fraction = significand & ((1n << BigInt(fraction_bits)) - 1n);
        if (biased === all_ones) {
            return { negative, kind: fraction === 0n ? 'infinity' : 'nan' };
        }
        const m = explicit || biased === 0n ? significand : fraction | (1n << BigInt(fraction_bits));
        return { negative, m, e: unit_exponent(format, Number(biased)) };
    }

    // The neighbour of an encoding towards +infinity (up) or -infinity, as nextafter finds it:
    // one unit in the last place away from zero, or towards it (half a unit below a power of two
    // whose binade is not the lowest), past the largest finite value to infinity.
    function neighbour(format, bits, up) {
        const value = decode(format, bits);
        const { fraction_bits, lowest } = layout(format);
        if (value.kind === 'nan' || (value.kind === 'infinity' && value.negative !== up)) {
            return bits;
        }
        if (value.kind === 'infinity') {
            const largest = (1n << BigInt(format.precision)) - 1n;
            return encode(format, { negative: value.negative, m: largest, e: format.max_exponent - format.precision });
        }
        if (value.m === 0n) {
            return encode(format, { negative: !up, m: 1n, e: lowest }); // from either zero
        }
        const top = bit_length(value.m) - 1 + value.e;
        const away = value.negative !== up;
        const unit = Math.max(top - fraction_bits, lowest);
        const power_of_two = value.m === 1n << BigInt(top - value.e);
        const step = !away && power_of_two && unit > lowest ? unit - 1 : unit;
        const m = (value.m << BigInt(value.e - step)) + (away ? 1n : -1n);
        if (bit_length(m) - 1 + step >= format.max_exponent) {
            return encode(format, { negative: value.negative, kind: 'infinity' });
        }
        return encode(format, { negative: value.negative, m, e: step });
    }

    return { takes_apart, layout, unit_exponent, encode, decode, neighbour };
})();
