// SPDX-License-Identifier: MIT
// The section of blocks (#blocks): a row of numbers, its block format and rule of the scale, and
// what the row becomes (blocks.js): the losses of both rules side by side (#block-losses), and a
// row of #block-table a block, with a cell an element. It is worked out only when its own values
// or choices change, at most once a frame (frames.js), never on a change of the number box; a
// text that is not a row of numbers says why and leaves the tables as they were. Once what the
// controls hold is drawn, the section's data-shown holds the values' text and data-choices the
// format, the rule and whether the row scale is used, for whoever waits on it.
// The link keeps the section as "&blocks=" with the format, the rule, "tensor" or nothing, and
// the values percent-encoded, separated by commas (link.js).
import * as blocks from '../pure/blocks.js';
import { platforms } from '../pure/description.js';
import { in_units } from '../pure/exact-decimal.js';
import { once_a_frame } from '../pure/frames.js';

const defaults = { format: platforms.block_formats[0].name, rule: blocks.rules[0], tensor: false, values: '' };
const rule_names = { 'ocp': 'OCP\'s rule', 'round-up': 'Round up' };

// The section's part of the link, from its settings: "" where they are the defaults.
const marker = '&blocks=';
function fragment_of({ format, rule, tensor, values }) {
    if (format === defaults.format && rule === defaults.rule && tensor === defaults.tensor && values === '') {
        return '';
    }
    return `${marker}${format},${rule},${tensor ? 'tensor' : ''},${encodeURIComponent(values)}`;
}

// The settings of a part of the link (after the marker), or null for one that is not the section's.
function settings_of(part) {
    const [format, rule, tensor, ...rest] = part.split(',');
    if (blocks.block_format(format) === undefined || !blocks.rules.includes(rule) || !['', 'tensor'].includes(tensor) ||
        rest.length !== 1) {
        return null;
    }
    try {
        return { format, rule, tensor: tensor === 'tensor', values: decodeURIComponent(rest[0]) };
    } catch (e) {
        return null;
    }
}

// A value to 4 significant digits, ties to even, as the page's figures are written (its
// data-value holds it in full).
const short = (value) => (value === null || value.kind !== undefined ? 'nan'
    : in_units({ m: value.negative ? -value.m : value.m, e: value.e }, 0));

function cell(kind, text, scope) {
    const c = document.createElement(kind);
    if (scope !== undefined) {
        c.scope = scope;
    }
    c.textContent = text;
    return c;
}

// The section in `section`: { show(settings), fragment(), marker, read, changed }, show() putting
// the link's settings (null for the defaults) in its controls, fragment() its part of the link,
// read() the settings of such a part; changed() is called after each change by the reader, and is
// the link's to set (link.js).
function create_blocks(section) {
    const find = (id) => section.querySelector(`#${id}`);
    const parts = {
        section, values: find('block-values'), status: find('block-status'), format: find('block-format'),
        rule: find('block-scale'), tensor: find('block-tensor-scale'), tensor_choice: find('block-tensor-choice'),
        tensor_value: find('block-tensor-scale-value'), losses: find('block-losses'), table: find('block-table'),
    };
    for (const { name, title } of platforms.block_formats) {
        parts.format.append(new Option(title, name));
    }
    for (const rule of blocks.rules) {
        parts.rule.append(new Option(rule_names[rule], rule));
    }
    for (const scroll of [find('block-losses-scroll'), find('block-table-scroll')]) {
        // a region that scrolls sideways on a narrow screen; the losses' by keyboard too, the
        // table's by its cells' focus
        scroll.setAttribute('role', 'region');
        scroll.setAttribute('aria-labelledby', scroll.querySelector('table').id);
    }
    find('block-losses-scroll').tabIndex = 0;
    walk_cells(parts.table, find('block-element'));
    const settings = () => ({ format: parts.format.value, rule: parts.rule.value, tensor: parts.tensor.checked,
        values: parts.values.value });
    const drawing = once_a_frame(() => draw(parts, settings()), () => {}, (callback) => requestAnimationFrame(callback));
    function ask() {
        delete section.dataset.shown;
        delete section.dataset.choices;
        drawing.ask();
    }
    const connection = {
        marker, read: settings_of, fragment: () => fragment_of(settings()), changed: () => {},
        show(given) {
            const wanted = given ?? defaults;
            if (fragment_of(wanted) === fragment_of(settings()) && section.dataset.shown !== undefined) {
                return;
            }
            parts.format.value = wanted.format;
            parts.rule.value = wanted.rule;
            parts.tensor.checked = wanted.tensor;
            parts.values.value = wanted.values;
            ask();
        },
    };
    const reader_changed = () => {
        ask();
        connection.changed();
    };
    parts.values.addEventListener('input', reader_changed);
    for (const control of [parts.format, parts.rule, parts.tensor]) {
        control.addEventListener('change', reader_changed);
    }
    return connection;
}

