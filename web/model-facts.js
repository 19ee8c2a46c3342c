// SPDX-License-Identifier: MIT
// The facts of an inspection worked out by the page itself: for a format that no C library here
// reads, binary16 and bfloat16, as a compiler stores a literal of _Float16 or __bf16, correctly
// rounded (platform-model.js); and for another platform whose formats are the page's own, as
// the model of that platform gives them. They are the facts the module gives for its own sizes (inspect.cpp),
// in the same name=value lines, so that one inspector shows both: what was read, the class and
// sign, the value in full and in hexadecimal form, its encoding and its two neighbours. The
// encodings are IEEE interchange formats: a sign bit, the biased exponent, and the fraction
// without its leading bit.
'use strict';

const model_facts = (() => {
    const format_named = platform_named.format;

    // The layout of an interchange format.
    function layout(format) {
        const fraction_bits = format.precision - 1;
        return { fraction_bits, bias: 2 ** (format.exponent_bits - 1) - 1,
            all_ones: (1n << BigInt(format.exponent_bits)) - 1n, sign: 1n << BigInt(format.bits - 1) };
    }

    // The encoding of a value the format holds, as a BigInt.
    function encode(format, value) {
        const { fraction_bits, bias, all_ones, sign } = layout(format);
        const signed = (bits) => (value.negative ? bits | sign : bits);
        if (value.kind !== undefined) {
            const quiet = value.kind === 'nan' ? 1n << BigInt(fraction_bits - 1) : 0n;
            return signed((all_ones << BigInt(fraction_bits)) | quiet);
        }
        if (value.m === 0n) {
            return signed(0n);
        }
        const top = platform_model.bit_length(value.m) - 1 + value.e; // the leading bit's exponent
        const lowest = format.min_exponent - format.precision;
        if (top < format.min_exponent - 1) {
            return signed(value.m << BigInt(value.e - lowest));
        }
        const shift = top - fraction_bits - value.e;
        const significand = shift >= 0 ? value.m >> BigInt(shift) : value.m << BigInt(-shift);
        return signed((BigInt(top + bias) << BigInt(fraction_bits)) | (significand - (1n << BigInt(fraction_bits))));
    }

    // The value of an encoding.
    function decode(format, bits) {
        const { fraction_bits, bias, all_ones, sign } = layout(format);
        const negative = (bits & sign) !== 0n;
        const biased = (bits >> BigInt(fraction_bits)) & all_ones;
        const fraction = bits & ((1n << BigInt(fraction_bits)) - 1n);
        if (biased === all_ones) {
            return { negative, kind: fraction === 0n ? 'infinity' : 'nan' };
        }
        const m = biased === 0n ? fraction : fraction | (1n << BigInt(fraction_bits));
        return { negative, m, e: Math.max(Number(biased), 1) - bias - fraction_bits };
    }

    // The neighbour of an encoding towards +infinity (up) or -infinity, as nextafter finds it.
    function neighbour(format, bits, up) {
        const { sign } = layout(format);
        const value = decode(format, bits);
        if (value.kind === 'nan' || (value.kind === 'infinity' && value.negative !== up)) {
            return bits;
        }
        if ((bits & ~sign) === 0n) {
            return up ? 1n : sign | 1n; // from either zero to the smallest subnormal
        }
        return value.negative === up ? bits - 1n : bits + 1n;
    }

    function kind_of(format, value) {
        if (value.kind !== undefined) {
            return value.kind;
        }
        if (value.m === 0n) {
            return 'zero';
        }
        const top = platform_model.bit_length(value.m) - 1 + value.e;
        return top < format.min_exponent - 1 ? 'subnormal' : 'normal';
    }

    // In full, as printf writes it: no exponent, no trailing zeros; inf, -inf or nan.
    function exact_text(value) {
        if (value.kind !== undefined) {
            return value.kind === 'nan' ? 'nan' : value.negative ? '-inf' : 'inf';
        }
        const text = exact_decimal.text_of(exact_decimal.of_binary({ m: value.m, e: value.e }));
        return value.negative ? `-${text}` : text;
    }

    // C99's hexadecimal form, normalised: 0x1.8p+1.
    function hex_text(value) {
        if (value.kind !== undefined) {
            return `${value.negative ? '-' : ''}${value.kind === 'nan' ? 'nan' : 'inf'}`;
        }
        const sign = value.negative ? '-' : '';
        if (value.m === 0n) {
            return `${sign}0x0p+0`;
        }
        const top = platform_model.bit_length(value.m) - 1;
        const fraction_bits = 4 * Math.ceil(top / 4);
        const fraction = (value.m - (1n << BigInt(top))) << BigInt(fraction_bits - top);
        const digits = fraction_bits === 0 ? '' : fraction.toString(16).padStart(fraction_bits / 4, '0').replace(/0+$/, '');
        const exponent = top + value.e;
        return `${sign}0x1${digits === '' ? '' : `.${digits}`}p${exponent < 0 ? '-' : '+'}${Math.abs(exponent)}`;
    }

    const hex_digits = (format, bits) => bits.toString(16).padStart(format.bits / 4, '0');

    // The facts of text in the format, as inspect.cpp gives its own: name=value lines; the value
    // correctly rounded, or, given the model's outcome on a platform (platform-model.js), as
    // that platform's C library returns it, with ERANGE where the outcome is out of range.
    function answer(format_name, text, written = null) {
        const format = format_named(format_name);
        const { number, value } = written === null ? platform_model.correctly_rounded(format_name, text)
            : { number: written.number, value: written.value ?? { negative: false, m: 0n, e: 0 } };
        const erange = written !== null && written.status === 2 && number.length > 0;
        const bits = encode(format, value);
        const prev = decode(format, neighbour(format, bits, false));
        const next = decode(format, neighbour(format, bits, true));
        const fields = {
            read: String(number.length), erange: erange ? '1' : '0', kind: kind_of(format, value),
            sign: value.negative ? '-' : '+', exact: exact_text(value), hex: hex_text(value),
            bytes: hex_digits(format, bits), prev: exact_text(prev), next: exact_text(next),
            prev_hex: hex_text(prev), next_hex: hex_text(next),
        };
        return Object.entries(fields).map(([name, field]) => `${name}=${field}\n`).join('');
    }

    // The hexadecimal form of the value whose encoding is hex (most significant digit first).
    function from_encoding(format_name, hex) {
        return hex_text(decode(format_named(format_name), BigInt(`0x${hex}`)));
    }

    return { answer, from_encoding, encode, decode };
})();
