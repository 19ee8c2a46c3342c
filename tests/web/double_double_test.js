// SPDX-License-Identifier: MIT
// Known answers of ppc64el's long double in arithmetic (double-double.js): a text read by glibc's
// strtold under each rounding mode, and each operation as libgcc and glibc compute it for a pair
// of doubles. Every code here is what g++ 12 and glibc 2.36 built for powerpc64le-linux-gnu give
// under qemu, `volatile long double r = a + b;` and so on after std::fesetround, the high
// double's bits first.
import test from 'node:test';
import assert from 'node:assert';
import { operate_pair, pair_code, read_pair } from '../../web/pure/double-double.js';
import { encode } from '../../web/pure/encoding.js';
import { platform_named } from '../../web/pure/description.js';
import * as platform_model from '../../web/pure/platform-model.js';

const code_of = (pair) => pair_code(pair).toString(16).padStart(32, '0');

const reads = [
    // [what, mode, text, code]
    ['0.1 rounded to 106 bits, the low double negative', 'nearest', '0.1', '3fb999999999999abc5999999999999a'],
    ['0.1 read upward: the low double one unit nearer zero', 'upward', '0.1', '3fb999999999999abc59999999999998'],
    ['downward it is the nearest pair, which lies below 0.1', 'downward', '0.1', '3fb999999999999abc5999999999999a'],
    ['-0.1 toward zero alike', 'toward-zero', '-0.1', 'bfb999999999999a3c5999999999999a'],
    ['-1 has +0 beside it', 'nearest', '-1', 'bff00000000000000000000000000000'],
    ['-0 too', 'downward', '-0', '80000000000000000000000000000000'],
    ['a NaN has a zero of its sign beside it', 'upward', '-nan', 'fff80000000000008000000000000000'],
    ['and keeps its payload', 'downward', 'nan(0x5)', '7ff80000000000050000000000000000'],
    ['an infinity has +0', 'toward-zero', '-inf', 'fff00000000000000000000000000000'],
    // Past the largest pair: LDBL_MAX * LDBL_MAX in the mode.
    ['1e400 to nearest is an infinity', 'nearest', '1e400', '7ff00000000000000000000000000000'],
    ['1e400 downward is the largest double twice, no valid pair', 'downward', '1e400', '7fefffffffffffff7fefffffffffffff'],
    ['so is -1e400 upward, negative', 'upward', '-1e400', 'ffefffffffffffffffefffffffffffff'],
    ['the largest pair read as it is', 'downward', '0x1.fffffffffffff7ffffffffffff8p+1023', '7fefffffffffffff7c8ffffffffffffe'],
    ['106 bits whose high double rounds up past the largest double', 'nearest', '0x1.fffffffffffff8p+1023',
        '7ff00000000000000000000000000000'],
    ['which downward gives the largest double twice', 'downward', '0x1.fffffffffffff8p+1023', '7fefffffffffffff7fefffffffffffff'],
    // Below the smallest subnormal.
    ['2.5e-324 to nearest is 2^-1074', 'nearest', '2.5e-324', '00000000000000010000000000000000'],
    ['2.5e-324 downward rounds to no unit and comes back as 2^-970', 'downward', '2.5e-324', '03500000000000000000000000000000'],
    ['-2.5e-324 toward zero as -2^-970', 'toward-zero', '-2.5e-324', '83500000000000000000000000000000'],
    ['-2.5e-324 upward alike', 'upward', '-2.5e-324', '83500000000000000000000000000000'],
    ['1e-325 upward is LDBL_MIN * LDBL_MIN, 2^-1074', 'upward', '1e-325', '00000000000000010000000000000000'],
    ['1e-325 downward is +0', 'downward', '1e-325', '00000000000000000000000000000000'],
    ['a subnormal\'s bits, the low double cut', 'upward', '2e-292', '035feef63f97d79c800761b42e2ec7d8'],
];

for (const [what, mode, text, code] of reads) {
    test(`${what}: ${text} read ${mode} is ${code}`, () => {
        assert.strictEqual(code_of(read_pair(text, mode)), code);
    });
}

