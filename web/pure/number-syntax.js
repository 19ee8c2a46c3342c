// SPDX-License-Identifier: MIT
// C's number syntax, as strtof, strtod and strtold read a text in the C locale: the page's one
// reader of it. The platform model, the exact decimals, the verdict and the inspector's notes all
// ask here what was read.

// C's subject sequence, in the C locale: blanks, a sign, then a hexadecimal or decimal
// number, an infinity or a NaN.
const blanks = /^[ \t\n\v\f\r]*/;
const hex_number = /^0[xX](?:([0-9a-fA-F]+)(?:\.([0-9a-fA-F]*))?|\.([0-9a-fA-F]+))(?:[pP]([+-]?[0-9]+))?/;
const decimal_number = /^(?:([0-9]+)(?:\.([0-9]*))?|\.([0-9]+))(?:[eE]([+-]?[0-9]+))?/;
const special = [['infinity', /^(?:infinity|inf)/i], ['nan', /^nan(?:\([0-9A-Za-z_]*\))?/i]];

// Where text's subject sequence begins, after its blanks and sign.
function after_blanks_and_sign(text) {
    const at = blanks.exec(text)[0].length;
    return text[at] === '-' || text[at] === '+' ? at + 1 : at;
}

// What C reads of text: its kind (hex, decimal, infinity, nan or none), its sign, the length
// read, and for a number its digits, how many of them stand after the point, and its exponent.
function read(text) {
    const negative = text[blanks.exec(text)[0].length] === '-';
    const at = after_blanks_and_sign(text);
    const rest = text.slice(at);
    const number = (kind, m) => {
        const [whole, before = '', after = '', only = '', exponent = '0'] = m;
        const fraction = before === '' ? only : after;
        return { kind, negative, length: at + whole.length, digits: before + fraction,
            after_point: fraction.length, exponent };
    };
    const hex = hex_number.exec(rest);
    if (hex !== null) {
        return number('hex', hex);
    }
    for (const [kind, pattern] of special) {
        const m = pattern.exec(rest);
        if (m !== null) {
            return { kind, negative, length: at + m[0].length };
        }
    }
    const decimal = decimal_number.exec(rest);
    return decimal === null ? { kind: 'none', negative: false, length: 0 } : number('decimal', decimal);
}

export { after_blanks_and_sign, read };
