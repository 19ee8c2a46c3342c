// SPDX-License-Identifier: MIT
// The decisions an inspector shows in words, taken from the pure layer as the inspector takes
// them: an encoding's fields (each worked out by hand from the format's layout), the encoding of
// a bit flip, the interval's ends, and why a platform's line differs from x86-64 Linux's.
import test from 'node:test';
import assert from 'node:assert';
import { platform_named } from '../../web/pure/description.js';
import { fields_words, flipped, interval_words } from '../../web/pure/inspection-words.js';
import { reason_of } from '../../web/pure/platform-reasons.js';

// An encoding's bits from its hex digits, the most significant first.
const bits_of = (hex) => [...hex].map((digit) => parseInt(digit, 16).toString(2).padStart(4, '0')).join('');

test('an encoding\'s fields in words, in each kind of format', () => {
    // [format, encoding, words]
    const cases = [
        ['binary64', '3fb999999999999a', 'sign 0; exponent field 1019 − bias 1023 = -4, with the implicit bit 1; 52 bits of fraction'],
        ['binary64', '0000000000000001', 'sign 0; exponent field 0: subnormal or zero, 2^-1022 with the implicit bit 0; 52 bits of fraction'],
        ['binary64', 'fff0000000000000', 'sign 1; exponent field all ones: infinity'],
        ['binary64', '7ff8000000000000', 'sign 0; exponent field all ones: NaN'],
        ['binary16', '0001', 'sign 0; exponent field 0: subnormal or zero, 2^-14 with the implicit bit 0; 10 bits of fraction'],
        // x87 stores its integer bit, and so takes one bit fewer of fraction than of significand.
        ['x87', '3ffbcccccccccccccccd', 'sign 0; exponent field 16379 − bias 16383 = -4, with the integer bit 1, stored; 63 bits of fraction'],
        ['x87', '7fff8000000000000000', 'sign 0; exponent field all ones: infinity; integer bit 1'],
        ['x87', '7fffc000000000000000', 'sign 0; exponent field all ones: NaN; integer bit 1'],
        // m68k: 16 unused bits after the exponent, and a lowest normal binade at a biased 0.
        ['m68k-extended', '3ffb0000cccccccccccccccd',
            'sign 0; exponent field 16379 − bias 16383 = -4, with the integer bit 1, stored; 16 unused bits; 63 bits of fraction'],
        ['m68k-extended', '000000008000000000000000',
            'sign 0; exponent field 0: the lowest binade, 2^-16383 with the integer bit 1, stored; 16 unused bits; 63 bits of fraction'],
        // A pair: 1 + 2^-54, its high double 1 and its low double 2^-54.
        ['double-double', '3ff00000000000003c90000000000000',
            'two doubles, whose sum is the value; the high double: sign 0; exponent field 1023 − bias 1023 = 0, with the implicit ' +
            'bit 1; 52 bits of fraction; the low double: sign 0; exponent field 969 − bias 1023 = -54, with the implicit bit 1; ' +
            '52 bits of fraction'],
    ];
    for (const [format, hex, words] of cases) {
        assert.strictEqual(fields_words(platform_named.format(format), bits_of(hex)), words, `${format} ${hex}`);
    }
});

test('a flipped bit, counted from the least significant', () => {
    // [encoding, bit, encoding with that bit flipped]
    const cases = [
        ['3fb999999999999a', 63, 'bfb999999999999a'], // the sign
        ['3fb999999999999a', 0, '3fb999999999999b'],
        ['3fb999999999999a', 4, '3fb999999999998a'],
        ['3fb999999999999a', 52, '3fa999999999999a'], // the exponent's lowest bit
        ['0000', 15, '8000'],
    ];
    for (const [hex, bit, want] of cases) {
        assert.strictEqual(flipped(hex, bit), want, `${hex} bit ${bit}`);
    }
});

test('the interval in words: both ends in for an even significand, neither for an odd one, and infinity\'s', () => {
    const double = { element: null, format: platform_named.format('binary64') };
    const finite = { class: 'normal', sign: '+' };
    assert.deepStrictEqual(interval_words(double, finite, { low: '0.5', high: '1.5', even: true }), {
        range: 'Every number from 0.5 to 1.5 is stored as this value.',
        note: 'Both ends are in: a number halfway to a neighbour goes to the even significand, this one.',
    });
    assert.match(interval_words(double, finite, { low: '1.5', high: '2.5', even: false }).note, /^Neither end is in/);
    assert.deepStrictEqual(interval_words(double, { class: 'infinity', sign: '-' }, { low: '-inf', high: '-1.5', even: null }).range,
        'Every number up to -1.5 is stored as this value.');
    assert.deepStrictEqual(interval_words(double, { class: 'infinity', sign: '+' }, { low: '1.5', high: 'inf', even: null }).range,
        'Every number from 1.5 on is stored as this value.');
    const pair = { element: platform_named.format('binary64'), format: platform_named.format('double-double') };
    assert.match(interval_words(pair, finite, { low: '0.5', high: '1.5', even: true }).note, /those of the 106-bit significand/);
});

test('why a platform\'s line differs from x86-64 Linux\'s: a rule of either library first, then the format', () => {
    const target = platform_named.target;
    // [target, size, its line, x86-64 Linux's line, reason]
    const cases = [
        ['arm-linux-gnueabihf', 'ld', { text: '0.1000' }, { text: '0.1001' },
            'long double is IEEE binary64 there, not x87\'s 80-bit extended format.'],
        ['riscv64-linux-gnu', 'f', { text: 'nan', rule: 'float_nan_sign_dropped' }, { text: '-nan' },
            `The C library's rule: ${platform_named.rule('float_nan_sign_dropped').description}.`],
        // The baseline's own rule, when the other line has none.
        ['aarch64-linux-gnu', 'f', { text: 'out of range' }, { text: '0.0', rule: 'tiny_after_rounding' },
            `The C library's rule: ${platform_named.rule('tiny_after_rounding').description}.`],
        // A rule wins over a format that differs.
        ['aarch64-linux-gnu', 'ld', { text: 'a', rule: 'tiny_before_rounding' }, { text: 'b' },
            `The C library's rule: ${platform_named.rule('tiny_before_rounding').description}.`],
        ['wasm32-emscripten', 'f', { text: 'a', own: true }, { text: 'b' },
            'This page\'s C library, musl, reads the text by its own rules (the inspector says which).'],
        ['i686-linux-gnu', 'd', { text: 'a' }, { text: 'b' }, 'The C libraries round differently.'],
    ];
    for (const [triplet, size, got, base, reason] of cases) {
        assert.strictEqual(reason_of(target(triplet), size, got, base), reason, `${triplet} ${size}`);
    }
});
