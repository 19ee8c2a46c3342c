// SPDX-License-Identifier: MIT
// The section of arithmetic (#arithmetic): an operation (#operation) on the box's text, a, and
// the operands #operand-b and #operand-c where it has them, under a rounding mode (#rounding), as
// each platform computes it: a row of #arithmetic-platforms a platform, a cell a size, with the
// result as fpstored writes that value, its code in data-hex and, where it is not the correctly
// rounded result, its reason in data-why and in words. Above the table, for each size on the
// chosen platform: the exact result (for a square root, or a quotient with no finite form, the
// correctly rounded one), the stored result's error against it, and an inspector of the result,
// as the box's text gets one (inspector.js), given its code. The section draws the view the page
// works out for it (arithmetic-view.js), and only what changed since it last drew; an operand
// that reads no number is said, and the rest is left as it was. Once drawn, the section's
// data-shown holds what it was drawn for, as JSON: [the box's text, the operation, b, c, the
// mode, the chosen platform], for whoever waits on it.
import { size_named, sizes } from '../pure/command.js';
import { platforms } from '../pure/description.js';
import * as digits from './digits.js';
import { create_inspector } from './inspector.js';

// The section in `section`, with its operations and rounding modes in `choices` ({ operations,
// modes }, arithmetic-table.js's), its result inspectors made from the page's template for the
// types named in `names`, with the page's box, move(size, text), read_typed(size, hex, format) and
// opened(size, open) (inspector.js's); changed(settings) is called with what its controls hold
// after each change by the reader.
// Returns { draw(view), wait() }: draw lays out the section's view (arithmetic-view.js), wait()
// takes its data-shown away until it is drawn again.
function create_arithmetic(section, { choices, template, names, box, move, read_typed, opened, changed }) {
    const find = (id) => section.querySelector(`#${id}`);
    const parts = {
        section, operation: find('operation'), rounding: find('rounding'), b: find('operand-b'), c: find('operand-c'),
        b_choice: find('operand-b-choice'), c_choice: find('operand-c-choice'), status: find('arithmetic-status'),
        table: find('arithmetic-platforms'), reasons: find('arithmetic-reasons'), sizes: {}, cells: {},
        shown: { cells: new Map(), reasons: '', current: null },
    };
    create_controls(parts, choices);
    for (const size of sizes) {
        const { row, shortest } = parts.sizes[size];
        const inspector = create_inspector(size, { name: names[size], template, row, shortest, box, key: `arithmetic-${size}`,
            move: (text) => move(size, text), read_typed: (hex, format) => read_typed(size, hex, format),
            opened: (open) => opened(size, open) });
        inspector.element.open = false;
        inspector.draw(null);
        parts.sizes[size].inspector = inspector;
    }
    const settings = () => ({ operation: parts.operation.value, b: parts.b.value, c: parts.c.value,
        mode: parts.rounding.value });
    for (const control of [parts.b, parts.c]) {
        control.addEventListener('input', () => changed(settings()));
    }
    for (const control of [parts.operation, parts.rounding]) {
        control.addEventListener('change', () => changed(settings()));
    }
    return {
        draw: (view) => draw(parts, view),
        wait: () => delete section.dataset.shown,
    };
}

// The section's choices filled, a size's block of figures made from its template, and the
// table's rows made, once: a platform a row, by its name, and a cell a size.
function create_controls(parts, { operations, modes }) {
    for (const { name, label } of operations) {
        parts.operation.append(new Option(label, name));
    }
    for (const { name, label, macro } of modes) {
        parts.rounding.append(new Option(`${label} (${macro})`, name));
    }
    const find = (selector) => parts.section.querySelector(selector);
    const blocks = find('.arithmetic-sizes');
    for (const size of sizes) {
        const row = find('#arithmetic-size').content.firstElementChild.cloneNode(true);
        row.id = `arithmetic-${size}`;
        row.dataset.size = size;
        const heading = row.querySelector('.size');
        heading.id = `arithmetic-${size}-name`;
        heading.querySelector('code').textContent = size;
        heading.querySelector('span').textContent = size_named(size).type;
        blocks.append(row);
        const part = (name) => row.querySelector(`[data-part="${name}"]`);
        parts.sizes[size] = { row, exact: part('result-exact'), stored: part('result-stored'), error: part('result-error'),
            shortest: part('shortest'), labels: { exact: part('exact-label'), error: part('error-label'),
                stored: part('stored-label') } };
        for (const name of ['result-exact', 'result-stored', 'result-error']) {
            part(name).addEventListener('click', digits.show_all);
            digits.watch(part(name));
        }
    }
    const body = parts.table.tBodies[0];
    for (const target of platforms.targets) {
        const row = document.createElement('tr');
        row.dataset.target = target.triplet;
        const name = document.createElement('th');
        name.scope = 'row';
        name.textContent = target.name;
        row.append(name);
        parts.cells[target.triplet] = { row };
        for (const size of sizes) {
            const cell = document.createElement('td');
            cell.dataset.size = size;
            parts.cells[target.triplet][size] = cell;
            row.append(cell);
        }
        body.append(row);
    }
}

