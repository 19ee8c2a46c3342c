// SPDX-License-Identifier: MIT
// Known answers of the page's model of the platforms (platform-model.js): what fpstored writes on
// a target for a text, where the platforms' formats and C libraries part. The check against every
// case of the exact reference is check_cases.js; these are the answers a reader can check by eye.
import test from 'node:test';
import assert from 'node:assert';
import * as platform_model from '../../web/pure/platform-model.js';
import { message, size_named, sizes } from '../../web/pure/command.js';
import * as figures from '../../web/pure/figures.js';
import * as model_facts from '../../web/pure/model-facts.js';
import { platforms } from '../../web/pure/description.js';

const digits = Object.fromEntries(sizes.map((size) => [size, size_named(size).digits]));

const cases = [
    // [what, target, size, text, line (status 0) or null for out of range]
    ['x87 rounds 0.1 to 64 bits', 'x86_64-linux-gnu', 'ld', '0.1', '0.10000000000000000000136'],
    ['binary128 rounds 0.1 to 113 bits', 'aarch64-linux-gnu', 'ld', '0.1', '0.10000000000000000000000'],
    ['armhf\'s long double is a double', 'arm-linux-gnueabihf', 'ld', '0.1', '0.10000000000000000555112'],
    ['double-double rounds 0.1 to 106 bits', 'powerpc64le-linux-gnu', 'ld', '0.1', '0.10000000000000000000000'],
    ['double-double\'s largest value', 'powerpc64le-linux-gnu', 'ld', '0x1.fffffffffffff7ffffffffffff8p+1023',
        '179769313486231580793728971405301'],
    ['one unit (2^918) more than double-double\'s largest', 'powerpc64le-linux-gnu', 'ld',
        '0x1.fffffffffffff8p+1023', null],
    ['m68k stores 2^-16446, its smallest subnormal', 'm68k-linux-gnu', 'ld', '0x1p-16446', '0.00000000000000000000000'],
    ['x87\'s smallest subnormal is 2^-16445: half of it is out of range', 'x86_64-linux-gnu', 'ld', '0x1p-16446', null],
    ['a tie to even in binary32', 'x86_64-linux-gnu', 'f', '16777217', '16777216.00000000000'],
    ['a tie to even upwards in binary32', 'x86_64-linux-gnu', 'f', '16777219', '16777220.00000000000'],
    ['a tie to even in x87', 'x86_64-linux-gnu', 'ld', '18446744073709551617', '18446744073709551616.00000000000000000000000'],
    ['a tie to even upwards in x87', 'x86_64-linux-gnu', 'ld', '18446744073709551619',
        '18446744073709551620.00000000000000000000000'],
    // The C libraries' rules.
    ['glibc on x86 decides tininess after rounding', 'x86_64-linux-gnu', 'f', '1.17549435e-38', '0.00000000000'],
    ['glibc on aarch64 decides it before rounding', 'aarch64-linux-gnu', 'f', '1.17549435e-38', null],
    ['glibc drops the round bit of a tiny hexadecimal value', 'aarch64-linux-gnu', 'f', '0x1.000001p-127', '0.00000000000'],
    ['mingw-w64 reads a decimal exponent past 19999 as 19999', 'x86_64-w64-mingw32', 'f',
        `1${'0'.repeat(20000)}e-20000`, '10.00000000000'],
    ['mingw-w64 drops the sign of -nan', 'x86_64-w64-mingw32', 'd', '-nan', 'nan'],
    ['glibc keeps it', 'x86_64-linux-gnu', 'd', '-nan', '-nan'],
    ['riscv64 drops it for a float only', 'riscv64-linux-gnu', 'f', '-nan', 'nan'],
    ['riscv64 keeps it for a double', 'riscv64-linux-gnu', 'd', '-nan', '-nan'],
    // musl's own arithmetic (the page's own platform), and its rules.
    ['musl writes a tiny value whose rounding carries it up to 2^-130', 'wasm32-emscripten', 'f', '7.34683969e-40',
        '0.00000000000'],
    ['musl counts a negative tail the wrong way, and reports it', 'wasm32-emscripten', 'f',
        '-2.1019476964872256063855943749348742e-45', null],
    ['the same text positive is written', 'wasm32-emscripten', 'f', '2.1019476964872256063855943749348742e-45',
        '0.00000000000'],
    ['musl writes a tiny hexadecimal value that does not round to zero', 'wasm32-emscripten', 'f', '0x3p-150',
        '0.00000000000'],
    ['musl writes a hexadecimal value a little beyond the largest as inf', 'wasm32-emscripten', 'f', '0x1p128', 'inf'],
    ['glibc reports it', 'aarch64-linux-gnu', 'f', '0x1p128', null],
    ['musl reads a hexadecimal tail at its round bit as a tie', 'wasm32-emscripten', 'ld', `0x1.${'0'.repeat(27)}11p112`,
        '5192296858534827628530496329220098.00000000000000000000000'],
    ['musl rounds 0.1 correctly', 'wasm32-emscripten', 'd', '0.1', '0.1000000000000000056'],
    ['mingw-w64 stores nan(0x800000) as a float with no fraction: the infinity', 'x86_64-w64-mingw32', 'f',
        'nan(0x800000)', 'inf'],
    ['glibc keeps its payload below the quiet bit, a NaN', 'x86_64-linux-gnu', 'f', 'nan(0x800000)', 'nan'],
];

