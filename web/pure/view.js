// SPDX-License-Identifier: MIT
// The page's view, from its state: every row, the verdict, every cell of the table of platforms,
// the words of the platform's choice and every inspector, worked out here at once from one
// record, for the renderers (web/page) to draw as they are. Nothing here touches the page.
//
// The state is one record:
// - text: the box's text, and reading: it read once (reading.js), null for no text;
// - bytes: the text's length in UTF-8;
// - platform: the triplet of the platform whose lines the rows show;
// - open: the sizes whose inspectors are open (a Set);
// - module: the module's state's name (ready, loading, stopped or none; module-runner.js);
// - digits: each size's digits after the point, as the module says;
// - stepping: the size whose inspector was last used, which Alt+Up and Alt+Down step;
// - runs: the module's runs of the text, a size each, { status, out, err }, or { stopped } with
//   the module's error where it stopped; a size after one it stopped at is not run;
// - inspection: the module's inspections of the text, as the inspectors follow the rows at most
//   once a frame: { text, platform, answers, brief }, answers the facts a size (null where the page's model
//   gives them: on another platform), brief the sizes whose facts the module gave for a closed
//   inspector, without a finite value or neighbour in full (inspect.cpp); or { text, platform, stopped }
//   where the module stopped on it; null for none yet;
// - arithmetic: the section of arithmetic's (arithmetic-view.js, whose view is worked out beside
//   this one): { settings, open, results }, its settings ({ operation, b, c, mode }, b and c the
//   operands' texts), the sizes whose result inspectors are open (a Set), and the module's
//   results on the page's own platform, { for, codes }, the code a size for what `for` says
//   (results_key), or null for none yet.
import * as command from './command.js';
import { platform_named, platforms } from './description.js';
import * as figures from './figures.js';
import { brief_view, inspector_view } from './inspector-view.js';
import * as model_facts from './model-facts.js';
import { lines_on } from './platform-lines.js';
import { correctly_rounded, written } from './platform-model.js';
import { format_words, table_of } from './platform-reasons.js';
import * as verdict from './verdict.js';

const { sizes } = command;
// The half-precision types and the formats of machine learning, inspected with values the page
// works out (model-facts.js).
const { worked_out } = figures;
const every_size = [...sizes, ...worked_out];
const restarting = 'The module is starting…'; // in the rows while a new instance starts

// What a row says when the module stopped on its text.
const stopped_message = (error) => `The module stopped on this text (${error}); it is started again.`;

// The words of a size's label, [code, words]: the command's sizes by their selector, their C
// type and their format on the platform (said to be there where platforms differ); the half-
// precision types by their C type; the formats of machine learning by their layout, then their
// family (FP8 E4M3 as E4M3 FP8).
function name_of(size, target) {
    if (!figures.types[size].by_library) {
        const { name } = figures.types[size];
        return name.includes(' ') ? [name.split(' ')[1], name.split(' ')[0]] : [name, null];
    }
    const { format } = target.sizes[size];
    const everywhere = platforms.targets.every((t) => t.sizes[size].format === format);
    return [size, `${command.size_named(size).type}, ${everywhere ? '' : 'here '}${format_words(format)}`];
}

// The words over the rows that say where they come from.
function platform_note(target) {
    return target.triplet === figures.own_platform
        ? `The rows are this page's own run of fpstored, built for ${target.name}, and the inspectors ` +
          'take its values apart; the table further down shows every platform.'
        : `The rows are the page's model of ${target.name}: its formats and its C library's rules, ` +
          'worked out exactly, and checked against the tests\' reference. ' +
          'The inspectors take the model\'s values apart in that platform\'s formats, with the bytes ' +
          'as it stores them.';
}

// The view of a page whose text shows no values: every row saying `words` (the page's own message,
// no status), the inspectors and the rows of the worked-out formats emptied, the table empty.
function without_values(base, words) {
    return { ...base, rows: Object.fromEntries(sizes.map((size) => [size, { text: words }])), table: null,
        verdict: [], formats: Object.fromEntries(worked_out.map((size) => [size, { text: '', marked: false, note: '' }])),
        inspectors: Object.fromEntries(every_size.map((size) => [size, null])) };
}

