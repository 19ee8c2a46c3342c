// SPDX-License-Identifier: MIT
// OCP's formats of machine learning as the page works them out: FP8 E4M3 and E5M2 (OFP8 1.0),
// FP6 E2M3 and E3M2 and FP4 E2M1 (MX 1.0). Every code decoded, against values worked out by
// hand from each format's bits and bias; the rounding of a text at each kind of tie and at each
// overflow threshold, with what a conversion that saturates gives; and every code from its code
// to the text of its value and back.
import test from 'node:test';
import assert from 'node:assert';
import { platform_named, platforms } from '../../web/pure/description.js';
import * as encoding from '../../web/pure/encoding.js';
import * as exact_decimal from '../../web/pure/exact-decimal.js';
import * as figures from '../../web/pure/figures.js';
import { interval_words } from '../../web/pure/inspection-words.js';
import * as model_facts from '../../web/pure/model-facts.js';
import { correctly_rounded } from '../../web/pure/platform-model.js';
import { read_code, why_unread } from '../../web/pure/typed-code.js';
import { tabled, value_table } from '../../web/pure/value-tables.js';

const format = platform_named.format;
const names = ['e4m3', 'e5m2', 'e2m3', 'e3m2', 'e2m1'];

// A decoded code as text: its value in full, -0, inf, -inf, nan or -nan.
function value_of(name, code) {
    const value = encoding.decode(format(name), BigInt(code));
    const sign = value.negative ? '-' : '';
    if (value.kind !== undefined) {
        return sign + (value.kind === 'nan' ? 'nan' : 'inf');
    }
    const digits = exact_decimal.text_of(exact_decimal.of_binary({ m: value.m, e: value.e }));
    return sign + digits;
}

test('the description lists the five formats, as the page shows them', () => {
    assert.deepStrictEqual(platforms.machine_learning_formats, names);
    // [name, bits, exponent bits, bias]
    const layouts = [['e4m3', 8, 4, 7], ['e5m2', 8, 5, 15], ['e2m3', 6, 2, 1], ['e3m2', 6, 3, 3], ['e2m1', 4, 2, 1]];
    for (const [name, bits, exponent_bits, bias] of layouts) {
        const { bias: laid } = encoding.layout(format(name));
        assert.deepStrictEqual([format(name).bits, format(name).exponent_bits, laid], [bits, exponent_bits, bias], name);
    }
});

test('the codes at each format\'s edges, decoded', () => {
    // [format, code, value]: worked out by hand as (-1)^s 2^(e - bias) 1.f, or 2^(1 - bias) 0.f
    const codes = [
        ['e4m3', 0x00, '0'], ['e4m3', 0x80, '-0'],
        ['e4m3', 0x01, '0.001953125'], // 2^-9, the smallest subnormal
        ['e4m3', 0x07, '0.013671875'], // 7 * 2^-9, the largest subnormal
        ['e4m3', 0x08, '0.015625'], // 2^-6, the smallest normal
        ['e4m3', 0x38, '1'],
        ['e4m3', 0x78, '256'], // the top exponent holds numbers: no infinity
        ['e4m3', 0x7e, '448'], ['e4m3', 0xfe, '-448'], // 2^8 * 1.75, the largest
        ['e4m3', 0x7f, 'nan'], ['e4m3', 0xff, '-nan'], // S.1111.111, the only NaNs
        ['e5m2', 0x01, '0.0000152587890625'], // 2^-16
        ['e5m2', 0x04, '0.00006103515625'], // 2^-14
        ['e5m2', 0x3c, '1'],
        ['e5m2', 0x7b, '57344'], // 2^15 * 1.75
        ['e5m2', 0x7c, 'inf'], ['e5m2', 0xfc, '-inf'],
        ['e5m2', 0x7d, 'nan'], ['e5m2', 0x7e, 'nan'], ['e5m2', 0x7f, 'nan'], ['e5m2', 0xfd, '-nan'],
        ['e2m3', 0x01, '0.125'], ['e2m3', 0x07, '0.875'], ['e2m3', 0x08, '1'],
        ['e2m3', 0x1f, '7.5'], ['e2m3', 0x3f, '-7.5'], ['e2m3', 0x20, '-0'], // 2^2 * 1.875
        ['e3m2', 0x01, '0.0625'], ['e3m2', 0x04, '0.25'], ['e3m2', 0x0c, '1'],
        ['e3m2', 0x1f, '28'], ['e3m2', 0x3f, '-28'], // 2^4 * 1.75
        ['e2m1', 0x8, '-0'], ['e2m1', 0xf, '-6'],
    ];
    for (const [name, code, value] of codes) {
        assert.strictEqual(value_of(name, code), value, `${name} ${code.toString(16)}`);
    }
    // FP4's whole value set
    const fp4 = Array.from({ length: 16 }, (_, code) => value_of('e2m1', code));
    assert.deepStrictEqual(fp4, ['0', '0.5', '1', '1.5', '2', '3', '4', '6', '-0', '-0.5', '-1', '-1.5', '-2', '-3', '-4', '-6']);
});