// The section drawn for the settings now in its controls: a text that is not a row of numbers
// says why, and leaves the tables as they were.
function draw(parts, now) {
    const format = blocks.block_format(now.format);
    parts.tensor_choice.hidden = format.tensor_scale === undefined;
    const read = blocks.read_values(now.values);
    parts.status.classList.toggle('error', read.error !== undefined);
    if (read.error !== undefined) {
        parts.status.textContent = read.error;
    } else {
        const count = read.values.length;
        const of = `${Math.ceil(count / format.block_size)} ${count > format.block_size ? 'blocks' : 'block'} of ${format.block_size}`;
        parts.status.textContent = count === 0 ? '' : `${count.toLocaleString('en')} ${count === 1 ? 'number' : 'numbers'}, in ${of}.`;
        show_blocks(parts, now, read.values.map(({ value }) => value));
    }
    parts.section.dataset.shown = now.values;
    parts.section.dataset.choices = `${now.format} ${now.rule} ${now.tensor && format.tensor_scale !== undefined ? 'tensor' : '-'}`;
}

function show_blocks(parts, now, row) {
    const format = blocks.block_format(now.format);
    const tensor = now.tensor && format.tensor_scale !== undefined;
    const by_rule = Object.fromEntries(blocks.rules.map((rule) => [rule, blocks.quantize(now.format, rule, row, tensor)]));
    const chosen = by_rule[now.rule];
    const row_scale = chosen.tensor_scale;
    const shown = parts.tensor_value;
    shown.hidden = row_scale === null;
    if (row_scale === null) {
        delete shown.dataset.hex;
        delete shown.dataset.value;
        shown.textContent = '';
    } else {
        shown.dataset.hex = blocks.scale_digits(format.tensor_scale, row_scale.code);
        shown.dataset.value = blocks.full(row_scale.value);
        shown.textContent = `The row's FP32 scale, its amax / (448 × 6) as a float: ${shown.dataset.value} ` +
            `(code ${shown.dataset.hex}).`;
    }
    show_losses(parts.losses, now.rule, by_rule, row.length === 0);
    show_table(parts.table, format, chosen.blocks);
}

// Both rules side by side: for the whole row and each block, the RMS and the largest error
// relative to the block's largest magnitude, and the count of clipped elements.
function show_losses(table, chosen, by_rule, empty) {
    table.replaceChildren();
    table.parentElement.hidden = empty; // no Tab stop for an empty table
    if (empty) {
        return;
    }
    table.createCaption().textContent = 'What each rule loses (▸ the one chosen)';
    const head = table.createTHead();
    const corner = cell('th', 'Of', 'col');
    corner.rowSpan = 2;
    head.insertRow().append(corner, ...blocks.rules.map((rule) => {
        const th = cell('th', `${rule === chosen ? '▸ ' : ''}${rule_names[rule]}`, 'colgroup');
        th.colSpan = 3;
        return th;
    }));
    head.insertRow().append(...blocks.rules.flatMap(() => ['RMS', 'Largest', 'Clipped'].map((name) => cell('th', name, 'col'))));
    const body = table.createTBody();
    const line = (name, of, part) => {
        const tr = body.insertRow();
        tr.dataset.lossesOf = of;
        tr.append(cell('th', name, 'row'));
        for (const rule of blocks.rules) {
            const lost = blocks.losses(part(by_rule[rule].blocks));
            const figures = { rms: lost.rms ?? 'nan', largest: lost.largest ?? 'nan', clipped: String(lost.clipped) };
            for (const [figure, text] of Object.entries(figures)) {
                const td = cell('td', text);
                td.dataset.rule = rule;
                td.dataset.figure = figure;
                td.classList.toggle('chosen', rule === chosen);
                tr.append(td);
            }
        }
    };
    line('The whole row', 'row', (all) => all);
    by_rule[chosen].blocks.forEach((_, i) => line(`Block ${i}`, String(i), (all) => [all[i]]));
}

