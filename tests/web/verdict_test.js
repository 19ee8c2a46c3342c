// SPDX-License-Identifier: MIT
// The page's verdict on what was read of a text, under node's own test runner: a table of texts,
// each with how much the conversion read of it and the sentence the page must show.
import test from 'node:test';
import assert from 'node:assert';
import * as verdict from '../../web/pure/verdict.js';

// The sentence as the page shows it, with its code pieces in backquotes.
const sentence = (text, read) => verdict.of(text, read).map(([words, kind]) => (kind === 'code' ? `\`${words}\`` : words)).join('');

test('each kind of text', () => {
    const cases = [
        ['', 0, ''],
        ['0.1', 3, 'Read all of it.'],
        ['0.1+0.2', 3, 'Read `0.1`; `+0.2` was ignored.'],
        ['1/3', 1, 'Read `1`; `/3` was ignored.'],
        ['1,5', 1, 'Read `1`; `,5` was ignored: the decimal point is `.`.'],
        ['abc', 0, 'Nothing could be read: `a` does not begin a number.'],
        ['   ', 0, 'Nothing could be read: the text holds no digit.'],
        ['-', 0, 'Nothing could be read: the text holds no digit.'],
        ['\u22121', 0, 'Nothing could be read: `\u2212` (U+2212 MINUS SIGN) is not `-`.'],
        ['+\uff11', 0, 'Nothing could be read: `\uff11` (U+FF11 FULLWIDTH DIGIT ONE) is not `1`.'],
        ['1\u00a02', 1, 'Read `1`; `\u237d2` was ignored: `\u237d` (U+00A0 NO-BREAK SPACE) is not a blank the conversion skips.'],
        ['  0x1.8p1 ', 9, 'Read `\u2420\u24200x1.8p1`; `\u2420` was ignored.'],
        ['12\n34', 2, 'Read `12`; `\u21b534` was ignored.'],
        ['1\t\r\v\f', 1, 'Read `1`; `\u21e5\u240d\u240b\u240c` was ignored.'],
        ['1' + 'x'.repeat(50), 1, `Read \`1\`; \`${'x'.repeat(40)}\u2026 (50 characters)\` was ignored.`],
    ];
    for (const [text, read, expected] of cases) {
        assert.strictEqual(sentence(text, read), expected, JSON.stringify(text));
    }
});

// Characters that show nothing, each quoted as a mark that names it: pasted from a web page or a
// spreadsheet's cell, they otherwise make the sentence read as nonsense, and a bidirectional
// control in it would turn round what follows.
test('a character that shows nothing is named', () => {
    const cases = [
        ['\u200b1.5', 0, 'Nothing could be read: `\u27e8U+200B ZERO WIDTH SPACE\u27e9`, which shows nothing, does not begin a number.'],
        ['\ufeff2', 0, 'Nothing could be read: `\u27e8U+FEFF ZERO WIDTH NO-BREAK SPACE, the byte order mark\u27e9`, which shows nothing, does not begin a number.'],
        ['-\u00ad1', 0, 'Nothing could be read: `\u27e8U+00AD SOFT HYPHEN\u27e9`, which shows nothing, does not begin a number.'],
        ['0.1\u0301', 3, 'Read `0.1`; `\u27e8U+0301 COMBINING ACUTE ACCENT\u27e9` was ignored.'],
        ['1e5\u202ex', 3, 'Read `1e5`; `\u27e8U+202E RIGHT-TO-LEFT OVERRIDE\u27e9x` was ignored.'],
        ['1\u2067x\u2069', 1, 'Read `1`; `\u27e8U+2067 RIGHT-TO-LEFT ISOLATE\u27e9x\u27e8U+2069 POP DIRECTIONAL ISOLATE\u27e9` was ignored.'],
        ['1\u2002', 1, 'Read `1`; `\u27e8U+2002 EN SPACE\u27e9` was ignored.'],
        ['1\u1dc4', 1, 'Read `1`; `\u27e8U+1DC4, a combining mark\u27e9` was ignored.'], // by its kind, unnamed
        ['1\u{e0001}', 1, 'Read `1`; `\u27e8U+E0001, a format character\u27e9` was ignored.'], // beyond 16 bits
        ['1\u0007', 1, 'Read `1`; `\u27e8U+0007, a control character\u27e9` was ignored.'],
        ['1\u05d0', 1, 'Read `1`; `\u05d0` was ignored.'], // a letter shows itself
    ];
    for (const [text, read, expected] of cases) {
        assert.strictEqual(sentence(text, read), expected, JSON.stringify(text));
    }
});