test('every code of each format: its NaNs and infinities, and the numbers in order', () => {
    // [format, codes, NaN codes, infinity codes]
    const counts = [['e4m3', 256, 2, 0], ['e5m2', 256, 6, 2], ['e2m3', 64, 0, 0], ['e3m2', 64, 0, 0], ['e2m1', 16, 0, 0]];
    for (const [name, codes, nans, infinities] of counts) {
        const f = format(name);
        const values = Array.from({ length: codes }, (_, code) => encoding.decode(f, BigInt(code)));
        assert.strictEqual(values.filter((v) => v.kind === 'nan').length, nans, `${name}: NaNs`);
        assert.strictEqual(values.filter((v) => v.kind === 'infinity').length, infinities, `${name}: infinities`);
        // the positive numbers, code by code, each above the last
        const positive = values.slice(0, codes / 2).filter((v) => v.kind === undefined)
            .map((v) => Number(v.m) * 2 ** v.e);
        assert.ok(positive.every((v, i) => i === 0 || v > positive[i - 1]), `${name}: in order`);
        assert.strictEqual(positive.length, codes / 2 - nans / 2 - infinities / 2, `${name}: numbers`);
    }
});

test('a text rounded to nearest, ties to even, and what each conversion gives past the largest', () => {
    // [format, text, value, saturated (the largest, where the text is past it) or null]
    const roundings = [
        ['e4m3', '1.0625', '1', null], // a tie between 1 and 1.125: to 1, even
        ['e4m3', '1.1875', '1.25', null], // between 1.125 and 1.25: to 1.25, even
        ['e4m3', '0.0009765625', '0', null], // half the smallest subnormal: to 0
        ['e4m3', '0.0029296875', '0.00390625', null], // between 2^-9 and 2^-8: to 2^-8
        ['e4m3', '-1e-50', '-0', null],
        ['e4m3', '464', '448', null], // the threshold, a tie: to 448, even
        ['e4m3', '464.000001', 'nan', '448'],
        ['e4m3', '480', 'nan', '448'],
        ['e4m3', '-500', '-nan', '-448'],
        ['e4m3', 'inf', 'nan', '448'],
        ['e5m2', '1.125', '1', null], ['e5m2', '1.375', '1.5', null],
        ['e5m2', '61439.999', '57344', null],
        ['e5m2', '61440', 'inf', '57344'], // the threshold, a tie: to 2^16, even, past the largest
        ['e5m2', '-1e9', '-inf', '-57344'],
        ['e2m3', '7.25', '7', null], // between 7 and 7.5: to 7, even
        ['e2m3', '7.2500001', '7.5', null],
        ['e2m3', '7.75', '7.5', '7.5'], // a tie with 8, past the largest: saturated
        ['e2m3', '0.0625', '0', null],
        ['e3m2', '26', '24', null], // between 24 and 28: to 24, even
        ['e3m2', '30', '28', '28'],
        ['e3m2', 'inf', '28', '28'],
        ['e2m1', '5', '4', null], // between 4 and 6: to 4, even
        ['e2m1', '2.5', '2', null],
        ['e2m1', '0.25', '0', null], ['e2m1', '0.75', '1', null],
        ['e2m1', '6.9', '6', null],
        ['e2m1', '7', '6', '6'], ['e2m1', '-7', '-6', '-6'],
    ];
    for (const [name, text, value, saturated] of roundings) {
        const facts = model_facts.answer(name, text);
        const shown = facts.class === 'nan' && facts.sign === '-' ? '-nan' : facts.exact;
        const figure = figures.of(name, text, facts);
        assert.deepStrictEqual([shown, figure.saturated?.value ?? null], [value, saturated], `${text} as ${name}`);
    }
});

