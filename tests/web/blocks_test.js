// SPDX-License-Identifier: MIT
// Rows of numbers stored in blocks (MXFP8, MXFP6, MXFP4 and NVFP4) as the page works them out, under
// both rules of the scale, against blocks worked out by hand: each block's scale, and each
// element's code (as packed in the block), value scaled back, and error; which are clipped; what
// each rule loses; and what is refused of a row's text.
import test from 'node:test';
import assert from 'node:assert';
import * as blocks from '../../web/pure/blocks.js';
import { platform_named, platforms } from '../../web/pure/description.js';
import { largest_of } from '../../web/pure/format-values.js';
import { bit_length } from '../../web/pure/bigint-rounding.js';

const tiniest_float = '0.' + '0'.repeat(44) +
    '140129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125';
const two_to_minus_127 = '0.' + '0'.repeat(38) +
    '58774717541114375398436826861112283890933277838604376075437585313920862972736358642578125';

// The row's values of a text, which must read.
function values_of(text) {
    const { values, error } = blocks.read_values(text);
    assert.strictEqual(error, undefined, text);
    return values.map(({ value }) => value);
}

// The blocks as the page writes them: the scale's code and value, and each element's code,
// value and error, space-separated, and the indices of the clipped elements.
function written(name, rule, values, tensor) {
    const format = blocks.block_format(name);
    const bits = platform_named.format(format.element).bits;
    const q = blocks.quantize(name, rule, values, tensor);
    const all = (elements, part) => elements.map(part).join(' ');
    return {
        tensor: q.tensor_scale === null ? null
            : `${blocks.scale_digits(format.tensor_scale, q.tensor_scale.code)} ${blocks.full(q.tensor_scale.value)}`,
        blocks: q.blocks.map(({ scale, elements }) => ({
            scale: `${blocks.scale_digits(format.scale, scale.code)} ${blocks.full(scale.value)}`,
            codes: all(elements, (e) => blocks.packed_digits(bits, e.code)),
            values: all(elements, (e) => blocks.full(e.value)),
            errors: all(elements, (e) => blocks.full(e.error)),
            clipped: elements.filter((e) => e.clipped).map((e) => e.index),
        })),
    };
}

