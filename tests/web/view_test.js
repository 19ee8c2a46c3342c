// SPDX-License-Identifier: MIT
// The page's view (view.js) from its state, for a table of texts on three platforms (the page's
// own, whose rows are the module's runs, and two the model stands for): the rows, the labels, the
// verdict, the worked-out formats' rows and the inspectors, open and closed; known answers worked
// out apart from the page. And the states that show no values: no text, a text too long, the
// module stopped, or its inspection waiting for the next frame.
import test from 'node:test';
import assert from 'node:assert';
import * as command from '../../web/pure/command.js';
import { platform_named } from '../../web/pure/description.js';
import * as figures from '../../web/pure/figures.js';
import * as model_facts from '../../web/pure/model-facts.js';
import { written } from '../../web/pure/platform-model.js';
import { reading_of } from '../../web/pure/reading.js';
import { every_size, view_of } from '../../web/pure/view.js';

const { sizes } = command;
const own = figures.own_platform;
const digits = Object.fromEntries(sizes.map((size) => [size, command.size_named(size).digits]));

// The module's runs and inspections of a text, as the page's model has them on its platform (the
// command's tests hold the model against the module).
function module_answers(text) {
    const runs = {};
    const inspections = [];
    for (const size of sizes) {
        const line = written(own, size, text, digits[size]);
        runs[size] = line.status === 0 ? { status: 0, out: line.text, err: '' } : { status: line.status, out: '', err: line.text };
        inspections.push(model_facts.answer(platform_named.target(own).sizes[size].format, text, line));
    }
    return { runs, inspections };
}

// The state of a page showing text on the platform, inspected, the inspectors of the double, the
// long double and E4M3 open.
function state_of(text, platform, changes = {}) {
    const { runs, inspections } = module_answers(text);
    return { text, reading: reading_of(text), bytes: new TextEncoder().encode(text).length, platform,
        open: new Set(opened), module: 'ready', digits, stepping: 'd', runs,
        inspection: { text, platform, answers: platform === own ? inspections : null }, ...changes };
}

// the formats with no NaN (FP6 and FP4), whose inspectors a NaN empties
const no_nan = every_size.filter((size) => figures.types[size].format.top_codes === 'finite');
const opened = ['d', 'ld', 'e4m3'];
const platforms = [own, 'x86_64-linux-gnu', 'powerpc64le-linux-gnu'];
const ld_names = {
    [own]: 'long double, here IEEE binary128',
    'x86_64-linux-gnu': 'long double, here x87\'s 80-bit extended format',
    'powerpc64le-linux-gnu': 'long double, here IBM double-double',
};

// Texts, and what is known of their view on some platforms: rows as [status, line], the verdict's
// words, worked-out formats' rows as [value, note], and open inspectors' texts by part.
const cases = [
    { text: '0.1', verdict: 'Read all of it.',
        rows: { 'x86_64-linux-gnu': { f: [0, '0.10000000149'], d: [0, '0.1000000000000000056'],
            ld: [0, '0.10000000000000000000136'] },
        'powerpc64le-linux-gnu': { ld: [0, '0.10000000000000000000000'] },
        [own]: { ld: [0, '0.10000000000000000000000'] } },
        formats: { f16: ['0.0999755859375', ''], bf16: ['0.10009765625', ''], e4m3: ['0.1015625', ''],
            e5m2: ['0.09375', ''], e2m1: ['0', 'underflow: too small, stored as zero'] },
        texts: { 'x86_64-linux-gnu': { ld: { memory: 'cd cc cc cc cc cc cc cc fb 3f xx xx xx xx xx xx',
            bytes: '3f fb cc cc cc cc cc cc cc cd', ulps: '(0.2000 units in the last place, 2^-67)',
            fields: 'sign 0; exponent field 16379 − bias 16383 = -4, with the integer bit 1, stored; 63 bits of fraction' } },
        'powerpc64le-linux-gnu': { ld: { bytes: '3f b9 99 99 99 99 99 9a bc 59 99 99 99 99 99 9a' } } } },
    { text: '1e-45', verdict: 'Read all of it.',
        rows: { 'x86_64-linux-gnu': { f: [2, command.message('out_of_range', 'f')], d: [0, '0.0000000000000000000'] } },
        formats: { f16: ['0', 'underflow: too small, stored as zero'] } },
    { text: '1,5', verdict: 'Read 1; ,5 was ignored: the decimal point is ..',
        rows: { 'x86_64-linux-gnu': { d: [0, '1.0000000000000000000'] } }, formats: { e2m1: ['1', ''] } },
    { text: 'abc', verdict: 'Nothing could be read: a does not begin a number.',
        rows: Object.fromEntries(platforms.map((p) => [p, { d: [2, command.message('invalid', 'd')] }])),
        formats: { f16: ['nothing read', ''] } },
    { text: '-inf', verdict: 'Read all of it.', rows: { 'x86_64-linux-gnu': { f: [0, '-inf'] } },
        formats: { e4m3: ['-nan', 'past the largest value, -448, which a saturating conversion gives'],
            e2m1: ['-6', 'saturated: past the largest value'] } },
    { text: 'nan', verdict: 'Read all of it.', formats: { e2m3: ['none: FP6 E2M3 has no NaN', ''],
        e2m1: ['none: FP4 E2M1 has no NaN', ''], e5m2: ['nan', ''] } },
    { text: '4e-4951', verdict: 'Read all of it.', rows: { 'x86_64-linux-gnu': { f: [2, command.message('out_of_range', 'f')] } } },
];

