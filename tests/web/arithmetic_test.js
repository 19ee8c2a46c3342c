// SPDX-License-Identifier: MIT
// Worked cases of the page's model of each platform's arithmetic (arithmetic.js): what a target
// stores for an operation on texts read in a size under a rounding mode, and why, where that is
// not the correctly rounded result. Every code here was measured with the operation built for
// the target with its toolchain file and the project's flags and run there (under its emulator):
// the operands read by strtof, strtod or strtold after std::fesetround(MODE), the result stored
// in a volatile of the type.
import test from 'node:test';
import assert from 'node:assert';
import { evaluate } from '../../web/pure/arithmetic.js';
import { platform_named } from '../../web/pure/description.js';
import { encode } from '../../web/pure/encoding.js';

const code_of = (triplet, size, value) => encode(platform_named.format(platform_named.target(triplet).sizes[size].format), value);
const hex = (code) => code.toString(16).padStart(8, '0');

// [what, target, size, operation, mode, operands, the code stored, why, the correct code where it differs]
const cases = [
    // x87 and the 68881 work in extended precision, and the result is rounded again when stored.
    ['1 + 0x1.002p-53 is the tie 1 + 2^-53 in 64 bits, then 1', 'i686-linux-gnu', 'd', 'add', 'nearest',
        ['1', '0x1.002p-53'], '3ff0000000000000', 'double-rounding', '3ff0000000000001'],
    ['on the 68881 too', 'm68k-linux-gnu', 'd', 'add', 'nearest', ['1', '0x1.002p-53'], '3ff0000000000000', 'double-rounding',
        '3ff0000000000001'],
    ['one rounding gives 1 + 2^-52', 'x86_64-linux-gnu', 'd', 'add', 'nearest', ['1', '0x1.002p-53'], '3ff0000000000001', null],
    ['a product rounded twice', 'i686-linux-gnu', 'd', 'multiply', 'nearest', ['0x1.99e38bb1a0741p+0', '0x1.ff51602c2b8b1p+0'],
        '4009957bf6967d90', 'double-rounding', '4009957bf6967d8f'],
    ['and once', 'aarch64-linux-gnu', 'd', 'multiply', 'nearest', ['0x1.99e38bb1a0741p+0', '0x1.ff51602c2b8b1p+0'],
        '4009957bf6967d8f', null],
    ['a product in the subnormals, one unit off: 2^104 + 2^53 in 64 bits, a tie', 'i686-linux-gnu', 'd', 'multiply', 'nearest',
        ['0x1.0000000000001p-512', '0x1.0000000000001p-512'], '4000000000000', 'double-rounding', '4000000000001'],
    ['std::sqrt of a double by the 68881\'s fsqrt', 'm68k-linux-gnu', 'd', 'sqrt', 'nearest', ['0x1.955903200225ap+0'],
        '3ff4221c96855620', 'double-rounding', '3ff4221c96855621'],
    ['by sqrtsd', 'x86_64-linux-gnu', 'd', 'sqrt', 'nearest', ['0x1.955903200225ap+0'], '3ff4221c96855621', null],
    // In the test program g++ calls the C library's sqrt on i686 and mingw-w64 (where it expands
    // the instruction inline instead, i686's fsqrt rounds twice, and mingw-w64's sqrtsd once).
    ['i686\'s glibc sqrt rounds once', 'i686-linux-gnu', 'd', 'sqrt', 'nearest',
        ['0x1.955903200225ap+0'], '3ff4221c96855621', null],
    ['mingw-w64\'s sqrt rounds twice, as in x87\'s precision', 'x86_64-w64-mingw32', 'd', 'sqrt', 'nearest', ['0x1.955903200225ap+0'],
        '3ff4221c96855620', 'library', '3ff4221c96855621'],
    ['a float\'s product on the 68881, fsglmul, in 24 bits and then in the subnormals', 'm68k-linux-gnu', 'f', 'multiply',
        'nearest', ['0x1.000002p-64', '0x1.000002p-64'], '200000', 'double-rounding', '200001'],
    ['x87 keeps a float\'s product whole: 64 bits hold 48', 'i686-linux-gnu', 'f', 'multiply', 'nearest',
        ['0x1.000002p-64', '0x1.000002p-64'], '200001', null],
    ['a float\'s a * b + c with the product whole, then rounded to 24 bits', 'i686-linux-gnu', 'f', 'multiply-add', 'nearest',
        ['0x1.000002p0', '0x1.000002p0', '-0x1.000004p0'], '28800000', 'double-rounding', '0'],
    ['the 68881 rounds the product to 24 bits first, as written', 'm68k-linux-gnu', 'f', 'multiply-add', 'nearest',
        ['0x1.000002p0', '0x1.000002p0', '-0x1.000004p0'], '0', null],
    ['directed rounding twice is rounding once', 'i686-linux-gnu', 'd', 'add', 'upward', ['1', '0x1.002p-53'],
        '3ff0000000000001', null],
    // g++ contracts a * b + c into one fused multiply-add on some targets.
    ...['aarch64-linux-gnu', 's390x-linux-gnu', 'riscv64-linux-gnu', 'powerpc64le-linux-gnu'].map((target) => [
        'a * b + c contracted: (1 + 2^-52)^2 - (1 + 2^-51) is 2^-104', target, 'd', 'multiply-add', 'nearest',
        ['0x1.0000000000001p0', '0x1.0000000000001p0', '-0x1.0000000000002p0'], '3970000000000000', 'contraction', '0']),
    ...['x86_64-linux-gnu', 'arm-linux-gnueabihf', 'm68k-linux-gnu', 'x86_64-w64-mingw32', 'wasm32-emscripten'].map((target) => [
        'as written: the product rounded to 1 + 2^-51', target, 'd', 'multiply-add', 'nearest',
        ['0x1.0000000000001p0', '0x1.0000000000001p0', '-0x1.0000000000002p0'], '0', null]),
    ['in a float too', 'riscv64-linux-gnu', 'f', 'multiply-add', 'nearest', ['0x1.000002p0', '0x1.000002p0', '-0x1.000004p0'],
        '28800000', 'contraction', '0'],
    ['not in a long double of binary128', 'aarch64-linux-gnu', 'ld', 'multiply-add', 'nearest',
        ['0x1.0000000000000000000000000001p0', '0x1.0000000000000000000000000001p0', '-0x1.0000000000000000000000000002p0'],
        '0', null],
    ['std::fma is one rounding there', 'x86_64-linux-gnu', 'd', 'fma', 'nearest',
        ['0x1.0000000000001p0', '0x1.0000000000001p0', '-0x1.0000000000002p0'], '3970000000000000', null],
    // mingw-w64's fma, fmaf and fmal add the partial products of a split, each sum rounded.
    ['mingw-w64\'s fmaf', 'x86_64-w64-mingw32', 'f', 'fma', 'nearest', ['0x1.e298e6p+0', '0x1.519fa2p+0', '0'], '401f1e0e',
        'library', '401f1e0d'],
    ['glibc\'s', 'x86_64-linux-gnu', 'f', 'fma', 'nearest', ['0x1.e298e6p+0', '0x1.519fa2p+0', '0'], '401f1e0d', null],
    // These three each part the high part's 11, 26 and 31 bits from one bit more and one less.
    ['mingw-w64\'s fmaf, its high parts of 11 bits', 'x86_64-w64-mingw32', 'f', 'fma', 'nearest',
        ['0x1.8872d4p-7', '-0x1.3117d4p0', '0x1.e2af14p-1'], '3f6db020', 'library', '3f6db01f'],
    ['mingw-w64\'s fma, of 26 bits: a product alone', 'x86_64-w64-mingw32', 'd', 'fma', 'nearest',
        ['-0x1.491a041d9e774p-1', '0x1.cb7632f1169abp4', '0'], 'c032754cc6e0210c', 'library', 'c032754cc6e0210d'],
    ['mingw-w64\'s fma, another', 'x86_64-w64-mingw32', 'd', 'fma', 'nearest', ['-0x1.c340983c3f052p-8', '0x1.93d6e00192802p-7',
        '0x1.d0aa26ab4899ep5'], '404d0a9fa2db171c', 'library', '404d0a9fa2db171d'],
    ['mingw-w64\'s fmal, of 31 bits', 'x86_64-w64-mingw32', 'ld', 'fma', 'nearest', ['0x1.ddb4ed1f5fec62fep-1', '0x1.5cacb5ffda8f6946p-9',
        '-0x1.45521dc229186c72p-9'], '3fb5bd0663a2e38f9fb8', 'library', '3fb5bd0663a2e38f9fba'],
    ['a partial product that overflows against an infinite c: inf - inf', 'x86_64-w64-mingw32', 'd', 'fma', 'nearest',
        ['1e300', '1e300', '-inf'], 'fff8000000000000', 'library', 'fff0000000000000'],
    ['an exact fma is exact there too', 'x86_64-w64-mingw32', 'd', 'fma', 'nearest',
        ['0x1.0000000000001p0', '0x1.0000000000001p0', '-0x1.0000000000002p0'], '3970000000000000', null],
    // Each library's reading under the mode; WebAssembly's one mode.
    ['glibc reads 0.1 downward', 'x86_64-linux-gnu', 'd', 'add', 'downward', ['0.1', '0'], '3fb9999999999999', null],
    ['on every Linux target', 'm68k-linux-gnu', 'd', 'add', 'toward-zero', ['0.1', '0'], '3fb9999999999999', null],
    ['and upward', 'aarch64-linux-gnu', 'd', 'add', 'upward', ['0.1', '0'], '3fb999999999999a', null],
    ['mingw-w64 reads it to nearest', 'x86_64-w64-mingw32', 'd', 'add', 'downward', ['0.1', '0'], '3fb999999999999a',
        'mode-ignored', '3fb9999999999999'],
    ['but computes under the mode', 'x86_64-w64-mingw32', 'd', 'add', 'upward', ['1', '0x1p-60'], '3ff0000000000001', null],
    ['WebAssembly reads it to nearest', 'wasm32-emscripten', 'd', 'add', 'downward', ['0.1', '0'], '3fb999999999999a',
        'mode-ignored', '3fb9999999999999'],
    ['and computes so', 'wasm32-emscripten', 'd', 'add', 'upward', ['1', '0x1p-60'], '3ff0000000000000', 'mode-ignored',
        '3ff0000000000001'],
    ['past the largest double downward: the largest', 'x86_64-linux-gnu', 'd', 'multiply', 'downward', ['1e300', '1e300'],
        '7fefffffffffffff', null],
    ['upward: infinity', 'x86_64-linux-gnu', 'd', 'multiply', 'upward', ['1e300', '1e300'], '7ff0000000000000', null],
    ['toward zero, below: the lowest', 'x86_64-linux-gnu', 'd', 'multiply', 'toward-zero', ['-1e300', '1e300'],
        'ffefffffffffffff', null],
    ['WebAssembly gives infinity', 'wasm32-emscripten', 'd', 'multiply', 'downward', ['1e300', '1e300'], '7ff0000000000000',
        'mode-ignored', '7fefffffffffffff'],
    ['x87 holds the product, so a * b + c is -inf', 'i686-linux-gnu', 'd', 'multiply-add', 'nearest', ['1e300', '1e300', '-inf'],
        'fff0000000000000', 'double-rounding', 'fff8000000000000'],
    // The NaN each target's operations give.
    ['x86\'s NaN of an invalid operation is negative', 'x86_64-linux-gnu', 'd', 'sqrt', 'nearest', ['-1'], 'fff8000000000000',
        null],
    ['ARM\'s is not', 'aarch64-linux-gnu', 'd', 'divide', 'nearest', ['0', '0'], '7ff8000000000000', null],
    ['libgcc\'s binary128 on aarch64 sets every bit', 'aarch64-linux-gnu', 'ld', 'divide', 'nearest', ['0', '0'],
        '7fffffffffffffffffffffffffffffff', null],
    ['the 68881\'s is its NAN', 'm68k-linux-gnu', 'd', 'subtract', 'nearest', ['inf', 'inf'], '7fffffffffffffff', null],
    ['WebAssembly\'s binary128 is software: quiet, positive', 'wasm32-emscripten', 'ld', 'sqrt', 'nearest', ['-1'],
        '7fff8000000000000000000000000000', null],
    ['a NaN operand is kept, quiet, with its sign', 'x86_64-linux-gnu', 'd', 'multiply', 'nearest', ['-nan(3)', '1'],
        'fff8000000000003', null],
    ['RISC-V gives its canonical NaN', 'riscv64-linux-gnu', 'd', 'multiply', 'nearest', ['-nan(3)', '1'], '7ff8000000000000',
        null],
    ['SSE keeps the first of two', 'x86_64-linux-gnu', 'f', 'add', 'nearest', ['nan(1)', 'nan(2)'], '7fc00001', null],
    ['x87 the larger significand', 'i686-linux-gnu', 'f', 'add', 'nearest', ['nan(1)', 'nan(2)'], '7fc00002', null],
    ['both ways round', 'i686-linux-gnu', 'f', 'add', 'nearest', ['nan(2)', 'nan(1)'], '7fc00002', null],
    ['and of two alike the positive', 'i686-linux-gnu', 'f', 'add', 'nearest', ['-nan', 'nan'], '7fc00000', null],
    ['the 68881 its destination\'s: a sum\'s second', 'm68k-linux-gnu', 'f', 'add', 'nearest', ['nan(2)', 'nan(1)'], '7fc00001',
        null],
    ['a difference\'s first', 'm68k-linux-gnu', 'f', 'subtract', 'nearest', ['nan', '-nan'], '7fffffff', null],
    ['compiler-rt\'s binary128 subtracts by adding -b, a NaN negated too', 'wasm32-emscripten', 'ld', 'subtract', 'nearest',
        ['0', 'nan'], 'ffff8000000000000000000000000000', null],
    ['glibc\'s sqrtl on aarch64 gives the quiet NaN', 'aarch64-linux-gnu', 'ld', 'sqrt', 'nearest', ['-1'],
        '7fff8000000000000000000000000000', null],
    ['a payload without x87\'s integer bit is no NaN x87 takes', 'x86_64-w64-mingw32', 'ld', 'add', 'nearest',
        ['nan(3)', 'nan(5)'], 'ffffc000000000000000', null],
    ['fma(0, inf, NaN) gives c on x86-64\'s glibc', 'x86_64-linux-gnu', 'f', 'fma', 'nearest', ['0', 'inf', 'nan(3)'], '7fc00003',
        null],
    ['mingw-w64\'s fmal: the invalid product\'s NaN and c\'s, as x87 adds them', 'x86_64-w64-mingw32', 'ld', 'fma', 'nearest',
        ['0', 'inf', 'nan'], '7fffc000000000000000', null],
    ['the invalid product\'s NaN on ARM64', 'aarch64-linux-gnu', 'f', 'fma', 'nearest', ['0', 'inf', 'nan(3)'], '7fc00000',
        null],
];

