// SPDX-License-Identifier: MIT
// The section of arithmetic's view (arithmetic-view.js) from the page's state, for a table of
// settings on three platforms: each platform's cell and the reasons under the table, the page's
// own platform's cells as its module's results give them (agreeing with the model, differing
// from it, or not there yet), the figures above the table and the result's inspector, closed and
// open, given the result's code; an operand that reads no number; and what the section says it
// is drawn for, while the module starts and once it runs. Codes measured on the platforms
// (tests/arithmetic_cases.txt's rows) are the known answers.
import test from 'node:test';
import assert from 'node:assert';
import { arithmetic_view, first_arithmetic, results_key } from '../../web/pure/arithmetic-view.js';
import { defaults } from '../../web/pure/arithmetic-table.js';
import { sizes } from '../../web/pure/command.js';
import { platforms } from '../../web/pure/description.js';
import { reading_of } from '../../web/pure/reading.js';

const own = platforms.page_platform;

// The state of a page with text in the box on the platform, the section holding settings, its
// inspectors `open`, and the module's codes for them (null for none yet).
function state_of(text, platform, settings, { open = [], codes = null, module = 'ready' } = {}) {
    return { text, reading: reading_of(text), bytes: text.length, platform, module,
        arithmetic: { ...first_arithmetic(), settings: { ...defaults, ...settings }, open: new Set(open),
            results: codes === null ? null : { for: results_key(text, { ...defaults, ...settings }), codes } } };
}

// 0.1 + 0.2 as the module computes it, in each size.
const own_sum = { f: '3e99999a', d: '3fd3333333333334', ld: '3ffd3333333333333333333333333334' };

// Each case: the box's text, the settings, the chosen platform, the module's codes, and what is
// known of the view: cells as [code, why] by [triplet, size], the reasons' platforms, and the
// figures above the table as [exact kind, the code of the stored result] by size.
const cases = [
    { text: '0.1', settings: { b: '0.2' }, platform: own, codes: own_sum,
        cells: { [`${own} d`]: ['3fd3333333333334', null], 'i686-linux-gnu ld': ['3ffd999999999999999a', null],
            'powerpc64le-linux-gnu ld': ['3fd33333333333333c69999999999998', null] },
        reasons: {}, sizes: { d: ['exact', '3fd3333333333334'] } },
    { text: '1', settings: { b: '0x1.002p-53' }, platform: 'i686-linux-gnu', codes: null,
        cells: { 'i686-linux-gnu d': ['3ff0000000000000', 'double-rounding'], 'm68k-linux-gnu d': ['3ff0000000000000', 'double-rounding'],
            'x86_64-linux-gnu d': ['3ff0000000000001', null] },
        reasons: { 'double-rounding': ['i686', 'm68k'] }, sizes: { d: ['exact', '3ff0000000000000'] } },
    { text: '0.1', settings: { b: '0.2', mode: 'downward' }, platform: 'x86_64-w64-mingw32',
        codes: { f: '3e99999a', d: '3fd3333333333334', ld: '3ffd3333333333333333333333333334' },
        cells: { [`${own} f`]: ['3e99999a', 'mode-ignored'], 'x86_64-w64-mingw32 f': ['3e999999', null],
            'x86_64-linux-gnu d': ['3fd3333333333332', null] },
        reasons: { 'mode-ignored': ['WebAssembly'] }, sizes: { f: ['exact', '3e999999'] } },
    { text: '2', settings: { operation: 'sqrt' }, platform: 'powerpc64le-linux-gnu', codes: null,
        cells: { 'x86_64-linux-gnu d': ['3ff6a09e667f3bcd', null] }, reasons: {},
        sizes: { d: ['correct', '3ff6a09e667f3bcd'], f: ['correct', '3fb504f3'] } },
];

test('each platform\'s cells, the reasons and the figures above the table', () => {
    for (const { text, settings, platform, codes, cells, reasons, sizes: figures } of cases) {
        const name = `${text} ${JSON.stringify(settings)} on ${platform}`;
        const view = arithmetic_view(state_of(text, platform, settings, { codes }));
        assert.strictEqual(view.unread, null, name);
        for (const [at, [hex, why]] of Object.entries(cells)) {
            const [triplet, size] = at.split(' ');
            const cell = view.table.cells[triplet][size];
            assert.deepStrictEqual([cell.hex, cell.why, cell.unrun], [hex, why, false], `${name}: ${at}`);
            assert.strictEqual(cell.words === null, why === null, `${name}: ${at}: words beside the result`);
        }
        assert.deepStrictEqual(view.table.reasons.map(({ why }) => why).sort(), Object.keys(reasons).sort(), name);
        for (const { why, sentence } of view.table.reasons) {
            for (const platform_name of reasons[why]) {
                assert.ok(sentence.includes(platform_name), `${name}: ${why}: ${sentence}`);
            }
        }
        for (const [size, [kind, hex]] of Object.entries(figures)) {
            const figure = view.sizes[size];
            assert.deepStrictEqual([figure.data.exactKind, figure.data.hex], [kind, hex], `${name}: ${size}`);
            assert.strictEqual(figure.inspector.facts.bytes, hex, `${name}: ${size}'s inspector`);
            assert.strictEqual(figure.inspector.parts, null, `${name}: ${size}'s inspector is closed`);
        }
        assert.deepStrictEqual(view.current, platform, name);
    }
});

