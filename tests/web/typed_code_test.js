// SPDX-License-Identifier: MIT
// A code typed into an inspector (typed-code.js): what counts as a whole code, and why a code is
// read from no text, with codes worked out by hand from each format's layout; and the round
// trip from a code to the box's text and back to the code, on every platform the page models,
// for the codes at each format's edges.
import test from 'node:test';
import assert from 'node:assert';
import { size_named, sizes } from '../../web/pure/command.js';
import { platform_named, platforms } from '../../web/pure/description.js';
import * as encoding from '../../web/pure/encoding.js';
import { largest_of } from '../../web/pure/format-values.js';
import * as model_facts from '../../web/pure/model-facts.js';
import { written } from '../../web/pure/platform-model.js';
import { read_code, why_unread } from '../../web/pure/typed-code.js';

const format = platform_named.format;

// [format, typed, ended, what read_code gives]
const typed = [
    ['binary32', '3dcccccd', false, { hex: '3dcccccd' }],
    ['binary32', ' 0x3DCC CCCD\n', false, { hex: '3dcccccd' }],
    ['binary32', '0X3dcccccd', false, { hex: '3dcccccd' }],
    ['binary32', '3dcc', false, { partial: true }],
    ['binary32', '', false, { partial: true }],
    ['binary32', '3dcc', true, { problem: '4 hex digits: the float\'s code has 8 hex digits.' }],
    ['binary32', '3dcccccd0', false, { problem: '9 hex digits: the float\'s code has 8 hex digits.' }],
    ['binary32', '3dcg', false, { problem: '“g” is not a hex digit: a code is written with 0 to 9 and a to f.' }],
    ['binary32', '3d0x', false, { problem: '“x” is not a hex digit: a code is written with 0 to 9 and a to f.' }],
    ['binary16', '3c00', false, { hex: '3c00' }],
    ['x87', '3fff 8000 0000 0000 0000', false, { hex: '3fff8000000000000000' }],
    ['m68k-extended', '3fff0000800000000000000', false, { partial: true }], // 23 of 24
    ['double-double', '3ff00000000000000000000000000000', false, { hex: '3ff00000000000000000000000000000' }],
];

for (const [name, text, ended, expected] of typed) {
    test(`${JSON.stringify(text)} typed for ${name}${ended ? ', and Enter' : ''}`, () => {
        assert.deepStrictEqual(read_code(format(name), name === 'binary32' ? 'float' : name, text, ended), expected);
    });
}

// [format, code, the code its text is read as, why none is read as it (a part of the words)]
const unread = [
    ['binary32', '3dcccccd', '3dcccccd', null],
    ['binary32', 'ffc00000', '7fc00000', '-nan, the text of its value, is read as 7f c0 00 00: -nan is stored as nan here'],
    ['binary32', '7fc00001', '7fc00000', 'nan(0x400001), the text of its value, is read as 7f c0 00 00: no payload of a NaN\'s text is kept here'],
    ['binary32', '7f800001', '7fc00000', 'nan(0x1), the text of its value, is read as 7f c0 00 00: this NaN is signalling'],
    ['binary32', '7f800001', '7fc00001', 'is read as 7f c0 00 01: this NaN is signalling'], // glibc sets the quiet bit
    ['binary32', 'ff800005', 'ffc00005', '-nan(0x5), the text of its value, is read as ff c0 00 05: this NaN is signalling'],
    ['binary64', '7ff8000000000005', '7ff8000000000004', 'only part of this payload is kept here'],
    ['x87', '3fff0000000000000000', '3ffe8000000000000000', 'an unnormal'], // 1's exponent, no integer bit
    ['x87', '00008000000000000000', '00018000000000000000', 'integer bit disagrees'], // a pseudo-denormal
    ['x87', '7fff0000000000000000', '7fff8000000000000000', 'integer bit disagrees'], // a pseudo-infinity
    ['x87', '7fff4000000000000000', '7fffc000000000000000', 'integer bit disagrees'], // a pseudo-NaN
    ['x87', '7fff8000000000000001', '7fffc000000000000000', 'nan(0x8000000000000001), the text of its value, is read as 7f ff c0 00 00 00 00 00 00 00: this NaN is signalling'],
    ['x87', '7fff0000000000000005', '7fffc000000000000005', 'integer bit disagrees'], // mingw-w64's nan(5), read on glibc
    ['m68k-extended', '3fff00018000000000000000', '3fff00008000000000000000', 'its 16 unused bits'],
    ['double-double', '3ff00000000000003ff0000000000000', '40000000000000000000000000000000', 'not so'], // 1 + 1
    ['double-double', '3ff0000000000000bff0000000000000', '00000000000000000000000000000000', 'not so'], // 1 - 1
    ['double-double', '7ff80000000000003ff0000000000000', '7ff80000000000000000000000000000', 'not so'], // NaN beside 1
    ['double-double', '7ff80000000000010000000000000000', '7ff80000000000000000000000000000', 'nan(0x8000000000001), the text of its value, is read as 7f f8 00 00 00 00 00 00 00 00 00 00 00 00 00 00: no payload of a NaN\'s text is kept here'],
    ['double-double', 'fff80000000000008000000000000000', '7ff80000000000000000000000000000', '-nan is stored as nan here'],
    // 1 + 2^-1074: in the form, but beyond the 106 bits that glibc rounds a text to
    ['double-double', '3ff00000000000000000000000000001', '3ff00000000000000000000000000000', 'is read as 3f f0 00'],
];