function set_value(control, value) {
    if (control.value !== value) {
        control.value = value;
    }
}

function set_text(element, text) {
    if (element.textContent !== text) {
        element.textContent = text;
    }
}

function set_data(element, name, value) {
    if (value === null || value === undefined) {
        if (name in element.dataset) {
            delete element.dataset[name];
        }
    } else if (element.dataset[name] !== value) {
        element.dataset[name] = value;
    }
}

// The section's view (arithmetic-view.js): its controls, its status, the table and the figures
// above it (left as they were while an operand reads no number), the chosen platform's row
// marked, and what it was drawn for, once it is.
function draw(parts, view) {
    const { settings, hidden } = view;
    set_value(parts.operation, settings.operation);
    set_value(parts.rounding, settings.mode);
    set_value(parts.b, settings.b);
    set_value(parts.c, settings.c);
    parts.b_choice.hidden = hidden.b;
    parts.c_choice.hidden = hidden.c;
    parts.status.classList.toggle('error', view.status.error);
    set_text(parts.status, view.status.text);
    set_data(parts.section, 'unread', view.unread);
    if (view.table !== null) {
        draw_table(parts, view.table);
    }
    if (view.sizes !== null) {
        for (const size of sizes) {
            draw_size(parts.sizes[size], view.sizes[size]);
        }
    }
    mark(parts, view.current);
    if (view.shown === null) {
        delete parts.section.dataset.shown;
    } else {
        set_data(parts.section, 'shown', view.shown);
    }
}

// Each platform's cells, a cell written again only when it shows another result than it did,
// and the reasons only when they change.
function draw_table(parts, { cells, reasons }) {
    for (const target of platforms.targets) {
        for (const size of sizes) {
            const cell = parts.cells[target.triplet][size];
            const now = cells[target.triplet][size];
            const key = [now.line, now.hex, now.why, now.model_hex, now.unrun].join(' ');
            if (parts.shown.cells.get(cell) !== key) {
                parts.shown.cells.set(cell, key);
                draw_cell(cell, now);
            }
        }
    }
    const key = JSON.stringify(reasons);
    if (key !== parts.shown.reasons) {
        parts.shown.reasons = key;
        parts.reasons.replaceChildren(...reasons.map(({ why, sentence }) => {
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
function draw_cell(cell, { line, hex, why, model_hex, words: why_words, unrun }) {
    cell.classList.toggle('differs', why !== null);
    set_data(cell, 'hex', hex);
    set_data(cell, 'modelHex', model_hex);
    set_data(cell, 'why', why);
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
    words.textContent = why_words;
    cell.append(' ', words);
    cell.setAttribute('aria-describedby', `arithmetic-reason-${why}`);
}

// A size's figures above the table, with their labels and data, and the result's inspector.
function draw_size(part, view) {
    for (const [name, value] of Object.entries(view.data)) {
        set_data(part.row, name, value);
    }
    digits.show(part.exact, view.exact);
    digits.show(part.stored, view.stored);
    digits.show(part.error, view.error);
    for (const [name, label] of Object.entries(view.labels)) {
        set_text(part.labels[name], label);
    }
    part.inspector.draw(view.inspector);
}

// The row of the chosen platform, marked as the one whose figures are shown above the table.
function mark(parts, triplet) {
    if (parts.shown.current === triplet) {
        return;
    }
    parts.shown.current = triplet;
    for (const target of platforms.targets) {
        const { row } = parts.cells[target.triplet];
        if (target.triplet === triplet) {
            row.setAttribute('aria-current', 'true');
        } else {
            row.removeAttribute('aria-current');
        }
    }
}

export { create_arithmetic };
