// SPDX-License-Identifier: MIT
// Every value of a format small enough to read whole (FP6 and FP4 have 64 and 16 codes), as a
// table of its positive codes by their two fields: the field of more bits down the rows, the
// other across the columns, so that no table is more than five columns wide. A code is the sign
// bit, then the exponent field, then the fraction field; a negative code, the sign bit set,
// holds the negative of its positive code's value.
import { platform_named } from './description.js';
import * as encoding from './encoding.js';
import { exact_text, hex_digits } from './model-facts.js';

// The formats of `names` that are read whole: none of more than six bits.
const tabled = (names) => names.filter((name) => platform_named.format(name).bits <= 6);

// The table of a format (named as the description names it): the fields down its rows and across
// its columns ('exponent' or 'fraction'), the bits of each column, and its rows, each the bits of
// its field with a cell a column: the code in hex and its value in full.
function value_table(name) {
    const format = platform_named.format(name);
    const { exponent_bits, fraction_bits } = encoding.layout(format);
    const fields = (width) => Array.from({ length: 2 ** width }, (_, n) => n.toString(2).padStart(width, '0'));
    const bits = { exponent: fields(exponent_bits), fraction: fields(fraction_bits) };
    const [down, across] = exponent_bits >= fraction_bits ? ['exponent', 'fraction'] : ['fraction', 'exponent'];
    const cell = ({ exponent, fraction }) => {
        const code = BigInt(parseInt(exponent + fraction, 2));
        return { code: hex_digits(format, code), value: exact_text(encoding.decode(format, code)) };
    };
    const row_of = (row) => ({ bits: row, cells: bits[across].map((column) => cell({ [down]: row, [across]: column })) });
    return { down, across, columns: bits[across], rows: bits[down].map(row_of) };
}

export { tabled, value_table };