test('the page\'s own platform\'s cells are the module\'s results, held against the model', () => {
    const settings = { b: '0.2' };
    const cell = (codes, module = 'ready') => arithmetic_view(state_of('0.1', own, settings, { codes, module })).table.cells[own];
    // as the model has it: the model's reason and its code beside the module's
    assert.deepStrictEqual(Object.values(cell(own_sum)).map((c) => [c.hex, c.model_hex]),
        sizes.map((size) => [own_sum[size], own_sum[size]]));
    // a module that computed otherwise: its own line, the model's reason, but none where its
    // result is the correctly rounded one (downward, the model's reads to nearest)
    for (const [mode, hex, line, why] of [['nearest', '3fd3333333333333', '0.2999999999999999889', null],
        ['downward', '3fd3333333333332', '0.2999999999999999334', null],
        ['downward', '3fd3333333333333', '0.2999999999999999889', 'mode-ignored']]) {
        const other = arithmetic_view(state_of('0.1', own, { ...settings, mode }, { codes: { ...own_sum, d: hex } })).table.cells[own].d;
        assert.deepStrictEqual([other.hex, other.model_hex, other.line, other.why],
            [hex, '3fd3333333333334', line, why], `${mode} ${hex}`);
    }
    // not yet computed, for other settings, or no module: words alone
    for (const [codes, module, words] of [[null, 'ready', 'The module is starting…'], [null, 'loading', 'The module is starting…'],
        [own_sum, 'none', 'No module runs here.']]) {
        const unrun = cell(codes, module);
        assert.deepStrictEqual(sizes.map((size) => [unrun[size].line, unrun[size].hex, unrun[size].unrun]),
            sizes.map(() => [words, null, true]), `${module} ${codes === null ? 'no codes' : 'codes'}`);
    }
    const stale = arithmetic_view({ ...state_of('0.1', own, settings, { codes: own_sum }), text: '0.5' });
    assert.ok(Object.values(stale.table.cells[own]).every((c) => c.unrun), 'results for another text');
});

test('an open result inspector has every part of the result\'s code; a closed one what its row shows', () => {
    const view = arithmetic_view(state_of('0.1', 'x86_64-linux-gnu', { b: '0.2' }, { open: ['ld'] }));
    const { ld, d } = view.sizes;
    assert.strictEqual(d.inspector.parts, null);
    assert.strictEqual(ld.inspector.parts.facts.bytes, '3ffd999999999999999a');
    assert.strictEqual(ld.inspector.parts.facts.hex, ld.inspector.facts.hex);
    assert.strictEqual(ld.inspector.parts.texts.bytes, '3f fd 99 99 99 99 99 99 99 9a');
    assert.strictEqual(ld.stored, ld.inspector.facts.exact.slice(0, ld.stored.length));
    assert.strictEqual(ld.labels.stored, 'Stored on x86-64 Linux, glibc');
});

test('an operand that reads no number is said, and leaves the table and the figures as they were', () => {
    for (const [text, settings, unread, words] of [['0.1', { b: 'abc' }, 'b', 'The operand b reads no number'],
        ['0.1', { b: '' }, 'b', 'The operand b is empty'], ['abc', { b: '1' }, 'a', 'The operand a reads no number'],
        ['1', { operation: 'fma', b: '2' }, 'c', 'The operand c is empty']]) {
        const view = arithmetic_view(state_of(text, own, settings));
        assert.deepStrictEqual([view.unread, view.table, view.sizes, view.status.error], [unread, null, null, true], words);
        assert.ok(view.status.text.startsWith(words), view.status.text);
    }
    const read = arithmetic_view(state_of('0.1', own, { operation: 'sqrt', b: 'abc' }));
    assert.deepStrictEqual([read.unread, read.status, read.hidden], [null, { text: '', error: false }, { b: true, c: true }]);
});

test('the section says what it is drawn for once the module runs, or there is none', () => {
    const settings = { operation: 'multiply-add', b: '2', c: '-1', mode: 'upward' };
    for (const [module, shown] of [['loading', null], ['stopped', null],
        ['ready', '["3","multiply-add","2","-1","upward","m68k-linux-gnu"]'],
        ['none', '["3","multiply-add","2","-1","upward","m68k-linux-gnu"]']]) {
        assert.strictEqual(arithmetic_view(state_of('3', 'm68k-linux-gnu', settings, { module })).shown, shown, module);
    }
});

test('the box\'s text is read once, by the page: the section takes its reading from the state', () => {
    // a reading of another text than the box's shows in every cell, as the reading is handed on
    const view = arithmetic_view({ ...state_of('0.1', own, { b: '0.2' }), reading: reading_of('0.5') });
    assert.deepStrictEqual(sizes.map((size) => view.table.cells['x86_64-linux-gnu'][size].line),
        ['0.69999998808', '0.6999999999999999556', '0.69999999999999999998916']);
});