for (const [what, target, size, operation, mode, texts, code, why, correct] of cases) {
    test(`${what}: ${operation}(${texts.join(', ')}) as ${size} ${mode} on ${target}`, () => {
        const got = evaluate(platform_named.target(target), size, operation, mode, texts);
        assert.deepStrictEqual([hex(got.code), got.why], [code.padStart(8, '0'), why]);
        assert.strictEqual(hex(code_of(target, size, got.correct)), (correct ?? code).padStart(8, '0'));
    });
}

// Signed zeros as IEEE 754 gives them in each mode: an exact zero sum is +0 but downward, unless
// both are zeros of one sign; a product's and quotient's sign is the signs' exclusive or.
const zeros = [
    // [operation, operands, in each mode: nearest, upward, downward, toward zero]
    ['add', ['1', '-1'], ['0', '0', '-0', '0']],
    ['add', ['-0', '-0'], ['-0', '-0', '-0', '-0']],
    ['add', ['-0', '0'], ['0', '0', '-0', '0']],
    ['subtract', ['0', '0'], ['0', '0', '-0', '0']],
    ['subtract', ['-0', '0'], ['-0', '-0', '-0', '-0']],
    ['multiply', ['0', '-1'], ['-0', '-0', '-0', '-0']],
    ['divide', ['-1', 'inf'], ['-0', '-0', '-0', '-0']],
    ['sqrt', ['-0'], ['-0', '-0', '-0', '-0']],
    ['fma', ['-0', '1', '0'], ['0', '0', '-0', '0']],
    ['multiply-add', ['1', '-1', '1'], ['0', '0', '-0', '0']],
];
const modes = ['nearest', 'upward', 'downward', 'toward-zero'];