// [what, format, rule, with the row scale, text, row scale ("code value") or null, blocks]: each
// block { scale: "code value", codes, values, errors, clipped }, a part left out not checked.
const cases = [
    // 500 is past 448 × 2^0: OCP's scale clips it, the round-up rule's 2^1 does not.
    ['E4M3 clipped by OCP\'s rule', 'mxfp8-e4m3', 'ocp', false, '500 1 -3 0.1', null, [{
        scale: '7f 1', codes: '7e 38 c4 1d', values: '448 1 -3 0.1015625',
        errors: '-52 0 0 0.001562498509883880615234375', clipped: [0] }]],
    ['E4M3 not clipped by the round-up rule', 'mxfp8-e4m3', 'round-up', false, '500 1 -3 0.1', null, [{
        scale: '80 2', codes: '78 30 bc 15', values: '512 1 -3 0.1015625',
        errors: '12 0 0 0.001562498509883880615234375', clipped: [] }]],
    // 17 and 19 halfway between E4M3's neighbours (a step of 2 in [16, 32)): to the even one.
    ['E4M3 ties to even', 'mxfp8-e4m3', 'ocp', false, '256 17 19', null, [{
        scale: '7f 1', codes: '78 58 5a', values: '256 16 20', errors: '0 -1 1', clipped: [] }]],
    // The smallest float: 2^-157 wanted, 2^-127 taken; the element is 2^-22, below E4M3's 2^-9.
    ['the scale at 2^-127 for the smallest float', 'mxfp8-e4m3', 'ocp', false, '1.4e-45', null, [{
        scale: `00 ${two_to_minus_127}`, codes: '00', values: '0', errors: `-${tiniest_float}`, clipped: [] }]],
    ['E5M2 clipped by OCP\'s rule', 'mxfp8-e5m2', 'ocp', false, '57344 61440 1', null, [{
        scale: '7f 1', codes: '7b 7b 3c', values: '57344 57344 1', errors: '0 -4096 0', clipped: [1] }]],
    // 61440 / 2 = 30720 is halfway between 28672 and 32768.
    ['E5M2 by the round-up rule, a tie', 'mxfp8-e5m2', 'round-up', false, '57344 61440 1', null, [{
        scale: '80 2', codes: '77 78 38', values: '57344 65536 1', errors: '0 4096 0', clipped: [] }]],
    ['a NaN in an E5M2 block', 'mxfp8-e5m2', 'ocp', false, '1 nan 2', null, [{
        scale: 'ff nan', codes: '00 00 00', values: 'nan nan nan', errors: 'nan nan nan' }]],
    ['an infinity in an E5M2 block, and a float past the largest', 'mxfp8-e5m2', 'round-up', false, '1 2 1e39', null, [{
        scale: 'ff nan', values: 'nan nan nan' }]],
    // -7.75 past 7.5; 0.3 as a float is 2.4 E2M3 subnormal steps of 0.125.
    ['E2M3, negative values', 'mxfp6-e2m3', 'ocp', false, '-7.5 -7.75 0.3', null, [{
        scale: '7f 1', codes: '3f 3f 02', values: '-7.5 -7.5 0.25', errors: '0 0.25 -0.050000011920928955078125',
        clipped: [1] }]],
    // -7.75 / 2 = -3.875 halfway between 3.75 and 4; 0.3 / 2 is 1.2 steps.
    ['E2M3, negative values, round-up', 'mxfp6-e2m3', 'round-up', false, '-7.5 -7.75 0.3', null, [{
        scale: '80 2', codes: '37 38 01', values: '-7.5 -8 0.25', errors: '0 -0.25 -0.050000011920928955078125',
        clipped: [] }]],
    ['E3M2 clipped, and a negative subnormal', 'mxfp6-e3m2', 'ocp', false, '28 30 -0.0625', null, [{
        scale: '7f 1', codes: '1f 1f 21', values: '28 28 -0.0625', errors: '0 -2 0', clipped: [1] }]],
    // 15 halfway between 14 and 16; -2^-5 halfway between -0 and E3M2's -2^-4.
    ['E3M2 by the round-up rule, ties', 'mxfp6-e3m2', 'round-up', false, '28 30 -0.0625', null, [{
        scale: '80 2', codes: '1b 1c 20', values: '28 32 -0', errors: '0 2 0.0625', clipped: [] }]],
    // 1.25, 1.75, 5 and 0.25 each halfway between two E2M1 values: to the even code.
    ['E2M1 ties to even', 'mxfp4-e2m1', 'ocp', false, '4 1.25 1.75 5 0.25', null, [{
        scale: '7f 1', codes: '6 2 4 6 0', values: '4 1 2 4 0', errors: '0 -0.25 0.25 -1 -0.25', clipped: [] }]],
    ['a block of zeros', 'mxfp4-e2m1', 'ocp', false, '0 0 -0', null, [{
        scale: `00 ${two_to_minus_127}`, codes: '0 0 8', values: '0 0 -0', errors: '0 0 0', clipped: [] }]],
    ['a block of zeros, round-up', 'mxfp4-e2m1', 'round-up', false, '0 -0', null, [{
        scale: `00 ${two_to_minus_127}`, codes: '0 8', values: '0 -0' }]],
    // 32 values, then a block of one: 2^(0 - 2) and 2^(1 - 2).
    ['a short last block', 'mxfp4-e2m1', 'ocp', false, `${'1 '.repeat(32)}3`, null, [
        { scale: '7d 0.25', codes: '6 '.repeat(31) + '6', clipped: [] },
        { scale: '7e 0.5', codes: '7', values: '3', errors: '0', clipped: [] }]],
    ['a short last block, round-up', 'mxfp4-e2m1', 'round-up', false, `${'1 '.repeat(32)}-3`, null, [
        { scale: '7d 0.25', clipped: [] }, { scale: '7e 0.5', codes: 'f', values: '-3' }]],
    // 7 / 6 = 1.1666… as E4M3, to nearest 1.125; 7 / 1.125 = 6.2 past 6.
    ['NVFP4 without the row scale', 'nvfp4', 'ocp', false, '1 2 3 6 7 -5', null, [{
        scale: '39 1.125', codes: '2 4 5 7 7 e', values: '1.125 2.25 3.375 6.75 6.75 -4.5',
        errors: '0.125 0.25 0.375 0.75 -0.25 0.5', clipped: [4] }]],
    // upward: 1.25; 1 / 1.25 = 0.8, 2 / 1.25 = 1.6, 3 / 1.25 = 2.4, 4.8, 5.6, -4.
    ['NVFP4 without the row scale, round-up', 'nvfp4', 'round-up', false, '1 2 3 6 7 -5', null, [{
        scale: '3a 1.25', codes: '2 3 4 6 7 e', values: '1.25 1.875 2.5 5 7.5 -5',
        errors: '0.25 -0.125 -0.5 -1 0.5 0', clipped: [] }]],
    // s = 7 / 2688 as a float is 11184811 · 2^-32, a little above; (7 / 6) / s a little below 448.
    ['NVFP4 with the row scale', 'nvfp4', 'ocp', true, '1 7 -5', '3b2aaaab 0.00260416674427688121795654296875', [{
        scale: '7e 448', codes: '2 7 e',
        values: '1.16666670143604278564453125 7.0000002086162567138671875 -4.666666805744171142578125', clipped: [] }]],
    ['NVFP4 with the row scale, round-up', 'nvfp4', 'round-up', true, '1 7 -5', '3b2aaaab 0.00260416674427688121795654296875', [{
        scale: '7e 448', codes: '2 7 e' }]],
    // past 448 × 6 the E4M3 scale saturates at 448, and 2689 / 448 is past 6
    ['NVFP4 with the scale saturated', 'nvfp4', 'round-up', false, '2689', null, [{
        scale: '7e 448', codes: '7', values: '2688', clipped: [0] }]],
    ['a NaN in an NVFP4 block', 'nvfp4', 'ocp', false, '1 -inf', null, [{ scale: '7f nan', values: 'nan nan' }]],
    ['an infinity in the row, with the row scale', 'nvfp4', 'ocp', true, `${'1 '.repeat(16)}inf`, '7fc00000 nan', [
        { scale: '7f nan' }, { scale: '7f nan' }]],
    ['a row of zeros, with the row scale', 'nvfp4', 'round-up', true, '0 0', '3f800000 1', [
        { scale: '00 0', codes: '0 0', values: '0 0' }]],
];

