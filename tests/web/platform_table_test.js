// SPDX-License-Identifier: MIT
// The table of every platform as the page marks it (platform-reasons.js): a cell that differs
// from x86-64 Linux's points at its reason, and each reason is said once, with every target and
// size it marks, in the order the cells first need them.
import test from 'node:test';
import assert from 'node:assert';
import { platforms, platform_named } from '../../web/pure/description.js';
import { table_of } from '../../web/pure/platform-reasons.js';

test('the cells that differ point at their reasons, each said once with what it marks', () => {
    // Every line is x86-64 Linux's, but long double where it is binary64 (armhf), and float on
    // riscv64, whose line a rule of its library decides.
    const written = (triplet, size) => {
        if (triplet === 'arm-linux-gnueabihf' && size === 'ld') {
            return { status: 0, text: '0.10000000000000000555112' };
        }
        if (triplet === 'riscv64-linux-gnu' && size === 'f') {
            return { status: 0, text: 'nan', rule: 'float_nan_sign_dropped' };
        }
        return { status: size === 'd' ? 2 : 0, text: `${size} line` };
    };
    const { cells, reasons } = table_of(written);
    assert.deepStrictEqual(Object.keys(cells), platforms.targets.map((target) => target.triplet));
    assert.deepStrictEqual(cells['x86_64-linux-gnu'].d, { text: 'd line', status: '2', reason: null });
    // armhf stands before riscv64 in the description.
    assert.deepStrictEqual(cells['arm-linux-gnueabihf'].ld, { text: '0.10000000000000000555112', status: '0', reason: 0 });
    assert.deepStrictEqual(cells['riscv64-linux-gnu'].f, { text: 'nan', status: '0', reason: 1 });
    const marked = Object.values(cells).flatMap((row) => Object.values(row)).filter((cell) => cell.reason !== null);
    assert.strictEqual(marked.length, 2);
    const name = (triplet) => platform_named.target(triplet).name;
    assert.deepStrictEqual(reasons, [
        `${name('arm-linux-gnueabihf')} (ld): long double is IEEE binary64 there, not x87's 80-bit extended format.`,
        `${name('riscv64-linux-gnu')} (f): The C library's rule: ${platform_named.rule('float_nan_sign_dropped').description}.`,
    ]);
});

test('one reason for several targets and sizes is said once, naming each', () => {
    // Every target but x86-64 Linux writes another line in f and d, for the same rule.
    const written = (triplet, size) => (triplet === 'x86_64-linux-gnu' || size === 'ld'
        ? { status: 0, text: 'base' } : { status: 0, text: 'other', rule: 'tiny_before_rounding' });
    const { reasons } = table_of(written);
    assert.strictEqual(reasons.length, 1);
    const others = platforms.targets.filter((target) => target.triplet !== 'x86_64-linux-gnu');
    assert.strictEqual(reasons[0], `${others.map((target) => `${target.name} (f, d)`).join('; ')}: ` +
        `The C library's rule: ${platform_named.rule('tiny_before_rounding').description}.`);
});
