// SPDX-License-Identifier: MIT
// The section of arithmetic (#arithmetic): an operation (#operation) on the box's text, a, and
// the operands #operand-b and #operand-c where it has them, under a rounding mode (#rounding), as
// each platform computes it (arithmetic-table.js): a row of #arithmetic-platforms a platform, a
// cell a size, with the result as fpstored writes that value, its code in data-hex and, where it
// is not the correctly rounded result, its reason in data-why and in words. The page's own
// platform's row is the module's own computing (inspect.cpp); every other one the page's model.
// Above the table, for each size on the chosen platform: the exact result (for a square root, or
// a quotient with no finite form, the correctly rounded one), the stored result's error against
// it, and an inspector of the result, as the box's text gets one (inspector.js), given its code.
// The section is worked out at most once a frame (frames.js), after a change of its controls,
// the box or the platform; an operand that reads no number says so and leaves the rest as it
// was. Once drawn, the section's data-shown holds what it was drawn for, as JSON: [the box's
// text, the operation, b, c, the mode, the chosen platform], for whoever waits on it.
// The link keeps it as "&op=" and what follows (arithmetic-table.js; link.js).
import * as arithmetic from '../pure/arithmetic-table.js';
import { size_named, sizes } from '../pure/command.js';
import { platform_named, platforms } from '../pure/description.js';
import * as encoding from '../pure/encoding.js';
import { once_a_frame } from '../pure/frames.js';
import * as model_facts from '../pure/model-facts.js';
import { written } from '../pure/platform-model.js';
import * as digits from './digits.js';
import * as inspector from './inspector.js';

const own_platform = platforms.page_platform;
const inspector_key = (size) => `arithmetic-${size}`;

// The section in `section`, for the page's box, the inspectors' move and read_typed (inspector.js;
// their template is the page's), the chosen platform (chosen()) and the module's runner (tool,
// whose arithmetic() computes on the page's own platform): { show(settings), fragment(), marker,
// read, changed, ask() }, show() putting the link's settings (null for the defaults) in its
// controls, fragment() its part of the link, read() the settings of such a part; changed() is
// called after each change by the reader, and is the link's to set (link.js); ask() draws the
// section again, at the next frame.
function create_arithmetic(section, { box, move, read_typed, chosen, tool }) {
    const find = (id) => section.querySelector(`#${id}`);
    const template = document.getElementById('inspector');
    const parts = {
        section, operation: find('operation'), rounding: find('rounding'), b: find('operand-b'), c: find('operand-c'),
        b_choice: find('operand-b-choice'), c_choice: find('operand-c-choice'), status: find('arithmetic-status'),
        table: find('arithmetic-platforms'), reasons: find('arithmetic-reasons'), sizes: {}, cells: {},
    };
    create_controls(parts, { template, box, move, read_typed });
    const settings = () => ({ operation: parts.operation.value, b: parts.b.value, c: parts.c.value,
        mode: parts.rounding.value });
    const drawing = once_a_frame(() => draw(parts, box.value, settings(), chosen(), tool, () => drawing.ask()), () => {},
        (callback) => requestAnimationFrame(callback));
    function ask() {
        delete section.dataset.shown;
        drawing.ask();
    }
    const connection = {
        marker: arithmetic.marker, read: arithmetic.settings_of, fragment: () => arithmetic.fragment_of(settings()),
        changed: () => {}, ask,
        // The box's text may change with the fragment too, but after this (the page hears of the
        // fragment after the link does): the section is drawn again at the next frame.
        show(given) {
            const wanted = given ?? arithmetic.defaults;
            parts.operation.value = wanted.operation;
            parts.rounding.value = wanted.mode;
            parts.b.value = wanted.b;
            parts.c.value = wanted.c;
            delete section.dataset.shown;
            requestAnimationFrame(ask);
        },
    };
    const reader_changed = () => {
        ask();
        connection.changed();
    };
    for (const control of [parts.b, parts.c]) {
        control.addEventListener('input', reader_changed);
    }
    for (const control of [parts.operation, parts.rounding]) {
        control.addEventListener('change', reader_changed);
    }
    return connection;
}