for (const [name, code, got, why] of unread) {
    test(`why the ${name} code ${code} is read from no text, when its text gives ${got}`, () => {
        const text = model_facts.from_encoding(name, code);
        const words = why_unread(format(name), code, text, got);
        if (why === null) {
            assert.strictEqual(words, null);
        } else {
            assert.ok(words?.includes(why), `${words} should say ${why}`);
        }
    });
}

// The codes at a format's edges, and the odd ones, by name: [name, code, read back (true), or
// the words that say why not].
function edge_codes(of, nan_sign_kept, payload_kept) {
    const hex = (bits) => bits.toString(16).padStart(of.bits / 4, '0');
    const code = (value) => hex(encoding.encode(of, value));
    const { lowest, pair, explicit } = encoding.layout(of);
    const quiet_nan = encoding.encode(of, { negative: false, kind: 'nan' });
    const payload = pair ? quiet_nan | (1n << BigInt(of.bits / 2)) : quiet_nan | 1n;
    const codes = [
        ['+0', code({ negative: false, m: 0n, e: 0 }), true],
        ['-0', code({ negative: true, m: 0n, e: 0 }), true],
        ['the smallest subnormal', code({ negative: false, m: 1n, e: lowest }), true],
        ['the largest finite', code({ negative: false, ...largest_of(of) }), true],
        ['-the largest finite', code({ negative: true, ...largest_of(of) }), true],
        ['infinity', code({ negative: false, kind: 'infinity' }), true],
        ['-infinity', code({ negative: true, kind: 'infinity' }), true],
        ['the quiet NaN', hex(quiet_nan), true],
        ['-the quiet NaN', code({ negative: true, kind: 'nan' }), nan_sign_kept || 'the text of its value, is read as'],
        ['a NaN with a payload', hex(payload), payload_kept || 'no payload of a NaN\'s text is kept'],
    ];
    if (explicit) {
        const one = encoding.encode(of, { negative: false, m: 1n, e: 0 });
        codes.push(['1 without its integer bit', hex(one & ~(1n << BigInt(of.precision - 1))), 'integer bit disagrees']);
    }
    if (pair) {
        const one = encoding.encode(of, { negative: false, m: 1n, e: 0 });
        codes.push(['1 beside 1', hex(one | (one >> BigInt(of.bits / 2))), 'not so']);
    }
    return codes;
}

// Each platform's sizes, read by the page's model of the platform, whose library keeps a NaN's
// sign and payload in memory or not, and the halves, correctly rounded as everywhere, with no
// payload.
const readers = [
    ...platforms.targets.flatMap((target) => sizes.map((size) => {
        const library = platform_named.library(target.library);
        return [`${target.triplet} ${size}`, target.sizes[size].format, target.triplet, library.nan_sign_stored !== false,
            (library.nan_payload ?? 'none') !== 'none',
            (text) => model_facts.answer(target.sizes[size].format, text, written(target.triplet, size, text, size_named(size).digits)).bytes];
    })),
    ...['binary16', 'bfloat16'].map((name) => [name, name, null, true, false, (text) => model_facts.answer(name, text).bytes]),
];

for (const [where, name, triplet, nan_sign_kept, payload_kept, read] of readers) {
    test(`every code at ${name}'s edges goes to the box and back on ${where}, or says why it cannot`, () => {
        for (const [what, code, back] of edge_codes(format(name), nan_sign_kept, payload_kept)) {
            const text = model_facts.from_encoding(name, code, triplet);
            const why = why_unread(format(name), code, text, read(text));
            if (back === true) {
                assert.strictEqual(why, null, `${what}, ${code}, as ${text}`);
            } else {
                assert.ok(why?.includes(back), `${what}, ${code}, as ${text}: ${why} should say ${back}`);
            }
        }
    });
}
