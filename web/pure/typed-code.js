// SPDX-License-Identifier: MIT
// A code typed into an inspector: a format's encoding in hex digits, the most significant first,
// as the inspector's Bytes line shows it, with any blanks and a leading 0x. The page puts in the
// box the text of the code's value (model-facts.js, or the module), and takes it only when the
// platform's conversion reads that text as the very code: some codes are read from no text, and
// the words here say why. Nothing here touches the page.
import * as encoding from './encoding.js';
import { code_digits } from './model-facts.js';

const hex_digit = /^[0-9a-f]$/i;

// What a typed text holds, for a format of `name` (the type's name, "float"): { hex } once it
// is a whole code, in lower case; { partial: true } while it is the start of one; { problem }
// in words for a text that is no code. `ended` says that the visitor is done (Enter): a start
// of a code is then too short. A code is written two hex digits a byte, as its Bytes and In
// memory lines write it; FP4's four bits are taken in one digit as well.
function read_code(format, name, typed, ended = false) {
    const wanted = code_digits(format);
    const whole = [wanted, Math.ceil(format.bits / 4)];
    const digits = typed.replace(/\s+/g, '').replace(/^0x/i, '');
    const stray = [...digits].find((c) => !hex_digit.test(c));
    const count = (n) => `${n} hex digit${n === 1 ? '' : 's'}`;
    if (stray !== undefined) {
        return { problem: `“${stray}” is not a hex digit: a code is written with 0 to 9 and a to f.` };
    }
    if (digits.length > wanted || (ended && !whole.includes(digits.length))) {
        return { problem: `${count(digits.length)}: the ${name}'s code has ${count(wanted)}.` };
    }
    if (!whole.includes(digits.length)) {
        return { partial: true };
    }
    // FP6's six bits in two hex digits: the top two are none of the code's
    if (BigInt(`0x${digits}`) >> BigInt(format.bits) !== 0n) {
        const top = ((1n << BigInt(format.bits)) - 1n).toString(16).padStart(wanted, '0');
        return { problem: `${digits.toLowerCase()} has more than ${format.bits} bits: the ${name}'s code runs ` +
            `from ${'0'.repeat(wanted)} to ${top}.` };
    }
    return { hex: digits.toLowerCase().padStart(wanted, '0') };
}

// Why no text is read as the code `hex` of the format, when its value's text is read as `got`
// (a code too): null when it is read as the code itself. A code that encoding.js would not
// write for its own value is one that no conversion stores; any other is this platform's
// conversion's own choice.
function why_unread(format, hex, text, got) {
    if (got === hex) {
        return null;
    }
    const bits = BigInt(`0x${hex}`);
    const value = encoding.decode(format, bits);
    const canonical = encoding.encode(format, value);
    const layout = encoding.layout(format);
    const field = (of, at, width) => (of >> BigInt(at)) & ((1n << BigInt(width)) - 1n);
    // A NaN's integer bit is held against the quiet NaN's: its payload is the C library's to keep.
    const plain = value.kind === 'nan' ? encoding.encode(format, { negative: value.negative, kind: 'nan' }) : canonical;
    const integer_differs = layout.explicit && field(bits, layout.fraction_bits, 1) !== field(plain, layout.fraction_bits, 1);
    const nan_words = value.kind === 'nan' && !integer_differs ? nan_differs(format, bits, BigInt(`0x${got}`)) : null;
    if (nan_words !== null || (canonical === bits && !integer_differs)) {
        return `${text}, the text of its value, is read as ${spaced(got)}${nan_words === null ? '' : `: ${nan_words}`}`;
    }
    if (field(bits, layout.significand_bits, layout.unused_bits) !== 0n) {
        return `its ${layout.unused_bits} unused bits, after the exponent, are not all 0, as every stored value's are`;
    }
    if (layout.explicit) {
        return 'its integer bit disagrees with its exponent (an unnormal, a pseudo-denormal, a pseudo-infinity ' +
            'or a pseudo-NaN), and no conversion stores such a code';
    }
    return 'a conversion stores a pair only as a value rounded to the nearest double, ties to even, with the ' +
        'rest beside it, and this pair is not so';
}

// How the NaN the text of a NaN's code is read as (got) differs from that code (bits), in words:
// in its quiet bit, its payload or its sign, as the conversion reads nan(n-char-sequence); null
// where they agree in all three (a pair's differ in the low double). A pair's NaN is its high
// double's.
function nan_differs(format, bits, got) {
    const { pair } = encoding.layout(format);
    const high = (code) => (pair ? code >> BigInt(format.bits / 2) : code);
    const element = pair ? encoding.element_of(format) : format;
    const { fraction_bits, sign } = encoding.layout(element);
    const quiet = 1n << BigInt(fraction_bits - 1);
    const payload = (code) => high(code) & (quiet - 1n);
    if ((high(bits) & quiet) === 0n && (high(got) & quiet) !== 0n) {
        return 'this NaN is signalling, and a NaN\'s text is read as a quiet NaN here';
    }
    if (payload(bits) !== payload(got)) {
        return payload(got) === 0n ? 'no payload of a NaN\'s text is kept here' : 'only part of this payload is kept here';
    }
    if ((high(bits) & sign) !== (high(got) & sign)) {
        return '-nan is stored as nan here';
    }
    return null;
}

// A code as the Bytes line shows it: its bytes apart.
const spaced = (hex) => (hex.match(/../g) ?? []).join(' ');

export { read_code, why_unread, spaced };