test('past the largest, each mode in words', () => {
    const words = (name, text) => figures.of(name, text, model_facts.answer(name, text)).saturated.words;
    assert.strictEqual(words('e4m3', '500'), '448 where the conversion saturates; NaN where it does not');
    assert.strictEqual(words('e5m2', '-1e6'), '-57344 where the conversion saturates; infinity where it does not');
    assert.strictEqual(words('e2m1', '100'), '6: the format has no infinity, and the conversion saturates');
    // both infinities in both FP8 formats: a saturating conversion gives the largest of the sign
    // (OFP8's table of conversions), E5M2 otherwise the infinity, E4M3 its NaN
    const infinities = [['e4m3', 'inf', '448', 'nan'], ['e4m3', '-inf', '-448', '-nan'],
        ['e5m2', 'inf', '57344', 'inf'], ['e5m2', '-inf', '-57344', '-inf']];
    for (const [name, text, saturated, stored] of infinities) {
        const facts = model_facts.answer(name, text);
        assert.deepStrictEqual([figures.of(name, text, facts).saturated?.value, facts.exact], [saturated, stored], `${text} as ${name}`);
    }
    // the largest's numbers where every conversion saturates, and the NaN's of E4M3
    assert.deepStrictEqual(['high', 'closed'].map((k) => figures.of('e2m1', '6', model_facts.answer('e2m1', '6')).interval[k]),
        ['inf', [false, true]]); // 5, a tie, goes to 4
    const note = (name, text) => interval_words(figures.types[name], { class: 'normal', sign: text[0] === '-' ? '-' : '+' },
        figures.of(name, text, model_facts.answer(name, text)).interval).note;
    for (const [name, text] of [['e2m1', '6'], ['e2m1', '-6'], ['e2m3', '7.5'], ['e3m2', '-28']]) {
        assert.match(note(name, text), /^The end is out: .* the neighbour's\. The format has no infinity, and a conversion saturates/, `${text} as ${name}`);
    }
    assert.deepStrictEqual(['low', 'high', 'closed'].map((k) => figures.of('e4m3', '500', model_facts.answer('e4m3', '500')).interval[k]),
        ['464', 'inf', [false, true]]);
});

test('FP6 and FP4 have no code for a NaN', () => {
    for (const name of ['e2m3', 'e3m2', 'e2m1']) {
        assert.strictEqual(model_facts.has_code(name, 'nan'), false, name);
        assert.strictEqual(model_facts.has_code(name, 'inf'), true, name); // saturated
    }
    assert.strictEqual(model_facts.has_code('e4m3', '-nan'), true);
});

test('every code from its code to the text of its value and back, or why not', () => {
    for (const name of names) {
        const f = format(name);
        const digits = 2 * Math.ceil(f.bits / 8); // two a byte, FP4's four bits too
        for (let code = 0; code < 2 ** f.bits; code++) {
            const hex = code.toString(16).padStart(digits, '0');
            assert.deepStrictEqual(read_code(f, name, hex), { hex }, `${name} ${hex} typed`);
            const text = model_facts.from_encoding(name, hex);
            const got = model_facts.answer(name, text).bytes;
            const why = why_unread(f, hex, text, got);
            // only E5M2's NaNs other than the quiet one with no payload are read from no text
            const payload = name === 'e5m2' && (code & 0x7c) === 0x7c && (code & 3) !== 0 && (code & 3) !== 2;
            assert.strictEqual(why === null, !payload, `${name} ${hex}: ${text} is read as ${got} (${why})`);
        }
    }
    // a code of FP6 is six bits: two hex digits, the top two bits clear
    assert.deepStrictEqual(read_code(format('e2m3'), 'FP6 E2M3', '40'),
        { problem: '40 has more than 6 bits: the FP6 E2M3\'s code runs from 00 to 3f.' });
    // FP4's four bits in two digits, as Bytes and In memory write them, or in one
    assert.deepStrictEqual(read_code(format('e2m1'), 'FP4 E2M1', '16'),
        { problem: '16 has more than 4 bits: the FP4 E2M1\'s code runs from 00 to 0f.' });
    assert.deepStrictEqual(['7', '07', '0'].map((typed) => read_code(format('e2m1'), 'FP4 E2M1', typed)),
        [{ hex: '07' }, { hex: '07' }, { hex: '00' }]);
    assert.deepStrictEqual(read_code(format('e2m1'), 'FP4 E2M1', '070'),
        { problem: '3 hex digits: the FP4 E2M1\'s code has 2 hex digits.' });
});

test('the tables of every value: FP6 and FP4, the field of more bits down the rows', () => {
    assert.deepStrictEqual(tabled(names), ['e2m3', 'e3m2', 'e2m1']);
    // FP4 whole, by hand: 2^(e - 1) 1.f, or 0.f where e is 0
    const fp4 = value_table('e2m1');
    assert.deepStrictEqual([fp4.down, fp4.across, fp4.columns], ['exponent', 'fraction', ['0', '1']]);
    assert.deepStrictEqual(fp4.rows.map((row) => [row.bits, ...row.cells.map((cell) => `${cell.code}=${cell.value}`)]), [
        ['00', '00=0', '01=0.5'], ['01', '02=1', '03=1.5'], ['10', '04=2', '05=3'], ['11', '06=4', '07=6']]);
    // E2M3 has more fraction bits than exponent bits, and so its fractions go down the rows
    const e2m3 = value_table('e2m3');
    assert.deepStrictEqual([e2m3.down, e2m3.across, e2m3.columns], ['fraction', 'exponent', ['00', '01', '10', '11']]);
    assert.deepStrictEqual(e2m3.rows[3].bits, '011');
    assert.deepStrictEqual(e2m3.rows[3].cells.map((cell) => cell.value), ['0.375', '1.375', '2.75', '5.5']);
    // FP6's corners and a cell inside: [format, exponent, fraction, code, value]
    const cells = [
        ['e2m3', '00', '001', '01', '0.125'], ['e2m3', '00', '111', '07', '0.875'], ['e2m3', '01', '000', '08', '1'],
        ['e2m3', '10', '011', '13', '2.75'], ['e2m3', '11', '111', '1f', '7.5'],
        ['e3m2', '000', '01', '01', '0.0625'], ['e3m2', '001', '00', '04', '0.25'], ['e3m2', '011', '00', '0c', '1'],
        ['e3m2', '101', '10', '16', '6'], ['e3m2', '111', '11', '1f', '28'],
    ];
    for (const [name, exponent, fraction, code, value] of cells) {
        const table = value_table(name);
        const [row, column] = table.down === 'exponent' ? [exponent, fraction] : [fraction, exponent];
        const cell = table.rows.find((r) => r.bits === row).cells[table.columns.indexOf(column)];
        assert.deepStrictEqual(cell, { code, value }, `${name} ${exponent} ${fraction}`);
    }
    // each positive code once, no table wider than five columns, each value as its code decodes
    for (const name of tabled(names)) {
        const table = value_table(name);
        const flat = table.rows.flatMap((row) => row.cells);
        const codes = flat.map((cell) => parseInt(cell.code, 16));
        assert.deepStrictEqual([...codes].sort((a, b) => a - b), [...Array(2 ** (format(name).bits - 1)).keys()], name);
        assert.ok(table.columns.length <= 4, name);
        assert.deepStrictEqual(flat.map((cell) => cell.value), codes.map((code) => value_of(name, code)), name);
    }
});

test('a row says what became of the text beside its value: saturated, past the largest, or stored as zero', () => {
    // [size, text, the row's note]
    const cases = [
        ['e2m3', '464', 'saturated: past the largest value'],
        ['e2m1', '-464', 'saturated: past the largest value'],
        ['e2m3', 'inf', 'saturated: past the largest value'],
        ['e4m3', '500', 'past the largest value, 448, which a saturating conversion gives'],
        ['e4m3', '-inf', 'past the largest value, -448, which a saturating conversion gives'],
        ['e4m3', '464', null], // the tie below the threshold goes to 448
        ['e5m2', '61440', 'past the largest value, 57344, which a saturating conversion gives'],
        ['e5m2', 'inf', 'an infinity, 57344 where a conversion saturates'], // read and stored as it is
        ['e5m2', '-infinity', 'an infinity, -57344 where a conversion saturates'],
        ['f16', '1e9', 'past the largest value, 65504'],
        ['e2m1', '0.1', 'underflow: too small, stored as zero'],
        ['e2m1', '-0.25', 'underflow: too small, stored as zero'], // a tie, to the even 0
        ['e2m1', '0.2500001', null],
        ['e2m1', '0', null],
        ['bf16', '1e-50', 'underflow: too small, stored as zero'],
        ['e4m3', 'nan', null],
    ];
    for (const [size, text, note] of cases) {
        assert.strictEqual(figures.row_note(size, correctly_rounded(figures.types[size].format.name, text)), note,
            `${size} ${text}`);
    }
});