for (const [what, target, size, text, line] of cases) {
    test(`${what}: ${text.length > 40 ? `${text.slice(0, 40)}…` : text} as ${size} on ${target}`, () => {
        const got = platform_model.written(target, size, text, digits[size]);
        if (line === null) {
            assert.deepStrictEqual([got.status, got.text], [2, message('out_of_range', size)]);
        } else {
            assert.strictEqual(got.status, 0);
            assert.ok(got.text.startsWith(line), `${got.text} does not begin with ${line}`);
        }
    });
}

// How each platform stores a NaN and an infinity, as its memory dump has them (check_memory.js
// holds the model against those dumps), worked out from the layouts by hand: the sign, the
// exponent of all ones, the integer bit where it is stored, the quiet bit and the payload.
const stored = [
    // [what, target, size, text, the code in hex, the most significant digit first]
    ['glibc keeps the payload below the quiet bit', 'x86_64-linux-gnu', 'f', 'nan(0x5)', '7fc00005'],
    ['decimal, as strtoull reads it', 'aarch64-linux-gnu', 'd', 'nan(5)', '7ff8000000000005'],
    ['octal, as strtoull reads it', 's390x-linux-gnu', 'f', 'nan(010)', '7fc00008'],
    ['only the bits below the quiet bit', 'x86_64-linux-gnu', 'f', 'nan(0x7fffff)', '7fffffff'],
    ['so the quiet bit alone is no payload', 'x86_64-linux-gnu', 'f', 'nan(0x400000)', '7fc00000'],
    ['at most 2^64 - 1', 'aarch64-linux-gnu', 'ld', 'nan(0x10000000000000000)', '7fff800000000000ffffffffffffffff'],
    ['x87\'s integer bit set', 'i686-linux-gnu', 'ld', '-nan(0x5)', 'ffffc000000000000005'],
    ['a sequence that is no integer gives the default NaN', 'x86_64-linux-gnu', 'd', 'nan(0x5z)', '7ff8000000000000'],
    ['riscv64 keeps the sign in memory that its printf drops', 'riscv64-linux-gnu', 'f', '-nan', 'ffc00000'],
    ['a pair\'s NaN has a zero of its sign beside it', 'powerpc64le-linux-gnu', 'ld', '-nan(0x5)',
        'fff80000000000058000000000000000'],
    ['a pair\'s infinity +0', 'powerpc64le-linux-gnu', 'ld', '-inf', 'fff00000000000000000000000000000'],
    ['m68k\'s NAN is all ones', 'm68k-linux-gnu', 'f', 'nan', '7fffffff'],
    ['in every size', 'm68k-linux-gnu', 'ld', '-nan', 'ffff0000ffffffffffffffff'],
    ['nan() is built: quiet, no payload', 'm68k-linux-gnu', 'd', 'nan()', '7ff8000000000000'],
    ['so is a payload, with the integer bit', 'm68k-linux-gnu', 'ld', 'nan(0x5)', '7fff0000c000000000000005'],
    ['but not from a sequence that is no integer', 'm68k-linux-gnu', 'f', 'nan(abc)', '7fffffff'],
    ['m68k\'s infinity has the integer bit clear', 'm68k-linux-gnu', 'ld', 'inf', '7fff00000000000000000000'],
    ['mingw-w64 keeps the sign in memory that its printf drops', 'x86_64-w64-mingw32', 'd', '-nan', 'fff8000000000000'],
    ['and a payload without the quiet bit', 'x86_64-w64-mingw32', 'f', 'nan(0x5)', '7f800005'],
    ['as x87\'s whole significand, the integer bit clear', 'x86_64-w64-mingw32', 'ld', 'nan(0x5)', '7fff0000000000000005'],
    ['in hex digits, always', 'x86_64-w64-mingw32', 'f', 'nan(010)', '7f800010'],
    ['its first 8, for a float', 'x86_64-w64-mingw32', 'f', 'nan(0x123456789)', '7fb45678'],
    ['1 for a payload of 0', 'x86_64-w64-mingw32', 'd', 'nan(0)', '7ff0000000000001'],
    ['read with no closing parenthesis', 'x86_64-w64-mingw32', 'd', 'nan(0x5', '7ff0000000000005'],
    ['no digit: the default NaN', 'x86_64-w64-mingw32', 'd', 'nan(0x)', '7ff8000000000000'],
    ['musl drops the payload', 'wasm32-emscripten', 'f', 'nan(0x5)', '7fc00000'],
    ['and the sign, in memory', 'wasm32-emscripten', 'ld', '-nan', '7fff8000000000000000000000000000'],
    ['but not an infinity\'s', 'wasm32-emscripten', 'ld', '-inf', 'ffff0000000000000000000000000000'],
];

