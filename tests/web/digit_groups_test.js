// SPDX-License-Identifier: MIT
// Where a value's digits may break across lines (digit-groups.js): between groups of five from
// the point, or from the end of the digits before one, in a part of the text as in the whole.
import test from 'node:test';
import assert from 'node:assert';
import { digit_runs, group_breaks } from '../../web/pure/digit-groups.js';

// The text with | at each place where it may break, from `from` to `to`, in lines that hold
// `line` characters (0: unknown).
function marked(text, from = 0, to = text.length, line = 0) {
    let out = '';
    let at = from;
    for (const p of group_breaks(digit_runs(text, line), from, to)) {
        out += `${text.slice(at, p)}|`;
        at = p;
    }
    return out + text.slice(at, to);
}

test('digits break between groups of five, counted from the point', () => {
    const cases = [
        ['0.1000000000000000055511151231257827', '0.10000|00000|00000|00555|11151|23125|7827'],
        ['123456789012.5', '12|34567|89012.5'],
        ['-0.00001', '-0.00001'], // a group, whole
        ['Every number from 0.09999999999 to 12345678 is', 'Every number from 0.09999|99999|9 to 123|45678 is'],
        ['(0.2000 units in the last place, 2^-27)', '(0.2000 units in the last place, 2^-27)'],
    ];
    for (const [text, expected] of cases) {
        assert.strictEqual(marked(text), expected, text);
    }
});

test('a part of a long value breaks where the whole would', () => {
    const text = `0.${'0'.repeat(16000)}36`;
    // the part from 7 to 30 (no place at 7 itself), and the last digits
    assert.strictEqual(marked(text, 7, 30), '00000|00000|00000|00000|000');
    assert.strictEqual(marked(text, text.length - 9), '00|00000|36'); // 16,002 digits: the last group is 36
});

test('a word that a line holds whole has no place to break, a longer one has them all', () => {
    const text = 'from 0.09999999999 to 1234567890123 (2^-27)';
    const cases = [
        [0, 'from 0.09999|99999|9 to 123|45678|90123 (2^-27)'],
        [13, 'from 0.09999999999 to 1234567890123 (2^-27)'], // each number is 13 characters
        [12, 'from 0.09999|99999|9 to 123|45678|90123 (2^-27)'],
    ];
    for (const [line, expected] of cases) {
        assert.strictEqual(marked(text, 0, text.length, line), expected, `a line of ${line}`);
    }
    // A word ends only at a blank: the period after a number is part of its word.
    assert.strictEqual(marked('is 0.1234567890.', 0, 16, 12), 'is 0.12345|67890.');
    assert.strictEqual(marked('is 0.1234567890.', 0, 16, 13), 'is 0.1234567890.');
});