test('the view of a table of texts on three platforms', () => {
    for (const c of cases) {
        for (const platform of platforms) {
            const where = `${JSON.stringify(c.text)} on ${platform}`;
            const view = view_of(state_of(c.text, platform));
            for (const [size, [status, line]] of Object.entries(c.rows?.[platform] ?? {})) {
                assert.deepStrictEqual(view.rows[size], { text: line, status }, `${where}: the row ${size}`);
            }
            // the page's own rows are the module's runs, as they are
            const { runs } = module_answers(c.text);
            if (platform === own) {
                for (const size of sizes) {
                    const run = runs[size];
                    assert.deepStrictEqual(view.rows[size], { text: run.status === 0 ? run.out : run.err, status: run.status },
                        `${where}: the row ${size}`);
                }
            }
            assert.strictEqual(view.names.ld[1], ld_names[platform], `${where}: the long double's label`);
            assert.strictEqual(view.verdict.map(([words]) => words).join(''), c.verdict, `${where}: the verdict`);
            for (const [size, [value, note]] of Object.entries(c.formats ?? {})) {
                assert.strictEqual(view.formats[size].text, value, `${where}: ${size}'s row`);
                assert.strictEqual(view.formats[size].note, note, `${where}: ${size}'s note`);
            }
            for (const [size, texts] of Object.entries(c.texts?.[platform] ?? {})) {
                for (const [part, words] of Object.entries(texts)) {
                    assert.strictEqual(view.inspectors[size].parts.texts[part], words, `${where}: ${size}-${part}`);
                }
            }
            // an inspector shows the facts of its platform's line; only an open one has its parts
            for (const size of every_size) {
                const inspector = view.inspectors[size];
                if (inspector === null) {
                    assert.ok(no_nan.includes(size) && c.text === 'nan', `${where}: ${size}'s inspector emptied`);
                    continue;
                }
                assert.strictEqual(inspector.parts === null, !opened.includes(size), `${where}: ${size} open`);
                if (inspector.parts !== null) {
                    assert.strictEqual(inspector.parts.facts.exact, inspector.facts.exact, `${where}: ${size}'s value`);
                }
            }
            const target = platform_named.target(platform);
            const line = written(platform, 'd', c.text, digits.d);
            const facts = model_facts.answer(target.sizes.d.format, c.text, line);
            assert.strictEqual(view.inspectors.d.facts.bytes, facts.bytes, `${where}: the double's code`);
            assert.strictEqual(view.table.cells[platform].d.text, view.rows.d.text, `${where}: the table's row`);
        }
    }
});

test('the view of a page that shows no values, or not yet', () => {
    const empty = (view) => every_size.every((size) => view.inspectors[size] === null) && view.table === null &&
        view.verdict.length === 0;
    const rows = (view) => sizes.map((size) => view.rows[size].text);
    const long_text = '1'.repeat(command.longest_argument + 1);
    const stopped_at_d = { ...module_answers('0.1').runs, d: { stopped: 'RuntimeError: unreachable' } };
    delete stopped_at_d.ld;
    const states = [
        ['no text', state_of('', own), ['', '', ''], true],
        ['a text too long', state_of(long_text, own), Array(3).fill('Not run: the text is 131,072 bytes long, and a ' +
            'command-line argument can be 131,071 at most.'), true],
        ['the module starting again', state_of('0.1', own, { module: 'stopped', runs: null }),
            Array(3).fill('The module is starting…'), true],
        ['the module stopped at d', state_of('0.1', own, { runs: stopped_at_d }), ['0.10000000149',
            'The module stopped on this text (RuntimeError: unreachable); it is started again.',
            'Not run: the module stopped at d.'], true],
        ['the module stopped in the inspector', state_of('0.1', own, { inspection: { text: '0.1', platform: own,
            stopped: 'RuntimeError: unreachable' } }),
        Array(3).fill('The module stopped on this text (RuntimeError: unreachable); it is started again.'), true],
    ];
    for (const [what, state, lines, emptied] of states) {
        const view = view_of(state);
        assert.deepStrictEqual(rows(view), lines, what);
        assert.strictEqual(empty(view), emptied, what);
        assert.ok(sizes.every((size) => view.rows[size].status === undefined || size === 'f'), `${what}: the page's own words`);
    }
    // The inspection of another text, or on another platform, waits: the rows follow the box now,
    // the inspectors and the worked-out rows keep what they show.
    for (const inspection of [{ text: '0.2', platform: own, answers: [] }, { text: '0.1', platform: 'x86_64-linux-gnu', answers: null }]) {
        const view = view_of(state_of('0.1', own, { inspection }));
        assert.deepStrictEqual(rows(view), ['0.10000000149', '0.1000000000000000056', '0.10000000000000000000000']);
        assert.strictEqual(view.inspectors, null);
        assert.strictEqual(view.formats, null);
        assert.deepStrictEqual(view.verdict, []);
    }
});