// The view of the state: { unwrapped, names, step_size, rows, verdict, table, platform, formats,
// inspectors }. names are the rows' labels (name_of); a row is { text, status } (no status for a
// message of the page's own); table is platform-reasons.js's table_of, or null when empty;
// platform { current, note }; formats a worked-out format's row, { text, marked, note }: its value,
// or in words (marked) that it has none or that nothing was read, and the note beside it of what
// became of the text; and each inspector null when it is emptied, else its brief view
// (inspector-view.js), with `parts` the whole inspector_view of an open one (null for a closed
// one, which shows only what its row does). formats and inspectors are null while the text's
// inspection waits for the next frame: they show what they showed.
function view_of(state) {
    const target = platform_named.target(state.platform);
    const base = { unwrapped: state.bytes > command.longest_argument,
        platform: { current: target.triplet, note: platform_note(target) },
        names: Object.fromEntries(every_size.map((size) => [size, name_of(size, target)])),
        step_size: figures.types[state.stepping].name };
    if (state.text === '') {
        return { ...without_values(base, ''), unwrapped: false };
    }
    if (base.unwrapped) {
        return without_values(base, `Not run: the text is ${state.bytes.toLocaleString('en')} bytes long, and a ` +
            `command-line argument can be ${command.longest_argument.toLocaleString('en')} at most.`);
    }
    if (state.module !== 'ready' || state.runs === null) {
        return without_values(base, state.module === 'stopped' ? restarting : '');
    }
    const { inspection } = state;
    const inspected = inspection !== null && inspection.text === state.text && inspection.platform === state.platform
        ? inspection : null;
    if (inspected?.stopped !== undefined) {
        return { ...without_values(base, ''), rows: Object.fromEntries(sizes.map((size) =>
            [size, { text: stopped_message(inspected.stopped) }])) };
    }
    const rows = {};
    let stopped = null;
    for (const size of sizes) {
        const run = state.runs[size];
        if (stopped !== null) {
            rows[size] = { text: `Not run: the module stopped at ${stopped}.` };
        } else if (run.stopped !== undefined) {
            stopped = size;
            rows[size] = { text: stopped_message(run.stopped) };
        } else {
            rows[size] = { text: run.status === 0 ? run.out : run.err, status: run.status };
        }
    }
    if (stopped !== null) {
        return { ...without_values(base, ''), rows };
    }
    const own_rows = Object.fromEntries(sizes.map((size) => [size, { ...rows[size], own: true }]));
    const lines = lines_on(state.reading, own_rows, state.digits);
    const table = table_of(lines);
    if (target.triplet !== figures.own_platform) {
        for (const size of sizes) {
            const got = lines(target.triplet, size);
            rows[size] = { text: got.text, status: got.status };
        }
    }
    if (inspected === null) {
        return { ...base, rows, table, verdict: [], formats: null, inspectors: null };
    }
    return { ...base, rows, table, ...inspectors_of(state, target, inspected) };
}

// The verdict, the rows of the worked-out formats and every inspector, for an inspected text: the
// module's facts of each size (answers) on the page's own platform, else the model's.
function inspectors_of(state, target, { answers, brief = [] }) {
    const { reading, text } = state;
    const formats = {};
    const inspectors = {};
    // an inspector's view from its facts: the whole of it when open (and its facts whole), else
    // what its row shows
    const inspector = (size, facts, options = {}) => {
        if (!state.open.has(size) || brief.includes(size)) {
            return { ...brief_view(figures.brief(size, facts, target), text), parts: null };
        }
        const figure = figures.of(size, text, facts, target, { reading, ...options });
        return { ...brief_view(figure, text), parts: inspector_view(figure) };
    };
    for (const size of worked_out) {
        // The half-precision types are the page's own rounding, in memory as the chosen platform
        // stores them.
        const { name } = figures.types[size].format;
        const rounded = correctly_rounded(name, text, reading.number);
        const facts = model_facts.has_code(name, text, reading.number) ? model_facts.answer(name, text, null, rounded) : null;
        formats[size] = { text: facts === null ? `none: ${figures.types[size].name} has no NaN`
            : facts.length === 0 ? 'nothing read' : facts.exact,
        marked: facts === null || facts.length === 0, note: (facts === null ? null : figures.row_note(size, rounded)) ?? '' };
        inspectors[size] = facts === null ? null : inspector(size, facts, { rounded });
    }
    for (const [i, size] of sizes.entries()) {
        // the model's values, in the platform's formats, on another platform
        const facts = answers !== null ? answers[i] : model_facts.answer(target.sizes[size].format, text,
            written(target.triplet, size, text, state.digits[size], reading.number));
        inspectors[size] = inspector(size, facts);
    }
    // Every size reads as much of the text: C's syntax is one for every conversion.
    const read = inspectors[worked_out[0]]?.facts.length;
    return { verdict: read === undefined ? [] : verdict.of(text, read), formats, inspectors };
}

export { view_of, worked_out, every_size, stopped_message };