const operations = [
    // [what, mode, operation, texts, code]
    ['1 + 1e-40 keeps the whole of 1e-40 in the low double', 'nearest', 'add', ['1', '1e-40'], '3ff000000000000037a16c262777579c'],
    ['2/3 is ...554p-1 and the rest, not the rounded ...558p-1', 'nearest', 'divide', ['2', '3'], '3fe55555555555553c85555555555555'],
    // libgcc computes in the caller's mode.
    ['1/3 to nearest', 'nearest', 'divide', ['1', '3'], '3fd55555555555553c75555555555555'],
    ['1/3 upward: the high double one unit up', 'upward', 'divide', ['1', '3'], '3fd5555555555556bc85555555555555'],
    ['1/3 toward zero', 'toward-zero', 'divide', ['1', '3'], '3fd55555555555553c75555555555555'],
    ['1 + 1e-40 upward', 'upward', 'add', ['1', '1e-40'], '3ff0000000000001bcaffffffffffffe'],
    ['1 - 1e-40 downward', 'downward', 'add', ['1', '-1e-40'], '3fefffffffffffff3c9ffffffffffffe'],
    ['1e300 * 1e300 downward: -inf, the high doubles\' product rounded down to the largest double and the cross term with '
        + '1e300\'s negative low double overflowing downward', 'downward', 'multiply',
        ['1e300', '1e300'], 'fff00000000000000000000000000000'],
    ['-1e300 * 1e300 upward: +inf', 'upward', 'multiply', ['-1e300', '1e300'], '7ff00000000000000000000000000000'],
    ['1e300 * 1e300 toward zero: the largest double', 'toward-zero', 'multiply', ['1e300', '1e300'], '7fefffffffffffff0000000000000000'],
    ['1e308 + 1e308 downward', 'downward', 'add', ['1e308', '1e308'], '7fefffffffffffff7fbccf385ebc8a06'],
    ['1e-300 / 1e300 upward: a NaN, from the correction of a quotient of 2^-1074', 'upward', 'divide', ['1e-300', '1e300'],
        '7ff80000000000000000000000000000'],
    // a * d + b * c of the product's cross terms is one fmadd, on b * c rounded: the order of the factors tells.
    ['0.7 * 2.7', 'nearest', 'multiply', ['0.7', '2.7'], '3ffe3d70a3d70a3d3c9c28f5c28f5c29'],
    ['2.7 * 0.7, two units of the low double above', 'nearest', 'multiply', ['2.7', '0.7'], '3ffe3d70a3d70a3d3c9c28f5c28f5c2b'],
    ['a product in the subnormals', 'nearest', 'multiply', ['0x1p-1000', '0x1.8p-74'], '00000000000000020000000000000000'],
    // Zeros, infinities and NaNs.
    ['1 - 1 is +0', 'nearest', 'subtract', ['1', '1'], '00000000000000000000000000000000'],
    ['and -0 downward', 'downward', 'subtract', ['1', '1'], '80000000000000000000000000000000'],
    ['-0 + -0 is -0', 'nearest', 'add', ['-0', '-0'], '80000000000000000000000000000000'],
    ['0 * -1 is -0', 'nearest', 'multiply', ['0', '-1'], '80000000000000000000000000000000'],
    ['1/0 is +inf', 'nearest', 'divide', ['1', '0'], '7ff00000000000000000000000000000'],
    ['-1/0 is -inf', 'nearest', 'divide', ['-1', '0'], 'fff00000000000000000000000000000'],
    ['inf - inf is the default NaN', 'nearest', 'add', ['inf', '-inf'], '7ff80000000000000000000000000000'],
    ['a NaN passes on its payload', 'nearest', 'add', ['nan(0x5)', '1'], '7ff80000000000050000000000000000'],
    ['and its sign, with +0 beside it', 'nearest', 'multiply', ['-nan', '2'], 'fff80000000000000000000000000000'],
    // glibc's sqrtl.
    ['sqrt(2)', 'nearest', 'sqrt', ['2'], '3ff6a09e667f3bcdbc9bdd3413b26456'],
    ['sqrt(3), the second of Newton\'s steps taking a unit off the low double', 'nearest', 'sqrt', ['3'], '3ffbb67ae8584caa3c9cec95d0b5c1e2'],
    ['sqrt(2) upward, one unit of the low double above', 'upward', 'sqrt', ['2'], '3ff6a09e667f3bcdbc9bdd3413b26455'],
    ['sqrt(2) downward, from the high double rounded down', 'downward', 'sqrt', ['2'], '3ff6a09e667f3bcc3ca21165f626cdd5'],
    ['sqrt(-1) is the default NaN', 'nearest', 'sqrt', ['-1'], '7ff80000000000000000000000000000'],
    ['sqrt(-0) is -0', 'nearest', 'sqrt', ['-0'], '80000000000000000000000000000000'],
    ['sqrt(inf) is inf', 'nearest', 'sqrt', ['inf'], '7ff00000000000000000000000000000'],
    ['sqrt(2^-1074), scaled by 2^512 and back', 'nearest', 'sqrt', ['0x1p-1074'], '1e600000000000000000000000000000'],
    ['sqrt(1e-320)', 'nearest', 'sqrt', ['1e-320'], '1eb67e93ddbc0e739b36eb9f32ac1a5c'],
    // glibc's fmal, to nearest within, and a * b + c, a product and a sum.
    ['fma(0.1, 0.2, 0.3)', 'nearest', 'fma', ['0.1', '0.2', '0.3'], '3fd47ae147ae147bbc5eb851eb851ebc'],
    ['upward, on the operands read upward', 'upward', 'fma', ['0.1', '0.2', '0.3'], '3fd47ae147ae147bbc5eb851eb851eb3'],
    ['0.1 * 0.2 + 0.3 upward, libgcc\'s product and sum', 'upward', 'multiply-add', ['0.1', '0.2', '0.3'],
        '3fd47ae147ae147bbc5eb851eb851eb0'],
    ['fmal sums to nearest whatever the mode: upward, 1 + 2^-51 + 2^-104 + 2^-200 is its pair to nearest', 'upward', 'fma',
        ['0x1.0000000000001p0', '0x1.0000000000001p0', '0x1p-200'], '3ff00000000000023970000000000000'],
    ['where libgcc\'s product and sum upward round the high double up', 'upward', 'multiply-add',
        ['0x1.0000000000001p0', '0x1.0000000000001p0', '0x1p-200'], '3ff0000000000003bcaffffffffffffc'],
    ['fma(1, 1, -1) downward is -0', 'downward', 'fma', ['1', '1', '-1'], '80000000000000000000000000000000'],
    ['and +0 to nearest', 'nearest', 'fma', ['1', '1', '-1'], '00000000000000000000000000000000'],
    ['a * b + c with a pair keeps the product whole: 0x1p-104', 'nearest', 'multiply-add',
        ['0x1.0000000000001p0', '0x1.0000000000001p0', '-0x1.0000000000002p0'], '39700000000000000000000000000000'],
    ['a low part that rounds to -0 below the subnormals, made +0 by the canonical sum', 'nearest', 'fma',
        ['0x1p-1059', '-0x1.3p-970', '-0x1.e5f89a206090fp-968'], '837e5f89a206090f0000000000000000'],
    ['fma(1e300, 1e300, 0) is inf', 'nearest', 'fma', ['1e300', '1e300', '0'], '7ff00000000000000000000000000000'],
    ['fma(1e300, 1e300, -1) downward: LDBL_MAX', 'downward', 'fma', ['1e300', '1e300', '-1'], '7fefffffffffffff7c8ffffffffffffe'],
    ['fma(1e-300, 1e-300, 0) upward: 2^-1074, the high part scaled in the mode', 'upward', 'fma', ['1e-300', '1e-300', '0'],
        '00000000000000010000000000000000'],
    ['fma(1e-300, 1e-300, 2^-1074)', 'nearest', 'fma', ['1e-300', '1e-300', '0x1p-1074'], '00000000000000010000000000000000'],
];