// A row a block: its scale and largest error, then a cell an element, each with its code, its
// value scaled back and its error, to 4 digits, and in full in its data attributes.
function show_table(table, format, quantized) {
    table.replaceChildren();
    table.closest('section').querySelector('#block-element').textContent = '';
    table.parentElement.hidden = quantized.length === 0;
    if (quantized.length === 0) {
        return;
    }
    const bits = platforms.formats.find((f) => f.name === format.element).bits;
    table.createCaption().textContent = `Each block of ${format.title}`;
    const columns = Math.min(format.block_size, quantized[0].elements.length);
    table.createTHead().insertRow().append(cell('th', 'Block', 'col'), cell('th', 'Scale', 'col'),
        cell('th', 'Largest error', 'col'), ...Array.from({ length: columns }, (_, i) => cell('th', `+${i}`, 'col')));
    const body = document.createElement('tbody');
    for (const [i, { scale, elements }] of quantized.entries()) {
        const tr = document.createElement('tr');
        tr.dataset.block = String(i);
        tr.dataset.scaleHex = blocks.scale_digits(format.scale, scale.code);
        tr.dataset.scale = blocks.full(scale.value);
        tr.dataset.maxError = blocks.largest_error(elements);
        const largest = tr.dataset.maxError === 'nan' ? null : blocks.largest_magnitude(elements.map((e) => e.error));
        tr.append(cell('th', String(i), 'row'), cell('td', `${tr.dataset.scaleHex}\n${short(scale.value)}`),
            cell('td', short(largest)));
        tr.append(...elements.map((element) => element_cell(bits, element)));
        body.append(tr);
    }
    table.append(body);
}

// The table's element cells by keyboard: one of them in the Tab order, the arrow keys moving
// along a block and to the next or the previous, Home and End to a block's ends; the cell with
// the focus has its figures in full said in `line`.
function walk_cells(table, line) {
    table.addEventListener('keydown', (event) => {
        const at = event.target.closest('td[data-index]');
        if (at === null) {
            return;
        }
        const row = at.parentElement;
        const cells = row.querySelectorAll('td[data-index]');
        const place = [...cells].indexOf(at);
        const step = (rows) => rows?.querySelectorAll('td[data-index]')[place] ?? rows?.querySelector('td[data-index]:last-child');
        const to = { ArrowLeft: cells[place - 1], ArrowRight: cells[place + 1], Home: cells[0], End: cells[cells.length - 1],
            ArrowUp: step(row.previousElementSibling), ArrowDown: step(row.nextElementSibling) }[event.key];
        if (to === undefined) {
            return;
        }
        event.preventDefault();
        to?.focus();
    });
    table.addEventListener('focusin', (event) => {
        const at = event.target.closest('td[data-index]');
        if (at === null) {
            return;
        }
        table.querySelectorAll('td[tabindex="0"]').forEach((other) => {
            other.tabIndex = -1;
        });
        at.tabIndex = 0;
        const { index, hex, input, value, error, clipped } = at.dataset;
        line.textContent = `Element ${index}, code ${hex}${clipped === 'true' ? ', clipped' : ''}: the float ${input} ` +
            `is stored as ${value}, an error of ${error}.`;
    });
}

function element_cell(bits, element) {
    const td = document.createElement('td');
    const hex = blocks.packed_digits(bits, element.code);
    td.setAttribute('tabindex', element.index === 0 ? '0' : '-1');
    td.setAttribute('data-index', String(element.index));
    td.setAttribute('data-hex', hex);
    td.setAttribute('data-value', blocks.full(element.value));
    td.setAttribute('data-input', blocks.full(element.input));
    td.setAttribute('data-error', blocks.full(element.error));
    if (element.clipped) {
        td.setAttribute('data-clipped', 'true');
    }
    td.textContent = `${hex}${element.clipped ? ' ⊤' : ''}\n${short(element.value)}\n${short(element.error)}`;
    return td;
}

export { create_blocks };
