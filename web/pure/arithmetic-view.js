// SPDX-License-Identifier: MIT
// The section of arithmetic's view, from the page's state (view.js), beside the page's own view:
// its controls' settings, which operands are shown, what its status line says, each platform's
// cell and the reasons under the table, and for each size on the chosen platform the exact
// result, the stored one, its error and its result's inspector (inspector-view.js), given the
// result's code. The page's own platform's cells are its module's results where the state holds
// them for these settings. Nothing here touches the page; web/page/arithmetic.js draws it.
import * as arithmetic from './arithmetic-table.js';
import { size_named, sizes } from './command.js';
import { platform_named, platforms } from './description.js';
import * as encoding from './encoding.js';
import * as figures from './figures.js';
import { brief_view, inspector_view } from './inspector-view.js';
import * as model_facts from './model-facts.js';
import { written } from './platform-model.js';

const own_platform = platforms.page_platform;

// The section's part of the state (view.js's `arithmetic`), as the page opens: the defaults, no
// result inspector open, no results of the module.
const first_arithmetic = () => ({ settings: arithmetic.defaults, open: new Set(), results: null });

// What the module's results are for: the box's text and the settings, as one key.
const results_key = (text, { operation, b, c, mode }) => JSON.stringify([text, operation, b, c, mode]);

// What the module is asked for the box's text and the settings (module-runner.js's arithmetic,
// less the size): the three texts, the operation's index and the mode's.
const module_question = (text, { operation, b, c, mode }) => [[text, b, c],
    arithmetic.operations.findIndex((o) => o.name === operation), arithmetic.modes.findIndex((m) => m.name === mode)];

// The section's choices, and its part of the link (arithmetic-table.js): its marker, the
// settings of a part after it, and the part of settings.
const choices = { operations: arithmetic.operations, modes: arithmetic.modes };
const link_part = { marker: arithmetic.marker, read: arithmetic.settings_of, fragment: arithmetic.fragment_of,
    defaults: arithmetic.defaults };

// The results of the page's own platform as its module computes them (codes, a size each), in
// place of the model's (cells): each cell's line from the module's code, its reason the model's
// where the module agrees with it, else none where the module's result is the correctly rounded
// one; and the model's code beside it (model_hex), which the tests hold the module's against.
function own_cells(cells, codes) {
    const target = platform_named.target(own_platform);
    return Object.fromEntries(sizes.map((size) => {
        const model = cells[size];
        const hex = codes[size];
        if (hex === model.hex) {
            return [size, { ...model, model_hex: model.hex }];
        }
        const format = platform_named.format(target.sizes[size].format);
        const result = encoding.decode(format, BigInt(`0x${hex}`));
        const correct = model_facts.hex_digits(format, encoding.encode(format, model.outcome.correct));
        return [size, { line: arithmetic.line_of(result, size), hex, why: hex === correct ? null : model.why,
            outcome: { ...model.outcome, result }, model_hex: model.hex }];
    }));
}

// Each platform's cells, { line, hex, why, model_hex, words, unrun }, words the reason's beside
// the result, the page's own saying `unrun`
// (words alone) while no module runs; and the reasons, each with the names of the platforms
// that have it, in the order first met.
function table_view(rows, unrun) {
    const seen = new Map(); // why -> the platforms' names
    const cells = {};
    for (const target of platforms.targets) {
        cells[target.triplet] = {};
        for (const size of sizes) {
            const { line, hex, why, model_hex } = target.triplet === own_platform && unrun !== null
                ? { line: unrun, hex: null, why: null } : rows[target.triplet][size];
            if (why !== null) {
                seen.set(why, (seen.get(why) ?? new Set()).add(target.name));
            }
            cells[target.triplet][size] = { line, hex, why, model_hex: model_hex ?? null,
                words: why === null ? null : arithmetic.reason_words(why), unrun: hex === null };
        }
    }
    const reasons = [...seen].map(([why, names]) => ({ why,
        sentence: `${arithmetic.reason_sentence(why)} (${[...names].join('; ')})` }));
    return { cells, reasons };
}

// For a size on the chosen platform: the exact result, the stored one, its error, their labels,
// and the view of the inspector of the stored result's code (its whole view where it is open,
// else what its row shows), as the inspector of a code typed in one would read it.
function size_view(size, operation, { outcome, hex, line }, target, { open, box_text }) {
    const exact = arithmetic.exact_and_error(operation, outcome);
    const quotient = exact?.quotient;
    const format = platform_named.format(target.sizes[size].format);
    const text = model_facts.from_encoding(format.name, hex, target.triplet);
    const facts = model_facts.answer(format.name, text, written(target.triplet, size, text, size_named(size).digits));
    let inspector;
    if (open) {
        const figure = figures.of(size, text, facts, target);
        inspector = { ...brief_view(figure, box_text), parts: inspector_view(figure) };
    } else {
        inspector = { ...brief_view(figures.brief(size, facts, target), box_text), parts: null };
    }
    return {
        data: { exactKind: exact?.kind ?? 'none', exact: exact?.exact ?? '', error: exact?.error ?? '', hex },
        exact: exact === null ? 'none to give: an operand or the result is not finite'
            : `${exact.exact}${quotient ? ` (a / b ≈ ${arithmetic.quotient_digits(quotient)})` : ''}`,
        stored: line,
        error: exact === null ? 'none' : `${exact.approximate ? '≈ ' : ''}${exact.error}`,
        labels: { exact: exact?.kind === 'correct' ? 'Correctly rounded' : 'Exact',
            error: exact?.kind === 'correct' && !quotient ? 'Error, stored − correctly rounded' : 'Error, stored − exact',
            stored: `Stored on ${target.name}` },
        inspector,
    };
}

// The section's view of the state: { settings, hidden: { b, c }, status: { text, error }, unread,
// current, table, sizes, shown }. settings are what its controls hold; hidden says which
// operands' choices are hidden; unread is the name of the first operand that reads no number
// (null for none), and then table and sizes are null: they show what they showed. table is
// table_view's; sizes each size's size_view; current the chosen platform's triplet, whose row
// the figures above the table are of; shown what the section is drawn for, as JSON ([the box's
// text, the operation, b, c, the mode, the chosen platform]), null while the module starts.
function arithmetic_view(state) {
    const { settings, open, results } = state.arithmetic;
    const { text, platform } = state;
    const { operands } = arithmetic.operation_named(settings.operation);
    const base = { settings, hidden: { b: operands < 2, c: operands < 3 }, current: platform,
        shown: state.module === 'loading' || state.module === 'stopped' ? null
            : JSON.stringify([text, settings.operation, settings.b, settings.c, settings.mode, platform]) };
    const table = arithmetic.table_of(text, settings, state.reading);
    if (table.unread !== undefined) {
        return { ...base, status: { text: arithmetic.unread_words(table.unread, [text, settings.b, settings.c]), error: true },
            unread: arithmetic.operand_names[table.unread], table: null, sizes: null };
    }
    const { rows } = table;
    const computed = state.module === 'ready' && results !== null && results.for === results_key(text, settings);
    if (computed) {
        rows[own_platform] = own_cells(rows[own_platform], results.codes);
    }
    const unrun = computed ? null : state.module === 'none' ? 'No module runs here.' : 'The module is starting…';
    const target = platform_named.target(platform);
    return { ...base, status: { text: '', error: false }, unread: null, table: table_view(rows, unrun),
        sizes: Object.fromEntries(sizes.map((size) => [size, size_view(size, settings.operation, rows[platform][size], target,
            { open: open.has(size), box_text: text })])) };
}

export { arithmetic_view, first_arithmetic, results_key, module_question, choices, link_part };