test('signed zeros in each mode, on every target but WebAssembly\'s, which has one mode', () => {
    for (const target of ['x86_64-linux-gnu', 'i686-linux-gnu', 'aarch64-linux-gnu', 'm68k-linux-gnu', 'x86_64-w64-mingw32']) {
        for (const [operation, texts, signs] of zeros) {
            for (const [i, mode] of modes.entries()) {
                const got = evaluate(platform_named.target(target), 'd', operation, mode, texts);
                const expected = signs[i] === '-0' ? { negative: true, m: 0n, e: 0 } : { negative: false, m: 0n, e: 0 };
                assert.deepStrictEqual([got.result, got.why], [expected, null], `${operation}(${texts}) ${mode} on ${target}`);
            }
        }
    }
});

test('WebAssembly\'s exact zero is +0 downward too', () => {
    const got = evaluate(platform_named.target('wasm32-emscripten'), 'd', 'add', 'downward', ['1', '-1']);
    assert.deepStrictEqual([got.result.negative, got.correct.negative, got.why], [false, true, 'mode-ignored']);
});

test('an operand of no number is named, and nothing is computed', () => {
    const target = platform_named.target('x86_64-linux-gnu');
    assert.deepStrictEqual(evaluate(target, 'd', 'add', 'nearest', ['1', '']), { unread: 1 });
    assert.deepStrictEqual(evaluate(target, 'f', 'fma', 'upward', ['1', '2', 'x']), { unread: 2 });
    assert.deepStrictEqual(evaluate(target, 'ld', 'sqrt', 'nearest', ['-']), { unread: 0 });
});