test('blocks worked out by hand, for every format and both rules', () => {
    for (const [what, name, rule, tensor, text, row_scale, expected] of cases) {
        const got = written(name, rule, values_of(text), tensor);
        assert.strictEqual(got.tensor, row_scale, `${what}: the row scale`);
        assert.strictEqual(got.blocks.length, expected.length, `${what}: blocks`);
        expected.forEach((block, i) => {
            for (const [part, want] of Object.entries(block)) {
                assert.deepStrictEqual(got.blocks[i][part], want, `${what}: block ${i}'s ${part}`);
            }
        });
    }
    const formats = new Set(cases.map(([, name, rule]) => `${name} ${rule}`));
    for (const { name } of platforms.block_formats) {
        for (const rule of blocks.rules) {
            assert.ok(formats.has(`${name} ${rule}`), `no case of ${name} by ${rule}`);
        }
    }
});

// OCP's scale past what a float's amax reaches: 2^129 / 2^2 is the largest scale, 2^127, and
// 2^130 / 2^2 has none, the NaN scale.
test('the E8M0 scale at 2^127, and past it', () => {
    const two_to = (e) => ({ negative: false, m: 1n, e });
    const scale = (e) => blocks.quantize('mxfp4-e2m1', 'ocp', [two_to(e)]).blocks[0].scale;
    assert.deepStrictEqual(scale(129), { code: 254, value: { negative: false, m: 1n, e: 127 } });
    assert.deepStrictEqual(scale(130), { code: 255, value: null });
    // The largest float, 2^128 - 2^104, by the round-up rule: 2^128 / 6 < 2^126.
    const largest = blocks.quantize('mxfp4-e2m1', 'round-up', values_of('3.4028234663852886e38')).blocks[0];
    assert.deepStrictEqual([largest.scale.code, largest.elements[0].clipped], [126 + 127, false]);
});

