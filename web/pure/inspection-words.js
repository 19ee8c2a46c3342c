// SPDX-License-Identifier: MIT
// An inspection in words: a value's class, the C function's report, an encoding's fields, and
// the interval of numbers stored as the value; and the encoding that a flip of one of its bits
// gives. The inspector (page/inspector.js) puts them in its elements; nothing here touches the
// page.
import * as encoding from './encoding.js';

// The words for a value's class, and for the library's report.
const class_words = {
    normal: 'normal', subnormal: 'subnormal', zero: 'zero', infinity: 'infinity', nan: 'NaN',
};

function report_words(report, type, facts) {
    const returned = `${type.call} returned ${facts.hex}`;
    switch (report) {
    case 'invalid':
        return `Nothing convertible: ${type.call} read no number, and returned 0.`;
    case 'overflow':
        return `Too large (overflow): ${type.call} set ERANGE, and ${returned}.`;
    case 'underflow':
        return `Too small to store without loss (underflow: tiny and inexact): ${type.call} ` +
            `set ERANGE, and ${returned}.`;
    default:
        return '';
    }
}


// An encoding's fields in words: the exponent and what it means, and the leading bit of the
// significand, implicit or stored; a pair's two doubles in turn.
function fields_words(format, bits) {
    const element = encoding.element_of(format);
    if (element !== null) {
        const half = bits.length / 2;
        return `two doubles, whose sum is the value; the high double: ${fields_words(element, bits.slice(0, half))}; ` +
            `the low double: ${fields_words(element, bits.slice(half))}`;
    }
    const { exponent_bits, unused_bits, explicit, bias, fraction_bits, top_codes } = encoding.layout(format);
    const biased = parseInt(bits.slice(1, 1 + exponent_bits), 2);
    const significand = bits.slice(1 + exponent_bits + unused_bits);
    const integer = explicit ? significand[0] : null;
    const unused = unused_bits > 0 ? `; ${unused_bits} unused bits` : '';
    const fraction = significand.slice(explicit ? 1 : 0);
    if (biased === 2 ** exponent_bits - 1 && top_codes === 'infinity_and_nan') {
        return `sign ${bits[0]}; exponent field all ones: ${/1/.test(fraction) ? 'NaN' : 'infinity'}${unused}` +
            (integer === null ? '' : `; integer bit ${integer}`);
    }
    if (biased === 2 ** exponent_bits - 1 && top_codes === 'nan_at_all_ones' && !/0/.test(fraction)) {
        return `sign ${bits[0]}; exponent and fraction all ones: NaN, the format's only one, with no infinity`;
    }
    const leading = integer === null ? `the implicit bit ${biased === 0 ? 0 : 1}` : `the integer bit ${integer}, stored`;
    const scale = encoding.unit_exponent(format, biased) + fraction_bits;
    return `sign ${bits[0]}; exponent field ${biased}` +
        (biased === 0
            ? `: ${integer === '1' ? 'the lowest binade' : 'subnormal or zero'}, 2^${scale} with ${leading}`
            : ` − bias ${bias} = ${biased - bias}, with ${leading}`) +
        `${unused}; ${fraction_bits} bit${fraction_bits === 1 ? '' : 's'} of fraction`;
}

// The encoding (hex digits, the most significant first) with one bit flipped, counted from the
// least significant.
function flipped(hex, bit) {
    const digits = hex.split('');
    const at = digits.length - 1 - Math.floor(bit / 4);
    digits[at] = (parseInt(digits[at], 16) ^ (1 << (bit % 4))).toString(16);
    return digits.join('');
}

// The interval of numbers stored as a value that is not a NaN (figures.js works it out) in
// words: the range, and a note on its ends.
function interval_words(type, facts, interval) {
    const { low, high, even, saturates } = interval;
    const range = low === '-inf' ? `Every number up to ${high} is stored as this value.`
        : high === 'inf' ? `Every number from ${low} on is stored as this value.`
            : `Every number from ${low} to ${high} is stored as this value.`;
    const pair = type.element === null ? ''
        : ` The neighbours and these numbers are those of the ${type.format.precision}-bit significand ` +
          'that glibc rounds a text to: a pair of doubles holds other sums too, which no text is read as.';
    const zero = `Both ends are in: ${facts.sign === '-' ? '-0' : '0'} itself, and the number halfway to the ` +
        'smallest subnormal, which goes to the even significand, zero\'s. A zero keeps the sign of the numbers stored as it.';
    // Where a tie between this value and a neighbour goes.
    const tie = `goes to the even significand, ${even ? 'this one' : 'the neighbour\'s'}.`;
    const note = (facts.class === 'infinity'
        ? 'The end is in: the overflow threshold, halfway past the largest value, goes to infinity too.'
        : facts.class === 'nan' ? 'The end is out: the overflow threshold, halfway past the largest value, goes to ' +
            'the largest, whose significand is even. Past it a conversion that does not saturate gives NaN, ' +
            'as the format has no infinity.'
        : facts.class === 'zero' ? zero
        : saturates ? `The end is ${even ? 'in' : 'out'}: a number halfway to the neighbour ${tie} The format has no ` +
            'infinity, and a conversion saturates: every number past the largest value is stored as it.'
        : `${even ? 'Both ends are in' : 'Neither end is in'}: a number halfway to a neighbour ${tie}`) + pair;
    return { range, note };
}

export { class_words, report_words, fields_words, flipped, interval_words };