// The section's choices filled, a size's block of figures found and an inspector put in it, and
// the table's rows made, once: a platform a row, by its name, and a cell a size.
function create_controls(parts, { template, box, move, read_typed }) {
    for (const { name, label } of arithmetic.operations) {
        parts.operation.append(new Option(label, name));
    }
    for (const { name, label, macro } of arithmetic.modes) {
        parts.rounding.append(new Option(`${label} (${macro})`, name));
    }
    for (const size of sizes) {
        const row = parts.section.querySelector(`#arithmetic-${size}`);
        const part = (name) => row.querySelector(`[data-part="${name}"]`);
        parts.sizes[size] = { row, exact: part('result-exact'), stored: part('result-stored'), error: part('result-error') };
        for (const name of ['result-exact', 'result-stored', 'result-error']) {
            part(name).addEventListener('click', digits.show_all);
            digits.watch(part(name));
        }
        inspector.create(size, { template, row, shortest: part('shortest'), box, move, read_typed,
            key: inspector_key(size) }).open = false;
        inspector.clear(inspector_key(size));
    }
    const body = parts.table.tBodies[0];
    for (const target of platforms.targets) {
        const row = document.createElement('tr');
        row.dataset.target = target.triplet;
        const name = document.createElement('th');
        name.scope = 'row';
        name.textContent = target.name;
        row.append(name);
        parts.cells[target.triplet] = {};
        for (const size of sizes) {
            const cell = document.createElement('td');
            cell.dataset.size = size;
            parts.cells[target.triplet][size] = cell;
            row.append(cell);
        }
        body.append(row);
    }
}