test('what each rule loses: the RMS and the largest error relative to the block\'s largest value', () => {
    // errors -52, 0, 0, 0.0015625 of 500 by OCP's rule; 12, 0, 0, 0.0015625 by round-up
    const row = values_of('500 1 -3 0.1');
    const lost = (rule) => blocks.losses(blocks.quantize('mxfp8-e4m3', rule, row).blocks);
    assert.deepStrictEqual(lost('ocp'), { rms: '0.05200', largest: '0.1040', clipped: 1, nan_blocks: 0 });
    assert.deepStrictEqual(lost('round-up'), { rms: '0.01200', largest: '0.02400', clipped: 0, nan_blocks: 0 });
    // A block of NaN scale is counted apart; a row of them has no error to say.
    assert.deepStrictEqual(blocks.losses(blocks.quantize('mxfp8-e4m3', 'ocp', values_of('1 nan')).blocks),
        { rms: null, largest: null, clipped: 0, nan_blocks: 1 });
    // Two blocks: an exact block of 1s, and 5 and 4, the tie 5 stored as 4 (error -1, relative
    // 1/5): rms √((1/25) / 34).
    const two = blocks.quantize('mxfp4-e2m1', 'ocp', values_of(`${'1 '.repeat(32)}5 4`)).blocks;
    assert.deepStrictEqual(blocks.losses(two), { rms: '0.03430', largest: '0.2000', clipped: 0, nan_blocks: 0 });
});

test('a row\'s text: blanks, commas and line breaks between numbers; what is no number, and too many', () => {
    assert.deepStrictEqual(blocks.read_values('1, 2\t0x1p-3\n\n-inf,,nan').values.map((v) => v.text),
        ['1', '2', '0x1p-3', '-inf', 'nan']);
    assert.deepStrictEqual(blocks.read_values('').values, []);
    assert.deepStrictEqual(blocks.read_values('1 2 abc'), { error: '“abc”, number 3 is not a number.' });
    assert.deepStrictEqual(blocks.read_values('1\n2 1.5x'), { error: '“1.5x”, number 3, on line 2, is not a number.' });
    assert.deepStrictEqual(blocks.read_values('1 '.repeat(4096)).values.length, 4096);
    assert.deepStrictEqual(blocks.read_values('1 '.repeat(4097)), { error: '4,097 numbers: a row holds 4,096 at most.' });
    // each rounded to the nearest float, ties to even: 16777217 is halfway between two
    assert.deepStrictEqual(values_of('16777217 16777219 -1e39').map(blocks.full), ['16777216', '16777220', '-inf']);
});

test('each block format\'s facts hold together with its element and scale formats', () => {
    assert.ok(platforms.block_formats.length > 0, 'no block formats');
    for (const format of platforms.block_formats) {
        const element = platform_named.format(format.element);
        assert.ok(platforms.machine_learning_formats.includes(format.element), `${format.name}: element ${format.element}`);
        const largest = largest_of(element);
        assert.strictEqual(format.emax_elem, bit_length(largest.m) - 1 + largest.e, `${format.name}: emax_elem`);
        assert.ok(platforms.scale_formats.some((s) => s.name === format.scale) || platform_named.format(format.scale),
            `${format.name}: scale ${format.scale}`);
    }
});