for (const [what, mode, operation, texts, code] of operations) {
    test(`${what}: ${operation} ${mode} of ${texts.join(', ')} is ${code}`, () => {
        const values = texts.map((text) => read_pair(text, mode));
        assert.strictEqual(code_of(operate_pair(operation, mode, values)), code);
    });
}

test('0.1L + 0.2L is exactly 0.3L', () => {
    const sum = operate_pair('add', 'nearest', [read_pair('0.1', 'nearest'), read_pair('0.2', 'nearest')]);
    assert.strictEqual(code_of(sum), code_of(read_pair('0.3', 'nearest')));
});

test('to nearest, a text reads as the pair of the value the platform model gives it, as encoding.js lays it out', () => {
    const format = platform_named.format('double-double');
    const texts = ['0.1', '-1', '-0.5', '-0', '1e-320', '4.9406564584124654e-324', '-2.2250738585072014e-308', '1e-310',
        '123456789012345678901234567890', '0x1.fffffffffffff7ffffffffffff8p+1023', '2.5e-324', '0x1.00000000000008p0', '-nan', 'inf'];
    for (const text of texts) {
        const model = platform_model.written('powerpc64le-linux-gnu', 'ld', text, 0).value;
        assert.strictEqual(code_of(read_pair(text, 'nearest')), encode(format, model).toString(16).padStart(32, '0'), text);
    }
});

test('a text that is no number reads as nothing', () => {
    assert.strictEqual(read_pair('abc', 'nearest'), null);
    assert.strictEqual(read_pair('', 'downward'), null);
});
