// SPDX-License-Identifier: MIT
// The section of arithmetic as the page words it (arithmetic-table.js), against cases worked out
// by hand: its part of the link read back as written, and parts that are not its own refused, so
// that an earlier link reads as before; the exact result of each operation on the values read,
// and the stored result's error against it; and a result written as fpstored writes it.
import test from 'node:test';
import assert from 'node:assert';
import * as arithmetic from '../../web/pure/arithmetic-table.js';

const { defaults } = arithmetic;

test('the link keeps the settings, and reads them back', () => {
    const cases = [
        [defaults, ''],
        [{ ...defaults, b: '0.2' }, '&op=add&b=0.2'],
        [{ ...defaults, b: '0.2', mode: 'upward' }, '&op=add&b=0.2&round=upward'],
        [{ operation: 'fma', b: '1&2', c: '-0x1p-3 =', mode: 'toward-zero' }, '&op=fma&b=1%262&c=-0x1p-3%20%3D&round=toward-zero'],
        [{ ...defaults, operation: 'sqrt' }, '&op=sqrt'],
        [{ ...defaults, operation: 'multiply-add', c: '3', mode: 'downward' }, '&op=multiply-add&c=3&round=downward'],
    ];
    for (const [settings, fragment] of cases) {
        assert.strictEqual(arithmetic.fragment_of(settings), fragment, JSON.stringify(settings));
        if (fragment !== '') {
            assert.deepStrictEqual(arithmetic.settings_of(fragment.slice(arithmetic.marker.length)), settings, fragment);
        }
    }
});

test('a part that is not the section\'s is refused, so that the text keeps it as an earlier link did', () => {
    for (const part of ['nothing', 'add&x=1', 'add&round=sideways', 'add&round=nearest', 'add&round=upward&b=1',
        'add&c=1&b=2', 'add&b=%E0%A4%A', 'add&b', '']) {
        assert.strictEqual(arithmetic.settings_of(part), null, part);
    }
});

const binary = (m, e, negative = false) => ({ negative, m: BigInt(m), e });

// n / 2^k (k > 0, n < 2^k · 10) in full, as a decimal with k digits after the point, its trailing
// zeros taken off.
function in_full(n, k) {
    const digits = (n * 5n ** BigInt(k)).toString().padStart(k + 1, '0');
    return `${digits.slice(0, -k)}.${digits.slice(-k)}`.replace(/0+$/, '');
}

test('the exact result on the values read, and the stored result\'s error against it', () => {
    const tenth = binary('0x1999999999999a', -56); // 0.1 as a double
    const fifth = binary('0x1999999999999a', -55);
    const sum = binary('0x13333333333334', -54);
    // [operation, operands, result stored, correctly rounded, exact (or correctly rounded), kind, error]
    const cases = [
        ['add', [tenth, fifth], sum, sum, '0.3000000000000000166533453693773481063544750213623046875', 'exact',
            '0.0000000000000000277555756156289135105907917022705078125'],
        ['subtract', [binary(1, 0), binary(3, -2)], binary(1, -2), binary(1, -2), '0.25', 'exact', '0'],
        // a product in full: (1 + 2^-52)^2 = 1 + 2^-51 + 2^-104, stored as 1 + 2^-51
        ['multiply', [binary('0x10000000000001', -52), binary('0x10000000000001', -52)], binary('0x10000000000002', -52),
            binary('0x10000000000002', -52), in_full((1n << 104n) + (1n << 53n) + 1n, 104), 'exact', `-${in_full(1n, 104)}`],
        // 3 / 4 has a finite form; 1 / 3 has none, and its error is given to 4 digits
        ['divide', [binary(3, 0), binary(1, 2)], binary(3, -2), binary(3, -2), '0.75', 'exact', '0'],
        ['divide', [binary(1, 0), binary(3, 0)], binary('0x15555555555555', -54), binary('0x15555555555555', -54),
            '0.333333333333333314829616256247390992939472198486328125', 'correct', '-1.850e-17'],
        // a square root: the correctly rounded one, and the error against it
        ['sqrt', [binary(2, 0)], binary('0x16a09e667f3bcc', -52), binary('0x16a09e667f3bcd', -52),
            '1.4142135623730951454746218587388284504413604736328125', 'correct',
            '-0.0000000000000002220446049250313080847263336181640625'],
        // a * b + c: the fused result exact, the one rounded twice off by 2^-104
        ['multiply-add', [binary('0x10000000000001', -52), binary('0x10000000000001', -52), binary('0x10000000000002', -52, true)],
            binary(0, 0), binary(1, -104), in_full(1n, 104), 'exact', `-${in_full(1n, 104)}`],
    ];
    for (const [operation, operands, result, correct, exact, kind, error] of cases) {
        const got = arithmetic.exact_and_error(operation, { operands, result, correct, code: 0n, why: null });
        assert.deepStrictEqual([got.exact, got.kind, got.error], [exact, kind, error], operation);
    }
    // with an infinity read there is none to give
    assert.strictEqual(arithmetic.exact_and_error('add', { operands: [{ negative: false, kind: 'infinity' }, binary(1, 0)],
        result: { negative: false, kind: 'infinity' }, correct: { negative: false, kind: 'infinity' } }), null);
});

test('a result written as fpstored writes it, in each size\'s digits', () => {
    const cases = [
        [binary('0x13333333333334', -54), 'd', '0.3000000000000000444'],
        [binary('0x99999a', -25), 'f', '0.30000001192'],
        [binary('0xcccccccccccccccd', -67), 'ld', '0.10000000000000000000136'],
        [binary(0, 0, true), 'd', '-0.0000000000000000000'],
        [{ negative: true, kind: 'infinity' }, 'f', '-inf'],
        [{ negative: false, kind: 'nan' }, 'ld', 'nan'],
    ];
    for (const [value, size, line] of cases) {
        assert.strictEqual(arithmetic.line_of(value, size), line, line);
    }
});

test('every operation and rounding mode of the model has its words, as C++ and fesetround write them', () => {
    const words = [
        ['add', 'a + b', 2], ['subtract', 'a - b', 2], ['multiply', 'a * b', 2], ['divide', 'a / b', 2],
        ['sqrt', 'std::sqrt(a)', 1], ['fma', 'std::fma(a, b, c)', 3], ['multiply-add', 'a * b + c', 3],
    ];
    assert.deepStrictEqual(arithmetic.operations.map(({ name, label, operands }) => [name, label, operands]), words);
    for (const mode of arithmetic.modes) {
        assert.match(mode.label, /^[a-z ]+$/, mode.name);
        assert.match(mode.macro, /^FE_[A-Z]+$/, mode.name);
    }
    assert.deepStrictEqual(arithmetic.modes.map((mode) => mode.name), ['nearest', 'upward', 'downward', 'toward-zero']);
});