for (const [what, target, size, text, code] of stored) {
    test(`${what}: ${text} as ${size} on ${target} is stored as ${code}`, () => {
        const format = platforms.targets.find((t) => t.triplet === target).sizes[size].format;
        const got = model_facts.answer(format, text, platform_model.written(target, size, text, digits[size]));
        assert.strictEqual(got.bytes, code);
    });
}

test('nothing read is not a valid number, on every target', () => {
    for (const target of platforms.targets) {
        const got = platform_model.written(target.triplet, 'd', 'abc', digits.d);
        assert.deepStrictEqual([got.status, got.text], [2, message('invalid', 'd')]);
    }
});

test('the rule that parts musl from correct rounding is named', () => {
    // [text, size, rule]
    const named = [
        ['7.34683969e-40', 'f', 'tiny_carry_unreported'],
        ['-2.1019476964872256063855943749348742e-45', 'f', 'negative_tail_rounded_down'],
        ['0x3p-150', 'f', 'hex_tiny_unreported'],
        ['0x1p128', 'f', 'hex_overflow_unreported'],
        [`0x1.${'0'.repeat(27)}11p112`, 'ld', 'hex_tail_read_as_tie'],
        ['0.1', 'd', undefined],
    ];
    for (const [text, size, rule] of named) {
        assert.strictEqual(platform_model.written(figures.own_platform, size, text, digits[size]).rule, rule, text);
    }
});

test('every rule of every library has its function', () => {
    for (const library of platforms.libraries) {
        for (const rule of library.rules) {
            const name = typeof rule === 'string' ? rule : rule.name;
            assert.ok(platform_model.implemented(name), `${library.name}'s rule ${name} has no function in the model`);
        }
    }
});