// The results of the page's own platform as its module computes them, in place of the model's:
// each cell's line from the module's code, its reason the model's where the module agrees with
// it, else none where the module's result is the correctly rounded one; and the model's code
// beside it (model_hex), which the tests hold the module's against.
function own_results(cells, text, now, tool) {
    const target = platform_named.target(own_platform);
    const operation = arithmetic.operations.findIndex((o) => o.name === now.operation);
    const mode = arithmetic.modes.findIndex((m) => m.name === now.mode);
    return Object.fromEntries(sizes.map((size) => {
        const model = cells[size];
        const hex = tool.arithmetic([text, now.b, now.c], operation, mode, size);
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

// The section drawn for the settings now in its controls, the box's text and the chosen platform;
// while the module starts, again at each frame, and marked drawn only once it is running, or
// there is none to run.
function draw(parts, text, now, triplet, tool, again) {
    const { operands } = arithmetic.operation_named(now.operation);
    parts.b_choice.hidden = operands < 2;
    parts.c_choice.hidden = operands < 3;
    const running = tool.tool() !== null;
    const table = arithmetic.table_of(text, now);
    const unread = table.unread !== undefined;
    parts.status.classList.toggle('error', unread);
    parts.status.textContent = unread ? arithmetic.unread_words(table.unread, [text, now.b, now.c]) : '';
    if (unread) {
        parts.section.dataset.unread = arithmetic.operand_names[table.unread];
    } else {
        delete parts.section.dataset.unread;
        if (running) {
            table.rows[own_platform] = own_results(table.rows[own_platform], text, now, tool);
        }
        show_table(parts, table.rows, running ? null : tool.state().name === 'none' ? 'No module runs here.'
            : 'The module is starting…');
        show_exact(parts, now, table.rows[triplet], platform_named.target(triplet));
    }
    mark(parts, triplet);
    if (tool.starting()) {
        again();
        return;
    }
    parts.section.dataset.shown = JSON.stringify([text, now.operation, now.b, now.c, now.mode, triplet]);
}

// Each platform's row; the page's own says `unrun` (the module is starting, or there is none)
// while no module runs. Only a cell that shows another result than it did is written again, and
// the reasons only when they change.
const cell_shown = new Map(); // cell -> the key of what it shows
let reasons_shown = '';
function show_table(parts, rows, unrun) {
    const seen = new Map(); // why -> the platforms' names
    for (const target of platforms.targets) {
        for (const size of sizes) {
            const cell = parts.cells[target.triplet][size];
            const now = target.triplet === own_platform && unrun !== null ? { line: unrun, hex: null, why: null }
                : rows[target.triplet][size];
            if (now.why !== null) {
                seen.set(now.why, (seen.get(now.why) ?? new Set()).add(target.name));
            }
            const key = [now.line, now.hex, now.why, now.model_hex].join(' ');
            if (cell_shown.get(cell) !== key) {
                cell_shown.set(cell, key);
                show_cell(cell, now, now.hex === null);
            }
        }
    }
    const items = [...seen].map(([why, names]) => [why, `${arithmetic.reason_sentence(why)} (${[...names].join('; ')})`]);
    if (JSON.stringify(items) !== reasons_shown) {
        reasons_shown = JSON.stringify(items);
        parts.reasons.replaceChildren(...items.map(([why, sentence]) => {
            const item = document.createElement('li');
            item.id = `arithmetic-reason-${why}`;
            item.dataset.why = why;
            item.textContent = sentence;
            return item;
        }));
    }
}

// A cell: the result's line and its data, and its reason's words beside it; or, unrun, words
// alone.
function show_cell(cell, { line, hex, why, model_hex }, unrun) {
    cell.classList.toggle('differs', why !== null);
    for (const [name, value] of [['hex', hex], ['modelHex', model_hex], ['why', why]]) {
        if (value === null || value === undefined) {
            delete cell.dataset[name];
        } else {
            cell.dataset[name] = value;
        }
    }
    if (unrun) {
        cell.replaceChildren(line);
        cell.removeAttribute('aria-describedby');
        return;
    }
    const shown = document.createElement('span');
    shown.className = 'result';
    shown.append(...digits.grouped_whole(line));
    cell.replaceChildren(shown);
    if (why === null) {
        cell.removeAttribute('aria-describedby');
        return;
    }
    const words = document.createElement('span');
    words.className = 'why';
    words.textContent = arithmetic.reason_words(why);
    cell.append(' ', words);
    cell.setAttribute('aria-describedby', `arithmetic-reason-${why}`);
}

// For each size on the chosen platform: the exact result, the stored one, its error, and the
// inspector of the stored result's code.
function show_exact(parts, now, cells, target) {
    for (const size of sizes) {
        const { row, exact, stored, error } = parts.sizes[size];
        const { outcome, hex, line } = cells[size];
        const figures = arithmetic.exact_and_error(now.operation, outcome);
        row.dataset.exactKind = figures?.kind ?? 'none';
        row.dataset.exact = figures?.exact ?? '';
        row.dataset.error = figures?.error ?? '';
        row.dataset.hex = hex;
        const quotient = figures?.quotient;
        digits.show(exact, figures === null ? 'none to give: an operand or the result is not finite'
            : `${figures.exact}${quotient ? ` (a / b ≈ ${arithmetic.quotient_digits(quotient)})` : ''}`);
        digits.show(stored, line);
        digits.show(error, figures === null ? 'none' : `${figures.approximate ? '≈ ' : ''}${figures.error}`);
        row.querySelector('[data-part="exact-label"]').textContent = figures?.kind === 'correct'
            ? 'Correctly rounded' : 'Exact';
        row.querySelector('[data-part="error-label"]').textContent = figures?.kind === 'correct' && !quotient
            ? 'Error, stored − correctly rounded' : 'Error, stored − exact';
        row.querySelector('[data-part="stored-label"]').textContent = `Stored on ${target.name}`;
        // The result's code given to an inspector, as a code typed in one is (code-field.js).
        const format = platform_named.format(target.sizes[size].format);
        const result_text = model_facts.from_encoding(format.name, hex, target.triplet);
        const facts = model_facts.answer(format.name, result_text,
            written(target.triplet, size, result_text, size_named(size).digits));
        inspector.show(inspector_key(size), result_text, facts, target);
    }
}

// The row of the chosen platform, marked as the one whose figures are shown above the table.
function mark(parts, triplet) {
    for (const target of platforms.targets) {
        const row = parts.cells[target.triplet][sizes[0]].parentElement;
        if (target.triplet === triplet) {
            row.setAttribute('aria-current', 'true');
        } else {
            row.removeAttribute('aria-current');
        }
    }
}

export { create_arithmetic };
