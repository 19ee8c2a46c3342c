// SPDX-License-Identifier: MIT
// Known answers of the values the page takes apart itself (model-facts.js on platform-model.js and
// encoding.js): the encoding correct rounding gives a text in binary16 and bfloat16, from
// Python's struct ('e') for binary16 and from the top half of the binary32 encoding, rounded by
// hand, for bfloat16; and in the extended formats whose integer bit is stored, x87's and m68k's,
// as their manuals lay them out (m68k's 16 unused bits after the exponent, and its lowest normal
// binade at a biased exponent of 0); and double-double's two doubles, from Python's fractions
// (the text rounded to 106 bits, the high double the nearest to that, the low double the rest).
import test from 'node:test';
import assert from 'node:assert';
import * as model_facts from '../../web/pure/model-facts.js';

// [format, text, encoding]
const cases = [
    ['binary16', '0.1', '2e66'],
    ['binary16', '-2', 'c000'],
    ['binary16', '65504', '7bff'], // the largest
    ['binary16', '65519', '7bff'], // below the overflow threshold
    ['binary16', '65520', '7c00'], // at it: infinity
    ['binary16', '0x1p-24', '0001'], // the smallest subnormal
    ['binary16', '0x1p-25', '0000'], // half of it, a tie to the even zero
    ['binary16', '0x1.8p-25', '0001'],
    ['binary16', '0x1p-14', '0400'], // the smallest normal
    ['binary16', '2049', '6800'], // a tie to the even 2048
    ['binary16', '2051', '6802'], // a tie to the even 2052
    ['binary16', '-0', '8000'],
    ['binary16', 'inf', '7c00'],
    ['binary16', '-nan', 'fe00'],
    ['bfloat16', '0.1', '3dcd'],
    ['bfloat16', '1', '3f80'],
    ['bfloat16', '257', '4380'], // a tie to the even 256
    ['bfloat16', '259', '4382'], // a tie to the even 260
    ['bfloat16', '3.4e38', '7f80'], // past the largest, 0x1.fep127, and its threshold
    ['bfloat16', '0x1p-133', '0001'], // the smallest subnormal
    ['x87', '0.1', '3ffbcccccccccccccccd'],
    ['x87', '1', '3fff8000000000000000'], // the integer bit stored
    ['x87', '0x1p-16382', '00018000000000000000'], // the smallest normal
    ['x87', '0x1p-16445', '00000000000000000001'], // the smallest subnormal, no integer bit
    ['x87', '0x1.fffffffffffffffep16383', '7ffeffffffffffffffff'], // the largest
    ['x87', 'inf', '7fff8000000000000000'],
    ['x87', '-nan', 'ffffc000000000000000'],
    ['m68k-extended', '0.1', '3ffb0000cccccccccccccccd'],
    ['m68k-extended', '0x1p-16383', '000000008000000000000000'], // the smallest normal
    ['m68k-extended', '0x1p-16446', '000000000000000000000001'], // the smallest subnormal
    ['m68k-extended', '0x1p-16382', '000100008000000000000000'],
    ['double-double', '0.1', '3fb999999999999abc5999999999999a'], // the high double above, the low negative
    ['double-double', '-0.1', 'bfb999999999999a3c5999999999999a'],
    ['double-double', '1', '3ff00000000000000000000000000000'],
    ['double-double', '1e300', '7e37e43c8800759cfad698fdc7ace0ca'],
    ['double-double', '0x1.fffffffffffff7ffffffffffff8p+1023', '7fefffffffffffff7c8ffffffffffffe'], // the largest
    ['double-double', '-inf', 'fff00000000000000000000000000000'],
];


for (const [format, text, bytes] of cases) {
    test(`${text} as ${format} is ${bytes}`, () => {
        assert.strictEqual(model_facts.answer(format, text).bytes, bytes);
    });
}

test('the neighbours of binary16\'s largest value are the one below and infinity', () => {
    const got = model_facts.answer('binary16', '65504');
    assert.deepStrictEqual([got.prev, got.next, got.prev_hex, got.next_hex], ['65472', 'inf', '0x1.ff8p+15', 'inf']);
});

test('from either zero the neighbours are the smallest subnormals', () => {
    const got = model_facts.answer('binary16', '0');
    assert.deepStrictEqual([got.class, got.prev_hex, got.next_hex], ['zero', '-0x1p-24', '0x1p-24']);
});

// [format, text, previous, next], in C99's hexadecimal form
const neighbours = [
    ['x87', '0x1p-16382', '0x1.fffffffffffffffcp-16383', '0x1.0000000000000002p-16382'], // to the largest subnormal
    ['x87', '0x1.fffffffffffffffcp-16383', '0x1.fffffffffffffff8p-16383', '0x1p-16382'],
    ['x87', '1', '0x1.fffffffffffffffep-1', '0x1.0000000000000002p+0'], // half a unit below a power of two
    ['x87', '0x1.fffffffffffffffep16383', '0x1.fffffffffffffffcp+16383', 'inf'],
    ['x87', '-inf', '-inf', '-0x1.fffffffffffffffep+16383'],
    ['m68k-extended', '0x1p-16383', '0x1.fffffffffffffffcp-16384', '0x1.0000000000000002p-16383'],
    ['m68k-extended', '0x1p-16382', '0x1.fffffffffffffffep-16383', '0x1.0000000000000002p-16382'],
    ['binary128', '1', '0x1.ffffffffffffffffffffffffffffp-1', '0x1.0000000000000000000000000001p+0'],
    // double-double's neighbours are the 106-bit format's
    ['double-double', '1', '0x1.ffffffffffffffffffffffffff8p-1', '0x1.000000000000000000000000008p+0'],
    ['double-double', '0.1', '0x1.99999999999999999999999999p-4', '0x1.9999999999999999999999999ap-4'],
    ['double-double', '0x1p-969', '0x1.ffffffffffffffffffffffffffp-970', '0x1.000000000000000000000000008p-969'],
    ['double-double', '0x1.fffffffffffff7ffffffffffff8p+1023', '0x1.fffffffffffff7ffffffffffffp+1023', 'inf'],
];

for (const [format, text, prev, next] of neighbours) {
    test(`the neighbours of ${text} as ${format}`, () => {
        const got = model_facts.answer(format, text);
        assert.deepStrictEqual([got.prev_hex, got.next_hex], [prev, next]);
    });
}

test('an encoding with a bit flipped reads back as its value', () => {
    assert.strictEqual(model_facts.from_encoding('binary16', '3c01'), '0x1.004p+0');
    assert.strictEqual(model_facts.from_encoding('bfloat16', '0001'), '0x1p-133');
    assert.strictEqual(model_facts.from_encoding('x87', '3fff0000000000000000'), '0x0p+0'); // the integer bit off
    assert.strictEqual(model_facts.from_encoding('m68k-extended', '3fff0001c000000000000000'), '0x1.8p+0'); // unused bit set
});
